/*
 * Checks the rules for marks through plain function calls, with no window or database involved.
 * Typed text goes through checkMark, which rounds it and then accepts or refuses it, and cellText
 * turns an accepted mark back into the text of the cell. The later tests cover the formative
 * total, whole-number maxima, the texts that name an exam or a subject slot, and the columns of
 * both grids. The tests share no state, so they can run in any order.
 */
#include "marks_entry/marks_rules.h"

#include <gtest/gtest.h>
#include <cmath>

using cce::Exam;
using namespace marks;

namespace {

// What a typed cell becomes against a maximum: the stored mark (nothing when
// refused) and the text the cell then shows.
struct TypedCase {
    const char* typed;
    int maximum;
    std::optional<double> mark;
    // Compared only when a mark is expected, so refused rows leave it empty.
    const char* shown;
};

// Carries no data of its own. As a parameterized fixture it turns each TypedCase row into a
// separate test, so one failing row does not hide the rest.
class TypedMark : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedMark, IsRoundedCheckedAndWrittenBack)
{
    const TypedCase& c = GetParam();
    const MarkCheck check = checkMark(c.typed, c.maximum);
    EXPECT_EQ(check.refused, !c.mark.has_value()) << c.typed;
    // The maximum comes back in the result for accepted and refused text alike.
    EXPECT_EQ(check.maximum, c.maximum);
    if (c.mark) {
        // Stops this case before the next lines dereference the optional, which is undefined
        // behaviour when it is empty.
        ASSERT_TRUE(check.mark.has_value()) << c.typed;
        EXPECT_DOUBLE_EQ(*check.mark, *c.mark) << c.typed;
        EXPECT_EQ(cellText(*check.mark), c.shown) << c.typed;
    } else {
        EXPECT_FALSE(check.mark.has_value()) << c.typed;
    }
}

// Empty text is accepted as 0, while any digit above a maximum of 0 is refused. Rounding comes
// before the comparison: 10.004 becomes 10 and passes, but 10.0051 becomes 10.01 and is over 10.
INSTANTIATE_TEST_SUITE_P(
    MarksCellRules, TypedMark,
    ::testing::Values(TypedCase{"7.456", 10, 7.46, "7.46"}, TypedCase{"12abc", 20, std::nullopt, ""},
                      TypedCase{"abc", 10, std::nullopt, ""}, TypedCase{"", 10, 0, "0"},
                      TypedCase{"7,5", 10, std::nullopt, ""}, TypedCase{"  8", 10, 8, "8"},
                      TypedCase{"-3", 10, std::nullopt, ""}, TypedCase{".5", 10, 0.5, "0.5"},
                      TypedCase{"0.125", 10, 0.12, "0.12"},   // halves to even
                      TypedCase{"0.135", 10, 0.14, "0.14"},
                      // At the maximum: the rounded value is compared.
                      TypedCase{"10", 10, 10, "10"}, TypedCase{"10.004", 10, 10, "10"},
                      TypedCase{"10.005", 10, 10, "10"},   // half of the last place goes to the even 10.00
                      TypedCase{"10.0051", 10, std::nullopt, ""}, TypedCase{"10.015", 10, std::nullopt, ""},
                      TypedCase{"10.01", 10, std::nullopt, ""}, TypedCase{"11", 10, std::nullopt, ""},
                      TypedCase{"80", 80, 80, "80"}, TypedCase{"80.01", 80, std::nullopt, ""},
                      TypedCase{"1", 0, std::nullopt, ""}, TypedCase{"1e999", 100, std::nullopt, ""}));

TEST(MarksCellRules, OnlyPlainNumbersAreMarks)
{
    // With a maximum of 100 none of these can be refused for its size, since even 1e2 would be
    // exactly 100. The refusal has to come from the way the text is written.
    for (const char* t : {"12abc", "abc", "7,5", "-3", "+3", "1e2", "1.2.3", "1 0"}) {
        const MarkCheck c = checkMark(t, 100);
        EXPECT_TRUE(c.notNumber) << t;
        EXPECT_FALSE(c.mark.has_value()) << t;
    }
    for (const char* t : {"", " ", "0", "7.", ".5", " 8 "}) EXPECT_FALSE(checkMark(t, 100).notNumber) << t;
    // Too large is a different refusal from not a number: checkMark refuses 11 against 10 but
    // leaves notNumber false, so a caller can tell the two apart.
    EXPECT_FALSE(checkMark("11", 10).notNumber);
}

