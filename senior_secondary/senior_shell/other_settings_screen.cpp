#include "senior_shell/other_settings_screen.h"

#include "cce/numbers.h"
#include "senior_shell/senior_database.h"
#include "ui/binder.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/twips.h"
#include "ui/typed_work.h"

namespace senior {

namespace {
// A number box's value: a number, or nothing when empty; a text that is no
// number (none, when `ok` turns false) is refused by Save.
QVariant numberValue(const QLineEdit* box, bool& ok)
{
    if (box->text().isEmpty()) return {};
    const std::optional<double> n = cce::strictNumber(box->text());
    if (!n) {
        ok = false;
        return {};
    }
    return *n;
}
} // namespace

frmOtherSettings11::frmOtherSettings11(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmOtherSettings11");
    setWindowTitle("Attendance and Misc Subjects");
    ui::sizeTw(this, 9360, 4320);
    QWidget* w = this;
    auto heading = [&](const char* name, const QString& text, double l, double t, double width) {
        QLabel* h = ui::label(w, name, text, l, t, width, 285, {0, true, true});
        h->setAlignment(Qt::AlignCenter);
        return h;
    };
    auto field = [&](const char* labName, const QString& caption, const char* name, double l, double t, double lw) {
        ui::label(w, labName, caption, l, t + 30, lw, 285);
        return ui::lineEdit(w, name, l + lw + 60, t, 1080, 330);
    };
    Label1 = heading("Label1", "Attendance Settings : Class 11", 240, 240, 4440);
    Text1 = field("Label4", "Term-1 Total Meetings:", "Text1", 240, 660, 3060);
    Text2 = field("Label5", "Term-2 Total Meetings:", "Text2", 240, 1080, 3060);
    Label2 = heading("Label2", "Attendance Settings : Class 12", 240, 1740, 4440);
    Text11 = field("Label6", "Total Meetings up to SA-1:", "Text11", 240, 2160, 3060);
    Text5 = field("Label7", "Total Meetings upto Pre-Board-1", "Text5", 240, 2580, 3060);
    Label3 = heading("Label3", "Misc Subject Name Settings : Class 11", 4920, 240, 4200);
    Text3 = field("Label8", "Sub-1:", "Text3", 4920, 660, 1080);
    Text6 = field("Label9", "Sub-2:", "Text6", 4920, 1020, 1080);
    Text7 = field("Label10", "Sub-3:", "Text7", 4920, 1380, 1080);
    Text8 = field("Label11", "Sub-4:", "Text8", 4920, 1740, 1080);
    Text9 = field("Label12", "Sub-5:", "Text9", 4920, 2100, 1080);
    Text10 = field("Label13", "Sub-6:", "Text10", 4920, 2460, 1080);
    Text4 = field("Label14", "Max. Marks:", "Text4", 4920, 2880, 1080);
    for (QLineEdit* b : {Text3, Text6, Text7, Text8, Text9, Text10}) b->setFixedWidth(ui::tw(2940));
    Command1 = ui::button(w, "Command1", "Save", 7560, 3600, 1560, 420);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text11);
    setTabOrder(Text11, Text5);
    setTabOrder(Text5, Text3);
    setTabOrder(Text3, Text6);
    setTabOrder(Text6, Text7);
    setTabOrder(Text7, Text8);
    setTabOrder(Text8, Text9);
    setTabOrder(Text9, Text10);
    setTabOrder(Text10, Text4);
    setTabOrder(Text4, Command1);

