#pragma once
#include "docs/handover.h"

#include <QString>
#include <initializer_list>
#include <memory>

namespace docs {

// A word-processor document built the way a printout describes it: through an
// insertion point ("the cursor") that types text, adds tables, moves into
// cells and out below tables. Saved as .docx (WordprocessingML).
//
//   docs::Document doc;                          // A4 portrait, Tahoma 12
//   doc.setPaper(docs::Paper::A4);
//   doc.setMargins({.top = 50, .bottom = 30, .left = 50, .right = 50});
//   doc.setFontSize(14); doc.setBold(true); doc.setAlignment(docs::Align::Center);
//   doc.type(schoolName.toUpper() + "\r");       // "\r" ends the paragraph
//   doc.setFontSize(10); doc.setBold(false);
//   docs::Table t = doc.addTable(3, 4);          // cursor moves into cell (1, 1)
//   t.setColumnWidths({100, 200.5, 60, 60}).setStyle(docs::TableStyle::Grid).setRowsCentered();
//   t.row(1).shade(16763904).setBold(true);      // colour numbers are BGR: sky blue
//   t.merge(1, 1, 1, 3);                         // old cell (1, 4) is now (1, 2)
//   doc.typeInCell(t, 2, 2, "text");
//   doc.leaveTable(t);                           // paragraph below the table
//   doc.insertPicture(logoPath); doc.pageBreak();
//   doc.handOver("Report Card 9-A");             // to the user (see handover.h)
//
// Running format: font, size and bold set at the cursor stay in force for
// every later paragraph, page break and new table until changed. A new table
// gives all its cells the running format and the alignment of the cursor's
// paragraph. Moving into a cell takes up that cell's format; leaving a table
// takes up the format of the paragraph below it, which is the format that was
// running when the table was added (formats set inside cells stay there).
// Just after moveToCell() the whole cell counts as selected: a format set then
// applies to all the cell's content; typing or inserting collapses it to the
// cursor. Text typed into a cell follows what the cell already holds.
//
// The cursor always stands at the end of its paragraph. Paragraphs have no
// space before or after and single line spacing. Cells, rows and columns are
// counted from 1. Operations on a cell or table that does not exist do
// nothing (and return false where they return a bool).
enum class Paper { A4, Legal };               // 595.3 x 841.9 pt, 612 x 1008 pt
enum class Orientation { Portrait, Landscape };
enum class Align { Left, Center };
enum class TableStyle { None, Grid };         // Grid: "Table Grid", single borders
// How a new table is sized before its columns get widths: Fixed (the default
// table: the text width divided evenly, widths kept as set), Window (fitted to
// the window first; the widths set afterwards are kept) and Contents (cells
// grow with their contents, as an automatic-fit table does).
enum class TableFit { Fixed, Window, Contents };

struct Margins {
    double top = 72, bottom = 72, left = 72, right = 72;   // points
};

class Document;
namespace detail { struct Impl; }

// Format settings on a set of cells of one table (a row, a column, one cell or
// the whole table); each returns the range so settings can be chained.
class CellRange {
public:
    CellRange& setBold(bool bold);
    CellRange& setFontSize(double points);
    CellRange& setAlignment(Align align);        // paragraph alignment
    CellRange& shade(long bgrColour);            // background, BGR colour number
    CellRange& setHeight(double points);         // exact height of the rows touched
    // Text reads bottom to top. A row of automatic height grows to hold its
    // longest upward line (it is written with that as its least height).
    CellRange& setTextUpward(bool upward = true);
    CellRange& setVerticalCenter(bool center = true);

private:
    friend class Table;
    enum class Kind { Row, Column, Cell, All };
    CellRange(detail::Impl* d, int table, Kind kind, int a, int b)
        : d_(d), table_(table), kind_(kind), a_(a), b_(b) {}
    template <class F> void forEachCell(F f);
    detail::Impl* d_;
    int table_;
    Kind kind_;
    int a_, b_;
};

// A table of a document: a light handle, like a pointer; copies (const ones
// too) change the same table.
class Table {
public:
    Table() = default;
    bool isValid() const { return d_ != nullptr && id_ >= 0; }

