/*
 * Checks the layout of the two WeightageMarks tables in a freshly installed database, the NULL and
 * typing behaviour of their result columns, and the column names that resultColumn builds from
 * term, kind and slot.
 */
#include "senior_results/results_tables.h"
#include "senior_support.h"

#include "db/error.h"

#include <QSqlQuery>

using testing_support::SeniorTest;

namespace {

class ResultsTest : public SeniorTest {};

TEST_F(ResultsTest, TheResultColumnsComeWithTheInstalledDatabaseEmptyForANewStudent)
{
    for (int c : {11, 12}) {
        const QString table = QString("WeightageMarks%1").arg(c);
        const QStringList cols = kx().columns(table);
        // 62 is 12 leading columns, 2 terms x 4 kinds (TH, PR, TT, Result) x 6 slots = 48, and 2
        // remarks.
        ASSERT_EQ(cols.size(), 62) << table.toStdString();
        // Identity and subject names first, then the term columns in the
        // screen's order, then the two remarks.
        EXPECT_EQ(cols.mid(0, 12).join(","),
                  "AdmNo,StudentName,ClassNo,ClassStream,RollNo,ClassName,"
                  "SubName_Sub1,SubName_Sub2,SubName_Sub3,SubName_Sub4,SubName_Sub5,SubName_Sub6");
        EXPECT_EQ(cols[12], "Term1THSub1");
        // Slots run inside a kind: 6 skips the TH columns and 5 reaches the sixth PR column, so
        // index 23.
        EXPECT_EQ(cols[12 + 6 + 5], "Term1PRSub6");
        EXPECT_EQ(cols[12 + 23], "Term1ResultSub6");
        EXPECT_EQ(cols[12 + 47], "Term2ResultSub6");
        EXPECT_EQ(cols.mid(60).join(","), "Term1Remarks,Term2Remarks");

        addStudent(c, "R1", "Ravi", QString("%1-A").arg(c), 1);
        // NULL, not 0, must stand here, because preparing a student without marks stores sums of
        // 0.
        for (const char* col : {"Term1THSub1", "Term2TTSub6", "Term1ResultSub1", "Term2Remarks"})
            EXPECT_TRUE(stored(table, "R1", col).isNull()) << col;

        // Sums are numbers, verdicts and remarks text of any length.
        const QString longRemark = QString("Not Qualified / Eligible for Compartmental.").repeated(3);
        kx().exec(QString("UPDATE %1 SET Term2TTSub6 = ?, Term2ResultSub3 = ?, Term2Remarks = ? WHERE AdmNo = 'R1'")
                      .arg(table),
                  {QString("212.5"), "[F-TH][F-PR][SAs<25%]", longRemark});
        // The sum was bound as the text "212.5"; "real" shows that the column's type converted it
        // on storing.
        EXPECT_EQ(stored(table, "R1", "typeof(Term2TTSub6)").toString(), "real");
        EXPECT_EQ(stored(table, "R1", "Term2ResultSub3").toString(), "[F-TH][F-PR][SAs<25%]");
        EXPECT_EQ(stored(table, "R1", "Term2Remarks").toString(), longRemark);
    }
}

TEST(ResultColumn, IsMadeOnlyFromTheKnownCodes)
{
    EXPECT_EQ(senior::resultColumn(2, "TT", 6), "Term2TTSub6");
    EXPECT_EQ(senior::resultColumn(1, "Result", 1), "Term1ResultSub1");
    // Each tuple breaks one rule alone: term above 2, unknown kind, slot below 1, slot above 6,
    // and lower-case "th", since kinds are matched by case.
    for (auto [term, kind, slot] : {std::tuple{3, "TH", 1}, {1, "TX", 1}, {1, "TH", 0}, {1, "TH", 7}, {1, "th", 1}})
        EXPECT_THROW(senior::resultColumn(term, kind, slot), db::Error) << term << kind << slot;
}

} // namespace
