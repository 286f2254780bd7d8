#pragma once
#include <QPersistentModelIndex>
#include "db/data_control.h"
#include "db/table_model.h"
#include "ui/navigator.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

namespace ui {
class Binder;
}

namespace senior {

// frmSubjectSettings11 "Subject Settings": the register of class-11 subjects
// (id, name, theory and practical marks, separate pass). Subjects are added,
// edited and deleted one at a time; the grid lists them, read-only.
class frmSubjectSettings11 : public QWidget {
    Q_OBJECT
public:
    explicit frmSubjectSettings11(QWidget* parent = nullptr);

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5;
    QComboBox* Combo1;
    QPushButton *Command1, *Command5, *Command2, *Command3, *Command4;
    db::DataControl* AdoSubjectSettings11;
    ui::RecordNavigator* navigator;
    QTableView* DataGrid1;

private:
    enum class Mode { Browsing, Adding, Editing };
    void addSubject();      // Command1
    void editSubject();     // Command5
    void deleteSubject();   // Command2
    // Command3: the checks, then the store. `confirm` shows the success
    // message (a Save click does, leaving a row with edits does not).
    bool save(bool confirm = true);
    void showInGrid();      // Command4, run once at opening
    void setBoxesEnabled(bool enabled);
    void open();
    // Whether anything is typed for the new subject of "Add Subject".
    bool startedNewSubject() const;
    // Leaves the new subject of "Add Subject" for another row or another new
    // subject: what is typed goes through Save's checks; refused, it stays
    // unless the user discards it and goes on. True when the move may happen.
    // Edits of a stored subject go through the data control's leave check.
    bool leaveNewSubject();
    // Drops the new subject being typed: back to browsing after the last row.
    void dropNewSubject();
    // Marks the current row in the grid (none while a new subject is typed).
    void showCurrentInGrid();

    ui::Binder* binder_ = nullptr;
    db::DataControlModel* model_ = nullptr;
    // The grid's current cell before the last click or key moved it: a
    // move refused while a new subject is kept puts it back.
    QPersistentModelIndex before_;
    Mode mode_ = Mode::Browsing;
};

} // namespace senior
