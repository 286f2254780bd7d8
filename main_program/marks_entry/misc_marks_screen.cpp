/*
 * Shows the miscellaneous marks of one student at a time and stores them in the class-section's
 * CoScholasticGrades rows. "Go" reads the settings row and the student rows, and shows the marks
 * area only when both are there; loaded_ then holds which class-section is open and whether it may
 * be stored. The binder carries typed text into the current row, where typed and refreshFlags
 * judge it against MiscMaxMark. storeStudent turns the edited texts into numbers and renews the
 * totals, both for "Save" and when a student is left. Printing stores what is pending and then
 * reads the rows afresh from the database.
 */
#include "marks_entry/misc_marks_screen.h"

#include "cce/numbers.h"
#include "marks_entry/misc_marks.h"
#include "marks_entry/screen_parts.h"
#include "app/class_combo.h"
#include "shell/class_lists.h"
#include "ui/messages.h"
#include "ui/controls.h"
#include "ui/navigator.h"
#include "ui/record_screen.h"
#include "ui/text.h"
#include "ui/twips.h"

namespace marks {

namespace {

const QString kCaption = QStringLiteral("Assessment Grades [Misc Subjects]");
const QString kGoHeading = QStringLiteral("Misc Subject Marks : Connect Database and Class");
const QString kSaveHeading = QStringLiteral("Misc Subject Marks : Save");
const QString kPrintHeading = QStringLiteral("Misc Subject Marks : Print All");

} // namespace

// Creates the controls, binds them, connects them and fills the class list, in that order.
// hideArea comes after all of that because it calls setVisible on the members directly, so each of
// them must exist by then.
Form13::Form13(const app::Context& context, QWidget* parent) : QWidget(parent), context_(context)
{
    using namespace parts;
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(kCaption);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    ui::sizeTw(this, 9120, 6060);

    // Frames first, so they stay behind the controls.
    Shape2 = shape(this, "Shape2", 5640, 120, 3360, 615);
    Shape3 = shape(this, "Shape3", 120, 840, 8880, 3615);
    Shape1 = shape(this, "Shape1", 120, 4560, 8880, 1335);

    Label1[9] = titleBand(this, member("Label1", 9), "Assessment Marks [Misc. Subjects]", 120, 120, 5295, 465);
    Label7 = label(this, "Label7", "Class:", 5760, 270, 735, 255, true, 9.75);
    Combo1 = ui::classCombo(this, "Combo1", 6540, 240, 1335, 360, {9.75, true});
    Command6 = button(this, "Command6", "Go", 7980, 240, 915, 375);

    // The student shown.
    Label8 = label(this, "Label8", "Adm No.", 240, 990, 1095, 285, true);
    Text1[71] = lockedBox(this, member("Text1", 71), 1440, 960, 1335, 330);
    Label1[0] = label(this, member("Label1", 0), "Class-Sec:", 3000, 990, 1095, 285, true);
    Text1[0] = lockedBox(this, member("Text1", 0), 4200, 960, 975, 330);
    Label3 = label(this, "Label3", "Roll No:", 240, 1470, 1095, 285, true);
    Text1[74] = lockedBox(this, member("Text1", 74), 1440, 1440, 735, 330);
    Label4 = label(this, "Label4", "Student Name:", 2400, 1470, 1575, 285, true);
    Text1[75] = lockedBox(this, member("Text1", 75), 4080, 1440, 4815, 330, false);

    // The marks of the three subject slots.
    Label15 = label(this, "Label15", "Enter Marks out of", 240, 1980, 3495, 285, true);
    Label2 = label(this, "Label2", "Subject    Names", 240, 2460, 3495, 285, true);
    Label13 = label(this, "Label13", "Term - 1", 5280, 2460, 1215, 285, true);
    Label14 = label(this, "Label14", "Term - 2", 6840, 2460, 1215, 285, true);
    Label13->setAlignment(Qt::AlignCenter);
    Label14->setAlignment(Qt::AlignCenter);
    const double tops[] = {2880, 3360, 3840};
    QLabel** slotLabels[] = {&Label5, &Label6, &Label9};
    QLabel** nameLabels[] = {&Label10, &Label11, &Label12};
    const char* slotNames[] = {"Label5", "Label6", "Label9"};
    const char* nameNames[] = {"Label10", "Label11", "Label12"};
    const QString slotTexts[] = {"Sub 1 ", "Sub 2 ", "Sub 3"};
    // These hold the addresses of the members, so that the loop can fill them by subject and term.
    // The order must agree with termBox, or a box would be bound to another subject's field.
    QLineEdit** boxes[3][2] = {{&Text2, &Text3}, {&Text5, &Text6}, {&Text8, &Text9}};
    const char* boxNames[3][2] = {{"Text2", "Text3"}, {"Text5", "Text6"}, {"Text8", "Text9"}};
    for (int m = 0; m < 3; ++m) {
        *slotLabels[m] = label(this, slotNames[m], slotTexts[m], 240, tops[m] + 30, 855, 285, true);
        QLabel* name = label(this, nameNames[m], QString(), 1200, tops[m], 3855, 330, true);
        name->setFrameShape(QFrame::Box);
        *nameLabels[m] = name;
        for (int term = 0; term < 2; ++term) {
            QLineEdit* box = lineEdit(this, boxNames[m][term], term == 0 ? 5280 : 6840, tops[m], 1215, 330);
            box->setAlignment(Qt::AlignCenter);
            *boxes[m][term] = box;
        }
    }

    // Navigation, roll search and the actions.
    Label17 = label(this, "Label17", "Navigate:", 240, 4710, 1095, 285, true, 9.75);
    AdoCoScholasticGrades = new db::DataControl(this);
    AdoCoScholasticGrades->setObjectName("AdoCoScholasticGrades");
    AdoCoScholasticGradesBar = new ui::RecordNavigator(AdoCoScholasticGrades, this);
    AdoCoScholasticGradesBar->setObjectName("AdoCoScholasticGradesBar");
    ui::placeTw(AdoCoScholasticGradesBar, 1440, 4680, 2295, 375);
    Label16 = label(this, "Label16", "Enter Roll No.", 240, 5310, 1695, 285, true, 9.75);
    Text11 = lineEdit(this, "Text11", 1980, 5280, 735, 330);
    Command2 = button(this, "Command2", "Find", 2820, 5265, 1095, 375);
    Command1 = button(this, "Command1", "Clear", 4200, 4680, 1335, 375);
    Command3 = button(this, "Command3", "Save", 5640, 4680, 1335, 375);
    Command4 = button(this, "Command4", "Print All", 7080, 4680, 1815, 375);

    // Never shown: the settings data control and the two buttons the screen
    // presses itself.
    AdoClassDetails = new db::DataControl(this);
    AdoClassDetails->setObjectName("AdoClassDetails");
    Command5 = button(this, "Command5", "Hide", 4200, 5280, 855, 375);
    Command7 = button(this, "Command7", "Show", 5160, 5280, 855, 375);
    Command5->hide();
    Command7->hide();

    binder_ = new ui::Binder(AdoCoScholasticGrades, this);
    binder_->bind(Text1[74], "Roll");
    binder_->bind(Text1[75], "StudentName");
    binder_->bind(Text1[0], "ClassSec");
    binder_->bind(Text1[71], "AdmNo");
    for (int m = 1; m <= 3; ++m)
        for (int term = 1; term <= 2; ++term) {
            QLineEdit* box = termBox(m, term);
            binder_->bind(box, misc::termColumn(m, term));
            // Marks are numbers; each typed mark is checked against the
            // maximum after the binding has taken it into the row.
            ui::acceptNumbersOnly(box);
            // The connection below has to follow the bind call, since Qt runs the slots of a
            // signal in the order they were connected. It uses textEdited, which only the user's
            // typing emits: showing another student or emptying a box from code does not set off
            // the check.
            ui::selectAllOnFocus(box);
            connect(box, &QLineEdit::textEdited, this, [this, box, m, term] { typed(box, m, term); });
        }
    ui::acceptNumbersOnly(Text11);
    // Both signals lead to the same check: one for another student, one for a changed value.
    // refreshFlags writes no field, so it cannot set off fieldChanged again.
    connect(AdoCoScholasticGrades, &db::DataControl::currentChanged, this, &Form13::refreshFlags);
    connect(AdoCoScholasticGrades, &db::DataControl::fieldChanged, this, &Form13::refreshFlags);
    // Leaving a student with unsaved marks stores them as "Save" does.
    AdoCoScholasticGrades->setLeaveCheck([this] { return storeStudent(false); });

    connect(Command6, &QPushButton::clicked, this, &Form13::go);
    connect(Command2, &QPushButton::clicked, this, &Form13::find);
    connect(Command3, &QPushButton::clicked, this, &Form13::save);
    connect(Command1, &QPushButton::clicked, this, &Form13::clear);
    connect(Command4, &QPushButton::clicked, this, &Form13::printAll);
    connect(Command5, &QPushButton::clicked, this, &Form13::hideArea);
    connect(Command7, &QPushButton::clicked, this, &Form13::showArea);

    // An exception leaving the constructor would keep the whole screen from opening; caught here,
    // it opens with the list as it stands.
    try {
        app::fillClassCombo(Combo1, context_, app::ClassGroup::ByCceType);
    } catch (...) {
    }
    hideArea();
    ui::setDefaultButton(this, Command6);
}

// Subject and term count from 1: subject 2, Term-1 gives index 2, which is Text5. at() throws on
// an index outside 0 to 5, but a term of 3 would silently reach the next subject's box, so callers
// keep to 1 and 2.
QLineEdit* Form13::termBox(int m, int term) const
{
    const std::array<QLineEdit*, 6> boxes = {Text2, Text3, Text5, Text6, Text8, Text9};
    return boxes.at(2 * (m - 1) + (term - 1));
}

bool Form13::isFlagged(const QLineEdit* box) { return ui::isFlagged(box); }

// Combo1, Command6, Shape2 and the title band are not in this list, so a class-section can still
// be chosen while the area is hidden. A new control of the marks area has to be added here, or it
// stays on view.
void Form13::setAreaVisible(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             Label7,   Label8,   Text1[71], Label1[0], Text1[0], Label3,  Text1[74], Label4,   Text1[75],
             Label15,  Label2,   Label13,   Label14,   Label5,   Label10, Text2,     Text3,    Label6,
             Label11,  Text5,    Text6,     Label9,    Label12,  Text8,   Text9,     Command1, Command3,
             Command4, Label17,  AdoCoScholasticGradesBar, Label16, Text11, Command2, Shape1, Shape3})
        w->setVisible(visible);
}

