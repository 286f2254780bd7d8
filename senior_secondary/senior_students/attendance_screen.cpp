/*
 * Shows the students of a class and stream in a grid and stores each typed meetings or attendance
 * cell as it is committed. GO points the data control at the filtered profile table, reads the
 * default meetings of both terms into two labels, and gives the grid its columns. A committed cell
 * goes through the attendance rules twice, once before the store and once inside it, and the
 * percents are written with it. Clearing a term updates the listed rows by SQL and then reloads
 * the list. The data control is shared by all these steps, so its current row and its list decide
 * what they act on.
 */
#include "senior_students/attendance_screen.h"

#include "senior_shell/senior_database.h"
#include "senior_students/attendance_rules.h"
#include "senior_students/profile_export.h"
#include "senior_students/senior_tables.h"
#include "ui/binder.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/twips.h"
#include "ui/typed_work.h"

#include <QHeaderView>

namespace senior {

namespace {
// The grid's columns: field, caption, width in twips, centred, typed.
struct GridColumn {
    const char* field;
    const char* caption;
    int width;
    bool centred, typed;
};
// Alignment and widths are looked up here by position, and the code in data() and go() stops at 10
// entries. A column added here needs both bounds raised, and one removed needs them lowered, or
// the loop in go() reads past the end of the array.
const GridColumn kColumns[] = {
    {"AdmNo", "Adm No.", 800, true, false},
    {"StudentName", "Student Name", 2200, false, false},
    {"ClassStream", "Stream", 1200, true, false},
    {"RollNo", "Roll No.", 800, true, false},
    {"Term1Meetings", "T1 Meetings", 1300, true, true},
    {"Term1Attendance", "T1 Attendance", 1400, true, true},
    {"Term1AttendancePercent", "T1 Percent", 1300, true, false},
    {"Term2Meetings", "T2 Meetings", 1300, true, true},
    {"Term2Attendance", "T2 Attendance", 1400, true, true},
    {"Term2AttendancePercent", "T2 Percent", 1300, true, false},
};

// The grid adapter with the columns' alignment.
class AttendanceModel : public db::DataControlModel {
public:
    using db::DataControlModel::DataControlModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the alignment is answered here; other roles, and columns beyond the table, fall
        // through to the base model.
        if (role == Qt::TextAlignmentRole && index.isValid() && index.column() < 10)
            return int((kColumns[index.column()].centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        return db::DataControlModel::data(index, role);
    }
};
} // namespace

// A level other than 12 is treated as 11. The level is declared before the context in the class,
// so it is already set when classContext() is called with it. A context is taken over only if it
// carries a database.
frmAttendance::frmAttendance(int classLevel, app::Context context, QWidget* parent)
    : QWidget(parent), classLevel_(classLevel == 12 ? 12 : 11),
      context_(context.database ? std::move(context) : classContext(classLevel_))
{
    const QString c = QString::number(classLevel_);
    setObjectName("frmAttendance" + c);
    setWindowTitle("Attendance Class " + c);
    ui::sizeTw(this, 13800, 7200);
    QWidget* w = this;

    Label7 = ui::label(w, "Label7", "Attendance : Class " + c, 120, 120, 13560, 375, {12, true});
    Label7->setAlignment(Qt::AlignCenter);
    Label17 = ui::label(w, "Label17", "Select Class:", 240, 630, 1200, 285);
    Combo1 = ui::comboBox(w, "Combo1", context_.classes(app::ClassGroup::All).names, 1440, 600, 1200, 330);
    Label18 = ui::label(w, "Label18", "Select Stream:", 2820, 630, 1320, 285);
    Combo2 = ui::comboBox(w, "Combo2", {"Science", "Commerce", "Humanities"}, 4140, 600, 1560, 330);
    Command3 = ui::button(w, "Command3", "GO", 5880, 570, 960, 390);
    Command4 = ui::button(w, "Command4", "Show Hide", 6960, 570, 1200, 390);
    // The button stays hidden, yet go() ends by calling click() on it. That works on a hidden
    // button as long as it is enabled, so disabling it would stop the grid from appearing.
    Command4->hide();
    Label1 = ui::label(w, "Label1", "Term-1 Meetings:", 8400, 630, 1500, 285);
    Label2 = ui::label(w, "Label2", {}, 9960, 630, 720, 285, {0, true});
    Label3 = ui::label(w, "Label3", "Term-2 Meetings:", 10800, 630, 1500, 285);
    Label4 = ui::label(w, "Label4", {}, 12360, 630, 720, 285, {0, true});
    Label5 = ui::label(w, "Label5", "Student Details", 240, 1080, 13320, 285, {0, true});
    Label5->setAlignment(Qt::AlignCenter);

    AdoStudentProfile = new db::DataControl(this);
    AdoStudentProfile->setObjectName("AdoStudentProfile" + c);
    AdoSettings11 = new db::DataControl(this);
    AdoSettings11->setObjectName("AdoSettings11");
    DataGrid1 = new QTableView(w);
    DataGrid1->setObjectName("DataGrid1");
    ui::placeTw(DataGrid1, 240, 1440, 13320, 4920);
    model_ = new AttendanceModel(AdoStudentProfile, this);
    // The model hands a typed cell to commitCell, whose false result reports that nothing was
    // stored.
    model_->setCommit([this](int row, const QString& field, const QVariant& value) {
        return commitCell(row, field, value);
    });
    Command1 = ui::button(w, "Command1", "Clear Term-1", 8880, 6540, 2160, 420);
    Command2 = ui::button(w, "Command2", "Clear Term-2", 11400, 6540, 2160, 420);
    // The two classes walk the controls in different tab orders: class 12 starts at GO and reaches
    // the grid last, class 11 starts at the class list and reaches the grid before the clear
    // buttons.
    if (classLevel_ == 12) {
        setTabOrder(Command3, Combo2);
        setTabOrder(Combo2, Combo1);
        setTabOrder(Combo1, Command2);
        setTabOrder(Command2, Command1);
        setTabOrder(Command1, DataGrid1);
    } else {
        setTabOrder(Combo1, Combo2);
        setTabOrder(Combo2, Command3);
        setTabOrder(Command3, DataGrid1);
        setTabOrder(DataGrid1, Command1);
        setTabOrder(Command1, Command2);
    }
    for (QWidget* x : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, Label5, Command1, Command2,
                                                      DataGrid1})
        x->hide();

