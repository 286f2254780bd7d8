/*
 * Checks the conversion arithmetic on values in memory, without a database. Raw marks and exam
 * maxima go through slot totals and family averages into a converted row, and that row becomes
 * grades, points, CGPA and result. Rounding happens at several stages and not just at the end, so
 * the expected numbers depend on the order of the steps. Small helpers build uniform maxima and
 * rows holding nothing but whole-year marks, which lets a case state only the figures it is about.
 */
#include "cce/rounding.h"
#include "conversion/conversion_rules.h"

#include <gtest/gtest.h>

using namespace conversion;
using cce::Exam;
using cce::Family;

namespace {

// Compares as a teacher reads the value: in its 15-digit decimal form.
::testing::AssertionResult writtenAs(double value, const char* expected)
{
    // Comparing the text spares the tests a tolerance: a double that is off in its last bits still
    // reads as the expected decimal, while an error of 0.1 does not.
    if (cce::decimalText(value) == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << cce::decimalText(value).toStdString() << " is not " << expected;
}

Maxima maxima(double fa, double sa)
{
    Maxima m;
    // The four formative exams share one maximum and the two summative exams another. Places in
    // byExam are found through examIndex, so the helper does not depend on their order.
    for (int n = 1; n <= 4; ++n) m.byExam[examIndex(cce::formativeExam(n))] = fa;
    m.byExam[examIndex(Exam::SA1)] = sa;
    m.byExam[examIndex(Exam::SA2)] = sa;
    return m;
}

TEST(MarkOutOf100, dividesFirstThenRoundsHalvesToEven)
{
    // 45 / 80 x 100 = 56.25 goes down to 56.2 while 35 / 80 x 100 = 43.75 goes up to 43.8, as
    // halves go to the even digit. A mark above its maximum is not capped: 90 out of 80 gives
    // 112.5.
    const struct {
        double raw, max;
        const char* expected;
    } cases[] = {{45, 80, "56.2"}, {35, 80, "43.8"}, {13, 30, "43.3"}, {2, 3, "66.7"},
                 {80, 80, "100"},  {90, 80, "112.5"}, {0, 80, "0"},   {11, 20, "55"}};
    for (auto c : cases) EXPECT_TRUE(writtenAs(markOutOf100(c.raw, c.max), c.expected)) << c.raw << "/" << c.max;
}

TEST(ExamSum, addsTheSevenSlotsAndRoundsToOneDecimal)
{
    RawMarks raw;
    const double marks[] = {10.25, 10, 10, 5, 5, 5, 0};
    for (int k = 1; k <= 7; ++k) raw.of(Exam::FA2, k) = marks[k - 1];
    // The sum is 45.25, a half that goes to the even digit.
    EXPECT_TRUE(writtenAs(examSum(raw, Exam::FA2), "45.2"));
    // Marks that were not set count as 0, and those of FA2 do not leak into another exam.
    EXPECT_TRUE(writtenAs(examSum(raw, Exam::FA1), "0"));
}

TEST(TermTotal, roundsEachPartBeforeAddingThem)
{
    // In the first case the parts are 8.25, 8.75 and 11.25, rounded to 8.2, 8.8 and 11.2. Their
    // sum 28.2 is doubled, because the parts are worth 10, 10 and 30 and a term is given out of
    // 100.
    const struct {
        double fa1, fa1Max, fa2, fa2Max, sa, saMax;
        const char* parts[3];
        const char* total;
    } cases[] = {
        // unrounded shares would give 56.5
        {33, 40, 35, 40, 30, 80, {"8.2", "8.8", "11.2"}, "56.4"},
        {17, 20, 33, 40, 71, 90, {"8.5", "8.2", "23.7"}, "80.8"},
        {20, 20, 20, 20, 80, 80, {"10", "10", "30"}, "100"},
        {0, 20, 0, 20, 0, 80, {"0", "0", "0"}, "0"},
    };
    for (const auto& c : cases) {
        const double a = formativePart(c.fa1, c.fa1Max), b = formativePart(c.fa2, c.fa2Max),
                     s = summativePart(c.sa, c.saMax);
        EXPECT_TRUE(writtenAs(a, c.parts[0]));
        EXPECT_TRUE(writtenAs(b, c.parts[1]));
        EXPECT_TRUE(writtenAs(s, c.parts[2]));
        EXPECT_TRUE(writtenAs(termTotal(a, b, s), c.total));
    }
}

TEST(SlotTotals, formOverallFromTheSumsAndRoundTheTotalsOn100)
{
    RawMarks raw;
    raw.of(Exam::FA1, 1) = 17;
    raw.of(Exam::FA2, 1) = 15;
    raw.of(Exam::FA3, 1) = 18;
    raw.of(Exam::FA4, 1) = 19;
    raw.of(Exam::SA1, 1) = 63;
    raw.of(Exam::SA2, 1) = 71;
    // The formative parts are 8.5 + 7.5 + 9 + 9.5 = 34.5 out of 40. The summative parts 23.625 and
    // 26.625 are rounded to 23.6 and 26.6 first, giving 50.2 out of 60. Overall adds these two
    // sums and not the totals scaled to 100.
    const SlotTotals t = slotTotals(raw, maxima(20, 80), 1);
    EXPECT_TRUE(writtenAs(t.formativeSum, "34.5"));
    EXPECT_TRUE(writtenAs(t.summativeSum, "50.2"));
    EXPECT_TRUE(writtenAs(t.overall, "84.7"));
    EXPECT_TRUE(writtenAs(t.formativeTotal, "86.2"));   // 86.25, a half to the even digit
    EXPECT_TRUE(writtenAs(t.summativeTotal, "83.7"));   // 83.666…
}

TEST(SlotTotals, areNotCappedForMarksAboveTheMaximum)
{
    RawMarks raw;
    raw.of(Exam::FA1, 2) = 25;   // out of 20
    const SlotTotals t = slotTotals(raw, maxima(20, 80), 2);
    // 25 / 20 x 10 = 12.5 from this one exam, and 12.5 x 2.5 = 31.25 goes to the even 31.2.
    EXPECT_TRUE(writtenAs(t.formativeSum, "12.5"));
    EXPECT_TRUE(writtenAs(t.formativeTotal, "31.2"));
}

TEST(FamilyAverage, dividesTheSevenSlotsByTheClassSubjectCount)
{
    // All seven values are added whatever the subject count is, and only the divisor changes. Six
    // values of 100 divided by 5 therefore give 120, and (80 + 70 + 65.5 + 90 + 77 + 88) / 6 =
    // 78.41… gives 78.4.
    const struct {
        std::array<double, 7> values;
        int subjects;
        const char* expected;
    } cases[] = {
        {{80, 70, 65.5, 90, 77, 88, 0}, 6, "78.4"},
        {{50, 50, 50, 50, 50, 60, 0}, 5, "62"},     // a value left in slot 6 still counts
        {{100, 100, 100, 100, 100, 100, 0}, 5, "120"},
        {{50, 60, 70, 0, 0, 0, 0}, 3, "60"},
        {{84.7, 86.2, 83.7, 56.4, 80.8, 0, 0}, 5, "78.4"},
    };
    for (const auto& c : cases) EXPECT_TRUE(writtenAs(familyAverage(c.values, c.subjects), c.expected));
}

TEST(ConvertStudent, fillsEveryFamilyAndCountsUnusedSlotsAsZero)
{
    RawMarks raw;
    // The five used slots get the same marks, so each family's average must equal its value in
    // slot 1; the loop below relies on this.
    for (int k = 1; k <= 5; ++k) {
        raw.of(Exam::FA1, k) = 17;
        raw.of(Exam::FA2, k) = 15;
        raw.of(Exam::FA3, k) = 18;
        raw.of(Exam::FA4, k) = 19;
        raw.of(Exam::SA1, k) = 63;
        raw.of(Exam::SA2, k) = 71;
    }
    const ConvertedRow row = convertStudent(raw, maxima(20, 80), 5);
    EXPECT_TRUE(writtenAs(row.at(Family::FA1, 1), "85"));
    EXPECT_TRUE(writtenAs(row.at(Family::FA2, 1), "75"));
    EXPECT_TRUE(writtenAs(row.at(Family::SA1, 1), "78.8"));   // 78.75
    EXPECT_TRUE(writtenAs(row.at(Family::SA2, 1), "88.8"));   // 88.75
    EXPECT_TRUE(writtenAs(row.at(Family::Term1, 1), "79.2"));  // (8.5 + 7.5 + 23.6) × 2
    EXPECT_TRUE(writtenAs(row.at(Family::Term2, 1), "90.2"));  // (9 + 9.5 + 26.6) × 2
    EXPECT_TRUE(writtenAs(row.at(Family::Overall, 5), "84.7"));
    for (Family f : cce::kFamilies) {
        EXPECT_EQ(row.at(f, 6), 0);
        EXPECT_EQ(row.at(f, 7), 0);
        EXPECT_TRUE(writtenAs(row.average(f), cce::decimalText(row.at(f, 1)).toUtf8().constData()))
            << cce::converted::average(f).toStdString();
    }
    // The whole-year average is held twice in the row, and both places must agree.
    EXPECT_EQ(row.overall, row.average(Family::Overall));
}

// A converted row whose whole-year marks are `overall` in slots 1..7.
ConvertedRow withOverall(std::array<double, 7> overall, int subjects)
{
    // The other families stay at 0. The average goes through familyAverage, so it is rounded as in
    // a real conversion, and it is copied into overall to keep the two fields equal, as
    // convertStudent does.
    ConvertedRow row;
    for (int k = 1; k <= 7; ++k) row.at(Family::Overall, k) = overall[k - 1];
    row.average(Family::Overall) = familyAverage(overall, subjects);
    row.overall = row.average(Family::Overall);
    return row;
}

const std::array<QString, 5> kSubjects = {"English", "Hindi", "Mathematics", "Science", "Social Science"};

TEST(GradeStudent, derivesPointsCgpaResultsAndLists)
{
    // The two grades can differ. In the first case the points give (10 + 9 + 8 + 7 + 0) / 5 = 6.8
    // and a B2, while the marks average 74 and give a B1. A CGPA of 6.4 also gets B2, not the C1
    // that belongs to 6 points, so it is not rounded to the nearest point before grading.
    const struct {
        std::array<double, 7> overall;
        std::array<QString, 5> names;
        std::array<int, 7> points;
        const char* cgpa;
        const char* overallGrade;   // Grades.OverallGTotal, from the CGPA
        const char* averageGrade;   // Grades.Overall, from the average mark
        QString result, resultUP, weak;
    } cases[] = {
        {{100, 90, 80, 70, 30, 0, 0}, kSubjects, {10, 9, 8, 7, 0, 0, 0}, "6.8", "B2", "B1",
         "Promoted Under CCE", "EIOP", "Social Science"},
        {{95, 95, 95, 95, 85, 0, 0}, kSubjects, {10, 10, 10, 10, 9, 0, 0}, "9.8", "A1", "A1",
         "Qualified and Promoted", "Qualified", "--"},
        // grade point 4 is not below 4
        {{35, 40, 33, 36, 38, 0, 0}, kSubjects, {4, 4, 4, 4, 4, 0, 0}, "4", "D", "D", "Qualified and Promoted",
         "Qualified", "--"},
        {{10, 0, 25, 0.4, 32.5, 0, 0}, kSubjects, {0, 0, 0, 0, 0, 0, 0}, "0", "--", "E2", "Promoted Under CCE",
         "EIOP", "English, Hindi, Mathematics, Science, Social Science"},
        // slots 6 and 7 never count
        {{95, 95, 95, 95, 95, 10, 0}, kSubjects, {10, 10, 10, 10, 10, 0, 0}, "10", "A1", "A1",
         "Qualified and Promoted", "Qualified", "--"},
        // a slot without a subject lowers the CGPA and enters the list by its stored name
        {{80, 80, 80, 80, 0, 0, 0}, {"English", "Hindi", "Mathematics", "Science", "--"}, {8, 8, 8, 8, 0, 0, 0},
         "6.4", "B2", "B2", "Promoted Under CCE", "EIOP", "--"},
        {{80, 80, 80, 80, 0, 0, 0}, {"English", "Hindi", "Mathematics", "Science", ""}, {8, 8, 8, 8, 0, 0, 0},
         "6.4", "B2", "B2", "Promoted Under CCE", "EIOP", ""},
        {{20, 80, 25, 80, 80, 0, 0}, kSubjects, {0, 8, 0, 8, 8, 0, 0}, "4.8", "C2", "C1", "Promoted Under CCE",
         "EIOP", "English, Mathematics"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cgpa);
        const GradesRow g = gradeStudent(withOverall(c.overall, 5), c.names);
        for (int k = 0; k < 7; ++k) EXPECT_EQ(g.gradePoints[k], c.points[k]) << "slot " << k + 1;
        EXPECT_TRUE(writtenAs(g.cgpa, c.cgpa));
        EXPECT_EQ(g.average(Family::Overall), c.overallGrade);
        EXPECT_EQ(g.overall, c.averageGrade);
        // One main slot below 4 points is enough to turn "Qualified and Promoted" into "Promoted
        // Under CCE".
        EXPECT_EQ(g.result, c.result);
        EXPECT_EQ(g.resultUP, c.resultUP);
        // "--" has two sources here: no weak subject at all, or a weak slot whose stored name is
        // "--". Whether a student qualified must therefore be read from the result, not from this
        // list.
        EXPECT_EQ(g.eiopSub, c.weak);
        // Before any upscaling the upscaled columns equal the plain ones.
        for (int k = 1; k <= 7; ++k) EXPECT_EQ(g.overallUP[k - 1], g.at(Family::Overall, k));
        EXPECT_EQ(g.gradePointsUP, g.gradePoints);
        EXPECT_EQ(g.cgpaUP, g.cgpa);
        EXPECT_EQ(g.overallGTotalUP, g.average(Family::Overall));
        EXPECT_EQ(g.eiopSubUP, g.eiopSub);
    }
}

TEST(GradeStudent, gradesEveryConvertedValueOfACopy)
{
    ConvertedRow row;
    const std::pair<double, const char*> marks[] = {{32.5, "E1"}, {33.5, "D"}, {40.5, "D"}, {90.5, "A2"},
                                                    {100.4, "A1"}, {100.5, "A1"}, {100.6, "--"}};
    // Seven marks at the band edges are placed in the slots of one family, so a single call grades
    // them all. For instance 40.5 rounds to 40 and stays a D.
    for (int k = 1; k <= 7; ++k) row.at(Family::SA1, k) = marks[k - 1].first;
    row.average(Family::FA2) = 72.45;
    const GradesRow g = gradeStudent(row, kSubjects);
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(g.at(Family::SA1, k), marks[k - 1].second) << marks[k - 1].first;
    EXPECT_EQ(g.average(Family::FA2), "B1");
    EXPECT_EQ(g.at(Family::Term1, 3), "--");   // 0 in an unused slot has no grade
    // Grade writes the rounded mark back into its argument. Had it been given the row's own field,
    // 32.5 would now be 32.
    EXPECT_EQ(row.at(Family::SA1, 1), 32.5);    // the converted marks keep their value
}

TEST(Cgpa, isTheMeanOfTheFiveMainSlotsWithSlotFiveCounted)
{
    // Only slot 5 differs between the cases: (4 x 10 + 4) / 5 = 8.8.
    EXPECT_TRUE(writtenAs(cgpaOf({10, 10, 10, 10, 4, 0, 0}), "8.8"));
    EXPECT_TRUE(writtenAs(cgpaOf({10, 10, 10, 10, 10, 0, 0}), "10"));
    // The nines in slots 6 and 7 are ignored: 40 / 5 = 8. The divisor stays 5 even though slot 5
    // has no points.
    EXPECT_TRUE(writtenAs(cgpaOf({10, 10, 10, 10, 0, 9, 9}), "8"));
}

TEST(WeakSubjects, joinNamesWithoutATrailingSeparator)
{
    // Slots 6 and 7 have 0 points as well but are not listed, and there is no name for them in the
    // five-entry array.
    EXPECT_EQ(weakSubjects({0, 9, 9, 0, 9, 0, 0}, kSubjects), "English, Science");
    EXPECT_EQ(weakSubjects({9, 9, 9, 9, 9, 0, 0}, kSubjects), "--");
    // A weak slot with an empty name gives an empty list, which differs from the "--" that stands
    // for no weak subject.
    EXPECT_EQ(weakSubjects({9, 9, 9, 9, 0, 0, 0}, {"A", "B", "C", "D", ""}), "");
}

} // namespace
