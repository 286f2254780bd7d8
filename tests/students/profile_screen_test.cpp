// The student profile screen Form4, driven offscreen.
#include "office_reader/office_reader.h"
#include "students/student_profile.h"
#include "shell/app_state.h"
#include "shell/vodeve_context.h"
#include "students_support.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>

using namespace students;
using namespace students_testing;

namespace {

// Drives the real form through its boxes and buttons, then checks the boxes, the stored rows, the
// messages shown and the print files handed over. A test first puts students and school data into
// the database, then opens the form and runs Go, because Go is what loads the class-section and
// the working days. Data changed behind an open form reaches its copy of the working days at the
// next Go, and several tests rely on that gap. Edits are made with key presses or written straight
// to the row, and reach the database when the form stores them.
class ProfileScreen : public StudentsTest {
protected:
    // The form has to be shown, because isVisible() is false for a child of a window that is not
    // shown. The caller owns the form, which is destroyed when the pointer leaves its scope.
    std::unique_ptr<Form4> open(const Context& c = shell::vodeveContext())
    {
        auto f = std::make_unique<Form4>(c);
        f->show();
        return f;
    }
    // Puts the class-section into the combo box as text, so it need not be among the listed items.
    // Class teacher tests click Command9 directly where their own class-section is already filled
    // in.
    void go(Form4& f, const QString& cls)
    {
        f.Combo1->setEditText(cls);
        f.Command9->click();
    }
    // The UPDATE has no WHERE, so it reaches all rows of SchoolInfo. Call it before go(): a form
    // that has already loaded keeps the days it read.
    void schoolDays(int term1, int term2)
    {
        mainDb().exec("UPDATE SchoolInfo SET Term1TotalMeeting = ?, Term2TotalMeeting = ?", {term1, term2});
    }
    // QStringList::value() gives an empty string past the end, so a short list also overwrites the
    // remaining house columns. The column number is built into the SQL text because a column name
    // cannot be bound as a parameter.
    void houses(const QStringList& names)
    {
        for (int i = 0; i < 6; ++i)
            mainDb().exec(QString("UPDATE SchoolInfo SET House%1 = ?").arg(i + 1), {names.value(i)});
    }
    // Types into a box as a user does.
    void type(QLineEdit* box, const QString& text)
    {
        // Selecting everything makes the first key replace the old text. Clearing needs its own
        // Backspace, since keyClicks() with an empty text sends no key at all. Key presses are
        // used instead of setText() so that the box's key check runs and the change counts as a
        // user's edit.
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, text);
    }
    // Rows go in from roll 10 down to 1, so a list in rising roll order cannot be a by-product of
    // the order of insertion.
    void tenStudents()
    {
        for (int r = 10; r >= 1; --r) add(mainDb(), "9-A", r, QString("A%1").arg(r), QString("Student %1").arg(r));
    }
};

TEST_F(ProfileScreen, GoNeedsAClassSectionWithStudents)
{
    auto f = open();
    EXPECT_EQ(f->windowTitle(), "Student Profile");
    EXPECT_FALSE(f->Text9->isVisible());
    EXPECT_FALSE(f->Command2->isVisible());
    EXPECT_TRUE(f->Command9->isVisible());
    f->Command9->click();
    EXPECT_EQ(messages->texts(), QStringList{"Selec the class."});
    EXPECT_EQ(messages->last().title, "Select Class");
    messages->clear();
    go(*f, "9-A");
    EXPECT_EQ(messages->texts(), QStringList{"No student record found for the Class : 9-A"});
    EXPECT_EQ(messages->last().title, "Information");
    EXPECT_FALSE(f->Text9->isVisible());
}

