/*
 * Lets the user open a class-section, edit two term marks for each item and four activities for
 * one student at a time, and stores them with the points, grades and total computed from them.
 * "Go" sets loaded_, maximum_ and group_, which the checks, the flags and the saving all read, so
 * nothing can be stored before it succeeds. A binder ties the boxes to the current row of
 * AdoCoScholasticGrades, and a change of row or field refreshes the flags. The Save button and
 * leaving a changed student both end in storeStudent.
 */
#include "coscholastic/coscholastic_marks_screen.h"

#include "coscholastic/coscholastic_rules.h"
#include "coscholastic/screen_parts.h"
#include "app/class_combo.h"
#include "shell/class_lists.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/twips.h"

namespace coscholastic {

namespace {

const QString kCaption = QStringLiteral("Co-Scholastic Grades");
const QString kSaveHeading = QStringLiteral("Co-Scholastic Marks Entry : Save");
const QString kTermHeads = QStringLiteral("Term-1          Term-2");

// The section heading labels and the row caption labels of the twenty items.
constexpr int kRowLabel[kItemCount] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 19, 20, 31, 33, 34, 36, 37};
// Ties a heading's index in Label1 to the zero-based item that begins its section; that item
// supplies both the text and the position.
struct Heading {
    int label;
    int firstItem;
};
constexpr Heading kHeadings[] = {{2, 0}, {13, 10}, {15, 11}, {17, 12}, {32, 16}, {35, 18}};

} // namespace

