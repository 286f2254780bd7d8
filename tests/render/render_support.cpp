/*
 * Prepares office files for a page-layout check and measures what LibreOffice makes of them. A
 * Batch copies files into its own folder, turns them into PDFs in one run, and then answers
 * questions about page counts, words and empty pages by running poppler's tools on those PDFs, so
 * add must come before render and render before the measurements. Numbers and grade codes are
 * counted with the same pattern in the source's cells and on the page, and the two counts are
 * compared to find values broken across lines. Two helpers build variants for a second run: a
 * Tahoma with different line metrics behind its own fontconfig file, and a document copy whose
 * tiny exact heights are raised. Failures come back as an empty string, false or -1, mostly with a
 * text in the error argument.
 */
#include "render_support.h"

#include "office_reader/office_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <pugixml.hpp>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace render_check {
namespace {

// Returns whatever the program wrote to standard output, even after a failure, so a caller that
// must tell an empty answer from a failed run has to pass `ok`. It is true only for a normal exit
// with code 0 within two minutes.
QString output(const QString& program, const QStringList& args, bool* ok = nullptr)
{
    QProcess p;
    p.start(program, args);
    const bool done = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // A program that could not be started is already NotRunning and needs no kill. One that ran
    // out of time is killed and waited for, so that no running process is left when the QProcess
    // is destroyed.
    if (!done && p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
    }
    if (ok) *ok = done;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A number (100, 8.5, 7.20), a percentage (90.9%) or a grade code (A1, E2, B+).
bool isNumberLike(const QString& word)
{
    // The whole word must match: "90.9%" and "B+" count, "2016-17" and "9," do not. A lone capital
    // A to E counts as well, because the second character of a grade code is optional.
    static const QRegularExpression re(QStringLiteral("^(\\d+(\\.\\d+)?%?|[A-E][12+]?)$"));
    return re.match(word).hasMatch();
}

void addWords(std::map<QString, int>& out, const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& w : text.split(blanks, Qt::SkipEmptyParts))
        if (isNumberLike(w)) ++out[w];
}

// The words of a rendered page: as addWords, and also a number or code that
// directly follows a lower-case letter, where a spreadsheet text cut off at
// its neighbour's edge runs straight into the neighbour's value
// ("NarasimB1").
void addPageWords(std::map<QString, int>& out, const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Capture 1 is the value without the letter before it, so "NarasimB1" counts as "B1" and
    // "m8.5" as "8.5".
    static const QRegularExpression cutOff(QStringLiteral("[a-z]((\\d+(\\.\\d+)?%?|[A-E][12+]?))$"));
    for (const QString& w : text.split(blanks, Qt::SkipEmptyParts)) {
        if (isNumberLike(w)) {
            ++out[w];
        } else if (const auto m = cutOff.match(w); m.hasMatch()) {
            ++out[m.captured(1)];
        }
    }
}

// Called with false for the document body, so paragraphs outside tables are passed over. Each cell
// is entered with true, which also brings in tables nested inside cells.
void addCells(std::map<QString, int>& out, const office::Content& content, bool inTable)
{
    if (inTable)
        for (const office::Paragraph& p : content.paragraphs) addWords(out, p.text());
    for (const office::Table& t : content.tables)
        for (const office::Row& r : t.rows)
            for (const office::Cell& c : r.cells) addCells(out, c, true);
}

// fonts-wine's Tahoma, regular and bold: the metric-compatible font the
// installation step makes known to fontconfig.
const QStringList kWineTahoma{QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
                              QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")};

// The caller must have checked that four bytes exist at `at`. Reading through uchar keeps bytes of
// 0x80 and above from being sign-extended into the higher bytes.
quint32 be32(const QByteArray& b, qsizetype at)
{
    const auto* u = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | u[3];
}

quint16 be16(const QByteArray& b, qsizetype at)
{
    const auto* u = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint16(u[0] << 8 | u[1]);
}

// Most significant byte first: i = 0 shifts by 24, i = 3 by 0. It overwrites in place and never
// grows the array.
void put32(QByteArray& b, qsizetype at, quint32 v)
{
    for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (24 - 8 * i));
}

// The TrueType checksum: the sum of the big-endian 32-bit words, the last
// one padded with zeros.
quint32 fontChecksum(const QByteArray& b, qsizetype from, qsizetype length)
{
    // A length of 10 gets two zero bytes and a length of 12 none, thanks to the outer % 4. The sum
    // below is meant to wrap at 32 bits.
    QByteArray padded = b.mid(from, length);
    padded.append(QByteArray((4 - padded.size() % 4) % 4, '\0'));
    quint32 sum = 0;
    for (qsizetype i = 0; i < padded.size(); i += 4) sum += be32(padded, i);
    return sum;
}

// `font` with bit 7 of the OS/2 table's fsSelection (USE_TYPO_METRICS)
// cleared and its checksums made good again; empty when it is no TrueType
// font with an OS/2 and a head table.
QByteArray withoutTypoMetrics(QByteArray font)
{
    // The font header takes 12 bytes, with the table count at offset 4. Table records of 16 bytes
    // follow: tag, checksum, offset and length, four bytes each.
    if (font.size() < 12) return {};
    const int tables = be16(font, 4);
    qsizetype os2Entry = -1, head = -1;
    for (int i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + 16 * qsizetype(i);
        if (entry + 16 > font.size()) return {};
        const QByteArray tag = font.mid(entry, 4);
        // For OS/2 the record's own position is kept, since its checksum must be rewritten later.
        // For head the table's offset is enough.
        if (tag == "OS/2") os2Entry = entry;
        if (tag == "head") head = be32(font, entry + 8);
    }
    // head + 12 covers the four-byte checksum adjustment at offset 8 of the head table, which is
    // written below.
    if (os2Entry < 0 || head < 0 || head + 12 > font.size()) return {};
    const qsizetype os2 = be32(font, os2Entry + 8), length = be32(font, os2Entry + 12);
    // fsSelection occupies bytes 62 and 63 of the OS/2 table, so a shorter table cannot hold it.
    if (length < 64 || os2 + length > font.size()) return {};
    const quint16 selection = be16(font, os2 + 62) & ~quint16(0x80);
    font[os2 + 62] = char(selection >> 8);
    font[os2 + 63] = char(selection);
    // The order matters. The table's checksum sits in the directory, which the whole-font sum
    // covers, so it is written first. The adjustment must then be zero while that sum is taken,
    // and finally receives the fixed TrueType constant minus the sum.
    put32(font, os2Entry + 4, fontChecksum(font, os2, length));
    put32(font, head + 8, 0);
    put32(font, head + 8, 0xB1B0AFBA - fontChecksum(font, 0, font.size()));
    return font;
}

// Raises `attribute` of `node` to kLeastExactHeight where `rule` says the
// height is exact and it is lower; true when it was raised.
bool raiseExact(pugi::xml_node node, const char* attribute, const char* rule)
{
    // A missing attribute is a null handle and is left alone, and a missing rule reads as an empty
    // string, so heights of the "auto" and "atLeast" kinds stay as they are.
    pugi::xml_attribute height = node.attribute(attribute);
    if (!height || std::strcmp(node.attribute(rule).value(), "exact") != 0 || height.as_int() >= kLeastExactHeight)
        return false;
    height.set_value(kLeastExactHeight);
    return true;
}

// The exact heights below kLeastExactHeight of one part of a document,
// raised: line heights of paragraphs and their styles, heights of table rows.
int raiseHeights(pugi::xml_node root)
{
    // Walks the whole tree below `root` by recursion, so spacing inside styles, tables and nested
    // content is reached at any depth. The result counts changed attributes, not paragraphs.
    int raised = 0;
    for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling()) {
        if (std::strcmp(n.name(), "w:spacing") == 0 && raiseExact(n, "w:line", "w:lineRule")) ++raised;
        if (std::strcmp(n.name(), "w:trHeight") == 0 && raiseExact(n, "w:val", "w:hRule")) ++raised;
        raised += raiseHeights(n);
    }
    return raised;
}

