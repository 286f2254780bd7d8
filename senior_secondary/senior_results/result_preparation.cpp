/*
 * Works out one student's term sums, verdicts and remarks from the raw-marks row and writes them
 * to that student's results row. prepareResult checks the three admission numbers, then hands the
 * marks row to workOutResult as a function from column name to value, so the arithmetic itself
 * knows nothing of the marks table. PreparedResult::columns() turns the outcome into named values,
 * which serve both the UPDATE and the comparison in isStoredIn. Reading, working out and writing
 * lie inside one transaction, and an exception before its commit leaves the results row as it was.
 */
#include "senior_results/result_preparation.h"

#include "cce/numbers.h"
#include "cce/rounding.h"
#include "senior_marks/marks_tables.h"
#include "senior_results/results_tables.h"
#include "senior_shell/result_rules.h"
#include "senior_shell/senior_schema.h"
#include "senior_students/senior_tables.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace senior {

namespace {

const char* const kVerdictKind = "Result";

// Counts from slot 1 up to slotCount, so a caller passing 5 leaves the sixth slot out of the count
// whatever its verdict.
int passes(const std::array<QString, 6>& verdicts, int slotCount)
{
    int n = 0;
    for (int s = 0; s < slotCount; ++s)
        if (verdicts[s] == "Passed") ++n;   // exact: case and blanks count
    return n;
}

// The student's row of `table` (found by admission number) as stored now;
// an empty record when the table has none.
QSqlRecord rowOf(db::Database& database, const QString& table, const QString& admNo)
{
    // A table name cannot be a bound value, so it is quoted into the text, while the admission
    // number is bound.
    QSqlQuery q = database.exec(QString("SELECT * FROM %1 WHERE AdmNo = ?").arg(db::quoteIdent(table)), {admNo});
    return q.next() ? q.record() : QSqlRecord();
}

QString named(const QSqlRecord& row, const QString& admNo)
{
    // An empty record has no StudentName column to ask for, so the message falls back to the bare
    // admission number.
    const QString name = row.isEmpty() ? QString() : row.value("StudentName").toString();
    return name.isEmpty() ? admNo : QString("%1 (%2)").arg(name, admNo);
}

} // namespace

QVariantMap PreparedResult::columns() const
{
    QVariantMap out;
    for (int t = 0; t < 2; ++t)
        for (int s = 0; s < 6; ++s) {
            // Indexes here start at 0 but the column names count from 1: t = 1, p = 2, s = 5 names
            // the total of slot 6 in term 2. Two terms of six slots with three sums and a verdict
            // give 48 columns, and the remarks make 50.
            for (int p = 0; p < 3; ++p) out.insert(resultColumn(t + 1, kParts[p], s + 1), sums[t][p][s]);
            out.insert(resultColumn(t + 1, kVerdictKind, s + 1), verdicts[t][s]);
        }
    out.insert("Term1Remarks", term1Remarks);
    out.insert("Term2Remarks", term2Remarks);
    return out;
}

bool PreparedResult::isStoredIn(const std::function<QVariant(const QString&)>& stored) const
{
    const QVariantMap values = columns();
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QVariant v = stored(it.key());
        if (v.isNull()) return false;
        // The type worked out decides the comparison, not the type stored, so a stored text "45"
        // still matches a sum of 45.
        if (it.value().typeId() == QMetaType::Double) {
            bool ok = false;
            const double d = v.toDouble(&ok);
            // Without the ok check, a text that is no number would convert to 0 and match a sum of
            // 0.
            if (!ok || d != it.value().toDouble()) return false;
        } else if (v.toString() != it.value().toString()) {
            return false;
        }
    }
    return true;
}

// Slot 6 has no say here: five passes in slots 1-5 give the good remark even if slot 6 reads "Not
// Passed".
QString term1Remark(int classLevel, const std::array<QString, 6>& verdicts)
{
    const bool all = passes(verdicts, 5) == 5;
    if (classLevel == 12) return all ? "Performed Well. Can do better." : "Disappointing. Needs hard work.";
    return all ? "Qualified" : "Not Qualified";
}

QString term2Remark(int classLevel, const std::array<QString, 6>& verdicts)
{
    if (classLevel == 12) {
        // Five passes out of six are enough here, so one slot may fail; 3 or 4 give the middle
        // remark and 0 to 2 the last.
        const int n = passes(verdicts, 6);
        return n >= 5   ? "Qualified. Best Wishes for Board Exam."
               : n >= 3 ? "Needs extra attention in few subject."
                        : "Needs lots of hard work and sincere effort .";
    }
    // Class 11 needs all five: 4 or 3 passes lead to the compartmental remark, 2 or fewer to
    // detention, and a pass in slot 6 makes up for nothing.
    const int n = passes(verdicts, 5);
    return n == 5   ? "Qualified and Promoted"
           : n >= 3 ? "Not Qualified / Eligible for Compartmental."
                    : "Failed and Detained";
}

