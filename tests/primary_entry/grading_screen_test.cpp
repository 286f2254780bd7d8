// The six primary grading screens, driven as a teacher drives them.
#include "db/installation.h"
#include "screen_fixture.h"
#include "primary_entry/grading_screen.h"
#include "screens.h"
#include "shell/main_window.h"
#include "shell/vodeve_context.h"
#include "students/program_context.h"
#include "students/student_records.h"
#include "ui/typed_work.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace primary;

namespace {

// Tests start with the administrator logged in, and those about a class teacher log in over that.
// The helpers work the screen through its own widgets, while stored() reads the tables directly,
// so a check can tell what is shown from what is saved.
class GradingScreenTest : public testing_support::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        loginAdmin();
    }
    // The database and program are parameters so that the pre-primary test can fill its own file.
    // The name comes last here but first in the student's identity.
    void add(db::Database& d, const QString& cls, double roll, const QString& adm, const QString& name,
             students::Program program = students::Program::Main)
    {
        students::addStudent(d, program, {name, cls, adm, roll});
    }
    // Reads the main database only. The tests compare the result as text, so NULL and an empty
    // grade count as the same.
    QVariant stored(int k, const QString& column, const QString& admNo)
    {
        return mainDb().scalar("SELECT " + column + " FROM " + assessmentTable(k) + " WHERE AdmNo = ?", {admNo});
    }
    // The screen has to be shown, because in Qt a child of a hidden window reports itself as not
    // visible and the visibility checks would mean nothing. The caller owns the screen.
    std::unique_ptr<GradingScreen> open(Area area)
    {
        auto s = std::make_unique<GradingScreen>(area, shell::vodeveContext());
        s->show();
        return s;
    }
    // Loads a class-section as the user does.
    void go(GradingScreen& s, const QString& cls)
    {
        s.Combo1[0]->setEditText(cls);
        s.Command1->click();
    }
    void find(GradingScreen& s, const QString& roll)
    {
        s.Text4->setText(roll);
        s.Command6->click();
    }
    // Everything but the title band, the class selection and "Go" is hidden.
    static void expectHidden(GradingScreen& s)
    {
        // findChildren also returns nested widgets, such as the line edit inside a combo box. Only
        // direct children of the screen are judged, since the nested ones follow their parents.
        for (QWidget* w : s.findChildren<QWidget*>()) {
            if (w->parentWidget() != &s) continue;
            const QString n = w->objectName();
            const bool stays = n == "Label1(19)" || n == "Label1(0)" || n == "Combo1(0)" || n == "Command1" ||
                               n == "Shape3";
            EXPECT_EQ(w->isVisible(), stays) << n.toStdString();
        }
    }
};

} // namespace

