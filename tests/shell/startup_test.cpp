/*
 * Checks the program from its start to its main window: reading the settings, school details and
 * class names, handing over from the splash, then the menus, screens and background panel. What is
 * read lands in the shared state behind shell::app(), so a test that alters rows must run the
 * start-up reading again before it looks at the result. Needs that are not met arrive as a thrown
 * db::Error, whose description is compared. The window tests build a fresh MDIMain each, after any
 * change to rows or files that it should meet.
 */
#include "db/installation.h"
#include "screen_fixture.h"
#include "shell/app_state.h"
#include "shell/background_panel.h"
#include "shell/main_window.h"
#include "shell/splash.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>

using testing_support::InstallationTest;

namespace {

class StartupTest : public InstallationTest {};

TEST_F(StartupTest, GlobalsComeFromTheInstalledDatabase)
{
    const shell::AppState& s = shell::app();
    EXPECT_TRUE(s.DbPath.endsWith("/Database/CCE Database.db"));
    EXPECT_EQ(s.CceType, "REGULAR");
    EXPECT_EQ(s.ProgramTitle, "Vodeve - CCE Results");
    ASSERT_EQ(s.ClassNames.size(), 60);
    EXPECT_EQ(s.ClassNames.first(), "1-A");
    // Six sections to a class: 1-A to 1-F fill indexes 0 to 5, so 2-A stands at 6 and 10-F, the
    // sixtieth, at 59.
    EXPECT_EQ(s.ClassNames[6], "2-A");
    EXPECT_EQ(s.ClassNames.last(), "10-F");
    EXPECT_EQ(s.SchoolDetails.SchoolName, "Demo Public School");
}

TEST_F(StartupTest, SlotOrderFollowsClassIdAndExtraRowsAreIgnored)
{
    // Rows stored out of ClassID order, a 61st slot, an empty name, blanks kept.
    mainDb().exec("UPDATE ClassDetails SET ClassID = 200 WHERE ClassID = 1");
    mainDb().exec("UPDATE ClassDetails SET ClassID = 1, ClassName = '' WHERE ClassID = 60");
    // The IDs now run 0, 1, 2 to 59 and 200, which makes 61 rows. Sorted by ClassID, the first
    // sixty fill the slots, so here each index equals its ClassID: n[2] is still 1-B and n[59] is
    // 10-E.
    mainDb().exec("INSERT INTO ClassDetails (ClassID, ClassName) VALUES (0, ' 0-Z ')");
    mainDb().exec("UPDATE SchoolInfo SET SchoolName = ' Spaced  School '");
    // The class names and school details were read at the earlier start, so the altered rows show
    // only after a new one.
    restartProgram();
    const QStringList& n = shell::app().ClassNames;
    ASSERT_EQ(n.size(), 60);
    EXPECT_EQ(n[0], " 0-Z ");
    EXPECT_EQ(n[1], "");   // ClassID 1 now has an empty name
    EXPECT_EQ(n[2], "1-B");
    EXPECT_EQ(n[59], "10-E");   // ClassID 200 is past the 60th
    EXPECT_EQ(shell::app().SchoolDetails.SchoolName, " Spaced  School ");
}

TEST_F(StartupTest, MissingNeedsAreNamed)
{
    struct Case {
        const char* sql;
        const char* expected;
    } cases[] = {
        {"DELETE FROM SoftInfo", "SoftInfo holds no row"},
        {"DELETE FROM SchoolInfo", "SchoolInfo holds no row"},
        {"DELETE FROM ClassDetails WHERE ClassID > 59", "holds 59 class-section slots; 60 are needed"},
        {"UPDATE SchoolInfo SET Principal = NULL", "holds no value in Principal"},
    };
    for (const Case& c : cases) {
        // Leaving the loop body rolls the change back, so each case meets a database that lacks
        // one thing only. Without this the emptied SoftInfo of the first case would still be there
        // to be reported in the later ones.
        db::Transaction undo(mainDb());   // never committed
        mainDb().exec(c.sql);
        try {
            shell::readStartup(mainDb());
            ADD_FAILURE() << c.sql;
        } catch (const db::Error& e) {
            // Only a part of the description is looked for. In the third case deleting ClassID 60
            // leaves 59 slots, and the message has to give that count.
            EXPECT_NE(e.description().indexOf(c.expected), -1) << e.description().toStdString();
        }
    }
    QFile::rename(shell::app().DbPath, shell::app().DbPath + ".gone");
    // With the open database let go, loadStartup has to go by DbPath, where no file stands any
    // more.
    shell::app().database.reset();
    try {
        shell::loadStartup();
        ADD_FAILURE();
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.description().startsWith("The database file is missing:"));
    }
}

