/*
 * Holds the two database connections behind the class 11 and 12 screens and printouts. Each is a
 * static inside its own accessor function, constructed on the first call and shared by the later
 * ones, so closeDatabase() closes the same objects that database() and mainDatabase() hand out.
 */
#include "senior_shell/senior_database.h"

#include "db/installation.h"

namespace senior {

namespace {
db::FolderConnection& own()
{
    static db::FolderConnection c(db::DatabaseFile::SeniorSecondary);
    return c;
}
db::FolderConnection& main()
{
    static db::FolderConnection c(db::DatabaseFile::Main);
    return c;
}
} // namespace

QString DbPath() { return db::Installation::databasePath(db::DatabaseFile::SeniorSecondary); }

db::Database& database() { return own().get(); }

db::Database& mainDatabase() { return main().get(); }

printing::SchoolParticulars schoolParticulars()
{
    try {
        return printing::readSchoolParticulars(mainDatabase(), printing::seniorSecondaryRead());
    } catch (const db::Error&) {
        return {};
    }
}

void closeDatabase()
{
    own().close();
    main().close();
}

QStringList classSections(int classLevel)
{
    // A value other than 12 counts as class 11, so 0 gives "11", "11-A" to "11-F".
    const QString c = QString::number(classLevel == 12 ? 12 : 11);
    QStringList out{c};
    for (const char* s : {"A", "B", "C", "D", "E", "F"}) out << c + "-" + s;
    return out;
}

app::Context classContext(int classLevel)
{
    // The context gets the accessor functions themselves, not references to connections.
    app::Context c = app::withoutLogin(app::Program::Quellan, &database, &mainDatabase, classSections(classLevel));
    c.particulars = &schoolParticulars;
    return c;
}

} // namespace senior
