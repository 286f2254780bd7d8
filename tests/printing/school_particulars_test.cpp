// Reading the school's particulars for a printout.
#include "db/schema.h"
#include "printing/school_particulars.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace printing;

namespace {

class SchoolParticularsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        database = std::make_unique<db::Database>(dir.filePath("t.db"), true);
        db::TableDef school{"SchoolInfo", {}, {}};
        for (const QString& c : particularColumns()) school.columns.push_back(db::text(c));
        db::createTable(*database, school);
    }
    void fill()
    {
        QStringList cols = particularColumns(), marks;
        QVariantList values;
        for (const QString& c : cols) {
            marks << "?";
            values << c + " value";
        }
        database->exec("INSERT INTO SchoolInfo (" + cols.join(",") + ") VALUES (" + marks.join(",") + ")", values);
    }
    QTemporaryDir dir;
    std::unique_ptr<db::Database> database;
};

TEST_F(SchoolParticularsTest, EachProgramReadsItsColumnsAsStoredNow)
{
    fill();
    const SchoolParticulars main = readSchoolParticulars(*database);
    EXPECT_EQ(main.SchoolName, "SchoolName value");
    EXPECT_EQ(main.SessionY, "SessionY value");
    EXPECT_EQ(main.AffiliationNo, "AffiliationNo value");
    EXPECT_EQ(main.Phone, "");   // not one of the main program's particulars
    const SchoolParticulars pre = readSchoolParticulars(*database, prePrimaryRead());
    EXPECT_EQ(pre.Phone, "Phone value");
    EXPECT_EQ(pre.SessionY, "");
    // As stored now: an edit shows at the next read.
    database->exec("UPDATE SchoolInfo SET SchoolName = 'Renamed'");
    EXPECT_EQ(readSchoolParticulars(*database).SchoolName, "Renamed");
}

TEST_F(SchoolParticularsTest, AMissingValueIsFatalOrEmptyAsTheProgramSays)
{
    fill();
    database->exec("UPDATE SchoolInfo SET Principal = NULL");
    try {
        readSchoolParticulars(*database, mainProgramRead());
        ADD_FAILURE() << "a missing value read";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.description(), "The SchoolInfo row holds no value in Principal.");
    }
    const SchoolParticulars senior = readSchoolParticulars(*database, seniorSecondaryRead());
    EXPECT_EQ(senior.Principal, "");
    EXPECT_EQ(senior.SchoolName, "SchoolName value");
    // The pre-primary program does not read the principal.
    EXPECT_NO_THROW(readSchoolParticulars(*database, prePrimaryRead()));
}

// A column missing fails where a missing value does; where a missing value
// reads as empty, so does a missing column, and the others are still read.
TEST_F(SchoolParticularsTest, NoRowOrAMissingColumnFails)
{
    EXPECT_THROW(readSchoolParticulars(*database), db::Error);   // no row
    fill();
    EXPECT_THROW(readSchoolParticulars(*database, {{"Nickname"}, NullRule::Empty}), db::Error);
    database->exec("ALTER TABLE SchoolInfo DROP COLUMN Email");
    EXPECT_THROW(readSchoolParticulars(*database, mainProgramRead()), db::Error);
    const SchoolParticulars senior = readSchoolParticulars(*database, seniorSecondaryRead());
    EXPECT_EQ(senior.Email, "");
    EXPECT_EQ(senior.SchoolName, "SchoolName value");
    EXPECT_EQ(senior.SessionY, "SessionY value");
}

} // namespace