// Collects the pieces pugixml hands over while saving; write may be called several times for one
// document, hence the append.
struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

} // namespace

// Returns the number of heights raised, 0 when there were none (no copy is left then), or -1 with
// `error` set. The edits are made in the copy; `file` itself is only read.
int raiseTinyExactHeights(const QString& file, const QString& copy, QString* error)
{
    // QFile::copy refuses to overwrite, so a copy from an earlier run has to go first.
    QFile::remove(copy);
    QDir().mkpath(QFileInfo(copy).absolutePath());
    if (!QFile::copy(file, copy)) {
        *error = QStringLiteral("cannot copy %1 to %2").arg(file, copy);
        return -1;
    }
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(copy).constData(), 0, &code);
    if (!zip) {
        *error = QStringLiteral("cannot open %1 as a package").arg(copy);
        return -1;
    }
    int raised = 0;
    const zip_int64_t entries = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        const QString name = QString::fromUtf8(zip_get_name(zip, zip_uint64_t(i), 0));
        // Takes in document.xml and styles.xml, among others, but not the relationship parts,
        // whose names end in ".rels".
        if (!name.startsWith(QLatin1String("word/")) || !name.endsWith(QLatin1String(".xml"))) continue;
        zip_stat_t st;
        // The entry's uncompressed size is needed to size the buffer, so the part is opened only
        // when the stat call succeeded; `st` is not read otherwise.
        zip_file_t* part = zip_stat_index(zip, zip_uint64_t(i), 0, &st) == 0 ? zip_fopen_index(zip, zip_uint64_t(i), 0)
                                                                             : nullptr;
        std::string data(part ? std::size_t(st.size) : 0, '\0');
        const bool read = part && zip_fread(part, data.data(), st.size) == zip_int64_t(st.size);
        if (part) zip_fclose(part);
        pugi::xml_document xml;
        // Blanks and declarations as they stand: a text run of one blank
        // keeps its blank.
        if (!read || !xml.load_buffer(data.data(), data.size(),
                                      pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata)) {
            zip_discard(zip);
            *error = QStringLiteral("cannot read %1 of %2").arg(name, file);
            return -1;
        }
        const int here = raiseHeights(xml);
        // A part with nothing to raise is not replaced, so it keeps its original bytes.
        if (here == 0) continue;
        raised += here;
        StringWriter out;
        // Raw format adds no indentation or line breaks, which could otherwise show up as extra
        // text or blanks.
        xml.save(out, "", pugi::format_raw, pugi::encoding_utf8);
        // The package frees the buffer once written.
        void* buffer = std::malloc(out.text.size());
        std::memcpy(buffer, out.text.data(), out.text.size());
        zip_source_t* source = zip_source_buffer(zip, buffer, out.text.size(), 1);
        // Once the replacement succeeds the package owns the source, and the source owns the
        // buffer. On failure ownership stays here: freeing the source frees the buffer with it,
        // and without a source the buffer is freed directly.
        if (!source || zip_file_replace(zip, zip_uint64_t(i), source, 0) != 0) {
            if (source) zip_source_free(source);
            else std::free(buffer);
            zip_discard(zip);
            *error = QStringLiteral("cannot write %1 of %2").arg(name, copy);
            return -1;
        }
    }
    if (raised == 0) {
        zip_discard(zip);
        QFile::remove(copy);
        return 0;
    }
    // libzip writes the replaced parts only at this point. A failed close leaves the package open,
    // so it still has to be discarded.
    if (zip_close(zip) != 0) {
        *error = QStringLiteral("cannot write %1: %2").arg(copy, QString::fromUtf8(zip_strerror(zip)));
        zip_discard(zip);
        return -1;
    }
    return raised;
}

