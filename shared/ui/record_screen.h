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

// Runs `write` (which may set fields of the current row) and stores the row's
// edits in one transaction. A failure rolls back, shows the error box headed
// `heading` and returns false; the edits stay pending on the row. Without a
// current row it fails the same way.
bool storeRow(db::DataControl& control, const QString& heading, const std::function<void()>& write = {});

// Drops the edits of the current row that leave a field showing what it
// showed before (a list entry chosen again, a text typed and typed back), so
// that storing the row never writes back a value the screen only showed: one
// another screen has changed since stays as that screen stored it.
void dropUnchangedEdits(db::DataControl& control);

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
