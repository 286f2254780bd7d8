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
#include "every_screen_rows.h"
#include "typed_input.h"
#include "refused_commits.h"
#include "docs/handover.h"
#include "shell/class_details.h"
#include "ui/typed_work.h"
#include "ui/widgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <stdexcept>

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
        typed_input::addEveryScreenRows(mainDb());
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

// Who may not store what the administrator typed and left on a screen: a
// class teacher of another class-section who logged in since, or nobody
// (after a failed login).
struct Stranger {
    const char* name;
    QString classSec;   // the class teacher's own; empty: nobody is logged in
};
const Stranger kStrangers[] = {{"TeacherOfAnotherSection", "7-C"}, {"Nobody", ""}};

bool isAccessRefusal(const QString& text) { return text.endsWith(" is not applicable to this module."); }

std::string said(const ui::MessageRecorder& m) { return m.texts().join(" / ").toStdString(); }

// How a user leaves the student (or class-section) a screen shows other than
// by closing it: a move to the next row, or a walk over every student (a
// print of the whole class-section), each a store of what was typed.
struct Leaving {
    QString screen;
    QString how;
    std::function<void(QWidget*)> act;
    bool walk = false;   // a print of every student, handed over when it goes
    // Whether a store refused for access offers to drop what was typed
    // ("Discard the changes and go on?"); a print, the marks grid's cell and
    // "Go" refused themselves stop at the access message.
    bool asks = !walk;
};

void PrintTo(const Leaving& l, std::ostream* os) { *os << (l.screen + " " + l.how).toStdString(); }
void PrintTo(const Stranger& s, std::ostream* os) { *os << s.name; }

void click(QWidget* w, const char* button)
{
    auto* b = w->findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << button;
    b->click();
}
std::function<void(QWidget*)> clicking(const char* button)
{
    return [button](QWidget* w) { click(w, button); };
}

// Find by roll number: `roll` typed into the Find box `box`, then `button`.
std::function<void(QWidget*)> finding(const char* box, const char* button, const char* roll = "2")
{
    return [box, button, roll](QWidget* w) {
        auto* b = w->findChild<QLineEdit*>(box);
        ASSERT_NE(b, nullptr) << box;
        b->setText(roll);
        click(w, button);
    };
}
// "Go" on another class-section.
std::function<void(QWidget*)> goingOn(const char* classSec)
{
    return [classSec](QWidget* w) { EXPECT_TRUE(gallery::goOnClassSection(w, {classSec})); };
}

const std::vector<Leaving> kLeaving = {
    {"Form4", "Next", clicking("MoveNext")},
    {"Form4", "Find", finding("Text1", "Command1")},
    {"Form4", "Go", goingOn("9-B"), false, false},
    {"Form13", "Find", finding("Text11", "Command2")},
    {"Form13", "Go", goingOn("9-B"), false, false},
    {"Form14", "Find", finding("Text4", "Command6")},
    {"Form14", "Go", goingOn("3-B"), false, false},
    {"Form19", "Find", finding("Text4", "Command6")},
    {"Form19", "Go", goingOn("3-B"), false, false},
    {"Form22", "Find", finding("Text8", "Command4")},
    {"Form22", "Go", goingOn("9-B"), false, false},
    {"Form24", "Find", finding("Text3", "Command2")},
    {"Form24", "Go", goingOn("8-B"), false, false},
    {"Form36", "Find", finding("Text2", "Command2")},
    {"Form36", "Go", goingOn("9-B"), false, false},
    {"Form37", "Find", finding("Text3", "Command2")},
    {"Form37", "Go", goingOn("8-B"), false, false},
    {"Form4", "PrintAllTable", clicking("Command7"), true},
    {"Form4", "PrintAllSingle", clicking("Command6"), true},
    {"Form10", "Enter",
     [](QWidget* w) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Return); },
     false, false},
    {"Form13", "Next", clicking("MoveNext")},
    {"Form13", "PrintAll", clicking("Command4"), true},
    {"Form14", "Next", clicking("Command4")},
    {"Form19", "Next", clicking("Command4")},
    {"Form22", "Next", clicking("MoveNext")},
    {"Form22", "Print", clicking("Command5"), true},
    {"Form24", "Next", clicking("MoveNext")},
    {"Form36", "Next", clicking("MoveNext")},
    {"Form36", "PrintAll", clicking("Command1"), true},
    {"Form37", "Next", clicking("MoveNext")},
    {"Form62", "GoOnAnother", [](QWidget* w) {
         auto* f = static_cast<shell::Form62*>(w);
         f->Combo1->setEditText("9-B");
         f->Command3->click();
     },
     false, false},
};

