/*
 * Runs the end-of-year steps from one screen: check the student tables, repair them, delete Class
 * 10, and move one class-section into another. The handlers of the four visible buttons ask for
 * administrator access first, do their database work inside ui::guarded, and reach their success
 * message only when that returns true. The check writes its verdict into Label1, and the repair
 * reads that text back to decide whether it may run. The constructor builds the controls and then
 * clicks two hidden buttons, which fill the class lists and look for the tables.
 */
#include "students/promote_class.h"

#include "students/student_records.h"
#include "students/table_repair.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace students {

namespace {

const QColor kFrame(128, 128, 255);

// Builds a read-only instruction text that looks like part of the window. Both scroll bars are
// off, so a longer text needs a larger height here or its end is out of sight.
QPlainTextEdit* note(QWidget* parent, const char* name, const QString& text, double l, double t, double w, double h)
{
    auto* e = new QPlainTextEdit(parent);
    e->setObjectName(name);
    e->setPlainText(text);
    e->setReadOnly(true);
    e->setFrameShape(QFrame::NoFrame);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette p = e->palette();
    // The text area of an edit is painted with Base, so giving it the Window colour makes it blend
    // into the form.
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    e->setPalette(p);
    ui::setPoints(e, 8.25);
    ui::placeTw(e, l, t, w, h);
    return e;
}

// Keeps both class-section lists locked while an action runs.
class ListsLocked {
public:
    ListsLocked(ui::LockableCombo* a, ui::LockableCombo* b) : a_(a), b_(b)
    {
        a_->setLocked(true);
        b_->setLocked(true);
    }
    // Unlocking in the destructor covers the early returns of changeClass as well as its normal
    // end. It unlocks unconditionally, so the class suits lists that were not already locked for
    // another reason.
    ~ListsLocked()
    {
        a_->setLocked(false);
        b_->setLocked(false);
    }

private:
    ui::LockableCombo *a_, *b_;
};

} // namespace

