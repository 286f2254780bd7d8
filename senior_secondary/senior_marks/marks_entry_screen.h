#pragma once
#include "app/program_context.h"
#include "db/data_control.h"
#include "senior_marks/marks_rules.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>

namespace ui {
class Binder;
}

namespace senior {

// frmOriginalMarksEntry11 "Main Subjects Marks Entry Form 11" /
// frmOriginalMarksEntry12 "Main Subjects Marks Entry Form 12": the theory and
// practical marks of one exam, one student of a class, section or stream at a
// time, held against the maxima of each slot's subject.
class frmOriginalMarksEntry : public QWidget {
    Q_OBJECT
public:
    // An empty context stands for Quellan's own context of the class.
    explicit frmOriginalMarksEntry(int classLevel, app::Context context = {}, QWidget* parent = nullptr);
    int classLevel() const { return classLevel_; }

    // Totals the shown student's marks into the row and checks each mark
    // against its maximum: `check` holds the totals and one message per mark
    // above its maximum (shown by the caller); true when none is and every
    // box holds a number or nothing.
    bool CheckEntry(MarkCheck& check);
    // The exam code the last accepted "Go" loaded ("FA1" ...), empty before.
    const QString& ExamPrefix() const { return examPrefix_; }

    QComboBox *Combo1, *Combo3, *Combo2;
    QPushButton *Command1, *Command10;
    QLabel *Label46, *Label13;
    // Identity: name, admission number, roll, class, stream, class name.
    QLineEdit *Text24, *Text23, *Text22, *Text21, *Text20, *Text19;
    // Slot s (0-based): name label, maxima labels and boxes theory,
    // practical, total.
    std::array<QLabel*, 6> nameLabels{};
    std::array<QLabel*, 18> maxLabels{};   // Label23 ... Label40
    std::array<QLineEdit*, 18> markBoxes{};
    QPushButton *Command6, *Command5, *Command3, *Command4, *Command2, *Command7, *Command8, *Command9;
    db::DataControl* AdoOriginalMarks;   // AdoOriginalMarks11 / AdoOriginalMarks12

private:
    void go();           // Command1
    void showHide();     // Command10
    void FillMaxMarks(const QString& examText);
    void move(int to);   // clamped to the list, then the maxima
    void saveMarks();    // Command2
    void resetMarks();   // Command7
    void exportMarks();  // Command8
    void printCard();    // Command9
    // The check and totals of Save Marks, then the store (one transaction);
    // false after the refusal message, the edits kept.
    bool storeChecked();
    bool leaveStudent();
    QStringList maxima() const;

    int classLevel_;
    app::Context context_;
    ui::Binder* binder_ = nullptr;
    bool loaded_ = false;
    QString examPrefix_;
    QString classNo_, stream_;   // the list the last accepted "Go" loaded
    QList<QWidget*> marksSet_;
};

} // namespace senior
