#pragma once
#include "app/program_context.h"
#include "db/data_control.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <optional>

namespace ui {
class Binder;
}

namespace senior {

// The field a box of the result screen shows: boxes 1-108 the raw marks
// (18a + 6c + s: exam a, part c, slot s), boxes 109-156 the term sums and
// verdicts (108 + 24(t-1) + 6c + s: term t, column TH, PR, TT, Result).
QString resultBoxField(int box);

// frmReportcards11 "Result and Report Cards [Class 11]" / frmReportCards12
// "Result and Report Cards - Class 12": the students of a class, section or
// stream one at a time with every raw mark, the term sums, verdicts and
// remarks; "Prepare Result" works out and stores the shown student's.
class frmReportCards : public QWidget {
    Q_OBJECT
public:
    // An empty context stands for Quellan's own context of the class.
    explicit frmReportCards(int classLevel, app::Context context = {}, QWidget* parent = nullptr);
    int classLevel() const { return classLevel_; }

    // The student on show, for the actions on that student (the report
    // cards): the class, the admission number, and the current rows of the
    // three tables and of Settings11. None until a "GO" found students, or
    // when the three rows are not one student's.
    struct ShownStudent {
        int classLevel;
        QString admNo;
        const db::DataControl *profile, *marks, *results, *settings;
    };
    std::optional<ShownStudent> shownStudent() const;

    QLabel *Label13, *Label17, *Label18;
    QComboBox *Combo1, *Combo2;
    QPushButton* Command3;   // GO
    QPushButton* Command1;   // Show Hide, never shown
    // Particulars: name, class, stream, admission number, roll, class name.
    QLineEdit *Text24, *Text21, *Text20, *Text23, *Text22, *Text19;
    std::array<QLineEdit*, 157> Text1{};   // boxes 1-156 (0 unused)
    std::array<QLabel*, 13> Label10{};     // subject names 1-12 (0 unused)
    QLabel *Label8, *Label9, *Label11, *Label12;
    // Prepare Result; the Term-1 and Term-2 report cards (left disabled
    // here: the cards connect and enable them); First, Previous, Next, Last.
    QPushButton *Command8, *Command2, *Command9, *Command7, *Command6, *Command5, *Command4;
    QFrame* Shape1;
    db::DataControl *AdoOriginalMarks, *AdoWeightageMarks, *AdoStudentProfile, *AdoSettings11;

signals:
    // A "GO", a move or a prepared result changed what is shown.
    void studentShown();

private:
    void go();            // Command3
    void showHide();      // Command1
    void move(int to);    // the lead list to `to` (clamped), the others after it
    void prepareResult(); // Command8
    void follow();        // profile and results rows to the lead's student

    int classLevel_;
    app::Context context_;
    bool loaded_ = false;   // the last "GO" read its three lists
    ui::Binder *marksBinder_ = nullptr, *resultsBinder_ = nullptr;
    QList<QWidget*> studentSet_;
};

} // namespace senior
