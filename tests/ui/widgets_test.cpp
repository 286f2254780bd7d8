// The key filter of number boxes, the lockable class-section list and the
// default button of a screen, driven by real key events offscreen; the error
// box of a failing step.
#include "db/data_control.h"
#include "db/error.h"
#include "ui/controls.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Readable failure output for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// ---- NumericFilter ------------------------------------------------------------

class NumberBox : public ::testing::Test {
protected:
    QWidget form;
    QLineEdit* box = new QLineEdit(&form);
    ui::MessageRecorder messages;
};

TEST_F(NumberBox, TakesDigitsAndOnePointAndRefusesOtherKeysWithTheMessage)
{
    ui::acceptNumbersOnly(box);
    QTest::keyClicks(box, "12a.5.x");
    EXPECT_EQ(box->text(), "12.5");
    EXPECT_EQ(messages.texts(), QStringList(3, "Only numeric entry is accepted."));
    EXPECT_EQ(messages.last().title, "Vodeve");   // a message without a title of its own carries the program's name

    // Editing keys and shortcuts are never refused.
    messages.clear();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(box->text(), "12.");
}

TEST_F(NumberBox, APointReplacingTheSelectedPointIsTakenAndAWholeNumberBoxRefusesAnyPoint)
{
    ui::acceptNumbersOnly(box);
    box->setText("1.5");
    box->setSelection(1, 1);   // the point itself
    QTest::keyClick(box, Qt::Key_Period);
    EXPECT_EQ(box->text(), "1.5");
    EXPECT_TRUE(messages.texts().isEmpty());

    auto* whole = new QLineEdit(&form);
    ui::acceptNumbersOnly(whole, "Enter numbers only.", "Marks", false);
    QTest::keyClicks(whole, "7.");
    EXPECT_EQ(whole->text(), "7");
    ASSERT_EQ(messages.texts(), QStringList{"Enter numbers only."});
    EXPECT_EQ(messages.last().title, "Marks");
}

TEST_F(NumberBox, PastedTextIsCheckedAsTypedTextIs)
{
    ui::acceptNumbersOnly(box);
    const struct {
        const char* clipboard;
        const char* after;
    } cases[] = {{"12.5", "12.5"}, {"12a", ""}, {"-3", ""}, {"1.2.3", ""}, {"007", "007"}};
    for (const auto& c : cases) {
        box->clear();
        messages.clear();
        QApplication::clipboard()->setText(c.clipboard);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), c.after) << c.clipboard;
        // A refused paste changes nothing and says why, as a refused key does.
        const bool refused = std::string(c.after).empty();
        EXPECT_EQ(messages.texts(), refused ? QStringList{"Only numeric entry is accepted."} : QStringList{})
            << c.clipboard;
    }
}

// ---- LockableCombo ------------------------------------------------------------

TEST(LockableCombo, ALockedListRefusesTypingArrowsAndTheWheelButTheProgramMaySetIt)
{
    QWidget form;
    ui::LockableCombo* combo = ui::classCombo(&form, "Combo1", 0, 0, 1500, 315);
    combo->addItems({"9-A", "9-B", "9-C"});
    combo->setCurrentIndex(0);
    combo->setLocked(true);
    form.show();

    QTest::keyClicks(combo->lineEdit(), "x");
    QTest::keyClick(combo, Qt::Key_Down);
    QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
    combo->showPopup();
    EXPECT_EQ(combo->currentText(), "9-A");
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_FALSE(combo->view()->isVisible());

    combo->setEditText("9-C");   // the program still sets it
    EXPECT_EQ(combo->currentText(), "9-C");

    combo->setLocked(false);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentIndex(), 1);
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), "10-A");
    EXPECT_EQ(combo->currentText(), "10-A");
}

// ---- setDefaultButton ---------------------------------------------------------

class DefaultButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        box = ui::lineEdit(&form, "Text1", 0, 0, 1500, 315);
        lines = new QPlainTextEdit(&form);
        rich = new QTextEdit(&form);
        grid = new QTableView(&form);
        model.setItem(0, 0, new QStandardItem);
        model.setItem(1, 0, new QStandardItem);
        grid->setModel(&model);
        go = ui::button(&form, "Command1", "Go", 0, 400, 900, 375);
        other = ui::button(&form, "Command2", "Find", 1000, 400, 900, 375);
        connect(go, "go");
        connect(other, "other");
        form.show();
    }
    void connect(QPushButton* b, const QString& name)
    {
        QObject::connect(b, &QPushButton::clicked, [this, name] { clicked << name; });
    }
    // The editor a double-click or a typed key would open on a grid cell.
    QLineEdit* openCellEditor()
    {
        grid->setCurrentIndex(model.index(0, 0));
        grid->edit(model.index(0, 0));
        return grid->viewport()->findChild<QLineEdit*>();
    }
    QWidget form;
    QStandardItemModel model;
    QLineEdit* box;
    QPlainTextEdit* lines;
    QTextEdit* rich;
    QTableView* grid;
    QPushButton *go, *other;
    QStringList clicked;
};

TEST_F(DefaultButton, EnterInABoxOrOnTheFormClicksItAndCanBeMovedOrRemoved)
{
    ui::setDefaultButton(&form, go);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(&form, Qt::Key_Enter);
    EXPECT_EQ(clicked, (QStringList{"go", "go"}));

    ui::setDefaultButton(&form, other);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(clicked.last(), "other");
    EXPECT_EQ(clicked.size(), 3);

    other->setEnabled(false);
    QTest::keyClick(box, Qt::Key_Return);
    other->setEnabled(true);
    ui::setDefaultButton(&form, nullptr);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(clicked.size(), 3) << "neither a disabled nor a removed default is clicked";
}

TEST_F(DefaultButton, EnterOnAFocusedButtonPressesThatButton)
{
    // Pressing Enter on a button the user has moved to must never run the
    // default action instead (on a password screen that would store a password).
    ui::setDefaultButton(&form, go);
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(clicked, QStringList{"other"});
    QTest::keyClick(go, Qt::Key_Enter);
    EXPECT_EQ(clicked, (QStringList{"other", "go"}));
}

TEST_F(DefaultButton, EnterInAGridCellEditorCommitsTheCell)
{
    // The editor may be open before the default is set (it then carries the
    // form's filter) or opened afterwards.
    for (bool editorFirst : {true, false}) {
        clicked.clear();
        model.setData(model.index(0, 0), QString());
        QLineEdit* editor = nullptr;
        if (editorFirst) editor = openCellEditor();
        ui::setDefaultButton(&form, go);
        if (!editorFirst) editor = openCellEditor();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, "42");
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits and closes the editor through the event loop.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(model.data(model.index(0, 0)).toString(), "42") << editorFirst;
        EXPECT_TRUE(clicked.isEmpty()) << editorFirst;
    }
}

TEST_F(DefaultButton, EnterInATextOfSeveralLinesStartsANewLine)
{
    ui::setDefaultButton(&form, go);
    lines->setFocus();
    QTest::keyClicks(lines, "Pilot");
    QTest::keyClick(lines, Qt::Key_Return);
    QTest::keyClicks(lines, "Engineer");
    EXPECT_EQ(lines->toPlainText(), "Pilot\nEngineer");

    rich->setFocus();
    QTest::keyClicks(rich, "Hill Road");
    QTest::keyClick(rich, Qt::Key_Enter);
    QTest::keyClicks(rich, "Town");
    EXPECT_EQ(rich->toPlainText(), "Hill Road\nTown");
    EXPECT_TRUE(clicked.isEmpty());

    // The line boxes beside them still press the default.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(clicked, QStringList{"go"});
}

// ---- Builders -----------------------------------------------------------------

