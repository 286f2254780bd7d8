/*
 * Runs an entry form for raw marks: the lists choose what to load, go() reads the maxima and the
 * rows, and the grid passes an edited cell to commitCell, which checks and stores it.
 * AdoClassDetails supplies the class settings (subjects, activity names, maxima), while
 * AdoOriginalMarks holds the marks rows behind the grid's model. The results of the last load,
 * loaded_, LoadedExam and the two maxima members, are shared by editing, clearing, printing and
 * conversion, so a changed list has no effect on them until go() runs again. Marks typed but not
 * yet stored are settled through storeOrDiscardWork before a reload, a printout, an export or a
 * conversion.
 */
#include "marks_entry/marks_entry_screen.h"

#include "marks_entry/consolidated_printout.h"
#include "marks_entry/subject_register.h"
#include "app/class_combo.h"
#include "shell/class_lists.h"
#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/twips.h"
#include "ui/typed_work.h"
#include "ui/widgets.h"

#include <QFont>
#include <QHeaderView>
#include <algorithm>

namespace marks {

namespace {

const QString kLoadHeading = QStringLiteral("Original Marks Entry : Form Load");
const QString kSaveHeading = QStringLiteral("Original Marks Entry : Save Marks");
const QString kGoHeading = QStringLiteral("Original Marks Entry : Go");
const QString kClearHeading = QStringLiteral("Original Marks Entry : Clear All");
const QString kPrintHeading = QStringLiteral("Original Marks Entry : Print Table");
const QString kRegisterHeading = QStringLiteral("Original Marks Entry : Print to Exel");
const QString kSelectionTitle = QStringLiteral("Selection Error");
const QString kNoRowsText = QStringLiteral("No student record found as per above criteria.");
const QString kNoRowsTitle = QStringLiteral("Information'");

// The top row's lists and captions are 9.75 point bold.
QFont topRowFont(const QWidget* w)
{
    // Starts from the widget's own font, so the family stays and only size and weight change.
    QFont f = w->font();
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

// The parent owns the label, so the raw pointer kept in the form needs no delete. Positions and
// sizes are left, top, width and height in twips, 1440 to the inch: a height of 360 is a quarter
// of an inch.
QLabel* label(QWidget* parent, const char* name, const QString& text, double l, double t, double w, double h)
{
    auto* x = new QLabel(text, parent);
    x->setObjectName(name);
    ui::placeTw(x, l, t, w, h);
    return x;
}

// The default size is the one shared by the four buttons at the bottom; "Go" passes its own.
QPushButton* button(QWidget* parent, const char* name, const QString& text, double l, double t, double w = 1575,
                    double h = 375)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    ui::placeTw(b, l, t, w, h);
    return b;
}

// A template so that the caller gets its own combo type back: Combo1 stays a LockableCombo without
// a cast.
template <class Combo>
Combo* list(Combo* c, const char* name, double l, double t, double w)
{
    c->setObjectName(name);
    // Editable, so the text may match no entry at all; go() therefore checks the texts instead of
    // relying on a list index.
    c->setEditable(true);
    // Without this, Enter in the edit field would add the typed text to the list as a new entry.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setFont(topRowFont(c));
    ui::placeTw(c, l, t, w, 360);
    return c;
}

} // namespace

// Creates the widgets, joins the grid to its model and connects the signals. formLoad() comes last
// because it fills the lists and uses the data controls made here.
Form10::Form10(const app::Context& context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName("Form10");
    setWindowTitle("Original Marks Entry Form");
    ui::sizeTw(this, 12825, 10140);

    Label5 = label(this, "Label5", "Class:", 240, 240, 1000, 360);
    Combo1 = list(new ui::LockableCombo(this), "Combo1", 1320, 240, 1455);
    Label14 = label(this, "Label14", "Exam:", 3840, 240, 1000, 360);
    Combo2 = list(new QComboBox(this), "Combo2", 4920, 240, 1935);
    Combo2->addItems({"FA1", "FA2", "FA3", "FA4", "SA1", "SA2"});
    // Qt selects the first entry when items go into an empty combo box. Undoing that makes the
    // user pick an exam, as go() refuses an empty text.
    Combo2->setCurrentIndex(-1);
    Combo2->setEditText("");
    Label15 = label(this, "Label15", "Subject:", 7320, 240, 1000, 360);
    Combo3 = list(new QComboBox(this), "Combo3", 8400, 240, 2775);
    for (QLabel* l : {Label5, Label14, Label15}) l->setFont(topRowFont(l));
    Command4 = button(this, "Command4", "Go", 11280, 240, 1335, 375);

    Label3 = label(this, "Label3", "Select Class, Exam and Subject", 240, 720, 12375, 495);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFrameShape(QFrame::Box);
    Label3->setStyleSheet("QLabel { background-color: #8080FF; color: #FFFFFF; }");
    {
        QFont f = Label3->font();
        f.setPointSizeF(13.5);
        f.setBold(true);
        Label3->setFont(f);
    }
    Label2 = label(this, "Label2", "Max. Marks:", 8760, 1320, 1455, 300);
    // The maximum and its caption belong to a summative load only; go() shows or hides the pair
    // with each load it reads.
    Label2->hide();
    Label1 = label(this, "Label1", "", 10320, 1320, 2295, 300);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFrameShape(QFrame::Box);
    Label1->setStyleSheet("QLabel { background-color: #FFE0C0; }");
    Label1->hide();

    DataGrid1 = new MarksGrid(this);
    DataGrid1->setObjectName("DataGrid1");
    ui::placeTw(DataGrid1, 240, 1680, 12375, 7320);
    DataGrid1->hide();

    AdoClassDetails = new db::DataControl(this);
    AdoClassDetails->setObjectName("AdoClassDetails");
    AdoOriginalMarks = new db::DataControl(this);
    AdoOriginalMarks->setObjectName("AdoOriginalMarks");
    model_ = new db::DataControlModel(AdoOriginalMarks, this);
    // An edited cell's value is stored by commitCell, whose result tells the model whether the row
    // was written.
    model_->setCommit([this](int row, const QString& field, const QVariant& value) {
        return commitCell(row, field, value);
    });
    DataGrid1->setModel(model_);

    Label4 = label(this, "Label4",
                   "Note: Marks are saving automatically. Click on \"Update Database\" when entry is done.", 240,
                   9240, 8880, 255);
    {
        QFont f = Label4->font();
        f.setPointSizeF(8.25);
        f.setBold(true);
        Label4->setFont(f);
    }
    Command3 = button(this, "Command3", "Update Database", 9240, 9120);
    Command3->setToolTip("Convert the original marks into 100 and then make grades.");
    Command2 = button(this, "Command2", "Clear All", 11040, 9120);
    Command1 = button(this, "Command1", "Print Table", 11040, 9600);
    Command5 = button(this, "Command5", "Print to Exel", 9240, 9600);
    // These stay off until showGrid() has rows to work on; a load that finds no rows or fails
    // turns them off again.
    for (QPushButton* b : {Command3, Command2, Command1, Command5}) b->setEnabled(false);

    // The lists' Click events show no box of their own.
    connect(Combo1, &QComboBox::activated, this, [this] {
        // Qt does not support exceptions leaving a slot, so a failed read of the settings has to
        // end here.
        try {
            pickClass();
        } catch (...) {
        }
    });
    // The activated signal comes from a choice by the user only, so texts set by the code do not
    // start these handlers.
    connect(Combo2, &QComboBox::activated, this, [this] { pickExam(); });
    connect(Command4, &QPushButton::clicked, this, [this] { go(); });
    connect(Command2, &QPushButton::clicked, this, [this] { clearAll(); });
    connect(Command3, &QPushButton::clicked, this, [this] { updateDatabase(); });
    connect(Command1, &QPushButton::clicked, this, [this] { printTable(); });
    connect(Command5, &QPushButton::clicked, this, [this] { exportRegister(); });
    ui::setDefaultButton(this, Command4);

    formLoad();
}

// The order matters: pickClass() searches the settings control opened first and reads the class
// list filled second. Each step has its own guard, so one that fails does not keep the next from
// being tried.
void Form10::formLoad()
{
    ui::guarded(kLoadHeading, [this] {
        AdoClassDetails->setDatabase(&context_.db());
        AdoClassDetails->setTable("ClassDetails", {}, {}, "rowid");
        AdoClassDetails->refresh();
    });
    ui::guarded(kLoadHeading, [this] { app::fillClassCombo(Combo1, context_, app::ClassGroup::ByCceType); });
    ui::guarded(kLoadHeading, [this] { pickClass(); });
}

// On success the control stands on the row found, and callers read its fields from there; they
// must not use field() after a false result.
bool Form10::findClassRow(const QString& classSec)
{
    // Settings are read as they stand now: another screen may have changed
    // them since this one opened.
    AdoClassDetails->refresh();
    // An empty name is refused outright, so it cannot match a settings row whose class name is
    // empty.
    return AdoClassDetails->find([&](const db::DataControl& d) {
        return !classSec.isEmpty() && d.text(cce::classdetails::kClassName) == classSec;
    });
}

// Rebuilds the subject list from the settings row of the chosen class. A class without such a row
// gets an empty list.
void Form10::pickClass()
{
    // Clearing the list and adding the first entry both change the edit text, so the text is saved
    // here and put back at the end. It is put back even if the new class has no such subject.
    const QString keep = Combo3->currentText();
    Combo3->clear();
    if (findClassRow(Combo1->currentText())) {
        // Unused slots are skipped, so an entry's position is not its slot number: with slots 1, 2
        // and 4 in use, the third entry stands for slot 4. The entry text is therefore built with
        // the slot number, and go() gets the slot back from the text.
        for (int k = 1; k <= cce::kSubjectSlots; ++k) {
            const QVariant name = AdoClassDetails->field(cce::classdetails::subject(k));
            if (slotUsed(name)) Combo3->addItem(subjectEntry(k, name.toString()));
        }
    }
    Combo3->setEditText(keep);
}

// A summative exam covers all subjects, so the list is locked on a fixed text, which also
// satisfies the check for an empty subject in go(). Picking a formative exam, even after another
// formative one, empties the subject so that it is chosen anew.
void Form10::pickExam()
{
    const QString exam = Combo2->currentText();
    if (exam == "SA1" || exam == "SA2") {
        Combo3->setEditText("All Subjects");
        Combo3->setEnabled(false);
    } else {
        Combo3->setEditText("");
        Combo3->setEnabled(true);
    }
}

// Works in three stages: check the choice, settle marks not yet stored, then read maxima and rows.
// A return in the first two stages keeps the loaded grid and its maxima; from the third on, the
// old load is replaced or dropped.
void Form10::go()
{
    const QString cls = Combo1->currentText();
    const QString examText = Combo2->currentText();
    const QString subject = Combo3->currentText();
    // Collected instead of returning at once, so each missing choice gets its message: with all
    // three lists empty, three boxes appear in turn.
    bool complete = true;
    if (cls.isEmpty()) {
        ui::Messages::show("Select Class", kSelectionTitle);
        complete = false;
    }
    if (examText.isEmpty()) {
        ui::Messages::show("Select Exam", kSelectionTitle);
        complete = false;
    }
    if (subject.isEmpty()) {
        ui::Messages::show("Select Subject", kSelectionTitle);
        complete = false;
    }
    // Switched off before the choice is checked; only showGrid() switches it on again.
    Command3->setEnabled(false);
    if (!complete) return;
    if (!context_.checkClassAccess(cls)) return;

    // Column names come only from the fixed exam and slot codes: a typed text
    // that is none of them loads nothing.
    const std::optional<cce::Exam> exam = examOfText(examText);
    if (!exam) {
        ui::Messages::show("Select Exam", kSelectionTitle);
        return;
    }
    // Stays empty for a summative exam, which has no single subject; showGrid() then receives 0.
    std::optional<int> slot;
    if (cce::isFormative(*exam)) {
        slot = slotOfText(subject);
        if (!slot) {
            ui::Messages::show("Select Subject", kSelectionTitle);
            return;
        }
    }

    // A class-section without its settings row has no maxima to check marks
    // against: one error box, and whatever is loaded stays as it is.
    bool settings = false;
    if (!ui::guarded(kGoHeading, [&] { settings = findClassRow(cls); })) return;
    if (!settings) {
        ui::showNoClassSettings(kGoHeading);
        return;
    }
    // Marks typed into the grid shown and not yet stored are stored (or
    // dropped by the user) before another load replaces them; their checks
    // use the maxima of the load they were typed into.
    if (!ui::storeOrDiscardWork(this)) return;

    // A load that cannot be read leaves no grid.
    try {
        // Reads from the settings row on which findClassRow() left the control.
        auto maximum = [&](const QString& column) {
            return wholeMaximum(AdoClassDetails->field(column));
        };
        std::vector<GridColumn> columns;
        if (cce::isFormative(*exam)) {
            const int n = cce::examNumber(*exam);
            Label3->setText(formativeStatus(cls, examText, subject));
            std::array<QVariant, cce::kActivities> names;
            // Activities count from 1 in the column names and from 0 in the arrays, so activity 1
            // goes to index 0. commitCell uses the same index to find a mark's maximum.
            for (int a = 1; a <= cce::kActivities; ++a) {
                ActivityMaxMarks[a - 1] = maximum(cce::classdetails::activityMax(n, a));
                names[a - 1] = AdoClassDetails->field(cce::classdetails::activityName(n, a));
            }
            ExamMaxMarks = maximum(cce::classdetails::examMax(*exam));
            Label1->hide();
            Label2->hide();
            columns = formativeGrid(*exam, *slot, names, ActivityMaxMarks, ExamMaxMarks);
        } else {
            Label3->setText(summativeStatus(cls, examText));
            ActivityMaxMarks.fill(0);
            ExamMaxMarks = maximum(cce::classdetails::examMax(*exam));
            Label1->show();
            Label2->show();
            Label1->setText(summativeMaxText(ExamMaxMarks));
            std::array<QVariant, cce::kSubjectSlots> subjects;
            for (int k = 1; k <= cce::kSubjectSlots; ++k)
                subjects[k - 1] = AdoClassDetails->field(cce::classdetails::subject(k));
            columns = summativeGrid(*exam, subjects);
        }
        loadRows(cls);
        if (AdoOriginalMarks->isEmpty()) {
            showNoRows();
            return;
        }
        showGrid(cls, *exam, slot.value_or(0), std::move(columns));
        // Must follow showGrid(), which replaces loaded_ as a whole and would wipe both texts.
        loaded_.subjectText = subject;
        loaded_.banner = Label3->text();
    } catch (const std::exception&) {
        // By now the maxima and the status line may belong to the new choice while the grid still
        // has the old rows. Emptying loaded_ makes commitCell refuse edits, so no mark is checked
        // against the wrong maximum.
        DataGrid1->hide();
        for (QPushButton* b : {Command3, Command2, Command1, Command5}) b->setEnabled(false);
        loaded_ = {};
    }
}

// Rows are selected by class-section alone; exam and subject decide only which of their columns
// the grid shows.
void Form10::loadRows(const QString& classSec)
{
    ui::openClassRows(*AdoOriginalMarks, context_.db(), "OriginalMarks", classSec);
}

// The old load is gone before the message opens, so nothing of it can be edited or printed
// afterwards.
void Form10::showNoRows()
{
    DataGrid1->hide();
    for (QPushButton* b : {Command3, Command2, Command1, Command5}) b->setEnabled(false);
    loaded_ = {};
    ui::Messages::show(kNoRowsText, kNoRowsTitle);
}

// Expects AdoOriginalMarks to hold at least one row. loaded_ must be filled before the model's
// columns and the layout are set, as both are built from it.
void Form10::showGrid(const QString& classSec, cce::Exam exam, int slot, std::vector<GridColumn> columns)
{
    DataGrid1->show();
    Command3->setEnabled(true);
    Command2->setEnabled(true);
    Command1->setEnabled(true);
    // The subject register works only from a formative load.
    Command5->setEnabled(cce::isFormative(exam));
    LoadedExam = cce::examCode(exam);
    loaded_ = Loaded{};
    loaded_.classSec = classSec;
    loaded_.exam = exam;
    loaded_.slot = slot;
    loaded_.columns = std::move(columns);
    QList<db::DataControlModel::ColumnSpec> specs;
    // Model column i is loaded_.columns[i], hidden ones included; the layout, the starting cursor
    // and clearAll() rely on that match.
    for (const GridColumn& c : loaded_.columns) specs.push_back({c.field, c.caption, !c.locked});
    model_->setColumns(specs);
    applyLayout();
    // The cursor starts on the first mark of the first student.
    int first = 0;
    while (first < int(loaded_.columns.size()) && (loaded_.columns[first].locked || loaded_.columns[first].hidden))
        ++first;
    // With columns 0 to 2 locked and 3 open, the cursor starts in column 3; if no column takes a
    // mark, it starts in column 0.
    DataGrid1->setCurrentIndex(model_->index(0, first < int(loaded_.columns.size()) ? first : 0));
}

// Call it after the model has its columns, since hiding and width apply to columns that exist.
void Form10::applyLayout()
{
    DataGrid1->clearColumnAlignments();
    for (int i = 0; i < int(loaded_.columns.size()); ++i) {
        const GridColumn& c = loaded_.columns[i];
        // A new load shows every column it does not hide itself.
        DataGrid1->setColumnHidden(i, c.hidden);
        DataGrid1->setColumnWidth(i, ui::tw(c.widthTw));
        DataGrid1->setColumnAlignment(i, c.leftAligned ? Qt::AlignLeft : Qt::AlignHCenter);
    }
}

// Checks one typed mark against the maxima of the load and writes it; returns true only if the row
// was stored. Text that is no number, a field that takes no marks or a denied class leaves the row
// untouched.
bool Form10::commitCell(int row, const QString& field, const QVariant& typed)
{
    if (!loaded_.exam) return false;
    if (!context_.checkClassAccess(loaded_.classSec)) return false;
    const cce::Exam exam = *loaded_.exam;
    QVariant mark;
    // Worked out on the row as it stands when it is stored: the total of a
    // formative assessment's activities.
    std::function<void()> derive;
    if (cce::isFormative(exam)) {
        const auto activities = activityColumns(exam, loaded_.slot);
        // Finds which activity the field belongs to, as the same index gives its maximum: the
        // third activity's column yields a = 2 and is checked against ActivityMaxMarks[2]. A field
        // that is none of them, such as the total, is not accepted.
        int a = 0;
        while (a < cce::kActivities && activities[a].compare(field, Qt::CaseInsensitive) != 0) ++a;
        if (a == cce::kActivities) return false;
        const MarkCheck check = checkMark(typed.toString(), ActivityMaxMarks[a]);
        if (check.notNumber) {
            ui::Messages::show(kNotNumberMessage);
            return false;
        }
        // A refused mark is reported but does not end the commit: what check.mark holds is stored,
        // or no value if it is empty.
        if (check.refused) ui::Messages::show(maxMarksMessage(check.maximum), kMaxMarksTitle);
        mark = check.mark ? QVariant(*check.mark) : QVariant();
        const QString total = totalColumn(exam, loaded_.slot);
        // The column names are copied because this runs later, inside writeRow, when the locals of
        // this block are gone. The marks are read only then, so the one just typed is part of the
        // total.
        derive = [this, activities, total] {
            std::array<QVariant, cce::kActivities> marks;
            for (int i = 0; i < cce::kActivities; ++i) marks[i] = AdoOriginalMarks->field(activities[i]);
            AdoOriginalMarks->setField(total, formativeTotal(marks, ActivityMaxMarks));
        };
    } else {
        // Only an unlocked column of the load may be written; all of them share the exam's one
        // maximum.
        const bool shown = std::any_of(loaded_.columns.begin(), loaded_.columns.end(), [&](const GridColumn& c) {
            return !c.locked && c.field.compare(field, Qt::CaseInsensitive) == 0;
        });
        if (!shown) return false;
        const MarkCheck check = checkMark(typed.toString(), ExamMaxMarks);
        if (check.notNumber) {
            ui::Messages::show(kNotNumberMessage);
            return false;
        }
        if (check.refused) ui::Messages::show(maxMarksMessage(check.maximum), kMaxMarksTitle);
        mark = check.mark ? QVariant(*check.mark) : QVariant();
    }
    // Stored through the shared row store: the mark typed is the user's edit,
    // the total is worked out from the row as stored with it, and the row
    // then shows as stored, the marks another window stored in its other
    // cells included.
    const bool stored = ui::guarded(kSaveHeading, [&] {
        // The throw makes guarded() report the problem and skips the write, so the mark cannot
        // land in another student's row.
        if (!AdoOriginalMarks->moveTo(row)) throw db::Error(-1, "The student's row is no longer loaded.");
        AdoOriginalMarks->setField(field, mark);
        ui::writeRow(*AdoOriginalMarks, derive);
    });
    // The grid shows what is stored: a row that could not be written keeps
    // its stored values.
    if (!stored) AdoOriginalMarks->cancelUpdate();
    return stored;
}

// Writes 0, not an empty value, into the mark columns of all loaded rows, after the user agrees.
void Form10::clearAll()
{
    if (DataGrid1->isHidden()) return;
    if (!context_.checkClassAccess(loaded_.classSec)) return;
    if (!ui::Messages::ask("Clear all cells. Are you sure....?", "Attention!")) return;
    QVariantMap zeros;
    // Columns are taken by position, at most seven of them, and the grid's size cuts the range
    // short: with 8 columns, 3 to 7 are cleared.
    for (int i = 3; i <= 9 && i < int(loaded_.columns.size()); ++i) zeros.insert(loaded_.columns[i].field, 0);
    const bool cleared = ui::guarded(kClearHeading, [&] {
        // One transaction spans all students, so a failure at any row keeps none of the zeros.
        db::Transaction t(context_.db());
        for (int r = 0; r < AdoOriginalMarks->recordCount(); ++r) {
            AdoOriginalMarks->moveTo(r);
            AdoOriginalMarks->updateFields(zeros);
        }
        t.commit();
    });
    if (!cleared) {
        // Nothing was kept: show the rows as stored.
        AdoOriginalMarks->cancelUpdate();
        ui::guarded(kClearHeading, [this] { AdoOriginalMarks->refresh(); });
        applyLayout();
    } else {
        // Every mark is cleared, those typed and not yet stored too.
        model_->dropHeld();
        // The zeros were written through the data control, not the model, so the view has to be
        // told of each row.
        for (int r = 0; r < AdoOriginalMarks->recordCount(); ++r) model_->rowChanged(r);
    }
    AdoOriginalMarks->moveFirst();
    // Back to the first student in the same column. With no current cell the column is -1, which
    // max() turns into 0.
    DataGrid1->setCurrentIndex(model_->index(0, std::max(0, DataGrid1->currentIndex().column())));
}

// Converts the class-section that was loaded, whatever the class list shows now.
void Form10::updateDatabase()
{
    if (!context_.checkClassAccess(loaded_.classSec)) return;
    if (!ui::storeOrDiscardWork(this)) return;   // the run works from the stored marks
    startConversionFor(context_, loaded_.classSec);
}

void Form10::printTable()
{
    if (DataGrid1->isHidden() || !loaded_.exam) return;
    if (!context_.checkClassAccess(loaded_.classSec)) return;
    if (!ui::storeOrDiscardWork(this)) return;   // the document shows the stored marks
    // What the grid shows of the stored rows: its visible columns, in order.
    QStringList fields, captions;
    // The two lists are filled together, so a caption and its field have the same position in
    // both.
    for (const GridColumn& c : loaded_.columns)
        if (!c.hidden) {
            fields << c.field;
            captions << c.caption;
        }
    ConsolidatedTable table;
    printing::SchoolParticulars school;
    // Both reads share one guard, so the document is built only when the marks and the school's
    // particulars have both arrived.
    if (!ui::guarded(kPrintHeading, [&] {
            table = readConsolidatedTable(context_.db(), loaded_.classSec, fields, captions);
            school = context_.school();
        }))
        return;
    // A formative load adds the slot code to the name; without it, two subjects of the same exam
    // would get the same one.
    consolidatedMarksDocument(school, loaded_.banner, table)
        .handOver("Consolidated Marks " + loaded_.classSec + " " + LoadedExam +
                  (cce::isFormative(*loaded_.exam) ? " " + cce::slotCode(loaded_.slot) : QString()));
    AdoOriginalMarks->moveFirst();
    DataGrid1->setCurrentIndex(model_->index(0, std::max(0, DataGrid1->currentIndex().column())));
}

void Form10::exportRegister()
{
    // The register covers the subject of a formative load, and only while the
    // lists still show that load: otherwise its student rows and its exam
    // groups could come from different choices.
    const bool shown = !DataGrid1->isHidden() && loaded_.exam && cce::isFormative(*loaded_.exam) &&
                       Combo1->currentText() == loaded_.classSec && Combo2->currentText() == LoadedExam &&
                       Combo3->currentText() == loaded_.subjectText;
    if (!shown) {
        ui::Messages::show("Select Class, Exam and Subject, then click \"Go\" first.", kSelectionTitle);
        return;
    }
    if (!context_.checkClassAccess(loaded_.classSec)) return;
    if (!ui::storeOrDiscardWork(this)) return;   // the register shows the stored marks
    const QString classSec = loaded_.classSec;
    const QString subjectText = loaded_.subjectText;
    RegisterInput input;
    // A failed read skips the workbook but still goes on to the reload below, which repeats the
    // same choice because the lists were just found to match the load.
    if (ui::guarded(kRegisterHeading, [&] { input = readRegisterInput(context_.db(), classSec, subjectText); }))
        subjectRegister(input).handOver("Subject Register " + classSec + " " + subjectText);
    // The screen ends on the exam and subject it showed, loaded afresh.
    go();
}

// The method is found by name at run time, so this code needs no header of that screen, but runFor
// must stay a slot or invokable method taking one QString; renaming it would still compile and the
// call would simply not happen. The direct connection runs it before this function returns.
void startConversionFor(const app::Context& context, const QString& classSec)
{
    QObject* form = context.openScreen ? context.openScreen(QStringLiteral("Form5")) : nullptr;
    if (form) QMetaObject::invokeMethod(form, "runFor", Qt::DirectConnection, Q_ARG(QString, classSec));
}

} // namespace marks