const Screen& tableRow(const QString& name)
{
    for (const Screen& s : kScreens)
        if (s.name == name) return s;
    throw std::runtime_error("no row for " + name.toStdString());
}

using typed_input::standing;

// A class-section of two students on every screen: a move has somewhere to go.
class Leave : public EveryScreen {
protected:
    void SetUp() override
    {
        EveryScreen::SetUp();
        for (auto [name, cls, adm] : {std::tuple{"Ravi", "8-A", "E2"}, std::tuple{"Rita", "3-A", "P2"},
                                      std::tuple{"Noor", "9-A", "N2"}})
            students::addStudent(mainDb(), students::Program::Main, {name, cls, adm, 2.0});
        // And another class-section of each to "Go" to, set up as the first.
        for (auto [name, cls, adm] : {std::tuple{"Bina", "8-B", "B8"}, std::tuple{"Bala", "3-B", "B3"},
                                      std::tuple{"Bose", "9-B", "B9"}})
            students::addStudent(mainDb(), students::Program::Main, {name, cls, adm, 1.0});
        namespace cd = cce::classdetails;
        mainDb().exec("UPDATE ClassDetails SET MaxMarkCoScholastic = 10 WHERE ClassName = '8-B'");
        mainDb().exec("UPDATE ClassDetails SET " + cd::miscSubjectName(1) + " = 'Art', " + cd::miscSubjectName(2) +
                      " = 'Music', " + cd::miscSubjectName(3) + " = 'Yoga', " + cd::kMiscSubNo + " = 3, " +
                      cd::kMaxMarkMiscSubjects + " = 50, Password = 'abc' WHERE ClassName = '9-B'");
    }
    // The screen `name` opened by the administrator, brought to its state,
    // and a value typed into its first input; returns the input.
    QWidget* typedOn(const Screen& row, QPointer<QWidget>& w, QString& typed)
    {
        loginAdmin();
        w = main->screens().open(row.name);
        if (!w) return nullptr;
        if (row.reach) row.reach(w);
        const QList<QWidget*> inputs = typed_input::typable(w, row.notTypedWork);
        if (inputs.isEmpty()) return nullptr;
        typed = typed_input::typeInto(inputs.front());
        messages->clear();
        messages->clearAnswers();
        return inputs.front();
    }
    void become(const Stranger& who)
    {
        if (who.classSec.isEmpty())
            logout();
        else
            loginClassTeacher(who.classSec);
    }
    void closeDiscarding(QPointer<QWidget>& w)
    {
        messages->clearAnswers();
        messages->answerNext(ui::Answer::Yes);
        if (w) typed_input::closeWindow(w);
        messages->clearAnswers();
        messages->clear();
    }
};

// A store made by closing the window checks what the screen's Save checks:
// refused, it shows the access message once, stores nothing, and asks the
// one question; No keeps the window with what was typed, Yes closes it.
class AccessOnClosing : public Leave, public ::testing::WithParamInterface<std::tuple<Screen, Stranger>> {};

