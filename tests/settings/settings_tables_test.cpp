/*
 * Checks the database as installed: the columns of the three settings tables, their declared types
 * and the rows shipped in them. The expected names come from the helpers in cce::classdetails, so
 * the tables and the code that addresses them by name are held to the same list. The shipped rows
 * are also passed through the save checks of the class settings, so that a slot nobody has edited
 * can be saved as it stands.
 */
#include "qt_printers.h"
#include "cce/field_names.h"
#include "installation_fixture.h"
#include "shell/class_settings_rules.h"

#include <QSqlQuery>
#include <QSqlRecord>

using testing_support::InstallationTest;
namespace cd = cce::classdetails;

namespace {

class SettingsTablesTest : public InstallationTest {};

TEST_F(SettingsTablesTest, classDetailsHasSixtyFourColumnsAndTheDefaultsTheSixtySettings)
{
    // The lists are compared in order, so a moved column fails as well as a missing one. Four
    // columns of the slot itself and 60 settings make 64; the default table has only the 60.
    QStringList expected = {"ClassID", "ClassName", "ClassTeacher", "Password"};
    expected << cd::settingsColumns();
    EXPECT_EQ(mainDb().columns("ClassDetails"), expected);
    EXPECT_EQ(mainDb().columns("DefaultClassDetails"), cd::settingsColumns());
    EXPECT_EQ(mainDb().columns("SchoolInfo"),
              QStringList({"SchoolName", "SchoolAddress1", "SchoolAddress2", "SchoolAddress3", "Principal",
                           "ExamIncharge", "Email", "Website", "Phone", "AffiliationNo", "SessionY", "House1",
                           "House2", "House3", "House4", "House5", "House6", "Term1TotalMeeting",
                           "Term2TotalMeeting"}));
}

TEST_F(SettingsTablesTest, namesAreTextCountsWholeNumbersAndMaximaNumbers)
{
    for (const char* table : {"ClassDetails", "DefaultClassDetails"}) {
        QSqlQuery q = mainDb().exec(QString("PRAGMA table_info(%1)").arg(table));
        QMap<QString, QString> type;
        while (q.next()) type[q.value("name").toString()] = q.value("type").toString();
        // The expected type rests on isNameSetting itself, so a wrong answer there could go
        // unnoticed; the separate count pins down how many settings are names.
        int names = 0;
        for (const QString& c : cd::settingsColumns()) {
            const QString expected = cd::isNameSetting(c)                                    ? "TEXT"
                                     : (c == cd::kTotalSubjects || c == cd::kMiscSubNo) ? "INTEGER"
                                                                                          : "NUMERIC";
            EXPECT_EQ(type.value(c), expected) << table << " " << c.toStdString();
            names += cd::isNameSetting(c);
        }
        EXPECT_EQ(names, 30);   // 20 activities, 7 subjects, 3 miscellaneous subjects
    }
}

TEST_F(SettingsTablesTest, shippedRowsAreSixtyNamedSlotsThatPassTheSaveChecks)
{
    EXPECT_EQ(mainDb().scalar("SELECT COUNT(*) FROM DefaultClassDetails").toInt(), 1);
    EXPECT_EQ(mainDb().scalar("SELECT COUNT(*) FROM SchoolInfo").toInt(), 1);
    // The order lets the running id below prove that the ids go from 1 upwards without a gap.
    QSqlQuery q = mainDb().exec("SELECT * FROM ClassDetails ORDER BY ClassID");
    int id = 0;
    while (q.next()) {
        ++id;
        const QSqlRecord r = q.record();
        EXPECT_EQ(r.value("ClassID").toInt(), id);
        EXPECT_TRUE(r.value("Password").isNull());   // nobody logs in before a password is set
        // The row as the class details screen would show it saves unchanged.
        shell::ClassSettingsEntry e;
        e.className = r.value("ClassName").toString();
        // Column names count from 1 and the arrays from 0, so activity 1 of formative 1 goes to
        // [0][0].
        for (int n = 1; n <= 4; ++n) {
            for (int a = 1; a <= 5; ++a) {
                e.activityName[n - 1][a - 1] = r.value(cd::activityName(n, a)).toString();
                e.activityMax[n - 1][a - 1] = r.value(cd::activityMax(n, a)).toString();
            }
            e.formativeTotal[n - 1] = r.value(cd::formativeMax(n)).toString();
        }
        e.summativeMax = {r.value("SA1MM").toString(), r.value("SA2MM").toString()};
        for (int k = 1; k <= 7; ++k) e.subject[k - 1] = r.value(cd::subject(k)).toString();
        e.totalSubjects = r.value("TotalSubjects").toString();
        for (int m = 1; m <= 3; ++m) e.miscName[m - 1] = r.value(cd::miscSubjectName(m)).toString();
        e.coScholasticMax = r.value("MaxMarkCoScholastic").toString();
        e.miscMax = r.value("MaxMarkMiscSubjects").toString();
        // The check works on the entry itself, so a copy is kept to show that the totals come out
        // as they went in.
        const shell::ClassSettingsEntry before = e;
        EXPECT_TRUE(shell::checkClassSettings(e).empty()) << id;
        EXPECT_EQ(e.formativeTotal, before.formativeTotal) << id;
        EXPECT_EQ(e.totalSubjects, before.totalSubjects) << id;
        EXPECT_EQ(r.value("MiscSubNo").toInt(), 0);
    }
    // Also guards the loop above, which would pass without checking anything on an empty table.
    EXPECT_EQ(id, 60);
    // Each class has six slots, A to F, so class 9 starts at 8 * 6 + 1 = 49 and 10-F is 9 * 6 + 6
    // = 60.
    EXPECT_EQ(mainDb().scalar("SELECT ClassName FROM ClassDetails WHERE ClassID = 49").toString(), "9-A");
    EXPECT_EQ(mainDb().scalar("SELECT ClassName FROM ClassDetails WHERE ClassID = 60").toString(), "10-F");

    // The default row holds the same settings as a shipped slot.
    QSqlQuery d = mainDb().exec("SELECT * FROM DefaultClassDetails");
    // Both rows must exist: without them the values would be null on both sides and compare equal.
    ASSERT_TRUE(d.next());
    QSqlQuery s = mainDb().exec("SELECT * FROM ClassDetails WHERE ClassID = 1");
    ASSERT_TRUE(s.next());
    for (const QString& c : cd::settingsColumns())
        EXPECT_EQ(d.record().value(c), s.record().value(c)) << c.toStdString();
}

} // namespace
