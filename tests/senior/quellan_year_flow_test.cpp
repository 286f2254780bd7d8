// A school year of one class through Quellan's menus as the office works it:
// the marks of every assessment typed and saved, the marks spreadsheet and the
// single-exam card, the misc-subject marks (class 11), the result prepared on
// the result screen, then both report cards. What is asserted is what crosses
// from one screen to the next: the numbers typed at the start must arrive on
// the cards.
#include "docs/handover.h"
#include "handover_capture.h"
#include "office_reader/office_reader.h"
#include "screens.h"
#include "senior_marks/marks_entry_screen.h"
#include "senior_marks/marks_tables.h"
#include "senior_marks/misc_marks_screen.h"
#include "senior_results/results_screen.h"
#include "senior_shell/senior_main_window.h"
#include "senior_support.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using senior::frmOriginalMarksEntry;
using senior::frmReportCards;
using testing_support::exportedSheet;
using testing_support::printedDocument;
using testing_support::SeniorTest;
using testing_support::typeInto;

namespace {

class QuellanYearFlowTest : public SeniorTest {
protected:
    void SetUp() override
    {
        SeniorTest::SetUp();
        // English, Physics, Chemistry, Maths, Biology: 70 + 30 in every
        // assessment (Maths 80 + 20); Physics, Chemistry and Biology need a
        // practical pass. Term-1 maxima 300 a subject, the year's 600.
        addMainSubjects();
        for (int c : {11, 12}) {
            const QString cls = QString::number(c);
            // Listed by roll: Ravi, then Mira. The Commerce student of the
            // section and the student of section B stay out of the lists.
            addStudent(c, cls + "Q2", "Mira", cls + "-A", 2);
            addStudent(c, cls + "Q1", "Ravi", cls + "-A", 1);
            addStudent(c, cls + "Q3", "Tara", cls + "-A", 3, "Commerce");
            addStudent(c, cls + "Q4", "Uma", cls + "-B", 1);
        }
        window = std::make_unique<senior::MDIForm1>(registerQuellanScreens);
        window->show();
    }
    template <class T> T* open(const char* item)
    {
        window->menuAction(item)->trigger();
        QMdiSubWindow* sub = window->mdiArea()->activeSubWindow();
        return sub ? qobject_cast<T*>(sub->widget()) : nullptr;
    }

    // The marks typed: theory 40 + 2s + e and practical 10 + e + s of slot s
    // (1-5) in exam e (0-5, FA-1 ... SA-2); Ravi's FA-1 Chemistry theory is
    // 46.5, Mira's Physics theory is 5 in every exam.
    static QString theory(int student, int e, int s)
    {
        if (student == 0 && e == 0 && s == 3) return "46.5";
        if (student == 1 && s == 2) return "5";
        return QString::number(40 + 2 * s + e);
    }
    static QString practical(int e, int s) { return QString::number(10 + e + s); }

    // Types and saves the marks of every exam for the two students listed.
    void typeTheYear(frmOriginalMarksEntry& s, const QString& cls)
    {
        for (int e = 0; e < 6; ++e) {
            testing_support::go(s, cls, "Science", senior::kExamTexts[e]);
            ASSERT_EQ(testing_support::listedAdmNos(*s.AdoOriginalMarks).size(), 2);
            for (int student = 0; student < 2; ++student) {
                if (student == 1) s.Command3->click();   // Next
                for (int slot = 1; slot <= 5; ++slot) {
                    typeInto(s.markBoxes[3 * (slot - 1)], theory(student, e, slot));
                    typeInto(s.markBoxes[3 * (slot - 1) + 1], practical(e, slot));
                }
                messages->clear();
                s.Command2->click();   // Save Marks
                ASSERT_EQ(messages->texts(), QStringList{"Marks entered saved successfully."})
                    << senior::kExamTexts[e].toStdString() << " " << student;
            }
        }
    }

