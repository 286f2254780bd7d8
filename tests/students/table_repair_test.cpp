// Checking, repairing and promoting the per-student tables.
#include "students/table_repair.h"
#include "students_support.h"

using namespace students;
using namespace students_testing;

namespace {

// Each test fills a small main database through add(), damages or moves rows with direct SQL,
// calls one function of the repair module, and then reads the tables back as identity strings of
// name, class-section, admission number and roll.
class TableRepair : public StudentsTest {
protected:
    // Roll 1 occurs in both 9-A and 10-A, so a roll number identifies a student only together with
    // the class-section.
    void threeStudents()
    {
        add(mainDb(), "9-A", 1, "A1", "Ravi");
        add(mainDb(), "9-A", 2, "A2", "Meena");
        add(mainDb(), "10-A", 1, "T1", "Kiran");
    }
    // The reference points into the caller's vector, so it must not be used after that vector is
    // reassigned by a new check. An unknown table name throws, which fails the test instead of
    // reading a wrong element.
    const TableState& state(const std::vector<TableState>& all, const QString& table)
    {
        for (const TableState& s : all)
            if (s.table == table) return s;
        throw std::runtime_error("no such table");
    }
};

TEST_F(TableRepair, CheckComparesTheStudentsOfEveryTableNotOnlyCounts)
{
    threeStudents();
    auto states = checkStudentTables(mainDb(), Program::Main);
    ASSERT_EQ(states.size(), 11u);
    EXPECT_TRUE(tablesHealthy(states));
    // Report lines end in a carriage return alone, without a line feed, and the last line has one
    // too.
    const QChar cr(13);
    EXPECT_TRUE(checkReport(states).startsWith(QString("Records in Different Files") + cr +
                                               "-------------------------" + cr + "StudentProfile : 3" + cr +
                                               "Grades : 3" + cr));
    EXPECT_TRUE(checkReport(states).endsWith(QString("CoScholasticGrades : 3") + cr));

    // One row gone by hand: that table is reported.
    mainDb().exec("DELETE FROM OriginalMarks WHERE AdmNo = 'A2'");
    states = checkStudentTables(mainDb(), Program::Main);
    EXPECT_FALSE(tablesHealthy(states));
    EXPECT_FALSE(state(states, "OriginalMarks").sameStudents);
    EXPECT_TRUE(state(states, "Grades").sameStudents);
    // Deleting A2 leaves 2 rows against the 3 students of StudentProfile. Only the differing table
    // gets the bracketed remark.
    EXPECT_TRUE(checkReport(states).contains("OriginalMarks : 2 [Students differ]"));

    // Same count, different students: still in error.
    mainDb().exec("INSERT INTO OriginalMarks (StudentName, ClassSec, AdmNo, Roll) VALUES ('Stray', '9-A', 'ZZ', 9)");
    states = checkStudentTables(mainDb(), Program::Main);
    // A2 is gone and ZZ has come in, so the count is 3 again and a check by row count alone would
    // pass this table.
    EXPECT_EQ(state(states, "OriginalMarks").rows, 3);
    EXPECT_FALSE(tablesHealthy(states));
    // A student twice in one table is in error too.
    mainDb().exec("DELETE FROM OriginalMarks WHERE AdmNo = 'ZZ'");
    mainDb().exec("INSERT INTO OriginalMarks (StudentName, ClassSec, AdmNo, Roll) VALUES ('Ravi', '9-A', 'A1', 1)");
    EXPECT_FALSE(tablesHealthy(checkStudentTables(mainDb(), Program::Main)));
}

// The class-section walks pair rows by position within a class-section, so a
// row that carries a student's admission number under another class-section,
// roll number or name is as wrong as a missing one; the repair puts it right.
TEST_F(TableRepair, CheckComparesTheWholeIdentityAndRepairMendsIt)
{
    // Each case spoils one identity column of student A2 in ConvertedMarks and leaves the other
    // columns as they were.
    const struct {
        const char* what;
        const char* column;
        QVariant wrong;
    } cases[] = {
        {"class-section", "ClassSec", "9-B"},
        {"roll number", "Roll", 7},
        {"roll number as nothing", "Roll", QVariant()},
        {"name", "StudentName", "Somebody Else"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // With StudentProfile emptied, the repair clears the other tables as well. Without this
        // the rows of the previous case would remain and threeStudents() would add the same
        // students a second time.
        mainDb().exec("DELETE FROM StudentProfile");
        repairStudentTables(mainDb(), Program::Main);
        threeStudents();
        set(mainDb(), "ConvertedMarks", c.column, c.wrong, "A2");
        auto states = checkStudentTables(mainDb(), Program::Main);
        EXPECT_FALSE(tablesHealthy(states));
        EXPECT_FALSE(state(states, "ConvertedMarks").sameStudents);
        // No row was added or removed, so only the comparison of identities can find the fault.
        EXPECT_EQ(state(states, "ConvertedMarks").rows, 3);
        EXPECT_TRUE(state(states, "Grades").sameStudents);
        EXPECT_TRUE(checkReport(states).contains("ConvertedMarks : 3 [Students differ]"));

        repairStudentTables(mainDb(), Program::Main);
        EXPECT_TRUE(tablesHealthy(checkStudentTables(mainDb(), Program::Main)));
        // A healthy check is not enough here: the full identity lists must match, so the repair
        // restored the spoilt column from StudentProfile.
        EXPECT_EQ(identities(mainDb(), "ConvertedMarks"), identities(mainDb(), "StudentProfile"));
    }

    // Letter case alone, as the database compares text, and a roll stored as
    // 2.0 instead of 2 are the same identity.
    mainDb().exec("UPDATE Grades SET ClassSec = '9-a', StudentName = 'MEENA', AdmNo = 'a2', Roll = 2.0 "
                  "WHERE AdmNo = 'A2'");
    EXPECT_TRUE(tablesHealthy(checkStudentTables(mainDb(), Program::Main)));
}

TEST_F(TableRepair, RepairGivesEveryTableExactlyTheStudentsOfStudentProfile)
{
    threeStudents();
    // Grades now lacks A1 and holds the unknown ZZ. The repair has to add one row and delete
    // another in the same table, although its count is still 3.
    mainDb().exec("DELETE FROM Grades WHERE AdmNo = 'A1'");
    mainDb().exec("INSERT INTO Grades (StudentName, ClassSec, AdmNo, Roll) VALUES ('Stray', '9-A', 'ZZ', 9)");
    set(mainDb(), "StudentProfile", "House", "Tulip", "A1");
    repairStudentTables(mainDb(), Program::Main);
    EXPECT_TRUE(tablesHealthy(checkStudentTables(mainDb(), Program::Main)));
    // 10-A comes before 9-A because class-sections sort as text, where "1" precedes "9"; within a
    // class-section the order is by roll.
    const QStringList expected{"Kiran|10-A|T1|1", "Ravi|9-A|A1|1", "Meena|9-A|A2|2"};
    for (const QString& t : StudentTables(Program::Main)) EXPECT_EQ(identities(mainDb(), t), expected);
    // House is not part of the identity. It survives because StudentProfile is the source that the
    // repair copies from, not a table it rebuilds.
    EXPECT_EQ(value(mainDb(), "StudentProfile", "House", "A1").toString(), "Tulip");

    // With no student at all the other tables end empty.
    mainDb().exec("DELETE FROM StudentProfile");
    repairStudentTables(mainDb(), Program::Main);
    for (const QString& t : StudentTables(Program::Main)) EXPECT_EQ(rowCount(mainDb(), t), 0);
}

TEST_F(TableRepair, DeletingClassTenKeepsClassOne)
{
    // The result tells three cases apart: -1 when there are no students at all, 0 when there are
    // students but none in class ten, otherwise the number deleted.
    EXPECT_EQ(deleteClassTenStudents(mainDb(), Program::Main), -1);   // no student: nothing done
    add(mainDb(), "10-A", 1, "T1", "Kiran");
    add(mainDb(), "10-B", 1, "T2", "Sunil");
    // "1-A" starts with the same digit as "10-A", so a match on the first character alone would
    // delete Anu too.
    add(mainDb(), "1-A", 1, "P1", "Anu");
    // The count is of students, not of the rows removed from all the tables.
    EXPECT_EQ(deleteClassTenStudents(mainDb(), Program::Main), 2);
    for (const QString& t : StudentTables(Program::Main))
        EXPECT_EQ(identities(mainDb(), t), QStringList{"Anu|1-A|P1|1"}) << t.toStdString();
    EXPECT_EQ(deleteClassTenStudents(mainDb(), Program::Main), 0);
    EXPECT_TRUE(tablesHealthy(checkStudentTables(mainDb(), Program::Main)));
}

TEST_F(TableRepair, ChangeMovesTheExactClassSectionInEveryTable)
{
    add(mainDb(), "9-A", 1, "A1", "Ravi");
    add(mainDb(), "9-A", 2, "A2", "Meena");
    // Kiran has roll 3, which keeps him clear of the incoming rolls 1 and 2; a shared roll would
    // make the change throw.
    add(mainDb(), "10-A", 3, "T3", "Kiran");
    // This row goes into StudentProfile only. It shows that the source class-section is matched by
    // exact letter case, and it is why the loop below skips the first table with mid(1).
    mainDb().exec("INSERT INTO StudentProfile (StudentName, ClassSec, AdmNo, Roll) VALUES ('Lower', '9-a', 'L1', 7)");
    changeClassSection(mainDb(), Program::Main, "9-A", "10-A");
    EXPECT_EQ(identities(mainDb(), "StudentProfile"),
              (QStringList{"Ravi|10-A|A1|1", "Meena|10-A|A2|2", "Kiran|10-A|T3|3", "Lower|9-a|L1|7"}));
    for (const QString& t : StudentTables(Program::Main).mid(1))
        EXPECT_EQ(identities(mainDb(), t), (QStringList{"Ravi|10-A|A1|1", "Meena|10-A|A2|2", "Kiran|10-A|T3|3"}));
}

TEST_F(TableRepair, ChangeThatWouldRepeatARollMovesNobody)
{
    // Rolls 1, 2 and 5 want to move to a class-section that already has 2, 3 and 5, so 2 and 5
    // clash while Ravi's roll 1 would be free.
    add(mainDb(), "9-A", 1, "A1", "Ravi");
    add(mainDb(), "9-A", 2, "A2", "Meena");
    add(mainDb(), "9-A", 5, "A5", "Asha");
    add(mainDb(), "10-A", 2, "T2", "Kiran");
    add(mainDb(), "10-A", 3, "T3", "Mohan");
    add(mainDb(), "10-A", 5, "T5", "Gita");
    add(mainDb(), "10-B", 1, "U1", "Uma");
    // The clashing roll numbers, found before anything is written.
    EXPECT_EQ(clashingRolls(mainDb(), "9-A", "10-A"), (QList<double>{2, 5}));
    EXPECT_EQ(clashingRolls(mainDb(), "9-A", "10-a"), (QList<double>{2, 5}));   // the same class-section
    EXPECT_EQ(clashingRolls(mainDb(), "9-A", "10-B"), QList<double>{1});
    EXPECT_TRUE(clashingRolls(mainDb(), "9-A", "10-C").isEmpty());
    // The two arguments are compared differently: the source by exact letter case, the target in
    // any letter case.
    EXPECT_TRUE(clashingRolls(mainDb(), "9-a", "10-A").isEmpty());   // nobody moves from "9-a"
    const QStringList before = identities(mainDb(), "StudentProfile");
    // One clash stops the whole move. Ravi, whose roll is free, stays in 9-A as well, and no table
    // is left partly changed.
    EXPECT_THROW(changeClassSection(mainDb(), Program::Main, "9-A", "10-A"), db::Error);
    for (const QString& t : StudentTables(Program::Main)) EXPECT_EQ(identities(mainDb(), t), before);
}

// Moving "9-a" to "9-A" only rewrites the letter case: the students moved are
// no clash with themselves.
TEST_F(TableRepair, ChangeWithinOneClassSectionOfAnotherLetterCaseNeverClashes)
{
    add(mainDb(), "9-A", 1, "A1", "Ravi");
    // Only StudentProfile gets the lower-case form; the other tables still say "9-A" for Ravi.
    mainDb().exec("UPDATE StudentProfile SET ClassSec = '9-a' WHERE AdmNo = 'A1'");
    add(mainDb(), "9-A", 2, "A2", "Meena");
    // The target "9-A" also matches Ravi's own "9-a" row when case is ignored. Unless moving
    // students are left out of the comparison, his roll 1 would clash with itself.
    EXPECT_TRUE(clashingRolls(mainDb(), "9-a", "9-A").isEmpty());
    EXPECT_NO_THROW(changeClassSection(mainDb(), Program::Main, "9-a", "9-A"));
    EXPECT_EQ(identities(mainDb(), "StudentProfile"), (QStringList{"Ravi|9-A|A1|1", "Meena|9-A|A2|2"}));
}

} // namespace