// Returns the path of a fontconfig file to pass to Batch::setFontConfig, or an empty string with
// `error` set.
QString tallTahoma(const QString& folder, QString* error)
{
    QDir().mkpath(folder);
    for (const QString& source : kWineTahoma) {
        QFile in(source);
        // An unreadable file and a font that withoutTypoMetrics turns down both give an empty
        // array, so one test below covers them.
        const QByteArray tall = in.open(QIODevice::ReadOnly) ? withoutTypoMetrics(in.readAll()) : QByteArray();
        QFile out(folder + u'/' + QFileInfo(source).fileName());
        if (tall.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(tall) != tall.size()) {
            *error = QStringLiteral("cannot make a copy of %1 laid out at its Windows line height").arg(source);
            return {};
        }
    }
    // Every other Tahoma of the machine is refused, so "Tahoma" can only mean
    // these copies (a font accepted by name is kept from a refusal by
    // family). Their cache comes first, so that fontconfig keeps it here.
    const QString dir = folder.toHtmlEscaped();
    const QString config = folder + QStringLiteral("/fonts.conf");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("cannot write %1").arg(config);
        return {};
    }
    // Each %1 becomes the same folder, escaped for XML, so that a path with "&" in it still gives
    // a well-formed file.
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                              "  <cachedir>%1/cache</cachedir>\n"
                              "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                              "  <dir>%1</dir>\n"
                              "  <selectfont>\n"
                              "    <acceptfont><pattern><patelt name=\"file\"><string>%1/tahoma.ttf</string></patelt>"
                              "</pattern><pattern><patelt name=\"file\"><string>%1/tahomabd.ttf</string></patelt>"
                              "</pattern></acceptfont>\n"
                              "    <rejectfont><pattern><patelt name=\"family\"><string>Tahoma</string></patelt>"
                              "</pattern></rejectfont>\n"
                              "  </selectfont>\n</fontconfig>\n")
                   .arg(dir)
                   .toUtf8());
    // Closed before fc-match starts, since that process must find the complete text on disk.
    file.close();
    QProcess match;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    match.setProcessEnvironment(env);
    match.start(QStringLiteral("fc-match"), {QStringLiteral("-f"), QStringLiteral("%{file}"), QStringLiteral("Tahoma")});
    // Asking fontconfig itself proves the set-up before a long rendering relies on it. If fc-match
    // is absent or fails to answer, the output is empty and the prefix test fails too.
    match.waitForFinished(60000);
    const QString answer = QString::fromUtf8(match.readAllStandardOutput());
    if (!answer.startsWith(folder + u'/')) {
        *error = QStringLiteral("fontconfig answers Tahoma with \"%1\", not with the copy in %2").arg(answer, folder);
        return {};
    }
    return config;
}

