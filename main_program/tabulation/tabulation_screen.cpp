/*
 * Runs the screen that prints tabulation sheets for one class-section. A successful go fills the
 * five data controls and the student list and sets loadedClass_, which both print methods test
 * before printing. The controls serve to find and remember a student. What goes on paper is read
 * again from the database by printSources and printRows, so a print shows the marks as stored at
 * that moment. Each print button passes in the function that types its kind of sheet, and the rest
 * of the path is shared.
 */
#include "tabulation/tabulation_screen.h"

#include "app/class_combo.h"
#include "printing/whole_class.h"
#include "shell/class_lists.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/twips.h"

#include <QPainter>
#include <QPixmap>

namespace tabulation {

namespace {

const QString kCaption = QStringLiteral("Print Tabulation Sheet");
const QString kGoHeading = QStringLiteral("Print Tabulation : Connect Class and Database");
const QString kPrintHeading = QStringLiteral("Print Tabulation : Print");
const QString kInformation = QStringLiteral("Information");
const QString kNoStudents = QStringLiteral("No student record found for the Class : ");
// Number and text of the error box that go and printSources show when the class-section has no
// settings row.
constexpr int kNoCurrentRecord = 3021;
const QString kNoCurrentRecordText =
    QStringLiteral("Either BOF or EOF is True, or the current record has been deleted.");
const QColor kLightBlue(128, 128, 255);

// The order must match perStudent() and the controls array in the constructor, because both are
// paired with this list by index. StudentProfile must stay first: go decides from entry 0 alone
// whether there are students.
const char* const kTables[] = {"StudentProfile", "OriginalMarks", "ConvertedMarks", "Grades", "CoScholasticGrades"};

// A picture of ruled sheets for the screen's idle space.
QPixmap sheetsPicture()
{
    QPixmap p(360, 240);
    p.fill(QColor(240, 246, 255));
    QPainter painter(&p);
    // Each sheet lies 40 right and 20 below the one before and is painted over it. The last starts
    // at 120, 70 and ends near 320, 220, still inside the 360 by 240 picture.
    for (int s = 0; s < 3; ++s) {
        const QRect r(40 + s * 40, 30 + s * 20, 200, 150);
        painter.fillRect(r, Qt::white);
        painter.setPen(QColor(90, 110, 170));
        painter.drawRect(r);
        // The title strip starts one pixel inside the outline, and its width is one less than the
        // sheet's, so the border drawn just before stays visible.
        painter.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 1, 16), QColor(0, 204, 255));
        for (int y = r.top() + 30; y < r.bottom() - 6; y += 12) painter.drawLine(r.left() + 10, y, r.right() - 10, y);
    }
    return p;
}

} // namespace

