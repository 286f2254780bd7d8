// The viewers' whole-class documents and registers for a class-section of 60:
// each built from the shown texts and written to a file.
#include "bench_support.h"
#include "viewers/viewer_registers.h"
#include "viewers/viewer_sheets.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace viewers;

namespace {

// Makes up the texts for 60 students in memory, then times building a document or workbook from
// them and saving it; no database is opened here. The three whole-class benchmarks differ only in
// the layout they pass to wholeClass, which sizes the made-up rows to fit it. The two registers
// also fill their rows before the loop, so that work is not timed.
constexpr int kStudents = 60;

printing::SchoolParticulars school()
{
    printing::SchoolParticulars s;
    s.SchoolName = "Demo Public School";
    s.SchoolAddress1 = "12 Station Road";
    s.SchoolAddress2 = "Civil Lines";
    s.SchoolAddress3 = "Demo City";
    s.SessionY = "2016-17";
    return s;
}

// The parameter counts the mark cells after the subject name, so a row has values + 1 cells while
// totals has just values.
std::vector<StudentSheet> sheets(int values)
{
    std::vector<StudentSheet> out;
    for (int i = 1; i <= kStudents; ++i) {
        StudentSheet s{QString("Student %1").arg(i), "9-A", QString::number(i), QString("A%1").arg(i), {}, {}};
        for (int k = 1; k <= 7; ++k) {
            QStringList row{QString("Subject %1").arg(k)};
            // Marks run from 40.5 to 99.5 and vary with student, subject and column: student 2,
            // subject 3, v 1 gives 40 + 7, shown as 47.5.
            for (int v = 0; v < values; ++v) row << QString::number(40 + (i * k + v) % 60) + ".5";
            s.rows.push_back(row);
        }
        for (int v = 0; v < values; ++v) s.totals << "77.5";
        out.push_back(s);
    }
    return out;
}

void wholeClass(benchmark::State& state, const SheetLayout& layout)
{
    const printing::SchoolParticulars sc = school();
    // The first head stands over the subject names, hence the minus one: a layout of 7 heads needs
    // 6 values in each row.
    const std::vector<StudentSheet> all = sheets(int(layout.heads.size()) - 1);
    bench::NewFiles dir(state);
    for (auto _ : state) {
        dir.next();
        const docs::Document doc = wholeClassSheets(layout, sc, all);
        if (!doc.save(dir.filePath("class.docx"))) state.SkipWithError("not written");
    }
}

void BM_OriginalMarksWholeClass(benchmark::State& state)
{
    wholeClass(state, originalMarksLayout(originalMarksHeads({20, 20, 80, 20, 20, 80})));
}
void BM_ConvertedMarksWholeClass(benchmark::State& state) { wholeClass(state, convertedMarksLayout()); }
void BM_GradesWholeClass(benchmark::State& state) { wholeClass(state, gradesLayout()); }

const std::array<QString, kBands> kSubjects = {"English", "Hindi", "Maths", "Science", "Social", "Computer", "Art"};

void BM_ConvertedMarksRegister(benchmark::State& state)
{
    std::vector<ConvertedRegisterRow> rows;
    for (int i = 1; i <= kStudents; ++i) {
        ConvertedRegisterRow r{QString::number(i), QString("A%1").arg(i), QString("Student %1").arg(i), {}};
        // One text fills all of a student's cells: student 1 gets 51.5, student 49 gets 99.5 and
        // student 50 drops back to 50.5.
        for (auto& band : r.marks) band.fill(QString::number(50 + i % 50) + ".5");
        rows.push_back(r);
    }
    bench::NewFiles dir(state);
    for (auto _ : state) {
        dir.next();
        const sheets::Workbook book = convertedMarksRegister("9-A", kSubjects, 7, rows);
        if (!book.save(dir.filePath("register.xlsx"))) state.SkipWithError("not written");
    }
}

void BM_GradesRegister(benchmark::State& state)
{
    std::vector<GradesRegisterRow> rows;
    for (int i = 1; i <= kStudents; ++i) {
        GradesRegisterRow r{QString::number(i), QString("A%1").arg(i), QString("Student %1").arg(i), {}, "A2"};
        for (auto& band : r.grades) band.fill("B1");
        rows.push_back(r);
    }
    bench::NewFiles dir(state);
    for (auto _ : state) {
        dir.next();
        const sheets::Workbook book = gradesRegister("9-A", kSubjects, rows);
        if (!book.save(dir.filePath("register.xlsx"))) state.SkipWithError("not written");
    }
}

} // namespace

// Each of the ten repetitions calls the function again and so makes its texts anew; only
// aggregates such as the mean and median are reported.
BENCHMARK(BM_OriginalMarksWholeClass)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConvertedMarksWholeClass)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_GradesWholeClass)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConvertedMarksRegister)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_GradesRegister)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
