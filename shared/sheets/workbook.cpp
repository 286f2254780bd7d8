/*
 * Holds a one-sheet workbook in memory and writes it as an xlsx file through libxlsxwriter. A
 * Workbook owns a Book, and the Range objects it gives out point into that Book and change its
 * cells, columns, row heights and merged blocks, so a Range must not be used once its workbook is
 * gone. Rows and columns count from 1 here; save() turns them into the library's zero-based ones.
 * Setters touch only the Book, and save() translates it as a whole without changing it.
 */
#include "sheets/workbook.h"

#include <xlsxwriter.h>

#include <QFile>
#include <QLocale>
#include <QtDebug>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

namespace sheets {
namespace detail {

constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
constexpr qsizetype kMaxText = 32767;   // the most a cell can hold

// The defaults must match the library's own default format, since save() writes a Format equal to
// Format{} as no format at all and skips a size of 11.
struct Format {
    bool bold = false;
    double size = 11;
    HAlign h = HAlign::General;
    VAlign v = VAlign::Bottom;
    long fill = -1;   // RGB, -1 for none
    int rotation = 0;
    // Both comparisons go through this key. A field missing from it would make save() take two
    // different formats for one.
    auto key() const { return std::tie(bold, size, h, v, fill, rotation); }
    bool operator<(const Format& o) const { return key() < o.key(); }
    bool operator==(const Format& o) const { return key() == o.key(); }
};

struct CellData {
    Value value;
    Format format;
};

struct Column {
    double width = -1;   // -1: the sheet's default
    Format format;
};

// Both corners belong to the block, so A1:B2 and B2:C3 overlap in B2, while A1:B2 and C1:D2 do
// not.
struct Area {
    int r1, c1, r2, c2;
    bool overlaps(const Area& o) const { return r1 <= o.r2 && o.r1 <= r2 && c1 <= o.c2 && o.c1 <= c2; }
    bool contains(int r, int c) const { return r >= r1 && r <= r2 && c >= c1 && c <= c2; }
};

struct Book {
    // Keyed by row, then column, so the map runs row by row; turnedTextHeight() needs that order
    // to walk a single row.
    std::map<std::pair<int, int>, CellData> cells;
    std::map<int, Column> columns;
    std::map<int, double> rowHeights;
    std::vector<Area> merges;
    bool landscape = false;
    int pagesWide = 0;
    int repeatFirst = 0, repeatLast = 0;   // 1-based rows; 0: none

