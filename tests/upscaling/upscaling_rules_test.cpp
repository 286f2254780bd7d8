// The rules of the upscaling, without storage: allowance bands, the summative
// check, ranking and choice, raised grades and the recomputed results.
#include "cce/grading.h"
#include "cce/rounding.h"
#include "upscaling/upscaling_rules.h"

#include <gtest/gtest.h>

using namespace upscaling;

namespace {

std::vector<SubjectLine> lines(const std::array<int, 5>& points, const std::array<double, 5>& overall = {},
                               const std::array<double, 5>& sa = {}, const std::array<double, 5>& fa = {})
{
    std::vector<SubjectLine> out;
    for (int k = 1; k <= 5; ++k)
        out.push_back({k, QStringLiteral("S%1").arg(k), points[k - 1], overall[k - 1], sa[k - 1], fa[k - 1]});
    return out;
}

std::vector<int> slotsOf(const std::vector<SubjectLine>& ranked)
{
    std::vector<int> s;
    for (const SubjectLine& l : ranked) s.push_back(l.slot);
    return s;
}

ClassSettings fiveSubjects()
{
    ClassSettings s;
    s.subjects = {"English", "Hindi", "Maths", "Science", "Social", "--", "--"};
    s.totalSubjects = 5;
    return s;
}

// A converted student: grade codes of slots 1..5 (slots 6, 7 "--"), SA marks
// of 60 everywhere unless changed.
StudentMarks student(const std::array<const char*, 5>& grades, double total = 45)
{
    StudentMarks m;
    m.totalPoints = total;
    for (int k = 0; k < kSlots; ++k) {
        m.grade[k] = k < 5 ? QString::fromLatin1(grades[k]) : QStringLiteral("--");
        m.gradePoint[k] = cce::GradePoint(m.grade[k]);
        m.sa1[k] = m.sa2[k] = 60;
    }
    for (int k = 0; k < 5; ++k) m.overall[k] = m.summative[k] = m.formative[k] = 50 + k;
    return m;
}

} // namespace

TEST(Allowance, bandsIncludeBothBoundsAndATotalInNoBandGivesNothing)
{
    const struct {
        double total;
        std::optional<int> allowance;
    } cases[] = {{65, 2}, {53, 2}, {52, 1}, {40, 1}, {39, 0}, {0, 0}, {-3, 0},
                 {66, std::nullopt}, {52.5, std::nullopt}, {39.5, std::nullopt},
                 // binary noise of a sum that is 53 counts as 53
                 {52.99999999999999, 2}};
    for (const auto& c : cases) EXPECT_EQ(allowanceFor(c.total), c.allowance) << c.total;
    EXPECT_EQ(allowanceText(2), "2");
    EXPECT_EQ(allowanceText(0), "0");
}

TEST(SummativeCheck, failsWhenTheMeanRoundedHalfToEvenIsBelow25)
{
    const struct {
        double sa1, sa2;
        bool fails;
    } cases[] = {{24, 25, true},  {24.1, 25, false}, {0, 49, true}, {0, 50, false},
                 {25, 25, false}, {0, 0, true},      {24.4, 24.6, true}, {100, 0, false}};
    for (const auto& c : cases) EXPECT_EQ(failsSummativeCheck(c.sa1, c.sa2), c.fails) << c.sa1 << " " << c.sa2;
}

TEST(Ranking, lowestPointFirstThenHigherOverallSummativeFormative)
{
    const auto ranked = rankSubjects(lines({8, 6, 6, 9, 10}, {72.4, 58.0, 60.5, 88.0, 95.0}));
    EXPECT_EQ(slotsOf(ranked), (std::vector<int>{3, 2, 1, 4, 5}));
    EXPECT_EQ(chooseSubjects(ranked, 1), QStringList{"S3"});

    // Equal point and overall: the higher summative, then the higher formative
    // mark; rows equal in all four keep slot order.
    const auto ties = rankSubjects(lines({7, 7, 7, 7, 7}, {60, 60, 60, 60, 61}, {40, 45, 45, 45, 0}, {1, 2, 3, 3, 0}));
    EXPECT_EQ(slotsOf(ties), (std::vector<int>{5, 3, 4, 2, 1}));

    // A point or mark that is not stored sorts as the smallest value.
    auto missing = lines({7, 7, 7, 7, 7}, {60, 60, 60, 60, 60});
    missing[1].gradePoint.reset();
    missing[3].overall.reset();
    EXPECT_EQ(slotsOf(rankSubjects(missing)), (std::vector<int>{2, 1, 3, 5, 4}));
    EXPECT_FALSE(eligible(missing[1]));
}

