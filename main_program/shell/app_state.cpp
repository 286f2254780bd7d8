/*
 * Keeps the main program's shared state in one object and fills it at start-up. loadStartup opens
 * the database and passes it to readStartup, which checks the tables and copies their values.
 * Other code reaches the connection through mainDb, which throws before the database is opened and
 * again after closeDatabase.
 */
#include "shell/app_state.h"

#include "db/installation.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

namespace shell {

AppState& app()
{
    static AppState s;
    return s;
}

db::Database& mainDb()
{
    if (!app().database) throw db::Error(-1, "The main database is not open.");
    return *app().database;
}

void closeDatabase() { app().database.reset(); }

// The query must already stand on a row. A missing column and a null value both throw, while an
// empty text is returned as it is.
static QString required(const QSqlQuery& q, const QString& table, const QString& column)
{
    const int i = q.record().indexOf(column);
    if (i < 0) throw db::Error(-1, QString("The column %1 of %2 is missing.").arg(column, table));
    const QVariant v = q.value(i);
    if (v.isNull()) throw db::Error(-1, QString("The %1 row holds no value in %2.").arg(table, column));
    return v.toString();
}

void loadStartup()
{
    AppState& s = app();
    s.DbPath = db::Installation::databasePath(db::DatabaseFile::Main);
    if (!QFileInfo::exists(s.DbPath)) throw db::Error(-1, "The database file is missing: " + s.DbPath);
    s.database = std::make_unique<db::Database>(s.DbPath);
    readStartup(*s.database);
}

void readStartup(db::Database& d)
{
    AppState& s = app();

    QSqlQuery school = d.exec("SELECT * FROM SchoolInfo");
    if (!school.next()) throw db::Error(-1, "The table SchoolInfo holds no row.");
    QSqlQuery soft = d.exec("SELECT * FROM SoftInfo");
    if (!soft.next()) throw db::Error(-1, "The table SoftInfo holds no row.");

    QStringList names;
    QSqlQuery cls = d.exec("SELECT ClassID, ClassName FROM ClassDetails ORDER BY ClassID ASC LIMIT 60");
    while (cls.next()) names << required(cls, "ClassDetails", "ClassName");
    // The query stops at 60 rows, so a larger table passes with its 60 lowest ClassIDs, and only a
    // smaller one is refused.
    if (names.size() < 60)
        throw db::Error(-1, QString("The table ClassDetails holds %1 class-section slots; 60 are needed.")
                                .arg(names.size()));

    const SchoolDetailsT sd = printing::readSchoolParticulars(d, printing::mainProgramRead());
    s.ClassNames = names;
    s.SchoolDetails = sd;
    s.CceType = required(soft, "SoftInfo", "CCEType");
    s.ProgramTitle = required(soft, "SoftInfo", "SoftwareName");
}

} // namespace shell
