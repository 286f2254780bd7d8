#include "docs/document.h"

#include "docs/document_model.h"
#include "docs/jpeg_info.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <new>

namespace docs {
namespace detail {

namespace {

class ChunkCache final : public std::pmr::memory_resource {
    static constexpr std::size_t kKept = std::size_t(64) << 20;   // bytes kept at most

    struct Chunk {
        void* p;
        std::size_t bytes, alignment;
    };
    std::mutex mutex_;
    std::vector<Chunk> free_;
    std::size_t kept_ = 0;

    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        {
            const std::lock_guard lock(mutex_);
            for (auto it = free_.begin(); it != free_.end(); ++it) {
                if (it->bytes == bytes && it->alignment == alignment) {
                    void* p = it->p;
                    kept_ -= bytes;
                    free_.erase(it);
                    return p;
                }
            }
        }
        return ::operator new(bytes, std::align_val_t(alignment));
    }

    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
        {
            const std::lock_guard lock(mutex_);
            if (kept_ + bytes <= kKept) {
                free_.push_back({p, bytes, alignment});
                kept_ += bytes;
                return;
            }
        }
        ::operator delete(p, bytes, std::align_val_t(alignment));
    }

    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

} // namespace

std::pmr::memory_resource* arenaChunks() {
    // Never destroyed: a document may go after the program's statics.
    static ChunkCache* const chunks = new ChunkCache;
    return chunks;
}

Impl::Impl() {
    body.emplace_back();
}

double Impl::pageWidth() const {
    const double w = paper == Paper::A4 ? 595.3 : 612.0;
    const double h = paper == Paper::A4 ? 841.9 : 1008.0;
    return orientation == Orientation::Portrait ? w : h;
}

double Impl::pageHeight() const {
    const double w = paper == Paper::A4 ? 595.3 : 612.0;
    const double h = paper == Paper::A4 ? 841.9 : 1008.0;
    return orientation == Orientation::Portrait ? h : w;
}

// The width a new table in `container` is spread over: the text width of the
// page, or the inside of the cell.
double Impl::availableWidth(int container) const {
    if (container < 0) return std::max(1.0, pageWidth() - margins.left - margins.right);
    const Cell& cell = cells[container];
    const TableData& t = tables[cell.table];
    int g = 0;
    for (int c : t.rows[cell.row].cells) {
        if (c == container) break;
        g += cells[c].span;
    }
    double w = 0;
    for (int i = g; i < g + cell.span && i < int(t.widths.size()); ++i) w += t.widths[i];
    return std::max(1.0, w - 2 * kCellPadding);
}

int Impl::cellAt(int table, int row, int column) const {
    if (table < 0 || table >= int(tables.size())) return -1;
    const TableData& t = tables[table];
    if (row < 1 || row > int(t.rows.size())) return -1;
    const Row& r = t.rows[row - 1];
    if (column < 1 || column > int(r.cells.size())) return -1;
    return r.cells[column - 1];
}

int Impl::gridStart(int table, int row, int index) const {
    const Row& r = tables[table].rows[row - 1];
    int g = 0;
    for (int i = 0; i < index - 1; ++i) g += cells[r.cells[i]].span;
    return g;
}

namespace {

std::uint16_t toHalfPoints(double points) {
    const double hp = std::round(points * 2);
    return std::uint16_t(std::clamp(hp, 2.0, 3276.0));
}

void applyFormat(Paragraph& p, const auto& change) {
    change(p.mark);
    for (Run& r : p.runs) change(r.format);
}

bool cellIsEmpty(const Cell& c) {
    for (const Block& b : c.blocks)
        if (b.table >= 0 || !b.para.runs.empty()) return false;
    return true;
}

} // namespace
} // namespace detail

using namespace detail;

// ---------------------------------------------------------------- Document

Document::Document() : d_(std::make_unique<Impl>()) {}
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

void Document::setPaper(Paper paper) { d_->paper = paper; }
void Document::setOrientation(Orientation orientation) { d_->orientation = orientation; }
void Document::setMargins(const Margins& margins) { d_->margins = margins; }

