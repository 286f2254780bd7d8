// The document writer, read back from the .docx files it writes.
#include "docs/document.h"
#include "docs/jpeg_info.h"
#include "office_reader/office_reader.h"
#include "sample_documents.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <zip.h>

using docs::Align;
using docs::Document;
using docs::TableStyle;

namespace {

class DocumentWriter : public ::testing::Test {
protected:
    QTemporaryDir dir;

    office::Document roundTrip(const Document& doc) {
        const QString path = dir.filePath(QStringLiteral("doc%1.docx").arg(++count_));
        QString error;
        EXPECT_TRUE(doc.save(path, &error)) << error.toStdString();
        return office::Document::read(path);
    }
    QString jpeg(int w, int h, samples::Density density = samples::Density::JfifDpi, int d1 = 96, int d2 = 96) {
        return samples::writeJpeg(dir.filePath(QStringLiteral("pic%1.jpg").arg(++count_)), w, h, density, d1, d2);
    }

private:
    int count_ = 0;
};

const office::Run& firstTextRun(const office::Paragraph& p) {
    for (const auto& r : p.runs)
        if (!r.text.isEmpty()) return r;
    throw std::runtime_error("no text run");
}

} // namespace

TEST_F(DocumentWriter, PageSetUpDefaultsAndSizes) {
    struct Case {
        docs::Paper paper;
        docs::Orientation orientation;
        double width, height;
    };
    const Case cases[] = {
        {docs::Paper::A4, docs::Orientation::Portrait, 595.3, 841.9},
        {docs::Paper::Legal, docs::Orientation::Portrait, 612, 1008},
        {docs::Paper::Legal, docs::Orientation::Landscape, 1008, 612},
        {docs::Paper::A4, docs::Orientation::Landscape, 841.9, 595.3},
    };
    for (const Case& c : cases) {
        Document doc;
        doc.setPaper(c.paper);
        doc.setOrientation(c.orientation);
        doc.setMargins({.top = 50, .bottom = 30, .left = 40, .right = 20});
        const auto back = roundTrip(doc);
        EXPECT_NEAR(back.pageWidth, c.width, 0.05);
        EXPECT_NEAR(back.pageHeight, c.height, 0.05);
        EXPECT_EQ(back.landscape, c.orientation == docs::Orientation::Landscape);
        EXPECT_EQ(back.marginTop, 50);
        EXPECT_EQ(back.marginBottom, 30);
        EXPECT_EQ(back.marginLeft, 40);
        EXPECT_EQ(back.marginRight, 20);
    }
    Document plain;
    plain.type("x");
    const auto back = roundTrip(plain);
    EXPECT_EQ(back.defaultFont, "Tahoma");
    EXPECT_EQ(back.defaultSize, 12);   // a new document's character size
    EXPECT_EQ(firstTextRun(back.paragraphs[0]).size, 12);
    EXPECT_FALSE(back.landscape);
}

TEST_F(DocumentWriter, ADocumentWithoutADefaultFontNameNamesNoneUnlessOneIsSet) {
    Document doc;
    doc.setDefaultFontName({});
    doc.setBold(true);
    doc.type("plain\r");
    doc.setFontName("Arial");
    doc.type("named\r");
    doc.setFontName({});   // back to the word processor's own font
    doc.type("plain again\r");
    const auto back = roundTrip(doc);
    EXPECT_EQ(back.defaultFont, "");
    EXPECT_EQ(firstTextRun(back.paragraphs[0]).font, "");
    EXPECT_TRUE(firstTextRun(back.paragraphs[0]).bold);
    EXPECT_EQ(firstTextRun(back.paragraphs[1]).font, "Arial");
    EXPECT_EQ(firstTextRun(back.paragraphs[2]).font, "");
}

