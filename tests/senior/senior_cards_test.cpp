// The Term-1 and Term-2 report cards of classes 11 and 12, printed for the
// student a result screen stands on and read back from the .docx handed over.
#include "senior_cards/card_blocks.h"
#include "senior_cards/report_cards.h"
#include "senior_results/result_preparation.h"
#include "senior_support.h"

#include "screens.h"
#include "senior_results/results_screen.h"
#include "senior_shell/senior_main_window.h"

#include "db/installation.h"
#include "handover_capture.h"
#include "printing/school_header.h"
#include "senior_students/senior_tables.h"
#include "senior_students/student_entry_screen.h"
#include "senior_marks/marks_entry_screen.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

using testing_support::SeniorTest;

namespace {

// Every subject's maxima: FA-1 25 (20 + 5), FA-2 12.5, SA-1 62.5 (50 + 12.5),
// so a Term-1 maximum of 100; the year's maximum is 100 as well.
const QList<double> kTheory{20, 12.5, 50, 0, 0, 0};
const QList<double> kPractical{5, 0, 12.5, 0, 0, 0};

class SeniorCardsTest : public SeniorTest {
protected:
    void SetUp() override
    {
        SeniorTest::SetUp();
        addMainSubjects(kTheory, kPractical);
        mainDb().exec("UPDATE SchoolInfo SET SchoolName = 'Hill View School', SchoolAddress1 = 'Main Road', "
                      "SchoolAddress2 = 'Riverside', SchoolAddress3 = NULL, SessionY = '2016-17'");
    }

    // A student with marks and a prepared result. Each of subjects 1 to 5:
    // FA-1 18 (theory 18, practical 0), no FA-2 marks, SA-1 theory 41.5 and
    // practical 7.5 (8.5 for subjects 4 and 5), SA-2 15 (theory): Term-1
    // totals 67, 67, 67, 68, 68 (337 of 500), year totals 82, 82, 82, 83, 83
    // (412), every subject passed. `marks` replaces or adds marks before the
    // result is prepared.
    void addCardStudent(int c, const QString& admNo, const QVariantMap& profile = {}, const QVariantMap& marks = {})
    {
        addStudent(c, admNo, "asha rao", QString("%1-A").arg(c), profile.value("RollNo", 1).toDouble());
        QVariantMap m;
        const QList<double> term1{67, 67, 67, 68, 68};
        for (int s = 1; s <= 5; ++s) {
            const double t1 = term1[s - 1];
            for (auto [exam, th, pr, tt] : {std::tuple{"FA1", 18.0, 0.0, 18.0}, {"SA1", 41.5, t1 - 59.5, t1 - 18},
                                            {"SA2", 15.0, 0.0, 15.0}}) {
                m[QString("%1TH_Sub%2").arg(exam).arg(s)] = th;
                m[QString("%1PR_Sub%2").arg(exam).arg(s)] = pr;
                m[QString("%1TT_Sub%2").arg(exam).arg(s)] = tt;
            }
        }
        for (auto it = marks.begin(); it != marks.end(); ++it) m[it.key()] = it.value();
        const senior::StudentTables t = senior::studentTables(c);
        setColumns(t.profile, admNo, profile);
        setColumns(t.marks, admNo, m);
        senior::prepareResult(kx(), c, admNo, admNo, admNo);
    }

    std::optional<qint64> rowid(const QString& table, const QString& admNo)
    {
        const QVariant v = kx().scalar(QString("SELECT rowid FROM %1 WHERE AdmNo = ?").arg(table), {admNo});
        return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
    }

    senior::CurrentRows current(int c, const QString& admNo)
    {
        const senior::StudentTables t = senior::studentTables(c);
        return {admNo, rowid(t.profile, admNo), rowid(t.marks, admNo), rowid(t.results, admNo)};
    }

    office::Document card(int term, int c, const QString& admNo)
    {
        return testing_support::printedDocument([&] {
            if (term == 1)
                EXPECT_TRUE(senior::printTerm1ReportCard(c, current(c, admNo)));
            else
                EXPECT_TRUE(senior::printTerm2ReportCard(c, current(c, admNo)));
        });
    }

    static int indexOf(const office::Document& d, const QString& start)
    {
        const QStringList lines = d.outline();
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(start)) return i;
        return -1;
    }
};

// ---- Term-1 card ------------------------------------------------------------------

TEST_F(SeniorCardsTest, Term1CardIsOneA4PageFromHeaderToSignature)
{
    addCardStudent(11, "A1", {{"MotherName", "Meena"}, {"DOB", "05/03/2001"}});
    const office::Document d = card(1, 11, "A1");
    EXPECT_NEAR(d.pageWidth, 595.3, 0.5);
    EXPECT_DOUBLE_EQ(d.marginTop, 50);
    EXPECT_DOUBLE_EQ(d.marginLeft, 50);
    EXPECT_EQ(d.pageBreakCount(), 0);

    const office::Table& head = d.tables[0];
    EXPECT_EQ(head.columnWidths, (std::vector<double>{120, 300, 120}));
    EXPECT_EQ(head.style, "");
    EXPECT_EQ(head.cell(1, 1).paragraphs[0].pictureCount(), 1);
    const office::Cell& school = head.cell(1, 2);
    EXPECT_EQ(school.text(), "Hill View School\nMain Road\nRiverside\n\n\n");
    EXPECT_EQ(school.paragraphs[0].runs[0].size, 14);
    EXPECT_TRUE(school.paragraphs[0].runs[0].bold);
    EXPECT_EQ(school.paragraphs[1].runs[0].size, 12);
    EXPECT_FALSE(school.paragraphs[1].runs[0].bold);
    EXPECT_EQ(head.text(1, 3), "");

    // From the header down, with the empty lines between the blocks.
    const QStringList lines = d.outline();
    EXPECT_EQ(lines.mid(0, 11), (QStringList{"[table 1x3]", "", "REPORT CARD FOR TERM-1 [2016-17]", "",
                                             "Student Name: asha rao", "", "STUDENT PROFILE", "", "[table 9x5]", "",
                                             "MARKS DETAILS OF TERM - 1"}));
    EXPECT_EQ(lines.mid(11, 6), (QStringList{"", "[table 7x9]", "", "[table 7x10]", "",
                                             "Overall Result: Qualified [337 /  500 =  67.4%      Division: 1st    "
                                             "Rank:       ]"}));
    // The signature line ends the card: no empty paragraph after it that a
    // full page would push onto a second one.
    EXPECT_EQ(lines.back(), printing::signatureLine(81));
    EXPECT_EQ(printing::signatureLine(81).size(), 121);

    const office::Table& profile = d.tables[1];
    EXPECT_EQ(profile.columnWidths, (std::vector<double>{100, 170, 20, 80, 130}));
    EXPECT_EQ(profile.text(3, 1), "Mother's Name:");
    EXPECT_EQ(profile.text(3, 2), "Meena");
    EXPECT_EQ(profile.text(5, 5), "05/03/2001");
    EXPECT_EQ(profile.text(2, 2), "***");
    EXPECT_EQ(profile.text(4, 2), "");   // no father's name stored: an empty cell
    EXPECT_EQ(profile.text(9, 4), "Attendance:");
}

