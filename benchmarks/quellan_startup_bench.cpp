// Quellan's start-up: from checking the tables of both databases it uses to
// the maximised main window shown. Quellan opens its databases for work when
// a screen first needs them.
#include "bench_support.h"
#include "startup_support.h"
#include "screens.h"
#include "senior_shell/senior_database.h"
#include "senior_shell/senior_main_window.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_QuellanStartUpToShownWindow(benchmark::State& state)
{
    QApplication::setApplicationName("Quellan");
    const auto dir = bench::makeInstallation(bench::Pictures::With);
    bench::timeStartUps(state, [] {
        senior::closeDatabase();
        if (!startQuellan()) return std::unique_ptr<senior::MDIForm1>();
        return std::make_unique<senior::MDIForm1>(registerQuellanScreens);
    });
    senior::closeDatabase();
}
BENCHMARK(BM_QuellanStartUpToShownWindow)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
