// The final report cards (student copy and school copy) of a class-section of 60 students of
// class 9, converted and with every co-scholastic item graded: the rows read
// afresh, the 60 two-page cards built and the .docx written, on a real
// installation (with its logos) in a temporary folder.
#include "bench_support.h"
#include "cce/field_names.h"
#include "coscholastic/coscholastic_items.h"
#include "conversion/conversion_run.h"
#include "db/database.h"
#include "report_cards/final_card.h"
#include "secondary_cards/school_copy_card.h"
#include "secondary_cards/term1_card.h"
#include "secondary_cards/mark_slips.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <numeric>
#include <string>
#include <sys/resource.h>
#include <vector>
#include <zip.h>
#include <zlib.h>

namespace {

const QString kClass = QStringLiteral("9-A");

using bench::School;

// Prepares the class that all the benchmarks here print: profiles, raw marks and co-scholastic
// grades are stored first, then the marks are converted. Each benchmark calls it for itself, so
// changes one of them makes to its data do not reach the others.
School makeClassOf60()
{
    School s = bench::makeSchool(bench::Pictures::With);
    db::Database& d = *s.database;
    {
        db::Transaction tx(d);
        // The placeholders follow subject by subject, four formative totals and then two summative
        // marks; the list v is filled in the same order.
        QStringList marks;
        for (int k = 1; k <= 5; ++k) {
            for (int n = 1; n <= 4; ++n) marks << db::quoteIdent(cce::original::formativeTotal(n, k)) + "=?";
            for (int n = 1; n <= 2; ++n) marks << db::quoteIdent(cce::original::summative(n, k)) + "=?";
        }
        // Each item takes two placeholders, the indicator text and then the grade. The five single
        // columns come after all the items, as they do in the list c.
        QStringList co;
        for (int i = 0; i < coscholastic::kItemCount; ++i)
            co << db::quoteIdent(coscholastic::indicatorColumn(i)) + "=?" << db::quoteIdent(coscholastic::gradeColumn(i)) + "=?";
        co << "CSA1Name=?" << "HPE1Name=?" << "TotalCoScholasticPoints=?" << "Goal=?" << "Strength=?";
        bench::addMainStudents(d, kClass, 60);
        for (int roll = 1; roll <= 60; ++roll) {
            const QString admNo = QString("S%1").arg(roll);
            // Every student gets the same profile; only the marks and the co-scholastic entries
            // vary with the roll.
            d.exec("UPDATE StudentProfile SET Sex='Female', House='Red', DOB='01-02-2008', Address='12 Main Road', "
                   "MotherName='Rani', FatherName='Ravi', Height=4.5, Weight=40, Term1TotalAttendance=100, "
                   "Term1TotalMeeting=110, Term1Percent='90.9%', BestASLGrade='A2' WHERE AdmNo=?",
                   {admNo});
            QVariantList v;
            for (int k = 1; k <= 5; ++k) {
                // Formative marks fall within 0 to 20 and summative marks within 0 to 80. Roll 1
                // has 7 + 3 + 1 = 11 in the first formative of subject 1 and 13 + 11 + 17 = 41 in
                // its first summative.
                for (int n = 1; n <= 4; ++n) v << (roll * 7 + k * 3 + n) % 21;
                for (int n = 1; n <= 2; ++n) v << (roll * 13 + k * 11 + n * 17) % 81;
            }
            v << admNo;
            d.exec("UPDATE OriginalMarks SET " + marks.join(',') + " WHERE AdmNo=?", v);
            QVariantList c;
            // The grade is one letter picked from ABCDE by roll plus item, so it changes from item
            // to item and from student to student. Roll 1 gets B for the first item, C for the
            // second, and is back at A for the fifth.
            for (int i = 0; i < coscholastic::kItemCount; ++i)
                c << QString("Shows the skill of item %1 with growing confidence in class.").arg(i + 1)
                  << QString("ABCDE").mid((roll + i) % 5, 1);
            // The points equal the roll here, as rolls end at 60 and the remainder by 66 changes
            // nothing. The admission number closes the list for the WHERE clause.
            c << "Eco Club" << "Yoga" << roll % 66 << "To become a doctor" << "Patience" << admNo;
            d.exec("UPDATE CoScholasticGrades SET " + co.join(',') + " WHERE AdmNo=?", c);
        }
        // The inner block ends the transaction here, so the conversion below starts from committed
        // marks and outside this transaction.
        tx.commit();
    }
    conversion::convertClassSection(d, kClass);
    return s;
}

// The final cards of the class read, built and written to `path`.
bool writeFinalCards(db::Database& d, const QString& path, QString* error)
{
    // The rows are read at each call, so a benchmark that times this function times the database
    // reads too.
    const report_cards::ClassCards cards = report_cards::readClassCards(d, kClass);
    std::vector<int> all(cards.students.size());
    // The document is built for chosen students, given by index; 0, 1, 2 and so on up to the last
    // one selects the whole class.
    std::iota(all.begin(), all.end(), 0);
    const docs::Document doc = report_cards::finalCardsDocument(cards, all);
    // With any other number of students the result is false without a file being written, and the
    // error text stays as the caller passed it.
    return cards.students.size() == 60 && doc.save(path, error);
}

// The word/document.xml part of a written .docx (empty when it cannot be read).
std::string documentXml(const QString& docx)
{
    std::string out;
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(docx).constData(), ZIP_RDONLY, &code);
    if (!z) return out;
    zip_stat_t st;
    zip_stat_init(&st);
    // st.size is the unpacked length of the part, so the string can be sized once and filled by a
    // single read.
    if (zip_stat(z, "word/document.xml", 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(z, "word/document.xml", 0)) {
            out.resize(st.size);
            // zip_fread() returns the number of bytes read, or -1 on failure. Anything but the
            // full length empties the string, so half a document is not taken for a whole one.
            if (zip_fread(f, out.data(), st.size) != zip_int64_t(st.size)) out.clear();
            zip_fclose(f);
        }
    }
    // zip_discard() frees the archive without writing anything back, which suits a file that was
    // only read.
    zip_discard(z);
    return out;
}

