/*
 * Lets the user choose a class section and stream, step through the matching class 11 students and
 * enter up to three misc subjects with two term marks each. go() points AdoStudentProfile11 at the
 * filtered profile table, and the binders tie its fields to the boxes. The Save button and leaving
 * an edited student both end in storeChecked(), which checks the boxes and then writes subjects,
 * marks, totals and subject count together. loaded_, classNo_ and stream_ describe the last
 * selection that opened, and save() and exportToWord() do nothing until there is one.
 */
#include "senior_marks/misc_marks_screen.h"

#include "senior_marks/marks_rules.h"
#include "senior_marks/misc_marks_rules.h"
#include "senior_shell/senior_database.h"
#include "senior_students/senior_tables.h"
#include "ui/binder.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/navigator.h"
#include "ui/record_screen.h"
#include "ui/twips.h"
#include "ui/typed_work.h"
#include "ui/widgets.h"

#include <QSignalBlocker>
#include <algorithm>

namespace senior {

namespace {
// The columns of slot m (1-3): Term-1, Term-2, total.
QString termColumn(int m, int part)
{
    // `part` counts from 0 while `m` counts from 1: termColumn(2, 2) gives "MiscSub2Total".
    static const char* const parts[] = {"T1", "T2", "Total"};
    return QString("MiscSub%1%2").arg(m).arg(parts[part]);
}
} // namespace

frmMiscSubjectMarksEntry11::frmMiscSubjectMarksEntry11(app::Context context, QWidget* parent)
    : QWidget(parent), context_(context.database ? std::move(context) : classContext(11))
{
    setObjectName("frmMiscSubjectMarksEntry11");
    setWindowTitle("Form1");
    ui::sizeTw(this, 8880, 5700);
    QWidget* w = this;

    Label13 = ui::label(w, "Label13", "Misc Subject Marks Entry [Class 11]", 120, 120, 8640, 375, {12, true});
    Label13->setAlignment(Qt::AlignCenter);
    // The caption names the form, not the screen: questions name it by this heading.
    ui::setHeading(this, Label13->text());
    ui::label(w, "Label17", "Select Class:", 240, 690, 1200, 285);
    Combo4 = ui::comboBox(w, "Combo4", classSections(11), 1440, 660, 1200, 330);
    ui::label(w, "Label18", "Select Stream:", 2880, 690, 1320, 285);
    Combo5 = ui::comboBox(w, "Combo5", {"Science", "Commerce", "Humanities"}, 4200, 660, 1680, 330);
    Command3 = ui::button(w, "Command3", "GO", 6120, 630, 1080, 390);
    Command4 = ui::button(w, "Command4", "Show Hide", 7320, 630, 1320, 390);
    // Not added to panel_, so showHide() does not bring it back; go() calls showHide() itself.
    Command4->hide();

    // Makes a caption with a locked box 60 units to its right and adds both to panel_, so that
    // they appear and vanish with the rest. The box is locked because these details are only shown
    // here, not edited.
    auto identity = [&](const char* lab, const QString& caption, const char* name, double l, double t, double lw,
                        double bw, bool centred) {
        QLabel* x = ui::label(w, lab, caption, l, t, lw, 330);
        ui::setGround(x, Qt::white);
        x->setFrameShape(QFrame::Box);
        x->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QLineEdit* e = ui::lockedBox(w, name, l + lw + 60, t, bw, 330, centred);
        panel_ << x << e;
        return e;
    };
    Text9 = identity("Label2", "Student Name:", "Text9", 240, 1260, 1440, 2760, false);
    Text10 = identity("Label19", "Adm. No:", "Text10", 240, 1680, 1440, 2760, true);
    Text8 = identity("Label1_1", "Roll No:", "Text8", 240, 2100, 1440, 2760, true);
    Text2 = identity("Label3", "Class:", "Text2", 4680, 1260, 1320, 2580, true);
    Text5 = identity("Label1_0", "Stream:", "Text5", 4680, 1680, 1320, 2580, true);
    Text6 = identity("Label1_2", "Class Name:", "Text6", 4680, 2100, 1320, 2580, true);

    auto heading = [&](const char* name, const QString& text, double l, double width) {
        QLabel* x = ui::label(w, name, text, l, 2640, width, 285, {0, true});
        x->setAlignment(Qt::AlignCenter);
        panel_ << x;
    };
    heading("Label8", "Misc Subjects", 240, 3000);
    heading("Label4", "Term-1 Marks", 3360, 1680);
    heading("Label5", "Term-2 Marks", 5100, 1680);
    heading("Label6", "Total Marks", 6840, 1800);
    for (int m = 0; m < 3; ++m) {
        const double t = 3000 + 450 * m;
        subjects[m] = ui::comboBox(w, QString("Combo%1").arg(m + 1), {}, 240, t, 3000, 345);
        panel_ << subjects[m];
        for (int p = 0; p < 3; ++p) {
            // Names and indexes run slot by slot: for m = 1 and p = 2 the box is Text18, kept at
            // markBoxes[5].
            const QString name = QString("Text%1").arg(13 + 3 * m + p);
            const double l = 3600 + 1740 * p;
            // The third box of a slot is the total. It is locked because storeChecked() works it
            // out from the two terms.
            QLineEdit* box = p == 2 ? ui::lockedBox(w, name, l, t, 1200, 345) : ui::lineEdit(w, name, l, t, 1200, 345);
            if (p < 2) {
                box->setAlignment(Qt::AlignCenter);
                // Digits and one decimal point; anything else is refused with a beep.
                ui::acceptNumbersOnly(box, QString());
            }
            markBoxes[3 * m + p] = box;
            panel_ << box;
        }
    }
    QLabel* maxCaption = ui::label(w, "Label7", "Max. Marks for a Term:", 240, 4500, 2280, 285);
    Label10 = ui::label(w, "Label10", "0", 2580, 4470, 840, 330, {0, true});
    Label10->setAlignment(Qt::AlignCenter);
    Command1 = ui::button(w, "Command1", "Save", 4560, 4440, 1800, 420);
    Command2 = ui::button(w, "Command2", "Export to Word", 6480, 4440, 2160, 420);
    panel_ << maxCaption << Label10 << Command1 << Command2;

    AdoStudentProfile11 = new db::DataControl(this);
    AdoStudentProfile11->setObjectName("AdoStudentProfile11");
    AdoSettings11 = new db::DataControl(this);
    AdoSettings11->setObjectName("AdoSettings11");
    navigator = new ui::RecordNavigator(AdoStudentProfile11, w);
    navigator->setObjectName("AdoStudentProfile11Bar");
    ui::placeTw(navigator, 2040, 5100, 4800, 360);
    panel_ << navigator;
    // Opened: the heading, the selection row and "GO" only.
    for (QWidget* x : std::as_const(panel_)) x->hide();

    // setTabOrder() links two widgets at a time, so `previous` carries the end of the chain from
    // one call to the next. The calls below must follow the order in which the focus is to move.
    QWidget* previous = Combo4;
    auto chain = [&](QWidget* x) {
        setTabOrder(previous, x);
        previous = x;
    };
    for (QWidget* x : {static_cast<QWidget*>(Combo5), static_cast<QWidget*>(Command3), static_cast<QWidget*>(Text9),
                       static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text10), static_cast<QWidget*>(Text5),
                       static_cast<QWidget*>(Text8), static_cast<QWidget*>(Text6)})
        chain(x);
    for (int m = 0; m < 3; ++m) {
        chain(subjects[m]);
        for (int p = 0; p < 3; ++p) chain(markBoxes[3 * m + p]);
    }
    chain(Command1);
    chain(Command2);

