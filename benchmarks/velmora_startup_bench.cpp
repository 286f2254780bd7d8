// Velmora's start-up: from reading both databases to the maximised main
// window with its panel shown, on a fresh connection each time as at a real
// start.
#include "bench_support.h"
#include "screens.h"
#include "ui/text_fit.h"
#include "velmora_shell/velmora_database.h"
#include "velmora_shell/velmora_main_window.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_VelmoraStartUpToShownWindow(benchmark::State& state)
{
    QApplication::setApplicationName("Velmora");
    const auto dir = bench::makeInstallation(bench::Pictures::With);
    for (auto _ : state) {
        velmora::closeDatabase();
        ui::useScreenFont();
        std::unique_ptr<velmora::MDIMain> w = startVelmora();
        if (!w) {
            state.SkipWithError("Velmora did not start");
            break;
        }
        if (QScreen* screen = QGuiApplication::primaryScreen()) w->setGeometry(screen->availableGeometry());
        w->showMaximized();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w->isVisible());
        state.PauseTiming();
        w.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    velmora::closeDatabase();
}
BENCHMARK(BM_VelmoraStartUpToShownWindow)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