    // The cell, made when first touched with its column's format.
    CellData& cell(int r, int c) {
        // An existing cell is left alone, so the column's format is copied once, at creation.
        // Later changes to the column reach the cell through Range::format().
        auto [it, added] = cells.try_emplace({r, c});
        if (added) {
            auto col = columns.find(c);
            if (col != columns.end()) it->second.format = col->second.format;
        }
        return it->second;
    }
    // A cell hidden under a merged block (any but the block's first cell).
    bool hidden(int r, int c) const {
        // The first block found settles the answer, because merge() keeps the blocks from
        // overlapping.
        for (const Area& a : merges)
            if (a.contains(r, c)) return !(r == a.r1 && c == a.c1);
        return false;
    }
};

} // namespace detail

using detail::Book;
using detail::Format;

// ------------------------------------------------------------------ helpers

QString columnName(int column) {
    // Base 26 without a zero digit, hence the minus one on each turn: 50 gives remainder 23, X,
    // then 49 / 26 = 1 gives A, so AX. A column of 0 or less gives an empty text.
    QString name;
    while (column > 0) {
        const int rem = (column - 1) % 26;
        name.prepend(QChar(u'A' + rem));
        column = (column - 1) / 26;
    }
    return name;
}

int columnNumber(const QString& letters) {
    // Three letters reach past the last column, XFD, and keep n far from overflowing. AX gives 1 *
    // 26 + 24 = 50; XFE would be 16385 and gives 0.
    if (letters.isEmpty() || letters.size() > 3) return 0;
    int n = 0;
    for (QChar ch : letters) {
        const char16_t u = ch.toUpper().unicode();
        if (u < u'A' || u > u'Z') return 0;
        n = n * 26 + (u - u'A' + 1);
    }
    return n <= detail::kMaxColumns ? n : 0;
}

namespace {

// "AX100" -> row 100, column 50; "AX" -> column only (row 0); "$A$1" allowed.
bool parseCell(QString s, int& row, int& col) {
    s.remove(u'$');
    qsizetype i = 0;
    while (i < s.size() && s[i].isLetter()) ++i;
    col = columnNumber(s.left(i));
    if (col == 0) return false;
    if (i == s.size()) {
        row = 0;
        return true;
    }
    bool ok = false;
    row = s.mid(i).toInt(&ok);
    // The digit test is needed because toInt() also accepts a sign or leading blanks, which would
    // let "A+5" through as A5.
    return ok && row >= 1 && row <= detail::kMaxRows && s[i].isDigit();
}

bool validBlock(int r1, int c1, int r2, int c2) {
    return r1 >= 1 && c1 >= 1 && r2 >= r1 && c2 >= c1 && r2 <= detail::kMaxRows && c2 <= detail::kMaxColumns;
}

bool hexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A text as a cell stores it so that the spreadsheet shows it as given. The
// spreadsheet reads "_xHHHH_" as the character with that code, so the
// underscore that begins such a sequence is stored as "_x005F_". Characters
// XML cannot hold at all (U+FFFE, U+FFFF, a lone half of a pair) are left
// out, and so is the character 0, which would end the text handed to the
// library there ("before\0after" is stored as "beforeafter", as documents
// store it); the library writes the other control characters as such
// sequences itself.
QByteArray storedText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        // The length test covers the read of text[i + 6]. Only the underscore is replaced and the
        // rest follows on later turns, so "_x0041_" is stored as "_x005F_x0041_".
        if (ch == u'_' && i + 6 < text.size() && (text[i + 1] == u'x' || text[i + 1] == u'X') && hexDigit(text[i + 2])
            && hexDigit(text[i + 3]) && hexDigit(text[i + 4]) && hexDigit(text[i + 5]) && text[i + 6] == u'_') {
            out += QLatin1String("_x005F_");
        } else if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += ch;
            // Steps over the low half as well; met alone on the next turn, it would be dropped.
            out += text[++i];
        } else if (!ch.isSurrogate() && ch.unicode() != 0 && ch.unicode() != 0xFFFE && ch.unicode() != 0xFFFF) {
            out += ch;
        }
    }
    return out.toUtf8();
}

} // namespace

double Value::number() const {
    if (type_ == Type::Number) return number_;
    // The whole text must be a number, blanks around it aside: " 93.6 " gives 93.6, "12 marks"
    // gives 0.
    if (type_ == Type::Text) {
        bool ok = false;
        const double v = text_.trimmed().toDouble(&ok);
        return ok ? v : 0;
    }
    return 0;
}

QString Value::text() const {
    // The fewest digits that read back as the same double, so 0.1 prints as 0.1. Very large or
    // very small numbers may come out with an exponent.
    if (type_ == Type::Number) return QString::number(number_, 'g', QLocale::FloatingPointShortest);
    return text_;
}

// ------------------------------------------------------------------ Range

template <class F> Range& Range::format(F change) {
    if (!d_) return *this;
    // Whole columns change the columns' own formats, which later cells copy, and the cells already
    // there, without making new ones. A block, below, makes each cell it covers, so that empty
    // cells carry the format too.
    if (columns_) {
        for (int c = c1_; c <= c2_; ++c) change(d_->columns[c].format);
        for (auto& [pos, cell] : d_->cells)
            if (pos.second >= c1_ && pos.second <= c2_) change(cell.format);
        return *this;
    }
    for (int r = r1_; r <= r2_; ++r)
        for (int c = c1_; c <= c2_; ++c) change(d_->cell(r, c).format);
    return *this;
}

Range& Range::merge() {
    if (!d_ || columns_ || (r1_ == r2_ && c1_ == c2_)) return *this;
    const detail::Area area{r1_, c1_, r2_, c2_};
    // A new block replaces the older ones it touches, even in part. Spreadsheets reject a file
    // with overlapping merged blocks, and hidden() relies on their being apart.
    std::erase_if(d_->merges, [&](const detail::Area& a) { return a.overlaps(area); });
    d_->merges.push_back(area);
    // As in a spreadsheet, a merged block keeps only its first cell's value.
    for (auto& [pos, cell] : d_->cells)
        if (area.contains(pos.first, pos.second) && pos != std::pair{r1_, c1_}) cell.value = Value();
    return *this;
}

Range& Range::setValue(const QString& text) {
    if (!d_ || columns_) return *this;
    // Longer text is cut, not refused. Each cell of the block gets the same text, except those
    // covered by a merged block; an empty text clears the value but leaves the cell and its
    // format.
    const QString kept = text.left(detail::kMaxText);
    for (int r = r1_; r <= r2_; ++r)
        for (int c = c1_; c <= c2_; ++c)
            if (!d_->hidden(r, c)) d_->cell(r, c).value = kept.isEmpty() ? Value() : Value(kept);
    return *this;
}

