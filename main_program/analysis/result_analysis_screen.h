#pragma once
#include "analysis/analysis_rules.h"
#include "app/program_context.h"
#include "db/data_control.h"
#include "ui/widgets.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <map>

namespace analysis {

// "Result Analysis": for the class-section "Go" loaded, the number of
// students at each grade in each subject for one assessment or aggregate,
// each subject's score, and the grid printed as a document.
//
// The grid: Text1(9(s-1)+g) holds the count of grade g in subject row s,
// Text1(63+s) the row's score (with its tooltip); Label1(76) names the
// analysis, Label1(78) heads the subject column, Label1(79..85) name the
// subjects, Label1(86..94) head the grade columns and Label1(75) the score
// column.
class Form44 : public QWidget {
    Q_OBJECT
public:
    explicit Form44(const app::Context& context, QWidget* parent = nullptr);

    std::map<int, QLabel*> Label1;     // 9 title, 75..94 the grid's headings and captions
    std::map<int, QLineEdit*> Text1;   // 1..70 count and score cells (locked)
    QLabel* Label7;                    // "Class:"
    QFrame* Shape2;
    ui::LockableCombo* Combo1;         // class-section
    QPushButton* Command10;            // "Go"
    QPushButton *Command2, *Command3, *Command4, *Command5, *Command6, *Command7;   // the assessments
    QPushButton *Command11, *Command12, *Command13, *Command14, *Command15;          // terms and aggregates
    QPushButton* Command8;             // "Print"
    QPushButton* Command9;             // "Close"
    QPushButton* Command1;             // "Calc Total" (never shown)
    QPushButton* Command16;            // "Hide" (never shown)
    QPushButton* Command17;            // "Show" (never shown)
    db::DataControl* Adodc1;           // the loaded class-section's Grades rows

    // The button of an analysis by its control name ("Command3" …).
    QPushButton* analysisButton(const QString& control) const;
    // The class-section "Go" loaded last, as its settings row names it ("" when
    // none is loaded).
    const QString& loadedClass() const { return loaded_.classSec; }
    // What the grid shows now, with the loaded class-section's subject rows.
    GridTexts gridTexts() const;

    void go();
    void analyse(const Button& button);
    void calcTotal();
    void print();
    void hideGrid();
    void showGrid();

private:
    struct Loaded {
        QString classSec;
        std::array<QString, kSlots> subjects;
        int totalSubjects = 0;
        QString classTeacher;
    };
    void setGridVisible(bool visible);
    void showTexts(const GridTexts& grid);
    void closeScreen();

    app::Context context_;
    Loaded loaded_;
};

} // namespace analysis
