#include "db/data_control.h"
#include "db/schema.h"
#include "db/table_model.h"
#include "refused_commits.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

class DataControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        database = std::make_unique<db::Database>(dir.filePath("t.db"), true);
        db::createTable(*database, {"Marks",
                                    {db::text("StudentName"), db::text("ClassSec"), db::text("AdmNo"),
                                     db::number("Roll"), db::number("Mark", 0), db::text("Note")},
                                    {}});
        const QVariantList rows[] = {{"Asha", "9-A", "A1", 10, 5},
                                     {"Bela", "9-A", "A2", 2, 7},
                                     {"Chet", "9-B", "A3", 1, 9},
                                     {"Dev", "9-a", "A4", 9, 3}};
        for (const auto& r : rows)
            database->exec("INSERT INTO Marks (StudentName, ClassSec, AdmNo, Roll, Mark) VALUES (?,?,?,?,?)", r);
        dc.setDatabase(database.get());
        dc.setTable("Marks", "ClassSec = ?", {"9-A"}, "Roll, AdmNo, rowid");
        dc.refresh();
    }
    QStringList names()
    {
        QStringList out;
        for (int i = 0; i < dc.recordCount(); ++i) out << dc.fieldAt(i, "StudentName").toString();
        return out;
    }
    QTemporaryDir dir;
    std::unique_ptr<db::Database> database;
    db::DataControl dc;
};

TEST_F(DataControlTest, ClassSectionIgnoresCaseAndRollsSortAsNumbers)
{
    EXPECT_EQ(names(), (QStringList{"Bela", "Dev", "Asha"}));   // rolls 2, 9, 10
    EXPECT_EQ(dc.text("studentname"), "Bela");                  // field names ignore case
}

TEST_F(DataControlTest, CursorWalksToEofAndBackToBof)
{
    EXPECT_FALSE(dc.bof());
    EXPECT_TRUE(dc.moveNext());
    EXPECT_TRUE(dc.moveNext());
    EXPECT_TRUE(dc.moveNext());
    EXPECT_TRUE(dc.eof());
    EXPECT_TRUE(dc.field("StudentName").isNull());   // no current row
    EXPECT_FALSE(dc.moveNext());
    EXPECT_TRUE(dc.moveLast());
    EXPECT_EQ(dc.text("StudentName"), "Asha");
    dc.moveFirst();
    EXPECT_TRUE(dc.movePrevious());
    EXPECT_TRUE(dc.bof());
    EXPECT_FALSE(dc.movePrevious());
    EXPECT_THROW(dc.setField("Mark", 1), db::Error);
    EXPECT_THROW(dc.field("NoSuchColumn"), db::Error);
}

TEST_F(DataControlTest, NullFieldsStayNull)
{
    EXPECT_TRUE(dc.field("Note").isNull());
    EXPECT_FALSE(dc.field("Mark").isNull());
}

TEST_F(DataControlTest, UpdateStoresOnlyEditedFieldsOfCurrentRow)
{
    dc.moveTo(1);
    dc.setField("Mark", "8.5");
    EXPECT_TRUE(dc.isDirty());
    EXPECT_EQ(dc.field("Mark").toString(), "8.5");
    // Someone else changes another column of the same row meanwhile.
    database->exec("UPDATE Marks SET Note='kept' WHERE AdmNo='A4'");
    dc.update();
    EXPECT_FALSE(dc.isDirty());
    EXPECT_DOUBLE_EQ(database->scalar("SELECT Mark FROM Marks WHERE AdmNo='A4'").toDouble(), 8.5);
    EXPECT_EQ(database->scalar("SELECT Note FROM Marks WHERE AdmNo='A4'").toString(), "kept");
    EXPECT_EQ(dc.field("Mark").typeId(), QMetaType::Double);   // read back with the column's affinity
    EXPECT_EQ(database->scalar("SELECT count(*) FROM Marks WHERE Mark=8.5").toInt(), 1);
}

