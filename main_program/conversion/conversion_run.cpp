/*
 * Converts the marks of one class-section in the database, from raw marks to grades and results,
 * in a single transaction. convertClassSection first reads the students and settings into memory
 * and refuses the run if they cannot be used. Three steps then compute with the conversion rules
 * and write one table row per student, passing their values on through the `converted` vector
 * instead of reading them back. Students, converted rows and grade rows are matched by index,
 * which holds because the tables are checked to be in step first. Refusals come back as an
 * Outcome, while failures are thrown as RunFailure with the heading of the stage reached.
 */
#include "conversion/conversion_run.h"

#include "cce/field_names.h"
#include "cce/rounding.h"
#include "db/class_rows.h"
#include "db/error.h"
#include "db/row_update.h"

#include <QStringList>
#include <cmath>
#include <optional>
#include <vector>

namespace conversion {

using cce::Exam;
using cce::Family;

namespace {

// ---- Reading stored values ---------------------------------------------------

enum class Stored { Number, Nothing, NotANumber };

// A stored value as a number: no value and empty text hold nothing; other text
// must be a number as a whole.
Stored readNumber(const QVariant& v, double& out)
{
    // Text that holds nothing or is not a number leaves 0 here, but the return value is what tells
    // a real 0 from a missing or bad one.
    out = 0;
    if (v.isNull()) return Stored::Nothing;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        out = v.toDouble();
        return Stored::Number;
    case QMetaType::Double:
        out = v.toDouble();
        // Infinity and NaN are refused, since they would spread through every sum and average they
        // enter.
        return std::isfinite(out) ? Stored::Number : Stored::NotANumber;
    default: {
        // Surrounding blanks are ignored, so " 18 " is 18, while "18a" and "18,5" are not numbers
        // because the whole text must convert with a decimal point.
        const QString s = v.toString().trimmed();
        if (s.isEmpty()) return Stored::Nothing;
        bool ok = false;
        out = s.toDouble(&ok);
        if (!ok || !std::isfinite(out)) {
            out = 0;
            return Stored::NotANumber;
        }
        return Stored::Number;
    }
    }
}

// ---- One class-section's rows ------------------------------------------------

struct Student {
    // The row in OriginalMarks, where step 1 writes the sums. The name and admission number below
    // serve only to name the student in a message.
    qint64 rowid = 0;
    QString name;
    QString admNo;
    RawMarks raw;
};

// ---- The checks that come before any write -----------------------------------

struct Settings {
    // Complete only when readSettings returns no message; after a refusal it may hold maxima that
    // must not be used as divisors.
    Maxima max;
    int totalSubjects = 0;
    std::array<QString, cce::kMainSubjects> subjects;
};

// Reads the class-section's settings; returns the message that refuses the run.
std::optional<QString> readSettings(db::Database& d, const QString& classSec, Settings& s)
{
    const db::ClassDetailsRow q = db::readClassDetails(d, classSec);
    if (!q.found)
        return QStringLiteral("The class details of %1 were not found. Nothing was converted.").arg(classSec);

    // Problems are collected instead of returned one at a time, so a bad maximum and a bad subject
    // count are both named in the same message.
    QStringList badMaxima;
    for (Exam e : cce::kExams) {
        double v = 0;
        // An empty maximum is refused like a zero or negative one, because each maximum becomes a
        // divisor in the conversion rules.
        if (readNumber(q.value(cce::classdetails::examMax(e)), v) != Stored::Number || !(v > 0))
            badMaxima << cce::examCode(e);
        s.max.byExam[examIndex(e)] = v;
    }
    QStringList problems;
    if (!badMaxima.isEmpty())
        problems << QStringLiteral("The maximum marks of %1 must be above 0.").arg(badMaxima.join(", "));
    // Stays 0 when nothing is stored, so a missing count fails the range test below just as a
    // stored 0 does.
    double total = 0;
    // The count is rounded to a whole number before it is tested: 5.5 becomes 6, but 0.5 goes to
    // the even 0 and is refused.
    if (readNumber(q.value(cce::classdetails::kTotalSubjects), total) == Stored::Number)
        total = cce::roundHalfEven(total, 0);
    // Written as !(total > 0) so that NaN fails too. The upper bound also keeps the cast to int
    // within range.
    if (!(total > 0) || total > 32767)
        problems << QStringLiteral("The number of subjects must be above 0.");
    else
        s.totalSubjects = int(total);
    for (int k = 1; k <= cce::kMainSubjects; ++k)
        s.subjects[k - 1] = q.value(cce::classdetails::subject(k)).toString();
    if (problems.isEmpty()) return std::nullopt;
    return QStringLiteral("Class %1: %2 Please correct the class details. Nothing was converted.")
        .arg(classSec, problems.join(' '));
}

// Reads the raw marks of the class-section's students, a mark that holds
// nothing counting as 0, with the rows of ConvertedMarks and Grades beside
// them. Returns the message that refuses the run when a stored mark is not a
// number or the three tables are not in step (checked student by student).
std::optional<QString> readStudents(db::Database& d, const QString& classSec, std::vector<Student>& out,
                                    std::vector<qint64>& convertedRows, std::vector<qint64>& gradeRows)
{
    // The column list is built exam by exam, then slot by slot, and the reading loop below counts
    // `c` in the same order. Slot 3 of the second exam is thus column 1 × 7 + 2 = 9 in both;
    // changing one loop alone would assign marks to the wrong subject.
    QStringList names;
    for (Exam e : cce::kExams)
        for (int k = 1; k <= kSlots; ++k) names << cce::original::examMark(e, k);
    const db::ClassRows original = db::readClassRows(d, QStringLiteral("OriginalMarks"), classSec, names);
    std::optional<QString> problem;
    for (const db::ClassRow& row : original.rows) {
        Student s;
        s.rowid = row.rowid();
        s.name = row.text(QStringLiteral("StudentName"));
        s.admNo = row.text(QStringLiteral("AdmNo"));
        int c = 0;
        for (Exam e : cce::kExams)
            for (int k = 1; k <= kSlots; ++k, ++c) {
                double v = 0;
                // Only the first bad mark is kept for the message. The loop still goes on, so
                // `out` receives every student and the caller can tell a bad mark from an empty
                // class-section.
                if (readNumber(row.value(c), v) == Stored::NotANumber && !problem)
                    problem = QStringLiteral("The mark %1 of %2 is not a number. Please correct it. Nothing was "
                                             "converted.")
                                  .arg(names[c], db::describeStudent(s.name, s.admNo));
                s.raw.of(e, k) = v;
            }
        out.push_back(std::move(s));
    }
    // With no students or a bad mark the run cannot go ahead, so the other two tables are neither
    // read nor compared.
    if (problem || out.empty()) return problem;
    const db::ClassRows converted = db::readClassRows(d, QStringLiteral("ConvertedMarks"), classSec, {});
    const db::ClassRows grades = db::readClassRows(d, QStringLiteral("Grades"), classSec, {});
    // Tables out of step are a condition of the data, so the exception is turned into a refusal
    // here and does not reach the caller's handlers as a failure.
    try {
        db::checkInStep({&original, &converted, &grades});
    } catch (const db::RowsOutOfStep& e) {
        return e.description() + QStringLiteral(" Nothing was converted.");
    }
    // Once the check has passed, entry i of both lists belongs to student i of `out`; the steps
    // rely on this when they write by index.
    for (const db::ClassRow& r : converted.rows) convertedRows.push_back(r.rowid());
    for (const db::ClassRow& r : grades.rows) gradeRows.push_back(r.rowid());
    return std::nullopt;
}

Outcome noStudents()
{
    Outcome o;
    o.kind = Outcome::Kind::NoStudents;
    o.message = kNoStudentsMessage;
    o.title = QStringLiteral("Information");
    return o;
}

Outcome refused(const QString& message)
{
    Outcome o;
    o.kind = Outcome::Kind::Refused;
    o.message = message;
    o.title = QStringLiteral("Attention");
    return o;
}

// Connecting and Preparing share a heading, and Completed falls back to that of step 3.
const QString& headingOf(Stage s)
{
    switch (s) {
    case Stage::Connecting:
    case Stage::Preparing: return kConnectingHeading;
    case Stage::Step1: return kStep1Heading;
    case Stage::Step2: return kStep2Heading;
    case Stage::Step3:
    case Stage::Completed: break;
    }
    return kStep3Heading;
}

} // namespace

