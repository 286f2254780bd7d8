/*
 * Shows the one SchoolInfo row in a form and writes it back as a whole. The constructor lays out
 * the boxes, pairs each with its column in boxes_, opens the table and binds the pairs. The same
 * list drives save(), which is reached from the Save button and from closing the form with typed
 * changes. The row is written only after the administrator check has passed.
 */
#include "shell/school_information.h"

#include "shell/app_state.h"
#include "shell/class_lists.h"
#include "ui/binder.h"
#include "ui/controls.h"
#include "ui/widgets.h"
#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/twips.h"
#include "ui/typed_work.h"

namespace shell {

namespace {

// An empty box is stored as empty text, never as a missing value: every
// reader of SchoolInfo receives text.
QString typed(const QString& text) { return text.isNull() ? QString("") : text; }

} // namespace

Form8::Form8(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form8");
    setWindowTitle("School Information");
    ui::sizeTw(this, 9000, 8520);

    Label1 = ui::titleBand(this, "Label1", "School Information", 120, 120, 8760, 495, QColor(0x80, 0xc0, 0xff), 13.5);

    // Basic particulars: one row each, the three address lines under one label.
    Frame1 = ui::groupBox(this, "Frame1", "Basic Information of School and Class", 120, 720, 8760, 5100);
    // All positions are in twips. Each call of row() uses the current y and then moves it down by
    // step, so the boxes sit at 360, 780, 1200 and so on, and the order of the calls is the order
    // on the screen.
    const double lx = 240, bx = 2520, bw = 6000, step = 420;
    double y = 360;
    auto row = [&](const QString& caption, const char* name) {
        // An empty caption leaves out the label but still takes a row; the second and third
        // address lines use this.
        if (!caption.isEmpty()) ui::label(Frame1, {}, caption, lx, y + 30, 2160, 285);
        QLineEdit* e = ui::lineEdit(Frame1, name, bx, y, bw, 315);
        y += step;
        return e;
    };
    Text1 = row("School Name:", "Text1");
    Text2 = row("Address:", "Text2");
    Text3 = row({}, "Text3");
    Text4 = row({}, "Text4");
    Text5 = row("Principal's Name:", "Text5");
    Text14 = row("Exam In-Charge:", "Text14");
    Text6 = row("School Email:", "Text6");
    Text7 = row("School Website:", "Text7");
    Text18 = row("Phone/Mobile:", "Text18");
    Text15 = row("CBSE Affiliation No.", "Text15");
    // The session is a combo box, so it cannot go through row(). It takes the y left after ten
    // rows, 360 + 10 * 420 = 4560.
    ui::label(Frame1, {}, "Session:", lx, y + 30, 2160, 285);
    Combo2 = ui::comboBox(
        Frame1, "Combo2",
        {"2010-11", "2011-12", "2012-13", "2013-14", "2014-15", "2015-16", "2016-17", "2017-18", "2018-19", "2019-20"},
        bx, y, 1800, 315);

    Frame2 = ui::groupBox(this, "Frame2", "Name of House", 120, 5940, 5160, 1800);
    auto house = [&](const char* caption, const char* name, int i) {
        // Houses fill two columns of three, top to bottom. House 5 has i = 4, which gives the
        // right column (2640) and the second row, 360 + 1 * 420 = 780.
        const double hx = i < 3 ? 240 : 2640, hy = 360 + (i % 3) * step;
        ui::label(Frame2, {}, caption, hx, hy + 30, 900, 285);
        return ui::lineEdit(Frame2, name, hx + 900, hy, 1440, 315);
    };
    Text8 = house("House 1:", "Text8", 0);
    Text9 = house("House 2:", "Text9", 1);
    Text10 = house("House 3:", "Text10", 2);
    Text11 = house("House 4:", "Text11", 3);
    Text16 = house("House 5:", "Text16", 4);
    Text17 = house("House 6:", "Text17", 5);

    Frame3 = ui::groupBox(this, "Frame3", "Attendance", 5400, 5940, 3480, 1800);
    ui::label(Frame3, {}, "Term 1 Total Meetings:", 240, 390, 2160, 285);
    Text12 = ui::lineEdit(Frame3, "Text12", 2400, 360, 840, 315);
    ui::label(Frame3, {}, "Term 2 Total Meetings:", 240, 390 + step, 2160, 285);
    Text13 = ui::lineEdit(Frame3, "Text13", 2400, 360 + step, 840, 315);
    // The two meeting totals go to whole number columns, unlike the other boxes, which go to text
    // columns.
    for (QLineEdit* e : {Text12, Text13}) ui::acceptNumbersOnly(e);

    Command1 = ui::button(this, "Command1", "Save", 7440, 7920, 1440, 435);
    connect(Command1, &QPushButton::clicked, this, [this] { save(true); });

    AdoSchoolInfo = new db::DataControl(this);
    AdoSchoolInfo->setObjectName("AdoSchoolInfo");
    // A new box needs an entry here, otherwise it is neither loaded nor saved. The column names
    // must match those that settingsTables() declares for SchoolInfo.
    boxes_ = {{Text1, "SchoolName"},    {Text2, "SchoolAddress1"}, {Text3, "SchoolAddress2"},
              {Text4, "SchoolAddress3"}, {Text5, "Principal"},      {Text14, "ExamIncharge"},
              {Text6, "Email"},          {Text7, "Website"},        {Text18, "Phone"},
              {Text15, "AffiliationNo"}, {Combo2, "SessionY"},      {Text8, "House1"},
              {Text9, "House2"},         {Text10, "House3"},        {Text11, "House4"},
              {Text16, "House5"},        {Text17, "House6"},        {Text12, "Term1TotalMeeting"},
              {Text13, "Term2TotalMeeting"}};

    // Load: a step that fails is skipped without a message; the boxes then
    // stay empty.
    try {
        AdoSchoolInfo->setDatabase(&mainDb());
        AdoSchoolInfo->setTable("SchoolInfo");
        AdoSchoolInfo->refresh();
    } catch (const std::exception&) {
    }
    binder_ = new ui::Binder(AdoSchoolInfo, this);
    // Each binding has its own try block, so a column that cannot be bound leaves its own box
    // empty and the remaining boxes still get theirs.
    for (const auto& [widget, column] : boxes_) {
        try {
            binder_->bind(widget, column);
        } catch (const std::exception&) {
        }
    }
    // Closing with typed changes stores them through Save, without its
    // confirmation.
    ui::setTypedWork(
        this,
        [this] { return !AdoSchoolInfo->isDirty() || save(false); },
        [this] { AdoSchoolInfo->cancelUpdate(); }, [this] { return AdoSchoolInfo->isDirty(); });
}

bool Form8::save(bool confirm)
{
    // Access is checked before any field is touched. A refusal returns false, which the closing
    // handler passes on as "not stored".
    if (!checkAdminAccess()) return false;
    db::DataControl& c = *AdoSchoolInfo;
    const bool saved = ui::storeRow(c, "School Information : Save", [&] {
        // Every column takes what its box holds, in one write (of what
        // differs from what the screen showed).
        for (const auto& [widget, column] : boxes_) {
            // The casts rely on boxes_ holding nothing but combo boxes and line edits; another
            // kind of widget would need its own branch here.
            const QString text = qobject_cast<QComboBox*>(widget) ? static_cast<QComboBox*>(widget)->currentText()
                                                                  : static_cast<QLineEdit*>(widget)->text();
            c.setField(column, typed(text));
        }
    });
    // The success message appears only for a row that was really stored, and only when the button
    // asked for it.
    if (saved && confirm) ui::Messages::show("School information saved successfully.", "Record Saved");
    return saved;
}

} // namespace shell
