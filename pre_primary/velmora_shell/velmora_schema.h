#pragma once
#include "db/database.h"
#include "db/schema.h"

#include <QStringList>
#include <vector>

namespace velmora {

// The five grade codes the database ships with, best first: the codes the
// final card scores.
inline const QStringList kShippedGradeCodes{"A*", "A", "B", "C", "D"};

// Settings: the one row of house names, meetings of each term and the five
// grade codes of the grading screens.
std::vector<db::TableDef> settingsTables();
// The row that comes with the database: no houses, no meetings, the shipped codes.
void seedSettings(db::Database& database);

} // namespace velmora
