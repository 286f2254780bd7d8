#pragma once
// What a check of typed work on every screen of a program needs: the inputs a
// user can type into on a screen as it stands, a value typed into each as a
// user types it, and what the databases hold before and after. Shared by the
// typed-work tests of the three programs (library typed_input).
#include "db/database.h"
#include "ui/mdi.h"
#include "ui/messages.h"

#include <QMap>
#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

class QAbstractButton;
class QAbstractItemView;
class QWidget;

namespace typed_input {

// The inputs of `screen` a user can type into now, in the screen's own order:
// boxes, lists and multi-line boxes that are shown inside the window's
// visible part (not pushed out of sight), enabled and not read-only, and
// grids with an editable cell. Password boxes are left out, and so is every
// input whose object name is in `notTypedWork` (the lists that choose what
// to show, Find boxes).
QList<QWidget*> typable(QWidget* screen, const QStringList& notTypedWork);

// Types into `input`, as a user does with the keyboard, a value it does not
// show yet: "7" into a box (or "8" when it shows 7), another entry of a list
// (a list without entries as a box), "7" into a grid's first editable cell
// of its current row (its editor left open). Returns what the input shows
// afterwards.
QString typeInto(QWidget* input);

// Types `text` into `input` as a user does: the text of a box, an editable
// list or a multi-line box replaced key by key, the entry `text` of a list
// that takes no typing chosen, `text` typed into the editor of a grid's
// current cell (the first editable cell of its current row when that cell is
// not editable), its editor left open. Returns what the input shows afterwards.
QString typeInto(QWidget* input, const QString& text);

// What `input` shows now (a grid: its open editor, else its current cell).
QString shown(QWidget* input);

// The child of `screen` named `name`, of type T; a failure when there is none.
template <class T> T* child(QWidget* screen, const QString& name)
{
    T* w = screen->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << qPrintable(screen->objectName() + ": " + name);
    return w;
}

// The column of `grid` captioned `caption`; -1 when it has none.
int columnOf(QAbstractItemView* grid, const QString& caption);

// A name for `input` in failure messages: its object name and class.
QString describe(QWidget* input);

// Closes the child window showing `screen` as its close button does. Returns
// whether the window closed and the screen is gone.
bool closeWindow(QWidget* screen);

// Every stored value of every table of `database`, by "table/rowid/column".
using Snapshot = QMap<QString, QVariant>;
Snapshot snapshot(const db::Database& database);

// The cells of `after` whose value differs from `before` (added rows
// included), as "table/rowid/column=value".
QStringList changes(const Snapshot& before, const Snapshot& after);

// Whether one of the changed cells holds `typed` (as text, letter case
// ignored, or as the same number).
bool holds(const QStringList& changes, const QString& typed);

// What closing a screen with typed work does.
enum class Closing {
    Stores,   // stores it as leaving the row does and closes without a word
    Asks,     // stores nothing: asks the discard question first
};

// A screen of the table: how to reach its inputs and what they are.
struct Screen {
    QString name;                         // as the program's screen host opens it
    QString state;                        // a name for this state of the screen ("" for the only one)
    std::function<void(QWidget*)> reach;  // brings the screen to the state (e.g. "Go" on a class-section)
    QStringList notTypedWork;             // object names of inputs that are not typed work
    Closing closing = Closing::Stores;
    QStringList saidFirst = {};           // Closing::Asks: the messages of the refused Save before the question
};

// The test's name of a row: the screen's name and state, letters and digits only.
std::string rowName(const Screen& s);
void PrintTo(const Screen& s, std::ostream* os);

// Checks every typable input of `row`, each on a fresh opening of the screen
// from `host`: a value is typed, the window is closed as its close button
// does, and then either the window is gone and the `databases` hold the
// typed value (Closing::Stores), or the one question "<caption>: the changes
// were not saved. Close and discard them?" (default No) came, after the
// row's `saidFirst` messages, No kept the window with what was typed, and Yes
// then closed it with nothing stored (Closing::Asks). On a Closing::Stores
// screen its first input is tried once more while the file refuses every
// commit: closing shows the store's failure, no success, then the question;
// No keeps the window with what was typed and nothing stored, and once the
// file takes commits again closing stores it without a word.
// Reports failures through GoogleTest, naming the input.
// Fails too when the screen has no typable input. `messages` records and
// answers the messages (the test fixture's recorder).
void checkEveryInput(ui::ScreenHost& host, const Screen& row, const std::vector<const db::Database*>& databases,
                     ui::MessageRecorder& messages);

// Closing while another window has changed the row: on a Closing::Stores
// screen, a value typed into its first typable input (or the one named
// `input`) is stored once by closing (which shows the cell it goes to); then,
// on a new opening, a value is typed again, the same cell (each cell, where
// it went to several) is changed in `database` as another window would store
// it, and the window is closed. The store is refused: one message, in plain
// words without an error number, and no question; the window stays open on
// the row as stored now (the input shows the other window's value), and the
// next click closes it without a word, the other window's value kept.
void checkChangedRowOnClose(ui::ScreenHost& host, const Screen& row, const db::Database& database,
                            ui::MessageRecorder& messages, const QString& input = {});

// Where a screen stands: the row each of its data controls is on (position,
// count and rowid) and the current cell of each grid or list. A move changes
// it; a move that did not happen leaves it as it was.
QString standing(QWidget* screen);

// The inputs typed into and the texts typed, by object name; a grid's cell of
// its current row as "<grid>/<column caption>".
using Typing = QList<std::pair<QString, QString>>;

// A way a user leaves the row a screen shows for another: Next, Previous,
// First, Last, Find, Search, Add, "Go" on another class-section, another row
// of a list or grid.
struct Move {
    QString name;                          // in the test's reports
    std::function<void(QWidget*)> act;     // performs it as a user does
    // A click on a button: the object name of the button, which acted when
    // its clicked signal came (where the screen may stand as it stood).
    QString button = {};
    // What the move says itself when it goes on, its questions answered Yes
    // (a button's own "Are you sure" and its report).
    QStringList says = {};
    // The move writes over the stored value typed (a clear of every mark):
    // that it stored it first cannot be read back afterwards.
    bool overwrites = false;
};

// A click on the button `button` of `screen` as a user's mouse gives it: the
// button takes the focus where a click gives it the focus (a cell being typed
// in is left), then acts. Fails when it is not there to click.
void press(QWidget* screen, const QString& button);
// The move of a click on `button`.
Move pressing(const QString& name, const QString& button);
// The move of a click on the button `button` of the screen with the mouse:
// pressed and released over it, where the user sees it. It says `says`
// itself when it goes on (see Move).
Move clicking(const QString& button, const QStringList& says = {}, bool overwrites = false);
// The move of `text` put into the box `box` (a Find or Search box), then a
// click on `button`.
Move searching(const QString& name, const QString& box, const QString& text, const QString& button);

// What a move does with typed work.
enum class Moving {
    Stores,   // stores it through Save's checks and moves without a word
    Asks,     // stores nothing (only the screen's own buttons store): asks first
    Keeps,    // the work belongs to no row: the move happens, what was typed stays
};

// The moves of a screen, tried with typed work.
struct Moves {
    Screen screen;                 // reach: stands on a row with rows on either side
    std::vector<Move> moves;
    Moving moving = Moving::Stores;
    // What is typed: texts Save accepts (empty: a value the first typable
    // input does not show), and texts Save's checks refuse (empty: Save's
    // write itself fails, as on a disk that refuses it). "%1" in a text
    // stands for the number of the try (1, 2, ...), "%2" for it in two
    // digits (01, 02, ...), so that no try types what an earlier one stored.
    Typing typed = {};
    Typing refused = {};
    // Whether the moves are tried with an edit refused too, and with the
    // commit refused (a screen whose refusals are tried by tests of their own
    // says no).
    bool triesRefused = true;
    // Every push button the screen shows in its state is clicked with the
    // mouse as a move of its own too (a new button is not forgotten), but
    // those of `buttonsElsewhere` (tried by a row that types elsewhere);
    // what a button says itself, and whether it writes over what was typed,
    // by its object name.
    bool everyButton = false;
    QStringList buttonsElsewhere = {};
    QMap<QString, QStringList> buttonSays = {};
    QStringList buttonsOverwriting = {};
};

std::string rowName(const Moves& m);
void PrintTo(const Moves& m, std::ostream* os);

// Every screen with a grid a user can type into has a row that clicks every
// button of it (Moves::everyButton). The name of the screen of `row` where,
// brought to the row's state, it shows such a grid and no row of `rows` for
// that screen clicks every button; else an empty string.
QString gridWithoutItsButtons(ui::ScreenHost& host, const Moves& row, const std::vector<Moves>& rows,
                              ui::MessageRecorder& messages);

// The screen's Save button ("Save", "Save Marks", ...) where it shows one
// that can be clicked now, else null.
QAbstractButton* saveButton(QWidget* screen);

// Whether `m` tells of success ("... saved successfully", "Congratulation").
bool tellsSuccess(const ui::Message& m);

// Tries every move of `row`, each on a fresh opening of the screen from
// `host` brought to its state, with a value typed:
//  - Moving::Stores: the move stores the typed value in `databases` and
//    happens, without a word. Then again with an edit Save refuses: Save's
//    messages, then the one question "Discard the changes and go on?"
//    (default No); No leaves the screen where it was, showing what was typed,
//    nothing stored; Yes drops it, the move happens and nothing is stored.
//    Then again with the typed work Save accepts, while the file refuses
//    every commit (a full disk, a file made unchangeable): the store's
//    failure box, no success, then the question; No leaves the screen where
//    it was, showing what was typed, nothing stored; Save (where the screen
//    has one) shows its failure box alone and keeps it; once the file takes
//    commits again, Save (or, without one, the move) stores it, and the move
//    goes on without a word.
//  - Moving::Asks: the one question at once, No and Yes as above.
//  - Moving::Keeps: the move happens without a word, nothing is stored, and
//    the input still shows what was typed.
// A click on a button stands for the move where the screen may stand where
// it stood: the button acted (or did not, after No), and said what it says
// itself after the question. After a move that went on, closing the window
// has nothing to store or ask about (Keeps excepted). No move makes a grid
// warn about its cell editors. Failures are reported through GoogleTest,
// naming the move and the input.
void checkEveryMove(ui::ScreenHost& host, const Moves& row, const std::vector<const db::Database*>& databases,
                    ui::MessageRecorder& messages);

} // namespace typed_input
