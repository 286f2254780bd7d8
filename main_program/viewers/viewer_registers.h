#pragma once
#include "sheets/workbook.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The spreadsheet registers of the converted-marks and grades viewers: a
// title row, two heading rows (the identity heads, seven coloured subject
// bands with their rotated heads, the closing heads), then one row per
// student from row 4. One layout builder serves both; they differ in the
// band width, the heads, the closing columns and what the rows hold.
namespace viewers {

constexpr int kBands = 7;
constexpr int kFirstStudentRow = 4;

struct BandedLayout {
    QStringList bandHeads;        // row 3 of every band
    QStringList closingHeads;     // the columns after the seventh band
    bool centreBlock = false;     // D1 to the last column, rows 1 to 100, centred
};

BandedLayout convertedMarksRegisterLayout();   // bands of 12, "G. Total", "Percent", "Overall Gr."
BandedLayout gradesRegisterLayout();           // bands of 11, "Overall"

// Writes rows 1 to 3: the title "Class: " and the class-section, the
// identity heads, the seven bands ("Subject-<k>: " and the subject) and the
// closing heads, with their merges, colours, rotation and widths.
void writeRegisterHeadings(sheets::Workbook& book, const BandedLayout& layout, const QString& classSec,
                           const std::array<QString, kBands>& subjects);

// The first column of band k (1..7).
int bandColumn(const BandedLayout& layout, int k);

// One student of the converted-marks register, as the screen's boxes show
// the marks: grid column c (0..10, FA-1 to Total) of slot k (1..7).
struct ConvertedRegisterRow {
    QString roll, admNo, name;
    std::array<std::array<QString, 11>, kBands> marks;
};

// One student of the grades register: the grades as shown, and OverallGTotal.
struct GradesRegisterRow {
    QString roll, admNo, name;
    std::array<std::array<QString, 11>, kBands> grades;
    QString overall;
};

// The converted-marks register. Each band holds the eleven marks as numbers
// (a box that shows no number counts 0) and the grade of the overall mark;
// "G. Total" sums the overall marks of slots 1 to `subjects`, "Percent" is
// that sum over `subjects` raised to the next whole number, and "Overall Gr."
// its grade (both empty when `subjects` is 0).
sheets::Workbook convertedMarksRegister(const QString& classSec, const std::array<QString, kBands>& subjects,
                                        int subjects_used, const std::vector<ConvertedRegisterRow>& rows);

inline const QString kGradesNote = QStringLiteral(
    "Note: Grade mentioned in Column Total have been converted into Grade Points. Overall columns at the last is the "
    "average of all Grade Points.");

// The grades register: the grades as text, OverallGTotal in the last column,
// and after three empty rows the note in column A.
sheets::Workbook gradesRegister(const QString& classSec, const std::array<QString, kBands>& subjects,
                                const std::vector<GradesRegisterRow>& rows);

} // namespace viewers