namespace {

// Applies a character-format change at the cursor: to the whole cell when it
// is selected, else to the paragraph mark the cursor stands on (which is what
// typing there uses).
template <class F> void changeAtCursor(Impl& d, F change) {
    if (d.cursor.cellSelected && d.cursor.container >= 0)
        forEachParagraph(d, d.cursor.container, [&](Paragraph& p) { applyFormat(p, change); });
    else
        change(d.cursorParagraph().mark);
}

} // namespace

void Document::setDefaultFontName(const QString& name) { d_->fonts.front() = name; }

void Document::setFontName(const QString& name) {
    auto it = std::find(d_->fonts.begin(), d_->fonts.end(), name);
    if (it == d_->fonts.end()) {
        if (d_->fonts.size() >= 255 || name.isEmpty()) return;
        d_->fonts.push_back(name);
        it = d_->fonts.end() - 1;
    }
    const auto index = std::uint8_t(it - d_->fonts.begin());
    changeAtCursor(*d_, [index](CharFormat& f) { f.font = index; });
}

void Document::setFontSize(double points) {
    if (!(points > 0)) return;
    const auto hp = toHalfPoints(points);
    changeAtCursor(*d_, [hp](CharFormat& f) { f.halfPoints = hp; });
}

void Document::setBold(bool bold) {
    changeAtCursor(*d_, [bold](CharFormat& f) { f.bold = bold; });
}

void Document::setAlignment(Align align) {
    if (d_->cursor.cellSelected && d_->cursor.container >= 0)
        forEachParagraph(*d_, d_->cursor.container, [align](Paragraph& p) { p.align = align; });
    else
        d_->cursorParagraph().align = align;
}

namespace {

// Appends text as UTF-8 straight to a run's text (printouts type thousands
// of short texts; a conversion buffer for each cost more than the encoding).
// Surrogates come in whole pairs here: type() leaves out any half alone.
template <class String> void appendUtf8(String& out, QStringView text) {
    // At most three bytes for each UTF-16 unit (a pair of two gives four).
    const std::size_t at = out.size();
    out.resize(at + 3 * std::size_t(text.size()));
    char* o = out.data() + at;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t c = text[i].unicode();
        if (c < 0x80) {
            *o++ = char(c);
        } else if (c < 0x800) {
            *o++ = char(0xC0 | (c >> 6));
            *o++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t u = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
            *o++ = char(0xF0 | (u >> 18));
            *o++ = char(0x80 | ((u >> 12) & 0x3F));
            *o++ = char(0x80 | ((u >> 6) & 0x3F));
            *o++ = char(0x80 | (u & 0x3F));
        } else {
            *o++ = char(0xE0 | (c >> 12));
            *o++ = char(0x80 | ((c >> 6) & 0x3F));
            *o++ = char(0x80 | (c & 0x3F));
        }
    }
    out.resize(std::size_t(o - out.data()));
}

// The run that typing at the cursor adds to: the paragraph's last run when
// it is text in the format of the paragraph mark, else a new run.
Run& typingRun(Impl& d) {
    Paragraph& p = d.cursorParagraph();
    if (!p.runs.empty() && p.runs.back().kind == RunKind::Text && p.runs.back().format == p.mark)
        return p.runs.back();
    Run& r = p.runs.emplace_back();
    r.format = p.mark;
    r.bare = true;   // nothing in it yet
    return r;
}

// What typing the text up to `stop` needs: whether it is ASCII (it goes
// across byte for byte) and bare (see Run::bare; two blanks across the join
// with the run's text are checked apart). `stop` is the first character that
// does not stand in the text as it is: a paragraph end, a control character
// or half a surrogate pair alone, which a document cannot hold, or U+FFFE,
// U+FFFF; the size of the text when there is none.
struct Typed {
    bool ascii = true, bare = true;
    qsizetype stop = 0;
};

// What each ASCII character asks of typing: 1 keeps a text from being bare
// (tab, line break, markup characters), 2 stops the stretch (paragraph ends
// and the control characters left out).
constexpr std::array<std::uint8_t, 128> kAsciiMarks = [] {
    std::array<std::uint8_t, 128> marks{};
    for (int c = 0; c < 0x20; ++c) marks[c] = 2;
    marks['\t'] = marks['\v'] = 1;
    marks['&'] = marks['<'] = marks['>'] = marks['"'] = 1;
    return marks;
}();