TEST_F(ProfileScreen, GoShowsTheLowestRollAndTheNavigatorStepsInRollOrder)
{
    // The rolls are added out of order and would sort as 10, 2, 5 if compared as text; the form
    // must show 2, 5, 10. The student in 9-B has the lowest roll of all and would come first if
    // the class-section were not applied.
    add(mainDb(), "9-A", 10, "A10", "Ten");
    add(mainDb(), "9-A", 2, "A2", "Two");
    add(mainDb(), "9-A", 5, "A5", "Five");
    add(mainDb(), "9-B", 1, "B1", "Other");
    houses({"Red", "Blue", "", "Green", "Gold", "Rose"});
    auto f = open();
    go(*f, "9-A");
    EXPECT_TRUE(f->Text9->isVisible());
    EXPECT_EQ(f->Text9->text(), "Two");
    EXPECT_EQ(f->Text2->text(), "9-A");
    EXPECT_EQ(f->Text8->text(), "2");
    f->navigator->MoveNext->click();
    EXPECT_EQ(f->Text9->text(), "Five");
    f->navigator->MoveLast->click();
    // At the last student a further step forward stays on Ten, and below, a step back from the
    // first stays on Two.
    f->navigator->MoveNext->click();
    EXPECT_EQ(f->Text9->text(), "Ten");
    f->navigator->MoveFirst->click();
    f->navigator->MovePrevious->click();
    EXPECT_EQ(f->Text9->text(), "Two");
    // Go twice: still exactly the six house names, an empty one included.
    go(*f, "9-A");
    QStringList items;
    for (int i = 0; i < f->Combo3->count(); ++i) items << f->Combo3->itemText(i);
    EXPECT_EQ(items, (QStringList{"Red", "Blue", "", "Green", "Gold", "Rose"}));
    // Browsing writes nothing.
    EXPECT_TRUE(value(mainDb(), "StudentProfile", "House", "A2").isNull());
}

TEST_F(ProfileScreen, FindMovesToTheTypedRollNumber)
{
    tenStudents();
    auto f = open();
    go(*f, "9-A");
    f->Text1->setText("7");
    f->Command1->click();
    EXPECT_EQ(f->Text8->text(), "7");
    EXPECT_TRUE(messages->texts().isEmpty());
    // Leading zeros and trailing letters do not stop the search: "07abc" still means roll 7. The
    // single message expected below belongs to roll 70, so this search raised none.
    f->Text1->setText("07abc");
    f->Command1->click();
    EXPECT_EQ(f->Text8->text(), "7");
    f->Text1->setText("70");
    f->Command1->click();
    EXPECT_EQ(messages->texts(), QStringList{"Record not found."});
    EXPECT_EQ(messages->last().title, "Information");
    // A search that fails leaves the form on the first student, not on the one shown before.
    EXPECT_EQ(f->Text8->text(), "1");
}

TEST_F(ProfileScreen, ARollThatIsNotANumberShowsEmptyAndAnEmptyFindReachesIt)
{
    add(mainDb(), "9-A", 1, "A1", "One");
    // The row is written with plain SQL to get a roll that is no number into the table. The form
    // shows it as empty, and the last check makes sure that showing it has not replaced the stored
    // "x".
    mainDb().exec("INSERT INTO StudentProfile (StudentName, ClassSec, AdmNo, Roll) VALUES ('Odd', '9-A', 'X1', 'x')");
    auto f = open();
    go(*f, "9-A");
    f->Text1->setText("");
    f->Command1->click();
    EXPECT_EQ(f->Text9->text(), "Odd");
    EXPECT_EQ(f->Text8->text(), "");
    EXPECT_EQ(value(mainDb(), "StudentProfile", "Roll", "X1").toString(), "x");
}

TEST_F(ProfileScreen, EnterAnywhereRunsGo)
{
    add(mainDb(), "9-A", 1, "A1", "One");
    add(mainDb(), "9-A", 2, "A2", "Two");
    auto f = open();
    go(*f, "9-A");
    f->navigator->MoveNext->click();
    f->Text1->setText("1");
    QTest::keyClick(f->Text1, Qt::Key_Return);
    // Go ran (back on the first student, no Find message), not Find.
    EXPECT_EQ(f->Text9->text(), "One");
}

