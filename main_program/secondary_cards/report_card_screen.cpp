/*
 * Builds the screen for printing the cards and slips of one class-section, and runs its prints.
 * go() reads the settings row and the students, keeps the class name, group and maxima in members,
 * fills the student list and reveals the print controls. A card or slip button then builds a
 * CardKind (columns, writer and run), which printChosen or printEveryone takes through readCards
 * to printing::printWholeClass; the blank slip goes its own way. The prints work from
 * loadedClass_, not from the class combo, and do nothing until a go() has set it.
 */
#include "secondary_cards/report_card_screen.h"

#include "app/class_combo.h"
#include "cce/field_names.h"
#include "db/class_rows.h"
#include "printing/whole_class.h"
#include "secondary_cards/school_copy_card.h"
#include "secondary_cards/term1_card.h"
#include "secondary_cards/blank_slip.h"
#include "secondary_cards/mark_slips.h"
#include "shell/artwork.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <algorithm>

namespace secondary_cards {

namespace {

const QString kCaption = QStringLiteral("Print Mark Slips and Report Cards");
const QString kGoHeading = QStringLiteral("Report Card : Connect Class and Database");
// Heads the error boxes of all prints on this screen, including the slips, the Term-1 cards and
// the school copies, not just the student copy named in its text.
const QString kPrintHeading = QStringLiteral("Report Card : Final Report Card [Student Copy]");
const QColor kBlue(0x00, 0x00, 0xff);
const QColor kFrameColour(128, 128, 255);

// The position is in twips and counts from the corner of `parent`, so a button placed in a group
// box moves with that box.
QRadioButton* option(QWidget* parent, const char* name, const QString& text, double l, double t, double w, double h)
{
    auto* o = new QRadioButton(text, parent);
    o->setObjectName(QString::fromLatin1(name));
    ui::placeTw(o, l, t, w, h);
    return o;
}

QLabel* rowLabel(QWidget* parent, const char* name, const QString& text, double l, double t, double w, double h)
{
    return ui::label(parent, QString::fromLatin1(name), text, l, t, w, h, {9.75, true});
}

} // namespace

Form41::Form41(const app::Context& context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("Form41"));
    setWindowTitle(kCaption);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    ui::sizeTw(this, 11955, 8250);
    ui::setScreenPoints(this, 8.25);

    // Frames first, so they stay behind the controls.
    Shape5 = ui::shape(this, "Shape5", 6480, 120, 5355, 615, kFrameColour);
    Shape1 = ui::shape(this, "Shape1", 120, 960, 5415, 4200, kFrameColour);
    Shape3 = ui::shape(this, "Shape3", 5640, 960, 6195, 3375, kFrameColour);
    Shape4 = ui::shape(this, "Shape4", 5640, 4440, 6195, 735, kFrameColour);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setFrameShape(QFrame::Box);
    Image1->setPixmap(shell::gradientBackground(QColor(0xc8, 0xdc, 0xf5), QColor(0x4a, 0x78, 0xc0), 800, 500));

    Label1 = ui::titleBand(this, "Label1(9)", "Print Report Card / Grade Slips", 120, 120, 6195, 495, kBlue, 13.5,
                           Qt::white, QFrame::Box);
    ui::shrinkToFit(Label1);
    Label7 = ui::label(this, "Label7", "Class:", 6600, 240, 735, 255, {9.75, true});
    Combo3 = ui::classCombo(this, "Combo3", 7380, 210, 1935, 360, {9.75, true});
    Command13 = ui::button(this, "Command13", "Go", 9600, 180, 1095, 375);

