// The blocks printouts assemble, read back from the .docx files they make.
#include "office_reader/office_reader.h"
#include "printing/blocks.h"
#include "printing/page_setup.h"
#include "printing/school_header.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace printing;

namespace {

// Tests the printing blocks by what ends up in the file, not by the calls made. Each test builds a
// docs::Document with the block under test, often types a little text after it, and passes it to
// readBack, which saves it and parses it again through office::Document. The text typed afterwards
// shows what running format the block leaves behind. The tests share only the fixture's temporary
// folder, file counter and sample school.
class PrintingBlocks : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Nothing is given between the first and third address lines, so the header tests expect an
    // empty line there, or ", , " when the address is on one line.
    SchoolParticulars school{.SchoolName = "Demo public School",
                             .SchoolAddress1 = "12 Station Road",
                             .SchoolAddress3 = "Demo City",
                             .SessionY = "2016-17"};

    // Saves under a fresh name and returns the parsed copy. A failed save is recorded with its
    // error text but does not stop the test, so the read is still attempted and later checks may
    // fail as a consequence.
    office::Document readBack(const docs::Document& doc)
    {
        // Counts up before use, giving b1.docx, b2.docx and so on, so tests that read back several
        // documents in a loop never overwrite an earlier one.
        const QString path = dir.filePath(QString("b%1.docx").arg(++count_));
        QString error;
        EXPECT_TRUE(doc.save(path, &error)) << error.toStdString();
        return office::Document::read(path);
    }

private:
    // Starts again at 0 for each test, as GoogleTest builds a new fixture, and with it a new
    // folder, every time.
    int count_ = 0;
};

TEST_F(PrintingBlocks, SchoolHeaderPrintsTheNameAndAddressLinesAsTheStyleSays)
{
    // Style options left out of a case keep their defaults. The last empty string in a list is the
    // blank line after the header, which is why the case with blankLineAfter off is one entry
    // shorter.
    struct Case {
        HeaderStyle style;
        QStringList lines;
        bool addressBold;
    } cases[] = {
        {{}, {"DEMO PUBLIC SCHOOL", "12 Station Road", "", "Demo City", ""}, true},
        {{.nameInCapitals = false, .addressSize = 10, .blankLineAfter = false},
         {"Demo public School", "12 Station Road", "", "Demo City"},
         true},
        {{.nameInCapitals = false, .addressOnOneLine = true}, {"Demo public School", "12 Station Road, , Demo City", ""}, true},
        {{.addressBold = false}, {"DEMO PUBLIC SCHOOL", "12 Station Road", "", "Demo City", ""}, false},
    };
    for (const Case& c : cases) {
        docs::Document doc;
        typeSchoolHeader(doc, school, c.style);
        doc.type("TITLE");
        const office::Document read = readBack(doc);
        QStringList lines;
        for (const auto& p : read.paragraphs) lines << p.text();
        // Compares the whole list, so an extra or lost line fails too, and stops here because the
        // paragraphs are then picked by position.
        ASSERT_EQ(lines, c.lines + QStringList{"TITLE"});
        const office::Run& name = read.paragraphs[0].runs.at(0);
        EXPECT_TRUE(name.bold);
        EXPECT_EQ(name.size, c.style.nameSize);
        EXPECT_EQ(read.paragraphs[0].align, "center");
        const office::Run& address = read.paragraphs[1].runs.at(0);
        EXPECT_EQ(address.bold, c.addressBold);
        EXPECT_EQ(address.size, c.style.addressSize);
        // The title that follows takes up the header's running format.
        const office::Run& title = read.paragraphs.back().runs.at(0);
        EXPECT_EQ(title.size, c.style.addressSize);
        EXPECT_EQ(title.bold, c.addressBold);
        EXPECT_EQ(read.paragraphs.back().align, "center");
    }
}

TEST_F(PrintingBlocks, SessionIsBracketedOnce)
{
    EXPECT_EQ(sessionInBrackets("2016-17"), "[2016-17]");
    // A session already in brackets must come back unchanged, so applying the function twice does
    // no harm.
    EXPECT_EQ(sessionInBrackets("[2016-17]"), "[2016-17]");
    EXPECT_EQ(sessionInBrackets(""), "[]");
}