TEST_F(ProfileScreen, SaveStoresTheProfileAndWorksOutTheAttendance)
{
    add(mainDb(), "9-A", 1, "A1", "One");
    schoolDays(60, 80);
    auto f = open();
    go(*f, "9-A");
    // Text11 is bound to the date of birth, Text16 to the height, and Text22 and Text25 to the
    // attendance of terms 1 and 2.
    type(f->Text11, "05-06-2010");
    type(f->Text16, "140");
    type(f->Text22, "45");
    type(f->Text25, "65");
    f->Command2->click();
    EXPECT_EQ(messages->texts(), QStringList{"Current record saved successfully."});
    EXPECT_EQ(messages->last().title, "Record Saved");
    // Percentages are kept as text with at most one decimal: 45 of 60 gives "75%" without a
    // decimal, and 65 of 80, which is 81.25, gives "81.2%".
    const std::pair<const char*, QString> stored[] = {
        {"DOB", "05-06-2010"},       {"Height", "140"},         {"Term1TotalAttendance", "45"},
        {"Term1TotalMeeting", "60"}, {"Term1Percent", "75%"},   {"Term2TotalAttendance", "65"},
        {"Term2TotalMeeting", "80"}, {"Term2Percent", "81.2%"}};
    for (const auto& [column, text] : stored)
        EXPECT_EQ(value(mainDb(), "StudentProfile", column, "A1").toString(), text) << column;
    EXPECT_EQ(f->Text24->text(), "75%");
    EXPECT_EQ(f->Text26->text(), "80");

    // The working days are those Go read; changed later, they count from the next Go.
    schoolDays(50, 0);
    // An emptied attendance box counts as 0 days attended, hence "0%" and not an empty percentage.
    // The meetings stay at 60 although the school now has 50, as no Go came between.
    type(f->Text22, "");
    f->Command2->click();
    EXPECT_EQ(value(mainDb(), "StudentProfile", "Term1Percent", "A1").toString(), "0%");
    EXPECT_EQ(value(mainDb(), "StudentProfile", "Term1TotalMeeting", "A1").toString(), "60");

    // Term 2 without working days: a save works out both terms again from
    // the days Go read, though only term 1 was typed; term 2 takes the 0
    // days and keeps its percentage, and the user is told why before the
    // success message.
    messages->clear();
    go(*f, "9-A");
    type(f->Text22, "40");
    f->Command2->click();
    EXPECT_EQ(messages->texts(), (QStringList{"The attendance percent of term 2 was not worked out because the "
                                              "school's working days of term 2 are 0.",
                                              "Current record saved successfully."}));
    EXPECT_EQ(value(mainDb(), "StudentProfile", "Term1Percent", "A1").toString(), "80%");
    EXPECT_EQ(value(mainDb(), "StudentProfile", "Term1TotalMeeting", "A1").toString(), "50");
    EXPECT_EQ(value(mainDb(), "StudentProfile", "Term2Percent", "A1").toString(), "81.2%");
    EXPECT_EQ(value(mainDb(), "StudentProfile", "Term2TotalMeeting", "A1").toString(), "0");
    EXPECT_EQ(f->Text27->text(), "81.2%");
    EXPECT_EQ(value(mainDb(), "StudentProfile", "Height", "A1").toString(), "140");
}

