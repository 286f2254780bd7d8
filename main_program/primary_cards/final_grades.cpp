/*
 * Averages six exam grades by way of a points scale from 0 to 5 and prints them as table rows.
 * MakeTableT2 supplies the table with its heading row, and PrintGradeinColumn then fills one row
 * per call.
 */
#include "primary_cards/final_grades.h"

#include <cmath>

namespace primary_cards {

int PrimaryGradetoGP(const QString& grade)
{
    // Case is ignored but spaces are not: "a*" gives 5, "A " gives 0.
    const QString g = grade.toUpper();
    if (g == QLatin1String("A*")) return 5;
    if (g == QLatin1String("A")) return 4;
    if (g == QLatin1String("B")) return 3;
    if (g == QLatin1String("C")) return 2;
    if (g == QLatin1String("D")) return 1;
    return 0;
}

QString PrimaryGPtoGrade(int points)
{
    switch (points) {
    case 5: return QStringLiteral("A*");
    case 4: return QStringLiteral("A");
    case 3: return QStringLiteral("B");
    case 2: return QStringLiteral("C");
    case 1: return QStringLiteral("D");
    default: return QStringLiteral("--");
    }
}

QString PrimaryAvgGrade(const SixGrades& grades)
{
    int sum = 0;
    // A missing or unknown grade adds 0 while the divisor stays 6, so it lowers the average: A, A,
    // B, B, C and a null give 16 / 6, rounded to 3, a B.
    for (const QVariant& g : grades) sum += g.isNull() ? 0 : PrimaryGradetoGP(g.toString());
    // Halves go to the even neighbour (the default rounding mode).
    const double rounded = std::nearbyint(double(sum) / 6.0);
    // A sum of 15 gives 2.5 and so 2, a C; 21 gives 3.5 and so 4, an A.
    return PrimaryGPtoGrade(int(rounded));
}

docs::Table MakeTableT2(docs::Document& doc, const QString& subTitle, int rows)
{
    doc.setAlignment(docs::Align::Center);
    doc.setBold(true);
    doc.type(subTitle + QStringLiteral("\r\r"));
    doc.setBold(false);
    // The row count includes the heading row, so domains start at row 2.
    docs::Table t = doc.addTable(rows, 8, docs::TableFit::Window);
    t.setColumnWidths({135, 50, 50, 50, 50, 50, 50, 70});
    t.setStyle(docs::TableStyle::Grid).setRowsCentered();
    t.row(1).setBold(true);
    t.column(8).setBold(true);
    t.column(1).setAlignment(docs::Align::Left);
    static const char* const headings[] = {"Domain", "FA-1", "FA-2", "SA-1", "FA-3", "FA-4", "SA-2", "Overall"};
    for (int c = 0; c < 8; ++c) doc.typeInCell(t, 1, c + 1, QString::fromLatin1(headings[c]));
    return t;
}

void PrintGradeinColumn(docs::Document& doc, const docs::Table& table, int rowNo, const QString& domainName,
                        const SixGrades& grades)
{
    doc.typeInCell(table, rowNo, 1, domainName);
    // The grades must arrive in heading order, with SA-1 third and SA-2 last.
    for (int k = 0; k < 6; ++k) doc.typeInCell(table, rowNo, k + 2, grades[std::size_t(k)].toString());
    doc.typeInCell(table, rowNo, 8, PrimaryAvgGrade(grades));
}

} // namespace primary_cards
