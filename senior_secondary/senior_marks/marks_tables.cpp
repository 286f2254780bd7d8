/*
 * Translates exam texts into codes and builds the names of the mark columns, which marksTables()
 * also uses to declare them, so declared and queried names agree.
 */
#include "senior_marks/marks_tables.h"

#include "db/error.h"
#include "senior_shell/senior_schema.h"
#include "senior_students/senior_tables.h"

namespace senior {

std::optional<QString> examCode(const QString& examText)
{
    // The two lists run in parallel: the position of a text is the position of its code, so both
    // must keep one order.
    const int i = kExamTexts.indexOf(examText);
    if (i < 0) return std::nullopt;
    return kExams.at(i);
}

QString markColumn(const QString& exam, const QString& part, int slot)
{
    if (!kExams.contains(exam) || !kParts.contains(part) || slot < 1 || slot > 6)
        throw db::Error(0, QString("No mark column %1%2_Sub%3.").arg(exam, part).arg(slot));
    return QString("%1%2_Sub%3").arg(exam, part).arg(slot);
}

std::vector<db::TableDef> marksTables()
{
    std::vector<db::TableDef> out;
    for (int c : {11, 12}) {
        db::TableDef t{studentTables(c).marks, {}, {}};
        for (const QString& e : kExams)
            for (const QString& p : kParts)
                for (int s = 1; s <= 6; ++s) t.columns.push_back(db::number(markColumn(e, p, s)));
        out.push_back(std::move(t));
    }
    return out;
}

} // namespace senior
