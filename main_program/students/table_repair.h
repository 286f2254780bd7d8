#pragma once
#include "db/database.h"
#include "students/student_tables.h"

#include <QString>
#include <vector>

namespace students {

// One per-student table as the database check sees it.
struct TableState {
    QString table;
    int rows = 0;
    // Whether it holds exactly the students of StudentProfile: the same
    // identities (StudentName, ClassSec, AdmNo, Roll), each as often; text
    // compared as the database compares it, letter case ignored.
    bool sameStudents = true;
};

// The state of every table of StudentTables, in table order.
std::vector<TableState> checkStudentTables(db::Database& db, Program program);
bool tablesHealthy(const std::vector<TableState>& states);
// The check's report: "Records in Different Files", a rule, then one line per
// table with its row count; a table that does not hold the students of
// StudentProfile is marked. Lines end with character 13.
QString checkReport(const std::vector<TableState>& states);

// Makes every table after StudentProfile hold exactly one identity-only row
// per StudentProfile row (in admission-number order): every row of those
// tables is deleted first, marks and grades included. One transaction.
void repairStudentTables(db::Database& db, Program program);

// Deletes the rows whose class-section begins with "10" from every table.
// Returns the number of students deleted, or -1 (nothing done) when
// StudentProfile holds no rows at all. One transaction.
int deleteClassTenStudents(db::Database& db, Program program);
// The number of students (StudentProfile rows) whose class-section begins with "10".
int countClassTenStudents(db::Database& db);

// The roll numbers that students of class-section `from` (the whole text,
// letter case included) share with students already in class-section `to`,
// ascending: "Change" refuses to merge the two while there is one, since a
// roll number is unique within a class-section.
QList<double> clashingRolls(db::Database& db, const QString& from, const QString& to);

// Moves every student of class-section `from` (the whole text, letter case
// included) to the class-section `to` in every table; nothing else changes.
// One transaction: the database refuses (and nothing moves) when a student of
// `to` already has one of the moved roll numbers; check clashingRolls first.
void changeClassSection(db::Database& db, Program program, const QString& from, const QString& to);

} // namespace students
