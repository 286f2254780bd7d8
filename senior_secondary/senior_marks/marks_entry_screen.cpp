#include "senior_marks/marks_entry_screen.h"

#include "cce/numbers.h"
#include "cce/rounding.h"
#include "db/database.h"
#include "senior_marks/exam_card.h"
#include "senior_marks/marks_export.h"
#include "senior_marks/marks_rules.h"
#include "senior_marks/marks_tables.h"
#include "senior_shell/senior_database.h"
#include "senior_shell/senior_schema.h"
#include "senior_students/profile_export.h"
#include "senior_students/senior_tables.h"
#include "ui/binder.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/twips.h"
#include "ui/widgets.h"
#include "ui/typed_work.h"

namespace senior {

namespace {
// Box and label numbers of the six slots: theory, practical, total boxes.
const int kBoxes[6][3] = {{7, 8, 9}, {1, 2, 3}, {4, 5, 6}, {10, 11, 12}, {13, 14, 15}, {16, 17, 18}};
const int kNumberLabels[6] = {3, 5, 6, 10, 11, 12};
const char* const kRefused = "Error found. Marks entered cannot be saved.";
} // namespace

frmOriginalMarksEntry::frmOriginalMarksEntry(int classLevel, app::Context context, QWidget* parent)
    : QWidget(parent), classLevel_(classLevel == 12 ? 12 : 11),
      context_(context.database ? std::move(context) : classContext(classLevel_))
{
    const QString c = QString::number(classLevel_);
    const QString caption = "Main Subjects Marks Entry Form " + c;
    setObjectName("frmOriginalMarksEntry" + c);
    setWindowTitle(caption);
    ui::sizeTw(this, 10560, 7080);
    QWidget* w = this;

    ui::label(w, "Label48", "Class:", 240, 180, 660, 285);
    Combo1 = ui::comboBox(w, "Combo1", context_.classes(app::ClassGroup::All).names, 900, 150, 1200, 330);
    ui::label(w, "Label47", "Stream:", 2280, 180, 780, 285);
    Combo3 = ui::comboBox(w, "Combo3", {"Science", "Commerce", "Humanities"}, 3060, 150, 1560, 330);
    ui::label(w, "Label2", "Exam:", 4800, 180, 660, 285);
    Combo2 = ui::comboBox(w, "Combo2", kExamTexts, 5460, 150, 1200, 330);
    Command1 = ui::button(w, "Command1", "Go", 6840, 120, 960, 390);
    Label46 = ui::label(w, "Label46", "--", 8040, 60, 2280, 600, {24, true});
    Label46->setAlignment(Qt::AlignCenter);
    Command10 = ui::button(w, "Command10", "Show Hide", 0, 0, 960, 390);
    Command10->hide();

    Label13 = ui::label(w, "Label13", caption, 120, 780, 10320, 375, {14, true});
    Label13->setAlignment(Qt::AlignCenter);
    marksSet_ << Label13;

    auto identity = [&](const char* lab, const QString& text, const char* name, double l, double t) {
        marksSet_ << ui::label(w, lab, text, l, t + 30, 1440, 285);
        QLineEdit* e = ui::lockedBox(w, name, l + 1460, t, 3400, 330);
        // Class 12 shows its student's particulars as plain bold text.
        if (classLevel_ == 12) e->setFrame(false);
        marksSet_ << e;
        return e;
    };
    Text24 = identity("Label43", "Student Name:", "Text24", 240, 1260);
    Text23 = identity("Label45", "Adm. No:", "Text23", 240, 1650);
    Text22 = identity("Label1_1", "Roll No:", "Text22", 240, 2040);
    Text21 = identity("Label44", "Class:", "Text21", 5340, 1260);
    Text20 = identity("Label1_0", "Stream:", "Text20", 5340, 1650);
    Text19 = identity("Label1_2", "Class Name:", "Text19", 5340, 2040);

    auto heading = [&](const char* name, const QString& text, double l, double t, double width) {
        QLabel* x = ui::label(w, name, text, l, t, width, 285, {0, true});
        x->setAlignment(Qt::AlignCenter);
        marksSet_ << x;
    };
    heading("Label4", "Subject Names", 720, 2760, 3000);
    heading("Label41", "Max. Marks", 3840, 2580, 2880);
    heading("Label42", "Enter Marks", 7020, 2580, 2880);
    const char* parts[] = {"Theory", "Prac/Proj", "Total"};
    for (int p = 0; p < 3; ++p) {
        heading(qPrintable(QString("Label%1").arg(20 + p)), parts[p], 3840 + 960 * p, 2880, 960);
        heading(qPrintable(QString("Label%1").arg(7 + p)), parts[p], 7020 + 960 * p, 2880, 960);
    }
    for (int s = 0; s < 6; ++s) {
        const double t = 3240 + 420 * s;
        marksSet_ << ui::label(w, QString("Label%1").arg(kNumberLabels[s]), QString("%1)").arg(s + 1), 240, t + 30,
                               420, 285);
        nameLabels[s] = ui::label(w, QString("Label%1").arg(14 + s), {}, 720, t + 30, 3000, 285, {0, true});
        marksSet_ << nameLabels[s];
        for (int p = 0; p < 3; ++p) {
            QLabel* max = ui::label(w, QString("Label%1").arg(23 + 3 * s + p), {}, 3840 + 960 * p, t + 30, 960, 285);
            max->setAlignment(Qt::AlignCenter);
            maxLabels[3 * s + p] = max;
            QLineEdit* box = p == 2 ? ui::lockedBox(w, QString("Text%1").arg(kBoxes[s][p]), 7080 + 960 * p, t, 840, 345)
                                    : ui::lineEdit(w, QString("Text%1").arg(kBoxes[s][p]), 7080 + 960 * p, t, 840, 345);
            if (p < 2) {
                box->setAlignment(Qt::AlignCenter);
                ui::setGround(box, QColor(192, 255, 192));
                // Digits and one decimal point; anything else is refused with a beep.
                ui::acceptNumbersOnly(box, QString());
                ui::selectAllOnFocus(box);
            }
            markBoxes[3 * s + p] = box;
            marksSet_ << max << box;
        }
    }

    ui::shape(w, "Shape1", 2280, 5820, 5520, 540, QColor(Qt::black));
    Command6 = ui::button(w, "Command6", "First", 2340, 5880, 1260, 420);
    Command5 = ui::button(w, "Command5", "Previous", 3720, 5880, 1260, 420);
    Command3 = ui::button(w, "Command3", "Next", 5100, 5880, 1260, 420);
    Command4 = ui::button(w, "Command4", "Last", 6480, 5880, 1260, 420);
    Command2 = ui::button(w, "Command2", "Save Marks", 960, 6480, 2040, 420);
    Command7 = ui::button(w, "Command7", "Reset Marks", 3120, 6480, 2040, 420);
    Command8 = ui::button(w, "Command8", "Export to Excel", 5280, 6480, 2040, 420);
    Command9 = ui::button(w, "Command9", "Print Report Card", 7440, 6480, 2160, 420);
    marksSet_ << Command6 << Command5 << Command3 << Command4 << Command2 << Command7 << Command8 << Command9;
    // Opened: only the choices, "Go", the exam label and the heading.
    for (QWidget* x : std::as_const(marksSet_))
        if (x != Label13) x->hide();

    QWidget* previous = Combo1;
    for (QWidget* x : {static_cast<QWidget*>(Combo3), static_cast<QWidget*>(Combo2), static_cast<QWidget*>(Command1)}) {
        setTabOrder(previous, x);
        previous = x;
    }
    for (QLineEdit* box : markBoxes) {
        setTabOrder(previous, box);
        previous = box;
    }
    for (QPushButton* b : {Command6, Command5, Command3, Command4, Command2, Command7, Command8, Command9}) {
        setTabOrder(previous, b);
        previous = b;
    }

    AdoOriginalMarks = new db::DataControl(this);
    AdoOriginalMarks->setObjectName("AdoOriginalMarks" + c);
    binder_ = new ui::Binder(AdoOriginalMarks, this);
    // Leaving a student with edits runs Save Marks' check and totals; a
    // refused check keeps the student shown.
    AdoOriginalMarks->setLeaveCheck([this] { return leaveStudent(); });

    connect(Command1, &QPushButton::clicked, this, &frmOriginalMarksEntry::go);
    connect(Command10, &QPushButton::clicked, this, &frmOriginalMarksEntry::showHide);
    connect(Command6, &QPushButton::clicked, this, [this] { move(0); });
    connect(Command5, &QPushButton::clicked, this, [this] { move(AdoOriginalMarks->position() - 1); });
    connect(Command3, &QPushButton::clicked, this, [this] { move(AdoOriginalMarks->position() + 1); });
    connect(Command4, &QPushButton::clicked, this, [this] { move(AdoOriginalMarks->recordCount() - 1); });
    connect(Command2, &QPushButton::clicked, this, &frmOriginalMarksEntry::saveMarks);
    connect(Command7, &QPushButton::clicked, this, &frmOriginalMarksEntry::resetMarks);
    connect(Command8, &QPushButton::clicked, this, &frmOriginalMarksEntry::exportMarks);
    connect(Command9, &QPushButton::clicked, this, &frmOriginalMarksEntry::printCard);
}

QStringList frmOriginalMarksEntry::maxima() const
{
    QStringList out;
    for (QLabel* l : maxLabels) out << l->text();
    return out;
}

bool frmOriginalMarksEntry::CheckEntry(MarkCheck& check)
{
    std::array<QString, 12> typed;
    for (int s = 0; s < 6; ++s) {
        typed[2 * s] = markBoxes[3 * s]->text();
        typed[2 * s + 1] = markBoxes[3 * s + 1]->text();
    }
    check = checkMarks(typed, maxima());
    for (int s = 0; s < 6; ++s) AdoOriginalMarks->setField(markColumn(examPrefix_, "TT", s + 1), check.totals[s]);
    return check.ok();
}

bool frmOriginalMarksEntry::storeChecked()
{
    MarkCheck check;
    bool passed = false;
    // Why the file did not take the marks, told after the refusal.
    QString cause;
    try {
        // The boxes show the student as he now stands: what another window
        // stored meanwhile, with what was typed here. The six totals are
        // worked out from that (0 for a slot without marks, the sixth of a
        // student without a sixth subject included) and the marks checked
        // against their maxima.
        ui::writeRow(*AdoOriginalMarks, [&] {
            if (!CheckEntry(check)) throw ui::SaveRefused();
            // Marks are stored as numbers; an empty box stores no value.
            for (int s = 0; s < 6; ++s) {
                AdoOriginalMarks->setField(markColumn(examPrefix_, "TH", s + 1),
                                           check.theory[s] ? QVariant(*check.theory[s]) : QVariant());
                AdoOriginalMarks->setField(markColumn(examPrefix_, "PR", s + 1),
                                           check.practical[s] ? QVariant(*check.practical[s]) : QVariant());
            }
        });
        passed = true;
    } catch (const ui::SaveRefused&) {
        // The totals the check worked out show in their boxes; the marks
        // above their maxima are named, one message each.
        for (int s = 0; s < 6; ++s) markBoxes[3 * s + 2]->setText(cce::decimalText(check.totals[s]));
        for (const QString& m : check.messages) ui::Messages::show(m, "Attention");
    } catch (const db::RowChanged& e) {
        // Another window stored this student's marks meanwhile: the row
        // shows them now, and the box says so instead of the refusal.
        ui::showRefusal(ui::actionHeading(this, "Save"), e.description());
        return false;
    } catch (const db::Error& e) {
        passed = false;
        cause = e.description();
    } catch (const std::exception&) {
        passed = false;
    }
    if (!passed)
        ui::Messages::show(cause.isEmpty() ? QString(kRefused) : kRefused + QString(QChar(13)) + cause, "Sorry");
    return passed;
}

bool frmOriginalMarksEntry::leaveStudent()
{
    ui::dropUnchangedEdits(*AdoOriginalMarks);
    if (!AdoOriginalMarks->isDirty()) return true;
    return storeChecked();
}

void frmOriginalMarksEntry::go()
{
    // Typed marks refused never keep the user from loading another list:
    // they may be dropped instead.
    if (loaded_ && !AdoOriginalMarks->isEmpty() &&
        !ui::storeOrDiscard(*AdoOriginalMarks, [this] { return leaveStudent(); }))
        return;
    const QString examText = Combo2->currentText();
    const std::optional<QString> code = examCode(examText);
    if (!code) {
        // The loaded exam stays on the label: cards and checks keep naming
        // the marks that are shown.
        ui::Messages::show("Select Exam from the list and click on GO.", "Attention");
        return;
    }
    const QString classNo = Combo1->currentText(), stream = Combo3->currentText();
    const bool opened = ui::guarded(ui::actionHeading(this, "Go"), [&] {
        AdoOriginalMarks->cancelUpdate();
        AdoOriginalMarks->setDatabase(&context_.db());
        QVariantList params;
        const QString where = classStreamWhere(classNo, stream, params);
        AdoOriginalMarks->setTable(studentTables(classLevel_).marks, where, params, kStudentOrder);
        AdoOriginalMarks->refresh();
    });
    if (!opened) return;
    loaded_ = true;
    examPrefix_ = *code;
    classNo_ = classNo;
    stream_ = stream;
    Label46->setText(examText);
    binder_->clear();
    const std::pair<QLineEdit*, const char*> identity[] = {{Text24, "StudentName"}, {Text23, "AdmNo"},
                                                          {Text22, "RollNo"},      {Text21, "ClassNo"},
                                                          {Text20, "ClassStream"}, {Text19, "ClassName"}};
    for (const auto& [box, field] : identity) binder_->bind(box, field);
    for (int s = 0; s < 6; ++s) {
        binder_->bind(nameLabels[s], QString("SubName_Sub%1").arg(s + 1));
        for (int p = 0; p < 3; ++p) binder_->bind(markBoxes[3 * s + p], markColumn(examPrefix_, kParts[p], s + 1));
    }
    binder_->show();
    if (!AdoOriginalMarks->isEmpty()) FillMaxMarks(Label46->text());
    showHide();
}

void frmOriginalMarksEntry::showHide()
{
    const bool any = loaded_ && !AdoOriginalMarks->isEmpty();
    for (QWidget* x : std::as_const(marksSet_)) x->setVisible(any);
}

void frmOriginalMarksEntry::FillMaxMarks(const QString& examText)
{
    const std::optional<QString> code = examCode(examText);
    if (!code) {
        ui::Messages::show("Select exam from the list and click on GO.", "Information");
        return;
    }
    for (QLabel* l : maxLabels) l->setText("0");
    if (AdoOriginalMarks->bof() || AdoOriginalMarks->eof()) return;
    QStringList subjects;
    for (int s = 1; s <= 6; ++s) subjects << AdoOriginalMarks->text(QString("SubName_Sub%1").arg(s));
    ui::guarded(ui::actionHeading(this, "Max. Marks"), [&] {
        const QStringList found = readMaxima(context_.db(), classLevel_, *code, subjects);
        for (int i = 0; i < 18; ++i) maxLabels[i]->setText(found.value(i, "0"));
    });
}

void frmOriginalMarksEntry::move(int to)
{
    if (!loaded_ || AdoOriginalMarks->isEmpty()) return;
    AdoOriginalMarks->moveTo(std::clamp(to, 0, AdoOriginalMarks->recordCount() - 1));
    FillMaxMarks(Label46->text());
}

void frmOriginalMarksEntry::saveMarks()
{
    if (!loaded_ || AdoOriginalMarks->isEmpty()) return;
    if (storeChecked()) ui::Messages::show("Marks entered saved successfully.", "Congratulations");
}

void frmOriginalMarksEntry::resetMarks()
{
    if (!loaded_ || AdoOriginalMarks->isEmpty()) return;
    // Zeros in all 18 boxes as pending edits of the student shown; Save
    // Marks (or leaving the student) checks and stores them.
    for (int s = 0; s < 6; ++s)
        for (int p = 0; p < 3; ++p) AdoOriginalMarks->setField(markColumn(examPrefix_, kParts[p], s + 1), 0);
    binder_->show();
}

void frmOriginalMarksEntry::exportMarks()
{
    if (!loaded_ || AdoOriginalMarks->isEmpty()) return;
    // The stored marks of the list "Go" loaded. The export walks every
    // student: marks typed for the student shown are stored first, through
    // the checks and totals of leaving him (or dropped when the user says
    // so), and afterwards the screen shows the first student and his maxima.
    const QString heading = ui::actionHeading(this, "Export to Excel");
    // A file that lacks one of the exam's columns (dropped while the program
    // runs) can neither take the typed marks nor give the export: that is
    // told once, before anything is stored or asked, and the marks stay typed.
    if (!ui::guarded(heading, [&] { checkExamColumns(context_.db(), classLevel_, examPrefix_); })) return;
    if (!ui::storeOrDiscard(*AdoOriginalMarks)) return;
    ui::guarded(heading, [&] {
        const std::vector<ExamMarksRow> rows =
            readExamMarks(context_.db(), classLevel_, examPrefix_, classNo_, stream_);
        marksWorkbook(classLevel_, Label46->text(), rows, schoolName(context_))
            .handOver(QString("Marks %1 Class %2").arg(Label46->text()).arg(classLevel_));
    });
    move(0);
}

void frmOriginalMarksEntry::printCard()
{
    if (!loaded_ || AdoOriginalMarks->isEmpty()) return;
    // The card prints stored marks: typed ones go through Save Marks' check
    // and totals first, as when leaving the student, or no card is printed.
    if (!leaveStudent()) return;
    ui::guarded(ui::actionHeading(this, "Print Report Card"), [&] {
        const std::optional<ExamMarksRow> row =
            readExamMarksRow(context_.db(), classLevel_, examPrefix_, AdoOriginalMarks->rowid());
        // Deleted in another window since "Go" (its row number may since
        // have gone to a student added after): no card.
        checkShownStudent(row ? std::optional(row->AdmNo.toString()) : std::nullopt, AdoOriginalMarks->text("AdmNo"));
        printing::SchoolParticulars school;
        try {
            school = context_.school();
        } catch (const db::Error&) {
            // Particulars that cannot be read print as empty texts.
        }
        examCard(Label46->text(), *row, school)
            .handOver(QString("Report Card %1 %2").arg(Label46->text(), shownText(row->AdmNo)));
    });
}

} // namespace senior
