/*
 * Builds a class list with an empty marks column from the students' rows, and the page it is typed
 * on. The layout itself is done by report_cards::typeBlankSlip(), which is given the exam line,
 * column widths and headings.
 */
#include "secondary_cards/blank_slip.h"

#include "report_cards/card_blocks.h"

namespace secondary_cards {

QString blankSlipExamLine()
{
    // The parts add up as 13+27, a gap of 8, 9+20, a gap of 6 and 11+8, which makes 102
    // characters.
    return QStringLiteral("Name of Exam:") + QString(27, '.') + QString(8, ' ') + QStringLiteral("Subject: ") +
           QString(20, '.') + QString(6, ' ') + QStringLiteral("Max. Marks:") + QString(8, '.');
}

void typeBlankMarkSlip(docs::Document& doc, const printing::SchoolParticulars& school, const db::ClassRows& students)
{
    std::vector<report_cards::BlankSlipStudent> list;
    // Three values per student stand against four headings, which leaves the Marks column empty
    // for handwriting.
    for (const db::ClassRow& s : students.rows)
        list.push_back({report_cards::cardText(s.value("Roll")), report_cards::cardText(s.value("AdmNo")),
                        report_cards::cardText(s.value("StudentName"))});
    report_cards::typeBlankSlip(doc, school,
                                {.line = blankSlipExamLine(),
                                 .widths = {40, 65, 150, 75},
                                 .headings = {"Roll", "Adm. No.", "Student Name", "Marks"}},
                                list);
}

printing::WholeClassRun blankSlipRun(const QString& classSec)
{
    printing::PageSetUp page = printing::a4Portrait();
    page.margins = docs::Margins{50, 50, 50, 50};
    return {.page = page, .perPage = 1, .description = QStringLiteral("Blank Mark Slip ") + classSec};
}

} // namespace secondary_cards
