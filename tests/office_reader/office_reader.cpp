/*
 * Reads .docx and .xlsx packages into plain structures that tests can query. Package opens the
 * zip, and its load refuses parts with bad characters before pugixml parses them. Document::read
 * loads relationships, styles and default sizes first, because DocReader resolves each paragraph,
 * run and table against them while it walks the body. Sheet::read works in the same way: shared
 * strings and cell formats are collected before the cells that refer to them by index. Lengths in
 * documents come out in points, and a package that cannot be read ends in std::runtime_error.
 */
#include "office_reader/office_reader.h"

#include <pugixml.hpp>
#include <zip.h>

#include <QCryptographicHash>
#include <QFile>
#include <QUrl>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string_view>
#include <string>

namespace office {
namespace {

// Pads to at least four digits, so 0x9 gives "0009". The longest value passed in comes from an
// eight-digit reference, at most FFFFFFFF, which fits the buffer.
std::string hex(unsigned long v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04lX", v);
    return buf;
}

// Of the control characters below 0x20 this admits tab, line feed and carriage return; surrogates,
// U+FFFE and U+FFFF are left out as well.
bool xmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// pugixml does not check characters; an office program's strict parser
// refuses a part with a byte sequence that is not UTF-8 or a character XML 1.0
// forbids, written raw or as a character reference, so the reader does too.
void checkCharacters(const std::string& data, const std::string& part) {
    auto fail = [&](std::size_t at, const std::string& what) {
        throw std::runtime_error("bad XML in " + part + " at byte " + std::to_string(at) + ": " + what);
    };
    // The smallest code point that needs a sequence of each length, indexed by length. A smaller
    // result is an overlong form: C0 80 decodes to 0, below 0x80, and is refused.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t i = 0; i < data.size();) {
        const auto lead = static_cast<unsigned char>(data[i]);
        // The lead byte tells the length; 0 marks a byte that cannot start a sequence, such as a
        // stray continuation byte. fail throws, so the code after each check can rely on it.
        const int len = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        if (len == 0 || i + len > data.size()) fail(i, "not UTF-8");
        // The mask keeps the payload bits of the lead byte. For C3 A9 the length is 2, C3 & 1F is
        // 3, and 3 << 6 | 29 gives E9.
        char32_t c = len == 1 ? lead : lead & (0x7F >> len);
        for (int k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(data[i + k]);
            if ((b & 0xC0) != 0x80) fail(i, "not UTF-8");
            c = (c << 6) | (b & 0x3F);
        }
        if (c < kLeast[len] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) fail(i, "not UTF-8");
        if (!xmlChar(c)) fail(i, "character U+" + hex(c) + " is not allowed");
        if (c == '&' && i + 1 < data.size() && data[i + 1] == '#') {
            const bool isHex = i + 2 < data.size() && data[i + 2] == 'x';
            const std::size_t digits = i + (isHex ? 3 : 2);
            const std::size_t end = data.find(';', digits);
            // The limit of eight digits keeps v within 32 bits, so the multiplication below cannot
            // overflow even where unsigned long is that narrow.
            if (end == std::string::npos || end == digits || end - digits > 8) fail(i, "bad character reference");
            // For "&#x41;" the digits start three bytes after the ampersand and v becomes 4 * 16 +
            // 1 = 65. A capital X is not taken as the hex mark and then fails as a digit.
            unsigned long v = 0;
            for (std::size_t k = digits; k < end; ++k) {
                const char d = data[k];
                const int n = d >= '0' && d <= '9' ? d - '0'
                              : isHex && d >= 'a' && d <= 'f' ? d - 'a' + 10
                              : isHex && d >= 'A' && d <= 'F' ? d - 'A' + 10 : -1;
                if (n < 0) fail(i, "bad character reference");
                v = v * (isHex ? 16 : 10) + unsigned(n);
            }
            if (v > 0x10FFFF || !xmlChar(char32_t(v))) fail(i, "character reference to U+" + hex(v) + " is not allowed");
        }
        // After a reference this steps past the ampersand alone; its digits are then scanned again
        // as ordinary characters.
        i += len;
    }
}

// Owns the zip handle for its lifetime. Part names are looked up exactly as given, without a
// leading slash.
class Package {
public:
    explicit Package(const QString& path) {
        int code = 0;
        zip_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
        if (!zip_) throw std::runtime_error("cannot open package " + path.toStdString());
    }
    ~Package() {
        // Closes the archive without writing anything back.
        if (zip_) zip_discard(zip_);
    }
    QStringList names() const {
        QStringList out;
        const zip_int64_t n = zip_get_num_entries(zip_, 0);
        for (zip_int64_t i = 0; i < n; ++i) out << QString::fromUtf8(zip_get_name(zip_, zip_uint64_t(i), 0));
        return out;
    }
    bool has(const std::string& name) const { return zip_name_locate(zip_, name.c_str(), 0) >= 0; }
    std::string read(const std::string& name) const {
        zip_stat_t st;
        if (zip_stat(zip_, name.c_str(), 0, &st) != 0) throw std::runtime_error("missing part " + name);
        zip_file_t* f = zip_fopen(zip_, name.c_str(), 0);
        if (!f) throw std::runtime_error("cannot read part " + name);
        // The size comes from the archive's directory, so the whole part is read in one call. A
        // failed read returns -1 and a truncated one less than the size; both end in the exception
        // below, after the part has been closed.
        std::string data(st.size, '\0');
        const zip_int64_t got = zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        if (got != zip_int64_t(st.size)) throw std::runtime_error("short read of " + name);
        return data;
    }
    void load(pugi::xml_document& doc, const std::string& name) const {
        const std::string data = read(name);
        checkCharacters(data, name);
        // By default pugixml drops text made of white space alone; this flag keeps it when it is
        // the element's sole child, so a run holding one space keeps its space. load_buffer copies
        // the data, which may then go out of scope.
        const auto result = doc.load_buffer(data.data(), data.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
        if (!result) throw std::runtime_error("bad XML in " + name + ": " + result.description());
    }

private:
    zip_t* zip_ = nullptr;
};

QString str(const char* s) { return QString::fromUtf8(s); }
// A missing element behaves like a missing attribute, because a null node yields a null attribute;
// callers can chain child() without checks.
double attrNum(pugi::xml_node n, const char* name, double fallback = 0) {
    const auto a = n.attribute(name);
    return a ? a.as_double() : fallback;
}
// An element without w:val means on, and no element at all means off. Callers that must tell "not
// mentioned" from "off" test for the element first.
bool onOff(pugi::xml_node n) {
    if (!n) return false;
    const std::string v = n.attribute("w:val").as_string("true");
    return v != "0" && v != "false" && v != "off";
}

// "word/" + "media/image1.jpeg" -> "word/media/image1.jpeg"; an absolute
// target counts from the package root; "." and ".." are resolved.
std::string partName(const std::string& base, const std::string& target) {
    // Targets are URIs while zip entries carry plain names, so "%20" has to become a space before
    // the lookup.
    const std::string decoded = QUrl::fromPercentEncoding(QByteArray::fromStdString(target)).toStdString();
    const std::string path = !decoded.empty() && decoded[0] == '/' ? decoded.substr(1) : base + decoded;
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string seg = path.substr(start, end - start);
        // A ".." at the root has nothing to remove and is dropped. "word/" with "../media/./a.png"
        // gives "media/a.png".
        if (seg == "..") {
            if (!segments.empty()) segments.pop_back();
        } else if (!seg.empty() && seg != ".") {
            segments.push_back(seg);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string& seg : segments) out += (out.empty() ? "" : "/") + seg;
    return out;
}

// The styles of word/styles.xml, so that formatting a document names once
// (a paragraph's style, a run's character style, a table's style, and the
// defaults of each kind) reads back as the same formatting given directly.
struct Styles {
    // The nodes in byId are handles into this document, so it has to live as long as they are
    // used.
    pugi::xml_document xml;
    std::map<std::string, pugi::xml_node> byId;
    std::map<std::string, std::string> defaults;   // type -> id of its default style

