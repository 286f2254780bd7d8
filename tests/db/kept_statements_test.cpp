#include "db/database.h"

#include <QByteArray>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtGlobal>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <stdexcept>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A connection keeps the statements it runs compiled, and runs them again
// with new values: the rows each caller reads stay its own, a statement
// nobody reads holds no view of the file, and a "*" always stands for the
// table's columns as they are now.
namespace {

class KeptStatementsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("k.db");
        d = std::make_unique<db::Database>(path, true);
        d->exec("CREATE TABLE Marks (AdmNo TEXT, Mark NUMERIC, Note TEXT)");
        d->exec("CREATE UNIQUE INDEX MarksAdmNo ON Marks (AdmNo)");
        for (int i = 1; i <= 5; ++i)
            d->exec("INSERT INTO Marks (AdmNo, Mark, Note) VALUES (?, ?, ?)",
                    {QString("A%1").arg(i), i * 10 + i, QString("note %1").arg(i)});
    }
    static QStringList rows(QSqlQuery q)
    {
        QStringList out;
        while (q.next()) {
            const QSqlRecord r = q.record();
            QStringList cells;
            for (int i = 0; i < r.count(); ++i) cells << r.fieldName(i) + "=" + q.value(i).toString();
            out << cells.join(",");
        }
        return out;
    }
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<db::Database> d;
};

TEST_F(KeptStatementsTest, AStatementRunAgainIsNotCompiledAgain)
{
    const QString read = "SELECT Mark FROM Marks WHERE AdmNo = ?";
    const QString star = "SELECT * FROM Marks WHERE AdmNo = ?";
    const QString write = "UPDATE Marks SET Note = ? WHERE Mark > ?";
    QStringList got;
    got << d->scalar(read, {"A1"}).toString() << rows(d->exec(star, {"A2"}));
    got << QString::number(d->exec(write, {"first", 40}).numRowsAffected());
    const long long compiled = d->statementsPrepared();

    for (const char* adm : {"A3", "A5", "A9"}) got << d->scalar(read, {adm}).toString();
    got << rows(d->exec(star, {"A4"}));
    got << rows(d->exec(star, {"A1"}));
    got << QString::number(d->exec(write, {"again", 20}).numRowsAffected());
    EXPECT_EQ(d->statementsPrepared(), compiled);
    EXPECT_EQ(got, (QStringList{"11", "AdmNo=A2,Mark=22,Note=note 2", "2", "33", "55", "",
                                "AdmNo=A4,Mark=44,Note=first", "AdmNo=A1,Mark=11,Note=note 1", "4"}));
    EXPECT_EQ(rows(d->exec("SELECT Note FROM Marks ORDER BY AdmNo")),
              (QStringList{"Note=note 1", "Note=again", "Note=again", "Note=again", "Note=again"}));

    // An insert run again gives each row its own id.
    const QString insert = "INSERT INTO Marks (AdmNo, Mark) VALUES (?, ?)";
    EXPECT_EQ(d->exec(insert, {"B1", 1}).lastInsertId().toLongLong(), 6);
    EXPECT_EQ(d->exec(insert, {"B2", 2}).lastInsertId().toLongLong(), 7);
}

TEST_F(KeptStatementsTest, RowsBeingReadStayWhileTheSameStatementRunsInTheirLoop)
{
    const QString sql = "SELECT AdmNo, Mark FROM Marks WHERE Mark >= ? ORDER BY Mark";
    QSqlQuery outer = d->exec(sql, {30});
    QStringList seen;
    while (outer.next()) {
        QSqlQuery inner = d->exec(sql, {outer.value(1).toDouble() + 1});
        seen << outer.value(0).toString() + ">" + (inner.next() ? inner.value(0).toString() : QString("-"));
    }
    EXPECT_EQ(seen, (QStringList{"A3>A4", "A4>A5", "A5>-"}));
    // A query moved on reads on where it was.
    QSqlQuery a = d->exec(sql, {40});
    ASSERT_TRUE(a.next());
    QSqlQuery b = std::move(a);
    EXPECT_EQ(b.value(0).toString(), "A4");
    ASSERT_TRUE(b.next());
    EXPECT_EQ(b.value(0).toString(), "A5");
    EXPECT_FALSE(b.next());
}