TEST_F(ProfileScreen, ATermWithoutWorkingDaysKeepsItsPercentAndSaysWhy)
{
    const QString zero2 = "The attendance percent of term 2 was not worked out because the school's working days "
                          "of term 2 are 0.";
    // Where the days are usable the percentages are 46 of 60 = 76.7% and 66 of 80 = 82.5%;
    // otherwise the stored 11% or 22% stays. The meetings follow another rule: 0 and even "ten"
    // replace the stored count, while days that are not set leave the old 33 in place.
    struct Case {
        QVariant days1, days2;
        QString percent1, meetings1, percent2, meetings2;
        QString message;   // before the success message; empty: none
    } cases[] = {
        {60, 80, "76.7%", "60", "82.5%", "80", ""},
        {60, 0, "76.7%", "60", "22%", "0", zero2},
        {0, 80, "11%", "0", "82.5%", "80",
         "The attendance percent of term 1 was not worked out because the school's working days of term 1 are 0."},
        {QVariant(), 80, "11%", "33", "82.5%", "80",
         "The attendance percent of term 1 was not worked out because the school's working days of term 1 are not "
         "set."},
        {60, "ten", "76.7%", "60", "22%", "ten",
         "The attendance percent of term 2 was not worked out because the school's working days of term 2 are not a "
         "number."},
        {0, 0, "11%", "0", "22%", "0",
         // One message, a line for each term.
         "The attendance percent of term 1 was not worked out because the school's working days of term 1 are 0.\n" +
             zero2},
    };
    add(mainDb(), "9-A", 1, "A1", "One");
    for (const Case& c : cases) {
        const QString label = c.days1.toString() + "/" + c.days2.toString();
        const std::pair<const char*, QString> before[] = {
            {"Term1TotalAttendance", "45"}, {"Term1TotalMeeting", "33"}, {"Term1Percent", "11%"},
            {"Term2TotalAttendance", "65"}, {"Term2TotalMeeting", "44"}, {"Term2Percent", "22%"},
            {"MotherName", "Gita"}};
        // Each case starts from the same row, otherwise the percentages saved by the case before
        // would pass for kept ones. This comes before open() and go(), so the form reads the reset
        // values.
        for (const auto& [column, text] : before) set(mainDb(), "StudentProfile", column, text, "A1");
        mainDb().exec("UPDATE SchoolInfo SET Term1TotalMeeting = ?, Term2TotalMeeting = ?", {c.days1, c.days2});
        auto f = open();
        go(*f, "9-A");
        // The mother's name is an edit that has nothing to do with attendance; it must be stored
        // even when a term's percentage cannot be worked out.
        type(f->Text12, "Sita");
        // Both terms' attendance edited: each term's percent is worked out.
        type(f->Text22, "46");
        type(f->Text25, "66");
        messages->clear();
        f->Command2->click();
        QStringList expected{"Current record saved successfully."};
        // The reason comes before the success message, so the order of the list matters in the
        // comparison.
        if (!c.message.isEmpty()) expected.prepend(c.message);
        EXPECT_EQ(messages->texts(), expected) << label.toStdString();
        const std::pair<const char*, QString> after[] = {
            {"Term1Percent", c.percent1}, {"Term1TotalMeeting", c.meetings1}, {"Term2Percent", c.percent2},
            {"Term2TotalMeeting", c.meetings2}, {"MotherName", "Sita"}};
        for (const auto& [column, text] : after)
            EXPECT_EQ(value(mainDb(), "StudentProfile", column, "A1").toString(), text)
                << label.toStdString() << " " << column;
        EXPECT_EQ(f->Text24->text(), c.percent1) << label.toStdString();
        EXPECT_EQ(f->Text27->text(), c.percent2) << label.toStdString();
    }
}

TEST_F(ProfileScreen, AttendanceBoxesTakeNumbersOnly)
{
    add(mainDb(), "9-A", 1, "A1", "One");
    schoolDays(60, 80);
    auto f = open();
    go(*f, "9-A");
    messages->clear();
    type(f->Text22, "45abc");
    type(f->Text25, "-5");
    EXPECT_EQ(f->Text22->text(), "45");
    EXPECT_EQ(f->Text25->text(), "5");
    // One message for each refused key: three for the letters of "45abc" and one for the minus
    // sign of "-5". The digits around them are accepted.
    EXPECT_EQ(messages->texts(), QStringList(4, "Only numeric entry is accepted."));
    f->Command2->click();
    EXPECT_EQ(value(mainDb(), "StudentProfile", "Term1Percent", "A1").toString(), "75%");
    // 5 of 80 is 6.25, stored as "6.2%".
    EXPECT_EQ(value(mainDb(), "StudentProfile", "Term2Percent", "A1").toString(), "6.2%");

    // A count that is no number (stored by hand as text, then edited in the
    // row without the box's key check): no percentage.
    set(mainDb(), "StudentProfile", "Term1TotalAttendance", "45abc", "A1");
    go(*f, "9-A");
    // The added space makes the value differ from the one Go has just read, so the row has a
    // change to store.
    f->AdoStudentProfile->setField("Term1TotalAttendance", "45abc ");
    f->Command2->click();
    // An attendance that is no number clears the 75% saved before, unlike missing working days,
    // which leave the old percentage standing.
    EXPECT_TRUE(value(mainDb(), "StudentProfile", "Term1Percent", "A1").isNull());
}

