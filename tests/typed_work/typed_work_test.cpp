// Typed work on Vodeve's record screens, the same for every screen that takes
// typed work: closing a screen (or the program) stores it as leaving the row
// does; a store that is refused asks before anything is discarded, and a
// move or "Go" blocked by refused edits lets the user drop them.
#include "coscholastic/coscholastic_items.h"
#include "coscholastic/coscholastic_marks_screen.h"
#include "marks_entry/marks_entry_screen.h"
#include "marks_entry/marks_rules.h"
#include "primary_entry/grading_screen.h"
#include "primary_entry/indicator_catalogue.h"
#include "screen_fixture.h"
#include "screens.h"
#include "shell/app_state.h"
#include "shell/class_details.h"
#include "shell/main_window.h"
#include "students/student_records.h"
#include "typed_input.h"
#include "refused_commits.h"
#include "ui/typed_work.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

namespace {

using testing_support::typeInto;

// A screen with typed work, and how a teacher works on it.
struct ScreenCase {
    const char* name;   // the screen, as the main window opens it
    // Loads a class-section with students.
    std::function<void(QWidget*)> load;
    // Types one edit its Save accepts (`refusable` false) or one the test
    // then gets refused; returns what the screen shows of it.
    std::function<QString(QWidget*, bool refusable)> type;
    // Makes the Save refuse what was typed (and say why).
    std::function<void(testing_support::InstallationTest&, QWidget*)> refuse;
    // The stored value the edit goes to.
    std::function<QString(db::Database&)> stored;
    // What the screen shows of the edit now.
    std::function<QString(QWidget*)> shown;
};

QString scalarText(db::Database& d, const QString& sql) { return d.scalar(sql).toString(); }

// Nobody logged in may store a class-section's work: the store is refused
// with the access message.
void logoutRefuses(testing_support::InstallationTest&, QWidget*)
{
    shell::app().UserRole.clear();
    shell::app().CurrentClass.clear();
}

// Co-scholastic marks (class 8-A, maximum 10): the first item's Term-1 mark.
const ScreenCase kCoScholastic{
    "Form24",
    [](QWidget* w) {
        auto* f = static_cast<coscholastic::Form24*>(w);
        f->Combo6->setEditText("8-A");
        f->Command6->click();
    },
    [](QWidget* w, bool refusable) {
        auto* f = static_cast<coscholastic::Form24*>(w);
        typeInto(f->Text4[1], refusable ? "6" : "7");
        return f->Text4[1]->text();
    },
    [](testing_support::InstallationTest& t, QWidget* w) { logoutRefuses(t, w); },
    [](db::Database& d) {
        return scalarText(d, "SELECT " + coscholastic::termMarkColumn(0, 1) +
                                 " FROM CoScholasticGrades WHERE AdmNo = 'E1'");
    },
    [](QWidget* w) { return static_cast<coscholastic::Form24*>(w)->Text4[1]->text(); },
};

// Personality development (class 3-A): a grade of FA-1 and the Term-1 remarks.
const ScreenCase kPrimaryGrades{
    "Form19",
    [](QWidget* w) {
        auto* s = static_cast<primary::GradingScreen*>(w);
        s->Combo1[0]->setEditText("3-A");
        s->Command1->click();
    },
    [](QWidget* w, bool refusable) {
        auto* s = static_cast<primary::GradingScreen*>(w);
        s->gradeBox(1, 1)->setEditText(refusable ? "C" : "B");
        s->Text5->setPlainText(refusable ? "Kept on screen" : "Works with care");
        return s->gradeBox(1, 1)->currentText() + "|" + s->Text5->toPlainText();
    },
    [](testing_support::InstallationTest& t, QWidget* w) { logoutRefuses(t, w); },
    [](db::Database& d) {
        const QString grade = primary::indicators(primary::Area::Personality).front().column;
        return scalarText(d, "SELECT " + grade + " FROM " + primary::assessmentTable(1) + " WHERE AdmNo = 'P1'") +
               "|" +
               scalarText(d, "SELECT " + primary::kGeneralRemarks + " FROM " + primary::assessmentTable(3) +
                                 " WHERE AdmNo = 'P1'");
    },
    [](QWidget* w) {
        auto* s = static_cast<primary::GradingScreen*>(w);
        return s->gradeBox(1, 1)->currentText() + "|" + s->Text5->toPlainText();
    },
};

// Class details (9-A): the class teacher's name; an empty co-scholastic
// maximum is refused.
const ScreenCase kClassDetails{
    "Form62",
    [](QWidget* w) {
        auto* f = static_cast<shell::Form62*>(w);
        f->Combo1->setEditText("9-A");
        f->Command3->click();
    },
    [](QWidget* w, bool refusable) {
        auto* f = static_cast<shell::Form62*>(w);
        typeInto(f->Text8, refusable ? "Mrs Iyer" : "Mr Das");
        return f->Text8->text();
    },
    [](testing_support::InstallationTest&, QWidget* w) { typeInto(static_cast<shell::Form62*>(w)->Text41, ""); },
    [](db::Database& d) { return scalarText(d, "SELECT ClassTeacher FROM ClassDetails WHERE ClassName = '9-A'"); },
    [](QWidget* w) { return static_cast<shell::Form62*>(w)->Text8->text(); },
};

// The marks grid (9-A, FA1, English): a cell still being typed in.
QLineEdit* gridEditor(marks::Form10* f)
{
    for (QLineEdit* e : f->DataGrid1->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}
// Types `text` with the keyboard into the first student's cell of `column`,
// its editor left open; returns the editor.
QLineEdit* typeMark(marks::Form10* f, const QString& column, const QString& text)
{
    const QModelIndex cell = f->gridModel()->index(0, f->gridModel()->columnOf(column));
    f->DataGrid1->setFocus();
    f->DataGrid1->setCurrentIndex(cell);
    f->DataGrid1->edit(cell);
    QLineEdit* e = gridEditor(f);
    if (!e) return nullptr;
    e->selectAll();
    QTest::keyClicks(e, text);
    return e;
}
QString firstActivity(marks::Form10* f)
{
    for (const auto& c : f->gridModel()->columns())
        if (c.editable) return c.field;
    return {};
}
const ScreenCase kMarksGrid{
    "Form10",
    [](QWidget* w) {
        auto* f = static_cast<marks::Form10*>(w);
        for (auto [box, text] : {std::pair{static_cast<QComboBox*>(f->Combo1), "9-A"}, std::pair{f->Combo2, "FA1"},
                                 std::pair{f->Combo3, "Sub1 : English"}}) {
            const int i = box->findText(text);
            ASSERT_GE(i, 0) << text;
            box->setCurrentIndex(i);
            emit box->activated(i);
        }
        f->go();
    },
    [](QWidget* w, bool refusable) {
        auto* f = static_cast<marks::Form10*>(w);
        const QModelIndex cell = f->gridModel()->index(0, f->gridModel()->columnOf(firstActivity(f)));
        f->DataGrid1->setFocus();
        f->DataGrid1->setCurrentIndex(cell);
        f->DataGrid1->edit(cell);
        QLineEdit* e = gridEditor(f);
        if (!e) return QString("<no editor>");
        e->setText(refusable ? "4" : "3");
        return e->text();
    },
    [](testing_support::InstallationTest& t, QWidget* w) { logoutRefuses(t, w); },
    [](db::Database& d) {
        return scalarText(d, "SELECT " + marks::activityColumns(cce::Exam::FA1, 1)[0] +
                                 " FROM OriginalMarks WHERE AdmNo = 'N1'");
    },
    [](QWidget* w) {
        QLineEdit* e = gridEditor(static_cast<marks::Form10*>(w));
        return e ? e->text() : QString("<no editor>");
    },
};

class TypedWork : public testing_support::InstallationTest, public ::testing::WithParamInterface<const ScreenCase*> {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        for (auto [name, cls, adm] : {std::tuple{"Esha", "8-A", "E1"}, std::tuple{"Emil", "8-A", "E2"},
                                      std::tuple{"Pia", "3-A", "P1"}, std::tuple{"Nita", "9-A", "N1"}})
            students::addStudent(mainDb(), students::Program::Main, {name, cls, adm, 1.0 + (adm[1] == '2')});
        mainDb().exec("UPDATE ClassDetails SET MaxMarkCoScholastic = 10 WHERE ClassName = '8-A'");
        main = openMainWindowAsAdmin();
        registerVodeveScreens(main->screens());
    }
    void TearDown() override
    {
        main.reset();
        InstallationTest::TearDown();
    }
    QWidget* open(const ScreenCase& c)
    {
        QWidget* w = main->screens().open(c.name);
        EXPECT_NE(w, nullptr) << c.name;
        if (w) c.load(w);
        messages->clear();
        return w;
    }
    // Closes the screen's window as its close button does.
    static bool close(QWidget* w) { return typed_input::closeWindow(w); }
    static QString question(QWidget* w)
    {
        return ui::screenName(w) + ": the changes were not saved. Close and discard them?";
    }
    std::unique_ptr<shell::MDIMain> main;
};

TEST_P(TypedWork, ClosingStoresWhatWasTypedAsLeavingTheRowDoes)
{
    const ScreenCase& c = *GetParam();
    QWidget* w = open(c);
    ASSERT_NE(w, nullptr);
    const QString before = c.stored(mainDb());
    const QString typed = c.type(w, false);
    ASSERT_NE(c.shown(w), "<no editor>");
    EXPECT_EQ(c.stored(mainDb()), before);   // typed, not stored yet
    EXPECT_TRUE(close(w));
    EXPECT_EQ(main->screens().find(c.name), nullptr);
    EXPECT_EQ(c.stored(mainDb()), typed);
    EXPECT_EQ(messages->texts(), QStringList());   // stored without a word, as a move stores
}

TEST_P(TypedWork, ARefusedStoreAsksAndNoKeepsTheWindowWithWhatWasTyped)
{
    const ScreenCase& c = *GetParam();
    QWidget* w = open(c);
    ASSERT_NE(w, nullptr);
    const QString before = c.stored(mainDb());
    const QString typed = c.type(w, true);
    c.refuse(*this, w);
    messages->clear();
    messages->answerNext(ui::Answer::No);
    EXPECT_FALSE(close(w));
    // The screen's own refusal first, then the one question, No by default.
    ASSERT_GE(messages->messages().size(), 2u) << messages->texts().join(" / ").toStdString();
    EXPECT_EQ(messages->last().text, question(w));
    EXPECT_EQ(messages->last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(messages->last().defaultAnswer, ui::Answer::No);
    EXPECT_EQ(main->screens().find(c.name), w);
    EXPECT_EQ(c.shown(w), typed);
    EXPECT_EQ(c.stored(mainDb()), before);

    // Yes closes it and discards what was typed.
    const QString asked = question(w);
    messages->clear();
    messages->answerNext(ui::Answer::Yes);
    EXPECT_TRUE(close(w));
    EXPECT_EQ(messages->texts().filter(asked).size(), 1) << messages->texts().join(" / ").toStdString();
    EXPECT_EQ(main->screens().find(c.name), nullptr);
    EXPECT_EQ(c.stored(mainDb()), before);
}

INSTANTIATE_TEST_SUITE_P(Screens, TypedWork,
                         ::testing::Values(&kCoScholastic, &kPrimaryGrades, &kClassDetails, &kMarksGrid),
                         [](const ::testing::TestParamInfo<const ScreenCase*>& p) {
                             return std::string(p.param->name);
                         });

class TypedWorkOfTheProgram : public TypedWork {};

// A mark typed into the marks grid and the window's close button clicked
// without Enter: one click either closes the window (a mark above its
// maximum is stored emptied, after its message) or asks once (a store
// refused: nobody may work on the class-section any more).
TEST_F(TypedWorkOfTheProgram, OneClickOnTheCloseButtonClosesTheMarksGridOrAsksOnce)
{
    const auto activity = marks::activityColumns(cce::Exam::FA1, 1);
    const QString total = marks::totalColumn(cce::Exam::FA1, 1);
    struct Case {
        const char* typed;
        bool refuse;
        QStringList said;
        bool closes;
        QString stored;   // the activity mark afterwards
    };
    const Case cases[] = {
        {"15", false, {marks::maxMarksMessage(10)}, true, ""},
        {"4", true, {}, false, "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        loginAdmin();
        mainDb().exec("UPDATE OriginalMarks SET " + activity[0] + " = 6, " + activity[1] + " = 3, " + total +
                      " = 9 WHERE AdmNo = 'N1'");
        auto* f = static_cast<marks::Form10*>(open(kMarksGrid));
        QLineEdit* e = typeMark(f, activity[0], c.typed);
        ASSERT_NE(e, nullptr);
        if (c.refuse) logout();
        messages->clear();
        // A press on the window's frame takes the focus to it before the
        // press arrives: the cell is not committed then (its message would
        // swallow the click) and gets the keyboard back.
        qobject_cast<QMdiSubWindow*>(f->parentWidget())->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(messages->texts().join(" / ").toStdString(), "");
        EXPECT_EQ(gridEditor(f), e);
        EXPECT_EQ(e->text(), c.typed);
        EXPECT_TRUE(e->hasFocus());
        messages->answerNext(ui::Answer::No);
        EXPECT_EQ(testing_support::clickCloseButton(f), c.closes);
        QStringList said = c.said;
        if (c.refuse) {
            // The screen's refusal, then the one question.
            ASSERT_EQ(messages->texts().size(), 2) << messages->texts().join(" / ").toStdString();
            said = {messages->texts().front(), question(f)};
        }
        EXPECT_EQ(messages->texts().join(" / ").toStdString(), said.join(" / ").toStdString());
        EXPECT_EQ(main->screens().find("Form10") == nullptr, c.closes);
        EXPECT_EQ(mainDb().scalar("SELECT " + activity[0] + " FROM OriginalMarks WHERE AdmNo = 'N1'").toString(),
                  c.stored);
        EXPECT_EQ(mainDb().scalar("SELECT " + total + " FROM OriginalMarks WHERE AdmNo = 'N1'").toDouble(),
                  c.closes ? 3 : 9);
        messages->clearAnswers();
        if (!c.closes) {
            // The refused mark stays in its cell: the next click asks again
            // while it is there, and once the user may store it again (logged
            // in anew), one click stores it and closes the window.
            EXPECT_EQ(gridEditor(f), e);
            EXPECT_EQ(e->text(), c.typed);
            messages->clear();
            messages->answerNext(ui::Answer::No);
            EXPECT_FALSE(testing_support::clickCloseButton(f));
            EXPECT_EQ(messages->texts().join(" / ").toStdString(), said.join(" / ").toStdString());
            loginAdmin();
            messages->clear();
            EXPECT_TRUE(testing_support::clickCloseButton(f));
            EXPECT_EQ(messages->texts(), QStringList());
            EXPECT_EQ(mainDb().scalar("SELECT " + activity[0] + " FROM OriginalMarks WHERE AdmNo = 'N1'").toString(),
                      c.typed);
            EXPECT_EQ(mainDb().scalar("SELECT " + total + " FROM OriginalMarks WHERE AdmNo = 'N1'").toDouble(), 7);
        }
    }
}

// A mark typed into the grid of a class-section the user may no longer store
// (logged out with the grid open) stays typed in its cell through the access
// message, with real boxes taking the window while they are up: Enter says
// so and keeps it, closing asks once while it is there and No keeps it, and
// once the user may store it again Enter stores it.
TEST_F(TypedWorkOfTheProgram, AMarkRefusedForAccessStaysInItsCellUntilItCanBeStored)
{
    testing_support::BoxesTakeTheWindow boxes;
    const auto activity = marks::activityColumns(cce::Exam::FA1, 1);
    const auto storedMark = [&] {
        return mainDb().scalar("SELECT " + activity[0] + " FROM OriginalMarks WHERE AdmNo = 'N1'").toString();
    };
    const QString before = storedMark();
    auto* f = static_cast<marks::Form10*>(open(kMarksGrid));
    QApplication::setActiveWindow(main.get());
    QLineEdit* e = typeMark(f, activity[0], "4");
    ASSERT_NE(e, nullptr);
    const QModelIndex cell = f->DataGrid1->currentIndex();
    logout();
    messages->clear();

    QTest::keyClick(e, Qt::Key_Return);
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->last().text.endsWith("is not applicable to this module."));
    ASSERT_EQ(gridEditor(f), e);
    EXPECT_EQ(e->text(), "4");
    EXPECT_EQ(f->DataGrid1->currentIndex(), cell);
    EXPECT_EQ(storedMark(), before);

    messages->clear();
    messages->answerNext(ui::Answer::No);
    EXPECT_FALSE(testing_support::clickCloseButton(f));
    ASSERT_EQ(messages->texts().size(), 2) << messages->texts().join(" / ").toStdString();
    EXPECT_EQ(messages->last().text, question(f));
    ASSERT_EQ(gridEditor(f), e);
    EXPECT_EQ(e->text(), "4");
    EXPECT_EQ(storedMark(), before);

    loginAdmin();
    messages->clear();
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList());
    EXPECT_EQ(storedMark(), "4");
    EXPECT_EQ(gridEditor(f), nullptr);
    EXPECT_TRUE(testing_support::clickCloseButton(f));
}

// The same for a mark whose commit the file refuses (a full disk, a file made
// unchangeable): the failure once, the mark kept in its cell as typed and
// asked about on closing; once the file takes commits again, it is stored.
TEST_F(TypedWorkOfTheProgram, AMarkWhoseCommitIsRefusedStaysInItsCellUntilItCanBeStored)
{
    testing_support::BoxesTakeTheWindow boxes;
    const auto activity = marks::activityColumns(cce::Exam::FA1, 1);
    const auto storedMark = [&] {
        return mainDb().scalar("SELECT " + activity[0] + " FROM OriginalMarks WHERE AdmNo = 'N1'").toString();
    };
    const QString before = storedMark();
    auto* f = static_cast<marks::Form10*>(open(kMarksGrid));
    QApplication::setActiveWindow(main.get());
    QLineEdit* e = typeMark(f, activity[0], "4");
    ASSERT_NE(e, nullptr);
    const QModelIndex cell = f->DataGrid1->currentIndex();
    messages->clear();
    {
        testing_support::RefusedCommits refused(mainDb());
        QTest::keyClick(e, Qt::Key_Return);
        ASSERT_EQ(messages->texts().size(), 1) << messages->texts().join(" / ").toStdString();
        EXPECT_TRUE(messages->last().text.contains("nothing was stored")) << messages->last().text.toStdString();
        ASSERT_EQ(gridEditor(f), e);
        EXPECT_EQ(e->text(), "4");
        EXPECT_EQ(f->DataGrid1->currentIndex(), cell);
        EXPECT_EQ(storedMark(), before);

        messages->clear();
        messages->answerNext(ui::Answer::No);
        EXPECT_FALSE(testing_support::clickCloseButton(f));
        ASSERT_EQ(messages->texts().size(), 2) << messages->texts().join(" / ").toStdString();
        EXPECT_EQ(messages->last().text, question(f));
        ASSERT_EQ(gridEditor(f), e);
        EXPECT_EQ(e->text(), "4");
        EXPECT_EQ(storedMark(), before);
    }
    messages->clear();
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList());
    EXPECT_EQ(storedMark(), "4");
    EXPECT_EQ(gridEditor(f), nullptr);
    EXPECT_TRUE(testing_support::clickCloseButton(f));
}