    AdoSettings11 = new db::DataControl(this);
    AdoSettings11->setObjectName("AdoSettings11");
    // A database that cannot be read leaves the boxes empty.
    try {
        AdoSettings11->setDatabase(&database());
        AdoSettings11->setTable("Settings11", {}, {}, "rowid ASC");
        AdoSettings11->refresh();
    } catch (const db::Error& e) {
        openFailure_ = e;
    }
    binder_ = new ui::Binder(AdoSettings11, this);
    binder_->bind(Text1, "TotalMeetings_T1");
    binder_->bind(Text2, "TotalMeetings_T2");
    binder_->bind(Text4, "MiscSubjectMaxMarks");
    binder_->bind(Text3, "MiscSub1");
    binder_->bind(Text6, "MiscSub2");
    binder_->bind(Text7, "MiscSub3");
    binder_->bind(Text8, "MiscSub4");
    binder_->bind(Text9, "MiscSub5");
    binder_->bind(Text10, "MiscSub6");
    binder_->bind(Text11, "TotalMeetingsuptoSA1");
    binder_->bind(Text5, "TotalMeetingsuptoPB1");
    binder_->show();
    connect(Command1, &QPushButton::clicked, this, [this] { save(); });
    // Closing with typed changes stores them through Save, without its
    // confirmation; when Save cannot store them, closing asks before they
    // are dropped.
    ui::setTypedWork(
        this, [this] { return !typedWork() || save(false); },
        [this] {
            AdoSettings11->cancelUpdate();
            if (!showsRow())
                for (QLineEdit* b : boxes()) b->clear();
        },
        [this] { return typedWork(); });
}

bool frmOtherSettings11::showsRow() const { return !AdoSettings11->bof() && !AdoSettings11->eof(); }

QList<QLineEdit*> frmOtherSettings11::boxes() const
{
    return {Text1, Text2, Text11, Text5, Text3, Text6, Text7, Text8, Text9, Text10, Text4};
}

bool frmOtherSettings11::typedWork() const
{
    if (showsRow()) return AdoSettings11->isDirty();
    // Without a row the boxes opened empty: whatever they hold was typed.
    for (const QLineEdit* b : boxes())
        if (!b->text().isEmpty()) return true;
    return false;
}

bool frmOtherSettings11::save(bool confirm)
{
    // The row comes with the database and nothing adds one: without it there
    // is nothing to store the boxes into.
    if (!showsRow()) {
        if (openFailure_)
            ui::showErrorBox("Attendance and Misc Subjects : Save", openFailure_->code(), openFailure_->description());
        else
            ui::Messages::show("The database has no settings row (the table Settings11 is empty), so nothing was "
                               "stored. Restore the database from a backup copy.",
                               "Sorry");
        return false;
    }
    bool meetingsOk = true, maxOk = true;
    db::DataControl& c = *AdoSettings11;
    const bool stored = ui::storeRow(c, "Attendance and Misc Subjects : Save", [&] {
        // The boxes show the row as it now stands: what another window
        // stored meanwhile, with what was typed here. Meetings and the
        // maximum are numbers: "9O" is 90 mistyped, not 9, and is refused
        // rather than stored; an empty box stores no value.
        const QVariant t1 = numberValue(Text1, meetingsOk), t2 = numberValue(Text2, meetingsOk),
                       sa1 = numberValue(Text11, meetingsOk), pb1 = numberValue(Text5, meetingsOk),
                       max = numberValue(Text4, maxOk);
        if (!meetingsOk || !maxOk) throw ui::SaveRefused();
        c.setField("TotalMeetings_T1", t1);
        c.setField("TotalMeetings_T2", t2);
        c.setField("TotalMeetingsuptoSA1", sa1);
        c.setField("TotalMeetingsuptoPB1", pb1);
        c.setField("MiscSubjectMaxMarks", max);
        const QLineEdit* subs[] = {Text3, Text6, Text7, Text8, Text9, Text10};
        for (int m = 0; m < 6; ++m) c.setField(QString("MiscSub%1").arg(m + 1), subs[m]->text());
    });
    if (!meetingsOk) {
        ui::Messages::show("Total meetings must be a number. Settings were not saved.", "Sorry");
        return false;
    }
    if (!maxOk) {
        ui::Messages::show("Max. Marks must be a number. Settings were not saved.", "Sorry");
        return false;
    }
    if (stored && confirm) ui::Messages::show("Settings saved successfully.", "Congratulations");
    return stored;
}

} // namespace senior
