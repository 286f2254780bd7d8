#include "conversion/conversion_schema.h"

#include "cce/field_names.h"

namespace conversion {

namespace {

// The order in which the viewers and registers show the families: each
// assessment, then each term, then the formative, summative and whole-year
// totals.
constexpr cce::Family kShownOrder[] = {cce::Family::FA1, cce::Family::FA2,     cce::Family::SA1,
                                       cce::Family::Term1, cce::Family::FA3,   cce::Family::FA4,
                                       cce::Family::SA2, cce::Family::Term2,   cce::Family::FATotal,
                                       cce::Family::SATotal, cce::Family::Overall};

} // namespace

std::vector<db::TableDef> conversionTables()
{
    using namespace cce;
    db::TableDef cm;
    cm.name = QStringLiteral("ConvertedMarks");
    db::TableDef gr;
    gr.name = QStringLiteral("Grades");
    for (Family f : kShownOrder) {
        for (int k = 1; k <= kSubjectSlots; ++k) {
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
