/*
 * Shows one class-section row of ClassDetails at a time for the administrator to edit and store,
 * and copies its settings to or from a row of DefaultClassDetails. The constructor builds the
 * boxes and pairs them with columns, the binder ties those pairs to the data control, and the
 * settings stay hidden until go() has found the chosen slot. Typed values wait in the data control
 * until saveDetails() checks and stores them; the button, go() and the leave check all pass
 * through that function. The two default-value actions write in transactions of their own instead.
 * Database work runs inside ui::guarded or ui::storeRow, which turn a thrown error into a false
 * result.
 */
#include "shell/class_details.h"

#include "cce/field_names.h"
#include "shell/app_state.h"
#include "app/class_combo.h"
#include "shell/class_lists.h"
#include "shell/vodeve_context.h"
#include "shell/logins.h"
#include "ui/binder.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/twips.h"
#include "ui/record_screen.h"
#include "ui/widgets.h"

#include <QEvent>
#include <QFocusEvent>
#include <QTimer>
#include <exception>

namespace shell {

namespace cd = cce::classdetails;

namespace {

// Each guarded step passes one of these, so a failure can be tied to the action that was running.
const QString kOpening = QStringLiteral("Class Details Settings : Connecting database and textbox with fields...");
const QString kGo = QStringLiteral("Class Settings : Connect Class and Database");
const QString kSave = QStringLiteral("Class Settings : Save Details");
const QString kUse = QStringLiteral("Class Details Settings : USE Default Values");
const QString kSet = QStringLiteral("Class Details Settings : SET Default Values");

// Turns "no usable row" into an exception, so a guarded block stops before it reads or writes a
// field. The database is tested first, because the row position means nothing while none is open.
void requireRow(const db::DataControl& control)
{
    if (!control.database()) throw db::Error(-1, "The database is not open.");
    if (control.bof() || control.eof())
        throw db::Error(3021, "Either BOF or EOF is True, or the current record has been deleted.");
}

} // namespace

// The order matters: buildLayout() creates Combo1 and fills bound_, which the later steps use, and
// both data controls must exist before the binder and the guarded steps refer to them.
Form62::Form62(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form62");
    setWindowTitle("Class Details Setting");
    buildLayout();

    AdoClassDetails = new db::DataControl(this);
    AdoClassDetails->setObjectName("AdoClassDetails");
    AdoDefaultClassDetails = new db::DataControl(this);
    AdoDefaultClassDetails->setObjectName("AdoDefaultClassDetails");
    binder_ = new ui::Binder(AdoClassDetails, this);

    // Opening: each step that fails is reported and the next one runs.
    ui::guarded(kOpening, [&] {
        AdoClassDetails->setDatabase(&mainDb());
        AdoClassDetails->setTable("ClassDetails", {}, {}, "ClassID");
        AdoClassDetails->refresh();
    });
    // A guarded step of its own, so the list of classes is still filled when ClassDetails could
    // not be opened.
    ui::guarded(kOpening, [&] { app::fillClassCombo(Combo1, vodeveContext(), app::ClassGroup::All); });
    ui::guarded(kOpening, [&] {
        // Follows the order in which buildLayout() filled bound_; a box missing from that list is
        // neither shown from the row nor stored with it.
        for (const auto& [box, column] : bound_) binder_->bind(box, column);
    });
    ui::guarded(kOpening, [&] {
        AdoDefaultClassDetails->setDatabase(&mainDb());
        AdoDefaultClassDetails->setTable("DefaultClassDetails");
        AdoDefaultClassDetails->refresh();
    });
    // Runs last, so the form opens with only the class choice visible and with loaded_ false,
    // whatever failed before.
    ui::guarded(kOpening, [&] { HideAll(); });

    // Moving to another slot with edits not yet stored stores them only
    // through the save's own checks; a refusal keeps the slot on the screen.
    AdoClassDetails->setLeaveCheck([this] { return saveDetails(false); });

    // textEdited fires for typing but not for setText(), so filling the boxes from a row or from
    // showEntry() starts no recalculation. The lambda copies n, since the loop variable is gone by
    // the time a signal arrives.
    for (int n = 1; n <= cce::kFormatives; ++n)
        for (QLineEdit* box : maxBoxes_[n - 1])
            connect(box, &QLineEdit::textEdited, this, [this, n] { recomputeTotal(n); });
    // Only the display changes: text() gives the typed password in either echo mode, so saving
    // does not depend on this box.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        Text43->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
        Text43->update();
    });
    // Delivers the focus events of Text37 to eventFilter(), which checks for an empty class name.
    Text37->installEventFilter(this);
    connect(Command3, &QPushButton::clicked, this, &Form62::go);
    connect(Command2, &QPushButton::clicked, this, &Form62::saveClick);
    connect(Command1, &QPushButton::clicked, this, &Form62::useDefaults);
    connect(Command7, &QPushButton::clicked, this, &Form62::setDefaults);
    connect(Command4, &QPushButton::clicked, this, &Form62::HideAll);
    connect(Command5, &QPushButton::clicked, this, &Form62::ShowAll);
    arrangeTabOrder();
    ui::setDefaultButton(this, Command3);
}

