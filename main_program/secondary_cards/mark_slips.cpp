/*
 * Types mark and grade slips for one assessment or for the first term, planned two to a page. The
 * column functions say what to read for a slip, and the rows then arrive as a ClassCards and one
 * student's rows. Both Print functions build the same frame of title block, student line, table
 * and footer, and differ in the table between. SlipLayout chooses whether that table shows marks
 * with grades or grades alone.
 */
#include "secondary_cards/mark_slips.h"

#include "report_cards/card_blocks.h"
#include "secondary_cards/term1_card.h"

namespace secondary_cards {

using report_cards::cardText;

namespace {

QString field(const db::ClassRow& row, const QString& column) { return cardText(row.value(column)); }

const QString kGradeRange = QStringLiteral("Grade Range: 91-100=A1, 81-90=A2, 71-80=B1, 61-70=B2, 51-60=C1, "
                                           "41-50=C2, 33-40=D, 20-32=E1, 00-20=E2");

int subjectsOf(const report_cards::ClassCards& cards) { return report_cards::totalSubjects(cards.details).value_or(0); }

// Types `cells` into row `row`, leaving empty values untyped.
void typeRow(docs::Document& doc, const docs::Table& t, int row, const QStringList& cells)
{
    // `cells` counts from 0 and table columns from 1, so cells[2] goes into column 3. An empty
    // value still takes up its place in the list, which keeps the later cells in their own
    // columns.
    for (int c = 0; c < cells.size(); ++c)
        if (!cells[c].isEmpty()) doc.typeInCell(t, row, c + 1, cells[c]);
}

} // namespace

QString slipTitleLine(cce::Exam exam)
{
    using cce::Exam;
    const bool formative = exam == Exam::FA1 || exam == Exam::FA2 || exam == Exam::FA3 || exam == Exam::FA4;
    // int(exam) + 1 numbers the formative exams only while FA1 to FA4 have the enum values 0 to 3:
    // FA3 is 2 and gives 3. The summative ones are numbered by name, because their place after the
    // four would not give 1 and 2.
    const int n = exam == Exam::SA2 ? 2 : exam == Exam::SA1 ? 1 : int(exam) + 1;
    return (formative ? QStringLiteral("[Formative Assessment  - %1]") : QStringLiteral("[Summative Assessment  - %1]"))
        .arg(n);
}

report_cards::CardColumns slipColumns(cce::Exam exam)
{
    report_cards::CardColumns c;
    c.tables[report_cards::Profile] = {"StudentName", "Roll", "ClassSec", "AdmNo"};
    for (int k = 1; k <= cce::kSubjectSlots; ++k) {
        c.tables[report_cards::Original] << cce::original::examMark(exam, k);
        c.tables[report_cards::Converted] << cce::converted::examMark(exam, k);
        // The grade is stored in the Grades table under the same column name as the converted
        // mark, so one name is asked of both tables. PrintAssessmentSlip() relies on this when it
        // reads both with a single `column`.
        c.tables[report_cards::Grades] << cce::converted::examMark(exam, k);
    }
    return c;
}

report_cards::CardColumns term1SlipColumns()
{
    // Starts from the columns of the term-1 card because typeTerm1MarksTable() is used for the
    // slip too. The slip needs just the four profile values of its student line and no
    // co-scholastic block, so those two lists are replaced and emptied.
    report_cards::CardColumns c = term1CardColumns();
    c.tables[report_cards::Profile] = {"StudentName", "Roll", "ClassSec", "AdmNo"};
    c.tables[report_cards::CoScholastic].clear();
    return c;
}

bool typeSlipTitleBlock(docs::Document& doc, const printing::SchoolParticulars& school, const QString& titleLine)
{
    doc.setAlignment(docs::Align::Center);
    doc.setFontSize(13);
    doc.setBold(true);
    // The shared title block is cut down by switching parts off, since two slips have to fit on a
    // page. For SA2 the title's second line reads "[Summative Assessment  - 2]" followed by the
    // session in brackets.
    report_cards::TitleBlockStyle style;
    style.nameSize = 13;
    style.sizeAfterName = 12;
    style.contactLines = false;
    style.affiliation = false;
    style.blankAfterName = false;
    style.schemeLogo = false;
    style.spacerAfter = false;
    style.title = QStringLiteral("MARK / GRADE SLIP\r") + titleLine + QStringLiteral(" [") + school.SessionY +
                  QStringLiteral("]");
    return report_cards::typeTitleBlock(doc, school, style);
}

void typeSlipStudentLine(docs::Document& doc, const db::ClassRow& profile)
{
    doc.setFontSize(12);
    doc.enter();
    doc.setBold(false);
    doc.type(QStringLiteral("Student Name: "));
    // Bold applies to what is typed next, so it is switched on for the name alone and off again
    // before the roll number.
    doc.setBold(true);
    doc.type(field(profile, "StudentName"));
    doc.setBold(false);
    doc.type(QStringLiteral("     Roll No: ") + field(profile, "Roll") + QStringLiteral("     Class: ") +
             field(profile, "ClassSec") + QStringLiteral("     Adm. No: ") + field(profile, "AdmNo"));
    doc.enter(3);
}

void typeSlipFooter(docs::Document& doc, const report_cards::ClassCards& cards)
{
    doc.setFontSize(10);
    doc.setBold(false);
    doc.setAlignment(docs::Align::Center);
    typeSignatureRow(doc, cards, 10);
    // Centred again so that the grade range does not depend on the alignment typeSignatureRow()
    // leaves behind.
    doc.setAlignment(docs::Align::Center);
    doc.enter();
    doc.setFontSize(8.5);
    doc.type(kGradeRange);
}

bool PrintAssessmentSlip(docs::Document& doc, const report_cards::ClassCards& cards, const db::StudentRows& student,
                         cce::Exam exam, SlipLayout layout)
{
    doc.setFontName(QStringLiteral("Tahoma"));
    const bool pictures = typeSlipTitleBlock(doc, cards.school, slipTitleLine(exam));
    typeSlipStudentLine(doc, student.rows[report_cards::Profile]);

    const bool marks = layout == SlipLayout::MarksAndGrades;
    const int subjects = subjectsOf(cards);
    // One row more than there are subjects, for the headings: 7 subjects give 8 rows. The column
    // count, the widths below, the headings and the cells of each row must all agree for both
    // layouts.
    docs::Table t = doc.addTable(subjects + 1, marks ? 5 : 3);
    t.setStyle(docs::TableStyle::Grid).setRowsCentered();
    if (marks) t.setColumnWidths({50, 100, 100, 125, 75});
    else t.setColumnWidths({50, 125, 75});
    t.row(1).setBold(true);
    // Passed through cardText() like the marks, not parsed as a number, so an empty setting is not
    // turned into 0.
    const QString max = cardText(cards.details.value(cce::classdetails::examMax(exam)));
    typeRow(doc, t, 1,
            marks ? QStringList{"S. No.", "Subjects", "Original Marks\r[MM = " + max + "]", "Converted Marks\r[MM = 100]",
                                "Grades"}
                  : QStringList{"S. No.", "Subjects", "Grades"});
    const db::ClassRow& original = student.rows[report_cards::Original];
    const db::ClassRow& converted = student.rows[report_cards::Converted];
    const db::ClassRow& grades = student.rows[report_cards::Grades];
    for (int k = 1; k <= subjects; ++k) {
        const QString column = cce::converted::examMark(exam, k);
        QStringList cells = {QString::number(k), cardText(cards.details.value(cce::classdetails::subject(k)))};
        // The two mark cells go in between subject and grade, so the grade lands in column 5 with
        // marks and in column 3 without.
        if (marks) cells << field(original, cce::original::examMark(exam, k)) << field(converted, column);
        cells << field(grades, column);
        typeRow(doc, t, k + 1, cells);
    }
    t.column(2).setAlignment(docs::Align::Left);
    // Takes the cursor out of the table; without it the lines and signatures that follow would not
    // be placed below.
    doc.leaveTable(t);

    doc.setAlignment(docs::Align::Center);
    doc.enter(3);
    typeSlipFooter(doc, cards);
    // Added after every slip, as this function is not told which place on the page the slip has.
    doc.enter(6);
    return pictures;
}

namespace {

void typeTerm1GradesTable(docs::Document& doc, const report_cards::ClassCards& cards, const db::StudentRows& student)
{
    const int subjects = subjectsOf(cards);
    docs::Table t = doc.addTable(subjects + 1, 6);
    t.setStyle(docs::TableStyle::Grid).setColumnWidths({50, 85, 50, 50, 50, 60}).setRowsCentered();
    t.row(1).shade(report_cards::kSkyBlue).setBold(true);
    typeRow(doc, t, 1, {"S. No.", "Subjects", "FA-1", "FA-2", "SA-1", "Term-1"});
    const db::ClassRow& grades = student.rows[report_cards::Grades];
    using cce::Exam;
    // Subject k stands in row k + 1, below the headings. Term-1 is looked up by Family because a
    // term is not one of the exams that examMark() takes.
    for (int k = 1; k <= subjects; ++k)
        typeRow(doc, t, k + 1,
                {QString::number(k), cardText(cards.details.value(cce::classdetails::subject(k))),
                 field(grades, cce::converted::examMark(Exam::FA1, k)),
                 field(grades, cce::converted::examMark(Exam::FA2, k)),
                 field(grades, cce::converted::examMark(Exam::SA1, k)),
                 field(grades, cce::converted::column(cce::Family::Term1, k))});
    t.column(2).setAlignment(docs::Align::Left);
    doc.leaveTable(t);
}

Term1TableStyle slipTableStyle()
{
    Term1TableStyle s;
    s.widths = {30, 60};
    // Columns 3 to 14 add twelve entries to the first two, giving 14 widths that sum to 90 + 360 =
    // 450.
    for (int c = 3; c <= 14; ++c) s.widths << 30;
    s.headerHeight = 95;
    s.twoLineHeadings = false;
    s.fontSize = 9;
    s.term1MaxLabels = false;
    return s;
}

} // namespace

// `index` is the slip's position in the run, counted from 0: slips 0 and 2 come first on their
// page, 1 and 3 second. Numbering that starts elsewhere would put the spacing after the wrong
// slip.
bool PrintTerm1Slip(docs::Document& doc, const report_cards::ClassCards& cards, const db::StudentRows& student,
                    SlipLayout layout, int index)
{
    doc.setFontName(QStringLiteral("Tahoma"));
    const bool pictures = typeSlipTitleBlock(doc, cards.school, kTerm1SlipTitle);
    typeSlipStudentLine(doc, student.rows[report_cards::Profile]);
    if (layout == SlipLayout::GradesOnly) typeTerm1GradesTable(doc, cards, student);
    else typeTerm1MarksTable(doc, slipTableStyle(), cards.details, student, subjectsOf(cards));
    // Three empty lines at the table's size, then the signatures.
    doc.setAlignment(docs::Align::Center);
    doc.enter(3);
    typeSlipFooter(doc, cards);
    // The first slip of a page leaves room before the second; the second ends the page.
    if (index % 2 == 0) doc.enter(6);
    return pictures;
}

printing::WholeClassRun slipRun(const QString& description)
{
    // perPage must stay 2 as long as PrintTerm1Slip() tells the first slip of a page from the
    // second by an even or odd index.
    return {.page = printing::legalPortrait(), .perPage = 2, .breakAfterLast = true, .description = description};
}

} // namespace secondary_cards
