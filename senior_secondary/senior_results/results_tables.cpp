/*
 * Builds the names and table definitions of the per-student result columns for classes 11 and 12.
 * resultsTables() gets each term column's name from resultColumn(), so the schema and any code
 * that asks for a name share one spelling and one range check.
 */
#include "senior_results/results_tables.h"

#include "db/error.h"
#include "senior_students/senior_tables.h"

#include <QStringList>

namespace senior {

namespace {
const QStringList kResultKinds{"TH", "PR", "TT", "Result"};
}

QString resultColumn(int term, const QString& kind, int slot)
{
    // The kind is matched with its case: "tt" throws just as slot 0 or 7 does, before a name is
    // put together.
    if ((term != 1 && term != 2) || !kResultKinds.contains(kind) || slot < 1 || slot > 6)
        throw db::Error(0, QString("No result column Term%1%2Sub%3.").arg(term).arg(kind).arg(slot));
    return QString("Term%1%2Sub%3").arg(term).arg(kind).arg(slot);
}

std::vector<db::TableDef> resultsTables()
{
    std::vector<db::TableDef> out;
    for (int c : {11, 12}) {
        db::TableDef t{studentTables(c).results, {}, {}};
        for (int term = 1; term <= 2; ++term)
            for (const QString& k : kResultKinds)
                for (int s = 1; s <= 6; ++s) {
                    const QString name = resultColumn(term, k, s);
                    t.columns.push_back(k == "Result" ? db::text(name) : db::number(name));
                }
        t.columns.push_back(db::text("Term1Remarks"));
        t.columns.push_back(db::text("Term2Remarks"));
        out.push_back(std::move(t));
    }
    return out;
}

} // namespace senior
