// The upscaling run of one class-section on a real installation: what it
// stores, that it can be repeated, and that it refuses or rolls back without
// changing anything.
#include "conversion/conversion_run.h"
#include "conversion_support.h"
#include "installation_fixture.h"
#include "upscaling/upscaling_run.h"
#include "upscaling_support.h"

#include <QSqlQuery>

using namespace upscaling;
using namespace conversion_testing;
using namespace upscaling_testing;

namespace {

// Runs upscaleClassSection directly against an installation that is rebuilt for each test, then
// reads back the stored columns by table, admission number and column name. The helpers bind the
// shared support functions to mainDb(). Tests about unchanged data take a snapshot, run, and
// compare with a second one, so the snapshot has to come after any preparation the test does
// itself.
class UpscalingRun : public testing_support::InstallationTest {
protected:
    // The base comes first because makeClass10B writes into the database the base provides. Tests
    // that loop over cases also call this by hand, after TearDown, to get a new installation for
    // each case.
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeClass10B(mainDb());
    }
    QVariant value(const QString& table, const QString& admNo, const QString& column)
    {
        // The namespace has to be spelled out: inside the class the plain name finds this
        // three-argument member, which hides the support function of the same name.
        return upscaling_testing::value(mainDb(), table, admNo, column);
    }
    // The family is a column name with %1 in place of the slot number, such as "Sub%1GPUP". The
    // list comes back in slot order, so index 0 is slot 1 and indexes 5 and 6 are the slots this
    // class does not use.
    QStringList grades(const QString& admNo, const char* family)
    {
        return upscaling_testing::grades(mainDb(), admNo, family);
    }
    Snapshot snapshot() { return upscaling_testing::snapshot(mainDb()); }
};

} // namespace

// Each of the three students takes a different path: Aman has two subjects raised, Bela has one
// raised and one failed, and Chitra has none raised. What is stored is spread over
// CoScholasticGrades, Grades and the work table Upscale, so all three are read.
TEST_F(UpscalingRun, storesAllowancesCheckChoicesAndUpscaledGrades)
{
    const Outcome o = upscaleClassSection(mainDb(), "10-B");
    ASSERT_EQ(o.kind, Outcome::Kind::Upscaled) << o.message.toStdString();
    ASSERT_EQ(o.students.size(), 3u);

    // Aman: D (Maths) and C2 (English) raised.
    EXPECT_EQ(value("CoScholasticGrades", "B1", "Upscale").toString(), "2");
    EXPECT_EQ(value("CoScholasticGrades", "B1", "UpSub1Name").toString(), "Maths");
    EXPECT_EQ(value("CoScholasticGrades", "B1", "UpSub2Name").toString(), "English");
    // Maths (4) and English (5) are Aman's lowest points. Each goes up one step and gets a star, D
    // to C2* and C2 to C1*, while the other three grades are copied as they are.
    EXPECT_EQ(grades("B1", "Sub%1OverallUP").mid(0, 5), QStringList({"C1*", "A2", "C2*", "A1", "B1"}));
    EXPECT_EQ(grades("B1", "Sub%1GPUP").mid(0, 5), QStringList({"6", "9", "5", "10", "8"}));
    // The plain grades must stay as converted, because the next run starts from them again.
    EXPECT_EQ(grades("B1", "Sub%1Overall").mid(0, 5), QStringList({"C2", "A2", "D", "A1", "B1"}));
    // The mean of the upscaled points: 6 + 9 + 5 + 10 + 8 = 38, and 38 / 5 = 7.6. The plain points
    // give 36 / 5 = 7.2.
    EXPECT_EQ(value("Grades", "B1", "CGPAUP").toDouble(), 7.6);
    EXPECT_EQ(value("Grades", "B1", "OverallGTotalUP").toString(), "B1");
    EXPECT_EQ(value("Grades", "B1", "Result").toString(), "Qualified and Promoted");
    EXPECT_EQ(value("Grades", "B1", "ResultUP").toString(), "Qualified");
    EXPECT_EQ(value("Grades", "B1", "EIOPSubUP").toString(), "--");

    // Bela: Hindi failed in both columns and never chosen; B2 (Maths, then
    // Social by marks) raised once.
    EXPECT_EQ(value("CoScholasticGrades", "B2", "Upscale").toString(), "1");
    // A failed summative check rewrites the plain columns too, to E2 with point 0. Only the
    // upscaled column carries the "@".
    EXPECT_EQ(grades("B2", "Sub%1Overall")[1], "E2");
    EXPECT_EQ(grades("B2", "Sub%1GP")[1], "0");
    EXPECT_EQ(grades("B2", "Sub%1OverallUP")[1], "E2@");
    EXPECT_EQ(grades("B2", "Sub%1GPUP")[1], "0");
    // Maths and Social share the same grade, so only their marks decide between them. Either name
    // is accepted here; the order of the ranking keys has a test of its own further down.
    const QString raised = value("CoScholasticGrades", "B2", "UpSub1Name").toString();
    EXPECT_TRUE(raised == "Maths" || raised == "Social") << raised.toStdString();
    EXPECT_EQ(value("CoScholasticGrades", "B2", "UpSub2Name").toString(), "");
    EXPECT_EQ(value("Grades", "B2", "Result").toString(), "Promoted Under CCE");
    EXPECT_EQ(value("Grades", "B2", "ResultUP").toString(), "EIOP");
    EXPECT_EQ(value("Grades", "B2", "EIOPSub").toString(), "Hindi");
    EXPECT_EQ(value("Grades", "B2", "EIOPSubUP").toString(), "Hindi");
    // Slots 6 and 7 are not in use: never failed.
    EXPECT_EQ(grades("B2", "Sub%1OverallUP").mid(5), grades("B2", "Sub%1Overall").mid(5));
    EXPECT_NE(grades("B2", "Sub%1OverallUP")[5], "E2@");

    // Chitra: an empty total gives "0" and nothing is raised.
    EXPECT_EQ(value("CoScholasticGrades", "B3", "Upscale").toString(), "0");
    EXPECT_EQ(value("CoScholasticGrades", "B3", "UpSub1Name").toString(), "");
    // With nothing chosen the upscaled columns are still filled, with the plain grades. Five times
    // C1 is five times 6 points, hence the 6 below.
    EXPECT_EQ(grades("B3", "Sub%1OverallUP").mid(0, 5), QStringList({"C1", "C1", "C1", "C1", "C1"}));
    EXPECT_EQ(value("Grades", "B3", "CGPAUP").toDouble(), 6);

    // The work table holds the first student's subjects in slot order.
    QSqlQuery q = mainDb().exec("SELECT SNo, SubjectName, OriginalGP, Spare FROM Upscale ORDER BY SNo");
    // The points are those from before the raise, English 5 and Maths 4, not the 6 and 5 stored as
    // upscaled. The brackets around the last value make an empty one visible.
    QStringList work;
    while (q.next())
        work << QString("%1 %2 %3 [%4]").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                               q.value(3).toString());
    EXPECT_EQ(work, QStringList({"1 English 5 []", "2 Hindi 9 []", "3 Maths 4 []", "4 Science 10 []",
                                 "5 Social 8 []"}));
}

