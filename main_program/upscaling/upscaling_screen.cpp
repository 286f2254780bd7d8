/*
 * Shows one class-section's students one at a time and starts the upscaling for it. "Go" checks
 * the choice, loads the rows of three tables into three data controls and records the
 * class-section in loadedClass_, which stays empty while nothing is loaded. The labels are bound
 * to the co-scholastic rows, while the grid is computed from the grades and converted marks of the
 * student reached, so the three controls have to stand on the same row. After a run all three are
 * read again and the first student is shown.
 */
#include "upscaling/upscaling_screen.h"

#include "cce/field_names.h"
#include "cce/rounding.h"
#include "db/class_rows.h"
#include "app/class_combo.h"
#include "ui/binder.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/twips.h"
#include "ui/widgets.h"
#include "upscaling/upscaling_run.h"

#include <QHeaderView>
#include <algorithm>

namespace upscaling {

namespace {

const QString kCaption = QStringLiteral("Upscaling Grades");
const QString kGoHeading = QStringLiteral("Upscaling : Connect Class and Database");
const QColor kFrameColour(128, 128, 255);

// The work table's columns, as the grid shows them.
const QStringList kGridColumns = {"SNo",          "SubjectName",    "OriginalGP",    "Spare",
                                  "OverallMarks", "OverallSAMarks", "OverallFAMarks"};
// Counted from 0 in kGridColumns; it has to follow if the order of the columns changes.
constexpr int kSpareColumn = 3;

// Created without text: the binder fills these labels from the current record.
QLabel* valueLabel(QWidget* parent, const char* name, double l, double t, double w, double h, bool bold, bool centred)
{
    QLabel* x = ui::label(parent, name, QString(), l, t, w, h, {9.75, bold});
    x->setFrameShape(QFrame::Box);
    if (centred) x->setAlignment(Qt::AlignCenter);
    return x;
}

QLabel* captionLabel(QWidget* parent, const QString& name, const QString& text, double l, double t, double w, double h)
{
    QLabel* x = ui::label(parent, name, text, l, t, w, h, {9.75, false});
    x->setFrameShape(QFrame::Box);
    return x;
}

// A missing mark gives an empty cell, which keeps it apart from a stored 0.
QString shown(const std::optional<double>& v) { return v ? cce::decimalText(*v) : QString(); }

} // namespace

Form9::Form9(const app::Context& context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(kCaption);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    ui::sizeTw(this, 9915, 8040);
    ui::setScreenPoints(this, 8.25);

    // Frames first, so they stay behind the controls.
    Shape2 = ui::shape(this, "Shape2", 5640, 240, 4095, 615, kFrameColour);
    Shape1 = ui::shape(this, "Shape1", 6000, 1200, 3735, 1695, kFrameColour);

    Label1[9] = ui::titleBand(this, "Label1(9)", "Upscaling Grades [Class: 9-10]", 120, 240, 4695, 465, kFrameColour,
                              13.5, Qt::white, QFrame::Box);
    ui::shrinkToFit(Label1[9]);
    Label21 = ui::label(this, "Label21", "Class:", 5760, 360, 855, 255, {9.75, true});
    Combo1 = ui::classCombo(this, "Combo1", 6600, 360, 1455, 360, {9.75, true});
    Command10 = ui::button(this, "Command10", "Go", 8520, 360, 1095, 375);

    // The student panel.
    Label1[1] = captionLabel(this, "Label1(1)", "Roll No:", 120, 1200, 2475, 300);
    Label5 = valueLabel(this, "Label5", 2880, 1200, 795, 300, false, true);
    Label2 = captionLabel(this, "Label2", "Name of Student:", 120, 1680, 2475, 300);
    Label6 = valueLabel(this, "Label6", 2880, 1680, 2715, 300, true, false);
    Label3 = captionLabel(this, "Label3", "Total Grade Points:", 120, 2160, 2475, 300);
    Label7 = valueLabel(this, "Label7", 2880, 2160, 795, 300, false, true);
    Label4 = captionLabel(this, "Label4", "Upscaling done in:", 120, 2640, 2475, 300);
    Label8 = valueLabel(this, "Label8", 2880, 2640, 795, 300, true, true);
    Label9 = captionLabel(this, "Label9", "Subjects", 3840, 2640, 915, 300);
    Label19 = valueLabel(this, "Label19", 2880, 3120, 1155, 300, true, true);
    Label20 = valueLabel(this, "Label20", 4080, 3120, 1155, 300, true, true);

    // The legend of the allowance bands.
    Label11 = ui::label(this, "Label11", "Total Grade", 6120, 1320, 1695, 255, {8.25, true});
    Label12 = ui::label(this, "Label12", "Upscaling in Subject", 7800, 1320, 1815, 255, {8.25, true});
    Label13 = ui::label(this, "Label13", "53 - 65", 6120, 1800, 1335, 255);
    Label16 = ui::label(this, "Label16", "Upscaling in 2 subjects", 7800, 1800, 1815, 255);
    Label14 = ui::label(this, "Label14", "40 - 52", 6120, 2160, 1575, 255);
    // The band captions share one width, wide enough for the longest, so all
    // of them keep the legend's size.
    Label17 = ui::label(this, "Label17", "Upscaling in 1 subject", 7800, 2160, 1815, 255);
    Label15 = ui::label(this, "Label15", "Less than 40", 6120, 2520, 1575, 255);
    Label18 = ui::label(this, "Label18", "No upscaling needed", 7800, 2520, 1815, 255);
    for (QLabel* l : {Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label18}) ui::shrinkToFit(l, 6);

    Command2 = ui::button(this, "Command2", "<<", 2880, 3600, 400, 400);
    Command3 = ui::button(this, "Command3", "<", 3360, 3600, 400, 400);
    Command4 = ui::button(this, "Command4", ">", 3840, 3600, 400, 400);
    Command5 = ui::button(this, "Command5", ">>", 4320, 3600, 400, 400);
    for (QPushButton* b : {Command2, Command3, Command4, Command5}) ui::setPoints(b, 9.75, true);
    Command7 = ui::button(this, "Command7", "Upscale Grades", 2880, 4200, 1815, 375);
    ui::setPoints(Command7, 8.25, true);

    DataGrid1 = new QTableView(this);
    DataGrid1->setObjectName("DataGrid1");
    ui::placeTw(DataGrid1, 120, 4920, 9615, 2775);
    // Starts without rows and takes its number of columns from kGridColumns, so the headers and
    // the model cannot differ in width.
    AdoUpscale = new QStandardItemModel(0, int(kGridColumns.size()), this);
    AdoUpscale->setObjectName("AdoUpscale");
    AdoUpscale->setHorizontalHeaderLabels(kGridColumns);
    DataGrid1->setModel(AdoUpscale);
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->verticalHeader()->hide();
    // Must come after setModel(): the view has no columns to size or hide before it has a model.
    setGridColumns();

    // The data controls.
    const auto control = [this](const char* name) {
        auto* c = new db::DataControl(this);
        c->setObjectName(name);
        return c;
    };
    AdoCoScholasticGrades = control("AdoCoScholasticGrades");
    AdoConvertedMarks = control("AdoConvertedMarks");
    AdoGrades = control("AdoGrades");

    // The binder follows the co-scholastic rows alone. Values from the other two tables reach the
    // screen only through fillDataGrid().
    binder_ = new ui::Binder(AdoCoScholasticGrades, this);
    binder_->bind(Label5, "Roll");
    binder_->bind(Label6, "StudentName");
    binder_->bind(Label7, "TotalCoScholasticPoints");
    binder_->bind(Label8, "Upscale");
    binder_->bind(Label19, "UpSub1Name");
    binder_->bind(Label20, "UpSub2Name");

    connect(Command10, &QPushButton::clicked, this, &Form9::go);
    connect(Command2, &QPushButton::clicked, this, &Form9::moveFirst);
    connect(Command3, &QPushButton::clicked, this, &Form9::movePrevious);
    connect(Command4, &QPushButton::clicked, this, &Form9::moveNext);
    connect(Command5, &QPushButton::clicked, this, &Form9::moveLast);
    connect(Command7, &QPushButton::clicked, this, &Form9::upscaleGrades);

    // Opening: the class list, then only the class choice is shown.
    try {
        // An exception here does not leave the constructor: the form still opens, with the panel
        // hidden and "Go" as its default button.
        fillClassList();
    } catch (...) {
    }
    hidePanel();
    ui::setDefaultButton(this, Command10);
}

void Form9::fillClassList()
{
    // The secondary list of the CCE type, of which only classes 9 and 10 stay
    // (in slot order); a class teacher of another class is refused here.
    app::ClassList list = context_.classes(app::ClassGroup::ByCceType);
    QStringList kept;
    for (const QString& name : list.names)
        if (isUpscaledClass(name)) kept << name;
    list.names = kept;
    // Applies to a list locked to a class that the filter has just removed: a teacher locked to a
    // class-section of class 8 gets "--" and is refused. A list already refused keeps its state,
    // and one that is not locked only becomes shorter.
    if (list.locked && !list.refused && !kept.contains(list.current)) {
        list.current = QStringLiteral("--");
        list.refused = true;
    }
    app::fillClassCombo(Combo1, list, [this] { context_.refuse(); });
}

void Form9::setPanelVisible(bool visible)
{
    // The title, the class list, "Go" and their frame are left out, so a class can still be chosen
    // while the panel is hidden. A new control of the student panel has to be added here, or it
    // would show before a class is loaded.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Label1[1], Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label11, Label12, Label13,
             Label14, Label15, Label16, Label17, Label18, Label19, Label20, Command2, Command3, Command4, Command5,
             Command7, DataGrid1, Shape1})
        w->setVisible(visible);
}

