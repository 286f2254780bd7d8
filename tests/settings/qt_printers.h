#pragma once
#include <QString>
#include <QVariant>
#include <ostream>

// Readable failure output for the values the settings tests compare.
inline void PrintTo(const QVariant& v, std::ostream* os)
{
    *os << (v.isNull() ? std::string("<null>") : "\"" + v.toString().toStdString() + "\" (" + v.typeName() + ")");
}
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
