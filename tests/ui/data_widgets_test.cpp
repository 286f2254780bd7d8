// Widgets over a data control: bound boxes, the navigation bar and "Find" by
// roll number, on a real SQLite table.
#include "db/data_control.h"
#include "db/schema.h"
#include "ui/binder.h"
#include "ui/messages.h"
#include "ui/navigator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// Readable failure output for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Each test starts from a new file with the same four students, and the control stands on the
// first. The tests rely on positions following the order of insertion: Asha 0, Bela 1, Chet 2, Dev
// 3. Adding or reordering rows here changes the positions and the Find results expected below.
class DataWidgets : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        database = std::make_unique<db::Database>(dir.filePath("t.db"), true);
        db::createTable(*database,
                        {"Students",
                         {db::text("StudentName"), db::text("ClassSec"), db::number("Roll"), db::number("Mark"),
                          db::text("Address"), db::integer("Present")},
                         {}});
        // The gaps are deliberate: Bela has no address, Chet has no mark, and Dev's roll is text
        // in a number column, which the Find tests need as a roll that reads 0.
        const QVariantList rows[] = {{"Asha", "9-A", 1, 12.5, "Hill Road", 1},
                                     {"Bela", "9-A", 2, 40, QVariant(), 0},
                                     {"Chet", "9-A", 7, QVariant(), "Lake View", 1},
                                     {"Dev", "9-A", "x", 3, QVariant(), 0}};
        for (const auto& r : rows)
            database->exec("INSERT INTO Students (StudentName, ClassSec, Roll, Mark, Address, Present) "
                           "VALUES (?,?,?,?,?,?)",
                           r);
        control.setDatabase(database.get());
        control.setTable("Students", {}, {}, "rowid");
        control.refresh();
    }
    // Reads the file itself, past the control, so a pending edit does not show here. The name is
    // bound as a value, but the column is joined into the SQL and must be a plain column name.
    // After a rename has been stored, the row is found by its new name only.
    QString stored(const QString& name, const QString& column)
    {
        return database->scalar("SELECT " + column + " FROM Students WHERE StudentName = ?", {name}).toString();
    }
    // Members are destroyed in reverse order: the control, which was given a bare pointer to the
    // database, goes before the database, and the database before the directory that holds its
    // file.
    QTemporaryDir dir;
    std::unique_ptr<db::Database> database;
    db::DataControl control;
    ui::MessageRecorder messages;
};

// ---- Binder -------------------------------------------------------------------

TEST_F(DataWidgets, BoundWidgetsShowTheCurrentRowAndFollowTheCursor)
{
    QWidget form;
    auto* name = new QLineEdit(&form);
    auto* mark = new QLabel(&form);
    auto* address = new QPlainTextEdit(&form);
    auto* present = new QCheckBox(&form);
    auto* cls = new QComboBox(&form);
    cls->addItems({"9-A", "9-B"});
    ui::Binder binder(&control);
    binder.bind(name, "StudentName");
    binder.bind(mark, "Mark");
    binder.bind(address, "Address");
    binder.bind(present, "Present");
    binder.bind(cls, "classsec");   // field names ignore letter case

    // No cursor move comes between binding and these checks, so bind() itself must fill each
    // widget from the current row.
    EXPECT_EQ(name->text(), "Asha");
    EXPECT_EQ(mark->text(), "12.5");
    EXPECT_EQ(address->toPlainText(), "Hill Road");
    EXPECT_TRUE(present->isChecked());
    EXPECT_EQ(cls->currentText(), "9-A");

    control.moveNext();
    EXPECT_EQ(name->text(), "Bela");
    EXPECT_EQ(mark->text(), "40") << "a whole number shows without decimals";
    EXPECT_EQ(address->toPlainText(), "") << "a missing value shows empty";
    EXPECT_FALSE(present->isChecked());
    // Chet's missing mark must clear the label; the 40 of the row before may not stay in it.
    control.moveNext();
    EXPECT_EQ(mark->text(), "");
    EXPECT_FALSE(control.isDirty()) << "showing a row edits nothing";
}

TEST_F(DataWidgets, WhatTheUserTypesGoesIntoTheRowBufferAndIsStoredOnlyByUpdate)
{
    QWidget form;
    auto* name = new QLineEdit(&form);
    auto* address = new QPlainTextEdit(&form);
    auto* present = new QCheckBox(&form);
    ui::Binder binder(&control);
    binder.bind(name, "StudentName");
    binder.bind(address, "Address");
    binder.bind(present, "Present");

    // With the old name selected, the typed keys replace it; otherwise they would be added to the
    // Asha already in the box.
    name->selectAll();
    QTest::keyClicks(name, "Asha Rao");
    // These two widgets are changed from code rather than by keys, and the binder must still carry
    // the change into the row buffer.
    address->setPlainText("Hill Road\nNorth");
    present->setChecked(false);
    EXPECT_EQ(control.text("StudentName"), "Asha Rao");
    EXPECT_EQ(control.text("Address"), "Hill Road\nNorth");
    EXPECT_EQ(control.field("Present").toInt(), 0);
    // The file still knows the row as Asha with the old address. Once update() has run, the same
    // row has to be looked up as Asha Rao.
    EXPECT_EQ(stored("Asha", "Address"), "Hill Road");

    control.update();
    EXPECT_EQ(stored("Asha Rao", "Address"), "Hill Road\nNorth");
    EXPECT_EQ(stored("Asha Rao", "Present"), "0");

    // A value set by the program reaches the bound box.
    control.setField("StudentName", "Asha R.");
    EXPECT_EQ(name->text(), "Asha R.");
}