Form24::Form24(const app::Context& context, QWidget* parent) : QWidget(parent), context_(context)
{
    using namespace parts;
    setObjectName(QStringLiteral("Form24"));
    setWindowTitle(kCaption);
    // Takes the minimize and maximize buttons off the window and keeps its other flags.
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    ui::sizeTw(this, 14640, 8745);
    ui::setScreenPoints(this, 8.25);

    // Frames first, so they stay behind the controls.
    Shape6 = ui::shape(this, "Shape6", 8880, 120, 5640, 615, kFrameColour);
    Shape1 = ui::shape(this, "Shape1", 120, 840, 6975, 1095, kFrameColour);
    Shape2 = ui::shape(this, "Shape2", 120, 2040, 6975, 4575, kFrameColour);
    Shape3 = ui::shape(this, "Shape3", 7320, 840, 7200, 5775, kFrameColour);
    Shape5 = ui::shape(this, "Shape5", 120, 6720, 14400, 1095, kFrameColour);

    // Top band.
    Label1[24] = ui::titleBand(this, member("Label1", 24), "Co-Scholastic Marks Entry", 120, 120, 6015, 465,
                               kFrameColour, 13.5, Qt::white, QFrame::Box);
    ui::shrinkToFit(Label1[24]);
    Label7 = ui::label(this, "Label7", "Class:", 9000, 270, 855, 255, {9.75, true});
    Combo6 = ui::classCombo(this, "Combo6", 10080, 240, 1455, 360, {9.75, true});
    Command6 = ui::button(this, "Command6", "Go", 11760, 240, 1095, 375);

    // Left panel, head: the student's identity.
    Label8 = ui::label(this, "Label8", "Adm No.", 240, 960, 1095, 285, {.bold = true});
    Text1[71] = lockedBox(this, member("Text1", 71), 1440, 930, 1335, 330);
    Label1[23] = ui::label(this, member("Label1", 23), "Class-Sec:", 3000, 960, 1095, 285, {.bold = true});
    Text1[1] = lockedBox(this, member("Text1", 1), 4200, 930, 975, 330);
    Label1[0] = ui::label(this, member("Label1", 0), "Roll No:", 240, 1440, 1095, 285, {.bold = true});
    Text1[0] = lockedBox(this, member("Text1", 0), 1440, 1410, 735, 330);
    Label1[1] = ui::label(this, member("Label1", 1), "Student's Name:", 2280, 1440, 1695, 285, {.bold = true});
    Text2 = lockedBox(this, "Text2", 3960, 1410, 3015, 330, false);

    // Left panel, body: maximum, term headings and the life skills.
    Label4 = ui::label(this, "Label4", "Max. Marks:", 240, 2160, 1335, 285, {.bold = true});
    Label9 = ui::label(this, "Label9", QString(), 1600, 2160, 735, 285, {.bold = true});
    Label2 = ui::label(this, "Label2", kTermHeads, 4680, 2160, 2295, 285, {.bold = true});

    // Right panel: term headings.
    Label3 = ui::label(this, "Label3", kTermHeads, 11760, 960, 2295, 285, {.bold = true});

    // Item rows: the life skills in the left panel, the rest in the right one.
    const double leftTops[] = {2880, 3240, 3600, 3960, 4320, 4680, 5040, 5400, 5760, 6120};
    const double rightTops[] = {1560, 2280, 3000, 3360, 3720, 4080, 4800, 5160, 5880, 6240};
    // Items 0 to 9 go into the left panel and 10 to 19 into the right one. Items count from 0 but
    // the box arrays from 1, so item 12 takes rightTops[2], which is 3000, and uses Text4[13] and
    // Text5[13]. From item 16 on the caption is just a number, kept narrow to leave room for an
    // activity list.
    for (int i = 0; i < kItemCount; ++i) {
        const bool left = i < 10;
        const double top = left ? leftTops[i] : rightTops[i - 10];
        const double capLeft = left ? 360 : 7560;
        const bool activity = i >= 16;
        const double capWidth = activity ? 375 : (left ? 4200 : 4080);
        Label1[kRowLabel[i]] =
            ui::label(this, member("Label1", kRowLabel[i]), items()[i].caption, capLeft, top + 30, capWidth, 285);
        const double box1 = left ? 4680 : 11760;
        Text4[i + 1] = ui::lineEdit(this, member("Text4", i + 1), box1, top, 855, 330);
        Text5[i + 1] = ui::lineEdit(this, member("Text5", i + 1), box1 + 1200, top, 855, 330);
    }
    for (const Heading& h : kHeadings) {
        const bool left = h.firstItem < 10;
        // A heading stands 360 twips above the first row of its section: item 12 at 3000 puts its
        // heading at 2640.
        const double top = (left ? leftTops[0] : rightTops[h.firstItem - 10]) - 360;
        QLabel* l = ui::label(this, member("Label1", h.label), items()[h.firstItem].section, left ? 240 : 7440,
                              top + 30, 4095, 285, {.bold = true, .underline = true});
        Label1[h.label] = l;
    }
    // The four lists share the tops of items 16 to 19, so each stands between its number and its
    // mark boxes.
    Combo2 = ui::comboBox(this, "Combo2", coScholasticActivities(), 8040, rightTops[6], 3495, 330);
    Combo3 = ui::comboBox(this, "Combo3", coScholasticActivities(), 8040, rightTops[7], 3495, 330);
    Combo1[23] = ui::comboBox(this, member("Combo1", 23), healthActivities(), 8040, rightTops[8], 3495, 330);
    Combo1[24] = ui::comboBox(this, member("Combo1", 24), healthActivities(), 8040, rightTops[9], 3495, 330);

    // Bottom panel: navigation, save, roll search, clear.
    Label6 = ui::label(this, "Label6", "Navigate:", 240, 6870, 1095, 285, {9.75, true});
    AdoCoScholasticGrades = new db::DataControl(this);
    AdoCoScholasticGrades->setObjectName("AdoCoScholasticGrades");
    AdoCoScholasticGradesBar = new ui::RecordNavigator(AdoCoScholasticGrades, this);
    AdoCoScholasticGradesBar->setObjectName("AdoCoScholasticGradesBar");
    ui::placeTw(AdoCoScholasticGradesBar, 1440, 6840, 2295, 375);
    Command4 = ui::button(this, "Command4", "Save", 4080, 6840, 1215, 375);
    Label5 = ui::label(this, "Label5", "Enter Roll No.", 240, 7410, 1575, 285, {9.75, true});
    Text3 = ui::lineEdit(this, "Text3", 1920, 7380, 735, 330);
    Command2 = ui::button(this, "Command2", "Find", 2880, 7365, 1095, 375);
    Command3 = ui::button(this, "Command3", "Clear All", 5520, 6840, 1215, 375);

    // Never shown: the settings data control and the three buttons that the
    // screen presses itself.
    AdoClassDetails = new db::DataControl(this);
    AdoClassDetails->setObjectName("AdoClassDetails");
    Command7 = ui::button(this, "Command7", "Hide", 7560, 7380, 855, 375);
    Command8 = ui::button(this, "Command8", "Show", 8520, 7380, 855, 375);
    Command11 = ui::button(this, "Command11", "Check Class", 9480, 7380, 1335, 375);
    for (QPushButton* b : {Command7, Command8, Command11}) b->hide();

    // Binding: the identity, the forty marks and the four activities follow
    // the current row.
    binder_ = new ui::Binder(AdoCoScholasticGrades, this);
    binder_->bind(Text1[0], "Roll");
    binder_->bind(Text2, "StudentName");
    binder_->bind(Text1[1], "ClassSec");
    binder_->bind(Text1[71], "AdmNo");
    for (int term = 1; term <= 2; ++term)
        for (int i = 0; i < kItemCount; ++i) binder_->bind(markBox(i, term), termMarkColumn(i, term));
    binder_->bind(Combo2, kCSA1Name);
    binder_->bind(Combo3, kCSA2Name);
    binder_->bind(Combo1[23], kHPE1Name);
    binder_->bind(Combo1[24], kHPE2Name);

    // The mark boxes take digits and a decimal point only; each typed mark is
    // checked against the maximum (after the binding has taken it into the row).
    for (int term = 1; term <= 2; ++term)
        for (int i = 0; i < kItemCount; ++i) {
            QLineEdit* box = markBox(i, term);
            ui::acceptNumbersOnly(box);
            ui::selectAllOnFocus(box);
            // Has to be connected after the binding above, because Qt calls slots in the order of
            // their connection and markEdited may take back what the binding has just put into the
            // row. textEdited is sent for typing and not for setText(), so clearing a box in code
            // does not come back here.
            connect(box, &QLineEdit::textEdited, this, [this, box, i, term] { markEdited(box, i, term); });
        }
    connect(AdoCoScholasticGrades, &db::DataControl::currentChanged, this, &Form24::refreshFlags);
    connect(AdoCoScholasticGrades, &db::DataControl::fieldChanged, this, &Form24::refreshFlags);
    // Leaving a student with changed boxes stores them as "Save" does.
    AdoCoScholasticGrades->setLeaveCheck([this] { return storeStudent(false); });

    connect(Command6, &QPushButton::clicked, this, &Form24::go);
    connect(Command4, &QPushButton::clicked, this, &Form24::save);
    connect(Command2, &QPushButton::clicked, this, &Form24::find);
    connect(Command3, &QPushButton::clicked, this, &Form24::clearAll);
    connect(Command7, &QPushButton::clicked, this, &Form24::hideStudentArea);
    connect(Command8, &QPushButton::clicked, this, &Form24::showStudentArea);
    connect(Command11, &QPushButton::clicked, this, &Form24::checkClass);
    // The first change of the roll text moves the default button from "Go" to "Find"; the flag
    // makes later changes return at once.
    connect(Text3, &QLineEdit::textChanged, this, [this] {
        if (findIsDefault_) return;
        findIsDefault_ = true;
        ui::setDefaultButton(this, Command2);
    });

    // Loading: the class list, then only the top band stays visible.
    try {
        // An exception here does not leave the constructor, so the screen still opens.
        // app::ClassGroup selects the classes to list and is a different type from the ClassGroup
        // kept in group_.
        app::fillClassCombo(Combo6, context_, app::ClassGroup::ByCceType);
    } catch (...) {
    }
    hideStudentArea();
    ui::setDefaultButton(this, Command6);
}

