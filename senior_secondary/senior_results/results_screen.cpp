/*
 * Builds the result window of class 11 or 12 and keeps its lists of raw marks, results and
 * profiles on one student. GO loads the three with the same filter and order and binds the grid;
 * from then on the marks list leads, and follow() looks up its admission number in the other two
 * after a move. loaded_ is true only after a GO that read everything, and moving, preparing and
 * shownStudent() do nothing useful without it. Preparing passes the three admission numbers to
 * senior::prepareResult and then rereads the rows behind the grid. The studentShown signal
 * announces a newly shown student or a newly stored result.
 */
#include "senior_results/results_screen.h"

#include "senior_marks/marks_rules.h"
#include "senior_marks/marks_tables.h"
#include "senior_results/result_preparation.h"
#include "senior_results/results_tables.h"
#include "senior_shell/senior_database.h"
#include "senior_shell/senior_schema.h"
#include "senior_students/senior_tables.h"
#include "ui/binder.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/twips.h"
#include "ui/typed_work.h"

#include <QSet>

namespace senior {

namespace {

// Four columns of six slots make 24 boxes for a term; resultBoxField and the layout in the
// constructor both count on this order, with the verdict last.
const QStringList kTermColumns{"TH", "PR", "TT", "Result"};
const QColor kFormative(255, 255, 192);
const QColor kSummative(192, 255, 192);

// Grid geometry in twips.
constexpr double kGridLeft = 1860, kCell = 690, kRow = 345, kBoxHeight = 330;
// A half is three mark cells and one verdict cell: 3 * 690 + 2220 = 4290 twips.
constexpr double kMarksTop = 2520, kTermTop = 5100, kVerdict = 2220, kHalf = 3 * kCell + kVerdict, kHalfGap = 120;

} // namespace

// The box number alone decides the column, so the numbering here and the placing of the boxes in
// the constructor must change together.
QString resultBoxField(int box)
{
    if (box >= 1 && box <= 108) {
        // Each exam takes 18 boxes, six slots for each of three parts. Box 50 gives a = 2, c = 2,
        // s = 2: the total of slot 2 in the third exam.
        const int a = (box - 1) / 18, c = (box - 1) % 18 / 6, s = (box - 1) % 6 + 1;
        return markColumn(kExams[a], kParts[c], s);
    }
    if (box >= 109 && box <= 156) {
        // Box 140 gives m = 31, which is term 2, column 1 ("PR"), slot 2.
        const int m = box - 109;
        return resultColumn(m / 24 + 1, kTermColumns[m % 24 / 6], m % 6 + 1);
    }
    return {};
}

// Any level other than 12 is taken as 11. The default context is made from classLevel_, so that
// member must be declared before context_, as members are initialised in order of declaration.
frmReportCards::frmReportCards(int classLevel, app::Context context, QWidget* parent)
    : QWidget(parent), classLevel_(classLevel == 12 ? 12 : 11),
      context_(context.database ? std::move(context) : classContext(classLevel_))
{
    const bool twelve = classLevel_ == 12;
    const QString c = QString::number(classLevel_);
    setObjectName(twelve ? "frmReportCards12" : "frmReportcards11");
    setWindowTitle(twelve ? "Result and Report Cards - Class 12" : "Result and Report Cards [Class 11]");
    ui::sizeTw(this, 14760, 7860);
    QWidget* w = this;

    Label13 = ui::label(w, "Label13",
                        twelve ? "Report Cards and Performance : Class 12" : "Result and Report Card : Class 11", 120,
                        120, 14520, 420, {14, true});
    Label13->setAlignment(Qt::AlignCenter);
    Label17 = ui::label(w, "Label17", "Select Class:", 2400, 720, 1320, 285);
    Combo1 = ui::comboBox(w, "Combo1", context_.classes(app::ClassGroup::All).names, 3720, 690, 1320, 330);
    Label18 = ui::label(w, "Label18", "Select Stream:", 5400, 720, 1440, 285);
    Combo2 = ui::comboBox(w, "Combo2", {"Science", "Commerce", "Humanities"}, 6840, 690, 1800, 330);
    Command3 = ui::button(w, "Command3", "GO", 9000, 660, 1080, 390);
    Command1 = ui::button(w, "Command1", "Show Hide", 0, 0, 960, 390);
    Command1->hide();

    // Particulars: two rows of three caption-and-box pairs.
    auto particular = [&](const QString& lab, const QString& caption, const char* name, double l, double t,
                          double width, bool centred, const QString& tip) {
        // Caption and box both join studentSet_, so that showHide() shows and hides them as a
        // pair.
        studentSet_ << ui::label(w, lab, caption, l, t + 30, 1320, 285);
        QLineEdit* e = ui::lockedBox(w, name, l + 1320, t, width, 330, centred);
        if (!tip.isEmpty()) e->setToolTip(tip);
        studentSet_ << e;
        return e;
    };
    // The three captions of the control array Label1 are numbered per class.
    const QString stream = twelve ? "Label1_0" : "Label1_1", roll = twelve ? "Label1_1" : "Label1_2",
                  className = twelve ? "Label1_2" : "Label1_0";
    Text24 = particular("Label43", "Student Name:", "Text24", 240, 1200, 3480, false, "Name of student");
    Text21 = particular("Label44", "Class:", "Text21", 5280, 1200, 1440, true, "Class and Section");
    Text20 = particular(stream, "Stream:", "Text20", 8280, 1200, 1800, true, {});
    Text23 = particular("Label45", "Adm. No:", "Text23", 240, 1620, 1800, true, "Admission Number of Student");
    Text22 = particular(roll, "Roll No:", "Text22", 5280, 1620, 1440, true, "Roll no. of student");
    Text19 = particular(className, "Class Name:", "Text19", 8280, 1620, 1800, true, {});

    auto heading = [&](const char* name, const QString& text, double l, double t, double width) {
        QLabel* x = ui::label(w, name, text, l, t, width, 285, {0, true});
        x->setAlignment(Qt::AlignCenter);
        studentSet_ << x;
        return x;
    };
    // Each heading spans the three cells of its exam, so its left edge moves by 3 * 690 = 2070
    // twips.
    for (int a = 0; a < 6; ++a)
        heading(qPrintable(QString("Label%1").arg(2 + a)), kExamTexts[a], kGridLeft + 3 * kCell * a, kMarksTop - 300,
                3 * kCell);
    Label8 = heading("Label8", "Up to Term-1", kGridLeft, kTermTop - 300, kHalf);
    Label9 = heading("Label9", "Up to Term-2", kGridLeft + kHalf + kHalfGap, kTermTop - 300, kHalf);

    for (int s = 1; s <= 6; ++s) {
        // Each subject name appears twice, beside the marks grid as labels 1-6 and beside the term
        // grid as 7-12; label 9 is the third row of the lower grid.
        for (int g = 0; g < 2; ++g) {
            const int n = 6 * g + s;
            const double top = (g == 0 ? kMarksTop : kTermTop) + kRow * (s - 1);
            Label10[n] = ui::label(w, QString("Label10_%1").arg(n), {}, 120, top + 30, kGridLeft - 180, 285, {0, true});
            studentSet_ << Label10[n];
        }
    }
    // The 156 boxes: read-only, their place and field from their number.
    for (int n = 1; n <= 156; ++n) {
        double l, t, width = kCell - 30;
        if (n <= 108) {
            // Boxes run down a column before moving right: box 50 is column 8, row 1, at left 1860
            // + 8 * 690 = 7380 and top 2520 + 345 = 2865.
            const int col = (n - 1) / 6;
            l = kGridLeft + kCell * col;
            t = kMarksTop + kRow * ((n - 1) % 6);
        } else {
            // Box 140 has m = 31, so half 1, column 1, row 1: left 1860 + 4290 + 120 + 690 = 6960
            // and top 5100 + 345 = 5445.
            const int m = n - 109, half = m / 24, col = m % 24 / 6;
            l = kGridLeft + half * (kHalf + kHalfGap) + kCell * col;
            t = kTermTop + kRow * (m % 6);
            if (col == 3) width = kVerdict - 30;
        }
        QLineEdit* box = ui::lineEdit(w, QString("Text1_%1").arg(n), l, t, width, kBoxHeight);
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignCenter);
        if (n <= 108) {
            // Summative boxes are tinted in class 12 only; in class 11 they keep the ordinary
            // ground.
            const bool summative = kExams[(n - 1) / 18].startsWith("SA");
            if (!summative) ui::setGround(box, kFormative);
            else if (twelve) ui::setGround(box, kSummative);
        }
        ui::selectAllOnFocus(box);
        Text1[n] = box;
        studentSet_ << box;
    }
    Label11 = ui::label(w, "Label11", {}, kGridLeft, kTermTop + 6 * kRow + 60, kHalf, 285, {0, true});
    Label12 = ui::label(w, "Label12", {}, kGridLeft + kHalf + kHalfGap, kTermTop + 6 * kRow + 60, kHalf + 480, 285,
                        {0, true});
    studentSet_ << Label11 << Label12;