TEST_F(SeniorCardsTest, Term1MarksTablesShowMaximaMarksAndVerdictsUnderMergedHeadings)
{
    // English: Term-1 theory 18 + 32, practical 0 + 17; Physics: a Term-1
    // total of 18 + 10 of 100.
    addCardStudent(11, "A1", {}, {{"SA1TH_Sub1", 32}, {"SA1PR_Sub1", 17}, {"SA1TT_Sub2", 10}});
    const office::Document d = card(1, 11, "A1");
    const office::Table& fa = d.tables[2];
    EXPECT_EQ(fa.style, "TableGrid");
    EXPECT_EQ(fa.columnWidths, (std::vector<double>{100, 43, 45, 43, 43, 43, 45, 43, 43}));
    EXPECT_EQ(fa.text(1, 1), "Subjects");
    EXPECT_EQ(fa.rowSpan(1, 1), 2);
    EXPECT_EQ(fa.text(1, 2), "FA-1");
    EXPECT_EQ(fa.cell(1, 2).span, 4);
    EXPECT_EQ(fa.text(1, 3), "FA-2");
    EXPECT_EQ(fa.cell(1, 3).span, 4);
    EXPECT_EQ(fa.text(2, 2), "Max. Marks");
    EXPECT_EQ(fa.text(2, 4), "Prac / Proj");
    // English: FA-1 maximum 25, marks 18 + 0; FA-2 maximum 12.5, no marks yet.
    EXPECT_EQ(fa.text(3, 1), "English");
    EXPECT_EQ(fa.cell(3, 1).paragraphs[0].align, "left");
    EXPECT_EQ(fa.cell(3, 2).paragraphs[0].align, "center");
    for (auto [col, text] : {std::pair{2, "25"}, {3, "18"}, {4, "0"}, {5, "18"}, {6, "12.5"}, {7, ""}})
        EXPECT_EQ(fa.text(3, col), text) << col;

    const office::Table& sa = d.tables[3];
    EXPECT_EQ(sa.columnWidths.size(), 10u);
    EXPECT_EQ(sa.columnWidths.back(), 80);
    EXPECT_EQ(sa.text(1, 2), "SA-1");
    EXPECT_EQ(sa.text(1, 3), "TERM-1");
    EXPECT_EQ(sa.cell(1, 3).span, 5);
    EXPECT_EQ(sa.text(2, 10), "Remarks");
    for (auto [col, text] : {std::pair{2, "62.5"}, {6, "100"}, {7, "50"}, {8, "17"}, {9, "67"}, {10, "Passed"}})
        EXPECT_EQ(sa.text(3, col), text) << col;
    EXPECT_EQ(sa.text(4, 3), "41.5");
    EXPECT_EQ(sa.text(4, 10), "Not Passed");
}

// The sixth subject decides the rows of every marks table of both cards, and
// the empty lines between the Term-2 tables.
TEST_F(SeniorCardsTest, SixthSubjectDecidesTheSubjectRows)
{
    struct Case {
        QVariant subject6;
        int rows;
    };
    int k = 0;
    for (const Case& c : {Case{"***", 7}, Case{"Music", 8}, Case{"", 8}, Case{QVariant(), 8}, Case{"*** ", 8}}) {
        const QString adm = QString("S%1").arg(++k);
        addCardStudent(12, adm, {{"Subject6", c.subject6}, {"RollNo", k}},
                       {{"SubName_Sub6", "Music"}, {"FA1TT_Sub6", 9}});
        const office::Document t1 = card(1, 12, adm);
        EXPECT_EQ(t1.tables[2].rowCount(), c.rows) << k;
        EXPECT_EQ(t1.tables[3].rowCount(), c.rows) << k;
        const office::Document t2 = card(2, 12, adm);
        const QStringList lines = t2.outline();
        const int fa1 = indexOf(t2, "FORMATIVE ASSESSMENT - 1"), fa2 = indexOf(t2, "FORMATIVE ASSESSMENT - 2");
        EXPECT_EQ(fa2 - fa1, c.rows == 7 ? 5 : 4) << k;   // heading, empty, table, one or two empty lines
        for (int i = 2; i <= 8; ++i) EXPECT_EQ(t2.tables[std::size_t(i)].rowCount(), c.rows) << k << " " << i;
        if (c.rows == 8) {
            EXPECT_EQ(t1.tables[2].text(8, 1), "Music");
            EXPECT_EQ(t1.tables[2].text(8, 2), "0");   // no settings row: maximum 0
            EXPECT_EQ(t1.tables[2].text(8, 5), "9");
        }
    }
}

TEST_F(SeniorCardsTest, AttendanceIsPrintedAsStored)
{
    struct Case {
        QVariant present, meetings, percent;
        const char* term1;
    };
    int k = 0;
    for (const Case& c : {Case{44, 47, 93.6, "44 / 47 = 93.6%"}, Case{0, 0, 0, "0 / 0 = 0%"},
                          Case{45, 50, 90.0, "45 / 50 = 90%"}, Case{QVariant(), QVariant(), QVariant(), " /  = %"},
                          Case{45, 50, 12, "45 / 50 = 12%"}}) {
        const QString adm = QString("S%1").arg(++k);
        addCardStudent(11, adm,
                       {{"Term1Attendance", c.present}, {"Term1Meetings", c.meetings},
                        {"Term1AttendancePercent", c.percent}, {"Term2Attendance", 180}, {"Term2Meetings", 200},
                        {"Term2AttendancePercent", 90}, {"RollNo", k}});
        EXPECT_EQ(card(1, 11, adm).tables[1].text(9, 5), c.term1) << k;
        EXPECT_EQ(card(2, 11, adm).tables[1].text(9, 5), "180 / 200 = 90%") << k;
    }
}

