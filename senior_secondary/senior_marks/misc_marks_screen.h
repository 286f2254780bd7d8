#pragma once
#include "app/program_context.h"
#include "db/data_control.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>

namespace ui {
class Binder;
class RecordNavigator;
} // namespace ui

namespace senior {

// frmMiscSubjectMarksEntry11 "Form1": up to three misc subjects of each
// class-11 student, with their Term-1 and Term-2 marks and totals, one
// student of a class, section or stream at a time; and the list of them all.
class frmMiscSubjectMarksEntry11 : public QWidget {
    Q_OBJECT
public:
    // An empty context stands for Quellan's own context of class 11.
    explicit frmMiscSubjectMarksEntry11(app::Context context = {}, QWidget* parent = nullptr);

    QLabel* Label13;
    QComboBox *Combo4, *Combo5;   // class, stream
    QPushButton *Command3, *Command4;   // "GO", the hidden "Show Hide"
    // Identity: name, admission number, roll, class, stream, class name.
    QLineEdit *Text9, *Text10, *Text8, *Text2, *Text5, *Text6;
    std::array<QComboBox*, 3> subjects{};   // Combo1, Combo2, Combo3
    // Slot m (0-based): Term-1 at 3m, Term-2 at 3m+1, total at 3m+2
    // (Text13 ... Text21).
    std::array<QLineEdit*, 9> markBoxes{};
    QLabel* Label10;   // the maximum of a term
    QPushButton *Command1, *Command2;   // "Save", "Export to Word"
    db::DataControl* AdoStudentProfile11;
    db::DataControl* AdoSettings11;
    ui::RecordNavigator* navigator;   // AdoStudentProfile11's arrows

private:
    void go();            // Command3
    void showHide();      // Command4
    void save();          // Command1
    void exportToWord();  // Command2
    // Save's check, totals and count, then the store in one transaction;
    // false after the refusal or error message, the edits kept.
    bool storeChecked();
    bool leaveStudent();

    app::Context context_;
    ui::Binder* binder_ = nullptr;
    ui::Binder* settingsBinder_ = nullptr;
    bool loaded_ = false;
    QString classNo_, stream_;   // the selection the last GO loaded
    QList<QWidget*> panel_;
};

} // namespace senior