TEST_F(DataControlTest, AddAndDeleteByRowid)
{
    dc.addRow({{"StudentName", "Esha"}, {"ClassSec", "9-A"}, {"AdmNo", "A5"}, {"Roll", 11}});
    EXPECT_EQ(dc.recordCount(), 4);
    EXPECT_EQ(dc.text("StudentName"), "Esha");
    EXPECT_DOUBLE_EQ(dc.number("Mark"), 0);   // the table's default
    dc.moveFirst();
    dc.deleteCurrent();   // Bela
    EXPECT_EQ(names(), (QStringList{"Dev", "Asha", "Esha"}));
    EXPECT_EQ(dc.text("StudentName"), "Dev");
    EXPECT_EQ(database->scalar("SELECT count(*) FROM Marks").toInt(), 4);
    EXPECT_EQ(database->scalar("SELECT count(*) FROM Marks WHERE AdmNo='A2'").toInt(), 0);
    dc.moveLast();
    dc.deleteCurrent();
    EXPECT_EQ(dc.text("StudentName"), "Asha");   // the new last row
}

TEST_F(DataControlTest, HeldRowWhoseRowidWasReusedIsNeverWritten)
{
    dc.moveTo(1);   // Dev, A4
    const qint64 id = dc.rowid();
    // Elsewhere: Dev is deleted and another student takes the same rowid.
    database->exec("DELETE FROM Marks WHERE AdmNo='A4'");
    database->exec("INSERT INTO Marks (rowid, StudentName, ClassSec, AdmNo, Roll) VALUES (?, 'Zed', '8-B', 'Z9', 1)",
                   {id});
    dc.setField("Mark", 99);
    EXPECT_THROW(dc.update(), db::Error);
    EXPECT_TRUE(database->scalar("SELECT Mark FROM Marks WHERE AdmNo='Z9'").isNull() ||
                database->scalar("SELECT Mark FROM Marks WHERE AdmNo='Z9'").toDouble() == 0);
    dc.cancelUpdate();
    EXPECT_THROW(dc.deleteCurrent(), db::Error);
    EXPECT_EQ(database->scalar("SELECT count(*) FROM Marks WHERE AdmNo='Z9'").toInt(), 1);
    // A row deleted without a successor: the write fails instead of reporting success.
    dc.moveTo(0);
    database->exec("DELETE FROM Marks WHERE AdmNo='A2'");
    EXPECT_THROW(dc.updateFields({{"Mark", 1}}), db::Error);
}

// A student moved to another class-section since the rows were read (by
// another screen or program) is no longer the row the screen shows.
TEST_F(DataControlTest, HeldRowMovedToAnotherClassSectionIsNeverWritten)
{
    dc.moveTo(1);   // Dev, A4, 9-A
    database->exec("UPDATE Marks SET ClassSec='9-B' WHERE AdmNo='A4'");
    dc.setField("Mark", 99);
    try {
        dc.update();
        ADD_FAILURE() << "the moved row was written";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.description().contains("no longer stored as it was read")) << e.description().toStdString();
    }
    dc.cancelUpdate();
    EXPECT_THROW(dc.deleteCurrent(), db::Error);
    EXPECT_EQ(database->scalar("SELECT count(*) FROM Marks WHERE AdmNo='A4' AND ClassSec='9-B' AND "
                               "(Mark IS NULL OR Mark <> 99)")
                  .toInt(),
              1);
    // Only the letter case changed: still the same class-section.
    database->exec("UPDATE Marks SET ClassSec='9-a' WHERE AdmNo='A2'");
    dc.moveTo(0);
    EXPECT_NO_THROW(dc.updateFields({{"Mark", 7}}));
    EXPECT_DOUBLE_EQ(database->scalar("SELECT Mark FROM Marks WHERE AdmNo='A2'").toDouble(), 7);
}

TEST_F(DataControlTest, LeaveCheckDecidesAboutUnsavedEdits)
{
    dc.setField("Mark", 1);
    dc.setLeaveCheck([] { return false; });
    EXPECT_FALSE(dc.moveNext());
    EXPECT_EQ(dc.position(), 0);
    EXPECT_DOUBLE_EQ(dc.number("Mark"), 1);   // edit still pending
    dc.setLeaveCheck({});                      // without a check the edit is stored
    EXPECT_TRUE(dc.moveNext());
    EXPECT_DOUBLE_EQ(database->scalar("SELECT Mark FROM Marks WHERE AdmNo='A2'").toDouble(), 1);
}