TEST_F(PrintingBlocks, SignatureLineHoldsTheAskedBlanks)
{
    for (int blanks : {81, 55, 53}) {
        const QString line = signatureLine(blanks);
        EXPECT_TRUE(line.startsWith("Sign. of Class Teacher" + QString(blanks, ' ') + "Sign. of Principal"));
        // The two captions are 22 and 18 characters long, so 81 blanks give 121. The prefix check
        // alone would let trailing text through.
        EXPECT_EQ(line.size(), 22 + blanks + 18);
    }
}

TEST_F(PrintingBlocks, SignatureRowIsABorderlessRowOfRegularCentredCells)
{
    docs::Document doc;
    // Bold and 16 are set first so that the regular, size 10 text found in the row can only come
    // from the row's own settings.
    doc.setBold(true);
    doc.setFontSize(16);
    addSignatureRow(doc, {.texts = {"[Class Teacher]", "", "[Principal]"}, .widths = {150, 100, 150}, .fontSize = 10,
                          .centredOnPage = true});
    doc.type("below");
    const office::Document read = readBack(doc);
    ASSERT_EQ(read.tables.size(), 1u);
    const office::Table& t = read.tables[0];
    EXPECT_EQ(t.columnWidths, (std::vector<double>{150, 100, 150}));
    EXPECT_FALSE(t.borders);
    EXPECT_EQ(t.align, "center");
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_EQ(t.text(1, 1), "[Class Teacher]");
    EXPECT_EQ(t.text(1, 2), "");
    EXPECT_EQ(t.text(1, 3), "[Principal]");
    // Table cells count from 1, but the paragraphs and runs inside them from 0.
    const office::Run& r = t.cell(1, 3).paragraphs.at(0).runs.at(0);
    EXPECT_FALSE(r.bold);
    EXPECT_EQ(r.size, 10);
    EXPECT_EQ(t.cell(1, 1).paragraphs.at(0).align, "center");
    // The outline gives the order as well: the table comes first and no empty paragraph separates
    // it from the text.
    EXPECT_EQ(read.outline(), (QStringList{"[table 1x3]", "below"}));
}

TEST_F(PrintingBlocks, PagePresetsSetPaperOrientationMarginsAndFont)
{
    // Sizes are in points, 72 to the inch: legal paper of 8.5 by 14 inches is 612 by 1008.
    // Landscape must swap the two and also set the flag.
    struct Case {
        PageSetUp setUp;
        double width, height;
        bool landscape;
    } cases[] = {
        {a4Portrait(), 595.3, 841.9, false},
        {a4Landscape(), 841.9, 595.3, true},
        {legalPortrait(), 612, 1008, false},
        {legalLandscape(), 1008, 612, true},
    };
    for (const Case& c : cases) {
        docs::Document doc = newDocument(c.setUp);
        doc.type("x");
        const office::Document read = readBack(doc);
        // A .docx stores page sizes in twentieths of a point, so A4 cannot be held exactly and a
        // small tolerance is needed.
        EXPECT_NEAR(read.pageWidth, c.width, 0.1);
        EXPECT_NEAR(read.pageHeight, c.height, 0.1);
        EXPECT_EQ(read.landscape, c.landscape);
        EXPECT_EQ(read.marginTop, 50);
        EXPECT_EQ(read.marginBottom, 50);
        EXPECT_EQ(read.marginLeft, 50);
        EXPECT_EQ(read.marginRight, 50);
        const office::Run& r = read.paragraphs.at(0).runs.at(0);
        // The font may be written on the run itself or left to the document's default; either way
        // the text prints in Tahoma.
        EXPECT_TRUE(r.font == "Tahoma" || (r.font.isEmpty() && read.defaultFont == "Tahoma"));
        EXPECT_EQ(r.size, 12);
    }
    PageSetUp big = a4Portrait();
    big.fontSize = 14;
    docs::Document doc = newDocument(big);
    doc.type("x");
    EXPECT_EQ(readBack(doc).paragraphs.at(0).runs.at(0).size, 14);
}