TEST_F(ProfileScreen, LeavingAStudentWithUnsavedEditsStoresThemAsSaveDoes)
{
    add(mainDb(), "9-A", 1, "A1", "One");
    add(mainDb(), "9-A", 2, "A2", "Two");
    schoolDays(60, 80);
    auto f = open();
    go(*f, "9-A");
    type(f->Text12, "Sita");
    type(f->Text22, "47");
    // Moving on stores the row being left, including its percentage: 47 of 60 gives 78.3%. The
    // check on A2 makes sure the edit did not land on the student moved to.
    f->navigator->MoveNext->click();
    EXPECT_EQ(f->Text9->text(), "Two");
    EXPECT_EQ(value(mainDb(), "StudentProfile", "MotherName", "A1").toString(), "Sita");
    EXPECT_EQ(value(mainDb(), "StudentProfile", "Term1Percent", "A1").toString(), "78.3%");
    EXPECT_TRUE(value(mainDb(), "StudentProfile", "MotherName", "A2").isNull());
}

TEST_F(ProfileScreen, AClassTeacherSeesOnlyHisOwnClassSection)
{
    loginClassTeacher("9-A");
    add(mainDb(), "9-A", 1, "A1", "One");
    auto f = open();
    EXPECT_EQ(f->Combo1->currentText(), "9-A");
    EXPECT_TRUE(f->Combo1->isLocked());
    f->Command9->click();
    EXPECT_TRUE(f->Text9->isVisible());
    // A login since the screen opened does not carry over its class-section.
    loginClassTeacher("9-B");
    // The form still shows 9-A, but the login now belongs to 9-B; the refusal names the
    // class-section of the login.
    f->Command2->click();
    EXPECT_EQ(messages->texts(), QStringList{"9-B is not applicable to this module."});
}

// Every way of storing an edit checks the access first, as Save does: moving
// on with the navigator, by Find, or by loading another class-section with Go.
TEST_F(ProfileScreen, EditsAreNeverStoredForAUserWhoMayNotWorkOnTheClassSection)
{
    add(mainDb(), "9-A", 1, "A1", "One");
    add(mainDb(), "9-A", 2, "A2", "Two");
    add(mainDb(), "9-B", 1, "B1", "Other");
    const QString refused = "9-B is not applicable to this module.";

    loginClassTeacher("9-A");
    auto f = open();
    f->Command9->click();
    loginClassTeacher("9-B");
    // The edit is typed after the login has changed, so it is pending when the navigator and then
    // Find try to leave the student.
    type(f->Text12, "Sita");
    f->navigator->MoveNext->click();
    EXPECT_EQ(messages->texts(), QStringList{refused});
    EXPECT_EQ(f->Text9->text(), "One");   // the move did not happen
    f->Text1->setText("2");
    f->Command1->click();
    // The messages were not cleared, so the second refusal is the one from Find.
    EXPECT_EQ(messages->texts(), (QStringList{refused, refused}));
    EXPECT_EQ(f->Text9->text(), "One");
    EXPECT_TRUE(value(mainDb(), "StudentProfile", "MotherName", "A1").isNull());

    // The administrator's screen, left open while a class teacher logs in:
    // loading his own class-section does not store the edit made to 9-A.
    loginAdmin();
    auto g = open();
    go(*g, "9-A");
    type(g->Text13, "Ram");
    loginClassTeacher("9-B");
    messages->clear();
    // The answer must be queued before go(), because the question comes up while Go is running. No
    // keeps both the student and the unsaved text on the screen.
    messages->answerNext(ui::Answer::No);
    go(*g, "9-B");
    EXPECT_EQ(messages->texts(), (QStringList{refused, "Discard the changes and go on?"}));
    EXPECT_EQ(g->Text9->text(), "One");
    EXPECT_EQ(g->Text13->text(), "Ram");
    EXPECT_TRUE(value(mainDb(), "StudentProfile", "FatherName", "A1").isNull());
    // Yes drops the edit and loads his own class-section.
    messages->clear();
    // No answer is queued this time, and the question is taken as answered with Yes.
    go(*g, "9-B");
    EXPECT_EQ(g->Text9->text(), "Other");
    EXPECT_TRUE(value(mainDb(), "StudentProfile", "FatherName", "A1").isNull());
    for (const char* adm : {"A1", "A2", "B1"})
        EXPECT_TRUE(value(mainDb(), "StudentProfile", "Term1Percent", adm).isNull()) << adm;
}