    // Without a styles part both maps stay empty and chain gives empty lists, which leaves the
    // caller's defaults in force.
    void load(const Package& pkg) {
        if (!pkg.has("word/styles.xml")) return;
        pkg.load(xml, "word/styles.xml");
        for (auto st : xml.child("w:styles").children("w:style")) {
            const std::string id = st.attribute("w:styleId").as_string();
            // emplace keeps the first style when an id occurs twice; the default of a type is kept
            // in the same way.
            byId.emplace(id, st);
            if (onOffAttr(st.attribute("w:default"))) defaults.emplace(st.attribute("w:type").as_string(), id);
        }
    }
    // The style named, or the default style of its type when none is named;
    // then the styles it is based on, the farthest first.
    std::vector<pugi::xml_node> chain(std::string id, const std::string& type) const {
        if (id.empty()) {
            const auto d = defaults.find(type);
            if (d == defaults.end()) return {};
            id = d->second;
        }
        std::vector<pugi::xml_node> out;
        // The limit of 16 ends a chain whose styles are based on each other in a circle. Inserting
        // at the front puts the base first, so a caller that applies the list in order lets the
        // nearer style win. An unknown id gives an empty chain, not the default style.
        for (auto it = byId.find(id); it != byId.end() && out.size() < 16; it = byId.find(id)) {
            out.insert(out.begin(), it->second);
            id = it->second.child("w:basedOn").attribute("w:val").as_string();
        }
        return out;
    }
    // A missing attribute counts as off here, the reverse of onOff, where a bare element means on.
    static bool onOffAttr(pugi::xml_attribute a) {
        const std::string v = a.as_string("0");
        return v == "1" || v == "true" || v == "on";
    }
};

// Turns the XML of the document body into paragraphs and tables. pkg, relationships, styles and
// defaultSize have to be filled before content is called; pkg is borrowed and must outlive the
// reader.
struct DocReader {
    // Stays in force when the document defaults name no size.
    double defaultSize = 10;
    const Package* pkg = nullptr;
    Styles styles;
    struct Relationship {
        std::string target;
        bool external = false;
    };
    std::map<std::string, Relationship> relationships;   // of word/document.xml, by id

