// Building and writing a whole class's report cards: 60 pages of about 290
// cells in 11 tables each, with the school logo on every page.
#include "bench_support.h"
#include "sample_documents.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

// The folder is made at the first call and, being static, stays until the process ends, so the
// logo in it serves both benchmarks.
QTemporaryDir& workDir() {
    static QTemporaryDir dir;
    return dir;
}

// The picture is written by the first call only; later calls return the same path.
QString logo() {
    static const QString path = samples::writeJpeg(workDir().filePath("logo.jpg"), 120, 120);
    return path;
}

// Linux gives ru_maxrss in kilobytes. It is the highest value since the process started, so a run
// after a larger one still reports the larger peak.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BuildAndWriteReportCards(benchmark::State& state) {
    const int pages = int(state.range(0));
    bench::NewFiles out(state);
    for (auto _ : state) {
        out.next();
        const docs::Document doc = samples::reportCards(pages, logo());
        QString error;
        if (!doc.save(out.filePath("cards.docx"), &error)) state.SkipWithError(error.toStdString().c_str());
    }
    state.counters["pages"] = pages;
    // The last file is still there after the loop, because a folder is removed only by the next
    // call of next().
    state.counters["file_kB"] = QFileInfo(out.filePath("cards.docx")).size() / 1024.0;
    state.counters["peak_rss_MB"] = peakMegabytes();
}
BENCHMARK(BuildAndWriteReportCards)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BuildReportCardsOnly(benchmark::State& state) {
    for (auto _ : state) {
        docs::Document doc = samples::reportCards(60, logo());
        // The document is destroyed at the end of each pass, so freeing it is part of the time.
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BuildReportCardsOnly)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
