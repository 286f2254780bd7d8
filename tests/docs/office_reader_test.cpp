// The test reader itself: it must refuse what a word processor would refuse
// or show damaged, or the printouts' tests would pass on broken files.
#include "docs/document.h"
#include "office_reader/office_reader.h"
#include "sample_documents.h"

#include <zip.h>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// Starts from one intact .docx made by the document writer, changes single parts inside copies of
// its zip package, and checks what office::Document::read makes of them. A test calls
// writeDocument first, takes a part's XML with readPart, edits it with replaced, and has changed
// put it into a new copy; the intact package stays as it was, so one can serve many cases. Two
// tests expect damaged copies to throw. The third swaps in its own styles and body and compares
// the formatting read back with what the styles add up to.
class OfficeReader : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // A document with one picture and one line of text.
    QString writeDocument() {
        const QString logo = samples::writeJpeg(dir.filePath("logo.jpg"), 40, 40);
        docs::Document doc;
        // The text comes before the picture, so the text is run 0 and the picture run 1. "abc" is
        // also what the character test replaces in the body, and the space after it stays behind
        // and ends the text expected there.
        doc.type("abc ");
        EXPECT_TRUE(doc.insertPicture(logo));
        const QString path = dir.filePath("good.docx");
        EXPECT_TRUE(doc.save(path));
        return path;
    }

    // Returns the unpacked bytes of one part. zip_stat gives the unpacked size, the string is made
    // that long, and one read fills it. The part has to be in the package; a package that cannot
    // be opened throws.
    static std::string readPart(const QString& package, const char* part) {
        zip_t* zip = zip_open(QFile::encodeName(package).constData(), ZIP_RDONLY, nullptr);
        if (!zip) throw std::runtime_error("cannot open");
        zip_stat_t st;
        zip_stat(zip, part, 0, &st);
        std::string data(st.size, '\0');
        zip_file_t* f = zip_fopen(zip, part, 0);
        zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        // Closes the archive without writing anything, as it was only read.
        zip_discard(zip);
        return data;
    }

    // A copy of `package` with `part` replaced by `data`, or removed when
    // `data` is null.
    QString changed(const QString& package, const char* part, const std::string* data) {
        // The counter gives changed1.docx, changed2.docx and so on. QFile::copy does not
        // overwrite, and a test may build several copies before it reads the first.
        const QString copy = dir.filePath(QStringLiteral("changed%1.docx").arg(++count_));
        EXPECT_TRUE(QFile::copy(package, copy));
        zip_t* zip = zip_open(QFile::encodeName(copy).constData(), 0, nullptr);
        EXPECT_NE(zip, nullptr);
        // The lookup gives -1 for a name the package does not hold, so a misspelled part fails
        // here instead of leaving the copy intact.
        const zip_int64_t index = zip_name_locate(zip, part, 0);
        EXPECT_GE(index, 0);
        if (data) {
            // libzip reads the buffer only when the archive is closed, and the last argument 0
            // below means it does not own the bytes. They are therefore kept in the fixture rather
            // than in a local. A later push_back may move earlier strings, but their archives are
            // closed by then.
            keep_.push_back(*data);
            zip_source_t* src = zip_source_buffer(zip, keep_.back().data(), keep_.back().size(), 0);
            EXPECT_EQ(zip_file_replace(zip, zip_uint64_t(index), src, 0), 0);
        } else {
            EXPECT_EQ(zip_delete(zip, zip_uint64_t(index)), 0);
        }
        // The replacement or removal reaches the disk here; until then the copy still has its old
        // contents.
        EXPECT_EQ(zip_close(zip), 0);
        return copy;
    }

private:
    int count_ = 0;
    std::vector<std::string> keep_;
};

// Replaces the first match only and throws when there is none. Without the throw, a change in the
// XML the writer produces would leave the copy undamaged, and the test would blame the reader for
// accepting it.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
    const auto at = s.find(from);
    if (at == std::string::npos) throw std::runtime_error("no " + from);
    return s.replace(at, from.size(), to);
}

} // namespace

