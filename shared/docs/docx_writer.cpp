// Serialises the document model to WordprocessingML and packs it with libzip.
// The XML is written straight into strings: every text and attribute value
// passes through escape(), so no content can break the markup or make the
// part invalid XML.
//
// Formatting is named once rather than repeated on every paragraph and run:
// each alignment and paragraph-mark format the document uses becomes a
// paragraph style in styles.xml, whose run properties its runs inherit; a run
// carries only what differs from its paragraph's style. Tables in the grid
// style take their borders from that style, and the usual cell padding from
// the default table style.
#include "docs/document_model.h"

#include <libdeflate.h>
#include <zip.h>
#include <zlib.h>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include <QFile>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace docs::detail {
namespace {

constexpr std::string_view kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// Appends UTF-8 text as XML character data or an attribute value: markup
// characters become entities; tab, line feed and carriage return become
// character references (a parser turns them into blanks in an attribute
// otherwise); characters XML 1.0 does not allow (other control characters,
// U+FFFE, U+FFFF) and bytes that are not UTF-8 are left out.
void escape(std::string& out, std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        // Plain printable ASCII, most of any text, goes across a stretch at a time.
        std::size_t plain = i;
        while (plain < s.size()) {
            const auto c = static_cast<unsigned char>(s[plain]);
            if (c < 0x20 || c >= 0x80 || c == '&' || c == '<' || c == '>' || c == '"') break;
            ++plain;
        }
        if (plain > i) {
            out.append(s.data() + i, plain - i);
            i = plain;
            continue;
        }
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead < 0x80) {
            switch (lead) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\t': out += "&#9;"; break;
            case '\n': out += "&#10;"; break;
            case '\r': out += "&#13;"; break;
            default:
                if (lead >= 0x20) out += char(lead);
            }
            ++i;
            continue;
        }
        const std::size_t len = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        bool valid = len > 0 && i + len <= s.size();
        char32_t c = lead & (0x7F >> len);
        for (std::size_t k = 1; valid && k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            valid = (b & 0xC0) == 0x80;
            c = (c << 6) | (b & 0x3F);
        }
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && c >= kLeast[len] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF) && c != 0xFFFE
                && c != 0xFFFF;
        if (valid) out.append(s.substr(i, len));
        i += valid ? len : 1;
    }
}

void num(std::string& out, long long v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, std::size_t(r.ptr - buf));   // by length: a pair of pointers goes through replace()
}

long long twips(double points) { return std::llround(points * 20); }
long long emu(double points) { return std::llround(points * 12700); }

void hex6(std::string& out, std::int32_t rgb) {
    static const char* digits = "0123456789ABCDEF";
    for (int shift = 20; shift >= 0; shift -= 4) out += digits[(rgb >> shift) & 0xF];
}

// Estimates of text widths in points from characters at their sizes (Tahoma
// averages under 0.6 em a character, bold a little more); a little wide
// rather than narrow, so that what is measured to fit does fit.
double characterWidth(const CharFormat& f) { return f.halfPoints / 2.0 * (f.bold ? 0.65 : 0.6); }
bool startsCharacter(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }   // UTF-8 lead byte

// How long a cell's longest line of text runs, and its longest word (a run
// of characters between blanks and line ends, which a word processor never
// breaks while it fits the cell), in points. Nested tables are not counted.
struct CellMeasure {
    double line = 0, word = 0;
};
CellMeasure measure(const Cell& c) {
    CellMeasure m;
    for (const Block& b : c.blocks) {
        if (b.table >= 0) continue;
        double line = 0, word = 0;
        auto endWord = [&] {
            m.word = std::max(m.word, word);
            word = 0;
        };
        for (const Run& r : b.para.runs) {
            if (r.kind != RunKind::Text) {
                endWord();
                continue;
            }
            const double em = characterWidth(r.format);
            for (const char ch : r.text) {
                if (ch == '\v') {
                    endWord();
                    m.line = std::max(m.line, line);
                    line = 0;
                } else if (startsCharacter(ch)) {
                    line += em;
                    if (ch == ' ' || ch == '\t') endWord();
                    else word += em;
                }
            }
        }
        endWord();
        m.line = std::max(m.line, line);
    }
    return m;
}

// Whether some word of a cell runs longer than `room` points. Most cells
// hold a few characters: when all their text together fits, no word can
// be longer and the characters need not be looked at one by one.
bool wordOver(const Cell& c, double room) {
    double all = 0;
    for (const Block& b : c.blocks)
        if (b.table < 0)
            for (const Run& r : b.para.runs)
                if (r.kind == RunKind::Text) all += characterWidth(r.format) * double(r.text.size());
    return all > room && measure(c).word > room;
}

