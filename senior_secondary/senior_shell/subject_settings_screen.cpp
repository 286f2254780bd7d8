/*
 * Shows the class-11 subjects one at a time in edit boxes above a read-only grid, both fed by one
 * data control. A binder fills the boxes from the current row, and mode_ tells a stored subject
 * from a new one, which lives in the boxes alone while the control stands past its last row. Moves
 * by navigator, grid or Add Subject, and closing the window, first pass through save(false) or
 * leaveNewSubject(). A change of current row comes back through the control's currentChanged
 * signal, which ends adding and marks the grid.
 */
#include "senior_shell/subject_settings_screen.h"

#include "cce/numbers.h"
#include "cce/rounding.h"
#include "db/database.h"
#include "senior_shell/senior_database.h"
#include "ui/binder.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/twips.h"
#include "ui/typed_work.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace senior {

namespace {
const char* kOpenHeading = "Subject Names : Open";
const char* kSaveHeading = "Subject Names : Save";
const char* kDeleteHeading = "Subject Names : Delete Subject";
} // namespace

frmSubjectSettings11::frmSubjectSettings11(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmSubjectSettings11");
    setWindowTitle("Subject Settings");
    ui::sizeTw(this, 9360, 7560);
    QWidget* w = this;

    Label7 = ui::label(w, "Label7", "Subject Names and Marks : Class 11 ", 120, 120, 9120, 375, {13.5, true});
    Label7->setAlignment(Qt::AlignCenter);
    auto row = [](int k) { return 720.0 + 420.0 * k; };
    Label1 = ui::label(w, "Label1", "Subject ID:", 240, row(0) + 30, 3540, 285);
    Text1 = ui::lineEdit(w, "Text1", 3840, row(0), 1200, 330);
    Label2 = ui::label(w, "Label2", "Subject Name:", 240, row(1) + 30, 3540, 285);
    Text2 = ui::lineEdit(w, "Text2", 3840, row(1), 3180, 330);
    Label3 = ui::label(w, "Label3", "Theory Marks:", 240, row(2) + 30, 3540, 285);
    Text3 = ui::lineEdit(w, "Text3", 3840, row(2), 1200, 330);
    Label4 = ui::label(w, "Label4", "Practical / Project Marks:", 240, row(3) + 30, 3540, 285);
    Text4 = ui::lineEdit(w, "Text4", 3840, row(3), 1200, 330);
    Label5 = ui::label(w, "Label5", "Total Marks:", 240, row(4) + 30, 3540, 285);
    Text5 = ui::lineEdit(w, "Text5", 3840, row(4), 1200, 330);
    // The total is worked out in save() from the theory and practical marks, so it is not typed.
    Text5->setReadOnly(true);
    Label6 = ui::label(w, "Label6", "Seperate pass in practical needed...?", 240, row(5) + 30, 3540, 285);
    ui::shrinkToFit(Label6);
    Combo1 = ui::comboBox(w, "Combo1", {"Yes", "No"}, 3840, row(5), 1200, 330);

    Command1 = ui::button(w, "Command1", "Add Subject", 7200, row(0), 1800, 375);
    Command5 = ui::button(w, "Command5", "Edit Subject", 7200, row(1), 1800, 375);
    Command2 = ui::button(w, "Command2", "Delete Subject", 7200, row(2), 1800, 375);
    Command3 = ui::button(w, "Command3", "Save", 7200, row(3), 1800, 375);
    Command4 = ui::button(w, "Command4", "Show in DataGrid", 7200, row(4), 1800, 375);
    Command4->hide();

    AdoSubjectSettings11 = new db::DataControl(this);
    AdoSubjectSettings11->setObjectName("AdoSubjectSettings11");
    navigator = new ui::RecordNavigator(AdoSubjectSettings11, w);
    navigator->setObjectName("AdoSubjectSettings11Bar");
    // The navigator asks this before it moves, because the data control's leave check covers
    // stored subjects only.
    navigator->setBeforeMove([this] { return leaveNewSubject(); });
    ui::placeTw(navigator, 6840, row(5), 2400, 360);

    DataGrid1 = new QTableView(w);
    DataGrid1->setObjectName("DataGrid1");
    ui::placeTw(DataGrid1, 240, 3420, 8880, 3960);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    connect(Command1, &QPushButton::clicked, this, &frmSubjectSettings11::addSubject);
    connect(Command5, &QPushButton::clicked, this, &frmSubjectSettings11::editSubject);
    connect(Command2, &QPushButton::clicked, this, &frmSubjectSettings11::deleteSubject);
    connect(Command3, &QPushButton::clicked, this, [this] { save(); });
    connect(Command4, &QPushButton::clicked, this, &frmSubjectSettings11::showInGrid);

    // This has to follow the connections above, because open() fills the grid by clicking the
    // hidden Command4. The boxes then stay disabled until Add Subject or Edit Subject.
    open();
    setBoxesEnabled(false);
    // Closing stores a subject being added or edited as Save does; a new
    // subject with nothing typed yet is only dropped.
    const auto typedWork = [this] {
        db::DataControl& c = *AdoSubjectSettings11;
        // Past the last row the control has no record that could be dirty, so the boxes are looked
        // at instead.
        if (mode_ == Mode::Adding && c.eof()) return startedNewSubject();
        return c.isDirty();
    };
    // The first function answers whether the window may close: yes when nothing is typed or the
    // store succeeds. The second throws the work away, and the third tells whether there is any.
    ui::setTypedWork(
        this, [this, typedWork] { return !typedWork() || save(false); },
        [this] {
            AdoSubjectSettings11->cancelUpdate();
            mode_ = Mode::Browsing;
        },
        typedWork);
}

