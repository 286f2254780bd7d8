/*
 * Opens the senior main window and checks its menus and icons, and how its screens behave when a
 * database file is missing or lacks a table. Most tests build the window, trigger menu entries by
 * object name, then read the child windows and the recorded messages. Two files are told apart:
 * the main one holds the school's particulars, the senior one the students, marks and settings. A
 * test that removes or renames a file closes the connections first. The last test checks the
 * senior tables and their unique keys directly.
 */
#include "db/installation.h"
#include "handover_capture.h"
#include "screens.h"
#include "senior_marks/marks_entry_screen.h"
#include "senior_marks/misc_marks_screen.h"
#include "senior_results/result_preparation.h"
#include "senior_results/results_screen.h"
#include "senior_shell/senior_main_window.h"
#include "senior_students/profile_screen.h"
#include "senior_support.h"
#include "shell/app_state.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPushButton>
#include <functional>

using testing_support::SeniorTest;

namespace {

class QuellanStartupTest : public SeniorTest {};

// Caption (or "-" for a separator) and object name of each entry of a menu.
QStringList entries(const senior::MDIForm1& w, const QString& menu)
{
    // The name must be that of a menu: QAction::menu() is null for a plain item, and the loop
    // below uses the result unchecked.
    QStringList out;
    for (QAction* a : w.menuAction(menu)->menu()->actions())
        out << (a->isSeparator() ? "-" : a->text()) + " = " + a->objectName();
    return out;
}

TEST_F(QuellanStartupTest, MainWindowCarriesTheThreeMenusInOrder)
{
    senior::MDIForm1 w(registerQuellanScreens);
    EXPECT_EQ(w.windowTitle(), "Result Preparation [Class 11 and 12]");
    QStringList bar;
    for (QAction* a : w.menuBar()->actions()) bar << a->text() + " = " + a->objectName();
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(bar, (QStringList{"Class 11 = mnuclass11", "Class 12 = mnuclass12", "Settings = mnusettings1112"}));
    // Caption and object name are compared together and in order. The names matter as much as the
    // captions, because the tests open screens by them; separators carry names as well.
    EXPECT_EQ(entries(w, "mnuclass11"),
              (QStringList{"Student Entry = mnustudententry11", "Student Profile = mnustudentprofile11", "- = mnue",
                           "Main Subjects Marks Entry = mnumarksentry11",
                           "Misc Subjects Marks Entry = mnumiscsubjectmarks11", "Attendance Entry = mnuattendance11",
                           "- = mnuc", "Result and Report Card = mnuresultandreportcard11", "- = mnup",
                           "Subject Name Entry = mnusubjectnameentry11",
                           "Max Marks Settings = mnumaxmarksandweightage11"}));
    EXPECT_EQ(entries(w, "mnuclass12"),
              (QStringList{"Student Entry = mnustudententry12", "Student Profile = mnustudentprofile12", "- = mnug",
                           "Main Subjects Marks Entry = mnumarksentry12",
                           "Report Cards and Performance = mnureportcardsandperformance12", "- = mnul",
                           "Attendance Entry = mnuattendance12", "- = mnuk",
                           "Max Marks Settings = mnumaxmarkssettings12"}));
    EXPECT_EQ(entries(w, "mnusettings1112"),
              (QStringList{"Attendance and Misc Subjects = mnuothersettings11"}));
    // findChildren searches the whole tree, so the items inside the menus are reached too. The
    // prefix leaves out actions the toolkit adds for itself.
    for (QAction* a : w.findChildren<QAction*>()) {
        if (a->objectName().startsWith("mnu")) {
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
            EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
            EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
        }
    }
}

TEST_F(QuellanStartupTest, SeparatorsAndMenusOpenNothing)
{
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    // The three menu titles and the six separators. trigger() fires an action without opening its
    // menu, so a handler wrongly tied to one of these names would show up as a child window or a
    // message.
    for (const char* name : {"mnuclass11", "mnuclass12", "mnusettings1112", "mnue", "mnuc", "mnup", "mnug", "mnul",
                             "mnuk"})
        w.menuAction(name)->trigger();
    EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(messages->messages().empty());
}

// The main window and every child window show the program's own icon, not
// the toolkit's generic one.
TEST_F(QuellanStartupTest, ChildWindowsShowTheProgramsIcon)
{
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    // Two null images compare equal, so without this check the comparison below would pass even if
    // no window had an icon.
    ASSERT_FALSE(w.windowIcon().isNull());
    // QIcon has no equality operator, so both sides are drawn at the same size and compared as
    // images.
    const QImage icon = w.windowIcon().pixmap(16).toImage();
    // One item from each of the three menus.
    for (const char* item : {"mnustudententry11", "mnumarksentry12", "mnuothersettings11"})
        w.menuAction(item)->trigger();
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 3);
    for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
        EXPECT_EQ(sub->windowIcon().pixmap(16).toImage(), icon) << sub->windowTitle().toStdString();
}