// A leave check that refuses the store but has dropped the edits itself (the
// row shows what is stored again) leaves nothing to lose: every move goes on
// without asking whether to discard, and nothing is written. A check that
// keeps the edits asks, and No keeps the row.
TEST_F(DataControlTest, ARefusalThatDroppedItsOwnEditsMovesOnWithoutAQuestion)
{
    const struct Move {
        const char* what;
        std::function<bool(db::DataControl&)> act;
        int to;
    } moves[] = {
        {"next", [](db::DataControl& c) { return c.moveNext(); }, 2},
        {"previous", [](db::DataControl& c) { return c.movePrevious(); }, 0},
        {"first", [](db::DataControl& c) { return c.moveFirst(); }, 0},
        {"last", [](db::DataControl& c) { return c.moveLast(); }, 2},
        {"to a row", [](db::DataControl& c) { return c.moveTo(0); }, 0},
        {"find", [](db::DataControl& c) { return c.findFirst("AdmNo", "A1"); }, 2},
    };
    for (const bool drops : {true, false})
        for (const Move& m : moves) {
            SCOPED_TRACE(std::string(m.what) + (drops ? ", edits dropped by the check" : ", edits kept"));
            dc.refresh();
            dc.setLeaveCheck({});
            ASSERT_TRUE(dc.moveTo(1));   // Dev, between Bela and Asha
            int asked = 0;
            dc.setLeaveCheck([&] {
                if (drops) dc.cancelUpdate();
                return false;
            });
            dc.setDiscardCheck([&] {
                ++asked;
                return false;
            });
            dc.setField("Mark", 8);
            EXPECT_EQ(m.act(dc), drops);
            EXPECT_EQ(asked, drops ? 0 : 1);
            EXPECT_EQ(dc.position(), drops ? m.to : 1);
            EXPECT_EQ(dc.isDirty(), !drops);
            EXPECT_DOUBLE_EQ(database->scalar("SELECT Mark FROM Marks WHERE AdmNo = 'A4'").toDouble(), 3);
            dc.cancelUpdate();
        }
}

TEST_F(DataControlTest, TransactionRollbackLeavesNothingWritten)
{
    try {
        db::Transaction tx(*database);
        dc.updateFields({{"Mark", 99}});
        dc.addRow({{"StudentName", "X"}, {"ClassSec", "9-A"}, {"AdmNo", "X1"}, {"Roll", 50}});
        database->exec("INSERT INTO NoSuchTable VALUES (1)");
        tx.commit();
    } catch (const db::Error& e) {
        EXPECT_NE(QString(e.what()).indexOf("NoSuchTable"), -1);
    }
    EXPECT_EQ(database->scalar("SELECT count(*) FROM Marks WHERE Mark=99 OR AdmNo='X1'").toInt(), 0);
    {
        db::Transaction tx(*database);
        dc.moveFirst();
        dc.updateFields({{"Mark", 42}});
        tx.commit();
    }
    EXPECT_EQ(database->scalar("SELECT count(*) FROM Marks WHERE Mark=42").toInt(), 1);
}

// A click's store rolled back, wherever the rollback comes from: the file
// refuses the commit (a full disk, a file made unchangeable), or a later
// write of the same click fails after the row's own write went through.
struct Rollback {
    const char* what;
    // Runs `write` (the row's write) and the rest of the click in one
    // transaction that is rolled back; throws as the click would.
    std::function<void(db::Database&, const std::function<void()>&)> click;
};
const Rollback kRollbacks[] = {
    {"the commit refused",
     [](db::Database& d, const std::function<void()>& write) {
         testing_support::RefusedCommits refused(d);
         ASSERT_TRUE(refused.active(1));
         db::Transaction t(d);
         write();
         t.commit();
     }},
    {"a later write failed",
     [](db::Database& d, const std::function<void()>& write) {
         db::Transaction t(d);
         write();
         d.exec("INSERT INTO NoSuchTable VALUES (1)");
         t.commit();
     }},
};