TEST_P(AccessOnClosing, StoresNothingSaysSoOnceAndKeepsWhatWasTyped)
{
    const auto& [row, who] = GetParam();
    QPointer<QWidget> w;
    QString typed;
    QWidget* input = typedOn(row, w, typed);
    ASSERT_NE(input, nullptr) << row.name.toStdString();
    const QString name = ui::screenName(w);
    const typed_input::Snapshot before = typed_input::snapshot(mainDb());
    become(who);
    messages->answerNext(ui::Answer::No);
    EXPECT_FALSE(typed_input::closeWindow(w)) << said(*messages);
    ASSERT_EQ(messages->texts().size(), 2) << said(*messages);
    EXPECT_TRUE(isAccessRefusal(messages->texts()[0])) << said(*messages);
    EXPECT_EQ(messages->texts()[1], name + ": the changes were not saved. Close and discard them?");
    EXPECT_EQ(messages->last().defaultAnswer, ui::Answer::No);
    ASSERT_TRUE(w);
    EXPECT_EQ(typed_input::shown(input), typed) << typed_input::describe(input).toStdString();
    EXPECT_EQ(typed_input::changes(before, typed_input::snapshot(mainDb())).join(", ").toStdString(), "");

    messages->clear();
    messages->answerNext(ui::Answer::Yes);
    EXPECT_TRUE(typed_input::closeWindow(w)) << said(*messages);
    EXPECT_EQ(messages->texts().size(), 2) << said(*messages);
    EXPECT_EQ(typed_input::changes(before, typed_input::snapshot(mainDb())).join(", ").toStdString(), "");
}

std::vector<std::tuple<Screen, Stranger>> closingByStrangers()
{
    std::vector<std::tuple<Screen, Stranger>> out;
    for (const Screen& s : closingStores())
        for (const Stranger& who : kStrangers) out.emplace_back(s, who);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Vodeve, AccessOnClosing, ::testing::ValuesIn(closingByStrangers()),
                         [](const ::testing::TestParamInfo<std::tuple<Screen, Stranger>>& p) {
                             return typed_input::rowName(std::get<0>(p.param)) + "_" + std::get<1>(p.param).name;
                         });

// A move or a walk over every student stores first and checks the same
// access: refused, the access message once, nothing stored or printed, the
// screen where it was with what was typed; a move offers to drop it.
class AccessOnLeaving : public Leave, public ::testing::WithParamInterface<std::tuple<Leaving, Stranger>> {};

TEST_P(AccessOnLeaving, StoresNothingSaysSoOnceAndKeepsWhatWasTyped)
{
    const auto& [leaving, who] = GetParam();
    const Screen& row = tableRow(leaving.screen);
    QPointer<QWidget> w;
    QString typed;
    QWidget* input = typedOn(row, w, typed);
    ASSERT_NE(input, nullptr) << row.name.toStdString();
    const QString at = standing(w);
    const typed_input::Snapshot before = typed_input::snapshot(mainDb());
    become(who);
    messages->answerNext(ui::Answer::No);
    docs::HandOverRecorder handed;
    leaving.act(w);
    ASSERT_TRUE(w);
    ASSERT_FALSE(messages->texts().isEmpty());
    EXPECT_TRUE(isAccessRefusal(messages->texts()[0])) << said(*messages);
    EXPECT_EQ(messages->texts().size(), leaving.asks ? 2 : 1) << said(*messages);
    if (leaving.asks) {
        EXPECT_EQ(messages->last().text, "Discard the changes and go on?");
    }
    EXPECT_EQ(handed.entries().size(), 0u);
    EXPECT_EQ(standing(w).toStdString(), at.toStdString());
    EXPECT_EQ(typed_input::shown(input), typed) << typed_input::describe(input).toStdString();
    EXPECT_EQ(typed_input::changes(before, typed_input::snapshot(mainDb())).join(", ").toStdString(), "");
    closeDiscarding(w);
    EXPECT_EQ(typed_input::changes(before, typed_input::snapshot(mainDb())).join(", ").toStdString(), "");
}

std::vector<std::tuple<Leaving, Stranger>> leavingByStrangers()
{
    std::vector<std::tuple<Leaving, Stranger>> out;
    for (const Leaving& l : kLeaving)
        for (const Stranger& who : kStrangers) out.emplace_back(l, who);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Vodeve, AccessOnLeaving, ::testing::ValuesIn(leavingByStrangers()),
                         [](const ::testing::TestParamInfo<std::tuple<Leaving, Stranger>>& p) {
                             return (std::get<0>(p.param).screen + std::get<0>(p.param).how).toStdString() + "_" +
                                    std::get<1>(p.param).name;
                         });