// Another instance moves the student shown to another class-section: the
// stale screen's Save writes nothing (neither the student in his new
// class-section nor anyone else) and says so.
TEST_F(ProfileScreen, AStudentMovedElsewhereSinceGoIsNotWritten)
{
    add(mainDb(), "1-A", 1, "A1", "One");
    loginClassTeacher("1-A");
    auto f = open();
    f->Command9->click();
    ASSERT_EQ(f->Text9->text(), "One");
    {
        // A second connection to the same file plays the other instance. The block closes it
        // before Save is clicked, so the refusal comes from the changed row and not from a lock.
        db::Database other(mainDb().path());
        other.exec("UPDATE StudentProfile SET ClassSec = '1-B' WHERE AdmNo = 'A1'");
    }
    type(f->Text12, "Sita");
    f->Command2->click();
    // ASSERT guards the calls to last() below, which need a message to look at.
    ASSERT_EQ(messages->texts().size(), 1u);
    EXPECT_TRUE(messages->last().text.startsWith("Student Profile : Save\n")) << messages->last().text.toStdString();
    EXPECT_TRUE(messages->last().text.contains("no longer stored as it was read"));
    EXPECT_FALSE(messages->last().text.contains("Error No")) << "no failure of the engine";
    EXPECT_TRUE(value(mainDb(), "StudentProfile", "MotherName", "A1").isNull());
    EXPECT_EQ(value(mainDb(), "StudentProfile", "ClassSec", "A1").toString(), "1-B");
    EXPECT_EQ(f->Text12->text(), "Sita");
}

// Two windows on one student. One window's save of a term's attendance is
// never refused over the other window's change of the meetings: the save
// takes the school's working days as its "Go" read them for both terms and
// works both percents out from the row as it then stands.
TEST_F(ProfileScreen, TwoWindowsOnOneStudentEachSaveWorksBothTermsOutAgain)
{
    add(mainDb(), "9-A", 1, "A1", "One");
    for (int typedTerm : {1, 2}) {
        SCOPED_TRACE(typedTerm);
        // Puts the row back before each pass, since the pass before has stored its own results.
        // Term 2 starts without an attendance, which counts as 0 and gives "0%" as long as it is
        // not typed.
        mainDb().exec("UPDATE StudentProfile SET Term1TotalAttendance = 30, Term1TotalMeeting = 60, "
                      "Term1Percent = '50%', Term2TotalAttendance = NULL, Term2TotalMeeting = 80, "
                      "Term2Percent = '0%'");
        schoolDays(60, 80);
        auto second = open();
        go(*second, "9-A");
        // Meanwhile another window stores other meetings of term 1 (and a
        // percent that does not go with them).
        mainDb().exec("UPDATE StudentProfile SET Term1TotalMeeting = 50, Term1Percent = '1%' WHERE AdmNo = 'A1'");
        messages->clear();
        // With term 1 typed, 40 of 60 gives 66.7% and term 2 stays at 0%. With term 2 typed, 40 of
        // 80 gives 50%, and term 1 is worked out again from its stored 30 of 60, so the other
        // window's 50 meetings and 1% are replaced there too.
        type(typedTerm == 1 ? second->Text22 : second->Text25, "40");
        second->Command2->click();
        EXPECT_EQ(messages->texts(), QStringList{"Current record saved successfully."});
        const QString t1 = typedTerm == 1 ? "40" : "30";
        EXPECT_EQ(value(mainDb(), "StudentProfile", "Term1TotalAttendance", "A1").toString(), t1);
        EXPECT_EQ(value(mainDb(), "StudentProfile", "Term1TotalMeeting", "A1").toString(), "60");
        EXPECT_EQ(value(mainDb(), "StudentProfile", "Term1Percent", "A1").toString(),
                  typedTerm == 1 ? "66.7%" : "50%");
        EXPECT_EQ(value(mainDb(), "StudentProfile", "Term2Percent", "A1").toString(),
                  typedTerm == 2 ? "50%" : "0%");
        // The window shows the row as stored.
        EXPECT_EQ(second->Text23->text(), "60");
        // Text23 and Text24 show the meetings and the percentage of term 1.
        EXPECT_EQ(second->Text24->text(), typedTerm == 1 ? "66.7%" : "50%");
    }
}