// Looks at every character of the stretch once; when `bytes` is given (room
// for the whole text) an ASCII stretch's bytes are left there.
Typed classify(QStringView text, char* bytes) {
    Typed t;
    unsigned marks = 0;
    bool twoBlanks = false;
    char16_t before = 0;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            const unsigned m = kAsciiMarks[u];
            if (m & 2) break;
            marks |= m;
            twoBlanks |= u == u' ' && before == u' ';
            if (bytes) bytes[i] = char(u);
        } else {
            t.ascii = false;
            marks |= 1;
            if (u == 0xFFFE || u == 0xFFFF || QChar::isLowSurrogate(u)) break;
            if (QChar::isHighSurrogate(u)) {
                if (i + 1 == text.size() || !text[i + 1].isLowSurrogate()) break;
                ++i;   // the pair stands whole
            }
        }
        before = u;
    }
    t.stop = i;
    t.bare = !(marks & 1) && !twoBlanks;
    return t;
}

// Adds a stretch without paragraph ends or characters left out to the run
// typing goes to; `bytes` holds the stretch's ASCII bytes when classify()
// left them.
void addTyped(Impl& d, QStringView text, const Typed& t, const char* bytes = nullptr) {
    if (text.isEmpty()) return;
    Run& r = typingRun(d);
    r.bare = r.bare && t.bare && !(!r.text.empty() && r.text.back() == ' ' && text.front() == u' ');
    if (!t.ascii) {
        appendUtf8(r.text, text);
    } else if (bytes) {
        r.text.append(bytes, std::size_t(text.size()));
    } else {
        const std::size_t at = r.text.size();
        r.text.resize(at + std::size_t(text.size()));
        std::transform(text.begin(), text.end(), r.text.begin() + qsizetype(at),
                       [](QChar c) { return char(c.unicode()); });
    }
}

void newParagraph(Impl& d) {
    std::pmr::vector<Block>& blocks = d.blocks(d.cursor.container);
    const Align align = blocks[d.cursor.block].para.align;
    const CharFormat mark = blocks[d.cursor.block].para.mark;
    Block& b = *blocks.emplace(blocks.begin() + d.cursor.block + 1);
    b.para.align = align;
    b.para.mark = mark;
    ++d.cursor.block;
}

} // namespace

void Document::type(const QString& text) {
    d_->cursor.cellSelected = false;
    // A stretch of characters that stand in a document as they are goes to
    // UTF-8 whole (most texts a printout types are one such stretch);
    // paragraph ends split them, and characters a document cannot hold are
    // left out.
    QStringView rest(text);
    char bytes[256];
    for (;;) {
        char* room = rest.size() <= qsizetype(sizeof bytes) ? bytes : nullptr;
        const Typed t = classify(rest, room);
        addTyped(*d_, rest.first(t.stop), t, room);
        if (t.stop == rest.size()) return;
        qsizetype next = t.stop + 1;
        if (const char16_t ch = rest[t.stop].unicode(); ch == u'\r' || ch == u'\n') {
            if (ch == u'\r' && next < rest.size() && rest[next] == u'\n') ++next;
            newParagraph(*d_);
        }
        rest = rest.sliced(next);
    }
}

void Document::enter(int times) {
    d_->cursor.cellSelected = false;
    for (int i = 0; i < times; ++i) newParagraph(*d_);
}

void Document::pageBreak() {
    d_->cursor.cellSelected = false;
    Paragraph& p = d_->cursorParagraph();
    Run& r = p.runs.emplace_back();
    r.kind = RunKind::PageBreak;
    r.format = p.mark;
}

