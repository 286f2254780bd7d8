// The primary report cards of a class-section of 60 students with every
// indicator graded in the six assessments: the rows read afresh, the 60 final
// cards, Term-1 cards or grade slips built and the .docx written, on a real
// installation (with its logos) in a temporary folder.
#include "bench_support.h"
#include "db/database.h"
#include "primary_cards/grade_slip.h"
#include "primary_cards/primary_final_card.h"
#include "primary_entry/indicator_catalogue.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString kClass = QStringLiteral("3-A");

using bench::School;

// Prepares the class all three printouts read. The rows are filled in one transaction and
// committed before the school is returned, so the timed reads find finished data.
School makeClassOf60()
{
    School s = bench::makeSchool(bench::Pictures::With);
    db::Database& d = *s.database;
    db::Transaction tx(d);
    const QStringList columns = primary::allIndicatorColumns();
    QStringList sets;
    // One SET list serves all the assessment tables, with a placeholder for each indicator in the
    // order of the columns; the values below follow that order and end with the admission number.
    for (const QString& c : columns) sets << db::quoteIdent(c) + "=?";
    const QStringList codes = primary::mainGradeCodes();
    // The students have to be added before the loop, because an UPDATE changes only rows that
    // exist.
    bench::addMainStudents(d, kClass, 60);
    for (int roll = 1; roll <= 60; ++roll) {
        const QString admNo = QString("S%1").arg(roll);
        for (int k = 1; k <= primary::kAssessments; ++k) {
            QVariantList v;
            // The sum of roll, assessment and column walks through the grade codes and wraps at
            // the end of the list. Roll 1 in assessment 1 starts at index 2 for the first column,
            // roll 2 at index 3.
            for (int i = 0; i < columns.size(); ++i) v << codes[(roll + k + i) % codes.size()];
            v << admNo;
            d.exec("UPDATE " + primary::assessmentTable(k) + " SET " + sets.join(',') + " WHERE AdmNo=?", v);
        }
    }
    // Without a WHERE clause the remark goes to every student of the table.
    d.exec("UPDATE PrimaryEva3 SET GeneralRemarks='Works with care and joy.'");
    d.exec("UPDATE PrimaryEva6 SET GeneralRemarks='A good year.'");
    tx.commit();
    return s;
}

// `onlyAssessment`: the one assessment a printout reads, as its print reads it.
template <class Write>
void writeClass(benchmark::State& state, const printing::WholeClassRun& run, Write write, int onlyAssessment = 0)
{
    // The set-up stands before the loop and is not timed; reading, building and saving are inside
    // it.
    School s = makeClassOf60();
    bench::NewFiles out(state);
    for (auto _ : state) {
        out.next();
        const primary_cards::PrimaryClassCards cards = primary_cards::readPrimaryCards(*s.database, kClass, onlyAssessment);
        // The callback is given a student's index and types that student's pages into the shared
        // document, while the run holds the settings for the printout as a whole.
        const docs::Document doc = printing::wholeClassDocument(
            int(cards.students.size()),
            [&](docs::Document& d, int i) { write(d, cards, cards.students[std::size_t(i)]); }, run);
        QString error;
        // The count is tested first. If it is not 60, nothing is saved and the error text stays
        // empty.
        if (cards.students.size() != 60 || !doc.save(out.filePath("cards.docx"), &error))
            state.SkipWithError(("not written: " + error).toStdString().c_str());
    }
    state.SetItemsProcessed(state.iterations() * 60);
}

void BM_PrimaryFinalCardsOfClassOf60(benchmark::State& state)
{
    // The card function already takes document, cards and student, so it is passed as it is. No
    // assessment is named, which leaves onlyAssessment at 0.
    writeClass(state, primary_cards::finalCardRun(kClass), primary_cards::typePrimaryFinalCard);
}
BENCHMARK(BM_PrimaryFinalCardsOfClassOf60)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_PrimaryTerm1CardsOfClassOf60(benchmark::State& state)
{
    writeClass(state, primary_cards::term1CardRun(kClass), primary_cards::PrintPrimaryTerm1Card);
}
BENCHMARK(BM_PrimaryTerm1CardsOfClassOf60)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_GradeSlipsOfClassOf60(benchmark::State& state)
{
    // A slip also needs its assessment number and label, which the lambda adds. The 2 inside it
    // and the 2 given as onlyAssessment must agree, since the slip can only show the assessment
    // that was read.
    writeClass(state, primary_cards::gradeSlipRun(kClass, "FA-2"),
               [](docs::Document& d, const primary_cards::PrimaryClassCards& cards, const db::StudentRows& student) {
                   return primary_cards::WriteGradeSlip(d, cards, student, 2, "FA-2");
               },
               2);
}
BENCHMARK(BM_GradeSlipsOfClassOf60)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