// A move, a walk or a close whose store is refused because another window
// changed the row shows that one message and stops there: nothing asked,
// nothing printed, the screen where it was on the row as stored now. The
// next click goes on.
class ChangedRowOnLeaving : public Leave, public ::testing::WithParamInterface<Leaving> {};

TEST_P(ChangedRowOnLeaving, StopsOnceAndAsksNothing)
{
    const Leaving& leaving = GetParam();
    const Screen& row = tableRow(leaving.screen);
    // Where the typed value goes: stored once by leaving as the
    // administrator.
    QPointer<QWidget> w;
    QString typed;
    QWidget* input = typedOn(row, w, typed);
    ASSERT_NE(input, nullptr);
    typed_input::Snapshot before = typed_input::snapshot(mainDb());
    {
        docs::HandOverRecorder handed;
        leaving.act(w);
    }
    QStringList cells;
    for (const QString& c : typed_input::changes(before, typed_input::snapshot(mainDb())))
        if (typed_input::holds({c}, typed)) cells << c.section('=', 0, 0);
    ASSERT_FALSE(cells.isEmpty()) << said(*messages);
    closeDiscarding(w);

    input = typedOn(row, w, typed);
    ASSERT_NE(input, nullptr);
    const QString at = standing(w);
    const QString other = "5";
    for (const QString& cell : cells) {
        const QStringList p = cell.split('/');   // table, rowid, column
        mainDb().exec("UPDATE " + db::quoteIdent(p[0]) + " SET " + db::quoteIdent(p[2]) + " = ? WHERE rowid = ?",
                      {other, p[1].toLongLong()});
    }
    before = typed_input::snapshot(mainDb());
    messages->answerNext(ui::Answer::No);
    {
        docs::HandOverRecorder handed;
        leaving.act(w);
        EXPECT_EQ(handed.entries().size(), 0u);
    }
    ASSERT_EQ(messages->texts().size(), 1) << said(*messages);
    EXPECT_TRUE(messages->last().text.contains("changed in another window")) << said(*messages);
    EXPECT_FALSE(messages->last().text.contains("Error No")) << said(*messages);
    ASSERT_TRUE(w);
    EXPECT_EQ(standing(w).toStdString(), at.toStdString());
    EXPECT_EQ(typed_input::shown(input), other) << typed_input::describe(input).toStdString();
    EXPECT_EQ(typed_input::changes(before, typed_input::snapshot(mainDb())).join(", ").toStdString(), "");

    // The next click goes on, with nothing to store or ask about.
    messages->clear();
    {
        docs::HandOverRecorder handed;
        leaving.act(w);
        EXPECT_EQ(handed.entries().size(), leaving.walk ? 1u : 0u);
    }
    EXPECT_EQ(said(*messages), "");
    if (!leaving.walk) {
        EXPECT_NE(standing(w).toStdString(), at.toStdString());
    }
    EXPECT_EQ(typed_input::changes(before, typed_input::snapshot(mainDb())).join(", ").toStdString(), "");
    closeDiscarding(w);
}

INSTANTIATE_TEST_SUITE_P(Vodeve, ChangedRowOnLeaving, ::testing::ValuesIn(kLeaving),
                         [](const ::testing::TestParamInfo<Leaving>& p) {
                             return (p.param.screen + p.param.how).toStdString();
                         });

// A move, "Go" or a walk over every student whose store the file refuses at
// the commit (a full disk, a file made unchangeable) loses nothing: the
// store's failure box, no success, then "Discard the changes and go on?";
// No leaves the screen where it was with what was typed, nothing stored or
// printed. Once the file takes commits again, the same click stores it and
// goes on without a word.
class CommitRefusedOnLeaving : public Leave, public ::testing::WithParamInterface<Leaving> {};

