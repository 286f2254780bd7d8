#pragma once
#include "db/database.h"
#include "db/schema.h"

#include <QString>
#include <vector>

namespace upscaling {

inline const QString kWorkTable = QStringLiteral("Upscale");
constexpr int kWorkRows = 5;   // one per main-subject slot, SNo 1..5

// The upscaling screen's work table: SNo, SubjectName, OriginalGP, Spare,
// OverallMarks, OverallSAMarks, OverallFAMarks, in this order.
std::vector<db::TableDef> upscalingTables();
// Its five rows as installed: SNo 1 to 5 and nothing else.
void seedWorkTable(db::Database& d);

} // namespace upscaling