    // The boxes follow the current student from the first GO on.
    binder_ = new ui::Binder(AdoStudentProfile11, this);
    const std::pair<QWidget*, const char*> identityFields[] = {{Text9, "StudentName"}, {Text10, "AdmNo"},
                                                               {Text8, "RollNo"},      {Text2, "ClassNo"},
                                                               {Text5, "ClassStream"}, {Text6, "ClassName"}};
    for (const auto& [widget, field] : identityFields) binder_->bind(widget, field);
    // Slots count from 0 in the arrays and from 1 in the column names, hence the m + 1.
    for (int m = 0; m < 3; ++m) {
        binder_->bind(subjects[m], QString("MiscSubName%1").arg(m + 1));
        for (int p = 0; p < 3; ++p) binder_->bind(markBoxes[3 * m + p], termColumn(m + 1, p));
    }
    settingsBinder_ = new ui::Binder(AdoSettings11, this);
    // This label is more than display: storeChecked() takes the term maximum from its text. An
    // empty text there counts as a maximum of 0, which refuses every mark above 0.
    settingsBinder_->bind(Label10, "MiscSubjectMaxMarks");
    // Leaving a student with edits runs Save's check, totals and count; a
    // refused check keeps the student shown.
    AdoStudentProfile11->setLeaveCheck([this] { return leaveStudent(); });
    connect(Command3, &QPushButton::clicked, this, &frmMiscSubjectMarksEntry11::go);
    connect(Command4, &QPushButton::clicked, this, &frmMiscSubjectMarksEntry11::showHide);
    connect(Command1, &QPushButton::clicked, this, &frmMiscSubjectMarksEntry11::save);
    connect(Command2, &QPushButton::clicked, this, &frmMiscSubjectMarksEntry11::exportToWord);
}