TEST_F(DocumentWriter, ADocumentEndingWithAPageBreakEndsOnTheEmptyPageItOpens) {
    // The last break takes no line of the page it ends, so a page filled to
    // its last line ends there: a break alone in the last paragraph makes
    // that paragraph the empty one that starts the new page (in its own
    // alignment and size); a break after text stays on that text's line,
    // with an empty paragraph on the new page (LibreOffice drops a break
    // that nothing follows). Either way the document ends on one empty page.
    const auto breakAlone = [](const office::Paragraph& p) {
        return !p.runs.empty() && std::all_of(p.runs.begin(), p.runs.end(), [](const auto& r) { return r.pageBreak; });
    };
    const struct {
        const char* name;
        std::function<void(Document&)> build;
        QStringList outline;
        bool opensPage;   // the last paragraph starts the empty page
    } cases[] = {
        {"alone after text",
         [](Document& d) {
             d.type("first\r");
             d.setAlignment(Align::Center);
             d.setFontSize(10);
             d.pageBreak();
         },
         {"first", ""}, true},
        {"alone after a table",
         [](Document& d) {
             const docs::Table t = d.addTable(1, 1);
             d.typeInCell(t, 1, 1, "cell");
             d.leaveTable(t);
             d.setAlignment(Align::Center);
             d.setFontSize(10);
             d.pageBreak();
         },
         {"[table 1x1]", ""}, true},
        {"after text in its paragraph",
         [](Document& d) {
             d.type("first\r");
             d.pageBreak();
             d.type("second");
             d.pageBreak();
         },
         {"first", "second", ""}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Document doc;
        c.build(doc);
        const auto back = roundTrip(doc);
        EXPECT_EQ(back.outline(), c.outline);
        EXPECT_TRUE(back.endsWithPageBreak());
        EXPECT_EQ(back.pageBreakCount(), c.opensPage ? 1 : 2);
        EXPECT_FALSE(std::any_of(back.paragraphs.begin(), back.paragraphs.end(), breakAlone))
            << "no paragraph holds the break alone, taking a line of the full page";
        const office::Paragraph& last = back.paragraphs.back();
        EXPECT_EQ(last.pageBreakBefore, c.opensPage);
        EXPECT_TRUE(last.runs.empty());
        if (c.opensPage) {
            EXPECT_EQ(last.align, "center");
            EXPECT_EQ(last.markSize, 10);
        } else {
            EXPECT_TRUE(back.paragraphs[back.paragraphs.size() - 2].runs.back().pageBreak);
        }
    }

    // A break inside a paragraph stays where it is.
    Document inside;
    inside.type("first");
    inside.pageBreak();
    inside.type("second");
    const auto inner = roundTrip(inside);
    EXPECT_EQ(inner.outline(), QStringList{"firstsecond"}) << "one paragraph, split by the break";
    EXPECT_FALSE(inner.paragraphs[0].pageBreakBefore);
    EXPECT_FALSE(inner.endsWithPageBreak());

    // A document of nothing but a break keeps its run: a first paragraph
    // that starts a new page would open none.
    Document only;
    only.pageBreak();
    const auto alone = roundTrip(only);
    EXPECT_EQ(alone.outline(), (QStringList{"", ""}));
    EXPECT_TRUE(alone.paragraphs[0].runs.at(0).pageBreak);
    EXPECT_TRUE(alone.endsWithPageBreak());
}

TEST_F(DocumentWriter, APageBreakTakesNoLineOfThePageItEnds) {
    // Wherever a break stands, a page filled to its last line ends there: the
    // break's line, or the empty lines right before it, must not spill onto
    // a page that shows nothing. The empty lines right before a break are
    // left out; those with text after them stay, and so do a cell's. Each
    // body item below reads as its text, "[PB]" for a break run, "^" before
    // a paragraph that starts a new page and "_" after one of (almost) no
    // height; a table as "[table RxC: ...]" with its cells' items, "|"
    // between a cell's items and " / " between cells.
    std::function<QStringList(const office::Content&)> shape = [&](const office::Content& c) {
        QStringList out;
        for (const auto& item : c.order) {
            if (item.table) {
                const office::Table& t = c.tables.at(std::size_t(item.index));
                QStringList cells;
                for (const auto& row : t.rows)
                    for (const auto& cell : row.cells) cells << shape(cell).join('|');
                out << QStringLiteral("[table %1x%2: %3]")
                           .arg(t.rowCount())
                           .arg(t.rows.front().cells.size())
                           .arg(cells.join(" / "));
                continue;
            }
            const office::Paragraph& p = c.paragraphs.at(std::size_t(item.index));
            QString line = p.pageBreakBefore ? "^" : "";
            for (const auto& r : p.runs) line += r.pageBreak ? QStringLiteral("[PB]") : r.text;
            if (p.exactLineHeight > 0 && p.exactLineHeight < 1) line += "_";
            out << line;
        }
        return out;
    };
    const auto table = [](Document& d) {
        const docs::Table t = d.addTable(1, 1);
        d.typeInCell(t, 1, 1, "cell");
        d.leaveTable(t);
    };
    const struct {
        const char* name;
        std::function<void(Document&)> build;
        QStringList shape;
    } cases[] = {
        {"alone before a table",
         [&](Document& d) {
             d.type("first\r");
             d.pageBreak();
             table(d);
         },
         {"first", "^_", "[table 1x1: cell]", ""}},
        {"alone between a table and a table",
         [&](Document& d) {
             table(d);
             d.pageBreak();
             table(d);
         },
         {"[table 1x1: cell]", "^_", "[table 1x1: cell]", ""}},
        {"alone before a paragraph",
         [](Document& d) {
             d.type("first\r");
             d.pageBreak();
             d.type("\rsecond");
         },
         {"first", "^_", "second"}},
        {"opening a paragraph",
         [](Document& d) {
             d.type("first\r");
             d.pageBreak();
             d.type("second");
         },
         {"first", "^second"}},
        {"after empty lines",
         [](Document& d) {
             d.type("first\r\r\r");
             d.pageBreak();
             d.type("second\r\rthird");
         },
         {"first", "^second", "", "third"}},
        {"alone, after empty lines, before a table",
         [&](Document& d) {
             d.type("first");
             d.enter(5);
             d.pageBreak();
             table(d);
         },
         {"first", "^_", "[table 1x1: cell]", ""}},
        {"after empty lines with text after them",
         [](Document& d) {
             d.type("first\r\r\rlast");
             d.pageBreak();
             d.type("\r\rsecond");
         },
         {"first", "", "", "last[PB]", "", "second"}},
        {"at the end, after empty lines",
         [&](Document& d) {
             table(d);
             d.enter(2);
             d.pageBreak();
         },
         {"[table 1x1: cell]", "^"}},
        // A break inside a cell breaks the page only where the table lets it:
        // it stays a run, the empty lines before it stay, and so does a cell
        // whose only content is an empty line, before the body's break too.
        {"inside a table cell",
         [](Document& d) {
             const docs::Table t = d.addTable(1, 2);
             d.type("above\r\r\r");
             d.pageBreak();
             d.type("below");
             d.leaveTable(t);
             d.enter();
             d.pageBreak();
             d.type("after");
         },
         {"[table 1x2: above|||[PB]below / ]", "^after"}},
        // The first page is the page the break ends: the document's first
        // paragraph holds it (a first paragraph that starts a new page opens
        // none), and only the empty lines after it go.
        {"opening the document after an empty line",
         [](Document& d) {
             d.enter();
             d.pageBreak();
             d.type("\rsecond");
         },
         {"", "^_", "second"}},
        {"opening the document after empty lines",
         [](Document& d) {
             d.enter(3);
             d.pageBreak();
             d.type("second");
         },
         {"", "^second"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Document doc;
        c.build(doc);
        const auto back = roundTrip(doc);
        EXPECT_EQ(shape(back), c.shape);
        EXPECT_EQ(back.pageBreakCount(), 1);
    }
}

TEST_F(DocumentWriter, TypedTextKeepsBlanksUnicodeAndMarkupCharacters) {
    Document doc;
    doc.type("Name:    <b>&amp; \"quoted\" 'x'\r");
    doc.type("\u0935\u093f\u0926\u094d\u092f\u093e\u0932\u092f \u00e9\u00d7 \u20ac \U0001F600\r\n");
    doc.type(QStringLiteral("tab\there") + QChar(1) + QStringLiteral("gone") + QChar(0xD800) + "x" + QChar(0xDC00) +
             QChar(0xFFFE) + "\n");
    doc.type("   ");
    const auto back = roundTrip(doc);
    ASSERT_EQ(back.paragraphs.size(), 4u);
    EXPECT_EQ(back.paragraphs[0].text(), "Name:    <b>&amp; \"quoted\" 'x'");
    EXPECT_EQ(back.paragraphs[1].text(), "\u0935\u093f\u0926\u094d\u092f\u093e\u0932\u092f \u00e9\u00d7 \u20ac \U0001F600");
    EXPECT_EQ(back.paragraphs[2].text(), "tab\theregonex");   // control characters and lone halves dropped
    EXPECT_EQ(back.paragraphs[3].text(), "   ");
}

TEST_F(DocumentWriter, RunningFormatPersistsAcrossParagraphsTablesAndPageBreaks) {
    Document doc;
    doc.setFontSize(10.5);
    doc.setBold(true);
    doc.setAlignment(Align::Center);
    doc.type("one\r");
    doc.type("two");
    doc.pageBreak();
    doc.type("after break\r");
    docs::Table t = doc.addTable(1, 1);
    doc.setFontSize(20);   // inside the cell only
    doc.type("cell");
    doc.leaveTable(t);
    doc.type("below\r");
    doc.setFontSize(3);
    doc.enter();
    doc.setFontSize(9);
    doc.setBold(false);
    doc.type("small");

    const auto back = roundTrip(doc);
    ASSERT_EQ(back.paragraphs.size(), 5u);
    for (int i : {0, 1, 2}) {
        const auto& run = firstTextRun(back.paragraphs[i]);
        EXPECT_EQ(run.size, 10.5) << i;
        EXPECT_TRUE(run.bold) << i;
        EXPECT_EQ(back.paragraphs[i].align, "center") << i;
    }
    EXPECT_EQ(back.paragraphs[1].text(), "twoafter break");   // the break stands inside the paragraph
    EXPECT_TRUE(back.paragraphs[1].hasPageBreak());
    EXPECT_EQ(back.pageBreakCount(), 1);
    // The cell took the running format; the size set inside it stayed there.
    const auto& cell = back.tables[0].cell(1, 1);
    EXPECT_EQ(cell.paragraphs[0].runs[0].size, 20);
    EXPECT_TRUE(cell.paragraphs[0].runs[0].bold);
    EXPECT_EQ(cell.paragraphs[0].align, "center");
    // Below the table: the format that ran when the table was added.
    EXPECT_EQ(back.paragraphs[2].text(), "below");
    EXPECT_EQ(firstTextRun(back.paragraphs[2]).size, 10.5);
    // A 3-point empty line, then 9 pt regular text.
    EXPECT_EQ(back.paragraphs[3].text(), "");
    EXPECT_EQ(back.paragraphs[3].markSize, 3);
    EXPECT_EQ(firstTextRun(back.paragraphs[4]).size, 9);
    EXPECT_FALSE(firstTextRun(back.paragraphs[4]).bold);
    EXPECT_EQ(back.outline(), QStringList({"one", "twoafter break", "[table 1x1]", "below", "", "small"}));
}

// A paragraph's runs and its mark may be formatted apart (the format changed
// after the last text of the paragraph, before it ended): each keeps its own
// size, weight and font, whichever way they differ, in the body and in cells.
TEST_F(DocumentWriter, RunsFormattedApartFromTheirParagraphMarkKeepTheirFormat) {
    struct Format {
        double size;
        bool bold;
        QString font;
    };
    struct Case {
        const char* what;
        Format run, mark;
    };
    const Case cases[] = {
        {"bold text, regular mark", {12, true, "Tahoma"}, {12, false, "Tahoma"}},
        {"regular text, bold mark", {9, false, "Tahoma"}, {9, true, "Tahoma"}},
        {"the usual size in a paragraph of small print", {12, false, "Tahoma"}, {8, false, "Tahoma"}},
        {"small print, usual mark", {7.5, true, "Tahoma"}, {12, true, "Tahoma"}},
        {"another font, usual mark", {10, false, "Arial"}, {10, false, "Tahoma"}},
        {"the usual font, another mark", {10, true, "Tahoma"}, {11, false, "Arial"}},
    };
    Document doc;
    auto set = [&](const Format& f) {
        doc.setFontSize(f.size);
        doc.setBold(f.bold);
        doc.setFontName(f.font);
    };
    auto write = [&] {
        for (const Case& c : cases) {
            set(c.run);
            doc.type(c.what);
            set(c.mark);
            doc.enter();
        }
    };
    write();
    docs::Table t = doc.addTable(1, 1);
    write();
    doc.leaveTable(t);

    const auto back = roundTrip(doc);
    auto check = [&](const office::Content& in, const char* where) {
        ASSERT_GE(in.paragraphs.size(), std::size(cases)) << where;
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            const auto& p = in.paragraphs[i];
            ASSERT_EQ(p.runs.size(), 1u) << where << ": " << c.what;
            const auto& r = p.runs[0];
            EXPECT_EQ(r.text, c.what) << where;
            EXPECT_EQ(r.size, c.run.size) << where << ": " << c.what;
            EXPECT_EQ(r.bold, c.run.bold) << where << ": " << c.what;
            EXPECT_EQ(r.font.isEmpty() ? back.defaultFont : r.font, c.run.font) << where << ": " << c.what;
            EXPECT_EQ(p.markSize, c.mark.size) << where << ": " << c.what;
            EXPECT_EQ(p.markBold, c.mark.bold) << where << ": " << c.what;
        }
    };
    check(back, "body");
    check(back.tables.at(0).cell(1, 1), "cell");
}

TEST_F(DocumentWriter, NewTableSpreadsOverTheTextWidthAndTakesTheCursorFormat) {
    Document doc;
    doc.setPaper(docs::Paper::A4);
    doc.setMargins(50);
    doc.setFontSize(10);
    doc.setAlignment(Align::Center);
    doc.type("heading");   // the table goes below the typed text
    docs::Table t = doc.addTable(2, 4);
    t.setColumnWidth(1, 40).setColumnWidth(2, 100);
    doc.type("in (1,1)");   // the cursor stands in the first cell
    const auto back = roundTrip(doc);
    EXPECT_EQ(back.outline(), QStringList({"heading", "[table 2x4]", ""}));
    const auto& table = back.tables[0];
    ASSERT_EQ(table.columnWidths.size(), 4u);
    EXPECT_EQ(table.columnWidths[0], 40);
    EXPECT_EQ(table.columnWidths[1], 100);
    EXPECT_NEAR(table.columnWidths[2], 495.3 / 4, 0.05);   // even share of the text width
    EXPECT_EQ(table.text(1, 1), "in (1,1)");
    EXPECT_EQ(table.cell(2, 3).paragraphs[0].align, "center");
    EXPECT_EQ(table.cell(2, 3).paragraphs[0].markSize, 10);
    EXPECT_EQ(table.style, "");
    EXPECT_FALSE(table.borders);   // a table with no style has no borders
    EXPECT_EQ(table.layout, "fixed");
}

TEST_F(DocumentWriter, TableStylesWidthsAndFitting) {
    Document doc;
    doc.setMargins(50);
    docs::Table grid = doc.addTable(1, 2);
    grid.setStyle(TableStyle::Grid).setRowsCentered().setColumnWidths({100, 200.5});
    doc.leaveTable(grid);
    docs::Table wide = doc.addTable(2, 4, docs::TableFit::Contents);
    wide.setStyle(TableStyle::Grid).setColumnWidths({150, 300, 30, 30});
    doc.leaveTable(wide);
    docs::Table fitted = doc.addTable(1, 3, docs::TableFit::Window);
    fitted.setColumnWidths({50, 100, 50}).fitToWindow();
    doc.leaveTable(fitted);
    docs::Table kept = doc.addTable(1, 2, docs::TableFit::Window);
    kept.setColumnWidths({150, 100});
    const auto back = roundTrip(doc);
    ASSERT_EQ(back.tables.size(), 4u);
    EXPECT_EQ(back.tables[0].style, "TableGrid");
    EXPECT_TRUE(back.tables[0].borders);
    EXPECT_EQ(back.tables[0].align, "center");
    EXPECT_EQ(back.tables[0].columnWidths, (std::vector<double>{100, 200.5}));
    // Wider than the 495.3 pt between the margins: kept as set.
    EXPECT_EQ(back.tables[1].width(), 510);
    EXPECT_EQ(back.tables[1].layout, "");   // cells grow with their contents
    EXPECT_EQ(back.tables[1].align, "");    // starts at the left margin
    EXPECT_NEAR(back.tables[2].width(), 495.3, 0.1);
    EXPECT_NEAR(back.tables[2].columnWidths[1], 495.3 / 2, 0.1);
    EXPECT_EQ(back.tables[3].width(), 250);
}

TEST_F(DocumentWriter, RowColumnAndCellFormats) {
    Document doc;
    doc.setFontSize(9);
    docs::Table t = doc.addTable(3, 3);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) doc.typeInCell(t, r, c, QStringLiteral("%1%2").arg(r).arg(c));
    t.row(1).setBold(true).shade(16763904).setHeight(70).setTextUpward().setVerticalCenter();
    t.column(3).setAlignment(Align::Center).setFontSize(8);
    t.cell(2, 1).setBold(true).shade(65535);
    t.all().setFontSize(7);
    t.cell(3, 2).setFontSize(11);
    const auto back = roundTrip(doc);
    const auto& table = back.tables[0];
    EXPECT_EQ(table.rows[0].height, 70);
    EXPECT_EQ(table.rows[0].heightRule, "exact");
    EXPECT_EQ(table.rows[1].height, 0);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_TRUE(table.cell(1, c).allBold());
        EXPECT_EQ(table.cell(1, c).fill, "00CCFF");   // 16763904 is sky blue
        EXPECT_EQ(table.cell(1, c).textDirection, "btLr");
        EXPECT_EQ(table.cell(1, c).vAlign, "center");
        EXPECT_EQ(table.cell(2, c).textDirection, "");
    }
    EXPECT_EQ(table.cell(2, 1).fill, "FFFF00");   // 65535 is yellow
    EXPECT_TRUE(table.cell(2, 1).allBold());
    EXPECT_FALSE(table.cell(2, 2).allBold());
    EXPECT_EQ(table.cell(2, 3).paragraphs[0].align, "center");
    EXPECT_EQ(table.cell(2, 2).paragraphs[0].align, "left");
    EXPECT_EQ(table.cell(2, 3).paragraphs[0].runs[0].size, 7);
    EXPECT_EQ(table.cell(3, 2).paragraphs[0].runs[0].size, 11);
}