TEST(MarksCellRules, RefusalMessageNamesTheMaximumAsAWholeNumber)
{
    EXPECT_EQ(maxMarksMessage(10), "Error: Mark cannot be greater than the Maximum Marks [10].");
    EXPECT_EQ(maxMarksMessage(80), "Error: Mark cannot be greater than the Maximum Marks [80].");
    EXPECT_EQ(kMaxMarksTitle, "Error Marks Entry");
}

TEST(MarksCellRules, TotalCountsOnlyActivitiesInUseAndEmptiesAsZero)
{
    // A maximum of 0 marks an activity as not in use. The fourth is in use but empty and adds 0,
    // so the first sum is 7.46 + 12 + 0 = 19.46.
    const std::array<int, 5> maxima{10, 20, 0, 10, 0};
    // The third and fifth activities are not in use: whatever they hold is left out.
    EXPECT_DOUBLE_EQ(formativeTotal({7.46, 12.0, 5.0, QVariant(), 9.0}, maxima), 19.46);
    EXPECT_DOUBLE_EQ(formativeTotal({QVariant(), QVariant(), 5.0, QVariant(), 9.0}, maxima), 0);
    // A negative value is added as it stands: -3 + 10 = 7.
    EXPECT_DOUBLE_EQ(formativeTotal({-3.0, 10.0, 0.0, 0.0, 0.0}, maxima), 7);
    // Summed as the cells show it: 0.1 + 0.2 is the 0.3 a teacher sees.
    EXPECT_EQ(formativeTotal({0.1, 0.2, QVariant(), QVariant(), QVariant()}, {10, 10, 10, 10, 10}), 0.3);
    // Plain double addition gives 0.30000000000000004, which the exact comparison above would
    // reject, so the total has to be rounded before it is returned.
    EXPECT_EQ(cellText(formativeTotal({0.1, 0.2, 0.0, 0.0, 0.0}, {10, 10, 10, 10, 10})), "0.3");
    // A text left in a mark column counts its leading number.
    EXPECT_DOUBLE_EQ(formativeTotal({QString("4abc"), QString(""), 0.0, 0.0, 0.0}, {10, 10, 10, 10, 10}), 4);
}

TEST(MarksCellRules, StoredMaximaAreWholeNumbersHalvesToEven)
{
    EXPECT_EQ(wholeMaximum(2.5), 2);
    EXPECT_EQ(wholeMaximum(3.5), 4);
    EXPECT_EQ(wholeMaximum(0.4), 0);
    EXPECT_EQ(wholeMaximum(9.6), 10);
    EXPECT_EQ(wholeMaximum(20), 20);
    // No stored value gives 0, the same number that formativeTotal takes as an activity not in
    // use.
    EXPECT_EQ(wholeMaximum(QVariant()), 0);
    EXPECT_EQ(wholeMaximum(QString("12")), 12);
}

TEST(MarksWhitelist, OnlyTheSixExamCodesNameAnExam)
{
    const char* exams[] = {"FA1", "FA2", "FA3", "FA4", "SA1", "SA2"};
    for (const char* e : exams) EXPECT_TRUE(examOfText(e).has_value()) << e;
    // Exam codes begin column names such as FA2Sub3A1, so the match is exact: case is not folded,
    // blanks are not trimmed, and nothing may follow the three characters.
    for (const char* bad : {"fa1", "FA1 ", " FA1", "FA5", "SA3", "FA", "", "FA1\" , \"x", "FA1;DROP TABLE OriginalMarks",
                            "SA1Sub1", "Sub1"})
        EXPECT_FALSE(examOfText(bad).has_value()) << bad;
    EXPECT_EQ(examOfText("SA2"), Exam::SA2);
}

TEST(MarksWhitelist, TheSubjectTextNamesASlotByItsFirstFourCharacters)
{
    EXPECT_EQ(slotOfText("Sub1 : English"), 1);
    EXPECT_EQ(slotOfText("Sub7 : "), 7);
    EXPECT_EQ(slotOfText("Sub3"), 3);
    // Only the four characters name a column, whatever follows them.
    EXPECT_EQ(slotOfText("Sub2\"; DROP TABLE OriginalMarks; --"), 2);
    // The digit has to be 1 to 7, so Sub0 and Sub8 name no slot. A leading blank shifts the first
    // four characters to " Sub", which fails as well.
    for (const char* bad : {"sub1 : English", "Sub8 : Art", "Sub0", "English", "", "Sub", " Sub1", "All Subjects"})
        EXPECT_FALSE(slotOfText(bad).has_value()) << bad;
}

