#pragma once
#include "docs/document.h"

#include <QString>
#include <QVariant>
#include <array>

// The grade tables of the primary final card: one table per subject area, a
// row per indicator with its six assessment grades and the overall grade
// worked out from them.
namespace primary_cards {

// A grade code's points: "A*" 5, "A" 4, "B" 3, "C" 2, "D" 1, compared after
// turning the text into capitals (nothing trimmed); any other text 0.
int PrimaryGradetoGP(const QString& grade);
// Points back to a code: 5 "A*" … 1 "D", anything else "--".
QString PrimaryGPtoGrade(int points);

// The six grades of one indicator, FA-1 to SA-2, as stored (null when never
// graded).
using SixGrades = std::array<QVariant, 6>;

// The overall grade: the six points added up, divided by 6 (always 6), rounded
// half to even and turned back into a code. A grade that holds nothing
// counts 0.
QString PrimaryAvgGrade(const SixGrades& grades);

// An area's subtitle (bold, centred, then an empty line) and its empty grade
// table of `rows` rows (header included) by 8 columns with the header row.
// The cursor stays in the table.
docs::Table MakeTableT2(docs::Document& doc, const QString& subTitle, int rows);
// Row `rowNo` of an area's table: the label, the six grades as stored (a
// grade that holds nothing leaves its cell empty) and the overall grade.
void PrintGradeinColumn(docs::Document& doc, const docs::Table& table, int rowNo, const QString& domainName,
                        const SixGrades& grades);

} // namespace primary_cards