// A row of automatic height is written at least as tall as its longest
// upward line, so a word processor that does not grow a row for turned text
// still shows it whole; rows of a set height and rows without turned text
// are left as they are.
TEST_F(DocumentWriter, UpwardTextGivesAnAutomaticRowItsLeastHeight) {
    Document doc;
    doc.setFontSize(9);
    docs::Table t = doc.addTable(3, 3);
    doc.typeInCell(t, 1, 1, "SNo");
    doc.typeInCell(t, 1, 2, "Term-1 Marks");
    doc.typeInCell(t, 2, 1, "A much longer line of text");
    doc.typeInCell(t, 3, 1, "Short");
    t.row(1).setTextUpward();
    t.row(3).setHeight(20).setTextUpward();
    const auto back = roundTrip(doc);
    const auto& rows = back.tables[0].rows;
    EXPECT_EQ(rows[0].heightRule, "atLeast");
    // "Term-1 Marks": 12 characters at 9 points, with the cell's padding.
    EXPECT_GE(rows[0].height, 12 * 9 * 0.5);
    EXPECT_LE(rows[0].height, 12 * 9 * 0.7 + 12);
    EXPECT_EQ(rows[1].heightRule, "");
    EXPECT_EQ(rows[1].height, 0);
    EXPECT_EQ(rows[2].heightRule, "exact");
    EXPECT_EQ(rows[2].height, 20);
}

