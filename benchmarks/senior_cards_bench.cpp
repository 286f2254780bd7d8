// Quellan's report cards of a class-section of 60 (class 12, six subjects,
// three misc subjects, every mark and result stored): each student's rows
// read afresh, the stored result checked against the marks, the card built
// with its maximum-mark lookups, and the .docx written, one file per card.
#include "bench_support.h"
#include "senior_cards/report_cards.h"
#include "senior_shell/senior_database.h"
#include "senior_shell/senior_schema.h"
#include "senior_students/senior_register.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// Sets up 60 students in a fresh installation, finds the rowids of their rows, then times reading,
// checking, building and saving one card for each. makeClassOf60 fills the tables in one
// transaction and returns the folder with the row references; writeCards keeps both while it runs
// the builder it is given. The subject names serve as the subject settings and as each student's
// own list, so a slot means the same subject in both. Statement counts are taken on both sides of
// the timed loop.
const QStringList kSubjects{"English", "Physics", "Chemistry", "Maths", "Biology", "Music"};

void addSubjects(db::Database& d)
{
    for (int i = 0; i < kSubjects.size(); ++i) {
        QStringList cols{"SubID", "SubjectName", "PRPassNeeded", "TheoryTotal", "PracTotal", "TotalTotal"};
        QVariantList vals{QString("00%1").arg(i + 1), kSubjects[i], "No", 140, 60, 200};
        // Theory and practical maxima follow the order of kExams and are read with the same index
        // e, so each list needs six values. The total is their sum, as 50 + 20 = 70 for the third
        // exam.
        const QList<double> theory{20, 20, 50, 20, 20, 50}, practical{5, 5, 20, 5, 5, 20};
        for (int e = 0; e < 6; ++e) {
            cols << senior::kExams[e] + "THMM" << senior::kExams[e] + "PRMM" << senior::kExams[e] + "TTMM";
            vals << theory[e] << practical[e] << theory[e] + practical[e];
        }
        bench::insertRow(d, "SubjectSettings12", cols, vals);
    }
}

// Owns the temporary folder, so it has to outlive the use of the database in it; writeCards closes
// the database before its copy is destroyed and the folder removed.
struct ClassOf60 {
    std::unique_ptr<QTemporaryDir> dir;
    std::vector<senior::CurrentRows> students;
};