bool Form24::isFlagged(const QLineEdit* box) { return ui::isFlagged(box); }

// Label1 holds captions and headings at 0 to 20 and 31 to 37; 23 is added by hand, and 24, the
// title, is left out so that it stays visible. The pointers are used without a null check, so each
// index in these ranges needs a label. Showing turns on all twenty rows, including those classes 9
// and 10 do not have, so checkClass must follow.
void Form24::setStudentAreaVisible(bool visible)
{
    std::vector<QWidget*> area = {Label8, Label6, Label5};
    for (int i = 0; i <= 20; ++i) area.push_back(Label1[i]);
    for (int i = 31; i <= 37; ++i) area.push_back(Label1[i]);
    for (int i = 1; i <= kItemCount; ++i) {
        area.push_back(Text4[i]);
        area.push_back(Text5[i]);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             Text1[71], Text1[1], Text1[0], Text2, Text3, Shape1, Shape2, Shape3, Shape5, AdoCoScholasticGradesBar,
             Command4, Command3, Command2, Label2, Label3, Label4, Label9, Label1[23], Combo2, Combo3, Combo1[23],
             Combo1[24]})
        area.push_back(w);
    for (QWidget* w : area) w->setVisible(visible);
}

void Form24::hideStudentArea() { setStudentAreaVisible(false); }
void Form24::showStudentArea() { setStudentAreaVisible(true); }