// The least height of a row of automatic height that holds turned text:
// word processors that do not grow a row for turned text would otherwise
// show it cut or not at all. 0 when the row holds none.
double upwardRowMinimum(const Impl& d, const Row& r) {
    double least = 0;
    for (int ci : r.cells)
        if (d.cells[ci].upward) least = std::max(least, measure(d.cells[ci]).line + 2 * kCellPadding);
    return least;
}

// The left and right margin of every cell of a table: the usual padding, or
// the narrow one when a word or number of some cell would not fit its
// column with the usual padding and be broken inside (as "100" in a 20-pt
// column at 10 pt). The columns keep their widths either way.
double cellMargin(const Impl& d, const TableData& t) {
    for (const Row& r : t.rows) {
        int g = 0;
        for (int ci : r.cells) {
            const Cell& c = d.cells[ci];
            double w = 0;
            for (int i = g; i < g + c.span && i < int(t.widths.size()); ++i) w += t.widths[i];
            g += c.span;
            if (c.vmerge == VMerge::Continue || c.upward) continue;
            if (wordOver(c, w - 2 * kCellPadding)) return kNarrowCellPadding;
        }
    }
    return kCellPadding;
}

// The element naming a run's font for every script.
void fontsElement(std::string& o, const std::string& name) {
    for (const char* attr : {"<w:rFonts w:ascii=\"", "\" w:hAnsi=\"", "\" w:eastAsia=\"", "\" w:cs=\""}) {
        o += attr;
        escape(o, name);
    }
    o += "\"/>";
}

// Run properties that turn `base` (what the paragraph's style or the
// document's defaults give) into `f`; nothing when they agree. Written as
// direct formatting, so a value set here holds whatever the style says (bold
// given in a paragraph style and again in a character style would cancel out).
void runProps(std::string& o, const std::vector<std::string>& fonts, const CharFormat& f, const CharFormat& base) {
    if (f == base) return;
    o += "<w:rPr>";
    if (f.font != base.font) fontsElement(o, fonts[f.font]);
    if (f.bold != base.bold) o += f.bold ? "<w:b/><w:bCs/>" : "<w:b w:val=\"0\"/><w:bCs w:val=\"0\"/>";
    if (f.halfPoints != base.halfPoints) {
        o += "<w:sz w:val=\"";
        num(o, f.halfPoints);
        o += "\"/><w:szCs w:val=\"";
        num(o, f.halfPoints);
        o += "\"/>";
    }
    o += "</w:rPr>";
}

// What a paragraph style stands for: the alignment and the mark's format of
// the paragraphs that use it.
struct ParagraphStyle {
    Align align = Align::Left;
    CharFormat format;
    bool operator==(const ParagraphStyle&) const = default;
};

std::string stylesXml(const std::vector<ParagraphStyle>& used, const std::vector<std::string>& fonts);

// Parts shorter than this are stored as they are.
constexpr std::size_t kDeflatedFrom = 16 * 1024;

// zlib slides its hash tables with SSE instructions, which on some x86
// processors run several times slower while the upper halves of the vector
// registers are in use (left so by earlier AVX code, as in the C library's
// string functions). Deflating document.xml inside the writer took twice as
// long as deflating the same text alone until the halves were cleared before
// each piece; clearing them costs next to nothing.
#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void clearUpperVectorHalvesAvx() { _mm256_zeroupper(); }
void clearUpperVectorHalves() {
    static const bool avx = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    if (avx) clearUpperVectorHalvesAvx();
}
#else
void clearUpperVectorHalves() {}
#endif

// A part deflated here and handed to libzip as compressed data with its
// sizes and checksum: libzip then copies it as it is. libzip's own
// compressor is set up and cleared for every part and fed in small pieces,
// which cost half again the deflating itself.
struct Deflated {
    // Left uninitialised, so only the pages the compressed part fills are
    // ever touched.
    std::unique_ptr<char[]> bytes;
    zip_uint64_t room = 0;     // bytes allocated
    zip_uint64_t length = 0;   // of the compressed part
    zip_uint64_t size = 0;     // of the text before deflating
    zip_uint32_t crc = 0;
    zip_uint64_t offset = 0;   // read position while libzip copies it
};

// One compressor kept for the thread's documents and reset between parts:
// its half a megabyte of tables is allocated once instead of for each part.
// A part is deflated in one call, or piece by piece as it is written
// (start, then add until the last piece).
class Compressor {
public:
    Compressor() { ok_ = deflateInit2(&z_, 1, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) == Z_OK; }
    ~Compressor() {
        if (ok_) deflateEnd(&z_);
    }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    // Starts a part, with room for the worst case of `expected` bytes of text
    // (or the room of the buffer given back last, when that is more).
    bool start(std::size_t expected, Deflated& out) {
        if (!ok_ || deflateReset(&z_) != Z_OK) return false;
        out_ = &out;
        out = Deflated{};
        out.room = deflateBound(&z_, uLong(std::min<std::size_t>(expected, kLargest)));
        if (spare_ && spareRoom_ >= out.room) {
            out.bytes = std::move(spare_);
            out.room = spareRoom_;
        } else {
            out.bytes.reset(new char[out.room]);
        }
        return true;
    }

