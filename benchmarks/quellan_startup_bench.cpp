// Quellan's start-up: the maximised main window shown. Quellan opens its
// databases when a screen first needs them, so start-up reads none.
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
        return std::make_unique<senior::MDIForm1>(registerQuellanScreens);
    });
    senior::closeDatabase();
}
BENCHMARK(BM_QuellanStartUpToShownWindow)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