// Wraps the stages of opening a section in callbacks and hands them to loaded_. The callbacks hold
// local variables by reference, so they must not be kept beyond this call.
void Form24::go()
{
    const QString cls = Combo6->currentText();
    // Clears the loaded section, the maximum and the group together, so that no mark is judged by
    // the settings of an earlier section.
    auto unload = [&] {
        hideStudentArea();
        loaded_.clear();
        maximum_.reset();
        group_ = ClassGroup::None;
    };
    const QString heading = kCaption + " : " + Command6->text();
    // Set by the load step and read by the opened step. A failure to read the settings does not
    // stop the loading of the rows; opened() acts on it afterwards.
    bool settingsRead = false;
    ui::LoadedClass::Go steps;
    steps.load = [&] {
        settingsRead = ui::guarded(heading, [&] {
            AdoClassDetails->setDatabase(&context_.db());
            AdoClassDetails->setTable("ClassDetails", "ClassName = ?", {cls}, "ClassID");
            AdoClassDetails->refresh();
        });
        return ui::loadClassRows(*AdoCoScholasticGrades, context_.db(), "CoScholasticGrades", cls, heading);
    };
    steps.noStudents = [&] {
        unload();
        ui::showNoStudents(cls);
    };
    steps.opened = [&] { return opened(cls, heading, settingsRead); };
    loaded_.go(cls, steps);
}

// Turns loaded rows into an editable screen, or returns false with the student area hidden when
// the settings could not be read, have no row for this name or hold no usable maximum. Its own
// unload leaves loaded_ alone and reports the failure through the result.
bool Form24::opened(const QString& cls, const QString& heading, bool settingsRead)
{
    auto unload = [&] {
        hideStudentArea();
        maximum_.reset();
        group_ = ClassGroup::None;
    };

    // The maximum of the class-section's own settings row (the name matched
    // exactly). Without one no mark typed could be turned into points and
    // stored, so the section is not opened for editing.
    if (!settingsRead) {
        unload();
        return false;
    }
    // -1 stands for no matching row. The scan compares names with their case and does not stop at
    // a match, so the last of several would win.
    int settingsRow = -1;
    for (int r = 0; r < AdoClassDetails->recordCount(); ++r)
        if (AdoClassDetails->fieldAt(r, "ClassName").toString() == cls) settingsRow = r;
    const QVariant setting = settingsRow < 0 ? QVariant() : AdoClassDetails->fieldAt(settingsRow, "MaxMarkCoScholastic");
    const std::optional<int> maximum = termMaximum(setting);
    if (!maximum) {
        unload();
        // A missing row and a row with an unusable maximum both end without a maximum, but each
        // gets its own message.
        if (settingsRow < 0)
            ui::showNoClassSettings(heading);
        else {
            const SettingProblem problem = maximumProblem(setting);
            ui::showErrorBox(heading, problem.number, problem.description);
        }
        return false;
    }
    // The maximum and the group must be set before the calls below: refreshFlags judges marks by
    // the first, and checkClass chooses captions and rows by the second.
    maximum_ = maximum;
    Label9->setText(QString::number(*maximum_));
    group_ = classGroupOf(shell::classNumber(cls));
    refreshFlags();

    showStudentArea();
    // Must come after showStudentArea, which makes all rows visible; the other way round, life
    // skills 4 to 10 would reappear for classes 9 and 10.
    checkClass();
    Combo6->setFocus();
    return true;
}

void Form24::checkClass()
{
    // The rows follow the class-section that "Go" loaded.
    for (int i = 0; i < 10; ++i) {
        Label1[kRowLabel[i]]->setText(captionFor(group_, i));
        const bool shown = shownFor(group_, i);
        Label1[kRowLabel[i]]->setVisible(shown);
        Text4[i + 1]->setVisible(shown);
        Text5[i + 1]->setVisible(shown);
    }
}

void Form24::markEdited(QLineEdit* box, int item, int term)
{
    if (typedMarkAllowed(box->text(), maximum_)) return;
    ui::Messages::show("Marks cannot be greater than " + Label9->text(), "Attention");
    // Emptying the box in code sends no textEdited, so the field is set to null separately;
    // otherwise the row could keep the refused mark. Without a current row there is no field to
    // clear.
    box->setText(QString());
    if (!AdoCoScholasticGrades->bof() && !AdoCoScholasticGrades->eof())
        AdoCoScholasticGrades->setField(termMarkColumn(item, term), QVariant());
    // A row hidden for the class group cannot usefully take the focus.
    if (box->isVisible()) box->setFocus();
}

// Judges the values in the current row, not the text of the boxes. With no current row, each box
// is checked as an empty value, so flags from an earlier student do not linger.
void Form24::refreshFlags()
{
    const bool onRow = !AdoCoScholasticGrades->bof() && !AdoCoScholasticGrades->eof();
    for (int term = 1; term <= 2; ++term)
        for (int i = 0; i < kItemCount; ++i) {
            QLineEdit* box = markBox(i, term);
            const QVariant v = onRow ? AdoCoScholasticGrades->field(termMarkColumn(i, term)) : QVariant();
            ui::flagBox(box, storedMarkProblem(v, maximum_));
        }
}