    connect(Command3, &QPushButton::clicked, this, &frmAttendance::go);
    connect(Command4, &QPushButton::clicked, this, &frmAttendance::showHide);
    connect(Command1, &QPushButton::clicked, this, [this] { clearTerm(1); });
    connect(Command2, &QPushButton::clicked, this, [this] { clearTerm(2); });
}

void frmAttendance::go()
{
    // A cell still being typed in is stored first, as leaving it stores it;
    // refused, the user may drop it and go on.
    if (!ui::storeOrDiscardWork(this)) return;
    const ProfileFilter filter{Combo1->currentText(), Combo2->currentText()};
    // A list that cannot be read ends the click with its one error box.
    const bool opened = ui::guarded(ui::actionHeading(this, "GO"), [&] {
        QVariantList params;
        // profileWhere fills the parameters in the same order as its placeholders, so both have to
        // come from the same call and be passed on together.
        const QString where = profileWhere(filter, params);
        AdoStudentProfile->setDatabase(&context_.db());
        AdoStudentProfile->setTable(studentTables(classLevel_).profile, where, params, kStudentOrder);
        AdoStudentProfile->refresh();
    });
    if (!opened) {
        // showHide() decides from the control's record count as it stands after the failure. The
        // return leaves the default meetings and the grid's columns as they were.
        Command4->click();
        return;
    }
    // The defaults of the class's two terms, as stored now; a missing row or
    // value keeps the caption shown before.
    ui::guarded(ui::actionHeading(this, "GO"), [&] {
        AdoSettings11->setDatabase(&context_.db());
        AdoSettings11->setTable("Settings11", {}, {}, "rowid ASC");
        AdoSettings11->refresh();
        if (AdoSettings11->isEmpty()) return;
        // Both classes read their defaults from the first row of the same Settings11 table; only
        // the column names differ.
        const bool twelve = classLevel_ == 12;
        const QVariant t1 = AdoSettings11->field(twelve ? "TotalMeetingsuptoSA1" : "TotalMeetings_T1");
        const QVariant t2 = AdoSettings11->field(twelve ? "TotalMeetingsuptoPB1" : "TotalMeetings_T2");
        // These captions are more than display: commitCell passes their text on as the term's
        // default meetings. Words added to the number would make it unreadable as a number, and
        // the default would become 0.
        if (!t1.isNull()) Label2->setText(ui::displayText(t1));
        if (!t2.isNull()) Label4->setText(ui::displayText(t2));
    });
    QList<db::DataControlModel::ColumnSpec> specs;
    for (const GridColumn& col : kColumns) specs.push_back({col.field, col.caption, col.typed});
    model_->setColumns(specs);
    DataGrid1->setModel(model_);
    for (int i = 0; i < 10; ++i) DataGrid1->setColumnWidth(i, ui::tw(kColumns[i].width));
    Command4->click();
}

void frmAttendance::showHide()
{
    // The defaults, the heading, the clear buttons and the grid appear and vanish together, so a
    // term cannot be cleared from the screen while no student is listed.
    const bool any = AdoStudentProfile->recordCount() > 0;
    for (QWidget* x : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, Label5, Command1, Command2,
                                                      DataGrid1})
        x->setVisible(any);
}