TEST_F(SeniorCardsTest, Term1OverallLineOfEachClass)
{
    addCardStudent(11, "A1");
    addCardStudent(11, "A2", {{"RollNo", 2}}, {{"SA1TT_Sub3", 0}});   // Chemistry 18 of 100: not passed
    addCardStudent(12, "B1");
    auto line = [&](int c, const QString& adm) {
        const office::Document d = card(1, c, adm);
        const int i = indexOf(d, "Overall");
        return i < 0 ? QString() : d.outline()[i];
    };
    EXPECT_EQ(line(11, "A1"),
              "Overall Result: Qualified [337 /  500 =  67.4%      Division: 1st    Rank:       ]");
    EXPECT_EQ(line(11, "A2"), "Overall Result: Not Qualified");
    EXPECT_EQ(line(12, "B1"), "Overall Remarks: Performed Well. Can do better.  [337 / 500 = 67.4%]");

    // A remark and a total that hold nothing are never what Prepare Result
    // stores, so the buttons refuse them; the card built from such rows prints
    // no remark and counts the total 0.
    addCardStudent(12, "B2", {{"RollNo", 2}});
    setColumns("WeightageMarks12", "B2", {{"Term1Remarks", QVariant()}, {"Term1TTSub3", QVariant()}});
    {
        docs::HandOverRecorder handed;
        EXPECT_FALSE(senior::printTerm1ReportCard(12, current(12, "B2")));
        EXPECT_TRUE(handed.entries().empty());
    }
    const office::Document b2 = testing_support::printedDocument([&] {
        senior::SeniorCard built = senior::term1ReportCard(senior::readCardRows(12, current(12, "B2")));
        EXPECT_TRUE(built.doc.handOver(built.description).ok);
    });
    EXPECT_EQ(b2.outline().value(indexOf(b2, "Overall")), "Overall Remarks:   [270 / 500 = 54%]");

    // The line is bold and left; two empty lines follow on class 11, three on 12.
    const office::Document d11 = card(1, 11, "A1"), d12 = card(1, 12, "B1");
    for (const office::Paragraph& p : d12.paragraphs) {
        if (p.text().startsWith("Overall")) {
            EXPECT_EQ(p.align, "left");
            for (const office::Run& r : p.runs) EXPECT_TRUE(r.bold && r.size == 10) << r.text.toStdString();
        }
        if (p.text().startsWith("Sign.")) {
            EXPECT_EQ(p.align, "center");
            EXPECT_FALSE(p.runs[0].bold);
        }
    }
    EXPECT_EQ(d11.outline().size() - indexOf(d11, "Overall"), 1 + 7 + 1);
    EXPECT_EQ(d12.outline().size() - indexOf(d12, "Overall"), 1 + 7 + 1);
}

TEST(SeniorOverallLine, PercentagesDivisionsAndAMaximumOfZero)
{
    using senior::overallLine;
    for (int term : {1, 2}) {
        EXPECT_EQ(overallLine(12, term, "Disappointing. Needs hard work.", {3, 2}),
                  "Overall Remarks: Disappointing. Needs hard work.  [2 / 3 = 66.67%]\r\r\r");
        EXPECT_EQ(overallLine(12, term, "Passed", {3, 1}), "Overall Remarks: Passed  [1 / 3 = 33.33%]\r\r\r");
        EXPECT_EQ(overallLine(12, term, "Passed", {500, 412}), "Overall Remarks: Passed  [412 / 500 = 82.4%]\r\r\r");
        EXPECT_EQ(overallLine(11, term, "Qualified", {0, 337}), "Overall Result: Qualified\r\r");
        EXPECT_EQ(overallLine(11, term, "Qualified and Promoted", {500, 412}),
                  "Overall Result: Qualified and Promoted [412 /  500 =  82.4%      Division: 1st    Rank:       ]\r\r");
        EXPECT_EQ(overallLine(11, term, "Qualified", {3, 1}),
                  "Overall Result: Qualified [1 /  3 =  33.33%      Division: 3rd    Rank:       ]\r\r");
        EXPECT_EQ(overallLine(11, term, "Failed and Detained", {500, 100}), "Overall Result: Failed and Detained\r\r");
    }
    // No maximum: the Term-1 card keeps the bracket with a percentage of 0,
    // the final card gives the remark alone.
    EXPECT_EQ(overallLine(12, 1, "Passed", {0, 337}), "Overall Remarks: Passed  [337 / 0 = 0%]\r\r\r");
    EXPECT_EQ(overallLine(12, 1, "Passed", {0, 0}), "Overall Remarks: Passed  [0 / 0 = 0%]\r\r\r");
    EXPECT_EQ(overallLine(12, 2, "Passed", {0, 337}), "Overall Remarks: Passed\r\r\r");
}

// The misc block: its count, table widths and texts on both cards, and the
// empty lines before the signature line when there is none.
TEST_F(SeniorCardsTest, MiscSubjectsTablesOfBothCards)
{
    struct Case {
        QVariant count;
        int columns;
        std::vector<double> term1Widths, term2Widths;
    };
    const std::vector<Case> cases{
        {1, 1, {100, 75}, {125, 90}},
        {2, 2, {100, 75, 75}, {125, 90, 90}},
        {3, 3, {100, 75, 75, 75}, {125, 90, 90, 90}},
        {5, 3, {100, 75, 75, 75}, {125, 90, 90, 90}},   // more than three counts 3
        {QVariant(), 0, {}, {}},                        // nothing counts 0
        {0, 0, {}, {}},
    };
    kx().exec("UPDATE Settings11 SET MiscSubjectMaxMarks = 50");
    int k = 0;
    for (const Case& c : cases) {
        const QString adm = QString("S%1").arg(++k);
        addCardStudent(11, adm,
                       {{"RollNo", k}, {"TotalMiscSubjects", c.count}, {"MiscSubName1", "Yoga"},
                        {"MiscSubName2", QVariant()}, {"MiscSubName3", "Music"}, {"MiscSub1T1", 20},
                        {"MiscSub1T2", 25}, {"MiscSub1Total", 45}, {"MiscSub3T1", 40}});
        const office::Document t1 = card(1, 11, adm), t2 = card(2, 11, adm);
        const int misc1 = indexOf(t1, "MARKS DETAILS OF MISC SUBJECTS"), misc2 = indexOf(t2, "MISC. SUBJECTS MARKS");
        if (c.columns == 0) {
            EXPECT_EQ(misc1, -1) << k;
            EXPECT_EQ(misc2, -1) << k;
            EXPECT_EQ(t1.tables.size(), 4u) << k;
            const QStringList lines = t1.outline();
            // The overall line, six empty lines, the signature line.
            EXPECT_EQ(lines.back(), printing::signatureLine(81));
            EXPECT_TRUE(lines[lines.size() - 9].startsWith("Overall Result:")) << k;
            continue;
        }
        const office::Table& a = t1.tables[4];
        EXPECT_EQ(a.columnWidths, c.term1Widths) << k;
        EXPECT_EQ(a.width(), 100 + 75 * c.columns) << k;
        EXPECT_EQ(a.text(1, 1), "Subjects");
        EXPECT_EQ(a.text(2, 1), "Marks [MM = 50]");
        EXPECT_EQ(a.text(1, 2), "Yoga");
        EXPECT_EQ(a.text(2, 2), "20");
        const QStringList lines = t1.outline();
        EXPECT_EQ(lines.mid(lines.size() - 5), (QStringList{"", "", "", "", printing::signatureLine(81)})) << k;

        const office::Table& b = t2.tables.back();
        EXPECT_EQ(b.columnWidths, c.term2Widths) << k;
        EXPECT_EQ(b.text(2, 1), "Marks [MM = 50 + 50]");
        EXPECT_EQ(b.text(2, 2), "20 + 25 = 45");
        if (c.columns >= 2) {
            EXPECT_EQ(b.text(1, 3), "");         // a name that holds nothing
            EXPECT_EQ(b.text(2, 3), " +  = ");   // marks that hold nothing
        }
        if (c.columns == 3) {
            EXPECT_EQ(a.text(1, 4), "Music");
            EXPECT_EQ(a.text(2, 4), "40");
            EXPECT_EQ(b.text(2, 4), "40 +  = ");
        }
    }
}

