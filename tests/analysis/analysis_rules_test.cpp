/*
 * Checks the rules behind the result analysis without a screen or a database: finding a grade's
 * column, counting grades, scoring a subject, describing the analysis buttons and reading the
 * number of subjects. Counting and scoring are two passes over one GridTexts: countGrades fills
 * the counts through a reader callback, and scoreSubjects then turns those count texts into scores
 * and tooltips. The expected scores rest on weights falling by one per grade, from 10 for "A1" to
 * 2 for "E2".
 */
#include "analysis/analysis_rules.h"

#include <gtest/gtest.h>
#include <map>

using namespace analysis;

namespace {

// Nine count texts from the number of students at each named grade.
std::array<QString, kGrades> counts(const std::map<QString, int>& at)
{
    // Grades absent from the map become "0". A key that is not one of the grade codes is never
    // looked up and so drops out silently, which makes a mistyped key look like a count of zero.
    std::array<QString, kGrades> out;
    for (int g = 0; g < kGrades; ++g) {
        const auto it = at.find(gradeCodes()[g]);
        out[g] = QString::number(it == at.end() ? 0 : it->second);
    }
    return out;
}

TEST(GradeColumn, OnlyTheNineCodesExactlyAsWrittenFindAColumn)
{
    const QStringList codes = {"A1", "A2", "B1", "B2", "C1", "C2", "D", "E1", "E2"};
    for (int g = 0; g < kGrades; ++g) EXPECT_EQ(gradeColumn(codes[g]), g) << codes[g].toStdString();
    // Near misses must not be counted: other case, a blank before or after, a trailing "@", the
    // "--" placeholder, and both an invalid variant and a null string. Each gives -1 instead of a
    // column.
    for (const QVariant& v : {QVariant("--"), QVariant("a1"), QVariant("A1 "), QVariant(" A1"), QVariant("E1@"),
                              QVariant("E2@"), QVariant(""), QVariant("d"), QVariant(), QVariant(QMetaType(QMetaType::QString))})
        EXPECT_EQ(gradeColumn(v), -1) << v.toString().toStdString();
}

// The divisor is the number of students in the class, not the number who hold a grade. Rounding is
// to two decimals with ties going to the even digit, and trailing zeros are dropped: 57 / 8 =
// 7.125 becomes "7.12", 59 / 8 = 7.375 becomes "7.38", and 75 / 10 becomes "7.5".
TEST(SubjectScore, MeanGradeWeightOverEveryStudentHalvesToEven)
{
    struct Case {
        std::map<QString, int> at;
        int students;
        long long sum;
        QString text;
    };
    const Case cases[] = {
        {{{"A1", 3}, {"B1", 2}}, 5, 46, "9.2"},
        {{{"A1", 2}}, 4, 20, "5"},                             // two students hold "--"
        {{{"A1", 5}, {"D", 1}, {"E1", 1}}, 8, 57, "7.12"},     // 7.125
        {{{"A1", 5}, {"A2", 1}}, 8, 59, "7.38"},               // 7.375
        {{{"A1", 1}, {"B1", 1}, {"B2", 1}}, 3, 25, "8.33"},
        {{{"A1", 10}}, 10, 100, "10"},
        {{{"A1", 7}, {"C2", 1}}, 10, 75, "7.5"},
        {{{"E2", 1}}, 1, 2, "2"},
        {{{"E1", 1}}, 1, 3, "3"},
        {{}, 6, 0, "0"},
        {{{"C2", 1}}, 10, 5, "0.5"},
        {{}, 0, 0, "0"},                                        // no students: no division
    };
    for (const Case& c : cases) {
        const SubjectScore s = subjectScore(counts(c.at), c.students);
        EXPECT_EQ(s.sum, c.sum) << c.text.toStdString();
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.tip, QString("Total Score [%1] / No. of Students [%2]").arg(c.sum).arg(c.students));
    }
    // Repeats the first case with the tooltip written out in full, so the wording is also pinned
    // without the formatting used in the loop.
    EXPECT_EQ(subjectScore(counts({{"A1", 3}, {"B1", 2}}), 5).tip, "Total Score [46] / No. of Students [5]");
}

