#include "senior_shell/senior_database.h"

#include "db/installation.h"

#include <memory>

namespace senior {

namespace {
std::unique_ptr<db::Database>& connection()
{
    static std::unique_ptr<db::Database> c;
    return c;
}
} // namespace

QString DbPath() { return db::Installation::databasePath(db::DatabaseFile::SeniorSecondary); }

db::Database& database()
{
    auto& c = connection();
    const QString path = DbPath();
    if (!c || c->path() != path) {
        c.reset();
        c = std::make_unique<db::Database>(path);
    }
    return *c;
}

void closeDatabase() { connection().reset(); }

} // namespace senior
