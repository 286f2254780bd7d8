#include "secondary_cards/blank_slip.h"

#include "report_cards/card_blocks.h"

namespace secondary_cards {

QString blankSlipExamLine()
{
    return QStringLiteral("Name of Exam:") + QString(27, '.') + QString(8, ' ') + QStringLiteral("Subject: ") +
           QString(20, '.') + QString(6, ' ') + QStringLiteral("Max. Marks:") + QString(8, '.');
}

QString blankSlipTeacherLine()
{
    return QStringLiteral("Name of Sub. Teacher: ") + QString(33, '.') + QString(11, ' ') + QStringLiteral("Signature:") +
           QString(22, '.');
}

void typeBlankMarkSlip(docs::Document& doc, const printing::SchoolParticulars& school, const db::ClassRows& students)
{
    doc.setFontName(QStringLiteral("Tahoma"));
    doc.setFontSize(14);
    doc.setAlignment(docs::Align::Center);
    doc.setBold(true);
    doc.type(school.SchoolName + '\r');
    doc.setFontSize(12);
    doc.setBold(false);
    doc.type(school.SchoolAddress1 + '\r' + school.SchoolAddress2 + '\r' + school.SchoolAddress3 + '\r');
    doc.type(blankSlipExamLine() + QStringLiteral("\r\r"));

    const int n = int(students.rows.size());
    docs::Table t = doc.addTable(n + 1, 4, docs::TableFit::Window);
    t.setStyle(docs::TableStyle::Grid).setColumnWidths({40, 65, 150, 75}).setRowsCentered();
    t.column(3).setAlignment(docs::Align::Left);
    const QStringList headings = {"Roll", "Adm. No.", "Student Name", "Marks"};
    for (int c = 0; c < 4; ++c) doc.typeInCell(t, 1, c + 1, headings[c]);
    int r = 1;
    for (const db::ClassRow& s : students.rows) {
        ++r;
        const QString cells[3] = {report_cards::cardText(s.value("Roll")), report_cards::cardText(s.value("AdmNo")),
                                  report_cards::cardText(s.value("StudentName"))};
        for (int c = 0; c < 3; ++c)
            if (!cells[c].isEmpty()) doc.typeInCell(t, r, c + 1, cells[c]);
    }
    doc.leaveTable(t);
    doc.enter(3);
    doc.type(blankSlipTeacherLine());
}

printing::WholeClassRun blankSlipRun(const QString& classSec)
{
    printing::PageSetUp page = printing::a4Portrait();
    page.margins = docs::Margins{50, 50, 50, 50};
    return {.page = page, .perPage = 1, .description = QStringLiteral("Blank Mark Slip ") + classSec};
}

} // namespace secondary_cards
