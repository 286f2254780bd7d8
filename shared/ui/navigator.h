#pragma once
#include "db/data_control.h"
#include "ui/binder.h"

#include <QPushButton>
#include <QVariant>
#include <QVector>
#include <QWidget>
#include <functional>

namespace ui {

// The navigation bar of a data control shown record by record: first,
// previous, next and last row, four buttons side by side filling the bar. It
// never moves before the first or past the last row: at either end the arrow
// does nothing. A move away from a row with unsaved edits goes through the
// data control's leave check, which may refuse it.
class RecordNavigator : public QWidget {
    Q_OBJECT
public:
    explicit RecordNavigator(db::DataControl* control, QWidget* parent = nullptr);
    QPushButton* MoveFirst;
    QPushButton* MovePrevious;
    QPushButton* MoveNext;
    QPushButton* MoveLast;
    // Runs before each arrow's move, which happens only when it returns true:
    // a screen settles there typed work the data control does not hold (a
    // new row typed into the boxes before it is stored).
    void setBeforeMove(std::function<bool()> check) { beforeMove_ = std::move(check); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Moves to the position `to` gives, worked out once beforeMove_ has run.
    void go(const std::function<int()>& to);
    db::DataControl* control_;
    std::function<bool()> beforeMove_;
};

// The text of a stored roll number as the screen shows it.
using RollText = std::function<QString(const QVariant&)>;

// The position of the first roll in `rolls` whose shown text reads as the
// number that `typed` begins with (an empty text reads 0), or -1.
int findRollPosition(const QVector<QVariant>& rolls, const QString& typed, const RollText& shown = displayText);

// "Find" by roll number: walks the rows of `control` from the first to the
// first row whose roll number (field "Roll", as `shown` gives its text) reads
// as the number `typed` begins with, and makes it current. The walk leaves
// the current row, so unsaved edits go through the leave check first; when
// it refuses, nothing more happens. Without a match shows "Record not found."
// (title "Information") and moves to the first row. Returns whether a row
// matched.
bool findByRoll(db::DataControl& control, const QString& typed, const RollText& shown = displayText);

} // namespace ui
