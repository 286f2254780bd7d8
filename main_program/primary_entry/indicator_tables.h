#pragma once
#include "db/schema.h"

#include <vector>

namespace primary {

// PrimaryEva1 to PrimaryEva6 beyond the identity columns the student records
// give every per-student table: the 58 indicator columns and GeneralRemarks,
// the same in all six. A new student's grades and remarks are empty text.
std::vector<db::TableDef> indicatorTables();

} // namespace primary
