#pragma once
#include "app/program_context.h"
#include "cce/field_names.h"
#include "report_cards/final_card.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

namespace ui {
class LockableCombo;
} // namespace ui
class QComboBox;

namespace secondary_cards {

// "Print Mark Slips and Report Cards": the screen from which the report cards
// and slips of a class-section of the secondary section are printed. "Go"
// loads the class-section (its students, class group and maximum marks) and
// shows the print buttons; each print reads the class-section's rows afresh.
class Form41 : public QWidget {
    Q_OBJECT
public:
    explicit Form41(const app::Context& context, QWidget* parent = nullptr);

    // Controls, named as the screen's design names them.
    QLabel *Label1, *Label2, *Label3, *Label4, *Label7, *Label8, *Label9, *Label10, *Label11, *Label15, *Label16;
    QFrame *Shape1, *Shape3, *Shape4, *Shape5;
    QGroupBox* Frame2;
    QRadioButton *Option3, *Option4;
    ui::LockableCombo* Combo3;   // class-section list
    QComboBox* Combo1;           // student list
    QPushButton* Command13;      // "Go"
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8, *Command9,
        *Command10, *Command11, *Command12, *Command14, *Command15;
    QPushButton *Command19, *Command20;   // "Hide" and "Show", never seen
    QLabel* Image1;

    // The class-section the last "Go" loaded ("" before), its class group and
    // the maximum marks of its six assessments (FA1MM … SA2MM).
    const QString& loadedClass() const { return loadedClass_; }
    report_cards::ClassGroup classGroup() const { return group_; }
    const std::array<double, 6>& maxMarks() const { return maxMarks_; }

    void go();
    void hidePrintControls();
    void showPrintControls();
    // Finds the student of `SName` (letter case ignored, nothing trimmed)
    // among the students of `cards`; shows "Record for selected student not
    // found." when there is none.
    std::optional<int> GoToStudent(const report_cards::ClassCards& cards, const QString& SName);
    // "Final Report Card [Student Copy]": the chosen student, and all students.
    void printStudentCopy();
    void printStudentCopyAll();
    // "Final Report Card [School Copy]": the chosen student, and all students.
    void printSchoolCopy();
    void printSchoolCopyAll();
    // "Term-1 Report Card": the chosen student, and all students.
    void printTerm1Card();
    void printTerm1CardAll();
    // "Print Blank Mark Slip": the class list of the loaded class-section.
    void printBlankSlip();
    void printAssessmentSlips(cce::Exam exam);
    void printTerm1Slips();

private:
    // Writes one student's card; false when a logo was missing.
    using CardWriter = std::function<bool(docs::Document&, const report_cards::ClassCards&, const db::StudentRows&)>;
    struct CardKind {
        report_cards::CardColumns columns;
        CardWriter write;
        printing::WholeClassRun run;
        QString single;   // the name of one student's card, before the class and the student
        // The message (and its title) when no student is chosen.
        QString noChoice = QStringLiteral("Select the student from the drop down.");
        QString noChoiceTitle = QStringLiteral("Caution");
        // A writer that also takes the item's place in the run (slips that
        // depend on their place on the page); used instead of `write` when set.
        std::function<bool(docs::Document&, const report_cards::ClassCards&, const db::StudentRows&, int)> writeAt{};
    };
    CardKind studentCopy() const;
    CardKind schoolCopy() const;
    CardKind term1Card() const;
    // The slips of an exam, or of Term 1, in the layout chosen at the press.
    CardKind assessmentSlips(cce::Exam exam) const;
    CardKind term1Slips() const;
    // The card of the student chosen in the list, and the cards of all students.
    void printChosen(const CardKind& kind);
    void printEveryone(const CardKind& kind);

    void setPrintControlsVisible(bool visible);
    // The class-section's rows read afresh for a print, or nothing after the
    // message that says why not.
    std::optional<report_cards::ClassCards> readCards(const report_cards::CardColumns& columns);

    app::Context context_;
    QString loadedClass_;
    report_cards::ClassGroup group_ = report_cards::ClassGroup::None;
    std::array<double, 6> maxMarks_{};
};

} // namespace secondary_cards
