#include "db/installation.h"
#include "install/installer.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Installer, RefusesABlankAdministratorPassword)
{
    QTemporaryDir dir;
    EXPECT_THROW(install::createInstallation(dir.path(), install::Options{}), db::Error);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Database/CCE Database.db")));
}

TEST(Installer, NeverOverwritesAnExistingInstallation)
{
    QTemporaryDir dir;
    install::Options o;
    o.adminPassword = "x";
    install::createInstallation(dir.path(), o);
    const QString db = dir.filePath("Database/CCE Database.db");
    const QDateTime made = QFileInfo(db).lastModified();
    EXPECT_THROW(install::createInstallation(dir.path(), o), db::Error);
    EXPECT_EQ(QFileInfo(db).lastModified(), made);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("Database/ZW Database.db")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("Images/School Logo.jpg")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("Images/CCE Logo.jpg")));
}

TEST(Installer, AFailedDatabaseIsNotLeftBehind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("half.db");
    install::Options o;
    o.adminPassword = "x";
    std::vector<install::Contribution> parts = {
        {[] { return std::vector<db::TableDef>{{"T", {db::text("A")}, {}}}; },
         [](db::Database& d, const install::Options&) { d.exec("INSERT INTO NoSuchTable VALUES (1)"); }}};
    EXPECT_THROW(install::createDatabase(path, parts, o), db::Error);
    EXPECT_FALSE(QFileInfo::exists(path));
    parts[0].seed = {};
    EXPECT_NO_THROW(install::createDatabase(path, parts, o));   // so it can be run again
}

} // namespace