    // Takes back the buffer of a part packed and done with, for the next
    // part: a run of printouts then writes into pages already in memory.
    void giveBack(Deflated& done) {
        if (!done.bytes || done.room > kKeptRoom || (spare_ && spareRoom_ >= done.room)) return;
        spare_ = std::move(done.bytes);
        spareRoom_ = done.room;
    }

    // Deflates the next piece of the part started; `last` ends the part.
    bool add(std::string_view piece, bool last) {
        if (!out_ || piece.size() > kLargest || out_->size + piece.size() > kLargest) return false;
        Deflated& out = *out_;
        // libdeflate's checksum folds with carry-less multiplication: twice
        // as fast as zlib's on a whole-class document.
        out.crc = zip_uint32_t(libdeflate_crc32(out.crc, piece.data(), piece.size()));
        out.size += piece.size();
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        z_.avail_in = uInt(piece.size());
        for (;;) {
            if (out.length == out.room && !grow(out)) return false;
            z_.next_out = reinterpret_cast<Bytef*>(out.bytes.get() + out.length);
            z_.avail_out = uInt(std::min<zip_uint64_t>(out.room - out.length, kLargest));
            const uInt before = z_.avail_out;
            clearUpperVectorHalves();
            const int rc = ::deflate(&z_, last ? Z_FINISH : Z_NO_FLUSH);
            out.length += before - z_.avail_out;
            if (rc == Z_STREAM_END) break;
            if (rc != Z_OK && rc != Z_BUF_ERROR) return false;
            // Without the last piece, deflate is done with this one when it
            // took all of it and had room left to write.
            if (!last && z_.avail_in == 0 && z_.avail_out > 0) break;
        }
        if (last) out_ = nullptr;
        return true;
    }

    bool deflate(std::string_view text, Deflated& out) { return start(text.size(), out) && add(text, true); }

private:
    // A document.xml of a gigabyte is far beyond any printout.
    static constexpr std::size_t kLargest = std::size_t(1) << 30;

    static bool grow(Deflated& out) {
        const zip_uint64_t room = out.room * 2 + 4096;
        std::unique_ptr<char[]> bytes(new (std::nothrow) char[room]);
        if (!bytes) return false;
        std::memcpy(bytes.get(), out.bytes.get(), out.length);
        out.bytes = std::move(bytes);
        out.room = room;
        return true;
    }

    static constexpr zip_uint64_t kKeptRoom = zip_uint64_t(64) << 20;   // a buffer kept at most

    z_stream z_{};
    bool ok_ = false;
    Deflated* out_ = nullptr;
    std::unique_ptr<char[]> spare_;
    zip_uint64_t spareRoom_ = 0;
};

class Writer {
public:
    explicit Writer(const Impl& d) : d_(d) {
        for (const QString& f : d.fonts) fonts_.push_back(f.toStdString());
    }

    // document.xml. A part that comes to kDeflatedFrom or more is handed to
    // `packer` piece by piece as it is written and ends up deflated in
    // `packed`, with `plain` left empty; a smaller one is left whole in
    // `plain`. False when the compressor fails.
    bool document(Compressor& packer, Deflated& packed, std::string& plain) {
        packer_ = &packer;
        packed_ = &packed;
        std::string& o = out_;
        o.reserve(2 * kPiece);
        o += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
             "<w:document xmlns:w=\"";
        o += kW;
        o += "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
             " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
             " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
             " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>";
        // A page break takes no line of the page it ends, wherever it
        // stands (bodyBlocks). A document ending with a break ends on the one
        // empty page the break opens: a last paragraph holding nothing but
        // the break is that page's empty paragraph; a break after text stays
        // on that text's line, and an empty paragraph follows it, since
        // LibreOffice drops a break that nothing follows.
        const std::pmr::vector<Block>& body = d_.body;
        bodyBlocks(body);
        const Paragraph* last = !body.empty() && body.back().table < 0 ? &body.back().para : nullptr;
        const bool opensLastPage = body.size() > 1 && last && last->runs.size() == 1;   // see bodyBlocks
        if (last && !last->runs.empty() && last->runs.back().kind == RunKind::PageBreak && !opensLastPage)
            o += "<w:p/>";
        section();
        o += "</w:body></w:document>";
        if (!packing_ && o.size() < kDeflatedFrom) {
            plain = std::move(out_);
            return true;
        }
        const bool done = !failed_ && (packing_ || packer.start(o.size(), packed)) && packer.add(o, true);
        out_.clear();
        return done;
    }

