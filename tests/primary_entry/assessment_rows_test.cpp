// The six assessment tables of a class-section moved and stored together.
#include "installation_fixture.h"
#include "db/class_rows.h"
#include "primary_entry/assessment_rows.h"
#include "students/student_records.h"

#include <QObject>
#include <gtest/gtest.h>

using namespace primary;

namespace {

// Each test starts with three students in 3-A and one in 3-B, registered in the main database. D1
// of 3-B is there so that a store made for 3-A can be shown to leave the other class-section
// alone.
class AssessmentRowsTest : public testing_support::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        // Entered out of roll order: the rows stand in roll order all the same.
        for (const auto& s : {students::StudentIdentity{"Chet", "3-A", "C3", 3},
                              students::StudentIdentity{"Asha", "3-A", "A1", 1},
                              students::StudentIdentity{"Bina", "3-A", "B2", 2},
                              students::StudentIdentity{"Dev", "3-B", "D1", 1}})
            students::addStudent(mainDb(), students::Program::Main, s);
    }
    // Reads straight from the table of assessment k, past the rows under test, so it sees what is
    // stored and not what is pending. The column is joined into the SQL because a column name
    // cannot be bound as a parameter. NULL and an empty text both come back as "".
    QString grade(int k, const QString& column, const QString& admNo)
    {
        return mainDb()
            .scalar("SELECT " + column + " FROM " + assessmentTable(k) + " WHERE AdmNo = ?", {admNo})
            .toString();
    }
    // Being a fixture member, the owner outlives the rows each test declares on its stack.
    QObject owner;
};

} // namespace

TEST_F(AssessmentRowsTest, sixTablesMoveTogetherAndStoreOneStudentsEditsOnly)
{
    AssessmentRows rows(&owner);
    rows.open(mainDb(), "3-A");
    ASSERT_EQ(rows.count(), 3);
    EXPECT_NO_THROW(rows.checkInStep());
    // Positions count from 0: 1 is Bina with roll 2, while 3 is one past the last of three rows
    // and is refused.
    ASSERT_TRUE(rows.moveTo(1));
    for (int k = 1; k <= kAssessments; ++k) EXPECT_EQ(rows.control(k)->text("AdmNo"), "B2");
    EXPECT_FALSE(rows.moveTo(3));

    rows.control(4)->setField("MathASTables", "B");
    rows.control(6)->setField(kGeneralRemarks, "Reads well.\nWrites neatly.");
    rows.store();
    EXPECT_FALSE(rows.isDirty());
    EXPECT_EQ(grade(4, "MathASTables", "B2"), "B");
    EXPECT_EQ(grade(6, kGeneralRemarks, "B2"), "Reads well.\nWrites neatly.");
    for (const QString& other : QStringList{"A1", "C3", "D1"}) EXPECT_EQ(grade(4, "MathASTables", other), "") << other.toStdString();
    // The tables share their column names, so a grade for table 4 that went to its neighbour would
    // show here.
    EXPECT_EQ(grade(3, "MathASTables", "B2"), "");
}

TEST_F(AssessmentRowsTest, aWriteThatFailsStoresNothingAndKeepsTheEditsPending)
{
    // Only table 6 refuses its update. Without one transaction around all six, grades could stay
    // behind in the other five.
    mainDb().exec("CREATE TRIGGER refuse BEFORE UPDATE ON PrimaryEva6 BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    AssessmentRows rows(&owner);
    rows.open(mainDb(), "3-A");
    for (int k = 1; k <= kAssessments; ++k) rows.control(k)->setField("CCAGTalent", QString("A*"));
    EXPECT_THROW(rows.store(), db::Error);
    for (int k = 1; k <= kAssessments; ++k) {
        EXPECT_EQ(grade(k, "CCAGTalent", "A1"), "") << k;
        EXPECT_EQ(rows.control(k)->text("CCAGTalent"), "A*") << k;
    }
    // Without the edits the rows show what the tables hold, not what the
    // rolled-back writes had put there.
    rows.cancelEdits();
    for (int k = 1; k <= kAssessments; ++k) EXPECT_EQ(rows.control(k)->text("CCAGTalent"), "") << k;

    mainDb().exec("DROP TRIGGER refuse");
    for (int k = 1; k <= kAssessments; ++k) rows.control(k)->setField("CCAGTalent", QString("A*"));
    rows.store();
    for (int k = 1; k <= kAssessments; ++k) EXPECT_EQ(grade(k, "CCAGTalent", "A1"), "A*") << k;
}

TEST_F(AssessmentRowsTest, aTableOutOfStepNamesTheStudentWhoseRowsNoLongerPair)
{
    AssessmentRows rows(&owner);
    rows.open(mainDb(), "3-A");
    EXPECT_NO_THROW(rows.checkInStep());
    // Reloads before checking, since the rows already open would not show the SQL changes made in
    // between. An empty result means the tables are in step.
    const auto problem = [&] {
        rows.open(mainDb(), "3-A");
        try {
            rows.checkInStep();
        } catch (const db::RowsOutOfStep& e) {
            return e.description();
        }
        return QString();
    };
    // Table 4 now reads A1, C3 against A1, B2, C3 in table 1, so the first pair that differs is
    // Bina beside Chet.
    mainDb().exec("DELETE FROM PrimaryEva4 WHERE AdmNo = 'B2'");
    EXPECT_TRUE(problem().startsWith("The student Bina (Adm. No. B2) of PrimaryEva1 stands beside Chet (Adm. No. "
                                     "C3) in PrimaryEva4."))
        << problem().toStdString();
    // A row too many: another student's row in the class-section of one table.
    mainDb().exec("INSERT INTO PrimaryEva4 (StudentName, ClassSec, AdmNo, Roll) VALUES ('Bina', '3-A', 'B2', 2)");
    // B2 is back in table 4, which leaves this row as the one mismatch. Roll 9 puts Eli last,
    // where table 1 has nothing to pair with him.
    mainDb().exec("INSERT INTO PrimaryEva2 (StudentName, ClassSec, AdmNo, Roll) VALUES ('Eli', '3-A', 'E9', 9)");
    EXPECT_TRUE(problem().startsWith("The student Eli (Adm. No. E9) of PrimaryEva2 has no row in PrimaryEva1."))
        << problem().toStdString();
}
