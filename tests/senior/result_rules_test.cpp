#include "senior_shell/result_rules.h"
#include "senior_support.h"

using testing_support::SeniorTest;
using namespace senior;

namespace {

class ResultRulesTest : public SeniorTest {
protected:
    void SetUp() override
    {
        SeniorTest::SetUp();
        // Term 1 theory 10+10+50 = 70, practical 0+0+30 = 30; year theory 140, practical 60.
        addSubject(11, "Physics", "Yes", {10, 10, 50, 10, 10, 50}, {0, 0, 30, 0, 0, 30});
        // Term 1 total 100, year total 200, SA-1 + SA-2 maxima 160.
        addSubject(11, "English", "No", {10, 10, 80, 10, 10, 80}, {});
    }
};

TEST_F(ResultRulesTest, TermOneVerdicts)
{
    struct Case {
        const char* subject;
        double th, pr, tt;
        const char* verdict;
    } cases[] = {
        {"English", 0, 0, 33, "Passed"},          // exactly 33 % passes
        {"English", 0, 0, 32.99, "Not Passed"},
        {"english", 0, 0, 50, "Passed"},           // the name is found ignoring case
        {"English", 50, 0, 0, "--"},              // no total marks: no verdict
        {"***", 50, 50, 90, "--"},                // an empty slot
        {"Sanskrit", 50, 50, 90, "--"},           // no settings row
        {"Physics", 28, 6, 34, "Not Passed"},     // theory 40 %, practical 20 %
        {"Physics", 23.1, 9.9, 33, "Passed"},     // both exactly 33 % (binary noise aside)
        {"Physics", 30, 9.8, 39.8, "Not Passed"}, // practical under 33 %
    };
    for (const Case& c : cases)
        EXPECT_EQ(Term1SubjectResult(11, c.subject, c.th, c.pr, c.tt), c.verdict)
            << c.subject << " " << c.th << " " << c.pr << " " << c.tt;
    // The class picks the table: class 12 has no subjects yet.
    EXPECT_EQ(Term1SubjectResult(12, "English", 0, 0, 50), "--");
    // "YES" in any letter case means separate passing; an empty flag does not.
    kx().exec("UPDATE SubjectSettings11 SET PRPassNeeded = 'yEs' WHERE SubjectName = 'English'");
    EXPECT_EQ(Term1SubjectResult(11, "English", 40, 0, 40), "--");   // no practical maxima to divide by
    kx().exec("UPDATE SubjectSettings11 SET PRPassNeeded = NULL WHERE SubjectName = 'Physics'");
    EXPECT_EQ(Term1SubjectResult(11, "Physics", 0, 0, 33), "Passed");
}

TEST_F(ResultRulesTest, WholeYearVerdictsAndCodes)
{
    struct Case {
        const char* subject;
        double th, pr, tt, sa1, sa2;
        const char* verdict;
    } cases[] = {
        {"Physics", 56, 12, 68, 20, 20, "[F-PR]"},                // theory 40 %, practical 20 %, SAs 25 %
        {"Physics", 40, 12, 52, 10, 10, "[F-TH][F-PR][SAs<25%]"},
        {"Physics", 100, 40, 140, 40, 40, "Passed"},
        {"English", 70, 0, 70, 20, 19.99, "[SAs<25%]"},          // total passed, SAs under 25 %
        {"English", 70, 0, 70, 20, 20, "Passed"},                // SAs exactly 25 %
        {"English", 60, 0, 60, 20, 20, "[F]"},
        {"English", 60, 0, 60, 10, 10, "[F][SAs<25%]"},
        {"English", 26.4 * 2.5, 0, 26.4 * 2.5, 40, 40, "Passed"},   // 66 of 200: 33 % on the 15-digit form
        {"***", 60, 0, 60, 10, 10, "--"},
        {"English", 60, 0, 0, 10, 10, "--"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Term2SubjectResult(11, c.subject, c.th, c.pr, c.tt, c.sa1, c.sa2), c.verdict)
            << c.subject << " " << c.th << " " << c.pr << " " << c.tt;
    // A maximum of 0 to divide by gives no verdict.
    kx().exec("UPDATE SubjectSettings11 SET SA1TTMM = 0, SA2TTMM = NULL WHERE SubjectName = 'English'");
    EXPECT_EQ(Term2SubjectResult(11, "English", 70, 0, 70, 20, 20), "--");
}

TEST_F(ResultRulesTest, MaximumThatIsNoNumberGivesNoVerdict)
{
    // One maximum at a time holds a text that is no number; a verdict that
    // needs it is "--", one that does not look at it is unchanged.
    struct Case {
        const char* subject;
        const char* column;
        int term;
        const char* verdict;
    } cases[] = {
        {"English", "SA1TTMM", 1, "--"},
        {"English", "FA2TTMM", 1, "--"},
        {"English", "FA1THMM", 1, "Passed"},   // theory maxima are not read without separate passing
        {"Physics", "FA2PRMM", 1, "--"},
        {"Physics", "SA1THMM", 1, "--"},
        {"Physics", "FA1TTMM", 1, "Passed"},   // the total is not read with separate passing
        {"English", "TotalTotal", 2, "--"},
        {"English", "SA2TTMM", 2, "--"},
        {"English", "SA1TTMM", 2, "--"},
        {"English", "TheoryTotal", 2, "Passed"},
        {"Physics", "PracTotal", 2, "--"},
        {"Physics", "TheoryTotal", 2, "--"},
        {"Physics", "TotalTotal", 2, "Passed"},
    };
    for (const Case& c : cases) {
        const QString column = c.column;
        const QVariant before =
            kx().scalar(QString("SELECT %1 FROM SubjectSettings11 WHERE SubjectName = ?").arg(column), {c.subject});
        kx().exec(QString("UPDATE SubjectSettings11 SET %1 = 'ten' WHERE SubjectName = ?").arg(column), {c.subject});
        const QString verdict = c.term == 1 ? Term1SubjectResult(11, c.subject, 60, 25, 85)
                                            : Term2SubjectResult(11, c.subject, 120, 50, 170, 70, 70);
        EXPECT_EQ(verdict, c.verdict) << c.subject << " " << c.column << " term " << c.term;
        kx().exec(QString("UPDATE SubjectSettings11 SET %1 = ? WHERE SubjectName = ?").arg(column), {before, c.subject});
    }
    // An empty text still counts as 0: only the unused theory sum is empty here.
    kx().exec("UPDATE SubjectSettings11 SET FA1THMM = '' WHERE SubjectName = 'English'");
    EXPECT_EQ(Term1SubjectResult(11, "English", 60, 0, 60), "Passed");
}

TEST_F(ResultRulesTest, PercentOnTheFifteenDigitForm)
{
    // 26.4 of 80 computes as 32.99999999999999 in binary; it is 33 % and passes.
    addSubject(11, "Maths", "No", {10, 10, 60}, {});
    EXPECT_EQ(Term1SubjectResult(11, "Maths", 0, 0, 26.4), "Passed");
}

TEST_F(ResultRulesTest, MaximumMarksLookup)
{
    EXPECT_EQ(GetMaxMarks(11, "SA1", "Physics", "PR"), 30);
    EXPECT_EQ(GetMaxMarks(11, "FA2", "Physics", "TT"), 10);
    EXPECT_EQ(GetMaxMarks(11, "Term1", "English", "TT"), 100);
    EXPECT_EQ(GetMaxMarks(11, "Term1", "Physics", "PR"), 30);
    EXPECT_EQ(GetMaxMarks(11, "Term2", "English", "TT"), 200);
    EXPECT_EQ(GetMaxMarks(11, "Term2", "Physics", "TH"), 140);
    for (const char* exam : {"FA-1", "fa1", "Term3", ""}) EXPECT_EQ(GetMaxMarks(11, exam, "English", "TT"), 0) << exam;
    EXPECT_EQ(GetMaxMarks(11, "SA1", "English", "tt"), 0);
    EXPECT_EQ(GetMaxMarks(11, "SA1", "Sanskrit", "TT"), 0);
    // Read afresh at every call: a change applies at once.
    kx().exec("UPDATE SubjectSettings11 SET SA1TTMM = 90 WHERE SubjectName = 'English'");
    EXPECT_EQ(GetMaxMarks(11, "SA1", "English", "TT"), 90);
    EXPECT_THROW(GetMaxMarks(10, "SA1", "English", "TT"), db::Error);
}

TEST_F(ResultRulesTest, DatabaseFailureReachesTheCaller)
{
    kx().exec("DROP TABLE SubjectSettings11");
    EXPECT_THROW(Term1SubjectResult(11, "English", 0, 0, 50), db::Error);
    EXPECT_EQ(Term1SubjectResult(11, "***", 0, 0, 50), "--");   // needs no lookup
}

// A reading of the whole class answers every subject as the look-up of that
// one subject does (names compared as the database compares them: A-Z in
// either case, no other letter), and the verdicts given it read nothing more.
TEST_F(ResultRulesTest, AClassReadingAnswersAsTheOneSubjectLookUps)
{
    addSubject(11, "Économie", "Yes", {5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6});
    const ClassSettings settings = ClassSettings::read(11);
    const QStringList names{"Physics", "physics", "PHYSICS", "English", "English ", "Économie", "économie",
                            "ÉCONOMIE",  "Sanskrit", "",        "***"};
    const QStringList exams{"FA1", "FA2", "SA1", "FA3", "FA4", "SA2", "Term1", "Term2"};
    for (const QString& name : names)
        for (const QString& exam : exams)
            for (const char* part : {"TH", "PR", "TT"})
                EXPECT_EQ(settings.maxima(name).max(exam, part), SubjectMaxima::read(11, name).max(exam, part))
                    << name.toStdString() << " " << exam.toStdString() << part;

    struct Marks {
        double th, pr, tt, sa1, sa2;
    };
    const Marks marks[] = {{40, 20, 60, 30, 30}, {20, 5, 25, 10, 5}, {60, 0, 60, 40, 45}, {0, 0, 0, 0, 0}};
    for (const QString& name : names)
        for (const Marks& m : marks) {
            const QString term1 = Term1SubjectResult(11, name, m.th, m.pr, m.tt);
            const QString term2 = Term2SubjectResult(11, name, m.th, m.pr, m.tt, m.sa1, m.sa2);
            const OneSettingsReading reading(settings);
            const long long run = kx().statementsRun();
            EXPECT_EQ(Term1SubjectResult(11, name, m.th, m.pr, m.tt), term1) << name.toStdString();
            EXPECT_EQ(Term2SubjectResult(11, name, m.th, m.pr, m.tt, m.sa1, m.sa2), term2) << name.toStdString();
            EXPECT_EQ(kx().statementsRun(), run);
        }

    // The reading is of the settings as they were read.
    kx().exec("UPDATE SubjectSettings11 SET TotalTotal = 500 WHERE SubjectName = 'English'");
    EXPECT_EQ(settings.maxima("English").max("Term2", "TT"), 200);
    EXPECT_EQ(ClassSettings::read(11).maxima("English").max("Term2", "TT"), 500);
}

TEST(ResultLineTest, LineDivisionAndNumberForm)
{
    struct Case {
        const char* remarks;
        double max, obtained;
        const char* line;
    } cases[] = {
        {"Qualified", 500, 412, "Qualified [412 /  500 =  82.4%      Division: 1st    Rank:       ]"},
        {"Qualified and Promoted", 500, 199.99,
         "Qualified and Promoted [199.99 /  500 =  40%      Division: 2nd    Rank:       ]"},
        {"Qualified", 500, 170, "Qualified [170 /  500 =  34%      Division: 3rd    Rank:       ]"},
        {"Qualified", 500, 100, "Qualified [100 /  500 =  20%      Division:     Rank:       ]"},
        {"Qualified", 1000, 5, "Qualified [5 /  1000 =  .5%      Division:     Rank:       ]"},
        {"Qualified", 500, 0.5, "Qualified [.5 /  500 =  .1%      Division:     Rank:       ]"},
        {"Not Qualified", 500, 412, "Not Qualified"},
        {"qualified", 500, 412, "qualified"},
        {"Qualified", 0, 412, "Qualified"},
    };
    for (const Case& c : cases) EXPECT_EQ(ResultLine(c.remarks, c.max, c.obtained), c.line) << c.obtained;
    EXPECT_EQ(shortNumber(0.5), " .5");
    EXPECT_EQ(shortNumber(0), " 0");
    EXPECT_EQ(shortNumber(-2.5), "-2.5");
}

TEST(NextClassNoTest, SectionFollowsClassEleven)
{
    EXPECT_EQ(NextClassNo("11-C"), "12-C");
    EXPECT_EQ(NextClassNo("11-A"), "12-A");
    EXPECT_EQ(NextClassNo("XY-Z"), "12-Z");
    EXPECT_EQ(NextClassNo("11"), "12");
    EXPECT_EQ(NextClassNo("11-A "), "12");
    EXPECT_EQ(NextClassNo(""), "12");
}

} // namespace
