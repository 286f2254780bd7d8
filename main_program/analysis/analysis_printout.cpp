#include "analysis/analysis_printout.h"

#include "printing/school_header.h"

#include <algorithm>

namespace analysis {

docs::Document printout(const GridTexts& grid, const QString& classSec, const shell::SchoolDetailsT& school,
                        const QString& classTeacher)
{
    docs::Document doc;
    doc.setPaper(docs::Paper::A4);
    doc.setMargins(50);
    doc.setFontName(QStringLiteral("Tahoma"));

    printing::typeSchoolHeader(doc, school, {.nameInCapitals = true, .nameSize = 14, .addressSize = 12});
    doc.type("Result Analysis for " + grid.title + "\r");
    doc.type("Class: " + classSec + " " + printing::sessionInBrackets(school.SessionY) + "\r");
    doc.enter(2);

    // The grid: its heading row, then one row per subject in use.
    doc.setAlignment(docs::Align::Center);
    doc.setFontSize(12);
    doc.setBold(false);
    const int rows = std::clamp(grid.rows, 0, kSlots);
    docs::Table t = doc.addTable(rows + 1, kGrades + 2);
    t.setStyle(docs::TableStyle::Grid)
        .setColumnWidths({80, 30, 30, 30, 30, 30, 30, 30, 30, 30, 100})
        .setRowsCentered();
    t.column(1).setAlignment(docs::Align::Left);
    t.row(1).setBold(true);
    auto put = [&](int row, int column, const QString& text) {
        if (!text.isEmpty()) doc.typeInCell(t, row, column, text);
    };
    put(1, 1, grid.subjectHeading);
    for (int g = 0; g < kGrades; ++g) put(1, g + 2, grid.gradeHeadings[g]);
    put(1, kGrades + 2, grid.scoreHeading);
    for (int s = 0; s < rows; ++s) {
        put(s + 2, 1, grid.subjects[s]);
        for (int g = 0; g < kGrades; ++g) put(s + 2, g + 2, grid.counts[s][g]);
        put(s + 2, kGrades + 2, grid.scores[s]);
    }
    doc.leaveTable(t);
    doc.enter(4);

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
