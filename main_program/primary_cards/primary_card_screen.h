#pragma once
#include "app/program_context.h"
#include "primary_cards/primary_final_card.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <optional>

namespace ui {
class LockableCombo;
} // namespace ui
class QComboBox;

namespace primary_cards {

// "Primary : Report Cards / Grade Slips": the screen from which the report
// cards and grade slips of a primary class-section are printed. "Go" loads
// the class-section's students and shows the print panels; each print reads
// the class-section's rows afresh. The pre-primary program shows the same
// screen over its own classes.
class Form21 : public QWidget {
    Q_OBJECT
public:
    explicit Form21(const app::Context& context, QWidget* parent = nullptr);

    // Controls, named as the screen's design names them.
    QLabel *Label1_19, *Label1_0, *Label1_1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label10,
        *Label16;
    QFrame *Shape1, *Shape2, *Shape3, *Shape4;
    ui::LockableCombo* Combo1;   // class-section
    QComboBox* Combo2;           // exam
    QComboBox* Combo3;           // student, grade slips
    QComboBox* Combo4;           // student, report cards
    QPushButton* Command6;       // "Go"
    QPushButton *Command1, *Command4, *Command14, *Command15, *Command17, *Command18, *Command20;
    QPushButton *Command12, *Command13;   // "Hide" and "Show", never seen

    // The class-section the last successful "Go" loaded ("" before).
    const QString& loadedClass() const { return loadedClass_; }

    void go();
    void hidePanels();
    void showPanels();
    // The first student of `cards` whose name equals `SName` apart from letter
    // case (nothing trimmed); shows "Record for selected student not found."
    // when there is none.
    std::optional<int> GoToStudent(const PrimaryClassCards& cards, const QString& SName);
    // The final report card of the student of Combo4, and of all students.
    void printFinalCard();
    void printFinalCardsAll();
    // The Term-1 report card of the student of Combo4, and of all students.
    void printTerm1Card();
    void printTerm1CardsAll();
    // The grade slip of the exam of Combo2 for the student of Combo3, and for
    // all students; the blank slip of the class-section.
    void printGradeSlip();
    void printGradeSlipsAll();
    void printBlankSlip();

private:
    using CardWriter = std::function<bool(docs::Document&, const PrimaryClassCards&, const db::StudentRows&)>;
    // One card for the student of Combo4, or every student's card in one document.
    void printForStudent(const QString& heading, printing::WholeClassRun run, CardWriter write,
                         const QString& selectionTitle);
    // The document of the student named in `box`, the choices already checked.
    // `onlyAssessment` (1 to 6): a printout of that assessment alone, which
    // reads no other assessment's rows.
    void printChosen(const QString& heading, printing::WholeClassRun run, const QComboBox* box, const CardWriter& write,
                     int onlyAssessment = 0);
    void printForAll(const QString& heading, printing::WholeClassRun run, CardWriter write, int onlyAssessment = 0);
    void setPanelsVisible(bool visible);
    // The assessment of Combo2 (1..6), or 0 after "Select Exam from the list".
    int chosenExam();
    std::optional<PrimaryClassCards> readCards(const QString& heading, int onlyAssessment);

    app::Context context_;
    // The pre-primary program's copy of the screen: its own captions, and
    // cards signed without names.
    bool prePrimary_;
    QString loadedClass_;
};

} // namespace primary_cards
