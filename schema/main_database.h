#pragma once
#include "db/schema.h"

#include <vector>

namespace schema {

// Every table of the main database (CCE Database.db) with every column, as
// the installation makes them and as Vodeve checks its file at start.
std::vector<db::TableDef> mainDatabase();

} // namespace schema