Form25::Form25(const app::Context& context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("Form25"));
    setWindowTitle(kCaption);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    ui::sizeTw(this, 9150, 6375);

    Shape5 = ui::shape(this, "Shape5", 4920, 120, 4095, 615, kLightBlue);
    Label1[9] = ui::titleBand(this, "Label1(9)", kCaption, 240, 120, 4455, 465, kLightBlue, 13.5, Qt::white,
                              QFrame::Box);
    Label7 = ui::label(this, "Label7", "Class:", 5040, 240, 855, 255, {9.75, true});
    Combo3 = ui::classCombo(this, "Combo3", 5880, 240, 1455, 360, {9.75, true});
    Command13 = ui::button(this, "Command13", "Go", 7800, 240, 1000, 375);
    Label9 = ui::label(this, "Label9", "Select Student:", 2280, 2235, 1215, 255);
    Combo1 = ui::comboBox(this, "Combo1", {}, 3600, 2160, 2295, 315);
    Command1 = ui::button(this, "Command1", "Print", 6000, 2160, 1000, 375);
    Command14 = ui::button(this, "Command14", "Print", 7200, 2160, 1000, 375);
    Label10 = ui::label(this, "Label10", "Print for All Students:", 2280, 2820, 2655, 255);
    Command2 = ui::button(this, "Command2", "Print", 6000, 2760, 1000, 375);
    Command15 = ui::button(this, "Command15", "Print", 7200, 2760, 1000, 375);
    Command19 = ui::button(this, "Command19", "Hide", 6840, 4680, 975, 375);
    Command20 = ui::button(this, "Command20", "Show", 7920, 4680, 855, 375);
    Command19->setVisible(false);
    Command20->setVisible(false);
    Label15 = ui::label(this, "Label15",
                        "Note: Update database and make up scaling [in case of Class IX or X] before taking Print Out "
                        "of Tabulation Sheet.",
                        5640, 5280, 3135, 855, {8.25, true});
    Label15->setWordWrap(true);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setFrameShape(QFrame::Box);
    Image1->setScaledContents(true);
    Image1->setPixmap(sheetsPicture());
    ui::placeTw(Image1, 120, 3480, 4455, 2775);

    // Addresses of the member pointers, so that the loop can create each control and store it in
    // its member. The index also picks the object name, for example AdoGrades for entry 3.
    db::DataControl** controls[] = {&AdoStudentProfile, &AdoOriginalMarks, &AdoConvertedMarks, &AdoGrades,
                                    &AdoCoScholasticGrades};
    for (int i = 0; i < 5; ++i) {
        *controls[i] = new db::DataControl(this);
        (*controls[i])->setObjectName(QStringLiteral("Ado") + kTables[i]);
    }

    connect(Command13, &QPushButton::clicked, this, &Form25::go);
    connect(Command19, &QPushButton::clicked, this, &Form25::hide_);
    connect(Command20, &QPushButton::clicked, this, &Form25::show_);
    // The button alone decides which sheet is typed. The print methods do not look at the class
    // number, so show_ has to hide the pair that does not suit the loaded class.
    connect(Command1, &QPushButton::clicked, this, [this] { printStudent(typeSheet); });
    connect(Command2, &QPushButton::clicked, this, [this] { printClass(typeSheet); });
    connect(Command14, &QPushButton::clicked, this, [this] { printStudent(PrintTabulationSheet910); });
    connect(Command15, &QPushButton::clicked, this, [this] { printClass(PrintTabulationSheet910); });

    // An exception while the class list is being filled is swallowed, so the screen still opens,
    // with whatever entries Combo3 received before it.
    try {
        app::fillClassCombo(Combo3, context_, app::ClassGroup::ByCceType);
    } catch (...) {
    }
    // Must come after all the controls exist, since it hides several of them and moves the
    // picture.
    hide_();
    ui::setDefaultButton(this, Command13);
}

std::vector<db::DataControl*> Form25::perStudent() const
{
    return {AdoStudentProfile, AdoOriginalMarks, AdoConvertedMarks, AdoGrades, AdoCoScholasticGrades};
}

// Changes the layout only. The loaded rows and loadedClass_ stay as they are; unload is what drops
// them.
void Form25::hide_()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Label9, Label10, Command1, Command2, Command14, Command15, Combo1})
        w->setVisible(false);
    ui::placeTw(Image1, 120, 1200, 8895, 5055);
    // The enlarged picture covers the area of the note in Label15, so it goes to the bottom of the
    // stacking order to keep the note readable.
    Image1->lower();
}

void Form25::show_()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Label9, Label10, Command1, Command2, Command14, Command15, Combo1})
        w->setVisible(true);
    ui::placeTw(Image1, 120, 3360, 5415, 2895);
    Image1->lower();
    // Reads loadedClass_, so go has to set it before calling here. All buttons were made visible
    // above, and this step only takes away the unsuitable pair; a class number above 10 keeps
    // both.
    const int n = shell::classNumber(loadedClass_);
    if (n <= 8) {
        Command14->setVisible(false);
        Command15->setVisible(false);
    } else if (n == 9 || n == 10) {
        Command1->setVisible(false);
        Command2->setVisible(false);
    }
}

// Drops everything an earlier load left behind. Because loadedClass_ is emptied too, a load that
// stops halfway leaves the print methods with nothing to print.
void Form25::unload()
{
    hide_();
    loadedClass_.clear();
    maxima_ = {};
    Combo1->clear();
    for (db::DataControl* c : perStudent()) c->setQuery({});
}

