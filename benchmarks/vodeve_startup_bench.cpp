// Vodeve's start-up: from checking the main database's tables, opening it and
// reading what the program takes at start-up to the maximised main window
// shown, on a fresh
// connection each time as at a real start. The 3-second start-up screen is
// a wait the program shows on purpose, so it is left out.
#include "bench_support.h"
#include "startup_support.h"
#include "db/installation.h"
#include "screens.h"
#include "shell/app_state.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_VodeveStartUpToShownWindow(benchmark::State& state)
{
    QApplication::setApplicationName("Vodeve");
    const auto dir = bench::makeInstallation(bench::Pictures::With);
    bench::timeStartUps(state, [] {
        shell::app().database.reset();
        if (!startVodeve()) return std::unique_ptr<shell::MDIMain>();
        benchmark::DoNotOptimize(QFileInfo::exists(db::Installation::imagePath("School Logo.jpg")));
        return std::make_unique<shell::MDIMain>(registerVodeveScreens);
    });
    shell::app().database.reset();
}
BENCHMARK(BM_VodeveStartUpToShownWindow)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