void Form13::hideArea() { setAreaVisible(false); }

void Form13::showArea()
{
    // Everything is shown first and the boxes of unnamed slots are hidden again afterwards; the
    // other way round they would reappear.
    setAreaVisible(true);
    // A slot without a subject name takes no marks.
    const QLabel* names[] = {Label10, Label11, Label12};
    for (int m = 1; m <= 3; ++m)
        if (names[m - 1]->text().isEmpty()) {
            termBox(m, 1)->hide();
            termBox(m, 2)->hide();
        }
}

// Hands loaded_ the steps of opening a class-section. They capture the locals here by reference,
// so they have to run before this method returns.
void Form13::go()
{
    const QString cls = Combo1->currentText();
    ui::LoadedClass::Go steps;
    steps.noStudents = [&] {
        hideArea();
        ui::showNoStudents(cls);
    };
    // Two answers are needed: settingsRead false means the read failed and was reported,
    // settingsRead true with settings false means there is no such row, which opened has to report
    // itself.
    bool settingsRead = false, settings = false;
    steps.load = [&] { return open(cls, settingsRead, settings); };
    steps.opened = [&] {
        // Without the class-section's own settings row there is no maximum
        // to check marks against: nothing is opened for editing. A failed
        // read has told the user already.
        if (!settings) {
            hideArea();
            if (settingsRead) ui::showNoClassSettings(kGoHeading);
            return false;
        }
        // The names are set before showArea, which decides by these labels which mark boxes to
        // hide. With the names of an earlier class-section still in place it would hide the wrong
        // ones.
        QLabel* names[] = {Label10, Label11, Label12};
        for (int m = 1; m <= 3; ++m)
            names[m - 1]->setText(AdoClassDetails->text(cce::classdetails::miscSubjectName(m)));
        refreshFlags();
        showArea();
        return true;
    };
    loaded_.go(cls, steps);
}

