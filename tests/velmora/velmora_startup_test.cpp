/*
 * Tests Velmora's start-up from the two database files to the working screens. The first tests
 * call readStartUp directly and compare what it gathers with the stored rows; the later ones build
 * the main window and drive it through its menu actions. Settings are read at the start, so a test
 * changes the database before it calls startVelmora.
 */
#include "primary_entry/grading_screen.h"
#include "screens.h"
#include "students/program_context.h"
#include "students/student_profile.h"
#include "students/student_register.h"
#include "students_support.h"
#include "velmora_shell/velmora_main_window.h"
#include "velmora_shell/velmora_schema.h"
#include "velmora_shell/velmora_startup.h"
#include "velmora_support.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>

using velmora_testing::VelmoraTest;

namespace {

class VelmoraStartupTest : public VelmoraTest {};

// Lists a menu's entries in order as "text = object name", with "-" for the text of a separator.
// One list comparison thus checks captions, names, order and number together.
QStringList entries(const velmora::MDIMain& w, const QString& menu)
{
    QStringList out;
    for (QAction* a : w.menuAction(menu)->menu()->actions())
        out << (a->isSeparator() ? "-" : a->text()) + " = " + a->objectName();
    return out;
}

TEST_F(VelmoraStartupTest, ReadsTheParticularsFromTheMainFileAndTheCodesInGradeOrder)
{
    // ExamIncharge and AffiliationNo are stored as well, so finding them empty below shows that
    // start-up leaves them out.
    mainDb().exec("UPDATE SchoolInfo SET Email = 'office@demo.test', Phone = '011-2345', Principal = 'R. Rao', "
                  "Website = 'demo.test', ExamIncharge = 'K. Das', AffiliationNo = '2130'");
    // Five different codes, none in alphabetical order with its neighbours' column numbers, show
    // that the choices follow Grade1 to Grade5 and are not sorted.
    zw().exec("UPDATE Settings SET Grade1 = 'E', Grade2 = 'V', Grade3 = 'G', Grade4 = 'F', Grade5 = 'N'");
    const velmora::StartUp s = velmora::readStartUp();
    const printing::SchoolParticulars& p = s.SchoolDetails;
    EXPECT_EQ((QStringList{p.SchoolName, p.SchoolAddress1, p.SchoolAddress2, p.SchoolAddress3, p.Email, p.Phone,
                           p.Principal, p.Website, p.SessionY}),
              (QStringList{"Demo Public School", "12 Station Road", "Civil Lines", "Demo City - 110001",
                           "office@demo.test", "011-2345", "R. Rao", "demo.test", "2016-17"}));
    EXPECT_TRUE(p.ExamIncharge.isEmpty());
    EXPECT_TRUE(p.AffiliationNo.isEmpty());
    EXPECT_EQ(s.GradeChoices, (QStringList{"E", "V", "G", "F", "N"}));
    EXPECT_EQ(s.VendorLogo, mainDb().scalar("SELECT VendorLogo FROM SoftInfo").toByteArray());
    // The codes must also pass unchanged into the context built from the start-up data.
    EXPECT_EQ(velmoraContext(s).gradeChoices(), s.GradeChoices);
}

TEST_F(VelmoraStartupTest, TheInstalledSettingsRowHoldsTheShippedCodes)
{
    EXPECT_EQ(zw().scalar("SELECT COUNT(*) FROM Settings").toInt(), 1);
    QSqlQuery q = zw().exec("SELECT * FROM Settings");
    ASSERT_TRUE(q.next());
    // Field names are joined to the values of SELECT *, so the order of the columns is checked
    // too. A Null and an empty text both give "House1=" here.
    QStringList row;
    for (int i = 0; i < q.record().count(); ++i) row << q.record().fieldName(i) + "=" + q.value(i).toString();
    EXPECT_EQ(row, (QStringList{"House1=", "House2=", "House3=", "House4=", "House5=", "House6=",
                                "Term1Meetings=0", "Term2Meetings=0", "Grade1=A*", "Grade2=A", "Grade3=B",
                                "Grade4=C", "Grade5=D"}));
    EXPECT_EQ(velmora::readStartUp().GradeChoices, velmora::kShippedGradeCodes);
}

// Each way start-up can fail: one message naming what is missing, no window,
// and the main file as it was.
TEST_F(VelmoraStartupTest, AFailedStartShowsOneMessageAndNoWindow)
{
    // Tells which damage a case does: deleting the pre-primary file, or running its SQL on the
    // pre-primary or the main database.
    enum Where { RemoveFile, PrePrimary, Main };
    struct Case {
        const char* what;
        Where where;
        const char* sql;
        // Values bound to the ? in the SQL, empty for most cases. The picture case needs it to
        // store its bytes as a blob.
        QVariantList params;
        const char* message;
    } cases[] = {
        {"pre-primary file missing", RemoveFile, "", {},
         "ZW Database.db\" was not found, so it could not be opened. Restore the file from a backup copy into its "
         "folder."},
        {"no Settings row", PrePrimary, "DELETE FROM Settings", {}, "Settings holds no row"},
        {"no Settings table", PrePrimary, "DROP TABLE Settings", {},
         "ZW Database.db\" lacks the table Settings that this program needs: the file is damaged or comes from "
         "another version of the program, and nothing was changed. Restore the file from a backup copy."},
        {"a Null Grade3", PrePrimary, "UPDATE Settings SET Grade3 = NULL", {}, "no value in Grade3"},
        {"no SchoolInfo row", Main, "DELETE FROM SchoolInfo", {}, "SchoolInfo holds no row"},
        {"a Null SessionY", Main, "UPDATE SchoolInfo SET SessionY = NULL", {}, "no value in SessionY"},
        {"no logo", Main, "UPDATE SoftInfo SET VendorLogo = NULL", {}, "no value in VendorLogo"},
        {"a logo that is no picture", Main, "UPDATE SoftInfo SET VendorLogo = ?", {QByteArray("text")},
         "not a picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.where == RemoveFile) {
            // The connection is closed before its file is deleted, since an open file cannot be
            // removed on every platform. SQLite's -wal and -shm companions go too; removing one
            // that does not exist merely returns false.
            velmora::closeDatabase();
            for (const char* suffix : {"", "-wal", "-shm"})
                QFile::remove(db::Installation::databasePath(db::DatabaseFile::PrePrimary) + suffix);
        } else {
            (c.where == Main ? mainDb() : zw()).exec(c.sql, c.params);
        }
        // Taken after the damage is done, so the later comparison shows only what the start itself
        // changed.
        const QString before = mainContent();
        messages->clear();
        std::unique_ptr<velmora::MDIMain> w = startVelmora();
        EXPECT_EQ(w, nullptr);
        // Also guards front() on the next line. A failure here ends the whole test, so the
        // remaining cases do not run.
        ASSERT_EQ(messages->texts().size(), 1);
        EXPECT_TRUE(messages->texts().front().contains(c.message)) << messages->texts().front().toStdString();
        // A null result alone would not reveal a window left on the screen, so every top-level
        // widget is looked at.
        for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_FALSE(top->isVisible());
        EXPECT_EQ(mainContent(), before);
        // Each case spoils the databases, so the fixture is torn down and built again for the next
        // one. SetUp has to come last, because the framework calls TearDown once more after the
        // test.
        TearDown();
        SetUp();
    }
}

// Captions, object names and order are compared as whole lists, so an added, missing or moved item
// fails the test as surely as a renamed one.
TEST_F(VelmoraStartupTest, MainWindowIsUntitledWithTheThreeMenusInOrder)
{
    std::unique_ptr<velmora::MDIMain> w = startVelmora();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->windowTitle().isEmpty());
    QStringList bar;
    for (QAction* a : w->menuBar()->actions()) bar << a->text() + " = " + a->objectName();
    EXPECT_EQ(bar, (QStringList{"Student Entry = mnuentry", "Grade and Report = mnugradeentry",
                                "Settings = mnusettings"}));
    EXPECT_EQ(entries(*w, "mnuentry"), (QStringList{"Manage Student Records = mnustudententry", "- = mnuabcde",
                                                    "Student Profile = mnustudentprofile"}));
    EXPECT_EQ(entries(*w, "mnugradeentry"),
              (QStringList{"English = mnuprimaryenglish", "Hindi / Mother Tongue = mnuprimaryhindi",
                           "Mathematics = mnuprimarymaths", "EVS / Computer = mnuprimaryevscomputer",
                           "CCA = mnuprimarycca", "Personality Development = mnuprimarypersonality", "- = mnuabc",
                           "Print Report Cards = mnuprintreportcards"}));
    EXPECT_EQ(entries(*w, "mnusettings"), (QStringList{"House and Grade = mnuhousegrade"}));
    // The name prefix skips actions that do not belong to the menus. The separators mnuabcde and
    // mnuabc carry it, so they must be enabled and visible too.
    for (QAction* a : w->findChildren<QAction*>())
        if (a->objectName().startsWith("mnu")) {
            EXPECT_TRUE(a->isEnabled() && a->isVisible()) << a->objectName().toStdString();
            EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
        }
    EXPECT_TRUE(messages->texts().isEmpty());
}

