/*
 * Decides which tables hold a row per student in each program and builds their definitions. The
 * list of names drives the schema: the builder walks it and gives each table the same four
 * identity columns and two indexes, so a name added to the list gets a definition with no further
 * code. StudentProfile alone then receives personal details and the unique indexes.
 */
#include "students/student_tables.h"

namespace students {

// StudentProfile must stay first, because Form12 takes element 1 of its data controls as the
// master and numbers the rest by this order.
QStringList StudentTables(Program program)
{
    if (program == Program::PrePrimary)
        return {"StudentProfile", "PrimaryEva1", "PrimaryEva2", "PrimaryEva3",
                "PrimaryEva4",    "PrimaryEva5", "PrimaryEva6"};
    return {"StudentProfile", "Grades",      "OriginalMarks", "ConvertedMarks", "PrimaryEva1",       "PrimaryEva2",
            "PrimaryEva3",    "PrimaryEva4", "PrimaryEva5",   "PrimaryEva6",    "CoScholasticGrades"};
}

std::vector<db::TableDef> studentTablesSchema(Program program)
{
    std::vector<db::TableDef> out;
    for (const QString& t : StudentTables(program)) {
        db::TableDef def;
        def.name = t;
        // Roll is a number so that roll 10 sorts after roll 9 in every table.
        def.columns = {db::text("StudentName"), db::text("ClassSec"), db::text("AdmNo"), db::number("Roll")};
        // arg() fills both %1 markers, so Grades gets GradesByClass ON Grades(ClassSec, Roll,
        // AdmNo). Neither index is unique, so by themselves they let an admission number repeat
        // within a table.
        def.extraSql << QString("CREATE INDEX %1ByClass ON %1(ClassSec, Roll, AdmNo)").arg(t)
                     << QString("CREATE INDEX %1ByAdmNo ON %1(AdmNo)").arg(t);
        if (t == "StudentProfile") {
            for (const char* c : {"House", "DOB", "MotherName", "FatherName", "Address", "Mobile", "Sex",
                                  "CasteCategory", "Religion", "Weight", "Height", "BloodGroup", "VisionL", "VisionR",
                                  "DentalHygiene", "Term1TotalAttendance", "Term1TotalMeeting", "Term1Percent",
                                  "Term2TotalAttendance", "Term2TotalMeeting", "Term2Percent"})
                def.columns.push_back(db::text(c));
            // A PrePrimary StudentProfile lacks these eight columns, so SQL shared by both
            // programs can't name them.
            if (program == Program::Main) {
                for (const char* c : {"SA1ASLSpeaking", "SA1ASLListening", "SA1ASLTotal", "SA2ASLSpeaking",
                                      "SA2ASLListening", "SA2ASLTotal", "BestASLMark"})
                    def.columns.push_back(db::number(c));
                def.columns.push_back(db::text("BestASLGrade"));
            }
            // An admission number is unique in the school, a roll number within
            // its class-section; text compares without regard to letter case.
            def.extraSql << "CREATE UNIQUE INDEX StudentProfileAdmNo ON StudentProfile(AdmNo)"
                         << "CREATE UNIQUE INDEX StudentProfileRoll ON StudentProfile(ClassSec, Roll)";
        }
        out.push_back(def);
    }
    return out;
}

} // namespace students
