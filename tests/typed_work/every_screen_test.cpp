// Typed work on every screen of Vodeve that takes it: whatever input a user
// types into, closing the window either stores it (where leaving the row
// stores) or asks before it is dropped, and No keeps it. One row per screen
// (and per state of a screen with panels); every registered screen is either
// in the table or named as having no typed work.
#include "cce/field_names.h"
#include "gallery.h"
#include "register_rows.h"
#include "screen_fixture.h"
#include "screens.h"
#include "shell/logins.h"
#include "shell/main_window.h"
#include "students/student_records.h"
#include "students/student_register.h"
#include "typed_input.h"

#include <QSet>

namespace {

using typed_input::Closing;
using typed_input::Screen;

// "Go" on the first of `classSecs` a list of the screen offers.
std::function<void(QWidget*)> goOn(QStringList classSecs)
{
    return [classSecs](QWidget* w) { EXPECT_TRUE(gallery::goOnClassSection(w, classSecs)); };
}

// The class teacher's password screen on 9-A, its old password (set up by
// the fixture) confirmed.
void confirmOldPassword(QWidget* w)
{
    auto* f = static_cast<shell::Form6*>(w);
    f->Combo1->setEditText("9-A");
    f->Text1->setText("abc");
    f->Command1->click();
    EXPECT_TRUE(f->Text2->isVisible());
}

// The primary grading screens: the class-section list and the roll number to find.
Screen grading(const char* form) { return {form, "", goOn({"3-A"}), {"Combo1(0)", "Text4"}}; }

const std::vector<Screen> kScreens = {
    {"Form4", "", goOn({"9-A"}), {"Combo1", "Text1"}},
    {"Form8", "", {}, {}},
    {"Form10", "", goOn({"9-A"}), {"Combo1", "Combo2", "Combo3"}},
    typed_input::kRegisterAddPanel,
    typed_input::kRegisterEditPanel,
    {"Form13", "", goOn({"9-A"}), {"Combo1", "Text11"}},
    grading("Form14"),
    grading("Form15"),
    grading("Form16"),
    grading("Form17"),
    grading("Form18"),
    grading("Form19"),
    {"Form22", "", goOn({"9-A"}), {"Combo1", "Text8"}},
    {"Form24", "", goOn({"8-A"}), {"Combo6", "Text3"}},
    {"Form36", "", goOn({"9-A"}), {"Combo1", "Text2"}},
    {"Form37", "", goOn({"8-A"}), {"Combo6", "Text3"}},
    {"Form62", "", goOn({"9-A"}), {"Combo1"}},
    // Once 9-A's old password is confirmed: the class teacher's name. Save
    // needs the new password too, so closing with the name alone is refused.
    {"Form6", "", confirmOldPassword, {"Combo1"}, Closing::Asks, {"Password cannot be blank."}},
};

// Screens whose inputs only choose what to show, print or run, or are logins
// and passwords: nothing typed on them is stored by a Save.
const QSet<QString> kNoTypedWork = {
    "Form1",  "Form2",  "Form3",              // logins and password changes
    "Form5",                                  // the conversion: no input
    "Form9",  "Form21", "Form23", "Form25", "Form41", "Form44",   // choices for a run or a printout
    "Form38", "Form39", "Form40",             // viewers: a class-section and a roll number to find
};

class EveryScreen : public testing_support::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        for (auto [name, cls, adm] : {std::tuple{"Esha", "8-A", "E1"}, std::tuple{"Pia", "3-A", "P1"},
                                      std::tuple{"Nita", "9-A", "N1"}})
            students::addStudent(mainDb(), students::Program::Main, {name, cls, adm, 1.0});
        namespace cd = cce::classdetails;
        mainDb().exec("UPDATE ClassDetails SET MaxMarkCoScholastic = 10 WHERE ClassName = '8-A'");
        mainDb().exec("UPDATE ClassDetails SET " + cd::miscSubjectName(1) + " = 'Art', " + cd::miscSubjectName(2) +
                      " = 'Music', " + cd::miscSubjectName(3) + " = 'Yoga', " + cd::kMiscSubNo + " = 3, " +
                      cd::kMaxMarkMiscSubjects + " = 50 WHERE ClassName = '9-A'");
        mainDb().exec("UPDATE ClassDetails SET Password = 'abc', ClassTeacher = 'Mrs Rao' WHERE ClassName = '9-A'");
        main = openMainWindowAsAdmin();
        registerVodeveScreens(main->screens());
    }
    void TearDown() override
    {
        main.reset();
        InstallationTest::TearDown();
    }
    std::unique_ptr<shell::MDIMain> main;
};

class TypedWorkOnEveryScreen : public EveryScreen, public ::testing::WithParamInterface<Screen> {};

TEST_P(TypedWorkOnEveryScreen, EachInputTypedIsStoredOrAskedAboutWhenTheWindowCloses)
{
    typed_input::checkEveryInput(main->screens(), GetParam(), {&mainDb()}, *messages);
}

INSTANTIATE_TEST_SUITE_P(Vodeve, TypedWorkOnEveryScreen, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& p) { return typed_input::rowName(p.param); });

// The screens whose closing stores: a store refused because another window
// changed the row says so in plain words and leaves nothing to ask about.
class ChangedRowOnEveryScreen : public EveryScreen, public ::testing::WithParamInterface<Screen> {};

TEST_P(ChangedRowOnEveryScreen, ClosingOnARowChangedInAnotherWindowSaysSoAndAsksNothing)
{
    typed_input::checkChangedRowOnClose(main->screens(), GetParam(), mainDb(), *messages);
}

std::vector<Screen> closingStores()
{
    std::vector<Screen> out;
    for (const Screen& s : kScreens)
        if (s.closing == Closing::Stores) out.push_back(s);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Vodeve, ChangedRowOnEveryScreen, ::testing::ValuesIn(closingStores()),
                         [](const ::testing::TestParamInfo<Screen>& p) { return typed_input::rowName(p.param); });

// A new screen must be put in the table (or among those without typed work).
TEST_F(EveryScreen, EveryRegisteredScreenIsInTheTable)
{
    QSet<QString> tabled = kNoTypedWork;
    for (const Screen& s : kScreens) tabled << s.name;
    for (const QString& name : main->screens().names()) EXPECT_TRUE(tabled.contains(name)) << name.toStdString();
}

} // namespace