    // The slips (left area).
    Label8 = rowLabel(this, "Label8", "Print  Mark / Grade Slips", 240, 1080, 5175, 255);
    Frame2 = ui::groupBox(this, "Frame2", "Select Details ", 240, 1440, 5175, 735);
    // Both options have Frame2 as parent: Qt makes radio buttons of one parent exclude each other,
    // and the slip kinds rely on that when they test Option4 alone.
    Option3 = option(Frame2, "Option3", "With Grade Only", 240, 300, 2175, 300);
    Option4 = option(Frame2, "Option4", "With Mark and Grade ", 2640, 300, 2415, 300);
    Command7 = ui::button(this, "Command7", "FA - 1", 240, 2400, 1575, 495);
    Command8 = ui::button(this, "Command8", "FA - 2", 1920, 2400, 1575, 495);
    Command11 = ui::button(this, "Command11", "SA - 1", 3600, 2400, 1575, 495);
    Command6 = ui::button(this, "Command6", "Term - 1 [FA-1, FA-2 & SA-1]", 240, 3120, 4935, 495);
    Command9 = ui::button(this, "Command9", "FA - 3", 240, 3840, 1575, 495);
    Command10 = ui::button(this, "Command10", "FA - 4", 1920, 3840, 1575, 495);
    Command12 = ui::button(this, "Command12", "SA - 2", 3600, 3840, 1575, 495);

    // The report cards (right area).
    Label11 = rowLabel(this, "Label11", "Print Report Cards", 5760, 1080, 3000, 255);
    Label9 = ui::label(this, "Label9", "Print for This Student", 8160, 1440, 1935, 255, {8.25, true});
    Combo1 = ui::comboBox(this, "Combo1", {}, 8160, 1740, 2055, 315);
    // As wide as the frame leaves room for, so that it keeps the size of the
    // first column's head.
    Label4 = ui::label(this, "Label4", "Print for All Students", 9960, 1440, 1860, 255, {8.25, true});
    // The label ends at 9960 + 1860 = 11820, just inside the right edge of Shape3 at 5640 + 6195 =
    // 11835, so the text has to shrink because the box cannot grow.
    ui::shrinkToFit(Label4, 6);
    Label10 = rowLabel(this, "Label10", "Term-1 Report Card", 5760, 2400, 2295, 375);
    Command14 = ui::button(this, "Command14", "Print", 8400, 2340, 1215, 375,
                           "Print Term-1 Report Card for above selected student.");
    Command15 = ui::button(this, "Command15", "Print", 10440, 2340, 1215, 375,
                           "Print Term-1 Report Card for all students.");
    Label2 = rowLabel(this, "Label2", "Final Report Card [Student Copy]", 5760, 3000, 2535, 375);
    Command1 = ui::button(this, "Command1", "Print", 8400, 2940, 1215, 375,
                          "Print Final Report Card [Student Copy] for above selected student.");
    Command2 = ui::button(this, "Command2", "Print", 10440, 2940, 1215, 375,
                          "Print Final Report Card [Student Copy] for all students.");
    Label3 = rowLabel(this, "Label3", "Final Report Card [School Copy]", 5760, 3600, 2535, 375);
    Command3 = ui::button(this, "Command3", "Print", 8400, 3540, 1215, 375,
                          "Print Final Report Card [School Copy] for above selected student.");
    Command4 = ui::button(this, "Command4", "Print", 10440, 3540, 1215, 375,
                          "Print Final Report Card [School Copy] for all students.");
    // The three row labels at one size, the smallest that fits the longest.
    for (QLabel* l : {Label2, Label3, Label10}) ui::shrinkToFit(l, 6);
    // Has to follow the shrinking, which treats each label by itself and may leave different
    // sizes: 9.75, 9 and 8.5 points would all become 8.5.
    const double rowPoints = std::min({Label2->font().pointSizeF(), Label3->font().pointSizeF(), Label10->font().pointSizeF()});
    for (QLabel* l : {Label2, Label3, Label10}) ui::setPoints(l, rowPoints, true);
    ui::shrinkToFit(Label9, 6);

    Label16 = rowLabel(this, "Label16", "Print Blank Mark Slip", 5760, 4620, 3000, 255);
    Command5 = ui::button(this, "Command5", "Print ", 10440, 4560, 1215, 375);

    Label15 = ui::label(this, "Label15",
                        "Note: Update database and make up scaling [in case of Class 9 or 10] before taking print out "
                        "of Report Cards or Mark/Grade Slips.",
                        5760, 5400, 6075, 855, {9.75, true});
    Label15->setWordWrap(true);

