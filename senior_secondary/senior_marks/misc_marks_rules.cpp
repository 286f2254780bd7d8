/*
 * Checks and totals the misc-subject marks of one student, spots gaps among the chosen subjects,
 * and reads and prints the list of a class. The checks work on plain texts and report through
 * flags, leaving the messages to the caller. miscMarksRows() returns each student's texts in a
 * fixed column order, and miscMarksList() depends on that order because it matches them to its
 * headings by position.
 */
#include "senior_marks/misc_marks_rules.h"

#include "cce/numbers.h"
#include "cce/rounding.h"
#include "printing/blocks.h"
#include "printing/page_setup.h"
#include "printing/school_header.h"
#include "senior_marks/marks_rules.h"
#include "senior_students/senior_tables.h"

#include <QSqlQuery>

namespace senior {

QString miscOverMaximumMessage(const QString& maxCaption)
{
    return "Marks for misc subject for a term cannot be more than " + maxCaption + ".";
}

MiscCheck checkMiscMarks(const std::array<QString, 6>& typed, const QString& maxCaption)
{
    MiscCheck c;
    // Rounded once here, as each mark is below, so that equal values compare as equal. With a
    // maximum of 50, a mark of 50 passes and 50.5 sets overMaximum.
    const double max = cce::fifteenDigits(cce::leadingNumber(maxCaption));
    for (int i = 0; i < 6; ++i) {
        if (typed[i].trimmed().isEmpty()) continue;
        c.terms[i] = cce::strictNumber(typed[i]);
        // Text that is no number leaves the term without a value, so it counts 0 in the total. The
        // loop carries on, and a later mark can still set overMaximum.
        if (!c.terms[i]) {
            c.numbers = false;
            continue;
        }
        if (cce::fifteenDigits(*c.terms[i]) > max) c.overMaximum = true;
    }
    for (int m = 0; m < 3; ++m) c.totals[m] = c.terms[2 * m].value_or(0) + c.terms[2 * m + 1].value_or(0);
    return c;
}

int countMiscSubjects(const std::array<QString, 3>& names)
{
    int n = 0;
    for (const QString& name : names)
        if (!name.isEmpty()) ++n;
    return n;
}

bool miscSubjectAfterAGap(const std::array<QString, 3>& names)
{
    // "A", "", "C" is a gap and so is "", "B", "", while "A", "", "" is not: an empty list matters
    // only when a subject follows it.
    bool gap = false;
    for (const QString& name : names) {
        if (name.isEmpty()) gap = true;
        else if (gap) return true;
    }
    return false;
}

QString miscSubjectGapMessage()
{
    return "Choose the misc subjects from the first list on: a subject cannot follow an empty list.";
}

std::vector<QStringList> miscMarksRows(db::Database& database, const QString& classNo, const QString& stream)
{
    QStringList columns{"AdmNo", "StudentName"};
    // Four columns per slot follow the two of the student, so slot 2 starts at index 6.
    // miscMarksList() has its headings in this same order.
    for (int m = 1; m <= 3; ++m)
        columns << QString("MiscSubName%1").arg(m) << QString("MiscSub%1T1").arg(m) << QString("MiscSub%1T2").arg(m)
                << QString("MiscSub%1Total").arg(m);
    QVariantList params;
    const QString where = classStreamWhere(classNo, stream, params);
    const QString sql = QString("SELECT %1 FROM %2%3 ORDER BY %4")
                            .arg(columns.join(", "), studentTables(11).profile,
                                 where.isEmpty() ? QString() : " WHERE " + where, kStudentOrder);
    std::vector<QStringList> out;
    QSqlQuery q = database.exec(sql, params);
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant v = q.value(i);
            // Tested before the type, since a null value can still carry a number type and would
            // then be printed as 0 instead of an empty cell.
            if (v.isNull())
                row << QString();
            else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong ||
                     v.typeId() == QMetaType::Int)
                row << cce::decimalText(v.toDouble());
            else
                row << v.toString();
        }
        out.push_back(row);
    }
    return out;
}

docs::Document miscMarksList(const printing::SchoolParticulars& school, const std::vector<QStringList>& rows)
{
    docs::Document doc = printing::newDocument(printing::a4Landscape());
    printing::HeaderStyle header;
    header.nameInCapitals = false;
    header.nameSize = 12;   // a new document's own size
    header.addressSize = 10;
    header.addressBold = false;
    printing::typeSchoolHeader(doc, school, header);
    doc.setBold(true);
    doc.type("MISC SUBJECT MARKS : CLASS 11 " + printing::sessionInBrackets(school.SessionY) + "\r");
    doc.enter();
    doc.setBold(false);

    printing::GradeTable table;
    table.headings = {"SNo",          "Adm No",       "Student Name", "Sub-1 Name",   "Term-1 Marks",
                      "Term-2 Marks", "Total Marks",  "Sub-2 Name",   "Term-1 Marks", "Term-2 Marks",
                      "Total Marks",  "Sub-3 Name",   "Term-1 Marks", "Term-2 Marks", "Total Marks"};
    table.widths = {40, 60, 140, 60, 30, 30, 30, 60, 30, 30, 30, 60, 30, 30, 30};
    table.fit = docs::TableFit::Window;
    table.centredOnPage = true;
    table.leftColumns = {3};
    table.fontSize = 9;
    int serial = 0;
    // The serial number goes in front of the 14 texts, making the 15 cells that the headings and
    // widths above are laid out for.
    for (const QStringList& r : rows) table.rows.push_back(QStringList{QString::number(++serial)} + r);
    doc.setAlignment(docs::Align::Center);
    const docs::Table t = printing::addGradeTable(doc, table);
    t.row(1).setTextUpward();

    doc.type("\r\r\r" + printing::signatureLine(53));
    return doc;
}

} // namespace senior
