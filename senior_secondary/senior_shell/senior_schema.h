#pragma once
#include "db/database.h"
#include "db/schema.h"

#include <QStringList>
#include <vector>

namespace senior {

// The six assessments of the year in their order, and the three parts.
inline const QStringList kExams{"FA1", "FA2", "SA1", "FA3", "FA4", "SA2"};
inline const QStringList kParts{"TH", "PR", "TT"};

// The subject table of a class (11 or 12).
QString subjectTable(int classLevel);

// SubjectSettings11 and SubjectSettings12 (one row per subject, found by its
// unique SubjectName) and Settings11 (one row of attendance and
// misc-subject settings).
std::vector<db::TableDef> settingsTables();
// The one Settings11 row that comes with the database.
void seedSettings(db::Database& database);

} // namespace senior
