// Quellan's marks-entry screen on a class-section of 60 students: "Go"
// loading the list with the first student's maxima, "Save Marks" storing one
// student's row, the marks spreadsheet of the list and one single-exam card
// (read, built and written).
#include "bench_support.h"
#include "senior_marks/exam_card.h"
#include "senior_marks/marks_entry_screen.h"
#include "senior_marks/marks_export.h"
#include "senior_shell/senior_database.h"
#include "senior_shell/senior_schema.h"
#include "senior_students/profile_export.h"
#include "senior_students/senior_register.h"
#include "ui/messages.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QStringList kSubjects{"English", "Physics", "Chemistry", "Maths", "Biology", "Music"};

// A fresh installation with 60 class-11 students in 11-A, six subjects with
// their maxima, and FA-1 marks stored for every student.
std::unique_ptr<QTemporaryDir> makeInstallation()
{
    auto dir = bench::makeInstallation();
    db::Database& d = senior::database();
    db::Transaction t(d);
    for (int s = 0; s < kSubjects.size(); ++s) {
        QStringList cols{"SubID", "SubjectName"};
        QVariantList vals{QString("%1").arg(s + 1, 3, 10, QChar('0')), kSubjects[s]};
        for (const QString& e : senior::kExams) {
            cols << e + "THMM" << e + "PRMM" << e + "TTMM";
            vals << 70 << 30 << 100;
        }
        bench::insertRow(d, "SubjectSettings11", cols, vals);
    }
    for (int i = 0; i < 60; ++i) {
        const senior::SeniorStudent s{QString("S%1").arg(i, 3, 10, QChar('0')),
                                      QString("Student %1").arg(i),
                                      "11-A",
                                      "Science",
                                      "***",
                                      double(i + 1),
                                      kSubjects};
        senior::writeMarksAndResults(d, 11, {}, s);
        QStringList set;
        for (int slot = 1; slot <= 6; ++slot)
            set << QString("FA1TH_Sub%1 = 55.5, FA1PR_Sub%1 = 25, FA1TT_Sub%1 = 80.5").arg(slot);
        d.exec("UPDATE OriginalMarks11 SET " + set.join(", ") + " WHERE AdmNo = ?", {s.AdmNo});
    }
    t.commit();
    // Nothing should be asked; were anything shown, it must not wait for a click.
    ui::Messages::setHook([](const ui::Message&) { return ui::Answer::Ok; });
    return dir;
}

// The screen with 11-A, every stream and FA-1 chosen.
void choose11AFa1(senior::frmOriginalMarksEntry& screen)
{
    screen.Combo1->setEditText("11-A");
    screen.Combo3->setEditText("");
    screen.Combo2->setEditText("FA-1");
}

void BM_GoOn60Students(benchmark::State& state)
{
    auto dir = makeInstallation();
    {
        senior::frmOriginalMarksEntry screen(11);
        choose11AFa1(screen);
        for (auto _ : state) {
            screen.Command1->click();
            benchmark::DoNotOptimize(screen.Text24->text());
        }
        if (screen.AdoOriginalMarks->recordCount() != 60) state.SkipWithError("the list does not hold 60 students");
    }
    senior::closeDatabase();
}
BENCHMARK(BM_GoOn60Students)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_SaveMarksOfOneStudent(benchmark::State& state)
{
    auto dir = makeInstallation();
    {
        senior::frmOriginalMarksEntry screen(11);
        choose11AFa1(screen);
        screen.Command1->click();
        int i = 0;
        for (auto _ : state) {
            // A theory mark typed in the first slot: the row with its six
            // totals stored, then shown as stored.
            QLineEdit* theory = screen.markBoxes[0];
            const QString typed = i++ & 1 ? "56" : "57";
            theory->setText(typed);
            emit theory->textEdited(typed);
            screen.Command2->click();
            if (screen.AdoOriginalMarks->isDirty()) state.SkipWithError("not stored");
        }
    }
    senior::closeDatabase();
}
BENCHMARK(BM_SaveMarksOfOneStudent)->Unit(benchmark::kMillisecond);

void BM_MarksWorkbookOf60(benchmark::State& state)
{
    auto dir = makeInstallation();
    bench::NewFiles out(state);
    const QString school = senior::schoolName(senior::classContext(11));
    for (auto _ : state) {
        out.next();
        const auto rows = senior::readExamMarks(senior::database(), 11, "FA1", "11-A", "");
        sheets::Workbook book = senior::marksWorkbook(11, "FA-1", rows, school);
        benchmark::DoNotOptimize(book.save(out.filePath("marks.xlsx")));
    }
    senior::closeDatabase();
}
BENCHMARK(BM_MarksWorkbookOf60)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_OneExamCard(benchmark::State& state)
{
    auto dir = makeInstallation();
    bench::NewFiles out(state);
    const printing::SchoolParticulars school = senior::classContext(11).school();
    const qint64 rowid =
        senior::database().scalar("SELECT rowid FROM OriginalMarks11 WHERE AdmNo = 'S030'").toLongLong();
    for (auto _ : state) {
        out.next();
        const auto row = senior::readExamMarksRow(senior::database(), 11, "FA1", rowid);
        docs::Document card = senior::examCard("FA-1", *row, school);
        benchmark::DoNotOptimize(card.save(out.filePath("card.docx")));
    }
    senior::closeDatabase();
}
BENCHMARK(BM_OneExamCard)->Unit(benchmark::kMillisecond);

} // namespace