// Checks the typed value against the row, stores it with the values that depend on it, and returns
// true only if the row was stored. The control must first stand on the edited row, since field()
// and setField() work on its current row.
bool frmAttendance::commitCell(int row, const QString& field, const QVariant& value)
{
    db::DataControl& c = *AdoStudentProfile;
    if (!c.moveTo(row)) return false;
    const int term = field.startsWith("Term2") ? 2 : 1;
    const QString t = QString("Term%1").arg(term);
    // "Term1Attendance" ends this way but "Term1AttendancePercent" does not, so a percent field
    // would not be taken for attendance. Of the typed columns, the rest are meetings.
    const bool attended = field.endsWith("Attendance");
    const QString defaultMeetings = term == 1 ? Label2->text() : Label4->text();
    // The row is read anew on each call while the typed value stays the same. The second call,
    // inside the store, can therefore give another result than the first: attendance 95 passes
    // against 100 meetings, but is refused if the row holds 90 by then.
    const auto edited = [&] {
        const TermAttendance row{c.field(t + "Meetings"), c.field(t + "Attendance"), c.field(t + "AttendancePercent")};
        return attended ? editAttended(row, value.toString(), defaultMeetings) : editMeetings(row, value.toString());
    };
    AttendanceEdit edit = edited();
    if (!edit.accepted) {
        ui::Messages::show(edit.message, "Sorry");
        return false;
    }
    // The cell typed is the user's edit; the other two are worked out on the
    // row as it stands when it is stored (the meetings, or the attendance,
    // another window stored meanwhile included), and checked again there.
    c.setField(field, attended ? edit.now.attended : edit.now.meetings);
    const bool stored = ui::storeRow(c, ui::actionHeading(this, "Save"), [&] {
        edit = edited();
        // Throwing leaves the store before the three values are set. The refused edit stays in the
        // outer variable, where the code after the store finds its message.
        if (!edit.accepted) throw ui::SaveRefused();
        c.setField(t + "Meetings", edit.now.meetings);
        c.setField(t + "Attendance", edit.now.attended);
        c.setField(t + "AttendancePercent", edit.now.percent);
        // The other term's percent, worked out from its meetings and
        // attendance as they stand, so the row's two percents always go
        // with what it stores (a term without meetings keeps its own).
        const QString other = QString("Term%1").arg(3 - term);
        // 3 - term swaps the terms: 1 gives 2 and 2 gives 1. The test for 0 meetings matters
        // because attendancePercent would return 0 and overwrite the percent already there.
        const double meetings = c.number(other + "Meetings");
        if (meetings != 0)
            c.setField(other + "AttendancePercent", attendancePercent(c.number(other + "Attendance"), meetings));
    });
    // Only a refusal by the second check is handled here: the value set before the store is
    // dropped and the reason shown. When the store fails for another reason the edit is still
    // accepted, so this block adds no second message and leaves the edit alone.
    if (!stored && !edit.accepted) {
        c.cancelUpdate();
        ui::Messages::show(edit.message, "Sorry");
    }
    return stored;
}

// Sets the term's meetings, attendance and percent to 0 for the listed students once the user has
// agreed. It writes straight to the table, not through the data control, so the list has to be
// read again afterwards.
void frmAttendance::clearTerm(int term)
{
    if (!ui::Messages::ask(QString("Clear term-%1 attendance details. Are you sure...?").arg(term), "Attention")) return;
    db::DataControl& c = *AdoStudentProfile;
    const QString t = QString("Term%1").arg(term);
    // The listed students only, found by admission number, all in one transaction.
    ui::guarded(ui::actionHeading(this, "Clear Term-" + QString::number(term)), [&] {
        db::Database& d = context_.db();
        db::Transaction tx(d);
        // The term's prefix replaces all three %2 marks, so term 2 sets Term2Meetings,
        // Term2Attendance and Term2AttendancePercent. The admission number is bound, not pasted
        // into the text.
        const QString sql = QString("UPDATE %1 SET %2Meetings = 0, %2Attendance = 0, %2AttendancePercent = 0 "
                                    "WHERE AdmNo = ?")
                                .arg(db::quoteIdent(studentTables(classLevel_).profile), t);
        // fieldAt reads each listed row by its number. The commit stands after the loop, so an
        // error at one student skips it for all of them.
        for (int r = 0; r < c.recordCount(); ++r) d.exec(sql, {c.fieldAt(r, "AdmNo")});
        tx.commit();
    });
    // Runs even when the update failed, under a guard of its own, so the grid shows what the table
    // holds in either case.
    ui::guarded(ui::actionHeading(this, "GO"), [&] { c.refresh(); });
    if (!c.isEmpty()) DataGrid1->setCurrentIndex(model_->index(0, 0));
}

} // namespace senior