void Form25::go()
{
    const QString cls = Combo3->currentText();
    // A refusal returns before unload, so the class-section loaded earlier stays on the screen and
    // can still be printed.
    if (!cls.isEmpty() && !context_.checkClassAccess(cls)) return;
    unload();
    db::Database& d = context_.db();

    // Without its settings row nothing of the class-section can be shown: its
    // subjects and maxima would be another's.
    db::ClassDetailsRow details;
    if (!ui::guarded(kGoHeading, [&] { details = db::readClassDetails(d, cls); })) return;
    if (!details.found) {
        ui::showErrorBox(kGoHeading, kNoCurrentRecord, kNoCurrentRecordText);
        return;
    }
    // Worked out here, but the message about unreadable maxima waits until students are known to
    // exist, so a class-section without students gives only the message about that.
    const MaximaRead maxima = readMaxima(details);

    bool any = true;
    for (int i = 0; i < 5 && any; ++i) {
        const bool has = ui::loadClassRows(*perStudent()[std::size_t(i)], d, kTables[i], cls, kGoHeading);
        // Only the StudentProfile result can end the loop. When it is false the other four tables
        // are not queried.
        if (i == 0) any = has;
    }
    if (!any || AdoStudentProfile->isEmpty()) {
        for (db::DataControl* c : perStudent()) c->setQuery({});
        ui::Messages::show(kNoStudents + cls, kInformation);
        return;
    }
    // Set only after every early return has been passed, so a class-section name in loadedClass_
    // means its settings row and at least one student were found.
    loadedClass_ = cls;
    maxima_ = maxima.maxima;
    if (!maxima.unreadable.isEmpty())
        ui::Messages::show(unreadableMaximaMessage(cls, maxima.unreadable), kInformation);
    Combo1->clear();
    // One entry per profile row, in row order, so an entry's index in the list is also the
    // student's row position. GoToStudent relies on this; sorting or skipping entries here would
    // select the wrong student.
    for (int i = 0; i < AdoStudentProfile->recordCount(); ++i)
        Combo1->addItem(valueText(AdoStudentProfile->fieldAt(i, QStringLiteral("StudentName"))),
                        AdoStudentProfile->fieldAt(i, QStringLiteral("AdmNo")));
    // Adding the first item to an empty combo box selects it. Clearing the selection makes the
    // user choose a student before printStudent will go on.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    for (db::DataControl* c : perStudent()) c->moveFirst();
    show_();
}

bool Form25::GoToStudent(const QString& SName)
{
    QStringList names;
    for (int i = 0; i < AdoStudentProfile->recordCount(); ++i)
        names << valueText(AdoStudentProfile->fieldAt(i, QStringLiteral("StudentName")));
    // The list index counts only while its text is still the name asked for, since the text may
    // have been typed over. With the same name in rows 4 and 9, choosing the second entry gives 9,
    // while a name with no matching entry selected is searched from the top and gives 4.
    const int chosen = Combo1->currentIndex() >= 0 && Combo1->itemText(Combo1->currentIndex()) == SName
                           ? Combo1->currentIndex()
                           : -1;
    // The namespace must be written out, because the member function of the same name hides the
    // free one.
    const int at = tabulation::GoToStudent(names, SName, chosen);
    if (at < 0) {
        ui::Messages::show(QStringLiteral("Record for selected student not found."), QStringLiteral("Attention"));
        for (db::DataControl* c : perStudent()) c->moveFirst();
        return false;
    }
    for (db::DataControl* c : perStudent()) c->moveTo(at);
    return true;
}

std::optional<SheetSources> Form25::printSources()
{
    if (loadedClass_.isEmpty()) return std::nullopt;
    // Access is checked again at each print, as the check in go may have been made long before.
    if (!context_.checkClassAccess(loadedClass_)) return std::nullopt;
    SheetSources s;
    bool ok = ui::guarded(kPrintHeading, [&] {
        s.details = db::readClassDetails(context_.db(), loadedClass_);
        if (s.details.found) s.school = context_.school();
    });
    if (!ok) return std::nullopt;
    if (!s.details.found) {
        ui::showErrorBox(kGoHeading, kNoCurrentRecord, kNoCurrentRecordText);
        return std::nullopt;
    }
    const QVariant total = s.details.value(cce::classdetails::kTotalSubjects);
    // An unusable subject count stops the print, because it fixes which slots are typed: 7 is
    // accepted, 8 is not. Unreadable maxima do not stop it; they count as 0, and go has already
    // listed those it found.
    const std::optional<int> subjects = subjectCount(total);
    if (!subjects) {
        ui::Messages::show(badSubjectCountMessage(loadedClass_, total), kInformation);
        return std::nullopt;
    }
    s.subjects = *subjects;
    s.maxima = readMaxima(s.details).maxima;
    return s;
}

