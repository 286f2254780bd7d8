// The child windows of the main window as the user meets them: a close button
// (and Ctrl+F4), no minimise or maximise, a work area that scrolls, new screens
// at the top left of what is visible; texts that do not fit can still be read.
#include "screen_fixture.h"
#include "db/data_control.h"
#include "db/schema.h"
#include "ui/mdi.h"
#include "ui/text_fit.h"
#include "ui/twips.h"
#include "ui/typed_work.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolTip>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ScreenHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(500, 400);
        window.setCentralWidget(area);
        host.add("Big", [this] {
            ++made;
            auto* w = new QWidget;
            w->setWindowTitle("Big Screen");
            w->setFixedSize(700, 600);
            box = new QLineEdit(w);
            box->setObjectName("Text1");
            return w;
        });
        host.add("Small", [] {
            auto* w = new QWidget;
            w->setWindowTitle("Small Screen");
            w->setFixedSize(200, 100);
            return w;
        });
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    static QMdiSubWindow* frame(QWidget* screen) { return qobject_cast<QMdiSubWindow*>(screen->parentWidget()); }

    QMainWindow window;
    QMdiArea* area = new QMdiArea;
    ui::ScreenHost host{area};
    int made = 0;
    QLineEdit* box = nullptr;
};

TEST_F(ScreenHostTest, EveryChildWindowHasAFixedBorderACloseButtonAndNoMinimiseOrMaximise)
{
    QMdiSubWindow* sub = frame(host.open("Big"));
    ASSERT_NE(sub, nullptr);
    const Qt::WindowFlags f = sub->windowFlags();
    EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
    // Without the system-menu hint a sub-window draws no title-bar button at all.
    EXPECT_TRUE(f.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
    EXPECT_EQ(sub->windowTitle(), "Big Screen");
    EXPECT_EQ(host.names(), (QStringList{"Big", "Small"}));
}

TEST_F(ScreenHostTest, CtrlF4ClosesTheScreenAndTheNextChoiceLoadsItAfresh)
{
    QWidget* w = host.open("Big");
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_F4, Qt::ControlModifier);
    QTRY_VERIFY(area->subWindowList().isEmpty());
    EXPECT_EQ(host.find("Big"), nullptr);
    QWidget* again = host.open("Big");
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(made, 2);
    (void)w;
}

