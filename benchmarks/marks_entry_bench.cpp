// The marks-entry screen on a class-section of 60 students: "Go" loading the
// grid, and one typed mark committed (checked, totalled and stored).
#include "bench_support.h"
#include "shell/vodeve_context.h"
#include "marks_entry/marks_entry_screen.h"
#include "shell/app_state.h"
#include "ui/messages.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Owns the temporary folder. Each benchmark declares it before the form, so the form is destroyed
// first and the folder last.
struct Installation {
    std::unique_ptr<QTemporaryDir> dir;
};

// A fresh installation with 60 students in 9-A, the administrator logged in.
Installation makeInstallation()
{
    Installation s;
    s.dir = bench::makeInstallation();
    shell::loadStartup();
    // The role and class are set after loadStartup(), so they hold whatever that call puts into
    // the application state.
    shell::app().UserRole = "Admin";
    shell::app().CurrentClass = "All Classes";
    bench::addMainStudents(shell::mainDb(), "9-A", 60, bench::Names::ByRoll);
    // Nothing should be asked; were anything shown, it must not wait for a click.
    ui::Messages::setHook([](const ui::Message&) { return ui::Answer::Ok; });
    return s;
}

// Chooses an entry as a user would. setCurrentIndex() does not send activated(), which Qt keeps
// for a choice made by the user, so it is emitted by hand for the slots that listen to it. A text
// that is not in the list gives index -1, which clears the selection.
void pick(QComboBox* c, const QString& text)
{
    const int i = c->findText(text);
    c->setCurrentIndex(i);
    emit c->activated(i);
}

std::unique_ptr<marks::Form10> openLoaded(const QString& exam, const QString& subject)
{
    auto f = std::make_unique<marks::Form10>(shell::vodeveContext());
    pick(f->Combo1, "9-A");
    pick(f->Combo2, exam);
    // An empty subject leaves Combo3 as the earlier choices left it; the summative benchmark loads
    // its grid this way.
    if (!subject.isEmpty()) pick(f->Combo3, subject);
    f->go();
    return f;
}

void BM_GoLoadsFormativeClassOf60(benchmark::State& state)
{
    Installation s = makeInstallation();
    auto f = openLoaded("FA1", "Sub1 : English");
    for (auto _ : state) {
        // openLoaded() has pressed "Go" once already, so the loop times loading the grid again on
        // an open form, not the first load.
        f->go();
        if (f->gridModel()->rowCount() != 60) state.SkipWithError("rows not loaded");
    }
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_GoLoadsFormativeClassOf60)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_GoLoadsSummativeClassOf60(benchmark::State& state)
{
    Installation s = makeInstallation();
    auto f = openLoaded("SA1", {});
    for (auto _ : state) {
        f->go();
        if (f->gridModel()->rowCount() != 60) state.SkipWithError("rows not loaded");
    }
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_GoLoadsSummativeClassOf60)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_CommitOneCell(benchmark::State& state)
{
    Installation s = makeInstallation();
    auto f = openLoaded("FA1", "Sub1 : English");
    db::DataControlModel* m = f->gridModel();
    // The column is looked up once, ahead of the loop, so that the search by name is not timed
    // with the commit.
    const int column = m->columnOf("FA1Sub1A1");
    int i = 0;
    for (auto _ : state) {
        // The row wraps round after the last student: pass 59 writes row 59 and pass 60 is back at
        // row 0.
        const QModelIndex cell = m->index(i % 60, column);
        if (!m->setData(cell, (i & 1) ? "7.5" : "8", Qt::EditRole)) state.SkipWithError("not stored");
        ++i;
    }
}
BENCHMARK(BM_CommitOneCell)->Unit(benchmark::kMillisecond);

} // namespace
