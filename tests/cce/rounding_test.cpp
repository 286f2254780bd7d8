/*
 * Checks the decimal rounding that the mark calculations rest on. A value is first taken in its
 * 15-digit decimal form and then rounded, halves going to the even digit, so that binary noise
 * does not decide a half. The same 15-digit form is what decimalText writes, which is why other
 * tests can compare marks as text. Infinite and NaN inputs pass through, and a zero result has no
 * minus sign.
 */
#include "cce/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <limits>

namespace {

struct RoundCase {
    double value;
    int decimals;
    double expected;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.value << " to " << c.decimals; }

class RoundHalfEven : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEven, roundsTheFifteenDigitFormHalvesToEven)
{
    const RoundCase c = GetParam();
    // The comparison is exact: the result must be the very double that the expected literal stands
    // for, not one near it.
    EXPECT_EQ(cce::roundHalfEven(c.value, c.decimals), c.expected)
        << c.value << " to " << c.decimals << " decimals";
}

// For example, 28.749999999999996 reads as 28.75 in 15 digits, a half between 28.7 and 28.8, and
// goes to the even 8. 45 / 80 x 100 = 56.25 goes down to 56.2 by the same rule, and 0.05 goes to
// 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundHalfEven,
    ::testing::Values(
        // binary noise below a half still counts as the half it is written as
        RoundCase{28.749999999999996, 1, 28.8}, RoundCase{0.15, 1, 0.2}, RoundCase{1.25, 1, 1.2},
        RoundCase{90.5, 0, 90}, RoundCase{0.5, 0, 0}, RoundCase{1.5, 0, 2}, RoundCase{2.5, 0, 2},
        RoundCase{91.5, 0, 92}, RoundCase{32.5, 0, 32}, RoundCase{33.5, 0, 34}, RoundCase{100.5, 0, 100},
        RoundCase{0.6, 0, 1}, RoundCase{0.4, 0, 0},
        // marks out of 100 of the conversion: 45/80, 35/80, 13/30, 2/3, 90/80
        RoundCase{45.0 / 80 * 100, 1, 56.2}, RoundCase{35.0 / 80 * 100, 1, 43.8},
        RoundCase{13.0 / 30 * 100, 1, 43.3}, RoundCase{2.0 / 3 * 100, 1, 66.7}, RoundCase{90.0 / 80 * 100, 1, 112.5},
        // weighted parts 33/40·10, 35/40·10, 30/80·30
        RoundCase{33.0 / 40 * 10, 1, 8.2}, RoundCase{35.0 / 40 * 10, 1, 8.8}, RoundCase{30.0 / 80 * 30, 1, 11.2},
        RoundCase{34.5 * 2.5, 1, 86.2}, RoundCase{50.2 / 60 * 100, 1, 83.7},
        // a half just above the even digit, and values already on the grid
        RoundCase{56.35, 1, 56.4}, RoundCase{56.25, 1, 56.2}, RoundCase{100, 1, 100}, RoundCase{0, 1, 0},
        RoundCase{45.249999, 1, 45.2}, RoundCase{9.95, 1, 10}, RoundCase{99.95, 1, 100},
        // negatives mirror the positives
        RoundCase{-2.5, 0, -2}, RoundCase{-1.25, 1, -1.2}, RoundCase{-0.4, 0, 0},
        // far below the last place, and more decimals than 15 digits hold
        RoundCase{0.0004, 1, 0}, RoundCase{0.05, 1, 0}, RoundCase{0.051, 1, 0.1}, RoundCase{1.0 / 3, 20, 0.333333333333333},
        RoundCase{0.1 + 0.2, 2, 0.3}, RoundCase{123456789012.5, 0, 123456789012}));

TEST(RoundHalfEven, leavesNonFiniteValuesAsTheyAre)
{
    EXPECT_TRUE(std::isnan(cce::roundHalfEven(std::nan(""), 1)));
    EXPECT_EQ(cce::roundHalfEven(std::numeric_limits<double>::infinity(), 0),
              std::numeric_limits<double>::infinity());
}

TEST(RoundHalfEven, neverGivesANegativeZero)
{
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so only the sign bit shows the difference. A
    // negative zero could otherwise be written out as "-0".
    EXPECT_FALSE(std::signbit(cce::roundHalfEven(-0.4, 0)));
    EXPECT_FALSE(std::signbit(cce::roundHalfEven(-0.0, 1)));
}

TEST(DecimalText, writesAtMostFifteenSignificantDigits)
{
    EXPECT_EQ(cce::decimalText(28.749999999999996), "28.75");
    // Noise behind the 15th digit disappears, and a whole number is written without a decimal
    // point or trailing zeros.
    EXPECT_EQ(cce::decimalText(11.0 / 20 * 100), "55");
    EXPECT_EQ(cce::decimalText(0.1 + 0.2), "0.3");
    EXPECT_EQ(cce::decimalText(85), "85");
    EXPECT_EQ(cce::decimalText(-2.5), "-2.5");
}

} // namespace
