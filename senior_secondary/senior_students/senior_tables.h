#pragma once
#include "db/error.h"
#include "db/schema.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace senior {

// The three per-student tables of a class (11 or 12): profile, raw marks and
// results. A student is one row in each, with the same identity; rows are
// found by the admission number, unique in each table.
struct StudentTables {
    QString profile, marks, results;
};
StudentTables studentTables(int classLevel);

// The identity columns every per-student table carries, in their order.
inline const QStringList kIdentityColumns{"AdmNo", "StudentName", "ClassNo", "ClassStream", "RollNo", "ClassName"};

// The "ORDER BY" every per-student query shares.
inline const char* kStudentOrder = "RollNo ASC, AdmNo ASC, rowid ASC";

// StudentProfile11/12 with every column, and the identity and subject-name
// columns of OriginalMarks11/12 and WeightageMarks11/12.
std::vector<db::TableDef> studentTablesSchema();

// A screen's list keeps the row number each student's row had at "Go", and a
// report card of the student shown reads that row again: it must still be
// his. The row may since have been deleted in another window, and SQLite
// gives the next student added the largest row number plus one, so after the
// newest student is deleted, or after "Delete All", another student can stand
// at that number. No failure: told in plain words, without an error number,
// and nothing is printed.
class ShownStudentGone : public db::Refusal {
public:
    // `notDone` says what did not happen ("no report card was printed").
    explicit ShownStudentGone(const QString& notDone = QStringLiteral("no report card was printed"));
};

// The words of ShownStudentGone: the student shown is no longer stored,
// `notDone`, and how to see the students as stored.
QString shownStudentGone(const QString& notDone);

// Throws ShownStudentGone unless the row read again by its row number still
// holds the admission number shown (letter case aside). `storedAdmNo` is that
// row's admission number as stored now; none when the row is gone.
void checkShownStudent(const std::optional<QString>& storedAdmNo, const QString& shownAdmNo);

} // namespace senior
