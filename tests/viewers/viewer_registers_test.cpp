// The two registers built from the values a viewer shows: headings, bands,
// the converted-marks grades and totals, the grades and the note.
#include "db/database.h"
#include "viewers/viewer_registers.h"

#include "../marks_entry/printout_test_support.h"
#include "office_reader/office_reader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace viewers;
using marks_testing::sheetText;

namespace {

// Saves the workbook to a temporary directory and reads it back, so the tests check the file as
// written and not the in-memory book. The directory is deleted on return, so the sheet handed back
// must already hold everything it needs. A failed save is recorded, but the read still runs.
office::Sheet readBack(const sheets::Workbook& book)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("register.xlsx");
    EXPECT_TRUE(book.save(path));
    return office::Sheet::read(path);
}

// Slot 6 holds two hyphens and slot 7 is empty, so the heading test shows that both still get a
// band, with the name copied as it stands.
const std::array<QString, kBands> kSubjects = {"English", "Hindi", "Maths", "Science", "Social", "--", ""};

// A student whose overall mark of slot k is overall[k-1]; other marks 50.
ConvertedRegisterRow marksRow(const QString& roll, const std::array<QString, kBands>& overall)
{
    ConvertedRegisterRow r{roll, "A1", "Asha", {}};
    for (int k = 0; k < kBands; ++k) {
        r.marks[std::size_t(k)].fill("50");
        // Index 10 is the last of the eleven marks in a band, which the register puts at the
        // band's first column + 10. The grade beside it is not supplied here; the register works
        // it out.
        r.marks[std::size_t(k)][10] = overall[std::size_t(k)];
    }
    return r;
}

} // namespace

TEST(ViewerRegisters, HeadingRowsOfBothLayouts)
{
    struct Case {
        sheets::Workbook book;
        int bandWidth;
        QStringList closing;
        QString lastBandHead;
    };
    // Both registers are built without students, since only rows 1 to 3 are checked. A
    // converted-marks band is one column wider because a grade follows its eleven marks.
    Case cases[] = {{convertedMarksRegister("9-A", kSubjects, 5, {}), 12, {"G. Total", "Percent", "Overall Gr."}, "Grade"},
                    {gradesRegister("9-A", kSubjects, {}), 11, {"Overall"}, "Total"}};
    const QStringList colours = {"FF0000", "00FF00", "FF00FF", "FFFF00", "00FFFF", "00FF00", "FFFF00"};
    for (Case& c : cases) {
        SCOPED_TRACE(c.bandWidth);
        const office::Sheet s = readBack(c.book);
        EXPECT_EQ(sheetText(s, "A1"), "Class: 9-A");
        EXPECT_TRUE(s.cell("A1")->bold);
        EXPECT_EQ(s.cell("A1")->size, 14);
        EXPECT_TRUE(s.merges.contains("A1:K1"));
        EXPECT_EQ(sheetText(s, "A2"), "Roll");
        EXPECT_EQ(sheetText(s, "B2"), "Adm. No.");
        EXPECT_EQ(sheetText(s, "C2"), "Student Name");
        EXPECT_TRUE(s.merges.contains("C2:C3"));
        EXPECT_EQ(s.columnWidths.at(3), 20);
        for (int k = 1; k <= kBands; ++k) {
            // Columns 1 to 3 hold the roll, admission number and name, so bands start at column 4.
            // With width 12, slot 2 runs from 4 + 12 = 16 to 27, merged as P2:AA2.
            const int first = 4 + c.bandWidth * (k - 1), last = first + c.bandWidth - 1;
            const QString range = sheets::columnName(first) + "2:" + sheets::columnName(last) + "2";
            EXPECT_TRUE(s.merges.contains(range)) << range.toStdString();
            EXPECT_EQ(s.cell(2, first)->text, QString("Subject-%1: ").arg(k) + kSubjects[std::size_t(k - 1)]);
            EXPECT_EQ(s.cell(2, first)->fill, colours[k - 1]) << k;
            EXPECT_EQ(s.cell(3, first)->text, "FA-1");
            EXPECT_EQ(s.cell(3, first)->rotation, 90);
            EXPECT_EQ(s.cell(3, last)->text, c.lastBandHead);
            EXPECT_EQ(s.columnWidths.at(first), 4);
        }
        // The first column after the seven bands: 4 + 84 = 88 (CJ) for converted marks, whose
        // three closing heads end at CL, and 4 + 77 = 81 (CC) for grades.
        const int closing = 4 + 7 * c.bandWidth;
        for (int i = 0; i < c.closing.size(); ++i) EXPECT_EQ(s.cell(2, closing + i)->text, c.closing[i]);
        EXPECT_EQ(sheets::columnName(closing + int(c.closing.size()) - 1), c.bandWidth == 12 ? "CL" : "CC");
        // Totals and grades are stored as finished values, not as formulas.
        EXPECT_FALSE(s.hasFormula);
    }
}

