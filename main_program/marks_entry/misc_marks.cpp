#include "marks_entry/misc_marks.h"

#include "cce/numbers.h"
#include "cce/rounding.h"
#include "marks_entry/marks_rules.h"
#include "printing/school_header.h"

#include <QSqlQuery>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace marks::misc {

QString termColumn(int m, int term)
{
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
    const std::optional<double> v = cce::strictNumber(stored.toString());
    if (!v) return std::nullopt;
    const double whole = cce::roundHalfEven(*v, 0);
    if (!std::isfinite(whole) || whole < std::numeric_limits<qint16>::min() ||
        whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return int(whole);
}

QString maxMarkMessage(int maximum) { return "Marks cannot be greater than " + QString::number(maximum) + "."; }

bool aboveMaximum(const QString& text, int maximum) { return cce::leadingNumber(text) > maximum; }

double total(const QString& term1, const QString& term2)
{
    return cce::roundHalfEven((cce::leadingNumber(term1) + cce::leadingNumber(term2)) / 2, 1);
}

std::vector<PrintRow> readPrintRows(db::Database& database, const QString& classSec)
{
    QStringList columns = {"Roll", "StudentName"};
    for (int m = 1; m <= cce::kMiscSubjects; ++m)
        for (int term = 1; term <= 2; ++term) columns << termColumn(m, term);
    QSqlQuery q = database.exec("SELECT " + columns.join(", ") +
                                    " FROM CoScholasticGrades WHERE ClassSec = ? ORDER BY Roll, AdmNo, rowid",
                                {classSec});
    std::vector<PrintRow> out;
    while (q.next()) {
        PrintRow r;
        r.roll = cellText(q.value(0));
        r.name = cellText(q.value(1));
        for (int i = 0; i < 2 * cce::kMiscSubjects; ++i) r.marks[i] = cellText(q.value(2 + i));
        out.push_back(r);
    }
    return out;
}

docs::Document printout(const shell::SchoolDetailsT& school, const QString& classSec,
                        const std::array<QString, cce::kMiscSubjects>& subjectNames, int maximum,
                        const std::vector<PrintRow>& rows)
{
    docs::Document doc;
    doc.setPaper(docs::Paper::A4);
    doc.setOrientation(docs::Orientation::Portrait);
    doc.setMargins(50);
    doc.setFontName("Tahoma");

    printing::typeSchoolHeader(doc, school, {.nameInCapitals = false, .nameSize = 14, .addressSize = 10});
    doc.type("Marks for Misc. Subjects\r");
    doc.type("Class: " + classSec + "  " + printing::sessionInBrackets(school.SessionY) + "\r");
    doc.type("[Max. Marks : " + QString::number(maximum) + "]\r");
    doc.enter();

    doc.setBold(false);
    doc.setFontSize(10);
    docs::Table t = doc.addTable(int(rows.size()) + 1, 8);
    t.setColumnWidths({40, 130, 55, 55, 55, 55, 55, 55}).setStyle(docs::TableStyle::Grid).setRowsCentered();
    t.column(2).setAlignment(docs::Align::Left);
    doc.typeInCell(t, 1, 1, "Roll");
    doc.typeInCell(t, 1, 2, "Student Name");
    for (int m = 0; m < cce::kMiscSubjects; ++m) {
        doc.typeInCell(t, 1, 3 + 2 * m, subjectNames[m] + "\r[Term-1]");
        doc.typeInCell(t, 1, 4 + 2 * m, subjectNames[m] + "\r[Term-2]");
    }
    for (int r = 0; r < int(rows.size()); ++r) {
        const PrintRow& row = rows[r];
        const QString cells[] = {row.roll,     row.name,     row.marks[0], row.marks[1],
                                 row.marks[2], row.marks[3], row.marks[4], row.marks[5]};
        for (int c = 0; c < 8; ++c)
            if (!cells[c].isEmpty()) doc.typeInCell(t, r + 2, c + 1, cells[c]);
    }
    doc.leaveTable(t);
    doc.enter(6);

    printing::addSignatureRow(doc, {.texts = {"[Class Teacher]", "", "[Principal]"},
                                    .widths = {150, 100, 150},
                                    .fontSize = 10,
                                    .centredOnPage = true});
    doc.enter();
    return doc;
}

} // namespace marks::misc