// A file that lacks a table the start-up reads (damaged, or made by another
// version) is told in one plain sentence, not in the engine's words.
TEST_F(StartupTest, AFileWithoutATableItReadsIsToldInOneSentence)
{
    for (const char* table : {"ClassDetails", "SoftInfo", "SchoolInfo"}) {
        mainDb().exec(QString("ALTER TABLE %1 RENAME TO Kept").arg(table));
        shell::app().database.reset();
        try {
            shell::loadStartup();
            ADD_FAILURE() << table;
        } catch (const db::Error& e) {
            EXPECT_EQ(e.description(), "The database file \"" + QDir::toNativeSeparators(shell::app().DbPath) +
                                           "\" lacks the table " + table +
                                           " that this program needs: the file is damaged or comes from another "
                                           "version of the program, and nothing was changed. Restore the file from "
                                           "a backup copy.");
        }
        // The load has failed, so the database is opened by hand to give the table its name back.
        // Otherwise the next pass would find two tables missing, and its own rename would clash
        // with the Kept left from this one.
        shell::app().database = std::make_unique<db::Database>(shell::app().DbPath);
        mainDb().exec(QString("ALTER TABLE Kept RENAME TO %1").arg(table));
    }
}

TEST_F(StartupTest, SplashShowsSchoolAndHandsOverOnceAfterThreeSeconds)
{
    int opened = 0;
    shell::frmSplash splash([&] { ++opened; });
    EXPECT_EQ(splash.Label1->text(), "Demo Public School");
    EXPECT_EQ(splash.Label4->text(), "Demo City - 110001");
    EXPECT_FALSE(splash.Image1->pixmap().isNull());   // the school logo
    EXPECT_EQ(splash.Timer1->interval(), 3000);
    EXPECT_EQ(splash.Timer1->timerType(), Qt::PreciseTimer) << "never early";
    splash.show();
    QTest::qWait(0);
    // The real interval was checked above; one millisecond spares the test the three-second wait.
    // The timer is started again by hand, and the wait below runs the event loop in which it
    // fires.
    splash.Timer1->setInterval(1);
    splash.Timer1->start();
    QTRY_COMPARE_WITH_TIMEOUT(opened, 1, 2000);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(StartupTest, KeyOnSplashEndsWithoutMainWindow)
{
    int opened = 0;
    shell::frmSplash splash([&] { ++opened; });
    splash.show();
    QTest::keyClick(&splash, Qt::Key_Escape);
    EXPECT_FALSE(splash.isVisible());
    // A timer left running would still call the handover later and open the main window after the
    // user had ended the program.
    EXPECT_FALSE(splash.Timer1->isActive());
    EXPECT_EQ(opened, 0);
}

// ---- main window -----------------------------------------------------------

class MainWindowTest : public InstallationTest {};

// Gives a menu as the user would see it, in order: hidden actions are left out and a visible
// separator becomes "-". It asks the actions and not the widgets, so the menu need not be open.
QStringList visibleItems(QMenu* m)
{
    QStringList out;
    for (QAction* a : m->actions())
        if (a->isVisible()) out << (a->isSeparator() ? "-" : a->text());
    return out;
}

TEST_F(MainWindowTest, CaptionAndStartStateBeforeLogin)
{
    shell::MDIMain w;
    EXPECT_EQ(w.windowTitle(), "Vodeve - CCE Results : REGULAR");
    for (const char* m : {"mnuentry", "mnuview", "mnusetting", "mnuchangepass", "mnuchangepasswordclassteacher"})
        EXPECT_FALSE(w.menuAction(m)->isEnabled()) << m;
    for (const char* m : {"mnulogin", "mnuadmin", "mnuuser", "mnuexit"}) EXPECT_TRUE(w.menuAction(m)->isEnabled()) << m;
    EXPECT_EQ(visibleItems(w.menuAction("mnulogin")->menu()),
              (QStringList{"Administrator", "Class Teacher", "Change Password - Admin",
                           "Change Password - Class Teacher", "-", "Exit"}));
    EXPECT_EQ(visibleItems(w.menuAction("mnuview")->menu()),
              (QStringList{"Original Marks", "Converted Marks", "Scholastic Grades", "-", "Result Analysis", "-",
                           "Upscaling", "-", "Print Tabulation Sheet", "Report Card : Primary Section [1-5]",
                           "Report Card : Secondary Section [6-10]"}));
}

TEST_F(MainWindowTest, MenusByCceType)
{
    shell::MDIMain w;
    // The match is exact: lower-case "uniform", an empty type and an unknown one all get the same
    // menus as REGULAR. One window goes through all five types, so the passes after UNIFORM also
    // show that its texts and hidden items are put back.
    for (const QString type : {"UNIFORM", "uniform", "REGULAR", "", "OTHER"}) {
        w.SetMenusByCceType(type);
        const bool uniform = type == "UNIFORM";
        EXPECT_EQ(w.menuAction("mnuprimarysection")->isVisible(), !uniform) << type.toStdString();
        EXPECT_EQ(w.menuAction("mnugradereportcardprimary")->isVisible(), !uniform);
        EXPECT_EQ(w.menuAction("mnugradereportcardsecondary")->text(),
                  uniform ? "Report Card and Grade Slips" : "Report Card : Secondary Section [6-10]");
        EXPECT_EQ(w.menuAction("mnusecondarysection")->text(),
                  uniform ? "Marks Entry : All Classes" : "Marks Entry : Secondary Section [6-10]");
    }
    w.SetMenusByCceType("UNIFORM");
    // The hidden primary entry must take its separator along, or two "-" would stand side by side
    // in this list.
    EXPECT_EQ(visibleItems(w.menuAction("mnuentry")->menu()),
              (QStringList{"Manage Student Records", "-", "Student Profile", "-", "Marks Entry : All Classes"}));
}

TEST_F(MainWindowTest, EmptyCceTypeLeavesCaptionEndingInBlank)
{
    mainDb().exec("UPDATE SoftInfo SET CCEType = '', SoftwareVersion = ''");
    restartProgram();
    shell::MDIMain w;
    EXPECT_EQ(w.windowTitle(), "Vodeve - CCE Results : ");
    // The fixed text stays when both values are empty: the blank after "CCE Type:" and the three
    // before "Ver:" make four in a row.
    EXPECT_EQ(w.panel()->Label5->text(), "CCE Type:    Ver: ");
}

TEST_F(MainWindowTest, ScreenOpensOnceAndAgainAfterClosing)
{
    shell::MDIMain w;
    w.show();
    QWidget* a = w.screens().open("Form1");
    ASSERT_NE(a, nullptr);
    // Opening a screen that is already open returns the same widget and adds no second subwindow.
    EXPECT_EQ(w.screens().open("Form1"), a);
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 1);
    // The screen sits inside an MDI subwindow, its parent, and that is what a user closes.
    a->parentWidget()->close();
    // Closing only queues the deletion, and no event loop runs here to carry it out. Sent by hand,
    // it is done before find() is asked; otherwise the old screen could still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.screens().find("Form1"), nullptr);
    EXPECT_NE(w.screens().open("Form1"), nullptr);
    EXPECT_EQ(w.screens().open("NotBuiltYet"), nullptr);
}

