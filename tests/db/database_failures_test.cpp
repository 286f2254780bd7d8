/*
 * Brings a real SQLite file in a temporary folder into trouble, runs a database step on it and
 * compares the complete text the user would see. The table-driven test prepares the trouble, notes
 * the file's bytes, runs the step under ui::guarded(), closes the connections and then checks the
 * message and the bytes. The tests that follow it on the same fixture cover changes the file
 * refuses, where db::Error is caught directly, and missing tables and columns, told through
 * ui::guarded() again. The last test needs no file: it hands made-up driver errors to
 * db::failure() and checks how code and kind of access shape the sentence.
 */
#include "db/data_control.h"
#include "db/database.h"
#include "db/row_update.h"
#include "file_troubles.h"
#include "refused_commits.h"
#include "ui/messages.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Stays in the global namespace, where QString lives: GoogleTest finds PrintTo through the
// argument's namespace, and a failed comparison then shows readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// What the user is told when the database file cannot be used: one sentence
// that names the file and what to do, with the engine's error number, and
// never the statement that failed.
namespace {

using testing_support::FilePermissionsHold;

// The file under test and the connections kept open around the failing step.
struct Files {
    QString path;
    std::unique_ptr<db::Database> mine;    // this program's, opened before the trouble began
    std::unique_ptr<db::Database> holder;  // another program's
};

// One case of the table below. prepare runs outside the guard and step inside it, so a failure of
// step alone is turned into the message under test.
struct Failure {
    const char* name;
    // Prepares the file (a database with the table Marks, three rows, as the
    // fixture makes it).
    std::function<void(Files&)> prepare;
    // The step that fails.
    std::function<void(Files&)> step;
    int primaryCode;   // the engine's code (low byte of an extended one); -1: found by our own check
    QString sentence;  // the description, "%1" standing for the file's path
    bool refusedAtOpen; // nothing may be written: no journal is left beside the file
};

// Without this GoogleTest would describe the parameter by its raw bytes. It must share Failure's
// namespace to be found.
void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

// A file that cannot be opened gives an empty array. The missing-file case relies on this: its
// readings before and after the step are both empty, and they would differ if the step had created
// a file with content.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Overwrites in place: ReadWrite does not truncate, so the bytes outside the written range stay as
// they were. The assertions need a function returning void, and a failed one leaves this helper,
// not its caller.
void writeBytes(const QString& path, qint64 offset, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(offset));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// This program's connection, waiting briefly for a lock.
db::Database& mine(Files& f)
{
    // The connection opens at the first call, which the cases make inside the guarded step, and
    // later calls return the same one. That is why update() runs within a transaction begun on
    // mine(f).
    if (!f.mine) {
        f.mine = std::make_unique<db::Database>(f.path);
        // A tenth of a second: long enough to go through the engine's waiting for a lock, short
        // enough that the locked cases end quickly with code 5.
        f.mine->exec("PRAGMA busy_timeout=100");
    }
    return *f.mine;
}

// Would turn the Mark of A2 from 20 into 21 if it were stored.
void update(Files& f) { mine(f).exec("UPDATE Marks SET Mark = Mark + 1 WHERE AdmNo = ?", {"A2"}); }
// A sum has to visit all rows of the table, so it cannot miss a damaged table page as a search for
// one row might.
void read(Files& f) { mine(f).scalar("SELECT sum(Mark) FROM Marks"); }
// The connection is dropped at once; what counts is whether its constructor throws. Unlike the
// fixture's, this call leaves out the second argument, and it is expected to refuse a file that is
// missing or empty.
void open(Files& f) { db::Database d(f.path); }

void holdForWriting(Files& f)
{
    // Kept in f so that the lock outlives this function and is still held while the step runs.
    f.holder = std::make_unique<db::Database>(f.path);
    // IMMEDIATE takes the write lock right away. A plain BEGIN would take no lock until the first
    // statement, and the step's save would go through.
    f.holder->exec("BEGIN IMMEDIATE");
}

// Holds the file as another program that keeps it to itself does: no other
// connection may even read it.
void holdExclusively(Files& f)
{
    f.holder = std::make_unique<db::Database>(f.path);
    f.holder->exec("PRAGMA locking_mode=EXCLUSIVE");
    // Sets Note to itself, so a real write takes place while the row keeps its values.
    f.holder->exec("UPDATE Marks SET Note = Note WHERE AdmNo = 'A1'");
}

// Shared by the three cases of a blocked write. It must stay above kFailures, which copies it:
// objects at namespace scope in one source file are initialised in the order they are written.
const QString kBusyWrite = "The database file \"%1\" is in use by another program, so nothing was stored. Try again "
                           "when the other program has finished.";

// The last member is true exactly where the step is open. The two cases with -1 are those where
// the engine may have nothing to object to: SQLite takes a zero-length file for a new, empty
// database, and can create a missing one.
const Failure kFailures[] = {
    {"read-only file: a save",
     [](Files& f) { QFile::setPermissions(f.path, QFile::ReadOwner | QFile::ReadGroup); },
     [](Files& f) {
         // Declared before update(), so it is alive while the connection opens and the statement
         // runs, and it ends with the lambda.
         FilePermissionsHold hold;
         update(f);
     },
     8,
     "The database file \"%1\" can be read but not changed by this user account, so nothing was stored. Ask "
     "whoever looks after this computer to let this account change the file and the folder it is in.",
     false},
    {"garbage instead of a database", [](Files& f) { writeBytes(f.path, 0, QByteArray(8192, 'x')); },
     open, 26,
     "The database file \"%1\" is damaged or is not a database, so it could not be opened. Restore the file from "
     "a backup copy.",
     true},
    {"a damaged table page: a read",
     [](Files& f) { writeBytes(f.path, 4096, QByteArray(4096, char(0x5a))); }, read, 11,
     "The database file \"%1\" is damaged or is not a database, so it could not be read. Restore the file from a "
     "backup copy.",
     false},
    {"zero-length file", [](Files& f) { QFile(f.path).resize(0); }, open, -1,
     "The database file \"%1\" is empty (0 bytes), so it is not a database and was left as it is. Restore the file "
     "from a backup copy.",
     true},
    {"missing file", [](Files& f) { QFile::remove(f.path); }, open, -1,
     "The database file \"%1\" was not found, so it could not be opened. Restore the file from a backup copy into "
     "its folder.",
     true},
    {"another program writing: a save", holdForWriting, update, 5, kBusyWrite, false},
    {"another program writing: a save in a transaction", holdForWriting,
     [](Files& f) {
         // The expected sentence is the same whether the lock is met at the start of the
         // transaction or at the update. The exception leaves the lambda before commit(), and t is
         // destroyed uncommitted.
         db::Transaction t(mine(f));
         update(f);
         t.commit();
     },
     5, kBusyWrite, false},
    {"another program writing: a batch row update", holdForWriting,
     [](Files& f) {
         // Takes the row update class instead of exec(), so that a lock met on this path is told
         // in the same words as for a plain statement.
         db::RowUpdate u(mine(f), "Marks", {"Mark"});
         u.set(0, 99);
         u.run(1);
     },
     5, kBusyWrite, false},
    {"another program holding the file at start-up", holdExclusively, open, 5,
     "The database file \"%1\" is in use by another program, so it could not be opened. Try again when the other "
     "program has finished.",
     true},
};

// Serves the parameterised test and the TEST_F tests alike. GetParam() has a value in the TEST_P
// alone, so SetUp() and the TEST_F tests must not call it.
class DatabaseFailures : public ::testing::TestWithParam<Failure> {
protected:
    void SetUp() override
    {
        // The path below is built from this folder, so there is no point in going on without it.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("CCE Database.db");
        // Local to SetUp(), so the connection is closed before a test overwrites, empties or
        // removes the file.
        db::Database d(path, true);
        // No key and no index: the fixture itself accepts duplicates, and the tests that need a
        // rule add it themselves.
        d.exec("CREATE TABLE Marks (AdmNo TEXT, Mark NUMERIC, Note TEXT)");
        // Gives A1, A2 and A3 the marks 10, 20 and 30, and notes of 200 letters b, c and d. Later
        // checks count on these marks.
        for (int i = 1; i <= 3; ++i)
            d.exec("INSERT INTO Marks VALUES (?, ?, ?)", {QString("A%1").arg(i), 10 * i, QString(200, QChar('a' + i))});
    }
    // Removes the folder and its contents when the fixture is destroyed. GoogleTest makes a new
    // fixture for each test, so no damage carries over to the next one.
    QTemporaryDir dir;
    QString path;
};

TEST_P(DatabaseFailures, AreToldInOneSentenceNamingTheFileWithTheErrorNumber)
{
    const Failure& f = GetParam();
    // Starts with no connection open; prepare may set holder, and the step opens mine if it needs
    // it.
    Files files{path, nullptr, nullptr};
    f.prepare(files);
    // Read after prepare, so the damage done on purpose belongs to the starting state and a change
    // made by the step is what would show.
    const QByteArray before = bytesOf(path);

    // Has to exist before the guarded call, whose message it records.
    ui::MessageRecorder messages;
    EXPECT_FALSE(ui::guarded("Student Profile : Save", [&] { f.step(files); })) << f.name;
    // Both connections are closed before the file is read again: closing ends the holder's open
    // transaction and releases its locks, so the comparison below sees the file in its final
    // state.
    files.mine.reset();
    files.holder.reset();

    // Exactly one message: a failure told twice is as wrong as one not told. The test stops here
    // otherwise, since last() needs a message to return.
    ASSERT_EQ(messages.texts().size(), 1u) << f.name;
    const QString shown = messages.last().text;
    const QStringList lines = shown.split('\n');
    // Heading, number and description, one line each; a description with a line break of its own
    // would fail here.
    ASSERT_EQ(lines.size(), 3) << shown.toStdString();
    EXPECT_EQ(lines[0], "Student Profile : Save");
    ASSERT_TRUE(lines[1].startsWith("Error No: ")) << shown.toStdString();
    // "Error No: " is 10 characters long, so the number starts at position 10.
    const int number = lines[1].mid(10).toInt();
    // An extended code carries its primary code in the low byte: 1032 & 0xff is 8, the read-only
    // code. A negative code is compared whole, because -1 & 0xff would give 255.
    EXPECT_EQ(f.primaryCode < 0 ? number : number & 0xff, f.primaryCode) << f.name;
    // The path is put in with the platform's own separators, as the user knows it from the file
    // manager.
    EXPECT_EQ(lines[2], "Error Description: " + QString(f.sentence).arg(QDir::toNativeSeparators(path))) << f.name;
    // Pieces of the statements, the table's name and the start of the Qt driver's own texts. The
    // search is case-sensitive, so ordinary words in small letters do not trip it.
    for (const char* sql : {"UPDATE", "SELECT", "PRAGMA", "BEGIN", "Marks", "Unable to"})
        EXPECT_FALSE(shown.contains(sql)) << f.name << ": " << sql;
    EXPECT_EQ(bytesOf(path), before) << f.name << ": the file is left as it was";
    if (f.refusedAtOpen) {
        // Checked after the holder has closed, since a connection still at work may have a log or
        // journal of its own beside the file.
        EXPECT_FALSE(QFile::exists(path + "-wal")) << f.name;
        EXPECT_FALSE(QFile::exists(path + "-journal")) << f.name;
    }
}

// The cases are named by their index because their descriptions hold spaces and colons, which
// GoogleTest does not allow in test names.
INSTANTIATE_TEST_SUITE_P(Kinds, DatabaseFailures, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<Failure>& i) { return std::to_string(i.index); });