// What update() wrote is stored only when the transaction commits: rolled
// back, the row shows again what is stored, its edits are pending again as
// typed (a leave check that stores through the same transaction refuses,
// and the move asks), and once the trouble is gone they are stored.
TEST_F(DataControlTest, ARolledBackStoreGivesTheEditsBack)
{
    for (const Rollback& r : kRollbacks) {
        SCOPED_TRACE(r.what);
        dc.refresh();
        ASSERT_TRUE(dc.moveTo(1));   // Dev, mark 3
        dc.setField("Mark", "8");
        dc.setField("Note", "late");
        EXPECT_THROW(r.click(*database, [&] { dc.update(); }), db::Error);
        EXPECT_EQ(database->scalar("SELECT Mark || '/' || ifnull(Note, '-') FROM Marks WHERE AdmNo = 'A4'").toString(),
                  "3/-");
        EXPECT_TRUE(dc.isDirty());
        EXPECT_EQ(dc.dirtyFields(), (QStringList{"Mark", "Note"}));
        EXPECT_EQ(dc.text("Mark"), "8");   // as typed, not as the column stored it
        EXPECT_EQ(dc.text("Note"), "late");
        EXPECT_EQ(dc.position(), 1);

        // A move whose store is rolled back so asks before anything is lost.
        int asked = 0;
        dc.setLeaveCheck([&] {
            try {
                r.click(*database, [&] { dc.update(); });
            } catch (const db::Error&) {
                return false;
            }
            return true;
        });
        dc.setDiscardCheck([&] {
            ++asked;
            return false;
        });
        EXPECT_FALSE(dc.moveNext());
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(dc.position(), 1);
        EXPECT_EQ(dc.text("Mark"), "8");

        // The row held is the row as stored: Cancel shows it.
        dc.setLeaveCheck({});
        dc.setDiscardCheck({});
        dc.cancelUpdate();
        EXPECT_EQ(dc.text("Mark"), "3");
        EXPECT_TRUE(dc.field("Note").isNull());

        // With the trouble gone, the next store stores what was typed.
        dc.setField("Mark", "8");
        {
            db::Transaction t(*database);
            dc.update();
            t.commit();
        }
        EXPECT_FALSE(dc.isDirty());
        EXPECT_EQ(database->scalar("SELECT Mark FROM Marks WHERE AdmNo = 'A4'").toInt(), 8);
        database->exec("UPDATE Marks SET Mark = 3 WHERE AdmNo = 'A4'");
    }
}

// Edits dropped after their write (the user discarded them, or the row was
// read again) are not given back by the rollback; the row shows what is
// stored.
TEST_F(DataControlTest, ARollbackGivesBackNoEditDroppedSince)
{
    for (const Rollback& r : kRollbacks)
        for (const bool reread : {false, true}) {
            SCOPED_TRACE(std::string(r.what) + (reread ? ", the row read again" : ", the edits cancelled"));
            dc.refresh();
            dc.setField("Mark", 8);
            EXPECT_THROW(r.click(*database,
                                 [&] {
                                     dc.update();
                                     if (reread) dc.reloadCurrent();
                                     else dc.cancelUpdate();
                                 }),
                         db::Error);
            EXPECT_FALSE(dc.isDirty());
            EXPECT_EQ(dc.text("Mark"), "7");   // Bela's as stored
        }
}

