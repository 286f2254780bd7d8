// Quellan's start-up: the maximised main window shown. Quellan opens its
// databases when a screen first needs them, so start-up reads none.
#include "bench_support.h"
#include "screens.h"
#include "senior_shell/senior_database.h"
#include "senior_shell/senior_main_window.h"
#include "ui/text_fit.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_QuellanStartUpToShownWindow(benchmark::State& state)
{
    QApplication::setApplicationName("Quellan");
    const auto dir = bench::makeInstallation(bench::Pictures::With);
    for (auto _ : state) {
        senior::closeDatabase();
        ui::useScreenFont();
        auto w = std::make_unique<senior::MDIForm1>(registerQuellanScreens);
        if (QScreen* screen = QGuiApplication::primaryScreen()) w->setGeometry(screen->availableGeometry());
        w->showMaximized();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w->isVisible());
        state.PauseTiming();
        w.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    senior::closeDatabase();
}
BENCHMARK(BM_QuellanStartUpToShownWindow)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
