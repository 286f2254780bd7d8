// The indicator catalogue: which column and table each grade box of each
// grading screen stands for, and the six tables as installed.
#include "db/installation.h"
#include "installation_fixture.h"
#include "primary_entry/indicator_catalogue.h"
#include "students/student_records.h"

#include <QSet>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace primary;

namespace {

// Checks the catalogue first as plain lookups, then against the tables in both databases. A lookup
// goes from an area and box number through gradeCell to an assessment, row, table and column, and
// back through gradeBox to the number it began with. The last test adds one student to each
// database and reads the student's row from the six tables. In a BoxCase the area and box go in,
// and the remaining fields are compared letter for letter with what comes out.
struct BoxCase {
    Area area;
    int box;
    const char* label;   // the row's label on the screen
    const char* group;   // its group heading
    const char* heading; // the assessment's column head
    const char* table;
    const char* column;
};

// The numbers fit thirteen to an assessment: 71 is 5 × 13 + 6, row 6 of the sixth, SA-2 in
// PrimaryEva6. Labels must be spelt as the catalogue spells them, so a change there needs the same
// change here.
const BoxCase kBoxes[] = {
    {Area::Hindi, 71, "Grammer", "Writing Skills", "SA-2", "PrimaryEva6", "HinWSGrammer"},
    {Area::Hindi, 12, "Extra Reading", "", "FA-1", "PrimaryEva1", "HinExtraReading"},
    {Area::Hindi, 50, "Comprehension", "Listening Skills", "FA-3", "PrimaryEva4", "HinLSComprehension"},
    {Area::Hindi, 42, "Comprehension", "Reading Skills", "FA-3", "PrimaryEva4", "HinRSComprehension"},
    {Area::English, 78, "Activity / Project", "", "SA-2", "PrimaryEva6", "EngActProj"},
    {Area::English, 5, "Handwriting", "Writing Skills", "FA-1", "PrimaryEva1", "EngWSHandwriting"},
    {Area::Mathematics, 42, "Tables", "Aspects", "FA-3", "PrimaryEva4", "MathASTables"},
    {Area::Mathematics, 70, "Written Work", "Aspects", "SA-2", "PrimaryEva6", "MathASWrittenWork"},
    {Area::EvsComputer, 46, "Skills", "Computer", "FA-3", "PrimaryEva4", "CompASkill"},
    {Area::EvsComputer, 68, "Scientific Skill", "E V S", "SA-2", "PrimaryEva6", "EVSSScientificSkills"},
    {Area::EvsComputer, 1, "Envi. Sensitity", "E V S", "FA-1", "PrimaryEva1", "EVSESEnvSensitivity"},
    {Area::Cca, 61, "Rhythm", "Music / Dance", "FA-4", "PrimaryEva5", "CCAMDRhythm"},
    {Area::Cca, 30, "Talent", "Games", "SA-1", "PrimaryEva3", "CCAGTalent"},
    {Area::Cca, 5, "Interest", "Art / Craft", "FA-1", "PrimaryEva1", "CCAACInterest"},
    {Area::Cca, 8, "Interest", "Music / Dance", "FA-1", "PrimaryEva1", "CCAMDInterest"},
    {Area::Cca, 15, "Discipliine", "Games", "FA-2", "PrimaryEva2", "CCAGDiscipline"},
    {Area::Personality, 74, "Self Control", "", "SA-2", "PrimaryEva6", "PSPSTSelfControl"},
    {Area::Personality, 27, "Courteousness", "", "SA-1", "PrimaryEva3", "PSPSTCourteousness"},
};

} // namespace

TEST(IndicatorCatalogue, eachGradeBoxStandsForItsRowsColumnInItsAssessmentsTable)
{
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(c.column);
        const auto cell = gradeCell(c.area, c.box);
        // Must stop the test on failure, because the lines below dereference the cell.
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->table, c.table);
        EXPECT_EQ(cell->column, c.column);
        EXPECT_EQ(assessmentHeading(cell->assessment), c.heading);
        // Rows count from 1 but the list from 0.
        const Indicator& row = indicators(c.area)[cell->row - 1];
        EXPECT_EQ(row.label, c.label);
        EXPECT_EQ(row.group, c.group);
        // gradeBox takes no area, so one numbering serves the screens alike: 42 is Reading Skills
        // in Hindi and Tables in Mathematics.
        EXPECT_EQ(gradeBox(cell->assessment, cell->row), c.box);
    }
}

