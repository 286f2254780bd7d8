/*
 * Builds the definitions of the six assessment tables, all with the same empty-text columns in
 * catalogue order and the remarks column last, whichever term the assessment ends.
 */
#include "primary_entry/indicator_tables.h"

#include "primary_entry/indicator_catalogue.h"

namespace primary {

std::vector<db::TableDef> indicatorTables()
{
    std::vector<db::TableDef> out;
    for (int k = 1; k <= kAssessments; ++k) {
        db::TableDef t;
        t.name = assessmentTable(k);
        for (const QString& c : allIndicatorColumns()) t.columns.push_back(db::text(c, QString("")));
        t.columns.push_back(db::text(kGeneralRemarks, QString("")));
        out.push_back(t);
    }
    return out;
}

} // namespace primary