TEST_F(PrintingBlocks, TitleBarIsOneShadedCellWithTheTitleCentred)
{
    docs::Document doc = newDocument(a4Portrait());
    // Set explicitly so that the last checks can tell a restored alignment from the centring used
    // inside the bars.
    doc.setAlignment(docs::Align::Left);
    addTitleBar(doc, {.text = "SCHOLASTIC AREAS", .fontSize = 11});
    addTitleBar(doc, {.text = "Narrow", .shade = -1, .bold = false, .width = 200, .style = docs::TableStyle::None});
    doc.type("after");
    const office::Document read = readBack(doc);
    ASSERT_EQ(read.tables.size(), 2u);
    const office::Table& wide = read.tables[0];
    // With no width given the bar fills the space between the margins: 595.3 less 50 on each side
    // is 495.3.
    EXPECT_NEAR(wide.width(), 595.3 - 100, 0.5);
    EXPECT_TRUE(wide.borders);
    EXPECT_EQ(wide.cell(1, 1).fill, "00CCFF");
    EXPECT_EQ(wide.cell(1, 1).paragraphs.at(0).align, "center");
    const office::Run& r = wide.cell(1, 1).paragraphs.at(0).runs.at(0);
    EXPECT_EQ(r.text, "SCHOLASTIC AREAS");
    EXPECT_TRUE(r.bold);
    EXPECT_EQ(r.size, 11);
    const office::Table& narrow = read.tables[1];
    EXPECT_EQ(narrow.columnWidths, std::vector<double>{200});
    EXPECT_EQ(narrow.align, "center");
    EXPECT_FALSE(narrow.borders);
    // A shade of -1 means no fill at all, which reads back as an empty string.
    EXPECT_EQ(narrow.cell(1, 1).fill, "");
    EXPECT_FALSE(narrow.cell(1, 1).allBold());
    // The running format is left as it was: the text after is left-aligned, regular, 12.
    const office::Paragraph& after = read.paragraphs.back();
    EXPECT_EQ(after.text(), "after");
    EXPECT_EQ(after.align, "left");
    EXPECT_FALSE(after.runs.at(0).bold);
    EXPECT_EQ(after.runs.at(0).size, 12);
}

TEST_F(PrintingBlocks, LabelValueLineAndGrid)
{
    docs::Document doc = newDocument(a4Portrait());
    typeLabelValues(doc, {{"Name: ", "Asha"}, {"    Class: ", "9-A"}, {"    Roll No: ", ""}});
    doc.enter();
    // Each row holds label and value pairs laid across the four widths. The second row has a
    // single pair, so its last two cells must still exist and be empty.
    addLabelValueGrid(doc, {.rows = {{{"Height:", "140"}, {"Weight:", ""}}, {{"Blood Group:", "B+"}}},
                            .widths = {80, 60, 80, 60},
                            .labelsBold = true});
    doc.type("x");
    const office::Document read = readBack(doc);
    const office::Paragraph& line = read.paragraphs.at(0);
    EXPECT_EQ(line.text(), "Name: Asha    Class: 9-A    Roll No: ");
    QStringList bold;
    for (const auto& r : line.runs)
        if (r.bold) bold << r.text;
    // Only the values are bold on the line, and the empty roll number adds no bold run. The grid
    // below is the reverse, with bold labels and regular values.
    EXPECT_EQ(bold, (QStringList{"Asha", "9-A"}));
    EXPECT_FALSE(read.paragraphs.back().runs.at(0).bold);   // left regular

    ASSERT_EQ(read.tables.size(), 1u);
    const office::Table& g = read.tables[0];
    EXPECT_EQ(g.columnWidths, (std::vector<double>{80, 60, 80, 60}));
    EXPECT_FALSE(g.borders);
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.text(1, 1), "Height:");
    EXPECT_EQ(g.text(1, 2), "140");
    EXPECT_EQ(g.text(1, 3), "Weight:");
    EXPECT_EQ(g.text(1, 4), "");
    EXPECT_EQ(g.text(2, 1), "Blood Group:");
    EXPECT_EQ(g.text(2, 2), "B+");
    EXPECT_EQ(g.text(2, 3), "");
    EXPECT_TRUE(g.cell(1, 1).allBold());
    EXPECT_FALSE(g.cell(1, 2).allBold());
}