void Form9::hidePanel() { setPanelVisible(false); }
void Form9::showPanel() { setPanelVisible(true); }

void Form9::setGridColumns()
{
    // One width in twips for each entry of kGridColumns; the loop runs over the columns, so a
    // shorter array would be read past its end. Spare is hidden but kept in the model, so the
    // column numbers still match the work table.
    const double widths[] = {500, 1600, 1700, 1700, 1700, 1700, 1700};
    for (int c = 0; c < int(kGridColumns.size()); ++c) DataGrid1->setColumnWidth(c, ui::tw(widths[c]));
    DataGrid1->setColumnHidden(kSpareColumn, true);
}

bool Form9::mayUpscale(const QString& classSec)
{
    // Access comes before the class rule, so a user without access to the class-section does not
    // get the message about classes 9 and 10.
    if (!context_.checkClassAccess(classSec)) return false;
    if (isUpscaledClass(classSec)) return true;
    ui::Messages::show(notUpscaledClassMessage(classSec), kNotUpscaledClassTitle);
    return false;
}

void Form9::unload()
{
    hidePanel();
    // While this is empty, upscaleGrades() and fillDataGrid() do nothing, so a "Go" that fails
    // halfway cannot leave the former class-section open to upscaling.
    loadedClass_.clear();
    AdoUpscale->removeRows(0, AdoUpscale->rowCount());
}

