#pragma once
#include "primary_entry/assessment_rows.h"
#include "primary_entry/grading_layouts.h"
#include "app/program_context.h"
#include "ui/record_screen.h"
#include "ui/binder.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <map>

namespace primary {

// A primary grading screen: for one student of a class-section at a time, a
// grid of grade boxes, one row per indicator of its area and one column per
// assessment, each box bound to the student's row in that assessment's table.
// The six screens (Form14 English .. Form19 personality development) are this
// one class built from their area's layout; both programs show them, each on
// its own database with its own class list and grade codes.
class GradingScreen : public QWidget {
    Q_OBJECT
public:
    GradingScreen(Area area, app::Context context, QWidget* parent = nullptr);

    Area area() const { return area_; }
    const GradingLayout& layout() const { return layoutOf(area_); }
    // The class-section "Go" loaded; empty while nothing is shown.
    const QString& loadedClass() const { return loaded_.name(); }
    db::DataControl* AdoPrimaryEva(int k) const { return rows_.control(k); }
    // The grade box of indicator row `row` in assessment k.
    QComboBox* gradeBox(int k, int row) const { return Combo1.at(primary::gradeBox(k, row)); }

    std::map<int, QComboBox*> Combo1;   // 0 the class-section list, then the grade boxes
    std::map<int, QLabel*> Label1;
    QLineEdit* Text1;                   // name
    QLineEdit* Text2;                   // roll number
    QLineEdit* Text3;                   // admission number
    QLineEdit* Text4;                   // roll number to find
    QPlainTextEdit* Text5 = nullptr;    // general remarks, term 1 (personality development)
    QPlainTextEdit* Text6 = nullptr;    // general remarks, term 2
    QPushButton* Command1;              // "Go"
    QPushButton *Command2, *Command3, *Command4, *Command5;   // "<<", "<", ">", ">>"
    QPushButton* Command6;              // "Find"
    QPushButton* Command7;              // "Connect Combo with Database" (never shown)
    QPushButton* Command8;              // "Save"
    QPushButton* Command9;              // "Hide" (never shown)
    QPushButton* Command10;             // "Show" (never shown)
    QPushButton* Command11;             // "Clear All"
    QFrame *Shape1, *Shape2, *Shape3;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void go();
    void bind();
    void setWorkingControlsVisible(bool visible);
    void moveTo(int position);
    void find();
    void save();
    void clearAll();
    // Stores the edits of the student shown (leaving it); true when there was
    // nothing to store or it was stored.
    bool storePending();
    // Before a move: stores the edits, or drops them when they are refused
    // and the user says so. True when the move may go on.
    bool leaveStudent();
    // Stores the six rows' edits in one transaction, if the user may still
    // work on the class-section loaded and the rows are one student's.
    bool store();
    // Whether every position of the six tables held is one student's; says
    // so, naming the student, when not.
    bool inStep();
    std::vector<QWidget*> workingControls() const;

    Area area_;
    app::Context context_;
    AssessmentRows rows_;
    std::array<ui::Binder*, kAssessments> binders_;
    ui::LoadedClass loaded_{[this] { return storePending(); }, [this](const QString& c) { return context_.checkClassAccess(c); }};
};

} // namespace primary
