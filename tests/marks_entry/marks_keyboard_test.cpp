#include "marks_entry_test_support.h"
#include "screen_fixture.h"
#include "screens.h"
#include "shell/vodeve_context.h"

#include "conversion/conversion_screen.h"
#include "docs/handover.h"
#include "office_reader/office_reader.h"
#include "refused_commits.h"
#include "shell/app_state.h"
#include "shell/logins.h"
#include "shell/main_window.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using marks::Form10;

// Texts in failure reports as they read.
void PrintTo(const QStringList& l, std::ostream* os) { *os << "{\"" << l.join("\", \"").toStdString() << "\"}"; }

namespace {

// Keys go where the user's keyboard sends them: to the focused widget (the
// grid, or the cell editor once typing has opened it).
void keys(const QString& text)
{
    for (QChar ch : text) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, ch.toLatin1());
    }
}
void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, k, m);
}

class MarksKeyboard : public marks_testing::MarksEntryTest {
protected:
    // Brings the screen up as the active window with the grid focused.
    void focusGrid(Form10& f)
    {
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.DataGrid1->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(f.DataGrid1->hasFocus());
    }
    static QPoint at(const Form10& f) { return {f.DataGrid1->currentIndex().row(), f.DataGrid1->currentIndex().column()}; }
};

TEST_F(MarksKeyboard, ClassTeacherTypesAClassWithTheKeyboardAndFindsItStored)
{
    addStudents("9-A", 40, "A");
    loginClassTeacher("9-A");
    {
        auto f = openScreen();
        load(*f, "9-A", "FA1", "Sub1 : English");   // activities of 10 and 10, total of 20
        focusGrid(*f);
        QSignalSpy goes(f->Command4, &QPushButton::clicked);
        // The cursor starts on the first mark; Tab goes along the row and on
        // to the next student, skipping the hidden activities and the total.
        EXPECT_EQ(at(*f), QPoint(0, 3));
        for (int r = 0; r < 40; ++r) {
            keys(QString::number(r % 10));
            key(Qt::Key_Tab);
            keys(QString::number((r + 3) % 10) + ".5");
            key(Qt::Key_Tab);
        }
        EXPECT_EQ(at(*f), QPoint(39, 4));   // the last mark: Tab stays
        EXPECT_EQ(goes.count(), 0);
        EXPECT_TRUE(messages->texts().isEmpty());
        EXPECT_EQ(cell(*f, 7, "FA1Sub1Total"), "7.5");   // 7 + 0.5
        EXPECT_EQ(cell(*f, 12, "FA1Sub1Total"), "7.5");  // 2 + 5.5

        // Enter commits and goes down a row, never pressing "Go".
        f->DataGrid1->setCurrentIndex(f->gridModel()->index(5, 3));
        keys("9");
        key(Qt::Key_Return);
        EXPECT_EQ(at(*f), QPoint(6, 3));
        EXPECT_EQ(goes.count(), 0);
        EXPECT_EQ(cell(*f, 5, "FA1Sub1A1"), "9");
        EXPECT_EQ(cell(*f, 5, "FA1Sub1Total"), "17.5");
        // Enter on a cell that is not being edited also goes down.
        key(Qt::Key_Enter);
        EXPECT_EQ(at(*f), QPoint(7, 3));
        EXPECT_EQ(goes.count(), 0);

        // A mark above the maximum is refused with the message and left empty;
        // the refused cell keeps the cursor, so the next keys type it again.
        keys("11");
        key(Qt::Key_Down);
        EXPECT_EQ(messages->texts(), QStringList{"Error: Mark cannot be greater than the Maximum Marks [10]."});
        EXPECT_EQ(at(*f), QPoint(7, 3));
        EXPECT_EQ(cell(*f, 7, "FA1Sub1A1"), "");
        EXPECT_EQ(cell(*f, 7, "FA1Sub1Total"), "0.5");
        keys("1");
        key(Qt::Key_Down);
        EXPECT_EQ(at(*f), QPoint(8, 3));
        EXPECT_EQ(cell(*f, 7, "FA1Sub1Total"), "1.5");

        // Up commits and moves up; Right at the end of the typed text moves right;
        // Shift+Tab goes back.
        keys("4");
        key(Qt::Key_Up);
        EXPECT_EQ(at(*f), QPoint(7, 3));
        EXPECT_EQ(cell(*f, 8, "FA1Sub1A1"), "4");
        keys("3");
        key(Qt::Key_Right);
        EXPECT_EQ(at(*f), QPoint(7, 4));
        EXPECT_EQ(cell(*f, 7, "FA1Sub1A1"), "3");
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(at(*f), QPoint(7, 3));
        key(Qt::Key_Tab);
        EXPECT_EQ(at(*f), QPoint(7, 4));
        key(Qt::Key_Tab);
        EXPECT_EQ(at(*f), QPoint(8, 3));
        EXPECT_EQ(goes.count(), 0);
    }
    // Closed and opened again: the marks are there.
    auto again = openScreen();
    load(*again, "9-A", "FA1", "Sub1 : English");
    ASSERT_EQ(again->gridModel()->rowCount(), 40);
    EXPECT_EQ(cell(*again, 0, "FA1Sub1A1"), "0");
    EXPECT_EQ(cell(*again, 0, "FA1Sub1A2"), "3.5");
    EXPECT_EQ(cell(*again, 5, "FA1Sub1A1"), "9");
    EXPECT_EQ(cell(*again, 7, "FA1Sub1A1"), "3");
    EXPECT_EQ(cell(*again, 8, "FA1Sub1A1"), "4");
    EXPECT_EQ(cell(*again, 39, "FA1Sub1A2"), "2.5");
    EXPECT_EQ(cell(*again, 39, "FA1Sub1Total"), "11.5");
    EXPECT_EQ(stored("A40", "FA1Sub1Total").toDouble(), 11.5);
}