    Command19 = ui::button(this, "Command19", "Hide", 0, 0, 600, 300);
    Command20 = ui::button(this, "Command20", "Show", 0, 0, 600, 300);
    // Hidden but still connected below, so a click made from code runs hidePrintControls or
    // showPrintControls.
    Command19->setVisible(false);
    Command20->setVisible(false);

    // The button numbers do not follow the order of the exams (Command11 is SA-1, Command9 is
    // FA-3), so each pair is spelled out here.
    const std::pair<QPushButton*, cce::Exam> slipButtons[] = {{Command7, cce::Exam::FA1},  {Command8, cce::Exam::FA2},
                                                              {Command9, cce::Exam::FA3},  {Command10, cce::Exam::FA4},
                                                              {Command11, cce::Exam::SA1}, {Command12, cce::Exam::SA2}};
    // `exam = exam` copies the value into the handler. The loop's binding refers to an element of
    // slipButtons, an array that is gone once the constructor returns, while the handler lives as
    // long as the connection.
    for (const auto& [button, exam] : slipButtons)
        connect(button, &QPushButton::clicked, this, [this, exam = exam] { printAssessmentSlips(exam); });
    connect(Command6, &QPushButton::clicked, this, &Form41::printTerm1Slips);

    connect(Command13, &QPushButton::clicked, this, &Form41::go);
    connect(Command19, &QPushButton::clicked, this, &Form41::hidePrintControls);
    connect(Command20, &QPushButton::clicked, this, &Form41::showPrintControls);
    connect(Command1, &QPushButton::clicked, this, &Form41::printStudentCopy);
    connect(Command2, &QPushButton::clicked, this, &Form41::printStudentCopyAll);
    connect(Command3, &QPushButton::clicked, this, &Form41::printSchoolCopy);
    connect(Command4, &QPushButton::clicked, this, &Form41::printSchoolCopyAll);
    connect(Command14, &QPushButton::clicked, this, &Form41::printTerm1Card);
    connect(Command15, &QPushButton::clicked, this, &Form41::printTerm1CardAll);
    connect(Command5, &QPushButton::clicked, this, &Form41::printBlankSlip);

    // Loading: the class list, then only the class choice is shown.
    try {
        // An exception leaving the constructor would abandon the whole screen. Whatever is thrown
        // here ends in the empty handler, and the screen opens with what the list holds by then.
        app::fillClassCombo(Combo3, context_, app::ClassGroup::ByCceType);
    } catch (...) {
    }
    // Must come after the controls are created, because it goes through their pointers.
    hidePrintControls();
    ui::setDefaultButton(this, Command13);
}

// One list serves both showing and hiding, so a new print control has to be added to it or it
// stays on screen when the others are hidden. The title, the class choice with "Go" and the note
// in Label15 are left out and remain visible.
void Form41::setPrintControlsVisible(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             Label2, Label3, Label4, Label8, Label9, Label10, Label11, Label16, Command1, Command2, Command3, Command4,
             Command5, Command6, Command7, Command8, Command9, Command10, Command11, Command12, Command14, Command15,
             Shape1, Shape3, Shape4, Frame2, Option3, Option4, Combo1})
        w->setVisible(visible);
    // With the controls shown, the picture fits under the left frame, which ends at 960 + 4200 =
    // 5160, and starts at 5280. With them hidden it takes over the area of the frames, from 960
    // down to 960 + 7095 = 8055.
    if (visible)
        ui::placeTw(Image1, 120, 5280, 5415, 2895);
    else
        ui::placeTw(Image1, 120, 960, 11655, 7095);
    // The large picture covers the place of Label15 (from 5400 to 6255), which is never hidden
    // here; keeping the picture at the bottom of the stack leaves the note readable.
    Image1->lower();
}

void Form41::hidePrintControls() { setPrintControlsVisible(false); }

void Form41::showPrintControls()
{
    setPrintControlsVisible(true);
    // Each successful go() ends here, so a newly loaded class-section starts with grade-only slips
    // whatever was chosen for the one before.
    Option3->setChecked(true);
}

