#include "students/profile_rules.h"

#include "cce/rounding.h"
#include "ui/binder.h"
#include "ui/widgets.h"

namespace students {

QString attendancePercent(const QString& attended, const QString& meetings)
{
    const double m = ui::leadingNumber(meetings);
    if (m == 0) return {};
    const double percent = cce::roundHalfEven(ui::leadingNumber(attended) / m * 100.0, 1);
    return cce::decimalText(percent) + "%";
}

QString shownRoll(const QVariant& roll)
{
    const QString text = ui::displayText(roll);
    return ui::strictNumber(text) ? text : QString();
}

int findRollPosition(const QVector<QVariant>& rolls, const QString& typed)
{
    const double want = ui::leadingNumber(typed);
    for (int i = 0; i < rolls.size(); ++i)
        if (ui::leadingNumber(shownRoll(rolls[i])) == want) return i;
    return -1;
}

} // namespace students
