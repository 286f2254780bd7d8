// The consolidated sheets built from the texts a viewer shows: the table's
// size, the rows left empty, the heads and the paging of whole classes.
#include "viewers/viewer_sheets.h"

#include "office_reader/office_reader.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace viewers;

namespace {

printing::SchoolParticulars school()
{
    printing::SchoolParticulars s;
    s.SchoolName = "Demo school";
    s.SchoolAddress1 = "Line 1";
    s.SchoolAddress2 = "Line 2";
    s.SchoolAddress3 = "Line 3";
    s.SessionY = "2016-17";
    return s;
}

StudentSheet student(const QString& name, const QStringList& subjects, int values)
{
    StudentSheet s{name, "9-A", "12", "A12", {}, {}};
    for (const QString& subject : subjects) {
        QStringList row{subject};
        for (int v = 1; v <= values; ++v) row << QString::number(v);
        s.rows.push_back(row);
    }
    for (int v = 1; v <= values; ++v) s.totals << QString::number(10 * v);
    return s;
}

office::Document readBack(const docs::Document& doc)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.docx");
    EXPECT_TRUE(doc.save(path));
    return office::Document::read(path);
}

QStringList rowTexts(const office::Table& t, int row)
{
    QStringList out;
    for (int c = 1; c <= int(t.rows.at(std::size_t(row - 1)).cells.size()); ++c) out << t.text(row, c);
    return out;
}

// The font names of every run with text, in the body and in every cell, as
// the word processor resolves them (the document's default where a run
// names none).
QSet<QString> fontsOfText(const office::Content& c, const QString& defaultFont)
{
    QSet<QString> out;
    for (const office::Paragraph& p : c.paragraphs)
        for (const office::Run& r : p.runs)
            if (!r.text.isEmpty()) out.insert(r.font.isEmpty() ? defaultFont : r.font);
    for (const office::Table& t : c.tables)
        for (const office::Row& row : t.rows)
            for (const office::Cell& cell : row.cells) out.unite(fontsOfText(cell, defaultFont));
    return out;
}

const std::vector<SheetLayout> kLayouts = {originalMarksLayout(originalMarksHeads({20, 20, 80, 20, 20, 80})),
                                convertedMarksLayout(), gradesLayout()};

} // namespace

TEST(ViewerSheets, TheMarksTableHasARowPerSubjectInUseAndTheTotalRow)
{
    for (const SheetLayout& layout : kLayouts) {
        SCOPED_TRACE(layout.title.toStdString());
        const int values = int(layout.heads.size()) - 1;
        for (const auto& [t, rows] : {std::pair{5, 7}, {7, 9}, {0, 2}}) {
            QStringList subjects;
            for (int k = 1; k <= t; ++k) subjects << QString("Subject %1").arg(k);
            const office::Document doc = readBack(sheetDocument(layout, school(), student("Asha", subjects, values)));
            ASSERT_EQ(doc.tables.size(), 2u);
            const office::Table& marks = doc.tables[0];
            EXPECT_EQ(marks.rowCount(), rows) << t;
            EXPECT_EQ(marks.text(rows, 1), layout.totalCaption);
            EXPECT_EQ(marks.text(rows, 2), "10");
            EXPECT_EQ(marks.style, "TableGrid");
            // The signature row: four cells of 125 points, no style.
            const office::Table& sign = doc.tables[1];
            EXPECT_EQ(rowTexts(sign, 1), QStringList({"[Class Teacher]", "", "[Exam I/C]", "[Principal]"}));
            EXPECT_EQ(sign.columnWidths, (std::vector<double>{125, 125, 125, 125}));
            EXPECT_TRUE(sign.style.isEmpty());
        }
    }
}