// One line for each missing item, or an empty string when rendering can go ahead. `office` may be
// null; otherwise it receives the program's path, empty if none was found.
QString missingTools(QString* office)
{
    QStringList missing;
    QString found;
    for (const char* name : {"soffice", "libreoffice"}) {
        found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty()) break;
    }
    if (found.isEmpty()) missing << QStringLiteral("LibreOffice (soffice)");
    if (office) *office = found;
    for (const char* tool : {"pdfinfo", "pdftotext", "pdfimages"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            missing << QStringLiteral("%1 (poppler-utils)").arg(QLatin1String(tool));
    bool ok = false;
    const QString family = output(QStringLiteral("fc-match"), {QStringLiteral("-f"), QStringLiteral("%{family}"),
                                                               QStringLiteral("Tahoma")},
                                  &ok);
    // fc-match answers with a substitute when the font is unknown, so success alone proves
    // nothing. The family may be a comma-separated list of names, one of which must be exactly
    // Tahoma.
    if (!ok || !family.split(u',').contains(QStringLiteral("Tahoma")))
        missing << QStringLiteral("a Tahoma known to fontconfig (fc-match Tahoma answers \"%1\")").arg(family);
    // Checked separately because tallTahoma reads these files by path, whichever Tahoma fontconfig
    // prefers.
    for (const QString& file : kWineTahoma)
        if (!QFileInfo::exists(file)) missing << QStringLiteral("%1 (fonts-wine)").arg(file);
    return missing.join(u'\n');
}

// An unset variable compares as empty and gives false. "TRUE" counts, "1" does not.
bool mustRender() { return qEnvironmentVariable("CI").compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0; }

Batch::Batch(const QString& office, const QString& folder) : office_(office), folder_(folder)
{
    QDir().mkpath(folder_ + QStringLiteral("/in"));
}

// `name` becomes the base name of both the copy and its PDF, so it must be unique within the
// batch. The file is copied at once, so the original may disappear before render. The suffix is
// kept, as the kind of file is later told from it.
QString Batch::add(const QString& name, const QString& file)
{
    const QString copy = folder_ + QStringLiteral("/in/") + name + u'.' + QFileInfo(file).suffix();
    QFile::remove(copy);
    QFile::copy(file, copy);
    files_.emplace_back(name, copy);
    return copy;
}

bool Batch::render(QString* error)
{
    // A profile of its own keeps this run apart from a LibreOffice the user already has open,
    // which would otherwise take over the request.
    QStringList args{QStringLiteral("-env:UserInstallation=") +
                         QUrl::fromLocalFile(folder_ + QStringLiteral("/profile")).toString(),
                     QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                     QStringLiteral("pdf"), QStringLiteral("--outdir"), folder_ + QStringLiteral("/out")};
    for (const auto& f : files_) args << f.second;
    QProcess p;
    // Both output streams are merged so that the error text below can quote whatever LibreOffice
    // said.
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!fontConfig_.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FONTCONFIG_FILE"), fontConfig_);
        p.setProcessEnvironment(env);
    }
    p.start(office_, args);
    if (!p.waitForFinished(600000)) {
        p.kill();
        p.waitForFinished();
        *error = QStringLiteral("LibreOffice did not finish in 10 minutes");
        return false;
    }
    QStringList unrendered;
    // Success is judged by the results, not the exit code: QFileInfo gives size 0 for a missing
    // file as well as an empty one, so both are listed.
    for (const auto& f : files_)
        if (QFileInfo(pdf(f.first)).size() == 0) unrendered << f.first;
    if (!unrendered.isEmpty()) {
        *error = QStringLiteral("not rendered: %1\n%2").arg(unrendered.join(QStringLiteral(", ")),
                                                            QString::fromUtf8(p.readAll()));
        return false;
    }
    return true;
}

