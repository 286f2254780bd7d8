// Vodeve's start-up: from opening the main database and reading what the
// program takes at start-up to the maximised main window shown, on a fresh
// connection each time as at a real start. The 3-second start-up screen is
// a wait the program shows on purpose, so it is left out.
#include "bench_support.h"
#include "db/installation.h"
#include "screens.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "ui/text_fit.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_VodeveStartUpToShownWindow(benchmark::State& state)
{
    QApplication::setApplicationName("Vodeve");
    const auto dir = bench::makeInstallation(bench::Pictures::With);
    for (auto _ : state) {
        shell::app().database.reset();
        ui::useScreenFont();
        shell::loadStartup();
        benchmark::DoNotOptimize(QFileInfo::exists(db::Installation::imagePath("School Logo.jpg")));
        auto w = std::make_unique<shell::MDIMain>(registerVodeveScreens);
        if (QScreen* screen = QGuiApplication::primaryScreen()) w->setGeometry(screen->availableGeometry());
        w->showMaximized();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w->isVisible());
        state.PauseTiming();
        w.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    shell::app().database.reset();
}
BENCHMARK(BM_VodeveStartUpToShownWindow)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