TEST(Controls, ColourNumbersAreBlueGreenRed)
{
    EXPECT_EQ(ui::bgr(16763904), QColor(0x00, 0xCC, 0xFF));   // sky blue
    EXPECT_EQ(ui::bgr(65535), QColor(0xFF, 0xFF, 0x00));    // yellow
    EXPECT_EQ(ui::bgr(0xFF8080), QColor(0x80, 0x80, 0xFF));
    EXPECT_EQ(ui::bgr(0), QColor(Qt::black));
}

TEST(Controls, BuiltControlsCarryTheirNameTextAndPlaceAndShowTextsAsWritten)
{
    QWidget form;
    QPushButton* b = ui::button(&form, "Command3", "Marks & Grades", 150, 300, 1500, 375, "Tip");
    EXPECT_EQ(b->objectName(), "Command3");
    EXPECT_EQ(b->geometry(), QRect(10, 20, 100, 25));
    EXPECT_EQ(b->text(), "Marks && Grades");   // shown as "Marks & Grades": no shortcut letter
    EXPECT_EQ(b->toolTip(), "Tip");

    QLabel* l = ui::label(&form, "Label1", "<b>Roll</b>", 0, 0, 1500, 285, {9.75, true});
    EXPECT_EQ(l->textFormat(), Qt::PlainText);
    EXPECT_DOUBLE_EQ(l->font().pointSizeF(), 9.75);
    EXPECT_TRUE(l->font().bold());
    const QFont inherited = ui::label(&form, "Label2", "x", 0, 0, 10, 10)->font();
    EXPECT_EQ(inherited, form.font()) << "no Font given: the inherited font";

    QComboBox* c = ui::comboBox(&form, "Combo2", {"A", "B"}, 0, 0, 1500, 315);
    EXPECT_TRUE(c->isEditable());
    EXPECT_EQ(c->currentIndex(), -1);
    EXPECT_EQ(c->currentText(), "");
    QTest::keyClicks(c->lineEdit(), "C");
    QTest::keyClick(c->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(c->count(), 2) << "typed text is never added to the list";
}

// ---- The error box ---------------------------------------------------------------

TEST(ErrorBox, threeLinesWithTheNumberAsFailingLayerGaveIt)
{
    const struct {
        int number;
        const char* description;
        const char* text;
    } cases[] = {
        {91, "Object missing", "Primary - Report Cards : Print Term-1\nError No: 91\nError Description: Object missing"},
        {-2147217900, "", "Primary - Report Cards : Print Term-1\nError No: -2147217900\nError Description: "},
    };
    for (const auto& c : cases) {
        ui::MessageRecorder messages;
        ui::showErrorBox("Primary - Report Cards : Print Term-1", c.number, c.description);
        EXPECT_FALSE(ui::guarded("Primary - Report Cards : Print Term-1",
                                 [&] { throw db::Error(c.number, c.description); }));
        ASSERT_EQ(messages.messages().size(), 2u);
        for (const ui::Message& m : messages.messages()) {
            EXPECT_EQ(m.text, c.text);
            EXPECT_EQ(m.title, QCoreApplication::applicationName()) << "no title of its own";
        }
    }
}

// A write refused because another window changed or deleted the row is no
// failure of the engine: the heading and the refusal in plain words, without
// an error number.
TEST(ErrorBox, ARefusedWriteShowsTheHeadingAndThePlainSentenceWithoutAnErrorNumber)
{
    const QString heading = "Student Profile : Save";
    const struct {
        std::function<void()> refuse;
        QString sentence;
    } cases[] = {
        {[] { throw db::RowChanged(); },
         "The row shown was changed in another window since it was read; nothing was written. It now shows what is "
         "stored: make the changes again if they are still needed."},
        {[] { throw db::RowGone(); },
         "The row shown is no longer stored as it was read (it was changed or deleted elsewhere); nothing was "
         "written. Load the rows again."},
    };
    for (const auto& c : cases) {
        ui::MessageRecorder messages;
        EXPECT_FALSE(ui::guarded(heading, c.refuse));
        ui::showRefusal(heading, c.sentence);
        ASSERT_EQ(messages.messages().size(), 2u);
        for (const ui::Message& m : messages.messages()) {
            EXPECT_EQ(m.text, heading + "\n" + c.sentence);
            EXPECT_EQ(m.title, QCoreApplication::applicationName());
        }
    }
}

// ---- Message boxes ----------------------------------------------------------------

// Under a window manager a box is a dialog with a title and a close button
// only, and wide enough for its whole title beside the window's icon and
// close button, however short its text.
TEST(MessageBoxes, AreDialogsWithoutMinimiseOrMaximiseAndShowTheirWholeTitle)
{
    ui::useMessageBoxes();
    const struct {
        const char* title;
        const char* text;
        ui::Buttons buttons;
    } cases[] = {
        {"Attention", "Enter Roll No.", ui::Buttons::Ok},
        {"Subject Register : Error", "No record.", ui::Buttons::Ok},
        {"Primary - Report Cards : Print Term-1", "OK?", ui::Buttons::YesNo},
        {"Sorry", "The marks of this student are not stored yet: enter them on the marks entry screen first.",
         ui::Buttons::Ok},
    };
    for (const auto& c : cases) {
        Qt::WindowFlags flags;
        int width = 0, textWidth = 0;
        QFont font;
        QString shownTitle;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            flags = box->windowFlags();
            width = box->width();
            font = box->font();
            shownTitle = box->windowTitle();
            textWidth = box->fontMetrics().horizontalAdvance(c.text);
            box->button(c.buttons == ui::Buttons::Ok ? QMessageBox::Ok : QMessageBox::No)->click();
        });
        ui::Messages::show(c.text, c.title, c.buttons);
        EXPECT_EQ(shownTitle, c.title);
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << c.title;
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << c.title;
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << c.title;
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << c.title;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << c.title;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << c.title;
        QFont bold = font;
        bold.setBold(true);
        const QFontMetrics title(bold);
        EXPECT_GE(width, title.horizontalAdvance(c.title) + 2 * title.height()) << c.title;
        EXPECT_GE(width, ui::titleBarWidth(c.title, font)) << c.title;
        // The window manager's title face (the desktop's sans serif, often
        // wider than the box's) and its icon and three buttons, since some
        // window managers draw minimise and maximise whatever the box asks.
        QFont desktop(QStringLiteral("Sans Serif"));
        desktop.setPointSizeF(font.pointSizeF());
        desktop.setBold(true);
        const QFontMetrics wm(desktop);
        EXPECT_GE(width, wm.horizontalAdvance(c.title) + 8 * wm.height()) << c.title;
        EXPECT_GE(width, std::min(textWidth, 400)) << c.title << ": the text sets the width where it is wider";
    }
    ui::Messages::setPresenter({});
}

// A message that comes while no window is active (the moment between two
// boxes, a window being closed) still stands over the program's main window
// and shows the program's icon, never the window manager's generic one.
TEST(MessageBoxes, WithNoActiveWindowStandOverTheMainWindowWithItsIcon)
{
    ui::useMessageBoxes();
    QMainWindow main;
    main.setWindowIcon(ui::programIcon(QStringLiteral("Q"), QColor(0x2e, 0x7d, 0x32)));
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QApplication::setActiveWindow(nullptr);
    for (ui::Buttons buttons : {ui::Buttons::Ok, ui::Buttons::YesNo}) {
        QWidget* parent = nullptr;
        QImage icon;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            parent = box->parentWidget();
            icon = box->windowIcon().pixmap(16).toImage();
            box->button(buttons == ui::Buttons::Ok ? QMessageBox::Ok : QMessageBox::No)->click();
        });
        ui::Messages::show("Close and discard them?", "Vodeve", buttons);
        EXPECT_EQ(parent, &main);
        EXPECT_EQ(icon, main.windowIcon().pixmap(16).toImage());
    }
    ui::Messages::setPresenter({});
}

} // namespace