TEST(IndicatorCatalogue, screensHaveTheirBoxesAndNoneInTheGapsOfTheirBlocks)
{
    // Mathematics has 30 boxes, five rows in six assessments. Its first block uses 1 to 5, so 6
    // and 13 lie in the gap, and 19 is the same gap one block on (13 + 6).
    const struct {
        Area area;
        int boxes;
        std::vector<int> absent;
    } cases[] = {
        {Area::English, 78, {0, 79}},
        {Area::Hindi, 78, {0, 79}},
        {Area::Mathematics, 30, {6, 13, 19, 45, 52, 65, 71, 78}},
        {Area::EvsComputer, 48, {9, 13, 22, 48, 52, 61, 74}},
        {Area::Cca, 60, {11, 12, 13, 24, 76, 78}},
        {Area::Personality, 54, {10, 13, 23, 36, 49, 62, 75}},
    };
    for (const auto& c : cases) {
        const std::vector<int> boxes = gradeBoxes(c.area);
        EXPECT_EQ(int(boxes.size()), c.boxes);
        EXPECT_TRUE(std::is_sorted(boxes.begin(), boxes.end()));
        for (int b : boxes) EXPECT_TRUE(gradeCell(c.area, b)) << b;
        for (int b : c.absent) EXPECT_FALSE(gradeCell(c.area, b)) << b;
    }
}

TEST(IndicatorCatalogue, holdsFiftyEightDistinctColumns)
{
    const QStringList all = allIndicatorColumns();
    // The box counts above, divided by six assessments, give the rows per screen: 13 + 13 + 5 + 8
    // + 10 + 9 = 58.
    EXPECT_EQ(all.size(), 58);
    QSet<QString> lower;
    // The database ignores case in column names, so two names differing only in case would clash;
    // folded, they would leave the set smaller than 58.
    for (const QString& c : all) lower.insert(c.toLower());
    EXPECT_EQ(lower.size(), 58);
}

class IndicatorTablesTest : public testing_support::InstallationTest {};

TEST_F(IndicatorTablesTest, bothDatabasesHoldTheSixTablesAndANewStudentsGradesAreEmptyText)
{
    // Declared outside the loop because the array below keeps a pointer to it.
    db::Database prePrimary(db::Installation::databasePath(db::DatabaseFile::PrePrimary));
    const struct {
        db::Database* d;
        students::Program program;
    } databases[] = {{&mainDb(), students::Program::Main}, {&prePrimary, students::Program::PrePrimary}};
    for (const auto& x : databases) {
        students::addStudent(*x.d, x.program, {"Asha", "3-A", "A1", 1});
        for (int k = 1; k <= kAssessments; ++k) {
            const QString table = assessmentTable(k);
            SCOPED_TRACE(table.toStdString());
            const QStringList columns = x.d->columns(table);
            // Four identity columns, 58 indicators and the general remarks make 63. With the name
            // checks below, the exact count also rules out extra columns.
            EXPECT_EQ(columns.size(), 4 + 58 + 1);
            for (const QString& c : identityColumns() + allIndicatorColumns() + QStringList{kGeneralRemarks})
                EXPECT_TRUE(columns.contains(c)) << c.toStdString();
            QSqlQuery q = x.d->exec("SELECT * FROM " + table + " WHERE AdmNo = 'A1'");
            ASSERT_TRUE(q.next());
            for (const QString& c : allIndicatorColumns() + QStringList{kGeneralRemarks}) {
                const QVariant v = q.value(c);
                // Tested apart from the text, since a null QVariant also converts to an empty
                // string and would pass the next check.
                EXPECT_FALSE(v.isNull()) << c.toStdString();
                EXPECT_EQ(v.toString(), "") << c.toStdString();
            }
        }
        // The grade slips spell two columns with a capital W; the database
        // finds them all the same.
        EXPECT_EQ(x.d->scalar("SELECT EngWSHandWriting || HinWSHandWriting FROM PrimaryEva2 WHERE AdmNo = 'A1'")
                      .toString(),
                  "");
    }
}