    // A missing relationships part is accepted here; a picture that needs one then fails in
    // identify.
    void readRelationships(const std::string& relsPart, const std::string& base) {
        if (!pkg->has(relsPart)) return;
        pugi::xml_document rels;
        pkg->load(rels, relsPart);
        for (auto r : rels.child("Relationships").children("Relationship")) {
            Relationship rel;
            rel.external = std::string(r.attribute("TargetMode").as_string()) == "External";
            // An external target is an address and not a part name, so it is kept as written.
            rel.target = rel.external ? r.attribute("Target").as_string() : partName(base, r.attribute("Target").as_string());
            relationships[r.attribute("Id").as_string()] = rel;
        }
    }

    // Which part a picture shows; a picture that leads nowhere is an error.
    void identify(pugi::xml_node drawing, Run& pic) {
        // Searches at any depth, since the blip lies several levels inside the drawing. A picture
        // that is linked but not embedded has no r:embed and is refused below.
        const auto blip = drawing.find_node([](pugi::xml_node n) { return std::string(n.name()) == "a:blip"; });
        const std::string id = blip.attribute("r:embed").as_string();
        if (id.empty()) throw std::runtime_error("a picture names no image part");
        const auto rel = relationships.find(id);
        if (rel == relationships.end())
            throw std::runtime_error("the relationship " + id + " of a picture does not exist");
        if (rel->second.external || !pkg->has(rel->second.target))
            throw std::runtime_error("the relationship " + id + " of a picture leads to " + rel->second.target +
                                     ", which is not a part of the package");
        // Length and hash are kept instead of the bytes, which is enough to compare the picture
        // with a file through fileSha1.
        const std::string bytes = pkg->read(rel->second.target);
        pic.picturePart = str(rel->second.target.c_str());
        pic.pictureBytes = qint64(bytes.size());
        pic.pictureSha1 = QString::fromLatin1(
            QCryptographicHash::hash(QByteArrayView(bytes.data(), qsizetype(bytes.size())), QCryptographicHash::Sha1).toHex());
    }

    // Changes just the values that rPr mentions, so calls can be stacked from the most general
    // source to the most specific. font may be null when the caller has no use for it.
    void runProps(pugi::xml_node rPr, double& size, bool& bold, QString* font) {
        if (!rPr) return;
        // Sizes are stored in half points: 22 means 11 points.
        if (auto sz = rPr.child("w:sz")) size = sz.attribute("w:val").as_double() / 2;
        if (auto b = rPr.child("w:b")) bold = onOff(b);
        if (font)
            if (auto f = rPr.child("w:rFonts")) *font = str(f.attribute("w:ascii").as_string());
    }

    // A style chain's run properties over `size`, `bold` and `font`. Bold is
    // a toggle: a style of another kind that sets it again turns it off, so
    // each kind's chain gives its own value for the caller to combine.
    void styleRunProps(const std::vector<pugi::xml_node>& chain, double& size, bool& bold, QString* font) {
        for (auto st : chain) runProps(st.child("w:rPr"), size, bold, font);
    }