// Answers true at once when no new subject is being added, when the control stands on a real row,
// or when nothing has been entered.
bool frmSubjectSettings11::leaveNewSubject()
{
    // A new subject stands after the last row, in the boxes alone: the data
    // control has nothing of it to store on a move.
    if (mode_ != Mode::Adding || !AdoSubjectSettings11->eof() || !startedNewSubject()) return true;
    return ui::storeOrDiscardWork([this] { return save(false); }, [this] { return startedNewSubject(); },
                                  [this] { dropNewSubject(); });
}

void frmSubjectSettings11::dropNewSubject()
{
    // The control still stands after the last row, so showing its record again empties the boxes.
    mode_ = Mode::Browsing;
    binder_->show();
    setBoxesEnabled(false);
    Command2->setEnabled(true);
}

void frmSubjectSettings11::showCurrentInGrid()
{
    // Until showInGrid() has set the model, the view has no selection model to work with.
    if (!DataGrid1->model() || !DataGrid1->selectionModel()) return;
    const int p = AdoSubjectSettings11->position();
    if (p >= 0 && p < AdoSubjectSettings11->recordCount())
        DataGrid1->selectRow(p);
    else
        DataGrid1->clearSelection();
}

// Text5 is left out because it is calculated. The combo box counts as untouched when empty, which
// is how addSubject() leaves it.
bool frmSubjectSettings11::startedNewSubject() const
{
    for (const QLineEdit* b : {Text1, Text2, Text3, Text4})
        if (!b->text().isEmpty()) return true;
    return !Combo1->currentText().isEmpty();
}

void frmSubjectSettings11::open()
{
    // The control is detached first, so that after a failed opening it has no database.
    // addSubject(), deleteSubject() and save() test for exactly that.
    AdoSubjectSettings11->setDatabase(nullptr);
    ui::guarded(kOpenHeading, [&] {
        AdoSubjectSettings11->setDatabase(&database());
        AdoSubjectSettings11->setTable("SubjectSettings11", {}, {}, "SubjectName ASC, rowid ASC");
        AdoSubjectSettings11->refresh();
    });
    binder_ = new ui::Binder(AdoSubjectSettings11, this);
    binder_->bind(Text1, "SubID");
    binder_->bind(Text2, "SubjectName");
    binder_->bind(Text3, "TheoryMarks");
    binder_->bind(Text4, "PracticalMarks");
    binder_->bind(Text5, "TotalMarks");
    binder_->bind(Combo1, "PRPassNeeded");
    binder_->show();
    // Leaving a subject with edits runs Save's checks; a refused check keeps
    // the subject shown. A new subject is left through leaveNewSubject.
    AdoSubjectSettings11->setLeaveCheck([this] { return save(false); });
    // Adding ends as soon as the control stands on a real row. That happens on a move, but also
    // while save() is writing the new row, so save() has to look at mode_ again afterwards.
    connect(AdoSubjectSettings11, &db::DataControl::currentChanged, this, [this] {
        if (mode_ == Mode::Adding && !AdoSubjectSettings11->eof()) {
            mode_ = Mode::Browsing;
            setBoxesEnabled(false);
            Command2->setEnabled(true);
        }
        showCurrentInGrid();
    });
    Command4->click();
}

