#pragma once
#include "app/program_context.h"
#include "db/data_control.h"
#include "senior_students/profile_export.h"
#include "ui/navigator.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace ui {
class Binder;
}

namespace senior {

// frmStudentProfile11 "Student Profile 11" / frmStudentProfile12 "Student
// Profile Class 12": the personal particulars of the students of a class,
// section or stream, one at a time, with the spreadsheet export.
class frmStudentProfile : public QWidget {
    Q_OBJECT
public:
    // An empty context stands for Quellan's own context of the class.
    explicit frmStudentProfile(int classLevel, app::Context context = {}, QWidget* parent = nullptr);
    int classLevel() const { return classLevel_; }

    QLabel *Label13, *Label16;
    QComboBox *Combo1, *Combo2;
    QPushButton *Command3, *Command4, *Command1, *Command2;
    // Identity (read-only) and particulars.
    QLineEdit *Text9, *Text10, *Text8, *Text2, *Text5, *Text6, *Text11, *Text7, *Text12, *Text13, *Text15, *Text4,
        *Text3, *Text1;
    QPlainTextEdit* Text14;
    QComboBox *Combo6, *Combo7, *Combo4;
    db::DataControl* AdoStudentProfile;   // AdoStudentProfile11 / AdoStudentProfile12
    ui::RecordNavigator* navigator;

private:
    void go();         // Command3
    void showHide();   // Command4
    void setParticularsVisible(bool visible);
    void save();       // Command1
    void exportProfiles();   // Command2
    // Stores the shown student's edits (one transaction); false after the
    // error box, the edits kept.
    bool storeCurrent();

    int classLevel_;
    app::Context context_;
    ui::Binder* binder_ = nullptr;
    bool loaded_ = false;
    ProfileFilter filter_;   // the list "GO" loaded
    QList<QWidget*> particulars_;
};

} // namespace senior