QString Batch::pdf(const QString& name) const { return folder_ + QStringLiteral("/out/") + name + QStringLiteral(".pdf"); }

// Gives the batch's copy, not the path passed to add, and an empty string for an unknown name.
QString Batch::source(const QString& name) const
{
    for (const auto& f : files_)
        if (f.first == name) return f.second;
    return {};
}

QStringList Batch::names() const
{
    QStringList out;
    for (const auto& f : files_) out << f.first;
    return out;
}

// "Pages:" is six characters long, so "Pages:   3" leaves "3" after trimming. -1 means pdfinfo
// reported no page count, which no expected count can equal.
int Batch::pages(const QString& name) const
{
    bool ok = false;
    const QString info = output(QStringLiteral("pdfinfo"), {pdf(name)}, &ok);
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

std::map<QString, int> Batch::words(const QString& name) const
{
    std::map<QString, int> out;
    // In content order: each cell's text as the page sets it, never joined
    // with a neighbour's as reading order by position may do.
    addPageWords(out, output(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf(name), QStringLiteral("-")}));
    return out;
}

std::vector<int> Batch::emptyPages(const QString& name) const
{
    // pdftotext ends every page with a form feed.
    const QStringList pages = output(QStringLiteral("pdftotext"), {pdf(name), QStringLiteral("-")}).split(u'\f');
    std::vector<int> blank;
    // Three pages split into four pieces, the last being what follows the final form feed.
    // Stopping one short leaves it out, and i + 1 turns the index into a page number from 1.
    for (int i = 0; i + 1 < pages.size(); ++i)
        if (pages[i].trimmed().isEmpty()) blank.push_back(i + 1);
    if (blank.empty()) return blank;
    // "page num type ...", under two lines of headings.
    std::set<int> pictured;
    const QStringList pictures = output(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf(name)}).split(u'\n');
    // Page numbers are padded with blanks, so empty sections are skipped to reach the first
    // column. A line that does not start with a number gives 0 and is ignored.
    for (qsizetype i = 2; i < pictures.size(); ++i)
        if (const int page = pictures[i].section(u' ', 0, 0, QString::SectionSkipEmpty).toInt(); page > 0)
            pictured.insert(page);
    // A page with a picture but no text is not empty. Drawn lines and borders are not listed by
    // pdfimages, so a page showing only those still counts as empty.
    std::erase_if(blank, [&](int page) { return pictured.count(page) > 0; });
    return blank;
}

// Counts the numbers and codes that stand in cells, for comparison with Batch::words. Any name not
// ending in ".xlsx" is read as a text document.
std::map<QString, int> cellNumbers(const QString& file)
{
    std::map<QString, int> out;
    if (file.endsWith(QLatin1String(".xlsx"))) {
        const office::Sheet sheet = office::Sheet::read(file);
        // Numbers are left out: a spreadsheet never wraps one.
        for (const auto& [at, cell] : sheet.cells)
            if (cell.hasValue && !cell.isNumber) addWords(out, cell.text);
    } else {
        addCells(out, office::Document::read(file), false);
    }
    return out;
}

// Empty when every value appears on the page at least as often as in the cells. If "100" stands in
// three cells and one of them wraps into "10" and "0", the page shows two and the word is
// reported. A surplus on the page is fine, since text outside the counted cells appears there too.
QString splitNumbers(const std::map<QString, int>& inCells, const std::map<QString, int>& onPage)
{
    QStringList out;
    for (const auto& [word, count] : inCells) {
        const auto it = onPage.find(word);
        const int shown = it == onPage.end() ? 0 : it->second;
        if (shown < count) out << QStringLiteral("%1 (%2 in the cells, %3 on the page)").arg(word).arg(count).arg(shown);
    }
    return out.join(u'\n');
}

} // namespace render_check
