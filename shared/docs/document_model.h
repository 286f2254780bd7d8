#pragma once
// The document's inner model, shared by the cursor operations and the .docx
// serialiser. Not part of the public interface.
#include "docs/document.h"

#include <QByteArray>
#include <cstdint>
#include <memory_resource>
#include <new>
#include <string>
#include <vector>

namespace docs::detail {

constexpr double kCellPadding = 5.4;   // points left and right inside a cell
constexpr double kNarrowCellPadding = 1.4;   // the same in tables of narrow columns

// The paragraphs, runs, cells, rows and tables of a document take their
// memory from the document's own arena (Impl::arena), given back whole when
// the document goes: a class's cards are tens of thousands of small pieces,
// and allocating and freeing each on its own cost a tenth of the printing.
// Each type below takes the arena from the container it is made in.
using Allocator = std::pmr::polymorphic_allocator<std::byte>;

// Where the documents' arenas take their chunks from: chunks given back are
// kept (up to a bound) for the next document, which asks for the same sizes,
// so a run of printouts does not fault fresh pages in for every document.
// Shared by every thread.
std::pmr::memory_resource* arenaChunks();

struct CharFormat {
    std::uint16_t halfPoints = 24;   // 12 pt
    std::uint8_t font = 0;           // index into Impl::fonts; 0 is the document's default
    bool bold = false;
    bool operator==(const CharFormat&) const = default;
};

enum class RunKind : std::uint8_t { Text, PageBreak, Picture };

struct Run {
    using allocator_type = Allocator;
    RunKind kind = RunKind::Text;
    CharFormat format;
    // The text is known to be printable ASCII without markup characters,
    // tabs, line breaks or two blanks together: it stands in document.xml
    // as it is. False when not known.
    bool bare = false;
    int picture = -1;    // index into Impl::pictures
    std::pmr::string text;   // UTF-8; '\t' is a tab, '\v' a line break

    explicit Run(const allocator_type& a = {}) : text(a) {}
    Run(const Run& o, const allocator_type& a)
        : kind(o.kind), format(o.format), bare(o.bare), picture(o.picture), text(o.text, a) {}
    Run(Run&& o, const allocator_type& a)
        : kind(o.kind), format(o.format), bare(o.bare), picture(o.picture), text(std::move(o.text), a) {}
    Run(const Run&) = default;
    Run(Run&&) noexcept = default;
    Run& operator=(const Run&) = default;
    Run& operator=(Run&&) = default;
};

struct Paragraph {
    using allocator_type = Allocator;
    Align align = Align::Left;
    CharFormat mark;     // format of the paragraph mark: what typing here uses
    std::pmr::vector<Run> runs;

    explicit Paragraph(const allocator_type& a = {}) : runs(a) {}
    Paragraph(const Paragraph& o, const allocator_type& a) : align(o.align), mark(o.mark), runs(o.runs, a) {}
    Paragraph(Paragraph&& o, const allocator_type& a) : align(o.align), mark(o.mark), runs(std::move(o.runs), a) {}
    Paragraph(const Paragraph&) = default;
    Paragraph(Paragraph&&) noexcept = default;
    Paragraph& operator=(const Paragraph&) = default;
    Paragraph& operator=(Paragraph&&) = default;
};

// One element of a body or cell: a paragraph, or a table when table >= 0.
struct Block {
    using allocator_type = Allocator;
    int table = -1;
    Paragraph para;

    explicit Block(const allocator_type& a = {}) : para(a) {}
    Block(const Block& o, const allocator_type& a) : table(o.table), para(o.para, a) {}
    Block(Block&& o, const allocator_type& a) : table(o.table), para(std::move(o.para), a) {}
    Block(const Block&) = default;
    Block(Block&&) noexcept = default;
    Block& operator=(const Block&) = default;
    Block& operator=(Block&&) = default;
};

enum class VMerge : std::uint8_t { None, Restart, Continue };

struct Cell {
    using allocator_type = Allocator;
    std::pmr::vector<Block> blocks;   // always ends with a paragraph
    int span = 1;                // grid columns covered
    VMerge vmerge = VMerge::None;
    bool upward = false;
    bool vcenter = false;
    std::int32_t fill = -1;      // RGB, or -1 for none
    int table = -1, row = -1;    // where the cell stands (row from 0)