// This holds only if a run starts from the plain grades. Starting from the upscaled ones, the
// second run would find Aman's Maths at C2* instead of D and arrive at other results.
TEST_F(UpscalingRun, aSecondRunGivesIdenticalTables)
{
    ASSERT_EQ(upscaleClassSection(mainDb(), "10-B").kind, Outcome::Kind::Upscaled);
    const Snapshot first = snapshot();
    ASSERT_EQ(upscaleClassSection(mainDb(), "10-B").kind, Outcome::Kind::Upscaled);
    EXPECT_TRUE(first == snapshot());
}

TEST_F(UpscalingRun, aRunAfterTheTotalsFellKeepsNoGradeAnEarlierRunRaised)
{
    ASSERT_EQ(upscaleClassSection(mainDb(), "10-B").kind, Outcome::Kind::Upscaled);
    // A total of 12 lies in the lowest band, whose allowance is 0. The first run has already
    // stored C1* and C2* for this student, so the second must overwrite them and clear both names.
    setColumns(mainDb(), "CoScholasticGrades", "B1", {{"TotalCoScholasticPoints", 12}});
    ASSERT_EQ(upscaleClassSection(mainDb(), "10-B").kind, Outcome::Kind::Upscaled);
    EXPECT_EQ(value("CoScholasticGrades", "B1", "Upscale").toString(), "0");
    EXPECT_EQ(value("CoScholasticGrades", "B1", "UpSub1Name").toString(), "");
    EXPECT_EQ(grades("B1", "Sub%1OverallUP"), grades("B1", "Sub%1Overall"));
    EXPECT_EQ(grades("B1", "Sub%1GPUP"), grades("B1", "Sub%1GP"));
    // Back to the plain points: 5 + 9 + 4 + 10 + 8 = 36, and 36 / 5 = 7.2.
    EXPECT_EQ(value("Grades", "B1", "CGPAUP").toDouble(), 7.2);
}