Range& Range::setValue(double number) {
    if (!d_ || columns_) return *this;
    // The cells keep the value they had.
    if (!std::isfinite(number)) return *this;   // a sheet cannot hold it
    for (int r = r1_; r <= r2_; ++r)
        for (int c = c1_; c <= c2_; ++c)
            if (!d_->hidden(r, c)) d_->cell(r, c).value = Value(number);
    return *this;
}

Range& Range::setStoredValue(const QVariant& value) {
    if (value.isNull()) return setValue(QString());
    // The stored type decides, not the look of the value: the text "007" stays text and keeps its
    // zeros, while an integer 7 becomes a number. A bool is not listed and so is written as the
    // text true or false.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double:
        return setValue(value.toDouble());
    default:
        return setValue(value.toString());
    }
}

Range& Range::setBold(bool bold) {
    return format([bold](Format& f) { f.bold = bold; });
}

Range& Range::setFontSize(double points) {
    // Written as a negated range test so that NaN, which fails every comparison, is ignored as
    // well.
    if (!(points >= 1 && points <= 409)) return *this;
    return format([points](Format& f) { f.size = points; });
}

Range& Range::setHorizontalAlignment(HAlign align) {
    return format([align](Format& f) { f.h = align; });
}

Range& Range::setVerticalAlignment(VAlign align) {
    return format([align](Format& f) { f.v = align; });
}

Range& Range::setFillColor(long bgrColour) {
    // Keeps 24 bits and swaps the red and blue bytes: 255, pure red in BGR, becomes 0xFF0000. The
    // mask turns -1 into white, so it does not mean "no fill" here as it does in Format.
    const long v = bgrColour & 0xFFFFFF;
    const long rgb = ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
    return format([rgb](Format& f) { f.fill = rgb; });
}

Range& Range::setRotation(int degrees) {
    if (degrees < -90 || degrees > 90) return *this;
    return format([degrees](Format& f) { f.rotation = degrees; });
}

Range& Range::setColumnWidth(double characters) {
    if (!d_ || !(characters >= 0 && characters <= 255)) return *this;
    // A width belongs to the whole column, so a block such as B2:C3 sets it for all of B and C.
    for (int c = c1_; c <= c2_; ++c) d_->columns[c].width = characters;
    return *this;
}

Range& Range::setRowHeight(double points) {
    // Whole columns are refused: they span 1048576 rows, and each would get an entry in
    // rowHeights.
    if (!d_ || columns_ || !(points >= 0 && points <= 409)) return *this;
    for (int r = r1_; r <= r2_; ++r) d_->rowHeights[r] = points;
    return *this;
}

// ------------------------------------------------------------------ Workbook

Workbook::Workbook() : d_(std::make_unique<Book>()) {}
// Defined here because the unique_ptr needs the complete Book to delete it.
Workbook::~Workbook() = default;
// Moving passes on the pointer and leaves the Book where it is, so Ranges taken earlier still
// point to it.
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;

Range Workbook::range(int row1, int column1, int row2, int column2) {
    // The corners must come in order, top left first; the overload taking an address sorts them
    // before it calls this one.
    if (!validBlock(row1, column1, row2, column2)) {
        qWarning("sheets: no such range (%d, %d)-(%d, %d)", row1, column1, row2, column2);
        return {};
    }
    return Range(d_.get(), row1, column1, row2, column2, false);
}

Range Workbook::cell(int row, int column) { return range(row, column, row, column); }

Range Workbook::columns(int first, int last) {
    if (!validBlock(1, first, 1, last)) return {};
    return Range(d_.get(), 1, first, detail::kMaxRows, last, true);
}

Range Workbook::range(const QString& address) {
    const QStringList parts = address.trimmed().split(u':');
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    bool ok = parts.size() <= 2 && parseCell(parts.front(), r1, c1);
    if (ok) {
        if (parts.size() == 2) ok = parseCell(parts.back(), r2, c2);
        else { r2 = r1; c2 = c1; }
    }
    // "B:D" means whole columns. A lone "B", or a mix such as "A1:B", leaves a row at 0 and is
    // refused below.
    if (ok && r1 == 0 && r2 == 0 && parts.size() == 2) return columns(std::min(c1, c2), std::max(c1, c2));
    if (!ok || r1 == 0 || r2 == 0) {
        qWarning("sheets: not a cell address: %s", qPrintable(address));
        return {};
    }
    return range(std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2));
}

