#pragma once
#include "db/data_control.h"

#include <QPushButton>
#include <QWidget>

namespace coscholastic {

// The navigation bar of a record-by-record screen: first, previous, next and
// last row of a data control. It never moves before the first or past the
// last row. A move away from a row with unsaved edits goes through the data
// control's leave check, which may refuse it.
class RecordNavigator : public QWidget {
    Q_OBJECT
public:
    RecordNavigator(db::DataControl* control, QWidget* parent = nullptr);
    QPushButton* MoveFirst;
    QPushButton* MovePrevious;
    QPushButton* MoveNext;
    QPushButton* MoveLast;

private:
    void go(int position);
    db::DataControl* control_;
};

} // namespace coscholastic
