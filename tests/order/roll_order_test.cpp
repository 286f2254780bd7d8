// One order for every reader and printout of a class-section's students:
// roll number, then admission number, then entry, whatever order they were
// entered in.
#include "coscholastic/self_awareness_printout.h"
#include "db/class_rows.h"
#include "installation_fixture.h"
#include "marks_entry/asl_marks.h"
#include "marks_entry/consolidated_printout.h"
#include "marks_entry/marks_rules.h"
#include "marks_entry/misc_marks.h"
#include "marks_entry/subject_register.h"
#include "office_reader/office_reader.h"
#include "printing/school_particulars.h"
#include "students/student_records.h"
#include "students/student_tables.h"

#include <QTemporaryDir>

namespace {

class RollOrder : public testing_support::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        // Bina (A0, roll 2) is entered before Asha (A1, roll 1); Zoya (Z1)
        // before Anil (A9), both roll 3. A student of 9-B stands between.
        // StudentProfile refuses two equal rolls in a class-section, so there
        // Zoya has roll 4 (the order stays the same).
        const struct {
            const char *name, *cls, *adm;
            int roll;
        } entered[] = {{"Bina", "9-A", "A0", 2}, {"Asha", "9-A", "A1", 1}, {"Bela", "9-B", "B1", 1},
                       {"Zoya", "9-A", "Z1", 3}, {"Anil", "9-A", "A9", 3}};
        for (const auto& s : entered)
            for (const QString& t : students::StudentTables(students::Program::Main)) {
                const int roll = t == "StudentProfile" && QString(s.adm) == "Z1" ? 4 : s.roll;
                mainDb().exec("INSERT INTO " + db::quoteIdent(t) +
                                  " (StudentName, ClassSec, AdmNo, Roll) VALUES (?,?,?,?)",
                              {s.name, s.cls, s.adm, roll});
            }
        mainDb().exec("UPDATE ClassDetails SET Subject1 = 'English', TotalSubjects = 1 WHERE ClassName = '9-A'");
    }
    // The texts of one column of a printout's table, below its heading row.
    QStringList column(const docs::Document& doc, int table, int col)
    {
        const QString path = dir.filePath(QString("d%1.docx").arg(++count));
        EXPECT_TRUE(doc.save(path));
        const office::Document read = office::Document::read(path);
        QStringList out;
        const office::Table& t = read.tables.at(std::size_t(table));
        for (int r = 2; r <= t.rowCount(); ++r) out << t.text(r, col);
        return out;
    }
    const QStringList expected{"Asha", "Bina", "Anil", "Zoya"};
    QTemporaryDir dir;
    int count = 0;
};

TEST_F(RollOrder, EveryReaderAndPrintoutListsAshaBinaThenA9BeforeZ1)
{
    for (const QString& t : students::StudentTables(students::Program::Main)) {
        QStringList names;
        for (const db::ClassRow& r : db::readClassRows(mainDb(), t, "9-A", {}).rows) names << r.text("StudentName");
        EXPECT_EQ(names, expected) << t.toStdString();
    }
    const auto rows = db::readStudentRows(mainDb(), {{"StudentProfile", {}}, {"OriginalMarks", {}}, {"Grades", {}}}, "9-A");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].rows[2].text("AdmNo"), "A9");

    const printing::SchoolParticulars school = printing::readSchoolParticulars(mainDb());
    const marks::ConsolidatedTable consolidated =
        marks::readConsolidatedTable(mainDb(), "9-A", {"Roll", "StudentName"}, {"Roll", "Name"});
    EXPECT_EQ(column(marks::consolidatedMarksDocument(school, "Class 9-A", consolidated), 0, 2), expected);
    EXPECT_EQ(column(marks::misc::printout(school, "9-A", {"A", "B", "C"}, 10, marks::misc::readPrintRows(mainDb(), "9-A")), 0, 2),
              expected);
    EXPECT_EQ(column(marks::asl::printout(school, "9-A", "", marks::asl::readPrintRows(mainDb(), "9-A")), 0, 2), expected);

    QStringList selfAwareness;
    for (const auto& e : coscholastic::selfAwarenessEntries(mainDb(), "9-A")) selfAwareness << e.name;
    EXPECT_EQ(selfAwareness, expected);
    const QString path = dir.filePath("self.docx");
    ASSERT_TRUE(coscholastic::selfAwarenessDocument(school, coscholastic::selfAwarenessEntries(mainDb(), "9-A")).save(path));
    QStringList printed;
    for (const auto& p : office::Document::read(path).paragraphs)
        if (p.text().startsWith("Name: ")) printed << p.text().section("Name: ", 1).section("    Class", 0, 0);
    EXPECT_EQ(printed, expected);

    QStringList register_;
    for (const auto& s : marks::readRegisterInput(mainDb(), "9-A", marks::subjectEntry(1, "English")).students)
        register_ << s.name.toString();
    EXPECT_EQ(register_, expected);

    // The student register's Find lists admission numbers in the same order.
    students::RegisterFilter filter;
    filter.classSec = "9-A";
    EXPECT_EQ(students::findStudents(mainDb(), filter), (QStringList{"A1", "A0", "A9", "Z1"}));
}

} // namespace
