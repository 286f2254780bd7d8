// A database file that lacks a table or a column a program reads or writes
// (damaged, or made by another version) is refused when the program starts,
// through the start each program's main() runs: one message naming the table
// and the column, no window, and the file byte for byte as it was, whatever
// its journal mode. Quellan starts whatever the main program's file.
#include "db/installation.h"
#include "db/schema.h"
#include "installation_fixture.h"
#include "main_program/screens.h"
#include "pre_primary/screens.h"
#include "schema/main_database.h"
#include "schema/pre_primary_database.h"
#include "schema/senior_database.h"
#include "senior_secondary/screens.h"
#include "senior_shell/senior_database.h"
#include "senior_shell/senior_main_window.h"
#include "shell/app_state.h"
#include "velmora_shell/velmora_database.h"
#include "velmora_shell/velmora_main_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <map>
#include <sqlite3.h>

using testing_support::InstallationTest;

// Readable failure output for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// One program's start as its main() runs it; whether it started.
bool startVelmoraWindow()
{
    const bool started = startVelmora() != nullptr;
    velmora::closeDatabase();
    return started;
}

bool startVodeveGlobals()
{
    const bool started = startVodeve();
    shell::app().database.reset();
    return started;
}

// Every byte of a file.
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class StartUpCheck : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        // Every connection closed: each file as installed, without a WAL.
        shell::app().database.reset();
        for (db::DatabaseFile f : kFiles) {
            const QString path = db::Installation::databasePath(f);
            ASSERT_TRUE(QFile::copy(path, path + ".installed"));
        }
    }
    void TearDown() override
    {
        senior::closeDatabase();
        velmora::closeDatabase();
        InstallationTest::TearDown();
    }

    // Every file as installed, then `file` with `damage` run on it and kept
    // in the rollback journal instead of the WAL when `rollbackJournal` is set.
    static void prepare(db::DatabaseFile file, const std::function<void(db::Database&)>& damage, bool rollbackJournal)
    {
        for (db::DatabaseFile f : kFiles) {
            const QString p = db::Installation::databasePath(f);
            for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(p + suffix);
            ASSERT_TRUE(QFile::copy(p + ".installed", p));
        }
        db::Database d(db::Installation::databasePath(file));
        // A copy made for one case need not survive a power cut.
        d.exec("PRAGMA synchronous=OFF");
        damage(d);
        if (rollbackJournal) d.exec("PRAGMA journal_mode=DELETE");
    }

    // `file` made anew with the tables and columns of `tables` but without
    // `table` (a `column` empty) or without `column` of it, as another
    // version of the program might make it (the columns' kinds are of no
    // account to what is checked): in the rollback journal instead of the
    // WAL when `rollbackJournal` is set. Made anew rather than changed, and
    // by the engine alone: one file is made for each of some two thousand
    // cases, and the engine's own removal of a column takes far longer.
    static void makeWithout(db::DatabaseFile file, const std::vector<db::TableDef>& tables, const QString& table,
                            const QString& column, bool rollbackJournal)
    {
        const QString path = db::Installation::databasePath(file);
        for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(path + suffix);
        QString sql = QString("PRAGMA synchronous=OFF; PRAGMA journal_mode=%1; BEGIN;")
                          .arg(rollbackJournal ? "DELETE" : "WAL");
        for (const db::TableDef& t : tables) {
            const bool changed = t.name.compare(table, Qt::CaseInsensitive) == 0;
            if (changed && column.isEmpty()) continue;
            QStringList columns;
            for (const db::Column& c : t.columns)
                if (!changed || c.name.compare(column, Qt::CaseInsensitive) != 0) columns << '"' + c.name + '"';
            sql += " CREATE TABLE \"" + t.name + "\" (" + columns.join(", ") + ");";
        }
        sql += " COMMIT;";
        sqlite3* engine = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &engine,
                                  SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                  SQLITE_OK);
        const int rc = sqlite3_exec(engine, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(engine);
        sqlite3_close(engine);
    }

    static constexpr db::DatabaseFile kFiles[] = {db::DatabaseFile::Main, db::DatabaseFile::SeniorSecondary,
                                                  db::DatabaseFile::PrePrimary};
};

struct Program {
    QString name;
    std::function<bool()> start;
    // Every table and column it reads or writes, of each file.
    std::vector<std::pair<db::DatabaseFile, std::vector<db::TableDef>>> files;
};

std::vector<Program> programs()
{
    using db::DatabaseFile;
    const QStringList particulars = {"SchoolName", "SchoolAddress1", "SchoolAddress2", "SchoolAddress3"};
    return {
        {"Vodeve", startVodeveGlobals, {{DatabaseFile::Main, schema::mainDatabase()}}},
        // The main file serves Quellan's printouts alone, and it starts without it.
        {"Quellan", startQuellan, {{DatabaseFile::SeniorSecondary, schema::seniorSecondaryDatabase()}}},
        {"Velmora",
         startVelmoraWindow,
         {{DatabaseFile::PrePrimary, schema::prePrimaryDatabase()},
          {DatabaseFile::Main,
           {db::columnsOf("SchoolInfo", particulars + QStringList{"Email", "Phone", "Principal", "Website", "SessionY"}),
            db::columnsOf("SoftInfo", {"VendorLogo"})}}}},
    };
}