    // Layers the formatting: document default, then paragraph style, then the direct settings.
    // Runs add their character style before their own properties. Only runs that are direct
    // children of the paragraph are read.
    Paragraph paragraph(pugi::xml_node p) {
        Paragraph para;
        para.markSize = defaultSize;
        auto pPr = p.child("w:pPr");
        const auto pStyle = styles.chain(pPr.child("w:pStyle").attribute("w:val").as_string(), "paragraph");
        double styleSize = defaultSize;
        bool styleBold = false;
        QString styleFont;
        // The chain runs from the base style to the named one, so the last alignment found is the
        // nearest.
        for (auto st : pStyle)
            if (auto jc = st.child("w:pPr").child("w:jc")) para.align = str(jc.attribute("w:val").as_string());
        styleRunProps(pStyle, styleSize, styleBold, &styleFont);
        para.markSize = styleSize;
        para.markBold = styleBold;
        if (pPr) {
            if (auto jc = pPr.child("w:jc")) para.align = str(jc.attribute("w:val").as_string());
            if (auto br = pPr.child("w:pageBreakBefore")) para.pageBreakBefore = onOff(br);
            // Exact line spacing is stored in twentieths of a point: 240 gives 12. With other
            // rules the value means something else and is left alone.
            if (auto sp = pPr.child("w:spacing"); std::string_view(sp.attribute("w:lineRule").as_string()) == "exact")
                para.exactLineHeight = sp.attribute("w:line").as_double() / 20;
            // These properties format the paragraph mark alone. Runs below start from styleSize
            // and styleBold and do not inherit them.
            runProps(pPr.child("w:rPr"), para.markSize, para.markBold, nullptr);
        }
        for (auto r : p.children("w:r")) {
            Run base;
            base.size = styleSize;
            base.font = styleFont;
            auto rPr = r.child("w:rPr");
            bool characterBold = false;
            // A run that names no character style gets the default one, if the document has any.
            const auto rStyle = styles.chain(rPr.child("w:rStyle").attribute("w:val").as_string(), "character");
            styleRunProps(rStyle, base.size, characterBold, &base.font);
            // Two styles that both set bold cancel out: a bold character style inside a bold
            // paragraph style reads as regular. A w:b in the run itself is applied afterwards and
            // overrides the result.
            base.bold = styleBold != characterBold;
            runProps(rPr, base.size, base.bold, &base.font);
            Run text = base;
            // Stores the text gathered so far and starts afresh with the same formatting. One w:r
            // can thus become several runs: "a", a page break and "b" give three, in document
            // order. Nothing is stored for empty text.
            auto flush = [&] {
                if (!text.text.isEmpty()) para.runs.push_back(text);
                text = base;
            };
            for (auto c : r.children()) {
                const std::string name = c.name();
                if (name == "w:t") text.text += str(c.text().get());
                else if (name == "w:tab") text.text += u'\t';
                else if (name == "w:br") {
                    if (std::string(c.attribute("w:type").as_string()) == "page") {
                        flush();
                        Run br = base;
                        br.pageBreak = true;
                        para.runs.push_back(br);
                    } else {
                        // A break of another type stays inside the text as a line feed.
                        text.text += u'\n';
                    }
                } else if (name == "w:drawing") {
                    flush();
                    Run pic = base;
                    pic.picture = true;
                    // A drawing that is not inline has no such extent and reads back with width
                    // and height 0.
                    auto extent = c.child("wp:inline").child("wp:extent");
                    // Extents are in EMU, 12700 to the point: 914400 gives 72 points, one inch.
                    pic.pictureWidth = attrNum(extent, "cx") / 12700;
                    pic.pictureHeight = attrNum(extent, "cy") / 12700;
                    identify(c, pic);
                    para.runs.push_back(pic);
                }
            }
            flush();
        }
        return para;
    }

    // Fills a document body or a table cell alike. For a cell it is reached through table, so
    // nested tables are read by recursion.
    void content(pugi::xml_node parent, Content& out) {
        for (auto c : parent.children()) {
            const std::string name = c.name();
            if (name == "w:p") {
                out.paragraphs.push_back(paragraph(c));
                // order keeps the sequence of paragraphs and tables, which the two separate
                // vectors lose. It holds indexes because the vectors may move their elements while
                // they grow.
                out.order.push_back({false, int(out.paragraphs.size()) - 1});
            } else if (name == "w:tbl") {
                out.tables.push_back(table(c));
                out.order.push_back({true, int(out.tables.size()) - 1});
            }
        }
    }

