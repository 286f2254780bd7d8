// Velmora's start-up: from reading both databases to the maximised main
// window with its panel shown, on a fresh connection each time as at a real
// start.
#include "bench_support.h"
#include "startup_support.h"
#include "screens.h"
#include "velmora_shell/velmora_database.h"
#include "velmora_shell/velmora_main_window.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_VelmoraStartUpToShownWindow(benchmark::State& state)
{
    QApplication::setApplicationName("Velmora");
    const auto dir = bench::makeInstallation(bench::Pictures::With);
    bench::timeStartUps(state, [] {
        velmora::closeDatabase();
        return startVelmora();
    });
    velmora::closeDatabase();
}
BENCHMARK(BM_VelmoraStartUpToShownWindow)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
