// The tabulation sheets of a whole class-section of 60 students of class 7,
// and of class 10 (upscaled grades stored), with seven subjects and every
// co-scholastic item marked: the five tables
// read from a real installation, the settings row and the school's
// particulars read, the 60 two-page sheets built and the document written.
#include "bench_support.h"
#include "cce/field_names.h"
#include "coscholastic/coscholastic_items.h"
#include "db/database.h"
#include "printing/whole_class.h"
#include "tabulation/tabulation_rules.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Fills one class-section with marks, then times the making of its tabulation sheets, from reading
// the tables to the saved file. makeClassOf60 creates the student rows first and then updates them
// by admission number, since an UPDATE that matches no row changes nothing. runSheets takes the
// class and the sheet writer as arguments, so both classes go through the same steps. In both
// functions the parameter kClass hides this constant.
const QString kClass = QStringLiteral("7-A");
const QString kClass10 = QStringLiteral("10-A");

using bench::School;

School makeClassOf60(const QString& kClass)
{
    School s = bench::makeSchool();
    db::Database& d = *s.database;
    db::Transaction tx(d);
    QStringList settings{"TotalSubjects=7", "FA1MM=20", "FA2MM=20", "FA3MM=20", "FA4MM=20", "SA1MM=80", "SA2MM=80",
                         "MaxMarkCoScholastic=5", "ClassTeacher='Mrs Rao'"};
    for (int k = 1; k <= 7; ++k) settings << QString("Subject%1='Subject %1'").arg(k);
    d.exec("UPDATE ClassDetails SET " + settings.join(',') + " WHERE ClassName=?", {kClass});
    QStringList marks;
    // Subject outside, exam inside: the placeholders have to be made in the order in which v is
    // filled below, as the values are bound by position.
    for (int k = 1; k <= 7; ++k)
        for (cce::Exam e : cce::kExams) marks << db::quoteIdent(cce::original::examMark(e, k)) + "=?";
    QStringList cs;
    for (int i = 0; i < coscholastic::kItemCount; ++i)
        cs << coscholastic::indicatorColumn(i) + "=?" << coscholastic::termMarkColumn(i, 1) + "=?"
           << coscholastic::termMarkColumn(i, 2) + "=?" << coscholastic::pointsColumn(i) + "=?"
           << coscholastic::gradeColumn(i) + "=?";
    bench::addMainStudents(d, kClass, 60);
    for (int roll = 1; roll <= 60; ++roll) {
        const QString admNo = QString("S%1").arg(roll);
        QVariantList v;
        // Formative marks run from 1 to 20 and the others from 5 to 80, within the maxima set
        // above; roll 1 in subject 1 gets 1 + 8 = 9 and 5 + 14 = 19.
        for (int k = 1; k <= 7; ++k)
            for (cce::Exam e : cce::kExams) v << (cce::isFormative(e) ? 1 + (roll * 7 + k) % 20 : 5 + (roll * 13 + k) % 76);
        v << admNo;
        d.exec("UPDATE OriginalMarks SET " + marks.join(',') + " WHERE AdmNo=?", v);
        QVariantList c;
        // Five values for each item, in the order of its five columns in cs. Term marks stay
        // within 1 to 5: roll 1, item 0 gets 1 + 1 = 2 and 1 + 3 = 4.
        for (int i = 0; i < coscholastic::kItemCount; ++i)
            c << "Shows the quality described for this item most of the time." << 1 + (roll + i) % 5
              << 1 + (roll * 3 + i) % 5 << 3.5 << "B";
        c << admNo;
        d.exec("UPDATE CoScholasticGrades SET " + cs.join(',') + " WHERE AdmNo=?", c);
        d.exec("UPDATE Grades SET CGPA=7.8, OverallGTotal='B1', Result='Qualified and Promoted' WHERE AdmNo=?",
               {admNo});
        QStringList up;
        // The Sub%1GPUP values run from 6 to 10; roll 1 in subject 1 gets 6 + 2 = 8.
        for (int k = 1; k <= 7; ++k)
            up << QString("Sub%1Overall='B1', Sub%1OverallUP='B1', Sub%1GPUP=%2").arg(k).arg(6 + (roll + k) % 5);
        d.exec("UPDATE Grades SET " + up.join(',') + " WHERE AdmNo=?", {admNo});
        d.exec("UPDATE StudentProfile SET BestASLMark=18, BestASLGrade='A2' WHERE AdmNo=?", {admNo});
        d.exec("UPDATE CoScholasticGrades SET TotalCoScholasticPoints=52, Upscale='1', UpSub1Name='Subject 3' "
               "WHERE AdmNo=?",
               {admNo});
    }
    tx.commit();
    return s;
}

void runSheets(benchmark::State& state, const QString& kClass, tabulation::SheetWriter writeSheet)
{
    School s = makeClassOf60(kClass);
    bench::NewFiles out(state);
    for (auto _ : state) {
        out.next();
        tabulation::SheetSources src;
        src.details = db::readClassDetails(*s.database, kClass);
        src.maxima = tabulation::readMaxima(src.details).maxima;
        // Needs the settings row read first, and the dereference relies on the TotalSubjects=7
        // that makeClassOf60 stored.
        src.subjects = *tabulation::subjectCount(src.details.value("TotalSubjects"));
        src.school = printing::readSchoolParticulars(*s.database);
        const std::vector<db::StudentRows> rows = tabulation::readSheetRows(*s.database, kClass);
        printing::WholeClassRun run;
        run.page = tabulation::sheetPage();
        // The callback gets a student's index and types the sheets of that row; it holds src and
        // rows by reference, so both must last until the document is built.
        const docs::Document doc = printing::wholeClassDocument(
            int(rows.size()), [&](docs::Document& d, int i) { writeSheet(d, src, rows[std::size_t(i)]); },
            run);
        if (!doc.save(out.filePath("sheets.docx"))) state.SkipWithError("not written");
    }
    state.SetItemsProcessed(state.iterations() * 60);
}

void BM_TabulationSheetsOfAClassOf60(benchmark::State& state) { runSheets(state, kClass, tabulation::typeSheet); }
BENCHMARK(BM_TabulationSheetsOfAClassOf60)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_TabulationSheets910OfAClassOf60(benchmark::State& state)
{
    runSheets(state, kClass10, tabulation::PrintTabulationSheet910);
}
BENCHMARK(BM_TabulationSheets910OfAClassOf60)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