TEST_F(KeptStatementsTest, AReadLeftUnfinishedHoldsNoViewOfTheFileOnceItsQueryIsGone)
{
    {
        QSqlQuery q = d->exec("SELECT AdmNo FROM Marks ORDER BY AdmNo");
        ASSERT_TRUE(q.next());
    }
    db::Database other(path);
    other.exec("UPDATE Marks SET Mark = 99 WHERE AdmNo = 'A1'");
    // A reader on an older view would keep the log from being emptied.
    EXPECT_TRUE(d->checkpoint());
    EXPECT_EQ(d->scalar("SELECT AdmNo FROM Marks ORDER BY Mark DESC").toString(), "A1");
}

TEST_F(KeptStatementsTest, AStarStandsForTheColumnsAsTheyAreNow)
{
    const QString sql = "SELECT * FROM Marks WHERE AdmNo = ?";
    EXPECT_EQ(rows(d->exec(sql, {"A1"})), (QStringList{"AdmNo=A1,Mark=11,Note=note 1"}));
    db::Database other(path);
    other.exec("ALTER TABLE Marks ADD COLUMN Grade TEXT DEFAULT 'B2'");
    EXPECT_EQ(rows(d->exec(sql, {"A1"})), (QStringList{"AdmNo=A1,Mark=11,Note=note 1,Grade=B2"}));
    d->exec("ALTER TABLE Marks DROP COLUMN Note");
    EXPECT_EQ(rows(d->exec(sql, {"A2"})), (QStringList{"AdmNo=A2,Mark=22,Grade=B2"}));
    other.exec("ALTER TABLE Marks ADD COLUMN Term NUMERIC DEFAULT 2");
    other.exec("ALTER TABLE Marks ADD COLUMN Rank NUMERIC DEFAULT 7");
    EXPECT_EQ(rows(d->exec(sql, {"A3"})), (QStringList{"AdmNo=A3,Mark=33,Grade=B2,Term=2,Rank=7"}));
    // While rows are being read, the connection reads the one view of the
    // file they come from; after them, the file as it is now.
    QSqlQuery held = d->exec(sql, {"A4"});
    other.exec("ALTER TABLE Marks DROP COLUMN Rank");
    EXPECT_EQ(rows(d->exec(sql, {"A5"})), (QStringList{"AdmNo=A5,Mark=55,Grade=B2,Term=2,Rank=7"}));
    EXPECT_EQ(rows(std::move(held)), (QStringList{"AdmNo=A4,Mark=44,Grade=B2,Term=2,Rank=7"}));
    held = QSqlQuery();
    EXPECT_EQ(rows(d->exec(sql, {"A5"})), (QStringList{"AdmNo=A5,Mark=55,Grade=B2,Term=2"}));
}

TEST_F(KeptStatementsTest, AFailedRunLeavesTheStatementUsable)
{
    const QString insert = "INSERT INTO Marks (AdmNo, Mark) VALUES (?, ?)";
    d->exec(insert, {"C1", 1});
    EXPECT_THROW(d->exec(insert, {"C1", 2}), db::Error);   // the admission number is taken
    d->exec(insert, {"C2", 3});
    EXPECT_EQ(rows(d->exec("SELECT AdmNo, Mark FROM Marks WHERE AdmNo LIKE 'C%' ORDER BY AdmNo")),
              (QStringList{"AdmNo=C1,Mark=1", "AdmNo=C2,Mark=3"}));
}

TEST_F(KeptStatementsTest, TheKeptStatementsAreBounded)
{
    const QString held = "SELECT AdmNo FROM Marks ORDER BY AdmNo";
    QSqlQuery q = d->exec(held);
    ASSERT_TRUE(q.next());
    for (int i = 0; i < 3 * db::Database::kKeptStatements; ++i)
        EXPECT_EQ(d->scalar(QString("SELECT Mark + %1 FROM Marks WHERE AdmNo = ?").arg(i), {"A2"}).toInt(), 22 + i);
    EXPECT_LE(d->keptStatements(), db::Database::kKeptStatements);
    QStringList rest;
    while (q.next()) rest << q.value(0).toString();
    EXPECT_EQ(rest, (QStringList{"A2", "A3", "A4", "A5"}));
}

