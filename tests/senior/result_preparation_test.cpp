#include "senior_marks/marks_tables.h"
#include "senior_results/result_preparation.h"
#include "senior_shell/senior_schema.h"
#include "senior_support.h"

#include <QSqlQuery>
#include <set>

using testing_support::SeniorTest;

namespace {

// Marks of one slot in every exam: theory, practical, total.
struct SlotMarks {
    double th, pr, tt;
};
const SlotMarks kGood{60, 25, 85};    // well above every pass limit
const SlotMarks kPoor{10, 5, 15};     // under 33 % and under the 25 % of the SAs

class ResultPreparationTest : public SeniorTest {
protected:
    void SetUp() override
    {
        SeniorTest::SetUp();
        addMainSubjects();
        for (int c : {11, 12})
            addSubject(c, "Computer", "No", {70, 70, 70, 70, 70, 70}, {30, 30, 30, 30, 30, 30}, "006");
    }
    void setMarks(int c, const QString& admNo, const QVariantMap& values)
    {
        setColumns(QString("OriginalMarks%1").arg(c), admNo, values);
    }
    // The same marks in every exam of `slot`.
    void setSlot(int c, const QString& admNo, int slot, SlotMarks m)
    {
        QVariantMap v;
        for (const QString& e : senior::kExams) {
            v[senior::markColumn(e, "TH", slot)] = m.th;
            v[senior::markColumn(e, "PR", slot)] = m.pr;
            v[senior::markColumn(e, "TT", slot)] = m.tt;
        }
        setMarks(c, admNo, v);
    }
    void sixthSubject(int c, const QString& admNo, const QString& name)
    {
        for (const char* t : {"OriginalMarks", "WeightageMarks"})
            kx().exec(QString("UPDATE %1%2 SET SubName_Sub6 = ? WHERE AdmNo = ?").arg(t).arg(c), {name, admNo});
    }
    QVariant stored(int c, const QString& admNo, const QString& column)
    {
        return SeniorTest::stored(QString("WeightageMarks%1").arg(c), admNo, column);
    }
    senior::PreparedResult prepare(int c, const QString& admNo)
    {
        return senior::prepareResult(kx(), c, admNo, admNo, admNo);
    }
};

TEST_F(ResultPreparationTest, SumsEachPartOfEachSlotFromItsOwnMarks)
{
    addStudent(11, "A1", "Arun", "11-A", 1);
    sixthSubject(11, "A1", "Computer");
    // Slot 6 totals: FA-1, FA-2, SA-1 then FA-3, FA-4, SA-2. The stored
    // totals are summed as they are (not theory + practical).
    setMarks(11, "A1",
             {{"FA1TT_Sub6", 11}, {"FA2TT_Sub6", 12}, {"SA1TT_Sub6", 50}, {"FA3TT_Sub6", 13}, {"FA4TT_Sub6", 14},
              {"SA2TT_Sub6", 60}, {"FA1TH_Sub6", 3}, {"SA2PR_Sub6", 4},
              // Slot 1: a text mark counts the number it begins with, an
              // empty one 0, and the sums are what a teacher adds up.
              {"FA1TH_Sub1", "12.5abc"}, {"FA2TH_Sub1", "abc"}, {"FA1PR_Sub1", 0.1}, {"FA2PR_Sub1", 0.2}});
    const senior::PreparedResult r = prepare(11, "A1");
    EXPECT_EQ(stored(11, "A1", "Term1TTSub6").toDouble(), 73);
    EXPECT_EQ(stored(11, "A1", "Term2TTSub6").toDouble(), 73 + 13 + 14 + 60);   // boxes 72 + 90 + 108 + 126
    EXPECT_EQ(stored(11, "A1", "Term1THSub6").toDouble(), 3);
    EXPECT_EQ(stored(11, "A1", "Term2THSub6").toDouble(), 3);
    EXPECT_EQ(stored(11, "A1", "Term1PRSub6").toDouble(), 0);
    EXPECT_EQ(stored(11, "A1", "Term2PRSub6").toDouble(), 4);
    EXPECT_EQ(stored(11, "A1", "Term1THSub1").toDouble(), 12.5);
    EXPECT_EQ(stored(11, "A1", "Term1PRSub1").toDouble(), 0.3);
    // Empty marks: a stored 0, a number.
    EXPECT_EQ(stored(11, "A1", "typeof(Term1TTSub3)").toString(), "integer");
    EXPECT_EQ(stored(11, "A1", "Term1TTSub3").toDouble(), 0);
    EXPECT_EQ(r.columns().size(), 50);

    // Another student's row and the raw marks stay as they were; a second
    // run stores the same values.
    addStudent(11, "B1", "Bala", "11-A", 2);
    prepare(11, "A1");
    EXPECT_TRUE(stored(11, "B1", "Term1TTSub6").isNull());
    EXPECT_EQ(kx().scalar("SELECT FA1TH_Sub1 FROM OriginalMarks11 WHERE AdmNo = 'A1'").toString(), "12.5abc");
    EXPECT_EQ(prepare(11, "A1").columns(), r.columns());
}

TEST_F(ResultPreparationTest, RemarksFollowTheCountOfPassedSlotsOfEachClass)
{
    struct Case {
        int classLevel;
        std::set<int> good;   // slots with good marks; the others poor (slot 6 "Computer")
        const char *term1, *term2;
    };
    const Case cases[] = {
        {11, {1, 2, 3, 4, 5}, "Qualified", "Qualified and Promoted"},   // slot 6 is never counted
        {11, {1, 2, 3, 4, 6}, "Not Qualified", "Not Qualified / Eligible for Compartmental."},
        {11, {1, 2, 6}, "Not Qualified", "Failed and Detained"},
        {12, {1, 2, 3, 4, 5, 6}, "Performed Well. Can do better.", "Qualified. Best Wishes for Board Exam."},
        {12, {1, 2, 3, 4, 5}, "Performed Well. Can do better.", "Qualified. Best Wishes for Board Exam."},
        {12, {1, 2, 3}, "Disappointing. Needs hard work.", "Needs extra attention in few subject."},
        {12, {1, 6}, "Disappointing. Needs hard work.", "Needs lots of hard work and sincere effort ."},
    };
    int n = 0;
    for (const Case& k : cases) {
        const QString adm = QString("S%1").arg(++n);
        addStudent(k.classLevel, adm, "Student", QString("%1-A").arg(k.classLevel), n);
        sixthSubject(k.classLevel, adm, "Computer");
        for (int s = 1; s <= 6; ++s) setSlot(k.classLevel, adm, s, k.good.count(s) ? kGood : kPoor);
        prepare(k.classLevel, adm);
        EXPECT_EQ(stored(k.classLevel, adm, "Term1Remarks").toString(), k.term1) << n;
        EXPECT_EQ(stored(k.classLevel, adm, "Term2Remarks").toString(), k.term2) << n;
    }
    // The verdicts behind them: "English" judged on the total, "Physics" on
    // theory and practical apart.
    EXPECT_EQ(stored(11, "S3", "Term1ResultSub4").toString(), "Not Passed");
    EXPECT_EQ(stored(11, "S3", "Term2ResultSub4").toString(), "[F][SAs<25%]");
    EXPECT_EQ(stored(11, "S3", "Term2ResultSub3").toString(), "[F-TH][F-PR][SAs<25%]");
    EXPECT_EQ(stored(11, "S3", "Term2ResultSub1").toString(), "Passed");
}

TEST_F(ResultPreparationTest, AVerdictThatCannotBeWorkedOutIsDashesNeverTheOneBefore)
{
    addStudent(11, "A1", "Arun", "11-A", 1);
    for (int s = 1; s <= 5; ++s) setSlot(11, "A1", s, kGood);
    kx().exec("UPDATE WeightageMarks11 SET Term1ResultSub2 = 'Passed', Term2ResultSub2 = 'Passed', "
              "Term1ResultSub6 = 'Passed', Term2ResultSub6 = 'Passed' WHERE AdmNo = 'A1'");
    // Slot 2's subject lost its settings row; slot 6 has no subject.
    kx().exec("DELETE FROM SubjectSettings11 WHERE SubjectName = 'Physics'");
    prepare(11, "A1");
    for (const char* c : {"Term1ResultSub2", "Term2ResultSub2", "Term1ResultSub6", "Term2ResultSub6"})
        EXPECT_EQ(stored(11, "A1", c).toString(), "--") << c;
    EXPECT_EQ(stored(11, "A1", "Term1Remarks").toString(), "Not Qualified");
    EXPECT_EQ(stored(11, "A1", "Term2Remarks").toString(), "Not Qualified / Eligible for Compartmental.");
}

TEST_F(ResultPreparationTest, NothingIsStoredUnlessTheRowsAreOneStudentAndEveryStepSucceeds)
{
    addStudent(11, "A1", "Arun", "11-A", 1);
    addStudent(11, "B1", "Bala", "11-A", 2);
    for (int s = 1; s <= 5; ++s) setSlot(11, "A1", s, kGood);
    kx().exec("UPDATE WeightageMarks11 SET Term1TTSub1 = 7, Term1Remarks = 'old' WHERE AdmNo = 'A1'");
    auto unchanged = [&] {
        EXPECT_EQ(stored(11, "A1", "Term1TTSub1").toDouble(), 7);
        EXPECT_EQ(stored(11, "A1", "Term1Remarks").toString(), "old");
        EXPECT_TRUE(stored(11, "B1", "Term1TTSub1").isNull());
    };
    // Rows of two students on show.
    try {
        senior::prepareResult(kx(), 11, "A1", "A1", "B1");
        ADD_FAILURE() << "prepared";
    } catch (const senior::StudentsOutOfStep& e) {
        EXPECT_EQ(e.description(), "The rows shown for the student Arun (A1) are not all of that student. "
                                   "The result was not prepared.");
    }
    unchanged();
    // A student without a profile row.
    kx().exec("DELETE FROM StudentProfile11 WHERE AdmNo = 'A1'");
    try {
        prepare(11, "A1");
        ADD_FAILURE() << "prepared";
    } catch (const senior::StudentsOutOfStep& e) {
        EXPECT_EQ(e.description(), "The student Arun (A1) does not have a row in each of the three tables of class 11.");
    }
    unchanged();
    addStudent(11, "C1", "Chitra", "11-A", 3);
    kx().exec("DELETE FROM OriginalMarks11 WHERE AdmNo = 'C1'");
    EXPECT_THROW(prepare(11, "C1"), senior::StudentsOutOfStep);
    // A student deleted since he was shown has a row in none of the three:
    // told as such, not as damage.
    for (const char* table : {"StudentProfile11", "WeightageMarks11"})
        kx().exec(QString("DELETE FROM %1 WHERE AdmNo = 'C1'").arg(table));
    try {
        prepare(11, "C1");
        ADD_FAILURE() << "prepared";
    } catch (const senior::StudentsOutOfStep& e) {
        EXPECT_EQ(e.description(), "The student shown is no longer stored (it was deleted or changed in another "
                                   "window); the result was not prepared. Click Go to load the students again.");
    }
    // The database refuses the write half-way: the whole run is undone.
    kx().exec("INSERT INTO StudentProfile11 (AdmNo, StudentName, ClassNo) VALUES ('A1', 'Arun', '11-A')");
    kx().exec("CREATE TRIGGER refuse BEFORE UPDATE OF Term2Remarks ON WeightageMarks11 "
              "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(prepare(11, "A1"), db::Error);
    unchanged();
    kx().exec("DROP TRIGGER refuse");
    // The settings cannot be read: nothing is worked out or stored.
    kx().exec("ALTER TABLE SubjectSettings11 RENAME TO Gone");
    EXPECT_THROW(prepare(11, "A1"), db::Error);
    unchanged();
    kx().exec("ALTER TABLE Gone RENAME TO SubjectSettings11");
    prepare(11, "A1");
    EXPECT_EQ(stored(11, "A1", "Term1Remarks").toString(), "Qualified");
}

} // namespace
