/*
 * Drives the result-analysis screen through its own controls over a test installation: choosing a
 * class, pressing Go, running analyses, printing, and checking access. Go loads a class and shows
 * an empty grid, and an analysis button then fills it for that loaded class, so every test presses
 * Go before an analysis. The grid is addressed by index: Text1 1 to 63 hold the counts, nine per
 * subject, and 64 to 70 the scores. Label1 76 holds the title, 79 to 85 the subjects, 86 to 94 the
 * grades and 75 the score heading.
 */
#include "analysis_test_support.h"

#include "screens.h"
#include "shell/main_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using analysis::Form44;
using analysis_testing::tableSnapshot;

namespace {

// Zeros mean a subject in use in which nobody holds a grade. Empty texts mean a slot that is not
// in use, or a grid not yet analysed.
const QStringList kZeros = {"0", "0", "0", "0", "0", "0", "0", "0", "0"};
const QStringList kEmpty = {"", "", "", "", "", "", "", "", ""};

class ResultAnalysis : public analysis_testing::AnalysisTest {
protected:
    // The controls that Go shows and hides together. Command10 is left out because it stays
    // visible, and Command1, Command16 and Command17 because they stay hidden even while the grid
    // is shown.
    QList<QWidget*> gridControls(const Form44& f)
    {
        QList<QWidget*> out;
        for (int i = 75; i <= 94; ++i) out << f.Label1.at(i);
        for (int i = 1; i <= 70; ++i) out << f.Text1.at(i);
        out << f.Command2 << f.Command3 << f.Command4 << f.Command5 << f.Command6 << f.Command7 << f.Command8
            << f.Command9 << f.Command11 << f.Command12 << f.Command13 << f.Command14 << f.Command15;
        return out;
    }
    // Not the opposite of gridHidden: a partly shown grid fails both, so each check demands that
    // all the controls changed together. isVisible() also needs the window itself to be shown,
    // which openScreen does.
    bool gridShown(const Form44& f)
    {
        for (QWidget* w : gridControls(f))
            if (!w->isVisible()) return false;
        return true;
    }
    bool gridHidden(const Form44& f)
    {
        for (QWidget* w : gridControls(f))
            if (w->isVisible()) return false;
        return true;
    }
};

TEST_F(ResultAnalysis, OpensWithOnlyTheClassChoiceAndShowsAnEmptyGridAfterGo)
{
    addStudents("9-A", 3, "A");
    loginAdmin();
    auto f = openScreen();
    EXPECT_EQ(f->windowTitle(), "Result Analysis");
    EXPECT_EQ(f->Label1[9]->text(), "Result Analysis");
    EXPECT_EQ(f->Command10->text(), "Go");
    for (QWidget* w : std::initializer_list<QWidget*>{f->Label1[9], f->Label7, f->Shape2, f->Combo1, f->Command10})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(gridHidden(*f));
    // Label 77 has a fixed caption, unlike the other grid labels, but must be hidden along with
    // them.
    EXPECT_FALSE(f->Label1[77]->isVisible());
    for (QPushButton* b : {f->Command1, f->Command16, f->Command17}) EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(f->Command1->text(), "Calc Total");
    EXPECT_EQ(f->Command8->text(), "Print");
    EXPECT_EQ(f->Command9->text(), "Close");
    // The secondary class-sections of a REGULAR installation, nothing chosen.
    EXPECT_EQ(f->Combo1->count(), 30);
    EXPECT_EQ(f->Combo1->itemText(0), "6-A");
    EXPECT_EQ(f->Combo1->currentText(), "");
    EXPECT_FALSE(f->Combo1->isLocked());

    go(*f, "9-A");
    EXPECT_TRUE(messages->messages().empty());
    EXPECT_TRUE(gridShown(*f));
    EXPECT_EQ(f->loadedClass(), "9-A");
    EXPECT_EQ(caption(*f, 77), "Result Analysis for the Examination:");
    // Skips 77, whose fixed caption was checked just above. The other labels stay empty until an
    // analysis runs.
    for (int i = 75; i <= 94; ++i)
        if (i != 77) {
            EXPECT_EQ(caption(*f, i), "") << i;
        }
    for (int i = 1; i <= 70; ++i) EXPECT_EQ(cell(*f, i), "") << i;
    EXPECT_TRUE(f->Text1[1]->isReadOnly());

    // The hidden buttons run the screen's own hide and show.
    f->Command16->click();
    // click() works on a button that is not visible, provided it is enabled, so the test can use
    // controls the user never sees.
    EXPECT_TRUE(gridHidden(*f));
    f->Command17->click();
    EXPECT_TRUE(gridShown(*f));
}

TEST_F(ResultAnalysis, EachAssessmentCountsItsGradesIntoTheirCellsAndScoresEverySubject)
{
    addStudents("9-A", 40, "A");
    // Puts all seven slots in use, so the last row of counts and the last score box are exercised
    // too.
    setClass("9-A", {{"TotalSubjects", 7}, {"Subject6", "Art"}, {"Subject7", "Music"}});
    setGrade("9-A", "", "FA1Sub1", "A1");
    // "A7" is an admission number, not a grade. Only this student holds a grade in slot 3.
    setGrade("9-A", "A7", "FA1Sub3", "D");
    setGrade("9-A", "A1", "SA2Sub5", "A1");
    setGrade("9-A", "A1", "SA2Sub6", "D");
    setGrade("9-A", "A1", "SA2Sub7", "E2");
    loginAdmin();
    auto f = openScreen();
    go(*f, "9-A");

    press(*f, "Command3");
    EXPECT_EQ(caption(*f, 76), "Formative Assessment - 1");
    EXPECT_EQ(caption(*f, 78), "Subjects");
    EXPECT_EQ(caption(*f, 79), "English");
    EXPECT_EQ(caption(*f, 83), "Social Science");
    EXPECT_EQ(caption(*f, 84), "Art");
    EXPECT_EQ(caption(*f, 85), "Music");
    QStringList heads;
    for (int i = 86; i <= 94; ++i) heads << caption(*f, i);
    EXPECT_EQ(heads, QStringList({"A1", "A2", "B1", "B2", "C1", "C2", "D", "E1", "E2"}));
    EXPECT_EQ(caption(*f, 75), "Subject Score");
    EXPECT_EQ(row(*f, 1), QStringList({"40", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(cell(*f, 64), "10");
    EXPECT_EQ(f->Text1[64]->toolTip(), "Total Score [400] / No. of Students [40]");
    // Subject s and grade g sit in box 9 x (s - 1) + g, so slot 3 with "D", the seventh grade, is
    // 9 x 2 + 7 = 25.
    EXPECT_EQ(cell(*f, 25), "1");   // slot 3, "D"
    // Scores follow the counts at 63 + s, so slot 3 is box 66. One "D" weighs 4, and 4 / 40 = 0.1.
    EXPECT_EQ(cell(*f, 66), "0.1");
    EXPECT_EQ(f->Text1[66]->toolTip(), "Total Score [4] / No. of Students [40]");
    EXPECT_EQ(row(*f, 2), kZeros);   // never converted: no grade at all
    EXPECT_EQ(cell(*f, 65), "0");
    EXPECT_EQ(f->Text1[65]->toolTip(), "Total Score [0] / No. of Students [40]");

    press(*f, "Command7");
    EXPECT_EQ(caption(*f, 76), "Summative Assessment - 2");
    EXPECT_EQ(row(*f, 1), kZeros);   // no FA-1 count left behind
    // The single grades of slots 5, 6 and 7 land in 9 x 4 + 1 = 37, 9 x 5 + 7 = 52 and 9 x 6 + 9 =
    // 63.
    EXPECT_EQ(cell(*f, 37), "1");
    EXPECT_EQ(cell(*f, 52), "1");
    EXPECT_EQ(cell(*f, 63), "1");
    // One "A1" gives 10 / 40 = 0.25 in slot 5, and one "E2" gives 2 / 40 = 0.05 in slot 7.
    EXPECT_EQ(cell(*f, 68), "0.25");
    EXPECT_EQ(cell(*f, 70), "0.05");
}

TEST_F(ResultAnalysis, AggregatesCountOnlyExactCodesAndRepeatIdentically)
{
    addStudents("9-A", 40, "A");
    // The first argument pair names students, the last value is the grade. Of these six variants
    // only the exact "A1" may be counted; the other five students still enlarge the divisor.
    setGrade("9-A", "A1", "Sub1Term1", "A1");
    setGrade("9-A", "A2", "Sub1Term1", "a1");
    setGrade("9-A", "A3", "Sub1Term1", "A1 ");
    setGrade("9-A", "A4", "Sub1Term1", "E1@");
    setGrade("9-A", "A5", "Sub1Term1", "--");
    setGrade("9-A", "A6", "Sub1Term1", "");
    setGrade("9-A", "", "Sub2Overall", "E2");
    setGrade("9-A", "", "Sub3FATotal", "B2");
    loginAdmin();
    auto f = openScreen();
    go(*f, "9-A");

    press(*f, "Command11");
    EXPECT_EQ(caption(*f, 76), "Term - 1");
    EXPECT_EQ(row(*f, 1), QStringList({"1", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(cell(*f, 64), "0.25");   // 10 over all 40 students
    // Keeps every caption, text and tooltip, so that a return to this analysis after another one
    // can be compared as a whole.
    const QStringList term1 = everything(*f);

    press(*f, "Command13");
    EXPECT_EQ(caption(*f, 76), "Formative Assessment [1-4] Overall");
    // Box 22 is slot 3 at "B2" (9 x 2 + 4). All 40 students hold it, so the score is its weight,
    // 7.
    EXPECT_EQ(cell(*f, 22), "40");
    EXPECT_EQ(cell(*f, 66), "7");
    press(*f, "Command11");
    EXPECT_EQ(everything(*f), term1);

    press(*f, "Command14");
    EXPECT_EQ(caption(*f, 76), "Overall [FAs+SAs]");
    // Box 18 is slot 2 at "E2" (9 x 1 + 9), and 40 x 2 = 80 over 40 students scores 2.
    EXPECT_EQ(cell(*f, 18), "40");
    EXPECT_EQ(cell(*f, 65), "2");
    EXPECT_EQ(f->Text1[65]->toolTip(), "Total Score [80] / No. of Students [40]");

    // Three students: "A1", "a1", "A1 " score 10 / 3.
    auto g = openScreen();
    // Added after the screen was opened, so Go must find students stored since then.
    addStudents("9-B", 3, "B");
    setGrade("9-B", "B1", "Sub1Term1", "A1");
    setGrade("9-B", "B2", "Sub1Term1", "a1");
    setGrade("9-B", "B3", "Sub1Term1", "A1 ");
    go(*g, "9-B");
    press(*g, "Command11");
    EXPECT_EQ(row(*g, 1), QStringList({"1", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(cell(*g, 64), "3.33");
}

TEST_F(ResultAnalysis, OnlyTheSubjectsInUseAreCaptionedCountedAndScored)
{
    addStudents("9-A", 4, "A");
    // Five subjects in use; the unused slots hold "--" and every student "E2" there.
    for (int k = 1; k <= 7; ++k) setGrade("9-A", "", QString("SA1Sub%1").arg(k), k <= 5 ? "B1" : "E2");
    loginAdmin();
    auto f = openScreen();
    go(*f, "9-A");
    press(*f, "Command4");
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(row(*f, s), QStringList({"0", "0", "4", "0", "0", "0", "0", "0", "0"})) << s;
        // Four "B1" weigh 32, and 32 / 4 = 8.
        EXPECT_EQ(cell(*f, 63 + s), "8") << s;
    }
    for (int s = 6; s <= 7; ++s) {
        EXPECT_EQ(caption(*f, 78 + s), "") << s;
        EXPECT_EQ(row(*f, s), kEmpty) << s;
        EXPECT_EQ(cell(*f, 63 + s), "") << s;
        EXPECT_EQ(f->Text1[63 + s]->toolTip(), "") << s;
    }

    // No subjects at all: nothing counted, the headings still shown.
    setClass("9-A", {{"TotalSubjects", 0}});
    // Go is pressed again after the stored number changed. Zero subjects is accepted, so the class
    // loads and the analysis still sets its title.
    go(*f, "9-A");
    press(*f, "Command4");
    EXPECT_EQ(caption(*f, 76), "Summative Assessment - 1");
    for (int i = 1; i <= 70; ++i) EXPECT_EQ(cell(*f, i), "") << i;
}

TEST_F(ResultAnalysis, GoEmptiesTheGridAndTheAnalysesCountTheClassGoLoaded)
{
    // The classes differ in size, grade and first subject, so a count, caption or divisor taken
    // from the wrong class shows up.
    addStudents("9-A", 2, "A");
    addStudents("9-B", 3, "B");
    setGrade("9-A", "", "FA2Sub1Total", "A2");
    setGrade("9-B", "", "FA2Sub1Total", "C1");
    setClass("9-B", {{"Subject1", "Sanskrit"}});
    loginAdmin();
    auto f = openScreen();
    go(*f, "9-A");
    press(*f, "Command2");
    // Box 2 is slot 1 at "A2", which both students of 9-A hold.
    EXPECT_EQ(cell(*f, 2), "2");

    go(*f, "9-B");
    EXPECT_TRUE(gridShown(*f));
    for (int i = 75; i <= 94; ++i)
        if (i != 77) {
            EXPECT_EQ(caption(*f, i), "") << i;
        }
    for (int i = 1; i <= 70; ++i) {
        EXPECT_EQ(cell(*f, i), "") << i;
        // Tooltips carry the previous class's totals, so they must be emptied along with the
        // texts.
        EXPECT_EQ(f->Text1[i]->toolTip(), "") << i;
    }

    // Another class typed without "Go": the analysis stays with 9-B.
    f->Combo1->setEditText("9-A");
    press(*f, "Command2");
    EXPECT_EQ(caption(*f, 79), "Sanskrit");
    // "A2" is the grade of 9-A, so anything but "0" here would mean the typed class was counted.
    // Box 5 is "C1", held by the three students of 9-B, and 3 x 6 = 18 is the total in the
    // tooltip.
    EXPECT_EQ(cell(*f, 2), "0");
    EXPECT_EQ(cell(*f, 5), "3");
    EXPECT_EQ(f->Text1[64]->toolTip(), "Total Score [18] / No. of Students [3]");
}

TEST_F(ResultAnalysis, GoRefusesWhatItCannotLoadWithOneMessageAndAHiddenGrid)
{
    addStudents("9-A", 2, "A");
    addStudents("9-B", 2, "B");
    addStudents("9-C", 2, "C");
    addStudents("11-Z", 1, "Z");   // students of a class-section without class details
    // 8 is above the seven slots of the grid, and NULL in the next call is no number at all. Both
    // are refused, whereas 0 would be accepted.
    setClass("9-B", {{"TotalSubjects", 8}});
    setClass("9-C", {{"TotalSubjects", QVariant()}});
    loginAdmin();
    struct Case {
        QString cls;
        QString message;
    };
    // The messages show the order of the checks: students first, then class details, then the
    // number of subjects. 11-Z passes the first and fails the second. The text with quotes is
    // compared as a plain class name and matches nobody.
    const Case cases[] = {
        {"", "No student record found for the Class : "},
        {"9-D", "No student record found for the Class : 9-D"},
        {"9-A' OR '1'='1", "No student record found for the Class : 9-A' OR '1'='1"},
        {" 9-A", "No student record found for the Class :  9-A"},   // passed as typed, not trimmed
        {"11-Z", "The class details of 11-Z were not found."},
        {"9-B", "The number of subjects of 9-B must be a whole number from 0 to 7."},
        {"9-C", "The number of subjects of 9-C must be a whole number from 0 to 7."},
    };
    for (const Case& c : cases) {
        // Each case starts from a filled grid, so the refusal has to empty and hide something
        // instead of finding it already empty.
        auto f = openScreen();
        go(*f, "9-A");
        press(*f, "Command3");
        ASSERT_TRUE(gridShown(*f));
        messages->clear();
        go(*f, c.cls);
        EXPECT_TRUE(gridHidden(*f)) << c.cls.toStdString();
        // Must hold before last() is read below, and also proves that a refusal does not report
        // twice.
        ASSERT_EQ(messages->messages().size(), 1u) << c.cls.toStdString();
        EXPECT_EQ(messages->last().text, c.message);
        EXPECT_EQ(messages->last().title, "Information");
        EXPECT_EQ(f->loadedClass(), "");
        EXPECT_EQ(caption(*f, 76), "");
        EXPECT_EQ(cell(*f, 1), "");
        // Nothing loaded: the analyses and "Print" do nothing.
        docs::HandOverRecorder handed;
        press(*f, "Command3");
        // Calls print() directly, so the check covers the routine itself and not just its button,
        // which is hidden at this point.
        f->print();
        EXPECT_EQ(cell(*f, 1), "");
        EXPECT_TRUE(handed.entries().empty());
    }
    setClass("9-B", {{"TotalSubjects", "2.5"}});
    auto f = openScreen();
    messages->clear();
    go(*f, "9-B");
    // A fraction stored as text is refused with the same message as a number out of range.
    EXPECT_EQ(messages->texts(), QStringList({"The number of subjects of 9-B must be a whole number from 0 to 7."}));
}

TEST_F(ResultAnalysis, AccessIsCheckedAtGoAtEachAnalysisAndAtPrint)
{
    addStudents("9-A", 2, "A");
    addStudents("9-B", 2, "B");
    setGrade("9-A", "", "FA1Sub1", "A1");
    loginClassTeacher("9-A");
    auto f = openScreen();
    // For a class teacher the screen chooses the class itself and locks the list, so Go can be
    // pressed without typing.
    EXPECT_EQ(f->Combo1->currentText(), "9-A");
    EXPECT_TRUE(f->Combo1->isLocked());
    f->Command10->click();
    EXPECT_TRUE(gridShown(*f));

    // Another class-section set into the locked list is refused.
    go(*f, "9-B");
    // The message names the teacher's own class, not the one asked for. The locked list stops only
    // the user, so the test can still set another text, and Go has to check it.
    EXPECT_EQ(messages->texts(), QStringList({"9-A is not applicable to this module."}));
    EXPECT_TRUE(gridHidden(*f));
    // A refusal also unloads the class that was loaded before, so 9-A needs another Go below.
    EXPECT_EQ(f->loadedClass(), "");

    go(*f, "9-A");
    press(*f, "Command3");
    EXPECT_EQ(cell(*f, 1), "2");
    // The teacher of 9-B logs in while the screen stays open.
    loginClassTeacher("9-B");
    messages->clear();
    press(*f, "Command11");
    // The title of the earlier analysis is still there: a refused analysis leaves the grid as it
    // was.
    EXPECT_EQ(caption(*f, 76), "Formative Assessment - 1");
    docs::HandOverRecorder handed;
    f->Command8->click();
    EXPECT_TRUE(handed.entries().empty());
    // One message comes from the analysis and one from Print, as each checks access against the
    // current login and not the one in force at Go.
    EXPECT_EQ(messages->texts(),
              QStringList({"9-B is not applicable to this module.", "9-B is not applicable to this module."}));

    // A teacher whose class-section the screen does not offer.
    loginClassTeacher("3-A");
    messages->clear();
    auto g = openScreen();
    // With no matching entry the list shows "--", and the refusal is already reported while the
    // screen opens.
    EXPECT_EQ(g->Combo1->currentText(), "--");
    EXPECT_EQ(messages->texts(), QStringList({"3-A is not applicable to this module."}));
    messages->clear();
    g->Command10->click();
    EXPECT_TRUE(gridHidden(*g));
    // Go checks again and repeats the message, so the one at opening does not replace it.
    EXPECT_EQ(messages->texts(), QStringList({"3-A is not applicable to this module."}));
}

TEST_F(ResultAnalysis, NothingStoredChangesWhateverTheScreenDoes)
{
    addStudents("9-A", 3, "A");
    setGrade("9-A", "", "FA1Sub1", "A1");
    // Taken after the test data is stored and before the screen exists, so any later difference
    // comes from using the screen.
    const QStringList grades = tableSnapshot(mainDb(), "Grades");
    const QStringList details = tableSnapshot(mainDb(), "ClassDetails");
    const QStringList school = tableSnapshot(mainDb(), "SchoolInfo");
    loginAdmin();
    auto f = openScreen();
    go(*f, "9-A");
    docs::HandOverRecorder handed;
    for (const analysis::Button& b : analysis::buttons()) {
        press(*f, b.control);
        f->Command8->click();
    }
    // One document per analysis button. This proves that every print really ran, so the unchanged
    // tables below are not the result of refused work.
    EXPECT_EQ(handed.entries().size(), 11u);
    EXPECT_EQ(tableSnapshot(mainDb(), "Grades"), grades);
    EXPECT_EQ(tableSnapshot(mainDb(), "ClassDetails"), details);
    EXPECT_EQ(tableSnapshot(mainDb(), "SchoolInfo"), school);
}

TEST_F(ResultAnalysis, OpensFromItsMenuGoesOnEnterAndCloses)
{
    addStudents("9-A", 1, "A");
    // Uses the real main window and the registered screens, so the menu entry, the screen's name
    // and its window are tested together.
    shell::MDIMain main(registerVodeveScreens);
    main.show();
    loginAdmin();
    main.menuAction("mnuresultanalysisview")->trigger();
    auto* f = qobject_cast<Form44*>(main.screens().find("Form44"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 1);
    // Chosen again while open: the same screen.
    main.menuAction("mnuresultanalysisview")->trigger();
    // The same pointer means that the menu brought back the open screen and did not build a second
    // one.
    EXPECT_EQ(main.screens().find("Form44"), f);

    f->Combo1->setEditText("9-A");
    // The key goes to the line edit inside the list, where the user types. Return there must press
    // Go as the default button.
    QTest::keyClick(f->Combo1->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(f->loadedClass(), "9-A");
    EXPECT_TRUE(f->Command9->isVisible());
    f->Command9->click();
    // A widget released with deleteLater() is destroyed only when its deferred delete event is
    // handled. No event loop runs here, so the event is sent by hand; without it the old screen
    // could still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main.screens().find("Form44"), nullptr);
    EXPECT_TRUE(main.mdiArea()->subWindowList().isEmpty());

    // Opened afresh: the list reset, the grid hidden and empty.
    main.menuAction("mnuresultanalysisview")->trigger();
    // The old pointer is dangling after the close, so it is replaced before the screen is used
    // again.
    f = qobject_cast<Form44*>(main.screens().find("Form44"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Combo1->currentText(), "");
    EXPECT_EQ(f->loadedClass(), "");
    EXPECT_FALSE(f->Command8->isVisible());
}

} // namespace
