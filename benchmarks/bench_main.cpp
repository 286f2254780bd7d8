// The one main of every benchmark program. The installations they measure draw
// their demo pictures (and some benchmarks drive screens), so a Qt application
// object must exist before the first benchmark runs.
#include <benchmark/benchmark.h>

#ifdef CCE_BENCH_WIDGETS
#include <QApplication>
using BenchApplication = QApplication;
#else
#include <QGuiApplication>
using BenchApplication = QGuiApplication;
#endif

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApplication app(argc, argv);
    BenchApplication::setApplicationName("Vodeve");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