    explicit Cell(const allocator_type& a = {}) : blocks(a) {}
    Cell(const Cell& o, const allocator_type& a) : blocks(o.blocks, a) { copyScalars(o); }
    Cell(Cell&& o, const allocator_type& a) : blocks(std::move(o.blocks), a) { copyScalars(o); }
    Cell(const Cell&) = default;
    Cell(Cell&&) noexcept = default;
    Cell& operator=(const Cell&) = default;
    Cell& operator=(Cell&&) = default;

private:
    void copyScalars(const Cell& o) {
        span = o.span;
        vmerge = o.vmerge;
        upward = o.upward;
        vcenter = o.vcenter;
        fill = o.fill;
        table = o.table;
        row = o.row;
    }
};

struct Row {
    using allocator_type = Allocator;
    std::pmr::vector<int> cells;      // indices into Impl::cells, in order
    double height = 0;           // exact height in points; 0 = automatic

    explicit Row(const allocator_type& a = {}) : cells(a) {}
    Row(const Row& o, const allocator_type& a) : cells(o.cells, a), height(o.height) {}
    Row(Row&& o, const allocator_type& a) : cells(std::move(o.cells), a), height(o.height) {}
    Row(const Row&) = default;
    Row(Row&&) noexcept = default;
    Row& operator=(const Row&) = default;
    Row& operator=(Row&&) = default;
};

struct TableData {
    using allocator_type = Allocator;
    int container = -1;          // -1: the body; else the cell that holds it
    std::pmr::vector<double> widths;  // grid column widths in points
    std::pmr::vector<Row> rows;
    TableStyle style = TableStyle::None;
    TableFit fit = TableFit::Fixed;
    bool centered = false;

    explicit TableData(const allocator_type& a = {}) : widths(a), rows(a) {}
    TableData(const TableData& o, const allocator_type& a)
        : container(o.container), widths(o.widths, a), rows(o.rows, a), style(o.style), fit(o.fit),
          centered(o.centered) {}
    TableData(TableData&& o, const allocator_type& a)
        : container(o.container), widths(std::move(o.widths), a), rows(std::move(o.rows), a), style(o.style),
          fit(o.fit), centered(o.centered) {}
    TableData(const TableData&) = default;
    TableData(TableData&&) noexcept = default;
    TableData& operator=(const TableData&) = default;
    TableData& operator=(TableData&&) = default;
};

struct Picture {
    int media = -1;
    double widthPt = 0, heightPt = 0;
};

struct Media {
    QString path;
    QByteArray bytes;
    double widthPt = 0, heightPt = 0;   // natural size, from the JPEG header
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
    std::vector<QString> fonts{QStringLiteral("Tahoma")};   // the first is the default; empty names none

    // The body, cells and tables live in the arena with everything in them,
    // and are never taken apart piece by piece: the arena gives all their
    // memory back at once when the document goes (they hold nothing else).
    std::pmr::monotonic_buffer_resource arena{std::size_t(64) * 1024, arenaChunks()};
    std::pmr::vector<Block>& body = inArena<std::pmr::vector<Block>>();
    std::pmr::vector<Cell>& cells = inArena<std::pmr::vector<Cell>>();
    std::pmr::vector<TableData>& tables = inArena<std::pmr::vector<TableData>>();
    std::vector<Picture> pictures;
    std::vector<Media> media;
    Cursor cursor;

    Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    std::pmr::vector<Block>& blocks(int container) {
        return container < 0 ? body : cells[container].blocks;
    }
    Paragraph& cursorParagraph() { return blocks(cursor.container)[cursor.block].para; }
    double pageWidth() const;
    double pageHeight() const;
    double availableWidth(int container) const;
    int cellAt(int table, int row, int column) const;   // -1 when absent
    int gridStart(int table, int row, int index) const;

private:
    template <class T> T& inArena() { return *new (arena.allocate(sizeof(T), alignof(T))) T(&arena); }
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
