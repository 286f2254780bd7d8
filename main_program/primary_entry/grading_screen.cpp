/*
 * Builds one grading screen from its area's layout and indicator list, then runs it for one
 * class-section at a time. Go opens the assessment tables together, checks that they agree
 * position by position, and only then shows the working controls and fills the boxes. From there a
 * choice in a box becomes a pending edit in rows_, whose current position is the student all
 * binders share. Moving, finding, Save and closing store such edits through store(), which repeats
 * the access and position checks before it writes. Boxes must exist before they are bound, and a
 * class must be loaded before anything is stored.
 */
#include "primary_entry/grading_screen.h"

#include "app/class_combo.h"
#include "db/class_rows.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/navigator.h"
#include "ui/record_screen.h"
#include "ui/twips.h"
#include "ui/typed_work.h"

#include <QKeyEvent>
#include <QTextCursor>

namespace primary {

namespace {

const QColor kBand(128, 128, 255);    // title band and frames
const QColor kPeach(255, 224, 192);   // assessment heads
// Lefts of the four move buttons in twips, the same for each area; only their top comes from the
// layout. The order must match the moves table in the constructor, as both are read with one
// index.
constexpr double kMoveLefts[] = {840, 1440, 2280, 2880};

// Forms the object name of a control array's element, so member("Label1", 19) gives "Label1(19)".
QString member(const char* array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

QLabel* heading(QWidget* parent, const QString& name, const QString& text, const Rect& r)
{
    return ui::label(parent, name, text, r.l, r.t, r.w, r.h, {9.75, true, true});
}

bool isMain(const app::Context& c) { return c.program == app::Program::Vodeve; }

} // namespace

// The order matters: the controls are created first, then the binders that look them up, then the
// signal connections, and last the class list and grade codes. binders_ holds no usable pointers
// until its loop below has run.
GradingScreen::GradingScreen(Area area, app::Context context, QWidget* parent)
    : QWidget(parent), area_(area), context_(std::move(context)), rows_(this)
{
    const GradingLayout& L = layoutOf(area);
    const bool main = isMain(context_);
    setObjectName(L.form);
    setWindowTitle(main ? L.caption : L.preCaption);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    ui::sizeTw(this, L.width, L.height);
    ui::setScreenPoints(this, 9.75);
    // Title and class selection.
    Shape3 = ui::shape(this, "Shape3", L.classFrame.l, L.classFrame.t, L.classFrame.w, L.classFrame.h, kBand);
    Label1[19] = ui::titleBand(this, member("Label1", 19), main ? L.band : L.preBand, L.title.l, L.title.t,
                               L.title.w, L.title.h, kBand, 13.5, Qt::white, QFrame::Box);
    ui::shrinkToFit(Label1[19]);
    Label1[0] = ui::label(this, member("Label1", 0), "Select Class:", L.classLabel.l, L.classLabel.t, L.classLabel.w,
                          L.classLabel.h);
    Combo1[0] = ui::classCombo(this, member("Combo1", 0), L.classBox.l, L.classBox.t, L.classBox.w, L.classBox.h,
                               {9.75, true});
    Command1 = ui::button(this, "Command1", "Go", L.go.l, L.go.t, L.go.w, L.go.h);

    // The student shown.
    Label1[23] = ui::label(this, member("Label1", 23), "Name:", L.nameLabel.l, L.nameLabel.t, L.nameLabel.w,
                           L.nameLabel.h);
    Text1 = ui::lockedBox(this, "Text1", L.nameBox.l, L.nameBox.t, L.nameBox.w, L.nameBox.h, false);
    Label1[24] = ui::label(this, member("Label1", 24), "Roll:", L.rollLabel.l, L.rollLabel.t, L.rollLabel.w,
                           L.rollLabel.h);
    Text2 = ui::lockedBox(this, "Text2", L.rollBox.l, L.rollBox.t, L.rollBox.w, L.rollBox.h);
    Label1[25] = ui::label(this, member("Label1", 25), "Adm. No:", L.admLabel.l, L.admLabel.t, L.admLabel.w,
                           L.admLabel.h);
    Text3 = ui::lockedBox(this, "Text3", L.admBox.l, L.admBox.t, L.admBox.w, L.admBox.h);
    for (QLineEdit* e : {Text1, Text2, Text3}) ui::setPoints(e, 8.25, true);

    // Navigation and find.
    Shape2 = ui::shape(this, "Shape2", L.navFrame.l, L.navFrame.t, L.navFrame.w, L.navFrame.h, kBand);
    Label1[27] = ui::label(this, member("Label1", 27), "Navigate", L.navigate.l, L.navigate.t, L.navigate.w,
                           L.navigate.h);
    Label1[27]->setAlignment(Qt::AlignCenter);
    Shape1 = ui::shape(this, "Shape1", L.moveFrame.l, L.moveFrame.t, L.moveFrame.w, L.moveFrame.h, kBand);
    // Each entry holds the address of a button member, so the loop below both creates the button
    // and sets the member.
    const struct {
        QPushButton** button;
        const char* name;
        const char* text;
        const char* tip;
    } moves[] = {{&Command2, "Command2", "<<", "Move to first record"},
                 {&Command3, "Command3", "<", "Move one record previous."},
                 {&Command4, "Command4", ">", "Move one record next."},
                 {&Command5, "Command5", ">>", "Move to last record."}};
    for (int i = 0; i < 4; ++i) {
        *moves[i].button = ui::button(this, moves[i].name, moves[i].text, kMoveLefts[i], L.moveTop, 500, 350,
                                      moves[i].tip);
        ui::setPoints(*moves[i].button, 9.75, true);
    }
    Label1[26] = ui::label(this, member("Label1", 26), "Enter Roll No:", L.findLabel.l, L.findLabel.t,
                           L.findLabel.w, L.findLabel.h);
    Text4 = ui::lineEdit(this, "Text4", L.findBox.l, L.findBox.t, L.findBox.w, L.findBox.h, {8.25, true});
    Command6 = ui::button(this, "Command6", "Find", L.find.l, L.find.t, L.find.w, L.find.h);
    Command11 = ui::button(this, "Command11", "Clear All", L.clearAll.l, L.clearAll.t, L.clearAll.w, L.clearAll.h);
    Command8 = ui::button(this, "Command8", "Save", L.save.l, L.save.t, L.save.w, L.save.h);

    // The grid: assessment heads, group headings, indicator labels, grade boxes.
    for (int k = 1; k <= kAssessments; ++k) {
        QLabel* h = ui::titleBand(this, member("Label1", headLabel(k)), assessmentHeading(k), L.columns[k - 1],
                                  L.headTop, 795, 300, kPeach, 9.75, Qt::black, QFrame::Box);
        Label1[headLabel(k)] = h;
    }
    // Label numbers come from the plan and positions from the layout, both by index. Their lists
    // must therefore be as long as the area's indicator list, or the loop reads past an end.
    const LabelPlan plan = labelPlan(area);
    const auto& rows = indicators(area);
    {
        std::size_t h = 0;
        QString group;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // A heading is made only where a non-empty group starts. English rows 1 to 3 share
            // "Reading Skills" and use h = 0, row 4 starts "Writing Skills" with h = 1, and the
            // last two rows have no group and leave h alone. Rows of one group must stay adjacent,
            // or its heading would be made twice and use up an extra headingTops entry.
            if (!rows[r].group.isEmpty() && rows[r].group != group) {
                const int n = plan.headings[h];
                Label1[n] = heading(this, member("Label1", n), rows[r].group,
                                    {L.labelLeft, L.headingTops[h], 1995, 300});
                ++h;
            }
            group = rows[r].group;
            const int n = plan.rows[r];
            const Rect place{L.labelLeft, L.rowTops[r], 1995, 300};
            Label1[n] = rows[r].ownHeading
                            ? heading(this, member("Label1", n), rows[r].label, place)
                            : ui::label(this, member("Label1", n), rows[r].label, place.l, place.t, place.w, place.h);
        }
    }
    // The program's own grade list is used when the context supplies one; otherwise the fixed main
    // list applies.
    const QStringList codes = context_.gradeChoices ? context_.gradeChoices() : mainGradeCodes();
    for (int box : gradeBoxes(area)) {
        // The result is used without a test, so each number gradeBoxes() returns must decode in
        // gradeCell(). Assessment and row count from 1, the layout's lists from 0, hence the - 1.
        const auto cell = gradeCell(area, box);
        QComboBox* c = ui::comboBox(this, member("Combo1", box), {}, L.columns[cell->assessment - 1],
                                    L.rowTops[cell->row - 1], 800, 315, {8.25, true});
        Combo1[box] = c;
    }
    // Text5 and Text6 stay null in areas without remarks, and later code tests them before use. A
    // layout that has remarks needs a remarks number in the label plan too, as that is
    // dereferenced here.
    if (L.remarks) {
        const auto& [label, term1, term2] = *L.remarks;
        Label1[*plan.remarks] = ui::label(this, member("Label1", *plan.remarks), "General Remarks", label.l, label.t,
                                          label.w, label.h);
        Text5 = new QPlainTextEdit(this);
        Text6 = new QPlainTextEdit(this);
        Text5->setObjectName("Text5");
        Text6->setObjectName("Text6");
        ui::placeTw(Text5, term1.l, term1.t, term1.w, term1.h);
        ui::placeTw(Text6, term2.l, term2.t, term2.w, term2.h);
        for (QPlainTextEdit* t : {Text5, Text6}) {
            // Tab moves to the next control instead of typing a tab; the event filter lets
            // eventFilter() see Enter before the box does.
            t->setTabChangesFocus(true);
            t->installEventFilter(this);
        }
    }