// A row added or deleted in a transaction rolled back is not held either:
// the added row goes, the deleted one comes back where it stood, shown.
// What the program set for a store (a total worked out, a copy) is no typed
// work: a rollback gives back what the user typed only, and a copy of the
// program's own leaves nothing pending.
TEST_F(DataControlTest, ARollbackGivesBackTypedEditsAloneNeverWhatTheProgramSet)
{
    for (const Rollback& r : kRollbacks) {
        SCOPED_TRACE(r.what);
        dc.refresh();
        ASSERT_TRUE(dc.moveTo(1));   // Dev, mark 3
        dc.setField("Mark", 8);
        {
            const db::DataControl::Computing computing(dc);
            dc.setField("Note", "worked out");
            dc.setField("Mark", 8);   // typed first: still the user's
        }
        EXPECT_THROW(r.click(*database, [&] { dc.update(); }), db::Error);
        EXPECT_EQ(dc.dirtyFields(), QStringList{"Mark"});
        EXPECT_TRUE(dc.field("Note").isNull());

        dc.cancelUpdate();
        EXPECT_THROW(r.click(*database, [&] { dc.updateFields({{"Mark", 0}, {"Note", "copied"}}); }), db::Error);
        EXPECT_FALSE(dc.isDirty());
        EXPECT_EQ(dc.text("Mark"), "3");
        EXPECT_EQ(database->scalar("SELECT Mark || '/' || ifnull(Note, '-') FROM Marks WHERE AdmNo = 'A4'").toString(),
                  "3/-");
    }
}

TEST_F(DataControlTest, ARollbackTakesBackRowsAddedAndDeleted)
{
    for (const Rollback& r : kRollbacks) {
        SCOPED_TRACE(r.what);
        dc.refresh();
        ASSERT_TRUE(dc.moveTo(1));
        EXPECT_THROW(r.click(*database,
                             [&] {
                                 dc.addRow({{"StudentName", "Eli"}, {"ClassSec", "9-A"}, {"AdmNo", "A5"}, {"Roll", 20}});
                             }),
                     db::Error);
        EXPECT_EQ(names(), (QStringList{"Bela", "Dev", "Asha"}));
        EXPECT_EQ(dc.position(), 1);
        EXPECT_FALSE(dc.isDirty());

        int shown = 0;
        const auto counting = QObject::connect(&dc, &db::DataControl::currentChanged, [&] { ++shown; });
        EXPECT_THROW(r.click(*database, [&] { dc.deleteCurrent(); }), db::Error);
        QObject::disconnect(counting);
        EXPECT_EQ(names(), (QStringList{"Bela", "Dev", "Asha"}));
        EXPECT_EQ(dc.text("StudentName"), "Dev");
        EXPECT_EQ(shown, 2);   // the next row, then Dev again
        EXPECT_EQ(database->scalar("SELECT count(*) FROM Marks").toInt(), 4);
        // The row put back is written as any other.
        dc.updateFields({{"Mark", 4}});
        EXPECT_EQ(database->scalar("SELECT Mark FROM Marks WHERE AdmNo = 'A4'").toInt(), 4);
        database->exec("UPDATE Marks SET Mark = 3 WHERE AdmNo = 'A4'");
    }
}

// A control gone before the transaction ends is not called back.
TEST_F(DataControlTest, AControlGoneBeforeTheRollbackIsLeftAlone)
{
    {
        db::Transaction t(*database);
        {
            db::DataControl other;
            other.setDatabase(database.get());
            other.setTable("Marks");
            other.refresh();
            other.updateFields({{"Mark", 1}});
        }
    }
    EXPECT_EQ(database->scalar("SELECT count(*) FROM Marks WHERE Mark = 1").toInt(), 0);
}

TEST_F(DataControlTest, ReadOnlyQueryRefusesRowOperations)
{
    db::DataControl ro;
    ro.setDatabase(database.get());
    ro.setQuery("SELECT StudentName FROM Marks ORDER BY Roll");
    ro.refresh();
    EXPECT_EQ(ro.recordCount(), 4);
    EXPECT_THROW(ro.updateFields({{"StudentName", "Z"}}), db::Error);
    EXPECT_THROW(ro.deleteCurrent(), db::Error);
}

TEST_F(DataControlTest, IdentifiersFromTextAreRefused)
{
    EXPECT_THROW(db::quoteIdent("Mark; DROP TABLE Marks"), db::Error);
    EXPECT_THROW(dc.updateFields({{"Mark\"=0 --", 1}}), db::Error);
    EXPECT_EQ(db::quoteIdent("FA1Sub1Total"), "\"FA1Sub1Total\"");
}