    // styles.xml with the paragraph styles document() used.
    std::string styles() const { return stylesXml(styles_, fonts_); }

private:
    const Impl& d_;
    std::vector<std::string> fonts_;
    std::string out_;
    int drawingId_ = 0;
    std::vector<ParagraphStyle> styles_;   // style "P<n>" is styles_[n - 1]
    std::size_t lastStyle_ = 0;
    Compressor* packer_ = nullptr;
    Deflated* packed_ = nullptr;
    bool packing_ = false;   // pieces of document.xml have gone to packer_
    bool failed_ = false;

    // document.xml goes to the compressor in pieces of about this size: it
    // never stands whole in memory, and each piece is deflated while it is
    // still in the cache.
    static constexpr std::size_t kPiece = 128 * 1024;

    // Hands the text written so far to the compressor once it is a piece.
    void spill() {
        if (out_.size() < kPiece || !packer_ || failed_) return;
        if (!packing_) {
            packing_ = true;
            // The deflated part starts with room for a few pieces and grows
            // as it needs (a whole class's cards deflate to a tenth).
            if (!packer_->start(4 * kPiece, *packed_)) {
                failed_ = true;
                return;
            }
        }
        if (!packer_->add(out_, false)) failed_ = true;
        out_.clear();
    }

    // The number of the paragraph style of `key`, named on first use.
    std::size_t styleNumber(const ParagraphStyle& key) {
        if (lastStyle_ > 0 && styles_[lastStyle_ - 1] == key) return lastStyle_;
        const auto at = std::find(styles_.begin(), styles_.end(), key);
        lastStyle_ = std::size_t(at - styles_.begin()) + 1;
        if (at == styles_.end()) styles_.push_back(key);
        return lastStyle_;
    }

    void section() {
        std::string& o = out_;
        const bool landscape = d_.orientation == Orientation::Landscape;
        o += "<w:sectPr><w:pgSz w:w=\"";
        num(o, twips(d_.pageWidth()));
        o += "\" w:h=\"";
        num(o, twips(d_.pageHeight()));
        if (landscape) o += "\" w:orient=\"landscape";
        o += "\"/><w:pgMar w:top=\"";
        num(o, twips(d_.margins.top));
        o += "\" w:right=\"";
        num(o, twips(d_.margins.right));
        o += "\" w:bottom=\"";
        num(o, twips(d_.margins.bottom));
        o += "\" w:left=\"";
        num(o, twips(d_.margins.left));
        o += "\" w:header=\"";
        num(o, twips(std::min(d_.margins.top, 35.4)));
        o += "\" w:footer=\"";
        num(o, twips(std::min(d_.margins.bottom, 35.4)));
        o += "\" w:gutter=\"0\"/></w:sectPr>";
    }