bool Document::insertPicture(const QString& jpegFile) {
    d_->cursor.cellSelected = false;
    const QString path = QFileInfo(jpegFile).absoluteFilePath();
    int media = -1;
    for (int i = 0; i < int(d_->media.size()); ++i)
        if (d_->media[i].path == path) media = i;
    if (media < 0) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return false;
        Media m;
        m.path = path;
        m.bytes = f.readAll();
        const auto info = readJpegInfo(m.bytes);
        if (!info) return false;
        m.widthPt = info->width * 72.0 / info->dpiX;
        m.heightPt = info->height * 72.0 / info->dpiY;
        d_->media.push_back(std::move(m));
        media = int(d_->media.size()) - 1;
    }
    Picture pic;
    pic.media = media;
    pic.widthPt = d_->media[media].widthPt;
    pic.heightPt = d_->media[media].heightPt;
    d_->pictures.push_back(pic);

    Paragraph& p = d_->cursorParagraph();
    Run& r = p.runs.emplace_back();
    r.kind = RunKind::Picture;
    r.format = p.mark;
    r.picture = int(d_->pictures.size()) - 1;
    return true;
}

Table Document::addTable(int rows, int columns, TableFit fit) {
    if (rows < 1 || columns < 1 || rows > 32767 || columns > 1000) return {};
    Impl& d = *d_;
    d.cursor.cellSelected = false;
    // The table goes before an empty paragraph, which stays below it; typed
    // text in the cursor's paragraph stays above it.
    if (!d.cursorParagraph().runs.empty()) newParagraph(d);
    // Two tables with nothing between them would be read as one table; an
    // empty paragraph keeps them apart.
    if (std::pmr::vector<Block>& blocks = d.blocks(d.cursor.container);
        d.cursor.block > 0 && blocks[d.cursor.block - 1].table >= 0) {
        const Align align = blocks[d.cursor.block].para.align;
        const CharFormat mark = blocks[d.cursor.block].para.mark;
        Block& separator = *blocks.emplace(blocks.begin() + d.cursor.block);
        separator.para.align = align;
        separator.para.mark = mark;
        ++d.cursor.block;
    }

    const int container = d.cursor.container;
    const Align align = d.cursorParagraph().align;
    const CharFormat mark = d.cursorParagraph().mark;
    const int id = int(d.tables.size());
    const double width = d.availableWidth(container) / columns;

    TableData& t = d.tables.emplace_back();
    t.container = container;
    t.fit = fit;
    t.widths.assign(columns, width);
    t.rows.resize(rows);
    for (int ri = 0; ri < rows; ++ri) {
        Row& r = t.rows[ri];
        r.cells.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            Cell& cell = d.cells.emplace_back();
            cell.table = id;
            cell.row = ri;
            Paragraph& p = cell.blocks.emplace_back().para;
            p.align = align;
            p.mark = mark;
            r.cells.push_back(int(d.cells.size()) - 1);
        }
    }

    std::pmr::vector<Block>& blocks = d.blocks(container);
    blocks.emplace(blocks.begin() + d.cursor.block)->table = id;
    d.cursor = Cursor{d.tables[id].rows[0].cells[0], 0, false};
    return Table(d_.get(), id);
}

bool Document::moveToCell(const Table& table, int row, int column) {
    if (table.d_ != d_.get()) return false;
    const int cell = d_->cellAt(table.id_, row, column);
    if (cell < 0 || d_->cells[cell].vmerge == VMerge::Continue) return false;
    d_->cursor = Cursor{cell, int(d_->cells[cell].blocks.size()) - 1, true};
    return true;
}

bool Document::typeInCell(const Table& table, int row, int column, const QString& text) {
    if (!moveToCell(table, row, column)) return false;
    type(text);
    return true;
}

bool Document::leaveTable(const Table& table) {
    if (table.d_ != d_.get() || !table.isValid()) return false;
    const int container = d_->tables[table.id_].container;
    const std::pmr::vector<Block>& blocks = d_->blocks(container);
    for (int i = int(blocks.size()) - 1; i >= 0; --i) {
        if (blocks[i].table == table.id_) {
            d_->cursor = Cursor{container, i + 1, false};
            return true;
        }
    }
    return false;
}

bool Document::save(const QString& path, QString* error) const {
    return writeDocx(*d_, path, error);
}

HandOverResult Document::handOver(const QString& description) const {
    return HandOver::deliver(description, QStringLiteral("docx"),
                             [this](const QString& path, QString* error) { return save(path, error); });
}

// ---------------------------------------------------------------- Table

