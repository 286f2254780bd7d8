/*
 * Keeps one connection per database file for the whole program, each constructed at its first use
 * and shared by every caller until closeDatabase closes both.
 */
#include "velmora_shell/velmora_database.h"

#include "db/installation.h"

namespace velmora {

namespace {
db::FolderConnection& own()
{
    static db::FolderConnection c(db::DatabaseFile::PrePrimary);
    return c;
}
db::FolderConnection& main()
{
    static db::FolderConnection c(db::DatabaseFile::Main);
    return c;
}
} // namespace

QString DbPath() { return db::Installation::databasePath(db::DatabaseFile::PrePrimary); }

db::Database& database() { return own().get(); }

db::Database& mainDatabase() { return main().get(); }

void closeDatabase()
{
    own().close();
    main().close();
}

} // namespace velmora