    void text(std::string_view s) {
        std::string& o = out_;
        std::size_t start = 0;
        auto flush = [&](std::size_t end) {
            if (end == start) return;
            const std::string_view piece = s.substr(start, end - start);
            // Blanks at either end, or two together, are kept only when the
            // text says its blanks count; other texts need no such mark.
            const bool blanks = piece.front() == ' ' || piece.back() == ' ' || piece.find("  ") != piece.npos;
            o += blanks ? "<w:t xml:space=\"preserve\">" : "<w:t>";
            escape(o, piece);
            o += "</w:t>";
        };
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\t' || s[i] == '\v') {
                flush(i);
                o += s[i] == '\t' ? "<w:tab/>" : "<w:br/>";
                start = i + 1;
            }
        }
        flush(s.size());
    }

    // Text known to stand as it is (Run::bare): what text() writes for it,
    // without looking at its characters.
    void bareText(std::string_view s) {
        if (s.empty()) return;
        std::string& o = out_;
        o += s.front() == ' ' || s.back() == ' ' ? std::string_view("<w:t xml:space=\"preserve\">")
                                                 : std::string_view("<w:t>");
        o += s;
        o += "</w:t>";
    }

    void picture(const Picture& p) {
        std::string& o = out_;
        const int id = ++drawingId_;
        const long long cx = emu(p.widthPt), cy = emu(p.heightPt);
        o += "<w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"";
        num(o, cx);
        o += "\" cy=\"";
        num(o, cy);
        o += "\"/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/><wp:docPr id=\"";
        num(o, id);
        o += "\" name=\"Picture ";
        num(o, id);
        o += "\"/><wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>"
             "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
             "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"0\" name=\"image";
        num(o, p.media + 1);
        o += ".jpeg\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"rIdImage";
        num(o, p.media + 1);
        o += "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"";
        num(o, cx);
        o += "\" cy=\"";
        num(o, cy);
        o += "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
             "</a:graphicData></a:graphic></wp:inline></w:drawing>";
    }

    // `breakBefore`: the paragraph starts a new page. `from`: the first run
    // written (1 where a leading break is written as breakBefore instead).
    void paragraph(const Paragraph& p, bool breakBefore = false, std::size_t from = 0) {
        std::string& o = out_;
        o += "<w:p>";
        static const CharFormat kDefaults;
        const CharFormat* base = &kDefaults;
        // A paragraph with a page break or a picture carries its formatting
        // itself, as LibreOffice lays such paragraphs out otherwise with a
        // style: it splits a paragraph at a page break and leaves the part
        // after the break without the paragraph's style (its text would come
        // out in the default size, on the left), and it sets a line holding
        // a picture beside text by the paragraph's own size (a header's logo
        // would stand a little higher). These are a few paragraphs a page.
        const auto runs = std::span(p.runs).subspan(std::min(from, p.runs.size()));
        const bool direct = std::any_of(runs.begin(), runs.end(), [](const Run& r) { return r.kind != RunKind::Text; });
        const bool formatted = p.align != Align::Left || !(p.mark == kDefaults);
        if (formatted || breakBefore) {
            o += "<w:pPr>";
            if (formatted && !direct) {
                o += "<w:pStyle w:val=\"P";
                num(o, static_cast<long long>(styleNumber({p.align, p.mark})));
                o += "\"/>";
                base = &p.mark;
            }
            if (breakBefore) o += "<w:pageBreakBefore/>";
            if (formatted && direct) {
                if (p.align == Align::Center) o += "<w:jc w:val=\"center\"/>";
                runProps(o, fonts_, p.mark, kDefaults);
            }
            o += "</w:pPr>";
        }
        for (const Run& r : runs) {
            o += "<w:r>";
            runProps(o, fonts_, r.format, *base);
            switch (r.kind) {
            case RunKind::Text: r.bare ? bareText(r.text) : text(r.text); break;
            case RunKind::PageBreak: o += "<w:br w:type=\"page\"/>"; break;
            case RunKind::Picture: picture(d_.pictures[r.picture]); break;
            }
            o += "</w:r>";
        }
        o += "</w:p>";
        spill();
    }

    void blocks(const std::pmr::vector<Block>& bs) {
        for (const Block& b : bs) {
            if (b.table >= 0) table(d_.tables[b.table]);
            else paragraph(b.para);
        }
    }

    static bool startsWithBreak(const Block& b) {
        return b.table < 0 && !b.para.runs.empty() && b.para.runs.front().kind == RunKind::PageBreak;
    }

    static bool isEmpty(const Block& b) {
        return b.table < 0 && std::all_of(b.para.runs.begin(), b.para.runs.end(), [](const Run& r) {
                   return r.kind == RunKind::Text && r.text.empty();
               });
    }

    // A line of (almost) no height: exactly one twentieth of a point.
    static constexpr std::string_view kNoHeight = "<w:spacing w:line=\"1\" w:lineRule=\"exact\"/>";

    // The body. A page break takes no line of the page it ends, wherever it
    // stands. A break run that opens a paragraph leaves the paragraph's first
    // line on the page it ends (where the paragraph holds nothing else, in
    // LibreOffice too), and a page full to its last line spills that line
    // onto a page that shows nothing. So:
    // - a break that opens a paragraph holding more is written as "page
    //   break before" of the paragraph;
    // - a paragraph holding nothing but a break (the break between two
    //   items or blocks, before a table too) as an empty paragraph that
    //   starts the new page and takes no height there, so what follows
    //   stands where it would (a paragraph must stay there: two tables in a
    //   row would be read as one);
    // - the break that ends the document as the empty paragraph that opens
    //   the last page.
    // Empty paragraphs right before a break show nothing on the page it
    // ends, and are left out: kept, they could spill a full page onto one
    // of its own, and no height written for them holds in every word
    // processor (some raise very small exact heights). Empty paragraphs with
    // text after them before the break stay. The document's first paragraph
    // stays as it is, empty or holding the break: the first page is the
    // page it ends, and a first paragraph that starts a new page opens none.
    void bodyBlocks(const std::pmr::vector<Block>& bs) {
        const std::size_t n = bs.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Block& b = bs[i];
            if (b.table >= 0) {
                table(d_.tables[b.table]);
                continue;
            }
            const Paragraph& p = b.para;
            if (i == 0) {
                paragraph(p);
            } else if (isEmpty(b)) {
                std::size_t end = i + 1;   // past the empty paragraphs from i on
                while (end < n && isEmpty(bs[end])) ++end;
                if (end == n || !startsWithBreak(bs[end]))
                    for (std::size_t k = i; k < end; ++k) paragraph(bs[k].para);
                i = end - 1;
            } else if (!startsWithBreak(b)) {
                paragraph(p);
            } else if (p.runs.size() > 1) {
                paragraph(p, true, 1);
            } else {
                pageOpening(p, i + 1 < n);
            }
        }
    }

    // A paragraph that holds nothing but a page break, written as an empty
    // paragraph that starts on a new page: in Word and LibreOffice alike it
    // takes no line of the page before, where a break run alone in its
    // paragraph ends that page with a line of its own. It keeps the
    // paragraph's alignment and mark; `flat`: it takes (almost) no height.
    // Whatever height a word processor gives it (some raise very small exact
    // heights, to 0.7 pt say) stands at the top of the page it opens, never
    // on the page it ends: what follows moves down by that much at most.
    void pageOpening(const Paragraph& p, bool flat) {
        static const CharFormat kDefaults;
        std::string& o = out_;
        o += "<w:p><w:pPr><w:pageBreakBefore/>";
        if (flat) o += kNoHeight;
        if (p.align == Align::Center) o += "<w:jc w:val=\"center\"/>";
        runProps(o, fonts_, p.mark, kDefaults);
        o += "</w:pPr></w:p>";
    }

    void table(const TableData& t) {
        std::string& o = out_;
        double total = 0;
        for (double w : t.widths) total += w;
        o += "<w:tbl><w:tblPr>";
        if (t.style == TableStyle::Grid) o += "<w:tblStyle w:val=\"TableGrid\"/>";
        if (t.fit == TableFit::Contents) {
            o += "<w:tblW w:w=\"0\" w:type=\"auto\"/>";
        } else {
            o += "<w:tblW w:w=\"";
            num(o, twips(total));
            o += "\" w:type=\"dxa\"/>";
        }
        if (t.centered) o += "<w:jc w:val=\"center\"/>";
        if (t.fit != TableFit::Contents) o += "<w:tblLayout w:type=\"fixed\"/>";
        // The usual padding is the default table style's (and so the grid
        // style's); only the narrow one is written.
        if (const double margin = cellMargin(d_, t); margin != kCellPadding) {
            o += "<w:tblCellMar><w:left w:w=\"";
            num(o, twips(margin));
            o += "\" w:type=\"dxa\"/><w:right w:w=\"";
            num(o, twips(margin));
            o += "\" w:type=\"dxa\"/></w:tblCellMar>";
        }
        o += "</w:tblPr><w:tblGrid>";
        for (double w : t.widths) {
            o += "<w:gridCol w:w=\"";
            num(o, twips(w));
            o += "\"/>";
        }
        o += "</w:tblGrid>";
        // The opening of a cell of one grid column, made once per column.
        std::vector<std::string> opening(t.widths.size());
        for (std::size_t i = 0; i < opening.size(); ++i) {
            opening[i] = "<w:tc><w:tcPr><w:tcW w:w=\"";
            num(opening[i], twips(t.widths[i]));
            opening[i] += "\" w:type=\"dxa\"/>";
        }
        for (const Row& r : t.rows) {
            o += "<w:tr>";
            if (r.height > 0) {
                o += "<w:trPr><w:trHeight w:val=\"";
                num(o, twips(r.height));
                o += "\" w:hRule=\"exact\"/></w:trPr>";
            } else if (const double least = upwardRowMinimum(d_, r); least > 0) {
                o += "<w:trPr><w:trHeight w:val=\"";
                num(o, twips(std::ceil(least)));
                o += "\" w:hRule=\"atLeast\"/></w:trPr>";
            }
            int g = 0;
            for (int ci : r.cells) {
                const Cell& c = d_.cells[ci];
                if (c.span == 1 && g < int(opening.size())) {
                    o += opening[g];
                } else {
                    double w = 0;
                    for (int i = g; i < g + c.span && i < int(t.widths.size()); ++i) w += t.widths[i];
                    o += "<w:tc><w:tcPr><w:tcW w:w=\"";
                    num(o, twips(w));
                    o += "\" w:type=\"dxa\"/>";
                }
                g += c.span;
                if (c.span > 1) {
                    o += "<w:gridSpan w:val=\"";
                    num(o, c.span);
                    o += "\"/>";
                }
                if (c.vmerge == VMerge::Restart) o += "<w:vMerge w:val=\"restart\"/>";
                else if (c.vmerge == VMerge::Continue) o += "<w:vMerge/>";
                if (c.fill >= 0) {
                    o += "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"";
                    hex6(o, c.fill);
                    o += "\"/>";
                }
                if (c.upward) o += "<w:textDirection w:val=\"btLr\"/>";
                if (c.vcenter) o += "<w:vAlign w:val=\"center\"/>";
                o += "</w:tcPr>";
                blocks(c.blocks);
                o += "</w:tc>";
            }
            o += "</w:tr>";
        }
        o += "</w:tbl>";
    }
};

