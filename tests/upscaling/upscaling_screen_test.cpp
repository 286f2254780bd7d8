// The upscaling screen driven as a teacher uses it: the class list, "Go",
// stepping through the students (which stores nothing) and the run.
#include "ui/text_fit.h"
#include "screen_fixture.h"
#include "screens.h"
#include "shell/main_window.h"
#include "shell/vodeve_context.h"
#include "ui/widgets.h"
#include "upscaling/upscaling_screen.h"
#include "conversion_support.h"
#include "upscaling_support.h"

#include <QHeaderView>

using namespace upscaling_testing;
using conversion_testing::setColumns;
using upscaling::Form9;

namespace {

// Drives Form9 through its own controls and judges it by what it shows, by the message boxes
// recorded in messages, and by the tables. A test opens the screen, types a class and presses "Go"
// (Command10); after that it can step with Command2 to Command5 or start the run with Command7.
// Logins and settings belong to the whole program, not to one form, so a test can change them
// while a screen is open.
class UpscalingScreen : public testing_support::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeClass10B(mainDb());
        loginAdmin();
    }
    std::unique_ptr<Form9> open()
    {
        auto f = std::make_unique<Form9>(shell::vodeveContext());
        f->show();
        return f;
    }
    // Types the class instead of picking it from the list, so a class that the list leaves out can
    // be tried too. "Go" may refuse; the form comes back either way, and loadedClass() tells
    // whether it loaded.
    std::unique_ptr<Form9> openOn(const QString& cls)
    {
        auto f = open();
        f->Combo1->setEditText(cls);
        f->Command10->click();
        return f;
    }
    static QStringList items(const Form9& f)
    {
        QStringList out;
        for (int i = 0; i < f.Combo1->count(); ++i) out << f.Combo1->itemText(i);
        return out;
    }
    // The grid as shown: each row's visible cells joined by blanks.
    static QStringList grid(const Form9& f)
    {
        // The cells come from the model but the choice of columns from the view. The hidden Spare
        // column is skipped, so a row has six values: number, name, point and three marks.
        QStringList rows;
        for (int r = 0; r < f.AdoUpscale->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < f.AdoUpscale->columnCount(); ++c)
                if (!f.DataGrid1->isColumnHidden(c)) cells << f.AdoUpscale->item(r, c)->text();
            rows << cells.join(' ');
        }
        return rows;
    }
    static QStringList subjectsShown(const Form9& f)
    {
        QStringList s;
        for (int r = 0; r < f.AdoUpscale->rowCount(); ++r) s << f.AdoUpscale->item(r, 1)->text();
        return s;
    }
    void setCceType(const QString& type)
    {
        // The setting is changed in the database behind the running program, so the program is
        // restarted before a screen is opened on it.
        mainDb().exec("UPDATE SoftInfo SET CCEType=?", {type});
        restartProgram();
    }
};

// The order counts, since the list is compared as a whole: all sections of class 9, then those of
// class 10.
const QStringList kNineTen = {"9-A", "9-B", "9-C", "9-D", "9-E", "9-F", "10-A", "10-B", "10-C", "10-D", "10-E", "10-F"};

} // namespace

TEST_F(UpscalingScreen, listsOnlyClassesNineAndTenInSlotOrder)
{
    for (const char* type : {"REGULAR", "UNIFORM"}) {
        SCOPED_TRACE(type);
        setCceType(type);
        // A name of two characters has class number 0 and goes too.
        mainDb().exec("UPDATE ClassDetails SET ClassName='K1' WHERE ClassName='1-A'");
        restartProgram();
        auto f = open();
        EXPECT_EQ(items(*f), kNineTen);
        EXPECT_EQ(f->Combo1->currentText(), "");
        EXPECT_FALSE(f->Combo1->isLocked());
        // Both the run button and the grid stay hidden until a class is loaded. isVisibleTo asks
        // about the control within its form, so the state of the form's own window does not
        // matter.
        EXPECT_FALSE(f->Command7->isVisibleTo(f.get()));
        EXPECT_FALSE(f->DataGrid1->isVisibleTo(f.get()));
        EXPECT_TRUE(messages->messages().empty());
    }
}

