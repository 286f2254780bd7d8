/*
 * These tests open a marks, results, profile or attendance screen, disturb the database behind its
 * back, then click on and check the messages, the boxes and the stored rows. Most of the
 * disturbance comes through a second connection to the same file, which has its own transactions
 * and can therefore lock out the connection the screens use; the last test points the program at
 * an empty folder instead. The order matters throughout: the screen has to load its rows before
 * the change is made, or it would simply read the new state.
 */
#include "handover_capture.h"
#include "screens.h"
#include "db/installation.h"
#include "senior_marks/marks_entry_screen.h"
#include "senior_marks/misc_marks_screen.h"
#include "senior_results/results_screen.h"
#include "senior_shell/senior_main_window.h"
#include "senior_students/attendance_screen.h"
#include "senior_students/profile_screen.h"
#include "senior_support.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <functional>

using senior::frmOriginalMarksEntry;
using senior::frmReportCards;
using testing_support::SeniorTest;
using testing_support::setTextAsEdited;

// Another program (a second copy of Quellan, a database tool) changes the
// database while a screen is open: the screen goes on, says what it cannot do,
// and keeps what was typed.
namespace {

// The entry screen puts this sentence first and the cause after a line break, so the tests append
// the cause to it.
const QString kRefused = "Error found. Marks entered cannot be saved.";
const QString kSaved = "Marks entered saved successfully.";

class OutsideChangesTest : public SeniorTest {
protected:
    // The second connection is opened last, once the base class has prepared the database and both
    // students are in it. Z1 comes before Z2 when class 12-A is loaded, and the tests rely on that
    // order.
    void SetUp() override
    {
        SeniorTest::SetUp();
        addSubject(12, "English", "No", {70, 70, 70, 70, 70, 70}, {30, 30, 30, 30, 30, 30}, "001");
        addSubject(12, "Physics", "Yes", {70, 70, 70, 70, 70, 70}, {30, 30, 30, 30, 30, 30}, "002");
        addStudent(12, "Z1", "Zoya", "12-A", 1);
        addStudent(12, "Z2", "Zara", "12-A", 2);
        other = std::make_unique<db::Database>(senior::DbPath());
    }
    // Goes in the reverse order of SetUp: the second connection is closed before the base class
    // cleans up.
    void TearDown() override
    {
        other.reset();
        SeniorTest::TearDown();
    }
    // Opens the results screen from the menu and loads class 12-A. It returns null if the active
    // window holds another kind of form, so callers check the result before using it.
    frmReportCards* openResults(senior::MDIForm1& w)
    {
        w.menuAction("mnureportcardsandperformance12")->trigger();
        auto* s = qobject_cast<frmReportCards*>(w.mdiArea()->activeSubWindow()->widget());
        if (!s) return nullptr;
        s->Combo1->setEditText("12-A");
        s->Command3->click();
        return s;
    }
    // Loads the marks of 12-A for FA-1; calling it again reads the rows anew.
    void goMarks(frmOriginalMarksEntry& s)
    {
        s.Combo1->setEditText("12-A");
        s.Combo2->setEditText("FA-1");
        s.Command1->click();
    }
    // Reads through the program's own connection, so a change the other connection has not yet
    // committed does not show here.
    QVariant stored(const QString& column, const QString& admNo)
    {
        return kx().scalar(QString("SELECT %1 FROM OriginalMarks12 WHERE AdmNo = ?").arg(column), {admNo});
    }
    std::unique_ptr<db::Database> other;
};

TEST_F(OutsideChangesTest, ResultScreenGoesOnWhenTablesGainColumnsElsewhere)
{
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    frmReportCards* s = openResults(w);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->Text23->text(), "Z1");
    messages->clear();
    // The screen has already loaded these tables, so preparing the result has to work although
    // each has since become 20 columns wider than when it was read.
    for (const char* table : {"OriginalMarks12", "WeightageMarks12", "StudentProfile12"})
        for (int i = 1; i <= 20; ++i)
            other->exec(QString("ALTER TABLE %1 ADD COLUMN Noted%2 TEXT DEFAULT 'x'").arg(table).arg(i));
    s->Command8->click();
    EXPECT_EQ(messages->texts(), QStringList{"Result prepared and saved successfully."});
    EXPECT_EQ(kx().scalar("SELECT Term2Remarks FROM WeightageMarks12 WHERE AdmNo = 'Z1'").toString(),
              "Needs lots of hard work and sincere effort .");
    EXPECT_EQ(s->Label12->text(), "Needs lots of hard work and sincere effort .");