TEST_F(MarksKeyboard, EscapeAndAnUnchangedCellWriteNothing)
{
    addStudents("9-A", 2, "A");
    setMark("A1", "FA1Sub1A1", 12);   // above today's maximum, shown as stored
    loginClassTeacher("9-A");
    auto f = openScreen();
    load(*f, "9-A", "FA1", "Sub1 : English");
    focusGrid(*f);
    keys("5");
    key(Qt::Key_Escape);
    EXPECT_EQ(cell(*f, 0, "FA1Sub1A1"), "12");
    // Opening the editor and leaving it unchanged is no edit: no check, no write.
    key(Qt::Key_F2);
    key(Qt::Key_Return);
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(stored("A1", "FA1Sub1A1").toDouble(), 12);
    EXPECT_EQ(stored("A1", "FA1Sub1Total").toDouble(), 0);
}

TEST_F(MarksKeyboard, ClickingAnotherCellCommitsTheTypedMarkOnce)
{
    addStudents("9-A", 3, "A");
    loginClassTeacher("9-A");
    auto f = openScreen();
    load(*f, "9-A", "FA1", "Sub1 : English");
    focusGrid(*f);
    keys("11");
    const QRect target = f->DataGrid1->visualRect(f->gridModel()->index(2, 4));
    QTest::mouseClick(f->DataGrid1->viewport(), Qt::LeftButton, {}, target.center());
    EXPECT_EQ(messages->texts(), QStringList{"Error: Mark cannot be greater than the Maximum Marks [10]."});
    EXPECT_EQ(at(*f), QPoint(2, 4));
    EXPECT_TRUE(stored("A1", "FA1Sub1A1").isNull());
    EXPECT_EQ(stored("A1", "FA1Sub1Total").toDouble(), 0);
    // Clicking a button while a cell is being typed commits it first.
    keys("6");
    QTest::mouseClick(f->Command4, Qt::LeftButton);
    EXPECT_EQ(stored("A3", "FA1Sub1A2").toDouble(), 6);
}

// A message box that takes the keyboard while it is up, as a real one does,
// and records its text.
class FocusTakingBoxes {
public:
    FocusTakingBoxes()
    {
        ui::Messages::setHook([this](const ui::Message& m) {
            texts << m.text;
            QLineEdit box;
            box.show();
            QApplication::setActiveWindow(&box);
            box.setFocus();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
            box.close();
            return m.buttons == ui::Buttons::YesNo ? ui::Answer::No : ui::Answer::Ok;
        });
    }
    ~FocusTakingBoxes() { ui::Messages::setHook({}); }
    QStringList texts;
};