// ---- Term-2 card ------------------------------------------------------------------

TEST_F(SeniorCardsTest, Term2CardIsTwoPagesWithSixAssessmentTablesAndTheYearResult)
{
    // Physics needs a practical pass: its year theory 18 of 82.5 and its SAs
    // 10 of 62.5 fail it (its totals stay 67 and 82); Music has no settings
    // row, so "--", and 90 in SA-2.
    kx().exec("UPDATE SubjectSettings12 SET PRPassNeeded = 'Yes' WHERE SubjectName = 'Physics'");
    addCardStudent(12, "B1", {{"Subject6", "Music"}, {"CBSERegNo", QVariant()}, {"AADHAR", "1234"}},
                   {{"SubName_Sub6", "Music"}, {"FA3TH_Sub1", 7.5}, {"SA2TT_Sub6", 90}, {"SA1TH_Sub2", 0},
                    {"SA1TT_Sub2", 10}, {"FA2TT_Sub2", 39}, {"SA2TH_Sub2", 0}, {"SA2TT_Sub2", 0}, {"FA3TT_Sub2", 15}});
    const office::Document d = card(2, 12, "B1");
    EXPECT_EQ(d.pageBreakCount(), 1);

    const office::Cell& school = d.tables[0].cell(1, 2);
    EXPECT_EQ(school.text(), "Hill View School\nMain Road\nRiverside\n\n\nFINAL REPORT CARD [2016-17]");
    EXPECT_TRUE(school.paragraphs.back().runs[0].bold);

    const QStringList lines = d.outline();
    EXPECT_EQ(lines.mid(0, 8), (QStringList{"[table 1x3]", "", "", "Student Name: ASHA RAO", "", "STUDENT PROFILE",
                                            "", "[table 9x5]"}));
    // A profile value that holds nothing leaves its cell empty; the rest follows.
    const office::Table& profile = d.tables[1];
    EXPECT_EQ(profile.text(6, 5), "");
    EXPECT_EQ(profile.text(7, 5), "1234");

    const QStringList headings{"FORMATIVE ASSESSMENT - 1", "FORMATIVE ASSESSMENT - 2", "SUMMATIVE ASSESSMENT - 1",
                               "FORMATIVE ASSESSMENT - 3", "FORMATIVE ASSESSMENT - 4", "SUMMATIVE ASSESSMENT - 2"};
    const QStringList maxima{"25", "12.5", "62.5", "0", "0", "0"};
    for (int i = 0; i < 6; ++i) {
        const office::Table& t = d.tables[std::size_t(2 + i)];
        EXPECT_GE(indexOf(d, headings[i]), 0) << i;
        EXPECT_EQ(t.columnWidths, (std::vector<double>{100, 60, 60, 60, 60})) << i;
        EXPECT_EQ(t.text(1, 1), "Subjects");
        EXPECT_EQ(t.rowSpan(1, 2), 2);
        EXPECT_EQ(t.text(1, 2), "Max. Marks");
        EXPECT_EQ(t.text(1, 3), "Marks Obtained");
        EXPECT_EQ(t.cell(1, 3).span, 3);
        EXPECT_EQ(t.text(2, 3), "Theory");
        EXPECT_EQ(t.text(3, 2), maxima[i]) << i;
        EXPECT_EQ(t.text(8, 1), "Music");
        EXPECT_EQ(t.text(8, 2), "0");   // no settings row
    }
    EXPECT_EQ(d.tables[2].text(3, 3), "18");
    EXPECT_EQ(d.tables[3].text(3, 3), "");     // FA-2 theory never saved
    EXPECT_EQ(d.tables[5].text(3, 3), "7.5");  // FA-3

    // Page 1 ends with its label and the break; page 2 opens with the student line.
    const int label = indexOf(d, "[Page: 01/02]");
    ASSERT_GE(label, 0);
    EXPECT_EQ(lines.mid(label - 2, 4),
              (QStringList{"[table 8x5]", "",   // one empty line after the SA-1 table (six subjects)
                           "[Page: 01/02]Student Name: asha rao     Class: 12-A   Stream: Science   Adm. No: B1",
                           ""}));
    int breaks = 0;
    for (const office::Paragraph& p : d.paragraphs)
        if (p.hasPageBreak()) {
            ++breaks;
            ASSERT_GE(p.runs.size(), 3u);
            EXPECT_EQ(p.runs.front().text, "[Page: 01/02]");
            EXPECT_TRUE(p.runs[1].pageBreak);
        }
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(lines[label + 2], "FORMATIVE ASSESSMENT - 3");

    const office::Table& year = d.tables[8];
    EXPECT_GE(indexOf(d, "OVERALL PERFORMANCE [ALL FAs + SAs]"), 0);
    EXPECT_EQ(year.columnWidths, (std::vector<double>{100, 60, 60, 60, 60, 130}));
    EXPECT_EQ(year.text(1, 3), "Marks Obtained");
    EXPECT_EQ(year.cell(1, 3).span, 4);
    EXPECT_EQ(year.text(2, 6), "Remarks");
    for (auto [col, text] : {std::pair{1, "English"}, {2, "100"}, {5, "82"}, {6, "Passed"}})
        EXPECT_EQ(year.text(3, col), text) << col;
    EXPECT_EQ(year.text(4, 6), "[F-TH][SAs<25%]");
    EXPECT_EQ(year.text(8, 5), "90");
    // The sixth subject is not counted in the totals; four subjects passed.
    const int overall = indexOf(d, "Overall Remarks:");
    EXPECT_EQ(lines[overall], "Overall Remarks: Needs extra attention in few subject.  [412 / 500 = 82.4%]");

    // The closing blocks: legend, empty lines, signature, an empty line (class
    // 12), the second page's label.
    EXPECT_EQ(lines.mid(overall + 1).join('|'),
              QStringList({"", "", "[F-TH = Failed in Theory] [F-PR = Failed in Practical or Project] [SAs<25% = "
                                   "Marks of SA1+SA2 is less than 25%]",
                           "", "", "", "", printing::signatureLine(55), "", "[Page: 02/02]"})
                  .join('|'));
}

