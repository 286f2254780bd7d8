#pragma once
#include "app/program_context.h"
#include "db/data_control.h"
#include "senior_students/senior_register.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace ui {
class Binder;
}

namespace senior {

// frmStudentEntry11 "Student Entry 11" / frmStudentEntry12 "Student Entry
// Class 12": the register of a class, one student at a time in roll order,
// with add, save, delete, delete all and search; class 12 also imports every
// class-11 student. Each student's rows are found by the admission number.
class frmStudentEntry : public QWidget {
    Q_OBJECT
public:
    // An empty context stands for Quellan's own context of the class.
    explicit frmStudentEntry(int classLevel, app::Context context = {}, QWidget* parent = nullptr);
    int classLevel() const { return classLevel_; }

    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text6;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6, *Combo7, *Combo8;
    QLabel *Label16, *Label17;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8, *Command9,
        *Command10;
    // The register (its current row is the student shown), the raw-marks and
    // result rows of the class, and the subject list.
    db::DataControl *AdoStudentProfile, *AdoOriginalMarks, *AdoWeightageMarks, *AdoSubjectSettings;

    bool isAdding() const { return adding_; }

private:
    void load();
    void EnableEntryBoxes();
    void showCount();
    void add();          // Command5
    // Command7: the checks, then the three rows in one transaction. `confirm`
    // shows the success message (a Save click; not a move away from edits).
    bool save(bool confirm = true);
    void deleteOne();    // Command6
    void deleteAll();    // Command9
    void search();       // Command8
    void import();       // Command10 (class 12)
    // Leaves the student shown for a move, a search, another Add or the
    // import: a new student typed or edits of a stored one go through Save's
    // checks; refused, they stay unless the user discards them and goes on.
    // A new student with nothing typed is only dropped.
    bool leaveStudent();
    // Whether typed work waits: a new student with something typed, or edits
    // of the student shown.
    bool hasTypedWork() const;
    // Drops what is typed: a new student's boxes, or the edits of a stored one.
    void discardTypedWork();
    // Whether anything was typed for the student being added.
    bool startedNewStudent() const;
    void reload(const QString& showAdmNo);
    void noteHeldStudent();
    QComboBox* subjectBox(int s) const;

    int classLevel_;
    app::Context context_;
    bool adding_ = false;
    QString heldAdmNo_;   // the shown student's admission number as stored
    ui::Binder* binder_ = nullptr;
};

} // namespace senior
