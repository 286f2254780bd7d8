// The rules of the tabulation sheet worked by hand: scaled marks, terms,
// totals and their grades, the co-scholastic average, finding a student.
#include "tabulation/tabulation_rules.h"

#include "cce/rounding.h"

#include <gtest/gtest.h>

using namespace tabulation;

namespace {

ClassMaxMarks maxima(double fa, double sa)
{
    ClassMaxMarks m;
    m.FA1MM = m.FA2MM = m.FA3MM = m.FA4MM = fa;
    m.SA1MM = m.SA2MM = sa;
    m.MaxMarkCoScholastic = 5;
    return m;
}

SubjectMarks marks(std::initializer_list<std::optional<double>> fa1fa2sa1fa3fa4sa2)
{
    // In the order of the sheet: FA-1, FA-2, SA-1, FA-3, FA-4, SA-2.
    const std::vector<std::optional<double>> v(fa1fa2sa1fa3fa4sa2);
    SubjectMarks m;
    m.raw[std::size_t(cce::Exam::FA1)] = v[0];
    m.raw[std::size_t(cce::Exam::FA2)] = v[1];
    m.raw[std::size_t(cce::Exam::SA1)] = v[2];
    m.raw[std::size_t(cce::Exam::FA3)] = v[3];
    m.raw[std::size_t(cce::Exam::FA4)] = v[4];
    m.raw[std::size_t(cce::Exam::SA2)] = v[5];
    return m;
}

} // namespace

TEST(TabulationRules, AWholeRowWorkedByHand)
{
    const QStringList row = scholasticRow("English", marks({17, 16, 55, 15, 13, 62}), maxima(20, 80));
    ASSERT_EQ(row.size(), 30);
    EXPECT_EQ(row.join(","), "English,17,8.5,A2,16,8,B1,55,20.6,B2,37.1,B1,15,7.5,B1,13,6.5,B2,62,23.2,B1,37.2,B1,"
                             "30.5,B1,43.8,B1,74.3,B1,8");
    EXPECT_EQ(scholasticHeads(maxima(20, 80)).mid(0, 9).join(","),
              "Subjects,FA-1 [20],FA-1 [10],Grade,FA-2 [20],FA-2 [10],Grade,SA-1 [80],SA-1 [30]");
    ClassMaxMarks odd = maxima(12.5, 80);
    EXPECT_EQ(scholasticHeads(odd)[1], "FA-1 [12.5]");
}

TEST(TabulationRules, GradesAreRaisedOnTheFifteenDigitValue)
{
    // 12.5 of 20 is 6.25 out of 10, printed 6.2 (halves to even) and graded from 62.
    QStringList row = scholasticRow("S", marks({12.5, 5, 40, 5, 5, 40}), maxima(20, 80));
    EXPECT_EQ(row[2], "6.2");
    EXPECT_EQ(row[3], "B2");
    // FA parts 3, 9.8, 3.6 and 3.6: a total of 20 graded from 50 exactly, "C2".
    row = scholasticRow("S", marks({3, 9.8, 40, 3.6, 3.6, 40}), maxima(10, 80));
    EXPECT_EQ(row[23], "20");
    EXPECT_EQ(row[24], "C2");
    // SA parts 0.1 and 19.1: 19.2, graded from 32, "E1" (not raised to 33).
    row = scholasticRow("S", marks({5, 5, 0.1, 5, 5, 19.1}), maxima(10, 30));
    EXPECT_EQ(row[25], "19.2");
    EXPECT_EQ(row[26], "E1");
    // Overall 90.4 is graded from 91: "A1", 10; an overall of 90 is "A2", 9.
    row = scholasticRow("S", marks({9.5, 9.5, 27.1, 9.5, 9.5, 25.3}), maxima(10, 30));
    EXPECT_EQ(row.mid(27).join(","), "90.4,A1,10");
    row = scholasticRow("S", marks({9, 9, 27, 9, 9, 27}), maxima(10, 30));
    EXPECT_EQ(row.mid(27).join(","), "90,A2,9");
}

