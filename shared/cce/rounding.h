#pragma once
#include <QString>

namespace cce {

// Rounds `value` to `decimals` places (0 or more), a half going to the even
// neighbour. The value is first taken in its decimal form with 15 significant
// digits, so binary noise never decides a half: 28.749999999999996 counts as
// 28.75 and gives 28.8 at one decimal; 0.15 gives 0.2, 1.25 gives 1.2,
// 90.5 gives 90, 0.5 gives 0, 1.5 gives 2. Infinite and undefined values are
// returned as they are.
double roundHalfEven(double value, int decimals);

// The value written with at most 15 significant digits: shortest form, "."
// as the decimal point whatever the locale, no exponent for ordinary marks
// ("28.75", "85", "0.1"). Infinite and undefined values give "inf"/"nan".
QString decimalText(double value);

// The value's 15-significant-digit decimal form read back as a double: the
// number that a teacher sees written.
double fifteenDigits(double value);

} // namespace cce