TEST_F(SeniorCardsTest, Term2ClosingOfClass11AndItsOverallLine)
{
    addCardStudent(11, "A1");
    // English, Physics and Chemistry without SA marks: 18 of 100 in the year.
    addCardStudent(11, "A2", {{"RollNo", 2}},
                   {{"SA1TT_Sub1", 0}, {"SA2TT_Sub1", 0}, {"SA1TT_Sub2", 0}, {"SA2TT_Sub2", 0}, {"SA1TT_Sub3", 0},
                    {"SA2TT_Sub3", 0}});
    const office::Document d = card(2, 11, "A1");
    EXPECT_EQ(d.pageBreakCount(), 1);
    EXPECT_GE(indexOf(d, "FINAL RESULT [ALL FAs + SAs]"), 0);
    const QStringList lines = d.outline();
    const int overall = indexOf(d, "Overall Result:");
    EXPECT_EQ(lines[overall],
              "Overall Result: Qualified and Promoted [412 /  500 =  82.4%      Division: 1st    Rank:       ]");
    EXPECT_EQ(lines.mid(overall + 1).size(), 8);   // one empty line, legend, empty, three, signature, label
    EXPECT_EQ(lines.back(), "[Page: 02/02]");
    EXPECT_EQ(lines[lines.size() - 2], printing::signatureLine(55));
    EXPECT_EQ(printing::signatureLine(55).size(), 22 + 55 + 18);
    const office::Document d2 = card(2, 11, "A2");
    EXPECT_EQ(d2.outline()[indexOf(d2, "Overall Result:")], "Overall Result: Failed and Detained");
}

// ---- The result screens' buttons ---------------------------------------------------

// Through the menus: the class's result screen, GO, Prepare Result, then each
// card of the shown student.
TEST_F(SeniorCardsTest, ResultScreensPrintBothCardsOfTheShownStudent)
{
    for (int c : {11, 12}) {
        QVariantMap marks;
        for (int s = 1; s <= 5; ++s)
            for (auto [exam, tt] : {std::pair{"FA1", 20}, {"FA2", 10}, {"SA1", 50}, {"FA3", 0}, {"FA4", 0}, {"SA2", 0}}) {
                marks[QString("%1TH_Sub%2").arg(exam).arg(s)] = tt;
                marks[QString("%1PR_Sub%2").arg(exam).arg(s)] = 0;
                marks[QString("%1TT_Sub%2").arg(exam).arg(s)] = tt;
            }
        addCardStudent(c, QString("P%1").arg(c), {}, marks);
    }
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    for (auto [c, item] : {std::pair{11, "mnuresultandreportcard11"}, {12, "mnureportcardsandperformance12"}}) {
        w.menuAction(item)->trigger();
        auto* s = qobject_cast<senior::frmReportCards*>(w.mdiArea()->activeSubWindow()->widget());
        ASSERT_NE(s, nullptr);
        s->Combo1->setEditText(QString("%1-A").arg(c));
        s->Command3->click();
        s->Command8->click();
        ASSERT_TRUE(s->Command2->isVisibleTo(s) && s->Command2->isEnabled());
        messages->clear();
        const office::Document t1 = testing_support::printedDocument([&] { s->Command2->click(); });
        EXPECT_EQ(t1.pageBreakCount(), 0);
        EXPECT_EQ(t1.outline().back(), printing::signatureLine(81));
        const office::Document t2 = testing_support::printedDocument([&] { s->Command9->click(); });
        EXPECT_EQ(t2.pageBreakCount(), 1);
        EXPECT_EQ(t2.outline().back(), "[Page: 02/02]");
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("|").toStdString();
        // The sums Prepare Result stored: 80 of 100 in each of five subjects.
        const QString term1 = t1.outline()[indexOf(t1, "Overall")], term2 = t2.outline()[indexOf(t2, "Overall")];
        if (c == 11) {
            EXPECT_EQ(term1, "Overall Result: Qualified [400 /  500 =  80%      Division: 1st    Rank:       ]");
            EXPECT_EQ(term2, "Overall Result: Qualified and Promoted [400 /  500 =  80%      Division: 1st    Rank:"
                             "       ]");
        } else {
            EXPECT_EQ(term1, "Overall Remarks: Performed Well. Can do better.  [400 / 500 = 80%]");
            EXPECT_TRUE(term2.endsWith("  [400 / 500 = 80%]")) << term2.toStdString();
        }
    }
}

