/*
 * Builds the definition of the one table that holds a student's co-scholastic marks, points,
 * grades and sentences. The item columns get their names from the same helpers the indicator
 * screen uses to read and write its fields, so both sides stay in step. Nothing is created here:
 * the caller receives the definition in a vector of one.
 */
#include "coscholastic/coscholastic_schema.h"

#include "cce/field_names.h"
#include "coscholastic/coscholastic_items.h"

namespace coscholastic {

std::vector<db::TableDef> coScholasticTables()
{
    db::TableDef t;
    t.name = QStringLiteral("CoScholasticGrades");
    for (int i = 0; i < kItemCount; ++i) {
        // Marks keep what was typed, read as numbers; points are stored as
        // doubles (REAL under NUMERIC affinity) so 4.1 reads back as 4.1.
        t.columns.push_back(db::number(termMarkColumn(i, 1)));
        t.columns.push_back(db::number(termMarkColumn(i, 2)));
        t.columns.push_back(db::number(pointsColumn(i)));
        t.columns.push_back(db::text(gradeColumn(i)));
        t.columns.push_back(db::text(indicatorColumn(i)));
    }
    for (const QString& c : {kCSA1Name, kCSA2Name, kHPE1Name, kHPE2Name}) t.columns.push_back(db::text(c));
    t.columns.push_back(db::number(kTotalCoScholasticPoints));
    t.columns.push_back(db::text(QStringLiteral("Upscale")));
    t.columns.push_back(db::text(QStringLiteral("UpSub1Name")));
    t.columns.push_back(db::text(QStringLiteral("UpSub2Name")));
    for (const QString& c : {kGoal, kStrength, kInterest, kResponsibility}) t.columns.push_back(db::text(c));
    // Three columns for each subject, numbered from 1: m = 1 gives MiscSub1T1, MiscSub1T2 and
    // MiscSub1Total.
    for (int m = 1; m <= cce::kMiscSubjects; ++m) {
        t.columns.push_back(db::number(QStringLiteral("MiscSub%1T1").arg(m)));
        t.columns.push_back(db::number(QStringLiteral("MiscSub%1T2").arg(m)));
        t.columns.push_back(db::number(QStringLiteral("MiscSub%1Total").arg(m)));
    }
    return {t};
}

} // namespace coscholastic