void Form24::find()
{
    loaded_.findByRoll(*AdoCoScholasticGrades, Text3->text());
}

void Form24::clearAll()
{
    // Any answer but yes leaves everything as it is. Otherwise all forty marks become 0, hidden
    // rows included, while the four activities stay. The zeros go into both box and row, because
    // setText() does not count as typing, and they are stored later by "Save" or on leaving the
    // student.
    if (!ui::Messages::ask("Clear all cells. Are you sure...?", "Attention")) return;
    const bool onRow = !AdoCoScholasticGrades->bof() && !AdoCoScholasticGrades->eof();
    for (int i = 0; i < kItemCount; ++i)
        for (int term = 1; term <= 2; ++term) {
            markBox(i, term)->setText("0");
            if (onRow) AdoCoScholasticGrades->setField(termMarkColumn(i, term), "0");
        }
}

void Form24::save() { storeStudent(true); }

// Returns true when the row was stored or a silent call found nothing to store, and false when
// storing is not allowed or failed. `announce` separates the Save button from leaving a student.
bool Form24::storeStudent(bool announce)
{
    // A box that shows again what it showed (an activity chosen anew, a mark
    // typed back) writes nothing: a value another screen stored meanwhile
    // stays. Leaving a student whose boxes all show what is stored stores
    // nothing at all.
    ui::dropUnchangedEdits(*AdoCoScholasticGrades);
    // Just the silent call stops here. An explicit "Save" goes on without any edits and so
    // computes the points, grades and total afresh.
    if (!announce && !AdoCoScholasticGrades->isDirty()) return true;
    if (!loaded_.mayStore()) return false;
    // Kept outside the callback so that the error is shown after storeRow has returned and not in
    // the middle of storing.
    int get5Number = 0;
    QString get5Description;
    const bool stored = ui::storeRow(*AdoCoScholasticGrades, kSaveHeading, [&] {
        // "Go" opens only a class-section with a maximum.
        if (!maximum_) throw db::Error(13, "Type mismatch");
        std::array<double, kItemCount> t1{}, t2{};
        // Taken before the loop, because its setField calls could add further columns to the list
        // of edits.
        const QStringList edited = AdoCoScholasticGrades->dirtyFields();
        for (int i = 0; i < kItemCount; ++i) {
            // Both terms are read from the boxes before the row is written below, so the
            // computation works on what the user saw.
            t1[i] = markValue(markBox(i, 1)->text());
            t2[i] = markValue(markBox(i, 2)->text());
            // A typed mark is stored as the number it is ("8." as 8; a lone
            // point as no mark).
            for (int term = 1; term <= 2; ++term) {
                const QString column = termMarkColumn(i, term);
                // A mark that was not edited keeps its stored value, yet its box still counts in
                // the computation.
                if (!edited.contains(column, Qt::CaseInsensitive)) continue;
                const std::optional<double> n = ui::strictNumber(markBox(i, term)->text());
                AdoCoScholasticGrades->setField(column, n ? QVariant(*n) : QVariant());
            }
        }
        // The callback may run for several items and overwrites the same two variables, so the
        // last problem is kept and one message at most appears.
        const RecordOutcome r = computeRecord(t1, t2, *maximum_, group_, [&](const QString&, int n, const QString& d) {
            get5Number = n;
            get5Description = d;
        });
        // Covers all twenty items, including those hidden for the group. An item without points
        // gets a null there, which removes the points of an earlier save.
        for (int i = 0; i < kItemCount; ++i) {
            const ItemOutcome& o = r.items[i];
            AdoCoScholasticGrades->setField(pointsColumn(i), o.points ? QVariant(*o.points) : QVariant());
            AdoCoScholasticGrades->setField(gradeColumn(i), o.grade);
        }
        // Without a total the column is left as it was.
        if (r.total) AdoCoScholasticGrades->setField(kTotalCoScholasticPoints, *r.total);
    });
    if (!stored) return false;
    // A maximum of 0 cannot make points: said once, after the grades "--" were stored.
    if (get5Number) ui::showErrorBox(cce::kGet5ErrorHeading, get5Number, get5Description);
    // Leaving a student stays silent on success, whereas the error box above appears for both
    // kinds of call.
    if (announce) ui::Messages::show("Current record saved successfully.", "Congratulation!");
    return true;
}

} // namespace coscholastic