Range Workbook::columns(const QString& address) {
    const QStringList parts = address.trimmed().split(u':');
    int r = 0, c1 = 0, c2 = 0;
    // With a single part, front and back are the same, so "B" means B to B. Row numbers are
    // checked but not used: "A1:C5" gives columns A to C.
    if (parts.size() > 2 || !parseCell(parts.front(), r, c1) || !parseCell(parts.back(), r, c2)) {
        qWarning("sheets: not a column address: %s", qPrintable(address));
        return {};
    }
    return columns(std::min(c1, c2), std::max(c1, c2));
}

Value Workbook::value(int row, int column) const {
    // Uses find() and not Book::cell(), so that reading a value does not create the cell.
    auto it = d_->cells.find({row, column});
    return it == d_->cells.end() ? Value() : it->second.value;
}

Value Workbook::value(const QString& cell) const {
    int r = 0, c = 0;
    if (!parseCell(cell, r, c) || r == 0) return {};
    return value(r, c);
}

Workbook& Workbook::setLandscape(bool landscape) {
    d_->landscape = landscape;
    return *this;
}

Workbook& Workbook::fitToPagesWide(int pagesWide) {
    // 0 switches the fitting off, and a negative count is taken as 0.
    d_->pagesWide = std::max(0, pagesWide);
    return *this;
}

Workbook& Workbook::repeatRowsOnEveryPage(int first, int last) {
    if (first >= 1 && last >= first) {
        d_->repeatFirst = first;
        d_->repeatLast = last;
    } else {
        // An impossible pair of rows clears the setting, so (0, 0) turns repetition off.
        d_->repeatFirst = d_->repeatLast = 0;
    }
    return *this;
}

namespace {

// The height a row needs for its turned texts: a spreadsheet gives a row of
// no set height the height of one line, and text turned upward then runs out
// of its cell into the rows above. Measured from the characters at their
// sizes (a character averages under 0.6 em, bold a little more), with room
// for the cell's padding; 0 when the row holds no turned text.
double turnedTextHeight(const Book& d, int row) {
    constexpr double kPadding = 6;
    double least = 0;
    // Columns start at 1, so a search from column 0 lands on the row's first cell.
    for (auto it = d.cells.lower_bound({row, 0}); it != d.cells.end() && it->first.first == row; ++it) {
        const detail::CellData& cell = it->second;
        if (cell.format.rotation == 0 || !cell.value.isText() || d.hidden(row, it->first.second)) continue;
        // Text in a block merged over several rows has their height as well, so it does not
        // stretch this one. A block merged only sideways still counts.
        bool spansRows = false;
        for (const detail::Area& a : d.merges)
            if (a.r1 == row && a.c1 == it->first.second && a.r2 > a.r1) spansRows = true;
        if (spansRows) continue;
        // Turned lines stand side by side, so the longest one alone sets the height.
        double longest = 0;
        for (const QString& line : cell.value.text().split(u'\n'))
            longest = std::max(longest, double(line.size()));
        const double em = cell.format.size * (cell.format.bold ? 0.65 : 0.6);
        const double turned = std::abs(std::sin(cell.format.rotation * std::numbers::pi / 180));
        // The tallest need in the row wins. Twenty regular characters at size 10, turned by 90
        // degrees, need 20 * 6 * 1 + 6 = 126 points.
        least = std::max(least, std::ceil(longest * em * turned + kPadding));
    }
    return least;
}

// The heights of the rows as set, and the rows of no set height that hold
// turned text made tall enough for it.
std::map<int, double> rowHeightsToWrite(const Book& d) {
    std::map<int, double> heights = d.rowHeights;
    // Looks at the heights as set, not at the map being filled, so a height set by the caller
    // stands even if it is too low for the text.
    for (const auto& [at, cell] : d.cells)
        if (cell.format.rotation != 0 && !d.rowHeights.contains(at.first))
            if (const double h = turnedTextHeight(d, at.first); h > 0) heights[at.first] = h;
    return heights;
}

} // namespace