// A word processor renumbers the cells of a row after a horizontal merge;
// printouts address the second merge by the new numbers.
TEST_F(DocumentWriter, MergedHeaderIsAddressedAsRenumbered) {
    Document doc;
    docs::Table t = doc.addTable(3, 9);
    doc.typeInCell(t, 1, 2, "FA-1");
    doc.typeInCell(t, 1, 6, "FA-2");
    for (int c = 1; c <= 9; ++c) doc.typeInCell(t, 2, c, QStringLiteral("h%1").arg(c));
    doc.typeInCell(t, 1, 1, "top");
    t.column(1).setAlignment(Align::Left);
    EXPECT_TRUE(t.merge(1, 1, 2, 1));
    EXPECT_TRUE(t.merge(1, 2, 1, 5));
    EXPECT_EQ(t.cellCount(1), 6);
    EXPECT_TRUE(t.merge(1, 3, 1, 6));   // the cells of grid columns 6 to 9
    EXPECT_EQ(t.cellCount(1), 3);
    EXPECT_EQ(t.cellCount(2), 9);   // a vertical merge keeps the row's numbering
    EXPECT_FALSE(t.merge(2, 3, 1, 3));   // not a block of whole cells
    EXPECT_FALSE(t.merge(1, 4, 1, 5));   // no such cells any more
    doc.typeInCell(t, 3, 9, "last");

    const auto back = roundTrip(doc);
    const auto& table = back.tables[0];
    ASSERT_EQ(table.rows[0].cells.size(), 3u);
    EXPECT_EQ(table.text(1, 1), "top\nh1");   // contents of both merged cells, in order
    EXPECT_EQ(table.rowSpan(1, 1), 2);
    EXPECT_EQ(table.cell(2, 1).vmerge, "continue");
    EXPECT_EQ(table.text(1, 2), "FA-1");
    EXPECT_EQ(table.cell(1, 2).span, 4);
    EXPECT_EQ(table.gridColumn(1, 3), 6);
    EXPECT_EQ(table.cell(1, 3).span, 4);
    EXPECT_EQ(table.text(1, 3), "FA-2");
    EXPECT_EQ(table.text(2, 9), "h9");
    EXPECT_EQ(table.text(3, 9), "last");
    EXPECT_EQ(table.cell(1, 1).paragraphs[0].align, "left");
}

TEST_F(DocumentWriter, VerticalMergesKeepColumnsAndEmptyCellsAddNothing) {
    Document doc;
    docs::Table t = doc.addTable(3, 5);
    doc.typeInCell(t, 1, 3, "Marks Obtained");
    doc.typeInCell(t, 2, 1, "Subjects");
    doc.typeInCell(t, 2, 2, "Max. Marks");
    EXPECT_TRUE(t.merge(1, 1, 2, 1));
    EXPECT_TRUE(t.merge(1, 2, 2, 2));
    EXPECT_TRUE(t.merge(1, 3, 1, 5));
    doc.type("!");   // the cursor was in (2, 2): it follows into the merged cell
    EXPECT_FALSE(doc.moveToCell(t, 2, 1));   // hidden under the merge
    EXPECT_TRUE(doc.moveToCell(t, 2, 3));
    // A rectangular block in one call.
    EXPECT_TRUE(t.merge(2, 4, 3, 5));
    const auto back = roundTrip(doc);
    const auto& table = back.tables[0];
    EXPECT_EQ(table.text(1, 1), "Subjects");
    EXPECT_EQ(table.text(1, 2), "Max. Marks!");
    EXPECT_EQ(table.text(1, 3), "Marks Obtained");
    EXPECT_EQ(table.cell(1, 3).span, 3);
    EXPECT_EQ(table.rowSpan(2, 4), 2);
    EXPECT_EQ(table.cell(2, 4).span, 2);
    EXPECT_EQ(table.cell(3, 4).vmerge, "continue");
    EXPECT_EQ(table.rows[2].cells.size(), 4u);
}

TEST_F(DocumentWriter, NestedTablesInLayoutCells) {
    Document doc;
    doc.setMargins(50);
    doc.setFontSize(10);
    docs::Table layout = doc.addTable(1, 2, docs::TableFit::Window);
    layout.setColumnWidths({250, 250}).setRowsCentered();
    auto block = [&](const QString& title) {
        doc.setAlignment(Align::Center);
        doc.setBold(true);
        doc.type(title + "\r");
        doc.setBold(false);
        docs::Table a = doc.addTable(3, 4, docs::TableFit::Window);
        EXPECT_EQ(a.columnCount(), 4);
        a.setColumnWidths({105, 45, 45, 45}).setStyle(TableStyle::Grid);
        a.row(1).setBold(true);
        doc.typeInCell(a, 1, 1, "Domain");
        doc.typeInCell(a, 3, 4, title.left(1));
        doc.leaveTable(a);
        doc.enter();
    };
    block("A) ENGLISH");   // begins at once in cell (1, 1)
    block("C) SCIENCE");
    doc.moveToCell(layout, 1, 2);
    block("B) HINDI");
    doc.leaveTable(layout);
    doc.type("legend");

    const auto back = roundTrip(doc);
    ASSERT_EQ(back.tables.size(), 1u);
    EXPECT_EQ(back.outline(), QStringList({"[table 1x2]", "legend"}));
    const auto& left = back.tables[0].cell(1, 1);
    EXPECT_EQ(left.outline(), QStringList({"A) ENGLISH", "[table 3x4]", "", "C) SCIENCE", "[table 3x4]", "", ""}));
    EXPECT_EQ(left.tables[0].text(1, 1), "Domain");
    EXPECT_TRUE(left.tables[0].cell(1, 1).allBold());
    EXPECT_FALSE(left.tables[0].cell(3, 4).allBold());
    EXPECT_EQ(left.tables[1].text(3, 4), "C");
    EXPECT_EQ(back.tables[0].cell(1, 2).tables[0].text(3, 4), "B");
    EXPECT_TRUE(left.paragraphs[0].runs[0].bold);
}