    // The marks spreadsheet and the card of FA-1 as loaded last (Ravi shown).
    void checkFa1Printouts(frmOriginalMarksEntry& s, const QString& cls, const QString& ravi, const QString& mira)
    {
        testing_support::go(s, cls, "Science", "FA-1");
        const office::Sheet sheet = exportedSheet([&] { s.Command8->click(); });
        EXPECT_EQ(sheet.cell(4, 2)->text, ravi);
        EXPECT_EQ(sheet.cell(4, 8)->text, "English");
        EXPECT_EQ(sheet.cell(4, 9)->text, "[70+30=100]");
        EXPECT_EQ(sheet.cell(4, 10)->number, 42);
        EXPECT_EQ(sheet.cell(4, 11)->number, 11);
        EXPECT_EQ(sheet.cell(4, 12)->number, 53);
        EXPECT_EQ(sheet.cell(4, 20)->number, 46.5);   // Chemistry: theory, total
        EXPECT_EQ(sheet.cell(4, 22)->number, 59.5);
        EXPECT_EQ(sheet.cell(5, 2)->text, mira);
        EXPECT_EQ(sheet.cell(5, 15)->number, 5);      // Physics theory
        EXPECT_EQ(sheet.cell(6, 2), nullptr);         // neither Commerce nor 11-B/12-B

        const office::Document card = printedDocument([&] { s.Command9->click(); });
        ASSERT_EQ(card.tables.size(), 1u);
        const office::Table& t = card.tables[0];
        EXPECT_EQ(t.rowCount(), 7);   // five subjects
        const QStringList english{"English", "70", "30", "100", "42", "11", "53"};
        const QStringList chemistry{"Chemistry", "70", "30", "100", "46.5", "13", "59.5"};
        for (int c = 1; c <= 7; ++c) {
            EXPECT_EQ(t.text(3, c), english[c - 1]) << c;
            EXPECT_EQ(t.text(5, c), chemistry[c - 1]) << c;
        }
    }

    std::unique_ptr<senior::MDIForm1> window;
};

// Term sums, verdicts and remarks the two students get from the marks typed:
// Ravi passes everything; Mira's Physics theory (5 in each exam) fails.
struct Expected {
    int classLevel;
    const char *term1Ravi, *term2Ravi, *term1Mira, *term2Mira;
    const char *overall1Ravi, *overall2Ravi, *overall1Mira, *overall2Mira;
};

void PrintTo(const Expected& x, std::ostream* os) { *os << "class " << x.classLevel; }

const Expected kClasses[] = {
    {11, "Qualified", "Qualified and Promoted", "Not Qualified", "Not Qualified / Eligible for Compartmental.",
     "Overall Result: Qualified [915.5 /  1500 =  61.03%      Division: 1st    Rank:       ]",
     "Overall Result: Qualified and Promoted [1920.5 /  3000 =  64.02%      Division: 1st    Rank:       ]",
     "Overall Result: Not Qualified", "Overall Result: Not Qualified / Eligible for Compartmental."},
    {12, "Performed Well. Can do better.", "Qualified. Best Wishes for Board Exam.", "Disappointing. Needs hard work.",
     "Needs extra attention in few subject.", "Overall Remarks: Performed Well. Can do better.  [915.5 / 1500 = 61.03%]",
     "Overall Remarks: Qualified. Best Wishes for Board Exam.  [1920.5 / 3000 = 64.02%]",
     "Overall Remarks: Disappointing. Needs hard work.  [795 / 1500 = 53%]",
     "Overall Remarks: Needs extra attention in few subject.  [1671 / 3000 = 55.7%]"},
};

int lineOf(const office::Document& d, const QString& start)
{
    const QStringList lines = d.outline();
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(start)) return i;
    return -1;
}

class QuellanYearFlow : public QuellanYearFlowTest, public testing::WithParamInterface<Expected> {};