// A change a rule of the file refuses is told in plain words naming the
// file: a duplicate names its table and column (the screens look for the
// column), a trigger's refusal quotes the trigger's own words, a commit the
// file refuses says that nothing was stored; never the engine's words or the
// statement.
TEST_F(DatabaseFailures, RefusedChangesAreToldInPlainWordsNamingTheFile)
{
    // Begins a sentence as it stands. The duplicate cases use mid(4), which drops the four
    // characters of "The ", to place it after "of the".
    const QString file = "The database file \"" + QDir::toNativeSeparators(path) + "\"";
    const struct {
        const char* what;
        std::function<void(db::Database&)> step;
        // The full extended code, not its low byte. All four share the primary code 19 for a
        // broken constraint: 2067 is 8 * 256 + 19, 1811 is 7 * 256 + 19 and 531 is 2 * 256 + 19.
        int code;
        QString sentence;
    } cases[] = {
        {"a duplicate",
         [](db::Database& d) {
             // The three rows differ in AdmNo, so the index itself is accepted and the insert
             // after it is what fails.
             d.exec("CREATE UNIQUE INDEX MarksAdmNo ON Marks (AdmNo)");
             d.exec("INSERT INTO Marks (AdmNo, Mark) VALUES (?, ?)", {"A1", 5});
         },
         2067,
         "The table Marks of the " + file.mid(4) +
             " already holds a row with this AdmNo, so nothing was stored. Two rows cannot have the same AdmNo: "
             "change it, then try again."},
        {"a duplicate of two columns",
         [](db::Database& d) {
             // Here the pair has to repeat: A1 with 10 is the first row, while A1 with 5 would be
             // let in. The sentence names both columns in the index's order.
             d.exec("CREATE UNIQUE INDEX MarksAdmNoMark ON Marks (AdmNo, Mark)");
             d.exec("INSERT INTO Marks (AdmNo, Mark) VALUES (?, ?)", {"A1", 10});
         },
         2067,
         "The table Marks of the " + file.mid(4) +
             " already holds a row with this AdmNo and Mark, so nothing was stored. Two rows cannot have the same "
             "AdmNo and Mark: change it, then try again."},
        {"a trigger of the file",
         [](db::Database& d) {
             // The trigger's text comes back in quotes in the expected sentence. ABORT undoes the
             // statement that set the trigger off.
             d.exec("CREATE TRIGGER NoMarks BEFORE UPDATE ON Marks BEGIN SELECT RAISE(ABORT, 'marks are closed'); END");
             d.exec("UPDATE Marks SET Mark = 1");
         },
         1811,
         file + " refused the change (\"marks are closed\"), so nothing was stored. Ask whoever looks after this "
                "computer why the file refuses it."},
        {"a commit refused",
         [](db::Database& d) {
             // Declared before the transaction, so it is destroyed after it: commits are still
             // being refused while t ends without having been committed.
             testing_support::RefusedCommits refused(d);
             db::Transaction t(d);
             // Runs without error; the refusal is expected at commit(), and the marks read
             // afterwards show that this change was undone.
             d.exec("UPDATE Marks SET Mark = 1");
             t.commit();
         },
         531,
         file + " refused the change, so nothing was stored. Check what was typed and try again; if it is refused "
                "again, tell whoever looks after this computer."},
    };
    // The cases share one file and run in turn, so each has to leave the table as it found it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db::Database d(path);
        // Catches the error itself instead of going through ui::guarded(), so code and description
        // are checked without the heading around them.
        try {
            c.step(d);
            // Reached when the step throws nothing, which means that the file took the change.
            ADD_FAILURE() << "stored";
        } catch (const db::Error& e) {
            EXPECT_EQ(e.code(), c.code);
            EXPECT_EQ(e.description(), c.sentence);
            for (const char* words : {"constraint", "UNIQUE", "INSERT", "UPDATE", "COMMIT"})
                EXPECT_FALSE(e.description().contains(words)) << words;
        }
        // Shows that the connection still works after the failure and that nothing was kept: a
        // stored duplicate of the first case would give "10,20,30,5".
        EXPECT_EQ(d.scalar("SELECT group_concat(Mark) FROM Marks").toString(), "10,20,30");
        // Rules made by a step are stored in the file and would decide later cases: a trigger left
        // behind would stop the update before the refused commit is reached. IF EXISTS is needed
        // because a case creates at most one of the three.
        d.exec("DROP INDEX IF EXISTS MarksAdmNo");
        d.exec("DROP INDEX IF EXISTS MarksAdmNoMark");
        d.exec("DROP TRIGGER IF EXISTS NoMarks");
    }
}