TEST_F(OfficeReader, PictureWhoseRelationshipLeadsNowhereIsRefused) {
    const QString good = writeDocument();
    const auto doc = office::Document::read(good);
    // The intact file has to read well first, so that a refusal further down can be put down to
    // the damage.
    ASSERT_EQ(doc.paragraphs[0].pictureCount(), 1);
    // The relationship's target is "media/image1.jpeg", relative to the folder of document.xml, so
    // the part's full name gains "word/" in front.
    EXPECT_EQ(doc.paragraphs[0].runs[1].picturePart, "word/media/image1.jpeg");

    const std::string rels = readPart(good, "word/_rels/document.xml.rels");
    const std::string body = readPart(good, "word/document.xml");
    // The body still asks for rIdImage1, which no relationship carries any more.
    const std::string noRelationship = replaced(rels, "Id=\"rIdImage1\"", "Id=\"rIdOther\"");
    // The package holds image1.jpeg only, so the id resolves but its target does not.
    const std::string wrongTarget = replaced(rels, "media/image1.jpeg", "media/image2.jpeg");
    const std::string external = replaced(rels, "Target=\"media/image1.jpeg\"",
                                          "Target=\"file:///logo.jpg\" TargetMode=\"External\"");
    // Takes the whole attribute away, not just its value, so the picture has no id to look up.
    const std::string noReference = replaced(body, "r:embed=\"rIdImage1\"", "");
    // One label and one copy for each fault. The copies are made while this array is filled, so
    // they are ready before the loop reads the first.
    const std::pair<const char*, QString> broken[] = {
        {"the media part is missing", changed(good, "word/media/image1.jpeg", nullptr)},
        {"no relationship of that id", changed(good, "word/_rels/document.xml.rels", &noRelationship)},
        {"the relationship names a part that is not there", changed(good, "word/_rels/document.xml.rels", &wrongTarget)},
        {"the relationship leads outside the package", changed(good, "word/_rels/document.xml.rels", &external)},
        {"the picture names no relationship", changed(good, "word/document.xml", &noReference)},
    };
    for (const auto& [what, path] : broken) EXPECT_THROW(office::Document::read(path), std::runtime_error) << what;
}

TEST_F(OfficeReader, CharactersXmlForbidsAreRefusedRawOrAsReferences) {
    const QString good = writeDocument();
    const std::string body = readPart(good, "word/document.xml");
    // The flag tells whether the text must be readable. Some literals are split before the "c"
    // because a hex escape takes in every hex digit that follows: "\x01c" would be the single
    // character 0x1C.
    const std::pair<std::string, bool> cases[] = {
        {"a\x01" "c", false},
        {"a&#1;c", false},
        {"a&#x1F;c", false},
        {"a&#xFFFE;c", false},
        {"a\xEF\xBF\xBF" "c", false},        // U+FFFF
        {"a\xED\xA0\x80" "c", false},        // an encoded surrogate half
        {"a\xC1\x81" "c", false},            // an overlong form
        {"a\xFF" "c", false},
        {"a&#9;&#x41;\xE2\x82\xAC\xF0\x9F\x98\x80" "c", true},
    };
    for (const auto& [text, readable] : cases) {
        // The text goes into the XML unescaped, so references such as "&#1;" reach the parser as
        // references and raw bytes as raw bytes.
        const std::string changedBody = replaced(body, "abc", text);
        const QString path = changed(good, "word/document.xml", &changedBody);
        if (readable) {
            // Shows that the reader does not simply refuse references or long UTF-8 forms: "&#9;"
            // gives a tab, "&#x41;" gives A, the three bytes E2 82 AC give the euro sign and the
            // four bytes after them U+1F600.
            EXPECT_EQ(office::Document::read(path).paragraphs[0].text(), QStringLiteral("a\tA\u20AC\U0001F600c "));
        } else {
            EXPECT_THROW(office::Document::read(path), std::runtime_error) << text;
        }
    }
}

