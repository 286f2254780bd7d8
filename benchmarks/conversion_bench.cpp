// Conversion of one class-section of 60 students, and of a whole school of 60
// class-sections of 40 students, on a real installation in a temporary folder.
#include "bench_support.h"
#include "cce/field_names.h"
#include "conversion/conversion_run.h"
#include "db/database.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The prepared installation together with the names of the class-sections that were filled, in
// ClassID order.
struct School : bench::School {
    QStringList classes;
};

// An installation whose first `classes` slots hold `perClass` students each,
// every student with a raw mark in every assessment of five subjects.
School makeSchool(int classes, int perClass)
{
    School s{bench::makeSchool(), {}};
    db::Database& d = *s.database;
    db::Transaction tx(d);
    // Should the table have fewer rows than asked for, the list is simply shorter, and only the
    // sections found are filled.
    QSqlQuery names = d.exec("SELECT ClassName FROM ClassDetails ORDER BY ClassID LIMIT ?", {classes});
    while (names.next()) s.classes << names.value(0).toString();
    // The SET list names four formative totals and then two summative marks for each subject. The
    // values below are appended by the same nested loops, since placeholders are matched by
    // position alone.
    QStringList sets;
    for (int k = 1; k <= 5; ++k) {
        for (int n = 1; n <= 4; ++n) sets << db::quoteIdent(cce::original::formativeTotal(n, k)) + "=?";
        for (int n = 1; n <= 2; ++n) sets << db::quoteIdent(cce::original::summative(n, k)) + "=?";
    }
    int adm = 0;
    for (const QString& cls : s.classes) {
        // Admission numbers run on through the school: with 40 students a class the second section
        // starts at S41. The call must come before the inner loop, which raises adm and updates
        // rows that have to exist by then.
        bench::addMainStudents(d, cls, perClass, bench::Names::ByAdmNo, adm + 1);
        for (int roll = 1; roll <= perClass; ++roll) {
            const QString admNo = QString("S%1").arg(++adm);
            QVariantList v;
            for (int k = 1; k <= 5; ++k) {
                // The remainders keep formative marks within 0 to 20 and summative marks within 0
                // to 80. Student S1 in subject 1 gets 7 + 3 + 1 = 11 in the first formative and 13
                // + 11 + 17 = 41 in the first summative.
                for (int n = 1; n <= 4; ++n) v << (adm * 7 + k * 3 + n) % 21;
                for (int n = 1; n <= 2; ++n) v << (adm * 13 + k * 11 + n * 17) % 81;
            }
            v << admNo;
            d.exec("UPDATE OriginalMarks SET " + sets.join(',') + " WHERE AdmNo=?", v);
        }
    }
    tx.commit();
    return s;
}

void BM_ConvertClassOf60(benchmark::State& state)
{
    School s = makeSchool(1, 60);
    for (auto _ : state) {
        // The raw marks stay as they were set up, so each iteration converts the same input again.
        const auto o = conversion::convertClassSection(*s.database, s.classes.first());
        if (o.kind != conversion::Outcome::Kind::Converted) state.SkipWithError("not converted");
    }
    state.SetItemsProcessed(state.iterations() * 60);
}
// The function is entered anew for each repetition, so every one works on an installation of its
// own.
BENCHMARK(BM_ConvertClassOf60)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_ConvertSchoolOf60x40(benchmark::State& state)
{
    School s = makeSchool(60, 40);
    for (auto _ : state) {
        for (const QString& cls : s.classes) {
            const auto o = conversion::convertClassSection(*s.database, cls);
            if (o.kind != conversion::Outcome::Kind::Converted) state.SkipWithError("not converted");
        }
    }
    // One iteration is the whole school, 2400 students, which makes the rate comparable with that
    // of the single class.
    state.SetItemsProcessed(state.iterations() * 60 * 40);
}
BENCHMARK(BM_ConvertSchoolOf60x40)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The computations alone (no database), for the share of the run they take.
void BM_RulesClassOf60(benchmark::State& state)
{
    conversion::Maxima max;
    // The maxima fit the marks made below, which reach at most 20 in a formative and 80 in a
    // summative exam.
    max.byExam = {20, 20, 20, 20, 80, 80};
    const std::array<QString, 5> names = {"English", "Hindi", "Mathematics", "Science", "Social Science"};
    std::vector<conversion::RawMarks> raws(60);
    for (int i = 0; i < 60; ++i)
        for (int k = 1; k <= 5; ++k)
            for (cce::Exam e : cce::kExams)
                raws[i].of(e, k) = (i * 7 + k * 3 + conversion::examIndex(e)) % (cce::isFormative(e) ? 21 : 81);
    for (auto _ : state)
        for (const auto& raw : raws) {
            // Nothing uses the sums or the grades, so DoNotOptimize keeps the compiler from
            // dropping the work that is being timed.
            for (cce::Exam e : cce::kExams) benchmark::DoNotOptimize(conversion::examSum(raw, e));
            const auto row = conversion::convertStudent(raw, max, 5);
            benchmark::DoNotOptimize(conversion::gradeStudent(row, names));
        }
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_RulesClassOf60)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
