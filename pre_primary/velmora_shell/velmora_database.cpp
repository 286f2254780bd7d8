#include "velmora_shell/velmora_database.h"

#include "db/installation.h"

#include <memory>

namespace velmora {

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

QString DbPath() { return db::Installation::databasePath(db::DatabaseFile::PrePrimary); }

db::Database& database() { return open(own(), DbPath()); }

db::Database& mainDatabase() { return open(main(), db::Installation::databasePath(db::DatabaseFile::Main)); }

void closeDatabase()
{
    own().reset();
    main().reset();
}

} // namespace velmora
