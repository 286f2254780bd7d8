#include "shell/school_information.h"

#include "shell/app_state.h"
#include "ui/binder.h"
#include "ui/messages.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QFont>
#include <QPalette>

namespace shell {

bool checkAdminAccess()
{
    if (app().UserRole == "Admin") return true;
    ui::Messages::show(app().CurrentClass + " is not applicable to this module.", "Information");
    return false;
}

namespace {

QLabel* label(QWidget* parent, const QString& text, double l, double t, double w, double h)
{
    auto* x = new QLabel(text, parent);
    ui::placeTw(x, l, t, w, h);
    return x;
}

QLineEdit* box(QWidget* parent, const char* name, double l, double t, double w, double h = 315)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    ui::placeTw(e, l, t, w, h);
    return e;
}

QGroupBox* group(QWidget* parent, const char* name, const QString& title, double l, double t, double w, double h)
{
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    ui::placeTw(g, l, t, w, h);
    return g;
}

// An empty box is stored as empty text, never as a missing value: every
// reader of SchoolInfo receives text.
QString typed(const QString& text) { return text.isNull() ? QString("") : text; }

} // namespace

Form8::Form8(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form8");
    setWindowTitle("School Information");
    ui::sizeTw(this, 9000, 8520);

    Label1 = new QLabel("School Information", this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    {
        QPalette pal = Label1->palette();
        pal.setColor(QPalette::Window, QColor(0x80, 0xc0, 0xff));
        pal.setColor(QPalette::WindowText, Qt::white);
        Label1->setPalette(pal);
        QFont f = Label1->font();
        f.setBold(true);
        f.setPointSizeF(13.5);
        Label1->setFont(f);
    }
    ui::placeTw(Label1, 120, 120, 8760, 495);

    // Basic particulars: one row each, the three address lines under one label.
    Frame1 = group(this, "Frame1", "Basic Information of School and Class", 120, 720, 8760, 5100);
    const double lx = 240, bx = 2520, bw = 6000, step = 420;
    double y = 360;
    auto row = [&](const QString& caption, const char* name) {
        if (!caption.isEmpty()) label(Frame1, caption, lx, y + 30, 2160, 285);
        QLineEdit* e = box(Frame1, name, bx, y, bw);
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
    label(Frame1, "Session:", lx, y + 30, 2160, 285);
    Combo2 = new QComboBox(Frame1);
    Combo2->setObjectName("Combo2");
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->addItems({"2010-11", "2011-12", "2012-13", "2013-14", "2014-15", "2015-16", "2016-17", "2017-18",
                      "2018-19", "2019-20"});
    Combo2->setCurrentIndex(-1);
    ui::placeTw(Combo2, bx, y, 1800, 315);

    Frame2 = group(this, "Frame2", "Name of House", 120, 5940, 5160, 1800);
    auto house = [&](const char* caption, const char* name, int i) {
        const double hx = i < 3 ? 240 : 2640, hy = 360 + (i % 3) * step;
        label(Frame2, caption, hx, hy + 30, 900, 285);
        return box(Frame2, name, hx + 900, hy, 1440);
    };
    Text8 = house("House 1:", "Text8", 0);
    Text9 = house("House 2:", "Text9", 1);
    Text10 = house("House 3:", "Text10", 2);
    Text11 = house("House 4:", "Text11", 3);
    Text16 = house("House 5:", "Text16", 4);
    Text17 = house("House 6:", "Text17", 5);

    Frame3 = group(this, "Frame3", "Attendance", 5400, 5940, 3480, 1800);
    label(Frame3, "Term 1 Total Meetings:", 240, 390, 2160, 285);
    Text12 = box(Frame3, "Text12", 2400, 360, 840);
    label(Frame3, "Term 2 Total Meetings:", 240, 390 + step, 2160, 285);
    Text13 = box(Frame3, "Text13", 2400, 360 + step, 840);

    Command1 = new QPushButton("Save", this);
    Command1->setObjectName("Command1");
    ui::placeTw(Command1, 7440, 7920, 1440, 435);
    connect(Command1, &QPushButton::clicked, this, &Form8::save);

    AdoSchoolInfo = new db::DataControl(this);
    AdoSchoolInfo->setObjectName("AdoSchoolInfo");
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
    for (const auto& [widget, column] : boxes_) {
        try {
            binder_->bind(widget, column);
        } catch (const std::exception&) {
        }
    }
}

void Form8::save()
{
    if (!checkAdminAccess()) return;
    const bool saved = ui::guarded("School Information : Save", [&] {
        db::Database* d = AdoSchoolInfo->database();
        if (!d) throw db::Error(-1, "The database is not open.");
        // Every column takes what its box holds, in one write.
        QVariantMap values;
        for (const auto& [widget, column] : boxes_) {
            const QString text = qobject_cast<QComboBox*>(widget) ? static_cast<QComboBox*>(widget)->currentText()
                                                                  : static_cast<QLineEdit*>(widget)->text();
            values[column] = typed(text);
        }
        db::Transaction t(*d);
        AdoSchoolInfo->updateFields(values);
        t.commit();
    });
    if (saved) ui::Messages::show("School information saved successfully.", "Record Saved");
}

} // namespace shell
