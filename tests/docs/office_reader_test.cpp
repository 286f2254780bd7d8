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

class OfficeReader : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // A document with one picture and one line of text.
    QString writeDocument() {
        const QString logo = samples::writeJpeg(dir.filePath("logo.jpg"), 40, 40);
        docs::Document doc;
        doc.type("abc ");
        EXPECT_TRUE(doc.insertPicture(logo));
        const QString path = dir.filePath("good.docx");
        EXPECT_TRUE(doc.save(path));
        return path;
    }

    static std::string readPart(const QString& package, const char* part) {
        zip_t* zip = zip_open(QFile::encodeName(package).constData(), ZIP_RDONLY, nullptr);
        if (!zip) throw std::runtime_error("cannot open");
        zip_stat_t st;
        zip_stat(zip, part, 0, &st);
        std::string data(st.size, '\0');
        zip_file_t* f = zip_fopen(zip, part, 0);
        zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        zip_discard(zip);
        return data;
    }

    // A copy of `package` with `part` replaced by `data`, or removed when
    // `data` is null.
    QString changed(const QString& package, const char* part, const std::string* data) {
        const QString copy = dir.filePath(QStringLiteral("changed%1.docx").arg(++count_));
        EXPECT_TRUE(QFile::copy(package, copy));
        zip_t* zip = zip_open(QFile::encodeName(copy).constData(), 0, nullptr);
        EXPECT_NE(zip, nullptr);
        const zip_int64_t index = zip_name_locate(zip, part, 0);
        EXPECT_GE(index, 0);
        if (data) {
            keep_.push_back(*data);
            zip_source_t* src = zip_source_buffer(zip, keep_.back().data(), keep_.back().size(), 0);
            EXPECT_EQ(zip_file_replace(zip, zip_uint64_t(index), src, 0), 0);
        } else {
            EXPECT_EQ(zip_delete(zip, zip_uint64_t(index)), 0);
        }
        EXPECT_EQ(zip_close(zip), 0);
        return copy;
    }

private:
    int count_ = 0;
    std::vector<std::string> keep_;
};

std::string replaced(std::string s, const std::string& from, const std::string& to) {
    const auto at = s.find(from);
    if (at == std::string::npos) throw std::runtime_error("no " + from);
    return s.replace(at, from.size(), to);
}

} // namespace

TEST_F(OfficeReader, PictureWhoseRelationshipLeadsNowhereIsRefused) {
    const QString good = writeDocument();
    const auto doc = office::Document::read(good);
    ASSERT_EQ(doc.paragraphs[0].pictureCount(), 1);
    EXPECT_EQ(doc.paragraphs[0].runs[1].picturePart, "word/media/image1.jpeg");

    const std::string rels = readPart(good, "word/_rels/document.xml.rels");
    const std::string body = readPart(good, "word/document.xml");
    const std::string noRelationship = replaced(rels, "Id=\"rIdImage1\"", "Id=\"rIdOther\"");
    const std::string wrongTarget = replaced(rels, "media/image1.jpeg", "media/image2.jpeg");
    const std::string external = replaced(rels, "Target=\"media/image1.jpeg\"",
                                          "Target=\"file:///logo.jpg\" TargetMode=\"External\"");
    const std::string noReference = replaced(body, "r:embed=\"rIdImage1\"", "");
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
        const std::string changedBody = replaced(body, "abc", text);
        const QString path = changed(good, "word/document.xml", &changedBody);
        if (readable) {
            EXPECT_EQ(office::Document::read(path).paragraphs[0].text(), QStringLiteral("a\tA\u20AC\U0001F600c "));
        } else {
            EXPECT_THROW(office::Document::read(path), std::runtime_error) << text;
        }
    }
}