std::string stylesXml(const std::vector<ParagraphStyle>& used, const std::vector<std::string>& fonts) {
    std::string o;
    o.reserve(2560 + 320 * used.size());
    o += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:styles xmlns:w=\"";
    o += kW;
    o += "\"><w:docDefaults><w:rPrDefault><w:rPr>";
    // A document that names no font leaves it to the word processor's default.
    if (!fonts.front().empty()) fontsElement(o, fonts.front());
    o += "<w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/><w:lang w:val=\"en-IN\" w:eastAsia=\"en-US\" w:bidi=\"hi-IN\"/>"
         "</w:rPr></w:rPrDefault><w:pPrDefault><w:pPr>"
         "<w:spacing w:before=\"0\" w:beforeAutospacing=\"0\" w:after=\"0\" w:afterAutospacing=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>"
         "</w:pPr></w:pPrDefault></w:docDefaults>"
         "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:qFormat/></w:style>"
         "<w:style w:type=\"character\" w:default=\"1\" w:styleId=\"DefaultParagraphFont\">"
         "<w:name w:val=\"Default Paragraph Font\"/><w:uiPriority w:val=\"1\"/><w:semiHidden/><w:unhideWhenUsed/></w:style>"
         "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/>"
         "<w:uiPriority w:val=\"99\"/><w:semiHidden/><w:unhideWhenUsed/><w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/>"
         "<w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/><w:left w:w=\"108\" w:type=\"dxa\"/>"
         "<w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:style>"
         "<w:style w:type=\"numbering\" w:default=\"1\" w:styleId=\"NoList\"><w:name w:val=\"No List\"/>"
         "<w:uiPriority w:val=\"99\"/><w:semiHidden/><w:unhideWhenUsed/></w:style>"
         "<w:style w:type=\"table\" w:styleId=\"TableGrid\"><w:name w:val=\"Table Grid\"/><w:basedOn w:val=\"TableNormal\"/>"
         "<w:uiPriority w:val=\"39\"/><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>"
         "<w:tblPr><w:tblBorders>"
         "<w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
         "<w:left w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
         "<w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
         "<w:right w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
         "<w:insideH w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
         "<w:insideV w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
         "</w:tblBorders></w:tblPr></w:style>";
    // Named after what they give ("Printout 3 (10 pt bold, centred)"); the
    // number keeps names apart where fonts' names come out alike.
    for (std::size_t i = 0; i < used.size(); ++i) {
        const ParagraphStyle& st = used[i];
        o += "<w:style w:type=\"paragraph\" w:customStyle=\"1\" w:styleId=\"P";
        num(o, static_cast<long long>(i + 1));
        o += "\"><w:name w:val=\"Printout ";
        num(o, static_cast<long long>(i + 1));
        o += " (";
        if (st.format.font != 0) {
            escape(o, fonts[st.format.font]);
            o += ' ';
        }
        num(o, st.format.halfPoints / 2);
        if (st.format.halfPoints % 2) o += ".5";
        o += " pt";
        if (st.format.bold) o += " bold";
        if (st.align == Align::Center) o += ", centred";
        o += ")\"/><w:basedOn w:val=\"Normal\"/>";
        if (st.align == Align::Center) o += "<w:pPr><w:jc w:val=\"center\"/></w:pPr>";
        runProps(o, fonts, st.format, CharFormat{});
        o += "</w:style>";
    }
    o += "</w:styles>";
    return o;
}

