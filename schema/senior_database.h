#pragma once
#include "db/schema.h"

#include <vector>

namespace schema {

// Every table of the senior-secondary database (KX Database.db) with every
// column, as the installation makes them and as Quellan checks its file at
// start.
std::vector<db::TableDef> seniorSecondaryDatabase();

} // namespace schema