// The child windows show Velmora's own icon, which differs from Vodeve's.
TEST_F(VelmoraStartupTest, ChildWindowsShowTheProgramsIcon)
{
    std::unique_ptr<velmora::MDIMain> w = startVelmora();
    ASSERT_TRUE(w);
    w->show();
    ASSERT_FALSE(w->windowIcon().isNull());
    // Icons have no equality operator, so both sides are rendered at 16 pixels and compared as
    // images.
    const QImage icon = w->windowIcon().pixmap(16).toImage();
    w->menuAction("mnustudententry")->trigger();
    w->menuAction("mnuhousegrade")->trigger();
    // Makes sure that both screens really opened; with no child windows the loop below would pass
    // without checking anything.
    ASSERT_EQ(w->mdiArea()->subWindowList().size(), 2);
    for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
        EXPECT_EQ(sub->windowIcon().pixmap(16).toImage(), icon) << sub->windowTitle().toStdString();
}

// Every shared screen, opened from its item, works on LKG-A of the
// pre-primary database with the codes of its Settings row.
TEST_F(VelmoraStartupTest, EachSharedScreenWorksOnThePrePrimaryDatabase)
{
    // Stored before the start, which reads the codes once for the screens to share. They differ
    // from the shipped codes, so a screen that used those would fail.
    zw().exec("UPDATE Settings SET Grade1 = 'E', Grade2 = 'V', Grade3 = 'G', Grade4 = 'F', Grade5 = 'N'");
    students_testing::add(zw(), "LKG-A", 1, "P1", "Tara", students::Program::PrePrimary);
    std::unique_ptr<velmora::MDIMain> w = startVelmora();
    ASSERT_TRUE(w);
    w->show();

    w->menuAction("mnustudententry")->trigger();
    auto* register_ = qobject_cast<students::Form12*>(w->screens().find("Form12"));
    ASSERT_TRUE(register_);
    w->menuAction("mnustudentprofile")->trigger();
    ASSERT_TRUE(qobject_cast<students::Form4*>(w->screens().find("Form4")));

    // Paired with primary::kAreas by position: the item at k must open the form of the k-th area.
    // A change in the order or number of the areas has to be made here too, or k would point to
    // the wrong item or past the end.
    const char* items[] = {"mnuprimaryenglish", "mnuprimaryhindi", "mnuprimarymaths",
                           "mnuprimaryevscomputer", "mnuprimarycca", "mnuprimarypersonality"};
    int k = 0;
    for (primary::Area a : primary::kAreas) {
        SCOPED_TRACE(items[k]);
        w->menuAction(items[k++])->trigger();
        auto* s = qobject_cast<primary::GradingScreen*>(w->screens().find(primary::layoutOf(a).form));
        ASSERT_TRUE(s);
        QStringList classes;
        // The class list must be the fixed one, although only LKG-A has a child.
        for (int i = 0; i < s->Combo1[0]->count(); ++i) classes << s->Combo1[0]->itemText(i);
        EXPECT_EQ(classes, students::prePrimaryClassSections());
        s->Combo1[0]->setEditText("LKG-A");
        s->Command1->click();
        EXPECT_EQ(s->Text1->text(), "Tara");
        QStringList codes;
        // Entry 0 of Combo1 is the class list, so the last entry is taken to reach a box for
        // grades.
        QComboBox* box = s->Combo1.rbegin()->second;   // a grade box
        for (int i = 0; i < box->count(); ++i) codes << box->itemText(i);
        EXPECT_EQ(codes, (QStringList{"E", "V", "G", "F", "N"}));
    }
    // The English screen is found again by its form name after the other areas have been opened,
    // so it must still be there.
    primary::GradingScreen* english = qobject_cast<primary::GradingScreen*>(w->screens().find("Form14"));
    // Index 1 is the second code, V.
    english->Combo1.rbegin()->second->setCurrentIndex(1);
    english->Command8->click();
    // Exactly one row for the child: saving must neither lose the row nor add a second one.
    EXPECT_EQ(zw().scalar("SELECT COUNT(*) FROM PrimaryEva1 WHERE AdmNo = 'P1'").toInt(), 1);
    EXPECT_TRUE(messages->texts().contains("Current record saved successfully."));
}

} // namespace