TEST_F(UpscalingScreen, layoutAndGridColumnsAsDesigned)
{
    auto f = openOn("10-B");
    EXPECT_EQ(f->windowTitle(), "Upscaling Grades");
    EXPECT_EQ(f->size(), QSize(661, 536));
    EXPECT_EQ(f->Label1[9]->text(), "Upscaling Grades [Class: 9-10]");
    EXPECT_EQ(f->Command7->text(), "Upscale Grades");
    EXPECT_EQ(f->DataGrid1->geometry(), QRect(8, 328, 641, 185));
    EXPECT_EQ(f->Label13->text(), "53 - 65");
    EXPECT_EQ(f->Label16->text(), "Upscaling in 2 subjects");
    // "Go" leaves the grid without rows, and the alignment checks at the end need an item in row
    // 0. A step to the next student fills it.
    f->Command4->click();
    QStringList headers;
    for (int c = 0; c < 7; ++c) headers << f->AdoUpscale->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers,
              QStringList({"SNo", "SubjectName", "OriginalGP", "Spare", "OverallMarks", "OverallSAMarks", "OverallFAMarks"}));
    EXPECT_EQ(f->DataGrid1->columnWidth(0), 33);
    EXPECT_EQ(f->DataGrid1->columnWidth(1), 107);
    EXPECT_EQ(f->DataGrid1->columnWidth(4), 113);
    EXPECT_TRUE(f->DataGrid1->isColumnHidden(3));
    EXPECT_EQ(f->DataGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(f->AdoUpscale->item(0, 0)->textAlignment(), Qt::AlignCenter);
    EXPECT_EQ(f->AdoUpscale->item(0, 1)->textAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

// The legend's captions show whole, all in the screen's size: none is shrunk
// to fit a narrower box than its neighbours'.
TEST_F(UpscalingScreen, theLegendCaptionsShowWholeAtOneSize)
{
    auto f = openOn("10-B");
    for (QLabel* l : {f->Label13, f->Label14, f->Label15, f->Label16, f->Label17, f->Label18}) {
        EXPECT_FALSE(ui::textIsCut(l)) << l->text().toStdString();
        EXPECT_EQ(l->font().pointSizeF(), f->font().pointSizeF()) << l->text().toStdString();
    }
    // These two have a fixed size of their own, so they are compared with a number and not with
    // the form's font.
    for (QLabel* l : {f->Label11, f->Label12}) {
        EXPECT_FALSE(ui::textIsCut(l)) << l->text().toStdString();
        EXPECT_EQ(l->font().pointSizeF(), 8.25) << l->text().toStdString();
    }
}

TEST_F(UpscalingScreen, goRefusesAnEmptyBoxAClassWithoutStudentsAndClassesOutsideNineAndTen)
{
    // 10-C is in the list but has no students; 8-A is not in the list and can only be typed. Each
    // gets one box with its own words, and nothing may be loaded afterwards.
    const struct {
        const char* typed;
        QString message;
        QString title;
    } cases[] = {
        {"", "Select the class first.", "Select Class"},
        {"10-C", "No student record found for the Class : 10-C", "Information"},
        {"8-A", "Grades are upscaled in classes 9 and 10 only. 8-A is not a class-section of class 9 or 10.",
         "Information"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The recorder lives as long as the test, so it is cleared to count the boxes of this case
        // alone.
        messages->clear();
        auto f = openOn(c.typed);
        ASSERT_EQ(messages->messages().size(), 1u);
        EXPECT_EQ(messages->last().text, c.message);
        EXPECT_EQ(messages->last().title, c.title);
        EXPECT_FALSE(f->Command7->isVisibleTo(f.get()));
        EXPECT_FALSE(f->Label6->isVisibleTo(f.get()));
        EXPECT_TRUE(f->loadedClass().isEmpty());
    }
}

TEST_F(UpscalingScreen, aClassTeacherIsHeldToTheirOwnClassOfNineOrTen)
{
    loginClassTeacher("10-B");
    // This form stays open through the change of login below, because the last part of the test
    // needs a screen loaded under the earlier teacher.
    auto own = open();
    EXPECT_EQ(own->Combo1->currentText(), "10-B");
    EXPECT_TRUE(own->Combo1->isLocked());
    own->Command10->click();
    EXPECT_EQ(own->loadedClass(), "10-B");
    EXPECT_TRUE(messages->messages().empty());

    // A teacher of class 8 is not served by this screen.
    loginClassTeacher("8-A");
    auto other = open();
    // The box shows "--" but the messages name 8-A, the class of the login. The refusal comes when
    // the screen opens and again on "Go".
    EXPECT_EQ(other->Combo1->currentText(), "--");
    EXPECT_TRUE(other->Combo1->isLocked());
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_EQ(messages->last().text, "8-A is not applicable to this module.");
    EXPECT_EQ(messages->last().title, "Information");
    messages->clear();
    other->Command10->click();
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_EQ(messages->last().text, "8-A is not applicable to this module.");
    EXPECT_TRUE(other->loadedClass().isEmpty());

    // The screen loaded for 10-B refuses to run once another teacher logs in.
    messages->clear();
    const Snapshot before = snapshot(mainDb());
    // The form still holds 10-B, which was allowed when it was loaded. The run must therefore
    // check the login at the moment of the click and not rely on the check made by "Go".
    own->Command7->click();
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_EQ(messages->last().text, "8-A is not applicable to this module.");
    EXPECT_TRUE(before == snapshot(mainDb()));
}

TEST_F(UpscalingScreen, goShowsTheFirstStudentAndBrowsingStoresNothing)
{
    auto f = openOn("10-B");
    EXPECT_TRUE(messages->messages().empty());
    EXPECT_EQ(f->loadedClass(), "10-B");
    EXPECT_EQ(f->Label5->text(), "1");
    EXPECT_EQ(f->Label6->text(), "Aman");
    EXPECT_EQ(f->Label7->text(), "60");
    // No run has stored an allowance yet, so the field is empty although the total of 60 would
    // give 2.
    EXPECT_EQ(f->Label8->text(), "");
    EXPECT_EQ(f->AdoUpscale->rowCount(), 0);   // "Go" does not rank

    const Snapshot before = snapshot(mainDb());
    // The step goes nowhere, but it still ranks and fills the grid, which "Go" left empty.
    f->Command3->click();   // "<" on the first student stays there
    EXPECT_EQ(f->Label6->text(), "Aman");
    QStringList firstThree;
    // Keeps the first three words of a row: slot number, name and point. The marks are left out,
    // as the points of this student all differ and settle the order alone.
    for (const QString& row : grid(*f)) firstThree << row.section(' ', 0, 2);
    EXPECT_EQ(firstThree, QStringList({"3 Maths 4", "1 English 5", "5 Social 8", "2 Hindi 9", "4 Science 10"}));
    EXPECT_EQ(subjectsShown(*f), QStringList({"Maths", "English", "Social", "Hindi", "Science"}));
    f->Command4->click();
    EXPECT_EQ(f->Label6->text(), "Bela");
    // Bela's stored grades rank as they stand: nothing is checked or chosen.
    EXPECT_EQ(subjectsShown(*f).mid(0, 2).contains("Hindi"), false);
    // Command5 jumps to the last student and Command2, below, to the first. The step in between
    // has nowhere to go and must not run past the end.
    f->Command5->click();
    f->Command4->click();   // ">" on the last student stays there
    EXPECT_EQ(f->Label6->text(), "Chitra");
    f->Command2->click();
    EXPECT_EQ(f->Label6->text(), "Aman");
    EXPECT_TRUE(before == snapshot(mainDb()));
    EXPECT_EQ(f->Label19->text(), "");
    EXPECT_TRUE(messages->messages().empty());
}

TEST_F(UpscalingScreen, theRunEndsOnTheFirstStudentShowingWhatItStored)
{
    auto f = openOn("10-B");
    // Moves to the last student first. If the form were already on Aman, the check that the run
    // ends there would prove nothing.
    f->Command5->click();
    f->Command7->click();
    ASSERT_EQ(messages->messages().size(), 1u) << messages->last().text.toStdString();
    EXPECT_EQ(messages->last().text, "Upscaling completed sucessfully.");
    EXPECT_EQ(messages->last().title, "Congratulation");
    EXPECT_EQ(f->Label6->text(), "Aman");
    EXPECT_EQ(f->Label8->text(), "2");
    EXPECT_EQ(f->Label19->text(), "Maths");
    EXPECT_EQ(f->Label20->text(), "English");
    EXPECT_EQ(subjectsShown(*f), QStringList({"Maths", "English", "Social", "Hindi", "Science"}));
    EXPECT_EQ(value(mainDb(), "Grades", "B1", "Sub3OverallUP").toString(), "C2*");
    // Bela's failed Hindi now ranks first with grade point 0.
    f->Command4->click();
    // The run stored E2 with 0 points in Hindi's plain columns, and the grid ranks by those.
    // Before the run Hindi was not among the first two.
    EXPECT_EQ(f->AdoUpscale->item(0, 1)->text(), "Hindi");
    EXPECT_EQ(f->AdoUpscale->item(0, 2)->text(), "0");
    EXPECT_EQ(f->Label8->text(), "1");
}

TEST_F(UpscalingScreen, aFailedRunShowsOneErrorBoxAndKeepsEveryTable)
{
    auto f = openOn("10-B");
    const Snapshot before = snapshot(mainDb());
    // The update of B3 fails inside the run. The screen must turn that failure into a single box
    // with the heading first and the error number after it, and the tables must be as they were
    // after "Go".
    mainDb().exec("CREATE TRIGGER refuse BEFORE UPDATE OF CGPAUP ON Grades WHEN OLD.AdmNo = 'B3' "
                  "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    f->Command7->click();
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(messages->last().text.startsWith("Upscaling : Writing New Grades\nError No: "))
        << messages->last().text.toStdString();
    EXPECT_TRUE(messages->last().text.contains("the disk is full"));
    EXPECT_TRUE(before == snapshot(mainDb()));
}

TEST_F(UpscalingScreen, goAndTheRunRefuseStudentTablesOutOfStep)
{
    // Bela's row in Grades now carries another admission number than her rows elsewhere. "Go"
    // already refuses this, and with the button hidden the user has no way to start the run.
    mainDb().exec("UPDATE Grades SET AdmNo='X9' WHERE AdmNo='B2'");
    auto f = openOn("10-B");
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(messages->last().text.contains("Bela")) << messages->last().text.toStdString();
    EXPECT_FALSE(f->Command7->isVisibleTo(f.get()));
    EXPECT_TRUE(f->loadedClass().isEmpty());
}

TEST_F(UpscalingScreen, theClassTeacherUpscalesFromTheViewPrintMenu)
{
    shell::MDIMain main(registerVodeveScreens);
    main.show();
    // The login comes before the menu is used, because the screen takes its class from the teacher
    // logged in when it opens.
    loginClassTeacher("10-B");
    main.menuAction("mnuupscaling")->trigger();
    auto* f = qobject_cast<Form9*>(main.screens().find("Form9"));
    // The cast gives null when no such screen is open or it has another type, and the test stops
    // here instead of using the pointer.
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Combo1->currentText(), "10-B");
    f->Command10->click();
    f->Command4->click();
    f->Command4->click();
    // The run starts while the last student is shown. Aman's raised grades below prove that it
    // covers the whole class-section and not just the student on the screen.
    EXPECT_EQ(f->Label6->text(), "Chitra");
    f->Command7->click();
    EXPECT_EQ(messages->last().text, "Upscaling completed sucessfully.");
    const Snapshot first = snapshot(mainDb());
    EXPECT_EQ(grades(mainDb(), "B1", "Sub%1OverallUP").mid(0, 5), QStringList({"C1*", "A2", "C2*", "A1", "B1"}));
    f->Command7->click();
    EXPECT_TRUE(first == snapshot(mainDb()));
}

TEST_F(UpscalingScreen, goOnAClassSectionWithoutSettingsShowsOneErrorBoxAndLoadsNothing)
{
    // Only the student is added, not the settings of 10-Z. For the same state upscaleClassSection
    // returns a refusal, while "Go" reports it as an error box with a heading and a number.
    conversion_testing::addStudent(mainDb(), "10-Z", 1, "Z1", "Zoya");
    auto f = openOn("10-Z");
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(messages->last().text.startsWith("Upscaling : Connect Class and Database\nError No: 3021"))
        << messages->last().text.toStdString();
    EXPECT_TRUE(f->loadedClass().isEmpty());
    EXPECT_FALSE(f->Command7->isVisibleTo(f.get()));
}

TEST_F(UpscalingScreen, theGridRanksAndShowsTheMarksWithOneDecimalAsTheRunStoresThem)
{
    // English and Social both B1 and both showing 62.4; Social has the higher
    // summative mark and ranks first, on the grid as in the run's choice.
    setGrades(mainDb(), "B1", {"B1", "A1", "A1", "A1", "B1"});
    setColumns(mainDb(), "CoScholasticGrades", "B1", {{"TotalCoScholasticPoints", 45}});
    // Both overall marks count as 62.4, so 60.2 against 60.1 puts Social first. The formative
    // marks are halfway values rounded to even, 70.25 to 70.2 and 70.35 to 70.4.
    setColumns(mainDb(), "ConvertedMarks", "B1",
               {{"Sub1Overall", 62.4}, {"Sub1SATotal", 60.1}, {"Sub1FATotal", 70.25},
                {"Sub5Overall", 62.39999999999999}, {"Sub5SATotal", 60.2}, {"Sub5FATotal", 70.35}});
    auto f = openOn("10-B");
    f->Command7->click();
    ASSERT_EQ(messages->last().text, "Upscaling completed sucessfully.");
    EXPECT_EQ(f->Label19->text(), "Social");
    const QStringList shown = grid(*f);
    ASSERT_EQ(shown.size(), 5);
    // Social still shows 8 points although the run has just raised it from B1: the grid shows the
    // plain points, not the upscaled ones.
    EXPECT_EQ(shown.mid(0, 2), QStringList({"5 Social 8 62.4 60.2 70.4", "1 English 8 62.4 60.1 70.2"}));
}