bool Workbook::save(const QString& path, QString* error) const {
    lxw_workbook_options options{};
    // Constant-memory mode needs the rows written in order, but below the merged blocks are
    // written first and the cells then go back to earlier rows.
    options.constant_memory = LXW_FALSE;
    lxw_workbook* wb = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!wb) {
        if (error) *error = QStringLiteral("The workbook could not be created.");
        return false;
    }
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    // The first error is remembered and the work goes on, so that workbook_close() is reached in
    // every case; it also frees what the library holds. An early return after this point would
    // leak it.
    lxw_error first = ws ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    auto check = [&first](lxw_error e) {
        if (first == LXW_NO_ERROR) first = e;
    };

    // Equal Formats share one library format. The workbook owns these, so they are not freed here.
    std::map<Format, lxw_format*> formats;
    auto formatFor = [&](const Format& f) -> lxw_format* {
        if (f == Format{}) return nullptr;
        auto it = formats.find(f);
        if (it != formats.end()) return it->second;
        lxw_format* x = workbook_add_format(wb);
        if (f.bold) format_set_bold(x);
        if (f.size != 11) format_set_font_size(x, f.size);
        switch (f.h) {
        case HAlign::General: break;
        case HAlign::Left: format_set_align(x, LXW_ALIGN_LEFT); break;
        case HAlign::Center: format_set_align(x, LXW_ALIGN_CENTER); break;
        }
        if (f.v == VAlign::Center) format_set_align(x, LXW_ALIGN_VERTICAL_CENTER);
        if (f.fill >= 0) {
            format_set_pattern(x, LXW_PATTERN_SOLID);
            format_set_bg_color(x, lxw_color_t(f.fill));
        }
        if (f.rotation != 0) format_set_rotation(x, int16_t(f.rotation));
        formats.emplace(f, x);
        return x;
    };

    if (ws) {
        if (d_->landscape) worksheet_set_landscape(ws);
        // The final 0 leaves the number of pages downward open.
        if (d_->pagesWide > 0) worksheet_fit_to_pages(ws, uint16_t(d_->pagesWide), 0);
        if (d_->repeatFirst > 0)
            check(worksheet_repeat_rows(ws, lxw_row_t(d_->repeatFirst - 1), lxw_row_t(d_->repeatLast - 1)));
        for (const auto& [c, col] : d_->columns) {
            lxw_format* fmt = formatFor(col.format);
            // Nothing to write for a column with neither a width nor a format of its own.
            if (col.width < 0 && !fmt) continue;
            check(worksheet_set_column(ws, lxw_col_t(c - 1), lxw_col_t(c - 1),
                                       col.width < 0 ? LXW_DEF_COL_WIDTH : col.width, fmt));
        }
        for (const auto& [r, h] : rowHeightsToWrite(*d_)) check(worksheet_set_row(ws, lxw_row_t(r - 1), h, nullptr));
        // Merged blocks must come before the cells: worksheet_merge_range() writes an empty text
        // into the first cell, which the loop below then replaces with the real value. In the
        // other order that value would be lost.
        for (const detail::Area& a : d_->merges) {
            auto it = d_->cells.find({a.r1, a.c1});
            lxw_format* fmt = it == d_->cells.end() ? nullptr : formatFor(it->second.format);
            check(worksheet_merge_range(ws, lxw_row_t(a.r1 - 1), lxw_col_t(a.c1 - 1), lxw_row_t(a.r2 - 1),
                                        lxw_col_t(a.c2 - 1), "", fmt));
        }
        for (const auto& [pos, cell] : d_->cells) {
            const auto r = lxw_row_t(pos.first - 1);
            const auto c = lxw_col_t(pos.second - 1);
            // Cells covered by a merged block hold no value, so they are written as blanks at
            // most, and only if they have a format.
            lxw_format* fmt = formatFor(cell.format);
            if (cell.value.isNumber())
                check(worksheet_write_number(ws, r, c, cell.value.number(), fmt));
            else if (cell.value.isText())
                check(worksheet_write_string(ws, r, c, storedText(cell.value.text()).constData(), fmt));
            else if (fmt)
                check(worksheet_write_blank(ws, r, c, fmt));
        }
    }
    // The file is put together here, so a path that cannot be written shows up only now. `wb` is
    // freed by the call, whether it succeeds or not.
    const lxw_error closed = workbook_close(wb);
    check(closed);
    if (first != LXW_NO_ERROR) {
        if (error) *error = QString::fromUtf8(lxw_strerror(first));
        return false;
    }
    return true;
}

docs::HandOverResult Workbook::handOver(const QString& description) const {
    // The callback captures `this`, so it may run only while this workbook exists.
    return docs::HandOver::deliver(description, QStringLiteral("xlsx"),
                                   [this](const QString& path, QString* error) { return save(path, error); });
}

} // namespace sheets