TEST_P(CommitRefusedOnLeaving, AsksAfterTheFailureAndStoresOnceTheFileTakesIt)
{
    const Leaving& leaving = GetParam();
    const Screen& row = tableRow(leaving.screen);
    // Enter in the marks grid stores its cell and stays on it: refused, the
    // cell stays open as typed, without a question.
    const bool asks = leaving.how != "Enter";
    QPointer<QWidget> w;
    QString typed;
    QWidget* input = typedOn(row, w, typed);
    ASSERT_NE(input, nullptr);
    const QString at = standing(w);
    const typed_input::Snapshot before = typed_input::snapshot(mainDb());
    {
        testing_support::RefusedCommits refused(mainDb());
        messages->answerNext(ui::Answer::No);
        docs::HandOverRecorder handed;
        leaving.act(w);
        EXPECT_EQ(handed.entries().size(), 0u);
        EXPECT_GT(refused.refused(), 0) << "no commit was tried";
    }
    ASSERT_TRUE(w);
    const std::vector<ui::Message> told = messages->messages();
    ASSERT_GE(told.size(), asks ? 2u : 1u) << said(*messages);
    for (size_t i = 0; i < told.size(); ++i) {
        const bool last = i + 1 == told.size();
        EXPECT_FALSE(typed_input::tellsSuccess(told[i])) << said(*messages);
        if (asks && last) {
            EXPECT_EQ(told[i].text, "Discard the changes and go on?") << said(*messages);
            EXPECT_EQ(told[i].defaultAnswer, ui::Answer::No);
        } else {
            EXPECT_EQ(told[i].buttons, ui::Buttons::Ok) << said(*messages);
        }
    }
    EXPECT_EQ(standing(w).toStdString(), at.toStdString());
    EXPECT_EQ(typed_input::shown(input), typed) << typed_input::describe(input).toStdString();
    EXPECT_EQ(typed_input::changes(before, typed_input::snapshot(mainDb())).join(", ").toStdString(), "");

    messages->clear();
    messages->clearAnswers();
    {
        docs::HandOverRecorder handed;
        leaving.act(w);
        EXPECT_EQ(handed.entries().size(), leaving.walk ? 1u : 0u);
    }
    EXPECT_EQ(said(*messages), "");
    const QStringList now = typed_input::changes(before, typed_input::snapshot(mainDb()));
    EXPECT_TRUE(typed_input::holds(now, typed)) << typed.toStdString() << ": " << now.join(", ").toStdString();
    if (!leaving.walk && w) {
        EXPECT_NE(standing(w).toStdString(), at.toStdString());
    }
    closeDiscarding(w);
}

INSTANTIATE_TEST_SUITE_P(Vodeve, CommitRefusedOnLeaving, ::testing::ValuesIn(kLeaving),
                         [](const ::testing::TestParamInfo<Leaving>& p) {
                             return (p.param.screen + p.param.how).toStdString();
                         });

// ---- Moves ---------------------------------------------------------------

using typed_input::Move;
using typed_input::Moves;
using typed_input::Moving;

using typed_input::press;
using typed_input::pressing;

// Find by roll number: roll 1 typed into the Find box, then Find.
Move findingRollOne(const char* box, const char* button) { return typed_input::searching("Find", box, "1", button); }

// "Go" on another class-section, its list chosen with the mouse (which
// takes the focus from a cell being typed in).
Move goingTo(const QString& classSec)
{
    return {"Go", [classSec](QWidget* w) {
                for (QComboBox* c : w->findChildren<QComboBox*>())
                    if (c->isVisible() && c->findText(classSec) >= 0) {
                        c->setFocus(Qt::MouseFocusReason);
                        break;
                    }
                EXPECT_TRUE(gallery::goOnClassSection(w, {classSec}));
            }};
}