// The first print of the process: the final cards of the class once, right
// after the class is set up, as the first print after start-up. Its memory
// is fresh, so its page faults are counted beside its time. It runs before
// the warm benchmarks below (run this program alone, or with this one first).
void BM_FinalCardsFirstPrint(benchmark::State& state)
{
    School s = makeClassOf60();
    const QString path = s.dir->filePath("first cards.docx");
    rusage before{}, after{};
    for (auto _ : state) {
        // The counts are taken right around the print, so the faults of the set-up stay out of the
        // difference. They belong to the whole process, not to this function alone.
        getrusage(RUSAGE_SELF, &before);
        QString error;
        if (!writeFinalCards(*s.database, path, &error))
            state.SkipWithError(("not written: " + error).toStdString().c_str());
        getrusage(RUSAGE_SELF, &after);
    }
    // ru_minflt counts the page faults served without reading from disk, which is what touching
    // fresh memory causes.
    state.counters["page_faults"] = double(after.ru_minflt - before.ru_minflt);
}
// A single iteration is required: a second print could reuse memory the first one had touched, and
// before and after would describe only the last pass.
BENCHMARK(BM_FinalCardsFirstPrint)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FinalCardsOfClassOf60(benchmark::State& state)
{
    School s = makeClassOf60();
    bench::NewFiles out(state);
    for (auto _ : state) {
        out.next();
        QString error;
        if (!writeFinalCards(*s.database, out.filePath("cards.docx"), &error))
            state.SkipWithError(("not written: " + error).toStdString().c_str());
    }
    state.SetItemsProcessed(state.iterations() * 60);
    // The file of the last pass still exists, since only another next() would remove it. The size
    // is that of the unpacked XML, read after the timing has ended.
    state.counters["document_xml_kB"] = double(documentXml(out.filePath("cards.docx")).size()) / 1024.0;
}
BENCHMARK(BM_FinalCardsOfClassOf60)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The floor of the run above: deflating its own document.xml once, as the
// writer packs it (raw deflate at level 1, libzip's memory level), and
// nothing else.
void BM_DeflateFinalCardsDocumentXml(benchmark::State& state)
{
    School s = makeClassOf60();
    const QString path = s.dir->filePath("cards.docx");
    QString error;
    // Without a document there is nothing to deflate, so the function returns before it reaches
    // the loop.
    if (!writeFinalCards(*s.database, path, &error)) {
        state.SkipWithError(("not written: " + error).toStdString().c_str());
        return;
    }
    const std::string xml = documentXml(path);
    // The buffer is allocated once and used again by every pass, so the allocation is not timed.
    // Whether the output fitted is shown by the return code of deflate() below.
    std::vector<unsigned char> packed(compressBound(uLong(xml.size())));
    for (auto _ : state) {
        // Each pass starts from a zeroed stream, which also makes zlib use its own allocation
        // functions. Setting up and freeing the deflate state is therefore part of the measured
        // time.
        z_stream z{};
        // The negative window size is what selects raw deflate, without the zlib header and
        // checksum; an entry of a zip archive is stored in this form.
        if (deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK) {
            state.SkipWithError("deflate not started");
            break;
        }
        // The cast is there only for the type of next_in; deflate() reads its input and does not
        // change it, so each pass packs the same text.
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(xml.data()));
        z.avail_in = uInt(xml.size());
        z.next_out = packed.data();
        z.avail_out = uInt(packed.size());
        // All the input is given at once, so one call with Z_FINISH must end in Z_STREAM_END.
        // Another code means that the output did not fit or the stream failed.
        const int rc = deflate(&z, Z_FINISH);
        // The state is freed before the result is looked at, so a failed pass does not leak it.
        deflateEnd(&z);
        if (rc != Z_STREAM_END) state.SkipWithError("deflate did not finish");
        benchmark::DoNotOptimize(packed.data());
    }
    state.counters["document_xml_kB"] = double(xml.size()) / 1024.0;
}
BENCHMARK(BM_DeflateFinalCardsDocumentXml)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The school copies of the same class-section: raw and converted marks besides the grades.
void BM_SchoolCopiesOfClassOf60(benchmark::State& state)
{
    School s = makeClassOf60();
    bench::NewFiles out(state);
    for (auto _ : state) {
        out.next();
        // The school copy needs columns of its own, so they are named to the read; the final cards
        // are read without this argument.
        const report_cards::ClassCards cards =
            report_cards::readClassCards(*s.database, kClass, secondary_cards::schoolCopyColumns());
        std::vector<int> all(cards.students.size());
        std::iota(all.begin(), all.end(), 0);
        // The exam maxima come from the class details that were read along with the students, so
        // they belong to the same pass.
        const docs::Document doc =
            secondary_cards::schoolCopiesDocument(cards, all, report_cards::examMaxima(cards.details));
        QString error;
        if (cards.students.size() != 60 || !doc.save(out.filePath("school copies.docx"), &error))
            state.SkipWithError(("not written: " + error).toStdString().c_str());
    }
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_SchoolCopiesOfClassOf60)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The Term-1 cards of the class-section with seven subjects and three
// miscellaneous subjects.
void BM_Term1CardsOfClassOf60(benchmark::State& state)
{
    // The shared class has marks in five subjects only. The statements that follow widen it to
    // seven and add the miscellaneous subjects before anything is timed.
    School s = makeClassOf60();
    db::Database& d = *s.database;
    d.exec("UPDATE ClassDetails SET TotalSubjects=7, Subject6='Sanskrit', Subject7='Computer', MiscSub1Name='Yoga', "
           "MiscSub2Name='Music', MiscSub3Name='Art', MaxMarkMiscSubjects=50, MaxMarkCoScholastic=20 WHERE ClassName=?",
           {kClass});
    // Subjects 6 and 7 get the marks of FA1, FA2 and SA1 only, the same for every student.
    d.exec("UPDATE OriginalMarks SET FA1Sub6Total=15, FA2Sub6Total=16, SA1Sub6=60, FA1Sub7Total=12, FA2Sub7Total=18, "
           "SA1Sub7=71 WHERE ClassSec=?",
           {kClass});
    QStringList co;
    // The mark is worked out by the database from each row's own roll and stays within the maximum
    // of 20 set above: roll 20 gets 20, roll 21 gets 0 and roll 60 gets 18.
    for (int i = 0; i < coscholastic::kItemCount; ++i) co << db::quoteIdent(coscholastic::termMarkColumn(i, 1)) + "=Roll % 21";
    d.exec("UPDATE CoScholasticGrades SET " + co.join(',') +
               ", MiscSub1T1=Roll % 51, MiscSub2T1=45, MiscSub3T1=16.25 WHERE ClassSec=?",
           {kClass});
    // makeClassOf60() ran its conversion before subjects 6 and 7 had marks, so the class is
    // converted again; without this the cards would be built from the earlier results.
    conversion::convertClassSection(d, kClass);
    bench::NewFiles out(state);
    for (auto _ : state) {
        out.next();
        const report_cards::ClassCards cards =
            report_cards::readClassCards(d, kClass, secondary_cards::term1CardColumns());
        std::vector<int> all(cards.students.size());
        std::iota(all.begin(), all.end(), 0);
        const docs::Document doc = secondary_cards::term1CardsDocument(cards, all);
        QString error;
        if (cards.students.size() != 60 || !doc.save(out.filePath("term1 cards.docx"), &error))
            state.SkipWithError(("not written: " + error).toStdString().c_str());
    }
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_Term1CardsOfClassOf60)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The FA-1 mark and grade slips of the class-section, marks beside grades.
void BM_FA1SlipsOfClassOf60(benchmark::State& state)
{
    School s = makeClassOf60();
    bench::NewFiles out(state);
    for (auto _ : state) {
        out.next();
        // The columns are chosen for FA1, and the slips below are printed for the same exam; the
        // two must be changed together.
        const report_cards::ClassCards cards =
            report_cards::readClassCards(*s.database, kClass, secondary_cards::slipColumns(cce::Exam::FA1));
        // The slips are typed one student at a time into one document. The callback's own d is
        // that document, and cards is captured by reference, so it has to live until the call
        // returns.
        const docs::Document doc = printing::wholeClassDocument(
            int(cards.students.size()),
            [&](docs::Document& d, int i) {
                secondary_cards::PrintAssessmentSlip(d, cards, cards.students[std::size_t(i)], cce::Exam::FA1,
                                                     secondary_cards::SlipLayout::MarksAndGrades);
            },
            secondary_cards::slipRun(QStringLiteral("FA-1 slips")));
        QString error;
        // A wrong number of students is reported without trying to save, in which case the message
        // carries no error text.
        if (cards.students.size() != 60 || !doc.save(out.filePath("fa1 slips.docx"), &error))
            state.SkipWithError(("not written: " + error).toStdString().c_str());
    }
    // Each pass prints 60 slips, so the reported rate is in students per second.
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_FA1SlipsOfClassOf60)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