TEST_F(MarksKeyboard, AfterARefusalTheNextKeyGoesWhereTheUserWasTyping)
{
    addStudents("9-A", 3, "A");
    loginAdmin();
    auto f = openScreen();
    load(*f, "9-A", "FA1", "Sub1 : English");
    focusGrid(*f);
    FocusTakingBoxes boxes;

    // A refused mark: the grid keeps the keyboard, on the refused cell.
    keys("11");
    key(Qt::Key_Return);
    EXPECT_EQ(boxes.texts, QStringList{"Error: Mark cannot be greater than the Maximum Marks [10]."});
    EXPECT_EQ(at(*f), QPoint(0, 3));
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    EXPECT_TRUE(f->DataGrid1->hasFocus());
    keys("9");
    key(Qt::Key_Return);
    EXPECT_EQ(cell(*f, 0, "FA1Sub1A1"), "9");
    EXPECT_EQ(at(*f), QPoint(1, 3));
    EXPECT_EQ(f->Combo1->currentText(), "9-A");
    EXPECT_EQ(boxes.texts.size(), 1);

    // "Go" on a class-section without settings: one error box, the loaded
    // grid stays, and the class box has the keyboard with its text selected,
    // so the next key replaces the class typed.
    boxes.texts.clear();
    f->Combo1->setFocus();
    f->Combo1->setEditText("9-A9");
    f->go();
    EXPECT_EQ(boxes.texts, QStringList{"Original Marks Entry : Go\nError No: 3021\nError Description: Either BOF or "
                                       "EOF is True, or the current record has been deleted."});
    EXPECT_FALSE(f->DataGrid1->isHidden());
    EXPECT_EQ(f->gridModel()->rowCount(), 3);
    EXPECT_EQ(cell(*f, 0, "FA1Sub1A1"), "9");
    EXPECT_EQ(f->Label3->text(), "Class: 9-A       Exam: FA1       Subject: Sub1 : English");
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    EXPECT_TRUE(f->Combo1->hasFocus());
    EXPECT_EQ(f->Combo1->lineEdit()->selectedText(), "9-A9");
}

// ---- Through the main window ------------------------------------------------------

