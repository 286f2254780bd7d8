/*
 * Defines the Settings table and inserts its first row; the column names here must agree with
 * those in the INSERT statement.
 */
#include "velmora_shell/velmora_schema.h"

namespace velmora {

std::vector<db::TableDef> settingsTables()
{
    db::TableDef settings{"Settings", {}, {}};
    for (int i = 1; i <= 6; ++i) settings.columns.push_back(db::text(QString("House%1").arg(i)));
    settings.columns.push_back(db::number("Term1Meetings"));
    settings.columns.push_back(db::number("Term2Meetings"));
    for (int i = 1; i <= 5; ++i) settings.columns.push_back(db::text(QString("Grade%1").arg(i)));
    return {settings};
}

void seedSettings(db::Database& database)
{
    // Values bind by position: six empty houses, two zero counts, then the five codes, 13 in all
    // for the 13 placeholders.
    QVariantList values{"", "", "", "", "", "", 0, 0};
    for (const QString& code : kShippedGradeCodes) values << code;
    database.exec("INSERT INTO Settings (House1, House2, House3, House4, House5, House6, Term1Meetings, "
                  "Term2Meetings, Grade1, Grade2, Grade3, Grade4, Grade5) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                  "?, ?, ?)",
                  values);
}

} // namespace velmora
