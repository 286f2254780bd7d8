// The class-section readers: roll order, tables read in step, the settings row.
#include "db/class_rows.h"
#include "db/schema.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own database file holding two student tables and one settings table. The
// members are public because the case lambdas in TablesOutOfStepNameTheStudent call add() through
// a ClassRowsTest&, which protected access would not allow from a TEST_F body.
class ClassRowsTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // with a null database.
        ASSERT_TRUE(dir.isValid());
        database = std::make_unique<db::Database>(dir.filePath("t.db"), true);
        // Both student tables get the same columns, so add() and enterDisagreeingOrders() can fill
        // either by name.
        for (const char* table : {"Profile", "Marks"})
            db::createTable(*database, {table,
                                        {db::text("StudentName"), db::text("ClassSec"), db::text("AdmNo"),
                                         db::number("Roll"), db::number("Mark")},
                                        {}});
        db::createTable(*database, {"ClassDetails",
                                    {db::integer("ClassID"), db::text("ClassName", ""), db::number("MaxMark")},
                                    {}});
    }
    void add(const QString& table, const QString& name, const QString& cls, const QString& adm, const QVariant& roll,
             double mark = 0)
    {
        // A table name cannot be a bound parameter, so it is joined into the SQL; the row's values
        // are bound.
        database->exec("INSERT INTO " + table + " (StudentName, ClassSec, AdmNo, Roll, Mark) VALUES (?,?,?,?,?)",
                       {name, cls, adm, roll, mark});
    }
    // Roll, admission-number and entry orders disagree: Bina (A0, roll 2)
    // is entered before Asha (A1, roll 1); Z1 before A9, both roll 3.
    void enterDisagreeingOrders(const QString& table)
    {
        add(table, "Bina", "9-A", "A0", 2, 20);
        add(table, "Asha", "9-A", "A1", 1, 10);
        add(table, "Other", "9-B", "B1", 1);
        add(table, "Zed", "9-A", "Z1", 3, 31);
        add(table, "Abe", "9-A", "A9", 3, 39);
    }
    QStringList names(const db::ClassRows& rows)
    {
        QStringList out;
        for (const auto& r : rows.rows) out << r.text("StudentName");
        return out;
    }
    // Declared before the database, so it is destroyed after it: the connection goes before its
    // directory is removed.
    QTemporaryDir dir;
    std::unique_ptr<db::Database> database;
};

TEST_F(ClassRowsTest, RowsComeInRollThenAdmissionNumberOrderWhateverTheEntryOrder)
{
    enterDisagreeingOrders("Marks");
    const db::ClassRows rows = db::readClassRows(*database, "Marks", "9-A", {"Roll", "Mark"});
    // Rolls 1 and 2 put Asha before Bina. Abe and Zed share roll 3, so A9 goes before Z1 although
    // Zed was entered first. Other belongs to 9-B and is left out.
    EXPECT_EQ(names(rows), (QStringList{"Asha", "Bina", "Abe", "Zed"}));
    // Only Roll and Mark were asked for; the student's name and admission number must be readable
    // all the same.
    EXPECT_EQ(rows.rows[2].text("AdmNo"), "A9");
    EXPECT_EQ(rows.rows[0].value("mark").toDouble(), 10);   // column names ignore case
    EXPECT_THROW(rows.rows[0].value("Nothing"), db::Error);
    EXPECT_GT(rows.rows[0].rowid(), 0);
    // The class-section compares without case; an empty one selects nobody.
    EXPECT_EQ(db::readClassRows(*database, "Marks", "9-a", {}).rows.size(), 4u);
    EXPECT_TRUE(db::readClassRows(*database, "Marks", "", {}).rows.empty());
    EXPECT_THROW(db::readClassRows(*database, "Marks; DROP TABLE Marks", "9-A", {}), db::Error);
}

TEST_F(ClassRowsTest, TablesReadTogetherPairEachStudentsRows)
{
    enterDisagreeingOrders("Profile");
    enterDisagreeingOrders("Marks");
    // Each student holds one row per table, in the order the tables are listed: rows[0] from
    // Profile, rows[1] from Marks.
    const auto students =
        db::readStudentRows(*database, {{"Profile", {"Roll"}}, {"Marks", {"Mark"}}}, "9-A");
    ASSERT_EQ(students.size(), 4u);
    EXPECT_EQ(students[0].rows[0].text("StudentName"), "Asha");
    EXPECT_EQ(students[0].rows[1].value("Mark").toDouble(), 10);
    // The last student is Zed with 31. Abe has the same roll and 39, so pairing by roll alone
    // could mix the two up.
    EXPECT_EQ(students[3].rows[1].value("Mark").toDouble(), 31);
}