TEST_F(QuellanStartupTest, StartsWithoutAnyDatabaseFile)
{
    // Start-up touches no database: without both files the window still
    // opens with all its menus and no message.
    senior::closeDatabase();
    // SQLite may keep a write-ahead log and a shared-memory file beside the database, so they go
    // with it. remove() just returns false for one that is not there.
    for (db::DatabaseFile f : {db::DatabaseFile::Main, db::DatabaseFile::SeniorSecondary})
        for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(db::Installation::databasePath(f) + suffix);
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    EXPECT_EQ(w.menuBar()->actions().size(), 3);
    EXPECT_TRUE(messages->messages().empty());
}

TEST_F(QuellanStartupTest, ScreensMeetAMissingDatabaseWithoutEnding)
{
    senior::closeDatabase();
    // Only the senior file goes; the main database stays in place, unlike in the test before.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(db::Installation::databasePath(db::DatabaseFile::SeniorSecondary) + suffix);
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    for (const char* item : {"mnustudententry11", "mnustudententry12", "mnustudentprofile11", "mnuattendance12",
                             "mnusubjectnameentry11", "mnumaxmarkssettings12", "mnuothersettings11"})
        w.menuAction(item)->trigger();
    // Seven items, seven windows: a screen must open even though it finds nothing to read.
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 7);
    // Every button of every screen can be pressed: refusals and error boxes, no crash.
    for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
        for (QPushButton* b : sub->widget()->findChildren<QPushButton*>())
            if (b->isEnabled()) b->click();
    EXPECT_FALSE(messages->messages().empty());
    // SQLite by default creates a missing file when it is opened. An empty database left here
    // would hide from the user that the real one is gone.
    EXPECT_FALSE(QFile::exists(db::Installation::databasePath(db::DatabaseFile::SeniorSecondary)));
}

// A file that lacks a table a screen reads (damaged, or made by another
// version) is told in one plain sentence naming the table, not in the
// engine's words.
TEST_F(QuellanStartupTest, AFileWithoutATableAScreenReadsIsToldInOneSentence)
{
    // The table is dropped before the screen that reads it is opened, while the file itself stays
    // present and readable.
    kx().exec("DROP TABLE SubjectSettings11");
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    messages->clear();
    w.menuAction("mnusubjectnameentry11")->trigger();
    // The loop below would pass on an empty list, so at least one message is required first.
    ASSERT_FALSE(messages->texts().isEmpty());
    // The path is expected as the user's system writes it, with backslashes on Windows.
    const QString sentence = "The database file \"" +
                             QDir::toNativeSeparators(db::Installation::databasePath(db::DatabaseFile::SeniorSecondary)) +
                             "\" lacks the table SubjectSettings11 that this program needs: the file is damaged or "
                             "comes from another version of the program, and nothing was changed. Restore the file "
                             "from a backup copy.";
    for (const QString& shown : messages->texts()) {
        // Only the end is compared, so the words before "Error Description: " may differ from
        // message to message. The next check searches the whole text, that lead-in included.
        EXPECT_TRUE(shown.endsWith("Error Description: " + sentence)) << shown.toStdString();
        EXPECT_FALSE(shown.contains("no such table")) << shown.toStdString();
    }
}

// Every text of a document, its tables' cells included.
QString allText(const office::Content& c)
{
    // A cell is content like the document itself and may hold tables of its own, so the function
    // calls itself for each cell and stops at cells without tables.
    QString out = c.text();
    for (const office::Table& t : c.tables)
        for (const office::Row& r : t.rows)
            for (const office::Cell& cell : r.cells) out += "\n" + allText(cell);
    return out;
}

QString allText(const office::Sheet& sheet)
{
    QString out;
    // The line break keeps two neighbouring cells from running together into a text that neither
    // of them holds, which a search could wrongly find.
    for (const auto& [at, cell] : sheet.cells) out += cell.text + "\n";
    return out;
}