// A file without a table the program reads or writes (damaged, or made by
// another version of the program) is told in one sentence naming the table,
// not in the engine's words, whatever the step was; nothing is changed.
TEST_F(DatabaseFailures, AMissingTableIsToldInOneSentenceAndNothingIsChanged)
{
    {
        db::Database d(path);
        // Gives the transaction case a table it can write to before it reaches the missing one.
        d.exec("CREATE TABLE Notes (AdmNo TEXT)");
        d.exec("DROP TABLE Marks");
    }
    // Taken once the block above has closed its connection, so the removal of the table is part of
    // the starting state.
    const QByteArray before = bytesOf(path);
    const QString sentence = "The database file \"" + QDir::toNativeSeparators(path) +
                             "\" lacks the table Marks that this program needs: the file is damaged or comes from "
                             "another version of the program, and nothing was changed. Restore the file from a "
                             "backup copy.";
    const std::pair<const char*, std::function<void(db::Database&)>> steps[] = {
        {"a read", [](db::Database& d) { d.scalar("SELECT sum(Mark) FROM Marks"); }},
        {"a read of many rows", [](db::Database& d) { d.readRows("SELECT * FROM Marks", {}, [](auto&&) {}); }},
        {"a save", [](db::Database& d) { d.exec("UPDATE Marks SET Mark = 1 WHERE AdmNo = ?", {"A1"}); }},
        {"a save in a transaction",
         [](db::Database& d) {
             db::Transaction t(d);
             // Succeeds, so there is something to undo when the next statement fails. If this row
             // stayed, the comparison of the file's bytes would show it.
             d.exec("INSERT INTO Notes VALUES ('A1')");
             d.exec("INSERT INTO Marks (AdmNo) VALUES ('A1')");
             t.commit();
         }},
    };
    for (const auto& [name, step] : steps) {
        // A new recorder for each step, so the list compared below holds the messages of that step
        // alone.
        ui::MessageRecorder messages;
        {
            // The inner block closes the connection before the file's bytes are compared.
            db::Database d(path);
            EXPECT_FALSE(ui::guarded("Student Profile : Save", [&] { step(d); })) << name;
        }
        // Compares the whole list, which also rules out a second message. The number 1 is the
        // engine's general error, which the last test expects to be told as an unexpected failure,
        // so the number alone cannot select this sentence.
        EXPECT_EQ(messages.texts(), QStringList{"Student Profile : Save\nError No: 1\nError Description: " + sentence})
            << name;
        EXPECT_EQ(bytesOf(path), before) << name;
    }
}