TEST(ViewerRegisters, ConvertedMarksGradesEachSubjectAndTotalsTheSubjectsInUse)
{
    // The overall marks of slots 1..5 and the grade each band gets.
    const std::array<QString, kBands> overall = {"90.5", "91.5", "32.5", "0.4", "", "99", "100"};
    const office::Sheet s = readBack(convertedMarksRegister("9-A", kSubjects, 5, {marksRow("12A", overall)}));
    // The roll "12A" becomes the number 12: the cell is numeric and the letter is dropped.
    EXPECT_TRUE(s.cell("A4")->isNumber);
    EXPECT_EQ(s.cell("A4")->number, 12);
    EXPECT_EQ(sheetText(s, "B4"), "A1");
    EXPECT_EQ(sheetText(s, "C4"), "Asha");
    // Slots 6 and 7 are graded too, though only five subjects are in use. A mark of 0.4 gets the
    // same two hyphens as an empty one.
    const QStringList grades = {"A2", "A1", "E1", "--", "--", "A1", "A1"};
    for (int k = 1; k <= kBands; ++k) {
        const int first = 4 + 12 * (k - 1);
        EXPECT_TRUE(s.cell(4, first)->isNumber);
        EXPECT_EQ(s.cell(4, first)->number, 50);
        EXPECT_EQ(s.cell(4, first + 10)->number, overall[std::size_t(k - 1)].toDouble());
        EXPECT_EQ(s.cell(4, first + 11)->text, grades[k - 1]) << k;
    }
    // Slots 6 and 7 lie beyond the subjects in use and do not count.
    EXPECT_DOUBLE_EQ(s.cell("CJ4")->number, 90.5 + 91.5 + 32.5 + 0.4);
}

TEST(ViewerRegisters, PercentRaisesTheAverageOfTheSubjectsInUseAndGradesIt)
{
    struct Case {
        std::array<QString, kBands> overall;
        int subjects;
        double gTotal;
        QString percent, grade;   // empty: the cell stays empty
    };
    // The percent is the total divided by the subject count, raised to the next whole number, and
    // the grade follows the raised figure: 455.5 / 5 = 91.1 gives 92 and A1, and 650 / 7 = 92.86
    // gives 93. The count passed in decides which slots are added, not their names. With a count
    // of 0 there is nothing to divide by, so both cells stay empty while the total is 0.
    const Case cases[] = {
        {{"91.1", "91.1", "91.1", "91.1", "91.1", "", ""}, 5, 455.5, "92", "A1"},
        {{"90", "90", "90", "90", "90", "", ""}, 5, 450, "90", "A2"},
        {{"", "", "", "", "", "", ""}, 5, 0, "0", "--"},
        // Marks standing in an unused slot do not lift "Percent".
        {{"90", "90", "90", "90", "90", "100", "100"}, 5, 450, "90", "A2"},
        {{"90", "90", "90", "90", "90", "100", "100"}, 7, 650, "93", "A1"},
        {{"90", "90", "90", "90", "90", "", ""}, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gTotal);
        const office::Sheet s = readBack(convertedMarksRegister("9-A", kSubjects, c.subjects, {marksRow("1", c.overall)}));
        EXPECT_DOUBLE_EQ(s.cell("CJ4")->number, c.gTotal);
        EXPECT_EQ(sheetText(s, "CK4"), c.percent);
        EXPECT_EQ(sheetText(s, "CL4"), c.grade);
        // An absent cell comes back as a null pointer, so the number check is left out where no
        // percent is expected.
        if (!c.percent.isEmpty()) {
            EXPECT_TRUE(s.cell("CK4")->isNumber);
        }
    }
}

TEST(ViewerRegisters, RowsFollowTheListAndTheGradesNoteStandsThreeRowsBelow)
{
    // Students start in row 4, so the last one stands in row count + 3 and the note in row count +
    // 7. One student fills row 4, rows 5 to 7 stay empty and the note is in row 8.
    for (const auto& [count, note] : {std::pair{1, 8}, {40, 47}}) {
        std::vector<GradesRegisterRow> rows;
        for (int i = 1; i <= count; ++i) {
            GradesRegisterRow r{QString::number(i), QString("A%1").arg(i), QString("Student %1").arg(i), {}, "A1"};
            for (auto& band : r.grades) band.fill("B1");
            // One differing grade in the first band's last column, 4 + 10 = 14 (N), shows that the
            // grades are not shifted.
            r.grades[0][10] = "A2";
            rows.push_back(r);
        }
        const office::Sheet s = readBack(gradesRegister("9-A", kSubjects, rows));
        EXPECT_EQ(sheetText(s, QString("A%1").arg(note)), kGradesNote) << count;
        EXPECT_EQ(sheetText(s, QString("A%1").arg(note - 1)), "");
        EXPECT_EQ(s.cell(count + 3, 1)->number, count);
        EXPECT_EQ(sheetText(s, QString("C%1").arg(count + 3)), QString("Student %1").arg(count));
        EXPECT_EQ(sheetText(s, "N4"), "A2");
        // CB is column 80, the last of the seventh band; the overall grade follows in CC.
        EXPECT_EQ(sheetText(s, "CB4"), "B1");
        EXPECT_EQ(sheetText(s, "CC4"), "A1");
        EXPECT_FALSE(s.cell("D4")->isNumber);
    }
    // Converted marks: n students give rows 4 to n + 3.
    std::vector<ConvertedRegisterRow> rows;
    for (int i = 1; i <= 3; ++i) rows.push_back(marksRow(QString::number(i), {"50", "", "", "", "", "", ""}));
    const office::Sheet s = readBack(convertedMarksRegister("9-A", kSubjects, 5, rows));
    EXPECT_EQ(s.cell("A6")->number, 3);
    // No cell at all is written in the row below the last student.
    EXPECT_EQ(s.cell("A7"), nullptr);
}