// The return value speaks for the student rows alone; how the settings went is told through the
// two references. The rows are loaded even without settings, and the opened step in go then
// refuses the class-section.
bool Form13::open(const QString& cls, bool& settingsRead, bool& settings)
{
    // The class-section's own settings row, its name matched exactly.
    settings = false;
    // Set before the guarded read, so that a read which fails halfway leaves it false. The
    // matching row has to stay current after find: the maximum below and the subject names in go
    // are read from it.
    settingsRead = ui::guarded(kGoHeading, [&] {
        AdoClassDetails->setDatabase(&context_.db());
        AdoClassDetails->setTable("ClassDetails", {}, {}, "ClassID");
        AdoClassDetails->refresh();
        settings = AdoClassDetails->find(
            [&](const db::DataControl& d) { return d.text(cce::classdetails::kClassName) == cls; });
    });
    // The maximum is the loaded class-section's own: never one left from an
    // earlier "Go". One that cannot be read is reported and counts 0.
    MiscMaxMark = 0;
    if (settings) {
        // The branches tell why maxMark gave nothing: no value or an empty text, a number past the
        // range ("40000"), or a text that is no number ("abc"). In each of these the maximum stays
        // 0, so every positive mark is then refused.
        const QVariant stored = AdoClassDetails->field(cce::classdetails::kMaxMarkMiscSubjects);
        if (const std::optional<int> m = misc::maxMark(stored))
            MiscMaxMark = *m;
        else if (stored.isNull() || stored.toString().isEmpty())
            ui::showErrorBox(kGoHeading, 94, "Invalid use of Null");
        else if (cce::strictNumber(stored.toString()))
            ui::showErrorBox(kGoHeading, 6, "Overflow");
        else
            ui::showErrorBox(kGoHeading, 13, "Type mismatch");
    }
    Label15->setText("Enter Marks out of " + QString::number(MiscMaxMark));

    return ui::loadClassRows(*AdoCoScholasticGrades, context_.db(), "CoScholasticGrades", cls, kGoHeading);
}

