// The co-scholastic record as installed.
#include "coscholastic/coscholastic_items.h"
#include "coscholastic_support.h"

using namespace coscholastic_testing;

// Checks a freshly installed record table from two sides: which columns it has, and whether
// numbers written to it come back unchanged. The expected names come partly from the item
// functions and partly from a written list, so a new column has to be entered here too.
class CoScholasticTableTest : public testing_support::InstallationTest {};

TEST_F(CoScholasticTableTest, holdsEveryColumnOfTheRecordAndGivesPointsBackExactly)
{
    const QStringList columns = mainDb().columns("CoScholasticGrades");
    // Finds surplus columns, which the name check below would miss. The sum is 4 identity columns,
    // 5 for each of 20 items, 12 single ones and 9 for the three MiscSub groups.
    EXPECT_EQ(columns.size(), 125);
    QStringList expected = {"StudentName", "ClassSec", "AdmNo", "Roll"};
    for (int i = 0; i < coscholastic::kItemCount; ++i)
        expected << coscholastic::termMarkColumn(i, 1) << coscholastic::termMarkColumn(i, 2)
                 << coscholastic::pointsColumn(i) << coscholastic::gradeColumn(i) << coscholastic::indicatorColumn(i);
    expected << "CSA1Name" << "CSA2Name" << "HPE1Name" << "HPE2Name" << "TotalCoScholasticPoints" << "Upscale"
             << "UpSub1Name" << "UpSub2Name" << "Goal" << "Strength" << "Interest" << "Responsibility";
    for (int m = 1; m <= 3; ++m)
        expected << QString("MiscSub%1T1").arg(m) << QString("MiscSub%1T2").arg(m) << QString("MiscSub%1Total").arg(m);
    for (const QString& c : expected) EXPECT_TRUE(columns.contains(c, Qt::CaseInsensitive)) << c.toStdString();

    // A point such as 4.1 must come back as 4.1, not as a value just below
    // it that would fall between two grade bands.
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    // LS1M1 is given as text and must still read back as the number 8.2.
    setRow(mainDb(), "N1", {{"LS1P", 4.1}, {"LS2P", 3.1}, {"LS1M1", "8.2"}});
    const QVariantMap row = rowOf(mainDb(), "N1");
    EXPECT_EQ(row["LS1P"].toDouble(), 4.1);
    EXPECT_EQ(row["LS2P"].toDouble(), 3.1);
    EXPECT_EQ(row["LS1M1"].toDouble(), 8.2);
    EXPECT_TRUE(row["LS1G"].isNull()) << "a new row holds nothing beyond the identity";
}
