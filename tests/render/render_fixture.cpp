#include "render_fixture.h"

#include "docs/handover.h"
#include "office_reader/office_reader.h"

#include <QDir>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <iostream>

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
    entries_.push_back({name, pages, numbers});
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
        if (e.numbers == Numbers::Whole) {
            const QString split = splitNumbers(cellNumbers(batch_.source(e.name)), batch_.words(e.name));
            EXPECT_TRUE(split.isEmpty()) << e.name.toStdString() << ": numbers not whole on the page:\n"
                                         << split.toStdString();
        }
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
    for (const Entry& e : documents) tall.add(e.name, batch_.source(e.name));
    ASSERT_TRUE(tall.render(&error)) << error.toStdString();
    std::cout << "[ rendered ] " << documents.size() << " documents with tall lines in " << timer.elapsed()
              << " ms, kept in " << folder_.toStdString() << "/tall/out\n";
    for (const Entry& e : documents) {
        std::vector<int> empty = tall.emptyPages(e.name);
        const int pages = tall.pages(e.name);
        if (!empty.empty() && empty.back() == pages && office::Document::read(batch_.source(e.name)).endsWithPageBreak())
            empty.pop_back();
        QStringList listed;
        for (int p : empty) listed << QString::number(p);
        EXPECT_TRUE(empty.empty()) << e.name.toStdString() << " with tall lines: page(s) " << listed.join(", ").toStdString()
                                   << " of " << pages << " hold nothing";
        if (e.pagesWithTallLines)
            EXPECT_EQ(pages, e.pages) << e.name.toStdString() << " with tall lines";
        else if (pages != e.pages)
            std::cout << "[ tall     ] " << e.name.toStdString() << ": " << pages << " pages, " << e.pages
                      << " as designed\n";
    }
}

} // namespace render_check
