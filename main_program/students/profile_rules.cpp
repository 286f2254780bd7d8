/*
 * Both functions take stored text and return an empty string, never an error, when
 * cce::strictNumber cannot read the figure they need.
 */
#include "students/profile_rules.h"

#include "cce/numbers.h"
#include "cce/rounding.h"
#include "ui/text.h"

namespace students {

QString attendancePercent(const QString& attended, const QString& meetings)
{
    const std::optional<double> m = cce::strictNumber(meetings);
    // 1 day of 16 is 6.25 percent and gives "6.2%".
    const std::optional<double> a = attended.trimmed().isEmpty() ? 0.0 : cce::strictNumber(attended);
    if (!m || !a || *m <= 0 || *a < 0) return {};
    const double percent = cce::roundHalfEven(*a / *m * 100.0, 1);
    return cce::decimalText(percent) + "%";
}

QString shownRoll(const QVariant& roll)
{
    const QString text = ui::displayText(roll);
    return cce::strictNumber(text) ? text : QString();
}

} // namespace students
