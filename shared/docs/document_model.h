#pragma once
// The document's inner model, shared by the cursor operations and the .docx
// serialiser. Not part of the public interface.
#include "docs/document.h"

#include <QByteArray>
#include <cstdint>
#include <string>
#include <vector>

namespace docs::detail {

constexpr double kCellPadding = 5.4;   // points left and right inside a cell
constexpr double kNarrowCellPadding = 1.4;   // the same in tables of narrow columns

struct CharFormat {
    std::uint16_t halfPoints = 24;   // 12 pt
    std::uint8_t font = 0;           // index into Impl::fonts; 0 is "Tahoma"
    bool bold = false;
    bool operator==(const CharFormat&) const = default;
};

enum class RunKind : std::uint8_t { Text, PageBreak, Picture };

struct Run {
    RunKind kind = RunKind::Text;
    CharFormat format;
    int picture = -1;    // index into Impl::pictures
    std::string text;    // UTF-8; '\t' is a tab, '\v' a line break
};

struct Paragraph {
    Align align = Align::Left;
    CharFormat mark;     // format of the paragraph mark: what typing here uses
    std::vector<Run> runs;
};

// One element of a body or cell: a paragraph, or a table when table >= 0.
struct Block {
    int table = -1;
    Paragraph para;
};

enum class VMerge : std::uint8_t { None, Restart, Continue };

struct Cell {
    std::vector<Block> blocks;   // always ends with a paragraph
    int span = 1;                // grid columns covered
    VMerge vmerge = VMerge::None;
    bool upward = false;
    bool vcenter = false;
    std::int32_t fill = -1;      // RGB, or -1 for none
    int table = -1, row = -1;    // where the cell stands (row from 0)
};

struct Row {
    std::vector<int> cells;      // indices into Impl::cells, in order
    double height = 0;           // exact height in points; 0 = automatic
};

struct TableData {
    int container = -1;          // -1: the body; else the cell that holds it
    std::vector<double> widths;  // grid column widths in points
    std::vector<Row> rows;
    TableStyle style = TableStyle::None;
    TableFit fit = TableFit::Fixed;
    bool centered = false;
};

struct Picture {
    int media = -1;
    double widthPt = 0, heightPt = 0;
};

struct Media {
    QString path;
    QByteArray bytes;
};

struct Cursor {
    int container = -1;          // -1: the body; else a cell index
    int block = 0;               // the paragraph, within the container's blocks
    bool cellSelected = false;   // just moved into a cell: formats apply to all of it
};

struct Impl {
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    Margins margins;
    std::vector<QString> fonts{QStringLiteral("Tahoma")};

    std::vector<Block> body;
    std::vector<Cell> cells;
    std::vector<TableData> tables;
    std::vector<Picture> pictures;
    std::vector<Media> media;
    Cursor cursor;

    Impl();
    std::vector<Block>& blocks(int container) {
        return container < 0 ? body : cells[container].blocks;
    }
    Paragraph& cursorParagraph() { return blocks(cursor.container)[cursor.block].para; }
    double pageWidth() const;
    double pageHeight() const;
    double availableWidth(int container) const;
    int cellAt(int table, int row, int column) const;   // -1 when absent
    int gridStart(int table, int row, int index) const;
};

// Applies `f` to every paragraph of a cell, nested tables included.
template <class F> void forEachParagraph(Impl& d, int cell, F&& f) {
    for (Block& b : d.cells[cell].blocks) {
        if (b.table < 0) {
            f(b.para);
            continue;
        }
        for (Row& r : d.tables[b.table].rows)
            for (int c : r.cells) forEachParagraph(d, c, f);
    }
}

// Serialises to .docx (docx_writer.cpp).
bool writeDocx(const Impl& d, const QString& path, QString* error);

} // namespace docs::detail