// With as many statements kept as may be, a new one takes the place of the
// one unused longest: a statement run just before stays compiled, however
// long ago it was first compiled.
TEST_F(KeptStatementsTest, ANewStatementReplacesTheOneUnusedLongest)
{
    db::Database e(path);
    auto statement = [](int i) { return QString("SELECT Mark + %1 FROM Marks WHERE AdmNo = ?").arg(i); };
    const int kept = db::Database::kKeptStatements;
    for (int i = 0; i < kept; ++i) e.scalar(statement(i), {"A1"});
    ASSERT_EQ(e.keptStatements(), kept);
    e.scalar(statement(0), {"A1"});   // the first compiled, now the one used last
    const long long before = e.statementsPrepared();
    EXPECT_EQ(e.scalar(statement(kept), {"A2"}).toInt(), 22 + kept);   // the new one
    for (int i = 0; i < kept; ++i) {
        if (i != 1) {
            EXPECT_EQ(e.scalar(statement(i), {"A2"}).toInt(), 22 + i);
        }
    }
    EXPECT_EQ(e.statementsPrepared() - before, 1);   // only the new one
    e.scalar(statement(1), {"A2"});   // the one unused longest made room
    EXPECT_EQ(e.statementsPrepared() - before, 2);
    EXPECT_EQ(e.keptStatements(), kept);
}

// Rows read straight from the engine (the reads of a class-section's rows)
// are the very values the driver gives: the same type, null or not, and
// value, cell by cell, whatever the column's declared type and whatever the
// parameters' types.
TEST_F(KeptStatementsTest, RowsReadStraightFromTheEngineAreTheValuesTheDriverGives)
{
    d->exec("CREATE TABLE Mixed (Txt TEXT, Num NUMERIC, Re REAL, I INTEGER, B BLOB, Free, Flag BOOLEAN, Day DATE)");
    const QVariantList rowsIn[] = {
        {"Asha", 12, 4.5, 7, QByteArray("\x00\x01", 2), "free", 1, "2020-01-31"},
        {QString::fromUtf8("\u0935\u093f\u0926\u094d\u092f\u093e \u00e9 \U0001F600"), 12.25, 3, "9", "b", 2.5, 0, 5},
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
        {"", "12a", "x", 1.5, 4, QByteArray("blob"), "yes", QVariant()},
    };
    for (const QVariantList& r : rowsIn) d->exec("INSERT INTO Mixed VALUES (?, ?, ?, ?, ?, ?, ?, ?)", r);
    const QString sql = "SELECT Txt, Num, Re, I, B, Free, Flag, Day, Num + 1, NULL, rowid FROM Mixed "
                        "WHERE rowid >= ? AND Txt IS NOT ? ORDER BY rowid";
    for (const QVariantList& params : {QVariantList{1, "none"}, QVariantList{2.0, QVariant()}, QVariantList{"1", QByteArray("z")}}) {
        std::vector<QVariantList> driver;
        QSqlQuery q = d->exec(sql, params);
        while (q.next()) {
            QVariantList r;
            for (int i = 0; i < q.record().count(); ++i) r << q.value(i);
            driver.push_back(r);
        }
        std::vector<QVector<QVariant>> engine;
        d->readRows(sql, params, [&](QVector<QVariant>&& values) { engine.push_back(std::move(values)); });
        ASSERT_EQ(engine.size(), driver.size());
        ASSERT_FALSE(engine.empty());
        for (std::size_t r = 0; r < driver.size(); ++r) {
            ASSERT_EQ(engine[r].size(), driver[r].size());
            for (int c = 0; c < driver[r].size(); ++c) {
                const QVariant& a = driver[r][c];
                const QVariant& b = engine[r][c];
                SCOPED_TRACE(QString("row %1, column %2").arg(r).arg(c).toStdString());
                EXPECT_EQ(b.metaType(), a.metaType());
                EXPECT_EQ(b.isNull(), a.isNull());
                EXPECT_EQ(b, a);
            }
        }
    }
}