TEST_F(UpscalingRun, refusesBeforeWritingAnythingNamingWhatIsWrong)
{
    // Each case damages one thing in an otherwise good class-section and lists fragments the
    // message must contain, so the user can tell which student, table or setting to look at. The
    // first case adds a student because a class-section without any has a different outcome.
    const struct {
        const char* what;
        std::function<void(db::Database&)> spoil;
        const char* cls;
        QStringList named;
    } cases[] = {
        {"no class details", [](db::Database& d) { addStudent(d, "10-Z", 1, "Z1", "Zoya"); }, "10-Z", {"10-Z"}},
        {"subjects not a number",
         [](db::Database& d) { setClassDetails(d, "10-B", {{"TotalSubjects", "five"}}); }, "10-B", {"10-B", "0 to 7"}},
        {"eight subjects", [](db::Database& d) { setClassDetails(d, "10-B", {{"TotalSubjects", 8}}); }, "10-B",
         {"0 to 7"}},
        {"half a subject", [](db::Database& d) { setClassDetails(d, "10-B", {{"TotalSubjects", 4.5}}); }, "10-B",
         {"0 to 7"}},
        {"not converted",
         [](db::Database& d) {
             // Two ways of not being converted: Dev is added without a conversion, and Bela lacks
             // a single grade point. Both must be named, so the check may not stop at the first
             // student it finds.
             addStudent(d, "10-B", 4, "B4", "Dev");
             setColumns(d, "Grades", "B2", {{"Sub3GP", QVariant()}});
         },
         "10-B", {"Dev (Adm. No. B4)", "Bela (Adm. No. B2)", "not converted"}},
        {"total above 65",
         [](db::Database& d) { setColumns(d, "CoScholasticGrades", "B3", {{"TotalCoScholasticPoints", 70}}); },
         "10-B", {"Chitra (Adm. No. B3)", "no band"}},
        {"tables out of step",
         [](db::Database& d) { setColumns(d, "Grades", "B2", {{"AdmNo", "X9"}}); }, "10-B",
         {"Bela (Adm. No. B2)", "X9", "Grades"}},
        {"missing row",
         [](db::Database& d) { d.exec("DELETE FROM ConvertedMarks WHERE AdmNo='B3'"); }, "10-B",
         {"Chitra (Adm. No. B3)", "ConvertedMarks"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once before the body, so the old installation is
        // taken down first. Without this the damage of one case would still be there in the next.
        TearDown();
        SetUp();
        c.spoil(mainDb());
        // Taken after the damage, so that the comparison shows only what the run itself changed.
        const Snapshot before = snapshot();
        const Outcome o = upscaleClassSection(mainDb(), c.cls);
        EXPECT_EQ(o.kind, Outcome::Kind::Refused);
        for (const QString& n : c.named) EXPECT_TRUE(o.message.contains(n)) << o.message.toStdString();
        EXPECT_TRUE(before == snapshot());
        // A refusal must not leave a transaction open, or later writes on this connection would
        // silently become part of it.
        EXPECT_FALSE(mainDb().inTransaction());
    }
}

TEST_F(UpscalingRun, aFailedWriteOfTheLastStudentKeepsNothing)
{
    const Snapshot before = snapshot();
    // The trigger lets the other students through and stops the update of B3. RAISE(ABORT) undoes
    // only the failing statement and leaves the transaction open, so the run has to roll back what
    // it wrote before that point.
    mainDb().exec("CREATE TRIGGER refuse BEFORE UPDATE OF CGPAUP ON Grades WHEN OLD.AdmNo = 'B3' "
                  "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    try {
        upscaleClassSection(mainDb(), "10-B");
        // Reached only when nothing was thrown. FAIL records the failure and returns from the
        // test, so the checks after the try block are skipped.
        FAIL() << "the run did not fail";
    } catch (const RunFailure& f) {
        EXPECT_EQ(f.heading(), "Upscaling : Writing New Grades");
        EXPECT_TRUE(f.description().contains("the disk is full")) << f.description().toStdString();
    }
    EXPECT_TRUE(before == snapshot());
    EXPECT_FALSE(mainDb().inTransaction());
}

TEST_F(UpscalingRun, aClassSectionWithoutStudentsChangesNothing)
{
    // An empty class-section is an outcome of its own, neither a refusal nor an exception. An
    // empty class name ends the same way.
    const Outcome o = upscaleClassSection(mainDb(), "10-C");
    EXPECT_EQ(o.kind, Outcome::Kind::NoStudents);
    EXPECT_EQ(o.message, "No student record found for the Class : 10-C");
    EXPECT_EQ(upscaleClassSection(mainDb(), "").kind, Outcome::Kind::NoStudents);
}

// Aman (B1, first in roll order) with one subject to raise and English and
// Social both graded B1 (the rest A1), under marks that differ only where a
// case says: the key under test decides between them. Equal in every key,
// slot order keeps English first; so every case but the tie and the
// summative-before-formative one expects Social, which a key read wrongly
// (or skipped) turns back into English.
TEST_F(UpscalingRun, theRankingKeysDecideOneByOneInTheirOrder)
{
    // The three marks of one subject, stored below as the Overall, SATotal and FATotal columns of
    // its slot.
    struct Marks {
        double overall, summative, formative;
    };
    // In the noise cases a comparison of the raw numbers would choose English. Rounded to one
    // decimal, 60.09999999999999 becomes 60.1 and ties with English, and the formative mark 70.2
    // against 70.1 then decides for Social.
    const struct {
        const char* what;
        const char* englishGrade;
        const char* socialGrade;
        Marks english, social;
        const char* raised;
    } cases[] = {
        {"the lower grade point first", "B1", "B2", {62.4, 60.1, 70.1}, {62.4, 60.1, 70.1}, "Social"},
        {"then the higher overall mark", "B1", "B1", {62.3, 60.1, 70.1}, {62.4, 60.1, 70.1}, "Social"},
        {"then the higher summative mark", "B1", "B1", {62.4, 60.1, 70.1}, {62.4, 60.2, 70.1}, "Social"},
        {"then the higher formative mark", "B1", "B1", {62.4, 60.1, 70.1}, {62.4, 60.1, 70.2}, "Social"},
        {"the summative mark before the formative", "B1", "B1", {62.4, 60.2, 70.1}, {62.4, 60.1, 70.2}, "English"},
        // Both show 62.4: binary noise does not decide, the summative mark does.
        {"overall marks equal at one decimal", "B1", "B1", {62.4, 60.1, 70.1}, {62.39999999999999, 60.2, 70.1},
         "Social"},
        {"summative marks equal at one decimal", "B1", "B1", {62.4, 60.1, 70.1}, {62.4, 60.09999999999999, 70.2},
         "Social"},
        {"equal in all four keys: slot order", "B1", "B1", {62.4, 60.1, 70.1}, {62.4, 60.1, 70.1}, "English"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // A1 cannot be raised, so slots 2 to 4 are out of the choice and only English and Social
        // compete.
        setGrades(mainDb(), "B1", {c.englishGrade, "A1", "A1", "A1", c.socialGrade});
        // 45 lies in the band from 40 to 52, which allows one subject. UpSub1Name therefore names
        // whichever of the two ranked first.
        setColumns(mainDb(), "CoScholasticGrades", "B1", {{"TotalCoScholasticPoints", 45}});
        setColumns(mainDb(), "ConvertedMarks", "B1",
                   {{"Sub1Overall", c.english.overall}, {"Sub1SATotal", c.english.summative},
                    {"Sub1FATotal", c.english.formative}, {"Sub5Overall", c.social.overall},
                    {"Sub5SATotal", c.social.summative}, {"Sub5FATotal", c.social.formative}});
        const Outcome o = upscaleClassSection(mainDb(), "10-B");
        ASSERT_EQ(o.kind, Outcome::Kind::Upscaled) << o.message.toStdString();
        EXPECT_EQ(value("CoScholasticGrades", "B1", "UpSub1Name").toString(), c.raised);
        // Only the chosen subject's grade is raised.
        const QStringList up = grades("B1", "Sub%1OverallUP");
        // The star marks a raised grade, so exactly one of slots 1 and 5 must end with it. This
        // catches a run that stores the right name but raises the wrong slot.
        const bool english = QString(c.raised) == "English";
        EXPECT_EQ(up[0].endsWith('*'), english) << up[0].toStdString();
        EXPECT_EQ(up[4].endsWith('*'), !english) << up[4].toStdString();
    }
}

// Every column of the work table, from a student whose five subjects differ
// in every value; the marks need rounding to their one decimal.
TEST_F(UpscalingRun, theWorkTableHoldsEachSubjectsOwnValuesWithOneDecimal)
{
    // Most marks sit halfway between two decimals and show rounding half to even: 71.25 gives 71.2
    // and 72.35 gives 72.4. 28.749999999999996 counts as 28.75 and gives 28.8, where rounding the
    // raw number would give 28.7.
    setColumns(mainDb(), "ConvertedMarks", "B1",
               {{"Sub1Overall", 71.25}, {"Sub1SATotal", 72.35}, {"Sub1FATotal", 73.45},
                {"Sub2Overall", 81.04}, {"Sub2SATotal", 82.06}, {"Sub2FATotal", 83.5},
                {"Sub3Overall", 28.749999999999996}, {"Sub3SATotal", 41}, {"Sub3FATotal", 42.15},
                {"Sub4Overall", 91.9}, {"Sub4SATotal", 92.95}, {"Sub4FATotal", 93.85},
                {"Sub5Overall", 62.39999999999999}, {"Sub5SATotal", 64.65}, {"Sub5FATotal", 66.75}});
    ASSERT_EQ(upscaleClassSection(mainDb(), "10-B").kind, Outcome::Kind::Upscaled);
    QSqlQuery q = mainDb().exec("SELECT * FROM Upscale ORDER BY SNo");
    QStringList work;
    while (q.next()) {
        QStringList row;
        // Columns are read by position in table order. A null is written out as NULL, so the blank
        // fourth value in the expected rows proves that empty text is stored there.
        for (int i = 0; i < 7; ++i) row << (q.value(i).isNull() ? "NULL" : q.value(i).toString());
        work << row.join(" | ");
    }
    EXPECT_EQ(work, QStringList({"1 | English | 5 |  | 71.2 | 72.4 | 73.4",
                                 "2 | Hindi | 9 |  | 81 | 82.1 | 83.5",
                                 "3 | Maths | 4 |  | 28.8 | 41 | 42.2",
                                 "4 | Science | 10 |  | 91.9 | 93 | 93.8",
                                 "5 | Social | 8 |  | 62.4 | 64.6 | 66.8"}));
    // The numbers themselves are the one-decimal ones, not text that looks so.
    EXPECT_EQ(mainDb().scalar("SELECT OverallMarks FROM Upscale WHERE SNo = 5").toDouble(), 62.4);
}

TEST_F(UpscalingRun, aNameNotChosenIsStoredAsEmptyText)
{
    ASSERT_EQ(upscaleClassSection(mainDb(), "10-B").kind, Outcome::Kind::Upscaled);
    // Bela: one subject chosen; Chitra: none.
    for (const auto& [admNo, column] : {std::pair{"B2", "UpSub2Name"}, {"B3", "UpSub1Name"}, {"B3", "UpSub2Name"}}) {
        SCOPED_TRACE(std::string(admNo) + " " + column);
        const QVariant v = value("CoScholasticGrades", admNo, column);
        EXPECT_FALSE(v.isNull());
        EXPECT_EQ(v.toString(), "");
        // SQLite itself is asked for the type of the stored value, which tells empty text from
        // null whatever the driver makes of it. A column name cannot be a bound parameter, so it
        // is put into the statement; the admission number is bound.
        EXPECT_EQ(mainDb().scalar(QString("SELECT typeof(%1) FROM CoScholasticGrades WHERE AdmNo = ?").arg(column),
                                  {admNo}).toString(),
                  "text");
    }
}

TEST_F(UpscalingRun, aClassSectionOfAnotherClassIsRefusedWithTheScreensWords)
{
    for (const char* cls : {"8-A", "6-A"}) {
        SCOPED_TRACE(cls);
        // Everything else an upscaling needs is provided: settings, a student, marks, a conversion
        // and a total of 60, which would allow two subjects. The class number is then the only
        // ground left for a refusal.
        setClassDetails(mainDb(), cls,
                        {{"Subject1", "English"}, {"Subject2", "Hindi"}, {"Subject3", "Maths"}, {"Subject4", "Science"},
                         {"Subject5", "Social"}, {"TotalSubjects", 5}});
        addStudent(mainDb(), cls, 1, QString(cls) + "1", "Dev");
        enterMarks(mainDb(), QString(cls) + "1", 4);
        ASSERT_EQ(conversion::convertClassSection(mainDb(), cls).kind, conversion::Outcome::Kind::Converted);
        setColumns(mainDb(), "CoScholasticGrades", QString(cls) + "1", {{"TotalCoScholasticPoints", 60}});
        // The class is passed along so that the snapshot covers the class-section under test and
        // not 10-B.
        const Snapshot before = upscaling_testing::snapshot(mainDb(), cls);
        const Outcome o = upscaleClassSection(mainDb(), cls);
        EXPECT_EQ(o.kind, Outcome::Kind::Refused);
        EXPECT_EQ(o.message, QString("Grades are upscaled in classes 9 and 10 only. %1 is not a class-section of class "
                                     "9 or 10.")
                                 .arg(cls));
        EXPECT_EQ(o.title, "Information");
        EXPECT_TRUE(before == upscaling_testing::snapshot(mainDb(), cls));
        EXPECT_TRUE(value("CoScholasticGrades", QString(cls) + "1", "Upscale").isNull());
    }
}
