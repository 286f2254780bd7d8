#pragma once
// Reads a produced .docx or .xlsx back, so that tests assert on its content
// (texts, sizes, bold, tables, merges, shading, cells) rather than on bytes.
// Sizes are in points; colours are "RRGGBB"; rows and columns count from 1.
#include <QString>
#include <QStringList>
#include <map>
#include <ostream>
#include <vector>

// Lets test failures print texts readably.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace office {

struct Run {
    QString text;
    double size = 0;            // points
    bool bold = false;
    QString font;               // empty: the document default
    bool pageBreak = false;
    bool picture = false;
    double pictureWidth = 0, pictureHeight = 0;   // points
    // Which picture it shows: the package part its relationship leads to
    // ("word/media/image1.jpeg"), that part's size and the SHA-1 of its bytes
    // (lower-case hex, comparable with fileSha1() of the file inserted).
    QString picturePart;
    qint64 pictureBytes = 0;
    QString pictureSha1;
};

struct Paragraph {
    std::vector<Run> runs;
    QString align = QStringLiteral("left");
    double markSize = 0;        // the paragraph mark's size (an empty line's height)
    bool markBold = false;
    // The paragraph starts on a new page (w:pageBreakBefore): a page break
    // before its first run, counted as one by hasPageBreak() and the counts.
    bool pageBreakBefore = false;
    // The exact line height the paragraph sets itself (w:spacing with
    // w:lineRule "exact"), in points; 0 where it sets none.
    double exactLineHeight = 0;
    QString text() const;       // the runs' texts joined
    bool hasPageBreak() const;  // a page break run, or a page break before it
    int pictureCount() const;
};

struct Table;

// What a body or a cell holds: paragraphs and tables, in order.
struct Content {
    struct Item {
        bool table = false;
        int index = 0;          // into paragraphs or tables
    };
    std::vector<Paragraph> paragraphs;
    std::vector<Table> tables;
    std::vector<Item> order;
    QString text() const;       // the paragraphs' texts joined by "\n"
    // One line per paragraph ("text") or table ("[table RxC]"), in order.
    QStringList outline() const;
};

struct Cell : Content {
    int span = 1;               // grid columns covered
    QString vmerge;             // "", "restart" or "continue"
    QString fill;               // "00CCFF", or empty
    QString textDirection;      // "btLr" reads bottom to top
    QString vAlign;             // "center", or empty
    double width = 0;
    bool allBold() const;       // every text run is bold (and there is one)
};

struct Row {
    std::vector<Cell> cells;
    double height = 0;
    QString heightRule;         // "exact", "atLeast" or empty
};

struct Table {
    std::vector<double> columnWidths;
    std::vector<Row> rows;
    QString style;              // "TableGrid" or empty
    bool borders = false;       // single borders drawn (by the table or its style)
    QString align;              // "center" or empty
    QString layout;             // "fixed" or empty
    // The left and right margin inside every cell, as the table's own
    // properties or else its style set it (0 when neither does).
    double cellMarginLeft = 0, cellMarginRight = 0;
    int rowCount() const { return int(rows.size()); }
    double width() const;
    // The cell as a word processor numbers it (after merges). Throws
    // std::out_of_range when there is none.
    const Cell& cell(int row, int column) const;
    QString text(int row, int column) const { return cell(row, column).text(); }
    int gridColumn(int row, int column) const;   // first grid column covered, from 1
    int rowSpan(int row, int column) const;      // rows covered by a vertical merge
};

// Lower-case hex SHA-1 of a file's bytes; throws std::runtime_error when
// it cannot be read.
QString fileSha1(const QString& path);

// Reading fails (std::runtime_error) on a package a word processor or
// spreadsheet would refuse or show damaged: XML that is not well formed or
// holds a character XML 1.0 forbids (raw or as a reference), or a picture
// whose relationship does not lead to a part of the package.
struct Document : Content {
    double pageWidth = 0, pageHeight = 0;
    bool landscape = false;
    double marginTop = 0, marginBottom = 0, marginLeft = 0, marginRight = 0;
    double defaultSize = 0;
    QString defaultFont;
    QStringList parts;          // every part of the package
    // Throws std::runtime_error when the file cannot be read.
    static Document read(const QString& path);
    int pageBreakCount() const;  // page break runs and paragraphs that start a page
    // Whether nothing but empty paragraphs follows the body's last page
    // break (a run, or an empty paragraph that starts a new page): the
    // document ends on the empty page that break opens.
    bool endsWithPageBreak() const;
};

struct SheetCell {
    bool hasValue = false;
    bool isNumber = false;
    double number = 0;
    // The text as the spreadsheet shows it ("_xHHHH_" sequences decoded), or
    // the number as written.
    QString text;
    bool bold = false;
    double size = 11;
    QString hAlign, vAlign;     // "center", "left"... empty for general/bottom
    QString fill;               // "RRGGBB", or empty
    int rotation = 0;
};

struct Sheet {
    std::map<std::pair<int, int>, SheetCell> cells;
    QStringList merges;                    // "A1:N1"
    std::map<int, double> columnWidths;    // characters
    std::map<int, SheetCell> columnFormats;
    std::map<int, double> rowHeights;      // points
    int sheetCount = 0;
    bool hasFormula = false;
    // Print set-up: "landscape" / "portrait" (empty when not set), whether the
    // sheet is shrunk to a number of pages, those pages across and down (0:
    // as many as needed), and the rows repeated on every page ("$1:$2").
    QString orientation;
    bool fitToPage = false;
    int fitToWidth = 1, fitToHeight = 1;
    QString printTitles;

    const SheetCell* cell(int row, int column) const;
    const SheetCell* cell(const QString& address) const;
    // Throws std::runtime_error when the file cannot be read.
    static Sheet read(const QString& path);
};

} // namespace office