class MarksFromTheMenu : public marks_testing::MarksEntryTest {
protected:
    void SetUp() override
    {
        MarksEntryTest::SetUp();
        main = std::make_unique<shell::MDIMain>(registerVodeveScreens);
        main->show();
    }
    void TearDown() override
    {
        main.reset();
        MarksEntryTest::TearDown();
    }
    Form10* openFromMenu()
    {
        main->menuAction("mnuassessmentmarks")->trigger();
        return qobject_cast<Form10*>(main->screens().find("Form10"));
    }
    // The main window's menu `title`, opened by a click on the menu bar.
    QMenu* openMenu(const QString& title)
    {
        QMenuBar* bar = main->menuBar();
        for (QAction* a : bar->actions())
            if (a->text() == title) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(a).center());
                return qobject_cast<QMenu*>(QApplication::activePopupWidget());
            }
        return nullptr;
    }
    // Login → Administrator, the password typed and "Login" clicked; the
    // login screen is closed by its close button where it stays open.
    void logInAsAdministrator(const QString& password)
    {
        QMenu* menu = openMenu("Login");
        ASSERT_NE(menu, nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(main->menuAction("mnuadmin")).center());
        auto* login = qobject_cast<shell::Form1*>(main->screens().find("Form1"));
        ASSERT_NE(login, nullptr);
        testing_support::typeInto(login->Text1, password);
        QTest::mouseClick(login->Command1, Qt::LeftButton);
        if (QWidget* open = main->screens().find("Form1"); open && open->isVisible())
            testing_support::clickCloseButton(open);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void clickCell(Form10* f, int row, const QString& field)
    {
        const QModelIndex cell = f->gridModel()->index(row, f->gridModel()->columnOf(field));
        QTest::mouseClick(f->DataGrid1->viewport(), Qt::LeftButton, {}, f->DataGrid1->visualRect(cell).center());
    }
    // The editor of the cell being typed in, if one is open.
    static QLineEdit* cellEditor(Form10* f)
    {
        for (QLineEdit* e : f->DataGrid1->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
    // 9-A's FA-1 English loaded by the administrator, A1's first activity
    // stored as 6 of 10 and the second as 3 (a total of 9).
    Form10* openEnglishOf9A()
    {
        setMark("A1", "FA1Sub1A1", 6);
        setMark("A1", "FA1Sub1A2", 3);
        setMark("A1", "FA1Sub1Total", 9);
        loginAdmin();
        Form10* f = openFromMenu();
        if (f) load(*f, "9-A", "FA1", "Sub1 : English");
        QApplication::setActiveWindow(main.get());
        messages->clear();
        return f;
    }
    std::unique_ptr<shell::MDIMain> main;
};

const QString kNobodysRefusal = " is not applicable to this module.";

// A mark typed while nobody may store it (a wrong password at the login
// screen logged the administrator out) and Enter: the access message, once.
// The mark then stays in its cell whatever takes the keyboard (a click on
// another cell, on a button of the screen, the login screen), and once the
// user has logged in again there, Enter on it stores it.
TEST_F(MarksFromTheMenu, AMarkRefusedForAccessStaysInItsCellWhateverTakesTheKeyboardUntilEnterStoresIt)
{
    testing_support::BoxesTakeTheWindow boxes;
    addStudents("9-A", 3, "A");
    struct Case {
        const char* takes;   // what takes the keyboard from the cell
        std::function<void(Form10*)> click;
        QStringList said;    // what it says itself
    };
    const Case cases[] = {
        {"another cell", [](Form10* f) { clickCell(f, 2, "FA1Sub1A2"); }, {}},
        {"Clear All", [](Form10* f) { QTest::mouseClick(f->Command2, Qt::LeftButton); }, {kNobodysRefusal}},
        {"the login screen alone", [](Form10*) {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.takes);
        Form10* f = openEnglishOf9A();
        ASSERT_NE(f, nullptr);
        logInAsAdministrator("wrong");
        ASSERT_EQ(shell::app().UserRole, "");
        messages->clear();

        clickCell(f, 0, "FA1Sub1A1");
        keys("4");
        key(Qt::Key_Return);
        EXPECT_EQ(messages->texts(), QStringList{kNobodysRefusal});
        messages->clear();
        c.click(f);
        EXPECT_EQ(messages->texts(), c.said);
        EXPECT_EQ(cell(*f, 0, "FA1Sub1A1"), "4");
        messages->clear();
        logInAsAdministrator("admin");
        EXPECT_EQ(messages->texts(), QStringList{"Password matched. You are logged in as an Administrator."});
        EXPECT_EQ(cell(*f, 0, "FA1Sub1A1"), "4");
        EXPECT_EQ(stored("A1", "FA1Sub1A1").toDouble(), 6);

        messages->clear();
        clickCell(f, 0, "FA1Sub1A1");
        key(Qt::Key_Return);
        EXPECT_EQ(messages->texts(), QStringList());
        EXPECT_EQ(stored("A1", "FA1Sub1A1").toDouble(), 4);
        EXPECT_EQ(stored("A1", "FA1Sub1Total").toDouble(), 7);
        EXPECT_EQ(cell(*f, 0, "FA1Sub1Total"), "7");
        EXPECT_EQ(f->DataGrid1->currentIndex(), f->gridModel()->index(1, f->gridModel()->columnOf("FA1Sub1A1")));
        // Nothing is left to store or ask about.
        EXPECT_TRUE(testing_support::clickCloseButton(f));
        EXPECT_EQ(messages->texts(), QStringList());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A refused mark left in its cell is typed work of the screen: closing it,
// "Go" and the buttons that work from the stored marks store it first where
// the user may store it now, and otherwise say why and ask before it is
// dropped (No keeps it in its cell). "Go" checks its own class-section first.
TEST_F(MarksFromTheMenu, AMarkLeftInItsCellIsStoredOrAskedForByEveryActionThatLeavesIt)
{
    addStudents("9-A", 2, "A");
    addStudents("9-B", 1, "B");
    const QString teacherOf9B = "9-B is not applicable to this module.";
    const QString closing = "Original Marks Entry Form: the changes were not saved. Close and discard them?";
    const QString goOn = "Discard the changes and go on?";
    const QString converted = "Marks were converted and grades were made successfully.";
    enum class Who { Nobody, Admin, TeacherOf9B };
    struct Case {
        const char* action;
        Who who;
        ui::Answer answer;   // to a question
        QStringList said;
        bool goesOn;         // the screen closed, "Go" loaded 9-B, the button did its work
        double stored;       // A1's first activity afterwards
    };
    const Case cases[] = {
        {"close", Who::Nobody, ui::Answer::No, {kNobodysRefusal, closing}, false, 6},
        {"close", Who::Nobody, ui::Answer::Yes, {kNobodysRefusal, closing}, true, 6},
        {"close", Who::Admin, ui::Answer::No, {}, true, 4},
        {"Go", Who::Nobody, ui::Answer::No, {kNobodysRefusal}, false, 6},
        {"Go", Who::TeacherOf9B, ui::Answer::No, {teacherOf9B, goOn}, false, 6},
        {"Go", Who::TeacherOf9B, ui::Answer::Yes, {teacherOf9B, goOn}, true, 6},
        {"Go", Who::Admin, ui::Answer::No, {}, true, 4},
        {"Update Database", Who::Admin, ui::Answer::No, {converted}, true, 4},
        {"Print Table", Who::Admin, ui::Answer::No, {}, true, 4},
        {"Print to Exel", Who::Admin, ui::Answer::No, {}, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + std::to_string(int(c.who)) + " " + std::to_string(int(c.answer)));
        Form10* f = openEnglishOf9A();
        ASSERT_NE(f, nullptr);
        logout();
        clickCell(f, 0, "FA1Sub1A1");
        keys("4");
        key(Qt::Key_Return);
        clickCell(f, 1, "FA1Sub1A1");
        ASSERT_EQ(cellEditor(f), nullptr);
        ASSERT_EQ(cell(*f, 0, "FA1Sub1A1"), "4");
        if (c.who == Who::Admin) loginAdmin();
        if (c.who == Who::TeacherOf9B) loginClassTeacher("9-B");
        messages->clear();
        messages->answerNext(c.answer);
        docs::HandOverRecorder handed;
        bool wentOn = false;
        const QString action = c.action;
        if (action == "close") {
            wentOn = testing_support::clickCloseButton(f);
        } else if (action == "Go") {
            pick(f->Combo1, "9-B");
            QTest::mouseClick(f->Command4, Qt::LeftButton);
            wentOn = f->loadedClassSec() == "9-B";
        } else if (action == "Update Database") {
            QTest::mouseClick(f->Command3, Qt::LeftButton);
            wentOn = stored("A1", "FA1GTotal").toDouble() > 0;
        } else if (action == "Print Table") {
            QTest::mouseClick(f->Command1, Qt::LeftButton);
            wentOn = handed.entries().size() == 1;
        } else {
            // The register shows A1's FA-1 total as stored when it is made.
            QTest::mouseClick(f->Command5, Qt::LeftButton);
            const office::SheetCell* total =
                handed.entries().size() == 1 ? office::Sheet::read(handed.last().path).cell("I3") : nullptr;
            wentOn = total && total->number == 7;
        }
        EXPECT_EQ(messages->texts(), c.said);
        EXPECT_EQ(wentOn, c.goesOn);
        EXPECT_EQ(stored("A1", "FA1Sub1A1").toDouble(), c.stored);
        if (!c.goesOn) {
            EXPECT_EQ(cell(*f, 0, "FA1Sub1A1"), "4");
        }
        messages->clearAnswers();
        if (QWidget* open = main->screens().find("Form10")) {
            messages->answerNext(ui::Answer::Yes);
            testing_support::clickCloseButton(open);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(main->screens().find("Form10"), nullptr);
    }
}

// Opening a menu of the main window is no leaving of a cell being typed in,
// whether nobody may store its mark (its refusal already said by Enter) or
// its check has not run yet: no message, nothing stored, and the cell keeps
// the mark typed and the keyboard once the menu is closed.
TEST_F(MarksFromTheMenu, OpeningAMenuNeitherCommitsNorClosesTheCellBeingTyped)
{
    testing_support::BoxesTakeTheWindow boxes;
    addStudents("9-A", 2, "A");
    for (const bool entered : {false, true}) {
        SCOPED_TRACE(entered ? "refused by Enter" : "not yet committed");
        Form10* f = openEnglishOf9A();
        ASSERT_NE(f, nullptr);
        logout();
        clickCell(f, 0, "FA1Sub1A1");
        keys("4");
        if (entered) {
            key(Qt::Key_Return);
            EXPECT_EQ(messages->texts(), QStringList{kNobodysRefusal});
        }
        QLineEdit* e = cellEditor(f);
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->hasFocus());
        messages->clear();
        QMenu* menu = openMenu("Login");
        ASSERT_NE(menu, nullptr);
        // Escape closes the menu and leaves the keyboard in the menu bar; a
        // second Escape gives it back.
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_TRUE(main->menuBar()->hasFocus());
        QTest::keyClick(main->menuBar(), Qt::Key_Escape);
        EXPECT_EQ(messages->texts(), QStringList());
        EXPECT_EQ(stored("A1", "FA1Sub1A1").toDouble(), 6);
        EXPECT_EQ(cellEditor(f), e);
        EXPECT_EQ(e->text(), "4");
        EXPECT_TRUE(e->hasFocus());
        messages->answerNext(ui::Answer::Yes);
        testing_support::clickCloseButton(f);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(main->screens().find("Form10"), nullptr);
    }
}

// A mark held in its cell after nobody might store it (the access message
// said once by Enter), and then what the user does with it.
class HeldMark : public MarksFromTheMenu {
protected:
    void SetUp() override
    {
        MarksFromTheMenu::SetUp();
        addStudents("9-A", 2, "A");
        addStudents("9-B", 1, "B");
    }
    // 9-A's FA-1 English loaded, the user logged out, "4" typed into A1's
    // first activity (stored 6) and Enter: the one message, the cell still
    // open with the mark.
    Form10* holdingFour()
    {
        Form10* f = openEnglishOf9A();
        if (!f) return nullptr;
        logout();
        clickCell(f, 0, "FA1Sub1A1");
        keys("4");
        key(Qt::Key_Return);
        EXPECT_EQ(messages->texts(), QStringList{kNobodysRefusal});
        EXPECT_EQ(cell(*f, 0, "FA1Sub1A1"), "4");
        messages->clear();
        return f;
    }
    // Closes the marks grid dropping the held mark (Yes to the question),
    // ready for the next case.
    void closeDropping(Form10* f)
    {
        messages->answerNext(ui::Answer::Yes);
        testing_support::clickCloseButton(f);
        messages->clearAnswers();
        messages->clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(main->screens().find("Form10"), nullptr);
    }
    // Whether any cell of the grid shows a value other than the one its row stores.
    static QStringList notAsStored(Form10* f)
    {
        QStringList out;
        db::DataControlModel* m = f->gridModel();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c) {
                const QModelIndex at = m->index(r, c);
                const QString shown = marks::cellText(at.data(Qt::DisplayRole));
                if (shown != marks::cellText(m->storedData(at)))
                    out << QString("row %1 %2: %3").arg(r).arg(m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), shown);
            }
        return out;
    }
    void closeAskingNothing(Form10* f)
    {
        const QVariant first = stored("A1", "FA1Sub1A1"), total = stored("A1", "FA1Sub1Total");
        messages->clear();
        messages->answerNext(ui::Answer::No);
        EXPECT_TRUE(testing_support::clickCloseButton(f));
        EXPECT_EQ(messages->texts(), QStringList());
        EXPECT_EQ(stored("A1", "FA1Sub1A1"), first);
        EXPECT_EQ(stored("A1", "FA1Sub1Total"), total);
        messages->clearAnswers();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Logged in again, "Clear All" answered Yes clears the held mark with the
// stored ones: the cell shows it no more, and closing has nothing left to
// store or ask about.
TEST_F(HeldMark, ClearAllAfterLoggingInDropsItAndClosingStoresAndAsksNothing)
{
    testing_support::BoxesTakeTheWindow boxes;
    Form10* f = holdingFour();
    ASSERT_NE(f, nullptr);
    clickCell(f, 1, "FA1Sub1A1");
    ASSERT_EQ(cell(*f, 0, "FA1Sub1A1"), "4");
    loginAdmin();
    messages->clear();
    messages->answerNext(ui::Answer::Yes);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(messages->texts(), QStringList{"Clear all cells. Are you sure....?"});
    EXPECT_EQ(cell(*f, 0, "FA1Sub1A1"), "0");
    EXPECT_EQ(stored("A1", "FA1Sub1A1").toDouble(), 0);
    EXPECT_EQ(notAsStored(f), QStringList());
    EXPECT_FALSE(f->gridModel()->holdsAny());
    closeAskingNothing(f);
}

// Still logged out: Enter on the held cell tries it again, with its one
// message; Tab or an arrow key out of it says nothing more, and the cell
// keeps the mark.
TEST_F(HeldMark, EnterOnItSaysOnceAndLeavingItByKeySaysNothingMore)
{
    testing_support::BoxesTakeTheWindow boxes;
    struct Case {
        const char* how;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint to;   // the cell the key goes to: row, and column of the first activity +0/+1
    };
    const Case cases[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, {0, 1}},
        {"Down", Qt::Key_Down, Qt::NoModifier, {1, 0}},
        {"Right", Qt::Key_Right, Qt::NoModifier, {0, 1}},
    };
    for (const Case& c : cases) {
        for (const bool editing : {true, false}) {
            SCOPED_TRACE(std::string(c.how) + (editing ? " from its editor" : " from the cell"));
            Form10* f = holdingFour();
            ASSERT_NE(f, nullptr);
            const int first = f->gridModel()->columnOf("FA1Sub1A1");
            if (!editing) {
                // Left and come back to: the cell holds the mark, not being typed in.
                clickCell(f, 1, "FA1Sub1A1");
                clickCell(f, 0, "FA1Sub1A1");
                ASSERT_EQ(cellEditor(f), nullptr);
                ASSERT_TRUE(f->gridModel()->holds(f->gridModel()->index(0, first)));
                // Enter on it: the refusal again, once, and the cursor
                // stays on it.
                key(Qt::Key_Return);
                EXPECT_EQ(messages->texts(), QStringList{kNobodysRefusal});
                EXPECT_EQ(f->DataGrid1->currentIndex(), f->gridModel()->index(0, first));
                messages->clear();
                f->DataGrid1->setCurrentIndex(f->gridModel()->index(0, first));
                ASSERT_EQ(cellEditor(f), nullptr);
            } else {
                ASSERT_NE(cellEditor(f), nullptr);
            }
            key(c.key, c.modifiers);
            EXPECT_EQ(messages->texts(), QStringList());
            EXPECT_EQ(f->DataGrid1->currentIndex(), f->gridModel()->index(c.to.x(), first + c.to.y()));
            EXPECT_EQ(cell(*f, 0, "FA1Sub1A1"), "4");
            EXPECT_TRUE(f->gridModel()->holds(f->gridModel()->index(0, first)));
            EXPECT_EQ(stored("A1", "FA1Sub1A1").toDouble(), 6);
            closeDropping(f);
        }
    }
}

// A click on another cell from the held cell's editor, whether the editor
// stayed open after Enter was refused or was opened again on the held cell
// (left and come back to), and whether the marks window has the keyboard or
// another window took it meanwhile (the click then reaches the grid before
// its window is active again): the mark stays held as its editor shows it,
// without a second message, and the click goes to the other cell.
TEST_F(HeldMark, ClickingAnotherCellFromItsEditorKeepsItHeldWithoutASecondMessage)
{
    testing_support::BoxesTakeTheWindow boxes;
    const auto comeBackAndThen = [](std::function<void()> open) {
        return [open](Form10* f) {
            clickCell(f, 1, "FA1Sub1A1");
            clickCell(f, 0, "FA1Sub1A1");
            open();
        };
    };
    struct Case {
        const char* how;   // the held cell's editor
        std::function<void(Form10*)> open;
        QString shown;     // what the cell holds afterwards
    };
    const Case cases[] = {
        {"still open after Enter", [](Form10*) {}, "4"},
        {"opened again with F2", comeBackAndThen([] { key(Qt::Key_F2); }), "4"},
        {"opened again by typing", comeBackAndThen([] { keys("5"); }), "5"},
    };
    for (const Case& c : cases)
        for (const bool elsewhere : {false, true}) {
            SCOPED_TRACE(std::string(c.how) + (elsewhere ? ", another window has the keyboard" : ""));
            Form10* f = holdingFour();
            ASSERT_NE(f, nullptr);
            const int first = f->gridModel()->columnOf("FA1Sub1A1");
            c.open(f);
            QLineEdit* e = cellEditor(f);
            ASSERT_NE(e, nullptr);
            ASSERT_EQ(e->text(), c.shown);
            EXPECT_EQ(messages->texts(), QStringList());
            QWidget other;
            if (elsewhere) {
                other.show();
                QApplication::setActiveWindow(&other);
                ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
                ASSERT_EQ(cellEditor(f), e);
            }
            clickCell(f, 1, "FA1Sub1A2");
            EXPECT_EQ(messages->texts(), QStringList());
            EXPECT_EQ(cellEditor(f), nullptr);
            EXPECT_EQ(f->DataGrid1->currentIndex(), f->gridModel()->index(1, first + 1));
            EXPECT_TRUE(f->gridModel()->holds(f->gridModel()->index(0, first)));
            EXPECT_EQ(cell(*f, 0, "FA1Sub1A1"), c.shown);
            EXPECT_EQ(stored("A1", "FA1Sub1A1").toDouble(), 6);
            other.hide();
            QApplication::setActiveWindow(main.get());
            closeDropping(f);
        }
}

// Logged in again while the file refuses every commit, the held mark cannot
// be stored. A Yes to "Discard the changes and go on?" from "Print Table"
// (which prints the stored marks and reads no rows again), and a "Clear All"
// that fails (which reads the rows again, nothing discarded by a question):
// afterwards no cell shows a held value, and closing asks nothing.
TEST_F(HeldMark, AYesThatDoesNotReloadAndAReloadWithoutADiscardLeaveNoHeldValue)
{
    testing_support::BoxesTakeTheWindow boxes;
    const QString goOn = "Discard the changes and go on?";
    const QString clearing = "Clear all cells. Are you sure....?";
    for (const bool clearAll : {false, true})
        for (const bool editing : {true, false}) {
            SCOPED_TRACE(std::string(clearAll ? "Clear All failing" : "Yes to Print Table") +
                         (editing ? ", its editor open" : ", the cell left"));
            Form10* f = holdingFour();
            ASSERT_NE(f, nullptr);
            if (!editing) clickCell(f, 1, "FA1Sub1A1");
            loginAdmin();
            messages->clear();
            messages->answerNext(ui::Answer::Yes);
            docs::HandOverRecorder handed;
            {
                testing_support::RefusedCommits refused(mainDb());
                QTest::mouseClick(clearAll ? f->Command2 : f->Command1, Qt::LeftButton);
                EXPECT_GE(refused.refused(), 1);
            }
            // The failure, and the question or the clear's own.
            const QStringList said = messages->texts();
            ASSERT_EQ(said.size(), 2) << said.join(" / ").toStdString();
            if (clearAll) {
                EXPECT_EQ(said[0], clearing);
                EXPECT_TRUE(said[1].contains("nothing was stored")) << said[1].toStdString();
            } else {
                EXPECT_TRUE(said[0].contains("nothing was stored")) << said[0].toStdString();
                EXPECT_EQ(said[1], goOn);
                EXPECT_EQ(handed.entries().size(), 1u);
            }
            EXPECT_EQ(cellEditor(f), nullptr);
            EXPECT_FALSE(f->gridModel()->holdsAny());
            EXPECT_EQ(notAsStored(f), QStringList());
            EXPECT_EQ(cell(*f, 0, "FA1Sub1A1"), "6");
            EXPECT_EQ(stored("A1", "FA1Sub1A1").toDouble(), 6);
            closeAskingNothing(f);
            ASSERT_EQ(main->screens().find("Form10"), nullptr);
        }
}

// "Go" reads the rows again: whether the held mark was stored (logged in),
// or dropped by Yes to the question (a teacher of 9-B going there), no row
// of the new load shows a held value.
TEST_F(HeldMark, AfterGoNoRowShowsAHeldValue)
{
    testing_support::BoxesTakeTheWindow boxes;
    struct Case {
        const char* who;
        const char* classSec;
        double stored;   // A1's first activity afterwards
    };
    const Case cases[] = {{"admin", "9-A", 4}, {"teacher of 9-B", "9-B", 6}};
    for (const auto& [c, editing] : {std::pair{cases[0], true}, std::pair{cases[0], false},
                                     std::pair{cases[1], true}, std::pair{cases[1], false}}) {
        SCOPED_TRACE(std::string(c.who) + (editing ? ", its editor open" : ", the cell left"));
        Form10* f = holdingFour();
        ASSERT_NE(f, nullptr);
        if (!editing) clickCell(f, 1, "FA1Sub1A1");
        if (QString(c.who) == "admin")
            loginAdmin();
        else
            loginClassTeacher("9-B");
        messages->clear();
        messages->answerNext(ui::Answer::Yes);
        pick(f->Combo1, c.classSec);
        QTest::mouseClick(f->Command4, Qt::LeftButton);
        EXPECT_EQ(f->loadedClassSec(), c.classSec);
        EXPECT_EQ(stored("A1", "FA1Sub1A1").toDouble(), c.stored);
        EXPECT_FALSE(f->gridModel()->holdsAny());
        EXPECT_EQ(notAsStored(f), QStringList());
        EXPECT_EQ(cellEditor(f), nullptr);
        // Back on 9-A where the teacher of 9-B may look: the mark is the stored one.
        if (QString(c.classSec) == "9-B") {
            loginAdmin();
            pick(f->Combo1, "9-A");
            QTest::mouseClick(f->Command4, Qt::LeftButton);
            EXPECT_EQ(cell(*f, 0, "FA1Sub1A1"), "6");
            EXPECT_EQ(notAsStored(f), QStringList());
        }
        closeAskingNothing(f);
        ASSERT_EQ(main->screens().find("Form10"), nullptr);
    }
}

TEST_F(MarksFromTheMenu, UpdateDatabaseConvertsTheLoadedClassAndLeavesTheScreenAsItWas)
{
    addStudents("9-A", 2, "A");
    addStudents("9-B", 1, "B");
    setMark("B1", "FA1Sub1Total", 20);
    loginAdmin();
    Form10* f = openFromMenu();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Original Marks Entry Form");
    load(*f, "9-A", "FA1", "Sub1 : English");
    ASSERT_TRUE(type(*f, 0, "FA1Sub1A1", "9"));
    ASSERT_TRUE(type(*f, 0, "FA1Sub1A2", "6"));
    // The class list changed after "Go": the loaded class-section is converted.
    pick(f->Combo1, "9-B");
    f->Command3->click();
    EXPECT_EQ(messages->texts(), QStringList{"Marks were converted and grades were made successfully."});
    EXPECT_EQ(messages->last().title, "Congratulation!");
    EXPECT_EQ(mainDb().scalar("SELECT FA1GTotal FROM OriginalMarks WHERE AdmNo='A1'").toDouble(), 15);
    EXPECT_EQ(mainDb().scalar("SELECT FA1Sub1 FROM ConvertedMarks WHERE AdmNo='A1'").toDouble(), 75);
    EXPECT_EQ(mainDb().scalar("SELECT FA1GTotal FROM OriginalMarks WHERE AdmNo='B1'").toDouble(), 0);
    // The marks-entry screen is left as it was.
    EXPECT_EQ(main->screens().find("Form10"), f);
    EXPECT_FALSE(f->DataGrid1->isHidden());
    EXPECT_TRUE(f->Command3->isEnabled());
    EXPECT_EQ(f->Combo1->currentText(), "9-B");
    EXPECT_EQ(f->loadedClassSec(), "9-A");
    EXPECT_EQ(cell(*f, 0, "FA1Sub1Total"), "15");
    // The conversion screen closed itself.
    for (QMdiSubWindow* s : main->mdiArea()->subWindowList())
        EXPECT_EQ(qobject_cast<conversion::Form5*>(s->widget()), nullptr);
}

} // namespace
