/*
 * Lays out one subject's maximum marks as a form, ties the boxes to the class's subject table and
 * writes them back. The data control holds the current row, the binder links its columns to the
 * boxes and the navigator is tied to the same control. save() works the totals out again from the
 * theory and practical boxes; it runs on a Save click and also as the leave check of a row with
 * edits. sync() replaces the class 12 table with class 11's and reads it again.
 */
#include "senior_shell/max_marks_screen.h"

#include "cce/numbers.h"
#include "cce/rounding.h"
#include "senior_shell/senior_database.h"
#include "senior_shell/senior_schema.h"
#include "ui/binder.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/twips.h"

namespace senior {

// Any class number but 12 opens the class 11 screen, so classLevel_ holds only 11 or 12. The steps
// build on each other: the widgets, then the data control, then the binder that links the two, and
// last the leave check and the clicks that call save() and sync().
frmMoreSettings::frmMoreSettings(int classLevel, QWidget* parent)
    : QWidget(parent), classLevel_(classLevel == 12 ? 12 : 11)
{
    const QString c = QString::number(classLevel_);
    setObjectName("frmMoreSettings" + c);
    setWindowTitle("Max. Marks Settings - Class " + c);
    ui::sizeTw(this, 11760, 5400);
    QWidget* w = this;

    Label1 = ui::label(w, "Label1", windowTitle(), 120, 120, 11520, 375, {12, true});
    Label1->setAlignment(Qt::AlignCenter);

    // The box comes in by reference, so the call sets the member pointer itself. It starts 60
    // twips after its label: the Subject ID label stands at 240 and is 1080 wide, which puts the
    // box at 1380.
    auto particular = [&](const char* labName, const QString& caption, QLineEdit*& box, const char* name, double l,
                          double t, double lw, double bw) {
        ui::label(w, labName, caption, l, t + 30, lw, 285);
        box = ui::lineEdit(w, name, l + lw + 60, t, bw, 330);
        box->setReadOnly(true);
    };
    particular("Label2", "Subject ID:", Text1, "Text1", 240, 660, 1080, 840);
    particular("Label3", "Subject Name:", Text2, "Text2", 2340, 660, 1380, 3000);
    particular("Label4", "Pass in Practical Needed:", Text6, "Text6", 7260, 660, 2520, 840);
    particular("Label5", "Theory Marks:", Text3, "Text3", 240, 1080, 1380, 840);
    particular("Label6", "Practical / Project Marks:", Text4, "Text4", 2700, 1080, 2520, 840);
    particular("Label7", "Total Marks:", Text5, "Text5", 6420, 1080, 1380, 840);

    // The grid of maxima: headings, then three rows of six boxes and the yearly label.
    const QStringList heads{"FA-1", "FA-2", "SA-1", "FA-3", "FA-4", "SA-2"};
    const double left = 2640, colW = 900, top = 1620, rowH = 420;
    for (int e = 0; e < 6; ++e) {
        QLabel* h = ui::label(w, qPrintable(QString("Label%1").arg(8 + e)), heads[e], left + colW * e, top, colW - 60,
                              285, {0, true});
        h->setAlignment(Qt::AlignCenter);
    }
    QLabel* th = ui::label(w, "Label14", "Total", left + colW * 6 + 300, top, colW, 285, {0, true});
    th->setAlignment(Qt::AlignCenter);
    const QStringList rows{"Theory Marks:", "Practical / Project Marks:", "Total Marks:"};
    // The yearly labels count down while the rows run theory, practical, total, so this table
    // pairs row 0 with Label37 and row 2 with Label35.
    QLabel** yearly[3] = {&Label37, &Label36, &Label35};
    const char* yearlyNames[3] = {"Label37", "Label36", "Label35"};
    for (int r = 0; r < 3; ++r) {
        const double t = top + 360 + rowH * r;
        ui::label(w, qPrintable(QString("Label%1").arg(15 + r)), rows[r], 240, t + 30, 2340, 285);
        for (int e = 0; e < 6; ++e) {
            // Boxes are numbered down each column, not along the row: FA-1 gets Text7, Text8 and
            // Text9, and the SA-2 total is 7 + 3 * 5 + 2, Text24.
            QLineEdit* box = ui::lineEdit(w, qPrintable(QString("Text%1").arg(7 + 3 * e + r)), left + colW * e, t,
                                          colW - 60, 330);
            box->setAlignment(Qt::AlignCenter);
            (r == 0 ? theory : r == 1 ? practical : total)[e] = box;
        }
        ui::label(w, qPrintable(QString("Label%1").arg(38 + r)), "=", left + colW * 6, t + 30, 240, 285);
        *yearly[r] = ui::label(w, yearlyNames[r], {}, left + colW * 6 + 300, t, colW, 330, {0, true});
        (*yearly[r])->setFrameShape(QFrame::Box);
        (*yearly[r])->setAlignment(Qt::AlignCenter);
    }
    // save() writes the totals from the two rows above, so they are not for typing.
    for (QLineEdit* b : total) b->setReadOnly(true);

    Command1 = ui::button(w, "Command1", "Save", 9660, top + 360, 1920, 420);
    Command3 = ui::button(w, "Command3", "Sync with Class 11", 9660, top + 840, 1920, 420);
    // The button is created for both classes, so Command3 is a valid pointer on the class 11
    // screen too, where it is only hidden.
    Command3->setVisible(classLevel_ == 12);

    AdoSubjectSettings = new db::DataControl(this);
    AdoSubjectSettings->setObjectName("AdoSubjectSettings" + c);
    navigator = new ui::RecordNavigator(AdoSubjectSettings, w);
    navigator->setObjectName("AdoSubjectSettings" + c + "Bar");
    navigator->setToolTip("Navigate");
    ui::placeTw(navigator, 2640, top + 360 + rowH * 3 + 180, 5340, 360);
    ui::label(w, "Label41", "Navigate", 2640, top + 360 + rowH * 3 + 600, 5340, 285)->setAlignment(Qt::AlignCenter);

    ui::guarded("Max. Marks Settings : Open", [&] {
        AdoSubjectSettings->setDatabase(&database());
        // The rowid settles the order of subjects with the same name, so moving through the rows
        // keeps one fixed sequence.
        AdoSubjectSettings->setTable(subjectTable(classLevel_), {}, {}, "SubjectName ASC, rowid ASC");
        AdoSubjectSettings->refresh();
    });
    binder_ = new ui::Binder(AdoSubjectSettings, this);
    binder_->bind(Text1, "SubID");
    binder_->bind(Text2, "SubjectName");
    binder_->bind(Text6, "PRPassNeeded");
    binder_->bind(Text3, "TheoryMarks");
    binder_->bind(Text4, "PracticalMarks");
    binder_->bind(Text5, "TotalMarks");
    for (int e = 0; e < 6; ++e) {
        // The headings above are a list of their own, so kExams has to run in the same order as
        // FA-1 ... SA-2; otherwise a box would show and store another assessment's maximum.
        binder_->bind(theory[e], kExams[e] + "THMM");
        binder_->bind(practical[e], kExams[e] + "PRMM");
        binder_->bind(total[e], kExams[e] + "TTMM");
    }
    binder_->bind(Label37, "TheoryTotal");
    binder_->bind(Label36, "PracTotal");
    binder_->bind(Label35, "TotalTotal");
    binder_->show();
    // Leaving a subject with edits goes through Save's checks and totals.
    AdoSubjectSettings->setLeaveCheck([this] { return save(false); });
    connect(Command1, &QPushButton::clicked, this, [this] { save(); });
    connect(Command3, &QPushButton::clicked, this, &frmMoreSettings::sync);
}

// The return value also answers the leave check: true only when the row was stored.
bool frmMoreSettings::save(bool confirm)
{
    db::DataControl& c = *AdoSubjectSettings;
    const auto refuse = [] { ui::Messages::show("Error found in the entry. Max. Marks are NOT saved.", "Sorry"); };
    if (c.bof() || c.eof()) {
        refuse();
        return false;
    }
    // Kept outside the step below because it is read after storeRow() returns: it tells a refused
    // entry, which gets the "Sorry" message here, from other reasons for not storing.
    bool good = true;
    const bool stored = ui::storeRow(c, "Max. Marks Settings : Save", [&] {
        // The boxes show the subject as it now stands: what another window
        // stored meanwhile, with what was typed here. An empty theory box, or
        // a box whose text is not a number ("7O" is 70 mistyped), refuses
        // the Save; an empty practical box counts as 0.
        double sums[3] = {0, 0, 0};
        QVariant values[3][6];
        for (int e = 0; e < 6; ++e) {
            const QString t = theory[e]->text(), p = practical[e]->text();
            const std::optional<double> tn = cce::strictNumber(t), pn = cce::strictNumber(p);
            if (t.isEmpty() || !tn || (!p.isEmpty() && !pn)) good = false;
            // An unreadable box still adds what leadingNumber() finds in it, so that totals can be
            // shown. That figure is not stored, since good is already false by then.
            const double tv = tn ? *tn : cce::leadingNumber(t), pv = pn ? *pn : cce::leadingNumber(p);
            total[e]->setText(cce::decimalText(tv + pv));
            values[0][e] = tv;
            // An empty practical box is stored as null, not 0, so it stays empty when the subject
            // is shown again. The total still counts it as 0: theory 80 with no practical gives
            // 80.
            values[1][e] = p.isEmpty() ? QVariant() : QVariant(pv);
            values[2][e] = tv + pv;
            sums[0] += tv;
            sums[1] += pv;
            sums[2] += tv + pv;
        }
        // The yearly labels are set before the refusal, so they match the boxes on screen even
        // when nothing is stored.
        Label37->setText(cce::decimalText(sums[0]));
        Label36->setText(cce::decimalText(sums[1]));
        Label35->setText(cce::decimalText(sums[2]));
        // Thrown before the first setField(), so a refused entry changes no field of the row.
        if (!good) throw ui::SaveRefused();
        for (int e = 0; e < 6; ++e) {
            c.setField(kExams[e] + "THMM", values[0][e]);
            c.setField(kExams[e] + "PRMM", values[1][e]);
            c.setField(kExams[e] + "TTMM", values[2][e]);
        }
        // The three yearly figures grow from the same numbers in one loop, which keeps TotalTotal
        // equal to TheoryTotal plus PracTotal.
        c.setField("TheoryTotal", sums[0]);
        c.setField("PracTotal", sums[1]);
        c.setField("TotalTotal", sums[2]);
    });
    if (!good) refuse();
    if (!stored) return false;
    if (confirm) ui::Messages::show("Max. Marks are saved successfully.", "Congratulation");
    return true;
}

void frmMoreSettings::sync()
{
    if (classLevel_ != 12) return;
    if (!ui::Messages::ask("Sync class 12 subject settings with class 11. Are you sure.....?", "Attention")) return;
    db::DataControl& c = *AdoSubjectSettings;
    // Class 11 as stored now (not as read when this screen opened) replaces
    // class 12 whole, in one transaction: a failure leaves class 12 as it was.
    const bool copied = ui::guarded("Max. Marks Settings : Sync with Class 11", [&] {
        db::Database& d = database();
        QStringList cols;
        // Columns are listed by name for both halves of the INSERT, so values land by name
        // whatever the column order of the two tables. Class 12 must have every column that class
        // 11 has.
        for (const QString& col : d.columns("SubjectSettings11")) cols << db::quoteIdent(col);
        db::Transaction t(d);
        d.exec("DELETE FROM SubjectSettings12");
        d.exec(QString("INSERT INTO SubjectSettings12 (%1) SELECT %1 FROM SubjectSettings11 "
                       "ORDER BY SubjectName ASC, rowid ASC")
                   .arg(cols.join(", ")));
        t.commit();
    });
    // Nothing copied: class 12 is as it was, and so are the maxima typed for
    // the subject shown, still to be stored or discarded. A copy replaces
    // every class-12 subject, the one shown with what was typed for it, as
    // the question said.
    if (!copied) return;
    // The edits are dropped before the refresh because they belong to a row that the copy has just
    // deleted.
    c.cancelUpdate();
    ui::guarded("Max. Marks Settings : Sync with Class 11", [&] { c.refresh(); });
    binder_->show();
    ui::Messages::show("Sync class 12 subject settings with class 11 : SUCCESSFUL", "Congratulation");
}

} // namespace senior
