#pragma once
#include "db/schema.h"

#include <QString>
#include <vector>

namespace senior {

// A result column of WeightageMarks11/12: term 1 or 2, kind "TH", "PR", "TT"
// (the term's sums) or "Result" (its verdict), and slot 1-6, e.g.
// "Term2TTSub6". Built only from these codes.
QString resultColumn(int term, const QString& kind, int slot);

// The 48 term columns (sums as numbers, verdicts as text) and the two remarks
// of WeightageMarks11 and WeightageMarks12, in the order the result screen
// shows them: term, then kind, then slot. They hold no value until a result
// is prepared.
std::vector<db::TableDef> resultsTables();

} // namespace senior