TEST_F(DocumentWriter, NestedTableStartsAtTheWidthOfItsCell) {
    Document doc;
    docs::Table outer = doc.addTable(1, 2);
    outer.setColumnWidths({250, 100});
    docs::Table inner = doc.addTable(1, 4);
    const auto back = roundTrip(doc);
    const auto& nested = back.tables[0].cell(1, 1).tables.at(0);
    EXPECT_NEAR(nested.width(), 250 - 10.8, 0.1);   // the cell less its padding
    EXPECT_TRUE(inner.isValid());
}

TEST_F(DocumentWriter, PicturesAtNaturalSizeInCellsAndAfterText) {
    const QString logo = jpeg(120, 60, samples::Density::JfifDpi, 144, 144);
    Document doc;
    doc.type("Logo: ");
    EXPECT_TRUE(doc.insertPicture(logo));
    docs::Table t = doc.addTable(1, 3);
    doc.moveToCell(t, 1, 1);
    EXPECT_TRUE(doc.insertPicture(logo));
    doc.typeInCell(t, 1, 3, " ");
    EXPECT_TRUE(doc.insertPicture(logo));
    EXPECT_FALSE(doc.insertPicture(dir.filePath("no such logo.jpg")));
    const auto back = roundTrip(doc);
    const auto& p = back.paragraphs[0];
    ASSERT_EQ(p.runs.size(), 2u);
    EXPECT_EQ(p.runs[0].text, "Logo: ");
    EXPECT_TRUE(p.runs[1].picture);
    EXPECT_NEAR(p.runs[1].pictureWidth, 60, 0.01);   // 120 px at 144 dpi = 60 pt
    EXPECT_NEAR(p.runs[1].pictureHeight, 30, 0.01);
    EXPECT_EQ(back.tables[0].cell(1, 1).paragraphs[0].pictureCount(), 1);
    const auto& third = back.tables[0].cell(1, 3).paragraphs[0];
    ASSERT_EQ(third.runs.size(), 2u);   // the blank, the picture; the missing one left nothing
    EXPECT_EQ(third.runs[0].text, " ");
    EXPECT_TRUE(third.runs[1].picture);
    EXPECT_EQ(back.parts.filter("word/media/").size(), 1);   // one copy of the file
}

TEST_F(DocumentWriter, MissingOrUnreadablePictureLeavesThePlaceEmpty) {
    QFile notJpeg(dir.filePath("logo.jpg"));
    ASSERT_TRUE(notJpeg.open(QIODevice::WriteOnly));
    notJpeg.write("not a picture at all");
    notJpeg.close();
    Document doc;
    docs::Table t = doc.addTable(1, 1);
    EXPECT_FALSE(doc.insertPicture(dir.filePath("missing.jpg")));
    EXPECT_FALSE(doc.insertPicture(notJpeg.fileName()));
    doc.leaveTable(t);
    const auto back = roundTrip(doc);
    EXPECT_EQ(back.tables[0].cell(1, 1).paragraphs[0].runs.size(), 0u);
    EXPECT_EQ(back.parts.filter("word/media/").size(), 0);
}

TEST(JpegHeader, SizeAndResolutionFromTheHeader) {
    QTemporaryDir dir;
    struct Case {
        samples::Density density;
        int d1, d2;
        double dpiX, dpiY;
    };
    const Case cases[] = {
        {samples::Density::None, 0, 0, 96, 96},
        {samples::Density::JfifDpi, 300, 150, 300, 150},
        {samples::Density::JfifDotsPerCm, 100, 100, 254, 254},
        {samples::Density::ExifDpi, 72, 72, 72, 72},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = samples::writeJpeg(dir.filePath(QStringLiteral("%1.jpg").arg(++n)), 33, 21, c.density, c.d1, c.d2);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const auto info = docs::readJpegInfo(f.readAll());
        ASSERT_TRUE(info.has_value()) << n;
        EXPECT_EQ(info->width, 33);
        EXPECT_EQ(info->height, 21);
        EXPECT_DOUBLE_EQ(info->dpiX, c.dpiX) << n;
        EXPECT_DOUBLE_EQ(info->dpiY, c.dpiY) << n;
    }
    EXPECT_FALSE(docs::readJpegInfo(QByteArray("\xFF\xD8\xFF", 3)).has_value());
    EXPECT_FALSE(docs::readJpegInfo(QByteArray("GIF89a....")).has_value());
}

TEST_F(DocumentWriter, CellsThatDoNotExistAreSkipped) {
    Document doc;
    docs::Table t = doc.addTable(7, 5);
    EXPECT_FALSE(doc.typeInCell(t, 8, 5, "row 8"));
    EXPECT_FALSE(doc.moveToCell(t, 1, 6));
    EXPECT_FALSE(t.merge(0, 1, 1, 1));
    t.row(9).setBold(true);
    t.setColumnWidth(7, 40);
    doc.type("still in (1, 1)");   // the cursor stayed where it was
    docs::Table none = doc.addTable(0, 3);
    EXPECT_FALSE(none.isValid());
    none.row(1).setBold(true);
    EXPECT_FALSE(doc.moveToCell(none, 1, 1));
    EXPECT_FALSE(doc.leaveTable(none));
    const auto back = roundTrip(doc);
    EXPECT_EQ(back.tables[0].rowCount(), 7);
    EXPECT_EQ(back.tables[0].text(1, 1), "still in (1, 1)");
}

// Selecting a cell and setting a format applies to the whole cell, then the
// text typed after selecting it again carries that format (the printouts'
// way of formatting one cell).
TEST_F(DocumentWriter, FormatSetOnASelectedCellAppliesToTheCell) {
    Document doc;
    doc.setFontSize(10);
    docs::Table t = doc.addTable(1, 2);
    doc.typeInCell(t, 1, 1, "plain ");
    doc.moveToCell(t, 1, 2);
    doc.setBold(true);
    doc.setFontSize(12);
    doc.moveToCell(t, 1, 2);
    doc.type("NAME\r");
    doc.setFontSize(10);   // after typing: from the cursor on
    doc.type("address");
    doc.moveToCell(t, 1, 1);
    doc.setBold(true);     // the whole cell, the text already in it too
    doc.type("more");
    doc.leaveTable(t);
    doc.type("below");
    const auto back = roundTrip(doc);
    const auto& c2 = back.tables[0].cell(1, 2);
    EXPECT_EQ(c2.paragraphs[0].runs[0].size, 12);
    EXPECT_TRUE(c2.paragraphs[0].runs[0].bold);
    EXPECT_EQ(c2.paragraphs[1].runs[0].size, 10);
    EXPECT_TRUE(c2.paragraphs[1].runs[0].bold);
    EXPECT_TRUE(back.tables[0].cell(1, 1).allBold());
    EXPECT_EQ(back.tables[0].text(1, 1), "plain more");
    EXPECT_FALSE(firstTextRun(back.paragraphs[0]).bold);
    EXPECT_EQ(firstTextRun(back.paragraphs[0]).size, 10);
}

