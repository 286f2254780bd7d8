#pragma once
#include <QString>
#include <QVariant>
#include <optional>

namespace cce {

// The number a typed text begins with, leading blanks skipped; 0 when it
// begins with no number ("05" reads 5, "5abc" reads 5, "" and "abc" read 0).
double leadingNumber(const QString& text);
// Strict reading: the whole text (blanks around it aside) must be a number.
// Empty text gives no value.
std::optional<double> strictNumber(const QString& text);

// Text of a stored value as a box shows it: a missing value is empty, a
// number of 15 significant digits at most, a whole number without decimals.
QString valueText(const QVariant& value);

// Class number of a class-section: the name without its last two characters,
// read as the number it begins with, rounded halves to even; 0 when there is
// none (a name of two characters or fewer, a pre-primary name).
int classNumber(const QString& classSec);

} // namespace cce