std::string settingsXml() {
    std::string o;
    o += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:settings xmlns:w=\"";
    o += kW;
    o += "\"><w:defaultTabStop w:val=\"720\"/><w:compat>"
         "<w:compatSetting w:name=\"compatibilityMode\" w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/>"
         "</w:compat></w:settings>";
    return o;
}

std::string contentTypesXml(bool hasMedia) {
    std::string o =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
    if (hasMedia) o += "<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>";
    o += "<Override PartName=\"/word/document.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
         "<Override PartName=\"/word/styles.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
         "<Override PartName=\"/word/settings.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>"
         "</Types>";
    return o;
}

std::string packageRelsXml() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" "
           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
           "Target=\"word/document.xml\"/></Relationships>";
}

std::string documentRelsXml(std::size_t media) {
    std::string o =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rIdStyles\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
        "<Relationship Id=\"rIdSettings\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings\" Target=\"settings.xml\"/>";
    for (std::size_t i = 1; i <= media; ++i) {
        o += "<Relationship Id=\"rIdImage";
        num(o, static_cast<long long>(i));
        o += "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" Target=\"media/image";
        num(o, static_cast<long long>(i));
        o += ".jpeg\"/>";
    }
    o += "</Relationships>";
    return o;
}

} // namespace

// The source libzip reads a deflated part from.
zip_int64_t readDeflated(void* state, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
    auto* d = static_cast<Deflated*>(state);
    switch (cmd) {
    case ZIP_SOURCE_OPEN: d->offset = 0; return 0;
    case ZIP_SOURCE_READ: {
        const zip_uint64_t n = std::min<zip_uint64_t>(len, d->length - d->offset);
        std::memcpy(data, d->bytes.get() + d->offset, n);
        d->offset += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE: return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
        st->size = d->size;
        st->comp_size = d->length;
        st->comp_method = ZIP_CM_DEFLATE;
        st->crc = d->crc;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR: return 0;
    case ZIP_SOURCE_FREE: return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default: return -1;
    }
}

bool writeDocx(const Impl& d, const QString& path, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // Pictures are compressed already, and the small fixed parts would gain a
    // kilobyte or two; document.xml compresses well and fast, and is
    // deflated as it is written.
    static thread_local Compressor compressor;
    struct Part {
        std::string name;
        std::string xml;
        const QByteArray* bytes = nullptr;
        Deflated packed;
        bool deflated = false;
    };
    std::vector<Part> parts;
    parts.reserve(6 + d.media.size());
    auto add = [&](std::string name, std::string xml = {}, const QByteArray* bytes = nullptr) -> Part& {
        Part& p = parts.emplace_back();
        p.name = std::move(name);
        p.xml = std::move(xml);
        p.bytes = bytes;
        return p;
    };
    add("[Content_Types].xml", contentTypesXml(!d.media.empty()));
    add("_rels/.rels", packageRelsXml());
    Writer writer(d);
    Part& document = add("word/document.xml");
    if (!writer.document(compressor, document.packed, document.xml))
        return fail(QStringLiteral("The document could not be compressed."));
    document.deflated = document.xml.empty();
    add("word/styles.xml", writer.styles());
    add("word/settings.xml", settingsXml());
    add("word/_rels/document.xml.rels", documentRelsXml(d.media.size()));
    for (std::size_t i = 0; i < d.media.size(); ++i)
        add("word/media/image" + std::to_string(i + 1) + ".jpeg", {}, &d.media[i].bytes);
    for (Part& p : parts) {
        if (p.deflated || p.bytes || p.xml.size() < kDeflatedFrom) continue;
        if (!compressor.deflate(p.xml, p.packed)) return fail(QStringLiteral("The document could not be compressed."));
        p.deflated = true;
    }

    // The package is put together in memory and written with one write:
    // libzip writing a file itself goes through a temporary file of its own
    // and seeks back over every part to fill in its header, which cost more
    // than the packing on a one-card document. The program writes every
    // document under a temporary name and renames it when complete, so the
    // file is all-or-nothing either way; a file that cannot be written whole
    // is removed here.
    zip_error_t ze;
    zip_error_init(&ze);
    auto zipFailure = [&](zip_error_t* e) {
        const QString why = QString::fromUtf8(zip_error_strerror(e));
        zip_error_fini(e);
        return fail(why);
    };
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (!memory) return zipFailure(&ze);
    zip_t* zip = zip_open_from_source(memory, ZIP_TRUNCATE, &ze);
    if (!zip) {
        zip_source_free(memory);
        return zipFailure(&ze);
    }
    zip_source_keep(memory);   // the package is read back from it after zip_close
    struct Release {
        zip_source_t* s;
        ~Release() { zip_source_free(s); }
    } release{memory};
    for (Part& p : parts) {
        const bool deflate = p.deflated;
        const void* data = p.bytes ? static_cast<const void*>(p.bytes->constData()) : p.xml.data();
        const zip_uint64_t size = p.bytes ? zip_uint64_t(p.bytes->size()) : p.xml.size();
        zip_source_t* src = deflate ? zip_source_function(zip, readDeflated, &p.packed)
                                    : zip_source_buffer(zip, data, size, 0);
        const zip_int64_t index = src ? zip_file_add(zip, p.name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (src) zip_source_free(src);
            const QString why = QString::fromUtf8(zip_strerror(zip));
            zip_discard(zip);
            return fail(why);
        }
        zip_set_file_compression(zip, zip_uint64_t(index), deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    if (zip_close(zip) != 0) {
        const QString why = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        return fail(why);
    }

    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(memory, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || zip_source_open(memory) != 0)
        return zipFailure(zip_source_error(memory));
    // Read out into a buffer kept for the thread's next document (pages
    // already in memory), and written from there.
    static thread_local std::vector<char> package;
    if (st.size > package.size()) package.resize(std::size_t(st.size));
    const zip_int64_t got = zip_source_read(memory, package.data(), st.size);
    zip_source_close(memory);
    for (Part& p : parts) compressor.giveBack(p.packed);
    if (got != zip_int64_t(st.size)) return fail(QStringLiteral("The document could not be packed."));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return fail(file.errorString());
    if (file.write(package.data(), qint64(st.size)) != qint64(st.size) || !file.flush()) {
        const QString why = file.errorString();
        file.close();
        file.remove();
        return fail(why);
    }
    file.close();
    return true;
}

} // namespace docs::detail