// A file whose table lacks a column the program reads or writes is told the
// same way, naming the column and, where the statement tells it, its table;
// nothing is changed. A column name in double quotes is never read as a text
// that spells it.
TEST_F(DatabaseFailures, AMissingColumnIsToldInOneSentenceAndNothingIsChanged)
{
    {
        db::Database d(path);
        // Has no column Note either, so the reads that join both tables cannot find the name in
        // the other one.
        d.exec("CREATE TABLE Notes (AdmNo TEXT, Line TEXT)");
        d.exec("ALTER TABLE Marks DROP COLUMN Note");
    }
    const QByteArray before = bytesOf(path);
    // The argument carries the table too where it is expected: "Note of the table Marks", or just
    // "Note" when two tables are read and the name stands alone.
    const auto sentence = [&](const QString& missing) {
        return "The database file \"" + QDir::toNativeSeparators(path) + "\" lacks the column " + missing +
               " that this program needs: the file is damaged or comes from another version of the program, and "
               "nothing was changed. Restore the file from a backup copy.";
    };
    // The quoted names matter because SQLite may take a double-quoted name that matches no column
    // for a text: the read would then succeed and return the word Note for each row.
    const struct {
        const char* name;
        std::function<void(db::Database&)> step;
        QString missing;
    } steps[] = {
        {"a read", [](db::Database& d) { d.scalar("SELECT Note FROM Marks WHERE AdmNo = ?", {"A1"}); },
         "Note of the table Marks"},
        {"a read of the name in quotes", [](db::Database& d) { d.scalar("SELECT \"Note\" FROM Marks"); },
         "Note of the table Marks"},
        {"a read of many rows",
         [](db::Database& d) { d.readRows("SELECT AdmNo, \"Note\" FROM \"Marks\"", {}, [](auto&&) {}); },
         "Note of the table Marks"},
        {"a read of two tables, the column named with its table",
         [](db::Database& d) { d.scalar("SELECT Marks.Note FROM Marks JOIN Notes ON Notes.AdmNo = Marks.AdmNo"); },
         "Note of the table Marks"},
        {"a read of two tables", [](db::Database& d) { d.scalar("SELECT Note FROM Marks, Notes"); }, "Note"},
        {"a save", [](db::Database& d) { d.exec("UPDATE Marks SET Note = ? WHERE AdmNo = ?", {"x", "A1"}); },
         "Note of the table Marks"},
        {"a save of a row", [](db::Database& d) { db::RowUpdate(d, "Marks", {"Note"}).run(1); },
         "Note of the table Marks"},
        {"an added row in a transaction",
         [](db::Database& d) {
             db::Transaction t(d);
             // Goes through before the next insert fails, so the byte comparison also checks that
             // the transaction is undone as a whole.
             d.exec("INSERT INTO Notes VALUES ('A1', 'x')");
             d.exec("INSERT INTO Marks (AdmNo, Note) VALUES ('A1', 'x')");
             t.commit();
         },
         "Note of the table Marks"},
        {"a field of a table's data control",
         [](db::Database& d) {
             // Local to the step and given a pointer to d, so it is gone before the connection is.
             // Database and table are set before refresh(), and the missing column is asked for
             // last.
             db::DataControl c;
             c.setDatabase(&d);
             c.setTable("Marks");
             c.refresh();
             c.field("Note");
         },
         "Note of the table Marks"},
    };
    for (const auto& [name, step, missing] : steps) {
        ui::MessageRecorder messages;
        {
            db::Database d(path);
            EXPECT_FALSE(ui::guarded("Student Profile : Save", [&] { step(d); })) << name;
        }
        EXPECT_EQ(messages.texts(),
                  QStringList{"Student Profile : Save\nError No: 1\nError Description: " + sentence(missing)})
            << name;
        EXPECT_EQ(bytesOf(path), before) << name;
    }
}