    // The buttons stand 360 twips to the right of the second half: 1860 + 8580 + 120 + 360 =
    // 10920.
    const double right = kGridLeft + 2 * kHalf + kHalfGap + 360;
    Command8 = ui::button(w, "Command8", "Prepare Result", right, kTermTop, 3720, 420);
    Command2 = ui::button(w, "Command2", "Print : Term-1 Report Card", right, kTermTop + 540, 3720, 420);
    Command9 = ui::button(w, "Command9", "Print : Term-2 Report Card", right, kTermTop + 1080, 3720, 420);
    Command2->setEnabled(false);
    Command9->setEnabled(false);
    Shape1 = ui::shape(w, "Shape1", right, kTermTop + 1680, 3720, 540, QColor(Qt::black));
    Command7 = ui::button(w, "Command7", "First", right + 60, kTermTop + 1740, 870, 420);
    Command6 = ui::button(w, "Command6", "Previous", right + 960, kTermTop + 1740, 870, 420);
    Command5 = ui::button(w, "Command5", "Next", right + 1860, kTermTop + 1740, 870, 420);
    Command4 = ui::button(w, "Command4", "Last", right + 2760, kTermTop + 1740, 870, 420);
    // The hiding loop reaches only what is already in studentSet_, so a widget that belongs to the
    // student's panel must be added before it.
    studentSet_ << Command2 << Command4 << Command5 << Command6 << Command7 << Command8 << Command9 << Shape1;
    // Opened: the heading, the choices, "GO" and the two (empty) remarks.
    for (QWidget* x : std::as_const(studentSet_))
        if (x != Label11 && x != Label12) x->hide();

