// The result analysis of a class-section of 60 students with every grade
// stored: the eleven analyses counted and scored on the screen, and the
// printout of the grid (the school's particulars read, the document built
// and written as a .docx file).
#include "bench_support.h"
#include "analysis/analysis_printout.h"
#include "shell/vodeve_context.h"
#include "analysis/result_analysis_screen.h"
#include "shell/app_state.h"
#include "shell/vodeve_context.h"
#include "ui/messages.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Installation {
    std::unique_ptr<QTemporaryDir> dir;
};

// A fresh installation with 60 students in 9-A, seven subjects, a grade in
// every column an analysis reads; the administrator logged in.
Installation makeInstallation()
{
    Installation s;
    s.dir = bench::makeInstallation();
    shell::loadStartup();
    shell::app().UserRole = "Admin";
    shell::app().CurrentClass = "All Classes";
    db::Database& d = shell::mainDb();
    bench::addMainStudents(d, "9-A", 60, bench::Names::ByRoll);
    d.exec("UPDATE ClassDetails SET TotalSubjects = 7 WHERE ClassName = '9-A'");
    const auto& codes = analysis::gradeCodes();
    for (const analysis::Button& b : analysis::buttons())
        for (int k = 1; k <= analysis::kSlots; ++k) {
            const QString column = cce::converted::column(b.family, k);
            for (int roll = 1; roll <= 60; ++roll)
                d.exec("UPDATE Grades SET " + db::quoteIdent(column) + " = ? WHERE AdmNo = ?",
                       {codes[(roll * 7 + k) % analysis::kGrades], QString("S%1").arg(roll)});
        }
    ui::Messages::setHook([](const ui::Message&) { return ui::Answer::Ok; });
    return s;
}

std::unique_ptr<analysis::Form44> openLoaded()
{
    auto f = std::make_unique<analysis::Form44>(shell::vodeveContext());
    f->Combo1->setEditText("9-A");
    f->go();
    return f;
}

void BM_ElevenAnalysesOfAClassOf60(benchmark::State& state)
{
    Installation s = makeInstallation();
    auto f = openLoaded();
    for (auto _ : state)
        for (const analysis::Button& b : analysis::buttons()) f->analyse(b);
    if (f->Text1[64]->text().isEmpty() || f->Text1[70]->text() == "0") state.SkipWithError("nothing counted");
    state.SetItemsProcessed(state.iterations() * 11);
}
BENCHMARK(BM_ElevenAnalysesOfAClassOf60)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_PrintoutBuiltAndWritten(benchmark::State& state)
{
    Installation s = makeInstallation();
    auto f = openLoaded();
    f->analyse(analysis::buttons()[10]);
    const analysis::GridTexts grid = f->gridTexts();
    bench::NewFiles out(state);
    for (auto _ : state) {
        out.next();
        const printing::SchoolParticulars school =
            printing::readSchoolParticulars(shell::mainDb(), analysis::printoutParticulars());
        const docs::Document doc = analysis::printout(grid, "9-A", school, "Class Teacher");
        if (!doc.save(out.filePath("analysis.docx"))) state.SkipWithError("not written");
    }
}
BENCHMARK(BM_PrintoutBuiltAndWritten)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
