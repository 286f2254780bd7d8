#pragma once
#include <QString>
#include <QVariant>

namespace ui {

// Text of a value as a box shows it: a missing value is empty, a whole number
// has no decimals.
QString displayText(const QVariant& v);

} // namespace ui