const Table& Table::setColumnWidth(int column, double points) const {
    if (!isValid() || !(points > 0)) return *this;
    auto& widths = d_->tables[id_].widths;
    if (column >= 1 && column <= int(widths.size())) widths[column - 1] = std::min(points, 1584.0);
    return *this;
}

const Table& Table::setColumnWidths(std::initializer_list<double> points) const {
    int column = 1;
    for (double w : points) setColumnWidth(column++, w);
    return *this;
}

const Table& Table::setStyle(TableStyle style) const {
    if (isValid()) d_->tables[id_].style = style;
    return *this;
}

const Table& Table::setRowsCentered(bool centered) const {
    if (isValid()) d_->tables[id_].centered = centered;
    return *this;
}

const Table& Table::fitToWindow() const {
    if (!isValid()) return *this;
    TableData& t = d_->tables[id_];
    double sum = 0;
    for (double w : t.widths) sum += w;
    const double target = d_->availableWidth(t.container);
    if (sum > 0)
        for (double& w : t.widths) w = w * target / sum;
    return *this;
}

int Table::rowCount() const { return isValid() ? int(d_->tables[id_].rows.size()) : 0; }
int Table::columnCount() const { return isValid() ? int(d_->tables[id_].widths.size()) : 0; }
int Table::cellCount(int row) const {
    if (!isValid() || row < 1 || row > rowCount()) return 0;
    return int(d_->tables[id_].rows[row - 1].cells.size());
}

namespace {

// Moves the content of cell `from` into cell `to` (appended; replacing it
// when `to` holds nothing). An empty `from` gives nothing.
void moveContent(Impl& d, int from, int to) {
    Cell& src = d.cells[from];
    if (cellIsEmpty(src)) return;
    Cell& dst = d.cells[to];
    const Align align = src.blocks.front().para.align;
    const CharFormat mark = src.blocks.front().para.mark;
    if (cellIsEmpty(dst))
        dst.blocks = std::move(src.blocks);
    else
        for (Block& b : src.blocks) dst.blocks.push_back(std::move(b));
    for (const Block& b : dst.blocks)
        if (b.table >= 0) d.tables[b.table].container = to;
    src.blocks.clear();
    Paragraph& empty = src.blocks.emplace_back().para;
    empty.align = align;
    empty.mark = mark;
}

} // namespace

bool Table::merge(int row1, int col1, int row2, int col2) const {
    if (!isValid()) return false;
    Impl& d = *d_;
    const int a = d.cellAt(id_, row1, col1);
    const int b = d.cellAt(id_, row2, col2);
    if (a < 0 || b < 0) return false;
    const int gA = d.gridStart(id_, row1, col1), gB = d.gridStart(id_, row2, col2);
    const int gmin = std::min(gA, gB);
    const int gmax = std::max(gA + d.cells[a].span, gB + d.cells[b].span) - 1;
    const int rmin = std::min(row1, row2), rmax = std::max(row1, row2);

    // Each row of the block must have cells starting at gmin and ending at gmax.
    struct Span { int first, last; };
    std::vector<Span> spans;
    bool cursorInBlock = false;
    for (int r = rmin; r <= rmax; ++r) {
        const Row& row = d.tables[id_].rows[r - 1];
        int g = 0, first = -1, last = -1;
        for (int i = 0; i < int(row.cells.size()); ++i) {
            const int span = d.cells[row.cells[i]].span;
            if (g == gmin) first = i;
            if (g + span - 1 == gmax) last = i;
            g += span;
        }
        if (first < 0 || last < first) return false;
        spans.push_back({first, last});
        for (int i = first; i <= last; ++i) {
            // A cell of the top row hidden under a vertical merge belongs to a
            // merged cell that starts above the block: merging it would move
            // text into a cell nobody sees.
            if (r == rmin && d.cells[row.cells[i]].vmerge == VMerge::Continue) return false;
            if (d.cursor.container == row.cells[i]) cursorInBlock = true;
        }
    }

    for (int r = rmin; r <= rmax; ++r) {
        Row& row = d.tables[id_].rows[r - 1];
        const Span s = spans[r - rmin];
        const int target = row.cells[s.first];
        for (int i = s.first + 1; i <= s.last; ++i) {
            const int c = row.cells[i];
            moveContent(d, c, target);
            d.cells[target].span += d.cells[c].span;
        }
        row.cells.erase(row.cells.begin() + s.first + 1, row.cells.begin() + s.last + 1);
    }
    const int top = d.tables[id_].rows[rmin - 1].cells[spans[0].first];
    if (rmax > rmin) {
        if (d.cells[top].vmerge == VMerge::None) d.cells[top].vmerge = VMerge::Restart;
        for (int r = rmin + 1; r <= rmax; ++r) {
            const int c = d.tables[id_].rows[r - 1].cells[spans[r - rmin].first];
            moveContent(d, c, top);
            d.cells[c].vmerge = VMerge::Continue;
        }
    }
    // A cursor in any of the merged cells follows to the end of the merged
    // content, as typing there would continue after it; the merged cell stays
    // selected only when the cursor had selected that very cell.
    if (cursorInBlock)
        d.cursor = Cursor{top, int(d.cells[top].blocks.size()) - 1, d.cursor.cellSelected && d.cursor.container == top};
    return true;
}

