/*
 * Runs the result-analysis window: a class is chosen, its grades are counted into a grid of labels
 * and cells, and the grid can be printed. go checks the class and fills both Adodc1 and loaded_;
 * analyse and print do nothing until it has succeeded, because they test loaded_.classSec. analyse
 * writes the counts and then presses the hidden Command1, whose calcTotal adds the scores. The
 * widgets themselves hold the current result: calcTotal and print read it back through gridTexts,
 * so the printout is made from what the cells contain.
 */
#include "analysis/result_analysis_screen.h"

#include "analysis/analysis_printout.h"
#include "app/class_combo.h"
#include "cce/field_names.h"
#include "db/class_rows.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/twips.h"

#include <QMdiSubWindow>

namespace analysis {

namespace {

const QString kCaption = QStringLiteral("Result Analysis");
const QString kGoHeading = QStringLiteral("Result Analysis : Go");
const QString kPrintHeading = QStringLiteral("Result Analysis : Print");

QString member(const char* array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

// Grid geometry in twips: the subject column, nine grade columns and the
// score column, a heading row and seven subject rows.
constexpr double kLeft = 120, kSubjectWidth = 2295, kGradeWidth = 675, kScoreWidth = 1785;
constexpr double kHeadingTop = 1260, kRowHeight = 375;
double gradeLeft(int g) { return kLeft + kSubjectWidth + g * kGradeWidth; }   // g = 0..8
// Works out at 120 + 2295 + 9 * 675 = 8490; with the score column the grid ends at 10275, the
// right edge of the examination row.
constexpr double kScoreLeft = kLeft + kSubjectWidth + kGrades * kGradeWidth;
// The + 1 skips the heading row: row 0 starts at 1635 and row 6 at 3885.
double rowTop(int s) { return kHeadingTop + (s + 1) * kRowHeight; }           // s = 0..6

// The tints of the subject rows, top to bottom.
const QColor kRowTints[kSlots] = {{255, 192, 192}, {192, 192, 255}, {255, 255, 192}, {192, 255, 192},
                                  {192, 255, 255}, {255, 192, 192}, {192, 192, 255}};
const QColor kBlue(128, 128, 255);
const QColor kExamGround(255, 224, 192);
const QColor kHeadingGround(128, 255, 255);

QLabel* gridLabel(QWidget* parent, int index, double l, double t, double w, double h, const QColor& ground,
                  bool bold)
{
    QLabel* x = ui::label(parent, member("Label1", index), QString(), l, t, w, h, {0, bold});
    x->setAlignment(Qt::AlignCenter);
    x->setFrameShape(QFrame::Box);
    ui::setGround(x, ground);
    return x;
}

QLineEdit* gridCell(QWidget* parent, int index, double l, double t, double w, double h, const QColor& ground)
{
    QLineEdit* x = ui::lineEdit(parent, member("Text1", index), l, t, w, h);
    x->setReadOnly(true);
    x->setAlignment(Qt::AlignCenter);
    ui::setGround(x, ground);
    return x;
}

} // namespace

Form44::Form44(const app::Context& context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("Form44"));
    setWindowTitle(kCaption);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    ui::sizeTw(this, 10395, 7245);

    // Title row and the class-section selection.
    Shape2 = ui::shape(this, "Shape2", 6000, 120, 4275, 495, kBlue);
    Label1[9] = ui::titleBand(this, member("Label1", 9), kCaption, kLeft, 120, 5655, 495, kBlue, 15.75, Qt::white,
                              QFrame::Box);
    Label7 = ui::label(this, "Label7", "Class:", 6120, 210, 675, 285, {9.75, true});
    Combo1 = ui::classCombo(this, "Combo1", 6840, 165, 1935, 360, {9.75, true});
    Command10 = ui::button(this, "Command10", "Go", 8880, 150, 1275, 375);

    // Examination row.
    Label1[77] = gridLabel(this, 77, kLeft, 780, 4215, 375, kExamGround, true);
    Label1[77]->setText("Result Analysis for the Examination:");
    Label1[76] = gridLabel(this, 76, kLeft + 4215, 780, 10155 - 4215, 375, kExamGround, true);

    // Heading row and the seven subject rows.
    Label1[78] = gridLabel(this, 78, kLeft, kHeadingTop, kSubjectWidth, kRowHeight, kHeadingGround, true);
    for (int g = 0; g < kGrades; ++g)
        Label1[86 + g] = gridLabel(this, 86 + g, gradeLeft(g), kHeadingTop, kGradeWidth, kRowHeight, kHeadingGround,
                                   true);
    Label1[75] = gridLabel(this, 75, kScoreLeft, kHeadingTop, kScoreWidth, kRowHeight, kHeadingGround, true);
    for (int s = 0; s < kSlots; ++s) {
        const QColor tint = kRowTints[s];
        Label1[79 + s] = gridLabel(this, 79 + s, kLeft, rowTop(s), kSubjectWidth, kRowHeight, tint, true);
        // Cells are numbered row by row from 1: row 2, grade 4 is 9 * 2 + 4 + 1 = 23. The last is
        // 63, and the score cells follow as 64 to 70. gridTexts and showTexts rely on the same
        // numbering.
        for (int g = 0; g < kGrades; ++g)
            Text1[9 * s + g + 1] = gridCell(this, 9 * s + g + 1, gradeLeft(g), rowTop(s), kGradeWidth, kRowHeight, tint);
        Text1[64 + s] = gridCell(this, 64 + s, kScoreLeft, rowTop(s), kScoreWidth, kRowHeight, tint);
    }