// Another program holds the write lock past the wait: the box keeps the error
// number and says in words what happened; the edit stays for another Save.
TEST_F(ProfileScreen, ABusyDatabaseIsToldInWordsAndTheEditStays)
{
    add(mainDb(), "9-A", 1, "A1", "One");
    schoolDays(60, 80);
    auto f = open();
    go(*f, "9-A");
    type(f->Text12, "Sita");
    {
        db::Database other(mainDb().path());
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write.
        // Save then runs into error 5, the busy code. The ROLLBACK frees the lock, so the second
        // Save further down can succeed.
        other.exec("BEGIN IMMEDIATE");
        f->Command2->click();
        other.exec("ROLLBACK");
    }
    EXPECT_EQ(messages->texts(),
              QStringList{"Student Profile : Save\nError No: 5\nError Description: The database file \"" +
                          QDir::toNativeSeparators(mainDb().path()) +
                          "\" is in use by another program, so nothing was stored. Try again when the other program "
                          "has finished."});
    EXPECT_TRUE(value(mainDb(), "StudentProfile", "MotherName", "A1").isNull());
    EXPECT_EQ(f->Text12->text(), "Sita");
    messages->clear();
    f->Command2->click();
    EXPECT_EQ(messages->texts(), QStringList{"Current record saved successfully."});
    EXPECT_EQ(value(mainDb(), "StudentProfile", "MotherName", "A1").toString(), "Sita");
}