// The result screen shows a student; another window deletes him, and may add
// a student who takes his row numbers: SQLite gives a new row the largest row
// number plus one, so deleting the newest student and adding one reuses his,
// and after "Delete All" every row number starts again at 1. Neither card
// prints the rows that now stand at those numbers, nor a card of nobody, and
// Prepare Result writes nothing. A student shown who is still stored gets his
// own card: each value as stored.
TEST_F(SeniorCardsTest, ResultScreensPrintOnlyTheStudentShown)
{
    enum class Elsewhere { DeleteShownAddOne, DeleteAllAddOne, DeleteShown };
    const std::pair<Elsewhere, const char*> cases[] = {
        {Elsewhere::DeleteShownAddOne, "the newest student deleted and one added"},
        {Elsewhere::DeleteAllAddOne, "every student deleted and one added"},
        {Elsewhere::DeleteShown, "the student deleted"},
    };
    const QString gone = "The student shown is no longer stored (it was deleted or changed in another window); no "
                         "report card was printed. Click Go to load the students again.";
    for (int c : {11, 12})
        for (const auto& [elsewhere, what] : cases) {
            SCOPED_TRACE(QString("class %1: %2").arg(c).arg(what).toStdString());
            const senior::StudentTables t = senior::studentTables(c);
            for (const QString& table : {t.profile, t.marks, t.results}) kx().exec("DELETE FROM " + table);
            // Asha, then Zara, added last: other marks, so other sums.
            addCardStudent(c, "A1", {{"RollNo", 1}});
            addCardStudent(c, "Z9", {{"RollNo", 2}}, {{"SA1TT_Sub1", 30}, {"SA2TT_Sub3", 5}});
            for (const QString& table : {t.profile, t.marks, t.results}) {
                setColumns(table, "A1", {{"StudentName", "Asha"}});
                setColumns(table, "Z9", {{"StudentName", "Zara"}});
            }
            const QString section = QString("%1-A").arg(c);

            senior::MDIForm1 w(registerQuellanScreens);
            w.show();
            w.menuAction(c == 11 ? "mnuresultandreportcard11" : "mnureportcardsandperformance12")->trigger();
            auto* s = qobject_cast<senior::frmReportCards*>(w.mdiArea()->activeSubWindow()->widget());
            ASSERT_NE(s, nullptr);
            testing_support::go(*s, section, "");
            const bool all = elsewhere == Elsewhere::DeleteAllAddOne;
            if (!all) s->Command4->click();   // Last: Zara
            const QString shown = all ? "A1" : "Z9";
            ASSERT_EQ(s->Text23->text(), shown);
            const std::optional<qint64> shownRow = rowid(t.marks, shown);

            // The other window: the class's student entry.
            w.menuAction(QString("mnustudententry%1").arg(c))->trigger();
            auto* e = qobject_cast<senior::frmStudentEntry*>(w.mdiArea()->activeSubWindow()->widget());
            ASSERT_NE(e, nullptr);
            if (all) {
                e->Command9->click();   // Delete All, answered Yes
            } else {
                e->Command4->click();
                ASSERT_EQ(e->Text1->text(), "Z9");
                e->Command6->click();   // Delete, answered Yes
            }
            if (elsewhere != Elsewhere::DeleteShown) {
                e->Command5->click();   // Add
                testing_support::setTextAsEdited(e->Text1, "N5");
                testing_support::setTextAsEdited(e->Text2, "Neha");
                e->Combo1->setEditText(section);
                e->Combo2->setEditText("Science");
                testing_support::setTextAsEdited(e->Text4, "2");
                const QStringList subjects{"English", "Physics", "Chemistry", "Maths", "Biology", "***"};
                QComboBox* boxes[] = {e->Combo3, e->Combo4, e->Combo5, e->Combo6, e->Combo7, e->Combo8};
                for (int i = 0; i < 6; ++i) boxes[i]->setEditText(subjects[i]);
                messages->clear();
                e->Command7->click();   // Save
                ASSERT_EQ(messages->texts(), QStringList{"Student details saved successfully."});
                senior::prepareResult(kx(), c, "N5", "N5", "N5");
                ASSERT_EQ(rowid(t.marks, "N5"), shownRow);   // Neha stands at the row number shown
            }
            ASSERT_EQ(s->Text23->text(), shown);

            const QStringList results = testing_support::tableSnapshot(kx(), t.results);
            for (QPushButton* b : {s->Command2, s->Command9}) {
                messages->clear();
                docs::HandOverRecorder handed;
                b->click();
                EXPECT_TRUE(handed.entries().empty()) << b->text().toStdString();
                EXPECT_EQ(messages->texts(), QStringList{b->text() + "\n" + gone});
            }
            // Prepare Result finds the rows by the admission number shown.
            messages->clear();
            s->Command8->click();
            EXPECT_EQ(messages->texts(),
                      QStringList{"The student shown is no longer stored (it was deleted or changed in another "
                                  "window); the result was not prepared. Click Go to load the students again."});
            EXPECT_EQ(testing_support::tableSnapshot(kx(), t.results), results);

            if (all) continue;
            s->Command7->click();   // First: Asha, still stored
            ASSERT_EQ(s->Text23->text(), "A1");
            messages->clear();
            const office::Document t1 = testing_support::printedDocument([&] { s->Command2->click(); });
            const office::Document t2 = testing_support::printedDocument([&] { s->Command9->click(); });
            EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("|").toStdString();
            // Each value as stored in Asha's rows: a sum as its number, a
            // verdict or remark as its text.
            auto stored = [&](const QString& column) {
                return kx().scalar(QString("SELECT %1 FROM %2 WHERE AdmNo = 'A1'").arg(column, t.results));
            };
            auto sum = [&](const QString& column) { return QString::number(stored(column).toDouble()); };
            EXPECT_EQ(t1.outline().value(indexOf(t1, "Student Name:")), "Student Name: Asha");
            for (const office::Document* d : {&t1, &t2}) EXPECT_EQ(d->tables[1].text(3, 5), "A1");
            for (int n = 1; n <= 5; ++n) {
                const office::Table &term1 = t1.tables[3], &year = t2.tables[8];
                EXPECT_EQ(term1.text(2 + n, 9), sum(QString("Term1TTSub%1").arg(n))) << n;
                EXPECT_EQ(term1.text(2 + n, 10), stored(QString("Term1ResultSub%1").arg(n)).toString()) << n;
                EXPECT_EQ(year.text(2 + n, 5), sum(QString("Term2TTSub%1").arg(n))) << n;
                EXPECT_EQ(year.text(2 + n, 6), stored(QString("Term2ResultSub%1").arg(n)).toString()) << n;
            }
            EXPECT_TRUE(t1.outline().value(indexOf(t1, "Overall")).contains(stored("Term1Remarks").toString()));
            EXPECT_TRUE(t2.outline().value(indexOf(t2, "Overall")).contains(stored("Term2Remarks").toString()));
        }
}

// ---- What goes wrong ----------------------------------------------------------------