// Checks the box after each change of its text, not when it is left: with a maximum of 20, the 2
// of "25" passes and the 5 brings the message and empties the box.
void Form13::typed(QLineEdit* box, int m, int term)
{
    if (misc::aboveMaximum(box->text(), MiscMaxMark)) {
        ui::Messages::show(misc::maxMarkMessage(MiscMaxMark), misc::kMaxMarkTitle);
        // clear() does not emit textEdited, so this method is not entered again, and the row is
        // emptied by the setField below. Without that, the refused mark could remain in the row
        // and be stored later.
        box->clear();
        if (!AdoCoScholasticGrades->bof() && !AdoCoScholasticGrades->eof())
            AdoCoScholasticGrades->setField(misc::termColumn(m, term), QVariant());
        if (box->isVisible()) box->setFocus();
    }
    refreshFlags();
}

void Form13::refreshFlags()
{
    // A stored mark above the maximum is pointed out, never emptied: showing a
    // student changes nothing.
    for (int m = 1; m <= 3; ++m)
        for (int term = 1; term <= 2; ++term) {
            // The test for empty text matters when the stored maximum is negative, as an empty box
            // reads 0 and would be flagged. flagBox is called for unflagged boxes as well, so that
            // a flag from the student shown before does not stay.
            QLineEdit* box = termBox(m, term);
            const bool flagged = !box->text().isEmpty() && misc::aboveMaximum(box->text(), MiscMaxMark);
            ui::flagBox(box, flagged ? misc::maxMarkMessage(MiscMaxMark) : QString());
        }
}

void Form13::find()
{
    ui::guarded(kCaption + " : Find", [this] { ui::findByRoll(*AdoCoScholasticGrades, Text11->text()); });
}

void Form13::save() { storeStudent(true); }

