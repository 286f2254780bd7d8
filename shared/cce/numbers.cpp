#include "cce/numbers.h"

#include <QRegularExpression>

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
    static const QRegularExpression re("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$");
    if (!re.match(t).hasMatch()) return std::nullopt;
    return t.toDouble();
}

} // namespace cce
