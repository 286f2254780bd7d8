#pragma once
#include "db/schema.h"

#include <vector>

namespace coscholastic {

// The columns of CoScholasticGrades beyond the identity columns (StudentName,
// ClassSec, AdmNo, Roll), which the student records give every per-student
// table: the five columns of each of the twenty items, the four activities,
// the total, the upscaling allowance and its subjects, the self-awareness
// texts and the miscellaneous-subject marks. A new row holds nothing in them.
std::vector<db::TableDef> coScholasticTables();

} // namespace coscholastic
