/*
 * Runs the installer into temporary folders and checks what is on disk afterwards: no database
 * after a refusal or a failed seed, an unchanged one after a second run, and owner-only modes
 * under three umasks. Tests of the whole folder tree go through createInstallation; the failure
 * test calls createDatabase with content of its own, so that it can make a seed fail. Each test
 * has its own QTemporaryDir and so starts from an empty folder.
 */
#include "db/installation.h"
#include "install/installer.h"
#include "shell/passwords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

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
    // The table itself is usable, as the second call shows. Only the seed, an insert into a table
    // that does not exist, makes the first call throw.
    install::DatabaseContent content = {
        {{"T", {db::text("A")}, {}}},
        {[](db::Database& d, const install::Options&) { d.exec("INSERT INTO NoSuchTable VALUES (1)"); }}};
    EXPECT_THROW(install::createDatabase(path, content, o), db::Error);
    EXPECT_FALSE(QFileInfo::exists(path));
    content.seeds.clear();
    EXPECT_NO_THROW(install::createDatabase(path, content, o));   // so it can be run again
}

int modeOf(const QString& path)
{
    // A failed stat gives -1, which equals no real mode, so a missing file fails the comparison.
    // The mask drops the file type bits.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return int(st.st_mode & 07777);
}

// Student records and password hashes are for the owner of the installation
// alone, whatever umask the installing account has; the program's own -wal
// and -shm files take the same modes.
TEST(Installer, DatabasesArePrivateWhateverTheUmask)
{
    shell::setHashCost(shell::HashCost::Minimum);
    for (const mode_t mask : {mode_t(022), mode_t(002), mode_t(0)}) {
        SCOPED_TRACE(mask);
        const mode_t before = ::umask(mask);
        QTemporaryDir dir;
        install::Options o;
        o.adminPassword = "x";
        install::createInstallation(dir.path(), o);
        const QString folder = dir.filePath("Database");
        EXPECT_EQ(modeOf(folder), 0700);
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        EXPECT_TRUE(files.contains("CCE Database.db"));
        for (const QString& f : files) EXPECT_EQ(modeOf(folder + "/" + f), 0600) << f.toStdString();
        {
            // SQLite normally deletes both side files when the last connection closes, so they are
            // checked while `d` is still open.
            db::Database d(folder + "/CCE Database.db");
            d.exec("UPDATE SchoolInfo SET SchoolName = 'Changed'");
            for (const char* suffix : {"-wal", "-shm"}) {
                const QString side = folder + "/CCE Database.db" + suffix;
                EXPECT_TRUE(QFileInfo::exists(side)) << suffix;
                EXPECT_EQ(modeOf(side), 0600) << suffix;
            }
        }
        ::umask(before);
    }
}

} // namespace
