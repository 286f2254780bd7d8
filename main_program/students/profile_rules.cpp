#include "students/profile_rules.h"

#include "cce/numbers.h"
#include "cce/rounding.h"
#include "ui/binder.h"

namespace students {

QString attendancePercent(const QString& attended, const QString& meetings)
{
    const double m = cce::leadingNumber(meetings);
    if (m == 0) return {};
    const double percent = cce::roundHalfEven(cce::leadingNumber(attended) / m * 100.0, 1);
    return cce::decimalText(percent) + "%";
}

QString shownRoll(const QVariant& roll)
{
    const QString text = ui::displayText(roll);
    return cce::strictNumber(text) ? text : QString();
}

} // namespace students
