/*
 * Lets the user pick a class-section, step through its students and edit their four marks, while
 * the totals and the best mark are worked out on storing. go() loads the rows into
 * AdoStudentProfile, and the binder ties the boxes to its current row. typed() rejects a mark
 * above the limit as it is entered, and refreshFlags() points out one that was already stored.
 * storeStudent() is the shared path for storing a student: Save, the data control's leave check
 * and the check held by loaded_ all call it. Until a class-section is opened, the student area
 * stays hidden.
 */
#include "marks_entry/asl_marks_screen.h"

#include "cce/numbers.h"
#include "marks_entry/asl_marks.h"
#include "marks_entry/screen_parts.h"
#include "app/class_combo.h"
#include "shell/class_lists.h"
#include "ui/messages.h"
#include "ui/controls.h"
#include "ui/navigator.h"
#include "ui/record_screen.h"
#include "ui/text.h"
#include "ui/twips.h"

#include <QSignalBlocker>

namespace marks {

namespace {

// Each heading is handed to the ui helper that runs the action, so that go, find, save and print
// are told apart there.
const QString kGoHeading = QStringLiteral("English ASL Marks : Connecting database and textboxes.");
const QString kFindHeading = QStringLiteral("English ASL Marks : Find Record");
const QString kSaveHeading = QStringLiteral("English ASL : Save");
const QString kPrintHeading = QStringLiteral("English ASL Marks : Print");

// Pairs a mark box with its column through a pointer to member, so one static table serves any
// Form22; this->*m.box gives the actual box.
struct MarkBox {
    QLineEdit* Form22::*box;
    const char* column;
};
// The four editable marks only. The input checks, the flags and storeStudent all loop over this
// table, so a mark box left out would be neither limited to 20 nor converted on storing. The
// totals are absent because they are calculated, not typed.
const MarkBox kMarkBoxes[] = {{&Form22::Text2, "SA1ASLSpeaking"},
                              {&Form22::Text3, "SA1ASLListening"},
                              {&Form22::Text5, "SA2ASLSpeaking"},
                              {&Form22::Text6, "SA2ASLListening"}};

// A mark or total as the row stores it: the number a text is, the text itself
// when it is no number, nothing for an empty text.
QVariant storedForm(const QString& text)
{
    // "18" is stored as the number 18, "AB" as the text AB, and blanks as an invalid QVariant, so
    // a mark not given stays distinct from a mark of 0.
    if (text.trimmed().isEmpty()) return {};
    if (const std::optional<double> n = cce::strictNumber(text)) return *n;
    return text;
}

} // namespace

Form22::Form22(const app::Context& context, QWidget* parent) : QWidget(parent), context_(context)
{
    using namespace parts;
    setObjectName(QStringLiteral("Form22"));
    setWindowTitle(QStringLiteral("English ASL Marks [Class: 9 - 10]"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    ui::sizeTw(this, 9120, 4620);

    Shape2 = shape(this, "Shape2", 5160, 120, 3840, 615);
    Shape1 = shape(this, "Shape1", 120, 3240, 8880, 615);

    Label1 = titleBand(this, "Label1", "English ASL [Class: 9-10]", 120, 120, 4815, 465);
    Label2 = label(this, "Label2", "Class:", 5280, 270, 735, 255, true, 9.75);
    Combo1 = ui::classCombo(this, "Combo1", 6060, 240, 1455, 360, {9.75, true});
    Command6 = button(this, "Command6", "Go", 7680, 240, 1215, 375);

    // The student shown.
    Label3 = label(this, "Label3", "Roll No:", 120, 990, 855, 285, true);
    // Text1 is keyed by 74, 75 and 71 and holds nothing else. Reading another key with [] would
    // insert a null pointer rather than fail.
    Text1[74] = lockedBox(this, member("Text1", 74), 960, 960, 615, 330);
    Label4 = label(this, "Label4", "Student Name:", 1680, 990, 1575, 285, true);
    Text1[75] = lockedBox(this, member("Text1", 75), 3300, 960, 2955, 330, false);
    Label5 = label(this, "Label5", "Adm No.", 6360, 990, 855, 285, true);
    Text1[71] = lockedBox(this, member("Text1", 71), 7200, 960, 1695, 330);

    // The marks: heads over three columns, one row per summative assessment.
    const double columnLeft[] = {3840, 5400, 6960};
    // The three columns start 1560 apart and are 1455 wide, which leaves a gap of 105. Heads and
    // boxes share columnLeft, so moving a column takes one change.
    Label6 = label(this, "Label6", "Speaking Skill", columnLeft[0], 1500, 1455, 255, true);
    Label7 = label(this, "Label7", "Listening Skill", columnLeft[1], 1500, 1455, 255, true);
    Label8 = label(this, "Label8", "Total", columnLeft[2], 1500, 1455, 255, true);
    Label9 = label(this, "Label9", "[MM: 20]", columnLeft[0], 1770, 1455, 255, true);
    Label10 = label(this, "Label10", "[MM: 20]", columnLeft[1], 1770, 1455, 255, true);
    Label11 = label(this, "Label11", "[MM: 100]", columnLeft[2], 1770, 1455, 255, true);
    for (QLabel* l : {Label6, Label7, Label8, Label9, Label10, Label11}) l->setAlignment(Qt::AlignCenter);
    Label12 = label(this, "Label12", "Summative Assessment - 1", 120, 2190, 3615, 285, true);
    Label13 = label(this, "Label13", "Summative Assessment - 2", 120, 2670, 3615, 285, true);
    Text2 = lineEdit(this, "Text2", columnLeft[0], 2160, 1455, 330);
    Text3 = lineEdit(this, "Text3", columnLeft[1], 2160, 1455, 330);
    Text4 = lockedBox(this, "Text4", columnLeft[2], 2160, 1455, 330);
    Text5 = lineEdit(this, "Text5", columnLeft[0], 2640, 1455, 330);
    Text6 = lineEdit(this, "Text6", columnLeft[1], 2640, 1455, 330);
    Text7 = lockedBox(this, "Text7", columnLeft[2], 2640, 1455, 330);
    for (QLineEdit* b : {Text2, Text3, Text5, Text6}) b->setAlignment(Qt::AlignCenter);

    // The find strip and the actions.
    Label14 = label(this, "Label14", "Enter Roll No:", 240, 3390, 1575, 285, true);
    Text8 = lineEdit(this, "Text8", 1860, 3360, 735, 330);
    Command4 = button(this, "Command4", "Find", 2700, 3345, 975, 375);
    // Created before the navigator and the binder, since both are given this control when they are
    // constructed.
    AdoStudentProfile = new db::DataControl(this);
    AdoStudentProfile->setObjectName("AdoStudentProfile");
    AdoStudentProfileBar = new ui::RecordNavigator(AdoStudentProfile, this);
    AdoStudentProfileBar->setObjectName("AdoStudentProfileBar");
    ui::placeTw(AdoStudentProfileBar, 3960, 3345, 2295, 375);
    Command1 = button(this, "Command1", "Save", 6240, 4020, 1215, 375);
    Command5 = button(this, "Command5", "Print", 7680, 4020, 1215, 375);
    Command2 = button(this, "Command2", "Hide", 240, 4020, 855, 375);
    Command3 = button(this, "Command3", "Show", 1200, 4020, 855, 375);
    Command2->hide();
    Command3->hide();

    // The column names of the four mark boxes must agree with kMarkBoxes: storeStudent looks for
    // those names among the edited fields and reads the matching box.
    binder_ = new ui::Binder(AdoStudentProfile, this);
    binder_->bind(Text1[74], "Roll");
    binder_->bind(Text1[75], "StudentName");
    binder_->bind(Text1[71], "AdmNo");
    binder_->bind(Text2, "SA1ASLSpeaking");
    binder_->bind(Text3, "SA1ASLListening");
    binder_->bind(Text4, "SA1ASLTotal");
    binder_->bind(Text5, "SA2ASLSpeaking");
    binder_->bind(Text6, "SA2ASLListening");
    binder_->bind(Text7, "SA2ASLTotal");
    for (QLineEdit* b : {Text2, Text3, Text4, Text5, Text6, Text7}) ui::selectAllOnFocus(b);
    // box and column are captured by value because both are gone once the loop moves on, while the
    // connection lives as long as the box. textEdited fires for the user's typing only, so filling
    // a box from the row when another student is shown does not run typed().
    for (const MarkBox& m : kMarkBoxes) {
        QLineEdit* box = this->*m.box;
        const QString column = QString::fromLatin1(m.column);
        ui::acceptNumbersOnly(box);
        connect(box, &QLineEdit::textEdited, this, [this, box, column] { typed(box, column); });
    }
    ui::acceptNumbersOnly(Text8);
    // Flags are worked out again both when another student is shown and when a field of the same
    // student changes, so they follow the row however it was altered.
    connect(AdoStudentProfile, &db::DataControl::currentChanged, this, &Form22::refreshFlags);
    connect(AdoStudentProfile, &db::DataControl::fieldChanged, this, &Form22::refreshFlags);
    // Moves between students store silently: the argument false leaves out the "saved" message,
    // while a mark above the limit is still reported and makes the check answer false.
    AdoStudentProfile->setLeaveCheck([this] { return storeStudent(false); });

    connect(Command6, &QPushButton::clicked, this, &Form22::go);
    connect(Command4, &QPushButton::clicked, this, &Form22::find);
    connect(Command1, &QPushButton::clicked, this, &Form22::save);
    connect(Command5, &QPushButton::clicked, this, &Form22::print);
    connect(Command2, &QPushButton::clicked, this, &Form22::hideArea);
    connect(Command3, &QPushButton::clicked, this, &Form22::showArea);

    // Load: the class list of the user, kept to classes 9 and above.
    try {
        app::fillClassCombo(Combo1, context_, app::ClassGroup::ByCceType);
        const QString shown = Combo1->currentText();
        // Removing items can change the current entry, so signals are held back until the list is
        // final and the earlier choice is restored. The index moves on only when an entry is kept,
        // because a removal shifts the next entry into the same place; with classes 8, 9 and 10,
        // index 0 is tested twice.
        const QSignalBlocker block(Combo1);
        for (int i = 0; i < Combo1->count();)
            if (shell::classNumber(Combo1->itemText(i)) > 8)
                ++i;
            else
                Combo1->removeItem(i);
        // findText gives -1 when the earlier choice was filtered out; setEditText then still puts
        // its text back in the box.
        Combo1->setCurrentIndex(Combo1->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive));
        Combo1->setEditText(shown);
    } catch (...) {
    }
    // Stands after the try block, so the window opens with its student area hidden and "Go" as
    // default button even when filling the list failed.
    hideArea();
    ui::setDefaultButton(this, Command6);
}

bool Form22::isFlagged(const QLineEdit* box) { return ui::isFlagged(box); }

// The class list, "Go" and the heading are left out, so a class-section can be chosen while the
// area is hidden. Command2 and Command3 are left out too, which keeps them hidden after
// showArea().
void Form22::setAreaVisible(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             Label12, Label3,  Label4,  Label13, Label6,    Label5,    Label7,    Label8,   Label9,
             Label10, Label11, Label14, Text1[74], Text1[75], Text1[71], Text2,    Text3,    Text4,
             Text5,   Text6,   Text7,   Text8,   Shape1,    Command1,  Command4,  Command5, AdoStudentProfileBar})
        w->setVisible(visible);
}

