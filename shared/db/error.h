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

// A write refused because of what the table holds now (another window
// changed or deleted the row), not a failure of the engine: it is told in
// plain words, without an error number.
class Refusal : public Error {
public:
    explicit Refusal(const QString& description) : Error(-1, description) {}
};

} // namespace db