// Reads into local variables first and changes the members only after both reads have succeeded,
// so a refused class or a failed read leaves the earlier class-section ready to print. A
// class-section that has settings but no students does become loadedClass_, with the print
// controls hidden.
void Form41::go()
{
    const QString cls = Combo3->currentText();
    if (!context_.checkClassAccess(cls)) return;
    const auto noStudents = [&] {
        hidePrintControls();
        ui::Messages::show(QStringLiteral("No student record found for the Class : ") + cls,
                           QStringLiteral("Information"));
    };
    // Trimming only serves the test for a blank choice; the reads below get the text as it stands
    // in the combo. A blank choice hides the print controls but leaves loadedClass_, the group and
    // the maxima unchanged.
    if (cls.trimmed().isEmpty()) {
        noStudents();
        return;
    }
    db::ClassDetailsRow details;
    db::ClassRows students;
    // A missing settings row is thrown as a db::Error so that it takes the same way out as a
    // failed read, and the students are read only once that row is found.
    const bool read = ui::guarded(kGoHeading, [&] {
        details = db::readClassDetails(context_.db(), cls);
        // A class-section without its settings row is not loaded.
        if (!details.found)
            throw db::Error(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
        students = db::readClassRows(context_.db(), QStringLiteral("StudentProfile"), cls,
                                     {QStringLiteral("StudentName"), QStringLiteral("AdmNo")});
    });
    // Nothing read (no settings row, or a failure): what is loaded stays.
    if (!read) return;

    // The class-section's group and maxima are the screen's own from here on.
    loadedClass_ = cls;
    group_ = report_cards::classGroupOfClass(cls);
    // Slot e of maxMarks_ belongs to cce::kExams[e], and its users must index it in that order. A
    // value that does not convert counts as 0: text "25" gives 25, while an empty or worded entry
    // gives 0.
    for (int e = 0; e < 6; ++e) {
        bool ok = false;
        const double v = details.value(cce::classdetails::examMax(cce::kExams[std::size_t(e)])).toDouble(&ok);
        maxMarks_[std::size_t(e)] = ok ? v : 0;
    }

    if (students.rows.empty()) {
        noStudents();
        return;
    }
    // Students without a name get no entry and so cannot be picked, though printEveryone does not
    // go through this list. The admission number travels as item data, which lets printChosen tell
    // two students of the same name apart.
    Combo1->clear();
    for (const db::ClassRow& r : students.rows) {
        const QVariant name = r.value(QStringLiteral("StudentName"));
        if (!name.isNull()) Combo1->addItem(name.toString(), r.value(QStringLiteral("AdmNo")));
    }
    // Qt makes the first item added to an empty combo box the current one. Clearing the index and
    // the text leaves no student chosen, so a print pressed too early brings the message instead
    // of the first student's card.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    showPrintControls();
}

// The fallback of printChosen when the admission number gives no match. An empty result means the
// message has already been shown, so the caller just stops.
std::optional<int> Form41::GoToStudent(const report_cards::ClassCards& cards, const QString& SName)
{
    const int i = report_cards::findStudentByName(cards, SName);
    if (i >= 0) return i;
    ui::Messages::show(QStringLiteral("Record for selected student not found."), QStringLiteral("Attention"));
    return std::nullopt;
}

// Turns each listed failure into a message box, so that an empty result means the user has been
// told and the caller can return silently. Handlers are tried from the top: std::exception has to
// stay last, or it would catch the types above it that derive from it.
std::optional<report_cards::ClassCards> Form41::readCards(const report_cards::CardColumns& columns)
{
    try {
        return report_cards::readClassCards(context_.db(), loadedClass_, columns);
    } catch (const report_cards::CardRefused& r) {
        ui::Messages::show(r.message(), r.title());
    } catch (const db::RowsOutOfStep& e) {
        ui::Messages::show(e.description(), QStringLiteral("Attention"));
    } catch (const db::Error& e) {
        ui::showErrorBox(kPrintHeading, e.code(), e.description());
    } catch (const std::exception& e) {
        // A general exception carries no database error code, so -1 fills that place.
        ui::showErrorBox(kPrintHeading, -1, QString::fromLocal8Bit(e.what()));
    }
    return std::nullopt;
}

// The kinds are built anew for each press, so the run's description names the class-section loaded
// at that moment. The fields not given here keep the defaults of CardKind, and with writeAt empty
// printEveryone uses `write`.
Form41::CardKind Form41::studentCopy() const
{
    return {report_cards::studentCopyColumns(), &report_cards::typeFinalCard, report_cards::finalCardRun(loadedClass_),
            QStringLiteral("Final Report Card ")};
}

Form41::CardKind Form41::schoolCopy() const
{
    // The headings carry the maxima of the class-section "Go" loaded.
    const report_cards::ExamMaxima maxima = maxMarks_;
    // The lambda brings the four-parameter PrintSchoolCopyCard down to the three of CardWriter and
    // owns a copy of the maxima. A maximum changed in the database later reaches the headings only
    // after another go().
    return {schoolCopyColumns(),
            [maxima](docs::Document& doc, const report_cards::ClassCards& cards, const db::StudentRows& student) {
                return PrintSchoolCopyCard(doc, cards, student, maxima);
            },
            schoolCopyRun(loadedClass_), QStringLiteral("School Copy ")};
}

Form41::CardKind Form41::term1Card() const
{
    CardKind kind{term1CardColumns(), &PrintTerm1Card, term1CardRun(loadedClass_), QStringLiteral("Term-1 Report Card ")};
    kind.noChoice = QStringLiteral("Select the student from the list.");
    kind.noChoiceTitle = QStringLiteral("Error");
    return kind;
}

// Prints one card as a run of a single item. The student is looked up in freshly read rows, first
// by admission number and then by name, because positions in the list need not match positions in
// `cards`.
void Form41::printChosen(const CardKind& kind)
{
    if (loadedClass_.isEmpty()) return;
    const QString name = Combo1->currentText();
    if (name.isEmpty()) {
        ui::Messages::show(kind.noChoice, kind.noChoiceTitle);
        return;
    }
    // Checks the loaded class-section, which may differ from the one now showing in the class
    // combo.
    if (!context_.checkClassAccess(loadedClass_)) return;
    // A name picked from the list means that entry's student.
    QString admNo;
    const int picked = Combo1->currentIndex();
    // In an editable combo box the current index can still point to the entry picked earlier after
    // its text was changed. If entry 3 was picked and another name typed over it, the texts
    // differ, admNo stays empty and the name decides.
    if (picked >= 0 && Combo1->itemText(picked) == name) admNo = Combo1->itemData(picked).toString();

    const std::optional<report_cards::ClassCards> cards = readCards(kind.columns);
    if (!cards) return;
    int student = admNo.isEmpty() ? -1 : report_cards::findStudentByAdmNo(*cards, admNo);
    if (student < 0) {
        const std::optional<int> found = GoToStudent(*cards, name);
        if (!found) return;
        student = *found;
    }
    bool missing = false;
    // `kind` is const and its run describes the whole class, so the single printout changes a
    // copy.
    printing::WholeClassRun run = kind.run;
    run.description = kind.single + loadedClass_ + QLatin1Char(' ') + name;
    run.breakAfterLast = false;   // one student's printout ends with its own last page
    ui::guarded(kPrintHeading, [&] {
        printing::printWholeClass(
            1,
            [&](docs::Document& doc, int) {
                if (!kind.write(doc, *cards, cards->students[std::size_t(student)])) missing = true;
            },
            run);
    });
    if (missing) ui::Messages::show(report_cards::missingLogoMessage(), QStringLiteral("Information"));
}

// Item i of the run is cards->students[i], so the rows' order is the printing order. A missing
// logo only sets a flag, which gives one message after the run instead of one for each student.
void Form41::printEveryone(const CardKind& kind)
{
    if (loadedClass_.isEmpty()) return;
    if (!context_.checkClassAccess(loadedClass_)) return;
    const std::optional<report_cards::ClassCards> cards = readCards(kind.columns);
    if (!cards) return;
    bool missing = false;
    printing::WholeClassRun run = kind.run;
    run.noStudents = [this] {
        ui::Messages::show(QStringLiteral("No student record found for the Class : ") + loadedClass_,
                           QStringLiteral("Information"));
    };
    ui::guarded(kPrintHeading, [&] {
        printing::printWholeClass(
            int(cards->students.size()),
            [&](docs::Document& doc, int i) {
                const db::StudentRows& student = cards->students[std::size_t(i)];
                // writeAt goes first when it is set. The slip kinds leave `write` empty, and
                // calling an empty std::function throws, so they can go through here but not
                // through printChosen.
                if (!(kind.writeAt ? kind.writeAt(doc, *cards, student, i) : kind.write(doc, *cards, student)))
                    missing = true;
            },
            run);
    });
    if (missing) ui::Messages::show(report_cards::missingLogoMessage(), QStringLiteral("Information"));
}

Form41::CardKind Form41::assessmentSlips(cce::Exam exam) const
{
    // The layout is read once, as the kind is built, and captured by value, so a run keeps one
    // layout from start to end.
    const SlipLayout layout = Option4->isChecked() ? SlipLayout::MarksAndGrades : SlipLayout::GradesOnly;
    CardKind kind{slipColumns(exam), {}, slipRun(QStringLiteral("Mark Slips ") + cce::examCode(exam) + ' ' + loadedClass_), {}};
    kind.writeAt = [exam, layout](docs::Document& doc, const report_cards::ClassCards& cards,
                                  const db::StudentRows& student, int) {
        return PrintAssessmentSlip(doc, cards, student, exam, layout);
    };
    return kind;
}

Form41::CardKind Form41::term1Slips() const
{
    const SlipLayout layout = Option4->isChecked() ? SlipLayout::MarksAndGrades : SlipLayout::GradesOnly;
    CardKind kind{term1SlipColumns(), {}, slipRun(QStringLiteral("Term-1 Mark Slips ") + loadedClass_), {}};
    // The index is passed on because the Term-1 slip is spaced by its place on the page: at two
    // slips to a page, 0, 2 and 4 come first on theirs.
    kind.writeAt = [layout](docs::Document& doc, const report_cards::ClassCards& cards, const db::StudentRows& student,
                            int index) { return PrintTerm1Slip(doc, cards, student, layout, index); };
    return kind;
}

void Form41::printAssessmentSlips(cce::Exam exam) { printEveryone(assessmentSlips(exam)); }

void Form41::printTerm1Slips() { printEveryone(term1Slips()); }

void Form41::printStudentCopy() { printChosen(studentCopy()); }

void Form41::printStudentCopyAll() { printEveryone(studentCopy()); }

void Form41::printSchoolCopy() { printChosen(schoolCopy()); }

void Form41::printSchoolCopyAll() { printEveryone(schoolCopy()); }

void Form41::printTerm1Card() { printChosen(term1Card()); }

void Form41::printTerm1CardAll() { printEveryone(term1Card()); }

// Prints one list for the whole class-section, so it needs neither a CardKind nor readCards. Its
// reads therefore sit inside the guard together with the printing.
void Form41::printBlankSlip()
{
    if (loadedClass_.isEmpty()) return;
    if (!context_.checkClassAccess(loadedClass_)) return;
    printing::WholeClassRun run = blankSlipRun(loadedClass_);
    run.noStudents = [this] {
        ui::Messages::show(QStringLiteral("No student record found for the Class : ") + loadedClass_,
                           QStringLiteral("Information"));
    };
    ui::guarded(kPrintHeading, [&] {
        // The school's lines and the students as stored at the press.
        printing::ParticularsRead how = printing::mainProgramRead();
        how.nulls = printing::NullRule::Empty;   // a line without a value prints empty
        const printing::SchoolParticulars school = printing::readSchoolParticulars(context_.db(), how);
        const db::ClassRows students =
            db::readClassRows(context_.db(), QStringLiteral("StudentProfile"), loadedClass_,
                              {QStringLiteral("Roll"), QStringLiteral("AdmNo"), QStringLiteral("StudentName")});
        // The run counts documents, not students: a class of 40 gives one item holding all 40, and
        // an empty class gives none, so the writer has nothing to type.
        printing::printWholeClass(
            students.rows.empty() ? 0 : 1, [&](docs::Document& doc, int) { typeBlankMarkSlip(doc, school, students); },
            run);
    });
}

} // namespace secondary_cards
