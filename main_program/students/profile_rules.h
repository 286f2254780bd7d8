#pragma once
#include <QString>
#include <QVariant>

namespace students {

// Attendance percentage of a term: days attended over working days times 100,
// rounded to one decimal with halves to even, written as a plain number and
// "%" (45 of 60 gives "75%", 47 of 60 "78.3%"). Each figure must be a whole
// number text (empty days attended count as 0): a text that is not a number, a
// negative figure or working days of 0 (or none) give no percentage: "".
QString attendancePercent(const QString& attended, const QString& meetings);

// The roll number as the profile screen's roll box shows it: a stored roll
// that is not a number shows as an empty box. "Find" compares this text.
QString shownRoll(const QVariant& roll);

} // namespace students