    // The class number ends the object name, as in "AdoOriginalMarks12". The settings control is
    // made apart because its name and its query are the same for both classes.
    auto control = [&](const QString& name) {
        auto* d = new db::DataControl(this);
        d->setObjectName(name + c);
        return d;
    };
    AdoOriginalMarks = control("AdoOriginalMarks");
    AdoWeightageMarks = control("AdoWeightageMarks");
    AdoStudentProfile = control("AdoStudentProfile");
    AdoSettings11 = new db::DataControl(this);
    AdoSettings11->setObjectName("AdoSettings11");
    marksBinder_ = new ui::Binder(AdoOriginalMarks, this);
    resultsBinder_ = new ui::Binder(AdoWeightageMarks, this);
    // The settings row the cards print from; a database that cannot be read
    // is met by "GO".
    try {
        AdoSettings11->setDatabase(&context_.db());
        AdoSettings11->setQuery("SELECT * FROM Settings11");
        AdoSettings11->refresh();
    } catch (const std::exception&) {
    }

    connect(Command3, &QPushButton::clicked, this, &frmReportCards::go);
    connect(Command1, &QPushButton::clicked, this, &frmReportCards::showHide);
    connect(Command7, &QPushButton::clicked, this, [this] { move(0); });
    // On the first student this asks for position -1, and "Next" on the last asks for one past the
    // end; move() brings both back into range.
    connect(Command6, &QPushButton::clicked, this, [this] { move(AdoOriginalMarks->position() - 1); });
    connect(Command5, &QPushButton::clicked, this, [this] { move(AdoOriginalMarks->position() + 1); });
    connect(Command4, &QPushButton::clicked, this, [this] { move(AdoOriginalMarks->recordCount() - 1); });
    connect(Command8, &QPushButton::clicked, this, &frmReportCards::prepareResult);
}