// Lays out the four steps as panels in twips, two above and two below, connects the buttons and
// then runs the opening steps. The connections must come before the clicks at the end, or those
// clicks would reach no handler.
Form23::Form23(const Context& context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName("Form23");
    setWindowTitle("Promote Class");
    ui::sizeTw(this, 13320, 7680);
    QWidget* w = this;

    Label9 = ui::label(w, "Label9", {}, 120, 120, 13080, 420, {13.5, true});
    Label9->setAlignment(Qt::AlignCenter);
    QPalette darkRed = Label9->palette();
    darkRed.setColor(QPalette::WindowText, QColor(64, 0, 0));
    Label9->setPalette(darkRed);

    const QColor pink(255, 192, 255);
    Shape1 = ui::shape(w, "Shape1", 120, 660, 6480, 3600, kFrame);
    Label5 = ui::titleBand(w, "Label5", "STEP - 1 [Read Instructions]", 120, 660, 6480, 345, pink, 9.75, Qt::black,
                           QFrame::Box);
    Text1 = note(w, "Text1",
                 "a) Close this sofware take a back up of database file [simply copy CCE\n"
                 "Database.db file to another location]. Then re-start this software.\n\n"
                 "b) Close all the windows. It simply means no component should be running like\n"
                 "marks entry, report card printing etc.\n\n"
                 "c) Do not click here and there. Just follow the step 1 to 4.\n\n"
                 "d) Deletion and modification takes few moments. Have patience. Wait for confirmation message.\n\n"
                 "e) Wait till confirmation messegae comes.\n",
                 180, 1065, 6360, 3135);

    Shape2 = ui::shape(w, "Shape2", 6720, 660, 6480, 3600, kFrame);
    Label6 = ui::titleBand(w, "Label6", "STEP - 2 [Check Databse and Repair]", 6720, 660, 6480, 345, pink, 9.75,
                           Qt::black, QFrame::Box);
    Text2 = note(w, "Text2", "You can skip this step if your software is working perfectly fine.", 6840, 1065, 6240,
                 555);
    // QPlainTextEdit has no alignment setting of its own, so the centring goes through its
    // document.
    Text2->document()->setDefaultTextOption(QTextOption(Qt::AlignCenter));
    Command3 = ui::button(w, "Command3", "Check Database Error", 8520, 1800, 2880, 495);
    // Starts empty on purpose: repairDatabase takes an empty status as "not checked yet".
    Label1 = ui::label(w, "Label1", {}, 6840, 2520, 6240, 375, {9.75, true});
    Label1->setAlignment(Qt::AlignCenter);
    Command4 = ui::button(w, "Command4", "Repair Database", 8520, 3120, 2880, 495);

    Shape3 = ui::shape(w, "Shape3", 120, 4380, 6480, 2760, kFrame);
    Label7 = ui::titleBand(w, "Label7", "STEP - 3 [Delete Class 10 Records]", 120, 4380, 6480, 345, pink, 9.75,
                           Qt::black, QFrame::Box);
    Text3 = note(w, "Text3",
                 "Students of Class 10 cannot be promoted to Class 11 in this software,\n"
                 "therefore Class 10 records need to be deleted from the database.",
                 180, 4785, 6360, 735);
    Command5 = ui::button(w, "Command5", "Delete Records of Class 10", 1920, 6000, 2880, 495);

    Shape4 = ui::shape(w, "Shape4", 6720, 4380, 6480, 2760, kFrame);
    Label8 = ui::titleBand(w, "Label8", "STEP - 4 [Change Class and Section]", 6720, 4380, 6480, 345, pink, 9.75,
                           Qt::black, QFrame::Box);
    // The order matters because the move refuses clashing roll numbers: with the highest class
    // moved first, the next target has already been emptied, while starting from the bottom would
    // merge two groups.
    Text4 = note(w, "Text4",
                 "First promote Class 9 to Class 10, then Class 8 to Class 9, next Class 7 to Class 8\n"
                 "and so on.",
                 6780, 4785, 6360, 735);
    Label2 = ui::label(w, "Label2", "Select Class and Sec", 7320, 5580, 2160, 285, {9.75});
    Combo1 = ui::classCombo(w, "Combo1", 7320, 5880, 2160, 315, {9.75});
    Label4 = ui::label(w, "Label4", "TO", 9540, 5910, 840, 285, {9.75});
    Label4->setAlignment(Qt::AlignCenter);
    Label3 = ui::label(w, "Label3", "Select Class and Sec", 10440, 5580, 2160, 285, {9.75});
    Combo2 = ui::classCombo(w, "Combo2", 10440, 5880, 2160, 315, {9.75});
    Command6 = ui::button(w, "Command6", "Change", 9180, 6480, 1560, 495);

    Label10 = ui::label(w, "Label10",
                        "Note: This window can be used after printing Report Cards and Teachers Record at the end of "
                        "an academic session.",
                        120, 7260, 13080, 285, {8.25, true});
    QPalette red = Label10->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    Label10->setPalette(red);

    // These two only carry the opening steps. A hidden button still reacts to click() as long as
    // it is enabled.
    Command1 = ui::button(w, "Command1", "Fill Class List", 0, 0, 1, 1);
    Command2 = ui::button(w, "Command2", "Connect Database Files", 0, 0, 1, 1);
    Command1->hide();
    Command2->hide();

    connect(Command1, &QPushButton::clicked, this, &Form23::fillClassLists);
    connect(Command2, &QPushButton::clicked, this, &Form23::connectTables);
    connect(Command3, &QPushButton::clicked, this, &Form23::checkDatabase);
    connect(Command4, &QPushButton::clicked, this, &Form23::repairDatabase);
    connect(Command5, &QPushButton::clicked, this, &Form23::deleteClassTen);
    connect(Command6, &QPushButton::clicked, this, &Form23::changeClass);

    // Opening.
    Command1->click();
    Command2->click();
    Label9->setText(context_.school().SchoolName);
}

void Form23::fillClassLists()
{
    ui::guarded("Promote Class : Fill Class List", [&] {
        // Both lists get the same names, so any class-section offered as a source is offered as a
        // target too; changeClass rejects choosing the same one twice.
        const QStringList list = context_.classes(app::ClassGroup::All).names;
        for (const QString& name : list)
            if (!name.isEmpty()) {
                Combo1->addItem(name);
                Combo2->addItem(name);
            }
        // Adding the first item to an empty combo box selects it. Resetting the index and the text
        // leaves both lists blank, so changeClass can tell that nothing was chosen.
        for (ui::LockableCombo* c : {Combo1, Combo2}) {
            c->setCurrentIndex(-1);
            c->setEditText("");
        }
    });
}

void Form23::connectTables()
{
    ui::guarded("Promote Class : Connecting database tables.", [&] {
        db::Database& d = context_.database();
        // Stops at the first table that is missing and names only that one. Nothing is kept from
        // this step; it exists to report the problem when the window opens.
        for (const QString& t : StudentTables(tablesProgram(context_)))
            if (!d.hasTable(t)) throw db::Error(-1, "The table " + t + " was not found in the database.");
    });
}

// Sets the status text and its colour together, green for healthy and red for error. The text
// doubles as the stored state, because repairDatabase compares it with kHealthy.
void Form23::setStatus(bool healthy)
{
    Label1->setText(healthy ? kHealthy : kError);
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, healthy ? QColor(0, 128, 0) : QColor(255, 0, 0));
    Label1->setPalette(p);
}

