#pragma once
#include "db/database.h"
#include "students/student_tables.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace students {

// The four columns every per-student table carries; a student is one row
// with this identity in each table of StudentTables.
struct StudentIdentity {
    QString StudentName;
    QString ClassSec;
    QString AdmNo;
    double Roll = 0;
};

// The value a roll number is stored as: a whole number without decimals.
QVariant storedRoll(double roll);
// A roll number as messages write it: 5, 12, 5.5.
QString rollText(double roll);

// ---- Adding, renaming and deleting a student across every table ----------
// Each call is one transaction: every table changes or none does (a failure
// throws db::Error and leaves the database as it was). Tables are addressed by
// the student's admission number, never by a row's position, so no other
// student's row can be written or deleted in his place. The admission number
// is stored in capitals.

// Adds one row carrying only the identity to every table of StudentTables;
// every other column keeps its table's default. The database refuses an
// admission number already in use, or a roll number already used in the
// class-section (StudentProfile's unique indexes).
void addStudent(db::Database& db, Program program, const StudentIdentity& student);

// Writes the new identity into every row of the student whose admission
// number is `admNo`, in every table, wherever a row holds anything else.
// Throws when no such student exists, and db::RowsOutOfStep (naming the
// student and the table, nothing written) when a table has no row of his.
// Returns the identity as now stored.
StudentIdentity renameStudent(db::Database& db, Program program, const QString& admNo, const StudentIdentity& now);
// The same for an edit of the student as a screen showed him: `shown` holds
// StudentProfile's StudentName, ClassSec, AdmNo and Roll as read. A field
// `now` changes (the roll compared as a number) takes its new value; a field
// it leaves takes what StudentProfile stores now, so what another window
// stored there stays. Refused (db::RowChanged, nothing written) when another
// window stored something else in a field `now` changes. The resulting
// identity goes to every table as above.
StudentIdentity renameStudent(db::Database& db, Program program, const QVariantMap& shown, const StudentIdentity& now);

// Deletes every row of these students from every table. Returns the number
// of students deleted (their StudentProfile rows).
int deleteStudents(db::Database& db, Program program, const QStringList& admNos);

// ---- Duplicate checks over the whole of StudentProfile ---------------------
// Letter case is ignored, as the database compares text. `exceptAdmNo` leaves
// the student being edited out of the search.

// The student who holds the admission number.
std::optional<StudentIdentity> studentWithAdmNo(db::Database& db, const QString& admNo,
                                                const QString& exceptAdmNo = {});
// The student of the class-section who holds the roll number.
std::optional<StudentIdentity> studentWithRoll(db::Database& db, const QString& classSec, double roll,
                                               const QString& exceptAdmNo = {});

// ---- The register's selections --------------------------------------------

// Every student of the school, ordered by roll number and admission number:
// the register's rows when it opens. Admission numbers, in order.
QStringList allStudents(db::Database& db);
// The students of one class-section, in the same order (none for an empty
// class-section).
QStringList classStudents(db::Database& db, const QString& classSec);

// The register's filter boxes; an empty box does not narrow the search.
struct RegisterFilter {
    QString name;       // part of the name, matched literally anywhere
    QString classSec;
    QString admNo;
    QString roll;       // a number
};
// The students who have a roll number and match every filter given, ordered
// by class-section, roll number and admission number. Admission numbers, in
// order. Throws db::Error when the roll filter is not a number.
QStringList findStudents(db::Database& db, const RegisterFilter& filter);

// The select of one per-student table's identity columns for the students
// `admNos` (bound as the single parameter made by heldParameter), in the
// order of that list.
QString heldRowsQuery(const QString& table);
QVariant heldParameter(const QStringList& admNos);

} // namespace students
