#pragma once
#include "app/program_context.h"
#include "db/data_control.h"
#include "db/table_model.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

namespace senior {

// frmAttendance11 / frmAttendance12 "Attendance Class 11/12": the meetings,
// attendance and percent of both terms of the students of a class, section
// or stream, typed in a grid and stored at once; each term can be cleared.
class frmAttendance : public QWidget {
    Q_OBJECT
public:
    // An empty context stands for Quellan's own context of the class.
    explicit frmAttendance(int classLevel, app::Context context = {}, QWidget* parent = nullptr);
    int classLevel() const { return classLevel_; }

    QLabel *Label7, *Label17, *Label18, *Label1, *Label2, *Label3, *Label4, *Label5;
    QComboBox *Combo1, *Combo2;
    QPushButton *Command3, *Command1, *Command2, *Command4;
    db::DataControl* AdoStudentProfile;   // AdoStudentProfile11 / AdoStudentProfile12
    db::DataControl* AdoSettings11;
    QTableView* DataGrid1;
    db::DataControlModel* model() const { return model_; }

private:
    void go();         // Command3
    void showHide();   // Command4
    void clearTerm(int term);   // Command1, Command2
    bool commitCell(int row, const QString& field, const QVariant& value);

    int classLevel_;
    app::Context context_;
    db::DataControlModel* model_ = nullptr;
};

} // namespace senior