// The record navigator's four buttons, Find and "Go".
std::vector<Move> navigatorMoves(const char* findBox, const char* findButton, const QString& otherClass)
{
    return {pressing("First", "MoveFirst"), pressing("Previous", "MovePrevious"), pressing("Next", "MoveNext"),
            pressing("Last", "MoveLast"),   findingRollOne(findBox, findButton),  goingTo(otherClass)};
}

// "Go" on `classSec`, then `next` pressed: the second of its three students.
std::function<void(QWidget*)> onSecondStudent(const QString& classSec, const char* next)
{
    return [classSec, next](QWidget* w) {
        EXPECT_TRUE(gallery::goOnClassSection(w, {classSec}));
        press(w, next);
    };
}

// A row of the closing table moved to the second student of its class-section.
Screen onSecond(const QString& name, const QString& classSec, const char* next)
{
    Screen s = tableRow(name);
    s.reach = onSecondStudent(classSec, next);
    return s;
}

// The marks grid: a click on another student's cell.
Move clickingRow(int row)
{
    return {"AnotherRow", [row](QWidget* w) {
                auto* grid = w->findChild<QAbstractItemView*>("DataGrid1");
                ASSERT_NE(grid, nullptr);
                const QModelIndex at = grid->model()->index(row, grid->currentIndex().column());
                grid->scrollTo(at);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(at).center());
            }};
}

// The grading screens: their own four arrows, Find and "Go".
Moves gradingMoves(const char* form)
{
    Screen s = grading(form);
    s.reach = onSecondStudent("3-A", "Command4");
    return {s,
            {pressing("First", "Command2"), pressing("Previous", "Command3"), pressing("Next", "Command4"),
             pressing("Last", "Command5"), findingRollOne("Text4", "Command6"), goingTo("3-B")}};
}

// Where no edit is named that Save's checks refuse, Save's write itself
// fails (see typed_input::Moves).
const std::vector<Moves> kMoves = {
    {onSecond("Form4", "9-A", "MoveNext"), navigatorMoves("Text1", "Command1", "9-B")},
    {{"Form10", "",
      [](QWidget* w) {
          EXPECT_TRUE(gallery::goOnClassSection(w, {"9-A"}));
          auto* grid = w->findChild<QAbstractItemView*>("DataGrid1");
          grid->setCurrentIndex(grid->model()->index(1, grid->currentIndex().column()));
      },
      tableRow("Form10").notTypedWork},
     {clickingRow(0), clickingRow(2), goingTo("9-B")},
     // The marks grid has no check of Save's that keeps a mark typed: a mark
     // above its maximum is stored emptied. Its refusal for access, kept in
     // its cell whatever takes the keyboard, is tried by the marks grid's
     // own tests (a click on another cell, a button, the login screen, Go).
     // Every button of the screen stores the mark typed first ("Clear All"
     // then clears it).
     Moving::Stores, {}, {}, false, true, {},
     {{"Command3", {"Marks were converted and grades were made successfully."}},
      {"Command2", {"Clear all cells. Are you sure....?"}}},
     {"Command2"}},
    // Text typed into the add panel belongs to no student found: browsing
    // and finding leave it as typed.
    {{"Form12", "Add panel",
      [](QWidget* w) {
          press(w, "Command2");   // Find, every student
          press(w, "Command10");
          press(w, "Command1");
      },
      typed_input::kRegisterFindBoxes},
     {pressing("First", "Command8"), pressing("Previous", "Command9"), pressing("Next", "Command10"),
      pressing("Last", "Command11"), pressing("Find", "Command2")},
     Moving::Keeps},
    {onSecond("Form13", "9-A", "MoveNext"), navigatorMoves("Text11", "Command2", "9-B")},
    gradingMoves("Form14"),
    gradingMoves("Form15"),
    gradingMoves("Form16"),
    gradingMoves("Form17"),
    gradingMoves("Form18"),
    gradingMoves("Form19"),
    {onSecond("Form22", "9-A", "MoveNext"), navigatorMoves("Text8", "Command4", "9-B")},
    {onSecond("Form24", "8-A", "MoveNext"), navigatorMoves("Text3", "Command2", "8-B")},
    {onSecond("Form36", "9-A", "MoveNext"), navigatorMoves("Text2", "Command2", "9-B")},
    {onSecond("Form37", "8-A", "MoveNext"), navigatorMoves("Text3", "Command2", "8-B")},
    // An SA-1 maximum of 0 is refused by Save's checks.
    {tableRow("Form62"), {goingTo("9-B")}, Moving::Stores, {}, {{"Text15", "0"}}},
    // OK on another class-section puts its stored name in place of the
    // one typed: only Save stores it.
    {tableRow("Form6"),
     {{"OK", [](QWidget* w) {
           auto* f = static_cast<shell::Form6*>(w);
           f->Combo1->setEditText("9-B");
           press(w, "Command1");
       }}},
     Moving::Asks},
};

