#pragma once
#include "db/data_control.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace ui {
class Binder;
}

namespace shell {

// Form8 "School Information": the administrator edits the one SchoolInfo row.
// The programs take the particulars at their next start.
class Form8 : public QWidget {
    Q_OBJECT
public:
    explicit Form8(QWidget* parent = nullptr);

    QLabel* Label1;   // the title band
    QGroupBox *Frame1, *Frame2, *Frame3;   // basic information, houses, attendance
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text14, *Text6, *Text7, *Text18, *Text15;
    QComboBox* Combo2;
    QLineEdit *Text8, *Text9, *Text10, *Text11, *Text16, *Text17;
    QLineEdit *Text12, *Text13;
    QPushButton* Command1;
    db::DataControl* AdoSchoolInfo;

private:
    // Stores what was typed; `confirm` shows the success message (Save's
    // button does, a close does not). Whether it stored.
    bool save(bool confirm);
    // Each box (or the session combo) with its column, in binding order.
    std::vector<std::pair<QWidget*, QString>> boxes_;
    ui::Binder* binder_ = nullptr;
};

} // namespace shell