    // The steps Go runs, on buttons never shown.
    Command7 = ui::button(this, "Command7", "Connect Combo with Database", 0, 0, 2415, 375);
    Command9 = ui::button(this, "Command9", "Hide", 0, 0, 855, 375);
    Command10 = ui::button(this, "Command10", "Show", 0, 0, 855, 375);
    for (QPushButton* b : {Command7, Command9, Command10}) b->hide();

    // Each box follows its assessment's row of the student shown; what is
    // chosen or typed becomes that row's pending value.
    for (int k = 1; k <= kAssessments; ++k) binders_[k - 1] = new ui::Binder(rows_.control(k), this);
    // Name, roll and admission number are read from assessment 1 only. They stand for all the
    // tables because inStep() has confirmed that the same position is the same student in each.
    binders_[0]->bind(Text1, "StudentName");
    binders_[0]->bind(Text2, "Roll");
    binders_[0]->bind(Text3, "AdmNo");
    for (int k = 1; k <= kAssessments; ++k) {
        // gradeBox() looks the box up with at(), which throws if the number is absent, so the
        // grade boxes must already be in Combo1.
        for (std::size_t r = 0; r < rows.size(); ++r) binders_[k - 1]->bind(gradeBox(k, int(r) + 1), rows[r].column);
        // Remarks are kept once per term: term 1 in the row of assessment 3 (SA-1), term 2 in that
        // of assessment 6 (SA-2).
        if (Text5 && k == 3) binders_[k - 1]->bind(Text5, kGeneralRemarks);
        if (Text6 && k == 6) binders_[k - 1]->bind(Text6, kGeneralRemarks);
    }

