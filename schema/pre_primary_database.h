#pragma once
#include "db/schema.h"

#include <vector>

namespace schema {

// Every table of the pre-primary database (ZW Database.db) with every column,
// as the installation makes them and as Velmora checks its file at start.
std::vector<db::TableDef> prePrimaryDatabase();

} // namespace schema
