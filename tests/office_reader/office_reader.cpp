#include "office_reader/office_reader.h"

#include <pugixml.hpp>
#include <zip.h>

#include <QFile>
#include <cmath>
#include <stdexcept>
#include <string>

namespace office {
namespace {

class Package {
public:
    explicit Package(const QString& path) {
        int code = 0;
        zip_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
        if (!zip_) throw std::runtime_error("cannot open package " + path.toStdString());
    }
    ~Package() {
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
        std::string data(st.size, '\0');
        const zip_int64_t got = zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        if (got != zip_int64_t(st.size)) throw std::runtime_error("short read of " + name);
        return data;
    }
    void load(pugi::xml_document& doc, const std::string& name) const {
        const std::string data = read(name);
        const auto result = doc.load_buffer(data.data(), data.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
        if (!result) throw std::runtime_error("bad XML in " + name + ": " + result.description());
    }

private:
    zip_t* zip_ = nullptr;
};

QString str(const char* s) { return QString::fromUtf8(s); }
double attrNum(pugi::xml_node n, const char* name, double fallback = 0) {
    const auto a = n.attribute(name);
    return a ? a.as_double() : fallback;
}
bool onOff(pugi::xml_node n) {
    if (!n) return false;
    const std::string v = n.attribute("w:val").as_string("true");
    return v != "0" && v != "false" && v != "off";
}

struct DocReader {
    double defaultSize = 10;

    void runProps(pugi::xml_node rPr, double& size, bool& bold, QString* font) {
        if (!rPr) return;
        if (auto sz = rPr.child("w:sz")) size = sz.attribute("w:val").as_double() / 2;
        if (auto b = rPr.child("w:b")) bold = onOff(b);
        if (font)
            if (auto f = rPr.child("w:rFonts")) *font = str(f.attribute("w:ascii").as_string());
    }

    Paragraph paragraph(pugi::xml_node p) {
        Paragraph para;
        para.markSize = defaultSize;
        if (auto pPr = p.child("w:pPr")) {
            if (auto jc = pPr.child("w:jc")) para.align = str(jc.attribute("w:val").as_string());
            runProps(pPr.child("w:rPr"), para.markSize, para.markBold, nullptr);
        }
        for (auto r : p.children("w:r")) {
            Run base;
            base.size = defaultSize;
            runProps(r.child("w:rPr"), base.size, base.bold, &base.font);
            Run text = base;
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
                        text.text += u'\n';
                    }
                } else if (name == "w:drawing") {
                    flush();
                    Run pic = base;
                    pic.picture = true;
                    auto extent = c.child("wp:inline").child("wp:extent");
                    pic.pictureWidth = attrNum(extent, "cx") / 12700;
                    pic.pictureHeight = attrNum(extent, "cy") / 12700;
                    para.runs.push_back(pic);
                }
            }
            flush();
        }
        return para;
    }

