// The student register stores only through its panels' Save buttons and
// closing unloads it: closing stores nothing, and asks before it drops text
// typed into an open add or edit panel; so does Edit pressed again over the
// edit panel's.
#include "register_rows.h"
#include "screen_fixture.h"
#include "screens.h"
#include "shell/main_window.h"
#include "students/student_records.h"
#include "students/student_register.h"
#include "typed_input.h"
#include "ui/widgets.h"

#include <QMdiSubWindow>

namespace {

using testing_support::typeInto;
using students::Form12;

class RegisterClosing : public testing_support::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        students::addStudent(mainDb(), students::Program::Main, {"Ravi", "9-A", "A1", 1});
        main = openMainWindowAsAdmin();
        registerVodeveScreens(main->screens());
    }
    void TearDown() override
    {
        main.reset();
        InstallationTest::TearDown();
    }
    Form12* open()
    {
        auto* f = static_cast<Form12*>(main->screens().open("Form12"));
        messages->clear();
        return f;
    }
    // Closes the window as its close button does; true when it closed.
    static bool close(Form12* f) { return typed_input::closeWindow(f); }
    QString storedName() { return mainDb().scalar("SELECT StudentName FROM StudentProfile WHERE AdmNo = 'A1'").toString(); }
    static constexpr const char* kQuestion =
        "Manage Student Records: the changes were not saved. Close and discard them?";
    std::unique_ptr<shell::MDIMain> main;
};

// What is left on the screen when nothing typed is pending.
struct Left {
    const char* what;
    std::function<void(Form12*)> act;
};
const Left kNothingTyped[] = {
    {"nothing done", [](Form12*) {}},
    {"a Find typed and run", [](Form12* f) {
         typeInto(f->Text6, "rav");
         f->Combo2->setEditText("9-A");
         typeInto(f->Text4, "1");
         f->Command2->click();
     }},
    {"Find boxes typed, not run", [](Form12* f) { typeInto(f->Text5, "A1"); }},
    {"Add New with nothing typed", [](Form12* f) { f->Command1->click(); }},
    {"the edit panel as it opened", [](Form12* f) {
         f->Command2->click();
         f->Command13->click();
     }},
    {"a name changed and typed back", [](Form12* f) {
         f->Command2->click();
         f->Command13->click();
         typeInto(f->Text12, "Ravi K");
         typeInto(f->Text12, "Ravi");
     }},
    {"an edit abandoned by Hide Edit Panel", [](Form12* f) {
         f->Command2->click();
         f->Command13->click();
         typeInto(f->Text12, "Ravi K");
         f->Command19->click();
     }},
    {"a new student saved", [](Form12* f) {
         f->Command1->click();
         typeInto(f->Text1, "Mala");
         f->Combo1->setEditText("9-A");
         typeInto(f->Text2, "A2");
         typeInto(f->Text3, "2");
         f->Command4->click();
     }},
};

TEST_F(RegisterClosing, ClosesWithoutAQuestionWhileNoPanelHoldsTypedText)
{
    for (const Left& l : kNothingTyped) {
        SCOPED_TRACE(l.what);
        Form12* f = open();
        l.act(f);
        messages->clear();
        messages->answerNext(ui::Answer::No);
        EXPECT_TRUE(close(f));
        EXPECT_FALSE(messages->texts().contains(kQuestion)) << messages->texts().join(" / ").toStdString();
        messages->clearAnswers();
    }
}

// A changed name in the edit panel: No keeps the window, the panel and the
// name; Yes closes it with nothing stored, and the next opening starts afresh.
TEST_F(RegisterClosing, AnEditedNameIsKeptByNoAndDroppedByYesWithNothingStored)
{
    Form12* f = open();
    f->Command2->click();
    f->Command13->click();
    typeInto(f->Text12, "Ravi Kumar");
    messages->clear();
    messages->answerNext(ui::Answer::No);
    EXPECT_FALSE(close(f));
    EXPECT_EQ(messages->texts(), QStringList{kQuestion});
    EXPECT_EQ(messages->last().defaultAnswer, ui::Answer::No);
    EXPECT_EQ(main->screens().find("Form12"), f);
    EXPECT_EQ(f->Text12->text(), "Ravi Kumar");
    EXPECT_TRUE(f->Command14->isEnabled());
    EXPECT_EQ(storedName(), "Ravi");

    messages->clear();
    messages->answerNext(ui::Answer::Yes);
    EXPECT_TRUE(close(f));
    EXPECT_EQ(messages->texts(), QStringList{kQuestion});
    EXPECT_EQ(storedName(), "Ravi");

    Form12* again = open();
    EXPECT_NE(again, nullptr);
    EXPECT_TRUE(again->Text12->text().isEmpty());
    EXPECT_FALSE(again->Text7->isVisible());   // the found panel waits for a Find
    EXPECT_FALSE(again->Text1->isEnabled());   // the add panel for Add New
    EXPECT_TRUE(close(again));
}

// Edit pressed again over text typed into the open edit panel asks before
// it puts the stored values back.
TEST_F(RegisterClosing, EditPressedAgainOverTypedTextAsksBeforePuttingTheStoredValuesBack)
{
    Form12* f = open();
    f->Command2->click();
    typed_input::checkEditPressedAgain(f, mainDb(), *messages);
    EXPECT_EQ(storedName(), "Ravi");
}

// All four boxes of the add panel typed: the question, and nothing added.
TEST_F(RegisterClosing, ANewStudentTypedAndNotSavedIsAskedAbout)
{
    Form12* f = open();
    f->Command1->click();
    typeInto(f->Text1, "Mala");
    f->Combo1->setEditText("9-A");
    typeInto(f->Text2, "A2");
    typeInto(f->Text3, "2");
    messages->clear();
    messages->answerNext(ui::Answer::No);
    EXPECT_FALSE(close(f));
    EXPECT_EQ(messages->texts(), QStringList{kQuestion});
    EXPECT_EQ((QStringList{f->Text1->text(), f->Combo1->currentText(), f->Text2->text(), f->Text3->text()}),
              (QStringList{"Mala", "9-A", "A2", "2"}));
    messages->answerNext(ui::Answer::Yes);
    EXPECT_TRUE(close(f));
    EXPECT_EQ(mainDb().scalar("SELECT COUNT(*) FROM StudentProfile").toInt(), 1);
}

// A class teacher's add panel shows his class-section in its locked list:
// that alone is not typed text.
TEST_F(RegisterClosing, AClassTeachersLockedClassSectionIsNotTypedText)
{
    loginClassTeacher("9-A");
    Form12* f = open();
    f->Command1->click();
    ASSERT_TRUE(f->Combo1->isLocked());
    EXPECT_EQ(f->Combo1->currentText(), "9-A");
    messages->answerNext(ui::Answer::No);
    EXPECT_TRUE(close(f));
    EXPECT_EQ(messages->texts(), QStringList());
    messages->clearAnswers();
}

} // namespace
