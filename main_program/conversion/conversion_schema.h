#pragma once
#include "db/schema.h"

#include <vector>

namespace conversion {

// The value columns of ConvertedMarks and Grades (the identity columns
// StudentName, ClassSec, AdmNo and Roll come from the student records).
// ConvertedMarks: the eleven families of seven subject-slot marks out of 100,
// each followed by the student's average of the family, then Overall; a new
// row holds 0 in each. Grades: a grade code under each of those names, then
// the upscaled grades, grade points, CGPA, overall grades, results and lists;
// a new row holds nothing there until its first conversion.
std::vector<db::TableDef> conversionTables();

} // namespace conversion
