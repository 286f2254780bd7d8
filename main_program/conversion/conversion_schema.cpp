/*
 * Builds the column lists of two tables in one pass over the shown families, so that
 * ConvertedMarks and Grades carry the same mark names, as numbers starting at 0 in the first and
 * as text in the second. Grades then gets its further columns, and the pair is returned with
 * ConvertedMarks first.
 */
#include "conversion/conversion_schema.h"

#include "cce/field_names.h"

namespace conversion {

std::vector<db::TableDef> conversionTables()
{
    using namespace cce;
    db::TableDef cm;
    cm.name = QStringLiteral("ConvertedMarks");
    db::TableDef gr;
    gr.name = QStringLiteral("Grades");
    for (Family f : cce::kShownFamilies) {
        for (int k = 1; k <= kSubjectSlots; ++k) {
            // Both lists grow in the same loop, so a change to the families or slots reaches both
            // tables together.
            cm.columns.push_back(db::number(converted::column(f, k), 0));
            gr.columns.push_back(db::text(converted::column(f, k)));
        }
        cm.columns.push_back(db::number(converted::average(f), 0));
        gr.columns.push_back(db::text(converted::average(f)));
    }
    cm.columns.push_back(db::number(converted::kOverall, 0));
    gr.columns.push_back(db::text(converted::kOverall));

    for (int k = 1; k <= kSubjectSlots; ++k) gr.columns.push_back(db::text(grades::overallUP(k)));
    for (int k = 1; k <= kSubjectSlots; ++k) gr.columns.push_back(db::integer(grades::gradePoint(k)));
    for (int k = 1; k <= kSubjectSlots; ++k) gr.columns.push_back(db::integer(grades::gradePointUP(k)));
    // No default is passed here, unlike the 0 given to the columns of ConvertedMarks.
    gr.columns.push_back(db::number(grades::kCGPA));
    gr.columns.push_back(db::number(grades::kCGPAUP));
    gr.columns.push_back(db::text(grades::kOverallGTotalUP));
    gr.columns.push_back(db::text(grades::kResult));
    gr.columns.push_back(db::text(grades::kResultUP));
    gr.columns.push_back(db::text(grades::kEIOPSub));
    gr.columns.push_back(db::text(grades::kEIOPSubUP));

    return {cm, gr};
}

} // namespace conversion
