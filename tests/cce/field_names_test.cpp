/*
 * Pins the exact text of the codes and column names that the cce builders give for exams, subject
 * slots and the settings, raw mark, converted mark and grade columns. The names are compared with
 * literal strings, because their pattern changes from family to family and cannot be derived from
 * one rule. Codes are checked in both directions, from value to text and back. Bad text gives an
 * empty optional from the lookup functions and std::invalid_argument from the require functions,
 * while a number out of range gives std::out_of_range. The tests share no state, so their order
 * does not matter.
 */
#include "cce/field_names.h"

#include <gtest/gtest.h>

#include <QSet>
#include <stdexcept>

using namespace cce;

namespace {

TEST(ExamCodes, acceptOnlyTheSixFixedCodesExactly)
{
    for (Exam e : kExams) EXPECT_EQ(requireExam(examCode(e)), e);
    // Matching is exact, with no trimming and no folding of case. The list has numbers just
    // outside the range (FA0, FA5, SA3), stray blanks, a slot code, and a valid code with more
    // text behind it.
    for (const char* bad : {"fa1", "FA5", "SA3", "FA0", "FA1 ", " SA1", "", "FA1;--", "Sub1", "FA"}) {
        EXPECT_FALSE(examFromCode(bad).has_value()) << bad;
        EXPECT_THROW(requireExam(bad), std::invalid_argument) << bad;
    }
    EXPECT_TRUE(isFormative(Exam::FA4));
    EXPECT_FALSE(isFormative(Exam::SA2));
    EXPECT_EQ(examNumber(Exam::SA2), 2);
    EXPECT_EQ(formativeExam(3), Exam::FA3);
    EXPECT_EQ(summativeExam(1), Exam::SA1);
    EXPECT_THROW(formativeExam(5), std::out_of_range);
}

TEST(SlotCodes, acceptOnlySub1ToSub7)
{
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(requireSlot(slotCode(k)), k);
    // A valid code followed by a label, as in "Sub1 : English", is refused too, so a caller must
    // cut the label off first.
    for (const char* bad : {"Sub0", "Sub8", "sub1", "Sub1 ", "Sub1 : English", "Sub", "", "1"}) {
        EXPECT_FALSE(slotFromCode(bad).has_value()) << bad;
        EXPECT_THROW(requireSlot(bad), std::invalid_argument) << bad;
    }
    EXPECT_THROW(slotCode(8), std::out_of_range);
}

TEST(ClassDetailsNames, buildEachFamily)
{
    EXPECT_EQ(classdetails::activityName(2, 3), "FA2Col3Name");
    // Exam and activity digits stand side by side without a separator: FA45MM is activity 5 of
    // FA4, whereas FA1MM, with one digit, is the maximum of the whole exam.
    EXPECT_EQ(classdetails::activityMax(4, 5), "FA45MM");
    EXPECT_EQ(classdetails::formativeMax(1), "FA1MM");
    EXPECT_EQ(classdetails::summativeMax(2), "SA2MM");
    EXPECT_EQ(classdetails::examMax(Exam::SA1), "SA1MM");
    EXPECT_EQ(classdetails::examMax(Exam::FA3), "FA3MM");
    EXPECT_EQ(classdetails::subject(7), "Subject7");
    EXPECT_EQ(classdetails::miscSubjectName(3), "MiscSub3Name");
    EXPECT_THROW(classdetails::activityMax(1, 6), std::out_of_range);
    EXPECT_THROW(classdetails::summativeMax(3), std::out_of_range);
}

TEST(ClassDetailsNames, listTheSixtySettingsInTheTablesOrder)
{
    const QStringList& c = classdetails::settingsColumns();
    ASSERT_EQ(c.size(), 60);
    // A set drops duplicates, so 60 entries here prove that no column is listed twice.
    EXPECT_EQ(QSet<QString>(c.begin(), c.end()).size(), 60);
    EXPECT_EQ(c.first(), "FA1Col1Name");
    // The positions follow from the groups: 4 exams x 5 activity names fill 0 to 19, their 20
    // maxima 20 to 39, the six exam maxima 40 to 45, and the seven subjects 46 to 52.
    EXPECT_EQ(c[19], "FA4Col5Name");
    EXPECT_EQ(c[20], "FA11MM");
    EXPECT_EQ(c[39], "FA45MM");
    EXPECT_EQ(c.mid(40, 6), QStringList({"FA1MM", "FA2MM", "FA3MM", "FA4MM", "SA1MM", "SA2MM"}));
    EXPECT_EQ(c[46], "Subject1");
    EXPECT_EQ(c[53], "TotalSubjects");
    EXPECT_EQ(c.mid(54), QStringList({"MiscSub1Name", "MiscSub2Name", "MiscSub3Name", "MiscSubNo",
                                      "MaxMarkCoScholastic", "MaxMarkMiscSubjects"}));
    for (const char* access : {"ClassID", "ClassName", "ClassTeacher", "Password"})
        EXPECT_FALSE(c.contains(access)) << access;
}

TEST(OriginalMarksNames, buildRawMarksAndSums)
{
    EXPECT_EQ(original::activity(2, 3, 5), "FA2Sub3A5");
    EXPECT_EQ(original::formativeTotal(2, 3), "FA2Sub3Total");
    EXPECT_EQ(original::summative(1, 7), "SA1Sub7");
    EXPECT_EQ(original::examMark(Exam::FA1, 1), "FA1Sub1Total");   // raw FA-1 carries "Total" here
    EXPECT_EQ(original::examMark(Exam::SA2, 4), "SA2Sub4");
    EXPECT_EQ(original::examSum(Exam::FA4), "FA4GTotal");
    EXPECT_EQ(original::examSum(Exam::SA1), "SA1GTotal");
    EXPECT_EQ(original::subjectTotal(6), "Sub6GTotal");
    EXPECT_THROW(original::activity(5, 1, 1), std::out_of_range);
    EXPECT_THROW(original::summative(1, 0), std::out_of_range);
}

TEST(ConvertedNames, keepTheIrregularNamesOfEachFamily)
{
    // Each pair holds the column of slot 2 and then the average column. FA2 and FA4 carry "Total"
    // in the slot column but FA1 and FA3 do not, and the term, total and overall families put the
    // slot first.
    const std::pair<Family, QStringList> cases[] = {
        {Family::FA1, {"FA1Sub2", "FA1GTotal"}},           {Family::FA2, {"FA2Sub2Total", "FA2GTotal"}},
        {Family::SA1, {"SA1Sub2", "SA1GTotal"}},           {Family::FA3, {"FA3Sub2", "FA3GTotal"}},
        {Family::FA4, {"FA4Sub2Total", "FA4GTotal"}},      {Family::SA2, {"SA2Sub2", "SA2GTotal"}},
        {Family::Term1, {"Sub2Term1", "Term1GTotal"}},     {Family::Term2, {"Sub2Term2", "Term2GTotal"}},
        {Family::FATotal, {"Sub2FATotal", "FAGTotal"}},    {Family::SATotal, {"Sub2SATotal", "SAGTotal"}},
        {Family::Overall, {"Sub2Overall", "OverallGTotal"}}};
    for (const auto& [f, names] : cases) {
        EXPECT_EQ(converted::column(f, 2), names[0]);
        EXPECT_EQ(converted::average(f), names[1]);
    }
    EXPECT_EQ(converted::examMark(Exam::FA1, 5), "FA1Sub5");
    EXPECT_EQ(converted::examMark(Exam::FA4, 5), "FA4Sub5Total");
    EXPECT_THROW(converted::column(Family::Term1, 8), std::out_of_range);
}

TEST(GradesNames, buildTheUpscaledAndPointColumns)
{
    EXPECT_EQ(grades::overallUP(3), "Sub3OverallUP");
    EXPECT_EQ(grades::gradePoint(3), "Sub3GP");
    EXPECT_EQ(grades::gradePointUP(3), "Sub3GPUP");
    EXPECT_THROW(grades::gradePoint(0), std::out_of_range);
}

} // namespace
