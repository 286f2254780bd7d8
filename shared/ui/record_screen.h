#pragma once
#include "db/data_control.h"
#include "db/database.h"

#include <QString>
#include <functional>

class QLineEdit;

// What the record-by-record screens (one student of a class-section at a
// time, boxes bound to a data control) share: opening a class-section's rows,
// storing the current row, and a box that selects its text when entered.
namespace ui {

// Opens on `control` the rows of `table` whose ClassSec is `classSec`, in the
// order every per-student table shares (roll number, admission number, then
// the order the rows were added), and moves to the first. Throws db::Error.
void openClassRows(db::DataControl& control, db::Database& database, const QString& table, const QString& classSec);

// openClassRows for a screen's "Go": a failure shows the error box headed
// `heading`. Returns whether the class-section has rows (false after a
// failure too).
bool loadClassRows(db::DataControl& control, db::Database& database, const QString& table, const QString& classSec,
                   const QString& heading);

// Stores the current row of `control` as a screen's Save does, in one
// transaction: the row is first brought up to date (read as stored now, the
// edits the user typed put on it; refused when another window stored a
// different value in a field the user edited), then `write` runs: the
// screen's own computation, which works out the row's derived values (a
// total, a percent, points, the meetings) from the row as it now stands and
// sets them; then every field whose value differs from what is stored is
// written. So a save refreshes whatever its computation works out, and a
// stored derived value always equals what its stored sources give. What
// `write` sets is the program's work, not typed work: a rollback gives back
// only what the user typed. Stored, the row is read again: the screen shows
// it as stored now. A failure rolls back, shows the error box headed
// `heading` and returns false; the typed edits stay pending on the row.
// Without a current row it fails the same way. `write` may throw
// SaveRefused when the row as it now stands fails the screen's checks: the
// save then stores nothing and returns false without a box (the screen says
// why itself, after).
bool storeRow(db::DataControl& control, const QString& heading, const std::function<void()>& write = {});
// storeRow for a screen that reports failures in words of its own: throws
// db::Error (db::RowChanged when another window changed a field the user
// edited) and SaveRefused instead of showing the error box.
void writeRow(db::DataControl& control, const std::function<void()>& write = {});

// Thrown by a save's computation when the row it works on fails the screen's
// checks: nothing is stored.
struct SaveRefused {};

// Drops the edits of the current row that leave a field showing what it
// showed before (a list entry chosen again, a text typed and typed back), so
// that a save never counts as typed work a value the screen only showed.
void dropUnchangedEdits(db::DataControl& control);

// Whether `edit` leaves a field holding `held` as it was: the same text
// shown, or, where the field holds a number, the same number ("85", "85.0"
// and "085" are the 85 held; the column would store any of them as 85).
bool sameAsHeld(const QVariant& held, const QVariant& edit);

// Stores the edits pending on the current row of `rows` as leaving the row
// stores them: through `store` (the screen's own routine), or without it
// through the row's leave check. When that is refused while edits are left,
// asks "Discard the changes and go on?" and on Yes drops the edits. Returns
// whether nothing is pending now; false when the user keeps the edits, or
// when another window changed the row (the refusal said so and the row shows
// what is stored), and the action that leaves the row (a find, a walk over
// every student) does not happen.
bool storeOrDiscard(db::DataControl& rows, const std::function<bool()>& store = {});

// Makes `box` select its whole text whenever it takes the focus, so that
// typing replaces it.
void selectAllOnFocus(QLineEdit* box);

// Points out a box whose shown value needs the user's attention (a stored
// mark the screen would refuse if typed): a pink ground, and `why` as its
// tip. An empty `why` takes the mark away. The value itself is left alone.
void flagBox(QLineEdit* box, const QString& why);
// Whether flagBox has marked `box`.
bool isFlagged(const QLineEdit* box);

} // namespace ui

namespace ui {

// Shows "No student record found for the Class : <classSec>".
void showNoStudents(const QString& classSec);

// Tells, in the error box headed `heading`, that the class-section has no
// settings row of its own in ClassDetails (its name matched exactly): with no
// maxima to check marks against, a screen's "Go" loads nothing.
void showNoClassSettings(const QString& heading);

// The class-section a record screen's "Go" loaded, and the steps every such
// "Go" takes: a class-section that is not the user's to work on is refused
// first; then the edits of the student shown are stored (an unload would
// strand them; when they are refused the user may discard them and go on),
// and an empty class text names no class-section; then the screen's rows are
// opened.
class LoadedClass {
public:
    // `storePending` stores the pending edits of the student shown (true when
    // there were none or they were stored); `checkAccess` tells, and says so
    // to the user when not, whether the user may work on a class-section.
    LoadedClass(std::function<bool()> storePending, std::function<bool(const QString&)> checkAccess);

    // What a screen's "Go" does beyond the shared steps.
    struct Go {
        // Opens the class-section's rows; false when it has none (or they
        // could not be read).
        std::function<bool()> load;
        // Leaves the screen with nothing loaded and tells the user so.
        std::function<void()> noStudents;
        // For an empty class text, leaving the loaded class-section as it
        // was; without it `noStudents` (and nothing loaded).
        std::function<void()> noClass = {};
        // Shows the loaded rows; false when they cannot be worked on (the
        // screen then has nothing loaded).
        std::function<bool()> opened = {};
    };
    // Runs "Go" for `classSec`. True when it is loaded.
    bool go(const QString& classSec, const Go& steps);

    // Stores the pending edits (or, when they are refused, drops them if the
    // user says so), then moves `rows` to the roll typed.
    void findByRoll(db::DataControl& rows, const QString& typed);

    bool storePending() const { return storePending_(); }
    // Whether the loaded class-section may be stored (checked now).
    bool mayStore() const { return checkAccess_(name_); }

    const QString& name() const { return name_; }
    bool isEmpty() const { return name_.isEmpty(); }
    void clear() { name_.clear(); }

private:
    std::function<bool()> storePending_;
    std::function<bool(const QString&)> checkAccess_;
    QString name_;
};

} // namespace ui