TEST_F(DataControlTest, GridModelCommitsThroughTheScreensCheck)
{
    db::DataControlModel model(&dc);
    model.setColumns({{"StudentName", "Name", false}, {"Mark", "Mark [10]", true}});
    model.setCommit([&](int row, const QString& field, const QVariant& v) {
        if (v.toDouble() > 10) return false;
        dc.moveTo(row);
        dc.updateFields({{field, v}});
        return true;
    });
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Mark [10]");
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(2, 1), 11, Qt::EditRole));
    EXPECT_TRUE(model.setData(model.index(2, 1), 6, Qt::EditRole));
    EXPECT_DOUBLE_EQ(database->scalar("SELECT Mark FROM Marks WHERE AdmNo='A1'").toDouble(), 6);
}

// Two windows (two connections, as two running programs have) on one marks
// row whose total sums three activities. Window B stores its work first;
// window A, still showing the row as it read it, then saves as a screen
// does: the row brought up to date, the total worked out on it, and what
// differs from what is stored written.
class TwoWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("two.db");
        a = std::make_unique<db::Database>(path, true);
        db::createTable(*a, {"Marks",
                             {db::text("AdmNo"), db::text("ClassSec"), db::number("Project"),
                              db::number("WrittenTest"), db::number("Oral"), db::number("Total"), db::text("Note")},
                             {}});
        a->exec("INSERT INTO Marks (AdmNo, ClassSec, Project, WrittenTest, Oral, Total, Note) "
                "VALUES ('A1', '9-A', 6, 8, 3, 17, 'first')");
        b = std::make_unique<db::Database>(path);
        for (auto [control, database] : {std::pair{&inA, a.get()}, std::pair{&inB, b.get()}}) {
            control->setDatabase(database);
            control->setTable("Marks", "ClassSec = ?", {"9-A"});
            control->refresh();
        }
    }
    // A screen's save: what was typed is on the row already.
    static void save(db::DataControl& c)
    {
        db::Transaction t(*c.database());
        c.rebase();
        {
            const db::DataControl::Computing computing(c);
            c.setField("Total", c.number("Project") + c.number("WrittenTest") + c.number("Oral"));
        }
        c.update();
        t.commit();
    }
    QVariantList stored(const QString& columns = "Project, WrittenTest, Oral, Total, Note")
    {
        QSqlQuery q = a->exec("SELECT " + columns + " FROM Marks");
        QVariantList out;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i) out << q.value(i);
        return out;
    }
    QTemporaryDir dir;
    std::unique_ptr<db::Database> a, b;
    db::DataControl inA, inB;
};