TEST(Choice, takesEligibleSubjectsFromTheTopUpToTheAllowance)
{
    const struct {
        std::array<int, 5> points;
        int allowance;
        QStringList chosen;
    } cases[] = {
        {{0, 0, 0, 4, 7}, 2, {"S4", "S5"}},          // failed subjects are passed over
        {{0, 0, 0, 0, 5}, 1, {"S5"}},
        {{10, 10, 10, 10, 10}, 2, {}},              // all "A1": nothing to raise
        {{10, 0, 9, 10, 0}, 2, {"S3"}},             // one eligible subject only
        {{4, 6, 8, 9, 5}, 0, {}},                   // an allowance of 0 chooses nothing
        {{4, 6, 8, 9, 5}, 2, {"S1", "S5"}},         // "D" (4) is eligible
        {{4, 6, 8, 9, 5}, 5, {"S1", "S5"}},         // never more than two
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseSubjects(rankSubjects(lines(c.points)), c.allowance), c.chosen) << c.allowance;
}

TEST(UpscaledGrade, raisesOneStepAndKnowsOnlyExactCodes)
{
    const std::pair<const char*, const char*> table[] = {
        {"E1", "D"},  {"D", "C2"},  {"C2", "C1"}, {"C1", "B2"}, {"B2", "B1"}, {"B1", "A2"}, {"A2", "A1"},
        {"A1", "A1"}, {"E2", "E2"}, {"--", ""},   {"E2@", ""},  {"c1", ""},   {"", ""},     {"C1*", ""}};
    for (const auto& [from, to] : table) EXPECT_EQ(UpscaledGrade(from), to) << from;
}

TEST(GetSubjectNo, exactNameOfTheLaterSlotAndNothingForAnEmptyName)
{
    const std::array<QString, kSlots> subjects = {"English", "Hindi", "Maths", "Hindi", "", "--", QString()};
    EXPECT_EQ(GetSubjectNo("English", subjects), 1);
    EXPECT_EQ(GetSubjectNo("Hindi", subjects), 4);
    EXPECT_EQ(GetSubjectNo("english", subjects), 0);
    EXPECT_EQ(GetSubjectNo("Math", subjects), 0);
    EXPECT_EQ(GetSubjectNo("", subjects), 0);
    EXPECT_EQ(GetSubjectNo(QString(), subjects), 0);
    EXPECT_EQ(GetSubjectNo("--", subjects), 6);
}

TEST(UpscaleStudent, raisesTheChosenSubjectsFromTheirPlainGrades)
{
    const struct {
        const char* grade;
        const char* raised;
        int point;
    } cases[] = {{"C2", "C1*", 6}, {"A2", "A1*", 10}, {"D", "C2*", 5}};
    for (const auto& c : cases) {
        StudentMarks m = student({"A1", "A1", c.grade, "A1", "A1"}, 45);
        // What an earlier run left in the upscaled columns plays no part.
        const StudentUpscaling u = upscaleStudent(m, fiveSubjects());
        EXPECT_EQ(u.upscale, "1");
        EXPECT_EQ(u.upSub1Name, "Maths");
        EXPECT_EQ(u.upSub2Name, "");
        EXPECT_EQ(u.gradeUP[2], c.raised) << c.grade;
        EXPECT_EQ(u.gradePointUP[2], c.point) << c.grade;
        EXPECT_EQ(u.grade[2], c.grade);
        EXPECT_EQ(u.gradeUP[0], "A1");
    }
}

