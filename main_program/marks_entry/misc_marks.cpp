/*
 * Names the fields of the miscellaneous subjects, reads their maximum, works out their totals and
 * lays a class-section's stored marks out as a printed page. Reading and printing meet in
 * PrintRow: readPrintRows fills its marks subject by subject, Term-1 before Term-2, and printout
 * writes headings and cells in that same order. The page is built from the values handed in, so
 * printout itself reads no database.
 */
#include "marks_entry/misc_marks.h"

#include "cce/numbers.h"
#include "cce/rounding.h"
#include "marks_entry/marks_rules.h"
#include "db/class_rows.h"
#include "printing/blocks.h"
#include "printing/page_setup.h"
#include "printing/school_header.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace marks::misc {

QString termColumn(int m, int term)
{
    // A pair out of range throws here instead of becoming a field name that no row has.
    if (m < 1 || m > cce::kMiscSubjects || term < 1 || term > 2) throw std::out_of_range("misc subject term");
    return QStringLiteral("MiscSub%1T%2").arg(m).arg(term);
}

QString totalColumn(int m)
{
    if (m < 1 || m > cce::kMiscSubjects) throw std::out_of_range("misc subject");
    return QStringLiteral("MiscSub%1Total").arg(m);
}

std::optional<int> maxMark(const QVariant& stored)
{
    if (stored.isNull()) return std::nullopt;
    // The setting is not read by its leading number as marks are: a text that is no number gives
    // no maximum at all.
    const std::optional<double> v = cce::strictNumber(stored.toString());
    if (!v) return std::nullopt;
    // Rounded first, then tested: 32767.4 gives 32767, 32767.6 gives nothing. Unlike wholeMaximum,
    // which holds such a value at the edge, this lets the caller report it. The finite test also
    // keeps NaN, which passes both comparisons, from the int conversion.
    const double whole = cce::roundHalfEven(*v, 0);
    if (!std::isfinite(whole) || whole < std::numeric_limits<qint16>::min() ||
        whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return int(whole);
}

QString maxMarkMessage(int maximum) { return "Marks cannot be greater than " + QString::number(maximum) + "."; }

// Text without a number reads as 0, so an empty mark passes any maximum from 0 up; with a maximum
// of 0 every positive mark is above it.
bool aboveMaximum(const QString& text, int maximum) { return cce::leadingNumber(text) > maximum; }

double total(const QString& term1, const QString& term2)
{
    return cce::roundHalfEven((cce::leadingNumber(term1) + cce::leadingNumber(term2)) / 2, 1);
}

std::vector<PrintRow> readPrintRows(db::Database& database, const QString& classSec)
{
    // The order of this list fixes the positions read below: roll at 0, name at 1, then the marks
    // from 2 on, so subject 2, Term-1 is at 4.
    QStringList columns = {"Roll", "StudentName"};
    for (int m = 1; m <= cce::kMiscSubjects; ++m)
        for (int term = 1; term <= 2; ++term) columns << termColumn(m, term);
    std::vector<PrintRow> out;
    for (const db::ClassRow& row : db::readClassRows(database, "CoScholasticGrades", classSec, columns).rows) {
        PrintRow r;
        r.roll = cellText(row.value(0));
        r.name = cellText(row.value(1));
        for (int i = 0; i < 2 * cce::kMiscSubjects; ++i) r.marks[i] = cellText(row.value(2 + i));
        out.push_back(r);
    }
    return out;
}

docs::Document printout(const printing::SchoolParticulars& school, const QString& classSec,
                        const std::array<QString, cce::kMiscSubjects>& subjectNames, int maximum,
                        const std::vector<PrintRow>& rows)
{
    docs::Document doc = printing::newDocument(printing::a4Portrait());

    printing::typeSchoolHeader(doc, school, {.nameInCapitals = false, .nameSize = 14, .addressSize = 10});
    doc.type("Marks for Misc. Subjects\r");
    doc.type("Class: " + classSec + "  " + printing::sessionInBrackets(school.SessionY) + "\r");
    doc.type("[Max. Marks : " + QString::number(maximum) + "]\r");
    doc.enter();

    doc.setBold(false);
    // The widths are written out for eight columns, while headings and cells follow kMiscSubjects;
    // a change of that number needs the widths changed with it.
    printing::GradeTable table{.headings = {"Roll", "Student Name"},
                               .widths = {40, 130, 55, 55, 55, 55, 55, 55},
                               .centredOnPage = true,
                               .leftColumns = {2},
                               .fontSize = 10};
    // Two headings per subject, Term-1 first, to stand over the marks in the order PrintRow holds
    // them.
    for (int m = 0; m < cce::kMiscSubjects; ++m)
        table.headings << subjectNames[m] + "\r[Term-1]" << subjectNames[m] + "\r[Term-2]";
    for (const PrintRow& row : rows) {
        QStringList cells{row.roll, row.name};
        for (const QString& mark : row.marks) cells << mark;
        table.rows.push_back(cells);
    }
    printing::addGradeTable(doc, table);
    doc.enter(6);

    printing::addSignatureRow(doc, {.texts = {"[Class Teacher]", "", "[Principal]"},
                                    .widths = {150, 100, 150},
                                    .fontSize = 10,
                                    .centredOnPage = true});
    doc.enter();
    return doc;
}

} // namespace marks::misc