const QString kSentence = QStringLiteral(
    "%1 cannot start.\nThe database file \"%2\" lacks %3 that this program needs: the file is damaged or comes "
    "from another version of the program, and nothing was changed. Restore the file from a backup copy.");

// Every table and every column of each file a program uses, each missing
// alone: refused at start, naming the table and the column, the file as it
// was, in the WAL and in the rollback journal alike.
class EachProgram : public StartUpCheck, public ::testing::WithParamInterface<int> {};

TEST_P(EachProgram, RefusesAFileLackingATableOrAColumnItUsesAndLeavesItAsItWas)
{
    const std::map<db::DatabaseFile, std::vector<db::TableDef>> installed = {
        {db::DatabaseFile::Main, schema::mainDatabase()},
        {db::DatabaseFile::SeniorSecondary, schema::seniorSecondaryDatabase()},
        {db::DatabaseFile::PrePrimary, schema::prePrimaryDatabase()},
    };
    const Program p = programs().at(GetParam());
    int n = 0;
    for (const auto& [file, tables] : p.files) {
        // Every other file as installed.
        prepare(file, [](db::Database&) {}, false);
        const QString path = db::Installation::databasePath(file);
        for (const db::TableDef& t : tables) {
            std::vector<std::pair<QString, QString>> missing{{t.name, QString()}};
            for (const db::Column& c : t.columns) missing.emplace_back(t.name, c.name);
            for (const auto& [table, column] : missing) {
                SCOPED_TRACE((table + " " + column).toStdString());
                makeWithout(file, installed.at(file), table, column, ++n % 2 == 0);
                const QByteArray before = contentOf(path);
                messages->clear();
                EXPECT_FALSE(p.start());
                const QString lacks =
                    column.isEmpty() ? "the table " + table : "the column " + column + " of the table " + table;
                EXPECT_EQ(messages->texts(), QStringList{kSentence.arg(p.name, QDir::toNativeSeparators(path), lacks)});
                EXPECT_TRUE(contentOf(path) == before) << "the file changed";
                // Nothing waits in a WAL to be copied into the file later.
                EXPECT_EQ(QFileInfo(path + "-wal").size(), 0);
                for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_FALSE(top->isVisible());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StartUpCheck, EachProgram, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return programs().at(info.param).name.toStdString();
                         });

// What a program does not use of the other program's file is not asked of
// it, and a file as installed starts every program.
TEST_F(StartUpCheck, WhatAProgramDoesNotUseOfTheMainFileIsNotAsked)
{
    struct Case {
        const char* program;
        const char* sql;
    } cases[] = {
        {"Vodeve", ""},
        {"Quellan", ""},
        {"Velmora", ""},
        {"Quellan", "DROP TABLE ClassDetails"},
        {"Quellan", "ALTER TABLE SchoolInfo DROP COLUMN Phone"},
        {"Velmora", "DROP TABLE ClassDetails"},
        {"Velmora", "ALTER TABLE SchoolInfo DROP COLUMN AffiliationNo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.sql);
        prepare(
            db::DatabaseFile::Main,
            [&](db::Database& d) {
                if (*c.sql) d.exec(c.sql);
            },
            false);
        messages->clear();
        for (const Program& p : programs())
            if (p.name == c.program) {
                EXPECT_TRUE(p.start());
            }
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(" | ").toStdString();
    }
}

} // namespace

namespace {

// A file a program needs is missing: the one message names it, quoted, and
// says what to do, in every program alike; no file is made in its place.
TEST_F(StartUpCheck, AMissingFileIsToldWithItsPathAndWhatToDo)
{
    for (const Program& p : programs())
        for (const auto& [file, tables] : p.files) {
            const QString path = db::Installation::databasePath(file);
            SCOPED_TRACE((p.name + " " + path).toStdString());
            prepare(file, [](db::Database&) {}, false);
            for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(path + suffix);
            messages->clear();
            EXPECT_FALSE(p.start());
            EXPECT_EQ(messages->texts(),
                      QStringList{p.name + " cannot start.\nThe database file \"" + QDir::toNativeSeparators(path) +
                                  "\" was not found, so it could not be opened. Restore the file from a backup copy "
                                  "into its folder."});
            EXPECT_FALSE(QFileInfo::exists(path));
            for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_FALSE(top->isVisible());
        }
}

// Quellan checks its own file only. Whatever the main program's file (none,
// one that is no database, one without the school's particulars), it starts
// without a message, with its title and its three menus, leaves that file as
// it was (and makes none), and the school's particulars it prints are empty
// (a column the file lacks leaves its own member empty, the others are read).
TEST_F(StartUpCheck, QuellanStartsWhateverTheMainFile)
{
    const QString path = db::Installation::databasePath(db::DatabaseFile::Main);
    const auto replaceWith = [&](const QByteArray& bytes) {
        for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(path + suffix);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const printing::SchoolParticulars installed = [&] {
        db::Database d(path + ".installed", db::Database::ReadOnly{});
        return printing::readSchoolParticulars(d, printing::seniorSecondaryRead());
    }();
    ASSERT_FALSE(installed.SchoolName.isEmpty());
    ASSERT_FALSE(installed.SchoolAddress1.isEmpty());
    struct Case {
        const char* what;
        std::function<void()> make;
        bool addressRead;   // the rest of the particulars are still read
    } cases[] = {
        {"no file", [&] { for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(path + suffix); }, false},
        {"an empty file", [&] { replaceWith({}); }, false},
        {"a file that is no database", [&] { replaceWith(QByteArray("This is not a database.\n").repeated(400)); },
         false},
        {"no SchoolInfo table", [&] { prepare(db::DatabaseFile::Main, [](db::Database& d) { d.exec("DROP TABLE SchoolInfo"); }, false); },
         false},
        {"no SchoolInfo row", [&] { prepare(db::DatabaseFile::Main, [](db::Database& d) { d.exec("DELETE FROM SchoolInfo"); }, true); },
         false},
        {"SchoolInfo without SchoolName",
         [&] {
             prepare(db::DatabaseFile::Main,
                     [](db::Database& d) { d.exec("ALTER TABLE SchoolInfo DROP COLUMN SchoolName"); }, false);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(db::DatabaseFile::SeniorSecondary, [](db::Database&) {}, false);
        c.make();
        const bool existed = QFileInfo::exists(path);
        const QByteArray before = contentOf(path);
        messages->clear();
        ASSERT_TRUE(startQuellan());
        EXPECT_TRUE(contentOf(path) == before) << "the main file changed";
        {
            senior::MDIForm1 w(registerQuellanScreens);
            w.show();
            EXPECT_EQ(w.windowTitle(), "Result Preparation [Class 11 and 12]");
            QStringList menus;
            for (QAction* a : w.menuBar()->actions()) menus << a->text();
            EXPECT_EQ(menus, (QStringList{"Class 11", "Class 12", "Settings"}));
            const printing::SchoolParticulars p = senior::schoolParticulars();
            EXPECT_EQ(p.SchoolName, "");
            EXPECT_EQ(p.SchoolAddress1, c.addressRead ? installed.SchoolAddress1 : QString());
            if (!c.addressRead) {
                EXPECT_EQ(p.SchoolAddress2 + p.SchoolAddress3 + p.Email + p.ExamIncharge + p.Principal + p.Website +
                              p.AffiliationNo + p.SessionY,
                          "");
            }
        }
        senior::closeDatabase();
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(" | ").toStdString();
        EXPECT_EQ(QFileInfo::exists(path), existed);
    }
}

// A program killed while it ran leaves committed rows in the WAL, not yet
// copied into the file. The check only reads: a file refused keeps both the
// file and its WAL byte for byte, the rows still waiting there.
TEST_F(StartUpCheck, ARefusedFileWithCommittedRowsInItsWalKeepsBoth)
{
    for (const Program& p : programs()) {
        const auto& [file, tables] = p.files.front();
        const QString path = db::Installation::databasePath(file);
        const QString dropped = tables.back().name;
        SCOPED_TRACE((p.name + " " + dropped).toStdString());
        prepare(file, [](db::Database&) {}, false);
        // Rows committed and the table dropped, both in the WAL alone, as a
        // kill leaves them: the engine neither copies the WAL back nor
        // removes it when this connection closes.
        sqlite3* engine = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &engine, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        sqlite3_db_config(engine, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        const QString sql = "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                            "CREATE TABLE Kept (Value TEXT); INSERT INTO Kept VALUES ('one'), ('two'); "
                            "DROP TABLE \"" + dropped + "\";";
        EXPECT_EQ(sqlite3_exec(engine, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(engine);
        sqlite3_close(engine);
        const QByteArray fileBefore = contentOf(path), walBefore = contentOf(path + "-wal");
        ASSERT_GT(walBefore.size(), 0);

        messages->clear();
        EXPECT_FALSE(p.start());
        EXPECT_EQ(messages->texts(), QStringList{kSentence.arg(p.name, QDir::toNativeSeparators(path),
                                                               "the table " + dropped)});
        EXPECT_TRUE(contentOf(path) == fileBefore) << "the file changed";
        EXPECT_TRUE(contentOf(path + "-wal") == walBefore) << "the WAL changed";
    }
}

} // namespace