    // The analysis buttons, "Print" and "Close".
    const auto& table = buttons();
    // Collects the buttons by control name, because the table's order differs from the numbering
    // of the names.
    std::map<QString, QPushButton*> made;
    auto place = [&](int i, double l, double t, double w) {
        made[table[i].control] = ui::button(this, table[i].control, table[i].caption, l, t, w, 495);
    };
    // Left edges step by 1398, so the sixth button starts at 7110 and ends at 8400, level with the
    // wider rows below.
    for (int i = 0; i < 6; ++i) place(i, kLeft + i * (1290 + 108), 4440, 1290);
    place(6, kLeft, 5040, 4080);     // Term 1
    place(7, 4320, 5040, 4080);      // Term 2
    place(8, kLeft, 5640, 4080);     // FA Overall
    place(9, 4320, 5640, 4080);      // SA Overall
    place(10, kLeft, 6240, 8280);    // Complete Overall
    Command3 = made["Command3"];
    Command2 = made["Command2"];
    Command5 = made["Command5"];
    Command6 = made["Command6"];
    Command4 = made["Command4"];
    Command7 = made["Command7"];
    Command11 = made["Command11"];
    Command12 = made["Command12"];
    Command13 = made["Command13"];
    Command15 = made["Command15"];
    Command14 = made["Command14"];
    Command8 = ui::button(this, "Command8", "Print", 8520, 5640, 1755, 495);
    Command9 = ui::button(this, "Command9", "Close", 8520, 6240, 1755, 495);

    // Never shown: the buttons the screen presses itself, and the rows "Go" loads.
    Command1 = ui::button(this, "Command1", "Calc Total", 8520, 4440, 1755, 495);
    Command16 = ui::button(this, "Command16", "Hide", 8520, 6840, 855, 375);
    Command17 = ui::button(this, "Command17", "Show", 9420, 6840, 855, 375);
    // A hidden button can still be pressed from code, which is how analyse reaches calcTotal.
    for (QPushButton* b : {Command1, Command16, Command17}) b->hide();
    Adodc1 = new db::DataControl(this);
    Adodc1->setObjectName("Adodc1");

    connect(Command10, &QPushButton::clicked, this, &Form44::go);
    // Capturing b by reference works because buttons() returns a static table that outlives this
    // form.
    for (const Button& b : table)
        connect(made[b.control], &QPushButton::clicked, this, [this, &b] { analyse(b); });
    connect(Command1, &QPushButton::clicked, this, &Form44::calcTotal);
    connect(Command8, &QPushButton::clicked, this, &Form44::print);
    connect(Command9, &QPushButton::clicked, this, &Form44::closeScreen);
    connect(Command16, &QPushButton::clicked, this, &Form44::hideGrid);
    connect(Command17, &QPushButton::clicked, this, &Form44::showGrid);

