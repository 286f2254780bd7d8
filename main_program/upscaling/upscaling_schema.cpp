/*
 * Defines the one-table schema of the upscaling work table and gives it its numbered rows, which
 * the run later updates by SNo.
 */
#include "upscaling/upscaling_schema.h"

namespace upscaling {

std::vector<db::TableDef> upscalingTables()
{
    db::TableDef t;
    t.name = kWorkTable;
    t.columns = {db::integer(QStringLiteral("SNo")),          db::text(QStringLiteral("SubjectName")),
                 db::integer(QStringLiteral("OriginalGP")),   db::text(QStringLiteral("Spare")),
                 db::number(QStringLiteral("OverallMarks")),  db::number(QStringLiteral("OverallSAMarks")),
                 db::number(QStringLiteral("OverallFAMarks"))};
    return {t};
}

void seedWorkTable(db::Database& d)
{
    // Inserts without looking for existing rows, so it belongs right after the creation of the
    // table.
    for (int sNo = 1; sNo <= kWorkRows; ++sNo) d.exec(QStringLiteral("INSERT INTO \"Upscale\" (\"SNo\") VALUES (?)"), {sNo});
}

} // namespace upscaling