void Form23::checkDatabase()
{
    if (!context_.checkAdminAccess()) return;
    std::vector<TableState> states;
    // If the check itself fails, the status keeps its earlier text and no report is shown, so a
    // failure is not mistaken for a verdict on the tables.
    if (!ui::guarded("Promote Class : Checking database error ...",
                     [&] { states = checkStudentTables(context_.database(), tablesProgram(context_)); }))
        return;
    setStatus(tablesHealthy(states));
    ui::Messages::show(checkReport(states), "Information");
}

void Form23::repairDatabase()
{
    if (!context_.checkAdminAccess()) return;
    // The status decides whether the question is asked at all: empty asks for a check first,
    // healthy ends here, and only the error status goes on to the warning and the repair.
    const QString status = Label1->text();
    if (status.isEmpty()) {
        ui::Messages::show("First Click on Check Database Error", "Check Database");
        return;
    }
    if (status == kHealthy) {
        ui::Messages::show("Database is healthy. Repair not required.", "Check Database");
        return;
    }
    if (!ui::Messages::ask("Except Student Profile other details will be lost. You may loose marks entered for "
                           "various subjects and exams, life skills, work education etc. and descriptive indicators. "
                           "Click Yes to proceed repair...",
                           "WARNING"))
        return;
    // A failed repair returns before the status is changed, so the error text stays and the button
    // can be used again.
    if (!ui::guarded("Promote Class : Repair Database",
                     [&] { repairStudentTables(context_.database(), tablesProgram(context_)); }))
        return;
    ui::Messages::show("Database repair done successfully.", "Congratulation");
    // Set from the repair having ended without error, not from a new check. Clicking Repair again
    // therefore answers that no repair is required.
    setStatus(true);
}

void Form23::deleteClassTen()
{
    if (!context_.checkAdminAccess()) return;
    const QString heading = "Promote Class : Deleing records from Class 10 ...";
    // A whole class is erased at one click: the user confirms it first, told
    // how many students go, with No as the answer a stray Enter gives.
    int students = 0;
    // The count comes before the question because the question quotes it. If counting fails,
    // nothing is asked and nothing is deleted.
    if (!ui::guarded(heading, [&] { students = countClassTenStudents(context_.database()); })) return;
    // With a count of 0 the question is skipped but the deletion below still runs, and its result
    // decides whether anything is reported.
    if (students > 0 &&
        ui::Messages::question("The records of " + QString::number(students) +
                                   (students == 1 ? " student" : " students") +
                                   " of Class 10 will be deleted from every table." + QChar(13) +
                                   "Do you want to delete them?",
                               "Delete Records of Class 10", ui::Answer::No) != ui::Answer::Yes)
        return;
    // The starting value of -1 means "nothing to report", the same meaning a negative result has
    // below. A result of 0 or more leads to the success message.
    int deleted = -1;
    if (!ui::guarded(heading, [&] { deleted = deleteClassTenStudents(context_.database(), tablesProgram(context_)); }))
        return;
    if (deleted < 0) return;   // no student at all: nothing to report
    ui::Messages::show("All records of Class 10 deleted successfully.", "Information");
}

void Form23::changeClass()
{
    if (!context_.checkAdminAccess()) return;
    // Held until the method returns, so the choice cannot change in the lists while a message is
    // open or the move is running.
    ListsLocked locked(Combo1, Combo2);
    // Both names are copied once, and the checks, the move and the messages use these copies.
    const QString from = Combo1->currentText(), to = Combo2->currentText();
    if (from.isEmpty() || to.isEmpty()) {
        ui::Messages::show("Select Class and Section", "Select Class");
        return;
    }
    // Without this test a class-section would be compared with itself, and its own roll numbers
    // could be taken for clashes.
    if (from == to) {
        ui::Messages::show("Both classes and sections cannot be same.", "Error Selection");
        return;
    }
    // A roll number is unique within a class-section: the two groups can only
    // be merged when none of the moved roll numbers is taken in `to`. Checked
    // before anything is written, so a refusal moves nobody.
    QList<double> clashes;
    if (!ui::guarded("Promote Class : Changing class and section ...",
                     [&] { clashes = clashingRolls(context_.database(), from, to); }))
        return;
    // One clash is enough to refuse the whole move. Rolls 3 and 7 of NUR-A, both taken in LKG-A,
    // are listed together in one message, so the user can settle them in one go.
    if (!clashes.isEmpty()) {
        QStringList rolls;
        for (double r : clashes) rolls << rollText(r);
        ui::Messages::show("Roll Number " + rolls.join(", ") + " of Class " + from + " already exist in Class " + to +
                               ". Class cannot be changed.",
                           "Error Selection");
        return;
    }
    // Reached only with two different names and an empty clash list. The write is guarded
    // separately from the check, so its failure also ends without the success message.
    if (!ui::guarded("Promote Class : Changing class and section ...",
                     [&] { changeClassSection(context_.database(), tablesProgram(context_), from, to); }))
        return;
    ui::Messages::show("Class " + from + " changed to " + to + " successfully.", "Change Successful");
}

} // namespace students