// Short texts repeat from row to row (grades, "--") and are shared between
// the rows of a read: every text still reads back as stored, whatever other
// texts of the read fall beside it (prefixes of one another, the same bytes
// at another length, more of them than there are places to keep them).
TEST_F(KeptStatementsTest, ShortTextsReadBackAsStoredBesideEachOther)
{
    d->exec("CREATE TABLE Texts (T TEXT)");
    QStringList stored = {"", "A", "A1", "A1@", "a1", "E2@", "--", "B", "B1", "12345678", "123456789", "1234567",
                          QString::fromUtf8("\u00e9"), QString::fromUtf8("\u00e9\u00e9\u00e9\u00e9"),
                          QString::fromUtf8("\U0001F600\U0001F600"), QString::fromUtf8("A\u00e9")};
    for (int i = 0; i < 10; ++i) stored << QString("1234%1").arg(i) << QString("ABCDEFG%1").arg(i);   // only the last byte differs
    for (int i = 0; i < 700; ++i) stored << QString::number(i * 7919 % 100000);   // more texts than places
    {
        db::Transaction tx(*d);
        for (int round = 0; round < 3; ++round)
            for (const QString& t : stored) d->exec("INSERT INTO Texts VALUES (?)", {t});
        tx.commit();
    }
    QStringList read;
    d->readRows("SELECT T FROM Texts WHERE rowid > ? ORDER BY rowid", {0},
                [&](QVector<QVariant>&& v) { read << v[0].toString(); });
    ASSERT_EQ(read.size(), 3 * stored.size());
    for (int i = 0; i < read.size(); ++i) {
        ASSERT_EQ(read[i], stored[i % stored.size()]) << "row " << i;
        ASSERT_FALSE(read[i].isNull()) << "row " << i;
    }
}

TEST_F(KeptStatementsTest, ARowReadIsCompiledOnceAndLeavesNothingOpen)
{
    const QString sql = "SELECT AdmNo, Mark FROM Marks WHERE Mark >= ? ORDER BY Mark";
    auto read = [&](double from) {
        QStringList out;
        d->readRows(sql, {from}, [&](QVector<QVariant>&& v) { out << v[0].toString() + "=" + v[1].toString(); });
        return out;
    };
    EXPECT_EQ(read(30), (QStringList{"A3=33", "A4=44", "A5=55"}));
    const long long compiled = d->statementsPrepared();
    EXPECT_EQ(read(50), (QStringList{"A5=55"}));
    EXPECT_EQ(d->statementsPrepared(), compiled);

    // The same read inside its own rows runs apart from them.
    QStringList seen;
    d->readRows(sql, {40}, [&](QVector<QVariant>&& v) { seen << v[0].toString() + ">" + read(v[1].toDouble() + 1).join("+"); });
    EXPECT_EQ(seen, (QStringList{"A4>A5=55", "A5>"}));

    // A read its caller stops midway holds no view of the file afterwards.
    EXPECT_THROW(d->readRows(sql, {0}, [](QVector<QVariant>&&) { throw std::runtime_error("stop"); }), std::runtime_error);
    db::Database other(path);
    other.exec("UPDATE Marks SET Mark = 99 WHERE AdmNo = 'A1'");
    EXPECT_TRUE(d->checkpoint());   // a reader on an older view would keep the log from being emptied
    EXPECT_EQ(read(90), (QStringList{"A1=99"}));

    // A failure is told as every failure of the file is, naming the file.
    try {
        d->readRows("SELECT Missing FROM Marks WHERE Mark > ?", {1}, [](QVector<QVariant>&&) {});
        ADD_FAILURE() << "a read of a missing column did not fail";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.description().contains("Missing")) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(QDir::toNativeSeparators(path))) << e.description().toStdString();
    }

    // The connection closes cleanly with its reads compiled.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg) warnings << text;
        });
    d.reset();
    qInstallMessageHandler(before);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("; ").toStdString();
    d = std::make_unique<db::Database>(path);
    EXPECT_EQ(d->scalar("SELECT Mark FROM Marks WHERE AdmNo = 'A1'").toInt(), 99);
}

} // namespace
