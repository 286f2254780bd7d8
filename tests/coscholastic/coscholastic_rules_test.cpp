#include "coscholastic/coscholastic_rules.h"

#include <gtest/gtest.h>

namespace {

using coscholastic::ClassGroup;
using coscholastic::computeRecord;
using coscholastic::kItemCount;
using Marks = std::array<double, kItemCount>;

Marks all(double v)
{
    Marks m;
    m.fill(v);
    return m;
}

TEST(ComputeRecord, PointsAndGradesOfOneItemByHand)
{
    struct Case {
        double term1, term2;
        int maximum;
        std::optional<double> points;
        const char* grade;
    } cases[] = {
        {8, 10, 10, 4.5, "A"},    // both terms: averaged, 9 of 10 times 5
        {10, 0, 10, 5.0, "A"},    // one term only: not halved
        {0, 6, 10, 3.0, "C"},
        {3, 3, 10, 1.5, "D"},
        {1, 1, 10, 0.5, "E"},
        {0, 0, 10, 0.0, "--"},    // nothing entered
        {12, 12, 10, 6.0, "--"},  // above the maximum: no grade
        {7, 8, 20, 1.9, "D"},     // 7.5 of 20 times 5 = 1.875, one decimal
    };
    for (const Case& c : cases) {
        Marks t1 = all(0), t2 = all(0);
        t1[4] = c.term1;
        t2[4] = c.term2;
        const auto out = computeRecord(t1, t2, c.maximum, ClassGroup::UpTo8);
        ASSERT_TRUE(out.items[4].points.has_value()) << c.term1 << "/" << c.term2;
        EXPECT_DOUBLE_EQ(*out.items[4].points, *c.points) << c.term1 << "/" << c.term2;
        EXPECT_EQ(out.items[4].grade, c.grade) << c.term1 << "/" << c.term2;
    }
}

TEST(ComputeRecord, TheTotalCountsTheItemsOfTheClassGroup)
{
    // Every item 9 of 10 on average: 4.5 points, "A", 5 grade points each.
    const auto upTo8 = computeRecord(all(8), all(10), 10, ClassGroup::UpTo8);
    ASSERT_TRUE(upTo8.total.has_value());
    EXPECT_DOUBLE_EQ(*upTo8.total, 100);   // twenty items
    const auto nineTen = computeRecord(all(8), all(10), 10, ClassGroup::NineTen);
    ASSERT_TRUE(nineTen.total.has_value());
    EXPECT_DOUBLE_EQ(*nineTen.total, 65);  // thirteen items
    const auto none = computeRecord(all(8), all(10), 10, ClassGroup::None);
    EXPECT_FALSE(none.total.has_value());
    for (const auto& item : none.items) EXPECT_EQ(item.grade, "A");   // grades still made

    // Grades below A count less: all "C" (3 points each) in classes 1 to 8.
    EXPECT_DOUBLE_EQ(*computeRecord(all(6), all(0), 10, ClassGroup::UpTo8).total, 60);
}

TEST(ComputeRecord, AMaximumOfZeroGivesNoPointsAndReportsEachItem)
{
    int reports = 0;
    const auto out = computeRecord(all(5), all(5), 0, ClassGroup::UpTo8,
                                   [&](const QString&, int, const QString&) { ++reports; });
    EXPECT_EQ(reports, kItemCount);
    for (const auto& item : out.items) {
        EXPECT_FALSE(item.points.has_value());
        EXPECT_EQ(item.grade, "--");
    }
    ASSERT_TRUE(out.total.has_value());
    EXPECT_DOUBLE_EQ(*out.total, 0);
}

} // namespace
