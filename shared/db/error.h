#pragma once
#include <QString>
#include <stdexcept>

namespace db {

// A failed database step. `code` is the engine's error number (-1 when the
// failure was found by our own code), `what()` its description; handlers show
// both in the error box.
class Error : public std::runtime_error {
public:
    Error(int code, const QString& description)
        : std::runtime_error(description.toStdString()), code_(code) {}
    int code() const { return code_; }
    QString description() const { return QString::fromStdString(what()); }

private:
    int code_;
};

} // namespace db
