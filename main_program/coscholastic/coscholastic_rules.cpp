/*
 * Turns the raw texts of marks and of a class-section's maximum into numbers, and those numbers
 * into points, grades and a total. The result of termMaximum is needed first, because it limits
 * both typed and stored marks and is the base of the points; maximumProblem explains the case
 * where it gives nothing. The functions keep no state between calls, so the caller passes
 * everything they need.
 */
#include "coscholastic/coscholastic_rules.h"

#include "cce/rounding.h"
#include "cce/numbers.h"

#include <cmath>

namespace coscholastic {

std::optional<int> termMaximum(const QVariant& maxMarkCoScholastic)
{
    if (maxMarkCoScholastic.isNull()) return std::nullopt;
    bool ok = false;
    // A text such as " 2.5 " is trimmed, parsed and rounded to 2; an empty text fails the parse
    // and gives nothing.
    const double v = maxMarkCoScholastic.toString().trimmed().toDouble(&ok);
    // A negative maximum can hold no mark at all: no usable maximum.
    if (!ok || !std::isfinite(v) || v < 0 || v > 32767) return std::nullopt;
    return int(cce::roundHalfEven(v, 0));
}

double markValue(const QString& text) { return cce::leadingNumber(text); }

bool typedMarkAllowed(const QString& text, std::optional<int> maximum)
{
    if (text.isEmpty()) return true;
    const std::optional<double> v = cce::strictNumber(text);
    // Text that is not wholly a number is judged by the number it begins with, the same value a
    // save reads.
    const double mark = v ? *v : markValue(text);
    if (mark < 0) return false;
    return mark <= (maximum ? *maximum : 0);
}

// Meaningful only after termMaximum gave nothing: a usable setting such as 50 would fall through
// to the overflow answer.
SettingProblem maximumProblem(const QVariant& maxMarkCoScholastic)
{
    if (maxMarkCoScholastic.isNull() || maxMarkCoScholastic.toString().trimmed().isEmpty())
        return {94, QStringLiteral("Invalid use of Null")};
    bool number = false;
    const double v = maxMarkCoScholastic.toString().trimmed().toDouble(&number);
    if (number && v < 0) return {5, QStringLiteral("Invalid procedure call or argument")};
    if (number) return {6, QStringLiteral("Overflow")};
    return {13, QStringLiteral("Type mismatch")};
}

QString storedMarkProblem(const QVariant& stored, std::optional<int> maximum)
{
    if (stored.isNull()) return {};
    const QString text = stored.toString();
    if (text.isEmpty()) return {};
    const std::optional<double> v = cce::strictNumber(text);
    if (!v) return QStringLiteral("Marks must be a number");
    if (*v < 0) return QStringLiteral("Marks cannot be less than 0");
    const int most = maximum ? *maximum : 0;
    if (*v > most) return "Marks cannot be greater than " + QString::number(most);
    return {};
}

RecordOutcome computeRecord(const std::array<double, kItemCount>& term1,
                            const std::array<double, kItemCount>& term2, int maximum, ClassGroup group,
                            const cce::ErrorReporter& onError)
{
    RecordOutcome out;
    int total = 0;
    for (int i = 0; i < kItemCount; ++i) {
        const double p = cce::Get5(term1[i], term2[i], maximum, onError);
        ItemOutcome& o = out.items[i];
        // A non-finite result leaves the points empty but still goes to CoGrade, so the item gets
        // a grade.
        if (std::isfinite(p)) o.points = p;
        o.grade = cce::CoGrade(p);
        if (countedFor(group, i)) total += cce::CoGradePoint(o.grade);
    }
    if (group != ClassGroup::None) out.total = double(total);
    return out;
}

} // namespace coscholastic