// Returns true only once the row is stored; false covers no open class-section, no current
// student, storing not allowed, a mark above the maximum and a failed write. With announce false,
// as when a student is left, success is silent, but a mark above the maximum is still reported.
bool Form13::storeStudent(bool announce)
{
    if (loaded_.isEmpty() || AdoCoScholasticGrades->bof() || AdoCoScholasticGrades->eof()) return false;
    if (!loaded_.mayStore()) return false;
    // A mark above the maximum (a stored one shown as it is) is not stored.
    for (int m = 1; m <= 3; ++m)
        for (int term = 1; term <= 2; ++term) {
            QLineEdit* box = termBox(m, term);
            // The boxes of an unnamed slot are hidden and passed over, so a mark left in one
            // cannot block storing with a message about a box the user does not see. isHidden is
            // asked, not isVisible, which is also false whenever the window itself is not shown.
            if (box->isHidden() || !misc::aboveMaximum(box->text(), MiscMaxMark)) continue;
            ui::Messages::show(misc::maxMarkMessage(MiscMaxMark), misc::kMaxMarkTitle);
            box->setFocus();
            return false;
        }
    const bool stored = ui::storeRow(*AdoCoScholasticGrades, kSaveHeading, [&] {
        // Copied before the loop, because the setField calls below change the row and the list
        // must tell only what was edited up to now.
        const QStringList edited = AdoCoScholasticGrades->dirtyFields();
        for (int m = 1; m <= 3; ++m) {
            // Both terms are written before the total, which reads them back from the row: 18
            // typed for Term-1 beside a stored 15 gives 16.5.
            for (int term = 1; term <= 2; ++term) {
                const QString column = misc::termColumn(m, term);
                // A term that was not edited keeps its stored value untouched, even one that is
                // not a plain number; the totals are set for all three subjects regardless.
                if (!edited.contains(column, Qt::CaseInsensitive)) continue;
                // A typed mark is stored as the number it is; an empty box as no mark.
                const std::optional<double> n = cce::strictNumber(termBox(m, term)->text());
                AdoCoScholasticGrades->setField(column, n ? QVariant(*n) : QVariant());
            }
            // Each subject's total, from its terms as the row now stands.
            AdoCoScholasticGrades->setField(misc::totalColumn(m),
                                            misc::total(ui::displayText(AdoCoScholasticGrades->field(misc::termColumn(m, 1))),
                                                        ui::displayText(AdoCoScholasticGrades->field(misc::termColumn(m, 2)))));
        }
    });
    if (!stored) return false;
    if (announce) ui::Messages::show("Current record saved successfully.", "Record Saved");
    return true;
}

void Form13::clear()
{
    // Without a current row only the boxes are emptied, as there is nothing to write to.
    const bool onRow = !AdoCoScholasticGrades->bof() && !AdoCoScholasticGrades->eof();
    for (int m = 1; m <= 3; ++m)
        for (int term = 1; term <= 2; ++term) {
            // Emptying the box from code does not count as typing, so the row's field is set to no
            // value separately. This changes the row in hand only: "Save" or leaving the student
            // stores it, and storeStudent then brings the totals down to 0.
            termBox(m, term)->clear();
            if (onRow) AdoCoScholasticGrades->setField(misc::termColumn(m, term), QVariant());
        }
    refreshFlags();
}

// Prints the class-section opened by "Go", taken from loaded_ and not from Combo1, whose choice
// may have been changed since. The names and the maximum come from the same "Go", so they belong
// to the rows printed.
void Form13::printAll()
{
    if (loaded_.isEmpty()) return;
    if (!loaded_.mayStore()) return;
    // The marks as stored. The list walks every student: marks typed for the
    // student shown are stored first, as leaving him stores them (or dropped
    // when the user says so), and afterwards the first student is shown.
    if (!ui::storeOrDiscard(*AdoCoScholasticGrades, [this] { return loaded_.storePending(); })) return;
    // The marks and the school particulars are both read inside the guarded call; when either read
    // fails, no page is made.
    std::vector<misc::PrintRow> rows;
    printing::SchoolParticulars school;
    if (ui::guarded(kPrintHeading, [&] {
            rows = misc::readPrintRows(context_.db(), loaded_.name());
            school = context_.school();
        }))
        misc::printout(school, loaded_.name(), {Label10->text(), Label11->text(), Label12->text()}, MiscMaxMark,
                       rows)
            .handOver("Misc Subject Marks " + loaded_.name());
    // Reached after a failed read as well. By now the marks in hand have been stored or dropped,
    // so moving away from the student finds nothing pending.
    AdoCoScholasticGrades->moveFirst();
}

} // namespace marks
