#include "velmora_shell/velmora_settings_screen.h"

#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/twips.h"
#include "ui/typed_work.h"
#include "ui/widgets.h"

namespace velmora {

namespace {

const QColor kLightBlue(128, 128, 255);

// The row's columns in the order of the boxes: the eight shown, then the
// five grade codes.
const char* const kColumns[] = {"House1", "House2",        "House3",        "House4", "House5",
                                "House6", "Term1Meetings", "Term2Meetings", "Grade1", "Grade2",
                                "Grade3", "Grade4",        "Grade5"};

// A meetings box's value: a whole number, or no value when empty. The box
// refuses other keys as they are typed, but what it was given otherwise (a
// stored count with a fraction) is checked here; `ok` turns false then.
QVariant meetings(const QLineEdit* box, bool& ok)
{
    const QString t = box->text();
    if (t.isEmpty()) return {};
    bool number = false;
    const int n = t.toInt(&number);
    if (!number || n < 0 || !t.front().isDigit()) {
        ok = false;
        return {};
    }
    return n;
}

} // namespace

Form1::Form1(db::Database& database, QWidget* parent) : QWidget(parent)
{
    setObjectName("Form1");
    setWindowTitle("Settings");
    ui::sizeTw(this, 7770, 5970);
    QWidget* w = this;
    Label1 = ui::titleBand(w, "Label1", "SETTINGS", 120, 120, 2400, 420, kLightBlue, 13.5, Qt::white, QFrame::Box);

    auto heading = [&](const char* name, const QString& text, double l, double t, double width) {
        QLabel* h = ui::label(w, name, text, l, t, width, 285, {0, true, true});
        h->setAlignment(Qt::AlignCenter);
        return h;
    };
    ui::shape(w, "Shape1", 120, 720, 4200, 3000, kLightBlue);
    heading("Label2", "Name of House", 120, 800, 4200);
    const char* houseLabels[] = {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8"};
    const char* houseBoxes[] = {"Text8", "Text9", "Text10", "Text11", "Text16", "Text17"};
    QLineEdit** houses[] = {&Text8, &Text9, &Text10, &Text11, &Text16, &Text17};
    for (int i = 0; i < 6; ++i) {
        const double t = 1200 + i * 405;
        ui::label(w, houseLabels[i], QString("House %1:").arg(i + 1), 360, t + 30, 1500, 285);
        *houses[i] = ui::lineEdit(w, houseBoxes[i], 1980, t, 2000, 330);
    }
    ui::shape(w, "Shape2", 120, 3840, 4200, 1320, kLightBlue);
    heading("Label9", "Attendance", 120, 3920, 4200);
    ui::label(w, "Label10", "Term 1 Total Meetings:", 360, 4330, 2400, 285);
    Text12 = ui::lineEdit(w, "Text12", 2860, 4300, 1125, 330);
    ui::label(w, "Label11", "Term 2 Total Meetings:", 360, 4735, 2400, 285);
    Text13 = ui::lineEdit(w, "Text13", 2860, 4705, 1125, 330);
    for (QLineEdit* b : {Text12, Text13}) {
        b->setAlignment(Qt::AlignCenter);
        // The student profile divides by the count: digits only, other keys
        // refused with a beep.
        ui::acceptNumbersOnly(b, QString(), QString(), false);
    }

    // The grade codes: held for the row, never shown.
    Frame1 = ui::groupBox(w, "Frame1", "Grade Name", 4560, 720, 3000, 2400);
    const char* gradeBoxes[] = {"Text6", "Text5", "Text4", "Text3", "Text2"};
    QLineEdit** grades[] = {&Text6, &Text5, &Text4, &Text3, &Text2};
    for (int i = 0; i < 5; ++i) {
        ui::label(Frame1, QString("Label%1").arg(12 + i), QString("Grade-%1:").arg(i + 1), 120, 360 + i * 400, 1000,
                  285);
        *grades[i] = ui::lineEdit(Frame1, gradeBoxes[i], 1200, 330 + i * 400, 1500, 330);
    }
    Frame1->hide();

    Command1 = ui::button(w, "Command1", "Save", 6000, 5280, 1560, 480);

    AdoSettings = new db::DataControl(this);
    AdoSettings->setObjectName("AdoSettings");
    AdoSettings->setDatabase(&database);
    // Start-up has read this row; should it have gone since, the boxes stay
    // empty and Save reports that there is no row.
    ui::guarded("Settings : Open", [&] {
        AdoSettings->setTable("Settings");
        AdoSettings->refresh();
        showRow();
    });
    connect(Command1, &QPushButton::clicked, this, [this] { save(); });
    // Closing with typed changes stores them as Save does, without its
    // confirmation; a refused Save asks before they are dropped.
    ui::setTypedWork(
        this, [this] { return !typedChanges() || save(false); }, [this] { showRow(); },
        [this] { return typedChanges(); });
}

void Form1::showRow()
{
    QLineEdit* boxes[] = {Text8, Text9, Text10, Text11, Text16, Text17, Text12, Text13, Text6, Text5, Text4, Text3, Text2};
    for (int i = 0; i < 13; ++i) boxes[i]->setText(stored(i));
}

QString Form1::stored(int column) const
{
    const bool held = !AdoSettings->isEmpty() && !AdoSettings->bof() && !AdoSettings->eof();
    return held ? AdoSettings->text(kColumns[column]) : QString();
}

bool Form1::typedChanges() const
{
    const QLineEdit* shown[] = {Text8, Text9, Text10, Text11, Text16, Text17, Text12, Text13};
    for (int i = 0; i < 8; ++i)
        if (shown[i]->text() != stored(i)) return true;
    return false;
}

bool Form1::save(bool confirm)
{
    bool ok = true;
    const QVariant t1 = meetings(Text12, ok), t2 = meetings(Text13, ok);
    if (!ok) {
        ui::Messages::show("Total meetings must be a whole number. Settings were not saved.", "Settings");
        return false;
    }
    db::DataControl& c = *AdoSettings;
    const quint64 changedBefore = db::RowChanged::count();
    // What was typed: the shown columns whose box now shows otherwise than
    // the row did. The grade codes, and what another window stored in a
    // column this window left alone, stay as stored.
    if (!c.isEmpty() && !c.bof() && !c.eof()) {
        const QLineEdit* houses[] = {Text8, Text9, Text10, Text11, Text16, Text17};
        for (int i = 0; i < 6; ++i)
            if (houses[i]->text() != stored(i)) c.setField(kColumns[i], houses[i]->text());
        if (Text12->text() != stored(6)) c.setField(kColumns[6], t1);
        if (Text13->text() != stored(7)) c.setField(kColumns[7], t2);
    }
    const bool stored = ui::storeRow(c, "Settings : Save");
    if (!stored) {
        // The control holds the row as stored; what was typed stays in the
        // boxes, unless another window stored the row meanwhile: then they
        // show it as stored, as the refusal says.
        c.cancelUpdate();
        if (db::RowChanged::count() != changedBefore) showRow();
        return false;
    }
    // The row as stored now: what another window stored in the fields this
    // save left alone shows too.
    showRow();
    if (confirm) ui::Messages::show("Settings saved successfully.", "Congratulation");
    return true;
}

} // namespace velmora