// What B stores first, what A then types, and whether A's save is refused:
// only over a field A typed that B stored anew. Otherwise both are stored and
// the total sums the marks as they then stand.
TEST_F(TwoWindowsTest, ASaveIsRefusedOnlyOverAFieldTypedHereThatAnotherWindowStoredAnew)
{
    const struct Case {
        const char* what;
        QVariantMap byB;
        QVariantMap byA;
        bool refused;
        QVariantList after;   // Project, WrittenTest, Oral, Total, Note
    } cases[] = {
        {"another mark the total sums", {{"WrittenTest", 5}}, {{"Project", 7}}, false, {7, 5, 3, 15, "first"}},
        {"the same mark", {{"Project", 4}}, {{"Project", 7}}, true, {4, 8, 3, 17, "first"}},
        {"the same mark, to what A types", {{"Project", 7}}, {{"Project", 7}}, true, {7, 8, 3, 17, "first"}},
        {"a total out of step", {{"Total", 99}}, {{"Project", 7}}, false, {7, 8, 3, 18, "first"}},
        {"a column no save works from", {{"Note", "second"}}, {{"Project", 7}}, false, {7, 8, 3, 18, "second"}},
        {"the same number written otherwise", {{"Project", 6.0}}, {{"Project", 7}}, false, {7, 8, 3, 18, "first"}},
        {"nothing typed in A", {{"Oral", 9}}, {}, false, {6, 8, 9, 23, "first"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a->exec("UPDATE Marks SET Project = 6, WrittenTest = 8, Oral = 3, Total = 17, Note = 'first'");
        inA.refresh();
        inB.refresh();
        inB.updateFields(c.byB);
        for (auto it = c.byA.constBegin(); it != c.byA.constEnd(); ++it) inA.setField(it.key(), it.value());
        if (c.refused) {
            EXPECT_THROW(save(inA), db::RowChanged);
            EXPECT_FALSE(inA.isDirty());
        } else {
            EXPECT_NO_THROW(save(inA));
        }
        EXPECT_EQ(stored(), c.after);
        // A shows what is stored now.
        const QStringList columns{"Project", "WrittenTest", "Oral", "Total", "Note"};
        for (int i = 0; i < columns.size(); ++i)
            EXPECT_EQ(inA.text(columns[i]), c.after[i].toString()) << columns[i].toStdString();
    }
}

// An empty field holds no number: a 0 typed into it is a value, while the
// same number typed otherwise over a stored one is none.
TEST(SameValue, NumbersAreComparedAsNumbersAndAnEmptyFieldIsNoNumber)
{
    const struct {
        QVariant held, edit;
        bool same;
    } cases[] = {
        {85, "85.0", true},        {85, "085", true},         {85, "85.", true},       {33.5, "33.50", true},
        {85, 85.0, true},          {85, "86", false},         {33.5, "33.4", false},   {QVariant(), "", true},
        {QVariant(), "0", false},  {QVariant(), 0, false},    {QVariant(QMetaType::fromType<double>()), 0.0, false},
        {"abc", "abc", true},      {"abc", "ABC", false},     {"7", "7.0", false},     {0, QVariant(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::sameValue(c.held, c.edit), c.same)
            << c.held.toString().toStdString() << " / " << c.edit.toString().toStdString();
}

TEST_F(TwoWindowsTest, AZeroTypedIntoAnEmptyMarkIsStored)
{
    a->exec("UPDATE Marks SET Oral = NULL");
    inA.refresh();
    inA.setField("Oral", 0);
    save(inA);
    EXPECT_EQ(a->scalar("SELECT typeof(Oral) FROM Marks").toString(), "integer");
}

TEST_F(TwoWindowsTest, ARowDeletedElsewhereStillSaysItIsNoLongerStored)
{
    b->exec("DELETE FROM Marks");
    inA.setField("Project", 7);
    try {
        save(inA);
        ADD_FAILURE() << "a deleted row was written";
    } catch (const db::RowChanged&) {
        ADD_FAILURE() << "a deleted row reported as changed";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.description().contains("no longer stored as it was read")) << e.description().toStdString();
    }
    EXPECT_TRUE(inA.isDirty());   // nothing to show instead: the typed values stay
}

TEST_F(TwoWindowsTest, ARefusedMoveAsksWhetherToDiscardTheEdits)
{
    a->exec("INSERT INTO Marks (AdmNo, ClassSec, Project, WrittenTest, Oral, Total) VALUES ('A2', '9-A', 1, 2, 3, 6)");
    inA.refresh();
    inA.setLeaveCheck([] { return false; });   // the screen's save refuses
    int asked = 0;
    bool answer = false;
    inA.setDiscardCheck([&] {
        ++asked;
        return answer;
    });
    inA.setField("Project", 9);
    EXPECT_FALSE(inA.moveNext());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(inA.position(), 0);
    EXPECT_DOUBLE_EQ(inA.number("Project"), 9);   // No: kept as typed
    answer = true;
    EXPECT_TRUE(inA.moveNext());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(inA.text("AdmNo"), "A2");
    EXPECT_EQ(stored("Project"), QVariantList{6});   // Yes: dropped, nothing stored
    EXPECT_TRUE(inA.moveFirst());
    EXPECT_DOUBLE_EQ(inA.number("Project"), 6);
    EXPECT_EQ(asked, 2);   // nothing pending, nothing asked
}

} // namespace
