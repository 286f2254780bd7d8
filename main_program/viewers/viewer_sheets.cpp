/*
 * Turns the texts of a student's sheet into a printable document. Three layout functions supply
 * the heads, widths and spacing, and typeSheet types one sheet from them, from the school header
 * down to the signature row. The single-student and whole-class functions both go through
 * typeSheet and differ in how they set up the document around it. Everything is typed at a moving
 * cursor, so the order of the calls is the order on paper, and alignment and font settings carry
 * over to what follows.
 */
#include "viewers/viewer_sheets.h"

#include "printing/blocks.h"
#include "printing/page_setup.h"
#include "printing/school_header.h"
#include "printing/whole_class.h"

#include <QVariant>
#include <cmath>

namespace viewers {

namespace {

// Returns twelve heads, which must match twelveWidths in number. With the maximum, a head becomes
// "FA-1", a carriage return and "[100]", which puts the maximum below the name.
QStringList convertedHeads(bool withMaximum)
{
    QStringList heads{QStringLiteral("Subjects")};
    for (const char* h : {"FA-1", "FA-2", "SA-1", "Term-1", "FA-3", "FA-4", "SA-2", "Term-2", "All FA", "All SA",
                          "Overall"})
        heads << (withMaximum ? QString::fromLatin1(h) + QStringLiteral("\r[100]") : QString::fromLatin1(h));
    return heads;
}

// One width per head of convertedHeads, in points, adding up to 490.
QList<double> twelveWidths() { return {55, 38, 38, 38, 45, 38, 38, 38, 43, 38, 38, 43}; }

// The plain text of a stored maximum: a whole number without decimals.
QString plainNumber(const QVariant& v)
{
    // A missing maximum becomes an empty text, which ends up as "[]" in the head.
    if (v.isNull() || !v.isValid()) return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Text that is not a number is passed on as stored.
    if (!ok) return v.toString();
    // Below 1e15 a whole double is exact and fits a qint64, so 20.0 prints as "20"; 12.5 falls
    // through to the line below and prints as "12.5".
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(qint64(d));
    return QString::number(d, 'g', 15);
}

} // namespace

QStringList originalMarksHeads(const QVariantList& maxima)
{
    const char* names[] = {"FA - 1", "FA - 2", "SA - 1", "FA - 3", "FA - 4", "SA - 2"};
    QStringList heads;
    // value(j) yields an invalid variant past the end of the list, so a short list gives "[]" for
    // the remaining heads instead of failing.
    for (int j = 0; j < 6; ++j)
        heads << QString::fromLatin1(names[j]) + QStringLiteral("\r[") + plainNumber(maxima.value(j)) + "]";
    return heads;
}

// The seven widths expect exactly six assessment heads after "Subjects". They add up to 100 + 6 *
// 55 = 430 points before the table is stretched to the text width.
SheetLayout originalMarksLayout(const QStringList& assessmentHeads)
{
    SheetLayout l;
    l.title = QStringLiteral("CONSOLIDATED ORIGINAL MARKS");
    l.heads = QStringList{QStringLiteral("Subjects")} + assessmentHeads;
    l.widths = {100, 55, 55, 55, 55, 55, 55};
    l.totalCaption = QStringLiteral("Total:");
    l.fitToPage = true;
    l.dashEmptiesRow = true;
    l.endsAfterIdentity = 2;
    l.endsAfterTable = 4;
    l.endsAfterFirstOfPage = 5;
    l.endsAfterSecondOfPage = 0;
    l.description = QStringLiteral("Original Marks");
    return l;
}

SheetLayout convertedMarksLayout()
{
    SheetLayout l;
    l.title = QStringLiteral("CONSOLIDATED CONVERTED MARKS");
    l.heads = convertedHeads(true);
    l.widths = twelveWidths();
    l.totalCaption = QStringLiteral("Total");
    l.endsAfterIdentity = 4;
    l.endsAfterTable = 3;
    l.endsAfterFirstOfPage = 4;
    l.endsAfterSecondOfPage = 4;
    l.wholeClassUnnamedFont = true;
    l.description = QStringLiteral("Converted Marks");
    return l;
}

// Shares its columns with the converted-marks sheet, but the heads carry no maximum, as the cells
// hold grades.
SheetLayout gradesLayout()
{
    SheetLayout l;
    l.title = QStringLiteral("SCHOLASTIC GRADES");
    l.heads = convertedHeads(false);
    l.widths = twelveWidths();
    l.totalCaption = QStringLiteral("Total");
    l.endsAfterIdentity = 3;
    l.endsAfterTable = 3;
    l.endsAfterFirstOfPage = 3;
    l.endsAfterSecondOfPage = 3;
    l.description = QStringLiteral("Scholastic Grades");
    return l;
}

// Goes through text, so a stored number 5 and a stored " 5 " both give 5. 5.5, -1, 8 and "abc"
// give nothing, while 0 is accepted. NaN is refused too, because it never equals its own floor.
std::optional<int> subjectCount(const QVariant& totalSubjects)
{
    if (totalSubjects.isNull() || !totalSubjects.isValid()) return std::nullopt;
    bool ok = false;
    const double d = totalSubjects.toString().trimmed().toDouble(&ok);
    if (!ok || d != std::floor(d) || d < 0 || d > kSlots) return std::nullopt;
    return int(d);
}

// Both values go into a single arg call, so a "%2" inside the class name would not be replaced by
// the second value.
QString badSubjectCountMessage(const QString& classSec, const QVariant& totalSubjects)
{
    return QStringLiteral("The number of subjects of the class %1 is \"%2\"; it must be a whole number from 0 to 7. "
                          "Please correct the class details first.")
        .arg(classSec, totalSubjects.toString());
}

// Relies on the caller for the page and font name, and sets size, bold and alignment itself as it
// goes.
void typeSheet(docs::Document& doc, const SheetLayout& layout, const printing::SchoolParticulars& school,
               const StudentSheet& sheet)
{
    printing::typeSchoolHeader(doc, school, {.nameInCapitals = true, .nameSize = 12, .addressSize = 10});
    doc.type(layout.title);
    doc.enter(2);
    doc.setBold(false);

    printing::typeLabelValues(doc, {{QStringLiteral("Name: "), sheet.name},
                                    {QStringLiteral("    Class: "), sheet.classSec},
                                    {QStringLiteral("    Roll No: "), sheet.roll},
                                    {QStringLiteral("    Adm. No: "), sheet.admNo},
                                    {QStringLiteral("    Session: "), school.SessionY}});
    doc.enter(layout.endsAfterIdentity);

    printing::GradeTable table{.headings = layout.heads, .widths = layout.widths, .leftColumns = {1}};
    table.columns = int(layout.heads.size());
    for (const QStringList& row : sheet.rows) {
        // The emptied row is still added, so the subjects below it keep their places: five
        // subjects always give five rows and the total row.
        if (layout.dashEmptiesRow && !row.isEmpty() && row.first() == QStringLiteral("--"))
            table.rows.push_back(QStringList());
        else
            table.rows.push_back(row);
    }
    // The caption fills the subject column, so the first total falls under the first assessment
    // head.
    table.rows.push_back(QStringList{layout.totalCaption} + sheet.totals);
    doc.setAlignment(docs::Align::Center);
    doc.setFontSize(10);
    doc.setBold(false);
    const docs::Table t = printing::addGradeTable(doc, table);
    if (layout.fitToPage) t.fitToWindow();
    doc.enter(layout.endsAfterTable);

    // The empty second text keeps a blank cell between the class teacher and the examination
    // signature.
    printing::addSignatureRow(doc, {.texts = {QStringLiteral("[Class Teacher]"), QString(),
                                              QStringLiteral("[Exam I/C]"), QStringLiteral("[Principal]")},
                                    .widths = {125, 125, 125, 125},
                                    .fontSize = 10});
    // The table was typed centred; without this the centring would carry over to whatever is typed
    // next, such as the following student's sheet.
    doc.setAlignment(docs::Align::Left);
}

docs::Document sheetDocument(const SheetLayout& layout, const printing::SchoolParticulars& school,
                             const StudentSheet& sheet)
{
    docs::Document doc = printing::newDocument(printing::a4Portrait());
    typeSheet(doc, layout, school, sheet);
    return doc;
}

// The layout and sheets are captured by reference and used while the document is being built; the
// index counts from 0.
docs::Document wholeClassSheets(const SheetLayout& layout, const printing::SchoolParticulars& school,
                                const std::vector<StudentSheet>& sheets)
{
    printing::WholeClassRun run;
    run.page = printing::a4Portrait();
    run.perPage = 2;
    run.breakAfterLast = true;
    // Clearing the name affects only this run's page settings, so the single-student sheet keeps
    // its named font.
    if (layout.wholeClassUnnamedFont) run.page.fontName.clear();
    return printing::wholeClassDocument(
        int(sheets.size()),
        [&](docs::Document& doc, int i) {
            typeSheet(doc, layout, school, sheets[std::size_t(i)]);
            // Students 0, 2 and 4 come first on their page, and 1, 3 and 5 second. For original
            // marks that means five paragraph ends after the first sheet and none after the
            // second.
            const int ends = i % 2 == 0 ? layout.endsAfterFirstOfPage : layout.endsAfterSecondOfPage;
            if (ends > 0) doc.enter(ends);
        },
        run);
}

} // namespace viewers