// ---- RecordNavigator ----------------------------------------------------------

TEST_F(DataWidgets, TheNavigatorStaysAtEitherEndAndAsksTheLeaveCheckOnlyWhenItMoves)
{
    int checks = 0;
    bool allow = true;
    // Stands in for a screen's check: it stores the pending edit and lets the move go on, or
    // refuses it, and counts how often it was asked.
    control.setLeaveCheck([&] {
        ++checks;
        if (allow) control.update();
        return allow;
    });
    ui::RecordNavigator bar(&control);
    bar.resize(400, 30);
    bar.show();
    // The bar is 400 wide, so each button gets 100, and MoveNext, third from the left, starts at
    // 200.
    EXPECT_EQ(bar.MoveNext->geometry(), QRect(200, 0, 100, 30)) << "four equal parts of the bar";

    bar.MoveLast->click();
    EXPECT_EQ(control.position(), 3);
    control.setField("Mark", 9);
    bar.MoveNext->click();   // past the last row: nothing
    EXPECT_EQ(control.position(), 3);
    // Still 0 although MoveLast went from row 0 to row 3: that row had no pending edit, so there
    // was nothing to ask. The press past the end did not ask either, even with Mark edited.
    EXPECT_EQ(checks, 0);
    EXPECT_TRUE(control.isDirty());

    allow = false;   // the check refuses: the row stays, its edit pending
    bar.MovePrevious->click();
    EXPECT_EQ(control.position(), 3);
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(control.isDirty());

    allow = true;
    bar.MoveFirst->click();
    EXPECT_EQ(control.position(), 0);
    EXPECT_EQ(checks, 2);
    // The 9 reached the file through the update() inside the check, which ran before the cursor
    // left Dev's row.
    EXPECT_EQ(stored("Dev", "Mark"), "9");
    bar.MovePrevious->click();   // before the first row: nothing
    EXPECT_EQ(control.position(), 0);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// ---- Find by roll number ------------------------------------------------------

TEST_F(DataWidgets, FindMovesToTheFirstRollThatReadsAsTheTypedNumber)
{
    // The typed text is compared as a number, not as text: "07" reads 7 and "2abc" reads 2, while
    // "70" must not match roll 7. "abc" reads 0 and so finds Dev, whose roll "x" also reads 0.
    const struct {
        const char* typed;
        const char* found;   // nullptr: "Record not found." and the first row
    } cases[] = {{"7", "Chet"},   {"07", "Chet"}, {"2abc", "Bela"},
                 {" 1", "Asha"},  {"", "Dev"},   // a roll that is not a number reads 0, as an empty box does
                 {"70", nullptr}, {"abc", "Dev"}};
    for (const auto& c : cases) {
        // Starting on Chet makes a result on Asha or Dev proof of a real move, including the
        // return to the first row when nothing is found.
        control.moveTo(2);
        messages.clear();
        const bool found = ui::findByRoll(control, c.typed);
        EXPECT_EQ(found, c.found != nullptr) << c.typed;
        if (c.found) {
            EXPECT_EQ(control.text("StudentName"), c.found) << c.typed;
            EXPECT_TRUE(messages.texts().isEmpty()) << c.typed;
        } else {
            EXPECT_EQ(control.text("StudentName"), "Asha") << c.typed;
            ASSERT_EQ(messages.texts(), QStringList{"Record not found."}) << c.typed;
            EXPECT_EQ(messages.last().title, "Information");
        }
    }
    // The screen decides how a stored roll reads: here one that is not a
    // number shows (and reads) as 99.
    auto shown = [](const QVariant& roll) { return roll.toString() == "x" ? QString("99") : ui::displayText(roll); };
    EXPECT_TRUE(ui::findByRoll(control, "99", shown));
    EXPECT_EQ(control.text("StudentName"), "Dev");
    // With this reading "x" counts as 99, so no roll reads 0 any more and the empty text finds
    // nothing, unlike in the table above, where it found Dev.
    EXPECT_EQ(ui::findRollPosition({1, 2, 7, "x"}, "", shown), -1);
}

TEST_F(DataWidgets, FindLeavesTheCurrentRowThroughTheLeaveCheck)
{
    bool allow = false;
    control.setLeaveCheck([&] {
        if (allow) control.update();
        return allow;
    });
    // The pending edit is what brings the leave check into play.
    control.setField("Mark", 99);
    EXPECT_FALSE(ui::findByRoll(control, "7"));
    EXPECT_EQ(control.text("StudentName"), "Asha");
    EXPECT_TRUE(messages.texts().isEmpty()) << "the refusing check speaks for itself";
    // Roll 70 does not exist, yet "Record not found." stays away: the refusal ends the search
    // before its result is told.
    EXPECT_FALSE(ui::findByRoll(control, "70"));
    EXPECT_TRUE(messages.texts().isEmpty());

    // The walk from the first row leaves the row shown even when it finds it.
    allow = true;
    EXPECT_TRUE(ui::findByRoll(control, "1"));
    EXPECT_EQ(control.text("StudentName"), "Asha");
    EXPECT_EQ(stored("Asha", "Mark"), "99");
}

} // namespace
