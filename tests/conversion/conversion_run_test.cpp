/*
 * Runs the whole conversion of a class-section against a test database and reads the stored
 * columns back. The fixture fills two class-sections with different maxima and subject counts, and
 * the tests change marks, settings or table rows before calling run. Unusable input comes back as
 * an Outcome, whereas a write that fails is thrown as RunFailure. Snapshots of the three student
 * tables, taken before and after, show that refused and failed runs leave no trace and that
 * repeated runs agree.
 */
#include "cce/field_names.h"
#include "cce/rounding.h"
#include "conversion/conversion_run.h"
#include "conversion_support.h"
#include "installation_fixture.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace conversion;
using namespace conversion_testing;
using cce::Exam;
using cce::Family;

namespace {

// 9-A has four students and five subjects, 9-B two students and six subjects. Most tests work on
// 9-A and use 9-B to check that its neighbour is left alone or that other maxima are honoured.
class ConversionRun : public testing_support::InstallationTest {
protected:
    void SetUp() override
    {
        // The base class has to set up first, since the lines after it already use mainDb().
        InstallationTest::SetUp();
        db::Database& d = mainDb();
        // Added out of roll order, so that the run's order is the roll's.
        addStudent(d, "9-A", 3, "A3", "Chitra");
        addStudent(d, "9-A", 1, "A1", "Aman");
        addStudent(d, "9-A", 10, "A10", "Jaya");
        addStudent(d, "9-A", 2, "A2", "Bela");
        addStudent(d, "9-B", 1, "B1", "Kiran");
        addStudent(d, "9-B", 2, "B2", "Lata");
        int seed = 0;
        // The seed is raised for each student, so no two of them are entered with the same one.
        for (const char* adm : {"A1", "A2", "A3", "A10", "B1", "B2"}) enterMarks(d, adm, ++seed);
        // 9-B has six subjects and other maxima.
        setClassDetails(d, "9-B",
                        {{"FA1MM", 25}, {"FA2MM", 20}, {"FA3MM", 40}, {"FA4MM", 20}, {"SA1MM", 90}, {"SA2MM", 100},
                         {"Subject6", "Sanskrit"}, {"TotalSubjects", 6}});
        enterMarks(d, "B1", 11, 6);
    }

    Outcome run(const QString& cls, const ProgressFn& p = {}) { return convertClassSection(mainDb(), cls, p); }

    // The contents of the three tables that a run writes to, for one class-section. Co-scholastic
    // grades are not included, so tests that care about them must dump that table themselves.
    struct Snapshot {
        QVector<QVariantList> original, converted, grades;
        bool operator==(const Snapshot& o) const
        {
            return original == o.original && converted == o.converted && grades == o.grades;
        }
    };
    Snapshot snapshot(const QString& cls)
    {
        return {dump(mainDb(), "OriginalMarks", cls), dump(mainDb(), "ConvertedMarks", cls),
                dump(mainDb(), "Grades", cls)};
    }

