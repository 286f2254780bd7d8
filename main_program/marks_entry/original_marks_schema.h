#pragma once
#include "db/schema.h"

#include <vector>

namespace marks {

// The marks columns of OriginalMarks (the identity columns StudentName,
// ClassSec, AdmNo and Roll come from the student records): the five activity
// marks and the total of each formative assessment per subject slot, the
// summative marks per slot, the six assessment sums, and the eight columns
// that only the original-marks viewer's query names. Every mark and sum of a
// new row starts at 0, the state "Clear All" leaves.
std::vector<db::TableDef> originalMarksTables();

} // namespace marks
