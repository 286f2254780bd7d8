/*
 * Prepares the consolidated marks sheet of a class-section in two steps. The caller chooses the
 * columns, readConsolidatedTable fetches them as text, and consolidatedMarksDocument lays out the
 * result without touching the database. The ConsolidatedTable passed between them holds captions
 * and cells matched by position alone.
 */
#include "marks_entry/consolidated_printout.h"

#include "marks_entry/marks_rules.h"
#include "db/class_rows.h"
#include "printing/blocks.h"
#include "printing/page_setup.h"
#include "printing/school_header.h"

namespace marks {

// fields and captions must be in the same order, since cell i of a row comes from fields[i] and
// stands under captions[i]; their lengths are not compared here.
ConsolidatedTable readConsolidatedTable(db::Database& database, const QString& classSec, const QStringList& fields,
                                        const QStringList& captions)
{
    ConsolidatedTable out;
    out.captions = captions;
    // With no fields chosen the database is not read, and the table comes back with its captions
    // and no rows.
    if (fields.isEmpty()) return out;
    for (const db::ClassRow& r : db::readClassRows(database, "OriginalMarks", classSec, fields).rows) {
        QStringList row;
        for (int i = 0; i < fields.size(); ++i) row << cellText(r.value(i));
        out.rows.push_back(row);
    }
    return out;
}

docs::Document consolidatedMarksDocument(const printing::SchoolParticulars& school, const QString& banner,
                                         const ConsolidatedTable& table)
{
    docs::Document doc = printing::newDocument(printing::a4Portrait());

    printing::typeSchoolHeader(doc, school, {.nameInCapitals = true, .nameSize = 14, .addressSize = 12});
    doc.setFontSize(14);
    doc.type("CONSOLIDATED MARKS\r\r");
    doc.setFontSize(12);
    doc.type(banner + "   Session: " + school.SessionY + "\r");
    doc.setFontSize(10);
    doc.enter();

    doc.setBold(false);
    // Every row under the heading row, even when no column is shown.
    printing::addGradeTable(doc, {.headings = table.captions.isEmpty() ? QStringList{QString()} : table.captions,
                                  .rows = table.rows,
                                  .widths = {40, 100},
                                  .leftColumns = {2}});
    doc.enter(3);

    // Four equal columns of 125, one for each text, the second left blank.
    printing::addSignatureRow(doc, {.texts = {"[ClassTeacher]", "", "[Exam. I/C]", "[Principal]"},
                                    .widths = {125, 125, 125, 125},
                                    .fontSize = 10});
    doc.setAlignment(docs::Align::Left);
    return doc;
}

} // namespace marks