// The sums, verdicts and remarks stored must be what Prepare Result would store
// from the marks and subject settings as they are now, else neither button
// prints: one message, nothing handed over.
TEST_F(SeniorCardsTest, AResultNotPreparedFromTheMarksAsTheyAreNowGivesNoCard)
{
    struct Case {
        const char* what;
        QString table;
        QVariantMap values;
        bool printed;
    };
    const std::vector<Case> cases{
        {"prepared", "WeightageMarks12", {}, true},
        {"a sum stored as a whole number", "WeightageMarks12", {{"Term1TTSub1", 67}}, true},
        {"a sum written as the text of its number", "WeightageMarks12", {{"Term2THSub2", "74.5"}}, true},
        {"a mark changed since", "OriginalMarks12", {{"FA1TT_Sub1", 20}}, false},
        {"a mark that was empty", "OriginalMarks12", {{"FA2PR_Sub5", 0.5}}, false},
        {"a sum off by a little", "WeightageMarks12", {{"Term2TTSub4", 83.0001}}, false},
        {"a sum that holds nothing", "WeightageMarks12", {{"Term1PRSub6", QVariant()}}, false},
        {"a verdict in another case", "WeightageMarks12", {{"Term1ResultSub2", "passed"}}, false},
        {"a remark with a blank after it",
         "WeightageMarks12",
         {{"Term2Remarks", "Qualified. Best Wishes for Board Exam. "}},
         false},
        {"a verdict that holds nothing", "WeightageMarks12", {{"Term2ResultSub6", QVariant()}}, false},
    };
    int k = 0;
    for (const Case& c : cases) {
        const QString adm = QString("S%1").arg(++k);
        addCardStudent(12, adm, {{"RollNo", k}});
        if (!c.values.isEmpty()) setColumns(c.table, adm, c.values);
        for (bool term1 : {true, false}) {
            messages->clear();
            docs::HandOverRecorder handed;
            const senior::CurrentRows rows = current(12, adm);
            const bool printed =
                term1 ? senior::printTerm1ReportCard(12, rows) : senior::printTerm2ReportCard(12, rows);
            EXPECT_EQ(printed, c.printed) << c.what << " " << term1;
            EXPECT_EQ(handed.entries().size(), c.printed ? 1u : 0u) << c.what;
            if (c.printed) continue;
            ASSERT_EQ(messages->messages().size(), 1u) << c.what;
            EXPECT_EQ(messages->last().title, "Attention");
            EXPECT_EQ(messages->last().text,
                      QString("The result of asha rao (Adm. No. %1) is not prepared from the marks as they are now. "
                              "Click Prepare Result, then print the card.")
                          .arg(adm));
        }
        if (c.printed) continue;
        // Prepared again, the cards go out with the sums of the marks as they are.
        senior::prepareResult(kx(), 12, adm, adm, adm);
        messages->clear();
        EXPECT_EQ(card(1, 12, adm).tables.size(), 4u) << c.what;
        EXPECT_EQ(card(2, 12, adm).tables.size(), 9u) << c.what;
        EXPECT_TRUE(messages->texts().isEmpty()) << c.what;
    }

    // A student never prepared, and a subject's settings changed after Prepare
    // Result (English's year total now 400: 82 of it fails).
    addStudent(12, "N1", "Bina", "12-A", 20);
    addCardStudent(12, "N2", {{"RollNo", 21}});
    kx().exec("UPDATE SubjectSettings12 SET TotalTotal = 400 WHERE SubjectName = 'English'");
    for (auto [adm, name] : {std::pair{"N1", "Bina"}, {"N2", "asha rao"}}) {
        messages->clear();
        docs::HandOverRecorder handed;
        EXPECT_FALSE(senior::printTerm1ReportCard(12, current(12, adm)));
        EXPECT_FALSE(senior::printTerm2ReportCard(12, current(12, adm)));
        EXPECT_TRUE(handed.entries().empty());
        ASSERT_EQ(messages->texts().size(), 2) << adm;
        const QString start = QString("The result of %1 (Adm. No. %2) is not prepared").arg(name, adm);
        EXPECT_TRUE(messages->texts()[0].startsWith(start)) << messages->texts()[0].toStdString();
        EXPECT_EQ(messages->texts()[1], messages->texts()[0]);
    }
}

// A card reads the student's rows and the class's subject settings once (the
// check of the stored result uses the settings the card read), and the
// statements of a card are compiled once for the cards after it.
TEST_F(SeniorCardsTest, ACardReadsTheClassSettingsOnceAndCompilesNoStatementAgain)
{
    std::vector<senior::CurrentRows> students;
    for (int k = 1; k <= 3; ++k) {
        addCardStudent(12, QString("S%1").arg(k), {{"RollNo", k}});
        students.push_back(current(12, QString("S%1").arg(k)));
    }
    auto count = [](long long (db::Database::*what)() const) {
        return (senior::database().*what)() + (senior::mainDatabase().*what)();
    };
    int k = 0;
    for (const senior::CurrentRows& rows : students) {
        ++k;
        const long long run = count(&db::Database::statementsRun), prepared = count(&db::Database::statementsPrepared);
        const senior::CardRows read = senior::readCardRows(12, rows);
        ASSERT_TRUE(senior::resultIsCurrent(read));
        EXPECT_TRUE(senior::term2ReportCard(read).description.startsWith("Term-2 Report Card"));
        // The three rows, the class's subject settings, the misc-subject
        // maximum and the school's particulars.
        EXPECT_EQ(count(&db::Database::statementsRun) - run, 6) << k;
        if (k > 1) {
            EXPECT_EQ(count(&db::Database::statementsPrepared) - prepared, 0) << k;
        }
    }
}