TEST(TabulationRules, ZeroMissingAndUnsetMarks)
{
    const ClassMaxMarks m = maxima(20, 80);
    auto dashes = [](const QStringList& row) {
        QList<int> out;
        for (int c = 0; c < row.size(); ++c)
            if (row[c] == "--") out << c + 1;
        return out;
    };
    struct Case {
        const char* what;
        SubjectMarks marks;
        QList<int> dashed;
    };
    const Case cases[] = {
        {"FA-1 zero", marks({0, 16, 55, 15, 13, 62}), {2, 3, 4}},
        {"SA-1 zero", marks({17, 16, 0, 15, 13, 62}), {8, 9, 10, 11, 12}},
        {"SA-2 zero", marks({17, 16, 55, 15, 13, 0}),
         {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
        {"FA-3 zero", marks({17, 16, 55, 0, 13, 62}), {13, 14, 15}},
    };
    for (const Case& c : cases) {
        const QStringList row = scholasticRow("S", c.marks, m);
        EXPECT_EQ(dashes(row), c.dashed) << c.what;
    }
    // A zero FA-1 counts 0 in the Term-1 mark: 8 + 20.6.
    EXPECT_EQ(scholasticRow("S", marks({0, 16, 55, 15, 13, 62}), m)[10], "28.6");

    // SA-2 missing: its cells and every sum that needs it empty, the FA total printed.
    QStringList row = scholasticRow("S", marks({17, 16, 55, 15, 13, std::nullopt}), m);
    for (int c : {19, 20, 21, 22, 23, 26, 27, 28, 29, 30}) EXPECT_TRUE(row[c - 1].isEmpty()) << c;
    EXPECT_EQ(row[23], "30.5");
    EXPECT_EQ(row[24], "B1");
    // A maximum of 0: the raw mark printed, its scaled and grade cells and the sums empty.
    ClassMaxMarks noFa1 = m;
    noFa1.FA1MM = 0;
    row = scholasticRow("S", marks({17, 16, 55, 15, 13, 62}), noFa1);
    EXPECT_EQ(row[1], "17");
    for (int c : {3, 4, 11, 12, 24, 25, 28, 29, 30}) EXPECT_TRUE(row[c - 1].isEmpty()) << c;
    EXPECT_EQ(row[21], "37.2");
}

TEST(TabulationRules, CoScholasticAverage)
{
    struct Case {
        double m1, m2, expected;
    };
    for (const Case c : {Case{4, 3, 3.5}, Case{4, 4, 4}, Case{3.5, 4, 3.8}, Case{2.5, 4, 3.2}, Case{0, 4.5, 4.5},
                         Case{3.75, 0, 3.75}, Case{0, 0, 0}})
        EXPECT_DOUBLE_EQ(CSAAvg(c.m1, c.m2), c.expected) << c.m1 << ", " << c.m2;
    EXPECT_EQ(cce::decimalText(CSAAvg(4, 4)), "4");
}

TEST(TabulationRules, TheNoteEndingContdIs238Characters)
{
    EXPECT_EQ(coScholasticScaleNote().size(), 238);
    EXPECT_TRUE(coScholasticScaleNote().endsWith(QString(31, ' ') + "Contd..."));
}

TEST(TabulationRules, FindingAStudentByName)
{
    const QStringList names{"ASHA", "Ravi", "Asha", ""};
    EXPECT_EQ(GoToStudent(names, "asha"), 0);             // any letter case, first in roll order
    EXPECT_EQ(GoToStudent(names, "Asha", 2), 2);          // the entry chosen in the list
    EXPECT_EQ(GoToStudent(names, "asha", 2), 0);          // typed text: the first match
    EXPECT_EQ(GoToStudent(names, "Ravi "), -1);           // nothing trimmed
    EXPECT_EQ(GoToStudent(names, ""), -1);                // an empty name never matches
    EXPECT_EQ(GoToStudent(names, "Ravi", 1), 1);
}

TEST(TabulationRules, SettingsOfTheClassSection)
{
    db::ClassDetailsRow d;
    d.found = true;
    d.values = {{"FA1MM", 20}, {"FA2MM", ""}, {"FA3MM", "x"}, {"FA4MM", 20.5}, {"SA1MM", 80}, {"SA2MM", QVariant()},
                {"MaxMarkCoScholastic", 50}};
    const MaximaRead r = readMaxima(d);
    EXPECT_EQ(r.unreadable, QStringList({"FA2MM", "FA3MM", "SA2MM"}));
    EXPECT_EQ(r.maxima.FA2MM, 0);
    EXPECT_EQ(r.maxima.FA4MM, 20.5);
    EXPECT_EQ(r.maxima.MaxMarkCoScholastic, 50);

    for (const QVariant& v : {QVariant(), QVariant(""), QVariant(8), QVariant(-1), QVariant(5.5), QVariant("abc")})
        EXPECT_FALSE(subjectCount(v)) << v.toString().toStdString();
    EXPECT_EQ(subjectCount(QVariant(0)), 0);
    EXPECT_EQ(subjectCount(QVariant("7")), 7);
}

// ---- The sheet of classes 9 and 10 --------------------------------------------

namespace {

// The cells of a 9-10 row at the given 1-based columns, joined by commas.
QString cells(const QStringList& row, std::initializer_list<int> columns)
{
    QStringList out;
    for (int c : columns) out << row.value(c - 1, "<none>");
    return out.join(",");
}

db::ClassRow gradesRow(const QVariantMap& values)
{
    QStringList columns;
    QVector<QVariant> v;
    for (auto it = values.begin(); it != values.end(); ++it) {
        columns << it.key();
        v << it.value();
    }
    return db::ClassRow(1, columns, v);
}

} // namespace

TEST(TabulationRules910, AssessmentTermAndTotalColumnsWorkedByHand)
{
    const auto upper = Sheet::Classes9and10;
    ClassMaxMarks m = maxima(20, 80);
    // FA-1 8.5/20, FA-2 14/20, SA-1 26/80; SA-2 0.5/80; FA-3 0, FA-4 22 (above its maximum).
    QStringList row = scholasticRow("English", marks({8.5, 14, 26, 0, 22, 0.5}), m, upper);
    ASSERT_EQ(row.size(), 29);
    EXPECT_EQ(cells(row, {2, 3, 4}), "8.5,4.2,C2");
    EXPECT_EQ(cells(row, {5, 6, 7}), "14,7,B2");
    EXPECT_EQ(cells(row, {8, 9, 10}), "26,9.8,D");
    EXPECT_EQ(cells(row, {11, 12}), "21,C2");
    EXPECT_EQ(cells(row, {13, 14, 15}), "0,0,--");   // no dashes in place of a zero mark here
    EXPECT_EQ(cells(row, {16, 17, 18}), "22,11,--");
    EXPECT_EQ(cells(row, {19, 20, 21}), "0.5,0.2,E2");

    // Parts 6.4, 9.8 and 13.8: a term of 30, graded from 60 exactly, "C1".
    m = maxima(10, 30);
    row = scholasticRow("S", marks({6.4, 9.8, 13.8, 6.4, 9.8, 13.8}), m, upper);
    EXPECT_EQ(cells(row, {11, 12, 22, 23}), "30,C1,30,C1");

    // FA parts 8, 8, 8, 8.5: 32.5 graded from 81.25 raised, "A2"; with SA
    // parts 24 and 24 the overall 80.5 is graded from 81, "A2".
    row = scholasticRow("S", marks({8, 8, 24, 8, 8.5, 24}), m, upper);
    EXPECT_EQ(cells(row, {24, 25, 26, 27, 28, 29}), "32.5,A2,48,B1,80.5,A2");

    // Zero marks everywhere: zeros and "--", never dashes in the mark columns.
    row = scholasticRow("S", marks({0, 0, 0, 0, 0, 0}), m, upper);
    EXPECT_EQ(cells(row, {2, 3, 4, 11, 12, 24, 25, 26, 27, 28, 29}), "0,0,--,0,--,0,--,0,--,0,--");

    // FA2MM 0: the raw mark prints; its part, grade and the Term-1 cells stay empty.
    m = maxima(20, 80);
    m.FA2MM = 0;
    row = scholasticRow("S", marks({8.5, 14, 26, 10, 10, 40}), m, upper);
    EXPECT_EQ(cells(row, {5, 6, 7, 11, 12}), "14,,,,");
    EXPECT_EQ(cells(row, {3, 9, 22}), "4.2,9.8,25");

    // A missing SA-2 mark: the overall cannot be worked out and stays empty
    // (never a 0 graded "--").
    row = scholasticRow("S", marks({8.5, 14, 26, 10, 10, std::nullopt}), maxima(20, 80), upper);
    EXPECT_EQ(cells(row, {19, 20, 21, 26, 27, 28, 29}), ",,,,,,");
    EXPECT_EQ(cells(row, {24, 25}), "21.2,C1");
}

TEST(TabulationRules910, HeadsOfTheThirtyOneColumns)
{
    const QStringList heads = scholasticHeads(maxima(20, 80), Sheet::Classes9and10);
    ASSERT_EQ(heads.size(), 31);
    EXPECT_EQ(cells(heads, {16, 17, 28, 29, 30, 31}),
              "FA-4/PSA [20],FA-4/PSA [10],FA+SA [100],Overall Grade,Upscale Grade,Grade Point");
    EXPECT_EQ(scholasticHeads(maxima(20, 80)).size(), 30);   // classes 6 to 8 unchanged
    EXPECT_EQ(scholasticHeads(maxima(20, 80))[15], "FA-4 [20]");
}

TEST(TabulationRules910, CgpaAndResultFromTheGradesRow)
{
    auto row = [](std::initializer_list<std::pair<QString, QString>> overall, std::initializer_list<QVariant> gpup) {
        QVariantMap v;
        int k = 1;
        for (const auto& [slot, grade] : overall) v[slot] = grade;
        for (const QVariant& gp : gpup) v[QString("Sub%1GPUP").arg(k++)] = gp;
        return gradesRow(v);
    };
    struct Case {
        const char* what;
        db::ClassRow grades;
        int subjects;
        double cgpa;
        const char* result;
    };
    const Case cases[] = {
        {"five subjects", row({{"Sub1Overall", "B1"}}, {8, 7, 7, 6, 9}), 5, 7.4, "Qualified"},
        {"all tens", row({}, {10, 10, 10, 10, 10}), 5, 10, "Qualified"},
        {"seven subjects count as five", row({{"Sub6Overall", "E2"}, {"Sub7Overall", "E1"}}, {8, 7, 7, 6, 9, 2, 1}), 7,
         7.4, "Qualified"},
        {"fewer than five still divide by 5", row({}, {8, 8, 8}), 3, 4.8, "Qualified"},
        {"E2 in slot 3", row({{"Sub3Overall", "E2"}}, {8, 7, 7, 6, 9}), 5, 7.4, "EIOP"},
        {"E1@ in slot 5", row({{"Sub5Overall", "E1@"}}, {8, 7, 7, 6, 9}), 5, 7.4, "EIOP"},
        {"-- is not failing", row({{"Sub2Overall", "--"}}, {8, 0, 7, 6, 9}), 5, 6, "Qualified"},
        {"case matters", row({{"Sub2Overall", "e1"}}, {8, 7, 7, 6, 9}), 5, 7.4, "Qualified"},
        {"empty and non-numeric points add nothing", row({}, {8, QVariant(), "x", 6, 9}), 5, 4.6, "Qualified"},
    };
    for (const Case& c : cases) {
        const ScholasticResult r = scholasticResult(c.grades, c.subjects);
        EXPECT_DOUBLE_EQ(r.CGPA, c.cgpa) << c.what;
        EXPECT_EQ(r.result, c.result) << c.what;
    }
    EXPECT_EQ(cce::decimalText(scholasticResult(row({}, {8, 7, 7, 6, 9}), 5).CGPA), "7.4");
}

TEST(TabulationRules910, CoScholasticMarksAndNotes)
{
    struct Case {
        double m1, m2, expected;
    };
    for (const Case c : {Case{12, 15, 13.5}, Case{3, 3.5, 3.2}, Case{4.5, 4, 4.2}, Case{12, 0, 12}, Case{20, 20, 20}})
        EXPECT_DOUBLE_EQ(CSAAvg(c.m1, c.m2), c.expected) << c.m1 << ", " << c.m2;
    const QString note = coScholasticScaleNote(Sheet::Classes9and10);
    EXPECT_TRUE(note.endsWith(QString(8, ' ') + "[Minimum qualifying grade is D for both scholastic and "
                                                "co-scholastic areas.]"));
    EXPECT_EQ(lowSummativeNote().size(), 79);
    EXPECT_TRUE(lowSummativeNote().startsWith(QString(8, ' ') + "E1@ or E2@"));
}
