#include "senior_shell/senior_database.h"

#include "db/installation.h"

#include <memory>

namespace senior {

namespace {
db::Database& open(std::unique_ptr<db::Database>& c, const QString& path)
{
    if (!c || c->path() != path) {
        c.reset();
        c = std::make_unique<db::Database>(path);
    }
    return *c;
}
std::unique_ptr<db::Database>& own()
{
    static std::unique_ptr<db::Database> c;
    return c;
}
std::unique_ptr<db::Database>& main()
{
    static std::unique_ptr<db::Database> c;
    return c;
}
} // namespace

QString DbPath() { return db::Installation::databasePath(db::DatabaseFile::SeniorSecondary); }

db::Database& database() { return open(own(), DbPath()); }

db::Database& mainDatabase() { return open(main(), db::Installation::databasePath(db::DatabaseFile::Main)); }

void closeDatabase()
{
    own().reset();
    main().reset();
}

QStringList classSections(int classLevel)
{
    const QString c = QString::number(classLevel == 12 ? 12 : 11);
    QStringList out{c};
    for (const char* s : {"A", "B", "C", "D", "E", "F"}) out << c + "-" + s;
    return out;
}

app::Context classContext(int classLevel)
{
    return app::withoutLogin(app::Program::Quellan, &database, &mainDatabase, classSections(classLevel));
}

} // namespace senior
