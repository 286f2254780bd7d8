/*
 * Turns the texts of the analysis grid into a document of header, title lines, grade table and
 * signatures. Nothing is counted or scored here: the cells are copied as the caller supplies them.
 * printoutParticulars names the school columns to read first, and printout then uses the values
 * that were read.
 */
#include "analysis/analysis_printout.h"

#include "printing/blocks.h"
#include "printing/page_setup.h"
#include "printing/school_header.h"

#include <algorithm>

namespace analysis {

// SessionY, ExamIncharge and Principal are used directly by printout below, so they have to stay
// in this list.
printing::ParticularsRead printoutParticulars()
{
    return {{"SchoolName", "SchoolAddress1", "SchoolAddress2", "SchoolAddress3", "SessionY", "ExamIncharge",
             "Principal"},
            printing::NullRule::Empty};
}

docs::Document printout(const GridTexts& grid, const QString& classSec, const printing::SchoolParticulars& school,
                        const QString& classTeacher)
{
    docs::Document doc = printing::newDocument(printing::a4Portrait());
    printing::typeSchoolHeader(doc, school, {.nameInCapitals = true, .nameSize = 14, .addressSize = 12});
    doc.type("Result Analysis for " + grid.title + "\r");
    doc.type("Class: " + classSec + " " + printing::sessionInBrackets(school.SessionY) + "\r");
    doc.enter(2);

    // The grid: its heading row, then one row per subject in use.
    printing::GradeTable table{.widths = {80, 30, 30, 30, 30, 30, 30, 30, 30, 30, 100},
                               .centredOnPage = true,
                               .leftColumns = {1},
                               .headingsBold = true};
    // The headings come to 1 + 9 + 1 = 11, one for each width above; the rows built below keep the
    // same order.
    table.headings << grid.subjectHeading;
    for (const QString& h : grid.gradeHeadings) table.headings << h;
    table.headings << grid.scoreHeading;
    // The clamp keeps the index inside the seven-slot arrays whatever rows holds.
    for (int s = 0; s < std::clamp(grid.rows, 0, kSlots); ++s) {
        QStringList row{grid.subjects[s]};
        for (const QString& count : grid.counts[s]) row << count;
        row << grid.scores[s];
        table.rows.push_back(row);
    }
    doc.setAlignment(docs::Align::Center);
    doc.setFontSize(12);
    doc.setBold(false);
    printing::addGradeTable(doc, table);
    doc.enter(4);

    // The carriage return parts the name from its caption; the empty second text leaves a gap
    // between class teacher and examination in-charge.
    printing::addSignatureRow(doc, {.texts = {"[" + classTeacher + "]\rClass Teacher", QString(),
                                              "[" + school.ExamIncharge + "]\rExam I/C",
                                              "[" + school.Principal + "]\rPrincipal"},
                                    .widths = {125, 125, 125, 125},
                                    .fontSize = 10,
                                    .centredOnPage = false});
    doc.setAlignment(docs::Align::Center);
    return doc;
}

} // namespace analysis
