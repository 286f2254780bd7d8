/*
 * Names the per-student tables of classes 11 and 12, builds their definitions, and refuses a shown
 * row that now belongs to someone else. studentTables is the source of the names, for the schema
 * here as for the register's queries. Each definition starts from the same identity columns and a
 * unique index on the admission number, then adds its own columns.
 */
#include "senior_students/senior_tables.h"

#include "db/database.h"

namespace senior {

// Any level other than 12 is taken as 11, so 12 gives StudentProfile12 and 10 gives
// StudentProfile11.
StudentTables studentTables(int classLevel)
{
    const QString c = QString::number(classLevel == 12 ? 12 : 11);
    return {"StudentProfile" + c, "OriginalMarks" + c, "WeightageMarks" + c};
}

// `notDone` lands between a semicolon and a full stop, so pass a clause without a capital or end
// mark.
QString shownStudentGone(const QString& notDone)
{
    return "The student shown is no longer stored (it was deleted or changed in another window); " + notDone +
           ". Click Go to load the students again.";
}

ShownStudentGone::ShownStudentGone(const QString& notDone) : db::Refusal(shownStudentGone(notDone)) {}

// The missing row is tested first, so the value is read only when there is one. Stored "a12"
// matches shown "A12".
void checkShownStudent(const std::optional<QString>& storedAdmNo, const QString& shownAdmNo)
{
    if (!storedAdmNo || storedAdmNo->compare(shownAdmNo, Qt::CaseInsensitive) != 0) throw ShownStudentGone();
}

namespace {

// Keep names and order in step with kIdentityColumns. RollNo is numeric so that 2 sorts before 10.
std::vector<db::Column> identity()
{
    return {db::text("AdmNo"), db::text("StudentName"), db::text("ClassNo"), db::text("ClassStream"),
            db::number("RollNo"), db::text("ClassName")};
}

// Index names share one namespace in an SQLite database, so the table name goes in front:
// StudentProfile11_AdmNo.
QString uniqueAdmNo(const QString& table)
{
    return QString("CREATE UNIQUE INDEX %1 ON %2 (AdmNo)")
        .arg(db::quoteIdent(table + "_AdmNo"), db::quoteIdent(table));
}

db::TableDef profile(const QString& name)
{
    db::TableDef t{name, identity(), {uniqueAdmNo(name)}};
    for (int s = 1; s <= 6; ++s) t.columns.push_back(db::text(QString("Subject%1").arg(s)));
    t.columns.push_back(db::integer("TotalMainSubjects"));
    for (const char* c : {"MotherName", "FatherName", "Gender", "DOB", "House", "Community", "Religion", "AADHAR",
                          "CBSERegNo", "Email", "Mobile", "Address"})
        t.columns.push_back(db::text(c));
    // Gives six columns, Term1Meetings to Term2AttendancePercent.
    for (int term = 1; term <= 2; ++term)
        for (const char* c : {"Meetings", "Attendance", "AttendancePercent"})
            t.columns.push_back(db::number(QString("Term%1%2").arg(term).arg(c)));
    t.columns.push_back(db::integer("TotalMiscSubjects", 0));
    for (int m = 1; m <= 3; ++m) t.columns.push_back(db::text(QString("MiscSubName%1").arg(m)));
    for (int m = 1; m <= 3; ++m)
        for (const char* c : {"T1", "T2", "Total"}) t.columns.push_back(db::number(QString("MiscSub%1%2").arg(m).arg(c)));
    return t;
}

// These twelve columns are the ones perStudentColumns and the class 12 import fill; a renamed
// column must change there too.
db::TableDef perStudent(const QString& name)
{
    db::TableDef t{name, identity(), {uniqueAdmNo(name)}};
    for (int s = 1; s <= 6; ++s) t.columns.push_back(db::text(QString("SubName_Sub%1").arg(s)));
    return t;
}

} // namespace

std::vector<db::TableDef> studentTablesSchema()
{
    std::vector<db::TableDef> out;
    for (int c : {11, 12}) {
        const StudentTables t = studentTables(c);
        out.push_back(profile(t.profile));
        out.push_back(perStudent(t.marks));
        out.push_back(perStudent(t.results));
    }
    return out;
}

} // namespace senior