void frmReportCards::go()
{
    const QString classNo = Combo1->currentText(), stream = Combo2->currentText();
    const StudentTables tables = studentTables(classLevel_);
    const bool opened = ui::guarded(ui::actionHeading(this, "GO"), [&] {
        QVariantList params;
        // Fills params along with the text it returns, so the two must be passed on together.
        const QString where = classStreamWhere(classNo, stream, params);
        // All three lists get the same condition and order, but their positions need not agree
        // when a student lacks a row in one of them; that is why follow() searches by admission
        // number and not by position.
        for (auto [d, table] : {std::pair{AdoOriginalMarks, tables.marks}, std::pair{AdoWeightageMarks, tables.results},
                                std::pair{AdoStudentProfile, tables.profile}}) {
            d->setDatabase(&context_.db());
            d->setTable(table, where, params, kStudentOrder);
            d->refresh();
        }
        // Read again with each GO, which picks up changed settings and makes good a failed read
        // when the window opened.
        AdoSettings11->setDatabase(&context_.db());
        AdoSettings11->setQuery("SELECT * FROM Settings11");
        AdoSettings11->refresh();
    });
    // A list that could not be read whole is not shown or worked on.
    loaded_ = opened;
    if (!opened) {
        // With loaded_ false this hides the whole panel, including a student left on show by an
        // earlier GO.
        showHide();
        return;
    }
    // Comes before the test for an empty list, so that a selection without students hides the
    // previous student before the message appears.
    showHide();
    if (AdoOriginalMarks->isEmpty()) {
        ui::Messages::show("There is no record for selected class and stream.", "Sorry");
        return;
    }
    // Each GO binds everything again, so the bindings of the GO before are dropped first.
    marksBinder_->clear();
    resultsBinder_->clear();
    const std::pair<QLineEdit*, const char*> identity[] = {{Text24, "StudentName"}, {Text21, "ClassNo"},
                                                          {Text20, "ClassStream"}, {Text23, "AdmNo"},
                                                          {Text22, "RollNo"},      {Text19, "ClassName"}};
    // The particulars come from the marks row, the leading list, and so stay right even for a
    // student without a profile row.
    for (const auto& [box, field] : identity) marksBinder_->bind(box, field);
    // Labels 7-12 repeat the subjects of 1-6: label 9 gives (9 - 1) % 6 + 1 = 3.
    for (int n = 1; n <= 12; ++n) marksBinder_->bind(Label10[n], QString("SubName_Sub%1").arg((n - 1) % 6 + 1));
    for (int n = 1; n <= 156; ++n) (n <= 108 ? marksBinder_ : resultsBinder_)->bind(Text1[n], resultBoxField(n));
    resultsBinder_->bind(Label11, "Term1Remarks");
    resultsBinder_->bind(Label12, "Term2Remarks");
    marksBinder_->show();
    resultsBinder_->show();
    // Must follow the two show() calls: it empties the result boxes of a student without a results
    // row, and a later show() could fill them again from another student's row.
    follow();

    // One message when a student lacks a row in one of the three tables:
    // what is shown of that student is not all theirs.
    auto admNos = [](const db::DataControl* d) {
        QSet<QString> out;
        // Raised to upper case because follow() and shownStudent() also ignore case; otherwise
        // "a12" and "A12" would be reported as a missing row.
        for (int r = 0; r < d->recordCount(); ++r) out << d->fieldAt(r, "AdmNo").toString().toUpper();
        return out;
    };
    const QSet<QString> all[] = {admNos(AdoOriginalMarks), admNos(AdoWeightageMarks), admNos(AdoStudentProfile)};
    // Goes through all three lists, not just the marks, so that a student who is missing from the
    // marks list is found as well. The first one found ends the search, which keeps it to one
    // message.
    for (const db::DataControl* d : {AdoOriginalMarks, AdoWeightageMarks, AdoStudentProfile})
        for (int r = 0; r < d->recordCount(); ++r) {
            const QString adm = d->fieldAt(r, "AdmNo").toString();
            if (all[0].contains(adm.toUpper()) && all[1].contains(adm.toUpper()) && all[2].contains(adm.toUpper()))
                continue;
            ui::Messages::show(QString("The student %1 (%2) does not have a row in each of the three tables of class %3.")
                                   .arg(d->fieldAt(r, "StudentName").toString(), adm)
                                   .arg(classLevel_),
                               "Sorry");
            // The student is on show in spite of the message, so listeners are told here too
            // before the early return.
            emit studentShown();
            return;
        }
    emit studentShown();
}

