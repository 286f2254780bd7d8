/*
 * Reads numbers out of text and turns stored values back into text. leadingNumber falls back to 0
 * on unreadable input, while strictNumber returns no value, so only the latter tells an empty box
 * from a typed 0.
 */
#include "cce/numbers.h"

#include "cce/rounding.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace cce {

double leadingNumber(const QString& text)
{
    static const QRegularExpression re("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)");
    auto m = re.match(text);
    if (!m.hasMatch()) return 0.0;
    return m.captured(1).toDouble();
}

std::optional<double> strictNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // No exponent is accepted here: "1e3" gives no value, though leadingNumber reads it as 1000.
    static const QRegularExpression re("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$");
    if (!re.match(t).hasMatch()) return std::nullopt;
    return t.toDouble();
}

QString valueText(const QVariant& v)
{
    if (v.isNull()) return {};
    // Fifteen digits hide binary noise, so 0.1 + 0.2 shows as 0.3.
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

int classNumber(const QString& classSec)
{
    if (classSec.size() <= 2) return 0;
    const double n = roundHalfEven(leadingNumber(classSec.left(classSec.size() - 2)), 0);
    if (!std::isfinite(n)) return 0;
    return int(std::clamp(n, -1e9, 1e9));   // an absurdly long number is still a (large) class number
}

} // namespace cce
