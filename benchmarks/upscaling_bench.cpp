// The upscaling of one class-section of 60 students of class 10, converted
// and with co-scholastic totals in every band, on a real installation in a
// temporary folder (synchronous=FULL, as every connection runs).
#include "bench_support.h"
#include "cce/field_names.h"
#include "conversion/conversion_run.h"
#include "db/database.h"
#include "upscaling/upscaling_run.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Prepares a converted class once, then times upscaling it over and over. The order in
// makeClassOf60 matters: student rows, then marks and points, then the commit, then the
// conversion. The class is not reset between iterations, so a later one meets rows already
// upscaled and must still end in the Upscaled outcome, or the run stops with the outcome's
// message.
const QString kClass = QStringLiteral("10-A");

using bench::School;

School makeClassOf60()
{
    School s = bench::makeSchool();
    db::Database& d = *s.database;
    {
        db::Transaction tx(d);
        QStringList sets;
        for (int k = 1; k <= 5; ++k) {
            for (int n = 1; n <= 4; ++n) sets << db::quoteIdent(cce::original::formativeTotal(n, k)) + "=?";
            for (int n = 1; n <= 2; ++n) sets << db::quoteIdent(cce::original::summative(n, k)) + "=?";
        }
        bench::addMainStudents(d, kClass, 60);
        for (int roll = 1; roll <= 60; ++roll) {
            const QString admNo = QString("S%1").arg(roll);
            QVariantList v;
            for (int k = 1; k <= 5; ++k) {
                // Formative marks fall within 0 to 20 and summative ones within 0 to 80: roll 1,
                // subject 1, n 1 gives 7 + 3 + 1 = 11 and 13 + 11 + 17 = 41.
                for (int n = 1; n <= 4; ++n) v << (roll * 7 + k * 3 + n) % 21;
                for (int n = 1; n <= 2; ++n) v << (roll * 13 + k * 11 + n * 17) % 81;
            }
            v << admNo;
            d.exec("UPDATE OriginalMarks SET " + sets.join(',') + " WHERE AdmNo=?", v);
            d.exec("UPDATE CoScholasticGrades SET TotalCoScholasticPoints=? WHERE AdmNo=?", {roll % 66, admNo});
        }
        tx.commit();
    }
    conversion::convertClassSection(d, kClass);
    return s;
}

void BM_UpscaleClassOf60(benchmark::State& state)
{
    School s = makeClassOf60();
    for (auto _ : state) {
        const auto o = upscaling::upscaleClassSection(*s.database, kClass);
        if (o.kind != upscaling::Outcome::Kind::Upscaled) state.SkipWithError(o.message.toStdString().c_str());
    }
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_UpscaleClassOf60)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
