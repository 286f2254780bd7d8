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
#include "docs/handover.h"
#include "shell/class_details.h"
#include "ui/typed_work.h"
#include "ui/widgets.h"

#include <QAbstractItemView>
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

const std::vector<Leaving> kLeaving = {
    {"Form4", "Next", clicking("MoveNext")},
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

// Where a screen stands: the current row of each of its data controls and
// grids.
QString standing(QWidget* w)
{
    QStringList out;
    for (db::DataControl* c : w->findChildren<db::DataControl*>()) out << QString::number(c->position());
    for (QAbstractItemView* v : w->findChildren<QAbstractItemView*>())
        out << QString("%1,%2").arg(v->currentIndex().row()).arg(v->currentIndex().column());
    return out.join(' ');
}

// A class-section of two students on every screen: a move has somewhere to go.
class Leave : public EveryScreen {
protected:
    void SetUp() override
    {
        EveryScreen::SetUp();
        for (auto [name, cls, adm] : {std::tuple{"Ravi", "8-A", "E2"}, std::tuple{"Rita", "3-A", "P2"},
                                      std::tuple{"Noor", "9-A", "N2"}})
            students::addStudent(mainDb(), students::Program::Main, {name, cls, adm, 2.0});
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
