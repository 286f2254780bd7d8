// Writes the sample documents and workbook into the build's samples/ folder
// and has a word processor convert them to PDF: a file it cannot open, or
// lays out on more pages than expected, fails here.
#include "office_reader/office_reader.h"
#include "sample_documents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#ifndef CCE_SAMPLES_DIR
#error "CCE_SAMPLES_DIR names the folder the samples are written to"
#endif

namespace {

// Saves generated documents and a workbook, then checks them in two ways. The Samples tests write
// into the samples folder and read the files back with the office reader, so they need no other
// program. The OfficeRoundTrip tests save their own copies in a temporary folder, convert them
// with LibreOffice through toPdf, and look at the PDF with pages and text, which both go through
// run. They do not depend on the Samples tests having run, and they are skipped when a tool is
// missing.
QString samplesDir() {
    const QString dir = QStringLiteral(CCE_SAMPLES_DIR);
    QDir().mkpath(dir);
    return dir;
}

// The density is written into the JPEG, so the picture has a definite size in print: 90 pixels at
// 96 to the inch are about 0.94 inch.
QString logo(const QString& dir) {
    return samples::writeJpeg(dir + QStringLiteral("/sample-logo.jpg"), 90, 90, samples::Density::JfifDpi, 96, 96);
}

// Runs a PDF tool; a tool that does not finish or fails fails the test.
QString run(const QString& program, const QStringList& args, int timeoutMs = 60000) {
    QProcess p;
    p.start(program, args);
    // This is false for a program that could not be started as well as for one that takes too
    // long.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        // Waits for the killed process to end before the QProcess goes out of scope.
        p.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not finish";
        return {};
    }
    // After a crash the exit code means nothing, so the exit status is looked at first.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        // ADD_FAILURE records the failure but does not stop the test, so the caller carries on
        // with an empty string.
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

class OfficeRoundTrip : public ::testing::Test {
protected:
    // Holds the LibreOffice profile and the PDFs, and is deleted with the fixture.
    QTemporaryDir work;
    // Path of the converter, set by SetUp to the first of the two names found.
    QString office;