void Form22::hideArea() { setAreaVisible(false); }
void Form22::showArea() { setAreaVisible(true); }

void Form22::go()
{
    const QString cls = Combo1->currentText();
    // The formula of the loaded class-section (none for a class other than 9 or 10).
    auto showFormula = [&] {
        const QString formula = asl::formula(shell::classNumber(loaded_.name()));
        Text4->setToolTip(formula);
        Text7->setToolTip(formula);
        refreshFlags();
    };
    // The steps refer to cls and showFormula by reference, so they are valid only while this call
    // of go() runs. The formula is taken from loaded_.name() and not from the list's text, so the
    // tool tips describe the class-section that is really loaded.
    ui::LoadedClass::Go steps;
    steps.load = [&] { return ui::loadClassRows(*AdoStudentProfile, context_.db(), "StudentProfile", cls, kGoHeading); };
    steps.noStudents = [&] {
        hideArea();
        ui::showNoStudents(cls);
        showFormula();
    };
    steps.opened = [&] {
        showArea();
        showFormula();
        return true;
    };
    loaded_.go(cls, steps);
}

// Runs at each keystroke. Typing 2 and then 5 gives 25, which empties the box instead of going
// back to 2. clear() emits no textEdited, so this method is not entered again, and the field is
// emptied explicitly so that row and box agree. Without a current row there is no field to set.
void Form22::typed(QLineEdit* box, const QString& column)
{
    if (asl::aboveMaximum(box->text())) {
        ui::Messages::show(asl::kMaxMessage, asl::kMaxTitle);
        box->clear();
        if (!AdoStudentProfile->bof() && !AdoStudentProfile->eof()) AdoStudentProfile->setField(column, QVariant());
        if (box->isVisible()) box->setFocus();
    }
    refreshFlags();
}

