#pragma once
#include "db/database.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

// The student register of classes 11 and 12: a student is one row in each of
// the class's three tables (profile, raw marks, results) with the same
// identity and subject names. Every write here is one transaction and finds a
// student's rows by the admission number, never by a row's position.
namespace senior {

// What student entry writes: the identity and the six subjects ("***" for
// none in the sixth).
struct SeniorStudent {
    QString AdmNo, StudentName, ClassNo, ClassStream, ClassName;
    double RollNo = 0;
    QStringList subjects;   // six names
};

// The profile row's columns of a student (identity, Subject1..6,
// TotalMainSubjects) and the raw-marks and result rows' (identity,
// SubName_Sub1..6).
QVariantMap profileColumns(const SeniorStudent& student);
QVariantMap perStudentColumns(const SeniorStudent& student);

// Writes the student's raw-marks and result rows: a new pair when `admNo` is
// empty, else the pair of the student who holds `admNo` (each table must hold
// exactly one). Part of the caller's transaction.
void writeMarksAndResults(db::Database& db, int classLevel, const QString& admNo, const SeniorStudent& student);

// Deletes the student's rows from the raw-marks and result tables (part of
// the caller's transaction).
void deleteMarksAndResults(db::Database& db, int classLevel, const QString& admNo);

// Empties the three tables of the class, in one transaction.
void deleteAllStudents(db::Database& db, int classLevel);

// A student whose admission number is not in all three tables of the class,
// as "Name (AdmNo)"; empty when the three tables hold the same students.
QString unsharedStudent(db::Database& db, int classLevel);

// Whether `e` is the database's refusal of an admission number already held.
bool isDuplicateAdmNo(const db::Error& e);

// The import of every class-11 student into class 12, class 11 read as stored
// now. Refused before any write (throws ImportRefused naming the students)
// when a student's admission number is already in class 12 or a student has
// no class. Returns the number of students imported; 0 when class 11 is empty.
class ImportRefused : public db::Error {
public:
    explicit ImportRefused(const QStringList& students);
    const QStringList& students() const { return students_; }

private:
    QStringList students_;
};
int importClassEleven(db::Database& db);

} // namespace senior