// Formatting a document names once in its styles reads back as what a word
// processor shows: a paragraph's style (and the styles it is based on, and
// the default paragraph style when it names none), a run's character style
// (bold given by both a paragraph and a character style cancels out), direct
// formatting over both, and a table's style (or the default table style) for
// its borders and cell padding, side by side.
TEST_F(OfficeReader, FormattingNamedInStylesReadsAsTheFormattingItGives) {
    // Serves only as a package to fill; both its styles and its body are replaced below.
    const QString good = writeDocument();
    const std::string w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
    // Sizes are in half-points and widths in twentieths of a point, so w:sz 22 is 11 points and a
    // margin of 108 is 5.4. The layers disagree on purpose: 24 in the defaults, 22 in Normal, 20
    // in Base and 18 in Child, so a wrong size tells which layer was used.
    const std::string styles =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:styles " + w + ">"
        "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Tahoma\"/><w:sz w:val=\"24\"/></w:rPr></w:rPrDefault>"
        "</w:docDefaults>"
        "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:rPr><w:sz w:val=\"22\"/></w:rPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Base\"><w:basedOn w:val=\"Normal\"/><w:pPr><w:jc w:val=\"center\"/>"
        "</w:pPr><w:rPr><w:b/><w:sz w:val=\"20\"/></w:rPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Child\"><w:basedOn w:val=\"Base\"/><w:rPr><w:rFonts w:ascii=\"Arial\"/>"
        "<w:sz w:val=\"18\"/></w:rPr></w:style>"
        "<w:style w:type=\"character\" w:styleId=\"Strong\"><w:rPr><w:b/></w:rPr></w:style>"
        "<w:style w:type=\"character\" w:styleId=\"Big\"><w:basedOn w:val=\"Strong\"/><w:rPr><w:sz w:val=\"28\"/></w:rPr>"
        "</w:style>"
        "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"Plain\"><w:tblPr><w:tblCellMar><w:left w:w=\"108\"/>"
        "<w:right w:w=\"100\"/></w:tblCellMar></w:tblPr></w:style>"
        "<w:style w:type=\"table\" w:styleId=\"Grid\"><w:basedOn w:val=\"Plain\"/><w:tblPr><w:jc w:val=\"center\"/>"
        "<w:tblBorders><w:top w:val=\"single\"/><w:insideV w:val=\"single\"/></w:tblBorders><w:tblCellMar>"
        "<w:left w:w=\"40\"/></w:tblCellMar></w:tblPr></w:style></w:styles>";
    // An empty argument leaves its properties element out altogether, so the first case is a
    // paragraph that names no style at all.
    auto para = [](const std::string& pPr, const std::string& rPr) {
        return "<w:p>" + (pPr.empty() ? "" : "<w:pPr>" + pPr + "</w:pPr>") + "<w:r>" +
               (rPr.empty() ? "" : "<w:rPr>" + rPr + "</w:rPr>") + "<w:t>x</w:t></w:r></w:p>";
    };
    auto table = [](const std::string& tblPr) {
        return "<w:tbl><w:tblPr>" + tblPr + "</w:tblPr><w:tblGrid><w:gridCol w:w=\"2000\"/></w:tblGrid><w:tr><w:tc>"
               "<w:p/></w:tc></w:tr></w:tbl>";
    };
    // The mark fields describe the paragraph mark, the plain ones the paragraph's single run. They
    // are kept apart because direct formatting can change one and not the other.
    struct Para {
        const char* what;
        std::string xml;
        QString align;
        double markSize;
        bool markBold;
        double size;
        bool bold;
        QString font;
    };
    // In the fourth case w:sz 16 sits in the paragraph's own properties, so the mark is 8 points
    // while the run keeps Child's 18, or 9. Base and Strong are both bold and cancel out, yet a
    // direct w:b settles it as bold in the last case. The font is empty where no style or run
    // names one: the Tahoma of the document defaults is not reported.
    const Para paras[] = {
        {"the default paragraph style", para("", ""), "left", 11, false, 11, false, ""},
        {"a paragraph style", para("<w:pStyle w:val=\"Base\"/>", ""), "center", 10, true, 10, true, ""},
        {"one based on it", para("<w:pStyle w:val=\"Child\"/>", ""), "center", 9, true, 9, true, "Arial"},
        {"direct paragraph formatting over its style",
         para("<w:pStyle w:val=\"Child\"/><w:jc w:val=\"left\"/><w:rPr><w:sz w:val=\"16\"/></w:rPr>", ""), "left", 8,
         true, 9, true, "Arial"},
        {"direct run formatting over the paragraph's style",
         para("<w:pStyle w:val=\"Base\"/>", "<w:rFonts w:ascii=\"Verdana\"/><w:b w:val=\"0\"/><w:sz w:val=\"30\"/>"),
         "center", 10, true, 15, false, "Verdana"},
        {"bold in both styles cancels out", para("<w:pStyle w:val=\"Base\"/>", "<w:rStyle w:val=\"Strong\"/>"), "center",
         10, true, 10, false, ""},
        {"a character style based on another", para("", "<w:rStyle w:val=\"Big\"/>"), "left", 11, false, 14, true, ""},
        {"direct bold over both styles",
         para("<w:pStyle w:val=\"Base\"/>", "<w:rStyle w:val=\"Big\"/><w:b/>"), "center", 10, true, 14, true, ""},
    };
    std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document " + w + "><w:body>";
    for (const Para& p : paras) body += p.xml;
    body += table("<w:tblStyle w:val=\"Grid\"/>") + table("") +
            table("<w:tblStyle w:val=\"Grid\"/><w:jc w:val=\"left\"/><w:tblBorders><w:top w:val=\"nil\"/>"
                  "<w:insideV w:val=\"none\"/></w:tblBorders><w:tblCellMar><w:right w:w=\"0\"/></w:tblCellMar>");
    body += "<w:sectPr/></w:body></w:document>";
    // The calls nest: the inner one makes a copy with the new styles, and the outer one copies
    // that and replaces the body, so the file read has both.
    const auto doc = office::Document::read(changed(changed(good, "word/styles.xml", &styles), "word/document.xml", &body));

    // The tables' cells hold paragraphs too, but these are not counted here. The size is asserted
    // because the loop indexes by it.
    ASSERT_EQ(doc.paragraphs.size(), std::size(paras));
    for (std::size_t i = 0; i < std::size(paras); ++i) {
        const Para& want = paras[i];
        const office::Paragraph& got = doc.paragraphs[i];
        EXPECT_EQ(got.align, want.align) << want.what;
        EXPECT_EQ(got.markSize, want.markSize) << want.what;
        EXPECT_EQ(got.markBold, want.markBold) << want.what;
        ASSERT_EQ(got.runs.size(), 1u) << want.what;
        EXPECT_EQ(got.runs[0].size, want.size) << want.what;
        EXPECT_EQ(got.runs[0].bold, want.bold) << want.what;
        EXPECT_EQ(got.runs[0].font, want.font) << want.what;
    }
    // The margins are in points, and an empty align means that neither the table nor its style
    // sets one.
    struct Tbl {
        const char* what;
        bool borders;
        QString align;
        double left, right;
    };
    // Grid sets only the left margin, 40 or 2 points, and takes the right one, 100 or 5 points,
    // from Plain. The third table turns Grid's two borders off with "nil" and "none" and sets its
    // right margin to 0, which has to count as a value and not as unset.
    const Tbl tables[] = {
        {"a table style based on the default one", true, "center", 2, 5},
        {"the default table style", false, "", 5.4, 5},
        {"the table's own properties over its style's", false, "left", 2, 0},
    };
    ASSERT_EQ(doc.tables.size(), std::size(tables));
    for (std::size_t i = 0; i < std::size(tables); ++i) {
        EXPECT_EQ(doc.tables[i].borders, tables[i].borders) << tables[i].what;
        EXPECT_EQ(doc.tables[i].align, tables[i].align) << tables[i].what;
        EXPECT_EQ(doc.tables[i].cellMarginLeft, tables[i].left) << tables[i].what;
        EXPECT_EQ(doc.tables[i].cellMarginRight, tables[i].right) << tables[i].what;
    }
}