void frmSubjectSettings11::showInGrid()
{
    // Model and connections are made once. setModel() comes before the connections because it
    // gives the view a new selection model, and signals of an earlier one would not be heard.
    if (!model_) {
        model_ = new db::DataControlModel(AdoSubjectSettings11, this);
        DataGrid1->setModel(model_);
        // The row marked (by a click or a key) is the row chosen; a refused
        // move marks again the row the boxes show.
        connect(DataGrid1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
            const QModelIndexList marked = DataGrid1->selectionModel()->selectedRows();
            const int p = AdoSubjectSettings11->position();
            // With the boxes on row 2 and a click on row 5, the control moves to 5 and the handler
            // is done. If either step refuses, the code goes on and marks row 2 again. A mark
            // already on the control's row causes no move, which ends the round when
            // showCurrentInGrid() triggers this handler itself.
            if (marked.size() == 1 && marked[0].row() != p && leaveNewSubject() &&
                AdoSubjectSettings11->moveTo(marked[0].row()))
                return;
            const bool onRow = p >= 0 && p < AdoSubjectSettings11->recordCount();
            // On a real row exactly that row must be marked, and past the end none. The grid is
            // touched only when it differs, since each change of marking runs this handler again.
            if (onRow ? marked.size() != 1 || marked[0].row() != p : !marked.isEmpty()) showCurrentInGrid();
            // The new subject kept: the grid stands where it stood.
            if (!onRow && before_.isValid() && DataGrid1->currentIndex() != before_)
                DataGrid1->selectionModel()->setCurrentIndex(before_, QItemSelectionModel::NoUpdate);
        });
        // The cell is kept as a persistent index, so it follows its row when rows are inserted or
        // removed and becomes invalid when the row goes.
        connect(DataGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex&, const QModelIndex& previous) { before_ = previous; });
    }
    const QChar cr('\n');
    model_->setColumns({{"SubID", "Sub ID"},
                        {"SubjectName", QString("Subject") + cr + "Name"},
                        {"TheoryMarks", QString("Theory") + cr + "Marks"},
                        {"PracticalMarks", QString("Practical") + cr + "Marks"},
                        {"TotalMarks", QString("Total ") + cr + "Marks"},
                        {"PRPassNeeded", QString("Pract Pass") + cr + "Needed"}});
    // The widths are in twips and in the order of the columns above: 700 for the id, 2500 for the
    // name. A column added there needs a width here and a higher loop limit.
    const int widths[] = {700, 2500, 1000, 1000, 1000, 1000};
    for (int c = 0; c < 6; ++c) DataGrid1->setColumnWidth(c, ui::tw(widths[c]));
    DataGrid1->horizontalHeader()->setMinimumHeight(ui::tw(500));
    // With no subjects the control is at its end and there is no row to mark.
    if (!AdoSubjectSettings11->eof()) DataGrid1->selectRow(AdoSubjectSettings11->position());
}

void frmSubjectSettings11::setBoxesEnabled(bool enabled)
{
    for (QWidget* b : std::initializer_list<QWidget*>{Text1, Text2, Text3, Text4, Text5, Combo1}) b->setEnabled(enabled);
}

void frmSubjectSettings11::addSubject()
{
    // The new subject stands after the last row until Save stores it; the
    // boxes show it empty. Edits of the shown subject go through Save's checks.
    db::DataControl& c = *AdoSubjectSettings11;
    // Without a database the opening failed, and there is nothing to add to.
    if (c.database() == nullptr) return;
    if (!leaveNewSubject()) return;
    // Two steps lead past the end: with 12 subjects, moveLast() goes to position 11 and moveNext()
    // beyond it. When either is refused, the method stops before the mode or the boxes change.
    if (!c.isEmpty() && !c.eof()) {
        if (!c.moveLast()) return;
        if (!c.moveNext()) return;
    }
    // The mode is set only after the moves, because the currentChanged handler turns Adding back
    // to Browsing on every real row that becomes current.
    mode_ = Mode::Adding;
    binder_->show();
    // The empty choice makes startedNewSubject() find nothing entered, and save() refuses it until
    // Yes or No is picked.
    ui::showInList(Combo1, {});
    Command2->setEnabled(false);
    Command3->setEnabled(true);
    setBoxesEnabled(true);
    Text1->setFocus();
}

void frmSubjectSettings11::editSubject()
{
    // Adding must survive here, since save() inserts a row in that mode and updates the current
    // one in the others.
    if (mode_ != Mode::Adding) mode_ = Mode::Editing;
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    Command3->setEnabled(true);
    setBoxesEnabled(true);
    Text1->setFocus();
}

void frmSubjectSettings11::deleteSubject()
{
    if (!ui::Messages::ask("Delete current subject. Are you sure.....?", "Attention")) return;
    db::DataControl& c = *AdoSubjectSettings11;
    const bool deleted = ui::guarded(kDeleteHeading, [&] {
        // Throwing inside the guarded block sends a missing row the same way as a database
        // failure: it is reported under the delete heading and the success message is skipped.
        if (c.database() == nullptr || c.bof() || c.eof())
            throw db::Error(3021, "Either BOF or EOF is True, or the current record has been deleted.");
        // Unsaved edits of the row are dropped before it is deleted, as they have no further use.
        c.cancelUpdate();
        db::Transaction t(*c.database());
        c.deleteCurrent();
        t.commit();
    });
    if (!deleted) return;
    ui::Messages::show("Current subject deleted successfully.", "Record Deleted");
}

