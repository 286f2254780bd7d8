#include "marks_entry/consolidated_printout.h"

#include "marks_entry/marks_rules.h"
#include "printing/school_header.h"

#include <QSqlQuery>

namespace marks {

ConsolidatedTable readConsolidatedTable(db::Database& database, const QString& classSec, const QStringList& fields,
                                        const QStringList& captions)
{
    ConsolidatedTable out;
    out.captions = captions;
    if (fields.isEmpty()) return out;
    QStringList select;
    for (const QString& f : fields) select << db::quoteIdent(f);
    QSqlQuery q = database.exec("SELECT " + select.join(", ") +
                                    " FROM OriginalMarks WHERE ClassSec = ? ORDER BY Roll, AdmNo, rowid",
                                {classSec});
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < fields.size(); ++i) row << cellText(q.value(i));
        out.rows.push_back(row);
    }
    return out;
}

docs::Document consolidatedMarksDocument(const shell::SchoolDetailsT& school, const QString& banner,
                                         const ConsolidatedTable& table)
{
    docs::Document doc;
    doc.setPaper(docs::Paper::A4);
    doc.setMargins(50);
    doc.setFontName("Tahoma");

    printing::typeSchoolHeader(doc, school, {.nameInCapitals = true, .nameSize = 14, .addressSize = 12});
    doc.setFontSize(14);
    doc.type("CONSOLIDATED MARKS\r\r");
    doc.setFontSize(12);
    doc.type(banner + "   Session: " + school.SessionY + "\r");
    doc.setFontSize(10);
    doc.enter();

    doc.setBold(false);
    const int columns = int(table.captions.size());
    docs::Table t = doc.addTable(int(table.rows.size()) + 1, columns > 0 ? columns : 1);
    t.setColumnWidth(1, 40).setColumnWidth(2, 100).setStyle(docs::TableStyle::Grid);
    t.column(2).setAlignment(docs::Align::Left);
    for (int c = 0; c < columns; ++c) doc.typeInCell(t, 1, c + 1, table.captions[c]);
    for (int r = 0; r < int(table.rows.size()); ++r)
        for (int c = 0; c < columns && c < table.rows[r].size(); ++c)
            if (!table.rows[r][c].isEmpty()) doc.typeInCell(t, r + 2, c + 1, table.rows[r][c]);
    doc.leaveTable(t);
    doc.enter(3);

    printing::addSignatureRow(doc, {.texts = {"[ClassTeacher]", "", "[Exam. I/C]", "[Principal]"},
                                    .widths = {125, 125, 125, 125},
                                    .fontSize = 10});
    doc.setAlignment(docs::Align::Left);
    return doc;
}

} // namespace marks