// Extended codes are told by their primary code; what did not happen follows
// the step: a read, a write, or opening the file. Every code is told in plain
// words naming the file, one without a sentence of its own too.
TEST(DatabaseFailureWords, ExtendedCodesAndTheStepDecideTheSentence)
{
    // The sentence has two parts: the code picks the cause and the remedy, the access picks the
    // outcome. 261 is 256 + 5 and 517 is 2 * 256 + 5, so both tell of a busy file, one ending in
    // "could not be read", the other in "nothing was stored".
    const struct {
        // Text, because QSqlError carries the engine's code as a string. The empty one marks a
        // failure that brings no code at all.
        const char* code;
        db::Access access;
        const char* sentence;
    } cases[] = {
        {"261", db::Access::Read,
         "The database file \"/s/CCE Database.db\" is in use by another program, so it could not be read. Try again "
         "when the other program has finished."},
        {"517", db::Access::Write,
         "The database file \"/s/CCE Database.db\" is in use by another program, so nothing was stored. Try again "
         "when the other program has finished."},
        {"6", db::Access::Open,
         "The database file \"/s/CCE Database.db\" is in use by another program, so it could not be opened. Try "
         "again when the other program has finished."},
        {"1032", db::Access::Write,
         "The database file \"/s/CCE Database.db\" can be read but not changed by this user account, so nothing "
         "was stored. Ask whoever looks after this computer to let this account change the file and the folder it "
         "is in."},
        {"14", db::Access::Open,
         "The database file \"/s/CCE Database.db\" was not found, so it could not be opened. Restore the file from "
         "a backup copy into its folder."},
        {"13", db::Access::Write,
         "The disk that holds the database file \"/s/CCE Database.db\" is full, so nothing was stored. Make room "
         "on the disk, then try again."},
        // A failing disk, or a file or folder made unchangeable while the
        // program runs: every kind of I/O error the engine tells.
        {"778", db::Access::Write,
         "The disk could not read or write the database file \"/s/CCE Database.db\" (the file or its folder may "
         "have been made unchangeable, or the disk may be failing or gone), so nothing was stored. Check that the "
         "disk is there and that the file and its folder may be changed, then try again; if it happens again, copy "
         "the file to a sound disk or restore it from a backup copy."},
        {"266", db::Access::Read,
         "The disk could not read or write the database file \"/s/CCE Database.db\" (the file or its folder may "
         "have been made unchangeable, or the disk may be failing or gone), so it could not be read. Check that "
         "the disk is there and that the file and its folder may be changed, then try again; if it happens again, "
         "copy the file to a sound disk or restore it from a backup copy."},
        {"10", db::Access::Open,
         "The disk could not read or write the database file \"/s/CCE Database.db\" (the file or its folder may "
         "have been made unchangeable, or the disk may be failing or gone), so it could not be opened. Check that "
         "the disk is there and that the file and its folder may be changed, then try again; if it happens again, "
         "copy the file to a sound disk or restore it from a backup copy."},
        {"3", db::Access::Write,
         "The database file \"/s/CCE Database.db\" may not be used by this user account, so nothing was stored. "
         "Ask whoever looks after this computer to let this account read and change the file and the folder it is "
         "in."},
        {"7", db::Access::Read,
         "The computer ran out of memory while using the database file \"/s/CCE Database.db\", so it could not be "
         "read. Close other programs, then try again."},
        {"17", db::Access::Write,
         "The database file \"/s/CCE Database.db\" was changed by another program while this one was using it, "
         "so nothing was stored. Try again."},
        {"18", db::Access::Write,
         "A value is too large for the database file \"/s/CCE Database.db\", so nothing was stored. Shorten what "
         "was typed, then try again."},
        {"22", db::Access::Write,
         "The disk that holds the database file \"/s/CCE Database.db\" cannot hold a file that large, so nothing "
         "was stored. Move the installation to another disk, then try again."},
        {"1299", db::Access::Write,
         "The database file \"/s/CCE Database.db\" refused the change, so nothing was stored. Check what was typed "
         "and try again; if it is refused again, tell whoever looks after this computer."},
        // Codes without a sentence of their own, and a failure without one.
        {"1", db::Access::Write,
         "The database file \"/s/CCE Database.db\" could not be used because of an unexpected failure, so nothing "
         "was stored. Try again; if it happens again, tell whoever looks after this computer."},
        {"4", db::Access::Read,
         "The database file \"/s/CCE Database.db\" could not be used because of an unexpected failure, so it could "
         "not be read. Try again; if it happens again, tell whoever looks after this computer."},
        {"21", db::Access::Open,
         "The database file \"/s/CCE Database.db\" could not be used because of an unexpected failure, so it could "
         "not be opened. Try again; if it happens again, tell whoever looks after this computer."},
        {"", db::Access::Read,
         "The database file \"/s/CCE Database.db\" could not be used because of an unexpected failure, so it could "
         "not be read. Try again; if it happens again, tell whoever looks after this computer."},
    };
    for (const auto& c : cases) {
        // The driver's and the engine's texts are markers: they are looked for below to make sure
        // that neither reaches the user.
        const QSqlError e(QStringLiteral("Unable to fetch row"), c.code[0] ? QStringLiteral("engine words") : QString(),
                          QSqlError::StatementError, QString::fromLatin1(c.code));
        // With an empty code the error holds a driver text and nothing else. The path is plain
        // text here; no such file is opened.
        const db::Error shown = db::failure(c.code[0] ? e : QSqlError(QStringLiteral("Driver not loaded"), {}),
                                            QStringLiteral("/s/CCE Database.db"), c.access);
        EXPECT_EQ(shown.description(), c.sentence) << c.code;
        // The extended code is kept whole, so 1032 stays 1032 although the sentence follows its
        // primary code 8. A failure without a code gets -1, the number the first table expects for
        // an empty or missing file.
        EXPECT_EQ(shown.code(), c.code[0] ? QString(c.code).toInt() : -1);
        for (const char* words : {"engine words", "Driver not loaded", "Unable to"})
            EXPECT_FALSE(shown.description().contains(words)) << c.code;
    }
}

} // namespace
