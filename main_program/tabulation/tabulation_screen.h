#pragma once
#include "app/program_context.h"
#include "db/class_rows.h"
#include "db/data_control.h"
#include "tabulation/tabulation_rules.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <map>

namespace tabulation {

// "Print Tabulation Sheet": the user chooses a class-section and presses
// "Go"; the screen loads its settings row and the students of its five
// per-student tables, lists the students and shows the "Print" buttons of the
// class group: Command1/Command2 (one student / all students) for classes up
// to 8, Command14/Command15 for classes 9 and 10, all four for any other.
class Form25 : public QWidget {
    Q_OBJECT
public:
    explicit Form25(const app::Context& context, QWidget* parent = nullptr);

    std::map<int, QLabel*> Label1;   // Label1(9): the title
    QFrame* Shape5 = nullptr;
    QLabel *Label7 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label15 = nullptr;
    QLabel* Image1 = nullptr;
    ui::LockableCombo* Combo3 = nullptr;   // the class-section
    QComboBox* Combo1 = nullptr;           // the students of the loaded class-section
    QPushButton* Command13 = nullptr;      // "Go"
    QPushButton *Command1 = nullptr, *Command2 = nullptr;     // classes 6 to 8: one student, all students
    QPushButton *Command14 = nullptr, *Command15 = nullptr;   // classes 9 and 10: one student, all students
    QPushButton *Command19 = nullptr, *Command20 = nullptr;   // "Hide", "Show": never visible
    db::DataControl *AdoStudentProfile = nullptr, *AdoOriginalMarks = nullptr, *AdoConvertedMarks = nullptr,
                    *AdoGrades = nullptr, *AdoCoScholasticGrades = nullptr;

    void go();
    void hide_();   // the collapsed layout
    void show_();   // the expanded layout, buttons by class group

    // Moves the five per-student tables to the student named `SName` (the
    // chosen list entry when it is one, else the first name equal without
    // regard to case); tells the user and stands on the first when there is
    // none.
    bool GoToStudent(const QString& SName);

    // The sheet of the student chosen in Combo1 (Command1: classes 6 to 8,
    // Command14: classes 9 and 10), and of every student (Command2, Command15).
    void printStudent(SheetWriter writeSheet);
    void printClass(SheetWriter writeSheet);

    // The class-section the last "Go" loaded (empty when none is), and its maxima.
    const QString& loadedClass() const { return loadedClass_; }
    const ClassMaxMarks& maxima() const { return maxima_; }

    // What a print of the loaded class-section needs, read as stored now:
    // its settings row, subject count and the school's particulars. Nothing
    // (after one message) when the user may no longer work on it or its
    // settings cannot print.
    std::optional<SheetSources> printSources();
    // The five tables' rows of the loaded class-section, read afresh;
    // nothing after one message when they are not in step.
    std::optional<std::vector<db::StudentRows>> printRows(const QString& heading);

private:
    std::vector<db::DataControl*> perStudent() const;
    void unload();

    app::Context context_;
    QString loadedClass_;
    ClassMaxMarks maxima_;
};

} // namespace tabulation
