/*
 * Looks up the maximum marks of a student's six subjects, builds the class and stream filter, and
 * holds typed marks against the maxima. readMaxima() returns texts, which checkMarks() finds by
 * the same 3 * slot + part index and turns back into numbers. Only readMaxima() queries the
 * database; the other functions depend on their arguments alone.
 */
#include "senior_marks/marks_rules.h"

#include "cce/numbers.h"
#include "cce/rounding.h"
#include "senior_marks/marks_tables.h"
#include "senior_shell/senior_schema.h"

namespace senior {

QStringList readMaxima(db::Database& database, int classLevel, const QString& exam, const QStringList& subjects)
{
    QStringList out(18, "0");
    const QString sql = QString("SELECT %1, %2, %3 FROM %4 WHERE SubjectName = ?")
                            .arg(db::quoteIdent(exam + "THMM"), db::quoteIdent(exam + "PRMM"),
                                 db::quoteIdent(exam + "TTMM"), db::quoteIdent(subjectTable(classLevel)));
    for (int s = 1; s <= 6; ++s) {
        const QString name = subjects.value(s - 1);
        if (s == 6 && name == "***") break;
        QSqlQuery q = database.exec(sql, {name});
        if (!q.next()) break;
        for (int p = 0; p < 3; ++p) {
            const QVariant v = q.value(p);
            // Captions already set for this slot stay: with a theory maximum of 80 and no
            // practical one, the slot reads "80", "0", "0".
            if (v.isNull()) return out;
            bool isNumber = false;
            const double d = v.toDouble(&isNumber);
            out[3 * (s - 1) + p] = isNumber ? cce::decimalText(d) : v.toString();
        }
    }
    return out;
}

QString classStreamWhere(const QString& classNo, const QString& stream, QVariantList& params)
{
    QStringList parts;
    if (!classNo.isEmpty()) {
        // Condition and value are added together, so the placeholders and `params` keep the same
        // order.
        parts << "ClassNo = ?";
        params << classNo;
    }
    if (!stream.isEmpty()) {
        parts << "ClassStream = ?";
        params << stream;
    }
    return parts.join(" AND ");
}

QString overMaximumMessage(int slot, int part)
{
    static const char* const kinds[] = {"theory", "practical or project", "Total"};
    return QString("Entered marks for Subject-%1 %2 cannot be more than maximum marks.").arg(slot).arg(kinds[part]);
}

MarkCheck checkMarks(const std::array<QString, 12>& typed, const QStringList& maxima)
{
    MarkCheck c;
    // Blank text and unreadable text both give no value and count 0 in the total; only the
    // unreadable one clears `numbers`.
    auto read = [&](const QString& text) -> std::optional<double> {
        if (text.trimmed().isEmpty()) return std::nullopt;
        const std::optional<double> v = cce::strictNumber(text);
        if (!v) c.numbers = false;
        return v;
    };
    for (int s = 0; s < 6; ++s) {
        c.theory[s] = read(typed[2 * s]);
        c.practical[s] = read(typed[2 * s + 1]);
        c.totals[s] = c.theory[s].value_or(0) + c.practical[s].value_or(0);
    }
    for (int s = 0; s < 6; ++s) {
        const double marks[] = {c.theory[s].value_or(0), c.practical[s].value_or(0), c.totals[s]};
        for (int p = 0; p < 3; ++p) {
            const double max = cce::leadingNumber(maxima.value(3 * s + p));
            // Both sides are rounded because sums of decimals drift: 0.1 + 0.2 is slightly more
            // than 0.3 as a double and would be refused against a maximum of 0.3.
            if (cce::fifteenDigits(marks[p]) > cce::fifteenDigits(max)) c.messages << overMaximumMessage(s + 1, p);
        }
    }
    return c;
}

QString CheckPractical(const QString& Marks) { return Marks.isEmpty() || Marks == "0" ? QString("--") : Marks; }

} // namespace senior