    Table table(pugi::xml_node t) {
        Table table;
        auto pr = t.child("w:tblPr");
        // Keeps the name as written: it stays empty when the default table style applies below.
        table.style = str(pr.child("w:tblStyle").attribute("w:val").as_string());
        // The table style's properties (the default table style's when it
        // names none) and then the table's own, each side of each on its own.
        std::vector<pugi::xml_node> props;
        for (auto st : styles.chain(table.style.toStdString(), "table")) props.push_back(st.child("w:tblPr"));
        props.push_back(pr);
        // Keyed by side, so that a later source replaces just the sides it names. A style's single
        // top border followed by the table's own "none" for the top leaves no top border.
        std::map<std::string, std::string> borders;
        for (auto p : props) {
            if (auto jc = p.child("w:jc")) table.align = str(jc.attribute("w:val").as_string());
            if (auto layout = p.child("w:tblLayout")) table.layout = str(layout.attribute("w:type").as_string());
            if (auto m = p.child("w:tblCellMar")) {
                if (auto left = m.child("w:left")) table.cellMarginLeft = attrNum(left, "w:w") / 20;
                if (auto right = m.child("w:right")) table.cellMarginRight = attrNum(right, "w:w") / 20;
            }
            for (auto b : p.child("w:tblBorders").children()) borders[b.name()] = b.attribute("w:val").as_string();
        }
        // One side with a visible border is enough.
        for (const auto& [side, v] : borders)
            if (v != "none" && v != "nil") table.borders = true;
        for (auto g : t.child("w:tblGrid").children("w:gridCol"))
            table.columnWidths.push_back(attrNum(g, "w:w") / 20);
        for (auto tr : t.children("w:tr")) {
            Row row;
            // Heights and widths are in twentieths of a point: 400 gives 20 points.
            if (auto h = tr.child("w:trPr").child("w:trHeight")) {
                row.height = attrNum(h, "w:val") / 20;
                row.heightRule = str(h.attribute("w:hRule").as_string());
            }
            for (auto tc : tr.children("w:tc")) {
                Cell cell;
                auto cp = tc.child("w:tcPr");
                cell.width = attrNum(cp.child("w:tcW"), "w:w") / 20;
                if (auto s = cp.child("w:gridSpan")) cell.span = s.attribute("w:val").as_int(1);
                // A w:vMerge without a value means that the cell continues the one above.
                if (auto v = cp.child("w:vMerge"))
                    cell.vmerge = std::string(v.attribute("w:val").as_string()) == "restart" ? "restart" : "continue";
                cell.fill = str(cp.child("w:shd").attribute("w:fill").as_string());
                // "auto" names no colour, so it reads the same as a cell without a fill.
                if (cell.fill == QLatin1String("auto")) cell.fill.clear();
                cell.textDirection = str(cp.child("w:textDirection").attribute("w:val").as_string());
                cell.vAlign = str(cp.child("w:vAlign").attribute("w:val").as_string());
                content(tc, cell);
                row.cells.push_back(std::move(cell));
            }
            table.rows.push_back(std::move(row));
        }
        return table;
    }
};

// Counts explicit breaks and paragraphs that start a new page. Table cells are not searched, since
// the loop covers the paragraphs of this content alone.
int pageBreaks(const Content& c) {
    int n = 0;
    for (const Paragraph& p : c.paragraphs) {
        n += p.pageBreakBefore;
        for (const Run& r : p.runs) n += r.pageBreak;
    }
    return n;
}

} // namespace

// Tabs and line breaks were turned into characters when the run was read; picture and page break
// runs add nothing.
QString Paragraph::text() const {
    QString t;
    for (const Run& r : runs) t += r.text;
    return t;
}

bool Paragraph::hasPageBreak() const {
    if (pageBreakBefore) return true;
    for (const Run& r : runs)
        if (r.pageBreak) return true;
    return false;
}

int Paragraph::pictureCount() const {
    int n = 0;
    for (const Run& r : runs) n += r.picture;
    return n;
}

// One line per paragraph, with an empty line for an empty paragraph. Tables are left out.
QString Content::text() const {
    QStringList lines;
    for (const Paragraph& p : paragraphs) lines << p.text();
    return lines.join(u'\n');
}

// Follows order, so tables appear at their place among the paragraphs. A table of 3 rows on a grid
// of 5 columns gives "[table 3x5]"; merged cells do not change the second number.
QStringList Content::outline() const {
    QStringList out;
    for (const Item& i : order) {
        if (!i.table) {
            out << paragraphs[i.index].text();
        } else {
            const Table& t = tables[i.index];
            out << QStringLiteral("[table %1x%2]").arg(t.rowCount()).arg(t.columnWidths.size());
        }
    }
    return out;
}

// Runs without text, such as pictures, have no say. A cell with no text at all gives false, so a
// test for bold cannot pass on an empty cell.
bool Cell::allBold() const {
    bool any = false;
    for (const Paragraph& p : paragraphs)
        for (const Run& r : p.runs) {
            if (r.text.isEmpty()) continue;
            if (!r.bold) return false;
            any = true;
        }
    return any;
}

double Table::width() const {
    double w = 0;
    for (double c : columnWidths) w += c;
    return w;
}

// Rows and cells count from 1. column is the position among the cells stored in that row, which
// differs from the grid column after a cell with a span.
const Cell& Table::cell(int row, int column) const {
    // The row is checked first, because the last condition already indexes rows with it.
    if (row < 1 || row > rowCount() || column < 1 || column > int(rows[row - 1].cells.size()))
        throw std::out_of_range("no cell (" + std::to_string(row) + ", " + std::to_string(column) + ")");
    return rows[row - 1].cells[column - 1];
}

// The grid column, from 1, where the cell starts. With spans 2, 1, 1 the third cell starts at 1 +
// 2 + 1 = 4.
int Table::gridColumn(int row, int column) const {
    // Called for its range check; it throws before the loop can read past the row.
    cell(row, column);
    int g = 1;
    for (int i = 0; i < column - 1; ++i) g += rows[row - 1].cells[i].span;
    return g;
}

// Rows are compared by grid column, since a merged cell can have another position in each row. A
// cell in row 2 with continuing cells below it in rows 3 and 4 gives 3. Asked about a continuing
// cell, it counts from that cell down.
int Table::rowSpan(int row, int column) const {
    const int g = gridColumn(row, column);
    int span = 1;
    for (int r = row + 1; r <= rowCount(); ++r) {
        bool cont = false;
        for (int c = 1; c <= int(rows[r - 1].cells.size()); ++c)
            if (gridColumn(r, c) == g && rows[r - 1].cells[c - 1].vmerge == QLatin1String("continue")) cont = true;
        // The first row without a continuing cell ends the merge, even if another begins further
        // down.
        if (!cont) break;
        ++span;
    }
    return span;
}

// Throws when the package, the main part or its body is missing. The result holds copies of the
// values, so the package can be closed on return.
Document Document::read(const QString& path) {
    Package pkg(path);
    Document doc;
    doc.parts = pkg.names();
    DocReader reader;
    reader.pkg = &pkg;
    // This and the styles have to come before content, which looks up pictures and formatting as
    // it goes. Targets are relative to "word/", the folder of the main part.
    reader.readRelationships("word/_rels/document.xml.rels", "word/");
    reader.styles.load(pkg);
    if (pkg.has("word/styles.xml")) {
        auto rPr = reader.styles.xml.child("w:styles").child("w:docDefaults").child("w:rPrDefault").child("w:rPr");
        if (auto sz = rPr.child("w:sz")) reader.defaultSize = sz.attribute("w:val").as_double() / 2;
        doc.defaultFont = str(rPr.child("w:rFonts").attribute("w:ascii").as_string());
    }
    // Taken after the styles were read, so it is either the document's own default or the reader's
    // 10.
    doc.defaultSize = reader.defaultSize;
    pugi::xml_document xml;
    pkg.load(xml, "word/document.xml");
    auto body = xml.child("w:document").child("w:body");
    if (!body) throw std::runtime_error("no document body");
    reader.content(body, doc);
    // The sectPr directly under the body describes the last section; page size and margins are
    // taken from that one.
    auto sect = body.child("w:sectPr");
    auto pg = sect.child("w:pgSz");
    // Page measures are in twentieths of a point: 12240 gives 612 points.
    doc.pageWidth = attrNum(pg, "w:w") / 20;
    doc.pageHeight = attrNum(pg, "w:h") / 20;
    // Decided by the attribute alone; a page wider than high without it is not landscape.
    doc.landscape = std::string(pg.attribute("w:orient").as_string()) == "landscape";
    auto mar = sect.child("w:pgMar");
    doc.marginTop = attrNum(mar, "w:top") / 20;
    doc.marginBottom = attrNum(mar, "w:bottom") / 20;
    doc.marginLeft = attrNum(mar, "w:left") / 20;
    doc.marginRight = attrNum(mar, "w:right") / 20;
    return doc;
}

int Document::pageBreakCount() const { return pageBreaks(*this); }

// Walks backwards from the end and stops at the first thing that would be printed. Empty
// paragraphs after the break are passed over, and a table ends the search.
bool Document::endsWithPageBreak() const {
    for (auto item = order.rbegin(); item != order.rend(); ++item) {
        if (item->table) return false;
        const std::vector<Run>& runs = paragraphs.at(std::size_t(item->index)).runs;
        for (auto r = runs.rbegin(); r != runs.rend(); ++r) {
            if (r->pageBreak) return true;
            if (!r->text.isEmpty() || r->picture) return false;
        }
        // This break stands in front of the paragraph's own content, so it counts once the runs
        // have proved empty.
        if (paragraphs.at(std::size_t(item->index)).pageBreakBefore) return true;
    }
    return false;
}

// Lower-case hex, the same form as Run::pictureSha1, so the two can be compared directly.
QString fileSha1(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(&f);
    return QString::fromLatin1(hash.result().toHex());
}

// ------------------------------------------------------------------ sheets

namespace {

// Letters are read in base 26 with A as 1: "AR3" gives 1 * 26 + 18 = 44 and row 3. An address with
// "$" has no leading letter and fails. row and col are overwritten even on failure.
bool parseA1(const QString& a, int& row, int& col) {
    qsizetype i = 0;
    col = 0;
    while (i < a.size() && a[i].isLetter()) col = col * 26 + (a[i++].toUpper().unicode() - u'A' + 1);
    bool ok = false;
    row = a.mid(i).toInt(&ok);
    return ok && col > 0 && i > 0;
}

bool hexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A spreadsheet reads "_xHHHH_" in a text as the UTF-16 unit HHHH (so
// "_x005F_" is an underscore); gives the text as the spreadsheet shows it.
QString decoded(const QString& s) {
    if (!s.contains(QLatin1String("_x"))) return s;
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size();) {
        // The pattern is seven characters long and needs exactly four hex digits; "_x41_" is
        // copied as it stands.
        if (s[i] == u'_' && i + 6 < s.size() && s[i + 1] == u'x' && s[i + 6] == u'_' && hexDigit(s[i + 2])
            && hexDigit(s[i + 3]) && hexDigit(s[i + 4]) && hexDigit(s[i + 5])) {
            out += QChar(char16_t(s.mid(i + 2, 4).toUShort(nullptr, 16)));
            // Skips the closing underscore as well, so nothing is decoded twice: "_x005F_x0041_"
            // gives "_x0041_".
            i += 7;
        } else {
            out += s[i++];
        }
    }
    return out;
}

QString rgbOf(pugi::xml_node colour) {
    QString v = str(colour.attribute("rgb").as_string());
    // Eight digits start with the alpha value, which is dropped: "FFDDEEFF" gives "DDEEFF". A
    // colour given by theme or index has no rgb and reads as empty.
    return v.size() == 8 ? v.mid(2) : v;
}

} // namespace

// The pointer leads into the sheet's own map, so it must not be kept longer than the Sheet. Null
// means that the file stores no such cell.
const SheetCell* Sheet::cell(int row, int column) const {
    auto it = cells.find({row, column});
    return it == cells.end() ? nullptr : &it->second;
}

// A malformed address gives null, just like an absent cell.
const SheetCell* Sheet::cell(const QString& address) const {
    int r = 0, c = 0;
    return parseA1(address, r, c) ? cell(r, c) : nullptr;
}

// Reads the cells of the first sheet listed in the workbook; the others are merely counted.
Sheet Sheet::read(const QString& path) {
    Package pkg(path);
    Sheet sheet;

    pugi::xml_document wb, rels;
    pkg.load(wb, "xl/workbook.xml");
    pkg.load(rels, "xl/_rels/workbook.xml.rels");
    auto sheets = wb.child("workbook").child("sheets");
    for (auto s : sheets.children("sheet")) (void)s, ++sheet.sheetCount;
    for (auto dn : wb.child("workbook").child("definedNames").children("definedName"))
        if (std::string(dn.attribute("name").as_string()) == "_xlnm.Print_Titles") {
            const QString t = str(dn.text().get());
            // Keeps what follows the sheet name: "Marks!$1:$2" gives "$1:$2". Without a "!"
            // lastIndexOf gives -1, and the whole text is kept.
            sheet.printTitles = t.mid(t.lastIndexOf('!') + 1);
        }
    const std::string rid = sheets.child("sheet").attribute("r:id").as_string();
    std::string target;
    for (auto r : rels.child("Relationships").children("Relationship"))
        if (rid == r.attribute("Id").as_string()) target = r.attribute("Target").as_string();
    if (target.empty()) throw std::runtime_error("no worksheet");
    // An absolute target loses its leading slash to match the zip entry; a relative one counts
    // from "xl/", so "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
    if (target.rfind("/xl/", 0) == 0) target = target.substr(1);
    else target = "xl/" + target;

    std::vector<QString> strings;
    if (pkg.has("xl/sharedStrings.xml")) {
        pugi::xml_document ss;
        pkg.load(ss, "xl/sharedStrings.xml");
        for (auto si : ss.child("sst").children("si")) {
            QString t = str(si.child("t").text().get());
            // Text with mixed formatting is split into runs, which are joined here before
            // decoding. An empty entry is stored too, since cells refer to strings by position.
            for (auto r : si.children("r")) t += str(r.child("t").text().get());
            strings.push_back(decoded(t));
        }
    }

    // Formats: index into cellXfs -> a SheetCell carrying only the format.
    std::vector<SheetCell> xfs;
    {
        pugi::xml_document st;
        pkg.load(st, "xl/styles.xml");
        auto root = st.child("styleSheet");
        std::vector<std::pair<bool, double>> fonts;
        // A bare b element means bold, and a font without a size counts as 11.
        for (auto f : root.child("fonts").children("font"))
            fonts.push_back({bool(f.child("b")) && f.child("b").attribute("val").as_bool(true),
                             f.child("sz").attribute("val").as_double(11)});
        std::vector<QString> fills;
        for (auto f : root.child("fills").children("fill")) {
            auto pf = f.child("patternFill");
            // In a solid fill the foreground colour is the one seen. Other patterns store an empty
            // string, which keeps the positions that fillId refers to.
            fills.push_back(std::string(pf.attribute("patternType").as_string()) == "solid"
                                ? rgbOf(pf.child("fgColor")) : QString());
        }
        for (auto xf : root.child("cellXfs").children("xf")) {
            SheetCell f;
            const auto font = xf.attribute("fontId").as_uint();
            // An index outside the list leaves the defaults in place; the format is still stored
            // so that later ones keep their positions.
            if (font < fonts.size()) {
                f.bold = fonts[font].first;
                f.size = fonts[font].second;
            }
            const auto fill = xf.attribute("fillId").as_uint();
            if (fill < fills.size()) f.fill = fills[fill];
            auto al = xf.child("alignment");
            f.hAlign = str(al.attribute("horizontal").as_string());
            f.vAlign = str(al.attribute("vertical").as_string());
            f.rotation = al.attribute("textRotation").as_int();
            xfs.push_back(f);
        }
    }
    // Returns a copy that the caller can fill with a value; an unknown index gives an unformatted
    // cell.
    auto formatOf = [&](unsigned s) { return s < xfs.size() ? xfs[s] : SheetCell{}; };

    pugi::xml_document ws;
    pkg.load(ws, target);
    auto root = ws.child("worksheet");
    sheet.fitToPage = root.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").as_bool();
    if (auto ps = root.child("pageSetup")) {
        sheet.orientation = str(ps.attribute("orientation").as_string());
        // When pageSetup omits the attribute, one page is the default.
        sheet.fitToWidth = ps.attribute("fitToWidth").as_int(1);
        sheet.fitToHeight = ps.attribute("fitToHeight").as_int(1);
    }
    for (auto col : root.child("cols").children("col")) {
        // One col element can describe a range of columns, so its settings are spread over each of
        // them. A stored width of 10.7109375 gives (74.98 - 5) / 7, rounded to 10.
        for (int c = col.attribute("min").as_int(); c <= col.attribute("max").as_int(); ++c) {
            // Stored widths carry the cell padding; give them as the spreadsheet shows them.
            if (col.attribute("width"))
                sheet.columnWidths[c] = std::round((col.attribute("width").as_double() * 7 - 5) / 7 * 100) / 100;
            if (col.attribute("style")) sheet.columnFormats[c] = formatOf(col.attribute("style").as_uint());
        }
    }
    for (auto row : root.child("sheetData").children("row")) {
        if (row.attribute("customHeight").as_bool() || row.attribute("ht"))
            sheet.rowHeights[row.attribute("r").as_int()] = row.attribute("ht").as_double();
        for (auto c : row.children("c")) {
            int r = 0, col = 0;
            if (!parseA1(str(c.attribute("r").as_string()), r, col)) continue;
            // The format comes first and the value is added to it. A cell without s takes format
            // 0.
            SheetCell cell = formatOf(c.attribute("s").as_uint());
            // The formula is merely noted; the result stored beside it is read below like an
            // ordinary value.
            if (c.child("f")) sheet.hasFormula = true;
            const std::string type = c.attribute("t").as_string();
            // A cell with neither a value nor an inline text is kept with hasValue unset, so its
            // formatting can still be queried.
            if (auto v = c.child("v")) {
                cell.hasValue = true;
                if (type == "s") {
                    // Shared strings are stored by index and were decoded when the list was read.
                    // An index past the end gives an empty text.
                    const auto i = std::size_t(v.text().as_ullong());
                    cell.text = i < strings.size() ? strings[i] : QString();
                } else if (type == "str" || type == "inlineStr") {
                    cell.text = decoded(str(v.text().get()));
                } else {
                    cell.isNumber = true;
                    cell.number = v.text().as_double();
                    // The digits as the file writes them, so text can differ from what number
                    // would print.
                    cell.text = str(v.text().get());
                }
            } else if (type == "inlineStr") {
                cell.hasValue = true;
                QString t = str(c.child("is").child("t").text().get());
                // Joined before decoding, as for shared strings.
                for (auto r : c.child("is").children("r")) t += str(r.child("t").text().get());
                cell.text = decoded(t);
            }
            sheet.cells[{r, col}] = cell;
        }
    }
    // Ranges are kept as text, such as "A1:C1"; cells inside a merge are not altered.
    for (auto m : root.child("mergeCells").children("mergeCell")) sheet.merges << str(m.attribute("ref").as_string());
    return sheet;
}

} // namespace office