// A table added right below another one stays a table of its own.
TEST_F(DocumentWriter, LeavingAnEarlierTableInsertsBelowIt) {
    Document doc;
    docs::Table first = doc.addTable(1, 1);
    doc.leaveTable(first);
    docs::Table second = doc.addTable(1, 1);
    doc.leaveTable(second);
    doc.type("end");
    doc.leaveTable(first);
    doc.type("between");
    const auto back = roundTrip(doc);
    EXPECT_EQ(back.outline(), QStringList({"[table 1x1]", "between", "[table 1x1]", "end"}));
}

TEST_F(DocumentWriter, ManyPagesStayWellFormed) {
    const QString logo = jpeg(96, 96, samples::Density::None);
    const Document doc = samples::reportCards(3, logo);
    const auto back = roundTrip(doc);
    EXPECT_EQ(back.pageBreakCount(), 2);
    EXPECT_EQ(back.tables.size(), 3u * 11u);   // 7 tables and 4 bars a page
    const auto& marks = back.tables[7];
    EXPECT_EQ(marks.rowCount(), 13);
    EXPECT_EQ(marks.cell(1, 3).textDirection, "btLr");
    EXPECT_EQ(marks.text(1, 3), "FA-1\n[MM: 20]");
    EXPECT_NEAR(back.tables[0].cell(1, 1).paragraphs[0].runs[0].pictureWidth, 72, 0.01);   // 96 px at 96 dpi
}