    // An exception while filling the class list is swallowed, so the window still opens.
    try {
        app::fillClassCombo(Combo1, context_, app::ClassGroup::ByCceType);
    } catch (...) {
    }
    // The grid starts hidden, and Print and Close with it, until go succeeds.
    hideGrid();
    ui::setDefaultButton(this, Command10);
}

// Gives null for controls outside the eleven analysis buttons, Print and Close included.
QPushButton* Form44::analysisButton(const QString& control) const
{
    for (QPushButton* b : {Command3, Command2, Command5, Command6, Command4, Command7, Command11, Command12, Command13,
                           Command15, Command14})
        if (b->objectName() == control) return b;
    return nullptr;
}

// Combo1 and Command10 are not switched, so another class can be chosen while the grid is hidden.
// The three internal buttons are not listed either and so stay hidden even when the grid is shown.
void Form44::setGridVisible(bool visible)
{
    for (int i = 75; i <= 94; ++i) Label1[i]->setVisible(visible);
    for (int i = 1; i <= 70; ++i) Text1[i]->setVisible(visible);
    for (QPushButton* b : {Command2, Command3, Command4, Command5, Command6, Command7, Command8, Command9, Command11,
                           Command12, Command13, Command14, Command15})
        b->setVisible(visible);
}

void Form44::hideGrid() { setGridVisible(false); }
void Form44::showGrid() { setGridVisible(true); }

// The row count comes from loaded_, since the widgets do not carry it; all seven rows are read,
// including unused ones, whose texts are blank.
GridTexts Form44::gridTexts() const
{
    GridTexts grid;
    grid.rows = loaded_.totalSubjects;
    grid.title = Label1.at(76)->text();
    grid.subjectHeading = Label1.at(78)->text();
    for (int g = 0; g < kGrades; ++g) grid.gradeHeadings[g] = Label1.at(86 + g)->text();
    grid.scoreHeading = Label1.at(75)->text();
    for (int s = 0; s < kSlots; ++s) {
        grid.subjects[s] = Label1.at(79 + s)->text();
        for (int g = 0; g < kGrades; ++g) grid.counts[s][g] = Text1.at(9 * s + g + 1)->text();
        grid.scores[s] = Text1.at(64 + s)->text();
        grid.scoreTips[s] = Text1.at(64 + s)->toolTip();
    }
    return grid;
}

// Writes all seven rows, so the rows beyond the subjects in use are blanked by the empty strings
// in grid. Passing a default GridTexts clears the whole grid.
void Form44::showTexts(const GridTexts& grid)
{
    Label1[76]->setText(grid.title);
    Label1[78]->setText(grid.subjectHeading);
    for (int g = 0; g < kGrades; ++g) Label1[86 + g]->setText(grid.gradeHeadings[g]);
    Label1[75]->setText(grid.scoreHeading);
    for (int s = 0; s < kSlots; ++s) {
        Label1[79 + s]->setText(grid.subjects[s]);
        for (int g = 0; g < kGrades; ++g) Text1[9 * s + g + 1]->setText(grid.counts[s][g]);
        Text1[64 + s]->setText(grid.scores[s]);
        Text1[64 + s]->setToolTip(grid.scoreTips[s]);
    }
}

void Form44::go()
{
    const QString cls = Combo1->currentText();
    // Whatever happens, nothing of an earlier class-section stays on view.
    showTexts(GridTexts{});
    // Emptying loaded_ before the checks means that a refusal below leaves analyse and print
    // without effect, even if Adodc1 has already received rows.
    loaded_ = Loaded{};
    // An empty message hides the grid without showing a message box.
    auto refuse = [&](const QString& message) {
        hideGrid();
        if (!message.isEmpty()) ui::Messages::show(message, "Information");
    };
    const QString noStudents = "No student record found for the Class : " + cls;
    // An empty class text names no class-section; any other must be the
    // user's to work on.
    if (cls.isEmpty()) return refuse(noStudents);
    if (!context_.checkClassAccess(cls)) return refuse({});

    if (!ui::loadClassRows(*Adodc1, context_.db(), "Grades", cls, kGoHeading)) return refuse(noStudents);

    // The class-section's own subjects and class teacher.
    db::ClassDetailsRow details;
    if (!ui::guarded(kGoHeading, [&] { details = db::readClassDetails(context_.db(), cls); })) return refuse({});
    if (!details.found) return refuse("The class details of " + cls + " were not found.");
    const std::optional<int> used = usedSubjectSlots(details.value(cce::classdetails::kTotalSubjects));
    if (!used) return refuse("The number of subjects of " + cls + " must be a whole number from 0 to 7.");

    // Reached only after the checks above have passed. The class name is taken from the stored
    // details, not from the text chosen, and the later access checks and the printout use it.
    loaded_.classSec = details.value(cce::classdetails::kClassName).toString();
    loaded_.totalSubjects = *used;
    // All seven names are kept, but countGrades uses only the first totalSubjects of them.
    for (int s = 0; s < kSlots; ++s) loaded_.subjects[s] = details.value(cce::classdetails::subject(s + 1)).toString();
    loaded_.classTeacher = details.value(cce::classdetails::kClassTeacher).toString();
    showGrid();
}

void Form44::analyse(const Button& button)
{
    if (loaded_.classSec.isEmpty() || !context_.checkClassAccess(loaded_.classSec)) return;
    // countGrades leaves the score heading and tooltips empty, so this also wipes those of the
    // previous analysis until the click below fills them again.
    showTexts(countGrades(button.title, button.family, *Adodc1, loaded_.subjects, loaded_.totalSubjects));
    // The click runs calcTotal before analyse returns; it has to come last because calcTotal reads
    // the counts just written.
    Command1->click();
}

void Form44::calcTotal()
{
    GridTexts grid = gridTexts();
    scoreSubjects(grid, Adodc1->recordCount());
    Label1[75]->setText(grid.scoreHeading);
    // Only rows in use are written: with five subjects, cells 64 to 68 change while 69 and 70 stay
    // blank.
    for (int s = 0; s < grid.rows; ++s) {
        Text1[64 + s]->setText(grid.scores[s]);
        Text1[64 + s]->setToolTip(grid.scoreTips[s]);
    }
}

void Form44::print()
{
    if (loaded_.classSec.isEmpty() || !context_.checkClassAccess(loaded_.classSec)) return;
    const GridTexts grid = gridTexts();
    ui::guarded(kPrintHeading, [&] {
        const printing::SchoolParticulars school = printing::readSchoolParticulars(context_.mainDb(), printoutParticulars());
        printout(grid, loaded_.classSec, school, loaded_.classTeacher).handOver("Result Analysis " + loaded_.classSec);
    });
}

void Form44::closeScreen()
{
    // Inside an MDI area the form is only the content of a QMdiSubWindow, so the surrounding frame
    // is what has to be closed; standing alone, the form closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

} // namespace analysis
