#pragma once
#include "db/database.h"
#include "docs/document.h"
#include "printing/school_particulars.h"

#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

// English speaking-and-listening marks of classes 9 and 10: per student, for
// SA-1 and SA-2, a speaking and a listening mark out of 20 and a total out of
// 100, and the better of the two totals with its grade, all in the student's
// StudentProfile row.
namespace marks::asl {

constexpr int kMaximum = 20;   // each speaking or listening mark
inline const QString kMaxMessage = QStringLiteral("Marks cannot be greater than 20.");
inline const QString kMaxTitle = QStringLiteral("Attention");

// Whether a mark's text reads (by its leading number) above 20.
bool aboveMaximum(const QString& text);

// The total out of 100 of a speaking and a listening mark: class 9
// ((S + L) / 2) × 5, class 10 ((S + L) / 4) × 10, rounded to a whole number,
// halves to even (17 and 18 give 88, 16 and 17 give 82). Nothing for any other
// class: its totals are not worked out.
std::optional<int> total(int classNumber, double speaking, double listening);

// The formula of the totals as the total boxes' tool tip and the printout's
// note show it; empty for a class other than 9 and 10.
QString formula(int classNumber);

// The better total: SA-1's when SA-2's is lower, otherwise (a tie included)
// SA-2's; the mark is the text of the total it comes from, the grade that of
// its number (each total read by its leading number, empty as 0).
struct Best {
    QString mark;
    QString grade;
};
Best best(const QString& sa1Total, const QString& sa2Total);

// One student's line of the printout, as stored.
struct PrintRow {
    QString roll, name;
    std::array<QString, 8> values;   // SA-1 S, L, total; SA-2 S, L, total; best mark; best grade
};

// The stored rows of a class-section, in roll and then admission-number
// order. Reads only; throws db::Error.
std::vector<PrintRow> readPrintRows(db::Database& database, const QString& classSec);

// "English ASL Marks for Class: ...": A4 landscape, margins 50, the school
// header (the name as stored), the title with the session, the ten-column
// table (Table Grid, centred), the note with the formula and the closing line.
docs::Document printout(const printing::SchoolParticulars& school, const QString& classSec, const QString& formulaText,
                        const std::vector<PrintRow>& rows);

} // namespace marks::asl