// Text pasted into the boxes keeps no control characters, in the main
// program as in the pre-primary one, which shows this same screen.
TEST_F(ProfileScreen, PastedControlCharactersAreNeverStored)
{
    add(mainDb(), "9-A", 1, "A1", "One");
    schoolDays(60, 80);
    auto f = open();
    go(*f, "9-A");
    // The null character is added as a QChar because a QString can hold it in the middle, while an
    // ordinary C string would end there.
    const QChar nul(0);
    // The mother's name loses the null and the tab. The address loses the null and the bell
    // character but keeps its line break, which is part of a valid address. QWidget pointers let
    // both boxes go through the same steps.
    const std::pair<QWidget*, QString> pastes[] = {
        {f->Text12, QStringLiteral("Sita") + nul + QStringLiteral(" Devi\t")},
        {f->Text14, QStringLiteral("2 Road") + nul + QStringLiteral("\nNew") + QChar(7) + QStringLiteral(" Town")}};
    for (const auto& [box, text] : pastes) {
        QApplication::clipboard()->setText(text);
        box->setFocus();
        // Selecting all first makes the paste replace whatever the box held.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    f->Command2->click();
    EXPECT_EQ(messages->texts(), QStringList{"Current record saved successfully."});
    EXPECT_EQ(value(mainDb(), "StudentProfile", "MotherName", "A1").toString(), "Sita Devi");
    EXPECT_EQ(value(mainDb(), "StudentProfile", "Address", "A1").toString(), "2 Road\nNew Town");
}

TEST_F(ProfileScreen, PrintCurrentPrintsWhatTheScreenShows)
{
    add(mainDb(), "9-A", 1, "A1", "One");
    auto f = open();
    go(*f, "9-A");
    type(f->Text16, "152");
    // Printing with the edit still unsaved shows that the printout is taken from the form and not
    // from the stored row.
    f->Command3->click();
    ASSERT_EQ(handOvers->entries().size(), 1u);
    const office::Document doc = office::Document::read(handOvers->last().path);
    ASSERT_EQ(doc.tables.size(), 2u);
    EXPECT_EQ(doc.tables[1].text(1, 2), "152");
    EXPECT_TRUE(value(mainDb(), "StudentProfile", "Height", "A1").isNull());   // printing stores nothing
}

TEST_F(ProfileScreen, PrintAllSingleKeepsTheStudentShownAndTheTableShowsTheFirstAfterwards)
{
    tenStudents();
    auto f = open();
    go(*f, "9-A");
    f->Text1->setText("4");
    // Moves off the first student, so that staying on roll 4 after one printout and going to roll
    // 1 after the other can be told apart.
    f->Command1->click();
    f->Command6->click();
    EXPECT_EQ(f->Text8->text(), "4");
    f->Command7->click();
    EXPECT_EQ(f->Text8->text(), "1");
    ASSERT_EQ(handOvers->entries().size(), 2u);
    const office::Document single = office::Document::read(handOvers->entries()[0].path);
    // Ten students with two tables each make 20, and a break after every second profile makes 5.
    EXPECT_EQ(single.tables.size(), 20u);
    EXPECT_EQ(single.pageBreakCount(), 5);   // five full pages and the empty one after them
    const office::Document table = office::Document::read(handOvers->entries()[1].path);
    ASSERT_EQ(table.tables.size(), 1u);
    EXPECT_EQ(table.tables[0].rowCount(), 11);
    EXPECT_EQ(table.tables[0].text(2, 1), "1");
    // The heading row and ten students make 11 rows. Student 10 comes last because rolls are
    // ordered as numbers; ordered as text, 10 would follow 1.
    EXPECT_EQ(table.tables[0].text(11, 2), "Student 10");
}

TEST_F(ProfileScreen, PrintWithoutStudentsSaysSo)
{
    // Go is not run, so the form has no student. click() works on a button whether or not it is
    // visible, and each of the two printouts gives its own message.
    auto f = open();
    f->Command3->click();
    f->Command6->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Empty Database. No record found to print.",
                                              "Empty Database. No record found to print."}));
    EXPECT_EQ(messages->last().title, "Record Print : Error");
    EXPECT_TRUE(handOvers->entries().empty());
}

TEST_F(ProfileScreen, ThePrePrimaryProgramReadsItsOwnDatabaseAndSettings)
{
    // The program takes one function for its own database and one for the main database. The
    // return types are written out as references because a lambda would otherwise return by value.
    Context c = prePrimaryProgram([]() -> db::Database& { return prePrimaryDb(); },
                                  []() -> db::Database& { return shell::mainDb(); });
    // Replaces the source of the school's particulars; the last check finds this name at the head
    // of the printout.
    c.particulars = [] {
        printing::SchoolParticulars s;
        s.SchoolName = "Little Steps";
        s.SchoolAddress1 = "Lane 1";
        return s;
    };
    add(prePrimaryDb(), "LKG-A", 3, "P3", "Tara", Program::PrePrimary);
    auto f = open(c);
    EXPECT_EQ(f->AdoSchoolInfo->objectName(), "AdoSettings");
    QStringList items;
    for (int i = 0; i < f->Combo1->count(); ++i) items << f->Combo1->itemText(i);
    EXPECT_EQ(items, prePrimaryClassSections());
    go(*f, "LKG-A");
    EXPECT_EQ(f->Text9->text(), "Tara");
    EXPECT_EQ(f->Combo3->itemText(0), "Tulip");
    type(f->Text22, "25");
    f->Command2->click();
    // schoolDays() writes to the main database and is not called here, so the 50 days come from
    // the pre-primary settings. 25 days attended of those 50 give 50%.
    EXPECT_EQ(value(prePrimaryDb(), "StudentProfile", "Term1TotalMeeting", "P3").toString(), "50");
    EXPECT_EQ(value(prePrimaryDb(), "StudentProfile", "Term1Percent", "P3").toString(), "50%");
    f->Command3->click();
    ASSERT_EQ(handOvers->entries().size(), 1u);
    EXPECT_EQ(office::Document::read(handOvers->last().path).paragraphs[0].text(), "Little Steps");
}

} // namespace
