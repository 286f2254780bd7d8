/*
 * Shows one student's original marks in a grid of six assessments by seven subjects with a row of
 * totals, and prints them. definition ties the boxes and identity labels to fields of
 * OriginalMarks, and boxField settles which field belongs to which box. When a class-section is
 * loaded, loaded writes its subject names and headings into the labels; layout and sheetOf read
 * those labels back, so they must be filled before printing. Both print methods pass through
 * checkPrint and sheetOf, one with the current record, the other with the rows of readLoadedRows.
 */
#include "viewers/original_marks_screen.h"

#include "cce/field_names.h"
#include "ui/binder.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/navigator.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QPainter>
#include <QPixmap>

namespace viewers {

namespace {

const QColor kLightBlue = ui::bgr(16744576);
const ui::Font kSans{9.75, false};
const ui::Font kSansBold{9.75, true};

// The assessment columns of the grid, left to right.
const cce::Exam kColumns[] = {cce::Exam::FA1, cce::Exam::FA2, cce::Exam::SA1,
                              cce::Exam::FA3, cce::Exam::FA4, cce::Exam::SA2};

QLabel* framed(QWidget* parent, const QString& name, const QString& text, double l, double t, double w, double h,
               ui::Font font, bool centred = false)
{
    QLabel* x = ui::label(parent, name, text, l, t, w, h, font);
    x->setFrameShape(QFrame::Box);
    if (centred) x->setAlignment(Qt::AlignCenter);
    return x;
}

// A picture of coloured numerals for the idle screen.
QPixmap numeralsPicture()
{
    QPixmap p(360, 280);
    p.fill(QColor(235, 242, 255));
    QPainter painter(&p);
    const QColor colours[] = {QColor(220, 60, 60), QColor(40, 140, 60), QColor(40, 80, 200), QColor(230, 150, 20)};
    QFont f = painter.font();
    f.setBold(true);
    f.setPointSize(40);
    painter.setFont(f);
    // Five digits to a line, with the four colours taken in turn. The digit 7 is drawn at x = 20 +
    // 2 * 65 = 150 with its baseline at y = 100 + 110 = 210, in the fourth colour.
    for (int i = 0; i < 10; ++i) {
        painter.setPen(colours[i % 4]);
        painter.drawText(20 + (i % 5) * 65, 100 + (i / 5) * 110, QString::number(i));
    }
    return p;
}

ViewerDefinition definition()
{
    ViewerDefinition s;
    s.objectName = QStringLiteral("Form38");
    s.caption = QStringLiteral("View Original Marks");
    s.table = QStringLiteral("OriginalMarks");
    s.goHeading = QStringLiteral("View Original Marks : Connecting database and textbox with fields...");
    s.findHeading = QStringLiteral("View Original Marks : Find");
    // The keys are Label1 indices and have to match the labels the constructor creates empty for
    // the student's values. They differ from those of the other viewers: here AdmNo is 23 and
    // ClassSec is 19.
    s.labelFields = {{10, "Roll"}, {12, "StudentName"}, {23, "AdmNo"}, {19, "ClassSec"}};
    for (int i = 1; i <= 48; ++i) s.boxFields[i] = Form38::boxField(i);
    return s;
}

} // namespace

// Boxes run down each column, eight to a column, and index must lie within 1 to 48. Box 20 gives j
// = 19 / 8 = 2 and r = 19 % 8 + 1 = 4, the SA1 mark of subject 4; box 24 gives r = 8, the SA1 sum.
// The function needs no object, which lets definition() call it before the base class is
// constructed.
QString Form38::boxField(int index)
{
    const int j = (index - 1) / 8;   // 0..5
    const int r = (index - 1) % 8 + 1;
    return r == 8 ? cce::original::examSum(kColumns[j]) : cce::original::examMark(kColumns[j], r);
}

Form38::Form38(const app::Context& context, QWidget* parent) : ViewerBase(context, definition(), parent)
{
    ui::sizeTw(this, 10710, 7560);

    Shape2 = ui::shape(this, "Shape2", 6480, 240, 4095, 615, kLightBlue);
    Shape1 = ui::shape(this, "Shape1", 6960, 4920, 3615, 1215, kLightBlue);
    Label1[0] = ui::titleBand(this, "Label1(0)", "View Original Marks", 120, 240, 3375, 465, kLightBlue, 13.5,
                              Qt::white, QFrame::Box);
    Label7 = ui::label(this, "Label7", "Class:", 6600, 360, 855, 255, kSansBold);
    Combo1 = ui::classCombo(this, "Combo1", 7440, 360, 1455, 360, kSansBold);
    Command9 = ui::button(this, "Command9", "Go", 9360, 360, 1095, 375);

    Label1[24] = framed(this, "Label1(24)", "Adm No:", 120, 1560, 855, 360, kSans);
    Label1[23] = framed(this, "Label1(23)", "", 1080, 1560, 855, 360, kSansBold, true);
    Label1[22] = framed(this, "Label1(22)", "Class:", 2160, 1560, 855, 360, kSans);
    Label1[19] = framed(this, "Label1(19)", "", 3240, 1560, 975, 360, kSansBold);
    Label1[9] = framed(this, "Label1(9)", "Roll No:", 120, 2040, 855, 360, kSans);
    Label1[10] = framed(this, "Label1(10)", "", 1080, 2040, 855, 360, kSansBold, true);
    Label1[11] = framed(this, "Label1(11)", "Name:", 2160, 2040, 855, 360, kSans);
    Label1[12] = framed(this, "Label1(12)", "", 3240, 2040, 3375, 360, kSansBold);
    // The subject column is as wide as the room before the marks allows, so
    // that a long name ("Social Science") shows whole.
    Label1[8] = framed(this, "Label1(8)", "Subjects:", 120, 2880, 1440, 600, kSansBold);
    const char* heads[] = {"FA-1", "FA-2", "SA-1", "FA-3", "FA-4", "SA-2"};
    // These headings stand only until loaded replaces their text; labels 13 to 18 follow the order
    // of kColumns.
    for (int j = 1; j <= 6; ++j) {
        QLabel* h = framed(this, QStringLiteral("Label1(%1)").arg(12 + j), heads[j - 1], 1680 + 840 * (j - 1), 2880,
                           750, 600, kSansBold, true);
        h->setWordWrap(true);
        Label1[12 + j] = h;
    }
    for (int k = 1; k <= 7; ++k)
        Label1[k] = framed(this, QStringLiteral("Label1(%1)").arg(k), "", 120, 3600 + 480 * (k - 1), 1440, 360, kSans);
    Label1[20] = framed(this, "Label1(20)", "Total:", 120, 6960, 1440, 360, kSansBold);
    for (int i = 1; i <= 48; ++i) {
        // The same numbering as in boxField, except that j counts from 1 here. Box 20 is column 3,
        // row 4, so it stands at left 3360 and top 5040. Row 8 comes to 6960, level with the
        // "Total:" caption.
        const int j = (i - 1) / 8 + 1, r = (i - 1) % 8 + 1;
        QLineEdit* box = ui::lineEdit(this, QStringLiteral("Text1(%1)").arg(i), 1680 + 840 * (j - 1),
                                      3600 + 480 * (r - 1), 750, 360, r == 8 ? kSansBold : kSans);
        box->setAlignment(Qt::AlignCenter);
        Text1[i] = box;
    }

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setFrameShape(QFrame::Box);
    // The picture is stretched to the label, which panelShown switches between two very different
    // sizes.
    Image1->setScaledContents(true);
    Image1->setPixmap(numeralsPicture());
    ui::placeTw(Image1, 6960, 1800, 3615, 2775);

    Label2 = ui::label(this, "Label2", "Navigate", 7080, 5160, 1455, 255, kSans);
    navigator = new ui::RecordNavigator(rows, this);
    navigator->setObjectName("AdoOriginalMarks");
    ui::placeTw(navigator, 8520, 5040, 1935, 495);
    Label5 = ui::label(this, "Label5", "Enter Roll No.", 7080, 5655, 1455, 255, kSans);
    Text3 = ui::lineEdit(this, "Text3", 8520, 5640, 735, 350, kSans);
    Command2 = ui::button(this, "Command2", "Find", 9480, 5640, 975, 375);
    ui::setPoints(Command2, 9.75);
    Command4 = ui::button(this, "Command4", "Print Current", 8040, 6960, 1200, 400);
    Command8 = ui::button(this, "Command8", "Print All", 9360, 6960, 1200, 400);
    Command1 = ui::button(this, "Command1", "Hide", 240, 960, 855, 495);
    Command3 = ui::button(this, "Command3", "Show", 1200, 960, 855, 495);
    Command1->setVisible(false);
    Command3->setVisible(false);
    connect(Command1, &QPushButton::clicked, this, &ViewerBase::hidePanel);
    connect(Command3, &QPushButton::clicked, this, &ViewerBase::showPanel);
    connect(Command4, &QPushButton::clicked, this, &Form38::printCurrent);
    connect(Command8, &QPushButton::clicked, this, &Form38::printAll);

    // Called once the controls exist, because panel(), panelShown() and loaded() use their
    // pointers. The two buttons are hidden again afterwards, so they end up hidden whatever this
    // call does to visibility.
    finishOpening();
    Command1->setVisible(false);
    Command3->setVisible(false);
}

QList<QWidget*> Form38::panel() const
{
    return ViewerBase::panel() << Command4 << Command8;
}

// With the panel shown, the picture fills the space above the navigation frame, ending at 2040 +
// 2655 = 4695 where the frame begins at 4920. Otherwise it spreads over the area of the grid.
// Lowering it puts it beneath its sibling widgets, so any that are visible there are drawn over
// it.
void Form38::panelShown(bool visible)
{
    if (visible)
        ui::placeTw(Image1, 6960, 2040, 3615, 2655);
    else
        ui::placeTw(Image1, 120, 1320, 10455, 6015);
    Image1->lower();
}

void Form38::loaded(const db::ClassDetailsRow& details)
{
    for (int k = 1; k <= 7; ++k) Label1[k]->setText(details.value(cce::classdetails::subject(k)).toString());
    // The maxima are gathered in the order of kColumns, and the headings are used in that same
    // order, so heads must hold at least six entries.
    QVariantList maxima;
    for (cce::Exam e : kColumns) maxima << details.value(cce::classdetails::examMax(e));
    const QStringList heads = originalMarksHeads(maxima);
    for (int j = 1; j <= 6; ++j) Label1[12 + j]->setText(heads[j - 1]);
}

// Takes the headings from the labels, so a printed sheet has the same ones as the screen,
// including what loaded made of the maxima.
SheetLayout Form38::layout() const
{
    QStringList heads;
    for (int j = 1; j <= 6; ++j) heads << Label1.at(12 + j)->text();
    return originalMarksLayout(heads);
}

StudentSheet Form38::sheetOf(const std::function<QVariant(const QString&)>& value, int subjects) const
{
    // Every mark and total as its box shows it: a mark stored as no value is
    // an empty box and an empty cell.
    StudentSheet s = identitySheet(value);
    // subjects may be at most 7: Label1(8) is the "Subjects:" caption, not a subject's name. Each
    // row has seven cells, the name and six marks.
    for (int k = 1; k <= subjects; ++k) {
        QStringList row{Label1.at(k)->text()};
        for (cce::Exam e : kColumns) row << ui::displayText(value(cce::original::examMark(e, k)));
        s.rows.push_back(row);
    }
    // The sums are read as stored, not added up here, so they do not depend on how many subjects
    // are printed.
    for (cce::Exam e : kColumns) s.totals << ui::displayText(value(cce::original::examSum(e)));
    return s;
}

void Form38::printCurrent()
{
    const std::optional<int> t = checkPrint();
    if (!t) return;
    ui::guarded(printHeading(), [&] {
        const StudentSheet sheet = sheetOf([this](const QString& c) { return rows->field(c); }, *t);
        const SheetLayout l = layout();
        sheetDocument(l, school(), sheet).handOver(l.description + " " + sheet.name);
    });
}

void Form38::printAll()
{
    const std::optional<int> t = checkPrint();
    if (!t) return;
    QStringList columns{"StudentName", "ClassSec", "Roll", "AdmNo"};
    // With the four identity columns this makes 52 names. The box fields cover all seven slots and
    // the sums, so sheetOf finds each field it asks for, whatever the number of subjects.
    for (const auto& [i, field] : definition_.boxFields) columns << field;
    printEveryStudent([&] {
        std::vector<StudentSheet> sheets;
        for (const db::ClassRow& row : readLoadedRows(columns).rows)
            sheets.push_back(sheetOf([&row](const QString& c) { return row.value(c); }, *t));
        // No students means no document, rather than an empty one.
        if (sheets.empty()) return;
        const SheetLayout l = layout();
        wholeClassSheets(l, school(), sheets).handOver(l.description + " " + loadedClass());
    });
}

} // namespace viewers
