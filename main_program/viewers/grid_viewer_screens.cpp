/*
 * Builds the viewers for converted marks and converted grades as one grid screen, with a GridLook
 * supplying the table, captions, tips and sheet layout that differ. The constructor places the
 * controls, and gridDefinition ties each of the 88 boxes to a field through gridField. When a
 * class-section's details arrive, loaded names the subject rows. Printing starts with checkPrint,
 * whose number limits the subjects on a sheet; sheetOf then turns stored values into a
 * StudentSheet, from the current record or from the rows of readLoadedRows. The register goes
 * through checkPrint too, then to buildRegister, which Form39 and Form40 implement separately.
 */
#include "viewers/grid_viewer_screens.h"

#include "cce/field_names.h"
#include "ui/binder.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/navigator.h"
#include "ui/twips.h"
#include "ui/widgets.h"
#include "viewers/viewer_registers.h"

namespace viewers {

namespace {

const QColor kFrame(128, 128, 255);
const QColor kIdentityGround(192, 255, 255);
const QColor kTermGround(255, 224, 192);
const QColor kMarkGround(255, 255, 192);
const ui::Font kSmall{8.25, false};
const ui::Font kSmallBold{8.25, true};
const ui::Font kSans{9.75, false};
const ui::Font kSansBold{9.75, true};

// The index 0 to 10 into this array is the grid's column number: kHeadLabels, kBoxLefts,
// isTermColumn and gridField count the same way. cce::kShownFamilies has to keep this order too,
// or a column would show another family's values under its heading.
const char* const kHeads[11] = {"FA 1", "FA 2", "SA 1", "Term 1", "FA 3", "FA 4", "SA 2", "Term 2", "All FA",
                                "All SA", "Over All"};
// Label1 indices of the column headings. They pass over 20, which is the caption of the average
// row; Label1 also holds the subject names at 1 to 7 and the identity captions and values.
const int kHeadLabels[11] = {13, 14, 15, 16, 17, 18, 19, 22, 23, 24, 25};
// Left edges in twips, before the shift. A step of 720 leaves 120 between boxes 600 wide. After
// Term 1 and Term 2 the step is 840, which makes room for their wider heads: the unshifted Term 1
// head runs from 3795 to 4515, and the FA 3 box begins at 4680.
const double kBoxLefts[11] = {1680, 2400, 3120, 3840, 4680, 5400, 6120, 6840, 7680, 8400, 9120};
// The term and overall columns are set apart: wider heads, their own ground.
bool isTermColumn(int c) { return c == 3 || c == 7 || c == 10; }

const QString kAverageTip = QStringLiteral(
    "Sum of all subjects and then dividing by number of subjects. It can be considered as an Average or Percentage.");

QLabel* framed(QWidget* parent, const QString& name, const QString& text, double l, double t, double w, double h,
               ui::Font font, const QColor& ground, bool centred = false)
{
    QLabel* x = ui::label(parent, name, text, l, t, w, h, font);
    x->setFrameShape(QFrame::Box);
    ui::setGround(x, ground);
    if (centred) x->setAlignment(Qt::AlignCenter);
    return x;
}

// The keys of labelFields are Label1 indices and must match the empty value labels the constructor
// creates: 10, 27, 29 and 12. The braces fill ViewerDefinition by position, so reordering its
// members would send these values to the wrong ones.
ViewerDefinition gridDefinition(const QString& name, const QString& caption, const QString& table, const QString& goHeading,
                    const QString& findHeading)
{
    ViewerDefinition s{name, caption, table, goHeading, findHeading, {}, {}, 10, {}};
    s.labelFields = {{10, "Roll"}, {27, "AdmNo"}, {29, "ClassSec"}, {12, "StudentName"}};
    // Boxes are numbered down each column, eight to a column, from 1 to 88. Column 3, row 2 is box
    // 26, the second subject's Term 1 value; column 10, row 8 is box 88, the average of Over All.
    // The constructor repeats this formula for Text1, so the two must change together.
    for (int c = 0; c < 11; ++c)
        for (int r = 1; r <= 8; ++r) s.boxFields[8 * c + r] = gridField(c, r);
    return s;
}

} // namespace

// Callers must keep column within 0 to 10, because it is cast to an unsigned index and a negative
// number would become a huge one.
QString gridField(int column, int k)
{
    const cce::Family f = cce::kShownFamilies[std::size_t(column)];
    return k == 8 ? cce::converted::average(f) : cce::converted::column(f, k);
}

// The argument is a temporary made by convertedLook or gradesLook, so look_ keeps a copy: its
// sheetLayout is needed again at each print, after the temporary is gone.
GridViewer::GridViewer(const app::Context& context, const GridLook& look, QWidget* parent)
    : ViewerBase(context, look.definition, parent), look_(look)
{
    const double x = look.shift;
    ui::sizeTw(this, look.width, look.height);
    ui::setScreenPoints(this, 8.25);
    Shape2 = ui::shape(this, "Shape2", 5640 + x, 240, 4095, 615, kFrame);
    Shape1 = ui::shape(this, "Shape1", 1680 + x, 7440, 3615, 1215, kFrame);
    Label1[0] = ui::titleBand(this, "Label1(0)", look.title, 120 + x, 240, 3735 + x, 465, kFrame, 13.5, Qt::white,
                              QFrame::Box);
    Label7 = ui::label(this, "Label7", "Class:", 5760 + x, 360, 855, 255, kSansBold);
    Combo1 = ui::classCombo(this, "Combo1", 6600 + x, 360, 1455, 360, kSansBold);
    Command9 = ui::button(this, "Command9", "Go", 8520 + x, 360, 1095, 375);
    Command3 = ui::button(this, "Command3", "HIDE", 1920 + x, 960, 975, 375);
    Command5 = ui::button(this, "Command5", "SHOW", 3120 + x, 960, 975, 375);

    Label1[26] = framed(this, "Label1(26)", "Adm No:", 120 + x, 1560, 855, 360, kSans, kIdentityGround);
    Label1[27] = framed(this, "Label1(27)", "", 1080 + x, 1560, 855, 360, kSansBold, kIdentityGround, true);
    Label1[28] = framed(this, "Label1(28)", "Class:", 2160 + x, 1560, 855, 360, kSans, kIdentityGround);
    Label1[29] = framed(this, "Label1(29)", "", 3240 + x, 1560, 975, 360, kSansBold, kIdentityGround);
    Label1[9] = framed(this, "Label1(9)", "Roll No:", 120 + x, 2040, 855, 360, kSans, kIdentityGround);
    Label1[10] = framed(this, "Label1(10)", "", 1080 + x, 2040, 855, 360, kSansBold, kIdentityGround, true);
    Label1[11] = framed(this, "Label1(11)", "Name:", 2160 + x, 2040, 855, 360, kSans, kIdentityGround);
    Label1[12] = framed(this, "Label1(12)", "", 3240 + x, 2040, 3495, 360, kSansBold, kIdentityGround);

    Label1[8] = framed(this, "Label1(8)", "Subjects:", 120 + x, 2760, 1305, 495, kSmallBold, kIdentityGround);
    for (int k = 1; k <= 7; ++k)
        Label1[k] = framed(this, QStringLiteral("Label1(%1)").arg(k), "", 120 + x, 3480 + 480 * (k - 1), 1305, 360,
                           kSmall, kIdentityGround);
    Label1[20] = framed(this, "Label1(20)", look.totalCaption, 120 + x, 3480 + 480 * 7, 1305, 360, kSmallBold,
                        kIdentityGround);
    for (int c = 0; c < 11; ++c) {
        const bool term = isTermColumn(c);
        const QColor ground = term ? kTermGround : kMarkGround;
        const QString head = QString::fromLatin1(kHeads[c]) + (look.headsWithMaximum ? " [100]" : "");
        QLabel* h = framed(this, QStringLiteral("Label1(%1)").arg(kHeadLabels[c]), head,
                           (term ? kBoxLefts[c] - 45 : kBoxLefts[c]) + x, 2760, term ? 720 : 600, 495, kSmallBold,
                           ground, true);
        h->setWordWrap(true);
        Label1[kHeadLabels[c]] = h;
        for (int r = 1; r <= 8; ++r) {
            const int index = 8 * c + r;
            // Row r stands at 3480 + 480 * (r - 1), so the average row, r = 8, is at 6840, level
            // with its caption Label1(20).
            QLineEdit* box = ui::lineEdit(this, QStringLiteral("Text1(%1)").arg(index), kBoxLefts[c] + x,
                                          3480 + 480 * (r - 1), 600, 360, (term || r == 8) ? kSmallBold : kSmall);
            box->setAlignment(Qt::AlignCenter);
            ui::setGround(box, ground);
            // The row is tested before the column, so the bottom box of a term or overall column
            // carries the average tip and not the column's own. Above that row, the single
            // assessments in columns 0 to 2 and 4 to 6 have no tip.
            if (r == 8)
                box->setToolTip(kAverageTip);
            else if (c == 3)
                box->setToolTip(look.term1Tip);
            else if (c == 7)
                box->setToolTip(look.term2Tip);
            else if (c == 8)
                box->setToolTip("10% of each from FA1 to FA4, total becomes out of 40 and converted in 100.");
            else if (c == 9)
                box->setToolTip("30% each of SA1 and SA2, total becomes out of 60 and converting into 100.");
            else if (c == 10)
                box->setToolTip("Sum of all FAs [40%] and all SAs [60%] to make it 100%.");
            Text1[index] = box;
        }
    }

    Label2 = ui::label(this, "Label2", "Navigate", 1800 + x, 7680, 1455, 255, kSans);
    navigator = new ui::RecordNavigator(rows, this);
    navigator->setObjectName(rows->objectName());
    ui::placeTw(navigator, 3240 + x, 7560, 1935, 495);
    Label5 = ui::label(this, "Label5", "Enter Roll No.", 1800 + x, 8175, 1455, 255, kSans);
    Text3 = ui::lineEdit(this, "Text3", 3240 + x, 8160, 735, 350, kSans);
    Command2 = ui::button(this, "Command2", "Find", 4200 + x, 8160, 975, 375);
    ui::setPoints(Command2, 9.75);
    Command4 = ui::button(this, "Command4", "Print Current Record", 7920 + x, 7320, 1800, 400);
    Command1 = ui::button(this, "Command1", "Print All Record", 7920 + x, 7800, 1800, 400);
    Command6 = ui::button(this, "Command6", "Print Table in Excel", 7920 + x, 8280, 1815, 400);

    connect(Command3, &QPushButton::clicked, this, &ViewerBase::hidePanel);
    connect(Command5, &QPushButton::clicked, this, &ViewerBase::showPanel);
    connect(Command4, &QPushButton::clicked, this, &GridViewer::printCurrent);
    connect(Command1, &QPushButton::clicked, this, &GridViewer::printAll);
    connect(Command6, &QPushButton::clicked, this, &GridViewer::printRegister);

    // This has to follow the creation of the controls, since panel() and loaded() use their
    // pointers. While this constructor runs, virtual calls resolve to GridViewer at the furthest,
    // so nothing called from here may reach buildRegister, which is pure virtual.
    finishOpening();
    Command3->setVisible(false);
    Command5->setVisible(false);
}

QList<QWidget*> GridViewer::panel() const { return ViewerBase::panel() << Command1 << Command4 << Command6; }

// Writes all seven labels, not just those in use, so that a slot with an empty name clears what
// the previous class-section left there.
void GridViewer::loaded(const db::ClassDetailsRow& details)
{
    for (int k = 1; k <= 7; ++k) Label1[k]->setText(details.value(cce::classdetails::subject(k)).toString());
}

// Gives 92 names: four identity columns and the 88 box fields. Sheets and registers look values up
// by name in rows read with this list, so a field they use has to be in it.
QStringList GridViewer::gridColumns() const
{
    QStringList columns{"StudentName", "ClassSec", "Roll", "AdmNo"};
    for (const auto& [i, field] : definition_.boxFields) columns << field;
    return columns;
}

// The value function hides where the student comes from: printCurrent looks in rows, printAll in a
// single ClassRow. With subjects = 5 the sheet gets five rows of 12 cells, a name and 11 values,
// while totals still gets 11. subjects must not exceed 7, because gridField takes slot 8 as the
// average.
StudentSheet GridViewer::sheetOf(const std::function<QVariant(const QString&)>& value, int subjects) const
{
    StudentSheet s = identitySheet(value);
    const db::ClassDetailsRow& details = classDetails();
    for (int k = 1; k <= subjects; ++k) {
        QStringList row{details.value(cce::classdetails::subject(k)).toString()};
        for (int c = 0; c < 11; ++c) row << ui::displayText(value(gridField(c, k)));
        s.rows.push_back(row);
    }
    for (int c = 0; c < 11; ++c) s.totals << ui::displayText(value(gridField(c, 8)));
    return s;
}

void GridViewer::printCurrent()
{
    const std::optional<int> t = checkPrint();
    if (!t) return;
    ui::guarded(printHeading(), [&] {
        const StudentSheet sheet = sheetOf([this](const QString& c) { return rows->field(c); }, *t);
        const SheetLayout l = look_.sheetLayout();
        sheetDocument(l, school(), sheet).handOver(l.description + " " + sheet.name);
    });
}

void GridViewer::printAll()
{
    const std::optional<int> t = checkPrint();
    if (!t) return;
    // The lambda captures t by reference, so printEveryStudent has to finish with it before
    // printAll returns.
    printEveryStudent([&] {
        std::vector<StudentSheet> sheets;
        for (const db::ClassRow& row : readLoadedRows(gridColumns()).rows)
            sheets.push_back(sheetOf([&row](const QString& c) { return row.value(c); }, *t));
        // A class-section without students produces no document at all.
        if (sheets.empty()) return;
        const SheetLayout l = look_.sheetLayout();
        wholeClassSheets(l, school(), sheets).handOver(l.description + " " + loadedClass());
    });
}

void GridViewer::printRegister()
{
    const std::optional<int> t = checkPrint();
    if (!t) return;
    printEveryStudent([&] { buildRegister(*t); });
}

namespace {

// Slots count from 1 in the field names and from 0 in the array, so the subject of slot 1 lands in
// s[0].
std::array<QString, kBands> subjectsOf(const db::ClassDetailsRow& details)
{
    std::array<QString, kBands> s;
    for (int k = 1; k <= kBands; ++k) s[std::size_t(k - 1)] = details.value(cce::classdetails::subject(k)).toString();
    return s;
}

GridLook convertedLook()
{
    GridLook l;
    l.definition = gridDefinition("Form39", "View Converted Marks", "ConvertedMarks",
                      "View Converted Marks : Connecting database and textbox with fields...",
                      "View Converted Marks : Find");
    l.definition.loadHeading = "View Converted Marks : Form Load - Filling class list...";
    l.title = "View Converted Marks";
    l.totalCaption = "Total [Avg]:";
    l.term1Tip = "(10% of FA1, 10% of FA2 and 30% of SA1) X 2";
    l.term2Tip = "(10% of FA3, 10% of FA4 and 30% of SA2) X 2";
    l.sheetLayout = &convertedMarksLayout;
    return l;
}

GridLook gradesLook()
{
    GridLook l;
    l.definition = gridDefinition("Form40", "View Converted Grades", "Grades",
                      "View Scholastic Grades : Connecting database and textbox with fields...",
                      "Scholastic Grades : Find");
    // The shift needs the wider window: the Over All head now ends at 9120 - 45 + 120 + 720 =
    // 9915, which is the whole default width.
    l.shift = 120;
    l.width = 10050;
    l.height = 8820;
    l.title = "View Converted Grades";
    l.headsWithMaximum = false;
    l.totalCaption = "Total:";
    // Worded differently from the converted-marks tip but equal to it: for 80, 70 and 60 this
    // gives 16 + 14 + 36 = 66, and the other gives (8 + 7 + 18) x 2 = 66.
    l.term1Tip = "Sum of 20% of FA1, 20% of FA2 and 60% of SA1 to make it 100%.";
    l.term2Tip = "Sum of 20% of FA3, 20% of FA4 and 60% of SA2 to make it 100%.";
    l.sheetLayout = &gradesLayout;
    return l;
}

} // namespace

Form39::Form39(const app::Context& context, QWidget* parent) : GridViewer(context, convertedLook(), parent) {}

// Fills all kBands slots of each student, whatever the number of subjects, and hands that number
// on separately. marks is indexed by slot, then column, both from 0: Term 1 of slot 2 goes to
// marks[1][3].
void Form39::buildRegister(int subjects)
{
    std::vector<ConvertedRegisterRow> out;
    for (const db::ClassRow& row : readLoadedRows(gridColumns()).rows) {
        ConvertedRegisterRow r{ui::displayText(row.value("Roll")), ui::displayText(row.value("AdmNo")),
                               ui::displayText(row.value("StudentName")), {}};
        for (int k = 1; k <= kBands; ++k)
            for (int c = 0; c < 11; ++c)
                r.marks[std::size_t(k - 1)][std::size_t(c)] = ui::displayText(row.value(gridField(c, k)));
        out.push_back(r);
    }
    convertedMarksRegister(loadedClass(), subjectsOf(classDetails()), subjects, out)
        .handOver("Converted Marks Register " + loadedClass());
}

Form40::Form40(const app::Context& context, QWidget* parent) : GridViewer(context, gradesLook(), parent) {}

void Form40::buildRegister(int /*subjects*/)
{
    std::vector<GradesRegisterRow> out;
    for (const db::ClassRow& row : readLoadedRows(gridColumns()).rows) {
        // The last value is the average of Over All, column 10 and slot 8 of gridField, kept apart
        // from the grades array.
        GradesRegisterRow r{ui::displayText(row.value("Roll")), ui::displayText(row.value("AdmNo")),
                            ui::displayText(row.value("StudentName")), {}, ui::displayText(row.value(gridField(10, 8)))};
        for (int k = 1; k <= kBands; ++k)
            for (int c = 0; c < 11; ++c)
                r.grades[std::size_t(k - 1)][std::size_t(c)] = ui::displayText(row.value(gridField(c, k)));
        out.push_back(r);
    }
    gradesRegister(loadedClass(), subjectsOf(classDetails()), out).handOver("Grades Register " + loadedClass());
}

} // namespace viewers