    QVariant value(const QString& table, const QString& admNo, const QString& column)
    {
        // Table and column names cannot be bound as SQL parameters, so they are quoted into the
        // text, while the admission number is bound. A null column comes back as a null QVariant,
        // which the tests for missing values rely on.
        return mainDb().scalar("SELECT " + db::quoteIdent(column) + " FROM " + db::quoteIdent(table) + " WHERE AdmNo=?",
                               {admNo});
    }
    QString written(const QString& table, const QString& admNo, const QString& column)
    {
        // A null converts to 0 and would read as "0" here, so a check for a missing value must use
        // value() instead.
        return cce::decimalText(value(table, admNo, column).toDouble());
    }
};

// Enters every assessment of slot k at ratios[k-1] of its maximum (the
// maxima of the student's class-section given), so that each value of the slot
// works out by hand at 100 x ratio; slots beyond the ratios hold 0.
void enterAtRatios(db::Database& d, const QString& admNo, const std::vector<double>& ratios,
                   const std::array<double, 6>& maxima)
{
    QVariantMap v;
    for (int k = 1; k <= 7; ++k) {
        // The size is tested first, so a short list of ratios is not read past its end.
        const double r = k <= int(ratios.size()) ? ratios[k - 1] : 0;
        for (int n = 1; n <= 4; ++n) v[cce::original::formativeTotal(n, k)] = r * maxima[n - 1];
        // The maxima are ordered FA1 to FA4, SA1, SA2, so summative exam n is at index 3 + n: SA1
        // at 4 and SA2 at 5.
        for (int n = 1; n <= 2; ++n) v[cce::original::summative(n, k)] = r * maxima[3 + n];
    }
    // Just the exam totals of the slots are written. The marks of the single activities stay as
    // they were, and the expected values do not depend on them.
    setColumns(d, "OriginalMarks", admNo, v);
}

TEST_F(ConversionRun, storesEveryValueOfEveryStudentUnderItsColumn)
{
    db::Database& d = mainDb();
    // 9-A: FA maxima 20, SA maxima 80, five subjects. Slot k at ratio r gives
    // 100r in every family: FA part 10r, SA part 30r, term (10r+10r+30r) x 2,
    // FA total 40r x 2.5, SA total 60r / 60 x 100, overall 40r + 60r.
    enterAtRatios(d, "A1", {1.0, 0.9, 0.8, 0.5, 0.3}, {20, 20, 20, 20, 80, 80});
    // 9-B: maxima 25, 20, 40, 20, 90, 100 and six subjects, every slot at half.
    enterAtRatios(d, "B2", {0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, {25, 20, 40, 20, 90, 100});
    for (const char* cls : {"9-A", "9-B"}) {
        const Outcome o = run(cls);
        ASSERT_EQ(o.kind, Outcome::Kind::Converted) << o.message.toStdString();
    }
    // For A1 the slots add up to 350, and 350 / 5 = 70; the FA sums are 20 x 3.5 = 70 and the SA
    // sums 80 x 3.5 = 280. B2 has 300 / 6 = 50, but its CGPA is 25 / 5 = 5, since the points are
    // averaged over five slots even with six subjects.
    const struct {
        const char* adm;
        std::array<double, 7> slot;      // every family's value of each slot
        std::array<const char*, 7> grade;
        std::array<int, 7> points;
        double average;                  // (sum of the slots) / subjects
        const char* averageGrade;
        std::array<double, 6> sums;      // FA1..FA4, SA1, SA2 raw sums of the slots
        double cgpa;
        const char *cgpaGrade, *result, *resultUP, *weak;
    } cases[] = {
        {"A1", {100, 90, 80, 50, 30, 0, 0}, {"A1", "A2", "B1", "C2", "E1", "--", "--"}, {10, 9, 8, 5, 0, 0, 0},
         70, "B2", {70, 70, 70, 70, 280, 280}, 6.4, "B2", "Promoted Under CCE", "EIOP", "Social Science"},
        {"B2", {50, 50, 50, 50, 50, 50, 0}, {"C2", "C2", "C2", "C2", "C2", "C2", "--"}, {5, 5, 5, 5, 5, 5, 0},
         50, "C2", {75, 60, 120, 60, 270, 300}, 5, "C2", "Qualified and Promoted", "Qualified", "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.adm);
        for (Exam e : cce::kExams)
            EXPECT_EQ(value("OriginalMarks", c.adm, cce::original::examSum(e)).toDouble(), c.sums[examIndex(e)]);
        for (Family f : cce::kFamilies) {
            for (int k = 1; k <= 7; ++k) {
                const QString col = cce::converted::column(f, k);
                // Exact comparison works here because the stored values are rounded and these
                // ratios give whole numbers. The column name is printed on failure, as the loops
                // reach every family and slot.
                EXPECT_EQ(value("ConvertedMarks", c.adm, col).toDouble(), c.slot[k - 1]) << col.toStdString();
                EXPECT_EQ(value("Grades", c.adm, col).toString(), c.grade[k - 1]) << col.toStdString();
            }
            const QString a = cce::converted::average(f);
            EXPECT_EQ(value("ConvertedMarks", c.adm, a).toDouble(), c.average) << a.toStdString();
            // The overall family's grade follows the CGPA; the others their average.
            EXPECT_EQ(value("Grades", c.adm, a).toString(), f == Family::Overall ? c.cgpaGrade : c.averageGrade)
                << a.toStdString();
        }
        EXPECT_EQ(value("ConvertedMarks", c.adm, "Overall").toDouble(), c.average);
        EXPECT_EQ(value("Grades", c.adm, "Overall").toString(), c.averageGrade);
        for (int k = 1; k <= 7; ++k) {
            // A fresh conversion stores the plain grades and points in the upscaled columns too,
            // so both sets are compared with the same expected values.
            EXPECT_EQ(value("Grades", c.adm, cce::grades::overallUP(k)).toString(), c.grade[k - 1]);
            EXPECT_EQ(value("Grades", c.adm, cce::grades::gradePoint(k)).toInt(), c.points[k - 1]);
            EXPECT_EQ(value("Grades", c.adm, cce::grades::gradePointUP(k)).toInt(), c.points[k - 1]);
        }
        EXPECT_EQ(value("Grades", c.adm, "CGPA").toDouble(), c.cgpa);
        EXPECT_EQ(value("Grades", c.adm, "CGPAUP").toDouble(), c.cgpa);
        EXPECT_EQ(value("Grades", c.adm, "OverallGTotalUP").toString(), c.cgpaGrade);
        EXPECT_EQ(value("Grades", c.adm, "Result").toString(), c.result);
        EXPECT_EQ(value("Grades", c.adm, "ResultUP").toString(), c.resultUP);
        EXPECT_EQ(value("Grades", c.adm, "EIOPSub").toString(), c.weak);
        EXPECT_EQ(value("Grades", c.adm, "EIOPSubUP").toString(), c.weak);
    }
}

TEST_F(ConversionRun, storesTheWorkedValues)
{
    db::Database& d = mainDb();
    // Maxima 20 for each FA and 80 for each SA (the installed defaults).
    setColumns(d, "OriginalMarks", "A1",
               {{"FA1Sub1Total", 17}, {"FA2Sub1Total", 15}, {"FA3Sub1Total", 18}, {"FA4Sub1Total", 19},
                {"SA1Sub1", 63}, {"SA2Sub1", 71}, {"SA1Sub2", 45}, {"SA1Sub3", 35},
                {"FA2Sub2Total", 10.25}, {"FA2Sub3Total", 10}, {"FA2Sub4Total", 10}, {"FA2Sub5Total", 5},
                {"FA2Sub6Total", 5}, {"FA2Sub7Total", 5}});
    ASSERT_EQ(run("9-A").kind, Outcome::Kind::Converted);
    EXPECT_EQ(written("ConvertedMarks", "A1", "Sub1Overall"), "84.7");
    EXPECT_EQ(written("ConvertedMarks", "A1", "Sub1FATotal"), "86.2");
    EXPECT_EQ(written("ConvertedMarks", "A1", "Sub1SATotal"), "83.7");
    EXPECT_EQ(written("ConvertedMarks", "A1", "SA1Sub2"), "56.2");
    EXPECT_EQ(written("ConvertedMarks", "A1", "SA1Sub3"), "43.8");
    // The seven marks add up to 60.25, and the half goes to the even digit.
    EXPECT_EQ(written("OriginalMarks", "A1", "FA2GTotal"), "60.2");   // 15 + 10.25 + 10 + 10 + 5 + 5 + 5
    // The grade comes from the rounded mark: 84.7 becomes 85 and falls in A2. Below, 56.2 becomes
    // 56 and falls in C1.
    EXPECT_EQ(value("Grades", "A1", "Sub1Overall").toString(), "A2");
    EXPECT_EQ(value("Grades", "A1", "SA1Sub2").toString(), "C1");
}

TEST_F(ConversionRun, runningTwiceGivesIdenticalTables)
{
    ASSERT_EQ(run("9-A").kind, Outcome::Kind::Converted);
    const Snapshot first = snapshot("9-A");
    ASSERT_EQ(run("9-A").kind, Outcome::Kind::Converted);
    // The run writes its exam sums into OriginalMarks, the table it also reads from. Equal
    // snapshots show that a second run does not build on the output of the first.
    EXPECT_TRUE(first == snapshot("9-A"));
}

TEST_F(ConversionRun, countsAMissingMarkAsZeroAndNeverStoresNothing)
{
    enterAtRatios(mainDb(), "A2", {1.0, 0.9, 0.8, 0.5, 0.3}, {20, 20, 20, 20, 80, 80});
    // Both forms of a missing mark are tried, null and empty text. The mark in SA2Sub6 was 0
    // before, so making it null must not change any result.
    setColumns(mainDb(), "OriginalMarks", "A2",
               {{"FA1Sub3Total", QVariant()}, {"SA2Sub6", QVariant()}, {"SA1Sub1", ""}});
    ASSERT_EQ(run("9-A").kind, Outcome::Kind::Converted);
    EXPECT_EQ(value("ConvertedMarks", "A2", "FA1Sub3").toDouble(), 0);
    EXPECT_EQ(value("ConvertedMarks", "A2", "SA1Sub1").toDouble(), 0);
    EXPECT_EQ(value("Grades", "A2", "FA1Sub3").toString(), "--");
    // A mark counted as 0 is stored as 0 with the grade "--", so no column of the two result
    // tables may be null for any student of the class-section.
    for (const QVector<QVariantList>& rows : {dump(mainDb(), "ConvertedMarks", "9-A"), dump(mainDb(), "Grades", "9-A")})
        for (const QVariantList& row : rows)
            for (const QVariant& v : row) EXPECT_FALSE(v.isNull());
    // FA1 of slot 3 counts 0: (100 + 90 + 0 + 50 + 30) / 5.
    EXPECT_EQ(value("ConvertedMarks", "A2", "FA1GTotal").toDouble(), 54);
    // SA-2 of slot 6 counts 0: 80 + 72 + 64 + 40 + 24.
    EXPECT_EQ(value("OriginalMarks", "A2", "SA2GTotal").toDouble(), 280);
}

TEST_F(ConversionRun, storesNoValueWhereAComputationIsNotAFiniteNumber)
{
    // Two marks near the largest number overflow the FA-1 sum and every
    // value formed from them.
    setColumns(mainDb(), "OriginalMarks", "A1", {{"FA1Sub1Total", 1e308}, {"FA1Sub2Total", 1e308}});
    // An overflow does not stop the run; the affected columns are stored as null and the others as
    // usual.
    ASSERT_EQ(run("9-A").kind, Outcome::Kind::Converted);
    EXPECT_TRUE(value("OriginalMarks", "A1", "FA1GTotal").isNull());
    EXPECT_TRUE(value("ConvertedMarks", "A1", "FA1Sub1").isNull());
    EXPECT_TRUE(value("ConvertedMarks", "A1", "FA1GTotal").isNull());
    // FA2 does not depend on the FA1 marks and keeps its value, so the overflow stays within what
    // was formed from it.
    EXPECT_FALSE(value("ConvertedMarks", "A1", "FA2Sub1Total").isNull());
    for (const char* table : {"OriginalMarks", "ConvertedMarks", "Grades"})
        for (const QVariantList& row : dump(mainDb(), table, "9-A"))
            for (const QVariant& v : row)
                EXPECT_FALSE(v.typeId() == QMetaType::Double && !std::isfinite(v.toDouble())) << table;
}

TEST_F(ConversionRun, refusesUnusableSettingsBeforeWritingAnything)
{
    ASSERT_EQ(run("9-A").kind, Outcome::Kind::Converted);
    enterMarks(mainDb(), "A1", 40);   // changed marks that a refused run must not convert
    const Snapshot before = snapshot("9-A");
    // A maximum must be a number above 0, so zero, null, a negative number and text are all
    // refused, and the message lists each exam concerned. A subject count of 0.4 is refused too,
    // although it is above 0.
    const struct {
        QVariantMap settings;
        const char* says;
    } cases[] = {
        {{{"FA3MM", 0}}, "FA3"},
        {{{"SA1MM", QVariant()}, {"SA2MM", -5}}, "SA1, SA2"},
        {{{"FA1MM", "twenty"}}, "FA1"},
        {{{"TotalSubjects", 0}}, "number of subjects"},
        {{{"TotalSubjects", 0.4}}, "number of subjects"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        // Puts usable settings back before each case, so that the values broken by the previous
        // case do not linger and only the present one can cause the refusal.
        setClassDetails(mainDb(), "9-A", {{"FA1MM", 20}, {"FA3MM", 20}, {"SA1MM", 80}, {"SA2MM", 80}, {"TotalSubjects", 5}});
        setClassDetails(mainDb(), "9-A", c.settings);
        const Outcome o = run("9-A");
        EXPECT_EQ(o.kind, Outcome::Kind::Refused);
        EXPECT_TRUE(o.message.contains(c.says)) << o.message.toStdString();
        EXPECT_TRUE(o.message.contains("9-A")) << o.message.toStdString();
        // The snapshot was taken after the marks were changed, so it pairs new raw marks with old
        // results. A run that wrote anything before refusing would break that pairing.
        EXPECT_TRUE(before == snapshot("9-A"));
    }
}

TEST_F(ConversionRun, refusesAClassSectionWithoutClassDetails)
{
    addStudent(mainDb(), "11-Z", 1, "Z1", "Zoya");
    const Outcome o = run("11-Z");
    EXPECT_EQ(o.kind, Outcome::Kind::Refused);
    EXPECT_TRUE(o.message.contains("11-Z"));
    // The student exists, so this is a refusal and not the outcome for a class-section without
    // students, and the result column stays null.
    EXPECT_TRUE(value("Grades", "Z1", "Result").isNull());
}

TEST_F(ConversionRun, refusesAStoredMarkThatIsNotANumberNamingTheStudent)
{
    const Snapshot before = snapshot("9-A");
    // In the last student and in the first: the run is refused either way.
    const std::pair<const char*, const char*> cases[] = {{"A10", "Jaya"}, {"A1", "Aman"}};
    for (auto [adm, name] : cases) {
        // The text given to the first student tried is not taken out again. In the second pass
        // both students hold a bad mark, and the message must still name the one just changed.
        setColumns(mainDb(), "OriginalMarks", adm, {{"SA2Sub4", "absent"}});
        const Outcome o = run("9-A");
        EXPECT_EQ(o.kind, Outcome::Kind::Refused);
        EXPECT_TRUE(o.message.contains("SA2Sub4")) << o.message.toStdString();
        EXPECT_TRUE(o.message.contains(name)) << o.message.toStdString();
        const Snapshot after = snapshot("9-A");
        // The raw marks are left out of the comparison, because the test itself changed them after
        // the first snapshot.
        EXPECT_EQ(before.converted, after.converted);
        EXPECT_EQ(before.grades, after.grades);
    }
}

TEST_F(ConversionRun, refusesStudentTablesOutOfStepNamingTheStudent)
{
    ASSERT_EQ(run("9-A").kind, Outcome::Kind::Converted);
    // The marks are changed after a full run, so a run that went ahead despite the mismatch would
    // store different results and be noticed.
    enterMarks(mainDb(), "A1", 40);
    // In the first case Grades still has as many rows as before, so comparing row counts would not
    // find the fault; the students must be matched by admission number. The other two cases are a
    // missing row and a surplus one.
    const struct {
        const char* breakIt;
        const char* mendIt;
        const char* names;
    } cases[] = {
        // another student's row in Grades at Chitra's place
        {"UPDATE Grades SET AdmNo='X9' WHERE AdmNo='A3'", "UPDATE Grades SET AdmNo='A3' WHERE AdmNo='X9'", "Chitra"},
        // Bela has no ConvertedMarks row
        {"UPDATE ConvertedMarks SET ClassSec='9-F' WHERE AdmNo='A2'",
         "UPDATE ConvertedMarks SET ClassSec='9-A' WHERE AdmNo='A2'", "Bela"},
        // a Grades row of a student who is not in OriginalMarks
        {"INSERT INTO Grades (StudentName, ClassSec, AdmNo, Roll) VALUES ('Omar', '9-A', 'A99', 99)",
         "DELETE FROM Grades WHERE AdmNo='A99'", "Omar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names);
        mainDb().exec(c.breakIt);
        // Taken after the tables were broken, because the breaking statement itself changes them.
        const Snapshot before = snapshot("9-A");
        const Outcome o = run("9-A");
        EXPECT_EQ(o.kind, Outcome::Kind::Refused);
        EXPECT_TRUE(o.message.contains(c.names)) << o.message.toStdString();
        EXPECT_TRUE(before == snapshot("9-A"));
        // Mending restores the tables so that the next case has a single fault, and the successful
        // run after the loop proves that the mending was complete.
        mainDb().exec(c.mendIt);
    }
    EXPECT_EQ(run("9-A").kind, Outcome::Kind::Converted);
}

TEST_F(ConversionRun, endsAClassSectionWithoutStudentsWithTheNoStudentMessage)
{
    for (const char* cls : {"9-C", ""}) {
        const Outcome o = run(cls);
        EXPECT_EQ(o.kind, Outcome::Kind::NoStudents);
        // Message and title are compared in full, so a change of wording has to be made here as
        // well.
        EXPECT_EQ(o.message, "No student record found. Please enter name of students in the Student Profile.");
        EXPECT_EQ(o.title, "Information");
    }
}

TEST_F(ConversionRun, rollsBackEverythingWhenAWriteFails)
{
    ASSERT_EQ(run("9-A").kind, Outcome::Kind::Converted);
    // One changed student comes before the failing one in roll order and the other after, so the
    // snapshot would show a rollback that missed the rows already written.
    enterMarks(mainDb(), "A1", 40);
    enterMarks(mainDb(), "A10", 41);
    const Snapshot before = snapshot("9-A");
    // The third student's Grades row cannot be written.
    mainDb().exec("CREATE TRIGGER refuse BEFORE UPDATE ON Grades WHEN OLD.AdmNo = 'A3' "
                  "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    // The trigger stops the grades step at the third student. By then the earlier steps have
    // written their marks for the class-section and two students have their new grades, all of
    // which must be undone.
    try {
        run("9-A");
        // FAIL records the failure and returns from the test instead of throwing, so the catch
        // below does not see it.
        FAIL() << "the run did not fail";
    } catch (const RunFailure& f) {
        EXPECT_EQ(f.heading(), "Update Database : Making Grades.");
        EXPECT_TRUE(f.description().contains("the disk is full")) << f.description().toStdString();
    }
    EXPECT_TRUE(before == snapshot("9-A"));
    // The failed run must also close its transaction; one left open would take in later statements
    // on the same connection.
    EXPECT_FALSE(mainDb().inTransaction());
}

TEST_F(ConversionRun, aStepThatCannotPrepareItsWritesIsReportedUnderItsOwnHeading)
{
    ASSERT_EQ(run("9-A").kind, Outcome::Kind::Converted);
    const Snapshot before = snapshot("9-A");
    // Each case drops a column that one step alone writes, so the heading tells which step failed:
    // the converted marks, the totals, or the grades.
    struct Case {
        const char* table;
        const char* column;
        const char* heading;
    } cases[] = {
        {"ConvertedMarks", "FA1Sub2", "Update Database : Convert Marks"},
        {"ConvertedMarks", "Sub3Term2", "Update Database : Add Total."},
        {"Grades", "EIOPSubUP", "Update Database : Making Grades."},
    };
    for (const Case& c : cases) {
        // The transaction is opened anew in each pass and ends with it, so the next case starts
        // from complete tables. The run therefore also has to work while a transaction is already
        // open.
        db::Transaction undo(mainDb());   // never committed: the column comes back
        mainDb().exec(QString("ALTER TABLE %1 DROP COLUMN %2").arg(c.table, c.column));
        try {
            run("9-A");
            // ADD_FAILURE lets the loop go on to the remaining columns, where FAIL would leave the
            // test at the first one.
            ADD_FAILURE() << c.column;
        } catch (const RunFailure& f) {
            EXPECT_EQ(f.heading(), c.heading) << c.column;
        }
    }
    EXPECT_TRUE(before == snapshot("9-A"));
}

TEST_F(ConversionRun, leavesOtherClassSectionsAsTheyWere)
{
    const Snapshot b = snapshot("9-B");
    // Co-scholastic grades are dumped separately because the run clears upscaling records in that
    // table and must limit this to its own class-section.
    const QVector<QVariantList> coB = dump(mainDb(), "CoScholasticGrades", "9-B");
    ASSERT_EQ(run("9-A").kind, Outcome::Kind::Converted);
    EXPECT_TRUE(b == snapshot("9-B"));
    EXPECT_EQ(coB, dump(mainDb(), "CoScholasticGrades", "9-B"));
}

TEST_F(ConversionRun, undoesTheClassSectionsUpscalingRecords)
{
    // An upscaling recorded earlier no longer holds once the grades are made
    // again; other co-scholastic values and other class-sections stay.
    const QVariantMap upscaled = {{"Upscale", "2"}, {"UpSub1Name", "Maths"}, {"UpSub2Name", "Hindi"}};
    // B1 belongs to 9-B and gets the same records as a control; they must survive the run on 9-A.
    for (const char* adm : {"A1", "A10", "B1"}) setColumns(mainDb(), "CoScholasticGrades", adm, upscaled);
    // These values share a row with the upscaling records, which shows that single columns are
    // cleared and the row is not replaced.
    setColumns(mainDb(), "CoScholasticGrades", "A1", {{"TotalCoScholasticPoints", 60}, {"LS1M1", 7}});
    ASSERT_EQ(run("9-A").kind, Outcome::Kind::Converted);
    for (const char* adm : {"A1", "A10"})
        for (const char* c : {"Upscale", "UpSub1Name", "UpSub2Name"})
            EXPECT_TRUE(value("CoScholasticGrades", adm, c).isNull()) << adm << " " << c;
    EXPECT_EQ(value("CoScholasticGrades", "A1", "TotalCoScholasticPoints").toInt(), 60);
    EXPECT_EQ(value("CoScholasticGrades", "A1", "LS1M1").toInt(), 7);
    EXPECT_EQ(value("CoScholasticGrades", "B1", "UpSub1Name").toString(), "Maths");
}

TEST_F(ConversionRun, reportsEachStepStudentByStudent)
{
    std::vector<std::pair<Stage, int>> seen;
    ASSERT_EQ(run("9-A", [&](const Progress& p) {
                  // The total is the number of students, 4 in 9-A; a report may also carry 0
                  // instead.
                  EXPECT_TRUE(p.total == 0 || p.total == 4);
                  seen.push_back({p.stage, p.done});
              }).kind,
              Outcome::Kind::Converted);
    // Each of the three steps reports 0 when it begins and then once after every student, so the
    // count starts again with each step. With two reports before and one at the end this makes 2 +
    // 3 x 5 + 1 = 18, in this order.
    const std::vector<std::pair<Stage, int>> expected = {
        {Stage::Connecting, 0}, {Stage::Preparing, 0}, {Stage::Step1, 0}, {Stage::Step1, 1}, {Stage::Step1, 2},
        {Stage::Step1, 3},      {Stage::Step1, 4},     {Stage::Step2, 0}, {Stage::Step2, 1}, {Stage::Step2, 2},
        {Stage::Step2, 3},      {Stage::Step2, 4},     {Stage::Step3, 0}, {Stage::Step3, 1}, {Stage::Step3, 2},
        {Stage::Step3, 3},      {Stage::Step3, 4},     {Stage::Completed, 4}};
    EXPECT_EQ(seen, expected);
}

} // namespace
