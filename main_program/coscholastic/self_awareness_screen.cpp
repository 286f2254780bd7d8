/*
 * Shows and edits the four self-awareness texts of one student at a time, and prints those of the
 * whole class-section. "Go" loads the rows of the chosen class into a data control, whose current
 * row the binder ties to the boxes; until that succeeds the student area stays hidden. Edits reach
 * the database in two ways: "Save" writes all four texts, while leaving a student writes just the
 * changed ones. Storing and printing go by the class that was loaded, not by what the class list
 * shows at the moment.
 */
#include "coscholastic/self_awareness_screen.h"

#include "coscholastic/coscholastic_items.h"
#include "coscholastic/screen_parts.h"
#include "coscholastic/self_awareness_printout.h"
#include "app/class_combo.h"
#include "shell/class_lists.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/twips.h"

namespace coscholastic {

namespace {
// These headings are passed along with the loading, storing and printing steps, to head the error
// box when one fails.
const QString kGoHeading = QStringLiteral("Self Awareness : Connecting database and textbox with fields...");
const QString kSaveHeading = QStringLiteral("Self Awareness : Save");
const QString kPrintHeading = QStringLiteral("Self Awareness : Print All");
} // namespace

// The order matters in places: the frames come before the controls that lie on them, the data
// control before its navigation bar and binder, and hideStudentArea() near the end, because it
// touches nearly every control built here.
Form36::Form36(const app::Context& context, QWidget* parent) : QWidget(parent), context_(context)
{
    using namespace parts;
    setObjectName(QStringLiteral("Form36"));
    setWindowTitle(QStringLiteral("Self Awareness"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    ui::sizeTw(this, 9330, 7530);

    // Sibling widgets stack in the order they are made, so the frames are made first and the
    // labels, boxes and buttons lie above them.
    Shape2 = ui::shape(this, "Shape2", 5040, 360, 4095, 615, kFrameColour);
    Shape1 = ui::shape(this, "Shape1", 5520, 5280, 3615, 1335, kFrameColour);

    Label1[9] = ui::titleBand(this, member("Label1", 9), "Self Awareness", 120, 240, 3015, 465, kFrameColour, 13.5,
                              Qt::white, QFrame::Box);
    ui::shrinkToFit(Label1[9]);
    Label7 = ui::label(this, "Label7", "Class:", 5160, 480, 855, 255, {9.75, true});
    Combo1 = ui::classCombo(this, "Combo1", 6000, 480, 1455, 360, {9.75, true});
    Command5 = ui::button(this, "Command5", "Go", 7920, 480, 1095, 375);
    Command6 = ui::button(this, "Command6", "Hide", 240, 840, 855, 375);
    Command7 = ui::button(this, "Command7", "Show", 1320, 840, 855, 375);
    // Neither button is in the list of setStudentAreaVisible, so both stay hidden when the student
    // area is shown.
    Command6->hide();
    Command7->hide();

    Label3 = ui::label(this, "Label3", "Roll No:", 120, 1440, 975, 345, {9.75, true});
    Text1[74] = lockedBox(this, member("Text1", 74), 1880, 1395, 735, 360);
    Label1[0] = ui::label(this, member("Label1", 0), "Class-Sec:", 2880, 1440, 1215, 345, {9.75, true});
    Text1[0] = lockedBox(this, member("Text1", 0), 4200, 1440, 975, 360);
    Label4 = ui::label(this, "Label4", "Student Name:", 120, 1920, 1695, 345, {9.75, true});
    Text1[75] = lockedBox(this, member("Text1", 75), 1880, 1920, 3255, 360, false);
    for (QLineEdit* e : {Text1[74], Text1[0], Text1[75]}) ui::setPoints(e, 9.75, true);

    // One row for each text: the index is shared by the label in Label2, the box in Text1Lines and
    // the object names. The same index picks the database field in the binding below and in
    // storeAll().
    const struct {
        int index;
        const char* caption;
        double top;
    } texts[] = {{1, "My Goals:", 3000},
                 {2, "Strength:", 4080},
                 {3, "My Interest and Hobbies:", 5160},
                 {4, "Responsibilities Discharged / Exceptional Achievements:", 6240}};
    for (const auto& t : texts) {
        QLabel* l = ui::label(this, member("Label2", t.index), t.caption, 120, t.top, t.index == 4 ? 3435 : 4995,
                              t.index == 4 ? 465 : 345, {9.75, true});
        l->setWordWrap(t.index == 4);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Label2[t.index] = l;
        auto* box = new QPlainTextEdit(this);
        box->setObjectName(member("Text1", t.index));
        ui::setPoints(box, 9.75);
        // Tab moves on to the next control instead of typing a tab into the text.
        box->setTabChangesFocus(true);
        // A box normally starts 240 below the top of its label: the first label at 3000 has its
        // box at 3240, which ends at 3855, clear of the next label at 4080. The fourth caption
        // wraps and is 465 high, so it ends at 6705 and its box starts at 6720.
        ui::placeTw(box, 120, t.index == 4 ? 6720 : t.top + 240, 5000, 615);
        Text1Lines[t.index] = box;
    }

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setFrameShape(QFrame::Box);
    Image1->setScaledContents(true);
    // Painted once at the large size used while the student area is hidden. The label scales its
    // contents, so the same picture also serves the smaller place beside the boxes.
    Image1->setPixmap(decorativePicture(ui::tw(9015), ui::tw(6110)));
    ui::placeTw(Image1, 5520, 1320, 3615, 3855);

    Label6 = ui::label(this, "Label6", "Navigate:", 5640, 5520, 1455, 255, {9.75});
    AdoCoScholasticGrades = new db::DataControl(this);
    AdoCoScholasticGrades->setObjectName("AdoCoScholasticGrades");
    AdoCoScholasticGradesBar = new ui::RecordNavigator(AdoCoScholasticGrades, this);
    AdoCoScholasticGradesBar->setObjectName("AdoCoScholasticGradesBar");
    ui::placeTw(AdoCoScholasticGradesBar, 7080, 5400, 1935, 495);
    Label5 = ui::label(this, "Label5", "Enter Roll No.", 5640, 6180, 1455, 255, {9.75});
    Text2 = ui::lineEdit(this, "Text2", 7080, 6120, 735, 350);
    ui::setPoints(Text2, 9.75);
    Command2 = ui::button(this, "Command2", "Find", 8040, 6120, 975, 375);
    ui::setPoints(Command2, 9.75);
    Command4 = ui::button(this, "Command4", "Save", 5520, 6960, 1000, 400);
    Command3 = ui::button(this, "Command3", "Clear All", 6840, 6960, 1000, 400);
    Command1 = ui::button(this, "Command1", "Print All", 8160, 6960, 1000, 400);

    // The boxes follow the data control's current row from here on. The fields paired with
    // Text1Lines 1 to 4 must stay the same as those written in storeAll(), or "Save" would put a
    // text into another field.
    binder_ = new ui::Binder(AdoCoScholasticGrades, this);
    binder_->bind(Text1[74], "Roll");
    binder_->bind(Text1[0], "ClassSec");
    binder_->bind(Text1[75], "StudentName");
    binder_->bind(Text1Lines[1], kGoal);
    binder_->bind(Text1Lines[2], kStrength);
    binder_->bind(Text1Lines[3], kInterest);
    binder_->bind(Text1Lines[4], kResponsibility);
    // Leaving a student stores the texts that changed, and only those.
    AdoCoScholasticGrades->setLeaveCheck([this] { return storeChanges(); });

    connect(Command5, &QPushButton::clicked, this, &Form36::go);
    connect(Command6, &QPushButton::clicked, this, &Form36::hideStudentArea);
    connect(Command7, &QPushButton::clicked, this, &Form36::showStudentArea);
    connect(Command2, &QPushButton::clicked, this, &Form36::find);
    connect(Command3, &QPushButton::clicked, this, &Form36::clearAll);
    connect(Command4, &QPushButton::clicked, this, &Form36::save);
    connect(Command1, &QPushButton::clicked, this, &Form36::printAll);
    // Once a roll number is being typed, Enter should press "Find" rather than "Go". The flag lets
    // the first change through and makes later ones return at once.
    connect(Text2, &QLineEdit::textChanged, this, [this] {
        if (findIsDefault_) return;
        findIsDefault_ = true;
        ui::setDefaultButton(this, Command2);
    });

    // An exception leaving the constructor would keep the window from being made at all, so a
    // class list that cannot be filled does not stop the screen from opening.
    try {
        app::fillClassCombo(Combo1, context_, app::ClassGroup::ByCceType);
    } catch (...) {
    }
    hideStudentArea();
    // With no class loaded yet, "Go" is the button that Enter presses.
    ui::setDefaultButton(this, Command5);
}

// Switches between the two states of the screen: just the title, class list and "Go" above a large
// picture, or the full student area with the picture shrunk to the right.
void Form36::setStudentAreaVisible(bool visible)
{
    // A new control of the student area has to be added here, or it stays on view when the area is
    // hidden. The list reads the members directly, so all of them must have been created before
    // the first call.
    std::vector<QWidget*> area = {Label3, Label1[0], Label4, Label2[1], Label2[2], Label2[3], Label2[4], Label6,
                                  Label5, Text1[74], Text1[0], Text1[75], Text1Lines[1], Text1Lines[2],
                                  Text1Lines[3], Text1Lines[4], Text2, Command1, Command2, Command3, Command4,
                                  AdoCoScholasticGradesBar, Shape1};
    for (QWidget* w : area) w->setVisible(visible);
    if (visible)
        ui::placeTw(Image1, 5520, 1320, 3615, 3855);
    else
        ui::placeTw(Image1, 120, 1320, 9015, 6110);
    Image1->show();
    // At its large size the picture covers the place of the student area, so it is kept behind all
    // other controls.
    Image1->lower();
}

void Form36::hideStudentArea() { setStudentAreaVisible(false); }
void Form36::showStudentArea() { setStudentAreaVisible(true); }

// Supplies the steps of opening a class and leaves it to loaded_ to choose which of them run. They
// capture the local class name by reference, so they must be run before this method returns.
void Form36::go()
{
    // Read once, so that one and the same name is used for loading the rows and for loaded_.
    const QString cls = Combo1->currentText();
    ui::LoadedClass::Go steps;
    steps.load = [&] {
        return ui::loadClassRows(*AdoCoScholasticGrades, context_.db(), "CoScholasticGrades", cls, kGoHeading);
    };
    steps.noStudents = [&] {
        hideStudentArea();
        ui::Messages::show("No student record found for the selected class.", "Information");
    };
    steps.noClass = [&] {
        ui::Messages::show("Please select class from the list.", "Select Class");
        hideStudentArea();
    };
    // The student area is shown on success alone; the two steps above hide it, so no boxes of an
    // earlier class stay on view beside the message.
    steps.opened = [&] {
        showStudentArea();
        return true;
    };
    loaded_.go(cls, steps);
}

void Form36::find()
{
    loaded_.findByRoll(*AdoCoScholasticGrades, Text2->text());
}

// Empties the four text boxes after a confirmation; roll number, class and name are held in Text1
// and are left alone. Nothing is stored here: the emptied texts count as edits, to be written by
// "Save" or on leaving the student.
void Form36::clearAll()
{
    if (!ui::Messages::ask("Clear all textbox. Are you sure...?", "Attention")) return;
    for (auto& [i, box] : Text1Lines) box->setPlainText(QString());
    Text1Lines[1]->setFocus();
}

void Form36::save()
{
    // The message depends on the result, so a refused or failed store is not reported as saved.
    if (storeAll()) ui::Messages::show("Current record saved successfully.", "Record Saved");
}

// The leave check of the data control. It passes the loaded class, because the user may already
// have picked another one in the list without pressing "Go".
bool Form36::storeChanges() { return parts::storeChanges(context_, *AdoCoScholasticGrades, loaded_.name(), kSaveHeading); }

// Writes all four texts whether changed or not, unlike storeChanges(), and takes them straight
// from the boxes.
bool Form36::storeAll()
{
    // Checked before any field is set, so a refusal leaves the row as it was.
    if (!loaded_.mayStore()) return false;
    return ui::storeRow(*AdoCoScholasticGrades, kSaveHeading, [&] {
        AdoCoScholasticGrades->setField(kGoal, Text1Lines[1]->toPlainText());
        AdoCoScholasticGrades->setField(kStrength, Text1Lines[2]->toPlainText());
        AdoCoScholasticGrades->setField(kInterest, Text1Lines[3]->toPlainText());
        AdoCoScholasticGrades->setField(kResponsibility, Text1Lines[4]->toPlainText());
    });
}

void Form36::printAll()
{
    // The stored texts of the class-section on screen. The print walks every
    // student from the first: texts typed for the student shown are stored
    // first, as leaving him stores them (or dropped when the user says so),
    // and afterwards the screen shows the first student.
    if (!loaded_.mayStore()) return;
    // Has to come before the texts are read below: they are read from the database, not from the
    // boxes, so an edit still pending would be missing on paper. When this step fails, nothing is
    // printed and the student stays on screen.
    if (!ui::storeOrDiscard(*AdoCoScholasticGrades, [this] { return loaded_.storePending(); })) return;
    const auto toFirst = [this] { AdoCoScholasticGrades->moveFirst(); };
    std::vector<SelfAwarenessEntry> students;
    printing::SchoolParticulars school;
    // Students and school details are both read before any typing begins, so a failed read ends
    // the job without a partly typed document.
    if (!ui::guarded(kPrintHeading, [&] {
            students = selfAwarenessEntries(context_.db(), loaded_.name());
            school = context_.school();
        })) {
        // A failed read also ends on the first student, the same as a finished print.
        toFirst();
        return;
    }
    // Starts from the shared page settings and adds what belongs to this screen: the message for
    // an empty class and the return to the first student. Both have to be set before the run is
    // handed over.
    printing::WholeClassRun run = selfAwarenessRun(loaded_.name());
    run.noStudents = [] { ui::Messages::show("No student record found for the selected class.", "Information"); };
    run.afterwards = toFirst;
    printing::printWholeClass<SelfAwarenessEntry>(
        students, [&](docs::Document& doc, const SelfAwarenessEntry& s) { typeSelfAwareness(doc, school, s); }, run);
}

} // namespace coscholastic