TEST_P(QuellanYearFlow, MarksTypedArriveOnTheResultAndBothCards)
{
    const Expected x = GetParam();
    const int c = x.classLevel;
    const QString level = QString::number(c), cls = level + "-A", ravi = level + "Q1", mira = level + "Q2";

    auto* marks = open<frmOriginalMarksEntry>(c == 11 ? "mnumarksentry11" : "mnumarksentry12");
    ASSERT_NE(marks, nullptr);
    typeTheYear(*marks, cls);
    if (HasFatalFailure()) return;
    EXPECT_EQ(stored("OriginalMarks" + level, ravi, "FA1TT_Sub3").toDouble(), 59.5);
    EXPECT_EQ(storedType("OriginalMarks" + level, ravi, "FA1TH_Sub3"), "real");
    checkFa1Printouts(*marks, cls, ravi, mira);

    if (c == 11) {
        kx().exec("UPDATE Settings11 SET MiscSub1 = 'Yoga', MiscSub2 = 'Music', MiscSubjectMaxMarks = 50");
        auto* misc = open<senior::frmMiscSubjectMarksEntry11>("mnumiscsubjectmarks11");
        ASSERT_NE(misc, nullptr);
        misc->Combo4->setEditText(cls);
        misc->Combo5->setEditText("Science");
        misc->Command3->click();
        ASSERT_EQ(misc->Text10->text(), ravi);
        misc->subjects[0]->setEditText("Yoga");
        misc->subjects[1]->setEditText("Music");
        typeInto(misc->markBoxes[0], "12.5");
        typeInto(misc->markBoxes[1], "20");
        typeInto(misc->markBoxes[3], "30");
        typeInto(misc->markBoxes[4], "40");
        messages->clear();
        misc->Command1->click();
        EXPECT_EQ(messages->texts(), QStringList{"Misc subject and marks saved successfully."});
        EXPECT_EQ(misc->markBoxes[2]->text(), "32.5");
        const office::Document list = printedDocument([&] { misc->Command2->click(); });
        ASSERT_FALSE(list.tables.empty());
        const office::Table& t = list.tables.back();
        ASSERT_EQ(t.rowCount(), 3);   // headings, Ravi, Mira
        const QStringList row{"1", ravi, "Ravi", "Yoga", "12.5", "20", "32.5", "Music", "30", "40", "70"};
        for (int col = 1; col <= row.size(); ++col) EXPECT_EQ(t.text(2, col), row[col - 1]) << col;
        EXPECT_EQ(t.text(3, 3), "Mira");
        EXPECT_EQ(t.text(3, 4), "");
    }

    messages->clear();
    auto* result = open<frmReportCards>(c == 11 ? "mnuresultandreportcard11" : "mnureportcardsandperformance12");
    ASSERT_NE(result, nullptr);
    testing_support::go(*result, cls, "Science");
    ASSERT_EQ(testing_support::listedAdmNos(*result->AdoOriginalMarks), (QStringList{ravi, mira}));
    EXPECT_EQ(result->Text1[1]->text(), "42");   // FA-1 English theory as typed
    EXPECT_EQ(result->Text1[15]->text(), "59.5");

    // Box numbers of slot s: 120 + s Term-1 total, 126 + s its verdict,
    // 144 + s the year's total, 150 + s its verdict.
    struct Student {
        const char *term1, *term2;
        const char* totals[4];   // Term-1 and year totals of slots 1 and 2
        const char* verdicts[4];
    };
    const Student students[] = {
        {x.term1Ravi, x.term2Ravi, {"165", "174", "348", "366"}, {"Passed", "Passed", "Passed", "Passed"}},
        {x.term1Mira, x.term2Mira, {"165", "54", "348", "117"}, {"Passed", "Not Passed", "Passed", "[F-TH][SAs<25%]"}},
    };
    for (int i = 0; i < 2; ++i) {
        if (i == 1) result->Command5->click();   // Next
        messages->clear();
        result->Command8->click();               // Prepare Result
        EXPECT_EQ(messages->texts(), QStringList{"Result prepared and saved successfully."});
        const Student& st = students[i];
        const int boxes[] = {121, 122, 145, 146};
        const int verdictBoxes[] = {127, 128, 151, 152};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(result->Text1[boxes[k]]->text(), st.totals[k]) << i << " box " << boxes[k];
            EXPECT_EQ(result->Text1[verdictBoxes[k]]->text(), st.verdicts[k]) << i << " box " << verdictBoxes[k];
        }
        EXPECT_EQ(result->Label11->text(), st.term1) << i;
        EXPECT_EQ(result->Label12->text(), st.term2) << i;
        const QString admNo = i == 0 ? ravi : mira;
        EXPECT_EQ(stored("WeightageMarks" + level, admNo, "Term1TTSub2").toString(), st.totals[1]);
        EXPECT_EQ(stored("WeightageMarks" + level, admNo, "Term2ResultSub2").toString(), st.verdicts[3]);
        EXPECT_EQ(stored("WeightageMarks" + level, admNo, "Term2Remarks").toString(), st.term2);
    }

    // Mira's cards, then Ravi's.
    for (int i = 1; i >= 0; --i) {
        if (i == 0) result->Command7->click();   // First
        ASSERT_EQ(result->Text23->text(), i == 0 ? ravi : mira);
        messages->clear();
        const office::Document t1 = printedDocument([&] { result->Command2->click(); });
        const office::Document t2 = printedDocument([&] { result->Command9->click(); });
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("|").toStdString();
        EXPECT_EQ(t1.pageBreakCount(), 0);
        EXPECT_EQ(t2.pageBreakCount(), 1);
        EXPECT_TRUE(t1.text().contains(i == 0 ? "Ravi" : "Mira"));
        EXPECT_EQ(t1.outline().value(lineOf(t1, "Overall")), QString(i == 0 ? x.overall1Ravi : x.overall1Mira));
        EXPECT_EQ(t2.outline().value(lineOf(t2, "Overall")), QString(i == 0 ? x.overall2Ravi : x.overall2Mira));

        // Term-1: FA-1 and FA-2, then SA-1 and the Term-1 sums and verdicts.
        ASSERT_GE(t1.tables.size(), 4u);
        const office::Table &fa = t1.tables[2], &sa = t1.tables[3];
        EXPECT_EQ(fa.rowCount(), 7);
        EXPECT_EQ(fa.text(3, 1), "English");
        EXPECT_EQ(fa.text(3, 2), "100");
        EXPECT_EQ(fa.text(3, 3), "42");   // FA-1 theory, practical, total
        EXPECT_EQ(fa.text(3, 4), "11");
        EXPECT_EQ(fa.text(3, 5), "53");
        EXPECT_EQ(fa.text(4, 3), theory(i, 0, 2));   // Physics
        EXPECT_EQ(fa.text(5, 3), theory(i, 0, 3));   // Chemistry
        EXPECT_EQ(fa.text(3, 7), "43");   // FA-2 theory
        EXPECT_EQ(sa.text(3, 3), "44");   // SA-1 theory
        EXPECT_EQ(sa.text(4, 6), "300");  // Term-1 maximum
        EXPECT_EQ(sa.text(4, 9), students[i].totals[1]);
        EXPECT_EQ(sa.text(4, 10), students[i].verdicts[1]);

        // Term-2: the six assessments, then the year.
        ASSERT_GE(t2.tables.size(), 9u);
        EXPECT_EQ(t2.tables[2].text(3, 3), "42");     // FA-1
        EXPECT_EQ(t2.tables[7].text(3, 3), "47");     // SA-2: 40 + 2 + 5
        EXPECT_EQ(t2.tables[7].text(4, 3), theory(i, 5, 2));
        const office::Table& year = t2.tables[8];
        EXPECT_EQ(year.text(3, 2), "600");
        EXPECT_EQ(year.text(3, 5), students[i].totals[2]);
        EXPECT_EQ(year.text(4, 5), students[i].totals[3]);
        EXPECT_EQ(year.text(4, 6), students[i].verdicts[3]);

        if (c == 11) {
            // The misc marks saved for Ravi; Mira has none, so no misc table.
            const int miscTables = i == 0 ? 1 : 0;
            ASSERT_EQ(int(t1.tables.size()), 4 + miscTables);
            ASSERT_EQ(int(t2.tables.size()), 9 + miscTables);
            if (i == 0) {
                const office::Table &m1 = t1.tables[4], &m2 = t2.tables[9];
                EXPECT_EQ(m1.text(1, 2), "Yoga");
                EXPECT_EQ(m1.text(2, 1), "Marks [MM = 50]");
                EXPECT_EQ(m1.text(2, 2), "12.5");
                EXPECT_EQ(m1.text(2, 3), "30");
                EXPECT_EQ(m2.text(2, 1), "Marks [MM = 50 + 50]");
                EXPECT_EQ(m2.text(2, 2), "12.5 + 20 = 32.5");
                EXPECT_EQ(m2.text(2, 3), "30 + 40 = 70");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachClass, QuellanYearFlow, testing::ValuesIn(kClasses),
                         [](const testing::TestParamInfo<Expected>& info) {
                             return "Class" + std::to_string(info.param.classLevel);
                         });

} // namespace

namespace {

// A mark corrected on the marks screen while the result screen stands on the
// student: Prepare Result sums the stored marks, and the marks grid shows
// those marks, not the ones GO read before the correction.
TEST_F(QuellanYearFlowTest, PrepareResultShowsTheMarksItSummed)
{
    auto* result = open<frmReportCards>("mnuresultandreportcard11");
    ASSERT_NE(result, nullptr);
    testing_support::go(*result, "11-A", "Science");
    ASSERT_EQ(result->Text23->text(), "11Q1");

    auto* marks = open<frmOriginalMarksEntry>("mnumarksentry11");
    testing_support::go(*marks, "11-A", "Science", "FA-1");
    typeInto(marks->markBoxes[0], "52");
    typeInto(marks->markBoxes[1], "25");
    marks->Command2->click();
    ASSERT_EQ(stored("OriginalMarks11", "11Q1", "FA1TT_Sub1").toDouble(), 77);

    window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(result->parentWidget()));
    result->Command8->click();
    EXPECT_EQ(stored("WeightageMarks11", "11Q1", "Term1TTSub1").toDouble(), 77);
    EXPECT_EQ(result->Text1[121]->text(), "77");
    // FA-1 English theory, practical and total beside the sums made of them.
    EXPECT_EQ(result->Text1[1]->text(), "52");
    EXPECT_EQ(result->Text1[7]->text(), "25");
    EXPECT_EQ(result->Text1[13]->text(), "77");
}

// A mark corrected and saved after Prepare Result: neither card prints the
// new mark beside the old sums until the result is prepared again; a student
// never prepared gets no card either.
TEST_F(QuellanYearFlowTest, CardsWaitForPrepareResultAfterAMarkIsCorrected)
{
    setColumns("OriginalMarks11", "11Q1", {{"FA1TH_Sub1", 50}, {"FA1PR_Sub1", 20}, {"FA1TT_Sub1", 70}});
    auto* result = open<frmReportCards>("mnuresultandreportcard11");
    ASSERT_NE(result, nullptr);
    testing_support::go(*result, "11-A", "Science");
    ASSERT_EQ(result->Text23->text(), "11Q1");
    result->Command8->click();   // Prepare Result of Ravi
    EXPECT_EQ(printedDocument([&] { result->Command2->click(); }).tables.at(3).text(3, 9), "70");

    auto* marks = open<frmOriginalMarksEntry>("mnumarksentry11");
    testing_support::go(*marks, "11-A", "Science", "FA-1");
    typeInto(marks->markBoxes[0], "52");
    typeInto(marks->markBoxes[1], "25");
    marks->Command2->click();
    ASSERT_EQ(stored("OriginalMarks11", "11Q1", "FA1TT_Sub1").toDouble(), 77);

    window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(result->parentWidget()));
    const QString stale = "The result of Ravi (Adm. No. 11Q1) is not prepared from the marks as they are now. "
                          "Click Prepare Result, then print the card.";
    for (QPushButton* card : {result->Command2, result->Command9}) {
        messages->clear();
        docs::HandOverRecorder handed;
        card->click();
        EXPECT_TRUE(handed.entries().empty()) << card->objectName().toStdString();
        ASSERT_EQ(messages->messages().size(), 1u);
        EXPECT_EQ(messages->last().title, "Attention");
        EXPECT_EQ(messages->last().text, stale);
    }

    result->Command8->click();
    messages->clear();
    const office::Document t1 = printedDocument([&] { result->Command2->click(); });
    const office::Document t2 = printedDocument([&] { result->Command9->click(); });
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("|").toStdString();
    ASSERT_GE(t1.tables.size(), 4u);
    EXPECT_EQ(t1.tables[2].text(3, 3), "52");   // FA-1 English theory, practical, total
    EXPECT_EQ(t1.tables[2].text(3, 4), "25");
    EXPECT_EQ(t1.tables[2].text(3, 5), "77");
    EXPECT_EQ(t1.tables[3].text(3, 9), "77");   // the Term-1 total made of them
    ASSERT_GE(t2.tables.size(), 9u);
    EXPECT_EQ(t2.tables[2].text(3, 5), "77");
    EXPECT_EQ(t2.tables[8].text(3, 5), "77");   // the year's total

    result->Command5->click();   // Next: Mira, never prepared
    ASSERT_EQ(result->Text23->text(), "11Q2");
    messages->clear();
    docs::HandOverRecorder handed;
    result->Command2->click();
    result->Command9->click();
    EXPECT_TRUE(handed.entries().empty());
    const QString never = "The result of Mira (Adm. No. 11Q2) is not prepared from the marks as they are now. "
                          "Click Prepare Result, then print the card.";
    EXPECT_EQ(messages->texts(), (QStringList{never, never}));
}

