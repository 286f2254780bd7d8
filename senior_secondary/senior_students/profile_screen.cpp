/*
 * Shows the profiles of a class list one student at a time, lets the particulars be edited, and
 * exports the list to a spreadsheet. GO loads the filtered rows into the data control, and the
 * binder ties its fields to the boxes. Edits wait in the control until the user saves, moves to
 * another student, loads another list or exports; each of these stores them first or, in the last
 * two, may drop them. The loaded flag and the remembered filter tell the later steps which list is
 * on screen.
 */
#include "senior_students/profile_screen.h"

#include "senior_shell/senior_database.h"
#include "senior_students/senior_tables.h"
#include "ui/binder.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/twips.h"
#include "ui/typed_work.h"

namespace senior {

// A level other than 12 is treated as 11, and a context without a database is replaced by the
// class's own. Everything that belongs to a student is collected in particulars_ while it is
// built, then hidden until a list is loaded.
frmStudentProfile::frmStudentProfile(int classLevel, app::Context context, QWidget* parent)
    : QWidget(parent), classLevel_(classLevel == 12 ? 12 : 11),
      context_(context.database ? std::move(context) : classContext(classLevel_))
{
    const QString c = QString::number(classLevel_);
    setObjectName("frmStudentProfile" + c);
    setWindowTitle(classLevel_ == 12 ? "Student Profile Class 12" : "Student Profile 11");
    ui::sizeTw(this, 10560, 6240);
    QWidget* w = this;

    Label13 = ui::label(w, "Label13", "Student Profile Class " + c, 120, 120, 10320, 375, {12, true});
    Label13->setAlignment(Qt::AlignCenter);
    ui::label(w, "Label17", "Select Class:", 240, 630, 1200, 285);
    Combo1 = ui::comboBox(w, "Combo1", context_.classes(app::ClassGroup::All).names, 1440, 600, 1200, 330);
    ui::label(w, "Label18", "Select Stream:", 2820, 630, 1320, 285);
    Combo2 = ui::comboBox(w, "Combo2", {"Science", "Commerce", "Humanities"}, 4140, 600, 1560, 330);
    Command3 = ui::button(w, "Command3", "GO", 5880, 570, 960, 390);
    Command4 = ui::button(w, "Command4", "Show Hide", 6960, 570, 1200, 390);
    ui::label(w, "Label19", "Total Records:", 8400, 630, 1260, 285);
    Label16 = ui::label(w, "Label16", {}, 9660, 630, 780, 285, {0, true});

    // Rows are 390 twips apart from 1200 down, so row 8 lies at 4320. Both columns of the form use
    // it and stay level; the labels sit 30 lower than their boxes.
    auto row = [](int k) { return 1200.0 + 390.0 * k; };
    auto box = [&](const char* lab, const QString& caption, const char* name, double l, int k, const QString& tip) {
        QLabel* label = ui::label(w, lab, caption, l, row(k) + 30, 1560, 285);
        QLineEdit* e = ui::lineEdit(w, name, l + 1620, row(k), 3300, 330, {}, tip);
        // A box made without this step would stay on screen when there is no student to show.
        particulars_ << label << e;
        return e;
    };
    Text9 = box("Label1", "Student Name:", "Text9", 240, 0, "Name of student");
    Text10 = box("Label2", "Adm. No:", "Text10", 240, 1, "Admission Number of Student");
    Text8 = box("Label3", "Roll No:", "Text8", 240, 2, "Roll no. of student");
    Text11 = box("Label4", "Date of Birth:", "Text11", 240, 3, "Enter date of birth of student. Format DD-MM-YYYY");
    Text7 = box("Label5", "House:", "Text7", 240, 4, {});
    Text12 = box("Label6", "Mother's Name:", "Text12", 240, 5, "Enter mother's name of the student.");
    Text13 = box("Label7", "Father's Name:", "Text13", 240, 6, "Enter father's name of the student.");
    Text15 = box("Label8", "Mobile / Phone:", "Text15", 240, 7, "Enter mobile or phone number.");
    QLabel* addressLabel = ui::label(w, "Label9", "Address:", 240, row(8) + 30, 1560, 285);
    Text14 = new QPlainTextEdit(w);
    Text14->setObjectName("Text14");
    Text14->setToolTip("Enter full address of the student.");
    // The address starts on row 8 and is 720 high, so it ends at 5040, clear of the navigator at
    // 5400.
    ui::placeTw(Text14, 1860, row(8), 3300, 720);
    particulars_ << addressLabel << Text14;
    Text2 = box("Label10", "Class:", "Text2", 5400, 0, "Class and Section");
    Text5 = box("Label11", "Stream:", "Text5", 5400, 1, {});
    Text6 = box("Label12", "Class Name:", "Text6", 5400, 2, {});
    auto list = [&](const char* lab, const QString& caption, const char* name, const QStringList& items, int k,
                    const QString& tip) {
        QLabel* label = ui::label(w, lab, caption, 5400, row(k) + 30, 1560, 285);
        QComboBox* combo = ui::comboBox(w, name, items, 7020, row(k), 3300, 330, {}, tip);
        particulars_ << label << combo;
        return combo;
    };
    Combo6 = list("Label14", "SC/ST/OBC:", "Combo6", {"Gen", "SC", "ST", "OBC", "Other"}, 3,
                  "Select SC, ST, OBC or GEN from the list.");
    Combo7 = list("Label15", "Religion:", "Combo7", {"Hindu", "Muslim", "Sikh", "Christian", "Other"}, 4,
                  "Select religion of the student.");
    Combo4 = list("Label20", "Gender:", "Combo4", {"Male", "Female"}, 5, "Select Sex of the student.");
    Text4 = box("Label21", "AADHAR:", "Text4", 5400, 6, {});
    Text3 = box("Label22", "CBSE Reg. No:", "Text3", 5400, 7, {});
    Text1 = box("Label23", "Email ID:", "Text1", 5400, 8, {});
    // These six are bound like the other boxes, so they follow the student shown, but nothing can
    // be typed into them.
    for (QLineEdit* e : {Text9, Text10, Text8, Text2, Text5, Text6}) {
        e->setReadOnly(true);
        ui::setBold(e);
    }
    for (QLineEdit* e : {Text10, Text8, Text2, Text5, Text6}) e->setAlignment(Qt::AlignCenter);

    Command1 = ui::button(w, "Command1", "Save", 5400, 5340, 1560, 420);
    Command2 = ui::button(w, "Command2", "Export to Excel", 7080, 5340, 1920, 420);
    AdoStudentProfile = new db::DataControl(this);
    AdoStudentProfile->setObjectName("AdoStudentProfile" + c);
    navigator = new ui::RecordNavigator(AdoStudentProfile, w);
    navigator->setObjectName("AdoStudentProfile" + c + "Bar");
    ui::placeTw(navigator, 240, 5400, 4920, 360);
    particulars_ << Command1 << Command2 << navigator;
    for (QWidget* x : std::as_const(particulars_)) x->hide();

    binder_ = new ui::Binder(AdoStudentProfile, this);
    // Leaving a student with edits stores them first; a failed store keeps
    // the student shown.
    AdoStudentProfile->setLeaveCheck([this] { return storeCurrent(); });

    connect(Command3, &QPushButton::clicked, this, &frmStudentProfile::go);
    connect(Command4, &QPushButton::clicked, this, &frmStudentProfile::showHide);
    connect(Command1, &QPushButton::clicked, this, &frmStudentProfile::save);
    connect(Command2, &QPushButton::clicked, this, &frmStudentProfile::exportProfiles);
}

bool frmStudentProfile::storeCurrent()
{
    // Edits that change nothing are dropped before the dirty test. Without this order, a student
    // with no real change could still be sent to the store.
    ui::dropUnchangedEdits(*AdoStudentProfile);
    if (!AdoStudentProfile->isDirty()) return true;
    return ui::storeRow(*AdoStudentProfile, ui::actionHeading(this, "Save"));
}

void frmStudentProfile::go()
{
    // Edits refused never keep the user from loading another list: they may
    // be dropped instead.
    if (loaded_ && !ui::storeOrDiscard(*AdoStudentProfile, [this] { return storeCurrent(); })) return;
    const ProfileFilter filter{Combo1->currentText(), Combo2->currentText()};
    const bool opened = ui::guarded(ui::actionHeading(this, "GO"), [&] {
        // Edits still pending belong to the list being left. They are dropped before the control
        // is given its new table.
        AdoStudentProfile->cancelUpdate();
        AdoStudentProfile->setDatabase(&context_.db());
        QVariantList params;
        const QString where = profileWhere(filter, params);
        AdoStudentProfile->setTable(studentTables(classLevel_).profile, where, params, kStudentOrder);
        AdoStudentProfile->refresh();
    });
    // A failed load clears the flag, so the next GO does not ask about edits of a list that never
    // opened, and Show Hide treats the screen as holding no students.
    loaded_ = opened;
    // The filter is kept apart from the two lists because the user can change those without
    // pressing GO. The export uses this copy and so matches the students on screen.
    filter_ = filter;
    Label16->setText(QString::number(opened ? AdoStudentProfile->recordCount() : 0));
    if (!opened) {
        // The error box was the click's one report: the list is hidden
        // without also saying that it is empty.
        setParticularsVisible(false);
        return;
    }
    // GO can be pressed again and again, so the earlier bindings are cleared before the same
    // widgets are bound once more.
    binder_->clear();
    const std::pair<QWidget*, const char*> bindings[] = {
        {Text9, "StudentName"}, {Text10, "AdmNo"},     {Text8, "RollNo"},     {Text2, "ClassNo"},
        {Text5, "ClassStream"}, {Text6, "ClassName"},  {Text11, "DOB"},       {Text7, "House"},
        {Text12, "MotherName"}, {Text13, "FatherName"}, {Text15, "Mobile"},   {Text14, "Address"},
        {Combo6, "Community"},  {Combo7, "Religion"},  {Combo4, "Gender"},    {Text4, "AADHAR"},
        {Text3, "CBSERegNo"},   {Text1, "Email"}};
    for (const auto& [widget, field] : bindings) binder_->bind(widget, field);
    // The boxes are filled from the current student before showHide() makes them visible.
    binder_->show();
    showHide();
}

// Serves both the end of a successful GO and the user's own click on Show Hide, so the message can
// also appear before any list was loaded.
void frmStudentProfile::showHide()
{
    // Before the first GO there is no list: the screen holds no students.
    const bool any = loaded_ && !AdoStudentProfile->isEmpty();
    setParticularsVisible(any);
    if (!any) ui::Messages::show("There is no record for selected class and stream.", "Sorry");
}

void frmStudentProfile::setParticularsVisible(bool visible)
{
    // The save and export buttons and the navigator are in this list too, so they can be used only
    // while a student is shown.
    for (QWidget* x : std::as_const(particulars_)) x->setVisible(visible);
}

void frmStudentProfile::save()
{
    // Stored even with nothing typed: the student is then shown as stored
    // now, what another window stored included.
    if (ui::storeRow(*AdoStudentProfile, ui::actionHeading(this, "Save")))
        ui::Messages::show("Student profile saved successfully.", "Congratulations");
}

void frmStudentProfile::exportProfiles()
{
    // The stored rows of the list GO loaded. The export walks every student:
    // what is typed for the student shown is stored first, as leaving him
    // stores it (or dropped when the user says so), and afterwards the screen
    // shows the first student.
    if (!ui::storeOrDiscard(*AdoStudentProfile)) return;
    ui::guarded(ui::actionHeading(this, "Export to Excel"), [&] {
        // The workbook runs its own query with the remembered filter and does not move the data
        // control. An unreadable school name comes back as an empty text, so it does not stop the
        // export.
        profileWorkbook(context_.db(), classLevel_, filter_, schoolName(context_))
            .handOver("Student Profile Class " + QString::number(classLevel_));
    });
    // Stands outside the guard, so the first student is shown after a failed export as well.
    AdoStudentProfile->moveFirst();
}

} // namespace senior
