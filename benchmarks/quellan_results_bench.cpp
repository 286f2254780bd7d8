// Quellan's result screen: "GO" on a class-section of 60 students, and
// "Prepare Result" of one student (worked out, checked and stored).
#include "bench_support.h"
#include "senior_marks/marks_tables.h"
#include "senior_results/results_screen.h"
#include "senior_shell/senior_database.h"
#include "senior_shell/senior_schema.h"
#include "senior_students/senior_register.h"
#include "ui/messages.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The position in this list gives the subject its slot: English is slot 1 and Computer slot 6,
// both in the settings and in the marks columns.
const QStringList kSubjects{"English", "Physics", "Chemistry", "Maths", "Biology", "Computer"};

// A fresh installation with six subjects and 60 class-11 students of 11-A,
// every mark of every exam entered.
std::unique_ptr<QTemporaryDir> makeInstallation()
{
    auto dir = bench::makeInstallation();
    // The database is asked for only after the new installation has become the current one.
    db::Database& d = senior::database();
    db::Transaction t(d);
    for (int k = 0; k < kSubjects.size(); ++k) {
        QStringList cols{"SubID", "SubjectName", "PRPassNeeded", "TheoryTotal", "PracTotal", "TotalTotal"};
        // The IDs run from 001 to 006, and every second subject, beginning with Physics, has
        // PRPassNeeded set to Yes. The totals agree with each other: 280 + 120 = 400.
        QVariantList vals{QString("00%1").arg(k + 1), kSubjects[k], k % 2 ? "Yes" : "No", 280, 120, 400};
        for (const QString& e : senior::kExams) {
            const bool sa = e.startsWith("SA");
            cols << e + "THMM" << e + "PRMM" << e + "TTMM";
            // Theory and practical add up to the exam's total: 70 + 30 = 100 for an SA exam, 35 +
            // 15 = 50 for the others.
            vals << (sa ? 70 : 35) << (sa ? 30 : 15) << (sa ? 100 : 50);
        }
        bench::insertRow(d, "SubjectSettings11", cols, vals);
    }
    for (int i = 0; i < 60; ++i) {
        // The number is padded to three digits, so the students run from S000 with roll 1 to S059
        // with roll 60.
        senior::SeniorStudent s{QString("S%1").arg(i, 3, 10, QChar('0')), QString("Student %1").arg(i), "11-A",
                                "Science", "***", double(i + 1), kSubjects};
        // This writes the student's marks row, which the UPDATE below then fills.
        bench::addSeniorStudent(d, 11, s);
        QStringList sets;
        QVariantList vals;
        for (int slot = 1; slot <= 6; ++slot)
            for (const QString& e : senior::kExams) {
                // Theory lies between 10 and 34 and practical between 5 and 14, so no mark passes
                // the smaller maxima of 35 and 15. Student 0 in slot 1 gets 13 and 6, stored with
                // their total of 19.
                const double th = 10 + (i * 7 + slot * 3) % 25, pr = 5 + (i + slot) % 10;
                sets << senior::markColumn(e, "TH", slot) + " = ?" << senior::markColumn(e, "PR", slot) + " = ?"
                     << senior::markColumn(e, "TT", slot) + " = ?";
                vals << th << pr << th + pr;
            }
        vals << s.AdmNo;
        d.exec(QString("UPDATE OriginalMarks11 SET %1 WHERE AdmNo = ?").arg(sets.join(", ")), vals);
    }
    t.commit();
    return dir;
}

void BM_GoOn60Students(benchmark::State& state)
{
    auto dir = makeInstallation();
    senior::frmReportCards screen(11);
    screen.Combo1->setEditText("11-A");
    for (auto _ : state) {
        screen.Command3->click();
        benchmark::DoNotOptimize(screen.AdoOriginalMarks->recordCount());
    }
    // One check after the loop is enough to show that the class was loaded, and it adds nothing to
    // the measured time.
    if (screen.AdoOriginalMarks->recordCount() != 60) state.SkipWithError("not 60 students");
    // The database is closed while its folder still exists; dir removes the folder when the
    // function returns.
    senior::closeDatabase();
}
BENCHMARK(BM_GoOn60Students)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// One press of "Prepare Result" per iteration, student after student.
void BM_PrepareResultOneStudent(benchmark::State& state)
{
    auto dir = makeInstallation();
    // Every message is answered with Ok at once, so a press of the button cannot stop at a dialog.
    ui::Messages::setHook([](const ui::Message&) { return ui::Answer::Ok; });
    senior::frmReportCards screen(11);
    screen.Combo1->setEditText("11-A");
    screen.Command3->click();
    for (auto _ : state) {
        screen.Command8->click();
        state.PauseTiming();
        // Moving to another student is not timed. Positions count from 0, so 59 is the last of the
        // 60 rows, and there Command7 is pressed in place of Command5.
        if (screen.AdoOriginalMarks->position() == 59) screen.Command7->click();
        else screen.Command5->click();
        state.ResumeTiming();
    }
    // A stored Term2Remarks shows that at least one result reached the table.
    if (senior::database().scalar("SELECT count(*) FROM WeightageMarks11 WHERE Term2Remarks IS NOT NULL").toInt() == 0)
        state.SkipWithError("nothing prepared");
    // The hook would otherwise stay set for whatever runs next in this process.
    ui::Messages::setHook({});
    senior::closeDatabase();
}
BENCHMARK(BM_PrepareResultOneStudent)->Unit(benchmark::kMillisecond);

} // namespace