std::optional<std::vector<db::StudentRows>> Form25::printRows(const QString& heading)
{
    std::vector<db::StudentRows> rows;
    QString outOfStep;
    const bool read = ui::guarded(heading, [&] {
        try {
            // RowsOutOfStep is caught inside the guarded call, so that it appears as an
            // information message with its own text. Other errors are left to guarded, which then
            // returns false.
            rows = readSheetRows(context_.db(), loadedClass_);
        } catch (const db::RowsOutOfStep& e) {
            outOfStep = e.description();
        }
    });
    if (!read) return std::nullopt;
    if (!outOfStep.isEmpty()) {
        ui::Messages::show(outOfStep, kInformation);
        return std::nullopt;
    }
    return rows;
}

void Form25::printStudent(SheetWriter writeSheet)
{
    const QString name = Combo1->currentText();
    if (name.isEmpty()) {
        ui::Messages::show(QStringLiteral("Select the student for printing."), QStringLiteral("Attention!"));
        return;
    }
    if (loadedClass_.isEmpty()) return;
    if (!GoToStudent(name)) return;
    // The admission number is kept because the rows are read afresh below and may have moved since
    // go loaded them; the name would not do, as two students can share it.
    const QString admNo = valueText(AdoStudentProfile->field(QStringLiteral("AdmNo")));
    const std::optional<SheetSources> sources = printSources();
    if (!sources) return;
    const auto rows = printRows(kPrintHeading);
    if (!rows) return;
    const db::StudentRows* student = nullptr;
    // The old position is tried first and accepted only if the admission number agrees. If a
    // student was added above row 5, the one wanted is now in row 6, and the search that follows
    // finds it there.
    const std::size_t at = std::size_t(AdoStudentProfile->position());
    if (at < rows->size() && (*rows)[at].rows[Profile].text("AdmNo") == admNo)
        student = &(*rows)[at];
    for (std::size_t i = 0; !student && i < rows->size(); ++i)
        if ((*rows)[i].rows[Profile].text("AdmNo") == admNo) student = &(*rows)[i];
    if (!student) {
        ui::Messages::show(QStringLiteral("Record for selected student not found."), QStringLiteral("Attention"));
        return;
    }
    ui::guarded(kPrintHeading, [&] {
        docs::Document doc = newSheetDocument();
        writeSheet(doc, *sources, *student);
        // Named as the sheet prints the student, whatever letter case was typed.
        doc.handOver(QStringLiteral("Tabulation Sheet %1 %2").arg(loadedClass_, student->rows[Profile].text("StudentName")));
    });
}

void Form25::printClass(SheetWriter writeSheet)
{
    if (loadedClass_.isEmpty()) return;
    const std::optional<SheetSources> sources = printSources();
    if (!sources) return;
    const auto rows = printRows(kPrintHeading);
    if (!rows) return;
    printing::WholeClassRun run;
    run.page = sheetPage();
    run.perPage = 1;
    run.breakAfterLast = true;
    run.description = QStringLiteral("Tabulation Sheets %1").arg(loadedClass_);
    // Called for an empty class-section, which can occur even after a successful go because the
    // rows were read again.
    run.noStudents = [this] { ui::Messages::show(kNoStudents + loadedClass_, kInformation); };
    // Whichever student a one-student print left them on, the rows stand on
    // the first student afterwards, as after "Go".
    run.afterwards = [this] {
        for (db::DataControl* c : perStudent()) c->moveFirst();
    };
    ui::guarded(kPrintHeading, [&] {
        printing::printWholeClass<db::StudentRows>(
            *rows, [&](docs::Document& doc, const db::StudentRows& s) { writeSheet(doc, *sources, s); }, run);
    });
}

} // namespace tabulation
