#include "marks_entry_test_support.h"
#include "screens.h"
#include "shell/vodeve_context.h"

#include "conversion/conversion_screen.h"
#include "shell/main_window.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>

using marks::Form10;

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
    std::unique_ptr<shell::MDIMain> main;
};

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