CellRange Table::row(int row) const { return CellRange(d_, id_, CellRange::Kind::Row, row, 0); }
CellRange Table::column(int column) const { return CellRange(d_, id_, CellRange::Kind::Column, column, 0); }
CellRange Table::cell(int row, int column) const { return CellRange(d_, id_, CellRange::Kind::Cell, row, column); }
CellRange Table::all() const { return CellRange(d_, id_, CellRange::Kind::All, 0, 0); }

// ---------------------------------------------------------------- CellRange

template <class F> void CellRange::forEachCell(F f) {
    if (!d_ || table_ < 0) return;
    TableData& t = d_->tables[table_];
    for (int r = 1; r <= int(t.rows.size()); ++r) {
        if ((kind_ == Kind::Row || kind_ == Kind::Cell) && r != a_) continue;
        Row& row = t.rows[r - 1];
        int g = 0;
        for (int i = 1; i <= int(row.cells.size()); ++i) {
            const int c = row.cells[i - 1];
            const int span = d_->cells[c].span;
            const bool take = kind_ == Kind::All || kind_ == Kind::Row
                              || (kind_ == Kind::Cell && i == b_)
                              || (kind_ == Kind::Column && a_ - 1 >= g && a_ - 1 < g + span);
            if (take) f(row, c);
            g += span;
        }
    }
}

CellRange& CellRange::setBold(bool bold) {
    forEachCell([&](Row&, int c) {
        forEachParagraph(*d_, c, [&](Paragraph& p) { applyFormat(p, [bold](CharFormat& f) { f.bold = bold; }); });
    });
    return *this;
}

CellRange& CellRange::setFontSize(double points) {
    if (!(points > 0)) return *this;
    const auto hp = toHalfPoints(points);
    forEachCell([&](Row&, int c) {
        forEachParagraph(*d_, c, [&](Paragraph& p) { applyFormat(p, [hp](CharFormat& f) { f.halfPoints = hp; }); });
    });
    return *this;
}

CellRange& CellRange::setAlignment(Align align) {
    forEachCell([&](Row&, int c) { forEachParagraph(*d_, c, [&](Paragraph& p) { p.align = align; }); });
    return *this;
}

CellRange& CellRange::shade(long bgrColour) {
    const long v = bgrColour & 0xFFFFFF;
    const std::int32_t rgb = std::int32_t(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF));
    forEachCell([&](Row&, int c) { d_->cells[c].fill = rgb; });
    return *this;
}

CellRange& CellRange::setHeight(double points) {
    if (!(points >= 0)) return *this;
    forEachCell([&](Row& r, int) { r.height = std::min(points, 1584.0); });
    return *this;
}

CellRange& CellRange::setTextUpward(bool upward) {
    forEachCell([&](Row&, int c) { d_->cells[c].upward = upward; });
    return *this;
}

CellRange& CellRange::setVerticalCenter(bool center) {
    forEachCell([&](Row&, int c) { d_->cells[c].vcenter = center; });
    return *this;
}

} // namespace docs
