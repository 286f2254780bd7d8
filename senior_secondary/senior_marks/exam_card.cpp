/*
 * Lays out one student's card for a single exam from a marks row that has already been read, and
 * returns the document for the caller to hand over. Maxima and marks share one flat layout of
 * three values per subject (theory, practical, total), so subject s starts at 3 * s in both.
 */
#include "senior_marks/exam_card.h"

#include "printing/school_header.h"
#include "senior_marks/marks_rules.h"

namespace senior {

docs::Document examCard(const QString& examText, const ExamMarksRow& row, const printing::SchoolParticulars& school)
{
    docs::Document doc;
    doc.setPaper(docs::Paper::A4);
    doc.setMargins(50);
    doc.setFontName("Tahoma");

    // The name as stored, bold at the new document's size; the address lines
    // regular at 10 points, then an empty line.
    printing::typeSchoolHeader(doc, school,
                               {.nameInCapitals = false, .nameBold = true, .nameSize = 12, .addressSize = 10,
                                .blankLineAfter = true, .addressBold = false});
    doc.setBold(true);
    doc.type("REPORT CARD FOR " + examText + "  [" + school.SessionY + "]\r\r");

    doc.setAlignment(docs::Align::Left);
    doc.setBold(false);
    doc.type("Student Name: ");
    doc.setBold(true);
    doc.type(shownText(row.StudentName));
    doc.setBold(false);
    doc.type("    Class: " + shownText(row.ClassNo) + "    Stream: " + shownText(row.ClassStream) + "\r");
    doc.type("Class Name: " + shownText(row.ClassName) + "    Roll: " + shownText(row.RollNo) +
             "    Adm No: " + shownText(row.AdmNo) + "\r\r");

    doc.setAlignment(docs::Align::Center);
    const int subjects = row.hasSixthSubject() ? 6 : 5;
    // Two heading rows come on top of the subjects: 7 rows for five subjects, 8 for six.
    const docs::Table t = doc.addTable(subjects + 2, 7, docs::TableFit::Window);
    t.setColumnWidths({120, 50, 60, 50, 50, 60, 50}).setStyle(docs::TableStyle::Grid).setRowsCentered();
    t.column(1).setAlignment(docs::Align::Left);

    const char* const header1[] = {"Name of Subjects", "[Maximum Marks]", "", "", "[Marks Secured]", "", ""};
    const char* const header2[] = {"", "Theory", "Prac-Proj", "Total", "Theory", "Prac-Proj", "Total"};
    // Table cells count from 1 and the arrays from 0, hence c + 1. Empty texts are skipped.
    for (int c = 0; c < 7; ++c) {
        if (*header1[c]) doc.typeInCell(t, 1, c + 1, header1[c]);
        if (*header2[c]) doc.typeInCell(t, 2, c + 1, header2[c]);
    }
    for (int s = 0; s < subjects; ++s) {
        // For the third subject, s = 2, the maxima are entries 6, 7 and 8, and 7 is the practical
        // one.
        const QString practicalMax = CheckPractical(row.maxima.value(3 * s + 1));
        const QString cells[] = {
            shownText(row.subjects[s]),
            row.maxima.value(3 * s),
            practicalMax,
            row.maxima.value(3 * s + 2),
            shownText(row.marks[3 * s]),
            // No practical work: no practical mark either, whatever is stored.
            practicalMax == "--" ? QString("--") : shownText(row.marks[3 * s + 1]),
            shownText(row.marks[3 * s + 2]),
        };
        // Subjects start below the headings: s = 0 fills row 3 and s = 5 fills row 8.
        for (int c = 0; c < 7; ++c)
            if (!cells[c].isEmpty()) doc.typeInCell(t, s + 3, c + 1, cells[c]);
    }
    // The order matters. Joining columns 2 to 4 moves "[Marks Secured]" from cell 5 to cell 3 of
    // the first row, so the next merge, 3 to 5, covers the former columns 5 to 7.
    t.merge(1, 2, 1, 4);
    t.merge(1, 3, 1, 5);
    t.merge(1, 1, 2, 1);
    doc.leaveTable(t);

    doc.enter(3);
    doc.type(printing::signatureLine(53));
    return doc;
}

} // namespace senior