TEST(ViewerSheets, HeaderIdentityLineAndTheBlankLinesOfEachSheet)
{
    const QStringList subjects{"English", "Hindi", "Maths", "Science", "Social"};
    struct Case {
        SheetLayout layout;
        QStringList outline;
    };
    const QStringList head{"DEMO SCHOOL", "Line 1", "Line 2", "Line 3", ""};
    const QString identity = "Name: Asha    Class: 9-A    Roll No: 12    Adm. No: A12    Session: 2016-17";
    const Case cases[] = {
        {kLayouts[0], head + QStringList{"CONSOLIDATED ORIGINAL MARKS", "", identity, "", "[table 7x7]", "", "", "", "",
                                         "[table 1x4]", ""}},
        {kLayouts[1], head + QStringList{"CONSOLIDATED CONVERTED MARKS", "", identity, "", "", "", "[table 7x12]", "",
                                         "", "", "[table 1x4]", ""}},
        {kLayouts[2], head + QStringList{"SCHOLASTIC GRADES", "", identity, "", "", "[table 7x12]", "", "", "",
                                         "[table 1x4]", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.title.toStdString());
        const office::Document doc = readBack(
            sheetDocument(c.layout, school(), student("Asha", subjects, int(c.layout.heads.size()) - 1)));
        EXPECT_EQ(doc.outline(), c.outline);
        EXPECT_NEAR(doc.pageWidth, 595.3, 0.5);
        EXPECT_DOUBLE_EQ(doc.marginLeft, 50);
        const auto& p = doc.paragraphs;
        // Name 12 points, address lines and title 10, bold and centred; the
        // identity's labels regular and its values bold.
        EXPECT_EQ(p[0].runs.at(0).size, 12);
        EXPECT_TRUE(p[1].runs.at(0).bold);
        EXPECT_EQ(p[5].runs.at(0).size, 10);
        EXPECT_EQ(p[5].align, "center");
        const office::Paragraph& id = p[7];
        EXPECT_EQ(id.align, "center");
        EXPECT_EQ(id.runs.at(0).text, "Name: ");
        EXPECT_FALSE(id.runs.at(0).bold);
        EXPECT_EQ(id.runs.at(1).text, "Asha");
        EXPECT_TRUE(id.runs.at(1).bold);
        for (const office::Paragraph& para : p)
            for (const office::Run& r : para.runs)
                EXPECT_EQ(r.font.isEmpty() ? doc.defaultFont : r.font, "Tahoma") << r.text.toStdString();
        const office::Table& t = doc.tables[0];
        EXPECT_EQ(t.cell(2, 1).paragraphs.at(0).align, "left");
        EXPECT_EQ(t.cell(2, 2).paragraphs.at(0).align, "center");
        EXPECT_FALSE(t.cell(1, 2).allBold());
    }
}

TEST(ViewerSheets, HeadsOfTheOriginalMarksAndTheTwelveColumnSheets)
{
    EXPECT_EQ(originalMarksHeads({20, 20.5, 80, QVariant(), 20, 80}),
              QStringList({"FA - 1\r[20]", "FA - 2\r[20.5]", "SA - 1\r[80]", "FA - 3\r[]", "FA - 4\r[20]",
                           "SA - 2\r[80]"}));
    const office::Document original =
        readBack(sheetDocument(kLayouts[0], school(), student("A", {"English"}, 6)));
    const office::Cell& fa1 = original.tables[0].cell(1, 2);
    ASSERT_EQ(fa1.paragraphs.size(), 2u);
    EXPECT_EQ(fa1.paragraphs[0].text(), "FA - 1");
    EXPECT_EQ(fa1.paragraphs[1].text(), "[20]");
    // Fitted to the text width, column 1 kept wider than the others.
    EXPECT_NEAR(original.tables[0].width(), 495.3, 1.0);

    const office::Document converted =
        readBack(sheetDocument(kLayouts[1], school(), student("A", {"English"}, 11)));
    EXPECT_EQ(converted.tables[0].columnWidths,
              (std::vector<double>{55, 38, 38, 38, 45, 38, 38, 38, 43, 38, 38, 43}));
    EXPECT_EQ(converted.tables[0].cell(1, 12).text(), "Overall\n[100]");
    const office::Document grades = readBack(sheetDocument(kLayouts[2], school(), student("A", {"English"}, 11)));
    EXPECT_EQ(rowTexts(grades.tables[0], 1),
              QStringList({"Subjects", "FA-1", "FA-2", "SA-1", "Term-1", "FA-3", "FA-4", "SA-2", "Term-2", "All FA",
                           "All SA", "Overall"}));
}

TEST(ViewerSheets, OnlyTheOriginalMarksSheetEmptiesARowOfASubjectNamedTwoHyphens)
{
    const QStringList subjects{"English", "--", "---", " --", "- -"};
    const office::Document original = readBack(sheetDocument(kLayouts[0], school(), student("A", subjects, 6)));
    const office::Table& t = original.tables[0];
    EXPECT_EQ(rowTexts(t, 3), QStringList({"", "", "", "", "", "", ""}));
    EXPECT_EQ(rowTexts(t, 2).first(), "English");
    for (int row : {4, 5, 6}) EXPECT_EQ(rowTexts(t, row).mid(1), QStringList({"1", "2", "3", "4", "5", "6"})) << row;
    EXPECT_EQ(t.text(4, 1), "---");
    EXPECT_EQ(t.text(7, 1), "Total:");

    const office::Document converted = readBack(sheetDocument(kLayouts[1], school(), student("A", subjects, 11)));
    EXPECT_EQ(converted.tables[0].text(3, 1), "--");
    EXPECT_EQ(converted.tables[0].text(3, 12), "11");
}

TEST(ViewerSheets, WholeClassPutsTwoSheetsOnAPageAndAnEvenNumberEndsOnAnEmptyPage)
{
    for (const SheetLayout& layout : kLayouts) {
        SCOPED_TRACE(layout.title.toStdString());
        for (const auto& [count, breaks] : {std::pair{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}) {
            std::vector<StudentSheet> sheets;
            for (int i = 1; i <= count; ++i)
                sheets.push_back(student(QString("Student %1").arg(i), {"English", "Hindi"},
                                         int(layout.heads.size()) - 1));
            const office::Document doc = readBack(wholeClassSheets(layout, school(), sheets));
            EXPECT_EQ(doc.pageBreakCount(), breaks) << count;
            EXPECT_EQ(int(doc.tables.size()), 2 * count);
            // Each sheet names its own student, in order.
            QStringList names;
            for (const office::Paragraph& p : doc.paragraphs)
                if (p.text().startsWith("Name: ")) names << p.runs.at(1).text;
            QStringList expected;
            for (int i = 1; i <= count; ++i) expected << QString("Student %1").arg(i);
            EXPECT_EQ(names, expected);
            // A break after every second sheet, the last included: an even
            // number ends with it (and an empty page), an odd number never does.
            EXPECT_EQ(doc.endsWithPageBreak(), count % 2 == 0) << count;
            if (count % 2 == 0) {
                EXPECT_EQ(doc.paragraphs.back().text(), "") << count;
            }
        }
    }
}

TEST(ViewerSheets, TheBreakAfterAFullLastPageTakesNoLineAndOpensOneEmptyPage)
{
    // After the last signature row: one empty paragraph that is the last
    // page break's own page (an even number: the empty lines that follow the
    // sheet stand right before the break and are left out), or the empty
    // lines that follow the sheet and the paragraph the last sheet leaves
    // (an odd number). No paragraph holds the break alone, which would take
    // a line of a full page and push the break onto a page of its own.
    for (const SheetLayout& layout : kLayouts) {
        SCOPED_TRACE(layout.title.toStdString());
        for (const int count : {1, 2, 3, 4}) {
            const std::vector<StudentSheet> sheets(std::size_t(count),
                                                   student("A", {"English"}, int(layout.heads.size()) - 1));
            const office::Document doc = readBack(wholeClassSheets(layout, school(), sheets));
            const bool even = count % 2 == 0;
            ASSERT_FALSE(doc.order.empty());
            std::size_t lastTable = doc.order.size();
            while (lastTable > 0 && !doc.order[lastTable - 1].table) --lastTable;
            ASSERT_GT(lastTable, 0u) << count;
            std::vector<office::Paragraph> after;
            for (std::size_t i = lastTable; i < doc.order.size(); ++i)
                after.push_back(doc.paragraphs.at(std::size_t(doc.order[i].index)));
            ASSERT_EQ(int(after.size()), even ? 1 : layout.endsAfterFirstOfPage + 1) << count;
            for (const office::Paragraph& p : after) {
                EXPECT_TRUE(p.runs.empty()) << count;
                EXPECT_EQ(p.pageBreakBefore, even && &p == &after.back()) << count;
            }
            EXPECT_EQ(doc.endsWithPageBreak(), even) << count;
        }
    }
}

TEST(ViewerSheets, TheWholeClassConvertedMarksSheetsNameNoFontTheOtherSheetsTahoma)
{
    // Single sheets and the whole-class sheets of original marks and grades
    // are in Tahoma; the whole-class converted-marks sheets set no font name,
    // so they stay in the font a new document has by default.
    for (std::size_t k = 0; k < kLayouts.size(); ++k) {
        const SheetLayout& layout = kLayouts[k];
        SCOPED_TRACE(layout.title.toStdString());
        const StudentSheet sheet = student("A", {"English"}, int(layout.heads.size()) - 1);
        const office::Document one = readBack(sheetDocument(layout, school(), sheet));
        EXPECT_EQ(fontsOfText(one, one.defaultFont), QSet<QString>{"Tahoma"});
        const office::Document all = readBack(wholeClassSheets(layout, school(), {sheet, sheet, sheet}));
        const bool converted = k == 1;
        EXPECT_EQ(all.defaultFont, converted ? "" : "Tahoma");
        EXPECT_EQ(fontsOfText(all, all.defaultFont), QSet<QString>{converted ? "" : "Tahoma"});
        if (converted) {
            // The sizes and bold settings are the single sheet's.
            EXPECT_EQ(all.paragraphs.at(0).runs.at(0).size, 12);
            EXPECT_TRUE(all.paragraphs.at(0).runs.at(0).bold);
            EXPECT_EQ(all.paragraphs.at(1).runs.at(0).size, 10);
        }
    }
}

TEST(ViewerSheets, BlankLinesBetweenTheSheetsOfAPage)
{
    // Empty paragraphs after the first sheet's signature row, before the second's header.
    for (const auto& [layout, blanks] : {std::pair{kLayouts[0], 5}, {kLayouts[1], 4}, {kLayouts[2], 3}}) {
        SCOPED_TRACE(layout.title.toStdString());
        const std::vector<StudentSheet> sheets(2, student("A", {"English"}, int(layout.heads.size()) - 1));
        const office::Document doc = readBack(wholeClassSheets(layout, school(), sheets));
        const QStringList o = doc.outline();
        const int firstSign = int(o.indexOf("[table 1x4]"));
        const int secondHead = int(o.indexOf("DEMO SCHOOL", firstSign));
        // The paragraph the signature row leaves is one of the empty lines.
        EXPECT_EQ(secondHead - firstSign - 1, blanks);
    }
}

TEST(ViewerSheets, SubjectCountMustBeAWholeNumberFromZeroToSeven)
{
    EXPECT_EQ(subjectCount(5), 5);
    EXPECT_EQ(subjectCount("7"), 7);
    EXPECT_EQ(subjectCount(0), 0);
    for (const QVariant& bad : {QVariant(), QVariant(8), QVariant(-1), QVariant(5.5), QVariant("five"), QVariant("")})
        EXPECT_FALSE(subjectCount(bad)) << bad.toString().toStdString();
}
