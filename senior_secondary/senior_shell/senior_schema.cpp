/*
 * Describes the settings tables of classes 11 and 12 as data and writes their starting row. Both
 * subject tables come from one function, so they have the same columns and differ only in name.
 */
#include "senior_shell/senior_schema.h"

namespace senior {

// A class other than 12 gets the class-11 table.
QString subjectTable(int classLevel) { return classLevel == 12 ? "SubjectSettings12" : "SubjectSettings11"; }

static db::TableDef subjectSettings(const QString& name)
{
    db::TableDef t{name, {}, {}};
    t.columns = {db::text("SubID"), db::text("SubjectName"), db::number("TheoryMarks"), db::number("PracticalMarks"),
                 db::number("TotalMarks"), db::text("PRPassNeeded")};
    // The names are put together from assessment, part and suffix, from "FA1THMM" to "SA2TTMM": 6
    // times 3 gives 18 columns. Changing kExams or kParts therefore changes the table.
    for (const QString& e : kExams)
        for (const QString& p : kParts) t.columns.push_back(db::number(e + p + "MM"));
    t.columns.push_back(db::number("TheoryTotal"));
    t.columns.push_back(db::number("PracTotal"));
    t.columns.push_back(db::number("TotalTotal"));
    for (const QString& e : kExams)
        for (const QString& p : kParts) t.columns.push_back(db::number(e + p + "Cont"));
    // The index makes a second subject of the same name fail on insert. Its own name starts with
    // the table's, as in "SubjectSettings11_SubjectName", which keeps the two tables' indexes
    // apart.
    t.extraSql << QString("CREATE UNIQUE INDEX %1 ON %2 (SubjectName)")
                      .arg(db::quoteIdent(name + "_SubjectName"), db::quoteIdent(name));
    return t;
}

std::vector<db::TableDef> settingsTables()
{
    db::TableDef settings{"Settings11",
                          {db::number("TotalMeetings_T1"), db::number("TotalMeetings_T2"),
                           db::number("TotalMeetingsuptoSA1"), db::number("TotalMeetingsuptoPB1"), db::text("MiscSub1"),
                           db::text("MiscSub2"), db::text("MiscSub3"), db::text("MiscSub4"), db::text("MiscSub5"),
                           db::text("MiscSub6"), db::number("MiscSubjectMaxMarks")},
                          {}};
    return {subjectSettings("SubjectSettings11"), subjectSettings("SubjectSettings12"), settings};
}

// Each call inserts another row, so it belongs to the creation of the database.
void seedSettings(db::Database& database)
{
    // Meetings and the misc-subject maximum start at 0 and no misc subject is
    // offered until the school sets them on the settings screen.
    database.exec("INSERT INTO Settings11 (TotalMeetings_T1, TotalMeetings_T2, TotalMeetingsuptoSA1, "
                  "TotalMeetingsuptoPB1, MiscSubjectMaxMarks) VALUES (0, 0, 0, 0, 0)");
}

} // namespace senior
