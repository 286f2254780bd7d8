// An error that a click, a typed key, a close or a grid's drawing lets escape
// from a screen is shown once and the program goes on: the screen still
// answers afterwards, and a close that failed can still close the window,
// after the question where typed work may be lost.
#include "db/data_control.h"
#include "db/table_model.h"
#include "db/schema.h"
#include "screen_fixture.h"
#include "ui/binder.h"
#include "ui/mdi.h"
#include "ui/messages.h"
#include "ui/typed_work.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTableView>
#include <QTimer>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A profile screen over a file whose Students table lacks the House column
// the screen reads: "Print" reads it, the House box writes it, and closing
// with typed work reads it to store, then to tell whether anything is left.
struct Profiles : QWidget {
    explicit Profiles(db::Database& database)
    {
        setWindowTitle("Profiles");
        setFixedSize(300, 120);
        name = new QLineEdit(this);
        house = new QLineEdit(this);
        house->move(0, 30);
        print = new QPushButton("Print", this);
        print->move(0, 60);
        control = new db::DataControl(this);
        control->setDatabase(&database);
        control->setTable("Students");
        control->refresh();
        auto* binder = new ui::Binder(control, this);
        binder->bind(name, "StudentName");
        binder->bind(house, "House");
        connect(print, &QPushButton::clicked, this, [this] { printed = control->field("House").toString(); });
        ui::setTypedWork(
            this,
            [this] {
                if (readsHouse) control->field("House");
                control->update();
                return true;
            },
            [this] { control->cancelUpdate(); },
            [this] {
                if (readsHouse) control->field("House");
                return control->isDirty();
            });
    }
    QLineEdit* name;
    QLineEdit* house;
    QPushButton* print;
    db::DataControl* control;
    QString printed;
    bool readsHouse = true;
};

class EscapedErrors : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        database = std::make_unique<db::Database>(dir.filePath("t.db"), true);
        db::createTable(*database, {"Students", {db::text("StudentName"), db::text("ClassSec")}, {}});
        database->exec("INSERT INTO Students (StudentName, ClassSec) VALUES ('Asha', '9-A')");
        window.resize(700, 500);
        window.setCentralWidget(area);
        host.add("Profiles", [this] { return new Profiles(*database); });
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QString stored() { return database->scalar("SELECT StudentName FROM Students").toString(); }

    QTemporaryDir dir;
    std::unique_ptr<db::Database> database;
    QMainWindow window;
    QMdiArea* area = new QMdiArea;
    ui::ScreenHost host{area};
    ui::MessageRecorder messages;
};

TEST_F(EscapedErrors, AClickAKeyAndACloseShowTheErrorOnceAndTheScreenGoesOn)
{
    struct Case {
        const char* action;
        std::function<void(Profiles&)> raise;
    } cases[] = {
        {"a click", [](Profiles& s) { QTest::mouseClick(s.print, Qt::LeftButton); }},
        {"a typed key",
         [](Profiles& s) {
             s.house->setFocus();
             QTest::keyClick(s.house, Qt::Key_5);
         }},
    };
    const QString lacks = "Profiles\nError No: 1\nError Description: The database file \"" +
                          QDir::toNativeSeparators(dir.filePath("t.db")) +
                          "\" lacks the column House of the table Students that this program needs: the file is "
                          "damaged or comes from another version of the program, and nothing was changed. Restore "
                          "the file from a backup copy.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        QPointer<Profiles> s = static_cast<Profiles*>(host.open("Profiles"));
        ASSERT_TRUE(s);
        messages.clear();
        c.raise(*s);
        EXPECT_EQ(messages.texts(), QStringList{lacks});
        ASSERT_TRUE(s && s->isVisible());
        EXPECT_FALSE(s->print->isDown());

        // The screen still answers: a click, a key into another box, and a
        // close that stores what was typed.
        messages.clear();
        s->control->cancelUpdate();
        s->readsHouse = false;
        testing_support::typeInto(s->name, "Zara");
        EXPECT_EQ(s->control->field("StudentName").toString(), "Zara");
        EXPECT_TRUE(testing_support::clickCloseButton(s));
        QTest::qWait(0);
        EXPECT_FALSE(s);
        EXPECT_EQ(stored(), "Zara");
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
        database->exec("UPDATE Students SET StudentName = 'Asha'");
    }
}