// How word/document.xml of a written .docx is packed: its compression method,
// its size as text, and whether it reads back whole (libzip checks its
// checksum as it reads).
struct PackedPart {
    int method = -1;
    zip_uint64_t size = 0;
    bool readsWhole = false;
    std::string text;
};
PackedPart documentPart(const QString& docx, const char* part = "word/document.xml") {
    PackedPart p;
    zip_t* z = zip_open(QFile::encodeName(docx).constData(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    if (!z) return p;
    zip_stat_t st;
    if (zip_stat(z, part, 0, &st) == 0) {
        p.method = st.comp_method;
        p.size = st.size;
        if (zip_file_t* f = zip_fopen(z, part, 0)) {
            std::string text(st.size + 1, '\0');
            zip_int64_t got = 0, n = 0;
            while ((n = zip_fread(f, text.data() + got, text.size() - got)) > 0) got += n;
            p.readsWhole = n == 0 && zip_uint64_t(got) == st.size;
            p.text = text.substr(0, std::size_t(got));
            zip_fclose(f);
        }
    }
    zip_discard(z);
    return p;
}

// Text typed a piece at a time stands in document.xml as one text whose
// blanks are marked kept exactly when it begins or ends with one or holds
// two together, even where the two meet across pieces, and whose markup
// characters are escaped whichever piece brought them.
TEST_F(DocumentWriter, TextTypedInPiecesKeepsItsBlanksAndEscapes) {
    Document doc;
    const QStringList lines[] = {
        {"Roll ", " 5"},      // two blanks where the pieces meet
        {"Total", " "},       // a blank at the end
        {" ", "Grade"},       // a blank at the start
        {"A", "&B", "<C>"},   // markup in later pieces
        {"no ", "blanks"},    // one blank inside
        {"caf", "\u00e9 ", " x"},
        {"tab", "\t", "x"},
    };
    for (const QStringList& pieces : lines) {
        for (const QString& piece : pieces) doc.type(piece);
        doc.type("\r");
    }
    docs::Table t = doc.addTable(1, 2);
    doc.typeInCell(t, 1, 1, "A1");
    doc.type(" ");
    doc.type(" B2");
    doc.typeInCell(t, 1, 2, "\"q\"");
    doc.leaveTable(t);
    const QString path = dir.filePath("pieces.docx");
    ASSERT_TRUE(doc.save(path));
    const std::string xml = documentPart(path).text;
    for (const char* expected : {"<w:t xml:space=\"preserve\">Roll  5</w:t>", "<w:t xml:space=\"preserve\">Total </w:t>",
                                 "<w:t xml:space=\"preserve\"> Grade</w:t>", "<w:t>A&amp;B&lt;C&gt;</w:t>",
                                 "<w:t>no blanks</w:t>", "<w:t xml:space=\"preserve\">caf\u00e9  x</w:t>",
                                 "<w:t>tab</w:t><w:tab/><w:t>x</w:t>", "<w:t xml:space=\"preserve\">A1  B2</w:t>",
                                 "<w:t>&quot;q&quot;</w:t>"})
        EXPECT_NE(xml.find(expected), std::string::npos) << expected;
}

// Markup characters typed in one piece, between single blanks, are escaped
// in document.xml as in a text typed in pieces.
TEST_F(DocumentWriter, MarkupCharactersTypedInOnePieceAreEscaped) {
    Document doc;
    for (const char* line : {"A & B", "x < y > z", "say \"hi\""}) doc.type(QString(line) + "\r");
    const QString path = dir.filePath("one-piece.docx");
    ASSERT_TRUE(doc.save(path));
    const std::string xml = documentPart(path).text;
    for (const char* expected : {"<w:t>A &amp; B</w:t>", "<w:t>x &lt; y &gt; z</w:t>", "<w:t>say &quot;hi&quot;</w:t>"})
        EXPECT_NE(xml.find(expected), std::string::npos) << expected;
    const office::Document back = office::Document::read(path);
    EXPECT_EQ(back.paragraphs[0].text(), "A & B");
}

// Each cell carries the width of the grid columns it covers, not another
// column's: a word processor that lays the table out by its cells' widths
// draws it as designed.
TEST_F(DocumentWriter, EachCellCarriesTheWidthOfItsOwnGridColumns) {
    Document doc;
    docs::Table t = doc.addTable(3, 3);
    t.setColumnWidths({100, 300, 100});
    t.merge(3, 2, 3, 3);
    doc.leaveTable(t);
    const office::Document read = roundTrip(doc);
    const office::Table& back = read.tables.at(0);
    EXPECT_EQ(back.columnWidths, (std::vector<double>{100, 300, 100}));
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(back.cell(r, c).width, back.columnWidths[std::size_t(c - 1)]) << r << c;
    EXPECT_EQ(back.cell(3, 1).width, 100);
    EXPECT_EQ(back.cell(3, 2).width, 400);   // two columns merged
}

// Paragraphs share the style of their format: however many paragraphs there
// are, two formats give two paragraph styles of their own.
TEST_F(DocumentWriter, ManyParagraphsOfTwoFormatsGetTwoParagraphStyles) {
    Document doc;
    for (int i = 0; i < 300; ++i) {
        const bool heading = i % 3 == 0;
        doc.setFontSize(heading ? 14 : 10);
        doc.setBold(heading);
        doc.setAlignment(heading ? Align::Center : Align::Left);
        doc.type(QStringLiteral("Line %1\r").arg(i));
    }
    const QString path = dir.filePath("styles.docx");
    ASSERT_TRUE(doc.save(path));
    const std::string styles = documentPart(path, "word/styles.xml").text;
    ASSERT_FALSE(styles.empty());
    int own = 0;
    for (std::size_t at = styles.find("<w:style w:type=\"paragraph\" w:customStyle=\"1\""); at != std::string::npos;
         at = styles.find("<w:style w:type=\"paragraph\" w:customStyle=\"1\"", at + 1))
        ++own;
    EXPECT_EQ(own, 2);
    const office::Document back = office::Document::read(path);
    ASSERT_EQ(back.paragraphs.size(), 301u);
    EXPECT_EQ(firstTextRun(back.paragraphs[0]).size, 14);
    EXPECT_TRUE(firstTextRun(back.paragraphs[0]).bold);
    EXPECT_EQ(back.paragraphs[0].align, "center");
    EXPECT_EQ(firstTextRun(back.paragraphs[299]).size, 10);
    EXPECT_FALSE(firstTextRun(back.paragraphs[299]).bold);
    EXPECT_EQ(back.paragraphs[299].align, "left");
}

// A long document is deflated while it is written, piece by piece: it must
// come out whole, every card in its place, the last as the first.
TEST_F(DocumentWriter, ALongDocumentIsDeflatedWholeAndAShortOneStored) {
    const QString logo = jpeg(96, 96, samples::Density::None);
    const Document doc = samples::reportCards(40, logo);
    const QString path = dir.filePath("cards.docx");
    ASSERT_TRUE(doc.save(path));
    const PackedPart packed = documentPart(path);
    EXPECT_EQ(packed.method, ZIP_CM_DEFLATE);
    EXPECT_GT(packed.size, 1024u * 1024u);   // many pieces
    EXPECT_TRUE(packed.readsWhole);
    const auto back = office::Document::read(path);
    EXPECT_EQ(back.pageBreakCount(), 39);
    ASSERT_EQ(back.tables.size(), 40u * 11u);
    for (std::size_t t : {std::size_t(7), std::size_t(39 * 11 + 7)}) {
        EXPECT_EQ(back.tables[t].rowCount(), 13);
        EXPECT_EQ(back.tables[t].text(1, 3), "FA-1\n[MM: 20]");
    }

    // Text that hardly compresses outgrows the room the deflated part starts with.
    Document noise;
    QString expected;
    quint32 seed = 12345;
    for (int line = 0; line < 3000; ++line) {
        QString text;
        for (int i = 0; i < 400; ++i) {
            seed = seed * 1664525u + 1013904223u;
            text += QChar(u'!' + char16_t((seed >> 16) % 90));
        }
        noise.type(text + "\r");
        expected += (line ? "\n" : "") + text;
    }
    ASSERT_TRUE(noise.save(path));
    const PackedPart noisy = documentPart(path);
    EXPECT_EQ(noisy.method, ZIP_CM_DEFLATE);
    EXPECT_TRUE(noisy.readsWhole);
    EXPECT_GT(QFileInfo(path).size(), 1024 * 1024);
    EXPECT_EQ(office::Document::read(path).text(), expected + "\n");

    Document note;
    note.type(QStringLiteral("Only this"));
    ASSERT_TRUE(note.save(path));
    const PackedPart stored = documentPart(path);
    EXPECT_EQ(stored.method, ZIP_CM_STORE);
    EXPECT_TRUE(stored.readsWhole);
    EXPECT_EQ(office::Document::read(path).text(), QStringLiteral("Only this"));
}

// Printouts put the school's logo in one cell and the scheme's logo in
// another; the reader tells them apart by the picture each cell shows.
TEST_F(DocumentWriter, EachPictureShowsTheFileItWasInsertedFrom) {
    // Same pixel size and resolution: only the pictures' identity differs.
    const QString school = samples::writeJpeg(dir.filePath("School Logo.jpg"), 90, 90, samples::Density::JfifDpi, 96, 96);
    const QString cce = samples::writeJpeg(dir.filePath("CCE Logo.jpg"), 90, 90, samples::Density::None);
    ASSERT_NE(office::fileSha1(school), office::fileSha1(cce));
    Document doc;
    docs::Table t = doc.addTable(1, 3);
    doc.moveToCell(t, 1, 3);
    EXPECT_TRUE(doc.insertPicture(cce));
    doc.moveToCell(t, 1, 1);
    EXPECT_TRUE(doc.insertPicture(school));
    doc.moveToCell(t, 1, 2);
    EXPECT_TRUE(doc.insertPicture(school));
    const auto back = roundTrip(doc);
    const auto& row = back.tables[0];
    auto pictureIn = [&](int column) { return row.cell(1, column).paragraphs[0].runs.at(0); };
    EXPECT_EQ(pictureIn(1).pictureSha1, office::fileSha1(school));
    EXPECT_EQ(pictureIn(2).pictureSha1, office::fileSha1(school));
    EXPECT_EQ(pictureIn(3).pictureSha1, office::fileSha1(cce));
    EXPECT_EQ(pictureIn(1).pictureBytes, QFileInfo(school).size());
    EXPECT_EQ(pictureIn(1).picturePart, pictureIn(2).picturePart);   // one copy of the file
    EXPECT_NE(pictureIn(1).picturePart, pictureIn(3).picturePart);
    EXPECT_TRUE(back.parts.contains(pictureIn(3).picturePart));
    EXPECT_NEAR(pictureIn(1).pictureWidth, pictureIn(3).pictureWidth, 0.01);
}

// A cell hidden under a vertical merge is no cell of its own any more: a
// merge that starts inside a merged cell is refused, as moving into a hidden
// cell is, and leaves the table as it was; its text would vanish otherwise.
TEST_F(DocumentWriter, CellsHiddenUnderAVerticalMergeAreNotMergedAgain) {
    Document doc;
    docs::Table t = doc.addTable(3, 3);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) doc.typeInCell(t, r, c, QStringLiteral("%1%2").arg(r).arg(c));
    ASSERT_TRUE(t.merge(1, 1, 2, 1));   // (2, 1) is hidden now
    ASSERT_TRUE(t.merge(1, 3, 2, 3));   // and (2, 3)
    const int refused[][4] = {
        {2, 1, 2, 2},   // the hidden cell first
        {2, 2, 2, 3},   // the hidden cell last
        {2, 1, 2, 3},   // hidden cells at both ends
        {2, 1, 3, 1},   // down from a hidden cell
        {3, 1, 2, 1},   // the same, corners given the other way
        {2, 1, 3, 2},   // a block whose top row is partly hidden
        {2, 1, 2, 1},   // a hidden cell alone
    };
    for (const auto& b : refused) EXPECT_FALSE(t.merge(b[0], b[1], b[2], b[3])) << b[0] << b[1] << b[2] << b[3];
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(t.cellCount(r), 3) << r;
    doc.typeInCell(t, 3, 1, "!");
    auto back = roundTrip(doc);
    EXPECT_EQ(back.tables[0].text(1, 1), "11\n21");
    EXPECT_EQ(back.tables[0].text(2, 2), "22");
    EXPECT_EQ(back.tables[0].text(1, 3), "13\n23");
    EXPECT_EQ(back.tables[0].text(3, 1), "31!");
    EXPECT_EQ(back.tables[0].text(3, 2), "32");
    EXPECT_EQ(back.tables[0].rowSpan(1, 1), 2);

    // A block that holds the whole merged cell is merged as usual.
    EXPECT_TRUE(t.merge(1, 1, 2, 2));
    back = roundTrip(doc);
    EXPECT_EQ(back.tables[0].text(1, 1), "11\n21\n12\n22");
    EXPECT_EQ(back.tables[0].cell(1, 1).span, 2);
    EXPECT_EQ(back.tables[0].rowSpan(1, 1), 2);
}

// Standing in a cell that a merge fills, the cursor follows to the end of
// the merged content: what is typed next comes after all of it, also when
// the content begins with a nested table.
TEST_F(DocumentWriter, TypingAfterAMergeGoesToTheEndOfTheMergedCell) {
    struct Case {
        const char* name;
        const char* first;    // the cursor's cell (1, 1) holds this
        bool nested;          // the other cell holds a nested table first
        bool vertical;        // merged with (2, 1) instead of (1, 2)
        QStringList outline;  // of the merged cell after typing "!"
    };
    const Case cases[] = {
        {"across, cursor in the empty cell", "", false, false, {"a", "b!"}},
        {"down, cursor in the empty cell", "", false, true, {"a", "b!"}},
        {"across, cursor after text", "x", false, false, {"x", "a", "b!"}},
        {"down, cursor after text", "x", false, true, {"x", "a", "b!"}},
        {"nested table moved in first", "", true, false, {"[table 1x1]", "a", "b!"}},
        {"nested table moved down", "", true, true, {"[table 1x1]", "a", "b!"}},
    };
    for (const Case& c : cases) {
        Document doc;
        docs::Table t = doc.addTable(2, 2);
        const int row = c.vertical ? 2 : 1, column = c.vertical ? 1 : 2;
        doc.moveToCell(t, row, column);
        if (c.nested) {
            docs::Table inner = doc.addTable(1, 1);
            doc.type("in");
            doc.leaveTable(inner);
        }
        doc.type("a\rb");
        doc.moveToCell(t, 1, 1);
        doc.type(c.first);
        ASSERT_TRUE(t.merge(1, 1, row, column)) << c.name;
        doc.type("!");
        const auto back = roundTrip(doc);
        const auto& merged = back.tables[0].cell(1, 1);
        EXPECT_EQ(merged.outline(), c.outline) << c.name;
        if (c.nested) {
            EXPECT_EQ(merged.tables.at(0).text(1, 1), "in") << c.name;
        }
    }
}

// Every text that reaches the XML, font names included, is fit for it: a
// character XML forbids is left out, markup characters, tabs and line ends
// are escaped and come back as written.
TEST_F(DocumentWriter, FontNamesReachTheFileAsWellFormedXml) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Ta") + QChar(1) + QStringLiteral("homa"), "Tahoma"},
        {QStringLiteral("Arial") + QChar(0x1F) + QChar(0xFFFF) + QChar(0xFFFE) + QStringLiteral(" Black"), "Arial Black"},
        {"Font <b> & \"quoted\" 'x'", "Font <b> & \"quoted\" 'x'"},
        {"Tab\tand\nline\rend", "Tab\tand\nline\rend"},
        {"\u0915\u0943\u0924\u093f \U0001D400", "\u0915\u0943\u0924\u093f \U0001D400"},
    };
    Document doc;
    for (const auto& [name, written] : cases) {
        doc.setFontName(name);
        doc.type("x\r");
    }
    const auto back = roundTrip(doc);
    ASSERT_GE(back.paragraphs.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(firstTextRun(back.paragraphs[i]).font, cases[i].second) << i;
}