// Closing the main window closes each child window in turn; one that keeps
// its refused work open keeps the program open, and the rest stay as they are.
TEST_F(TypedWorkOfTheProgram, ClosingTheProgramAsksEachScreenAndStopsAtNo)
{
    QWidget* details = open(kClassDetails);
    kClassDetails.type(details, false);
    QWidget* grades = open(kPrimaryGrades);
    const QString typed = kPrimaryGrades.type(grades, true);
    logout();
    messages->clear();
    messages->answerNext(ui::Answer::No);
    EXPECT_FALSE(main->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(messages->last().text, question(grades));
    EXPECT_EQ(kPrimaryGrades.shown(grades), typed);
    // The screen in front was asked first; the one behind it is still open.
    EXPECT_EQ(main->screens().find("Form62"), details);
    EXPECT_EQ(kClassDetails.stored(mainDb()), "");

    // Logged in again, closing the program stores the work of both screens
    // without a word.
    loginAdmin();
    messages->clear();
    EXPECT_TRUE(main->close());
    EXPECT_EQ(messages->texts(), QStringList());
    EXPECT_EQ(kClassDetails.stored(mainDb()), "Mr Das");
    EXPECT_EQ(kPrimaryGrades.stored(mainDb()), typed);
}

// A move or "Go" blocked by refused edits asks whether to drop them: No stays
// with what was typed, Yes goes on without storing it.
TEST_F(TypedWorkOfTheProgram, ARefusedMoveOrGoOffersToDiscardTheChanges)
{
    auto* f = static_cast<coscholastic::Form24*>(open(kCoScholastic));
    kCoScholastic.type(f, true);
    logout();
    messages->clear();
    messages->answerNext(ui::Answer::No);
    f->AdoCoScholasticGradesBar->MoveNext->click();
    EXPECT_EQ(messages->last().text, "Discard the changes and go on?");
    EXPECT_EQ(messages->last().defaultAnswer, ui::Answer::No);
    EXPECT_EQ(f->Text2->text(), "Esha");
    EXPECT_EQ(f->Text4[1]->text(), "6");
    messages->answerNext(ui::Answer::Yes);
    f->AdoCoScholasticGradesBar->MoveNext->click();
    EXPECT_EQ(f->Text2->text(), "Emil");
    EXPECT_EQ(kCoScholastic.stored(mainDb()), "");

    // Class details after a refused SAVE: "Go" to another class-section.
    loginAdmin();
    auto* d = static_cast<shell::Form62*>(open(kClassDetails));
    typeInto(d->Text8, "Mrs Iyer");
    typeInto(d->Text41, "");
    messages->clear();
    d->Command2->click();   // SAVE, refused
    ASSERT_FALSE(messages->texts().isEmpty());
    messages->clear();
    messages->answerNext(ui::Answer::No);
    d->Combo1->setEditText("9-B");
    d->Command3->click();
    EXPECT_EQ(messages->last().text, "Discard the changes and go on?");
    EXPECT_EQ(d->AdoClassDetails->text("ClassName"), "9-A");
    EXPECT_EQ(d->Text8->text(), "Mrs Iyer");
    messages->answerNext(ui::Answer::Yes);
    d->Command3->click();
    EXPECT_EQ(d->AdoClassDetails->text("ClassName"), "9-B");
    EXPECT_EQ(kClassDetails.stored(mainDb()), "");
}

} // namespace
