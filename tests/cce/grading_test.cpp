/*
 * Fixes the grading arithmetic with tables of inputs and expected results: marks to grades, grades
 * to points, rounding up, and the five-point co-scholastic scale. The edges of the bands get the
 * closest attention, because a mark is rounded to a whole number before its band is chosen. Get5
 * feeds CoGrade, and one test runs the two together to show that the gaps between the
 * co-scholastic bands are not reached from there. Values that are not finite must come out as "--"
 * from the grading functions, while RoundUP throws for a NaN.
 */
#include "cce/grading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <limits>
#include <stdexcept>

namespace {

struct GradeCase {
    double mark;
    double rounded;   // what Grade leaves in the caller's variable
    const char* grade;
};

// GoogleTest finds this overload by argument lookup and uses it to print the parameter; without it
// a failing case would be shown as raw bytes.
void PrintTo(const GradeCase& c, std::ostream* os) { *os << c.mark; }

class GradeBands : public ::testing::TestWithParam<GradeCase> {};

TEST_P(GradeBands, roundsFirstAndWritesTheRoundedMarkBack)
{
    const GradeCase c = GetParam();
    // Grade takes its argument by reference and changes it, so it needs a variable of its own; c
    // stays as it was for the comparison below.
    double m = c.mark;
    EXPECT_EQ(cce::Grade(m), c.grade) << c.mark;
    EXPECT_EQ(m, c.rounded) << c.mark;
}

// Halves go to the even number, so 84.5 becomes 84 but 85.5 becomes 86. This decides grades at the
// edges: 32.5 becomes 32 and gets E1, 33.5 becomes 34 and gets D, 100.5 becomes 100 and still gets
// A1, while 100.6 becomes 101 and has no grade.
INSTANTIATE_TEST_SUITE_P(
    Cases, GradeBands,
    ::testing::Values(GradeCase{84.5, 84, "A2"}, GradeCase{85.5, 86, "A2"}, GradeCase{90.5, 90, "A2"},
                      GradeCase{91.5, 92, "A1"}, GradeCase{100.4, 100, "A1"}, GradeCase{100.5, 100, "A1"},
                      GradeCase{100.6, 101, "--"}, GradeCase{101, 101, "--"}, GradeCase{101.5, 102, "--"},
                      GradeCase{0.5, 0, "--"}, GradeCase{0.6, 1, "E2"}, GradeCase{1.5, 2, "E2"},
                      GradeCase{0, 0, "--"}, GradeCase{-3, -3, "--"}, GradeCase{20, 20, "E2"},
                      GradeCase{21, 21, "E1"}, GradeCase{32.5, 32, "E1"}, GradeCase{33, 33, "D"}, GradeCase{33.5, 34, "D"},
                      GradeCase{40.5, 40, "D"}, GradeCase{41, 41, "C2"}, GradeCase{50, 50, "C2"},
                      GradeCase{51, 51, "C1"}, GradeCase{60, 60, "C1"}, GradeCase{61, 61, "B2"},
                      GradeCase{70, 70, "B2"}, GradeCase{71, 71, "B1"}, GradeCase{72.45, 72, "B1"},
                      GradeCase{80, 80, "B1"}, GradeCase{81, 81, "A2"}, GradeCase{90, 90, "A2"},
                      GradeCase{91, 91, "A1"},
                      // a value that is a half only up to binary noise is graded as the half
                      GradeCase{50.50000000000001, 50, "C2"}, GradeCase{90.50000000000001, 90, "A2"},
                      GradeCase{40.49999999999999, 40, "D"}));

TEST(Grade, ofAValueThatIsNotANumberIsNoGrade)
{
    EXPECT_EQ(cce::gradeOf(std::nan("")), "--");
    EXPECT_EQ(cce::gradeOf(std::numeric_limits<double>::infinity()), "--");
}

TEST(Grade, ofACopyLeavesTheCallersValue)
{
    const double m = 84.5;
    EXPECT_EQ(cce::gradeOf(m), "A2");
    EXPECT_EQ(m, 84.5);
}

TEST(GradePoint, followsTheNinePointScaleExactly)
{
    // Unknown text gives 0 points and no error, the same as E1, E2 and "--". A grade with a mark
    // behind it, such as "A1*", is unknown text as well, so it must be stripped before the points
    // are looked up.
    const std::pair<const char*, int> cases[] = {{"A1", 10}, {"A2", 9}, {"B1", 8}, {"B2", 7}, {"C1", 6},
                                                 {"C2", 5},  {"D", 4},  {"E1", 0}, {"E2", 0}, {"--", 0},
                                                 {"", 0},    {"E1@", 0}, {"E2@", 0}, {"a1", 0}, {"A1*", 0}};
    for (auto [code, point] : cases) EXPECT_EQ(cce::GradePoint(code), point) << code;
}

TEST(RoundUP, raisesAFractionToTheNextWholeNumber)
{
    // A negative fraction does not follow std::ceil: -2.5 gives -1, one above its whole part -2.
    // The last entry is a division whose double lies slightly above 55 and must still count as 55.
    const std::pair<double, int> cases[] = {{72, 72},    {72.1, 73}, {72.9, 73}, {0.4, 1},     {85, 85},
                                            {85.01, 86}, {12.5, 13}, {12.01, 13}, {-2.5, -1}, {0, 0},
                                            {0.0001, 1}, {11.0 / 20 * 100, 55}};
    for (auto [v, r] : cases) EXPECT_EQ(cce::RoundUP(v), r) << v;
}

TEST(RoundUP, countsASumOfFractionsThatShouldBeWholeAsWhole)
{
    // Thirds, sixths and tenths whose exact sum is 85 but whose double is not.
    double thirds = 0;
    for (int i = 0; i < 255; ++i) thirds += 1.0 / 3;
    // Guards the test itself: if the sum happened to be exactly 85, the next check would prove
    // nothing about noise. Noise above 85 taken for a real fraction would give 86.
    ASSERT_NE(thirds, 85.0);
    EXPECT_EQ(cce::RoundUP(thirds), 85);

    double tenths = 0;
    for (int i = 0; i < 850; ++i) tenths += 0.1;
    ASSERT_NE(tenths, 85.0);
    EXPECT_EQ(cce::RoundUP(tenths), 85);

    EXPECT_EQ(cce::RoundUP((28.3 + 28.3 + 28.4)), 85);
}

TEST(RoundUP, failsWithAnOverflowOutsideTheSixteenBitRange)
{
    EXPECT_EQ(cce::RoundUP(32767), 32767);
    // 32767.5 would have to go up to 32768, one more than a signed 16-bit number holds.
    EXPECT_THROW(cce::RoundUP(32767.5), std::overflow_error);
    EXPECT_THROW(cce::RoundUP(-40000), std::overflow_error);
    EXPECT_THROW(cce::RoundUP(std::nan("")), std::overflow_error);
}

TEST(Get5, averagesTwoTermsOnlyWhenBothHaveMarks)
{
    // With two positive marks the sum is divided by twice the maximum: (8 + 6) / 20 x 5 = 3.5.
    // Otherwise it is divided by one maximum: 8 / 10 x 5 = 4, and (-2 + 6) / 10 x 5 = 2. Results
    // go to one decimal with halves to even, so 5 / 20 x 5 = 1.25 gives 1.2.
    struct {
        double m1, m2;
        int max;
        double points;
    } cases[] = {{8, 6, 10, 3.5}, {8, 0, 10, 4}, {0, 0, 10, 0},   {5, 0, 20, 1.2}, {7, 8, 20, 1.9},
                 {10, 10, 10, 5}, {-2, 6, 10, 2}, {0, 9, 10, 4.5}};
    for (auto c : cases) {
        int calls = 0;
        EXPECT_EQ(cce::Get5(c.m1, c.m2, c.max, [&](const QString&, int, const QString&) { ++calls; }), c.points)
            << c.m1 << "," << c.m2 << "/" << c.max;
        EXPECT_EQ(calls, 0);
    }
}

TEST(Get5, reportsADivisionByZeroAndReturnsAValueGradedAsNoGrade)
{
    QString heading;
    int number = 0;
    auto report = [&](const QString& h, int n, const QString&) {
        heading = h;
        number = n;
    };
    // A zero maximum is reported but not thrown. The caller still gets the floating-point
    // quotient, infinity for 14 / 0 and NaN for 0 / 0.
    const double inf = cce::Get5(8, 6, 0, report);
    EXPECT_EQ(heading, "Function Get5 : Calculating co-scholastic marks out of 5.");
    EXPECT_EQ(number, cce::kDivisionByZero);
    EXPECT_TRUE(std::isinf(inf));
    EXPECT_EQ(cce::CoGrade(inf), "--");

    const double undefined = cce::Get5(0, 0, 0);   // no reporter: only the value tells
    EXPECT_TRUE(std::isnan(undefined));
    EXPECT_EQ(cce::CoGrade(undefined), "--");
}

TEST(CoGrade, gradesBandsAndLeavesTheGapsEmpty)
{
    // The bands are stated to one decimal, so 4.05 lies between B, which ends at 4, and A, which
    // begins at 4.1, and gets an empty text. Zero and values above 5 get "--" instead, and -1 is
    // empty.
    const std::pair<double, const char*> cases[] = {
        {5, "A"},    {4.1, "A"},  {4.05, ""}, {4, "B"},  {3.1, "B"},  {3.05, ""}, {3, "C"},   {2.1, "C"},
        {2.05, ""},  {2, "D"},    {1.1, "D"}, {1.05, ""}, {1, "E"},   {0.1, "E"}, {0, "--"},  {5.1, "--"},
        {-1, ""},    {4.5, "A"},  {3.5, "B"}, {1.2, "D"}, {1.9, "D"}};
    for (auto [p, g] : cases) EXPECT_EQ(cce::CoGrade(p), g) << p;
}

TEST(CoGrade, gradesEveryPointOnTheOneDecimalGridFromGet5)
{
    // Get5's results lie on the one-decimal grid: none of them falls in a gap.
    for (int tenth = 1; tenth <= 50; ++tenth) {
        // With one mark and a maximum of 50 the result is tenth / 10, so the loop visits 0.1, 0.2
        // and so on up to 5.
        const double p = cce::Get5(tenth, 0, 50);
        EXPECT_NE(cce::CoGrade(p), "") << p;
    }
}

TEST(CoGradePointAndIndex, mapTheFivePointScale)
{
    const struct {
        const char* code;
        // Unknown grades share index 4 with E but have 0 points instead of 1, so the index alone
        // cannot tell an E from no grade.
        int point, index;
    } cases[] = {{"A", 5, 0}, {"B", 4, 1}, {"C", 3, 2}, {"D", 2, 3}, {"E", 1, 4},
                 {"--", 0, 4}, {"", 0, 4}, {"a", 0, 4}, {"A1", 0, 4}};
    for (auto c : cases) {
        EXPECT_EQ(cce::CoGradePoint(c.code), c.point) << c.code;
        EXPECT_EQ(cce::CoGradeIndex(c.code), c.index) << c.code;
    }
}

} // namespace
