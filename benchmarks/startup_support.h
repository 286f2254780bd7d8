#pragma once
// What the start-up benchmarks share: one start to the maximised main window
// shown per iteration; closing the window is left out of the time.
#include "ui/text_fit.h"

#include <QApplication>
#include <QScreen>
#include <benchmark/benchmark.h>

namespace bench {

// `start` (timed) makes the program's main window, or returns none when the
// program did not start.
template <class Start> void timeStartUps(benchmark::State& state, Start start)
{
    for (auto _ : state) {
        ui::useScreenFont();
        auto w = start();
        if (!w) {
            state.SkipWithError("the program did not start");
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
}

} // namespace bench