// A close whose store raises, and which cannot tell whether typed work is
// left: the error once, then the question; No keeps the window with what was
// typed, Yes closes it, nothing stored. Whatever its discard raises then.
TEST_F(EscapedErrors, ACloseThatRaisesStillClosesAfterTheQuestion)
{
    const QString lacks = "Profiles\nError No: 1\nError Description: The database file \"" +
                          QDir::toNativeSeparators(dir.filePath("t.db")) +
                          "\" lacks the column House of the table Students that this program needs: the file is "
                          "damaged or comes from another version of the program, and nothing was changed. Restore "
                          "the file from a backup copy.";
    const QString question = "Profiles: the changes were not saved. Close and discard them?";
    for (bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "typed work" : "nothing typed");
        QPointer<Profiles> s = static_cast<Profiles*>(host.open("Profiles"));
        ASSERT_TRUE(s);
        if (typed) testing_support::typeInto(s->name, "Bina");
        // Its discard reads the missing column too.
        ui::setTypedWork(
            s,
            [s] {
                s->control->field("House");
                return true;
            },
            [s] {
                s->control->cancelUpdate();
                s->control->field("House");
            },
            [s] {
                s->control->field("House");
                return true;
            });
        messages.clear();
        messages.answerNext(ui::Answer::No);
        EXPECT_FALSE(testing_support::clickCloseButton(s));
        EXPECT_EQ(messages.texts(), (QStringList{lacks, question}));
        EXPECT_EQ(messages.last().defaultAnswer, ui::Answer::No);
        ASSERT_TRUE(s && s->isVisible());
        if (typed) {
            EXPECT_EQ(s->name->text(), "Bina");
        }

        messages.clear();
        messages.answerNext(ui::Answer::Yes);
        EXPECT_TRUE(testing_support::clickCloseButton(s));
        QTest::qWait(0);
        EXPECT_FALSE(s);
        EXPECT_EQ(messages.texts(), (QStringList{lacks, question}));
        EXPECT_EQ(stored(), "Asha");
    }
}

// A key whose box's column the row no longer holds (the rows were read
// after the column went from the file): told once, and the box shows again
// what the row holds, so that nothing stands in it that closing would drop
// without a word or a Save would not store.
TEST_F(EscapedErrors, AKeyWhoseFieldIsGoneIsToldAndTakenBackOutOfTheBox)
{
    QPointer<Profiles> s = static_cast<Profiles*>(host.open("Profiles"));
    ASSERT_TRUE(s);
    messages.clear();
    s->house->setFocus();
    QTest::keyClick(s->house, Qt::Key_5);
    ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(messages.texts()[0].contains("lacks the column House of the table Students"));
    EXPECT_EQ(s->house->text(), "");
    EXPECT_FALSE(s->control->isDirty());
    messages.clear();
    s->readsHouse = false;
    EXPECT_TRUE(testing_support::clickCloseButton(s));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
}

// A click raising an error that is no database error: shown once in the
// screen's error box, and the program goes on. Outside any screen (the main
// window's menu, the program itself) the box is headed with the program's
// name.
TEST_F(EscapedErrors, AnErrorThatIsNoDatabaseErrorIsShownOnceHeadedByWhereItCameFrom)
{
    QPointer<Profiles> s = static_cast<Profiles*>(host.open("Profiles"));
    ASSERT_TRUE(s);
    auto* fails = new QPushButton("Fails", s);
    fails->move(100, 60);
    fails->show();
    QObject::connect(fails, &QPushButton::clicked, s, [] { throw std::runtime_error("The list is out of step."); });
    // The main window is no screen, though it has a caption.
    window.setWindowTitle("Result Preparation");
    QAction* menuItem = window.menuBar()->addMenu("Tools")->addAction("Tidy");
    QObject::connect(menuItem, &QAction::triggered, &window, [] { throw std::out_of_range("No such exam"); });

    messages.clear();
    QTest::mouseClick(fails, Qt::LeftButton);
    EXPECT_EQ(messages.texts(),
              QStringList{"Profiles\nError No: -1\nError Description: The list is out of step."});
    messages.clear();
    // Chosen from the event loop, as a click on the menu triggers it.
    QMetaObject::invokeMethod(menuItem, &QAction::trigger, Qt::QueuedConnection);
    QTimer::singleShot(0, qApp, [] { throw std::runtime_error("The program's own step failed."); });
    QTest::qWait(0);
    const QString program = QCoreApplication::applicationName();
    EXPECT_EQ(messages.texts(), (QStringList{program + "\nError No: -1\nError Description: No such exam",
                                             program + "\nError No: -1\nError Description: The program's own step failed."}));

    // The program goes on: the screen still stores and closes.
    messages.clear();
    s->readsHouse = false;
    testing_support::typeInto(s->name, "Zara");
    EXPECT_TRUE(testing_support::clickCloseButton(s));
    EXPECT_EQ(stored(), "Zara");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
}