    const Table& setColumnWidth(int column, double points) const;
    const Table& setColumnWidths(std::initializer_list<double> points) const;   // column 1 first
    const Table& setStyle(TableStyle style) const;
    const Table& setRowsCentered(bool centered = true) const;   // rows centred between the margins
    // Scales the columns so the table spans the width between the margins (or
    // the cell that holds it).
    const Table& fitToWindow() const;

    // Merges the block of cells from (row1, col1) to (row2, col2), addressed as
    // they are numbered now: after merging cells 1 to 3 of a row, the cell that
    // was 4 is 2. Vertical merges keep the numbering of the rows below. The
    // merged cell holds the contents of the merged cells that had any, in
    // reading order; a cursor standing in one of the cells moves to the end
    // of it. False (and nothing changed) when the cells do not make a
    // rectangle, or when the block starts in a cell hidden under a vertical
    // merge (a merged cell that begins above the block).
    bool merge(int row1, int col1, int row2, int col2) const;

    CellRange row(int row) const;
    CellRange column(int column) const;   // the cells that cover this grid column
    CellRange cell(int row, int column) const;
    CellRange all() const;

    int rowCount() const;
    int columnCount() const;        // grid columns, as created
    int cellCount(int row) const;   // cells of a row, as numbered after merges

private:
    friend class Document;
    Table(detail::Impl* d, int id) : d_(d), id_(id) {}
    detail::Impl* d_ = nullptr;
    int id_ = -1;
};

class Document {
public:
    Document();
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Page set-up; the text width for new tables is taken from it.
    void setPaper(Paper paper);
    void setOrientation(Orientation orientation);
    void setMargins(const Margins& margins);
    void setMargins(double all) { setMargins(Margins{all, all, all, all}); }

    // The font of all text typed without another font name: "Tahoma" in a
    // new document. Empty names no font at all, so that text is in the font
    // the word processor gives a new document by default.
    void setDefaultFontName(const QString& name);

    // Running format at the cursor. An empty font name stands for the default
    // font only where that names no font; elsewhere it changes nothing.
    void setFontName(const QString& name);
    void setFontSize(double points);     // halves allowed (10.5); 3 for spacer lines
    void setBold(bool bold);
    void setAlignment(Align align);      // the cursor's paragraph and those typed after it

    // Types text at the cursor. Character 13 ("\r"), a line feed or "\r\n"
    // ends the paragraph; blanks are kept as typed.
    void type(const QString& text);
    void enter(int times = 1);           // paragraph ends, like typing "\r"
    // Text typed after the break starts the next page. The break takes no
    // line of the page it ends, wherever it stands (between items, before a
    // table, at the end), and the empty lines right before it show nothing
    // and are left out of the saved document. A break typed inside a table
    // cell stays there as it is. A document ending with a break ends on the
    // empty page it opens.
    void pageBreak();
    // Inserts a JPEG picture inline at its natural size (its pixel size at the
    // resolution its header states, 96 dpi when it states none). A file that is
    // missing or not a JPEG leaves the place empty and returns false.
    bool insertPicture(const QString& jpegFile);

    // Adds a table at the cursor (inside a cell this nests it) and moves the
    // cursor into its cell (1, 1); typed text in the cursor's paragraph stays
    // above it, and a table right below another gets an empty paragraph
    // between them so the two stay apart. Columns start at an even share of
    // the width available. Rows and columns must be at least 1, else an
    // invalid table is returned.
    Table addTable(int rows, int columns, TableFit fit = TableFit::Fixed);
    // Moves the cursor into a cell; false for a cell that does not exist or
    // is hidden under a vertical merge (the cursor then stays where it was).
    bool moveToCell(const Table& table, int row, int column);
    bool typeInCell(const Table& table, int row, int column, const QString& text);
    // Moves the cursor to the paragraph directly below the table.
    bool leaveTable(const Table& table);

    // Writes the .docx file; on failure returns false with a reason in *error.
    bool save(const QString& path, QString* error = nullptr) const;
    // Writes the document under a name made from `description` and opens it
    // for the user (see HandOver).
    HandOverResult handOver(const QString& description) const;

private:
    std::unique_ptr<detail::Impl> d_;
};

} // namespace docs