// A word or number the usual cell padding (5.4 pt a side) would leave no room
// for is broken inside ("100" over two lines in a 20-pt column); such a table
// gets narrow padding in every cell, and every column keeps its width.
TEST_F(DocumentWriter, TablesWhoseWordsDoNotFitTheUsualPaddingGetNarrowPadding) {
    struct Case {
        const char* what;
        std::vector<double> widths;
        QString text;
        double size;
        bool bold;
        double margin;
    };
    const std::vector<Case> cases{
        {"a three-digit mark in a 20-pt column", {20, 200}, "100", 10, false, 1.4},
        {"a decimal mark in a 20-pt column", {20, 200}, "8.5", 10, false, 1.4},
        {"a bold grade code in a 15-pt column", {15, 200}, "C1", 9, true, 1.4},
        {"a long word in a narrow column among wide ones", {300, 40}, "Percentage", 10, false, 1.4},
        {"short marks that fit the usual padding", {20, 200}, "9", 10, false, 5.4},
        {"words of a heading that fit between their blanks", {60, 200}, "All the FAs", 10, false, 5.4},
        {"a grade code in a wide column", {60, 200}, "A1", 12, true, 5.4},
    };
    for (const Case& c : cases) {
        Document doc;
        doc.setFontSize(c.size);
        doc.setBold(c.bold);
        docs::Table t = doc.addTable(2, 2);
        t.setColumnWidth(1, c.widths[0]).setColumnWidth(2, c.widths[1]);
        doc.typeInCell(t, 1, 2, "Heading");
        doc.typeInCell(t, 2, 1, c.text);
        const auto back = roundTrip(doc);
        ASSERT_EQ(back.tables.size(), 1u);
        EXPECT_EQ(back.tables[0].cellMarginLeft, c.margin) << c.what;
        EXPECT_EQ(back.tables[0].cellMarginRight, c.margin) << c.what;
        EXPECT_EQ(back.tables[0].columnWidths, c.widths) << c.what;
    }
}

TEST_F(DocumentWriter, EachTableDecidesItsPaddingOnItsOwn) {
    Document doc;
    doc.setFontSize(10);
    docs::Table outer = doc.addTable(1, 2);
    outer.setColumnWidths({250, 250});
    docs::Table narrow = doc.addTable(1, 3);   // nested in the outer table's first cell
    narrow.setColumnWidths({20, 20, 20});
    doc.typeInCell(narrow, 1, 2, "99.5");
    doc.leaveTable(narrow);
    doc.leaveTable(outer);
    docs::Table merged = doc.addTable(2, 3);
    merged.setColumnWidths({20, 20, 200});
    merged.merge(1, 1, 1, 2);   // "100" over 40 pt: room enough
    doc.typeInCell(merged, 1, 1, "100");
    doc.typeInCell(merged, 2, 3, "Term-1");
    doc.leaveTable(merged);
    docs::Table upward = doc.addTable(1, 2);
    upward.setColumnWidths({20, 200});
    upward.cell(1, 1).setTextUpward();
    doc.typeInCell(upward, 1, 1, "Overall Grade");   // reads upward: measured along the row's height
    const auto back = roundTrip(doc);
    ASSERT_EQ(back.tables.size(), 3u);
    EXPECT_EQ(back.tables[0].cellMarginLeft, 5.4);
    EXPECT_EQ(back.tables[0].cell(1, 1).tables.at(0).cellMarginLeft, 1.4);
    EXPECT_EQ(back.tables[1].cellMarginLeft, 5.4);
    EXPECT_EQ(back.tables[2].cellMarginLeft, 5.4);
}

TEST_F(DocumentWriter, SavingReplacesAnEarlierFileWholeAndAFailedSaveLeavesNoFile) {
    // A long document first, then a short one under the same name: the file
    // holds the short one only (no tail of the long one), read back whole.
    const QString path = dir.filePath("card.docx");
    Document longer;
    for (int i = 0; i < 2000; ++i) longer.type(QStringLiteral("Line %1 of the longer document\r").arg(i));
    ASSERT_TRUE(longer.save(path));
    const qint64 longSize = QFileInfo(path).size();
    Document shorter;
    shorter.type(QStringLiteral("Only this"));
    QString error;
    ASSERT_TRUE(shorter.save(path, &error)) << error.toStdString();
    EXPECT_LT(QFileInfo(path).size(), longSize);
    const office::Document back = office::Document::read(path);
    EXPECT_EQ(back.text(), QStringLiteral("Only this"));

    // A folder that does not exist: refused with a reason, nothing written.
    const QString nowhere = dir.filePath("no-such-folder/card.docx");
    error.clear();
    EXPECT_FALSE(shorter.save(nowhere, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}