// A student without a results row: the term grid and remarks show nothing of
// theirs, never the sums and remarks of the student shown before.
TEST_F(QuellanYearFlowTest, AStudentWithoutAResultsRowShowsNoOtherStudentsResult)
{
    setColumns("OriginalMarks11", "11Q1", {{"FA1TH_Sub1", 60}, {"FA1TT_Sub1", 60}});
    kx().exec("DELETE FROM WeightageMarks11 WHERE AdmNo = '11Q2'");
    auto* result = open<frmReportCards>("mnuresultandreportcard11");
    ASSERT_NE(result, nullptr);
    testing_support::go(*result, "11-A", "Science");
    result->Command8->click();   // Prepare Result of Ravi
    ASSERT_EQ(result->Text1[121]->text(), "60");
    ASSERT_EQ(result->Label11->text(), "Not Qualified");

    result->Command5->click();   // Next: Mira
    ASSERT_EQ(result->Text23->text(), "11Q2");
    EXPECT_EQ(result->Text1[121]->text(), "");
    EXPECT_EQ(result->Text1[127]->text(), "");
    EXPECT_EQ(result->Label11->text(), "");
    EXPECT_EQ(result->Label12->text(), "");
    messages->clear();
    result->Command8->click();
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(result->Text1[121]->text(), "");

    result->Command7->click();   // First: Ravi's own again
    EXPECT_EQ(result->Text1[121]->text(), "60");
    EXPECT_EQ(result->Label11->text(), "Not Qualified");
}

} // namespace
