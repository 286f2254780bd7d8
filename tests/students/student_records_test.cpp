// The student routine and the rules beneath the student screens.
#include "students/profile_rules.h"
#include "db/class_rows.h"
#include "db/data_control.h"
#include "students/student_records.h"
#include "students_support.h"
#include "ui/navigator.h"

#include <QSqlQuery>

using namespace students;
using namespace students_testing;

namespace {

// Supplies only the suite name. The shared StudentsTest fixture gives every test a fresh setup and
// a logged-in administrator.
class StudentRoutine : public StudentsTest {};

TEST_F(StudentRoutine, AddingOneStudentAddsOneIdentityRowToEveryTable)
{
    // Both programs run the same checks because their table sets differ: 11 tables hold a student
    // in the main database, 7 in the pre-primary one.
    for (Program program : {Program::Main, Program::PrePrimary}) {
        db::Database& d = program == Program::Main ? mainDb() : prePrimaryDb();
        const QStringList tables = StudentTables(program);
        ASSERT_EQ(tables.size(), program == Program::Main ? 11 : 7);
        // The number goes in as "a101" and must read back as "A101" from each table, so the
        // capitals have to be applied for all tables and not just the first.
        addStudent(d, program, {"Asha Rao", "9-A", "a101", 7});
        for (const QString& t : tables) {
            EXPECT_EQ(rowCount(d, t), 1) << t.toStdString();
            // Admission numbers are kept in capitals.
            EXPECT_EQ(rowsOf(d, t, "A101"), QStringList{"Asha Rao|9-A|A101|7"}) << t.toStdString();
        }
        // Nothing but the identity is written: the profile starts empty.
        for (const char* column : {"House", "DOB", "Term1Percent", "Address"})
            EXPECT_TRUE(value(d, "StudentProfile", column, "A101").isNull()) << column;
    }
    EXPECT_FALSE(mainDb().columns("StudentProfile").isEmpty());
    // The column counts pin the two profile layouts, 33 against 25. A column added to or dropped
    // from either table has to be matched here.
    EXPECT_EQ(mainDb().columns("StudentProfile").size(), 33);
    EXPECT_EQ(prePrimaryDb().columns("StudentProfile").size(), 25);
    EXPECT_FALSE(prePrimaryDb().columns("StudentProfile").contains("BestASLMark"));
}

TEST_F(StudentRoutine, RenameChangesTheIdentityInEveryTableAndNothingElse)
{
    // A2 sits in the same class-section as A1, so a rename that matched on class instead of
    // admission number would show up in his row.
    add(mainDb(), "9-A", 5, "A1", "Ravi");
    add(mainDb(), "9-A", 6, "A2", "Meena");
    set(mainDb(), "StudentProfile", "House", "Tulip", "A1");
    set(mainDb(), "StudentProfile", "Mobile", "98765", "A1");

    // The student is looked up by "a1" although "A1" is stored, and the new identity is typed in
    // small letters too. The rows must still be found and must keep "A1".
    renameStudent(mainDb(), Program::Main, "a1", {"Ravi Kumar", "9-B", "a1", 12});
    for (const QString& t : StudentTables(Program::Main)) {
        EXPECT_EQ(rowsOf(mainDb(), t, "A1"), QStringList{"Ravi Kumar|9-B|A1|12"}) << t.toStdString();
        EXPECT_EQ(rowsOf(mainDb(), t, "A2"), QStringList{"Meena|9-A|A2|6"}) << t.toStdString();
    }
    EXPECT_EQ(value(mainDb(), "StudentProfile", "House", "A1").toString(), "Tulip");
    EXPECT_EQ(value(mainDb(), "StudentProfile", "Mobile", "A1").toString(), "98765");

    // An admission number that matches no student is an error, not a rename that quietly changes
    // nothing.
    EXPECT_THROW(renameStudent(mainDb(), Program::Main, "NOBODY", {"X", "9-A", "NOBODY", 1}), db::Error);
}

// An edit rests on the student as a screen showed him (Meena, 9-A, A2, roll
// 2). Another window stored a change in every table since: a field this edit
// leaves keeps it; a field this edit changes too refuses the edit, nothing
// written, whatever the other stored there.
TEST_F(StudentRoutine, AnEditKeepsWhatAnotherWindowStoredInTheFieldsItLeaves)
{
    // The keys are column names, so each field can be compared three ways: shown here, stored now,
    // and wanted by the edit. In the first case the edit alters only the roll (2 to 7) while the
    // name was stored as Meena Devi meanwhile, which gives "Meena Devi|9-A|A2|7". Where both sides
    // altered the name the edit is refused, even if both chose Meena Devi.
    const QVariantMap shown{{"StudentName", "Meena"}, {"ClassSec", "9-A"}, {"AdmNo", "A2"}, {"Roll", 2}};
    struct Case {
        const char* what;
        const char* column;
        QVariant other;
        StudentIdentity now;
        QString after;   // empty: refused
    } cases[] = {
        {"another name, this roll", "StudentName", "Meena Devi", {"Meena", "9-A", "A2", 7}, "Meena Devi|9-A|A2|7"},
        {"another class, this name", "ClassSec", "9-C", {"Meena Devi", "9-A", "A2", 2}, "Meena Devi|9-C|A2|2"},
        {"another roll, this class", "Roll", 5, {"Meena", "9-B", "A2", 2}, "Meena|9-B|A2|5"},
        {"another letter case of the name, this roll", "StudentName", "MEENA", {"Meena", "9-A", "A2", 7},
         "MEENA|9-A|A2|7"},
        {"the same name in both", "StudentName", "Meena Devi", {"Meena Devi", "9-A", "A2", 7}, {}},
        {"another name in each", "StudentName", "Meena Devi", {"Meena Rao", "9-A", "A2", 7}, {}},
        {"another letter case of the name, and a new name", "StudentName", "MEENA", {"Meena Rao", "9-A", "A2", 2},
         {}},
        {"another class in each", "ClassSec", "9-C", {"Meena", "9-B", "A2", 2}, {}},
        {"another roll in each", "Roll", 5, {"Meena", "9-A", "A2", 7}, {}},
    };
    for (const Case& c : cases) {
        add(mainDb(), "9-A", 2, "A2", "Meena");
        // The other window's change goes into every table, because a change in one alone would put
        // the tables out of step and test something else.
        for (const QString& t : StudentTables(Program::Main)) set(mainDb(), t, c.column, c.other, "A2");
        // One table can speak for all, since the loop above stored the same value in each. It is
        // read before the edit so that a refusal can be checked against it.
        const std::string stored = rowsOf(mainDb(), "Grades", "A2").join(", ").toStdString();   // the other's
        if (c.after.isEmpty()) {
            // The exact type matters: RowChanged tells a conflict with another window apart from
            // the general db::Error expected for an unknown student.
            EXPECT_THROW(renameStudent(mainDb(), Program::Main, shown, c.now), db::RowChanged) << c.what;
            for (const QString& t : StudentTables(Program::Main))
                EXPECT_EQ(rowsOf(mainDb(), t, "A2").join(", ").toStdString(), stored)
                    << c.what << " " << t.toStdString();
        } else {
            EXPECT_NO_THROW(renameStudent(mainDb(), Program::Main, shown, c.now)) << c.what;
            for (const QString& t : StudentTables(Program::Main))
                EXPECT_EQ(rowsOf(mainDb(), t, "A2").join(", ").toStdString(), c.after.toStdString())
                    << c.what << " " << t.toStdString();
        }
        // Each case adds A2 with roll 2 in 9-A again, and that add would be refused as a duplicate
        // if the previous case's student were still there.
        deleteStudents(mainDb(), Program::Main, {"A2"});
    }
}

// Renaming a student who lacks his row in a table is refused before anything
// is written, naming him and the table.
TEST_F(StudentRoutine, RenameRefusesAStudentMissingFromATable)
{
    add(mainDb(), "9-A", 2, "A2", "Meena");
    // Plain SQL is used because deleteStudents removes a student from every table and so cannot
    // produce this half-missing state.
    mainDb().exec("DELETE FROM OriginalMarks WHERE AdmNo = 'A2'");
    mainDb().exec("DELETE FROM PrimaryEva5 WHERE AdmNo = 'A2'");
    try {
        renameStudent(mainDb(), Program::Main, "A2", {"Meena Devi", "9-C", "A2", 7});
        // Reached only if the rename did not throw. Without it the test would pass on a rename
        // that went through, as the checks on the message sit in the catch block.
        ADD_FAILURE() << "renamed";
    } catch (const db::RowsOutOfStep& e) {
        // The message gives the stored name, Meena, not the Meena Devi asked for, and lists both
        // tables that lack him rather than stopping at the first.
        EXPECT_EQ(e.description(), "The student Meena (Adm. No. A2) has no row in OriginalMarks, PrimaryEva5. The "
                                   "student tables are not in step; please repair the database.");
    }
    // The two tables must stay empty as well: the refused rename may neither change the rows that
    // exist nor fill in the missing ones.
    for (const QString& t : StudentTables(Program::Main))
        EXPECT_EQ(identities(mainDb(), t), t == "OriginalMarks" || t == "PrimaryEva5" ? QStringList()
                                                                                   : QStringList{"Meena|9-A|A2|2"})
            << t.toStdString();
}

TEST_F(StudentRoutine, DeleteRemovesTheStudentFromEveryTableAndNoOneElse)
{
    add(mainDb(), "9-A", 1, "A1", "Ravi");
    add(mainDb(), "9-A", 2, "A2", "Meena");
    add(mainDb(), "9-B", 1, "B1", "Kiran");
    // The result counts students, not rows: two are found, though each has a row in all 11 tables.
    // "a1" matches A1 whatever the case, and GONE is passed over without an error.
    EXPECT_EQ(deleteStudents(mainDb(), Program::Main, {"a1", "B1", "GONE"}), 2);
    for (const QString& t : StudentTables(Program::Main))
        EXPECT_EQ(identities(mainDb(), t), QStringList{"Meena|9-A|A2|2"}) << t.toStdString();
}

// A failure in the last table leaves every table as it was: all or nothing.
TEST_F(StudentRoutine, AFailureInAnyTableStoresNothing)
{
    // Ravi has to be added before the triggers exist, since the INSERT trigger would refuse him
    // too.
    add(mainDb(), "9-A", 1, "A1", "Ravi");
    // The triggers let the writes to the other tables succeed and abort only at
    // CoScholasticGrades. The earlier writes must then be rolled back, which a failure in the
    // first table would not prove.
    for (const char* when : {"INSERT", "UPDATE", "DELETE"})
        mainDb().exec(QString("CREATE TRIGGER Fail%1 BEFORE %1 ON CoScholasticGrades "
                              "BEGIN SELECT RAISE(ABORT, 'disk is full'); END")
                          .arg(when));
    EXPECT_THROW(addStudent(mainDb(), Program::Main, {"Meena", "9-A", "A2", 2}), db::Error);
    EXPECT_THROW(renameStudent(mainDb(), Program::Main, "A1", {"Ravi K", "9-C", "A1", 3}), db::Error);
    EXPECT_THROW(deleteStudents(mainDb(), Program::Main, {"A1"}), db::Error);
    for (const QString& t : StudentTables(Program::Main))
        EXPECT_EQ(identities(mainDb(), t), QStringList{"Ravi|9-A|A1|1"}) << t.toStdString();
}

TEST_F(StudentRoutine, DuplicateChecksSeeTheWholeSchoolAndTheDatabaseEnforcesThem)
{
    add(mainDb(), "9-A", 5, "A1", "Ravi");
    add(mainDb(), "8-C", 5, "C9", "Kiran");
    // Admission numbers are unique in the school, whatever the letter case.
    ASSERT_TRUE(studentWithAdmNo(mainDb(), "c9"));
    // Kiran is in 8-C and no class is passed, so the search covers the whole school.
    EXPECT_EQ(studentWithAdmNo(mainDb(), "c9")->StudentName, "Kiran");
    EXPECT_FALSE(studentWithAdmNo(mainDb(), "c9", "C9"));   // the student himself is no duplicate
    EXPECT_FALSE(studentWithAdmNo(mainDb(), "C10"));
    // Roll numbers are unique within a class-section, compared as numbers.
    EXPECT_TRUE(studentWithRoll(mainDb(), "9-a", 5));
    // The last argument names the student being edited. Without it, saving him with his own roll
    // unchanged would count as a clash.
    EXPECT_FALSE(studentWithRoll(mainDb(), "9-A", 5, "A1"));
    EXPECT_FALSE(studentWithRoll(mainDb(), "9-B", 5));
    // Roll 50 must not match the stored 5, as a comparison by leading text might.
    EXPECT_FALSE(studentWithRoll(mainDb(), "9-A", 50));

    // No duplicate check is called first, so the refusal must come from the add itself. Class and
    // roll are free here and only "a1" against A1 clashes; in the next line only the roll does,
    // with "9-a" counting as 9-A.
    EXPECT_THROW(add(mainDb(), "10-A", 1, "a1", "Other"), db::Error);
    EXPECT_THROW(add(mainDb(), "9-a", 5, "A7", "Other"), db::Error);
    EXPECT_NO_THROW(add(mainDb(), "9-B", 5, "B5", "Shares a roll with 9-A"));
    // Three rows are A1, C9 and B5. The two refused adds must have left nothing behind in any
    // table.
    for (const QString& t : StudentTables(Program::Main)) EXPECT_EQ(rowCount(mainDb(), t), 3);
}

TEST_F(StudentRoutine, RollNumbersSortAsNumbersInEveryTable)
{
    // Added as 10, 2, 9 so that neither insertion order nor text order gives the right answer: as
    // text, both the roll "10" and the number "X10" come before the others.
    add(mainDb(), "9-A", 10, "X10", "Ten");
    add(mainDb(), "9-A", 2, "X2", "Two");
    add(mainDb(), "9-A", 9, "X9", "Nine");
    for (const QString& t : StudentTables(Program::Main)) {
        QStringList order;
        QSqlQuery q = mainDb().exec("SELECT AdmNo FROM " + t + " WHERE ClassSec = ? ORDER BY Roll, AdmNo, rowid",
                                    {"9-A"});
        while (q.next()) order << q.value(0).toString();
        EXPECT_EQ(order, (QStringList{"X2", "X9", "X10"})) << t.toStdString();
    }
    EXPECT_EQ(allStudents(mainDb()), (QStringList{"X2", "X9", "X10"}));
}

TEST_F(StudentRoutine, FindFiltersByEveryBoxAndMatchesNamesLiterally)
{
    add(mainDb(), "9-A", 1, "A1", "Ramesh");
    add(mainDb(), "9-A", 2, "A2", "Kiran");
    add(mainDb(), "9-B", 1, "B1", "RAJ");
    add(mainDb(), "9-B", 2, "B2", "Sunil");
    add(mainDb(), "10-A", 3, "T3", "Ra%ul_");
    add(mainDb(), "10-A", 4, "T4", "Raoul");
    // Rakesh has no roll and sits in the profile table alone. He would match the filters "ra" and
    // "9-A", yet no expected list contains him.
    mainDb().exec("INSERT INTO StudentProfile (StudentName, ClassSec, AdmNo) VALUES ('Rakesh', '9-A', 'NOROLL')");

    // The filter fields are name, class-section, admission number and roll, and an empty one does
    // not restrict. The name matches anywhere in any letter case, so "ra" finds Kiran as well as
    // RAJ, while the roll is compared as a number, so "01" finds roll 1. Class-sections sort as
    // text, which puts 10-A before 9-A.
    struct Case {
        RegisterFilter filter;
        QStringList found;
    } cases[] = {
        // All of the school who have a roll number, class-section after class-section.
        {{}, {"T3", "T4", "A1", "A2", "B1", "B2"}},
        {{"ra", {}, {}, {}}, {"T3", "T4", "A1", "A2", "B1"}},
        {{{}, "9-b", {}, {}}, {"B1", "B2"}},
        {{{}, {}, "a2", {}}, {"A2"}},
        {{{}, {}, {}, "01"}, {"A1", "B1"}},
        {{"ra", "9-A", {}, "2"}, {"A2"}},
        // Wildcards typed into the name box match only themselves.
        {{"%", {}, {}, {}}, {"T3"}},
        {{"l_", {}, {}, {}}, {"T3"}},
        {{"r_", {}, {}, {}}, {}},
        {{{}, "5-Z", {}, {}}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findStudents(mainDb(), c.filter), c.found)
            << c.filter.name.toStdString() << "/" << c.filter.classSec.toStdString() << "/"
            << c.filter.admNo.toStdString() << "/" << c.filter.roll.toStdString();
    // A roll that is not wholly a number is an error here, not an empty result.
    EXPECT_THROW(findStudents(mainDb(), {{}, {}, {}, "5a"}), db::Error);
}

TEST(ProfileRules, AttendancePercent)
{
    // One decimal is kept and a trailing zero dropped. Exact halves go to the even digit: 75 of 80
    // is 93.75 and gives 93.8%, 65 of 80 is 81.25 and gives 81.2%. An empty attendance counts as
    // 0, an empty number of meetings gives no percentage, and results above 100 are not capped.
    struct Case {
        QString attended, meetings, percent;
    } cases[] = {
        {"45", "60", "75%"},    {"47", "60", "78.3%"}, {"75", "80", "93.8%"}, {"65", "80", "81.2%"},
        {"70", "60", "116.7%"}, {"", "60", "0%"},      {" 45 ", "60", "75%"},
        // No working days: no percentage at all.
        {"45", "0", ""},        {"0", "0", ""},        {"45", "", ""},
        // Only numbers count: no percentage from a text that merely begins with one.
        {"45abc", "60", ""},    {"-5", "60", ""},      {"45", "60 days", ""}, {"45", "-60", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(attendancePercent(c.attended, c.meetings), c.percent)
            << c.attended.toStdString() << " of " << c.meetings.toStdString();
}

TEST(ProfileRules, FindRollPositionReadsTheNumberATextBeginsWith)
{
    // Results are positions in this list, counted from 0: roll 7 is at 3, the missing roll at 5
    // and the text "x" at 6.
    const QVector<QVariant> rolls{1, 2, 5, 7, 10, QVariant(), QString("x")};
    EXPECT_EQ(ui::findRollPosition(rolls, "7", shownRoll), 3);
    EXPECT_EQ(ui::findRollPosition(rolls, "07", shownRoll), 3);
    EXPECT_EQ(ui::findRollPosition(rolls, "5abc", shownRoll), 2);
    // The whole number has to agree: 70 finds neither 7 nor 10, and -1 means no match.
    EXPECT_EQ(ui::findRollPosition(rolls, "70", shownRoll), -1);
    // An empty box reads 0: the first roll that shows empty (none stored, or
    // not a number) is found.
    EXPECT_EQ(ui::findRollPosition(rolls, "", shownRoll), 5);
    // "x" shows as empty just like a missing roll, so both match an empty box, and position 5 wins
    // above only because it comes first.
    EXPECT_EQ(shownRoll(QString("x")), "");
    EXPECT_EQ(shownRoll(12), "12");
}

} // namespace