    void content(pugi::xml_node parent, Content& out) {
        for (auto c : parent.children()) {
            const std::string name = c.name();
            if (name == "w:p") {
                out.paragraphs.push_back(paragraph(c));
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
        table.style = str(pr.child("w:tblStyle").attribute("w:val").as_string());
        table.align = str(pr.child("w:jc").attribute("w:val").as_string());
        table.layout = str(pr.child("w:tblLayout").attribute("w:type").as_string());
        for (auto b : pr.child("w:tblBorders").children()) {
            const std::string v = b.attribute("w:val").as_string();
            if (v != "none" && v != "nil") table.borders = true;
        }
        for (auto g : t.child("w:tblGrid").children("w:gridCol"))
            table.columnWidths.push_back(attrNum(g, "w:w") / 20);
        for (auto tr : t.children("w:tr")) {
            Row row;
            if (auto h = tr.child("w:trPr").child("w:trHeight")) {
                row.height = attrNum(h, "w:val") / 20;
                row.heightRule = str(h.attribute("w:hRule").as_string());
            }
            for (auto tc : tr.children("w:tc")) {
                Cell cell;
                auto cp = tc.child("w:tcPr");
                cell.width = attrNum(cp.child("w:tcW"), "w:w") / 20;
                if (auto s = cp.child("w:gridSpan")) cell.span = s.attribute("w:val").as_int(1);
                if (auto v = cp.child("w:vMerge"))
                    cell.vmerge = std::string(v.attribute("w:val").as_string()) == "restart" ? "restart" : "continue";
                cell.fill = str(cp.child("w:shd").attribute("w:fill").as_string());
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

int pageBreaks(const Content& c) {
    int n = 0;
    for (const Paragraph& p : c.paragraphs)
        for (const Run& r : p.runs) n += r.pageBreak;
    return n;
}

} // namespace

QString Paragraph::text() const {
    QString t;
    for (const Run& r : runs) t += r.text;
    return t;
}

bool Paragraph::hasPageBreak() const {
    for (const Run& r : runs)
        if (r.pageBreak) return true;
    return false;
}

int Paragraph::pictureCount() const {
    int n = 0;
    for (const Run& r : runs) n += r.picture;
    return n;
}

QString Content::text() const {
    QStringList lines;
    for (const Paragraph& p : paragraphs) lines << p.text();
    return lines.join(u'\n');
}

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

const Cell& Table::cell(int row, int column) const {
    if (row < 1 || row > rowCount() || column < 1 || column > int(rows[row - 1].cells.size()))
        throw std::out_of_range("no cell (" + std::to_string(row) + ", " + std::to_string(column) + ")");
    return rows[row - 1].cells[column - 1];
}

int Table::gridColumn(int row, int column) const {
    cell(row, column);
    int g = 1;
    for (int i = 0; i < column - 1; ++i) g += rows[row - 1].cells[i].span;
    return g;
}

int Table::rowSpan(int row, int column) const {
    const int g = gridColumn(row, column);
    int span = 1;
    for (int r = row + 1; r <= rowCount(); ++r) {
        bool cont = false;
        for (int c = 1; c <= int(rows[r - 1].cells.size()); ++c)
            if (gridColumn(r, c) == g && rows[r - 1].cells[c - 1].vmerge == QLatin1String("continue")) cont = true;
        if (!cont) break;
        ++span;
    }
    return span;
}

Document Document::read(const QString& path) {
    Package pkg(path);
    Document doc;
    doc.parts = pkg.names();
    DocReader reader;
    if (pkg.has("word/styles.xml")) {
        pugi::xml_document styles;
        pkg.load(styles, "word/styles.xml");
        auto rPr = styles.child("w:styles").child("w:docDefaults").child("w:rPrDefault").child("w:rPr");
        if (auto sz = rPr.child("w:sz")) reader.defaultSize = sz.attribute("w:val").as_double() / 2;
        doc.defaultFont = str(rPr.child("w:rFonts").attribute("w:ascii").as_string());
    }
    doc.defaultSize = reader.defaultSize;
    pugi::xml_document xml;
    pkg.load(xml, "word/document.xml");
    auto body = xml.child("w:document").child("w:body");
    if (!body) throw std::runtime_error("no document body");
    reader.content(body, doc);
    auto sect = body.child("w:sectPr");
    auto pg = sect.child("w:pgSz");
    doc.pageWidth = attrNum(pg, "w:w") / 20;
    doc.pageHeight = attrNum(pg, "w:h") / 20;
    doc.landscape = std::string(pg.attribute("w:orient").as_string()) == "landscape";
    auto mar = sect.child("w:pgMar");
    doc.marginTop = attrNum(mar, "w:top") / 20;
    doc.marginBottom = attrNum(mar, "w:bottom") / 20;
    doc.marginLeft = attrNum(mar, "w:left") / 20;
    doc.marginRight = attrNum(mar, "w:right") / 20;
    return doc;
}

int Document::pageBreakCount() const { return pageBreaks(*this); }

// ------------------------------------------------------------------ sheets

namespace {

bool parseA1(const QString& a, int& row, int& col) {
    qsizetype i = 0;
    col = 0;
    while (i < a.size() && a[i].isLetter()) col = col * 26 + (a[i++].toUpper().unicode() - u'A' + 1);
    bool ok = false;
    row = a.mid(i).toInt(&ok);
    return ok && col > 0 && i > 0;
}

QString rgbOf(pugi::xml_node colour) {
    QString v = str(colour.attribute("rgb").as_string());
    return v.size() == 8 ? v.mid(2) : v;
}

} // namespace

const SheetCell* Sheet::cell(int row, int column) const {
    auto it = cells.find({row, column});
    return it == cells.end() ? nullptr : &it->second;
}

const SheetCell* Sheet::cell(const QString& address) const {
    int r = 0, c = 0;
    return parseA1(address, r, c) ? cell(r, c) : nullptr;
}

Sheet Sheet::read(const QString& path) {
    Package pkg(path);
    Sheet sheet;

    pugi::xml_document wb, rels;
    pkg.load(wb, "xl/workbook.xml");
    pkg.load(rels, "xl/_rels/workbook.xml.rels");
    auto sheets = wb.child("workbook").child("sheets");
    for (auto s : sheets.children("sheet")) (void)s, ++sheet.sheetCount;
    const std::string rid = sheets.child("sheet").attribute("r:id").as_string();
    std::string target;
    for (auto r : rels.child("Relationships").children("Relationship"))
        if (rid == r.attribute("Id").as_string()) target = r.attribute("Target").as_string();
    if (target.empty()) throw std::runtime_error("no worksheet");
    if (target.rfind("/xl/", 0) == 0) target = target.substr(1);
    else target = "xl/" + target;

    std::vector<QString> strings;
    if (pkg.has("xl/sharedStrings.xml")) {
        pugi::xml_document ss;
        pkg.load(ss, "xl/sharedStrings.xml");
        for (auto si : ss.child("sst").children("si")) {
            QString t = str(si.child("t").text().get());
            for (auto r : si.children("r")) t += str(r.child("t").text().get());
            strings.push_back(t);
        }
    }

    // Formats: index into cellXfs -> a SheetCell carrying only the format.
    std::vector<SheetCell> xfs;
    {
        pugi::xml_document st;
        pkg.load(st, "xl/styles.xml");
        auto root = st.child("styleSheet");
        std::vector<std::pair<bool, double>> fonts;
        for (auto f : root.child("fonts").children("font"))
            fonts.push_back({bool(f.child("b")) && f.child("b").attribute("val").as_bool(true),
                             f.child("sz").attribute("val").as_double(11)});
        std::vector<QString> fills;
        for (auto f : root.child("fills").children("fill")) {
            auto pf = f.child("patternFill");
            fills.push_back(std::string(pf.attribute("patternType").as_string()) == "solid"
                                ? rgbOf(pf.child("fgColor")) : QString());
        }
        for (auto xf : root.child("cellXfs").children("xf")) {
            SheetCell f;
            const auto font = xf.attribute("fontId").as_uint();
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
    auto formatOf = [&](unsigned s) { return s < xfs.size() ? xfs[s] : SheetCell{}; };

    pugi::xml_document ws;
    pkg.load(ws, target);
    auto root = ws.child("worksheet");
    for (auto col : root.child("cols").children("col")) {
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
            SheetCell cell = formatOf(c.attribute("s").as_uint());
            if (c.child("f")) sheet.hasFormula = true;
            const std::string type = c.attribute("t").as_string();
            if (auto v = c.child("v")) {
                cell.hasValue = true;
                if (type == "s") {
                    const auto i = std::size_t(v.text().as_ullong());
                    cell.text = i < strings.size() ? strings[i] : QString();
                } else if (type == "str" || type == "inlineStr") {
                    cell.text = str(v.text().get());
                } else {
                    cell.isNumber = true;
                    cell.number = v.text().as_double();
                    cell.text = str(v.text().get());
                }
            } else if (type == "inlineStr") {
                cell.hasValue = true;
                cell.text = str(c.child("is").child("t").text().get());
            }
            sheet.cells[{r, col}] = cell;
        }
    }
    for (auto m : root.child("mergeCells").children("mergeCell")) sheet.merges << str(m.attribute("ref").as_string());
    return sheet;
}

} // namespace office