TEST(SubjectScore, ReadsEachCountAsTheNumberItBeginsWith)
{
    // An empty text and "x" count as 0, a leading blank is skipped, and "2abc" reads as 2.
    std::array<QString, kGrades> texts = {"3", "", " 1", "x", "2abc", "0", "0", "0", "0"};
    // 3 x 10 + 1 x 8 + 2 x 6
    EXPECT_EQ(subjectScore(texts, 5).sum, 50);
}

TEST(Buttons, ElevenAnalysesWithTheirTitlesAndGradeColumns)
{
    struct Expect {
        const char *control, *caption, *title, *slot1, *slot7;
    };
    // The order of this table matters, as entry i is compared with buttons()[i]. The control
    // numbers do not follow that order. Column names differ by family: FA-2 and FA-4 end in
    // "Total", while the terms and overalls put the subject before the assessment.
    const Expect expected[] = {
        {"Command3", "FA-1", "Formative Assessment - 1", "FA1Sub1", "FA1Sub7"},
        {"Command2", "FA-2", "Formative Assessment - 2", "FA2Sub1Total", "FA2Sub7Total"},
        {"Command5", "FA-3", "Formative Assessment - 3", "FA3Sub1", "FA3Sub7"},
        {"Command6", "FA-4", "Formative Assessment - 4", "FA4Sub1Total", "FA4Sub7Total"},
        {"Command4", "SA-1", "Summative Assessment - 1", "SA1Sub1", "SA1Sub7"},
        {"Command7", "SA-2", "Summative Assessment - 2", "SA2Sub1", "SA2Sub7"},
        {"Command11", "Term 1 [FA1 + FA2 + SA1]", "Term - 1", "Sub1Term1", "Sub7Term1"},
        {"Command12", "Term 2 [FA3 + FA4 + SA2]", "Term - 2", "Sub1Term2", "Sub7Term2"},
        {"Command13", "FA Overall [FA1 to FA4]", "Formative Assessment [1-4] Overall", "Sub1FATotal", "Sub7FATotal"},
        {"Command15", "SA Overall [SA1 + SA2]", "Summative Assessment [1-2] Overall", "Sub1SATotal", "Sub7SATotal"},
        {"Command14", "Complete Overall [All FAs and SAs]", "Overall [FAs+SAs]", "Sub1Overall", "Sub7Overall"},
    };
    // The sizes must agree before the loop, which indexes both lists with the same i.
    ASSERT_EQ(buttons().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Button& b = buttons()[i];
        EXPECT_EQ(b.control, expected[i].control);
        EXPECT_EQ(b.caption, expected[i].caption);
        EXPECT_EQ(b.title, expected[i].title);
        // Checking slots 1 and 7 covers both ends of the subject range that a family's column name
        // is built for.
        EXPECT_EQ(cce::converted::column(b.family, 1), expected[i].slot1);
        EXPECT_EQ(cce::converted::column(b.family, 7), expected[i].slot7);
    }
}

TEST(UsedSubjectSlots, AWholeNumberFromZeroToSeven)
{
    // The result is optional, so 0 subjects is a valid answer, distinct from the empty result that
    // unusable values give below.
    for (int n = 0; n <= 7; ++n) EXPECT_EQ(usedSubjectSlots(n), n);
    // Numeric text and a floating value are accepted when they are whole. "5x" is refused, so this
    // reading is stricter than the one used for count texts.
    EXPECT_EQ(usedSubjectSlots(QVariant("5")), 5);
    EXPECT_EQ(usedSubjectSlots(5.0), 5);
    for (const QVariant& v : {QVariant(), QVariant(""), QVariant("five"), QVariant(8), QVariant(-1), QVariant(2.5),
                              QVariant("5x")})
        EXPECT_FALSE(usedSubjectSlots(v).has_value()) << v.toString().toStdString();
}

