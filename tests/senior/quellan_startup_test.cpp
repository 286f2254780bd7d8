#include "db/installation.h"
#include "screens.h"
#include "senior_shell/senior_main_window.h"
#include "senior_support.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPushButton>

using testing_support::SeniorTest;

namespace {

class QuellanStartupTest : public SeniorTest {};

// Caption (or "-" for a separator) and object name of each entry of a menu.
QStringList entries(const senior::MDIForm1& w, const QString& menu)
{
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
    EXPECT_EQ(bar, (QStringList{"Class 11 = mnuclass11", "Class 12 = mnuclass12", "Settings = mnusettings1112"}));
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
    ASSERT_FALSE(w.windowIcon().isNull());
    const QImage icon = w.windowIcon().pixmap(16).toImage();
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
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(db::Installation::databasePath(db::DatabaseFile::SeniorSecondary) + suffix);
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    for (const char* item : {"mnustudententry11", "mnustudententry12", "mnustudentprofile11", "mnuattendance12",
                             "mnusubjectnameentry11", "mnumaxmarkssettings12", "mnuothersettings11"})
        w.menuAction(item)->trigger();
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 7);
    // Every button of every screen can be pressed: refusals and error boxes, no crash.
    for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
        for (QPushButton* b : sub->widget()->findChildren<QPushButton*>())
            if (b->isEnabled()) b->click();
    EXPECT_FALSE(messages->messages().empty());
    EXPECT_FALSE(QFile::exists(db::Installation::databasePath(db::DatabaseFile::SeniorSecondary)));
}

// A file that lacks a table a screen reads (damaged, or made by another
// version) is told in one plain sentence naming the table, not in the
// engine's words.
TEST_F(QuellanStartupTest, AFileWithoutATableAScreenReadsIsToldInOneSentence)
{
    kx().exec("DROP TABLE SubjectSettings11");
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    messages->clear();
    w.menuAction("mnusubjectnameentry11")->trigger();
    ASSERT_FALSE(messages->texts().isEmpty());
    const QString sentence = "The database file \"" +
                             QDir::toNativeSeparators(db::Installation::databasePath(db::DatabaseFile::SeniorSecondary)) +
                             "\" lacks the table SubjectSettings11 that this program needs: the file is damaged or "
                             "comes from another version of the program, and nothing was changed. Restore the file "
                             "from a backup copy.";
    for (const QString& shown : messages->texts()) {
        EXPECT_TRUE(shown.endsWith("Error Description: " + sentence)) << shown.toStdString();
        EXPECT_FALSE(shown.contains("no such table")) << shown.toStdString();
    }
}

TEST_F(QuellanStartupTest, InstalledDatabaseHoldsTheSeniorTables)
{
    for (const char* t : {"SubjectSettings11", "SubjectSettings12", "Settings11", "StudentProfile11",
                          "StudentProfile12", "OriginalMarks11", "OriginalMarks12", "WeightageMarks11",
                          "WeightageMarks12"})
        EXPECT_TRUE(kx().hasTable(t)) << t;
    EXPECT_EQ(count("Settings11"), 1);
    EXPECT_EQ(count("SubjectSettings11"), 0);
    // A subject name is unique whatever its letter case; so is an admission number.
    addSubject(11, "English", "No", {10, 10, 80, 10, 10, 80}, {});
    EXPECT_THROW(addSubject(11, "ENGLISH", "No", {}, {}), db::Error);
    addStudent(11, "A1", "Asha", "11-A", 1);
    EXPECT_THROW(addStudent(11, "a1", "Other", "11-A", 2), db::Error);
    addStudent(12, "A1", "Asha", "12-A", 1);   // the same number may stand once in each class
    EXPECT_EQ(kx().scalar("SELECT TotalMiscSubjects FROM StudentProfile11").toInt(), 0);
}

} // namespace