// Covers all four boxes each time; passing an empty message takes the flag off a box whose mark is
// within the limit.
void Form22::refreshFlags()
{
    // A stored mark above 20 is pointed out, never emptied: showing a student
    // changes nothing.
    for (const MarkBox& m : kMarkBoxes) {
        QLineEdit* box = this->*m.box;
        const bool flagged = !box->text().isEmpty() && asl::aboveMaximum(box->text());
        ui::flagBox(box, flagged ? asl::kMaxMessage : QString());
    }
}

void Form22::find()
{
    ui::guarded(kFindHeading, [this] { ui::findByRoll(*AdoStudentProfile, Text8->text()); });
}

void Form22::save() { storeStudent(true); }

// Answers true only when the row was stored. No loaded class-section, no current student, a
// refusal by mayStore(), a mark above 20 or a failed store all answer false, which callers take as
// a reason not to go on.
bool Form22::storeStudent(bool announce)
{
    if (loaded_.isEmpty() || AdoStudentProfile->bof() || AdoStudentProfile->eof()) return false;
    if (!loaded_.mayStore()) return false;
    // Checks the marks as shown, edited or not, before anything is written. A stored 25 therefore
    // blocks storing this student until it is corrected, and the focus goes to the first such box.
    for (const MarkBox& m : kMarkBoxes) {
        QLineEdit* box = this->*m.box;
        if (!asl::aboveMaximum(box->text())) continue;
        ui::Messages::show(asl::kMaxMessage, asl::kMaxTitle);
        box->setFocus();
        return false;
    }
    const bool stored = ui::storeRow(*AdoStudentProfile, kSaveHeading, [&] {
        // The list is taken before the setField calls below. Only edited marks are converted with
        // storedForm; the others keep the form they already have in the row.
        const QStringList edited = AdoStudentProfile->dirtyFields();
        for (const MarkBox& m : kMarkBoxes)
            if (edited.contains(m.column, Qt::CaseInsensitive))
                AdoStudentProfile->setField(m.column, storedForm((this->*m.box)->text()));
        // Worked out from the marks as the row now stands: the totals of the
        // loaded class (another class keeps the totals it has), and the best
        // mark and grade of the two totals.
        const int cls = shell::classNumber(loaded_.name());
        // Reads the row and not the boxes, so it must follow the loop that writes the edited
        // marks. A text without a leading number counts as 0.
        const auto mark = [&](const char* column) { return cce::leadingNumber(AdoStudentProfile->text(column)); };
        // In class 9, marks of 17 and 18 give 87.5, stored as 88. When SA-2 has no marks yet its
        // total becomes 0, so SA-1's 88 remains the best.
        const std::optional<int> t1 = asl::total(cls, mark("SA1ASLSpeaking"), mark("SA1ASLListening"));
        const std::optional<int> t2 = asl::total(cls, mark("SA2ASLSpeaking"), mark("SA2ASLListening"));
        if (t1) AdoStudentProfile->setField("SA1ASLTotal", *t1);
        if (t2) AdoStudentProfile->setField("SA2ASLTotal", *t2);
        // Comes after the totals are set, since it reads them back from the row. For other classes
        // it compares the totals already stored.
        const asl::Best best =
            asl::best(ui::displayText(AdoStudentProfile->field("SA1ASLTotal")),
                      ui::displayText(AdoStudentProfile->field("SA2ASLTotal")));
        // storedForm turns the chosen total's text back into a number, or into no value when both
        // totals are empty.
        AdoStudentProfile->setField("BestASLMark", storedForm(best.mark));
        AdoStudentProfile->setField("BestASLGrade", best.grade);
    });
    if (!stored) return false;
    if (announce) ui::Messages::show("Current record saved successfully.", "Record Saved");
    return true;
}

void Form22::print()
{
    if (loaded_.isEmpty()) return;
    if (!loaded_.mayStore()) return;
    // The marks as stored. The list walks every student: marks typed for the
    // student shown are stored first, as leaving him stores them (or dropped
    // when the user says so), and afterwards the first student is shown.
    if (!ui::storeOrDiscard(*AdoStudentProfile, [this] { return loaded_.storePending(); })) return;
    // Both are filled inside the guarded call, so a database error while reading is reported under
    // the print heading and no document is made from partial data.
    std::vector<asl::PrintRow> rows;
    printing::SchoolParticulars school;
    if (ui::guarded(kPrintHeading, [&] {
            rows = asl::readPrintRows(context_.db(), loaded_.name());
            school = context_.school();
        }))
        asl::printout(school, loaded_.name(), asl::formula(shell::classNumber(loaded_.name())), rows)
            .handOver("English ASL Marks " + loaded_.name());
    // Reached after a failed read as well, because it stands outside the if.
    AdoStudentProfile->moveFirst();
}

} // namespace marks