// Screens with nothing to move to: a single row of settings, or no typed
// work a move could leave behind.
const QSet<QString> kNoMoves = kNoTypedWork + QSet<QString>{"Form8"};

// A class-section of three students on every screen: a move from the
// second goes either way.
class MovesOnEveryScreen : public Leave, public ::testing::WithParamInterface<Moves> {
protected:
    void SetUp() override
    {
        Leave::SetUp();
        for (auto [name, cls, adm] : {std::tuple{"Ekta", "8-A", "E3"}, std::tuple{"Riya", "3-A", "P3"},
                                      std::tuple{"Neel", "9-A", "N3"}})
            students::addStudent(mainDb(), students::Program::Main, {name, cls, adm, 3.0});
    }
};

class MovesOnEveryScreenTable : public MovesOnEveryScreen {};

TEST_P(MovesOnEveryScreen, EachMoveStoresWhatWasTypedOrAsksOnce)
{
    loginAdmin();
    typed_input::checkEveryMove(main->screens(), GetParam(), {&mainDb()}, *messages);
}

INSTANTIATE_TEST_SUITE_P(Vodeve, MovesOnEveryScreen, ::testing::ValuesIn(kMoves),
                         [](const ::testing::TestParamInfo<Moves>& p) { return typed_input::rowName(p.param); });

// A new screen must be put in the moves table (or among those without moves).
TEST_F(EveryScreen, EveryRegisteredScreenIsInTheMovesTable)
{
    QSet<QString> tabled = kNoMoves;
    for (const Moves& m : kMoves) tabled << m.screen.name;
    for (const QString& name : main->screens().names()) EXPECT_TRUE(tabled.contains(name)) << name.toStdString();
}

// A screen showing a grid to type into has every button of it clicked with
// a cell being typed (a new grid screen, or a new button, is not forgotten).
TEST_F(MovesOnEveryScreenTable, EveryScreenWithAGridHasEveryButtonInTheTable)
{
    loginAdmin();
    const std::vector<Moves> rows(kMoves.begin(), kMoves.end());
    for (const Moves& m : kMoves)
        EXPECT_EQ(typed_input::gridWithoutItsButtons(main->screens(), m, rows, *messages).toStdString(), "");
}

// The questions about typed work never name a screen by a bare form name.
TEST_F(EveryScreen, IsAskedAboutByItsCaptionOrHeadingNeverByAFormName)
{
    const QRegularExpression formName("^Form\\d*$");
    for (const QString& name : main->screens().names()) {
        QWidget* w = main->screens().open(name);
        if (!w) continue;   // a screen that only runs (the conversion) and closes
        EXPECT_FALSE(formName.match(ui::screenName(w)).hasMatch()) << name.toStdString();
        messages->answerNext(ui::Answer::Yes);
        typed_input::closeWindow(w);
        messages->clearAnswers();
    }
}

// A new screen must be put in the table (or among those without typed work).
TEST_F(EveryScreen, EveryRegisteredScreenIsInTheTable)
{
    QSet<QString> tabled = kNoTypedWork;
    for (const Screen& s : kScreens) tabled << s.name;
    for (const QString& name : main->screens().names()) EXPECT_TRUE(tabled.contains(name)) << name.toStdString();
}

} // namespace
