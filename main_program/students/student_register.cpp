/*
 * Runs the student register screen: adding, finding, browsing, editing and deleting students whose
 * identity is held in several tables at once. Two lists of admission numbers drive it: held_ names
 * the students loaded, found_ the result of the last Find, and reopenElements reloads one data
 * control per table from held_. Element 1 is the master; alignElements puts the other controls on
 * its student, and showFound copies its row into the found panel, from which the edit panel is
 * filled. Saving and deleting go through the student_records functions, after which the lists are
 * brought up to date and the controls reopened.
 */
#include "students/student_register.h"

#include "db/class_rows.h"
#include "shell/artwork.h"
#include "students/student_records.h"
#include "ui/binder.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/twips.h"
#include "ui/typed_work.h"
#include "ui/widgets.h"

#include <QEvent>
#include "ui/mdi.h"
#include <QSet>

namespace students {

namespace {

const QColor kPink(255, 192, 255);
const QColor kLightBlue(128, 128, 255);

// Passed to ui::guarded as the heading of the operation it wraps, so an opening, a search, a save
// and the two deletions can be told apart.
const char* kConnectHeading = "Manage Student Records : Connecting Database Tables";
const char* kFindHeading = "Manage Student Record : Find Students";
const char* kAddNewHeading = "Manage Student Record : Add New";
const char* kSaveHeading = "Manage Student Record : SAVE";
const char* kDeleteCurrentHeading = "Manage Student Record : DELETE CURRENT";
const char* kDeleteAllHeading = "Manage Student Record : DELETE ALL";

// Admission numbers are kept in capitals: a box turns its text to upper case
// when it loses the focus.
class UpperCaseOnLeave : public QObject {
public:
    // The filter is a child of its box, so Qt deletes it together with the box and nobody has to
    // keep the pointer that new returns.
    explicit UpperCaseOnLeave(QLineEdit* box) : QObject(box), box_(box) { box->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The filter sees the event before the box does. Returning false lets the box handle its
        // focus loss as usual; returning true would swallow it.
        if (e->type() == QEvent::FocusOut) apply(box_);
        return false;
    }
    // Static, so that saveNew and saveEdit can call it before they read the box: a save can start
    // while the box still has the focus, and then no FocusOut has put the text in capitals yet.
    static void apply(QLineEdit* box)
    {
        const QString up = box->text().toUpper();
        // Text already in capitals is left alone, because setText moves the cursor and drops the
        // box's undo history.
        if (up != box->text()) box->setText(up);
    }

private:
    QLineEdit* box_;
};

// Two lines of explanation, a blank line, then the four identity fields of the student who already
// holds the number, one to a line. saveEdit uses it for both the admission number and the roll
// number.
QString duplicateMessage(const QString& first, const QString& second, const StudentIdentity& s)
{
    const QChar cr(13);
    return first + cr + second + cr + cr + "Name: " + s.StudentName + cr + "Class: " + s.ClassSec + cr +
           "Roll No: " + rollText(s.Roll) + cr + "Adm. No: " + s.AdmNo;
}

} // namespace

// Builds the panels first, then the data controls, then the connections, and opens the data last.
// The order matters because opening is done by clicking buttons, whose slots work on the combos
// and on Adodc1.
Form12::Form12(const Context& context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName("Form12");
    setWindowTitle("Manage Student Records");
    QWidget* w = this;

    Label1_6 = ui::titleBand(w, "Label1(6)", "Student Record : Entry, Edit & Delete", 120, 120, 10815, 615, kLightBlue,
                             13.5, Qt::white, QFrame::Box);

    // Add panel.
    Shape1 = ui::shape(w, "Shape1", 120, 840, 5175, 2535, kLightBlue);
    Label1_0 =
        ui::titleBand(w, "Label1(0)", "Add New Student", 120, 840, 5175, 375, kPink, 12, Qt::black, QFrame::Box);
    Label2 = ui::label(w, "Label2", "Name of Student:", 240, 1350, 1695, 285, {9.75});
    Text1 = ui::lineEdit(w, "Text1", 1980, 1320, 3195, 345, {9.75}, "Enter name of the student.");
    Label3 = ui::label(w, "Label3", "Select Class:", 240, 1770, 1695, 285, {9.75});
    Combo1 = ui::classCombo(w, "Combo1", 1980, 1740, 1695, 315, {9.75}, "Select class from the drop menu.");
    Label4 = ui::label(w, "Label4", "Admission No.:", 240, 2190, 1695, 285, {9.75});
    Text2 = ui::lineEdit(w, "Text2", 1980, 2160, 1695, 345, {9.75}, "Enter an unique Admission Number.");
    Label5 = ui::label(w, "Label5", "Roll No.:", 240, 2610, 1695, 285, {9.75});
    Text3 = ui::lineEdit(w, "Text3", 1980, 2580, 1695, 345, {9.75}, "Enter Roll Number. [Only Number]");
    Command1 = ui::button(w, "Command1", "Add New", 1980, 2955, 1455, 360, "Click to add new record.");
    Command4 = ui::button(w, "Command4", "Save", 3600, 2955, 1455, 360, "Save the new record.");

    // Filter panel.
    Shape3 = ui::shape(w, "Shape3", 5760, 840, 5175, 2535, kLightBlue);
    Label1_2 = ui::titleBand(w, "Label1(2)", "Student Record : Filter", 5760, 840, 5175, 375, kPink, 12, Qt::black,
                             QFrame::Box);
    Label6 = ui::label(w, "Label6", "Name of Student:", 5880, 1350, 1695, 285, {9.75});
    Text6 = ui::lineEdit(w, "Text6", 7620, 1320, 3195, 345, {9.75}, "Enter few letters of name to be searched.");
    Label7 = ui::label(w, "Label7", "Select Class:", 5880, 1770, 1695, 285, {9.75});
    Combo2 = ui::classCombo(w, "Combo2", 7620, 1740, 1695, 315, {9.75}, "Select class from which to be searched.");
    Label13 = ui::label(w, "Label13", "Admission No.:", 5880, 2190, 1695, 285, {9.75});
    Text5 = ui::lineEdit(w, "Text5", 7620, 2160, 1695, 345, {9.75}, "Enter Admission Number.");
    Label14 = ui::label(w, "Label14", "Roll No.:", 5880, 2610, 1695, 285, {9.75});
    Text4 = ui::lineEdit(w, "Text4", 7620, 2580, 1695, 345, {9.75}, "Enter Roll Number to be searched.");
    Command2 = ui::button(w, "Command2", "Find", 7620, 2955, 1455, 360, "Click here to find and filter record.");
    Command3 = ui::button(w, "Command3", "Clear", 9240, 2955, 1455, 360, "Clear controls.");

    // Found panel.
    Shape4 = ui::shape(w, "Shape4", 5760, 3480, 5175, 3735, kLightBlue);
    Label1_5 = ui::titleBand(w, "Label1(5)", "Student Record : Found", 5760, 3480, 5175, 375, kPink, 12, Qt::black,
                             QFrame::Box);
    Label1_4 = ui::label(w, "Label1(4)", "Name of Student:", 5880, 3990, 1695, 285, {9.75});
    Text7 = ui::lineEdit(w, "Text7", 7620, 3960, 3195, 345, {9.75});
    Label8 = ui::label(w, "Label8", "Class:", 5880, 4410, 1695, 285, {9.75});
    Combo3 = ui::classCombo(w, "Combo3", 7620, 4380, 1695, 315, {9.75});
    Label10 = ui::label(w, "Label10", "Admission No.:", 5880, 4830, 1695, 285, {9.75});
    Text9 = ui::lineEdit(w, "Text9", 7620, 4800, 1695, 345, {9.75});
    Label9 = ui::label(w, "Label9", "Roll No.:", 5880, 5250, 1695, 285, {9.75});
    Text10 = ui::lineEdit(w, "Text10", 7620, 5220, 1695, 345, {9.75});
    // The found panel is display only. Changes go through the edit panel, and
    // editPanelHoldsTypedText relies on these boxes still showing the values as found.
    for (QLineEdit* e : {Text7, Text9, Text10}) e->setReadOnly(true);
    Combo3->setLocked(true);
    Shape2 = ui::shape(w, "Shape2", 5880, 5625, 4935, 345, kLightBlue);
    Label11 = ui::label(w, "Label11", "Total Records Found:", 6000, 5655, 2160, 285, {9.75});
    Label12 = ui::label(w, "Label12", "0", 8280, 5640, 1215, 315, {12, true});
    Shape5 = ui::shape(w, "Shape5", 7800, 6000, 3015, 615, kLightBlue);
    Command8 = ui::button(w, "Command8", "<<", 7860, 6075, 705, 465, "Move to first record.");
    Command9 = ui::button(w, "Command9", "<", 8595, 6075, 705, 465, "Move one record previous.");
    Command10 = ui::button(w, "Command10", ">", 9330, 6075, 705, 465, "Move one record next.");
    Command11 = ui::button(w, "Command11", ">>", 10065, 6075, 705, 465, "Move to last record.");
    Command13 = ui::button(w, "Command13", "Edit", 5880, 6720, 1815, 375, "Edit or modify the current record.");
    Command15 =
        ui::button(w, "Command15", "Delete Current", 7800, 6720, 1695, 375, "Delete the current record showing.");
    Command16 = ui::button(w, "Command16", "Delete All", 9600, 6720, 1215, 375, "Delete all record in the found.");

    Image1 = ui::label(w, "Image1", {}, 120, 3480, 5175, 3735, {9.75});
    Image1->setPixmap(shell::titleBanner("Student Records", ui::tw(5175), ui::tw(3735)));

    // Edit panel, out of sight until Edit.
    Shape6 = ui::shape(w, "Shape6", 11400, 3480, 5175, 3735, kLightBlue);
    Label1_7 = ui::titleBand(w, "Label1(7)", "Edit Panel : Modify Details Here", 11400, 3480, 5175, 375, kPink, 12,
                             Qt::black, QFrame::Box);
    Label15 = ui::label(w, "Label15", "Name of Student:", 11520, 3990, 1695, 285, {9.75});
    Text12 = ui::lineEdit(w, "Text12", 13260, 3960, 3195, 345, {9.75});
    Label16 = ui::label(w, "Label16", "Class:", 11520, 4410, 1695, 285, {9.75});
    Combo4 = ui::classCombo(w, "Combo4", 13260, 4380, 1695, 315, {9.75});
    Label17 = ui::label(w, "Label17", "Admission No.:", 11520, 4830, 1695, 285, {9.75});
    Text11 = ui::lineEdit(w, "Text11", 13260, 4800, 1695, 345, {9.75});
    // The admission number is shown here but cannot be typed over. It can still differ from the
    // found one in letter case, since saveEdit puts it in capitals.
    Text11->setReadOnly(true);
    Label18 = ui::label(w, "Label18", "Roll No.:", 11520, 5250, 1695, 285, {9.75});
    Text8 = ui::lineEdit(w, "Text8", 13260, 5220, 1695, 345, {9.75});
    Image2 = ui::label(w, "Image2", {}, 11520, 5640, 4935, 975, {9.75});
    Image2->setPixmap(shell::gradientBackground(QColor(230, 230, 255), kLightBlue, ui::tw(4935), ui::tw(975)));
    Command19 = ui::button(w, "Command19", "Hide Edit Panel", 13440, 6720, 1575, 375, "Hide the Edit Panel.");
    Command14 =
        ui::button(w, "Command14", "Save", 15120, 6720, 1335, 375, "Save the current record with modification.");
    Command14->setEnabled(false);

    // The screen's own routines.
    Command7 = ui::button(w, "Command7", "Connect Database", 0, 0, 1, 1);
    Command12 = ui::button(w, "Command12", "Connect Databse for Found Result", 0, 0, 1, 1);
    Command17 = ui::button(w, "Command17", "Hide Found Record", 0, 0, 1, 1);
    Command18 = ui::button(w, "Command18", "Show Found Record", 0, 0, 1, 1);
    // These four are never seen; they serve as named routines that other code starts with click().
    // A hidden button still emits clicked, but a disabled one would not, so they must stay
    // enabled.
    for (QPushButton* b : {Command7, Command12, Command17, Command18}) b->hide();

    // Guards of the boxes.
    new UpperCaseOnLeave(Text2);
    new UpperCaseOnLeave(Text11);
    ui::acceptNumbersOnly(Text3, "Only numeric entry is accepted.", "Entry Error");
    ui::acceptNumbersOnly(Text8, "Only numeric entry is accepted.", "Entry Error");

    // The add panel waits for Add New.
    for (QWidget* x : std::initializer_list<QWidget*>{Text1, Combo1, Text2, Text3}) x->setEnabled(false);
    Command4->setEnabled(false);

    // One data control for each table, in the order of StudentTables. reopenElements pairs control
    // and table by index, so both must take the list from the same program. Object names count
    // from 1: index 0 is named Adodc1(1).
    const QStringList tables = StudentTables(tablesProgram(context_));
    for (int i = 0; i < tables.size(); ++i) {
        auto* c = new db::DataControl(this);
        c->setObjectName(QString("Adodc1(%1)").arg(i + 1));
        Adodc1.push_back(c);
    }

    connect(Command7, &QPushButton::clicked, this, &Form12::connectDatabase);
    connect(Command12, &QPushButton::clicked, this, &Form12::bindFound);
    connect(Command17, &QPushButton::clicked, this, [this] { setFoundVisible(false); });
    connect(Command18, &QPushButton::clicked, this, [this] { setFoundVisible(true); });
    connect(Command1, &QPushButton::clicked, this, &Form12::addNew);
    connect(Command4, &QPushButton::clicked, this, &Form12::saveNew);
    connect(Command2, &QPushButton::clicked, this, &Form12::find);
    connect(Command3, &QPushButton::clicked, this, &Form12::clearFilter);
    connect(Command8, &QPushButton::clicked, this, [this] { browse(0); });
    connect(Command9, &QPushButton::clicked, this, [this] { browse(1); });
    connect(Command10, &QPushButton::clicked, this, [this] { browse(2); });
    connect(Command11, &QPushButton::clicked, this, [this] { browse(3); });
    connect(Command13, &QPushButton::clicked, this, &Form12::edit);
    connect(Command14, &QPushButton::clicked, this, &Form12::saveEdit);
    connect(Command19, &QPushButton::clicked, this, &Form12::hideEditPanel);
    connect(Command15, &QPushButton::clicked, this, &Form12::deleteCurrent);
    connect(Command16, &QPushButton::clicked, this, &Form12::deleteAll);

    // Closing unloads the screen and stores nothing: only the panels' Save
    // buttons store. Text typed into an open panel is not dropped without a
    // question.
    ui::setTypedWork(this, [this] { return !hasTypedWork(); }, [] {}, [this] { return hasTypedWork(); });

    // Opening.
    Command7->click();
    // click() runs the connected slot before it returns, so the data is already open here. The
    // found panel then stays hidden until a Find has a result to show.
    Command17->click();
    setWidthTw(kClosedWidth);
}

bool Form12::hasTypedWork() const
{
    // The add panel is open while its Save is enabled; a class-section list
    // locked to the teacher's own shows no typed text.
    if (Command4->isEnabled()) {
        // Any text counts here, because the add panel starts empty and is emptied again after a
        // successful save.
        for (const QLineEdit* box : {Text1, Text2, Text3})
            if (!box->text().isEmpty()) return true;
        if (!Combo1->isLocked() && !Combo1->currentText().isEmpty()) return true;
    }
    return editPanelHoldsTypedText();
}

// Compares with the found panel instead of keeping a changed flag, so text typed and then put back
// counts as no edit. The open flag is needed because hideEditPanel empties the boxes, which would
// otherwise differ from a found student's values. Text11 is left out because it is read-only.
bool Form12::editPanelHoldsTypedText() const
{
    // The edit panel opens on the found student's values.
    return editPanelOpen_ && (Text12->text() != Text7->text() || Combo4->currentText() != Combo3->currentText() ||
                              Text8->text() != Text10->text());
}

// The width alone brings the edit panel in or out of sight: the found panel ends at 5760 + 5175 =
// 10935 twips and the edit panel starts at 11400. The height stays at 7350.
void Form12::setWidthTw(double twips)
{
    ui::resizeScreen(this, QSize(ui::tw(twips), ui::tw(7350)));
}

// ---- Opening, binding, showing ---------------------------------------------

void Form12::connectDatabase()
{
    ui::guarded(kConnectHeading, [&] {
        // The administrator's register holds the whole school; a class
        // teacher's only the class-section he may work on; nobody's none.
        if (context_.isAdministrator()) {
            held_ = allStudents(database());
        } else {
            // For a user who is not the administrator, rows are loaded only when his class list is
            // locked to one class-section and he may work on it. In every other case held_ becomes
            // empty and the register opens without students.
            const app::ClassList own = context_.classes(app::ClassGroup::All);
            held_ = own.locked && context_.mayWorkOn(own.current) ? classStudents(database(), own.current)
                                                                  : QStringList();
        }
        // Delete All works from found_, so after opening it has no students to delete until a Find
        // has filled the list.
        found_.clear();
    });
    // Stands outside the guarded block, so the controls are given their queries even when reading
    // the list failed; held_ then keeps what it had before.
    reopenElements(0, kConnectHeading);
    for (ui::LockableCombo* c : {Combo1, Combo2, Combo3, Combo4}) ui::guarded(kConnectHeading, [&] {
            fillClassList(c, context_);
        });
    // Combo3 only displays the class-section of the found student, so it is locked again once its
    // list has been filled.
    Combo3->setLocked(true);
}

// Reloads every table from held_ and shows the student at `position`. Call it after each change to
// held_ or to stored identities, since the controls keep showing the old rows until then.
void Form12::reopenElements(int position, const char* heading)
{
    // All tables get the same list as their parameter, and heldRowsQuery sorts by the place in
    // that list, so the rows follow the order of held_.
    const QVariant students = heldParameter(held_);
    const QStringList tables = StudentTables(tablesProgram(context_));
    for (size_t i = 0; i < Adodc1.size(); ++i) {
        db::DataControl* c = Adodc1[i];
        // Guarded one by one, so a table that cannot be opened does not keep the remaining ones
        // from being loaded.
        ui::guarded(heading, [&] {
            c->setDatabase(&database());
            c->setQuery(heldRowsQuery(tables.at(int(i))), {students});
            c->refresh();
        });
    }
    // The clamp lets callers pass a position that has just ceased to exist: after the last of 5
    // students is deleted, position 4 becomes 3. An empty list must be skipped, as the upper bound
    // would be -1 and std::clamp needs it to be no lower than the lower one.
    if (!held_.isEmpty()) element(1)->moveTo(std::clamp(position, 0, int(held_.size()) - 1));
    alignElements();
}

// Must follow every move of element 1. The loop starts at index 1 because the first control is the
// master that the others are matched to.
void Form12::alignElements()
{
    db::DataControl* master = element(1);
    const bool onRow = !master->bof() && !master->eof();
    // With the master before the first or after the last row there is no student to match, and the
    // other tables are then parked past their end as well.
    const QString adm = onRow ? master->text("AdmNo") : QString();
    for (size_t i = 1; i < Adodc1.size(); ++i) {
        db::DataControl* c = Adodc1[i];
        if (c->isEmpty()) continue;
        // Each table stands on the row of the student shown, found by his
        // admission number, so no table is paired with another student's row.
        if (!onRow || !c->find([&](const db::DataControl& d) {
                return d.text("AdmNo").compare(adm, Qt::CaseInsensitive) == 0;
            })) {
            // Moving on from the last row leaves the control at its end, on no row at all. Staying
            // where it was would show another student's row beside the one on screen.
            c->moveLast();
            c->moveNext();
        }
    }
}

void Form12::bindFound()
{
    // The found panel only shows element 1's current row; it never writes.
    if (!foundBound_) {
        // Find calls this each time it has a result. The flag keeps the connection single; a
        // second one would run showFound twice for each change of row.
        connect(element(1), &db::DataControl::currentChanged, this, &Form12::showFound);
        foundBound_ = true;
    }
    showFound();
}

// Fills the four boxes from element 1, or blanks them when it stands on no row. saveEdit and the
// edit panel read these boxes back, so they must follow the current row.
void Form12::showFound()
{
    db::DataControl* c = element(1);
    const bool onRow = !c->bof() && !c->eof();
    auto text = [&](const char* field) { return onRow ? ui::displayText(c->field(field)) : QString(); };
    Text7->setText(text("StudentName"));
    ui::showInList(Combo3, text("ClassSec"));
    Text9->setText(text("AdmNo"));
    Text10->setText(text("Roll"));
}

// Command14 sits in the edit panel but is switched together with the found panel, as is Command13,
// which opens the edit panel.
void Form12::setFoundVisible(bool visible)
{
    for (QWidget* x : std::initializer_list<QWidget*>{
             Label1_5, Label1_4, Label8, Label9, Label10, Label11, Label12, Text7, Text9, Text10, Combo3, Shape2,
             Shape4, Shape5, Command8, Command9, Command10, Command11, Command13, Command14, Command15, Command16})
        x->setVisible(visible);
}

// ---- Find, Clear, browsing ------------------------------------------------

void Form12::find()
{
    // A class teacher finds only in his own class-section; the administrator
    // anywhere.
    if (!context_.isAdministrator() && !context_.checkClassAccess(Combo2->currentText())) return;
    RegisterFilter f{Text6->text(), Combo2->currentText(), Text5->text(), Text4->text()};
    // Starts empty and stays so when the search throws, for instance on a roll filter that is not
    // a number. The register is then emptied and the no-record branch below is taken.
    QStringList result;
    ui::guarded(kFindHeading, [&] { result = findStudents(database(), f); });
    // The two lists are equal just after a Find and may part later: saveNew adds to held_ alone,
    // so that the new student can be shown, while found_ remains what Delete All will delete.
    held_ = result;
    found_ = result;
    reopenElements(0, kFindHeading);
    if (element(1)->isEmpty()) {
        Command17->click();
        ui::Messages::show("No record found based on given criteria.", "Find : Result");
        return;
    }
    Label12->setText(QString::number(element(1)->recordCount()));
    // Binding comes before showing, so the panel already holds the first student's values when it
    // appears.
    Command12->click();
    Command18->click();
}

// Clears the filter boxes and leaves the found students as they are. A locked Combo2 keeps its
// class-section, which find needs for the teacher's access check.
void Form12::clearFilter()
{
    Text4->clear();
    Text5->clear();
    Text6->clear();
    if (!Combo2->isLocked()) Combo2->setEditText("");
}

// `how` is 0 for first, 1 for previous, 2 for next and anything else for last. A step beyond
// either end is taken back, so Next on the last student stays on him instead of showing blank
// boxes.
void Form12::browse(int how)
{
    db::DataControl* c = element(1);
    if (c->isEmpty()) return;
    switch (how) {
    case 0: c->moveFirst(); break;
    case 1:
        c->movePrevious();
        if (c->bof()) c->moveFirst();
        break;
    case 2:
        c->moveNext();
        if (c->eof()) c->moveLast();
        break;
    default: c->moveLast(); break;
    }
    alignElements();
}

// ---- Adding ---------------------------------------------------------------

void Form12::addNew()
{
    ui::guarded(kAddNewHeading, [&] {
        Command1->setEnabled(false);
        // The enabled Save button also marks the add panel as open: hasTypedWork looks at it to
        // decide whether the boxes matter.
        Command4->setEnabled(true);
        for (QWidget* x : std::initializer_list<QWidget*>{Text1, Text2, Text3, Combo1}) x->setEnabled(true);
        Text1->setFocus();
    });
}

// Checks access, then the entries, then duplicates, and stores last. A return before the end
// leaves the add panel open with its text, so the user can correct it and save again.
void Form12::saveNew()
{
    UpperCaseOnLeave::apply(Text2);
    const QString name = Text1->text(), cls = Combo1->currentText(), adm = Text2->text();
    const std::optional<double> roll = ui::strictNumber(Text3->text());
    // Access first: nothing is told about the students of a class-section
    // the user may not work on.
    if (!cls.isEmpty() && !context_.checkClassAccess(cls)) return;
    const QString entry = "Entry Error";
    // The checks set this flag instead of returning, so the user is told of everything wrong in
    // one attempt before the closing message.
    bool refused = false;
    if (name.isEmpty()) {
        ui::Messages::show("You must enter the student name.", entry);
        refused = true;
    }
    if (cls.isEmpty()) {
        ui::Messages::show("You must select class from the list.", entry);
        refused = true;
    }
    if (adm.isEmpty()) {
        ui::Messages::show(context_.program == app::Program::Vodeve
                               ? "You must enter and unique Admissin Number of the student."
                               : "You must enter and unique Admission Number of the student.",
                           entry);
        refused = true;
    }
    if (!roll) {
        ui::Messages::show("You must enter Roll Number of the student.", entry);
        refused = true;
    }
    if (context_.program == app::Program::Vodeve && !cls.isEmpty() &&
        Combo1->findText(cls, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        ui::Messages::show("The class-sec entered by you does not exist. Please select from the drop down.",
                           "Class-Sec Selection Error");
        Combo1->setFocus();
        refused = true;
    }
    // The checks see every student of the school, not only the rows held.
    const bool checked = ui::guarded(kSaveHeading, [&] {
        if (!adm.isEmpty() && studentWithAdmNo(database(), adm)) {
            ui::Messages::show("The entered Admission Number already exist.", entry);
            Text2->setFocus();
            refused = true;
        }
        // Roll numbers need to be unique within a class-section only: roll 5 may exist in two of
        // them. `roll` is tested first because an empty optional must not be dereferenced.
        if (!cls.isEmpty() && roll && studentWithRoll(database(), cls, *roll)) {
            ui::Messages::show("The entered Roll Number already exist for the class: " + cls, entry);
            Text3->setFocus();
            refused = true;
        }
    });
    // The check itself failed, so it is unknown whether the numbers are free, and nothing is
    // stored.
    if (!checked) return;
    if (refused) {
        ui::Messages::show("SORRY ! Entry error found. Record cannot be saved.", entry);
        return;
    }
    // `roll` holds a value here, as an empty one has set `refused`. The database can still refuse
    // a number that another window took after the check; addStudent then writes to no table.
    if (!ui::guarded(kSaveHeading, [&] { addStudent(database(), tablesProgram(context_), {name, cls, adm, *roll}); }))
        return;

    // Capitals again, matching the form addStudent stores. The new student goes to the end of
    // held_, so with 3 students held before he is at index 3, which is size - 1 after the append.
    held_.append(adm.toUpper());
    reopenElements(int(held_.size()) - 1, kSaveHeading);
    ui::Messages::show("One record added successfully.");
    Command1->setEnabled(true);
    Command4->setEnabled(false);
    Text1->clear();
    Text2->clear();
    Text3->clear();
    if (!Combo1->isLocked()) Combo1->setEditText("");
    for (QWidget* x : std::initializer_list<QWidget*>{Text1, Text2, Text3, Combo1}) x->setEnabled(false);
}

// ---- Editing --------------------------------------------------------------

void Form12::setEditPanelOpen(bool open)
{
    editPanelOpen_ = open;
    setWidthTw(open ? kEditWidth : kClosedWidth);
    // Browsing, finding, adding and deleting are blocked while the panel is open, so the found
    // student cannot change under the edit. saveEdit depends on this: it takes the old values from
    // the found panel and from element 1. Edit itself stays enabled and refills the panel.
    for (QPushButton* b : {Command8, Command9, Command10, Command11, Command15, Command16, Command1, Command2})
        b->setEnabled(!open);
    if (open) Command14->setEnabled(true);
}

void Form12::edit()
{
    // Edit pressed again puts the found student's values back over what was
    // typed into the open panel: only when the user agrees to drop it.
    if (editPanelHoldsTypedText() && !ui::discardAndGoOn()) return;
    setEditPanelOpen(true);
    fillEditPanel();
}

// Copies from the found panel, not from the database, so right after filling,
// editPanelHoldsTypedText sees no difference.
void Form12::fillEditPanel()
{
    Text12->setText(Text7->text());
    Combo4->setEditText(Combo3->currentText());
    Text11->setText(Text9->text());
    Text8->setText(Text10->text());
}

void Form12::hideEditPanel()
{
    Text12->clear();
    Text11->clear();
    Text8->clear();
    Combo4->setEditText("");
    setEditPanelOpen(false);
}

void Form12::saveEdit()
{
    UpperCaseOnLeave::apply(Text11);
    // `stored` is the admission number as found. It keeps the student himself out of the duplicate
    // searches and is his key in found_.
    const QString cls = Combo4->currentText(), adm = Text11->text(), stored = Text9->text();
    const std::optional<double> roll = ui::strictNumber(Text8->text());
    // Access first, to the student's class-section and to the one he goes
    // to: the duplicate checks below name other students.
    if (!context_.checkClassAccess(Combo3->currentText())) return;
    if (!cls.isEmpty() && !context_.checkClassAccess(cls)) return;
    const QString entry = "Entry Error";
    bool refused = false;
    if (Text12->text().isEmpty()) {
        ui::Messages::show("You must enter the student name.", entry);
        refused = true;
    }
    if (cls.isEmpty()) {
        ui::Messages::show("You must select class from the list.", entry);
        refused = true;
    }
    if (!roll) {
        ui::Messages::show("You must enter Roll Number of the student.", entry);
        refused = true;
    }
    if (adm.isEmpty()) {
        ui::Messages::show("You must enter Admission Number of the student.", entry);
        refused = true;
    }
    const bool checked = ui::guarded(kSaveHeading, [&] {
        // Reached when only the letter case differs: a stored "a12" gives "A12" here. The search
        // ignores case and would meet his own row, so `stored` is passed to leave him out.
        if (!adm.isEmpty() && adm != stored) {
            if (auto other = studentWithAdmNo(database(), adm, stored)) {
                ui::Messages::show(duplicateMessage("Duplicate Admission Number Number.",
                                                    "This Admission Number [" + adm +
                                                        "] already assigned to following student.",
                                                    *other),
                                   "Attention");
                refused = true;
            }
        }
        // Whenever the class-section or the roll number changes, the roll
        // number must be free in the class-section the student goes to.
        if (roll && !cls.isEmpty() && (Text8->text() != Text10->text() || cls != Combo3->currentText())) {
            // Leaving out `stored` matters when the same roll number was merely typed in another
            // form: the texts differ, yet the only holder found would be the student himself.
            if (auto other = studentWithRoll(database(), cls, *roll, stored)) {
                ui::Messages::show(duplicateMessage("Duplicate Roll Number.",
                                                    "This Roll Number [" + rollText(*roll) +
                                                        "] already assigned to following student.",
                                                    *other),
                                   "Attention");
                refused = true;
            }
        }
    });
    if (!checked) return;
    if (refused) {
        ui::Messages::show("SORRY ! Entry error found. Record cannot be saved.", entry);
        return;
    }
    const StudentIdentity now{Text12->text(), cls, adm, *roll};
    // The edit rests on the student as found: a field another window stored
    // since stays as stored unless this edit changes it too. The result goes
    // to every table.
    db::DataControl* master = element(1);
    // The row as element 1 read it, which may be older than the database. renameStudent compares
    // it with what is stored now to tell this user's changes from another window's.
    QVariantMap shown;
    for (const char* column : {"StudentName", "ClassSec", "AdmNo", "Roll"})
        shown.insert(column, master->bof() || master->eof() ? QVariant() : master->field(column));
    // renameStudent looks the student up by this value, so when element 1 gives none, the number
    // in the found panel takes its place.
    if (shown.value("AdmNo").toString().isEmpty()) shown.insert("AdmNo", stored);
    // ui::guarded tells only whether the save failed, not why. Comparing this count afterwards
    // singles out the refusal because another window changed the row.
    const quint64 changedBefore = db::RowChanged::count();
    StudentIdentity written;
    // The exception is caught inside the guarded block, which therefore ends as a success; this
    // flag carries the failure out.
    bool outOfStep = false;
    const bool saved = ui::guarded(kSaveHeading, [&] {
        try {
            written = renameStudent(database(), tablesProgram(context_), shown, now);
        } catch (const db::RowsOutOfStep& e) {
            // A table lacks the student's row: nothing is written, and the
            // message names the student and the table.
            ui::Messages::show(e.description(), "Attention");
            outOfStep = true;
        }
    });
    if (!saved || outOfStep) {
        if (db::RowChanged::count() != changedBefore) {
            // The student as stored now, in the list and in the panel.
            reopenElements(master->position(), kSaveHeading);
            // Replaces what was typed with the values now stored, read through the found panel, so
            // it must come after reopenElements. After other failures the typed text is kept for
            // another try.
            fillEditPanel();
        }
        return;
    }

    const int pos = element(1)->position();
    const QString newAdm = written.AdmNo;
    // The number is replaced in its old place, which keeps the student's position. The queries
    // select by the numbers in held_, so an entry left at a changed number would find no row.
    if (pos >= 0 && pos < held_.size()) held_[pos] = newAdm;
    const int inFound = found_.indexOf(stored);
    if (inFound >= 0) found_[inFound] = newAdm;
    reopenElements(pos, kSaveHeading);
    ui::Messages::show("Current record edited and saved successfully.");
    // Closes the panel last, which also enables browsing, finding, adding and deleting again.
    hideEditPanel();
}

// ---- Deleting -------------------------------------------------------------

void Form12::deleteCurrent()
{
    db::DataControl* master = element(1);
    const bool onRow = !master->bof() && !master->eof();
    const QString adm = onRow ? master->text("AdmNo") : QString();
    if (onRow && !context_.checkClassAccess(master->text("ClassSec"))) return;
    if (!ui::Messages::ask("Delete current record. Are you sure.....?", "Attention")) return;
    int deleted = 0;
    if (!ui::guarded(kDeleteCurrentHeading, [&] {
            // Thrown inside the guarded block so that having no current row is reported under the
            // same heading as a failed deletion.
            if (!onRow) throw db::Error(3021, "Either BOF or EOF is True, or the current record has been deleted.");
            deleted = deleteStudents(database(), tablesProgram(context_), {adm});
            // The count is of StudentProfile rows, so 0 means he had none there, for example
            // because another window had deleted him. The lists are then left as they were.
            if (deleted == 0) throw db::Error(0, "No student has the admission number " + adm + ".");
        }))
        return;
    // The row position serves as the index into held_, which holds as long as each held student
    // has exactly one row in element 1. Reopening at the same position shows the student who
    // followed; after the last one is deleted, the new last one is shown.
    const int pos = master->position();
    held_.removeAt(pos);
    found_.removeAll(adm);
    reopenElements(pos, kDeleteCurrentHeading);
    ui::Messages::show("Current record deleted successfully.", "Record Deleted");
}

void Form12::deleteAll()
{
    // Exactly the students of the last Find: one added since is not among them.
    if (context_.program == app::Program::Vodeve) {
        // A set, so 40 students of one class-section need one access check. A single refusal stops
        // the whole deletion before the question is asked.
        QSet<QString> classes;
        for (int i = 0; i < element(1)->recordCount(); ++i)
            if (found_.contains(element(1)->fieldAt(i, "AdmNo").toString()))
                classes.insert(element(1)->fieldAt(i, "ClassSec").toString());
        for (const QString& cls : classes)
            if (!context_.checkClassAccess(cls)) return;
    }
    if (!ui::Messages::ask("Delete all the " + QString::number(found_.size()) + " records. Are you sure....?",
                           "Attention"))
        return;
    // Counts the students really deleted. It can be lower than the number in the question: of 10
    // found, 9 are reported if another window has deleted one since.
    int deleted = 0;
    if (!ui::guarded(kDeleteAllHeading, [&] { deleted = deleteStudents(database(), tablesProgram(context_), found_); }))
        return;
    // Students added since the Find leave the screen too, but they stay in the database and the
    // next Find can bring them back.
    held_.clear();
    found_.clear();
    reopenElements(0, kDeleteAllHeading);
    Label12->setText("0");
    ui::Messages::show("Total " + QString::number(deleted) + " records deleted successfully.", "Record Deleted");
}

} // namespace students