void frmMiscSubjectMarksEntry11::go()
{
    // Typed marks refused never keep the user from loading another list:
    // they may be dropped instead.
    if (loaded_ && !AdoStudentProfile11->isEmpty() &&
        !ui::storeOrDiscard(*AdoStudentProfile11, [this] { return leaveStudent(); }))
        return;
    // Held in locals until the list has opened, so that after a failure classNo_ and stream_ still
    // name the previous selection.
    const QString classNo = Combo4->currentText(), stream = Combo5->currentText();
    const bool opened = ui::guarded(ui::actionHeading(this, "GO"), [&] {
        AdoStudentProfile11->cancelUpdate();
        AdoStudentProfile11->setDatabase(&context_.db());
        QVariantList params;
        // Must come before setTable(), because it also fills the `params` passed there.
        const QString where = classStreamWhere(classNo, stream, params);
        AdoStudentProfile11->setTable(studentTables(11).profile, where, params, kStudentOrder);
        AdoStudentProfile11->refresh();
    });
    if (!opened) return;
    loaded_ = true;
    classNo_ = classNo;
    stream_ = stream;

    // The names the school offers, each list emptied first so a second GO
    // does not list them twice.
    QStringList offered;
    // The result is not looked at, unlike that of the first step: if the settings cannot be read
    // or hold no row, the students stay loaded and the subject lists are merely empty.
    ui::guarded(ui::actionHeading(this, "GO"), [&] {
        AdoSettings11->setDatabase(&context_.db());
        AdoSettings11->setQuery("SELECT * FROM Settings11 ORDER BY rowid");
        AdoSettings11->refresh();
        if (AdoSettings11->eof()) return;
        // The settings offer up to six names for the three slots of a student; unused ones are
        // skipped so that no blank entry appears in the lists.
        for (int n = 1; n <= 6; ++n) {
            const QString name = AdoSettings11->text(QString("MiscSub%1").arg(n));
            if (!name.isEmpty()) offered << name;
        }
    });
    // Sorted without regard to case; names that differ only in case keep their order from the
    // settings.
    std::stable_sort(offered.begin(), offered.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (QComboBox* c : subjects) {
        // Refilling a list is no edit of the student's subject.
        const QSignalBlocker quiet(c);
        c->clear();
        c->addItems(offered);
    }
    // Comes after the lists are refilled: clear() also drops the subject selected in each list,
    // and showing the record again puts the student's own back.
    binder_->show();
    settingsBinder_->show();
    showHide();
}

void frmMiscSubjectMarksEntry11::showHide()
{
    // A selection without students hides the panel too, so there are no boxes to type into when no
    // record stands behind them.
    const bool any = loaded_ && !AdoStudentProfile11->isEmpty();
    for (QWidget* x : std::as_const(panel_)) x->setVisible(any);
}

// All the work runs inside the callback given to storeRow(). Every check comes before the first
// setField(), so a refused student has none of these fields changed by it. Returns whether the row
// was stored.
bool frmMiscSubjectMarksEntry11::storeChecked()
{
    // Declared outside the callback because SaveRefused is thrown without a text; the reason is
    // kept here and shown once storeRow() has returned.
    QString refusal;
    db::DataControl& c = *AdoStudentProfile11;
    const bool stored = ui::storeRow(c, ui::actionHeading(this, "Save"), [&] {
        // The boxes show the student as he now stands: what another window
        // stored meanwhile, with what was typed here. The checks, the totals
        // and the count work from that.
        std::array<QString, 6> typed;
        // Leaves out the total boxes: slot m = 2 takes boxes 6 and 7 into typed[4] and typed[5]
        // and skips box 8.
        for (int m = 0; m < 3; ++m) {
            typed[2 * m] = markBoxes[3 * m]->text();
            typed[2 * m + 1] = markBoxes[3 * m + 1]->text();
        }
        const std::array<QString, 3> names{subjects[0]->currentText(), subjects[1]->currentText(),
                                           subjects[2]->currentText()};
        if (miscSubjectAfterAGap(names)) {
            refusal = miscSubjectGapMessage();
            throw ui::SaveRefused();
        }
        const MiscCheck check = checkMiscMarks(typed, Label10->text());
        // Tested before `numbers`, so with a maximum of 50, typing 60 in one box and a lone point
        // in another reports the maximum first.
        if (check.overMaximum) {
            refusal = miscOverMaximumMessage(Label10->text());
            throw ui::SaveRefused();
        }
        if (!check.numbers) {
            // A lone decimal point: no mark to store.
            refusal = "Only numeric entry is accepted.";
            throw ui::SaveRefused();
        }
        for (int m = 0; m < 3; ++m) {
            c.setField(QString("MiscSubName%1").arg(m + 1), names[m]);
            // Marks are stored as numbers; an empty box stores no value.
            for (int p = 0; p < 2; ++p) {
                const std::optional<double>& v = check.terms[2 * m + p];
                c.setField(termColumn(m + 1, p), v ? QVariant(*v) : QVariant());
            }
            // Unlike the terms, the total is stored as a number even when both boxes are empty; it
            // is then 0.
            c.setField(termColumn(m + 1, 2), check.totals[m]);
        }
        // The gap check above makes this count equal to the last slot in use: "A", "B", "" gives
        // 2, meaning slots 1 and 2.
        c.setField("TotalMiscSubjects", countMiscSubjects(names));
    });
    if (!refusal.isEmpty()) ui::Messages::show(refusal, "Sorry");
    return stored;
}

bool frmMiscSubjectMarksEntry11::leaveStudent()
{
    // Has to come before the isDirty() test: edits that change nothing are dropped, so a student
    // who was only looked at can be left without being checked or stored.
    ui::dropUnchangedEdits(*AdoStudentProfile11);
    if (!AdoStudentProfile11->isDirty()) return true;
    return storeChecked();
}

void frmMiscSubjectMarksEntry11::save()
{
    // There is no isDirty() test here, so pressing Save runs the checks and stores the row even
    // when nothing was typed.
    if (!loaded_ || AdoStudentProfile11->isEmpty()) return;
    if (storeChecked()) ui::Messages::show("Misc subject and marks saved successfully.", "Congratulations");
}

void frmMiscSubjectMarksEntry11::exportToWord()
{
    if (!loaded_) return;
    // The stored rows of the selection GO loaded, read afresh. The list walks
    // every student: what is typed for the student shown is stored first, as
    // leaving him stores it (or dropped when the user says so), and
    // afterwards the screen shows the first student.
    if (!ui::storeOrDiscard(*AdoStudentProfile11)) return;
    ui::guarded(ui::actionHeading(this, "Export to Word"), [&] {
        // Uses the selection remembered by go() rather than the two lists, whose choice may have
        // been changed since without a new GO.
        const std::vector<QStringList> rows = miscMarksRows(context_.db(), classNo_, stream_);
        miscMarksList(context_.school(), rows).handOver("Misc Subject Marks Class 11");
    });
    // Placed outside the guarded step, so the screen returns to the first student even when the
    // export failed.
    AdoStudentProfile11->moveFirst();
}

} // namespace senior