// Returns true only when the subject was stored. A new subject is checked and then inserted, while
// a stored one is checked inside ui::storeRow and then has its fields set. With `confirm` false
// the method stops after the store, leaving the buttons and boxes to the caller's move.
bool frmSubjectSettings11::save(bool confirm)
{
    db::DataControl& c = *AdoSubjectSettings11;
    QStringList refusals;
    QVariantMap values;
    // Steps 1 to 3 change the boxes whatever the checks find; the checks
    // then say what refuses the save. A subject being edited is checked as
    // it now stands (what another window stored meanwhile, with what was
    // typed here).
    const auto check = [&] {
        refusals.clear();
        // Theory "100" with an empty practical box becomes 100 and "0", so the total is 100, the
        // combo box turns to "No" and the marks pass. Theory "70" with practical "20" gives 90 and
        // is refused.
        const std::optional<double> theory = cce::strictNumber(Text3->text());
        if (Text4->text().isEmpty()) Text4->setText("0");
        const std::optional<double> practical = cce::strictNumber(Text4->text());
        if (theory && practical) Text5->setText(cce::decimalText(*theory + *practical));
        if (practical && *practical == 0) ui::showInList(Combo1, "No");
        if (Text1->text().size() != 3) refusals << "Length of Subject ID should be of 3 numerical digits.";
        if (Text2->text().isEmpty()) refusals << "Please enter subject name.";
        // Testing for a missing number first keeps the empty optional from being read. Refusals
        // are collected rather than returned one by one, so an unreadable theory mark brings both
        // this message and the next.
        if (!theory || *theory <= 0) refusals << "Please enter marks for THEORY part of the subject.";
        if (!theory || !practical || *theory + *practical != 100)
            refusals << "Total of Theory and Practical or Project must be 100 marks.";
        if (Combo1->currentText() != "Yes" && Combo1->currentText() != "No")
            refusals << "Is it necessary to pass in Practical or Project seperately. Select Yes or No.";
        if (!refusals.isEmpty()) return false;
        // Both numbers exist at this point, because a missing one has already added a refusal.
        values = {{"SubID", Text1->text()},          {"SubjectName", Text2->text()},
                  {"TheoryMarks", *theory},           {"PracticalMarks", *practical},
                  {"TotalMarks", *theory + *practical}, {"PRPassNeeded", Combo1->currentText()}};
        return true;
    };
    const auto refused = [&] {
        for (const QString& r : refusals) ui::Messages::show(r, "Attention");
        ui::Messages::show("Error in subject entry. Subject details could not be saved.", "Sorry");
    };
    bool stored;
    if (mode_ == Mode::Adding) {
        if (!check()) {
            refused();
            return false;
        }
        // The cell is noted before the insert changes the rows. Afterwards only its row and column
        // numbers are used, to build a fresh index.
        const QModelIndex gridAt = DataGrid1->currentIndex();
        stored = ui::guarded(kSaveHeading, [&] {
            if (c.database() == nullptr) throw db::Error(-1, "The subject settings could not be opened.");
            db::Transaction t(*c.database());
            c.addRow(values);
            t.commit();
        });
        // A new subject the file did not take (its commit refused) is still
        // being added: the row shown for it while it was written is gone
        // again, and the grid stands where it stood.
        if (!stored && mode_ != Mode::Adding) {
            // This takes back what the currentChanged handler did while the new row was current,
            // so the typed subject can be corrected and saved again.
            mode_ = Mode::Adding;
            Command2->setEnabled(false);
            Command3->setEnabled(true);
            setBoxesEnabled(true);
            if (gridAt.isValid() && DataGrid1->selectionModel())
                DataGrid1->selectionModel()->setCurrentIndex(model_->index(gridAt.row(), gridAt.column()),
                                                             QItemSelectionModel::NoUpdate);
        }
    } else {
        bool checked = true;
        stored = ui::storeRow(c, kSaveHeading, [&] {
            checked = check();
            // The exception leaves storeRow before any field is set. `checked` then tells a
            // refused check, whose messages are still to be shown, from a failed store.
            if (!checked) throw ui::SaveRefused();
            for (auto it = values.begin(); it != values.end(); ++it) c.setField(it.key(), it.value());
        });
        if (!checked) refused();
    }
    if (!stored) return false;
    // The grid is told to redraw the stored row.
    if (model_) model_->rowChanged(c.position());
    if (!confirm) return true;
    mode_ = Mode::Browsing;
    ui::Messages::show("Subject details were saved successfully.", "Congratulation");
    Command2->setEnabled(true);
    Command1->setEnabled(true);
    Command3->setEnabled(false);
    setBoxesEnabled(false);
    // The boxes are filled again from the record, so they show what was stored.
    binder_->show();
    return true;
}

} // namespace senior