TEST_F(ClassRowsTest, TablesOutOfStepNameTheStudent)
{
    struct Case {
        std::function<void(ClassRowsTest&)> enter;
        QString message;
    } cases[] = {
        {[](ClassRowsTest& t) {
             // Name and roll agree in both tables and only A2 against A3 differs, so the admission
             // number decides whether two rows belong together.
             t.add("Profile", "Asha", "9-A", "A1", 1);
             t.add("Profile", "Bina", "9-A", "A2", 2);
             t.add("Marks", "Asha", "9-A", "A1", 1);
             t.add("Marks", "Bina", "9-A", "A3", 2);
         },
         "The student Bina (Adm. No. A2) of Profile stands beside Bina (Adm. No. A3) in Marks. The student tables "
         "are not in step; please repair the database."},
        {[](ClassRowsTest& t) {
             // Marks runs out first. Asha's A1 and a1 must pair, or the message would name her
             // instead of Bina.
             t.add("Profile", "Asha", "9-A", "A1", 1);
             t.add("Profile", "Bina", "9-A", "A2", 2);
             t.add("Marks", "Asha", "9-A", "a1", 1);   // admission numbers compare without case
         },
         "The student Bina (Adm. No. A2) has no row in Marks. The student tables are not in step; please repair the "
         "database."},
        {[](ClassRowsTest& t) {
             // The reverse case: Profile runs out first, and the extra row in the second table
             // must still be noticed.
             t.add("Profile", "Asha", "9-A", "A1", 1);
             t.add("Marks", "Asha", "9-A", "A1", 1);
             t.add("Marks", "Chet", "9-A", "A5", 5);
         },
         "The student Chet (Adm. No. A5) of Marks has no row in Profile. The student tables are not in step; please "
         "repair the database."},
    };
    for (const Case& c : cases) {
        // Rows left from the previous case would pair up or mismatch with this one's and change
        // the message.
        database->exec("DELETE FROM Profile");
        database->exec("DELETE FROM Marks");
        c.enter(*this);
        try {
            // No extra columns are requested, yet the message still needs each student's name and
            // admission number.
            db::readStudentRows(*database, {{"Profile", {}}, {"Marks", {}}}, "9-A");
            ADD_FAILURE() << "no mismatch found: " << c.message.toStdString();
        } catch (const db::RowsOutOfStep& e) {
            // Only RowsOutOfStep is caught; another exception type would leave the loop and fail
            // the test.
            EXPECT_EQ(e.description(), c.message);
        }
    }
}

TEST_F(ClassRowsTest, SettingsRowMatchesTheNameWithoutCaseAndNeverAnEmptyName)
{
    // The row with an empty name is there to be found wrongly by a blank lookup. 9-A and 9-a
    // differ in case only, so either spelling matches both rows.
    const QVariantList settings[] = {{1, "", 5}, {2, "9-A", 80}, {3, "9-a", 90}, {4, "10-A", 70}};
    for (const auto& s : settings) database->exec("INSERT INTO ClassDetails (ClassID, ClassName, MaxMark) VALUES (?,?,?)", s);
    struct Case {
        QString wanted;
        bool found;
        // Zero is expected whenever no row is found.
        qint64 classId;
    } cases[] = {{"9-A", true, 2}, {"9-a", true, 2}, {"10-a", true, 4}, {"", false, 0}, {"  ", false, 0},
                 {"9-B", false, 0}, {"9-A ", false, 0}};
    // Both spellings of 9-A must give ClassID 2, the earlier row, even where row 3 is spelled
    // exactly as wanted. "9-A " finds nothing, so a trailing space counts as part of the name.
    for (const Case& c : cases) {
        const db::ClassDetailsRow row = db::readClassDetails(*database, c.wanted);
        EXPECT_EQ(row.found, c.found) << c.wanted.toStdString();
        EXPECT_EQ(row.classId, c.classId) << c.wanted.toStdString();
    }
    EXPECT_EQ(db::readClassDetails(*database, "9-a").value("MaxMark").toDouble(), 80);
    EXPECT_TRUE(db::classNameMatches("9-A", "9-a"));
    // Two empty names are equal as strings but must not count as a match.
    EXPECT_FALSE(db::classNameMatches("", ""));
}

// The settings row holds every column under the driver's name for it, with
// the value as the driver gives it (type, null or not), and a column added
// to the table later is read with the others.
TEST_F(ClassRowsTest, SettingsRowHoldsEveryColumnAsTheDriverGivesIt)
{
    database->exec("ALTER TABLE ClassDetails ADD COLUMN Teacher TEXT");
    database->exec("ALTER TABLE ClassDetails ADD COLUMN Subjects INTEGER");
    // The values cover integers, a real, a text and a null, so a reader that converts values or
    // drops nulls shows up.
    database->exec("INSERT INTO ClassDetails (ClassID, ClassName, MaxMark, Teacher, Subjects) VALUES (?,?,?,?,?)",
                   {7, "9-A", 80.5, QVariant(), 5});
    // The expected values come from a plain query run at each call, so columns added between calls
    // are included.
    const auto driverRecord = [&] {
        QVariantMap out;
        QSqlQuery q = database->exec("SELECT * FROM ClassDetails WHERE ClassID = 7");
        EXPECT_TRUE(q.next());
        for (int i = 0; i < q.record().count(); ++i) out.insert(q.record().fieldName(i), q.value(i));
        return out;
    };
    const auto expectSame = [](const QVariantMap& read, const QVariantMap& driver) {
        // The maps sort their keys, so column order plays no part. A fatal failure here leaves
        // only this lambda, not the test.
        ASSERT_EQ(read.keys(), driver.keys());
        for (const QString& name : driver.keys()) {
            SCOPED_TRACE(name.toStdString());
            // QVariant's == can treat numbers of different types as equal, such as 5 and 5.0, so
            // type and nullness are checked separately.
            EXPECT_EQ(read[name].metaType(), driver[name].metaType());
            EXPECT_EQ(read[name].isNull(), driver[name].isNull());
            EXPECT_EQ(read[name], driver[name]);
        }
    };
    const db::ClassDetailsRow row = db::readClassDetails(*database, "9-a");
    ASSERT_TRUE(row.found);
    EXPECT_EQ(row.classId, 7);
    expectSame(row.values, driverRecord());
    // Three columns from SetUp plus the two added above.
    EXPECT_EQ(row.values.size(), 5);

    // The default also fills the row already stored. A column list kept from the first read would
    // miss House.
    database->exec("ALTER TABLE ClassDetails ADD COLUMN House TEXT DEFAULT 'Red'");
    const db::ClassDetailsRow again = db::readClassDetails(*database, "9-A");
    EXPECT_EQ(again.value("House").toString(), "Red");
    expectSame(again.values, driverRecord());
}

} // namespace