// The program works without the main database: every printout of every
// screen goes out with the school's particulars empty, without a message,
// and the file is not made. Put back, it is read again at the next printout.
TEST_F(QuellanStartupTest, EveryPrintoutGoesOutWithoutTheMainFileWithItsParticularsEmpty)
{
    addMainSubjects();
    addStudents({"A1"});
    kx().exec("UPDATE Settings11 SET MiscSub1 = 'Yoga'");
    // No WHERE is needed, as A1 is the only student this test adds. One misc subject with a mark
    // gives the misc marks list something to print.
    kx().exec("UPDATE StudentProfile11 SET MiscSubName1 = 'Yoga', MiscSub1T1 = 12, TotalMiscSubjects = 1");
    // The term cards are refused until the result has been prepared from the present marks, so
    // this must come before the first print.
    senior::prepareResult(kx(), 11, "A1", "A1", "A1");
    mainDb().exec("UPDATE SchoolInfo SET SchoolName = 'Hill View School', SchoolAddress1 = 'Lake Road'");

    // The result screen as its menu item opens it, with its card buttons.
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    w.menuAction("mnuresultandreportcard11")->trigger();
    // The menu item leaves its new window active; the cast gives null if that window holds some
    // other screen.
    auto* shown = qobject_cast<senior::frmReportCards*>(w.mdiArea()->activeSubWindow()->widget());
    ASSERT_NE(shown, nullptr);
    senior::frmReportCards& results = *shown;
    testing_support::go(results, "11-A", "");
    senior::frmOriginalMarksEntry marks(11);
    testing_support::go(marks, "11-A", "", "FA-1");
    senior::frmMiscSubjectMarksEntry11 misc;
    misc.Combo4->setEditText("11-A");
    misc.Command3->click();
    senior::frmStudentProfile profile(11);
    profile.Combo1->setEditText("11-A");
    profile.Command3->click();
    // Each entry presses one button and returns the text of what came out. The functions hold
    // references to the screens above, so those must outlive this array. The same six run twice,
    // first without the main file and then with it back.
    const struct Print {
        const char* what;
        std::function<QString()> run;
    } prints[] = {
        {"Term-1 card", [&] { return allText(testing_support::printedDocument([&] { results.Command2->click(); })); }},
        {"Term-2 card", [&] { return allText(testing_support::printedDocument([&] { results.Command9->click(); })); }},
        {"exam card", [&] { return allText(testing_support::printedDocument([&] { marks.Command9->click(); })); }},
        {"marks sheet", [&] { return allText(testing_support::exportedSheet([&] { marks.Command8->click(); })); }},
        {"misc marks list", [&] { return allText(testing_support::printedDocument([&] { misc.Command2->click(); })); }},
        {"profile sheet", [&] { return allText(testing_support::exportedSheet([&] { profile.Command2->click(); })); }},
    };
    // A message left over from loading the screens would otherwise be taken for an effect of the
    // missing file.
    ASSERT_TRUE(messages->texts().isEmpty()) << messages->texts().join("|").toStdString();

    const QString path = db::Installation::databasePath(db::DatabaseFile::Main);
    // Both connections are dropped before the rename: Windows will not rename an open file, and
    // elsewhere an open handle would go on reading the moved one, so the file would not really be
    // missing.
    shell::app().database.reset();
    senior::closeDatabase();
    // Renamed, not deleted, so that the same particulars can be put back for the second round.
    ASSERT_TRUE(QFile::rename(path, path + ".away"));
    for (const Print& p : prints) {
        SCOPED_TRACE(p.what);
        messages->clear();
        const QString text = p.run();
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("|").toStdString();
        EXPECT_FALSE(text.contains("Hill View School")) << text.toStdString();
        EXPECT_FALSE(text.contains("Lake Road")) << text.toStdString();
        // The student's name proves that the body was printed; an empty document would pass the
        // two checks above just as well.
        EXPECT_TRUE(text.contains("Arun")) << text.toStdString();
        // Checked after each printout, so the trace names the one that created the file.
        EXPECT_FALSE(QFile::exists(path));
    }
    const printing::SchoolParticulars none = senior::schoolParticulars();
    // The joined text is empty only if all three particulars are.
    EXPECT_EQ(none.SchoolName + none.SchoolAddress1 + none.SessionY, "");

    // QFile::rename does not overwrite, so this also fails if something has made a new main file
    // meanwhile.
    ASSERT_TRUE(QFile::rename(path + ".away", path));
    // The same screens print again without a new GO or a restart. The school's name must reappear,
    // so the empty particulars of the first round must not have been kept.
    for (const Print& p : prints) {
        SCOPED_TRACE(p.what);
        messages->clear();
        const QString text = p.run();
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("|").toStdString();
        EXPECT_TRUE(text.contains("Hill View School")) << text.toStdString();
    }
}

TEST_F(QuellanStartupTest, InstalledDatabaseHoldsTheSeniorTables)
{
    for (const char* t : {"SubjectSettings11", "SubjectSettings12", "Settings11", "StudentProfile11",
                          "StudentProfile12", "OriginalMarks11", "OriginalMarks12", "WeightageMarks11",
                          "WeightageMarks12"})
        EXPECT_TRUE(kx().hasTable(t)) << t;
    // Tests change the settings with a plain UPDATE, which does nothing on an empty table, so the
    // installed file must already hold this one row.
    EXPECT_EQ(count("Settings11"), 1);
    EXPECT_EQ(count("SubjectSettings11"), 0);
    // A subject name is unique whatever its letter case; so is an admission number.
    addSubject(11, "English", "No", {10, 10, 80, 10, 10, 80}, {});
    // Only the letter case differs from the subject just added, so a unique key that tells
    // capitals from small letters would let it in.
    EXPECT_THROW(addSubject(11, "ENGLISH", "No", {}, {}), db::Error);
    addStudent(11, "A1", "Asha", "11-A", 1);
    EXPECT_THROW(addStudent(11, "a1", "Other", "11-A", 2), db::Error);
    addStudent(12, "A1", "Asha", "12-A", 1);   // the same number may stand once in each class
    // Reads the row of A1, the only one in class 11, since the insert of "a1" was refused.
    EXPECT_EQ(kx().scalar("SELECT TotalMiscSubjects FROM StudentProfile11").toInt(), 0);
}

} // namespace