TEST_F(MainWindowTest, PanelWritesVendorLogoAndPlacesItsControls)
{
    // An old file is put in place before the window is built, so the comparison below proves that
    // it is overwritten and not kept because it exists.
    QFile stale(db::Installation::imagePath("VENDORLOGO.JPG"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("old");
    stale.close();
    shell::MDIMain w;
    w.resize(1200, 800);
    w.show();
    shell::Form11* p = w.panel();
    EXPECT_EQ(p->Label5->text(), "CCE Type: REGULAR   Ver: 1.0");
    EXPECT_EQ(p->Label2->text(), "--");
    EXPECT_EQ(p->Label4->text(), "--");
    const QByteArray stored = mainDb().scalar("SELECT VendorLogo FROM SoftInfo").toByteArray();
    QFile f(db::Installation::imagePath("VENDORLOGO.JPG"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file must hold the stored bytes unchanged, not a picture decoded and saved anew.
    EXPECT_EQ(f.readAll(), stored);
    EXPECT_FALSE(p->Image3->pixmap().isNull());
    const int W = p->width(), H = p->height();
    EXPECT_EQ(p->Label4->pos(), QPoint(W - 133, H - 100));
    // QRect::right() is x + width - 1, hence the + 1 to get the true edge, 33 pixels from the
    // panel's right side.
    EXPECT_EQ(p->Label5->geometry().right() + 1, W - 33);
    // Both halves are rounded down separately. For a panel 1000 wide and an image 301 wide this
    // gives 500 - 150 = 350, where (1000 - 301) / 2 would give 349.
    EXPECT_EQ(p->Image2->x(), W / 2 - p->Image2->width() / 2);
}

TEST_F(MainWindowTest, UnwritableImagesFolderFallsBackQuietly)
{
    // Images/ replaced by a plain file: nothing can be written below it.
    const QString images = QFileInfo(db::Installation::imagePath("x")).absolutePath();
    // The folder has to go first, because the plain file takes over its name.
    ASSERT_TRUE(QDir(images).removeRecursively());
    QFile blocker(images);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    shell::MDIMain w;
    EXPECT_TRUE(messages->messages().empty());
    EXPECT_FALSE(w.panel()->vendorLogoPath().isEmpty());
    // The logo is written somewhere outside the blocked folder and still shown from there, with no
    // message to the user.
    EXPECT_FALSE(w.panel()->vendorLogoPath().startsWith(images));
    EXPECT_FALSE(w.panel()->Image3->pixmap().isNull());
}

} // namespace