TEST(MarksLayout, FormativeCaptionsAndHiddenActivities)
{
    // The maxima add up to the 40 given for the total column. A missing name and an empty name are
    // both passed, and both must give the caption " [0]".
    const auto cols = formativeGrid(Exam::FA2, 3, {QString("Written Test"), QString("Project"), QVariant(),
                                                   QString("Quiz"), QString("")},
                                    {10, 10, 0, 20, 0}, 40);
    // Three student columns, five activities and the total make nine. The assertion also keeps the
    // loop below from reading past the end of the want array.
    ASSERT_EQ(cols.size(), 9u);
    // An activity with maximum 0 stays in the list and is marked hidden, so the total keeps its
    // position whichever activities are in use.
    struct Want {
        const char* field;
        const char* caption;
        int width;
        bool left, locked, hidden;
    } want[] = {{"Roll", "Roll", 550, false, true, false},
                {"AdmNo", "Adm No.", 1000, false, true, false},
                {"StudentName", "Student Name", 2000, true, true, false},
                {"FA2Sub3A1", "Written Test [10]", 1500, false, false, false},
                {"FA2Sub3A2", "Project [10]", 1500, false, false, false},
                {"FA2Sub3A3", " [0]", 1500, false, false, true},
                {"FA2Sub3A4", "Quiz [20]", 1500, false, false, false},
                {"FA2Sub3A5", " [0]", 1500, false, false, true},
                {"FA2Sub3Total", "Total [40]", 1500, false, true, false}};
    for (size_t i = 0; i < cols.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cols[i].field, want[i].field);
        EXPECT_EQ(cols[i].caption, want[i].caption);
        EXPECT_EQ(cols[i].widthTw, want[i].width);
        EXPECT_EQ(cols[i].leftAligned, want[i].left);
        EXPECT_EQ(cols[i].locked, want[i].locked);
        EXPECT_EQ(cols[i].hidden, want[i].hidden);
    }
}

// Unlike the formative grid, unused slots are left out rather than hidden, and the field keeps the
// slot number: Maths is the third subject shown but still SA1Sub4. In the SA2 case slots 2 and 7
// are used, which with the three student columns makes 5.
TEST(MarksLayout, SummativeColumnsFollowTheUsedSlotsInOrder)
{
    const auto cols = summativeGrid(Exam::SA1, {QString("English"), QString("Hindi"), QString("--"), QString("Maths"),
                                                QString("Science"), QString("Art"), QVariant()});
    QStringList fields, captions;
    for (const auto& c : cols) {
        fields << c.field;
        captions << c.caption;
        EXPECT_FALSE(c.hidden);
    }
    EXPECT_EQ(fields, (QStringList{"Roll", "AdmNo", "StudentName", "SA1Sub1", "SA1Sub2", "SA1Sub4", "SA1Sub5",
                                   "SA1Sub6"}));
    EXPECT_EQ(captions.mid(3), (QStringList{"English", "Hindi", "Maths", "Science", "Art"}));
    EXPECT_EQ(cols[3].widthTw, 1200);
    EXPECT_FALSE(cols[3].locked);
    // An empty name is a used slot; "--" and no value are not.
    EXPECT_EQ(summativeGrid(Exam::SA2, {QString("--"), QString(""), QVariant(), QString("--"), QString("--"),
                                        QString("--"), QString("X")})
                  .size(),
              5u);
    // A formative exam is rejected with an exception, not answered with an empty grid.
    EXPECT_THROW(summativeGrid(Exam::FA1, {}), std::invalid_argument);
}

TEST(MarksLayout, StatusLinesAndSubjectEntries)
{
    EXPECT_EQ(formativeStatus("9-A", "FA1", "Sub1 : English"),
              "Class: 9-A       Exam: FA1       Subject: Sub1 : English");
    EXPECT_EQ(summativeStatus("9-A", "SA2"), "Class: 9-A       Exam: SA2       Subject: All Subjects");
    EXPECT_EQ(summativeMaxText(80), "80  [For All Subjects]");
    EXPECT_EQ(subjectEntry(3, "Science"), "Sub3 : Science");
    // The separator stays even without a name; slotOfText reads such an entry by its first four
    // characters.
    EXPECT_EQ(subjectEntry(4, ""), "Sub4 : ");
}

} // namespace
