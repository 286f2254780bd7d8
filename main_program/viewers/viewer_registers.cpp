/*
 * Builds the two class registers in memory and hands them back as workbooks. A BandedLayout
 * describes the heads of a register, and the shared heading writer turns it into rows 1 to 3. Each
 * register function then fills one row per student, finding the columns of a subject through
 * bandColumn. The data loops use fixed widths of 12 and 11 columns, so these must stay equal to
 * the number of band heads in the matching layout.
 */
#include "viewers/viewer_registers.h"

#include "cce/grading.h"
#include "cce/numbers.h"

namespace viewers {

namespace {

// Band colours, blue-green-red numbers: red, green, magenta, yellow, cyan,
// then green and yellow again.
constexpr long kBandColours[kBands] = {255, 65280, 16711935, 65535, 16776960, 65280, 65535};

// Three identity columns, then the bands, then the closing heads: the converted-marks register
// ends at 3 + 7 * 12 + 3 = 90, the grades register at 3 + 7 * 11 + 1 = 81.
int lastColumn(const BandedLayout& layout)
{
    return 3 + kBands * int(layout.bandHeads.size()) + int(layout.closingHeads.size());
}

// Joins rows 2 and 3 of one column, for heads that have no subject band above them.
void mergedHead(sheets::Workbook& book, int column, const QString& text)
{
    book.range(2, column, 3, column)
        .merge()
        .setHorizontalAlignment(sheets::HAlign::Center)
        .setVerticalAlignment(sheets::VAlign::Center)
        .setValue(text);
}

// Columns A to C of a student's row: the roll read as a number, the
// admission number and the name as text.
void writeIdentity(sheets::Workbook& book, int r, const QString& roll, const QString& admNo, const QString& name)
{
    book.cell(r, 1).setValue(cce::leadingNumber(roll));
    book.cell(r, 2).setValue(admNo);
    book.cell(r, 3).setValue(name);
}

} // namespace

// The first eleven heads follow the order of ConvertedRegisterRow::marks, and the twelfth stands
// over the grade worked out while the rows are written. "Total" has to stay at position 10,
// because that mark feeds the grade and the grand total.
BandedLayout convertedMarksRegisterLayout()
{
    return {{"FA-1", "FA-2", "SA-1", "Term-1", "FA-3", "FA-4", "SA-2", "Term-2", "All FAs", "All SAs", "Total",
             "Grade"},
            {"G. Total", "Percent", "Overall Gr."},
            true};
}

// The eleven heads match the eleven grades of a slot one for one; no column is computed here.
BandedLayout gradesRegisterLayout()
{
    return {{"FA-1", "FA-2", "SA-1", "Term-1", "FA-3", "FA-4", "SA-2", "Term-2", "All FAs", "All SAs", "Total"},
            {"Overall"},
            false};
}

// Bands count from 1 and begin after the identity columns. With 12 heads band 2 starts at 4 + 12 =
// 16; with 11 heads band 7 starts at 4 + 66 = 70.
int bandColumn(const BandedLayout& layout, int k) { return 4 + int(layout.bandHeads.size()) * (k - 1); }

void writeRegisterHeadings(sheets::Workbook& book, const BandedLayout& layout, const QString& classSec,
                           const std::array<QString, kBands>& subjects)
{
    book.range("A1:K1")
        .merge()
        .setHorizontalAlignment(sheets::HAlign::Left)
        .setValue(QStringLiteral("Class: ") + classSec)
        .setBold(true)
        .setFontSize(14);
    mergedHead(book, 1, QStringLiteral("Roll"));
    mergedHead(book, 2, QStringLiteral("Adm. No."));
    mergedHead(book, 3, QStringLiteral("Student Name"));
    book.columns(3, 3).setColumnWidth(20);
    // The headings are written before the rows, so the block has a fixed depth instead of
    // following the number of students.
    if (layout.centreBlock) book.range(1, 4, 100, lastColumn(layout)).setHorizontalAlignment(sheets::HAlign::Center);
    const int width = int(layout.bandHeads.size());
    for (int k = 1; k <= kBands; ++k) {
        const int first = bandColumn(layout, k), last = first + width - 1;
        book.columns(first, last).setColumnWidth(4);
        book.range(2, first, 2, last)
            .merge()
            .setHorizontalAlignment(sheets::HAlign::Center)
            .setFillColor(kBandColours[k - 1])
            .setValue(QStringLiteral("Subject-%1: ").arg(k) + subjects[std::size_t(k - 1)]);
        book.range(3, first, 3, last).setRotation(90);
        for (int p = 0; p < width; ++p) book.cell(3, first + p).setValue(layout.bandHeads[p]);
    }
    // The first column after the seventh band: 4 + 7 * 12 = 88 for converted marks, 81 for grades.
    const int closing = 4 + kBands * width;
    for (int c = 0; c < int(layout.closingHeads.size()); ++c) mergedHead(book, closing + c, layout.closingHeads[c]);
}

sheets::Workbook convertedMarksRegister(const QString& classSec, const std::array<QString, kBands>& subjects,
                                        int subjectsUsed, const std::vector<ConvertedRegisterRow>& rows)
{
    const BandedLayout layout = convertedMarksRegisterLayout();
    sheets::Workbook book;
    writeRegisterHeadings(book, layout, classSec, subjects);
    // 12 is eleven marks plus the grade column; the totals written below must land under the
    // closing heads, from column 88 on.
    const int closing = 4 + kBands * 12;
    int r = kFirstStudentRow;
    for (const ConvertedRegisterRow& row : rows) {
        writeIdentity(book, r, row.roll, row.admNo, row.name);
        double total = 0;
        for (int k = 1; k <= kBands; ++k) {
            const int first = bandColumn(layout, k);
            const auto& marks = row.marks[std::size_t(k - 1)];
            for (int f = 0; f < 11; ++f) book.cell(r, first + f).setValue(cce::leadingNumber(marks[std::size_t(f)]));
            const double overall = cce::leadingNumber(marks[10]);
            book.cell(r, first + 11).setValue(cce::gradeOf(overall));
            // Slots beyond the used subjects still get their marks and grade written, but stay out
            // of the grand total.
            if (k <= subjectsUsed) total += overall;
        }
        book.cell(r, closing).setValue(total);
        // Avoids a division by zero. With a total of 412 over 5 subjects the quotient 82.4 becomes
        // 83, and the overall grade is taken from 83, not from 82.4.
        if (subjectsUsed > 0) {
            const int percent = cce::RoundUP(total / subjectsUsed);
            book.cell(r, closing + 1).setValue(double(percent));
            book.cell(r, closing + 2).setValue(cce::gradeOf(percent));
        }
        ++r;
    }
    return book;
}

sheets::Workbook gradesRegister(const QString& classSec, const std::array<QString, kBands>& subjects,
                                const std::vector<GradesRegisterRow>& rows)
{
    const BandedLayout layout = gradesRegisterLayout();
    sheets::Workbook book;
    writeRegisterHeadings(book, layout, classSec, subjects);
    const int closing = 4 + kBands * 11;
    int r = kFirstStudentRow;
    for (const GradesRegisterRow& row : rows) {
        writeIdentity(book, r, row.roll, row.admNo, row.name);
        for (int k = 1; k <= kBands; ++k) {
            const int first = bandColumn(layout, k);
            for (int f = 0; f < 11; ++f) {
                const QString& g = row.grades[std::size_t(k - 1)][std::size_t(f)];
                // An empty grade leaves the cell unwritten instead of storing an empty text in it.
                if (!g.isEmpty()) book.cell(r, first + f).setValue(g);
            }
        }
        if (!row.overall.isEmpty()) book.cell(r, closing).setValue(row.overall);
        ++r;
    }
    // r already points one row past the last student. With two students in rows 4 and 5 it is 6,
    // so the note goes to row 9 and rows 6 to 8 stay empty.
    book.cell(r + 3, 1).setValue(kGradesNote);
    return book;
}

} // namespace viewers