TEST(CountGrades, CountsOnlyTheSubjectsInUseAndEveryCodeInItsCell)
{
    // Three students; slot 3 of the second holds "D"; slot 5 is not in use.
    const std::map<QString, QVariant> values[] = {
        {{"FA1Sub1", "A1"}, {"FA1Sub2", "--"}, {"FA1Sub3", "B1"}, {"FA1Sub4", "E2"}, {"FA1Sub5", "A1"}},
        {{"FA1Sub1", "A1"}, {"FA1Sub2", "a1"}, {"FA1Sub3", "D"}, {"FA1Sub4", QVariant()}, {"FA1Sub5", "A1"}},
        {{"FA1Sub1", "C2"}, {"FA1Sub2", "A1 "}, {"FA1Sub3", "D"}, {"FA1Sub4", "E2"}, {"FA1Sub5", "A1"}},
    };
    // Stands in for the database rows: row counts from 0, and an unknown column yields an invalid
    // QVariant, which counts towards no grade.
    const GradeReader read = [&](int row, const QString& column) {
        const auto it = values[row].find(column);
        return it == values[row].end() ? QVariant() : it->second;
    };
    const std::array<QString, kSlots> names = {"English", "Hindi", "Maths", "Science", "Art", "--", "--"};
    // Four subjects are in use, so slot 5 must stay empty although it has the name "Art" and three
    // "A1" grades. The number in use decides, not the name.
    GridTexts grid = countGrades("Formative Assessment - 1", cce::Family::FA1, 3, read, names, 4);
    EXPECT_EQ(grid.rows, 4);
    EXPECT_EQ(grid.title, "Formative Assessment - 1");
    EXPECT_EQ(grid.subjectHeading, "Subjects");
    EXPECT_EQ(grid.gradeHeadings, gradeCodes());
    EXPECT_EQ(grid.scoreHeading, "");
    using Row = std::array<QString, kGrades>;
    // Two "A1" and one "C2" fall into positions 0 and 5 of the nine.
    EXPECT_EQ(grid.counts[0], (Row{"2", "0", "0", "0", "0", "1", "0", "0", "0"}));
    // "--", "a1" and "A1 " match no code, so the subject is in use but all its counts are "0".
    EXPECT_EQ(grid.counts[1], (Row{"0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(grid.counts[2], (Row{"0", "0", "1", "0", "0", "0", "2", "0", "0"}));
    EXPECT_EQ(grid.counts[3], (Row{"0", "0", "0", "0", "0", "0", "0", "0", "2"}));
    for (int s = 4; s < kSlots; ++s) {
        EXPECT_EQ(grid.subjects[s], "");
        EXPECT_EQ(grid.counts[s], Row{});
        EXPECT_EQ(grid.scores[s], "");
    }
    EXPECT_EQ(grid.subjects[3], "Science");
    // Before the scoring pass a subject in use already shows "0" and the score heading is still
    // empty.
    EXPECT_EQ(grid.scores[0], "0");

    // Scoring reads the counts already in the grid, so it must follow countGrades. The 3 is the
    // number of students to divide by.
    scoreSubjects(grid, 3);
    EXPECT_EQ(grid.scoreHeading, "Subject Score");
    EXPECT_EQ(grid.scores[0], "8.33");   // (20 + 5) / 3
    EXPECT_EQ(grid.scores[1], "0");
    EXPECT_EQ(grid.scoreTips[1], "Total Score [0] / No. of Students [3]");
    // Two "E2" weigh 4, and 4 / 3 rounds to 1.33. The student without a grade still counts in the
    // divisor.
    EXPECT_EQ(grid.scores[3], "1.33");
    EXPECT_EQ(grid.scores[4], "");
    EXPECT_EQ(grid.scoreTips[4], "");
    // Scoring again changes nothing.
    const GridTexts again = [&] { GridTexts g = grid; scoreSubjects(g, 3); return g; }();
    // Scores come from the counts and not from earlier scores, so a second pass cannot add
    // anything up.
    EXPECT_EQ(again.scores, grid.scores);
    EXPECT_EQ(again.scoreTips, grid.scoreTips);
}

TEST(CountGrades, AColumnTheRowsLackCountsNobodyInThatSubjectOnly)
{
    // The exception for one column must stay within that subject: its counts remain "0" while the
    // subjects before and after it still count both students. The subject names are left empty, as
    // counting does not depend on them.
    const GradeReader read = [](int, const QString& column) -> QVariant {
        if (column == "SA2Sub2") throw std::out_of_range("no column");
        return "B2";
    };
    const GridTexts grid = countGrades("Summative Assessment - 2", cce::Family::SA2, 2, read, {}, 3);
    EXPECT_EQ(grid.counts[0][3], "2");
    EXPECT_EQ(grid.counts[1][3], "0");
    EXPECT_EQ(grid.counts[2][3], "2");
}

} // namespace