    // Closing stores the grades and remarks typed as a move does (the six
    // rows' own leave checks never store).
    ui::setTypedWork(
        this, [this] { return storePending(); }, [this] { rows_.cancelEdits(); }, [this] { return rows_.isDirty(); });

    connect(Command1, &QPushButton::clicked, this, &GradingScreen::go);
    connect(Command7, &QPushButton::clicked, this, &GradingScreen::bind);
    connect(Command9, &QPushButton::clicked, this, [this] { setWorkingControlsVisible(false); });
    connect(Command10, &QPushButton::clicked, this, [this] { setWorkingControlsVisible(true); });
    connect(Command2, &QPushButton::clicked, this, [this] { moveTo(0); });
    // The target may be -1 here, or count() for the next button; moveTo() brings it back into
    // range.
    connect(Command3, &QPushButton::clicked, this, [this] { moveTo(rows_.position() - 1); });
    connect(Command4, &QPushButton::clicked, this, [this] { moveTo(rows_.position() + 1); });
    connect(Command5, &QPushButton::clicked, this, [this] { moveTo(rows_.count() - 1); });
    connect(Command6, &QPushButton::clicked, this, &GradingScreen::find);
    connect(Command8, &QPushButton::clicked, this, &GradingScreen::save);
    connect(Command11, &QPushButton::clicked, this, &GradingScreen::clearAll);

