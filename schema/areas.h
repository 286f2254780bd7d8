#pragma once
#include "db/schema.h"

#include <initializer_list>
#include <vector>

namespace schema {

// The tables of a database's areas, merged by name in the order the areas are
// listed (several areas may define columns of one table).
inline std::vector<db::TableDef> tablesOfAreas(std::initializer_list<std::vector<db::TableDef>> areas)
{
    std::vector<db::TableDef> all;
    for (const std::vector<db::TableDef>& tables : areas) all.insert(all.end(), tables.begin(), tables.end());
    return db::mergeTables(all);
}

} // namespace schema