    // One more column is added just before printing, so that printing too meets a table changed
    // since it was last used.
    other->exec("ALTER TABLE StudentProfile12 ADD COLUMN Noted21 TEXT");
    messages->clear();
    const office::Document card = testing_support::printedDocument([&] { s->Command2->click(); });
    EXPECT_FALSE(card.outline().isEmpty());
    other->exec("ALTER TABLE OriginalMarks12 ADD COLUMN Noted21 TEXT");
    s->Command3->click();
    // Moves on from Z1 to Z2 after the reload. The message check below covers printing, loading
    // and moving together, as nothing has been cleared since before the print.
    s->Command5->click();
    EXPECT_EQ(s->Text23->text(), "Z2");
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("|").toStdString();
}

TEST_F(OutsideChangesTest, ResultScreenWhoseStudentsWereRemovedElsewhereSaysSo)
{
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    frmReportCards* s = openResults(w);
    ASSERT_NE(s, nullptr);
    s->Command4->click();   // Last: Z2
    // Only the rows go, not the tables, so the queries still run and simply find nothing.
    for (const char* table : {"OriginalMarks12", "WeightageMarks12", "StudentProfile12"})
        other->exec(QString("DELETE FROM %1").arg(table));
    messages->clear();
    // Moving through the students already loaded must stay silent: the single message expected
    // below belongs to the Command8 click that follows.
    for (QPushButton* b : {s->Command7, s->Command5, s->Command6}) b->click();
    s->Command8->click();
    EXPECT_EQ(messages->texts(),
              QStringList{"The student shown is no longer stored (it was deleted or changed in another window); the "
                          "result was not prepared. Click Go to load the students again."});
    messages->clear();
    s->Command3->click();
    EXPECT_EQ(messages->texts(), QStringList{"There is no record for selected class and stream."});
    // click() also works on a hidden button, so this runs the handlers with no student loaded,
    // although a user could not reach Command8 any more.
    for (QPushButton* b : {s->Command4, s->Command8}) b->click();
    EXPECT_FALSE(s->Command8->isVisible());
    // Preparing a result must not bring back a row for a student who was removed.
    EXPECT_EQ(kx().scalar("SELECT count(*) FROM WeightageMarks12").toInt(), 0);
}

TEST_F(OutsideChangesTest, MarksEntryKeepsTypedMarksWhileTheFileIsBusyOrTheRowIsGone)
{
    frmOriginalMarksEntry s(12);
    goMarks(s);
    ASSERT_EQ(s.Text23->text(), "Z1");
    other->exec("ALTER TABLE OriginalMarks12 ADD COLUMN Noted TEXT");
    goMarks(s);   // reads the list again as the table now is
    ASSERT_EQ(s.AdoOriginalMarks->recordCount(), 2);
    messages->clear();

    // Another program holds the file for writing past the wait.
    setTextAsEdited(s.markBoxes[0], "14");
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so the Save below cannot write until
    // COMMIT. Reading is still possible, which is why the stored mark can be checked in the
    // meantime.
    other->exec("BEGIN IMMEDIATE");
    other->exec("UPDATE OriginalMarks12 SET FA1TH_Sub2 = 3 WHERE AdmNo = 'Z2'");
    s.Command2->click();
    EXPECT_EQ(messages->texts(),
              QStringList{kRefused + "\nThe database file \"" + QDir::toNativeSeparators(senior::DbPath()) +
                          "\" is in use by another program, so nothing was stored. Try again when the other program "
                          "has finished."});
    EXPECT_EQ(s.markBoxes[0]->text(), "14");
    // The edit is still pending after the refusal, so the Save after COMMIT stores 14 without it
    // being typed again.
    EXPECT_TRUE(s.AdoOriginalMarks->isDirty());
    EXPECT_TRUE(stored("FA1TH_Sub1", "Z1").isNull());
    other->exec("COMMIT");
    messages->clear();
    s.Command2->click();
    EXPECT_EQ(messages->texts(), QStringList{kSaved});
    EXPECT_EQ(stored("FA1TH_Sub1", "Z1").toDouble(), 14);

    // The student's row deleted elsewhere: the typed mark stays on screen,
    // the student is not left with it, and nothing else is written.
    setTextAsEdited(s.markBoxes[0], "15");
    other->exec("DELETE FROM OriginalMarks12 WHERE AdmNo = 'Z1'");
    messages->clear();
    s.Command2->click();
    // Leaving the student saves first, so this click meets the same refusal as Save and the screen
    // stays on Z1.
    s.Command3->click();
    const QString gone = kRefused + "\nThe row shown is no longer stored as it was read (it was changed or deleted "
                                    "elsewhere); nothing was written. Load the rows again.";
    EXPECT_EQ(messages->texts(), (QStringList{gone, gone}));
    EXPECT_EQ(s.Text23->text(), "Z1");
    EXPECT_EQ(s.markBoxes[0]->text(), "15");
    // The other program wrote its 3 to FA1TH_Sub2, so FA1TH_Sub1 of Z2 is still null and reads as
    // 0. A 15 here would mean the typed mark had landed on the wrong student.
    EXPECT_EQ(stored("FA1TH_Sub1", "Z2").toDouble(), 0);
}

