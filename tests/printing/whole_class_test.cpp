// The whole-class wrapper around a one-student printout.
#include "office_reader/office_reader.h"
#include "printing/whole_class.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace printing;

namespace {

struct Student {
    QString name;
};

// The one-student printout of these tests: a bold name line in the size the
// page set-up left running, and a regular line at 9 points, leaving the
// running format changed for whatever comes next.
void printOne(docs::Document& doc, const Student& s)
{
    doc.setBold(true);
    doc.type(s.name + "\r");
    doc.setBold(false);
    doc.setFontSize(9);
    doc.type("details\r");
}

QStringList texts(const office::Document& d)
{
    QStringList out;
    for (const auto& p : d.paragraphs) out << p.text();
    return out;
}

TEST(WholeClass, OneDocumentOfEveryItemInOrderWithPageBreaksBetweenItemsOnly)
{
    docs::HandOverRecorder recorder;
    const std::vector<Student> students = {{"Asha"}, {"Bina"}, {"Chet"}};
    std::vector<std::pair<int, int>> progress;
    int returned = 0;
    WholeClassRun run{.page = a4Landscape(),
                      .perPage = 1,
                      .description = "Profiles 9-A",
                      .progress = [&](int done, int total) { progress.emplace_back(done, total); },
                      .noStudents = [] { FAIL() << "students there"; },
                      .afterwards = [&] { ++returned; }};
    const WholeClassResult result = printWholeClass<Student>(students, printOne, run);
    EXPECT_EQ(result.status, WholeClassStatus::HandedOver);
    EXPECT_EQ(result.items, 3);
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    ASSERT_EQ(recorder.entries().size(), 1u);   // one hand-over
    EXPECT_EQ(recorder.last().description, "Profiles 9-A");

    const office::Document read = office::Document::read(recorder.last().path);
    EXPECT_TRUE(read.landscape);   // set up once, as asked
    EXPECT_EQ(read.pageBreakCount(), 2);
    // Each item starts on its own page; nothing follows the last.
    EXPECT_EQ(texts(read), (QStringList{"Asha", "details", "Bina", "details", "Chet", "details", ""}));
    int breaksBefore = 0;
    for (const auto& p : read.paragraphs) {
        if (p.hasPageBreak()) ++breaksBefore;
        if (p.text() == "Chet") break;
    }
    EXPECT_EQ(breaksBefore, 2);
}

TEST(WholeClass, ARunEndingEveryFullPageWithABreakEndsAFullLastPageWithItToo)
{
    // items on a page, items -> page breaks
    const struct {
        int perPage, items, breaks;
    } cases[] = {{1, 1, 1}, {1, 3, 3}, {2, 1, 0}, {2, 2, 1}, {2, 3, 1}, {2, 4, 2}};
    for (const auto& c : cases) {
        std::vector<Student> students;
        for (int i = 0; i < c.items; ++i) students.push_back({QString("Student %1").arg(i + 1)});
        const WholeClassRun run{.page = a4Portrait(), .perPage = c.perPage, .breakAfterLast = true};
        QTemporaryDir dir;
        const QString file = dir.filePath("all.docx");
        ASSERT_TRUE(
            wholeClassDocument(c.items, [&](docs::Document& d, int i) { printOne(d, students[std::size_t(i)]); }, run)
                .save(file));
        const office::Document read = office::Document::read(file);
        SCOPED_TRACE(testing::Message() << c.perPage << " to a page, " << c.items << " items");
        EXPECT_EQ(read.pageBreakCount(), c.breaks);
        // A full last page ends with its break, leaving an empty page; a page
        // not full ends with the last item.
        const bool full = c.items % c.perPage == 0;
        EXPECT_EQ(read.endsWithPageBreak(), full);
        EXPECT_EQ(read.paragraphs.back().text(), "");
        // The last break takes no line of the full page: right after the
        // last item's lines comes the paragraph it leaves, which where the
        // page is full starts the empty page, the document's last.
        ASSERT_GE(read.paragraphs.size(), 2u);
        EXPECT_EQ(read.paragraphs[read.paragraphs.size() - 2].text(), "details");
        EXPECT_EQ(read.paragraphs.back().pageBreakBefore, full);
        EXPECT_TRUE(read.paragraphs.back().runs.empty());
        // Each break stands right after the item that fills a page (before
        // the next item's text, in the paragraph that text starts).
        int items = 0, breaks = 0;
        for (const auto& p : read.paragraphs) {
            if (p.hasPageBreak()) {
                EXPECT_EQ(items, ++breaks * c.perPage);
            }
            if (p.text().startsWith("Student ")) ++items;
        }
    }
}

TEST(WholeClass, EveryItemEqualsItsSinglePrintout)
{
    const std::vector<Student> students = {{"Asha"}, {"Bina"}, {"Chet"}, {"Dev"}};
    WholeClassRun run{.page = a4Portrait(), .perPage = 2};
    QTemporaryDir dir;
    const QString all = dir.filePath("all.docx");
    ASSERT_TRUE(wholeClassDocument(int(students.size()), [&](docs::Document& d, int i) { printOne(d, students[i]); }, run)
                    .save(all));
    const office::Document read = office::Document::read(all);
    EXPECT_EQ(read.pageBreakCount(), 1);   // two to a page: after the second only

    for (std::size_t i = 0; i < students.size(); ++i) {
        const QString one = dir.filePath(QString("one%1.docx").arg(i));
        ASSERT_TRUE(wholeClassDocument(1, [&](docs::Document& d, int) { printOne(d, students[i]); }, run).save(one));
        const office::Document single = office::Document::read(one);
        // The single printout's paragraphs, with their sizes and boldness,
        // stand unchanged in the whole-class document.
        int at = -1;
        for (int p = 0; p < int(read.paragraphs.size()); ++p)
            if (read.paragraphs[p].text() == students[i].name) at = p;
        ASSERT_GE(at, 0);
        for (int p = 0; p < 2; ++p) {
            const office::Paragraph& a = single.paragraphs[p];
            const office::Paragraph& b = read.paragraphs[at + p];
            std::vector<office::Run> ra, rb;
            for (const auto& r : a.runs)
                if (!r.pageBreak) ra.push_back(r);
            for (const auto& r : b.runs)
                if (!r.pageBreak) rb.push_back(r);
            ASSERT_EQ(ra.size(), rb.size());
            for (std::size_t r = 0; r < ra.size(); ++r) {
                EXPECT_EQ(ra[r].text, rb[r].text);
                EXPECT_EQ(ra[r].size, rb[r].size) << students[i].name.toStdString();
                EXPECT_EQ(ra[r].bold, rb[r].bold);
            }
        }
    }
}

TEST(WholeClass, NoStudentsCallsTheMessageAndHandsNothingOver)
{
    docs::HandOverRecorder recorder;
    int told = 0, returned = 0;
    const WholeClassResult result = printWholeClass<Student>(
        {}, printOne, {.noStudents = [&] { ++told; }, .afterwards = [&] { ++returned; }});
    EXPECT_EQ(result.status, WholeClassStatus::NoStudents);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(returned, 1);
    EXPECT_TRUE(recorder.entries().empty());
}

TEST(WholeClass, AFailingItemHandsNothingOverAndTheScreenStillStandsWhereARunLeavesIt)
{
    docs::HandOverRecorder recorder;
    int returned = 0;
    const std::vector<Student> students = {{"Asha"}, {"Bina"}};
    EXPECT_THROW(printWholeClass<Student>(
                     students,
                     [](docs::Document& d, const Student& s) {
                         if (s.name == "Bina") throw std::runtime_error("unreadable");
                         printOne(d, s);
                     },
                     {.afterwards = [&] { ++returned; }}),
                 std::runtime_error);
    EXPECT_EQ(returned, 1);
    EXPECT_TRUE(recorder.entries().empty());
}

TEST(WholeClass, AFailedHandOverIsReported)
{
    docs::HandOverRecorder recorder;
    recorder.setOpenSucceeds(false);
    const WholeClassResult result = printWholeClass<Student>({{"Asha"}}, printOne, {.description = "x"});
    EXPECT_EQ(result.status, WholeClassStatus::HandOverFailed);
    EXPECT_FALSE(result.handOver.ok);
}

} // namespace
