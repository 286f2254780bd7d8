// The overall grade of an indicator and the grade tables of the primary final card.
#include "docs/document.h"
#include "primary_cards/final_grades.h"
#include "primary_cards/primary_final_card.h"
#include "primary_entry/indicator_catalogue.h"
#include "report_cards_support.h"

#include <gtest/gtest.h>

using namespace primary_cards;

namespace {

// Six grades whose points add up to `sum` (5s first, then the rest).
SixGrades gradesSummingTo(int sum)
{
    // Fills the six places greedily with at most 5 points each: a sum of 8 gives 5, 3 and four
    // empty grades. Six places hold 30 points, the top of the last band tested.
    SixGrades g;
    for (auto& v : g) {
        const int p = std::min(sum, 5);
        sum -= p;
        // A place with no points left gets an empty string, not the "--" that PrimaryGPtoGrade(0)
        // returns.
        v = p == 0 ? QString() : PrimaryGPtoGrade(p);
    }
    return g;
}

} // namespace

TEST(PrimaryAvgGrade, everySumFallsInItsBand)
{
    // The bands match sum / 6 rounded to a whole grade point, halves going to the even neighbour:
    // 3 / 6 = 0.5 gives 0 ("--"), 9 / 6 = 1.5 gives 2 (C), 15 / 6 = 2.5 also gives 2, 21 / 6 = 3.5
    // gives 4 (A).
    struct Band {
        int from, to;
        const char* grade;
    };
    for (const Band b : {Band{0, 3, "--"}, Band{4, 8, "D"}, Band{9, 15, "C"}, Band{16, 20, "B"}, Band{21, 27, "A"},
                         Band{28, 30, "A*"}})
        for (int sum = b.from; sum <= b.to; ++sum)
            EXPECT_EQ(PrimaryAvgGrade(gradesSummingTo(sum)), b.grade) << "sum " << sum;
}

TEST(PrimaryAvgGrade, codesAreReadWithoutCaseButNotTrimmed)
{
    const auto six = [](const char* a, const char* b, const char* c, const char* d, const char* e, const char* f) {
        return SixGrades{QString(a), QString(b), QString(c), QString(d), QString(e), QString(f)};
    };
    EXPECT_EQ(PrimaryAvgGrade(six("A*", "A*", "A*", "A", "A", "A")), "A");   // 27 / 6 = 4.5 -> 4
    EXPECT_EQ(PrimaryGradetoGP("a*"), 5);
    // A space before or after the letter makes the code unknown, and an unknown code counts 0
    // points.
    EXPECT_EQ(PrimaryGradetoGP(" A"), 0);
    EXPECT_EQ(PrimaryGradetoGP("A "), 0);
    EXPECT_EQ(PrimaryGradetoGP("E"), 0);
    EXPECT_EQ(PrimaryGradetoGP(""), 0);
    EXPECT_EQ(PrimaryGPtoGrade(0), "--");
    EXPECT_EQ(PrimaryGPtoGrade(6), "--");
    // A grade never given (null) counts 0 like an empty one.
    SixGrades g = six("A*", "A*", "A*", "A*", "A*", "A*");
    g[5] = QVariant();
    EXPECT_EQ(PrimaryAvgGrade(g), "A");   // 25 / 6: the divisor stays 6
}

TEST(GradeTables, aRowPrintsTheGradesAsStoredAndTheOverallGrade)
{
    docs::Document doc;
    const docs::Table t = MakeTableT2(doc, "ENGLISH", 3);
    // Row 1 is the heading, so the 3 rows asked for take two indicators, in rows 2 and 3.
    PrintGradeinColumn(doc, t, 2, "Fluency:", {QString("a*"), QString("A"), QString(" B"), QVariant(), QString(""),
                                               QString("D")});
    PrintGradeinColumn(doc, t, 3, "Grammar:", {QString("A*"), QString("A*"), QString("A*"), QString("A*"),
                                               QString("A*"), QString("A*")});
    doc.leaveTable(t);
    const office::Document back = cards_testing::readBack(doc);
    ASSERT_EQ(back.tables.size(), 1u);
    const office::Table& table = back.tables[0];
    EXPECT_EQ(table.columnWidths, (std::vector<double>{135, 50, 50, 50, 50, 50, 50, 70}));
    EXPECT_EQ(table.style, "TableGrid");
    EXPECT_EQ(table.align, "center");
    const QStringList header{"Domain", "FA-1", "FA-2", "SA-1", "FA-3", "FA-4", "SA-2", "Overall"};
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(table.text(1, c), header[c - 1]);
    // a* (5) + A (4) + " B" (0) + nothing + "" + D (1) = 10 -> "C"; the cells as stored.
    const QStringList row{"Fluency:", "a*", "A", " B", "", "", "D", "C"};
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(table.text(2, c), row[c - 1]) << c;
    EXPECT_EQ(table.text(3, 8), "A*");
    // These vectors count from 0, unlike text(): the SA-1 heading, then the overall grade and the
    // FA-2 grade of the Fluency row.
    EXPECT_TRUE(table.rows[0].cells[3].allBold());
    EXPECT_TRUE(table.rows[1].cells[7].allBold());
    EXPECT_FALSE(table.rows[1].cells[2].allBold());
    ASSERT_FALSE(back.paragraphs.empty());
    EXPECT_EQ(back.paragraphs[0].text(), "ENGLISH");
}

TEST(FinalCardAreas, listEveryIndicatorOnceInTheCardsTables)
{
    QStringList columns;
    std::vector<int> sizes;
    for (const CardArea& a : finalCardAreas()) {
        // The heading row adds one to each area: the seven sizes make 65, and 65 - 7 = 58 columns.
        sizes.push_back(int(a.rows.size()) + 1);
        for (const CardRow& r : a.rows) columns << r.column;
    }
    EXPECT_EQ(sizes, (std::vector<int>{14, 14, 7, 6, 3, 11, 10}));
    EXPECT_EQ(columns.size(), 58);
    // removeDuplicates() returns how many entries it took out, so 0 means no column is printed
    // twice.
    EXPECT_EQ(columns.removeDuplicates(), 0);
    QStringList all = primary::allIndicatorColumns();
    all.sort();
    columns.sort();
    EXPECT_EQ(columns, all);
}