// A grid whose cells cannot be read (a column gone from the file since the
// program started) shows them empty and tells it once, after it was drawn,
// however often it is drawn again; reading the rows again (a later "Go")
// may tell it again. The other cells show what is stored.
TEST_F(EscapedErrors, AGridWhoseCellsCannotBeReadShowsThemEmptyAndTellsItOnce)
{
    QWidget screen;
    screen.setWindowTitle("Attendance");
    auto* control = new db::DataControl(&screen);
    control->setDatabase(database.get());
    control->setTable("Students");
    auto* model = new db::DataControlModel(control, &screen);
    model->setColumns({{"StudentName", "Name"}, {"House", "House"}});
    auto* grid = new QTableView(&screen);
    grid->resize(300, 100);
    control->refresh();
    grid->setModel(model);
    messages.clear();
    screen.show();
    for (int paint = 0; paint < 5; ++paint) {
        grid->viewport()->repaint();
        QTest::qWait(0);
    }
    ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(messages.texts()[0].startsWith("Attendance\nError No: 1\n"));
    EXPECT_TRUE(messages.texts()[0].contains("lacks the column House of the table Students"));
    EXPECT_EQ(model->index(0, 0).data().toString(), "Asha");
    EXPECT_EQ(model->index(0, 1).data().toString(), "");

    // Read again, told again, once.
    messages.clear();
    {
        const ui::UserAction go(true);
        control->refresh();
    }
    for (int paint = 0; paint < 3; ++paint) {
        grid->viewport()->repaint();
        QTest::qWait(0);
    }
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(" | ").toStdString();

    // A click whose own box told the failure, then the grid it reads again:
    // one box for the one click.
    messages.clear();
    auto* go = new QPushButton("Go", &screen);
    go->move(0, 150);
    go->show();
    QObject::connect(go, &QPushButton::clicked, &screen, [&] {
        ui::guarded("Attendance : GO", [&] { control->field("House"); });
        control->refresh();
    });
    QTest::mouseClick(go, Qt::LeftButton);
    for (int paint = 0; paint < 3; ++paint) {
        grid->viewport()->repaint();
        QTest::qWait(0);
    }
    ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(messages.texts()[0].startsWith("Attendance : GO\n"));
}

// One click whose steps fail on the same missing column (a cell stored
// first, then the print): one box; the next click tells it again.
TEST_F(EscapedErrors, OneFailureIsToldOnceInOneClick)
{
    QPointer<Profiles> s = static_cast<Profiles*>(host.open("Profiles"));
    ASSERT_TRUE(s);
    QObject::disconnect(s->print, nullptr, s, nullptr);
    QObject::connect(s->print, &QPushButton::clicked, s, [s] {
        ui::guarded("Profiles : Save", [s] { s->control->field("House"); });
        ui::guarded("Profiles : Print", [s] { s->control->field("House"); });
    });
    for (int click = 0; click < 2; ++click) {
        messages.clear();
        QTest::mouseClick(s->print, Qt::LeftButton);
        ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(" | ").toStdString();
        EXPECT_TRUE(messages.texts()[0].startsWith("Profiles : Save\n"));
    }
    s->readsHouse = false;
    EXPECT_TRUE(testing_support::clickCloseButton(s));
}

// An error raised while its message is up (the box's own events) gets no box
// of its own: one failure that repeats, as a window failing to draw itself
// would, never piles box upon box.
TEST_F(EscapedErrors, AnErrorWhileItsMessageIsUpIsNotShownAgain)
{
    auto* s = static_cast<Profiles*>(host.open("Profiles"));
    int shown = 0;
    ui::Messages::setHook([&](const ui::Message&) {
        ++shown;
        QTest::mouseClick(s->print, Qt::LeftButton);
        return ui::Answer::Ok;
    });
    QTest::mouseClick(s->print, Qt::LeftButton);
    EXPECT_EQ(shown, 1);
    // Once the message is answered, the next failure is shown again.
    QTest::mouseClick(s->print, Qt::LeftButton);
    EXPECT_EQ(shown, 2);
    ui::Messages::setHook({});
}

} // namespace
