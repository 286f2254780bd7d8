/*
 * Holds the rules for the speaking and listening marks apart from the window that edits them: the
 * limit check, the totals, the choice of the better total, and the printed list. The calculating
 * functions take plain text or numbers and no database, so a screen can call them while a student
 * is being edited. Printing runs in two steps: readPrintRows fetches the stored rows, then
 * printout lays them out as they are, without working out any total again.
 */
#include "marks_entry/asl_marks.h"

#include "cce/grading.h"
#include "cce/numbers.h"
#include "cce/rounding.h"
#include "marks_entry/marks_rules.h"
#include "db/class_rows.h"
#include "printing/blocks.h"
#include "printing/page_setup.h"
#include "printing/school_header.h"

namespace marks::asl {

bool aboveMaximum(const QString& text) { return cce::leadingNumber(text) > kMaximum; }

// Both branches come to 2.5 times the sum of the two marks, so 20 and 20 give 100 in either class.
// They mirror the two wordings in formula(), so a change to one belongs in the other too. The
// marks are not checked against kMaximum here; that is left to the caller.
std::optional<int> total(int classNumber, double speaking, double listening)
{
    double t = 0;
    if (classNumber == 9)
        t = (speaking + listening) / 2 * 5;
    else if (classNumber == 10)
        t = (speaking + listening) / 4 * 10;
    else
        return std::nullopt;
    return int(cce::roundHalfEven(t, 0));
}

QString formula(int classNumber)
{
    if (classNumber == 9) return QStringLiteral("((Speaking Skill + Listening Skill)/2) x 5");
    if (classNumber == 10) return QStringLiteral("((Speaking Skill + Listening Skill)/4) x 10");
    return {};
}

// With totals "88" and "82" the test 82 < 88 holds, so SA-1's text and the grade of 88 come back.
// Two empty totals compare as 0 and 0, which gives SA-2's empty text together with the grade of 0.
Best best(const QString& sa1Total, const QString& sa2Total)
{
    const double t1 = cce::leadingNumber(sa1Total);
    const double t2 = cce::leadingNumber(sa2Total);
    if (t2 < t1) return {sa1Total, cce::gradeOf(t1)};
    return {sa2Total, cce::gradeOf(t2)};
}

std::vector<PrintRow> readPrintRows(db::Database& database, const QString& classSec)
{
    // The loop below reads these columns by position: 0 and 1 are roll and name, 2 to 9 fill
    // values[0] to values[7]. printout writes them in that same order under its ten headings, so a
    // column moved here must move there as well.
    const db::ClassRows rows = db::readClassRows(database, "StudentProfile", classSec,
                                                 {"Roll", "StudentName", "SA1ASLSpeaking", "SA1ASLListening",
                                                  "SA1ASLTotal", "SA2ASLSpeaking", "SA2ASLListening", "SA2ASLTotal",
                                                  "BestASLMark", "BestASLGrade"});
    std::vector<PrintRow> out;
    for (const db::ClassRow& row : rows.rows) {
        PrintRow r;
        r.roll = cellText(row.value(0));
        r.name = cellText(row.value(1));
        for (int i = 0; i < 8; ++i) r.values[i] = cellText(row.value(2 + i));
        out.push_back(r);
    }
    return out;
}

docs::Document printout(const printing::SchoolParticulars& school, const QString& classSec, const QString& formulaText,
                        const std::vector<PrintRow>& rows)
{
    docs::Document doc = printing::newDocument(printing::a4Landscape());

    printing::typeSchoolHeader(doc, school, {.nameInCapitals = false, .nameSize = 14, .addressSize = 10});
    doc.setFontSize(12);
    doc.type("English ASL Marks for Class: " + classSec + " " + printing::sessionInBrackets(school.SessionY) +
             "\r\r");
    doc.setBold(false);

    // Widths, headings and cells must stay ten each: roll, name and the eight values. leftColumns
    // counts from 1, so 2 is the student's name.
    printing::GradeTable table{.widths = {45, 110, 75, 75, 75, 75, 75, 75, 75, 60},
                               .fit = docs::TableFit::Window,
                               .centredOnPage = true,
                               .leftColumns = {2},
                               .fontSize = 9};
    table.headings = QStringList{"Roll",
                             "Student Name",
                             "SA-1\rSpeaking Skill\r[MM: 20]",
                             "SA-1\rListening Skill\r[MM: 20]",
                             "SA-1\rTotal\r[MM: 100]",
                             "SA-2\rSpeaking Skill\r[MM: 20]",
                             "SA-2\rListening Skill\r[MM: 20]",
                             "SA-2\rTotal\r[MM: 100]",
                             "SA-1/SA-2\rBest ASL\r[MM: 100]",
                             "Best ASL\rGrade"};
    for (const PrintRow& row : rows) {
        QStringList cells{row.roll, row.name};
        for (const QString& v : row.values) cells << v;
        table.rows.push_back(cells);
    }
    printing::addGradeTable(doc, table);
    doc.enter(2);
    doc.type("[Note: Total = " + formulaText + "]\r\r");
    doc.type("********** End of ASL Table ***********");
    return doc;
}

} // namespace marks::asl