void Form9::go()
{
    const QString cls = Combo1->currentText();
    if (cls.isEmpty()) {
        ui::Messages::show(QStringLiteral("Select the class first."), QStringLiteral("Select Class"));
        return;
    }
    // Both early returns come before unload(), so an empty or refused choice leaves the
    // class-section already on the screen as it is.
    if (!mayUpscale(cls)) return;
    unload();
    db::Database& d = context_.db();
    if (!ui::loadClassRows(*AdoCoScholasticGrades, d, QStringLiteral("CoScholasticGrades"), cls, kGoHeading)) {
        ui::Messages::show(QStringLiteral("No student record found for the Class : ") + cls,
                           QStringLiteral("Information"));
        return;
    }
    // The three tables are shown side by side: they must hold the same
    // students in the same order.
    QString outOfStep;
    // Rows that do not match end the lambda in the normal way, so the text in outOfStep tells of
    // them and has to be tested before the result of guarded().
    const bool loaded = ui::guarded(kGoHeading, [&] {
        try {
            // Called only for its check: no columns are asked for and the rows returned are
            // dropped.
            db::readStudentRows(d,
                                {{QStringLiteral("CoScholasticGrades"), {}},
                                 {QStringLiteral("ConvertedMarks"), {}},
                                 {QStringLiteral("Grades"), {}}},
                                cls);
        } catch (const db::RowsOutOfStep& e) {
            outOfStep = e.description();
            return;
        }
        const db::ClassDetailsRow row = db::readClassDetails(d, cls);
        // Thrown as a database error so that missing class details leave the load by the same path
        // as a failed read.
        if (!row.found)
            throw db::Error(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
        // The grid uses these names until the next "Go", whereas the run reads the class details
        // afresh.
        for (int k = 1; k <= kSlots; ++k)
            subjects_[k - 1] = row.value(cce::classdetails::subject(k)).toString();
        ui::openClassRows(*AdoConvertedMarks, d, QStringLiteral("ConvertedMarks"), cls);
        ui::openClassRows(*AdoGrades, d, QStringLiteral("Grades"), cls);
    });
    if (!outOfStep.isEmpty()) {
        ui::Messages::show(outOfStep, QStringLiteral("Attention"));
        return;
    }
    if (!loaded) return;
    // Set only once all three tables are open, which makes it the sign that the screen holds a
    // complete class-section.
    loadedClass_ = cls;
    showPanel();
    binder_->show();
}

// Reached from the four move buttons and, through moveFirst(), after a run. It ranks with the
// rules' own rankSubjects(), so the order shown is the order in which subjects are considered for
// raising.
void Form9::fillDataGrid()
{
    // Cleared before the checks, so an early return leaves an empty grid and not the lines of the
    // student shown before.
    AdoUpscale->removeRows(0, AdoUpscale->rowCount());
    if (loadedClass_.isEmpty() || AdoGrades->bof() || AdoGrades->eof() || AdoConvertedMarks->bof() ||
        AdoConvertedMarks->eof())
        return;
    // The stored values of the student reached: ranked and shown, never stored.
    std::vector<SubjectLine> lines;
    for (int k = 1; k <= kMainSubjects; ++k) {
        SubjectLine l;
        l.slot = k;
        l.name = subjects_[k - 1];
        // Rounded and limited as the run does it: 6.5 becomes 6, 7.5 becomes 8, and 150 becomes
        // 99, still outside the 3 to 9 that may be raised. A missing point stays without a value
        // and shows as an empty cell.
        if (const auto gp = storedNumber(AdoGrades->field(cce::grades::gradePoint(k))))
            l.gradePoint = int(std::clamp(cce::roundHalfEven(*gp, 0), -99.0, 99.0));
        // The marks are brought to one decimal before they are ranked: 62.44 and 62.36 both become
        // 62.4, so between equal grade points the summative mark decides.
        const auto mark = [&](cce::Family f) -> std::optional<double> {
            const std::optional<double> v = storedNumber(AdoConvertedMarks->field(cce::converted::column(f, k)));
            if (!v) return std::nullopt;
            return workTableMark(*v);
        };
        l.overall = mark(cce::Family::Overall);
        l.summative = mark(cce::Family::SATotal);
        l.formative = mark(cce::Family::FATotal);
        lines.push_back(l);
    }
    // Rows appear in ranking order while the first column keeps the slot number, so that column
    // need not run from 1 to 5.
    for (const SubjectLine& l : rankSubjects(lines)) {
        QList<QStandardItem*> row;
        // The cells follow the order of kGridColumns, with an empty item holding the place of the
        // hidden Spare column.
        row << new QStandardItem(QString::number(l.slot)) << new QStandardItem(l.name)
            << new QStandardItem(l.gradePoint ? QString::number(*l.gradePoint) : QString())
            << new QStandardItem(QString()) << new QStandardItem(shown(l.overall))
            << new QStandardItem(shown(l.summative)) << new QStandardItem(shown(l.formative));
        for (int c = 0; c < row.size(); ++c)
            row[c]->setTextAlignment(c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        // The model takes ownership of the items, so nothing is deleted here.
        AdoUpscale->appendRow(row);
    }
    setGridColumns();
}

void Form9::moveFirst()
{
    // Moving all three controls before the grid is filled keeps marks and grades of one student
    // together. It relies on the check in go() that the tables hold the same students in the same
    // order.
    for (db::DataControl* c : {AdoCoScholasticGrades, AdoConvertedMarks, AdoGrades}) c->moveFirst();
    fillDataGrid();
}

void Form9::movePrevious()
{
    // At position 0 the control stays where it is, so "<" on the first student does not move
    // before the first record.
    for (db::DataControl* c : {AdoCoScholasticGrades, AdoConvertedMarks, AdoGrades})
        if (c->position() > 0) c->movePrevious();
    fillDataGrid();
}

void Form9::moveNext()
{
    // With 30 students the positions run from 0 to 29: from 28 the control still moves, at 29 it
    // stays on the last student.
    for (db::DataControl* c : {AdoCoScholasticGrades, AdoConvertedMarks, AdoGrades})
        if (c->position() < c->recordCount() - 1) c->moveNext();
    fillDataGrid();
}

void Form9::moveLast()
{
    for (db::DataControl* c : {AdoCoScholasticGrades, AdoConvertedMarks, AdoGrades}) c->moveLast();
    fillDataGrid();
}

void Form9::upscaleGrades()
{
    // The run works on the class-section "Go" loaded, if the user still may.
    if (loadedClass_.isEmpty() || !mayUpscale(loadedClass_)) return;
    Outcome outcome;
    try {
        // The argument is the class-section that was loaded, so a different choice in the list has
        // no effect until "Go" is pressed.
        outcome = upscaleClassSection(context_.db(), loadedClass_);
    } catch (const RunFailure& f) {
        // The heading names the step that failed. The screen is not reloaded, since the run kept
        // none of its changes.
        ui::showErrorBox(f.heading(), f.number(), f.description());
        return;
    }
    // Refused and NoStudents are handled alike, because each brings its own message and title and
    // has changed nothing.
    if (outcome.kind != Outcome::Kind::Upscaled) {
        ui::Messages::show(outcome.message, outcome.title);
        return;
    }
    // The screen shows what was stored, from the first student.
    const bool reloaded = ui::guarded(kRunHeading, [&] {
        // The run does not write ConvertedMarks, but its control is refreshed with the other two
        // so that all three start again from the same state.
        for (db::DataControl* c : {AdoCoScholasticGrades, AdoConvertedMarks, AdoGrades}) c->refresh();
    });
    // The first student is also the one whose subjects the run leaves in the work table. The
    // completion message below does not depend on the reload, because the results are already
    // committed.
    if (reloaded) moveFirst();
    ui::Messages::show(kCompletedMessage, kCompletedTitle);
}

} // namespace upscaling