ClassOf60 makeClassOf60()
{
    ClassOf60 c;
    c.dir = bench::makeInstallation(bench::Pictures::With);
    db::Database& d = senior::database();
    db::Transaction t(d);
    addSubjects(d);
    d.exec("UPDATE Settings11 SET MiscSubjectMaxMarks = 50");
    for (int i = 0; i < 60; ++i) {
        const senior::SeniorStudent s{QString("S%1").arg(i, 2, 10, QChar('0')), QString("Student %1").arg(i), "12-A",
                                      "Science", "12 Science", double(i + 1), kSubjects};
        bench::addSeniorStudent(
            d, 12, s,
            {{"MotherName", "Mother"}, {"FatherName", "Father"}, {"Gender", "Female"}, {"DOB", "01/02/2008"},
             {"House", "Blue"}, {"Community", "Gen"}, {"Religion", "Other"}, {"AADHAR", "1234 5678 9012"},
             {"CBSERegNo", "B123"}, {"Email", "a@b.c"}, {"Mobile", "9999999999"}, {"Address", "House 12, Long Road"},
             {"Term1Meetings", 100}, {"Term1Attendance", 93}, {"Term1AttendancePercent", 93},
             {"Term2Meetings", 200}, {"Term2Attendance", 180}, {"Term2AttendancePercent", 90},
             {"TotalMiscSubjects", 3}, {"MiscSubName1", "Yoga"}, {"MiscSubName2", "Art"}, {"MiscSubName3", "Music"},
             {"MiscSub1T1", 40}, {"MiscSub1T2", 42}, {"MiscSub1Total", 82}});
        QVariantMap m, r;
        for (int sl = 1; sl <= 6; ++sl) {
            for (const QString& e : senior::kExams) {
                m[QString("%1TH_Sub%2").arg(e).arg(sl)] = 15;
                m[QString("%1PR_Sub%2").arg(e).arg(sl)] = 4;
                m[QString("%1TT_Sub%2").arg(e).arg(sl)] = 19;
            }
            // Term 1 holds three times an exam's marks, 3 x 15 = 45 theory and 3 x 4 = 12
            // practical, 57 in all; term 2 holds six times, 90, 24 and 114. When the marks above
            // change, these must follow, as writeCards checks the result against them.
            for (int term = 1; term <= 2; ++term) {
                r[QString("Term%1THSub%2").arg(term).arg(sl)] = 45 * term;
                r[QString("Term%1PRSub%2").arg(term).arg(sl)] = 12 * term;
                r[QString("Term%1TTSub%2").arg(term).arg(sl)] = 57 * term;
                r[QString("Term%1ResultSub%2").arg(term).arg(sl)] = "Passed";
            }
        }
        r["Term1Remarks"] = "Performed Well. Can do better.";
        r["Term2Remarks"] = "Qualified. Best Wishes for Board Exam.";
        bench::setRow(d, "OriginalMarks12", s.AdmNo, m);
        bench::setRow(d, "WeightageMarks12", s.AdmNo, r);
    }
    t.commit();
    using Member = std::optional<qint64> senior::CurrentRows::*;
    const std::pair<const char*, Member> tables[] = {{"StudentProfile12", &senior::CurrentRows::profile},
                                                     {"OriginalMarks12", &senior::CurrentRows::marks},
                                                     {"WeightageMarks12", &senior::CurrentRows::results}};
    c.students.resize(60);
    QSqlQuery shown = d.exec("SELECT AdmNo FROM OriginalMarks12 ORDER BY RollNo, AdmNo, rowid");
    for (std::size_t i = 0; shown.next() && i < c.students.size(); ++i) c.students[i].admNo = shown.value(0).toString();
    // The same sort order in each table puts a student at the same index i in all three, which is
    // what ties the rowids to the admission numbers read above; the rowids themselves may differ
    // between tables. A table with too few rows would leave the last members unset.
    for (const auto& [table, member] : tables) {
        QSqlQuery q = d.exec(QString("SELECT rowid FROM %1 ORDER BY RollNo, AdmNo, rowid").arg(table));
        for (std::size_t i = 0; q.next() && i < c.students.size(); ++i) c.students[i].*member = q.value(0).toLongLong();
    }
    return c;
}

template <class Build>
void writeCards(benchmark::State& state, Build build)
{
    ClassOf60 c = makeClassOf60();
    bench::NewFiles out(state);
    // Adds a counter of the senior database to the same counter of the main one, so statements run
    // on either are counted.
    auto count = [](long long (db::Database::*what)() const) {
        return (senior::database().*what)() + (senior::mainDatabase().*what)();
    };
    const long long run = count(&db::Database::statementsRun), prepared = count(&db::Database::statementsPrepared);
    for (auto _ : state) {
        out.next();
        int k = 0;
        for (const senior::CurrentRows& rows : c.students) {
            const senior::CardRows read = senior::readCardRows(12, rows);
            // SkipWithError does not leave the loop body: the remaining cards are still built and
            // saved, and the run ends once this iteration is over.
            if (!senior::resultIsCurrent(read)) state.SkipWithError("result not prepared");
            const senior::SeniorCard card = build(read);
            if (!card.doc.save(out.filePath(QString("card%1.docx").arg(k++)))) state.SkipWithError("not written");
        }
    }
    state.counters["cards"] = double(c.students.size());
    // Kept in doubles so that the divisions below keep their fractions: 3 iterations make 180
    // cards, and 270 statements would show as 1.5 per card.
    const double cards = double(state.iterations()) * double(c.students.size());
    state.counters["statements_per_card"] = double(count(&db::Database::statementsRun) - run) / cards;
    state.counters["prepared_per_card"] = double(count(&db::Database::statementsPrepared) - prepared) / cards;
    senior::closeDatabase();
}

void BM_Term1CardsOf60(benchmark::State& state) { writeCards(state, senior::term1ReportCard); }
BENCHMARK(BM_Term1CardsOf60)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_Term2CardsOf60(benchmark::State& state) { writeCards(state, senior::term2ReportCard); }
BENCHMARK(BM_Term2CardsOf60)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