TEST_F(PrintingBlocks, GradeTableHasHeadingsRowsWidthsAndShading)
{
    docs::Document doc = newDocument(a4Portrait());
    // The rows cover an empty middle cell and a row one cell short, which must be filled out with
    // an empty cell. Columns in leftColumns count from 1, so 2 is the student's name.
    GradeTable table{.headings = {"Roll", "Student Name", "Grade"},
                     .rows = {{"1", "Asha", "A1"}, {"2", "", "B2"}, {"3", "Chet"}},
                     .widths = {40, 130, 55},
                     .centredOnPage = true,
                     .leftColumns = {2},
                     .headingsBold = true,
                     .headingsShade = 65535,
                     .fontSize = 10};
    addGradeTable(doc, table);
    // Without headings the table has no heading row, so its single row of data is row 1.
    addGradeTable(doc, {.rows = {{"a", "b"}}, .columns = 2, .style = docs::TableStyle::None});
    const office::Document read = readBack(doc);
    ASSERT_EQ(read.tables.size(), 2u);
    const office::Table& t = read.tables[0];
    EXPECT_EQ(t.columnWidths, (std::vector<double>{40, 130, 55}));
    EXPECT_TRUE(t.borders);
    EXPECT_EQ(t.align, "center");
    ASSERT_EQ(t.rowCount(), 4);
    EXPECT_EQ(t.text(1, 2), "Student Name");
    EXPECT_TRUE(t.cell(1, 1).allBold());
    // The shade number keeps red in its lowest byte, then green, then blue: 65535 is 255 + 255 ×
    // 256, full red and green without blue, written as FFFF00.
    EXPECT_EQ(t.cell(1, 3).fill, "FFFF00");
    EXPECT_EQ(t.cell(2, 1).fill, "");
    EXPECT_FALSE(t.cell(2, 2).allBold());
    EXPECT_EQ(t.text(2, 2), "Asha");
    EXPECT_EQ(t.text(3, 2), "");
    EXPECT_EQ(t.text(4, 3), "");
    EXPECT_EQ(t.cell(2, 2).paragraphs.at(0).align, "left");
    EXPECT_EQ(t.cell(2, 2).paragraphs.at(0).runs.at(0).size, 10);
    const office::Table& plain = read.tables[1];
    EXPECT_EQ(plain.rowCount(), 1);
    EXPECT_FALSE(plain.borders);
    EXPECT_EQ(plain.text(1, 2), "b");
}

TEST_F(PrintingBlocks, BlocksPerPageBreaksAFullPageBetweenBlocksOrAfterItsLastBlockTheLastIncluded)
{
    // Three to a page: blocks -> page breaks only between blocks, and where
    // every full page ends with its break (the last page included).
    const struct {
        // For seven blocks at three to a page, breaks fall after the third and sixth in both
        // modes, giving 2 and 2. For six, the break after the sixth counts only when the last page
        // also ends with one, giving 1 and 2.
        int blocks, between, afterLast;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {3, 0, 1}, {4, 1, 1}, {6, 1, 2}, {7, 2, 2}};
    for (const auto& c : cases) {
        for (const bool breakAfterLast : {false, true}) {
            docs::Document doc = newDocument(a4Portrait());
            BlocksPerPage pages(doc, 3, breakAfterLast);
            for (int b = 0; b < c.blocks; ++b) {
                // The two calls must bracket each block in this order, as the break may belong
                // before a block or after it depending on the mode.
                pages.beforeBlock();
                // The closing \r ends the paragraph, which leaves the empty one that the checks
                // below expect at the end.
                doc.type(QString("block %1\r").arg(b + 1));
                pages.afterBlock();
            }
            const office::Document read = readBack(doc);
            EXPECT_EQ(read.pageBreakCount(), breakAfterLast ? c.afterLast : c.between) << c.blocks;
            // The document ends with the empty paragraph after the last block,
            // holding the break of a full last page where every page ends with one.
            if (c.blocks > 0) {
                EXPECT_EQ(read.paragraphs.back().text(), "") << c.blocks;
                EXPECT_EQ(read.endsWithPageBreak(), breakAfterLast && c.blocks % 3 == 0) << c.blocks;
            }
        }
    }
}

} // namespace
