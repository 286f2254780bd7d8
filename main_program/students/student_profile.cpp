/*
 * Loads the students of one class-section, shows and edits them one at a time, and prints them
 * singly or together. Go is the entry: it checks access, reads the rows, remembers the
 * class-section and the school's working days, binds the boxes and only then reveals the profile
 * controls. Later access checks and printouts use the remembered class-section, not the list's
 * current choice. Save, leaving a student and Go itself store through one method, which also
 * brings the attendance figures up to date. Whole-class printouts settle unsaved edits before they
 * read the rows.
 */
#include "students/student_profile.h"

#include "cce/numbers.h"
#include "db/class_rows.h"
#include "shell/artwork.h"
#include "students/profile_rules.h"
#include "ui/binder.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/navigator.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QTimer>

namespace students {

namespace {

// Headings passed to ui::guarded and ui::storeRow, naming the action that was under way.
const char* kGoHeading = "Student Profile : Connect database and textbox with fields...";
const char* kFindHeading = "Student Profile : Find";
const char* kSaveHeading = "Student Profile : Save";

// Turns an empty text into a null value, so a percentage that could not be worked out is stored as
// no value rather than as empty text.
QVariant noneIfEmpty(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// Why a term's percentage cannot be worked out from the school's working days
// of that term (the end of a sentence), or "" when it can.
QString workingDaysFault(const QString& days)
{
    // Applies the same tests that attendancePercent applies to its meetings, so any text returned
    // here means that no percentage could come from there. The result completes a sentence: "0"
    // gives "are 0", which storeCurrent places after "working days of term 1".
    if (days.trimmed().isEmpty()) return "are not set";
    const std::optional<double> n = cce::strictNumber(days);
    if (!n) return "are not a number";
    if (*n <= 0) return "are " + days.trimmed();
    return {};
}

} // namespace

// ---- Form4 ------------------------------------------------------------------

Form4::Form4(const Context& context, QWidget* parent) : QWidget(parent), context_(context)
{
    // Builds the controls at fixed places in twips, connects them, and ends with the class-section
    // bar and the large banner showing. No student is read yet.
    setObjectName("Form4");
    setWindowTitle("Student Profile");
    ui::sizeTw(this, 10800, 7440);
    QWidget* w = this;
    const QColor frame = ui::bgr(0xFF8080), orange = ui::bgr(0xC0E0FF), cyan = ui::bgr(0xFFFFC0),
                 green = ui::bgr(0xC0FFC0), yellow = ui::bgr(0xC0FFFF);

    Label1_9 = ui::titleBand(w, "Label1(9)", "Student Profile", 0, 0, 10800, 495, frame, 13.5);
    Shape5 = ui::shape(w, "Shape5", 120, 600, 10560, 615, frame);
    Label4 = ui::label(w, "Label4", "Class:", 240, 750, 735, 285, {9.75});
    Combo1 =
        ui::classCombo(w, "Combo1", 1005, 720, 2415, 315, {9.75},
                       "Select Class-Sec from the list. If Class-Sec not found then add it from the Setting Menu.");
    ui::setGround(Combo1, Qt::white);
    Command9 = ui::button(w, "Command9", "Go", 3540, 675, 1095, 420);

    // Important details: identity (not editable) and personal particulars.
    Shape1 = ui::shape(w, "Shape1", 120, 1320, 4680, 4800, frame);
    Label28 = ui::label(w, "Label28", "Important Details of Student", 180, 1380, 4500, 285, {9.75});
    // Rows start at 1680 twips and step by 375. The address box at row 10 therefore starts at 5430
    // and, being 615 high, ends at 6045, just inside Shape1, whose lower edge is at 6120. Another
    // row would need a taller frame.
    auto row = [](int k) { return 1680.0 + 375.0 * k; };
    // The label and box come in as references to the form's own pointers, so one call creates both
    // controls and sets both members.
    auto pair = [&](QLabel*& lab, const char* labName, const QString& caption, QLineEdit*& e, const char* name, int k,
                    const QString& tip, const QColor& ground) {
        lab = ui::label(w, labName, caption, 180, row(k) + 30, 1620, 285, {9.75});
        e = ui::lineEdit(w, name, 1830, row(k), 2880, 345, {9.75}, tip);
        ui::setGround(lab, ground);
        ui::setGround(e, ground);
    };
    pair(Label1_1, "Label1(1)", "Name:", Text9, "Text9", 0, "Name of student", orange);
    pair(Label2, "Label2", "Class / Sec:", Text2, "Text2", 1, "Class and Section", orange);
    pair(Label3, "Label3", "Roll No:", Text8, "Text8", 2, "Roll no. of student", orange);
    pair(Label5, "Label5", "Adm. No:", Text10, "Text10", 3, "Admission Number of Student", orange);
    // Read-only stops typing but not setText, so these boxes can still be filled from the record
    // while the user cannot change who the student is.
    for (QLineEdit* e : {Text9, Text2, Text8, Text10}) {
        e->setReadOnly(true);
        ui::setPoints(e, 9.75, true);
    }
    for (QLineEdit* e : {Text2, Text8, Text10}) e->setAlignment(Qt::AlignCenter);
    pair(Label6, "Label6", "Date of Birth:", Text11, "Text11", 4, "Enter date of birth of student. Format DD-MM-YYYY",
         cyan);
    Label7 = ui::label(w, "Label7", "Gender:", 180, row(5) + 30, 1620, 285, {9.75});
    Combo4 =
        ui::comboBox(w, "Combo4", {"Male", "Female"}, 1830, row(5), 2880, 315, {9.75}, "Select Sex of the student.");
    Label8 = ui::label(w, "Label8", "House:", 180, row(6) + 30, 1620, 285, {9.75});
    Combo3 = ui::comboBox(w, "Combo3", {}, 1830, row(6), 2880, 315, {9.75},
                          "Select house of the student from the list. If house is not present in the list, then go to "
                          "Setting.");
    pair(Label9, "Label9", "Mother's Name:", Text12, "Text12", 7, "Enter mother's name of the student.", cyan);
    pair(Label11, "Label11", "Father's Name:", Text13, "Text13", 8, "Enter father's name of the student.", cyan);
    pair(Label12, "Label12", "Mobile / Phone:", Text15, "Text15", 9, "Enter mobile or phone number.", cyan);
    Label13 = ui::label(w, "Label13", "Address:", 180, row(10) + 30, 1620, 285, {9.75});
    Text14 = new QPlainTextEdit(w);
    Text14->setObjectName("Text14");
    Text14->setToolTip("Enter full address of the student.");
    ui::setPoints(Text14, 9.75);
    ui::placeTw(Text14, 1830, row(10), 2880, 615);
    for (QWidget* x : std::initializer_list<QWidget*>{Label7, Combo4, Label8, Combo3, Label13, Text14})
        ui::setGround(x, cyan);

    // Other details: category, religion and health.
    Shape2 = ui::shape(w, "Shape2", 4920, 1320, 5760, 1920, frame);
    Label29 = ui::label(w, "Label29", "Other Details", 4980, 1380, 5640, 285, {9.75});
    auto rightRow = [](int k) { return 1680.0 + 375.0 * k; };
    Label14 = ui::label(w, "Label14", "SC/ST/OBC:", 5040, rightRow(0) + 30, 1320, 285, {9.75});
    Combo6 = ui::comboBox(w, "Combo6", {"Gen", "SC", "ST", "OBC", "Other"}, 6390, rightRow(0), 1380, 315, {9.75},
                          "Select SC, ST, OBC or GEN from the list.");
    Label15 = ui::label(w, "Label15", "Religion:", 7830, rightRow(0) + 30, 1560, 285, {9.75});
    Combo7 = ui::comboBox(w, "Combo7", {"Hindu", "Muslim", "Sikh", "Christian", "Other"}, 9420, rightRow(0), 1200, 315,
                          {9.75}, "Select religion of the student.");
    // The flag second picks the right-hand column, which has a wider label and a narrower box. Row
    // 3 starts at 2805 and its box ends at 3150, inside Shape2, whose lower edge is at 3240.
    auto health = [&](QLabel*& lab, const char* labName, const QString& caption, QLineEdit*& e, const char* name,
                      int k, bool second, const QString& tip) {
        const double l = second ? 7830 : 5040;
        lab = ui::label(w, labName, caption, l, rightRow(k) + 30, second ? 1560 : 1320, 285, {9.75});
        e = ui::lineEdit(w, name, second ? 9420 : 6390, rightRow(k), second ? 1200 : 1380, 345, {9.75}, tip);
        ui::setGround(lab, cyan);
        ui::setGround(e, cyan);
    };
    health(Label16, "Label16", "Height:", Text16, "Text16", 1, false, "Enter height in cms.");
    health(Label17, "Label17", "Weight:", Text17, "Text17", 1, true, "Enter weight in kg.");
    health(Label18, "Label18", "Blood Group:", Text18, "Text18", 2, false, "Enter blood group.");
    health(Label21, "Label21", "Dental Hygiene:", Text21, "Text21", 2, true, "Enter Dental Hygiene");
    health(Label19, "Label19", "Vision L:", Text19, "Text19", 3, false, "Enter Vision Left Eye");
    health(Label20, "Label20", "Vision R:", Text20, "Text20", 3, true, "Enter Vision Right Eye");
    for (QWidget* x : std::initializer_list<QWidget*>{Label14, Combo6, Label15, Combo7}) ui::setGround(x, cyan);

    // Attendance.
    Shape3 = ui::shape(w, "Shape3", 4920, 3360, 3480, 2280, frame);
    Label30 = ui::label(w, "Label30", "Details of Attendance", 4980, 3390, 3360, 285, {9.75});
    // These rows step by 315 twips, closer than the ones on the left, so that six fit: the last
    // starts at 5265 and ends at 5550, with Shape3 ending at 5640.
    auto attendance = [&](QLabel*& lab, const char* labName, const QString& caption, QLineEdit*& e, const char* name,
                          int k, const QString& tip) {
        const double t = 3690 + 315.0 * k;
        lab = ui::label(w, labName, caption, 4980, t, 2760, 285, {9.75});
        e = ui::lineEdit(w, name, 7770, t, 570, 285, {9.75}, tip);
        e->setAlignment(Qt::AlignCenter);
        ui::setGround(lab, green);
        ui::setGround(e, green);
    };
    attendance(Label22, "Label22", "Term 1 - Total Attendance:", Text22, "Text22", 0,
               "Enter total number of attendance in the 1st Term.");
    attendance(Label23, "Label23", "Term 1 - Total Meetings:", Text23, "Text23", 1, {});
    attendance(Label24, "Label24", "Term 1 - Percent", Text24, "Text24", 2, {});
    attendance(Label25, "Label25", "Term 2 - Total Attendance:", Text25, "Text25", 3,
               "Enter total number of attendance upto 2nd Term.");
    attendance(Label26, "Label26", "Term 2 - Total Meetings:", Text26, "Text26", 4, {});
    attendance(Label27, "Label27", "Term 2 - Percent:", Text27, "Text27", 5, {});
    // Only the days attended are typed by the user, and they feed the percentage, hence the limit
    // to numbers.
    for (QLineEdit* e : {Text22, Text25}) ui::acceptNumbersOnly(e);
    // Meetings come from the school's settings and percentages are calculated, both written by
    // storeCurrent, so typing into them is blocked.
    for (QLineEdit* e : {Text23, Text24, Text26, Text27}) e->setReadOnly(true);

    // Navigate: find by roll number.
    Shape4 = ui::shape(w, "Shape4", 8520, 3300, 2160, 840, frame);
    Label31 = ui::label(w, "Label31", "Navigate", 8580, 3360, 1335, 285, {9.75});
    Label32 = ui::label(w, "Label32", "Enter Roll No.", 8580, 3735, 1335, 315, {9.75});
    Label32->setFrameShape(QFrame::Box);
    Label32->setAlignment(Qt::AlignCenter);
    Text1 = ui::lineEdit(w, "Text1", 9960, 3720, 660, 345, {9.75});
    ui::setGround(Label32, yellow);
    ui::setGround(Text1, yellow);
    Command1 = ui::button(w, "Command1", "Find", 9960, 3345, 660, 345);

    for (QLabel* h : {Label28, Label29, Label30, Label31}) {
        QFont f = h->font();
        f.setBold(true);
        f.setUnderline(true);
        h->setFont(f);
    }

    // Both controls belong to the form and have no database until go() gives them one. The
    // printouts therefore check the record count or the loaded class-section before using the
    // student rows.
    AdoStudentProfile = new db::DataControl(this);
    AdoStudentProfile->setObjectName("AdoStudentProfile");
    AdoSchoolInfo = new db::DataControl(this);
    AdoSchoolInfo->setObjectName(context_.program == app::Program::Vodeve ? "AdoSchoolInfo" : "AdoSettings");
    navigator = new ui::RecordNavigator(AdoStudentProfile, w);
    navigator->setObjectName("AdoStudentProfileNavigator");
    ui::placeTw(navigator, 4920, 5760, 5760, 375);

    Command2 = ui::button(w, "Command2", "Save", 4920, 6300, 960, 420, "Save the current record.");
    Command3 = ui::button(w, "Command3", "Print Current", 5940, 6300, 1440, 420);
    Command6 = ui::button(w, "Command6", "Print All [Single]", 7440, 6300, 1620, 420);
    Command7 = ui::button(w, "Command7", "Print All [Table]", 9120, 6300, 1560, 420);
    // These two carry the switch between the bare screen and the full profile. They stay hidden
    // and are clicked from code.
    Command4 = ui::button(w, "Command4", "Hide", 0, 0, 1, 1);
    Command5 = ui::button(w, "Command5", "Show", 0, 0, 1, 1);
    Command4->hide();
    Command5->hide();

    // Large enough to fill the area under the class-section bar while the profile controls are
    // hidden; setProfileVisible shrinks it when they appear.
    Image1 = ui::label(w, "Image1", {}, 240, 1320, 10425, 6075, {9.75});
    Image1->setScaledContents(true);
    // Drawn once at the large size. With scaled contents on, the label reduces the same picture
    // when it is made smaller.
    Image1->setPixmap(shell::titleBanner("Student Profile", ui::tw(10425), ui::tw(6075)));

    // A stored roll that is not a number shows as an empty box.
    connect(Text8, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Clearing the box emits textChanged again, this time with an empty text; the isEmpty test
        // ends that second call at once.
        if (!t.isEmpty() && !ui::strictNumber(t)) Text8->clear();
    });
    ui::selectAllOnFocus(Text9);

