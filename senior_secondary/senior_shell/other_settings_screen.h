#pragma once
#include "db/data_control.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <optional>

namespace ui {
class Binder;
}

namespace senior {

// frmOtherSettings11 "Attendance and Misc Subjects": the one Settings11 row,
// the default meetings of classes 11 and 12, the misc subjects class 11 may
// take and their maximum marks in a term.
class frmOtherSettings11 : public QWidget {
    Q_OBJECT
public:
    explicit frmOtherSettings11(QWidget* parent = nullptr);

    QLabel *Label1, *Label2, *Label3;   // the three headings
    QLineEdit *Text1, *Text2, *Text11, *Text5, *Text3, *Text6, *Text7, *Text8, *Text9, *Text10, *Text4;
    QPushButton* Command1;
    db::DataControl* AdoSettings11;

private:
    // Command1: checks and stores the row; `confirm` shows the success
    // message (a Save click does, closing does not). False when nothing was
    // stored (and a message said why).
    bool save(bool confirm = true);
    // Whether the settings row is shown (the table may hold none).
    bool showsRow() const;
    // Whether something typed waits to be stored: the edits of the row, or,
    // without a row, any text typed into a box.
    bool typedWork() const;
    QList<QLineEdit*> boxes() const;
    ui::Binder* binder_ = nullptr;
    // Why the row could not be read when the screen opened, if it could not.
    std::optional<db::Error> openFailure_;
};

} // namespace senior