    // A skip during SetUp keeps the test body from running, so the tests can count on the
    // converter and both PDF tools being there.
    void SetUp() override {
        for (const char* name : {"soffice", "libreoffice"}) {
            office = QStandardPaths::findExecutable(QString::fromLatin1(name));
            if (!office.isEmpty()) break;
        }
        if (office.isEmpty())
            GTEST_SKIP() << "LibreOffice is not installed (scripts/install-deps installs it); "
                            "the conversion check of the samples is skipped.";
        for (const char* tool : {"pdfinfo", "pdftotext"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " (poppler-utils) is not installed; the conversion check of the samples "
                                        "is skipped.";
    }

    // Converts `file` to PDF with a profile of its own, so runs side by side
    // do not share one; returns the PDF's path, empty when it failed.
    QString toPdf(const QString& file) {
        const QString profile = QUrl::fromLocalFile(work.filePath("profile")).toString();
        QProcess p;
        // Puts error output and normal output in one stream, so the failure message below can show
        // both.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(office, {"-env:UserInstallation=" + profile, "--headless", "--norestore", "--convert-to", "pdf",
                         "--outdir", work.path(), file});
        if (!p.waitForFinished(300000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "the conversion did not finish in 5 minutes";
            return {};
        }
        // The converter names its output after the input. completeBaseName drops the last suffix
        // only, so "sample-document.docx" gives "sample-document.pdf".
        const QString pdf = work.filePath(QFileInfo(file).completeBaseName() + ".pdf");
        // Success is judged by the PDF itself: it must exist and not be empty.
        if (!QFileInfo(pdf).exists() || QFileInfo(pdf).size() == 0) {
            ADD_FAILURE() << "no PDF from " << file.toStdString() << ": " << p.readAll().toStdString();
            return {};
        }
        // Keep the rendering beside the samples for anyone to look at.
        const QString copy = samplesDir() + u'/' + QFileInfo(pdf).fileName();
        // QFile::copy does not replace an existing file, so the rendering of an earlier run has to
        // go first.
        QFile::remove(copy);
        QFile::copy(pdf, copy);
        return pdf;
    }

    // Takes the number from the line of pdfinfo that starts with "Pages:", six characters, so
    // "Pages:   60" gives 60. Without such a line it returns -1, which fails the callers'
    // comparisons too.
    static int pages(const QString& pdf) {
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        for (const QString& line : info.split(u'\n'))
            if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
        ADD_FAILURE() << "pdfinfo gave no page count for " << pdf.toStdString();
        return -1;
    }
    // The "-" sends the text to standard output, which is what run returns.
    static QString text(const QString& pdf) { return run(QStringLiteral("pdftotext"), {pdf, "-"}); }
};

} // namespace

TEST(Samples, WriteTheAllFeatureDocumentAndWorkbook) {
    const QString dir = samplesDir();
    const QString docPath = dir + QStringLiteral("/sample-document.docx");
    const QString bookPath = dir + QStringLiteral("/sample-register.xlsx");
    QString error;
    // The second path leads to no file, so saving has to succeed although one picture cannot be
    // found.
    ASSERT_TRUE(samples::allFeatures(logo(dir), dir + "/no-such-picture.jpg").save(docPath, &error))
        << error.toStdString();
    ASSERT_TRUE(samples::allFeaturesWorkbook().save(bookPath, &error)) << error.toStdString();
    const auto doc = office::Document::read(docPath);
    // Three breaks part four pages, the number the conversion test expects of the same document.
    EXPECT_EQ(doc.pageBreakCount(), 3);
    EXPECT_EQ(doc.paragraphs[0].text(), "SAMPLE SCHOOL <& \"QUOTES\" & 'APOSTROPHES'>");
    const auto sheet = office::Sheet::read(bookPath);
    EXPECT_EQ(sheet.merges.size(), 1u + 3u + 7u + 3u);
    // A text that begins with "=" must come back as that text, and hasFormula shows that it was
    // not stored as a formula.
    EXPECT_EQ(sheet.cell("CL4")->text, "=SUM(A1:A2)");
    EXPECT_FALSE(sheet.hasFormula);
}

TEST(Samples, WriteSixtyReportCards) {
    const QString dir = samplesDir();
    const QString path = dir + QStringLiteral("/report-cards-60-pages.docx");
    QString error;
    ASSERT_TRUE(samples::reportCards(60, logo(dir)).save(path, &error)) << error.toStdString();
    const auto doc = office::Document::read(path);
    // Breaks stand between the cards only, so 60 cards have 59.
    EXPECT_EQ(doc.pageBreakCount(), 59);
    EXPECT_EQ(doc.tables.size(), 60u * 11u);
}

TEST_F(OfficeRoundTrip, DocumentWithEveryFeatureOpensAndLaysOut) {
    const QString file = work.filePath("sample-document.docx");
    ASSERT_TRUE(samples::allFeatures(logo(work.path()), work.filePath("missing.jpg")).save(file));
    const QString pdf = toPdf(file);
    // Stops here when the conversion failed, as the PDF tools would have no file to work on.
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(pages(pdf), 4);
    const QString t = text(pdf);
    for (const char* expected : {"SAMPLE SCHOOL <& \"QUOTES\" & 'APOSTROPHES'>", "MARKS DETAILS OF TERM - 1",
                                 "Marks Obtained", "Descriptive Indicators", "B) HINDI / MOTHER TONGUE",
                                 "[Page: 01/02]", "Adm. No: 1234"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(OfficeRoundTrip, SixtyReportCardsTakeSixtyPages) {
    const QString file = work.filePath("report-cards-60-pages.docx");
    ASSERT_TRUE(samples::reportCards(60, logo(work.path())).save(file));
    const QString pdf = toPdf(file);
    ASSERT_FALSE(pdf.isEmpty());
    // Counting breaks in the file cannot show a card that runs over onto a second page; the
    // laid-out page count can.
    EXPECT_EQ(pages(pdf), 60);
    // The last card's text proves that the document was laid out to its end.
    EXPECT_TRUE(text(pdf).contains("STUDENT NUMBER 60"));
}

TEST_F(OfficeRoundTrip, WorkbookOpensAndLaysOut) {
    const QString file = work.filePath("sample-register.xlsx");
    ASSERT_TRUE(samples::allFeaturesWorkbook().save(file));
    const QString pdf = toPdf(file);
    ASSERT_FALSE(pdf.isEmpty());
    // How many pages a wide sheet takes is left open; it only has to give at least one.
    EXPECT_GT(pages(pdf), 0);
    const QString t = text(pdf);
    EXPECT_TRUE(t.contains("Class: 9-A <&> \"register\""));
    // The PDF shows the text itself, where a formula would have shown its result.
    EXPECT_TRUE(t.contains("=SUM(A1:A2)"));
}