TEST(UpscaleStudent, cgpaOverallGradeResultsAndListsFollowTheUpscaledPoints)
{
    // Nothing raised (allowance 0): the upscaled points are the plain ones.
    const struct {
        std::array<const char*, 5> grades;
        const char* cgpa;
        const char* overall;
        const char* result;
        const char* resultUP;
        const char* weak;
    } cases[] = {
        {{"B1", "B2", "B2", "A2", "C1"}, "7.4", "B1", "Qualified and Promoted", "Qualified", "--"},
        {{"A1", "A1", "A1", "A1", "A1"}, "10", "A1", "Qualified and Promoted", "Qualified", "--"},
        {{"E1", "E2", "E1", "E2", "E1"}, "0", "--", "Promoted Under CCE", "EIOP",
         "English, Hindi, Maths, Science, Social"},
        {{"A1", "E1", "B1", "B1", "E2"}, "5.2", "C1", "Promoted Under CCE", "EIOP", "Hindi, Social"},
    };
    for (const auto& c : cases) {
        const StudentUpscaling u = upscaleStudent(student(c.grades, 10), fiveSubjects());
        EXPECT_EQ(cce::decimalText(u.cgpaUP), c.cgpa);
        EXPECT_EQ(u.overallGTotalUP, c.overall);
        EXPECT_EQ(u.result, c.result);
        EXPECT_EQ(u.resultUP, c.resultUP);
        EXPECT_EQ(u.eiopSub, c.weak);
        EXPECT_EQ(u.eiopSubUP, c.weak);
    }

    // A "D" is raised; an "E1" never is and stays in both lists and results.
    const StudentUpscaling u = upscaleStudent(student({"A1", "D", "A1", "E1", "A1"}, 60), fiveSubjects());
    EXPECT_EQ(u.upSub1Name, "Hindi");
    EXPECT_EQ(u.upSub2Name, "");   // "E1" is never raised
    EXPECT_EQ(u.gradeUP[1], "C2*");
    EXPECT_EQ(u.eiopSub, "Science");
    EXPECT_EQ(u.eiopSubUP, "Science");
    EXPECT_EQ(u.resultUP, "EIOP");
    EXPECT_EQ(cce::decimalText(u.cgpaUP), "7");   // 10 + 5 + 10 + 0 + 10
}

TEST(UpscaleStudent, summativeCheckFailsOnlyUsedSlotsAndAFailedSlotIsNeverRaised)
{
    ClassSettings s = fiveSubjects();
    StudentMarks m = student({"B2", "C1", "B1", "A2", "B2"}, 60);
    m.sa1[1] = 24;   // mean 24.5: fails
    m.sa2[1] = 25;
    m.sa1[5] = m.sa2[5] = m.sa1[6] = m.sa2[6] = 0;   // unused slots 6, 7
    const StudentUpscaling u = upscaleStudent(m, s);
    EXPECT_EQ(u.grade[1], "E2");
    EXPECT_EQ(u.gradePoint[1], 0);
    EXPECT_EQ(u.gradeUP[1], "E2@");
    EXPECT_EQ(u.gradePointUP[1], 0);
    EXPECT_EQ(u.grade[5], "--");
    EXPECT_EQ(u.gradeUP[6], "--");
    // Allowance 2: the lowest eligible points, B2 (slot 1 and 5: equal marks
    // order by overall 50 < 54, so slot 5 first).
    EXPECT_EQ(u.upSub1Name, "Social");
    EXPECT_EQ(u.upSub2Name, "English");
    EXPECT_EQ(u.eiopSub, "Hindi");
    EXPECT_EQ(u.eiopSubUP, "Hindi");
    EXPECT_EQ(u.result, "Promoted Under CCE");

    // With seven subjects in use the same marks fail slots 6 and 7 too.
    s.totalSubjects = 7;
    const StudentUpscaling seven = upscaleStudent(m, s);
    EXPECT_EQ(seven.gradeUP[5], "E2@");
    EXPECT_EQ(seven.gradeUP[6], "E2@");
}

TEST(UpscaleStudent, aChosenNameOfTwoSlotsRaisesTheLaterOne)
{
    ClassSettings s = fiveSubjects();
    s.subjects[3] = "Hindi";   // slots 2 and 4 both "Hindi"
    const StudentUpscaling u = upscaleStudent(student({"A1", "C1", "A1", "B1", "A1"}, 45), s);
    EXPECT_EQ(u.upSub1Name, "Hindi");   // slot 2 ranks first
    EXPECT_EQ(u.gradeUP[1], "C1");
    EXPECT_EQ(u.gradeUP[3], "A2*");
}