// The class teacher of 3-A grades "Tables" in FA-3 for roll 2 on the
// mathematics screen opened from the menu; the teacher of 6-A is turned away.
TEST_F(GradingScreenTest, aClassTeacherGradesFromTheMenuAndAnotherIsTurnedAway)
{
    add(mainDb(), "3-A", 1, "A1", "Asha");
    add(mainDb(), "3-A", 2, "B2", "Bina");
    shell::MDIMain main(registerVodeveScreens);
    main.show();
    main.applyLoginState(shell::MDIMain::LoginState::ClassTeacher);
    // The login comes before the menu action because the screen is expected to open with the
    // teacher's class-section already chosen and locked.
    loginClassTeacher("3-A");
    main.menuAction("mnuprimarymaths")->trigger();
    auto* s = qobject_cast<GradingScreen*>(main.screens().find("Form16"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), "Primary [1-5] : Mathematics");
    EXPECT_EQ(s->Combo1[0]->currentText(), "3-A");
    EXPECT_TRUE(static_cast<ui::LockableCombo*>(s->Combo1[0])->isLocked());

    s->Command1->click();
    EXPECT_EQ(s->Text1->text(), "Asha");
    find(*s, "2");
    EXPECT_EQ(s->Text1->text(), "Bina");
    // gradeBox takes the assessment first and the row second, both from 1: (4, 3) is the third
    // mathematics row in table 4, which is FA-3.
    ASSERT_EQ(s->Combo1[42], s->gradeBox(4, 3));
    s->Combo1[42]->setEditText("B");
    s->Command8->click();
    EXPECT_EQ(messages->texts(), QStringList{"Current record saved successfully."});
    EXPECT_EQ(messages->last().title, "Record Saved");
    EXPECT_EQ(stored(4, "MathASTables", "B2").toString(), "B");
    // Go loads the class-section again and returns to the first student, so the B seen after the
    // next search has come back from the table and is not left over in the box.
    s->Command1->click();
    EXPECT_EQ(s->Text1->text(), "Asha");
    find(*s, "2");
    EXPECT_EQ(s->Combo1[42]->currentText(), "B");
    // The screen sits inside an MDI sub-window, and it is that frame which has to be closed.
    s->parentWidget()->close();

    messages->clear();
    // 6-A lies outside classes 1 to 5, so the screen opens with "--" locked in as its
    // class-section. Go then has nothing to load and the grid stays hidden.
    loginClassTeacher("6-A");
    main.menuAction("mnuprimarypersonality")->trigger();
    auto* p = qobject_cast<GradingScreen*>(main.screens().find("Form19"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(messages->texts(), QStringList{"6-A is not applicable to this module."});
    EXPECT_EQ(p->Combo1[0]->currentText(), "--");
    EXPECT_TRUE(static_cast<ui::LockableCombo*>(p->Combo1[0])->isLocked());
    p->Command1->click();
    expectHidden(*p);
}

TEST_F(GradingScreenTest, aSaveWritesItsOwnAreaOfTheStudentShownAndClearAllEmptiesOnlyThat)
{
    add(mainDb(), "4-B", 1, "A1", "Asha");
    add(mainDb(), "4-B", 2, "B2", "Bina");
    // No WHERE clause: both students get an English and a Hindi grade. The later checks use these
    // to show that a save on the Hindi screen touches neither the other area nor the other
    // student.
    mainDb().exec("UPDATE PrimaryEva1 SET EngRSFluency = 'A', HinRSFluency = 'C'");
    auto s = open(Area::Hindi);
    go(*s, "4-B");
    ASSERT_EQ(s->Text1->text(), "Asha");
    EXPECT_EQ(s->Combo1[2]->currentText(), "C");
    s->Combo1[71]->setEditText("B+");   // "Grammer", SA-2: not one of the codes
    s->Combo1[12]->setEditText("A*");   // "Extra Reading", FA-1
    s->Combo1[50]->setEditText("D");    // listening "Comprehension", FA-3
    s->Command8->click();
    EXPECT_EQ(stored(6, "HinWSGrammer", "A1").toString(), "B+");
    EXPECT_EQ(stored(1, "HinExtraReading", "A1").toString(), "A*");
    EXPECT_EQ(stored(4, "HinLSComprehension", "A1").toString(), "D");
    // The reading and listening columns differ by one letter, RS against LS. The D typed in box 50
    // must reach the listening column alone.
    EXPECT_EQ(stored(4, "HinRSComprehension", "A1").toString(), "");
    EXPECT_EQ(stored(1, "EngRSFluency", "A1").toString(), "A") << "another area's grade stays";
    EXPECT_EQ(stored(6, "HinWSGrammer", "B2").toString(), "");

    // Clear All empties the boxes only; the following Save stores them.
    s->Text4->setText("9");
    s->Command11->click();
    // gradeBoxes lists the grade combos only. Combo1[0] holds the class-section and is not among
    // them, so it keeps "4-B" through Clear All.
    for (int box : gradeBoxes(Area::Hindi)) EXPECT_EQ(s->Combo1[box]->currentText(), "") << box;
    EXPECT_EQ(s->Text1->text(), "Asha");
    EXPECT_EQ(s->Text4->text(), "9");
    EXPECT_EQ(s->Combo1[0]->currentText(), "4-B");
    EXPECT_EQ(stored(6, "HinWSGrammer", "A1").toString(), "B+");
    s->Command8->click();
    for (int k = 1; k <= kAssessments; ++k)
        for (const QString& c : areaColumns(Area::Hindi)) EXPECT_EQ(stored(k, c, "A1").toString(), "") << k;
    EXPECT_EQ(stored(1, "EngRSFluency", "A1").toString(), "A");
    // Bina keeps the C set by the first UPDATE, because both saves were made while Asha was shown.
    EXPECT_EQ(stored(1, "HinRSFluency", "B2").toString(), "C");
}

// A grade column gone from the file the screen loaded: Save and closing
// store the same way, the grade typed into another column, without a word
// about the column nobody typed into.
TEST_F(GradingScreenTest, saveAndClosingStoreTheSameWayAfterAnUntouchedColumnIsGone)
{
    add(mainDb(), "3-A", 1, "A1", "Asha");
    const QString typed = indicators(Area::English)[0].column, gone = indicators(Area::English)[1].column;
    // Each pass builds the same start: the typed column emptied and the other column dropped.
    // Without the reset the second pass would find the B stored by the first and prove nothing.
    for (const bool bySave : {true, false}) {
        SCOPED_TRACE(bySave ? "Save" : "closing");
        mainDb().exec("UPDATE PrimaryEva1 SET " + typed + " = NULL");
        mainDb().exec("ALTER TABLE PrimaryEva1 DROP COLUMN " + gone);
        auto s = open(Area::English);
        go(*s, "3-A");
        s->gradeBox(1, 1)->setEditText("B");
        messages->clear();
        if (bySave)
            s->Command8->click();
        else
            EXPECT_TRUE(ui::keepTypedWork(s.get()));
        // Both ways store the grade, but only the Save button announces it; keepTypedWork returns
        // true and stays silent.
        EXPECT_EQ(messages->texts(), bySave ? QStringList{"Current record saved successfully."} : QStringList());
        EXPECT_EQ(stored(1, typed, "A1").toString(), "B");
        s.reset();
        // The column is put back so that the next pass can drop it again.
        mainDb().exec("ALTER TABLE PrimaryEva1 ADD COLUMN " + gone + " TEXT");
    }
}

TEST_F(GradingScreenTest, personalityRemarksAreKeptWithTheTermEndAssessmentsOnly)
{
    add(mainDb(), "5-C", 1, "A1", "Asha");
    auto s = open(Area::Personality);
    go(*s, "5-C");
    ASSERT_NE(s->Text5, nullptr);
    s->gradeBox(1, 1)->setEditText("A");
    s->gradeBox(6, 9)->setEditText("B");
    // Text5 belongs to table 3 and Text6 to table 6, the two term-end assessments. The line break
    // has to survive storing.
    s->Text5->setPlainText("Helpful.\nNeat.");
    s->Text6->setPlainText("Confident speaker.");
    s->Command8->click();
    EXPECT_EQ(stored(1, "PSPSTCourteousness", "A1").toString(), "A");
    EXPECT_EQ(stored(6, "PSPSTSelfControl", "A1").toString(), "B");
    // Row 1 was graded for the first assessment only, so the same column must stay empty in the
    // other five tables.
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(stored(k, "PSPSTCourteousness", "A1").toString(), "") << k;
    EXPECT_EQ(stored(3, kGeneralRemarks, "A1").toString(), "Helpful.\nNeat.");
    EXPECT_EQ(stored(6, kGeneralRemarks, "A1").toString(), "Confident speaker.");
    for (int k : {1, 2, 4, 5}) EXPECT_EQ(stored(k, kGeneralRemarks, "A1").toString(), "") << k;

    s->Command11->click();
    EXPECT_EQ(s->Text5->toPlainText(), "");
    s->Command8->click();
    EXPECT_EQ(stored(3, kGeneralRemarks, "A1").toString(), "");
    EXPECT_EQ(stored(6, "PSPSTSelfControl", "A1").toString(), "");
}

TEST_F(GradingScreenTest, findReadsTheLeadingNumberAndFallsBackToTheFirstStudent)
{
    // Entered out of order; two students share roll 12.
    add(mainDb(), "2-A", 12, "Z9", "Zoya");
    add(mainDb(), "2-A", 7, "S7", "Sam");
    add(mainDb(), "2-A", 3, "C3", "Chet");
    add(mainDb(), "2-A", 13, "M5", "Mira");
    // The register refuses a second roll 12; the grade tables may hold one.
    for (int k = 1; k <= 6; ++k) mainDb().exec("UPDATE " + assessmentTable(k) + " SET Roll = 12 WHERE AdmNo = 'M5'");
    auto s = open(Area::English);
    go(*s, "2-A");
    // "07" and " 12b" are read as the numbers 7 and 12, and roll 12 finds Mira although Zoya was
    // entered first. "" reads as 0 and, like 99, matches nobody, so Chet is shown with a message.
    // "3" also gives Chet, but silently, which tells a real match from the fallback.
    const struct {
        const char* typed;
        const char* found;
        bool notFound;
    } cases[] = {{"7", "Sam", false},   {"07", "Sam", false},     {" 12b", "Mira", false},
                 {"", "Chet", true},    {"99", "Chet", true},     {"3", "Chet", false}};
    for (const auto& c : cases) {
        messages->clear();
        s->Command5->click();
        find(*s, c.typed);
        EXPECT_EQ(s->Text1->text(), c.found) << c.typed;
        EXPECT_EQ(messages->texts(), c.notFound ? QStringList{"Record not found."} : QStringList{}) << c.typed;
    }
    // A roll that reads 0 is what an empty search finds.
    for (int k = 1; k <= 6; ++k) mainDb().exec("UPDATE " + assessmentTable(k) + " SET Roll = NULL WHERE AdmNo = 'S7'");
    // Go reads the tables again so that Sam's NULL roll reaches the screen. The empty search then
    // matches him as 0, where it gave Chet and a message before.
    go(*s, "2-A");
    messages->clear();
    s->Command5->click();
    find(*s, "");
    EXPECT_EQ(s->Text1->text(), "Sam");
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(GradingScreenTest, arrowsStopAtTheEndsAndLeavingAStudentStoresTheEdits)
{
    add(mainDb(), "1-A", 1, "A1", "Asha");
    add(mainDb(), "1-A", 2, "B2", "Bina");
    auto s = open(Area::Cca);
    go(*s, "1-A");
    // Asha is already the first student, so a step back leaves her shown. The later check for no
    // messages covers this click as well.
    s->Command3->click();
    EXPECT_EQ(s->Text1->text(), "Asha");
    s->gradeBox(5, 9)->setEditText("A");   // "Rhythm", FA-4: box 61
    EXPECT_EQ(s->Combo1[61], s->gradeBox(5, 9));
    // Moving on is itself a store: the grade reaches table 5 although Save was never pressed.
    s->Command4->click();
    EXPECT_EQ(s->Text1->text(), "Bina");
    EXPECT_EQ(stored(5, "CCAMDRhythm", "A1").toString(), "A");
    EXPECT_TRUE(messages->texts().isEmpty()) << "a move announces nothing";
    // Bina is the last student, so a further step forward stays with her instead of wrapping round
    // to Asha.
    s->Command4->click();
    EXPECT_EQ(s->Text1->text(), "Bina");
    // The two "Interest" rows write their own columns.
    s->Combo1[5]->setEditText("C");
    s->Combo1[8]->setEditText("D");
    // This click is what stores the two grades. Boxes 5 and 8 carry the same label but end in
    // CCAACInterest and CCAMDInterest of table 1.
    s->Command2->click();
    EXPECT_EQ(stored(1, "CCAACInterest", "B2").toString(), "C");
    EXPECT_EQ(stored(1, "CCAMDInterest", "B2").toString(), "D");

    // Go stores first; closing the screen discards.
    s->Combo1[30]->setEditText("B");
    go(*s, "1-A");
    EXPECT_EQ(stored(3, "CCAGTalent", "A1").toString(), "B");
    s->Combo1[30]->setEditText("C");
    s->close();
    s.reset();
    // The table still holds the B that Go stored. A plain close() drops the C, unlike
    // ui::keepTypedWork, which stores what was typed.
    EXPECT_EQ(stored(3, "CCAGTalent", "A1").toString(), "B");
}

TEST_F(GradingScreenTest, saveAndEveryStoreCheckTheUserAgain)
{
    add(mainDb(), "3-A", 1, "A1", "Asha");
    add(mainDb(), "3-A", 2, "B2", "Bina");
    auto s = open(Area::Mathematics);
    go(*s, "3-A");
    // Another user logs in while the screen stays open.
    loginClassTeacher("4-A");
    s->Combo1[1]->setEditText("A");
    // The grid was filled while the administrator was logged in. The right to the class-section is
    // checked again at the click, so the teacher of 4-A is refused for 3-A even though the grades
    // are on the screen.
    s->Command8->click();
    EXPECT_EQ(messages->texts(), QStringList{"4-A is not applicable to this module."});
    // The answer is queued before the click, because the question comes up while the click is
    // still being handled.
    messages->answerNext(ui::Answer::No);   // the edits are not dropped
    s->Command4->click();
    EXPECT_EQ(messages->last().text, "Discard the changes and go on?");
    EXPECT_EQ(s->Text1->text(), "Asha") << "the move waits for the edits to be stored";
    // Refusing to discard does not store either: the grade stays in its box and the table stays
    // empty.
    EXPECT_EQ(stored(1, "MathASConcept", "A1").toString(), "");
    // "Go" on a class-section not the user's is refused before anything is
    // stored: the one message, and the edits stay.
    messages->clear();
    // "Go" on a class-section that is not the user's is refused before it
    // touches the edits: one message, no question, the edits still there.
    go(*s, "3-A");
    EXPECT_EQ(messages->texts(), QStringList{"4-A is not applicable to this module."});
    EXPECT_EQ(s->Combo1[1]->currentText(), "A");
    EXPECT_EQ(stored(1, "MathASConcept", "A1").toString(), "");
}

TEST_F(GradingScreenTest, aClassSectionWithoutStudentsHidesTheGrid)
{
    add(mainDb(), "3-A", 1, "A1", "Asha");
    // Rows in other tables do not count: only FA-1 decides.
    mainDb().exec("INSERT INTO PrimaryEva2 (StudentName, ClassSec, AdmNo, Roll) VALUES ('Eli', '2-F', 'E1', 1)");
    for (Area a : kAreas) {
        auto s = open(a);
        expectHidden(*s);
        // Loading 3-A first gives the later Go on 2-F a visible grid to hide. Without it the
        // hidden state would only repeat how the screen opened.
        go(*s, "3-A");
        EXPECT_TRUE(s->Text1->isVisible());
        messages->clear();
        go(*s, "2-F");
        EXPECT_EQ(messages->texts(), QStringList{"No student record found for the Class : 2-F"});
        EXPECT_EQ(messages->last().title, "Information");
        expectHidden(*s);
        // The loaded class-section is forgotten along with the grid, so the screen does not go on
        // treating 3-A as its current one.
        EXPECT_TRUE(s->loadedClass().isEmpty());
        messages->clear();
        // An empty class-section takes the same path as one without students, and the message
        // simply ends after the colon.
        go(*s, "");
        EXPECT_EQ(messages->texts(), QStringList{"No student record found for the Class : "});
    }
}

TEST_F(GradingScreenTest, aFailingWriteStoresNothingAndAnnouncesNoSuccess)
{
    add(mainDb(), "3-A", 1, "A1", "Asha");
    mainDb().exec("CREATE TRIGGER refuse BEFORE UPDATE ON PrimaryEva6 BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // The heading belongs to the area, down to its capitals: English says "SAVE" where the other
    // two say "Save". The comparison is case-sensitive, so the texts must stay exactly so.
    const struct {
        Area area;
        const char* heading;
    } cases[] = {{Area::Mathematics, "Primary - Maths : Save"},
                 {Area::English, "Primary - English : SAVE"},
                 {Area::Cca, "Primary - CCA : Save"}};
    for (const auto& c : cases) {
        auto s = open(c.area);
        go(*s, "3-A");
        // Every table gets an edit, so five of the six writes would succeed on their own. That
        // lets the read-back below show that the refused one takes the others with it.
        for (int k = 1; k <= kAssessments; ++k) s->gradeBox(k, 1)->setEditText("A");
        messages->clear();
        s->Command8->click();
        // Exactly one message means that no success text came before or after the error. It also
        // guards the calls to last() that follow.
        ASSERT_EQ(messages->messages().size(), 1u) << c.heading;
        EXPECT_TRUE(messages->last().text.startsWith(QString(c.heading) + "\nError No: ")) << c.heading;
        EXPECT_TRUE(messages->last().text.contains("disk full"));
        // Indicators count from 0 and the rows of gradeBox from 1, so element 0 is the column
        // behind gradeBox(k, 1).
        const QString column = indicators(c.area)[0].column;
        for (int k = 1; k <= kAssessments; ++k) EXPECT_EQ(stored(k, column, "A1").toString(), "") << k;
        // The grades typed are still on the screen and still waiting.
        EXPECT_EQ(s->gradeBox(1, 1)->currentText(), "A");
    }
}

TEST_F(GradingScreenTest, rowsOutOfStepStopGoWithTheStudentNamed)
{
    add(mainDb(), "3-A", 1, "A1", "Asha");
    add(mainDb(), "3-A", 2, "B2", "Bina");
    add(mainDb(), "3-A", 3, "C3", "Chet");
    // Table 4 now has Chet where table 1 has Bina. Loading by position would show one student's
    // grades under another's name, so Go has to stop.
    mainDb().exec("DELETE FROM PrimaryEva4 WHERE AdmNo = 'B2'");
    auto s = open(Area::EvsComputer);
    go(*s, "3-A");
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->last().text.contains("Bina (Adm. No. B2)"));
    EXPECT_TRUE(messages->last().text.contains("PrimaryEva4"));
    expectHidden(*s);
    // Nothing can be written while nothing is loaded.
    s->Command8->click();
    // Save says nothing when no class-section is loaded: the one message is still the one from Go.
    EXPECT_EQ(messages->texts().size(), 1);
}

TEST_F(GradingScreenTest, enterRunsGoEverywhereAndCtrlEnterStartsANewRemarksLine)
{
    add(mainDb(), "3-A", 1, "A1", "Asha");
    add(mainDb(), "3-A", 2, "B2", "Bina");
    auto s = open(Area::Personality);
    // Qt gives keyboard focus only to widgets of the active window, so the screen is activated
    // before the setFocus calls below.
    QApplication::setActiveWindow(s.get());
    go(*s, "3-A");
    find(*s, "2");
    ASSERT_EQ(s->Text1->text(), "Bina");
    // Enter in "Enter Roll No:" runs Go (back to the first student), not Find.
    s->Text4->setText("2");
    s->Text4->setFocus();
    // Find with "2" would have kept Bina on the screen, so seeing Asha shows that Go ran.
    QTest::keyClick(s->Text4, Qt::Key_Return);
    EXPECT_EQ(s->Text1->text(), "Asha");

    s->Text5->setFocus();
    QTest::keyClicks(s->Text5, "Kind");
    // With Ctrl held, Enter goes into the text as a line break and does not run Go, so "Tidy" is
    // still typed into the same remarks.
    QTest::keyClick(s->Text5, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(s->Text5, "Tidy");
    EXPECT_EQ(s->Text5->toPlainText(), "Kind\nTidy");
    // Enter runs Go, which stores the remarks first.
    QTest::keyClick(s->Text5, Qt::Key_Return);
    // The plain Enter adds no line of its own: the text stored for Asha, and shown again after the
    // reload, ends at "Tidy".
    EXPECT_EQ(stored(3, kGeneralRemarks, "A1").toString(), "Kind\nTidy");
    EXPECT_EQ(s->Text5->toPlainText(), "Kind\nTidy");
}

TEST_F(GradingScreenTest, thePrePrimaryProgramGradesOnItsOwnDatabaseWithItsOwnCodes)
{
    db::Database pre(db::Installation::databasePath(db::DatabaseFile::PrePrimary));
    add(pre, "LKG-A", 1, "P1", "Tara", students::Program::PrePrimary);
    // The context keeps functions that hand out references to the two databases, so pre has to
    // outlive each screen built from it. Being declared first, it is destroyed last.
    app::Context c = students::prePrimaryProgram([&pre]() -> db::Database& { return pre; },
                                                 [this]() -> db::Database& { return mainDb(); });
    const QStringList choices = {"Excellent", "Very Good", "Good", "Fair", "Needs Help"};
    // The choices are replaced by a fixed list so that each box can be compared with it entry by
    // entry, order included. The lambda holds its own copy.
    c.gradeChoices = [choices] { return choices; };
    for (Area a : kAreas) {
        GradingScreen s(a, c);
        s.show();
        EXPECT_EQ(s.windowTitle(), layoutOf(a).preCaption);
        EXPECT_EQ(s.Label1[19]->text(), layoutOf(a).preBand);
        QStringList classes, codes;
        for (int i = 0; i < s.Combo1[0]->count(); ++i) classes << s.Combo1[0]->itemText(i);
        EXPECT_EQ(classes, students::prePrimaryClassSections());
        // This program does not tie the user to one class-section, so the selection stays open and
        // offers the whole pre-primary list.
        EXPECT_FALSE(static_cast<ui::LockableCombo*>(s.Combo1[0])->isLocked());
        for (int box : gradeBoxes(a)) {
            codes.clear();
            for (int i = 0; i < s.Combo1[box]->count(); ++i) codes << s.Combo1[box]->itemText(i);
            ASSERT_EQ(codes, choices) << box;
        }
    }
    GradingScreen s(Area::Mathematics, c);
    s.show();
    go(s, "LKG-A");
    EXPECT_EQ(s.Text1->text(), "Tara");
    // Indexes count from 0, so 1 picks "Very Good", the second of the five choices.
    s.gradeBox(4, 3)->setCurrentIndex(1);
    s.Command8->click();
    // Read through pre, because stored() looks in the main database, where P1 was never added.
    EXPECT_EQ(pre.scalar("SELECT MathASTables FROM PrimaryEva4 WHERE AdmNo = 'P1'").toString(), "Very Good");
    EXPECT_EQ(messages->texts(), QStringList{"Current record saved successfully."});
}

TEST_F(GradingScreenTest, everyScreenKeepsItsControlsInsideTheWindowAndItsBoxesApart)
{
    // Boxes per area in the order of kAreas, each a number of rows times six assessments: 78 is 13
    // rows, 30 is 5, 48 is 8, 60 is 10 and 54 is 9. An added row raises its count by six.
    const int expected[] = {78, 78, 30, 48, 60, 54};
    int i = 0;
    for (Area a : kAreas) {
        auto s = open(a);
        SCOPED_TRACE(layoutOf(a).form.toStdString());
        EXPECT_EQ(s->objectName(), layoutOf(a).form);
        // One is taken off for Combo1[0], the class selection, which is kept in the same map as
        // the grade boxes.
        EXPECT_EQ(int(s->Combo1.size()) - 1, expected[i++]);
        std::vector<QRect> boxes;
        for (QWidget* w : s->findChildren<QWidget*>()) {
            // Nested widgets have geometry relative to their own parent and cannot be compared
            // with the screen. Command9, Command10 and names starting with Command7 are exempt
            // from the bounds check.
            if (w->parentWidget() != s.get() || w->objectName().startsWith("Command7") ||
                w->objectName() == "Command9" || w->objectName() == "Command10")
                continue;
            EXPECT_TRUE(s->rect().contains(w->geometry())) << w->objectName().toStdString();
        }
        // Each box is compared with those before it, so each pair is tested once, the class
        // selection included. Boxes that only touch do not count as overlapping, since
        // QRect::intersects needs a shared pixel.
        for (const auto& [n, c] : s->Combo1) {
            for (const QRect& r : boxes) EXPECT_FALSE(r.intersects(c->geometry())) << n;
            boxes.push_back(c->geometry());
        }
    }
}

namespace primary {
// A screen's area is named by its form in the tests' names and messages.
void PrintTo(Area a, std::ostream* os) { *os << layoutOf(a).form.toStdString(); }
} // namespace primary

namespace {

// Two windows of one grading screen on the same student.
class GradingTwoWindows : public GradingScreenTest, public ::testing::WithParamInterface<Area> {};

} // namespace

// The first window stores a grade of FA-1; the second, still showing the
// student as read before, types another grade there and one in FA-2, and
// saves. Its Save is refused with the changed-row message: its FA-1 row shows
// the first window's grade with nothing pending, its FA-2 grade waits as
// typed. A second Save stores the FA-2 grade and leaves the first window's
// grade in place.
TEST_P(GradingTwoWindows, ASaveRefusedForARowChangedElsewhereShowsItAsStoredAndASecondSaveKeepsIt)
{
    const Area area = GetParam();
    add(mainDb(), "3-A", 1, "P1", "Pia");
    const QString column = indicators(area).front().column;
    // Three codes keep the writes apart: codes[0] is the first window's grade, codes[2] the
    // clashing one and codes[1] the FA-2 grade. The assertion guards the indexing below.
    const QStringList codes = mainGradeCodes();
    ASSERT_GE(codes.size(), 3);
    auto first = open(area);
    auto second = open(area);
    go(*first, "3-A");
    // Both windows load before either saves. Loading the second one later would give it the first
    // window's grade and there would be no conflict.
    go(*second, "3-A");

    first->gradeBox(1, 1)->setEditText(codes[0]);
    first->Command8->click();
    ASSERT_EQ(stored(1, column, "P1").toString(), codes[0]);

    messages->clear();
    second->gradeBox(1, 1)->setEditText(codes[2]);
    second->gradeBox(2, 1)->setEditText(codes[1]);
    second->Command8->click();
    ASSERT_EQ(messages->texts().size(), 1) << messages->texts().join(" / ").toStdString();
    EXPECT_TRUE(messages->last().text.contains("changed in another window")) << messages->last().text.toStdString();
    EXPECT_FALSE(messages->last().text.contains("Error No")) << messages->last().text.toStdString();
    EXPECT_EQ(second->gradeBox(1, 1)->currentText(), codes[0]);
    // With nothing pending in the FA-1 row, the next Save has no reason to write it and cannot
    // overwrite the first window's grade.
    EXPECT_FALSE(second->AdoPrimaryEva(1)->isDirty());
    EXPECT_EQ(second->gradeBox(2, 1)->currentText(), codes[1]);
    EXPECT_EQ(stored(1, column, "P1").toString(), codes[0]);
    // No one else touched the FA-2 row, yet it is not stored either: one refused row holds back
    // the whole save.
    EXPECT_EQ(stored(2, column, "P1").toString(), "");

    messages->clear();
    // Only codes[1] in table 2 is still pending, so this Save meets no conflict. The clashing
    // codes[2] is gone and has to be typed again if it is wanted.
    second->Command8->click();
    EXPECT_EQ(messages->texts(), QStringList{"Current record saved successfully."});
    EXPECT_EQ(stored(1, column, "P1").toString(), codes[0]);
    EXPECT_EQ(stored(2, column, "P1").toString(), codes[1]);
    EXPECT_EQ(second->gradeBox(1, 1)->currentText(), codes[0]);
}

// The test runs once for each area and takes its suffix from the form, Form16 for mathematics.
// GoogleTest requires these suffixes to be unique and made of letters, digits or underscores, so
// form names must stay that way.
INSTANTIATE_TEST_SUITE_P(Areas, GradingTwoWindows, ::testing::ValuesIn(kAreas),
                         [](const ::testing::TestParamInfo<Area>& p) { return layoutOf(p.param).form.toStdString(); });
