#include "render_fixture.h"

#include "docs/handover.h"
#include "office_reader/office_reader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>
#include <set>

#ifndef CCE_RENDER_DIR
#error "CCE_RENDER_DIR names the folder the renderings are kept in"
#endif

namespace render_check {

const QStringList kLongNames{QStringLiteral("Venkata Lakshmi Narasimha Subrahmanyam K"),
                             QStringLiteral("Mohammed Abdul Raheem Siddiqui Chowdhury"),
                             QStringLiteral("Annapurna Satyavathi Ramalingeswari Devi")};
const QString kLongAddress = QStringLiteral("Flat 1204, Sri Venkateswara Residency, Nizampet");
const QString kLongParent = QStringLiteral("Ramachandra Venkata Subbarao Kodavatigant");
const QString kLongTeacher = QStringLiteral("Mrs Jayalakshmi Venkataraman Iyer");
const QStringList kSubjects{QStringLiteral("English"),        QStringLiteral("Hindi"),
                            QStringLiteral("Mathematics"),    QStringLiteral("Science"),
                            QStringLiteral("Social Science"), QStringLiteral("Sanskrit"),
                            QStringLiteral("Computer Science")};
const QStringList kMiscSubjects{QStringLiteral("General Knowledge"), QStringLiteral("Moral Science"),
                                QStringLiteral("Computer Science")};

void fillSchool(db::Database& d)
{
    d.exec("UPDATE SchoolInfo SET SchoolName = ?, SchoolAddress1 = ?, SchoolAddress2 = ?, SchoolAddress3 = ?, "
           "Email = ?, Website = ?, Phone = ?, AffiliationNo = ?, SessionY = ?, Principal = ?, ExamIncharge = ?, "
           "Term1TotalMeeting = ?, Term2TotalMeeting = ?",
           {"Sri Saraswathi Vidya Peetham School", "Plot 17-18, Survey No. 245/A, Gachibowli Road",
            "Opposite the Indian Institute of Technology", "Serilingampally, Ranga Reddy Dist., Hyderabad",
            "principal.saraswathividyapeetham@schoolmail.org", "www.saraswathividyapeetham.edu.in",
            "040-23001234, 9876543210", "130456", "2016-17", "Dr Satyanarayana Murthy Chilukuri",
            "Mr Venugopala Krishna Rao", 118, 124});
}

QString renderFolder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString folder = QStringLiteral(CCE_RENDER_DIR "/%1.%2")
                               .arg(QString::fromLatin1(info->test_suite_name()), QString::fromLatin1(info->name()));
    QDir(folder).removeRecursively();
    return folder;
}

Printouts::Printouts(const QString& office, const QString& folder, ui::MessageRecorder* messages)
    : messages_(messages), office_(office), folder_(folder), batch_(office, folder)
{
}

void Printouts::capture(const QString& name, int pages, Numbers numbers, const std::function<void()>& print)
{
    docs::HandOverRecorder handed;
    messages_->clear();
    print();
    if (handed.entries().size() != 1) {
        ADD_FAILURE() << name.toStdString() << ": files handed over: " << handed.entries().size()
                      << (messages_->messages().empty() ? std::string()
                                                        : ", message: " + messages_->last().text.toStdString());
        return;
    }
    batch_.add(name, handed.last().path);
    entries_.push_back({name, pages, numbers, false, {}});
}

void Printouts::addKind(const QString& name, int pages, const std::function<void()>& one,
                        const std::function<void()>& all, Numbers numbers, ClassEnd end)
{
    capture(name, pages, numbers, one);
    if (all) capture(name + QStringLiteral("-class"), 3 * pages + (end == ClassEnd::EmptyPage ? 1 : 0), numbers, all);
}

void Printouts::addClassKind(const QString& name, int pages, const std::function<void()>& print, Numbers numbers)
{
    capture(name, pages, numbers, print);
}

void Printouts::keepPagesWithTallLines(const QString& name)
{
    for (Entry& e : entries_)
        if (e.name == name || e.name == name + QStringLiteral("-class")) e.pagesWithTallLines = true;
}

void Printouts::expectShown(const QString& name, const QStringList& numbers)
{
    for (Entry& e : entries_)
        if (e.name == name) e.shown << numbers;
}

void Printouts::renderAndCheck()
{
    QElapsedTimer timer;
    timer.start();
    QString error;
    ASSERT_TRUE(batch_.render(&error)) << error.toStdString();
    std::cout << "[ rendered ] " << entries_.size() << " files in " << timer.elapsed() << " ms, kept in "
              << folder_.toStdString() << "/out\n";
    for (const Entry& e : entries_) {
        EXPECT_EQ(batch_.pages(e.name), e.pages) << e.name.toStdString();
        if (e.numbers == Numbers::Any && e.shown.isEmpty()) continue;
        const std::map<QString, int> onPage = batch_.words(e.name);
        if (e.numbers == Numbers::Whole) {
            const QString split = splitNumbers(cellNumbers(batch_.source(e.name)), onPage);
            EXPECT_TRUE(split.isEmpty()) << e.name.toStdString() << ": numbers not whole on the page:\n"
                                         << split.toStdString();
        }
        QStringList missing;
        for (const QString& n : e.shown)
            if (!onPage.count(n)) missing << n;
        EXPECT_TRUE(missing.isEmpty()) << e.name.toStdString() << " does not show "
                                       << missing.join(QStringLiteral(", ")).toStdString();
    }
    checkAtTallLines();
}

