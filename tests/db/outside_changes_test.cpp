/*
 * Checks that one open connection keeps reading and writing correctly after a second connection to
 * the same SQLite file adds or drops columns or rewrites a row. The fixture fills a table through
 * `database`, reads it once there, then opens `other`. Each test changes the table through `other`
 * and checks what `database`, or a data control on it, then sees. The order matters: a change made
 * before that first read would not test stale knowledge of the table.
 */
#include "db/data_control.h"
#include "db/schema.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Googletest finds this by argument-dependent lookup, so it must stay in the global namespace with
// QString; inside the unnamed namespace below, failures would not print readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Another program (a second copy of a program, or a database tool) may change
// a table's columns while this program has the file open. The statements this
// connection runs next must see the table as it now is.
namespace {

class OutsideChangesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("t.db");
        database = std::make_unique<db::Database>(path, true);
        db::createTable(*database, {"Marks", {db::text("AdmNo"), db::number("Mark"), db::text("Note")}, {}});
        for (int i = 1; i <= 40; ++i)
            database->exec("INSERT INTO Marks (AdmNo, Mark, Note) VALUES (?, ?, ?)",
                           {QString("A%1").arg(i), i, QString("note %1").arg(i)});
        // This connection knows the table as it was.
        database->exec("SELECT * FROM Marks").next();
        other = std::make_unique<db::Database>(path);
    }
    // Every row of `sql` as "column=value" texts, in the order read.
    static QStringList rows(QSqlQuery q)
    {
        QStringList out;
        while (q.next()) {
            const QSqlRecord r = q.record();
            QStringList cells;
            // Names come from the record and values from the query by the same index, so a column
            // list out of step with the data shows up as a wrong pair.
            for (int i = 0; i < r.count(); ++i) cells << r.fieldName(i) + "=" + q.value(i).toString();
            out << cells.join(",");
        }
        return out;
    }
    // Declared before the connections because members are destroyed in reverse order: both
    // connections go before the directory is removed.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<db::Database> database, other;
};

TEST_F(OutsideChangesTest, ColumnsAddedOrDroppedElsewhereAreReadAsTheyNowAre)
{
    other->exec("ALTER TABLE Marks ADD COLUMN Grade TEXT DEFAULT 'B1'");
    other->exec("ALTER TABLE Marks ADD COLUMN Term NUMERIC DEFAULT 2");
    QStringList read = rows(database->exec("SELECT * FROM Marks WHERE AdmNo IN ('A1', 'A2') ORDER BY rowid"));
    EXPECT_EQ(read, (QStringList{"AdmNo=A1,Mark=1,Note=note 1,Grade=B1,Term=2",
                                 "AdmNo=A2,Mark=2,Note=note 2,Grade=B1,Term=2"}));

    // Note stood before Grade and Term, so both move one place left; values read by the old
    // positions would land under the wrong names.
    other->exec("ALTER TABLE Marks DROP COLUMN Note");
    read = rows(database->exec("SELECT rowid AS id, * FROM Marks WHERE AdmNo = ?", {"A3"}));
    EXPECT_EQ(read, (QStringList{"id=3,AdmNo=A3,Mark=3,Grade=B1,Term=2"}));
}

TEST_F(OutsideChangesTest, ATransactionsFirstReadSeesColumnsAddedElsewhere)
{
    other->exec("ALTER TABLE Marks ADD COLUMN Grade TEXT DEFAULT 'A2'");
    // Begun after the column is added, so the SELECT inside the transaction is this connection's
    // first statement to meet the new table.
    db::Transaction t(*database);
    EXPECT_EQ(rows(database->exec("SELECT * FROM Marks WHERE AdmNo = 'A7'")),
              (QStringList{"AdmNo=A7,Mark=7,Note=note 7,Grade=A2"}));
    database->exec("UPDATE Marks SET Grade = 'C1' WHERE AdmNo = 'A7'");
    t.commit();
    EXPECT_EQ(other->scalar("SELECT Grade FROM Marks WHERE AdmNo = 'A7'").toString(), "C1");
}

TEST_F(OutsideChangesTest, DataControlReadsAndWritesATableWhoseColumnsChangedElsewhere)
{
    db::DataControl dc;
    dc.setDatabase(database.get());
    dc.setTable("Marks", "Mark <= ?", {3}, "rowid");
    dc.refresh();
    other->exec("ALTER TABLE Marks ADD COLUMN Grade TEXT DEFAULT 'A1'");
    dc.refresh();
    EXPECT_EQ(dc.fieldNames(), (QStringList{"__rowid", "AdmNo", "Mark", "Note", "Grade"}));
    EXPECT_EQ(dc.recordCount(), 3);
    EXPECT_EQ(dc.text("Grade"), "A1");
    other->exec("ALTER TABLE Marks ADD COLUMN Term NUMERIC DEFAULT 1");
    // 0.5 still satisfies `Mark <= 3`, so the edited row stays within the control's filter when it
    // is read back.
    dc.setField("Mark", 0.5);
    dc.update();   // reads the stored row back
    EXPECT_EQ(dc.number("Mark"), 0.5);
    other->exec("ALTER TABLE Marks DROP COLUMN Term");
    dc.moveNext();
    dc.reloadCurrent();
    EXPECT_EQ(dc.text("AdmNo"), "A2");
    EXPECT_EQ(dc.text("Grade"), "A1");
}

} // namespace

namespace {

TEST_F(OutsideChangesTest, ReadingTheRowAgainNeverTakesAnotherStudentsRowWithItsRowid)
{
    db::DataControl dc;
    dc.setDatabase(database.get());
    dc.setTable("Marks", "AdmNo = ?", {"A5"});
    dc.refresh();
    const qint64 id = dc.rowid();
    // The rowid still exists but its row no longer satisfies `AdmNo = 'A5'`, so the reload must
    // keep the old values, A5 and 5, rather than show B9 and 99.
    other->exec("UPDATE Marks SET AdmNo = 'B9', Mark = 99 WHERE rowid = ?", {id});
    dc.reloadCurrent();
    EXPECT_EQ(dc.text("AdmNo"), "A5");
    EXPECT_EQ(dc.number("Mark"), 5);
    // With the filter satisfied again, the same reload must take the new mark, 55; this rules out
    // a reload that simply does nothing.
    other->exec("UPDATE Marks SET AdmNo = 'A5', Mark = 55 WHERE rowid = ?", {id});
    dc.reloadCurrent();
    EXPECT_EQ(dc.number("Mark"), 55);
}

} // namespace
