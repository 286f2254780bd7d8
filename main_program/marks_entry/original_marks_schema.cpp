/*
 * Builds the definition of a single table, one column at a time, with the names taken from
 * cce::original. The nesting of the loops fixes the column order.
 */
#include "marks_entry/original_marks_schema.h"

#include "cce/field_names.h"

namespace marks {

std::vector<db::TableDef> originalMarksTables()
{
    using namespace cce;
    db::TableDef t;
    t.name = QStringLiteral("OriginalMarks");
    for (int n = 1; n <= kFormatives; ++n)
        for (int k = 1; k <= kSubjectSlots; ++k) {
            // The activity columns of a slot come directly before that slot's total, and all slots
            // of one exam before the next exam.
            for (int a = 1; a <= kActivities; ++a) t.columns.push_back(db::number(original::activity(n, k, a), 0));
            t.columns.push_back(db::number(original::formativeTotal(n, k), 0));
        }
    for (int n = 1; n <= kSummatives; ++n)
        for (int k = 1; k <= kSubjectSlots; ++k) t.columns.push_back(db::number(original::summative(n, k), 0));
    for (Exam e : kExams) t.columns.push_back(db::number(original::examSum(e), 0));
    // Named by the viewer's query only; nothing writes or shows them.
    for (int k = 1; k <= kSubjectSlots; ++k) t.columns.push_back(db::number(original::subjectTotal(k)));
    t.columns.push_back(db::number(original::kOverall));
    return {t};
}

} // namespace marks
