/*
 * Lets the user pick, for one student at a time, a descriptive sentence for each co-scholastic
 * item, and can pick them all from the stored grades. The constructor builds and binds the
 * controls and leaves the student area hidden until "Go" has opened a class-section. The group
 * found by "Go" decides the captions, the visible rows and the fixed sentence lists, while the
 * four activity rows take their lists from the activity chosen beside them. Edits reach the row in
 * two ways: leaving a student stores the changed boxes, and "Save" writes them all.
 */
#include "coscholastic/indicator_screen.h"

#include "coscholastic/indicator_sentences.h"
#include "coscholastic/screen_parts.h"
#include "app/class_combo.h"
#include "shell/class_lists.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/twips.h"

namespace coscholastic {

namespace {

const QString kLoadHeading = QStringLiteral("Select Grades for Report Card : Form Load, Filling class list...");
const QString kGoHeading =
    QStringLiteral("Co-Scholastic Indicators for Report Cards : Connect database and fields with combo boxes.");
const QString kAutoFillHeading = QStringLiteral("Co-Scholastic Indicators Indicators for Report Cards : Auto Fill");
const QString kSaveHeading = QStringLiteral("Co-Scholastic Indicators Indicators for Report Cards : SAVE");

// Where each item's row lies: its caption label, the caption's left and the
// row's top (twips).
struct RowPlace {
    int label;
    double left, top;
};
// Indexed by item, so the order must match items(). The label numbers skip those of the headings:
// item 10 has label 14 because 13 is a heading. Together with the headings and the identity labels
// they fill 0 to 20 and 31 to 37 without a gap, which setStudentAreaVisible relies on.
constexpr RowPlace kRows[kItemCount] = {
    {3, 240, 3000},   {4, 240, 3360},   {5, 240, 3720},    {6, 240, 4080},    {7, 240, 4440},
    {8, 240, 4800},   {9, 240, 5160},   {10, 240, 5520},   {11, 240, 5880},   {12, 240, 6240},
    {14, 6480, 1680}, {16, 6480, 2640}, {18, 6480, 3600},  {19, 6480, 3960},  {20, 6480, 4320},
    {31, 6480, 4680}, {33, 6480, 5760}, {34, 6480, 6120},  {36, 6480, 7200},  {37, 6480, 7560},
};
struct HeadingPlace {
    int label;
    int firstItem;
    double left, top;
};
// A heading takes its text from the section of the first item below it: label 15 shows the section
// of item 11 at top 2280, just above that item's row at 2640.
constexpr HeadingPlace kHeadings[] = {{2, 0, 240, 2520},   {13, 10, 6480, 1320}, {15, 11, 6480, 2280},
                                      {17, 12, 6480, 3240}, {32, 16, 6480, 5400}, {35, 18, 6480, 6840}};

// The activity rows: the activity box's field and the item whose list it rules.
constexpr int kCSA1 = 16, kCSA2 = 17, kHPE1 = 18, kHPE2 = 19;

} // namespace

// Copies the texts in list order, as the choice of a sentence by grade works on the list the box
// holds at that moment.
QStringList Form37::entries(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

// Creates every control before the final hideStudentArea(), which touches nearly all of them. The
// class list is filled under ui::guarded with its own heading, and "Go" starts as the default
// button since nothing else is useful before a class-section is loaded.
Form37::Form37(const app::Context& context, QWidget* parent) : QWidget(parent), context_(context)
{
    using namespace parts;
    setObjectName(QStringLiteral("Form37"));
    setWindowTitle(QStringLiteral("Co-Scholastic Indicators for Report Cards"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    ui::sizeTw(this, 13185, 8310);
    ui::setScreenPoints(this, 8.25);

    Shape6 = ui::shape(this, "Shape6", 8880, 240, 4095, 615, kFrameColour);
    Shape4 = ui::shape(this, "Shape4", 120, 1200, 6015, 1095, kFrameColour);
    Shape1 = ui::shape(this, "Shape1", 120, 2400, 6015, 4335, kFrameColour);
    Shape2 = ui::shape(this, "Shape2", 6360, 1200, 6615, 3975, kFrameColour);
    Shape3 = ui::shape(this, "Shape3", 6360, 5280, 6615, 2775, kFrameColour);
    Shape5 = ui::shape(this, "Shape5", 120, 6840, 3255, 1215, kFrameColour);

    Label1[24] = ui::titleBand(this, member("Label1", 24), "Co-Scholastic Indicators for Report Cards", 120, 120, 6015,
                               465, kFrameColour, 13.5, Qt::white, QFrame::Box);
    ui::shrinkToFit(Label1[24]);
    Label7 = ui::label(this, "Label7", "Class:", 9000, 390, 975, 285, {9.75});
    Combo6 = ui::classCombo(this, "Combo6", 10080, 360, 1575, 360, {9.75, true});
    Command6 = ui::button(this, "Command6", "Go", 11760, 360, 1095, 375);
    ui::setPoints(Command6, 9.75);

    // Identity.
    Label8 = ui::label(this, "Label8", "Adm No.", 240, 1350, 1095, 285);
    Text1[71] = lockedBox(this, member("Text1", 71), 1440, 1320, 1455, 330);
    Label1[23] = ui::label(this, member("Label1", 23), "Class-Sec:", 3120, 1350, 1215, 285);
    Text1[1] = lockedBox(this, member("Text1", 1), 4440, 1320, 1575, 330);
    Label1[0] = ui::label(this, member("Label1", 0), "Roll No:", 240, 1830, 1095, 285);
    Text1[0] = lockedBox(this, member("Text1", 0), 1440, 1800, 735, 330);
    Label1[1] = ui::label(this, member("Label1", 1), "Student's Name:", 2280, 1830, 1455, 285);
    Text2 = lockedBox(this, "Text2", 3720, 1800, 2295, 330, false);

    // The item rows with their sentence boxes, and the headings.
    for (int i = 0; i < kItemCount; ++i) {
        const RowPlace& p = kRows[i];
        // Items 16 to 19 have an activity box between caption and sentence box, so their caption
        // gets only 375 twips instead of 2280.
        const bool activity = i >= kCSA1;
        Label1[p.label] = ui::label(this, member("Label1", p.label), items()[i].caption, p.left, p.top + 30,
                                    activity ? 375 : 2280, 285);
        Label1[p.label]->setToolTip(items()[i].caption);   // a long caption may not show whole
        // The caption's left tells the column: 240 puts the sentence box at 2520, 6480 puts it at
        // 9360.
        const double boxLeft = p.left < 6000 ? 2520 : 9360;
        // The box of item i has index i + 1, so 1 to 20 are sentence boxes; 23 and 24 are the
        // health activities.
        Combo1[i + 1] = ui::comboBox(this, member("Combo1", i + 1), {}, boxLeft, p.top, 3500, 330);
    }
    for (const HeadingPlace& h : kHeadings) {
        QLabel* l = ui::label(this, member("Label1", h.label), items()[h.firstItem].section, h.left, h.top, 4095, 285,
                              {8.25, true, true});
        Label1[h.label] = l;
    }
    Combo2 = ui::comboBox(this, "Combo2", coScholasticActivities(), 6840, kRows[kCSA1].top, 2295, 330);
    Combo3 = ui::comboBox(this, "Combo3", coScholasticActivities(), 6840, kRows[kCSA2].top, 2295, 330);
    Combo1[23] = ui::comboBox(this, member("Combo1", 23), healthActivities(), 6840, kRows[kHPE1].top, 2295, 330);
    Combo1[24] = ui::comboBox(this, member("Combo1", 24), healthActivities(), 6840, kRows[kHPE2].top, 2295, 330);

    // Navigation and actions.
    Label6 = ui::label(this, "Label6", "Navigate:", 240, 7050, 1335, 285, {9.75});
    AdoCoScholasticGrades = new db::DataControl(this);
    AdoCoScholasticGrades->setObjectName("AdoCoScholasticGrades");
    AdoCoScholasticGradesBar = new ui::RecordNavigator(AdoCoScholasticGrades, this);
    AdoCoScholasticGradesBar->setObjectName("AdoCoScholasticGradesBar");
    ui::placeTw(AdoCoScholasticGradesBar, 1680, 6960, 1575, 495);
    Label5 = ui::label(this, "Label5", "Enter Roll No.", 240, 7590, 1335, 285, {9.75});
    Text3 = ui::lineEdit(this, "Text3", 1680, 7560, 735, 360);
    Command2 = ui::button(this, "Command2", "Find", 2520, 7560, 735, 360);
    for (QWidget* w : std::initializer_list<QWidget*>{Text3, Command2}) ui::setPoints(w, 9.75);
    Command4 = ui::button(this, "Command4", "Save", 3600, 6960, 1095, 495);
    Command3 = ui::button(this, "Command3", "Clear All", 4800, 6960, 1215, 495);
    Command5 = ui::button(this, "Command5", "Auto Fill Indicators", 3600, 7680, 2415, 375);

    Command1 = ui::button(this, "Command1", "Class Check", 6480, 720, 1215, 375);
    Command7 = ui::button(this, "Command7", "Hide", 7800, 720, 855, 375);
    Command8 = ui::button(this, "Command8", "Show", 8760, 720, 855, 375);
    // Hidden for good here, but still connected below; go() reaches the same work by calling the
    // methods directly.
    for (QPushButton* b : {Command1, Command7, Command8}) b->hide();

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setFrameShape(QFrame::Box);
    Image1->setScaledContents(true);
    // Drawn at the size the picture has while it covers the student area; the scaled contents let
    // it shrink into the small frame.
    Image1->setPixmap(decorativePicture(ui::tw(12855), ui::tw(6855)));
    ui::placeTw(Image1, 2520, 720, 1575, 375);

    // Binding, in the order the boxes are bound.
    binder_ = new ui::Binder(AdoCoScholasticGrades, this);
    binder_->bind(Text1[0], "Roll");
    binder_->bind(Text2, "StudentName");
    binder_->bind(Text1[1], "ClassSec");
    binder_->bind(Text1[71], "AdmNo");
    // Items 0 to 15 have only a sentence to bind. The other four also have an activity field, so
    // they are bound in pairs below.
    for (int i = 0; i < kCSA1; ++i) binder_->bind(sentenceBox(i), indicatorColumn(i));
    binder_->bind(Combo2, kCSA1Name);
    binder_->bind(sentenceBox(kCSA1), indicatorColumn(kCSA1));
    binder_->bind(Combo3, kCSA2Name);
    binder_->bind(sentenceBox(kCSA2), indicatorColumn(kCSA2));
    binder_->bind(Combo1[23], kHPE1Name);
    binder_->bind(sentenceBox(kHPE1), indicatorColumn(kHPE1));
    binder_->bind(Combo1[24], kHPE2Name);
    binder_->bind(sentenceBox(kHPE2), indicatorColumn(kHPE2));
    // Leaving a student stores the boxes whose text changed, and only those:
    // the activities, which the co-scholastic marks screen writes too, stay as
    // that screen stored them unless they were changed here.
    AdoCoScholasticGrades->setLeaveCheck([this] { return storeChanges(); });

    // Picking an activity rebuilds the sentence list of its row.
    connect(Combo2, &QComboBox::activated, this, [this] { rebuildActivityList(1); });
    connect(Combo3, &QComboBox::activated, this, [this] { rebuildActivityList(2); });
    connect(Combo1[23], &QComboBox::activated, this, [this] { rebuildActivityList(3); });
    connect(Combo1[24], &QComboBox::activated, this, [this] { rebuildActivityList(4); });

    connect(Command6, &QPushButton::clicked, this, &Form37::go);
    connect(Command1, &QPushButton::clicked, this, &Form37::classCheck);
    connect(Command7, &QPushButton::clicked, this, &Form37::hideStudentArea);
    connect(Command8, &QPushButton::clicked, this, &Form37::showStudentArea);
    connect(Command2, &QPushButton::clicked, this, &Form37::find);
    connect(Command3, &QPushButton::clicked, this, &Form37::clearAll);
    connect(Command5, &QPushButton::clicked, this, &Form37::autoFill);
    connect(Command4, &QPushButton::clicked, this, &Form37::save);
    // The first edit of the roll number moves the default button from "Go" to "Find"; the flag
    // makes later edits return at once.
    connect(Text3, &QLineEdit::textChanged, this, [this] {
        if (findIsDefault_) return;
        findIsDefault_ = true;
        ui::setDefaultButton(this, Command2);
    });

    ui::guarded(kLoadHeading, [&] { app::fillClassCombo(Combo6, context_, app::ClassGroup::ByCceType); });
    hideStudentArea();
    ui::setDefaultButton(this, Command6);
}

// Shows or hides everything that belongs to a student. The title, the class list and "Go" are left
// out, so another class-section can be chosen while the area is hidden. A new control of the
// student area must be added to this list, or it stays on screen over the picture.
void Form37::setStudentAreaVisible(bool visible)
{
    std::vector<QWidget*> area = {Label8, Label6, Label5, Label1[23]};
    for (int i = 0; i <= 20; ++i) area.push_back(Label1[i]);
    for (int i = 31; i <= 37; ++i) area.push_back(Label1[i]);
    for (QWidget* w : std::initializer_list<QWidget*>{Text1[71], Text1[1], Text1[0], Text2, Text3}) area.push_back(w);
    for (int i = 1; i <= kItemCount; ++i) area.push_back(Combo1[i]);
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1[23], Combo1[24], Combo2, Combo3, Shape1, Shape2, Shape3,
                                                      Shape4, Shape5, AdoCoScholasticGradesBar, Command4, Command3,
                                                      Command2, Command5})
        area.push_back(w);
    for (QWidget* w : area) w->setVisible(visible);
    // The picture covers the student area while it is hidden.
    if (visible) {
        ui::placeTw(Image1, 2520, 720, 1575, 375);
        Image1->hide();
    } else {
        ui::placeTw(Image1, 120, 1320, 12855, 6855);
        Image1->show();
        // Keeps the picture at the bottom of the stacking order, so that it does not cover the
        // controls that remain visible.
        Image1->lower();
    }
}

void Form37::hideStudentArea() { setStudentAreaVisible(false); }
void Form37::showStudentArea() { setStudentAreaVisible(true); }

// Hands three steps to loaded_, which decides on their use: loading the rows, the answer to a
// class-section without students, and the work once rows are open. The steps capture cls by
// reference, so they must not outlive this call.
void Form37::go()
{
    const QString cls = Combo6->currentText();
    ui::LoadedClass::Go steps;
    steps.load = [&] {
        return ui::loadClassRows(*AdoCoScholasticGrades, context_.db(), "CoScholasticGrades", cls, kGoHeading);
    };
    steps.noStudents = [&] {
        hideStudentArea();
        // Forgets the earlier group, so that a later classCheck() cannot use the layout of another
        // class-section.
        group_ = ClassGroup::None;
        ui::showNoStudents(cls);
    };
    steps.opened = [&] {
        // The order matters. classCheck() reads group_, so the group is set first;
        // showStudentArea() makes all rows visible, so it must run before classCheck() hides those
        // the group does not have. The other way round, hidden rows would reappear.
        group_ = classGroupOf(shell::classNumber(cls));
        showStudentArea();
        classCheck();
        return true;
    };
    loaded_.go(cls, steps);
}

// Fits the rows and the fixed sentence lists to group_, which must be set beforehand.
void Form37::classCheck()
{
    // Captions, rows and lists of the class-section that "Go" loaded. A
    // class-section without a group gets the layout's own captions and no
    // lists, never those of a section loaded before.
    for (int i = 0; i < 10; ++i) {
        QLabel* caption = Label1[kRows[i].label];
        caption->setText(captionFor(group_, i));
        caption->setToolTip(caption->text());
        caption->setVisible(shownFor(group_, i));
        sentenceBox(i)->setVisible(shownFor(group_, i));
    }
    for (int i = 0; i < kItemCount; ++i) {
        // The lists of these two rows depend on the chosen activity and come from
        // rebuildActivityList(). The health rows are not skipped: they take what fixedSentences
        // gives for their codes until an activity replaces it.
        if (i == kCSA1 || i == kCSA2) continue;
        parts::replaceEntries(sentenceBox(i), fixedSentences(group_, items()[i].code));
    }
}

// Refills the sentence list of activity row 1 to 4 from the activity now chosen, and blanks the
// sentence. Row 3, for example, reads Combo1[23] and refills the box of item 18 with health
// sentences. QComboBox::activated fires only when the user picks, so code that needs fresh lists,
// such as autoFill(), has to call this itself.
void Form37::rebuildActivityList(int row)
{
    QComboBox* activity = row == 1 ? Combo2 : row == 2 ? Combo3 : Combo1[row + 20];
    const int item = row == 1 ? kCSA1 : row == 2 ? kCSA2 : row == 3 ? kHPE1 : kHPE2;
    const QString name = activity->currentText();
    QComboBox* box = sentenceBox(item);
    parts::replaceEntries(box, row <= 2 ? activitySentences(name, row) : healthSentences(name));
    // The sentence chosen before belonged to the earlier activity.
    ui::showInList(box, QString());
}

void Form37::find()
{
    loaded_.findByRoll(*AdoCoScholasticGrades, Text3->text());
}

// Empties the sentence and activity boxes after a confirmation; the locked identity boxes keep
// their text. The focus goes to the first sentence box whatever the answer.
void Form37::clearAll()
{
    if (ui::Messages::ask("Clear all fields. Are you sure.....?", "Attention!")) {
        for (int i = 1; i <= kItemCount; ++i) ui::showInList(Combo1[i], QString());
        for (QComboBox* b : {Combo1[23], Combo1[24], Combo2, Combo3}) ui::showInList(b, QString());
    }
    Combo1[1]->setFocus();
}

// Chooses sentences by the grades stored in the current row, not by anything on screen. The fixed
// items use the lists that classCheck() filled, and the activity rows get their lists rebuilt
// first. This method calls no store itself.
void Form37::autoFill()
{
    // A grade that holds nothing (the student's marks never saved) leaves its
    // box as it is; one error box tells of it.
    int errorNumber = 0;
    QString errorText;
    auto fail = [&](int n, const QString& d) {
        // Keeps the first error only, so twenty missing grades still end in a single box.
        if (!errorNumber) {
            errorNumber = n;
            errorText = d;
        }
    };
    const bool onRow = !AdoCoScholasticGrades->bof() && !AdoCoScholasticGrades->eof();
    auto grade = [&](int item, QString& out) {
        // Checked before the field is read, as there is no current record to read from at either
        // end of the rows.
        if (!onRow) {
            fail(3021, "Either BOF or EOF is True, or the current record has been deleted.");
            return false;
        }
        const QVariant g = AdoCoScholasticGrades->field(gradeColumn(item));
        if (g.isNull()) {
            fail(94, "Invalid use of Null");
            return false;
        }
        out = g.toString();
        return true;
    };
    for (int i = 0; i < kCSA1; ++i) {
        QString g;
        if (grade(i, g)) ui::showInList(sentenceBox(i), sentenceForGrade(entries(sentenceBox(i)), g));
    }
    const struct {
        int row, item;
        QComboBox* activity;
    } rows[] = {{1, kCSA1, Combo2}, {2, kCSA2, Combo3}, {3, kHPE1, Combo1[23]}, {4, kHPE2, Combo1[24]}};
    // Pass 0 handles entries 0 and 1 of the table, pass 1 entries 2 and 3. The rebuild has already
    // blanked the sentences, so an activity row whose grade holds nothing ends up blank, while a
    // fixed item keeps its earlier sentence.
    for (int pass = 0; pass < 2; ++pass) {
        // The co-scholastic activity rows, then the health rows: both lists
        // rebuilt first, then both sentences chosen.
        for (int k = pass * 2; k < pass * 2 + 2; ++k) rebuildActivityList(rows[k].row);
        for (int k = pass * 2; k < pass * 2 + 2; ++k) {
            QComboBox* box = sentenceBox(rows[k].item);
            // Without an activity there is no sentence to look up; the row gets "--" and its grade
            // is not read, so it cannot raise an error.
            if (rows[k].activity->currentText().isEmpty()) {
                ui::showInList(box, QStringLiteral("--"));
                continue;
            }
            QString g;
            if (grade(rows[k].item, g)) ui::showInList(box, sentenceForGrade(entries(box), g));
        }
    }
    // Reported last, so the rows that do have grades are filled before the user sees the box.
    if (errorNumber) ui::showErrorBox(kAutoFillHeading, errorNumber, errorText);
}

void Form37::save()
{
    if (storeAll()) ui::Messages::show("Current record saved successfully.", "Congratulation!");
}

// Serves the leave check: its answer tells the data control whether the student may be left. It
// passes the name of the loaded class-section, which can differ from the one now selected in the
// list.
bool Form37::storeChanges() { return parts::storeChanges(context_, *AdoCoScholasticGrades, loaded_.name(), kSaveHeading); }

// Writes all 24 fields of this screen, changed or not: 16 sentences of the fixed items, then an
// activity and a sentence for each of the other four rows. Marks, points, grades and the total are
// not touched. The result is false when storing is refused or fails, and save() then shows no
// success message.
bool Form37::storeAll()
{
    if (!loaded_.mayStore()) return false;
    // The lambda only fills the fields; storing the row and reporting under the heading are left
    // to storeRow, whose result is passed on.
    return ui::storeRow(*AdoCoScholasticGrades, kSaveHeading, [&] {
        for (int i = 0; i < kCSA1; ++i) AdoCoScholasticGrades->setField(indicatorColumn(i), sentenceBox(i)->currentText());
        const struct {
            QComboBox* activity;
            QString field;
            int item;
        } rows[] = {{Combo2, kCSA1Name, kCSA1}, {Combo3, kCSA2Name, kCSA2}, {Combo1[23], kHPE1Name, kHPE1},
                    {Combo1[24], kHPE2Name, kHPE2}};
        // Activity and sentence are written together, so the stored sentence belongs to the
        // activity shown beside it.
        for (const auto& r : rows) {
            AdoCoScholasticGrades->setField(r.field, r.activity->currentText());
            AdoCoScholasticGrades->setField(indicatorColumn(r.item), sentenceBox(r.item)->currentText());
        }
    });
}

} // namespace coscholastic
