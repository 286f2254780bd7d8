#pragma once
#include "db/schema.h"

#include <QStringList>
#include <vector>

namespace students {

// Which program's database: the main one (eleven per-student tables) or the
// pre-primary one (seven).
enum class Program { Main, PrePrimary };

// The per-student tables of a database in their fixed order; every one
// carries the identity columns StudentName, ClassSec, AdmNo and Roll, and a
// student is one row with the same identity in each.
QStringList StudentTables(Program program);

// The identity columns of every per-student table, and StudentProfile's own
// columns (the main database's adds the English speaking-and-listening marks).
std::vector<db::TableDef> studentTablesSchema(Program program);

} // namespace students
