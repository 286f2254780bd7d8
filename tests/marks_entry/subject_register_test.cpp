/*
 * Checks the register's arithmetic at two levels: marks::markOutOf100 is called directly with
 * awkward quotients, and whole registers are saved as .xlsx and read back through office::Sheet.
 * inputOf turns rows of exam marks into a RegisterInput, a test may then blank a maximum or a
 * mark, and writtenAndRead makes the round trip. Student rows start at sheet row 3, so the first
 * case is found at addresses such as W3.
 */
#include "marks_entry/subject_register.h"
#include "printout_test_support.h"

#include "cce/grading.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using marks::RegisterInput;
using marks::RegisterStudent;

namespace {

// ---- Marks out of 100 ----------------------------------------------------------

TEST(SubjectRegisterRules, MarkOutOf100IsRaisedToAWholeNumberOnItsFifteenDigitForm)
{
    struct Case {
        QVariant raw;
        int maximum;
        int mark;
        const char* grade;
    };
    const Case cases[] = {
        {11, 20, 55, "C1"},      // 11 / 20 × 100 is 55.00000000000001 in double precision
        {12.5, 20, 63, "B2"},    // 62.5 raised
        {7, 100, 7, "E2"},
        {20, 20, 100, "A1"},
        {1, 3, 34, "D"},         // 33.33… raised
        {33, 60, 55, "C1"},      // not 56
        {0, 20, 0, "--"},
        {QVariant(), 20, 0, "--"},   // a missing mark reads 0
        {QString("12abc"), 20, 60, "C1"},
        {25, 20, 125, "--"},     // above the maximum: above 100, no grade
    };
    for (const Case& c : cases) {
        const std::optional<int> m = marks::markOutOf100(c.raw, c.maximum);
        // ASSERT leaves the test here, because dereferencing an empty optional below would be
        // undefined behaviour.
        ASSERT_TRUE(m.has_value()) << c.raw.toString().toStdString();
        EXPECT_EQ(*m, c.mark) << c.raw.toString().toStdString() << " of " << c.maximum;
        EXPECT_EQ(cce::gradeOf(*m), c.grade) << c.raw.toString().toStdString() << " of " << c.maximum;
    }
    EXPECT_FALSE(marks::markOutOf100(10, 0).has_value()) << "no mark out of 100 without a maximum";
}

// ---- Term and year columns ------------------------------------------------------

// One student per case, each exam's maximum 100 so that a total is its own
// mark out of 100; the register is written, saved and read back.
struct YearCase {
    // The marks entered; the fields after these six are expected results, which inputOf does not
    // read.
    int fa1, fa2, sa1, fa3, fa4, sa2;
    int term1;
    const char* term1Grade;
    int term2;
    const char* term2Grade;
    // An FA exam weighs 10% and an SA exam 30%. Each part is raised before they are added: FA 85,
    // 90, 0, 0 gives 17.5, raised to 18, and SA 77, 0 gives 23.1, raised to 24, so the total is 42
    // although the exact sum is 40.6.
    int faPart, saPart, total;
    const char* overall;
    int gradePoint;
};

RegisterInput inputOf(const std::vector<YearCase>& cases)
{
    RegisterInput in;
    in.classSec = "9-A";
    in.subjectText = "Sub1 : English";
    for (auto& f : in.formative) {
        f.maximum = 100;
        f.captions = {"Written Test [50]", "Project [50]", " [0]", " [0]", " [0]", "Total [100]"};
    }
    in.summativeMaximum = {100, 100};
    int roll = 0;
    for (const YearCase& c : cases) {
        RegisterStudent s;
        s.roll = ++roll;
        s.admNo = QString("A%1").arg(roll);
        s.name = QString("Student %1").arg(roll);
        const int fa[4] = {c.fa1, c.fa2, c.fa3, c.fa4};
        for (int n = 0; n < 4; ++n) {
            // The five single marks stay 0; index 5 holds the total, from which the expected
            // results follow.
            s.formative[n].fill(QVariant(0));
            s.formative[n][5] = fa[n];
        }
        s.summative = {QVariant(c.sa1), QVariant(c.sa2)};
        in.students.push_back(s);
    }
    return in;
}

office::Sheet writtenAndRead(const RegisterInput& in)
{
    // The directory is deleted on return. The Sheet holds its own copies of the values, so it
    // outlives the file.
    QTemporaryDir dir;
    const QString path = dir.filePath("register.xlsx");
    QString error;
    // EXPECT, since gtest allows ASSERT only in functions that return void.
    EXPECT_TRUE(marks::subjectRegister(in).save(path, &error)) << error.toStdString();
    return office::Sheet::read(path);
}

TEST(SubjectRegisterRules, TermAndYearColumnsWeighTheMarksOutOf100AndRaiseTheirSums)
{
    // A term counts up to 50, so its grade is that of twice its mark: 37 is graded as 74, B1. In
    // the second case each term is 37.5, raised to 38, while the year is 30 + 45 = 75 and not 76.
    const std::vector<YearCase> cases = {
        // fa1 fa2 sa1 fa3 fa4 sa2 | T1  grade | T2  grade | AT AU AV  AW  AX
        {75, 80, 70, 85, 90, 90, 37, "B1", 45, "A2", 33, 48, 81, "A2", 9},
        {75, 75, 75, 75, 75, 75, 38, "B1", 38, "B1", 30, 45, 75, "B1", 8},   // terms 38 each, year 75
        {0, 0, 0, 0, 0, 0, 0, "--", 0, "--", 0, 0, 0, "--", 0},
        {10, 10, 20, 10, 10, 10, 8, "E2", 5, "E2", 4, 9, 13, "E2", 0},
        {85, 90, 77, 0, 0, 0, 41, "A2", 0, "--", 18, 24, 42, "C2", 5},       // Term-1 41 is the grade of 82
        {12, 12, 2, 0, 0, 0, 3, "E2", 0, "--", 3, 1, 4, "E2", 0},            // 3.0000000000000004 gives 3
        {100, 100, 100, 0, 0, 0, 50, "A1", 0, "--", 20, 30, 50, "C2", 5},
        {0, 0, 0, 80, 90, 75, 0, "--", 40, "B1", 17, 23, 40, "D", 4},        // 39.5 raised; the grade of 80
        {0, 0, 0, 3, 87, 10, 0, "--", 12, "E1", 9, 3, 12, "E2", 0},          // a hair above 12 gives 12
        {0, 21, 0, 66, 13, 0, 3, "E2", 8, "E2", 10, 0, 10, "E2", 0},         // a hair above 10 gives 10
    };
    const office::Sheet s = writtenAndRead(inputOf(cases));
    EXPECT_FALSE(s.hasFormula);
    for (int i = 0; i < int(cases.size()); ++i) {
        const YearCase& c = cases[i];
        const int r = 3 + i;
        auto number = [&](int column) {
            const office::SheetCell* cell = s.cell(r, column);
            EXPECT_TRUE(cell && cell->isNumber) << "row " << r << " column " << column;
            // No case expects -1, so a missing cell fails the comparison too and no null pointer
            // is read.
            return cell ? cell->number : -1;
        };
        auto text = [&](int column) {
            const office::SheetCell* cell = s.cell(r, column);
            // The marker keeps a missing cell apart from one that holds an empty text.
            return cell ? cell->text : QString("<empty>");
        };
        SCOPED_TRACE("case " + std::to_string(i + 1));
        EXPECT_EQ(number(23), c.term1);
        EXPECT_EQ(text(24), c.term1Grade);
        EXPECT_EQ(number(44), c.term2);
        EXPECT_EQ(text(45), c.term2Grade);
        EXPECT_EQ(number(46), c.faPart);
        EXPECT_EQ(number(47), c.saPart);
        EXPECT_EQ(number(48), c.total);
        EXPECT_EQ(text(49), c.overall);
        EXPECT_EQ(number(50), c.gradePoint);
    }
}

TEST(SubjectRegisterRules, AnExamWithoutAMaximumLeavesItsMarkAndGradeEmptyAndCountsZero)
{
    RegisterInput in = inputOf({{50, 50, 50, 50, 50, 50, 0, "", 0, "", 0, 0, 0, "", 0}});
    in.formative[0].maximum = 0;     // FA1
    in.summativeMaximum[1] = 0;      // SA2
    const office::Sheet s = writtenAndRead(in);
    EXPECT_EQ(s.cell("I3")->number, 50) << "the total is still copied";
    // J3 and K3 are the mark out of 100 and the grade of FA1, AP3 and AQ3 those of SA2.
    for (const char* a : {"J3", "K3", "AP3", "AQ3"}) EXPECT_EQ(marks_testing::sheetText(s, a), "") << a;
    // Term-1: 0 + 5 + 15 = 20; Term-2: 5 + 5 + 0 = 10; year: 15 and 15.
    EXPECT_EQ(s.cell("W3")->number, 20);
    EXPECT_EQ(s.cell("AR3")->number, 10);
    EXPECT_EQ(s.cell("AT3")->number, 15);
    EXPECT_EQ(s.cell("AU3")->number, 15);
}

TEST(SubjectRegisterRules, ASummativeMarkWithoutItsColumnLeavesTheGroupEmpty)
{
    RegisterInput in = inputOf({{40, 40, 60, 40, 40, 60, 0, "", 0, "", 0, 0, 0, "", 0}});
    // No mark at all, unlike a mark of 0: the raw mark in T3 and AO3 has to stay empty too.
    in.students[0].summative = {std::nullopt, std::nullopt};
    const office::Sheet s = writtenAndRead(in);
    for (const char* a : {"T3", "U3", "V3", "AO3", "AP3", "AQ3"}) EXPECT_EQ(marks_testing::sheetText(s, a), "") << a;
    EXPECT_EQ(s.cell("A3")->number, 1) << "the roll number stays in its own column";
    EXPECT_EQ(s.cell("W3")->number, 8);   // 4 + 4 + 0
    // The SA part is still written, as the number 0.
    EXPECT_EQ(s.cell("AU3")->number, 0);
}

} // namespace