// Does not toggle: visibility is worked out from loaded_ and the marks list, so it can be called
// at any time and twice over without harm.
void frmReportCards::showHide()
{
    const bool any = loaded_ && !AdoOriginalMarks->isEmpty();
    for (QWidget* x : std::as_const(studentSet_)) x->setVisible(any);
}

// Brings the results and profile lists to the student on whom the marks list stands. Call it after
// each change of position in the marks list.
void frmReportCards::follow()
{
    const QVariant adm = AdoOriginalMarks->field("AdmNo");
    for (db::DataControl* d : {AdoWeightageMarks, AdoStudentProfile})
        if (!d->isEmpty()) d->findFirst("AdmNo", adm);
    // A student without a results row has no sums, verdicts or remarks to
    // show: the grid must not keep those of the row the results list stands on.
    const db::DataControl* r = AdoWeightageMarks;
    // The number is compared again because a search that finds nothing may leave the list on
    // another student's row. Only boxes 109-156 and the two remarks come from that list, so only
    // they are emptied.
    if (r->bof() || r->eof() || r->text("AdmNo").compare(adm.toString(), Qt::CaseInsensitive) != 0) {
        for (int n = 109; n <= 156; ++n) Text1[n]->clear();
        Label11->clear();
        Label12->clear();
    }
}

void frmReportCards::move(int to)
{
    // The test for an empty list also protects the clamp below, whose upper bound would be -1 and
    // so lie under its lower bound, which std::clamp does not allow.
    if (!loaded_ || AdoOriginalMarks->isEmpty()) return;
    // With 40 students, a request for position 40 gives 39 and one for -1 gives 0, so the arrows
    // stop at the ends and do not wrap round.
    AdoOriginalMarks->moveTo(std::clamp(to, 0, AdoOriginalMarks->recordCount() - 1));
    follow();
    emit studentShown();
}

// Gives a student only when all three lists stand on the same admission number, so a caller never
// receives one student's marks with another's results or profile.
std::optional<frmReportCards::ShownStudent> frmReportCards::shownStudent() const
{
    if (!loaded_ || AdoOriginalMarks->bof() || AdoOriginalMarks->eof()) return std::nullopt;
    const QString adm = AdoOriginalMarks->text("AdmNo");
    for (const db::DataControl* d : {AdoWeightageMarks, AdoStudentProfile})
        if (d->bof() || d->eof() || d->text("AdmNo").compare(adm, Qt::CaseInsensitive) != 0) return std::nullopt;
    return ShownStudent{classLevel_, adm, AdoStudentProfile, AdoOriginalMarks, AdoWeightageMarks, AdoSettings11};
}

void frmReportCards::prepareResult()
{
    if (!loaded_ || AdoOriginalMarks->bof() || AdoOriginalMarks->eof()) return;
    // A list without a current row gives an empty number. It cannot equal the number of a student
    // in the marks list, so senior::prepareResult refuses before writing.
    auto adm = [](const db::DataControl* d) { return d->bof() || d->eof() ? QString() : d->text("AdmNo"); };
    try {
        // The namespace must be named, since inside the class the plain name means this method.
        senior::prepareResult(context_.db(), classLevel_, adm(AdoStudentProfile), adm(AdoOriginalMarks),
                              adm(AdoWeightageMarks));
    } catch (const StudentsOutOfStep& e) {
        // StudentsOutOfStep derives from db::Error and so has to be caught first; its message is
        // meant for the user as it stands, without an error code.
        ui::Messages::show(e.description(), "Sorry");
        return;
    } catch (const db::Error& e) {
        ui::showErrorBox(ui::actionHeading(this, "Prepare Result"), e.code(), e.description());
        return;
    }
    // The result is stored. The grid shows what was summed beside the sums:
    // the marks as stored now (a correction saved on the marks screen since
    // GO included). A row that cannot be read back now shows what it showed,
    // and the next "GO" shows the stored result.
    for (db::DataControl* d : {AdoOriginalMarks, AdoWeightageMarks}) {
        // The try stands inside the loop so that a failure to reread the marks row does not keep
        // the results row from being reread. Neither failure may look like a failed preparation,
        // as the result is already committed.
        try {
            d->reloadCurrent();
        } catch (const db::Error&) {
        }
    }
    // Sent although the student is the same, because listeners may hold the result as it was
    // before.
    emit studentShown();
    ui::Messages::show("Result prepared and saved successfully.", "Congratulations");
}

} // namespace senior