void Printouts::checkAtTallLines()
{
    // The same files once more, with Tahoma at the line height of a word
    // processor that lays it by its Windows metrics. Its taller lines may
    // run a layout that fills its page over onto another (those are listed),
    // but a page break takes no line of the page it ends, and the empty
    // lines before it are left out, so no page may hold nothing: none but
    // the empty page a document's closing break opens.
    // In the same run, every document that writes an exact height below 0.7
    // pt (the paragraph that opens a page after a break takes 1 twip) is
    // rendered as "<name>-raised" too, that height raised to 0.7 pt, as a
    // common word processor lays it out. What such a height stands for must
    // take no line of a full page there either: the document keeps the
    // pages it takes with tall lines alone, its designed pages wherever
    // those keep them. A document without such a height lays out as it
    // stands.
    QElapsedTimer timer;
    timer.start();
    QString error;
    const QString fonts = tallTahoma(folder_ + QStringLiteral("/tall-tahoma"), &error);
    ASSERT_FALSE(fonts.isEmpty()) << error.toStdString();
    Batch tall(office_, folder_ + QStringLiteral("/tall"));
    tall.setFontConfig(fonts);
    // Documents only: a workbook has no page breaks and no paragraphs.
    std::vector<Entry> documents;
    for (const Entry& e : entries_)
        if (batch_.source(e.name).endsWith(QLatin1String(".docx"))) documents.push_back(e);
    const QString suffix = QStringLiteral("-raised");
    std::set<QString> raised;
    int heights = 0;
    QTemporaryDir scratch;   // the raised copies, till the batch has its own
    for (const Entry& e : documents) {
        tall.add(e.name, batch_.source(e.name));
        const QString copy = scratch.filePath(e.name + QStringLiteral(".docx"));
        const int n = raiseTinyExactHeights(batch_.source(e.name), copy, &error);
        ASSERT_GE(n, 0) << error.toStdString();
        if (n == 0) continue;
        tall.add(e.name + suffix, copy);
        raised.insert(e.name);
        heights += n;
    }
    ASSERT_TRUE(tall.render(&error)) << error.toStdString();
    std::cout << "[ rendered ] " << documents.size() << " documents with tall lines";
    if (!raised.empty())
        std::cout << ", " << raised.size() << " of them also with their " << heights
                  << " exact heights under 0.7 pt raised,";
    std::cout << " in " << timer.elapsed() << " ms, kept in " << folder_.toStdString() << "/tall/out\n";
    // Pages (from 1) that hold nothing, but for the empty last page that a
    // closing break opens.
    const auto emptyPages = [&](const QString& name, int pages, bool endsWithBreak) {
        std::vector<int> empty = tall.emptyPages(name);
        if (!empty.empty() && empty.back() == pages && endsWithBreak) empty.pop_back();
        QStringList listed;
        for (int p : empty) listed << QString::number(p);
        return listed.join(QStringLiteral(", ")).toStdString();
    };
    for (const Entry& e : documents) {
        const int pages = tall.pages(e.name);
        const bool endsWithBreak = office::Document::read(batch_.source(e.name)).endsWithPageBreak();
        const std::string empty = emptyPages(e.name, pages, endsWithBreak);
        EXPECT_TRUE(empty.empty()) << e.name.toStdString() << " with tall lines: page(s) " << empty << " of " << pages
                                   << " hold nothing";
        if (e.pagesWithTallLines)
            EXPECT_EQ(pages, e.pages) << e.name.toStdString() << " with tall lines";
        else if (pages != e.pages)
            std::cout << "[ tall     ] " << e.name.toStdString() << ": " << pages << " pages, " << e.pages
                      << " as designed\n";
        if (!raised.count(e.name)) continue;
        const QString name = e.name + suffix;
        const int raisedPages = tall.pages(name);
        const std::string raisedEmpty = emptyPages(name, raisedPages, endsWithBreak);
        EXPECT_TRUE(raisedEmpty.empty()) << e.name.toStdString() << " with tall lines and exact heights of 0.7 pt: "
                                         << "page(s) " << raisedEmpty << " of " << raisedPages << " hold nothing";
        EXPECT_EQ(raisedPages, pages) << e.name.toStdString() << " with tall lines and exact heights of 0.7 pt: "
                                      << raisedPages << " pages, where tall lines alone give " << pages << " and "
                                      << e.pages << " are designed";
    }
}

} // namespace render_check
