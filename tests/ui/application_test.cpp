// An error that a click, a typed key or a close lets escape from a screen is
// shown once and the program goes on: the screen still answers afterwards,
// and a close that failed leaves the window open with what it holds.
#include "db/data_control.h"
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
        {"a close",
         [](Profiles& s) {
             testing_support::typeInto(s.name, "Bina");
             EXPECT_FALSE(testing_support::clickCloseButton(&s));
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
        if (QString(c.action) == "a close") {
            EXPECT_EQ(s->name->text(), "Bina");
        }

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
