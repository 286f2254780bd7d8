#pragma once
#include "db/schema.h"

#include <QStringList>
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

} // namespace senior