// Another window stored the student's marks since "GO": Save says so in
// plain words, without an error number, and shows the stored marks.
TEST_F(OutsideChangesTest, MarksSavedOverMarksChangedInAnotherWindowAreRefusedInPlainWords)
{
    frmOriginalMarksEntry s(12);
    goMarks(s);
    ASSERT_EQ(s.Text23->text(), "Z1");
    // The change falls between loading and saving, so the stored 9 no longer matches what the
    // screen read.
    other->exec("UPDATE OriginalMarks12 SET FA1TH_Sub1 = 9 WHERE AdmNo = 'Z1'");
    setTextAsEdited(s.markBoxes[0], "14");
    messages->clear();
    s.Command2->click();
    EXPECT_EQ(messages->texts(),
              QStringList{s.windowTitle() + " : Save\nThe row shown was changed in another window since it was read; "
                                            "nothing was written. It now shows what is stored: make the changes "
                                            "again if they are still needed."});
    // Unlike with a deleted row, the typed 14 gives way here, because there is a stored row to
    // show in its place.
    EXPECT_EQ(s.markBoxes[0]->text(), "9");
    EXPECT_EQ(stored("FA1TH_Sub1", "Z1").toDouble(), 9);
}

// "GO" on a screen whose database file has gone (moved, deleted, or on a
// folder that is no longer there): the error box is the click's one report.
TEST_F(OutsideChangesTest, AGoThatCannotReadTheFileReportsOnce)
{
    // The screens share no base class with a Go button, so each case brings its own way to click
    // it. The cast in go is valid only because open in the same case builds that very type.
    struct Case {
        const char* screen;
        std::function<std::unique_ptr<QWidget>()> open;
        std::function<void(QWidget&)> go;
    } cases[] = {
        {"student profile", [] { return std::make_unique<senior::frmStudentProfile>(12); },
         [](QWidget& w) { static_cast<senior::frmStudentProfile&>(w).Command3->click(); }},
        {"attendance", [] { return std::make_unique<senior::frmAttendance>(12); },
         [](QWidget& w) { static_cast<senior::frmAttendance&>(w).Command3->click(); }},
        {"results", [] { return std::make_unique<frmReportCards>(12); },
         [](QWidget& w) { static_cast<frmReportCards&>(w).Command3->click(); }},
        {"marks entry", [] { return std::make_unique<frmOriginalMarksEntry>(12); },
         [this](QWidget& w) { goMarks(static_cast<frmOriginalMarksEntry&>(w)); }},
        {"misc marks", [] { return std::make_unique<senior::frmMiscSubjectMarksEntry11>(); },
         [](QWidget& w) { static_cast<senior::frmMiscSubjectMarksEntry11&>(w).Command3->click(); }},
    };
    const QString folder = db::Installation::folder();
    for (const Case& c : cases) {
        // The screen is built while the folder is still right, so the only thing that can fail is
        // the Go click.
        auto screen = c.open();
        screen->show();
        QTemporaryDir elsewhere;
        db::Installation::setFolder(elsewhere.path());
        messages->clear();
        c.go(*screen);
        // The folder is put back before the checks, since a failed ASSERT leaves the test at once
        // and would otherwise leave later tests pointing at the temporary folder.
        db::Installation::setFolder(folder);
        ASSERT_EQ(messages->messages().size(), 1u) << c.screen << ": " << messages->texts().join(" | ").toStdString();
        // A file that cannot be read must not be reported as a class without students.
        EXPECT_NE(messages->last().text, "There is no record for selected class and stream.") << c.screen;
    }
}

} // namespace
