/*
 * Runs the screen that prints a class-section's report cards and grade slips. go() reads the
 * students, fills both student boxes, remembers the class-section in loadedClass_ and shows the
 * print panels; the print handlers do nothing while loadedClass_ is empty. Report cards and grade
 * slips pass through printChosen() for one student or printForAll() for the class, which check
 * access, read the cards through readCards() and hand a writer function to the printing code. The
 * blank slip needs no grades and reads its list itself.
 */
#include "primary_cards/primary_card_screen.h"

#include "app/class_combo.h"
#include "db/class_rows.h"
#include "primary_cards/grade_slip.h"
#include "printing/whole_class.h"
#include "report_cards/final_card.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QComboBox>

namespace primary_cards {

namespace {

// These headings go to the error boxes, one for each task, so that a failure tells the user what
// was being done.
const QString kGoHeading = QStringLiteral("Primary - Report Cards : Connect Class and Database");
const QString kFinalHeading = QStringLiteral("Primary - Report Cards : Print Final Card");
const QString kTerm1Heading = QStringLiteral("Primary - Report Cards : Print Term-1");
const QString kSlipHeading = QStringLiteral("Primary - Report Cards : Print Grade Slip");
const QString kBlankHeading = QStringLiteral("Primary - Report Cards : Print Blank Grade Slip");
const QColor kFrameColour(128, 128, 255);
const QString kSelectionTitle = QStringLiteral("Selection Error");

// The particulars the cards print of the school, read as stored now; a
// particular without a value prints as nothing.
printing::SchoolParticulars printedParticulars(const app::Context& context)
{
    // A reader supplied by the context takes precedence; the main database is asked only when
    // there is none.
    if (context.particulars) return context.particulars();
    const printing::ParticularsRead how{{QStringLiteral("SchoolName"), QStringLiteral("SchoolAddress1"),
                                         QStringLiteral("SchoolAddress2"), QStringLiteral("SchoolAddress3"),
                                         QStringLiteral("SessionY")},
                                        printing::NullRule::Empty};
    return printing::readSchoolParticulars(context.mainDb(), how);
}

QLabel* bold(QWidget* parent, const char* name, const QString& text, double l, double t, double w, double h)
{
    return ui::label(parent, QString::fromLatin1(name), text, l, t, w, h, {9.75, true});
}

// Each name carries its admission number as item data, which lets printChosen() tell apart two
// students of the same name. Students whose name is null are left out of the list.
void fillStudents(QComboBox* box, const std::vector<db::ClassRow>& rows)
{
    box->clear();
    for (const db::ClassRow& r : rows) {
        const QVariant name = r.value(QStringLiteral("StudentName"));
        if (!name.isNull()) box->addItem(name.toString(), r.value(QStringLiteral("AdmNo")));
    }
    // Qt makes the first entry added to an empty box the current one. Clearing it means that a
    // print without a choice is refused and does not go to the first student.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

} // namespace

// The program in the context decides once, here, whether this is the pre-primary copy; the
// captions, the source of the school's particulars, and the wording of the blank slip follow from
// prePrimary_.
Form21::Form21(const app::Context& context, QWidget* parent)
    : QWidget(parent), context_(context), prePrimary_(context.program == app::Program::Velmora)
{
    setObjectName(QStringLiteral("Form21"));
    setWindowTitle(prePrimary_ ? QStringLiteral("Report Cards / Grade Slips")
                               : QStringLiteral("Primary : Report Cards / Grade Slips"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    ui::sizeTw(this, 13920, 7200);
    ui::setScreenPoints(this, 8.25);

    // The frames are created before the controls that lie on them, because Qt stacks later
    // siblings above earlier ones.
    Shape2 = ui::shape(this, "Shape2", 120, 840, 13680, 615, kFrameColour);
    Shape4 = ui::shape(this, "Shape4", 120, 1560, 13680, 615, kFrameColour);
    Shape1 = ui::shape(this, "Shape1", 120, 2280, 4815, 4500, kFrameColour);
    Shape3 = ui::shape(this, "Shape3", 5040, 2280, 8760, 4500, kFrameColour);

    Label1_19 = ui::titleBand(this, "Label1(19)",
                              prePrimary_ ? QStringLiteral("REPORT CARDS / GRADE SLIPS")
                                          : QStringLiteral("Primary [1-5] : Report Cards / Grade Slips"),
                              120, 120, 13680, 495,
                              QColor(0x00, 0x00, 0xff), 13.5, Qt::white, QFrame::Box);
    Label7 = bold(this, "Label7", "Class:", 2400, 990, 735, 255);
    Combo1 = ui::classCombo(this, "Combo1", 3180, 960, 1935, 360, {9.75, true});
    Command6 = ui::button(this, "Command6", "Go", 5400, 930, 1095, 375);

    Label16 = bold(this, "Label16", "Print Blank Grade Slip", 360, 1740, 4000, 255);
    Command18 = ui::button(this, "Command18", "Print ", 12440, 1680, 1000, 375);

    Label1_0 = bold(this, "Label1(0)", "Print Grade Slips", 360, 2400, 4000, 255);
    Label2 = bold(this, "Label2", "Select Exam:", 360, 2880, 1800, 255);
    // The order of the entries has no effect on the printout: chosenExam() goes by the text and
    // not by the position.
    Combo2 = ui::comboBox(this, "Combo2", {"FA-1", "FA-2", "SA-1", "FA-3", "FA-4", "SA-2"}, 2280, 2850, 1500, 315);
    Label3 = bold(this, "Label3", "Select a Student:", 360, 3480, 1800, 255);
    Combo3 = ui::comboBox(this, "Combo3", {}, 2280, 3450, 2500, 315);
    Command4 = ui::button(this, "Command4", "Print", 3560, 3960, 1215, 375);
    Label4 = bold(this, "Label4", "Print for all Students of the Class:", 360, 4680, 3000, 255);
    Command1 = ui::button(this, "Command1", "Print", 3560, 5100, 1215, 375);

    Label1_1 = bold(this, "Label1(1)", "Print Report Cards", 5280, 2400, 4000, 255);
    // Two columns of buttons, Term-1 at 11040 and final at 12440, each 1000
    // wide; the column heads stand centred over them, on two lines.
    Label10 = bold(this, "Label10", "Term-1 Report Card", 10840, 2760, 1400, 495);
    Label5 = bold(this, "Label5", "Final Report Card", 12240, 2760, 1400, 495);
    for (QLabel* head : {Label10, Label5}) {
        head->setWordWrap(true);
        head->setAlignment(Qt::AlignCenter);
    }
    Label8 = bold(this, "Label8", "Select a Student:", 5280, 3480, 1800, 255);
    Combo4 = ui::comboBox(this, "Combo4", {}, 5280, 3780, 5400, 315);
    Command14 = ui::button(this, "Command14", "Print", 11040, 3750, 1000, 375,
                           "Print Term-1 Report Card for above selected student.");
    Command15 = ui::button(this, "Command15", "Print", 12440, 3750, 1000, 375,
                           "Print Final Report Card [Student Copy] for above selected student.");
    Label6 = bold(this, "Label6", "Print for all Students of the Class:", 5280, 4740, 5400, 255);
    Command20 =
        ui::button(this, "Command20", "Print", 11040, 4680, 1000, 375, "Print Term-1 Report Card for all students.");
    Command17 = ui::button(this, "Command17", "Print", 12440, 4680, 1000, 375,
                           "Print Final Report Card [Student Copy] for all students.");
    // Editable boxes accept any text, so the print handlers cannot rely on a list position: the
    // exam is checked by its text, and a typed student name is searched for in the rows.
    for (QComboBox* c : {Combo2, Combo3, Combo4}) c->setEditable(true);
    Combo2->setCurrentIndex(-1);

    // Both buttons are absent from the list in setPanelsVisible(), so showing the panels does not
    // bring them up.
    Command12 = ui::button(this, "Command12", "Hide", 0, 0, 600, 300);
    Command13 = ui::button(this, "Command13", "Show", 0, 0, 600, 300);
    Command12->setVisible(false);
    Command13->setVisible(false);

    connect(Command6, &QPushButton::clicked, this, &Form21::go);
    connect(Command12, &QPushButton::clicked, this, &Form21::hidePanels);
    connect(Command13, &QPushButton::clicked, this, &Form21::showPanels);
    connect(Command15, &QPushButton::clicked, this, &Form21::printFinalCard);
    connect(Command17, &QPushButton::clicked, this, &Form21::printFinalCardsAll);
    connect(Command14, &QPushButton::clicked, this, &Form21::printTerm1Card);
    connect(Command20, &QPushButton::clicked, this, &Form21::printTerm1CardsAll);
    connect(Command4, &QPushButton::clicked, this, &Form21::printGradeSlip);
    connect(Command1, &QPushButton::clicked, this, &Form21::printGradeSlipsAll);
    connect(Command18, &QPushButton::clicked, this, &Form21::printBlankSlip);

    // An exception while the class list is filled is stopped here, as one leaving the constructor
    // would mean no window at all.
    try {
        app::fillClassCombo(Combo1, context_, app::ClassGroup::Primary);
    } catch (...) {
    }
    // No class-section is loaded yet, so the print panels stay out of sight until go() succeeds.
    hidePanels();
    ui::setDefaultButton(this, Command6);
}

// The title, the class line with its frame and the "Go" button are not in this list, so another
// class can be chosen at any time. A control added to a print panel has to be added here as well,
// or it would show before a class is loaded.
void Form21::setPanelsVisible(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             Label1_0, Label1_1, Label2, Label3, Label4, Label5, Label6, Label8, Label10, Label16, Combo2, Combo3,
             Combo4, Command1, Command4, Command14, Command15, Command17, Command18, Command20, Shape1, Shape3, Shape4})
        w->setVisible(visible);
}

void Form21::hidePanels() { setPanelsVisible(false); }
void Form21::showPanels() { setPanelsVisible(true); }

// Has three outcomes. Success replaces the loaded class and both student lists; an empty class
// text, a failed read or a class without students unloads the class and hides the panels; refused
// access changes nothing.
void Form21::go()
{
    const QString cls = Combo1->currentText();
    const auto noStudents = [&] {
        hidePanels();
        // Clearing the class goes with hiding the panels: a print handler reached in some other
        // way then returns at once and does not print the earlier class.
        loadedClass_.clear();
        ui::Messages::show(QStringLiteral("No student record found for the Class : ") + cls,
                           QStringLiteral("Information"));
    };
    if (cls.isEmpty()) {
        noStudents();
        return;
    }
    // This return comes before anything is altered, so a class loaded earlier stays loaded, with
    // its panels still showing.
    if (!context_.checkClassAccess(cls)) return;
    db::ClassRows students;
    const bool read = ui::guarded(kGoHeading, [&] {
        students = db::readClassRows(context_.db(), QStringLiteral("StudentProfile"), cls,
                                     {QStringLiteral("StudentName"), QStringLiteral("AdmNo")});
    });
    if (!read || students.rows.empty()) {
        noStudents();
        return;
    }
    // Set only after the read has brought rows. The report cards and grade slips take their class
    // from here, so picking another one in Combo1 does not affect them until "Go" is pressed
    // again.
    loadedClass_ = cls;
    // The boxes get the same students but keep separate choices, one for the grade slips and one
    // for the report cards.
    fillStudents(Combo3, students.rows);
    fillStudents(Combo4, students.rows);
    showPanels();
}

// The number returned is an index into the students of this very `cards`; it must not be used with
// a later reading, where the rows may differ.
std::optional<int> Form21::GoToStudent(const PrimaryClassCards& cards, const QString& SName)
{
    const int i = findStudentByName(cards, SName);
    if (i >= 0) return i;
    ui::Messages::show(QStringLiteral("Record for selected student not found."), QStringLiteral("Attention"));
    return std::nullopt;
}

// Turns the failures caught below into a message and an empty result, so callers only have to stop
// when nothing comes back and need no message of their own. An `onlyAssessment` of 0 is what the
// report cards pass, as they are not limited to one assessment.
std::optional<PrimaryClassCards> Form21::readCards(const QString& heading, int onlyAssessment)
{
    try {
        // The pre-primary database holds no SchoolInfo and no ClassDetails:
        // the school's particulars come from the main database, and the
        // signature row carries no names.
        if (prePrimary_)
            return readPrimaryCards(context_.db(), loadedClass_, printedParticulars(context_), onlyAssessment);
        return readPrimaryCards(context_.db(), loadedClass_, onlyAssessment);
    } catch (const db::RowsOutOfStep& e) {
        // C++ takes the first handler that fits, so the particular ones stay ahead of the one for
        // std::exception.
        ui::Messages::show(e.description(), QStringLiteral("Attention"));
    } catch (const db::Error& e) {
        ui::showErrorBox(heading, e.code(), e.description());
    } catch (const std::exception& e) {
        // A standard exception carries no database code, so -1 fills that place, and its text is
        // converted from the system's 8-bit encoding.
        ui::showErrorBox(heading, -1, QString::fromLocal8Bit(e.what()));
    }
    return std::nullopt;
}

// The four report card handlers differ only in what they pass on: heading, run, writer and, for
// one student, the selection title. Checks and reading belong to printForStudent() and
// printForAll().
void Form21::printFinalCard()
{
    // The pre-primary program's final card words its selection title its own way.
    printForStudent(kFinalHeading, finalCardRun(loadedClass_, Combo4->currentText()), typePrimaryFinalCard,
                    prePrimary_ ? QStringLiteral("Selecti'On Error") : kSelectionTitle);
}
void Form21::printFinalCardsAll() { printForAll(kFinalHeading, finalCardRun(loadedClass_), typePrimaryFinalCard); }
void Form21::printTerm1Card()
{
    printForStudent(kTerm1Heading, term1CardRun(loadedClass_, Combo4->currentText()), PrintPrimaryTerm1Card,
                    kSelectionTitle);
}
void Form21::printTerm1CardsAll() { printForAll(kTerm1Heading, term1CardRun(loadedClass_), PrintPrimaryTerm1Card); }

// Bound to Combo4, the report card box. The grade slip has its own box and an exam to check first,
// so printGradeSlip() goes to printChosen() directly.
void Form21::printForStudent(const QString& heading, printing::WholeClassRun run, CardWriter write,
                             const QString& selectionTitle)
{
    if (loadedClass_.isEmpty()) return;
    const QString name = Combo4->currentText();
    if (name.isEmpty()) {
        ui::Messages::show(QStringLiteral("Select a student from the list."), selectionTitle);
        Combo4->setFocus();
        return;
    }
    printChosen(heading, std::move(run), Combo4, write);
}

// Works out the admission number from the box first, then reads the class afresh and looks the
// student up in that new reading, since positions in the box need not match the rows just read:
// the box leaves out students without a name and dates from the last "Go".
void Form21::printChosen(const QString& heading, printing::WholeClassRun run, const QComboBox* box,
                         const CardWriter& write, int onlyAssessment)
{
    const QString name = box->currentText();
    if (!context_.checkClassAccess(loadedClass_)) return;
    // A name picked from the list means that entry's student; a typed one the first match.
    QString admNo;
    const int picked = box->currentIndex();
    // In an editable box the current index can still point at the entry picked earlier after its
    // text has been typed over. Comparing the texts keeps that old entry's admission number from
    // being used for a different name.
    if (picked >= 0 && box->itemText(picked) == name) admNo = box->itemData(picked).toString();

    const std::optional<PrimaryClassCards> cards = readCards(heading, onlyAssessment);
    if (!cards) return;
    // Without an admission number, or when that number is no longer among the rows, the search
    // falls back to the name; only if that fails too is nothing printed.
    int student = admNo.isEmpty() ? -1 : findStudentByAdmNo(*cards, admNo);
    if (student < 0) {
        const std::optional<int> found = GoToStudent(*cards, name);
        if (!found) return;
        student = *found;
    }
    // Set from inside the writer and looked at after printing, so the logo message does not
    // interrupt the printout.
    bool missing = false;
    run.breakAfterLast = false;   // one student's printout ends with its own last page
    ui::guarded(heading, [&] {
        // The count is 1 because the student has already been found, so the writer ignores the
        // index it is given.
        printing::printWholeClass(
            1,
            [&](docs::Document& doc, int) {
                if (!write(doc, *cards, cards->students[std::size_t(student)])) missing = true;
            },
            run);
    });
    if (missing) ui::Messages::show(report_cards::missingLogoMessage(), QStringLiteral("Information"));
}

// Prints one card for each student of the fresh reading, in the order of its rows, and so takes in
// changes made since "Go", including students the boxes do not list.
void Form21::printForAll(const QString& heading, printing::WholeClassRun run, CardWriter write, int onlyAssessment)
{
    if (loadedClass_.isEmpty()) return;
    if (!context_.checkClassAccess(loadedClass_)) return;
    const std::optional<PrimaryClassCards> cards = readCards(heading, onlyAssessment);
    if (!cards) return;
    bool missing = false;
    // The class had students at "Go" but may have lost them since, so the run is given its own
    // message for an empty class.
    run.noStudents = [this] {
        ui::Messages::show(QStringLiteral("No student record found for the Class : ") + loadedClass_,
                           QStringLiteral("Information"));
    };
    ui::guarded(heading, [&] {
        printing::printWholeClass(
            int(cards->students.size()),
            [&](docs::Document& doc, int i) {
                // The flag is only ever raised, never assigned the latest result: if the first
                // card lacks its logo and the second has it, the message is still shown, and once
                // for the whole class.
                if (!write(doc, *cards, cards->students[std::size_t(i)])) missing = true;
            },
            run);
    });
    if (missing) ui::Messages::show(report_cards::missingLogoMessage(), QStringLiteral("Information"));
}

// Moves the focus to the exam box when it refuses, but does not stop anything itself; callers have
// to test for 0 before they use the result as an assessment.
int Form21::chosenExam()
{
    // Text typed into the exam box that names no exam is refused like an empty one.
    const int k = slipAssessment(Combo2->currentText());
    if (k == 0) {
        ui::Messages::show(QStringLiteral("Select Exam from the list"), kSelectionTitle);
        Combo2->setFocus();
    }
    return k;
}

void Form21::printGradeSlip()
{
    if (loadedClass_.isEmpty()) return;
    // The result is not acted on until the student has been checked too. With both boxes empty the
    // user therefore gets the exam message and then the student message, and the focus ends on
    // Combo3.
    const int exam = chosenExam();
    // The text is printed as it was entered while the number selects the grades: "fa-1" prints
    // assessment 1 under a title that reads "fa-1".
    const QString examText = Combo2->currentText();
    const QString name = Combo3->currentText();
    if (name.isEmpty()) {
        ui::Messages::show(QStringLiteral("Select a student from the list."), kSelectionTitle);
        Combo3->setFocus();
        return;
    }
    if (exam == 0) return;
    // The same `exam` goes to the writer and to the reading. They must agree, because no other
    // assessment's rows are read and the writer would otherwise look into a row that was not
    // filled. Capturing by reference works here since the writer is used while this handler is
    // still running.
    printChosen(kSlipHeading, gradeSlipRun(loadedClass_, examText, name), Combo3,
                [&](docs::Document& doc, const PrimaryClassCards& cards, const db::StudentRows& student) {
                    return WriteGradeSlip(doc, cards, student, exam, examText);
                },
                exam);
}

void Form21::printGradeSlipsAll()
{
    if (loadedClass_.isEmpty()) return;
    const int exam = chosenExam();
    // Unlike the slip for one student there is no second choice to check, so a missing exam ends
    // the handler at once.
    if (exam == 0) return;
    const QString examText = Combo2->currentText();
    printForAll(kSlipHeading, gradeSlipRun(loadedClass_, examText),
                [&](docs::Document& doc, const PrimaryClassCards& cards, const db::StudentRows& student) {
                    return WriteGradeSlip(doc, cards, student, exam, examText);
                },
                exam);
}

void Form21::printBlankSlip()
{
    if (loadedClass_.isEmpty()) return;
    if (!context_.checkClassAccess(loadedClass_)) return;
    const QString classText = Combo1->currentText();
    // Reading and printing share one guard here, because this slip does not go through
    // readCards(), which reports its own failures.
    ui::guarded(kBlankHeading, [&] {
        const printing::SchoolParticulars school = printedParticulars(context_);
        const db::ClassRows rows = db::readClassRows(context_.db(), QStringLiteral("StudentProfile"), loadedClass_,
                                                     {QStringLiteral("Roll"), QStringLiteral("AdmNo"),
                                                      QStringLiteral("StudentName")});
        std::vector<BlankSlipStudent> list;
        // Students keep the order in which the rows were read, and one without a name still gets a
        // row, unlike in the student boxes.
        for (const db::ClassRow& r : rows.rows)
            list.push_back({report_cards::cardText(r.value(QStringLiteral("Roll"))),
                            report_cards::cardText(r.value(QStringLiteral("AdmNo"))),
                            report_cards::cardText(r.value(QStringLiteral("StudentName")))});
        // The whole class list is a single item for the printing code, hence a count of 1 and an
        // unused index.
        printing::printWholeClass(
            1,
            [&](docs::Document& doc, int) {
                WriteBlankSlip(doc, school, classText, list,
                               prePrimary_ ? prePrimaryExamBlanks() : blankSlipExamBlanks());
            },
            blankSlipRun(loadedClass_));
    });
}

} // namespace primary_cards