Outcome convertClassSection(db::Database& d, const QString& classSec, const ProgressFn& progress)
{
    // Declared outside the try block so that the handlers can still read how far the run got.
    Stage stage = Stage::Connecting;
    const auto report = [&](Stage s, int done, int total) {
        // Set before the callback is called, so an exception thrown by the callback itself is
        // reported under the new stage. An empty callback is allowed.
        stage = s;
        if (progress) progress({s, done, total});
    };
    try {
        report(Stage::Connecting, 0, 0);
        // An empty class-section selects nobody: it never matches an unnamed slot.
        if (classSec.trimmed().isEmpty()) return noStudents();
        // Everything is read and written inside one transaction: the checks see
        // the rows the steps write, and a failure keeps nothing.
        db::Transaction tx(d);
        std::vector<Student> students;
        std::vector<qint64> convertedRows, gradeRows;
        // The message is held back until the class-section is known to have students and its
        // settings are good, so the answers come in a fixed order: no students, then class
        // details, then marks or tables.
        const std::optional<QString> badRows = readStudents(d, classSec, students, convertedRows, gradeRows);
        report(Stage::Preparing, 0, 0);
        if (students.empty()) return noStudents();
        Settings settings;
        if (auto problem = readSettings(d, classSec, settings)) return refused(*problem);
        if (badRows) return refused(*badRows);

        const int total = int(students.size());
        // Carries each student's values through the steps: step 1 fills the assessment families,
        // step 2 adds totals and averages to the same row, and step 3 grades the result.
        std::vector<ConvertedRow> converted(students.size());

        // Step 1: the six assessment sums and the marks out of 100.
        {
            // In each step the values are set by position, so the loops that call set() must
            // follow the order in which the column names were added.
            QStringList sumCols;
            for (Exam e : cce::kExams) sumCols << cce::original::examSum(e);
            QStringList markCols;
            for (Exam e : cce::kExams)
                for (int k = 1; k <= kSlots; ++k) markCols << cce::converted::examMark(e, k);
            // The step is announced first, so a failure in preparing its
            // writes is reported under its own heading.
            report(Stage::Step1, 0, total);
            db::RowUpdate sums(d, QStringLiteral("OriginalMarks"), sumCols);
            db::RowUpdate marks(d, QStringLiteral("ConvertedMarks"), markCols);
            for (int i = 0; i < total; ++i) {
                const Student& s = students[i];
                int c = 0;
                for (Exam e : cce::kExams) sums.set(c++, examSum(s.raw, e));
                sums.run(s.rowid);
                convertExams(s.raw, settings.max, converted[i]);
                c = 0;
                for (Exam e : cce::kExams)
                    for (int k = 1; k <= kSlots; ++k) marks.set(c++, converted[i].at(cce::converted::familyOf(e), k));
                marks.run(convertedRows[i]);
                report(Stage::Step1, i + 1, total);
            }
        }

        // Step 2: term, formative, summative and overall totals, and averages.
        {
            // The assessment families are missing here because step 1 has already written their
            // slot values. Their averages are still written in this step, as the loop over
            // kFamilies below covers them too.
            const Family totals[] = {Family::Term1, Family::Term2, Family::FATotal, Family::SATotal, Family::Overall};
            QStringList cols;
            for (Family f : totals)
                for (int k = 1; k <= kSlots; ++k) cols << cce::converted::column(f, k);
            for (Family f : cce::kFamilies) cols << cce::converted::average(f);
            cols << cce::converted::kOverall;
            report(Stage::Step2, 0, total);
            db::RowUpdate upd(d, QStringLiteral("ConvertedMarks"), cols);
            for (int i = 0; i < total; ++i) {
                ConvertedRow& row = converted[i];
                addTotals(students[i].raw, settings.max, settings.totalSubjects, row);
                int c = 0;
                for (Family f : totals)
                    for (int k = 1; k <= kSlots; ++k) upd.set(c++, row.at(f, k));
                for (Family f : cce::kFamilies) upd.set(c++, row.average(f));
                upd.set(c++, row.overall);
                upd.run(convertedRows[i]);
                report(Stage::Step2, i + 1, total);
            }
        }

        // Step 3: grades, grade points, CGPA, overall grades, results and lists.
        {
            // Grades uses the same column names as ConvertedMarks for the slots, averages and
            // overall value, so the names come from cce::converted; only the columns after them
            // come from cce::grades.
            QStringList cols;
            for (Family f : cce::kFamilies) {
                for (int k = 1; k <= kSlots; ++k) cols << cce::converted::column(f, k);
                cols << cce::converted::average(f);
            }
            cols << cce::converted::kOverall;
            for (int k = 1; k <= kSlots; ++k) cols << cce::grades::overallUP(k);
            for (int k = 1; k <= kSlots; ++k) cols << cce::grades::gradePoint(k);
            for (int k = 1; k <= kSlots; ++k) cols << cce::grades::gradePointUP(k);
            cols << cce::grades::kCGPA << cce::grades::kCGPAUP << cce::grades::kOverallGTotalUP << cce::grades::kResult
                 << cce::grades::kResultUP << cce::grades::kEIOPSub << cce::grades::kEIOPSubUP;
            report(Stage::Step3, 0, total);
            db::RowUpdate upd(d, QStringLiteral("Grades"), cols);
            for (int i = 0; i < total; ++i) {
                // Grades come from the values in memory, which are the ones steps 1 and 2 have
                // just written, so this step cannot run without them.
                const GradesRow g = gradeStudent(converted[i], settings.subjects);
                int c = 0;
                for (Family f : cce::kFamilies) {
                    for (int k = 1; k <= kSlots; ++k) upd.set(c++, g.at(f, k));
                    upd.set(c++, g.average(f));
                }
                upd.set(c++, g.overall);
                for (const QString& up : g.overallUP) upd.set(c++, up);
                for (int p : g.gradePoints) upd.set(c++, p);
                for (int p : g.gradePointsUP) upd.set(c++, p);
                upd.set(c++, g.cgpa);
                upd.set(c++, g.cgpaUP);
                upd.set(c++, g.overallGTotalUP);
                upd.set(c++, g.result);
                upd.set(c++, g.resultUP);
                upd.set(c++, g.eiopSub);
                upd.set(c++, g.eiopSubUP);
                upd.run(gradeRows[i]);
                report(Stage::Step3, i + 1, total);
            }
            // The plain grades stand again, so no upscaling of them holds any
            // more: nothing may claim one until the upscaling runs again.
            d.exec(QStringLiteral("UPDATE \"CoScholasticGrades\" SET \"Upscale\"=NULL, \"UpSub1Name\"=NULL, "
                                  "\"UpSub2Name\"=NULL WHERE \"ClassSec\" = ?"),
                   {classSec});
        }
        // The steps and the clearing of the upscale columns become permanent together. Completed
        // is reported only afterwards, so it never announces work that could still be undone.
        tx.commit();
        report(Stage::Completed, total, total);
        Outcome o;
        o.students = total;
        return o;
    } catch (const db::Error& e) {
        // When an exception leaves the try block before the commit, `tx` is destroyed uncommitted
        // before this handler runs. The database's own code and text are kept, and the heading
        // tells which step failed.
        throw RunFailure(headingOf(stage), e.code(), e.description());
    } catch (const RunFailure&) {
        // Already carries its heading and code, so it passes on without being wrapped a second
        // time.
        throw;
    } catch (const std::exception& e) {
        // Other exceptions bring no database code, so -1 takes its place.
        throw RunFailure(headingOf(stage), -1, QString::fromUtf8(e.what()));
    }
}

} // namespace conversion