TEST_F(SeniorCardsTest, AMaximumOfZeroKeepsTheRemarkAndTheCard)
{
    // No total maxima; theory and practical are passed on their own maxima, so
    // Term 1 is passed. The year's verdicts cannot be worked out without the
    // SA maxima: "--" in every subject.
    for (const char* table : {"SubjectSettings11", "SubjectSettings12"})
        kx().exec(QString("UPDATE %1 SET FA1TTMM = NULL, FA2TTMM = NULL, SA1TTMM = NULL, TotalTotal = NULL, "
                          "PRPassNeeded = 'Yes'")
                      .arg(table));
    addCardStudent(11, "A1");
    addCardStudent(12, "B1");
    const office::Document a = card(1, 11, "A1");
    EXPECT_EQ(a.tables[2].text(3, 2), "0");   // an empty maximum counts 0
    EXPECT_EQ(a.outline()[indexOf(a, "Overall")], "Overall Result: Qualified");
    const office::Document b = card(1, 12, "B1");
    // The Term-1 card keeps the bracket, its percentage 0; the final card
    // gives the remark alone.
    EXPECT_EQ(b.outline()[indexOf(b, "Overall")], "Overall Remarks: Performed Well. Can do better.  [337 / 0 = 0%]");
    for (const office::Paragraph& p : b.paragraphs) {
        if (p.text().startsWith("Overall")) {
            for (const office::Run& r : p.runs) EXPECT_TRUE(r.bold && r.size == 10) << r.text.toStdString();
        }
    }
    EXPECT_EQ(b.outline().size() - indexOf(b, "Overall"), 1 + 7 + 1);   // its three marks, misc lines, signature
    const office::Document c = card(2, 12, "B1");
    EXPECT_EQ(c.outline()[indexOf(c, "Overall")], "Overall Remarks: Needs lots of hard work and sincere effort .");
    EXPECT_EQ(c.outline().back(), "[Page: 02/02]");
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(SeniorCardsTest, AMissingLogoIsReportedOnceAndTheCardGoesOut)
{
    addCardStudent(12, "B1");
    ASSERT_TRUE(QFile::remove(db::Installation::imagePath("School Logo.jpg")));
    for (int term : {1, 2}) {
        messages->clear();
        const office::Document d = card(term, 12, "B1");
        EXPECT_EQ(d.tables[0].cell(1, 1).paragraphs[0].pictureCount(), 0);
        EXPECT_EQ(d.tables[0].text(1, 2).left(16), "Hill View School");
        EXPECT_EQ(messages->texts(), QStringList{senior::missingLogoMessage()});
        EXPECT_EQ(d.pageBreakCount(), term - 1);
    }
}

TEST_F(SeniorCardsTest, RowsOfAnotherStudentOrNoStudentGiveOneMessageAndNoCard)
{
    addCardStudent(11, "A1");
    addStudent(11, "A2", "Bina", "11-A", 2);
    struct Case {
        senior::CurrentRows rows;
        QString message;
    };
    const senior::CurrentRows a1 = current(11, "A1"), a2 = current(11, "A2");
    const std::vector<Case> cases{
        {{"A1", a1.profile, a1.marks, a2.results},
         "The student asha rao (Adm. No. A1) of OriginalMarks11 stands beside Bina (Adm. No. A2) in WeightageMarks11."},
        {{"A1", a2.profile, a1.marks, a1.results},
         "The student asha rao (Adm. No. A1) of OriginalMarks11 stands beside Bina (Adm. No. A2) in StudentProfile11."},
        {{"A1", std::nullopt, a1.marks, a1.results},
         "The student asha rao (Adm. No. A1) has no row in StudentProfile11."},
        {{{}, a2.profile, std::nullopt, std::nullopt}, "The student Bina (Adm. No. A2) has no row in OriginalMarks11."},
        {{{}, std::nullopt, std::nullopt, std::nullopt}, "There is no record for selected class and stream."},
        // Rows that are no longer stored: the student shown was deleted.
        {{"A1", qint64(999), qint64(998), qint64(997)}, "%1\nThe student shown is no longer stored"},
    };
    for (bool term1 : {true, false})
        for (const Case& c : cases) {
            messages->clear();
            docs::HandOverRecorder handed;
            EXPECT_FALSE(term1 ? senior::printTerm1ReportCard(11, c.rows) : senior::printTerm2ReportCard(11, c.rows));
            EXPECT_TRUE(handed.entries().empty());
            ASSERT_EQ(messages->texts().size(), 1);
            const QString message = QString(c.message).replace(
                "%1", term1 ? "Print : Term-1 Report Card" : "Print : Term-2 Report Card");
            EXPECT_TRUE(messages->texts()[0].startsWith(message)) << messages->texts()[0].toStdString();
        }
}

TEST_F(SeniorCardsTest, ACardThatCannotBeBuiltOrOpenedIsReported)
{
    addCardStudent(11, "A1");
    {
        docs::HandOverRecorder handed;
        handed.setOpenSucceeds(false);
        EXPECT_FALSE(senior::printTerm1ReportCard(11, current(11, "A1")));
        EXPECT_EQ(handed.errors().size(), 1);
    }
    // A settings table that cannot be read: one error box, no document.
    kx().exec("ALTER TABLE Settings11 RENAME TO Settings11Old");
    docs::HandOverRecorder handed;
    messages->clear();
    EXPECT_FALSE(senior::printTerm2ReportCard(11, current(11, "A1")));
    EXPECT_TRUE(handed.entries().empty());
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith("Print : Term-2 Report Card")) << messages->texts()[0].toStdString();
}

// A column a card reads, dropped from the file under the open screen (a
// file changed by another program while Quellan runs): the print click tells
// the missing column in one box and hands over no document, never a card
// with the column printed as an empty value. Every card of the program: the
// Term-1 and Term-2 cards of the result screens and the single-assessment
// card of the marks entry.
enum class Card { Term1, Term2, Assessment };

struct DroppedColumn {
    Card card;
    int classLevel;
    QString table, column;
};

void PrintTo(const DroppedColumn& d, std::ostream* os)
{
    *os << (d.table + "." + d.column).toStdString();
}

class CardOfAChangedFile : public SeniorCardsTest, public ::testing::WithParamInterface<DroppedColumn> {};

TEST_P(CardOfAChangedFile, TellsTheMissingColumnInOneBoxAndGivesNoDocument)
{
    const DroppedColumn& d = GetParam();
    addCardStudent(d.classLevel, "A1",
                   {{"MotherName", "Meena"}, {"Address", "Hill Road"}, {"Term1Attendance", 40},
                    {"Term1Meetings", 50}, {"Term1AttendancePercent", 80}});
    const QString section = QString("%1-A").arg(d.classLevel);
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    QPushButton* print = nullptr;
    if (d.card == Card::Assessment) {
        w.menuAction(QString("mnumarksentry%1").arg(d.classLevel))->trigger();
        auto* s = qobject_cast<senior::frmOriginalMarksEntry*>(w.mdiArea()->activeSubWindow()->widget());
        ASSERT_NE(s, nullptr);
        testing_support::go(*s, section, "", "SA-1");
        print = s->Command9;
    } else {
        w.menuAction(d.classLevel == 11 ? "mnuresultandreportcard11" : "mnureportcardsandperformance12")->trigger();
        auto* s = qobject_cast<senior::frmReportCards*>(w.mdiArea()->activeSubWindow()->widget());
        ASSERT_NE(s, nullptr);
        testing_support::go(*s, section, "");
        print = d.card == Card::Term1 ? s->Command2 : s->Command9;
    }
    ASSERT_TRUE(kx().columns(d.table).contains(d.column));
    kx().exec("ALTER TABLE " + d.table + " DROP COLUMN " + d.column);
    messages->clear();
    docs::HandOverRecorder handed;
    print->click();
    EXPECT_TRUE(handed.entries().empty());
    ASSERT_EQ(messages->texts().size(), 1) << messages->texts().join(" | ").toStdString();
    EXPECT_TRUE(messages->texts()[0].contains("\" lacks the column " + d.column + " of the table " + d.table +
                                              " that this program needs"))
        << messages->texts()[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Columns, CardOfAChangedFile,
    ::testing::Values(DroppedColumn{Card::Term1, 11, "StudentProfile11", "MotherName"},
                      DroppedColumn{Card::Term1, 11, "StudentProfile11", "Term1Attendance"},
                      DroppedColumn{Card::Term1, 12, "OriginalMarks12", "FA2TH_Sub3"},
                      DroppedColumn{Card::Term1, 11, "WeightageMarks11", "Term1ResultSub2"},
                      DroppedColumn{Card::Term2, 12, "StudentProfile12", "Address"},
                      DroppedColumn{Card::Term2, 11, "OriginalMarks11", "FA4PR_Sub2"},
                      DroppedColumn{Card::Term2, 12, "WeightageMarks12", "Term2Remarks"},
                      DroppedColumn{Card::Assessment, 11, "OriginalMarks11", "SA1PR_Sub3"}),
    [](const ::testing::TestParamInfo<DroppedColumn>& i) {
        return std::to_string(i.index) + "_" + (i.param.table + "_" + i.param.column).toStdString();
    });

} // namespace
