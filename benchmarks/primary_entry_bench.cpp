// The largest primary grading screen (English, 78 grade boxes) on a
// class-section of 60 students: "Go" loading the six assessment tables and
// binding the grid, and "Save" storing one student's six rows.
#include "bench_support.h"
#include "primary_entry/grading_screen.h"
#include "shell/app_state.h"
#include "shell/vodeve_context.h"
#include "ui/messages.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A fresh installation with 60 students in 3-A, the administrator logged in.
std::unique_ptr<QTemporaryDir> makeInstallation()
{
    auto dir = bench::makeInstallation();
    shell::loadStartup();
    shell::app().UserRole = "Admin";
    shell::app().CurrentClass = "All Classes";
    bench::addMainStudents(shell::mainDb(), "3-A", 60, bench::Names::ByRoll);
    // Were anything shown, it must not wait for a click.
    ui::Messages::setHook([](const ui::Message&) { return ui::Answer::Ok; });
    return dir;
}

std::unique_ptr<primary::GradingScreen> openLoaded()
{
    auto s = std::make_unique<primary::GradingScreen>(primary::Area::English, shell::vodeveContext());
    s->Combo1[0]->setEditText("3-A");
    s->Command1->click();
    return s;
}

void BM_GoLoadsClassOf60(benchmark::State& state)
{
    auto dir = makeInstallation();
    auto s = openLoaded();
    for (auto _ : state) {
        s->Command1->click();
        if (s->AdoPrimaryEva(6)->recordCount() != 60 || s->Text1->text() != "Student 1")
            state.SkipWithError("rows not loaded");
    }
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_GoLoadsClassOf60)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_SaveOneStudent(benchmark::State& state)
{
    auto dir = makeInstallation();
    auto s = openLoaded();
    int i = 0;
    for (auto _ : state) {
        // A grade changed in each of the six assessments: six rows written.
        for (int k = 1; k <= primary::kAssessments; ++k) s->gradeBox(k, 1 + i % 13)->setEditText(i & 1 ? "A" : "B");
        s->Command8->click();
        if (s->AdoPrimaryEva(1)->isDirty()) state.SkipWithError("not stored");
        ++i;
    }
}
BENCHMARK(BM_SaveOneStudent)->Unit(benchmark::kMillisecond);

} // namespace