// ---- Layout -------------------------------------------------------------------

void Form62::buildLayout()
{
    // Sizes and positions in this function are in twips, 1440 to the inch, so the form is 8.75
    // inches wide (12600 / 1440).
    ui::sizeTw(this, 12600, 9420);
    const QColor blue(0x00, 0x00, 0xff);
    // The boxes of this screen are all 315 twips high.
    auto box = [this](const QString& name, double l, double t, double w, bool centred = false, bool bold = false) {
        QLineEdit* e = ui::lineEdit(this, name, l, t, w, 315, {.bold = bold});
        if (centred) e->setAlignment(Qt::AlignCenter);
        return e;
    };

    // The choice of the class-section.
    Label1_9 = ui::titleBand(this, "Label1(9)", "Class Details Settings", 120, 120, 12360, 435, blue, 12);
    // Kept in its own member and out of Shapes: settingsControls() lists what is in Shapes, so
    // this frame stays visible around the class choice when the settings are hidden.
    Shape1 = ui::shape(this, "Shape1", 120, 600, 12360, 555, blue);
    Label31 = ui::label(this, "Label31", "Select Class:", 360, 735, 1215, 285);
    Combo1 = ui::classCombo(this, "Combo1", 1680, 690, 1815, 315, {.bold = true});
    Command3 = ui::button(this, "Command3", "Go", 3600, 660, 855, 375);

    // Class, teacher and password.
    Shapes.push_back(ui::shape(this, "Shape2", 120, 1230, 12360, 870, blue));
    Label29 = ui::label(this, "Label29", "Name of Class:", 240, 1350, 1335, 285);
    Text37 = box("Text37", 1620, 1305, 1215, true, true);
    // The name comes from the slot's row and cannot be typed over. A read-only line edit can still
    // take the focus, which is why the focus check in eventFilter() applies to it.
    Text37->setReadOnly(true);
    Label32 = ui::label(this, "Label32", "Name of Class Teacher:", 2940, 1350, 2565, 285);
    Text8 = box("Text8", 5520, 1305, 3000);
    Label39 = ui::label(this, "Label39", "Password for Class Teacher:", 2940, 1740, 2565, 285);
    Text43 = ui::passwordBox(this, "Text43", 5520, 1695, 1815, 315);
    Check1 = new QCheckBox("Show Password", this);
    Check1->setObjectName("Check1");
    ui::placeTw(Check1, 7440, 1710, 2000, 285);

    // The four formative assessments side by side.
    Label1_1 = ui::titleBand(this, "Label1(1)", "Column Names and Maximum Marks", 120, 2190, 12360, 330, blue);
    // Describes one assessment's column of widgets. The object names follow no common rule, so
    // they are spelled out per panel; maxima must stay in activity order, because its index
    // becomes the activity index in maxBoxes_ and so decides the column each box is bound to.
    struct Panel {
        const char* heading;
        const char* headingText;
        const char* nameHead;
        const char* maxHead;
        std::array<const char*, 5> maxima;
        const char* total;
        const char* totalLabel;
        const char* totalText;
    };
    const Panel panels[4] = {
        {"Label33", "FA 1", "Label4", "Label5", {"Text28", "Text27", "Text26", "Text25", "Text24"}, "Text23", "Label27",
         "FA 1 Total:"},
        {"Label3", "FA 2", "Label6", "Label7", {"Text2", "Text3", "Text4", "Text5", "Text6"}, "Text7", "Label9",
         "FA 2 Total:"},
        {"Label40", "FA 3", "Label8", "Label10", {"Text34", "Text33", "Text32", "Text31", "Text30"}, "Text29",
         "Label34", "FA 3 Total:"},
        {"Label11", "FA 4", "Label12", "Label13", {"Text9", "Text10", "Text11", "Text12", "Text13"}, "Text14",
         "Label17", "FA 4 Total:"},
    };
    QLabel* headings[4] = {};
    QLabel* nameHeads[4] = {};
    QLabel* maxHeads[4] = {};
    QLabel* totalLabels[4] = {};
    for (int n = 1; n <= 4; ++n) {
        const Panel& p = panels[n - 1];
        // Panels are 3030 wide and start 3090 apart, which leaves a gap of 60. The third one
        // starts at 120 + 2 × 3090 = 6300.
        const double x = 120 + (n - 1) * 3090;
        // Shape2 is already taken by the class and teacher frame, so the panels become Shape3 (n =
        // 1) to Shape6 (n = 4).
        Shapes.push_back(ui::shape(this, QString("Shape%1").arg(n + 2), x, 2580, 3030, 2910, blue));
        headings[n - 1] = ui::label(this, p.heading, p.headingText, x + 60, 2640, 2910, 285, {.bold = true});
        headings[n - 1]->setAlignment(Qt::AlignCenter);
        nameHeads[n - 1] = ui::label(this, p.nameHead, "Name of Activity", x + 60, 2940, 1935, 255);
        maxHeads[n - 1] = ui::label(this, p.maxHead, "Max. Mark", x + 2040, 2940, 930, 255);
        for (int a = 1; a <= 5; ++a) {
            // Rows are 375 apart. The fifth starts at 3225 + 4 × 375 = 4725 and its box ends at
            // 5040, just above the total box at 5100.
            const double y = 3225 + (a - 1) * 375;
            // Numbers the name boxes from 1 to 20 across the panels: activity 2 of FA 3 gets 5 × 2
            // + 2 = 12. The binding, the tab order and readBoxes() use the same formula, so a
            // change here has to be made there too.
            const int i = 5 * (n - 1) + a;
            Text1[i] = box(QString("Text1(%1)").arg(i), x + 60, y, 1935);
            maxBoxes_[n - 1][a - 1] = box(p.maxima[a - 1], x + 2040, y, 930, true);
        }
        totalLabels[n - 1] = ui::label(this, p.totalLabel, p.totalText, x + 60, 5145, 1935, 285);
        totalLabels[n - 1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totalBoxes_[n - 1] = box(p.total, x + 2040, 5100, 930, true, true);
        // Totals are worked out from the maxima by recomputeTotal() and again by the save, so the
        // user cannot type one.
        totalBoxes_[n - 1]->setReadOnly(true);
    }
    // The named members are further pointers to widgets made in the loop, not new ones. These
    // assignments must agree with the names in the panels table.
    Label33 = headings[0], Label3 = headings[1], Label40 = headings[2], Label11 = headings[3];
    Label4 = nameHeads[0], Label6 = nameHeads[1], Label8 = nameHeads[2], Label12 = nameHeads[3];
    Label5 = maxHeads[0], Label7 = maxHeads[1], Label10 = maxHeads[2], Label13 = maxHeads[3];
    Label27 = totalLabels[0], Label9 = totalLabels[1], Label34 = totalLabels[2], Label17 = totalLabels[3];
    // The numbering falls in FA 1 and FA 3 and rises in FA 2 and FA 4: Text28 is the first
    // activity of FA 1, but Text2 is the first of FA 2. Going through maxBoxes_ avoids having to
    // remember this.
    Text28 = maxBoxes_[0][0], Text27 = maxBoxes_[0][1], Text26 = maxBoxes_[0][2], Text25 = maxBoxes_[0][3],
    Text24 = maxBoxes_[0][4];
    Text2 = maxBoxes_[1][0], Text3 = maxBoxes_[1][1], Text4 = maxBoxes_[1][2], Text5 = maxBoxes_[1][3],
    Text6 = maxBoxes_[1][4];
    Text34 = maxBoxes_[2][0], Text33 = maxBoxes_[2][1], Text32 = maxBoxes_[2][2], Text31 = maxBoxes_[2][3],
    Text30 = maxBoxes_[2][4];
    Text9 = maxBoxes_[3][0], Text10 = maxBoxes_[3][1], Text11 = maxBoxes_[3][2], Text12 = maxBoxes_[3][3],
    Text13 = maxBoxes_[3][4];
    Text23 = totalBoxes_[0], Text7 = totalBoxes_[1], Text29 = totalBoxes_[2], Text14 = totalBoxes_[3];

    // Summative maxima.
    Shapes.push_back(ui::shape(this, "Shape7", 120, 5580, 3030, 870, blue));
    Label18 = ui::label(this, "Label18", "SA 1:", 240, 5700, 600, 285, {.bold = true});
    Label14 = ui::label(this, "Label14", "Max. Mark", 900, 5700, 1035, 285);
    Text15 = box("Text15", 2160, 5655, 930, true, true);
    Label19 = ui::label(this, "Label19", "SA 2:", 240, 6090, 600, 285, {.bold = true});
    Label15 = ui::label(this, "Label15", "Max. Mark", 900, 6090, 1035, 285);
    Text16 = box("Text16", 2160, 6045, 930, true, true);

    // Main subjects and their count.
    Shapes.push_back(ui::shape(this, "Shape8", 3210, 5580, 3030, 3420, blue));
    Label26 = ui::label(this, "Label26", "Main Subjects", 3270, 5640, 2910, 285, {.bold = true});
    Label26->setAlignment(Qt::AlignCenter);
    const char* subjectLabels[7] = {"Label24", "Label23", "Label22", "Label21", "Label20", "Label25", "Label16"};
    const char* subjectBoxes[7] = {"Text17", "Text18", "Text19", "Text20", "Text21", "Text22", "Text35"};
    QLabel* subjectCaptions[7] = {};
    for (int k = 1; k <= 7; ++k) {
        // The seventh row starts at 5955 + 6 × 375 = 8205 and ends at 8520, which leaves room for
        // the count of subjects at 8580.
        const double y = 5955 + (k - 1) * 375;
        subjectCaptions[k - 1] =
            ui::label(this, subjectLabels[k - 1], QString("Subject %1").arg(k), 3270, y + 30, 1000, 285);
        subjectBoxes_[k - 1] = box(subjectBoxes[k - 1], 4320, y, 1860);
    }
    Label24 = subjectCaptions[0], Label23 = subjectCaptions[1], Label22 = subjectCaptions[2],
    Label21 = subjectCaptions[3], Label20 = subjectCaptions[4], Label25 = subjectCaptions[5],
    Label16 = subjectCaptions[6];
    Text17 = subjectBoxes_[0], Text18 = subjectBoxes_[1], Text19 = subjectBoxes_[2], Text20 = subjectBoxes_[3],
    Text21 = subjectBoxes_[4], Text22 = subjectBoxes_[5], Text35 = subjectBoxes_[6];
    Label28 = ui::label(this, "Label28", "Total Subjects:", 3270, 8610, 1500, 285);
    Text36 = box("Text36", 5250, 8580, 930, true);
    Text36->setReadOnly(true);

    // Miscellaneous subjects.
    Shapes.push_back(ui::shape(this, "Shape9", 6300, 5580, 3030, 1560, blue));
    Label37 = ui::label(this, "Label37", "Misc. Subjects", 6360, 5640, 2910, 285, {.bold = true});
    Label37->setAlignment(Qt::AlignCenter);
    Label36 = ui::label(this, "Label36", "Subject 1", 6360, 5985, 1000, 285);
    Text38 = box("Text38", 7410, 5955, 1860);
    Label35 = ui::label(this, "Label35", "Subject 2", 6360, 6360, 1000, 285);
    Text39 = box("Text39", 7410, 6330, 1860);
    Label2 = ui::label(this, "Label2", "Subject 3", 6360, 6735, 1000, 285);
    Text40 = box("Text40", 7410, 6705, 1860);
    // Index 0 is the first miscellaneous subject; the binding and readBoxes() both count on this
    // order.
    miscBoxes_ = {Text38, Text39, Text40};

    // Co-scholastic and miscellaneous maxima.
    Shapes.push_back(ui::shape(this, "Shape10", 9390, 5580, 3090, 1770, blue));
    Label30 = ui::label(this, "Label30", "Max. Marks for Co-Scholastic Areas [Life Skills, Work Education etc.]", 9450,
                        5625, 2970, 690);
    Label30->setWordWrap(true);
    Text41 = box("Text41", 10440, 6330, 930, true);
    Label38 = ui::label(this, "Label38", "Max. Marks for Misc. Subjects", 9450, 6705, 2970, 285);
    Text42 = box("Text42", 10440, 6990, 930, true);

    // The buttons of the save and the default values.
    Shapes.push_back(ui::shape(this, "Shape11", 6300, 7425, 6180, 555, blue));
    Command2 = ui::button(this, "Command2", "SAVE Class Details", 6360, 7515, 1935, 375,
                          "Save the details for the current class and section.");
    Command7 = ui::button(this, "Command7", "SET Dafault Values", 8400, 7515, 1935, 375,
                          "The above details [max. marks, subject names etc] will be set and saved as default value. "
                          "These details can be used for other classes.");
    Command1 = ui::button(this, "Command1", "USE Dafault Values", 10440, 7515, 1935, 375,
                          "Max. marks, subject names etc will be filled up from the default value for the current "
                          "classes.");

    Shapes.push_back(ui::shape(this, "Shape12", 6300, 8070, 6180, 1125, blue));
    Label42 = ui::label(this, "Label42", "Note:", 6360, 8130, 600, 285, {.bold = true});
    Label41 = ui::label(this, "Label41",
                        "There is no need to set max. marks for FA-1, FA-2.....and subject names for primary classes "
                        "[from 1st to 5th] if you are using this software as REG [Regular Version]. Just set Name of "
                        "Class Teacher and Password only.",
                        6990, 8130, 5430, 1005);
    Label41->setWordWrap(true);
    Label41->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // These two get no position and are hidden explicitly, so showing the form does not show them.
    // settingsControls() leaves them out as well, so ShowAll() does not bring them up. Their
    // clicked signals are connected all the same, so a click() from code works.
    Command4 = new QPushButton("Hide All", this);
    Command4->setObjectName("Command4");
    Command4->hide();
    Command5 = new QPushButton("Show All", this);
    Command5->setObjectName("Command5");
    Command5->hide();

    // Binding order of the opening: each assessment's names, maxima and
    // total, then the summative maxima, the class and the rest.
    for (int n = 1; n <= cce::kFormatives; ++n) {
        // bound_ serves twice: the constructor binds from it, and setBox() looks up a box's column
        // in it. A new stored box needs an entry here, or setBox() changes its text without
        // changing the row. Text43 has no entry, so a typed password never counts as an edit of
        // the row.
        for (int a = 1; a <= cce::kActivities; ++a) bound_.push_back({Text1[5 * (n - 1) + a], cd::activityName(n, a)});
        for (int a = 1; a <= cce::kActivities; ++a) bound_.push_back({maxBoxes_[n - 1][a - 1], cd::activityMax(n, a)});
        bound_.push_back({totalBoxes_[n - 1], cd::formativeMax(n)});
    }
    bound_.push_back({Text15, cd::summativeMax(1)});
    bound_.push_back({Text16, cd::summativeMax(2)});
    bound_.push_back({Text37, cd::kClassName});
    bound_.push_back({Text8, cd::kClassTeacher});
    for (int k = 1; k <= cce::kSubjectSlots; ++k) bound_.push_back({subjectBoxes_[k - 1], cd::subject(k)});
    bound_.push_back({Text36, cd::kTotalSubjects});
    for (int m = 1; m <= cce::kMiscSubjects; ++m) bound_.push_back({miscBoxes_[m - 1], cd::miscSubjectName(m)});
    bound_.push_back({Text41, cd::kMaxMarkCoScholastic});
    bound_.push_back({Text42, cd::kMaxMarkMiscSubjects});
}

// Needs the boxes from buildLayout(). Within an assessment the order goes from an activity's name
// to its maximum and then down to the next activity, not down one column after the other.
void Form62::arrangeTabOrder()
{
    QWidgetList order = {Combo1, Command3, Text8, Text43, Check1};
    for (int n = 1; n <= cce::kFormatives; ++n) {
        for (int a = 1; a <= cce::kActivities; ++a) order << Text1[5 * (n - 1) + a] << maxBoxes_[n - 1][a - 1];
        order << totalBoxes_[n - 1];
    }
    order << Text15 << Text16 << Text17 << Text18 << Text19 << Text20 << Text21 << Text22 << Text35 << Text36
          << Text38 << Text39 << Text40 << Text41 << Text42 << Command2 << Command7 << Command1 << Text37;
    // setTabOrder() places its second widget directly after its first, so the pairs have to be
    // linked from front to back; in another order, a later call could break a link already made.
    for (int i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// Lists what HideAll() and ShowAll() switch. It is collected afresh on each call, so a line edit
// or label added directly to the form is covered without being named here.
QWidgetList Form62::settingsControls() const
{
    QWidgetList list;
    // Starts at 1 because element 0 of Text1 is null.
    for (int i = 1; i <= 20; ++i) list << Text1[i];
    // The search takes direct children only, so an edit field inside another control, such as a
    // combo box, is left alone. The Text1 boxes were added above and are skipped by name, so that
    // none is listed twice.
    for (QLineEdit* e : findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
        if (!e->objectName().startsWith("Text1(")) list << e;
    list << Check1 << Command1 << Command2 << Command7;
    // The title band and the "Select Class:" caption belong to the part that is always visible.
    for (QLabel* l : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (l != Label1_9 && l != Label31) list << l;
    // Taken from Shapes rather than searched for by type: QLabel derives from QFrame, so a search
    // for frames would also find the two labels just left out, and Shape1 too.
    for (QFrame* f : Shapes) list << f;
    return list;
}

// ---- Hide All / Show All ------------------------------------------------------

void Form62::HideAll()
{
    for (QWidget* w : settingsControls()) w->setVisible(false);
    // From here hasPendingEdits() answers false, so the next go() does not offer to store edits of
    // a slot that is no longer on the screen.
    loaded_ = false;
}

// Changes visibility only. loaded_ is set by go(), once a slot has really been reached.
void Form62::ShowAll()
{
    for (QWidget* w : settingsControls()) w->setVisible(true);
}

// ---- Boxes ----------------------------------------------------------------------

void Form62::setBox(QLineEdit* box, const QString& text)
{
    // Leaving early when the text is the same keeps an unchanged column from being written and so
    // counted as an edit.
    if (box->text() == text) return;
    box->setText(text);
    // setText() does not emit textEdited, so the column is written here explicitly. Without a
    // current row only the box changes, since there is no field to take the text.
    for (const auto& [b, column] : bound_)
        if (b == box && !AdoClassDetails->bof() && !AdoClassDetails->eof()) AdoClassDetails->setField(column, text);
}

// n counts from 1, as in the connections made by the constructor, while the arrays count from 0.
void Form62::recomputeTotal(int n)
{
    // Follows the maxima as they are typed (and "SET Dafault Values" copies
    // it so); it is the program's work, not typed: a save works it out again
    // from the slot as it then stands.
    std::array<QString, 5> maxima;
    for (int a = 0; a < cce::kActivities; ++a) maxima[a] = maxBoxes_[n - 1][a]->text();
    // Covers the setBox() call below and ends with the function, so the write of the total happens
    // while it is alive. It has to be a named object: an unnamed temporary would be gone before
    // that call.
    const db::DataControl::Computing computing(*AdoClassDetails);
    setBox(totalBoxes_[n - 1], formativeTotalText(maxima));
}

// Gathers the texts exactly as shown, with no trimming or conversion; judging them is left to
// checkClassSettings().
ClassSettingsEntry Form62::readBoxes() const
{
    ClassSettingsEntry e;
    e.className = Text37->text();
    e.classTeacher = Text8->text();
    e.newPassword = Text43->text();
    for (int n = 0; n < cce::kFormatives; ++n) {
        for (int a = 0; a < cce::kActivities; ++a) {
            // The layout's formula with n and a counted from 0: n = 2, a = 1 gives 5 × 2 + 1 + 1 =
            // 12, the second activity of FA 3.
            e.activityName[n][a] = Text1[5 * n + a + 1]->text();
            e.activityMax[n][a] = maxBoxes_[n][a]->text();
        }
        e.formativeTotal[n] = totalBoxes_[n]->text();
    }
    e.summativeMax = {Text15->text(), Text16->text()};
    for (int k = 0; k < cce::kSubjectSlots; ++k) e.subject[k] = subjectBoxes_[k]->text();
    e.totalSubjects = Text36->text();
    for (int m = 0; m < cce::kMiscSubjects; ++m) e.miscName[m] = miscBoxes_[m]->text();
    e.coScholasticMax = Text41->text();
    e.miscMax = Text42->text();
    return e;
}

// Called after a refused save. Maxima, subjects and the miscellaneous maximum go through setBox(),
// so a corrected value also becomes a pending edit of the row; the other fields of the entry are
// left as they are on the screen.
void Form62::showEntry(const ClassSettingsEntry& e)
{
    // The totals and the count of subjects are shown only: a save works them
    // out again.
    for (int n = 0; n < cce::kFormatives; ++n) {
        for (int a = 0; a < cce::kActivities; ++a) setBox(maxBoxes_[n][a], e.activityMax[n][a]);
        totalBoxes_[n]->setText(e.formativeTotal[n]);
    }
    for (int k = 0; k < cce::kSubjectSlots; ++k) setBox(subjectBoxes_[k], e.subject[k]);
    Text36->setText(e.totalSubjects);
    setBox(Text42, e.miscMax);
}

// A dirty row counts only while a slot is on the screen.
bool Form62::hasPendingEdits() const { return loaded_ && AdoClassDetails->isDirty(); }

// ---- Go ---------------------------------------------------------------------------

void Form62::go()
{
    if (!checkAdminAccess()) return;
    ui::guarded(kGo, [&] {
        // Edits of the slot on the screen are stored through the save's checks
        // first; when they are refused the screen stays where it is, unless
        // the user drops them.
        if (hasPendingEdits() && !ui::storeOrDiscard(*AdoClassDetails, [this] { return saveDetails(false); })) return;
        // A negative slot means that the chosen text matches no row. The test of the slot comes
        // first in the condition below, so moveTo() is not called with a negative position.
        const int slot = findClassSlot(*AdoClassDetails, Combo1->currentText());
        if (slot >= 0 && AdoClassDetails->moveTo(slot)) {
            ShowAll();
            loaded_ = true;
            // A password typed for the previous slot must not remain, or the next save by button
            // would store it for this one.
            Text43->clear();
            return;
        }
        // The old settings are hidden before the message appears, so they are not taken for those
        // of the class just asked for.
        HideAll();
        ui::Messages::show("Invalid Class. Select class from the list.", "Select Class : Attention");
        AdoClassDetails->moveFirst();
    });
}

// ---- SAVE Class Details -----------------------------------------------------------

void Form62::saveClick() { saveDetails(true); }

// Returns true only when the row was written. The leave check and go() rely on this: false means
// that the edits are still unsaved and the slot should not be left.
bool Form62::saveDetails(bool bySaveButton)
{
    // Only the administrator stores class details, whichever action stores
    // them: the button, a move to another slot, closing the window. Refused,
    // what was typed stays on the screen.
    if (!checkAdminAccess()) return false;
    // The password box is bound to no column: only the button stores what was
    // typed there; a move to another slot neither stores nor keeps it.
    const QString newPassword = bySaveButton ? Text43->text() : QString();
    db::DataControl& c = *AdoClassDetails;
    // These live outside the lambda because they are needed after storeRow() has returned: the
    // refusals for the messages, the entry for showEntry() and the test for a new password.
    ClassSettingsEntry e;
    std::vector<SaveRefusal> refused;
    bool checked = false;
    const bool stored = ui::storeRow(c, kSave, [&] {
        // The boxes show the slot as it now stands: what another window
        // stored meanwhile, with what was typed here. The checks, the totals
        // and the counts work from that.
        e = readBoxes();
        // readBoxes() picks up whatever is in Text43. Replacing it here keeps a half-typed
        // password out of a save that was not started by the button.
        e.newPassword = newPassword;
        refused = checkClassSettings(e);
        checked = true;
        // Thrown before the first setField(), so a refused entry puts no computed value into the
        // row.
        if (!refused.empty()) throw ui::SaveRefused();
        const QVariantMap row = classSettingsRow(e);
        for (auto it = row.constBegin(); it != row.constEnd(); ++it) c.setField(it.key(), it.value());
    });
    if (!stored && checked && !refused.empty()) {
        // What the checks made of the boxes (an unused subject shown as "--",
        // the totals), then why nothing was stored.
        showEntry(e);
        // One message per refusal, so the user learns of all the problems in a single attempt.
        for (const SaveRefusal& r : refused) ui::Messages::show(r.text, r.title);
    }
    if (!stored) return false;
    // The password it replaced leaves no trace in the files.
    if (!e.newPassword.isEmpty()) AdoClassDetails->database()->checkpoint();
    // Brings the boxes in line with the stored row, including totals and counts that the save
    // worked out.
    binder_->show();
    // A save on leaving ends silently, so moving between slots is not interrupted by a
    // confirmation.
    if (!bySaveButton) return true;
    Text43->clear();   // stored now; the box never shows a stored password
    ui::Messages::show("Class and its details saved successfully.", "Class Details Entry : Successful");
    return true;
}

// ---- Default values ---------------------------------------------------------------

void Form62::useDefaults()
{
    if (!checkAdminAccess()) return;
    if (!ui::Messages::ask("Do you want to use default vaules for the current class...?", "Attention")) return;
    const bool copied = ui::guarded(kUse, [&] {
        // Both rows are verified before anything is changed. The defaults are read from the first
        // row of their table, hence moveFirst() before the second check.
        requireRow(*AdoClassDetails);
        AdoDefaultClassDetails->moveFirst();
        requireRow(*AdoDefaultClassDetails);
        const QVariantMap values =
            copiedSettings([&](const QString& column) { return AdoDefaultClassDetails->field(column); });
        // Edits outside the settings (the teacher's name) are not the
        // defaults' to store: they stay edits on the screen. When the write
        // fails nothing is stored, and the screen goes back to what it showed
        // before the click, every edit not yet saved included.
        QVariantMap before, kept;
        // before holds all pending edits for the failure path, kept only those outside the copied
        // settings for the success path. With the teacher's name and an FA 1 maximum both edited,
        // before has the two of them and kept just the name. The comparison ignores case, so a
        // difference in the spelling of a column name does not matter.
        for (const QString& f : AdoClassDetails->dirtyFields()) {
            before[f] = AdoClassDetails->field(f);
            if (!cd::settingsColumns().contains(f, Qt::CaseInsensitive)) kept[f] = before[f];
        }
        // Rebuilds the pending edits on a clean row in two passes: typed columns first, then
        // totals inside a Computing scope, so that a total does not come back as something the
        // user typed.
        auto reapply = [&](const QVariantMap& edits) {
            AdoClassDetails->cancelUpdate();
            // A total follows its typed maxima: the program's work, as before.
            QStringList totals;
            for (int n = 1; n <= cce::kFormatives; ++n) totals << cd::formativeMax(n);
            for (auto it = edits.constBegin(); it != edits.constEnd(); ++it)
                if (!totals.contains(it.key())) AdoClassDetails->setField(it.key(), it.value());
            {
                const db::DataControl::Computing computing(*AdoClassDetails);
                for (auto it = edits.constBegin(); it != edits.constEnd(); ++it)
                    if (totals.contains(it.key())) AdoClassDetails->setField(it.key(), it.value());
            }
            binder_->show();
        };
        // Noted before the write, because the refresh on the failure path may move the current
        // row.
        const int slot = AdoClassDetails->position();
        // The exception is held rather than handled in the catch block, so that the transaction
        // object is destroyed, and the write undone, before the row is read again.
        std::exception_ptr failed;
        {
            db::Transaction t(*AdoClassDetails->database());
            // Pending edits are dropped first, so updateFields() stores the default values alone;
            // before and kept already hold what may have to return.
            AdoClassDetails->cancelUpdate();
            try {
                AdoClassDetails->updateFields(values);
                t.commit();
            } catch (...) {
                failed = std::current_exception();
            }
        }   // rolled back here unless committed
        if (failed) {
            // The row as stored: a write that reached the row before the
            // commit failed has been undone.
            try {
                AdoClassDetails->refresh();
                AdoClassDetails->moveTo(slot);
            } catch (const db::Error&) {
                // The failure itself is reported below.
            }
            reapply(before);
            // Rethrown once the screen is restored, so that guarded() reports the original error
            // and copied stays false, which suppresses the success message.
            std::rethrow_exception(failed);
        }
        // The row now holds the defaults. Edits such as the teacher's name are laid over it again
        // and still wait for a save.
        reapply(kept);
    });
    if (copied) ui::Messages::show("Default values were set for the current class successfully.", "Congratulation");
}

// The opposite direction of useDefaults(). The slot is only read, so its pending edits remain
// pending and need no restoring afterwards.
void Form62::setDefaults()
{
    if (!checkAdminAccess()) return;
    if (!ui::Messages::ask("Do you want to set the current class details as default value...?", "Attention")) return;
    const bool copied = ui::guarded(kSet, [&] {
        requireRow(*AdoClassDetails);
        AdoDefaultClassDetails->moveFirst();
        requireRow(*AdoDefaultClassDetails);
        // The slot's values as the screen holds them, edits not yet stored included.
        const QVariantMap values = copiedSettings([&](const QString& column) { return AdoClassDetails->field(column); });
        // If updateFields() throws, t is destroyed without a commit and the old defaults stay in
        // place.
        db::Transaction t(*AdoDefaultClassDetails->database());
        AdoDefaultClassDetails->updateFields(values);
        t.commit();
    });
    if (copied) ui::Messages::show("Current class details are now set as default value.", "Congratulation");
}

// ---- Class name check ---------------------------------------------------------------

bool Form62::eventFilter(QObject* watched, QEvent* event)
{
    // Ignored while the box is hidden, as HideAll() leaves it, and while the message below is
    // open: showing that message moves the focus and could otherwise start the check again.
    if (watched == Text37 && event->type() == QEvent::FocusOut && !checkingName_ && !Text37->isHidden()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup menu takes the focus without the user
        // leaving the box, so neither brings up the message.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && Text37->text().isEmpty()) {
            checkingName_ = true;
            ui::Messages::show("Class Name cannot be empty.", "Attention");
            checkingName_ = false;
            // The focus is still changing while this event is handled, so the box asks for it back
            // on the next pass of the event loop. With Text37 as the context object, the call is
            // dropped if the box has been destroyed by then.
            QTimer::singleShot(0, Text37, [box = Text37] { box->setFocus(Qt::OtherFocusReason); });
        }
    }
    // The event is always passed on; the filter only watches, and the line edit still handles its
    // loss of focus.
    return QWidget::eventFilter(watched, event);
}

} // namespace shell