double markValue(const QVariant& value)
{
    // The null test comes first so that a mark never entered adds 0 to its sum.
    if (value.isNull()) return 0;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toDouble();
    default:
        return cce::leadingNumber(value.toString());
    }
}

PreparedResult workOutResult(int classLevel, const std::function<QVariant(const QString&)>& field)
{
    OneSettingsReading settings;   // each subject's settings read once
    PreparedResult r;
    // Takes indexes from 0 and adds 1 to the slot for the column name; exam 2 is SA-1 and exam 5
    // is SA-2.
    auto mark = [&](int exam, int part, int slot) {
        return markValue(field(markColumn(kExams[exam], kParts[part], slot + 1)));
    };
    // Term 1 is FA-1 + FA-2 + SA-1; the year adds FA-3 + FA-4 + SA-2 to it.
    // Each part is summed from its own marks (the total from the stored
    // totals, never from theory + practical).
    for (int s = 0; s < 6; ++s)
        for (int p = 0; p < 3; ++p) {
            r.sums[0][p][s] = cce::fifteenDigits(mark(0, p, s) + mark(1, p, s) + mark(2, p, s));
            // Uses the Term-1 sum of the line above, so the order matters. Marks of 8, 9 and 60
            // give 77 for Term 1; 7, 8 and 70 then give 85 + 77 = 162 for the year.
            r.sums[1][p][s] = cce::fifteenDigits(mark(3, p, s) + mark(4, p, s) + mark(5, p, s) + r.sums[0][p][s]);
        }
    for (int s = 0; s < 6; ++s) {
        const QString subject = field(QString("SubName_Sub%1").arg(s + 1)).toString();
        r.verdicts[0][s] = Term1SubjectResult(classLevel, subject, r.sums[0][0][s], r.sums[0][1][s], r.sums[0][2][s]);
        // The year's rule also receives the raw totals of SA-1 and SA-2, which can no longer be
        // told from the sums.
        r.verdicts[1][s] = Term2SubjectResult(classLevel, subject, r.sums[1][0][s], r.sums[1][1][s], r.sums[1][2][s],
                                              mark(2, 2, s), mark(5, 2, s));
    }
    r.term1Remarks = term1Remark(classLevel, r.verdicts[0]);
    r.term2Remarks = term2Remark(classLevel, r.verdicts[1]);
    return r;
}

PreparedResult prepareResult(db::Database& database, int classLevel, const QString& profileAdmNo,
                             const QString& marksAdmNo, const QString& resultsAdmNo)
{
    const StudentTables tables = studentTables(classLevel);
    const QString level = QString::number(classLevel == 12 ? 12 : 11);
    db::Transaction transaction(database);
    // Read before the numbers are compared, so that the refusal below can give the student's name.
    const QSqlRecord marks = rowOf(database, tables.marks, marksAdmNo);
    // The rows on show must be one student's, with a row in each table.
    if (profileAdmNo.compare(marksAdmNo, Qt::CaseInsensitive) != 0 ||
        resultsAdmNo.compare(marksAdmNo, Qt::CaseInsensitive) != 0)
        throw StudentsOutOfStep(QString("The rows shown for the student %1 are not all of that student. "
                                        "The result was not prepared.")
                                    .arg(named(marks, marksAdmNo)));
    const bool inProfile = !rowOf(database, tables.profile, marksAdmNo).isEmpty();
    const bool inResults = !rowOf(database, tables.results, marksAdmNo).isEmpty();
    // Deleted since "GO" (in another window, or by another program): told as
    // such, not as damage.
    if (!marksAdmNo.isEmpty() && marks.isEmpty() && !inProfile && !inResults)
        throw StudentsOutOfStep(shownStudentGone(QStringLiteral("the result was not prepared")));
    if (marksAdmNo.isEmpty() || marks.isEmpty() || !inProfile || !inResults)
        throw StudentsOutOfStep(QString("The student %1 does not have a row in each of the three tables of class %2.")
                                    .arg(named(marks, marksAdmNo), level));

    PreparedResult r = workOutResult(classLevel, [&](const QString& c) { return marks.value(c); });

    const QVariantMap values = r.columns();
    QStringList sets;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        // Column and value are appended in the same pass, which keeps each placeholder in line
        // with its value; the admission number for the WHERE must therefore be added after the
        // loop.
        sets << db::quoteIdent(it.key()) + " = ?";
        params << it.value();
    }
    params << marksAdmNo;
    QSqlQuery q = database.exec(
        QString("UPDATE %1 SET %2 WHERE AdmNo = ?").arg(db::quoteIdent(tables.results), sets.join(", ")), params);
    // Zero rows would mean that nothing was stored, and more than one that several rows took the
    // same result; either way the throw comes before the commit.
    if (q.numRowsAffected() != 1)
        throw db::Error(-1, QString("The result row of %1 could not be written.").arg(named(marks, marksAdmNo)));
    transaction.commit();
    return r;
}

} // namespace senior