// A screen that puts the keyboard on one of its controls as it loads has it
// there once its window is open, alone or over a screen being typed in: the
// first key lands in that control.
TEST_F(ScreenHostTest, TheControlAScreenFocusesAsItLoadsHasTheKeyboardOnceItIsOpen)
{
    QLineEdit* chosen = nullptr;
    host.add("Focused", [&] {
        auto* w = new QWidget;
        w->setWindowTitle("Focused Screen");
        w->setFixedSize(300, 200);
        new QLineEdit(w);
        chosen = new QLineEdit(w);
        chosen->move(0, 40);
        chosen->setFocus();
        return w;
    });
    for (const char* before : {"", "Big"}) {
        SCOPED_TRACE(before);
        if (*before) {
            host.open(before);
            box->setFocus();
            ASSERT_TRUE(box->hasFocus());
        }
        QWidget* w = host.open("Focused");
        EXPECT_EQ(QApplication::focusWidget(), chosen);
        QTest::keyClick(window.windowHandle(), Qt::Key_7);
        EXPECT_EQ(chosen->text(), "7");
        frame(w)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ScreenHostTest, ALargeScreenScrollsAndANewScreenOpensAtTheTopLeftOfWhatIsVisible)
{
    QMdiSubWindow* big = frame(host.open("Big"));
    EXPECT_EQ(big->pos(), QPoint(0, 0));
    // Taller and wider than the work area: both scroll bars reach its far edges.
    QScrollBar* down = area->verticalScrollBar();
    QTRY_VERIFY(down->maximum() > 0);
    EXPECT_GE(down->maximum(), big->height() - area->viewport()->height());
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
    QTest::qWait(20);
    down->setValue(down->maximum());
    // Scrolled to the end, the screen's lower edge is in sight.
    EXPECT_LT(big->y(), 0);
    EXPECT_GE(big->geometry().bottom(), area->viewport()->height() - 8)
        << big->geometry().bottom() << " " << area->viewport()->height() << " " << down->maximum();
    EXPECT_LT(big->geometry().bottom(), area->viewport()->height());

    QMdiSubWindow* small = frame(host.open("Small"));
    EXPECT_EQ(small->pos(), QPoint(0, 0));
    EXPECT_EQ(area->activeSubWindow(), small);
}

TEST_F(ScreenHostTest, AScreenThatWidensWhileOpenIsDrawnWholeInItsWiderWindow)
{
    // A screen whose right panel, with a filled heading band, lies beyond its
    // width until it widens (as the student register's edit panel).
    QLabel* band = nullptr;
    QLabel* caption = nullptr;
    host.add("Widening", [&] {
        auto* w = new QWidget;
        w->setWindowTitle("Widening Screen");
        w->setFixedSize(200, 120);
        band = new QLabel("Edit Panel", w);
        band->setGeometry(210, 20, 180, 25);
        band->setAlignment(Qt::AlignCenter);
        band->setFrameShape(QFrame::Box);
        QPalette p = band->palette();
        p.setColor(QPalette::Window, QColor(255, 192, 255));
        band->setPalette(p);
        band->setAutoFillBackground(true);
        caption = new QLabel("Name of Student:", w);
        caption->setGeometry(215, 60, 120, 20);
        return w;
    });
    QWidget* w = host.open("Widening");
    QMdiSubWindow* sub = frame(w);
    ASSERT_NE(sub, nullptr);
    QTest::qWait(100);
    const QSize narrow = sub->size();

    ui::resizeScreen(w, {400, 120});
    EXPECT_EQ(w->size(), QSize(400, 120));
    EXPECT_EQ(sub->size(), narrow + QSize(200, 0));
    QTest::qWait(100);
    // The band and the caption beside it show on screen as they draw themselves.
    EXPECT_TRUE(testing_support::shownAsDrawn(band));
    EXPECT_TRUE(testing_support::shownAsDrawn(caption));

    // Narrowed again, the window is as before and the band is gone from sight.
    ui::resizeScreen(w, {200, 120});
    EXPECT_EQ(sub->size(), narrow);
    QTest::qWait(100);
    const QPoint left = band->mapTo(&window, QPoint(10, 12));
    EXPECT_NE(window.screen()->grabWindow(window.winId()).toImage().pixelColor(left), QColor(255, 192, 255));
}

// A question shown while closing takes the pointer away from the window; once
// it is answered by the keyboard, the pointer is over the close button again
// without having moved. One click there closes, or asks once.
TEST_F(ScreenHostTest, OneClickOnTheCloseButtonAfterAQuestionAnsweredByTheKeyboard)
{
    ui::MessageRecorder messages;
    bool typed = true;
    host.add("Typed", [&] {
        auto* w = new QWidget;
        w->setWindowTitle("Typed Screen");
        w->setFixedSize(300, 200);
        ui::setTypedWork(w, [&] { return !typed; }, [&] { typed = false; }, [&] { return typed; });
        return w;
    });
    QWidget* w = host.open("Typed");
    QPointer<QMdiSubWindow> sub = frame(w);
    const QPoint at = gallery::closeButtonAt(sub);
    const QStringList question{"Typed Screen: the changes were not saved. Close and discard them?"};
    // The box over the window has taken the pointer, and gives it back over
    // the close button without a move.
    const auto questionAnswered = [&] {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(sub, &leave);
        QEnterEvent enter(at, sub->mapTo(sub->window(), at), sub->mapToGlobal(at));
        QApplication::sendEvent(sub, &enter);
    };
    const auto clickWithoutMove = [&] {
        QTest::mousePress(sub, Qt::LeftButton, {}, at);
        if (sub) QTest::mouseRelease(sub, Qt::LeftButton, {}, at);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    messages.answerNext(ui::Answer::No);
    ASSERT_FALSE(gallery::clickCloseButton(w));
    EXPECT_EQ(messages.texts(), question);
    questionAnswered();
    messages.clear();
    messages.answerNext(ui::Answer::No);
    clickWithoutMove();
    EXPECT_EQ(messages.texts(), question);
    ASSERT_EQ(host.find("Typed"), w);

    questionAnswered();
    messages.clear();
    messages.answerNext(ui::Answer::Yes);
    clickWithoutMove();
    EXPECT_EQ(messages.texts(), question);
    EXPECT_TRUE(!sub || sub->isHidden());
    EXPECT_EQ(host.find("Typed"), nullptr);
}

// Closing, or a move stored first, when the screen's store is refused: it
// asks only while something typed is left. A screen that declares nothing
// is judged by its data controls (here one whose check refuses the store);
// one that declares its store without saying what is pending is taken to
// still hold its refused work; one that says what is pending is asked.
TEST_F(ScreenHostTest, ARefusedStoreAsksOnlyWhileTypedWorkIsLeft)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    db::Database database(dir.filePath("t.db"), true);
    db::createTable(database, {"Marks", {db::text("AdmNo"), db::number("Mark", 0)}, {}});
    database.exec("INSERT INTO Marks (AdmNo, Mark) VALUES ('A1', 5), ('A2', 7)");

    enum class Declares { Nothing, StoreOnly, StoreAndPending };
    const struct Case {
        const char* what;
        Declares declares;
        bool dropsItsWork;   // the refusal drops what was typed
        bool asks;
    } cases[] = {
        {"nothing declared, the data control's check drops its edits", Declares::Nothing, true, false},
        {"nothing declared, the data control's check keeps its edits", Declares::Nothing, false, true},
        {"a store without a pending check", Declares::StoreOnly, true, true},
        {"a pending check: nothing left", Declares::StoreAndPending, true, false},
        {"a pending check: the work left", Declares::StoreAndPending, false, true},
    };
    const QString question = "Refusing Screen: the changes were not saved. Close and discard them?";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db::DataControl* rows = nullptr;
        bool typed = false;
        host.add("Refusing", [&] {
            auto* w = new QWidget;
            w->setWindowTitle("Refusing Screen");
            w->setFixedSize(300, 200);
            rows = new db::DataControl(w);
            rows->setDatabase(&database);
            rows->setTable("Marks", {}, {}, "rowid");
            rows->refresh();
            rows->setLeaveCheck([&] {
                ui::Messages::show("Refused.");
                if (c.dropsItsWork) rows->cancelUpdate();
                return false;
            });
            const auto store = [&] {
                ui::Messages::show("Refused.");
                if (c.dropsItsWork) typed = false;
                return false;
            };
            if (c.declares == Declares::StoreOnly) ui::setTypedWork(w, store, [&] { typed = false; });
            if (c.declares == Declares::StoreAndPending)
                ui::setTypedWork(w, store, [&] { typed = false; }, [&] { return typed; });
            return w;
        });
        ui::MessageRecorder messages;
        QPointer<QWidget> w = host.open("Refusing");
        rows->setField("Mark", 9);
        typed = true;
        messages.answerNext(ui::Answer::No);
        frame(w)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(messages.texts(), c.asks ? QStringList({"Refused.", question}) : QStringList{"Refused."});
        EXPECT_EQ(host.find("Refusing") == nullptr, !c.asks);
        if (w) {
            messages.answerNext(ui::Answer::Yes);
            frame(w)->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_EQ(host.find("Refusing"), nullptr);
        EXPECT_EQ(database.scalar("SELECT Mark FROM Marks WHERE AdmNo = 'A1'").toInt(), 5);

        // A move stored first, as a screen's own move or "Go" stores it.
        messages.clear();
        messages.answerNext(ui::Answer::No);
        typed = true;
        const bool wentOn = ui::storeOrDiscardWork(
            [&] {
                ui::Messages::show("Refused.");
                if (c.dropsItsWork) typed = false;
                return false;
            },
            c.declares == Declares::StoreOnly ? std::function<bool()>() : [&] { return typed; }, [] {});
        const bool movesOn = c.declares != Declares::StoreOnly && c.dropsItsWork;
        EXPECT_EQ(wentOn, movesOn);
        EXPECT_EQ(messages.texts(),
                  movesOn ? QStringList{"Refused."} : QStringList({"Refused.", "Discard the changes and go on?"}));
    }
}

TEST(TextFit, ListsOpenAsWideAsTheirLongestEntryAndCutTextsShowWhole)
{
    QWidget screen;
    screen.resize(400, 200);
    auto* combo = new QComboBox(&screen);
    combo->setGeometry(10, 10, 80, 22);
    const QString sentence = "Shows a sound understanding of the subject and applies it to new situations";
    auto* caption = new QLabel("02 - Attitude towards school-mates", &screen);
    caption->setGeometry(10, 50, 60, 20);
    auto* next = new QLineEdit(&screen);
    next->setGeometry(250, 50, 100, 20);
    auto* tight = new QLabel("A caption with no room after it", &screen);
    tight->setGeometry(10, 90, 60, 20);
    auto* neighbour = new QLineEdit(&screen);
    neighbour->setGeometry(72, 90, 100, 20);
    ui::fitTexts(&screen);

    // An entry added after the screen opened widens the drop-down as well.
    combo->addItem(sentence);
    const int need = combo->view()->fontMetrics().horizontalAdvance(sentence);
    EXPECT_GE(combo->view()->minimumWidth(), need);
    EXPECT_TRUE(ui::textIsCut(combo));

    // A caption grows into the free room before the next control on its line,
    // and never over it.
    EXPECT_FALSE(ui::textIsCut(caption));
    EXPECT_LE(caption->geometry().right(), next->x());
    EXPECT_EQ(tight->width(), 60);
    EXPECT_TRUE(ui::textIsCut(tight));
    next->setText("short");
    EXPECT_FALSE(ui::textIsCut(next));
    next->setText(sentence);
    EXPECT_TRUE(ui::textIsCut(next));
}

TEST(TextFit, AHoverOverACutTextShowsItWhole)
{
    QWidget screen;
    screen.resize(400, 300);
    auto* name = new QLineEdit("Aarav Kumar Chaturvedi Venkataraman", &screen);
    name->setGeometry(10, 10, 80, 22);
    auto* grid = new QTableView(&screen);
    grid->setGeometry(10, 50, 300, 200);
    QStandardItemModel model(1, 2);
    model.setItem(0, 0, new QStandardItem("Chitra Lakshmi Subramaniam"));
    model.setItem(0, 1, new QStandardItem("9"));
    grid->setModel(&model);
    grid->setColumnWidth(0, 60);
    ui::fitTexts(&screen);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));

    auto hover = [&](QWidget* w, QPoint at) {
        QToolTip::hideText();
        for (int i = 0; i < 100 && QToolTip::isVisible(); ++i) QTest::qWait(10);
        QHelpEvent e(QEvent::ToolTip, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &e);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(hover(name, {5, 5}), "Aarav Kumar Chaturvedi Venkataraman");
    name->setText("Anu");
    EXPECT_EQ(hover(name, {5, 5}), "");
    const QRect cut = grid->visualRect(model.index(0, 0)), whole = grid->visualRect(model.index(0, 1));
    EXPECT_EQ(hover(grid->viewport(), cut.center()), "Chitra Lakshmi Subramaniam");
    EXPECT_EQ(hover(grid->viewport(), whole.center()), "");
    QToolTip::hideText();
}

TEST(TextFit, TheScreensUseTheirSansFont)
{
    EXPECT_EQ(QApplication::font().family(), ui::screenFontFamily());
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 8.25);
}

} // namespace