    connect(Command9, &QPushButton::clicked, this, &Form4::go);
    connect(Command1, &QPushButton::clicked, this, &Form4::findRoll);
    connect(Command2, &QPushButton::clicked, this, &Form4::save);
    connect(Command3, &QPushButton::clicked, this, &Form4::printCurrent);
    connect(Command6, &QPushButton::clicked, this, &Form4::printAllSingle);
    connect(Command7, &QPushButton::clicked, this, &Form4::printAllTable);
    connect(Command4, &QPushButton::clicked, this, [this] { setProfileVisible(false); });
    connect(Command5, &QPushButton::clicked, this, [this] { setProfileVisible(true); });

    // Leaving a student with unsaved edits stores them as Save does, access
    // check included; a refusal keeps the student on the screen.
    AdoStudentProfile->setLeaveCheck([this] { return storeCurrent(); });

    // Opening.
    fillClassList(Combo1, context_);
    // Starts with the profile hidden, since no class-section has been loaded.
    Command4->click();
    // Go becomes the form's default button, as choosing a class-section is the first thing to do
    // here.
    ui::setDefaultButton(this, Command9);
}

void Form4::setProfileVisible(bool visible)
{
    // The title band, the class-section list with its label and frame, and Go are left out of
    // these lists on purpose: they must stay usable when no profile is shown. A new profile
    // control has to be added to one of the lists, or it will stay visible on the empty screen.
    for (QWidget* x : std::initializer_list<QWidget*>{
             Label2,  Label3,  Label5,  Label6,  Label7,  Label8,  Label9,  Label11, Label12, Label13, Label14,
             Label15, Label16, Label17, Label18, Label19, Label20, Label21, Label22, Label23, Label24, Label25,
             Label26, Label27, Label28, Label29, Label30, Label31, Label32, Label1_1})
        x->setVisible(visible);
    for (QWidget* x : std::initializer_list<QWidget*>{Text1,  Text2,  Text8,  Text9,  Text10, Text11, Text12,
                                                     Text13, Text14, Text15, Text16, Text17, Text18, Text19,
                                                     Text20, Text21, Text22, Text23, Text24, Text25, Text26, Text27})
        x->setVisible(visible);
    for (QWidget* x : std::initializer_list<QWidget*>{Command1, Command2, Command3, Command6, Command7, Shape1, Shape2,
                                                     Shape3, Shape4, navigator, Combo3, Combo4, Combo6, Combo7})
        x->setVisible(visible);
    // With the profile shown, the banner fits the gap under the Navigate frame: it runs from 4200
    // to 5235, between that frame's end at 4140 and the record navigator at 5760.
    if (visible)
        ui::placeTw(Image1, 8520, 4200, 2145, 1035);
    else
        ui::placeTw(Image1, 240, 1320, 10425, 6075);
}

void Form4::bindBoxes()
{
    // The binder is made at the first successful Go and kept from then on. Without this test each
    // later Go would bind the same boxes a second time.
    if (binder_) return;
    binder_ = new ui::Binder(AdoStudentProfile, this);
    const std::pair<QWidget*, const char*> bindings[] = {
        {Text8, "Roll"},          {Text10, "AdmNo"},           {Text9, "StudentName"},
        {Text2, "ClassSec"},      {Combo3, "House"},           {Text11, "DOB"},
        {Text12, "MotherName"},   {Text13, "FatherName"},      {Text14, "Address"},
        {Text15, "Mobile"},       {Combo4, "Sex"},             {Combo6, "CasteCategory"},
        {Combo7, "Religion"},     {Text17, "Weight"},          {Text16, "Height"},
        {Text18, "BloodGroup"},   {Text19, "VisionL"},         {Text20, "VisionR"},
        {Text21, "DentalHygiene"}, {Text22, "Term1TotalAttendance"}, {Text23, "Term1TotalMeeting"},
        {Text24, "Term1Percent"}, {Text25, "Term2TotalAttendance"}, {Text26, "Term2TotalMeeting"},
        {Text27, "Term2Percent"}};
    for (const auto& [widget, field] : bindings) binder_->bind(widget, field);
}

// ---- Go -----------------------------------------------------------------------

void Form4::go()
{
    const QString cls = Combo1->currentText();
    if (cls.isEmpty()) {
        ui::Messages::show("Selec the class.", "Select Class");
        return;
    }
    // Nothing already loaded is touched until access is granted and unsaved edits are stored or
    // dropped. A refusal at either point leaves the previous class-section on the screen as it
    // was.
    if (!context_.checkClassAccess(cls)) return;
    // Edits refused never keep the user from loading another class-section:
    // they may be dropped instead.
    if (AdoStudentProfile->isDirty() && !ui::storeOrDiscard(*AdoStudentProfile, [this] { return storeCurrent(); }))
        return;

    // The database and the filter must be set before refresh, which reads the rows. The
    // class-section is passed as a bound value, so its text never becomes part of the condition.
    const bool read = ui::guarded(kGoHeading, [&] {
        AdoStudentProfile->setDatabase(&context_.database());
        AdoStudentProfile->setTable("StudentProfile", "ClassSec = ?", {cls}, db::rollOrder());
        AdoStudentProfile->refresh();
    });
    // A failed read and a class-section without students end the same way: no class-section counts
    // as loaded and the profile controls are hidden. Clearing the name matters because
    // printAllTable relies on it to know whether there are rows to print.
    if (!read || AdoStudentProfile->isEmpty()) {
        loadedClass_.clear();
        Command4->click();
        ui::Messages::show("No student record found for the Class : " + cls, "Information");
        return;
    }
    // Set only after a successful read with at least one student, and taken from cls rather than
    // the list, so a later choice in the list changes nothing until Go is clicked again.
    loadedClass_ = cls;
    bindBoxes();

    // The house names and working days come from the school's settings as
    // they stand now; they hold until the next Go.
    QStringList houses;
    // Emptied before the read so that a failure cannot leave the figures of an earlier Go behind.
    // With empty figures storeCurrent leaves the stored meetings and percentages alone.
    meetings1_.clear();
    meetings2_.clear();
    ui::guarded(kGoHeading, [&] {
        // The two programs keep these settings under different table and field names, while the
        // six house fields are named alike.
        const bool main = context_.program == app::Program::Vodeve;
        AdoSchoolInfo->setDatabase(&context_.database());
        AdoSchoolInfo->setTable(main ? "SchoolInfo" : "Settings");
        AdoSchoolInfo->refresh();
        for (int i = 1; i <= 6; ++i) houses << AdoSchoolInfo->text(QString("House%1").arg(i));
        meetings1_ = ui::displayText(AdoSchoolInfo->field(main ? "Term1TotalMeeting" : "Term1Meetings"));
        meetings2_ = ui::displayText(AdoSchoolInfo->field(main ? "Term2TotalMeeting" : "Term2Meetings"));
    });
    {
        // Clearing and refilling the list changes the combo box's current text. Its signals are
        // held back so that this is not announced as though the user had picked another house.
        QSignalBlocker block(Combo3);
        Combo3->clear();
        Combo3->addItems(houses);
    }
    // Comes after the house list is filled, because clearing the list also wiped the house on
    // display. The controls are revealed last, once they hold the record.
    binder_->show();
    Command5->click();
}

// ---- Find, Save ---------------------------------------------------------------

void Form4::findRoll()
{
    // The roll compared is the one the box shows: a stored roll that is not a
    // number shows (and reads) as empty.
    ui::guarded(kFindHeading, [&] { ui::findByRoll(*AdoStudentProfile, Text1->text(), shownRoll); });
}

bool Form4::storeCurrent(QStringList* notWorkedOut)
{
    // Whoever is logged in now must be allowed to work on the class-section
    // whose student is being stored, whichever action stores him.
    if (!context_.checkClassAccess(loadedClass_)) return false;
    // The access check above uses the loaded class-section, so storing works the same whatever the
    // list shows at the moment.
    db::DataControl* c = AdoStudentProfile;
    QStringList skipped;
    const bool stored = ui::storeRow(*c, kSaveHeading, [&] {
        // Emptied at the start of the step, so that running it again would not list the same term
        // twice.
        skipped.clear();
        // Both terms' meetings are the school's working days as "Go" read
        // them, and each percent is worked out from the row as it now
        // stands: a save brings them up to date, whatever it edits.
        const QString days[] = {meetings1_, meetings2_};
        // With 60 working days and 47 days attended in the row, the term gets "60" as its meetings
        // and "78.3%" as its percent. An empty attendance counts as 0 and gives "0%", while one
        // that is not a number stores no percent.
        for (int term = 1; term <= 2; ++term) {
            const QString t = QString::number(term), d = days[term - 1];
            // A term the school has given no working days keeps its meetings
            // and percentage as they were; the other edits are stored.
            if (!d.trimmed().isEmpty()) c->setField("Term" + t + "TotalMeeting", d);
            // Not the same test as the one above: a figure of "0" is not blank, so it is written
            // as the meetings, yet it allows no percentage. The stored percent then stays as it
            // was, and a message is collected only if the student has an attendance entered.
            const QString fault = workingDaysFault(d);
            if (fault.isEmpty())
                c->setField("Term" + t + "Percent",
                            noneIfEmpty(attendancePercent(c->text("Term" + t + "TotalAttendance"), d)));
            else if (!c->text("Term" + t + "TotalAttendance").trimmed().isEmpty())
                skipped << QString("The attendance percent of term %1 was not worked out because the school's "
                                   "working days of term %1 %2.")
                               .arg(t, fault);
        }
    });
    // The caller's list is filled only after a successful store. Only save() asks for it; leaving
    // a student and Go store without showing these notes.
    if (stored && notWorkedOut) *notWorkedOut = skipped;
    return stored;
}

void Form4::save()
{
    QStringList notWorkedOut;
    // A refused or failed store ends here, so the success message is never shown for a record that
    // was not written.
    if (!storeCurrent(&notWorkedOut)) return;
    // The notes on percentages come first, as separate lines of one message. They do not cancel
    // the save, which has already been done.
    if (!notWorkedOut.isEmpty()) ui::Messages::show(notWorkedOut.join(QChar(13)), "Student Profile");
    ui::Messages::show("Current record saved successfully.", "Record Saved");
}

// ---- Printouts ----------------------------------------------------------------

ProfileValues Form4::shownProfile() const
{
    // Reads the boxes, not the stored row, so a current printout shows what is on the screen,
    // including edits not yet saved. A field added to ProfileValues must be filled here and in
    // loadedProfiles, or the single and the whole-class printouts will differ.
    ProfileValues v;
    v.StudentName = Text9->text();
    v.ClassSec = Text2->text();
    v.Roll = Text8->text();
    v.AdmNo = Text10->text();
    v.Sex = Combo4->currentText();
    v.DOB = Text11->text();
    v.House = Combo3->currentText();
    v.MotherName = Text12->text();
    v.FatherName = Text13->text();
    v.Mobile = Text15->text();
    v.Address = Text14->toPlainText();
    v.Height = Text16->text();
    v.Weight = Text17->text();
    v.BloodGroup = Text18->text();
    v.VisionL = Text19->text();
    v.VisionR = Text20->text();
    v.DentalHygiene = Text21->text();
    v.CasteCategory = Combo6->currentText();
    v.Religion = Combo7->currentText();
    return v;
}

// Appends one entry for each loaded row, in the order of the rows, and returns false with the list
// untouched when the unsaved edits were neither stored nor dropped. The list is not emptied first,
// so callers pass a new one.
bool Form4::loadedProfiles(std::vector<ProfileValues>& out)
{
    // Unsaved edits of the student shown are stored first, as moving on from
    // him would store them (or dropped when the user says so).
    if (!ui::storeOrDiscard(*AdoStudentProfile)) return false;
    const db::DataControl* c = AdoStudentProfile;
    // Rows are read by index through a const pointer, so the walk does not move the screen away
    // from the student shown. The values come from the rows rather than the boxes, which is why
    // pending edits had to be settled before.
    for (int i = 0; i < c->recordCount(); ++i) {
        auto f = [&](const char* name) { return ui::displayText(c->fieldAt(i, name)); };
        ProfileValues v;
        v.StudentName = f("StudentName");
        v.ClassSec = f("ClassSec");
        v.Roll = f("Roll");
        v.AdmNo = f("AdmNo");
        v.Sex = f("Sex");
        v.DOB = f("DOB");
        v.House = f("House");
        v.MotherName = f("MotherName");
        v.FatherName = f("FatherName");
        v.Mobile = f("Mobile");
        v.Address = f("Address");
        v.Height = f("Height");
        v.Weight = f("Weight");
        v.BloodGroup = f("BloodGroup");
        v.VisionL = f("VisionL");
        v.VisionR = f("VisionR");
        v.DentalHygiene = f("DentalHygiene");
        v.CasteCategory = f("CasteCategory");
        v.Religion = f("Religion");
        out.push_back(v);
    }
    return true;
}

void Form4::printCurrent()
{
    // Covers the time before the first Go and a Go that found nobody. It comes before the access
    // check because no class-section is loaded then.
    if (AdoStudentProfile->recordCount() < 1) {
        ui::Messages::show("Empty Database. No record found to print.", "Record Print : Error");
        return;
    }
    if (!context_.checkClassAccess(loadedClass_)) return;
    // One copy of the boxes serves both the document and its name, for example "Student Profile
    // NUR-A Roll 7".
    const ProfileValues shown = shownProfile();
    profileDocument(context_.school(), {shown}, ProfileLayout::Current)
        .handOver("Student Profile " + shown.ClassSec + " Roll " + shown.Roll);
}

void Form4::printAllSingle()
{
    if (AdoStudentProfile->recordCount() < 1) {
        ui::Messages::show("Empty Database. No record found to print.", "Record Print : Error");
        return;
    }
    if (!context_.checkClassAccess(loadedClass_)) return;
    std::vector<ProfileValues> students;
    // Must come before the rolls are rewritten below: it settles pending edits and builds the list
    // whose positions match the row indexes used there.
    if (!loadedProfiles(students)) return;
    // Each profile shows the roll number as the roll box would.
    for (int i = 0; i < int(students.size()); ++i)
        students[size_t(i)].Roll = shownRoll(AdoStudentProfile->fieldAt(i, "Roll"));
    // Fetched once and used for the whole run, so the profiles carry the same school header.
    const printing::SchoolParticulars school = context_.school();
    printing::WholeClassRun run = profilesRun(loadedClass_);
    // Supplies the run with the same message that the count test above shows, for a list that
    // turns out to have no students.
    run.noStudents = [] { ui::Messages::show("Empty Database. No record found to print.", "Record Print : Error"); };
    // The lambda captures school by reference, and school outlives the call because it is a local
    // of this method.
    printing::printWholeClass<ProfileValues>(
        students, [&](docs::Document& doc, const ProfileValues& s) { typeProfileOfClass(doc, school, s); }, run);
}

void Form4::printAllTable()
{
    // Without a loaded class-section the access check and the reading are both skipped, and the
    // register is made with its headings and no student rows. This differs from the other two
    // printouts, which stop with a message.
    if (!loadedClass_.isEmpty() && !context_.checkClassAccess(loadedClass_)) return;
    std::vector<ProfileValues> students;
    if (!loadedClass_.isEmpty() && !loadedProfiles(students)) return;
    // The rolls stay as loadedProfiles read them, so a stored roll that is not a number appears in
    // the register, whereas the single profiles leave it empty.
    profileRegister(context_.school(), students).handOver("Student Profile Register " + loadedClass_);
    // The register walks the class-section and leaves the screen on its first
    // student. The profiles one to a block leave it on the student shown.
    AdoStudentProfile->moveFirst();
}

} // namespace students
