#include "marks_entry/asl_marks.h"

#include "cce/grading.h"
#include "cce/numbers.h"
#include "cce/rounding.h"
#include "marks_entry/marks_rules.h"
#include "printing/school_header.h"

#include <QSqlQuery>

namespace marks::asl {

bool aboveMaximum(const QString& text) { return cce::leadingNumber(text) > kMaximum; }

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

Best best(const QString& sa1Total, const QString& sa2Total)
{
    const double t1 = cce::leadingNumber(sa1Total);
    const double t2 = cce::leadingNumber(sa2Total);
    if (t2 < t1) return {sa1Total, cce::gradeOf(t1)};
    return {sa2Total, cce::gradeOf(t2)};
}

std::vector<PrintRow> readPrintRows(db::Database& database, const QString& classSec)
{
    QSqlQuery q = database.exec(
        "SELECT Roll, StudentName, SA1ASLSpeaking, SA1ASLListening, SA1ASLTotal, SA2ASLSpeaking, "
        "SA2ASLListening, SA2ASLTotal, BestASLMark, BestASLGrade FROM StudentProfile WHERE ClassSec = ? "
        "ORDER BY Roll, AdmNo, rowid",
        {classSec});
    std::vector<PrintRow> out;
    while (q.next()) {
        PrintRow r;
        r.roll = cellText(q.value(0));
        r.name = cellText(q.value(1));
        for (int i = 0; i < 8; ++i) r.values[i] = cellText(q.value(2 + i));
        out.push_back(r);
    }
    return out;
}

docs::Document printout(const shell::SchoolDetailsT& school, const QString& classSec, const QString& formulaText,
                        const std::vector<PrintRow>& rows)
{
    docs::Document doc;
    doc.setPaper(docs::Paper::A4);
    doc.setOrientation(docs::Orientation::Landscape);
    doc.setMargins(50);
    doc.setFontName("Tahoma");

    printing::typeSchoolHeader(doc, school, {.nameInCapitals = false, .nameSize = 14, .addressSize = 10});
    doc.setFontSize(12);
    doc.type("English ASL Marks for Class: " + classSec + " " + printing::sessionInBrackets(school.SessionY) +
             "\r\r");
    doc.setBold(false);
    doc.setFontSize(9);

    docs::Table t = doc.addTable(int(rows.size()) + 1, 10, docs::TableFit::Window);
    t.setColumnWidths({45, 110, 75, 75, 75, 75, 75, 75, 75, 60}).setStyle(docs::TableStyle::Grid).setRowsCentered();
    t.column(2).setAlignment(docs::Align::Left);
    const QString heads[] = {"Roll",
                             "Student Name",
                             "SA-1\rSpeaking Skill\r[MM: 20]",
                             "SA-1\rListening Skill\r[MM: 20]",
                             "SA-1\rTotal\r[MM: 100]",
                             "SA-2\rSpeaking Skill\r[MM: 20]",
                             "SA-2\rListening Skill\r[MM: 20]",
                             "SA-2\rTotal\r[MM: 100]",
                             "SA-1/SA-2\rBest ASL\r[MM: 100]",
                             "Best ASL\rGrade"};
    for (int c = 0; c < 10; ++c) doc.typeInCell(t, 1, c + 1, heads[c]);
    for (int r = 0; r < int(rows.size()); ++r) {
        const PrintRow& row = rows[r];
        if (!row.roll.isEmpty()) doc.typeInCell(t, r + 2, 1, row.roll);
        if (!row.name.isEmpty()) doc.typeInCell(t, r + 2, 2, row.name);
        for (int c = 0; c < 8; ++c)
            if (!row.values[c].isEmpty()) doc.typeInCell(t, r + 2, c + 3, row.values[c]);
    }
    doc.leaveTable(t);
    doc.enter(2);
    doc.type("[Note: Total = " + formulaText + "]\r\r");
    doc.type("********** End of ASL Table ***********");
    return doc;
}

} // namespace marks::asl