    // Load: the class list, the grade codes, then the hidden state.
    ui::guarded(goHeading(L), [&] {
        // The cast is unchecked: entry 0 must remain the combo that ui::classCombo made.
        app::fillClassCombo(static_cast<ui::LockableCombo*>(Combo1[0]), context_, app::ClassGroup::Primary);
    });
    for (int box : gradeBoxes(area)) {
        Combo1[box]->clear();
        Combo1[box]->addItems(codes);
        // Adding items to an empty combo box selects the first one. Resetting the index keeps a
        // box without a grade from showing the first code.
        Combo1[box]->setCurrentIndex(-1);
    }
    setWorkingControlsVisible(false);
    ui::setDefaultButton(this, Command1);
}

// Lists what is hidden until a class is shown. Label 0, the title band 19, combo 0, Go and Shape3
// are left out so that a class can still be chosen, and so are the three step buttons, which must
// stay hidden.
std::vector<QWidget*> GradingScreen::workingControls() const
{
    std::vector<QWidget*> out = {Text1, Text2, Text3, Text4, Command2, Command3, Command4, Command5,
                                 Command6, Command8, Command11, Shape1, Shape2};
    for (const auto& [n, l] : Label1)
        if (n != 0 && n != 19) out.push_back(l);
    for (const auto& [n, c] : Combo1)
        if (n != 0) out.push_back(c);
    if (Text5) out.push_back(Text5);
    if (Text6) out.push_back(Text6);
    return out;
}

void GradingScreen::setWorkingControlsVisible(bool visible)
{
    for (QWidget* w : workingControls()) w->setVisible(visible);
    Label1[19]->setVisible(true);
}

// Hands the steps to loaded_, which also holds storePending() and the class access check. The
// lambdas refer to cls and this call's locals, so they must not be kept after go() returns.
void GradingScreen::go()
{
    const QString cls = Combo1[0]->currentText();
    ui::LoadedClass::Go steps;
    steps.load = [&] {
        const bool opened = ui::guarded(goHeading(layout()), [&] { rows_.open(context_.db(), cls); });
        // A class that opens without error but has no rows counts as not loaded.
        return opened && rows_.count() > 0;
    };
    steps.noStudents = [&] {
        setWorkingControlsVisible(false);
        ui::showNoStudents(cls);
    };
    steps.opened = [&] {
        // Rows are paired by position: every position must hold one student.
        if (!inStep()) {
            setWorkingControlsVisible(false);
            return false;
        }
        setWorkingControlsVisible(true);
        // Binding comes after the position check, so grades of different students are never shown
        // side by side.
        bind();
        return true;
    };
    loaded_.go(cls, steps);
}

// Checks the columns of all the assessments first and fills the boxes afterwards, so a missing
// column stops the step before any binder shows a value.
void GradingScreen::bind()
{
    ui::guarded(bindHeading(layout()), [&] {
        // A column a bound box names must be held (an older database may
        // lack one): the box would show nothing and store nowhere.
        for (int k = 1; k <= kAssessments; ++k) {
            for (const QString& c : areaColumns(area_))
                if (!rows_.control(k)->hasField(c))
                    throw db::missingColumn(context_.db().path(), rows_.control(k)->table(), c, 1);
        }
        for (ui::Binder* b : binders_) b->show();
    });
}

// Turns the out-of-step exception into a message and a false result, which go() and store() use to
// stop. Any other exception passes on to the caller.
bool GradingScreen::inStep()
{
    try {
        rows_.checkInStep();
        return true;
    } catch (const db::RowsOutOfStep& e) {
        ui::Messages::show(e.description() + " Nothing was shown or stored.", "Information");
        return false;
    }
}

// Leaves the student before changing position, because pending edits belong to the current rows.
// With 30 students, next on the last one asks for 30, is clamped to 29, equals the current
// position and returns without storing.
void GradingScreen::moveTo(int position)
{
    // Must come before the clamp: with no rows the upper bound would be -1, below the lower bound
    // 0, which std::clamp does not allow.
    if (rows_.count() == 0) return;
    position = std::clamp(position, 0, rows_.count() - 1);
    if (position == rows_.position()) return;
    if (!leaveStudent()) return;
    rows_.moveTo(position);
}

// Stores or drops the current student's edits before searching, so they are dealt with even when
// the roll number is not found. In that case the first student is shown.
void GradingScreen::find()
{
    if (rows_.count() == 0) return;
    if (!leaveStudent()) return;
    QVector<QVariant> rolls;
    // The rolls are gathered in row order from assessment 1, so an index in this list is also a
    // position in all the tables.
    for (int i = 0; i < rows_.count(); ++i) rolls << rows_.control(1)->fieldAt(i, "Roll");
    int at = ui::findRollPosition(rolls, Text4->text());
    if (at < 0) {
        ui::Messages::show("Record not found.", "Information");
        at = 0;
    }
    if (at != rows_.position()) rows_.moveTo(at);
}

void GradingScreen::clearAll()
{
    // The grades become empty edits of the student's six rows, stored by the
    // next Save (or by leaving the student) as typed grades are.
    ui::guarded(saveHeading(layout()), [&] {
        // Without a current student there is no row to edit, so only the boxes are emptied.
        if (rows_.count() == 0 || rows_.position() < 0 || rows_.position() >= rows_.count()) {
            for (int box : gradeBoxes(area_)) ui::showInList(Combo1[box], QString());
            return;
        }
        const auto& rows = indicators(area_);
        for (int k = 1; k <= kAssessments; ++k)
            for (std::size_t r = 0; r < rows.size(); ++r) rows_.control(k)->setField(rows[r].column, QString());
    });
    if (Text5) Text5->clear();
    if (Text6) Text6->clear();
}

// The edits are stored, or dropped with cancelEdits() if the user gives them up. A false result
// means the caller must keep the current position.
bool GradingScreen::leaveStudent()
{
    return ui::storeOrDiscardWork([this] { return storePending(); }, [this] { return rows_.isDirty(); },
                                  [this] { rows_.cancelEdits(); });
}

// With no edits this succeeds without any check, so moving between unchanged students needs
// neither the access check nor the position check.
bool GradingScreen::storePending()
{
    if (!rows_.isDirty()) return true;
    return store();
}

// False means nothing was confirmed as stored, whether a check refused or the write failed. The
// checks run before unchanged edits are dropped, so a refusal leaves the pending edits as they
// were.
bool GradingScreen::store()
{
    if (loaded_.isEmpty()) return false;
    // Asked at each store and not only at Go, since access to the class may have changed while it
    // was on screen.
    if (!loaded_.mayStore()) return false;
    if (!inStep()) return false;
    // A box showing again what it showed writes nothing.
    for (int k = 1; k <= kAssessments; ++k) ui::dropUnchangedEdits(*rows_.control(k));
    return ui::guarded(saveHeading(layout()), [&] { rows_.store(); });
}

// Calls store() directly and not storePending(), so the checks run and the message appears even
// when there are no pending edits.
void GradingScreen::save()
{
    if (loaded_.isEmpty() || rows_.count() == 0) return;
    // The boxes write what is chosen or typed into their rows as it is done
    // (Clear All too): Save stores those edits, as leaving the student and
    // closing the screen do.
    if (store()) ui::Messages::show("Current record saved successfully.", "Record Saved");
}

// Handles only Enter and Return in the two remarks boxes; other events go on to QWidget.
bool GradingScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in a remarks box runs "Go" as everywhere on the screen; a new
    // line is typed with Ctrl+Enter.
    if (event->type() == QEvent::KeyPress && (watched == Text5 || watched == Text6)) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (k->modifiers() & Qt::ControlModifier)
                static_cast<QPlainTextEdit*>(watched)->textCursor().insertText(QStringLiteral("\n"));
            else
                Command1->click();
            // Returning true ends the event here; otherwise the text box would also handle the key
            // and could add a line break of its own.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace primary
