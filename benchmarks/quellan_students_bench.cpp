// Quellan's students: importing 240 class-11 students into class 12, and
// exporting 240 profiles to a workbook (read, built and written).
#include "bench_support.h"
#include "senior_shell/senior_database.h"
#include "senior_students/profile_export.h"
#include "senior_students/senior_register.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A fresh installation with 240 class-11 students (six sections of 40).
std::unique_ptr<QTemporaryDir> makeInstallation()
{
    auto dir = bench::makeInstallation();
    db::Database& d = senior::database();
    db::Transaction t(d);
    for (int i = 0; i < 240; ++i) {
        // Integer division gives the section and the remainder gives the roll, which starts again
        // at 1 in each section. Student 85 is S085 in 11-C with roll 6, and student 239 is the
        // last one of 11-F.
        senior::SeniorStudent s{QString("S%1").arg(i, 3, 10, QChar('0')),
                                QString("Student %1").arg(i),
                                QString("11-%1").arg(QChar('A' + i / 40)),
                                "Science",
                                "***",
                                double(i % 40 + 1),
                                {"English", "Physics", "Chemistry", "Maths", "Biology", "***"}};
        // These columns are merged into the profile row, so that an exported profile has parents,
        // a birth date and an address to carry.
        bench::addSeniorStudent(d, 11, s,
                                {{"MotherName", "Mother " + s.StudentName},
                                 {"FatherName", "Father " + s.StudentName},
                                 {"DOB", "01/02/2008"},
                                 {"Address", "House 12, Long Road, Some Town"}});
    }
    t.commit();
    return dir;
}

void BM_Import240Students(benchmark::State& state)
{
    auto dir = makeInstallation();
    db::Database& d = senior::database();
    for (auto _ : state) {
        state.PauseTiming();
        // Class 12 is emptied before each import with the clock stopped. Without this, a later
        // pass would meet the students imported by the one before and measure different work.
        senior::deleteAllStudents(d, 12);
        state.ResumeTiming();
        benchmark::DoNotOptimize(senior::importClassEleven(d));
    }
    // The connection is shut before dir goes out of scope and takes the database files with it.
    senior::closeDatabase();
}
BENCHMARK(BM_Import240Students)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_Export240Profiles(benchmark::State& state)
{
    auto dir = makeInstallation();
    bench::NewFiles out(state);
    for (auto _ : state) {
        out.next();
        // The school's name and the profiles are read again in each pass, so the time covers
        // reading as well as building and saving.
        sheets::Workbook book = senior::profileWorkbook(senior::database(), 11, {}, senior::schoolName(senior::classContext(11)));
        benchmark::DoNotOptimize(book.save(out.filePath("profiles.xlsx")));
    }
    senior::closeDatabase();
}
BENCHMARK(BM_Export240Profiles)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
