/*
 * Turns a chosen exam and subject slot into grid columns, and cell values into numbers, texts and
 * verdicts; it keeps no state and touches no widget. A layout starts from identityColumns, to
 * which formativeGrid adds the activities and the total, and summativeGrid the used subject slots.
 * Typed and stored marks meet in the cellNumber overloads, so checkMark and formativeTotal read a
 * text mark by the same rule. An exam of the wrong kind is answered with std::invalid_argument,
 * not with an empty layout.
 */
#include "marks_entry/marks_rules.h"

#include <QRegularExpression>

#include "cce/rounding.h"
#include "cce/numbers.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace marks {

std::optional<cce::Exam> examOfText(const QString& examText) { return cce::examFromCode(examText); }

std::optional<int> slotOfText(const QString& subjectText) { return cce::slotFromCode(subjectText.left(4)); }

// The code has to stay in front: slotOfText cuts exactly the first four characters of such an
// entry to find the slot again.
QString subjectEntry(int k, const QString& subjectName) { return cce::slotCode(k) + " : " + subjectName; }

// The null test is needed on its own: the text of a null is empty, which differs from "--" and
// would count as a used slot.
bool slotUsed(const QVariant& subjectName) { return !subjectName.isNull() && subjectName.toString() != "--"; }

int wholeMaximum(const QVariant& stored)
{
    if (stored.isNull()) return 0;
    // Rounding comes before the range tests, so 32767.4 still gives 32767. The lower test is
    // written as a negation so that NaN, which compares false with everything, is caught there and
    // never reaches the int conversion.
    const double v = cce::roundHalfEven(cellNumber(stored), 0);
    // Maxima are small settings; a value past the 16-bit range of the settings
    // screen is held at its edge rather than wrapped.
    if (!(v > std::numeric_limits<qint16>::min())) return std::numeric_limits<qint16>::min();
    if (v > std::numeric_limits<qint16>::max()) return std::numeric_limits<qint16>::max();
    return int(v);
}

std::array<QString, cce::kActivities> activityColumns(cce::Exam exam, int k)
{
    std::array<QString, cce::kActivities> out;
    const int n = cce::examNumber(exam);
    if (!cce::isFormative(exam)) throw std::invalid_argument("A summative exam has no activities");
    // Activities are numbered from 1 in the field names and from 0 in the array.
    for (int a = 1; a <= cce::kActivities; ++a) out[a - 1] = cce::original::activity(n, k, a);
    return out;
}

QString totalColumn(cce::Exam exam, int k)
{
    if (!cce::isFormative(exam)) throw std::invalid_argument("A summative exam has no total");
    return cce::original::formativeTotal(cce::examNumber(exam), k);
}

QString activityCaption(const QVariant& name, int maximum)
{
    return name.toString() + " [" + QString::number(maximum) + "]";
}

QString totalCaption(int examMaximum) { return "Total [" + QString::number(examMaximum) + "]"; }

QString summativeMaxText(int examMaximum) { return QString::number(examMaximum) + "  [For All Subjects]"; }

QString formativeStatus(const QString& classSec, const QString& exam, const QString& subject)
{
    return "Class: " + classSec + "       Exam: " + exam + "       Subject: " + subject;
}

QString summativeStatus(const QString& classSec, const QString& exam)
{
    return "Class: " + classSec + "       Exam: " + exam + "       Subject: All Subjects";
}

std::vector<GridColumn> identityColumns()
{
    return {{QStringLiteral("Roll"), QStringLiteral("Roll"), 550, false, true, false},
            {QStringLiteral("AdmNo"), QStringLiteral("Adm No."), 1000, false, true, false},
            {QStringLiteral("StudentName"), QStringLiteral("Student Name"), 2000, true, true, false}};
}

std::vector<GridColumn> formativeGrid(cce::Exam exam, int k, const std::array<QVariant, cce::kActivities>& names,
                                      const std::array<int, cce::kActivities>& maxima, int examMaximum)
{
    std::vector<GridColumn> out = identityColumns();
    const auto fields = activityColumns(exam, k);
    // An activity with maximum 0 is hidden but still added, so positions stay fixed: activity a
    // (from 0) is at index 3 + a and the total follows the last one.
    for (int a = 0; a < cce::kActivities; ++a)
        out.push_back({fields[a], activityCaption(names[a], maxima[a]), 1500, false, false, maxima[a] == 0});
    out.push_back({totalColumn(exam, k), totalCaption(examMaximum), 1500, false, true, false});
    return out;
}

std::vector<GridColumn> summativeGrid(cce::Exam exam, const std::array<QVariant, cce::kSubjectSlots>& subjects)
{
    if (cce::isFormative(exam)) throw std::invalid_argument("A formative exam has activity columns");
    std::vector<GridColumn> out = identityColumns();
    // Unused slots are left out altogether, so a column's position does not tell its slot: with
    // slot 2 unused, slot 3 stands at index 4, right after slot 1.
    for (int k = 1; k <= cce::kSubjectSlots; ++k)
        if (slotUsed(subjects[k - 1]))
            out.push_back({cce::original::summative(cce::examNumber(exam), k), subjects[k - 1].toString(), 1200, false,
                           false, false});
    return out;
}

double cellNumber(const QString& text) { return cce::leadingNumber(text); }

double cellNumber(const QVariant& stored)
{
    if (stored.isNull()) return 0;
    switch (stored.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return cce::fifteenDigits(stored.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return stored.toDouble();
    // Marks kept as text are read like typed ones, so a stored "12abc" counts 12.
    default:
        return cellNumber(stored.toString());
    }
}

QString cellText(double value) { return cce::decimalText(value); }

QString cellText(const QVariant& stored)
{
    if (stored.isNull()) return {};
    switch (stored.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return cellText(stored.toDouble());
    // Text is shown unchanged, even where cellNumber counts only its leading part.
    default:
        return stored.toString();
    }
}

QString maxMarksMessage(int maximum)
{
    return "Error: Mark cannot be greater than the Maximum Marks [" + QString::number(maximum) + "].";
}

MarkCheck checkMark(const QString& typed, int maximum)
{
    MarkCheck out;
    out.maximum = maximum;
    // The whole group is optional, so an empty or blank cell passes and becomes 0. "12." and ".5"
    // pass too; "-1", "7,5" and "1e3" do not.
    static const QRegularExpression plain("^\\s*(\\d+\\.?\\d*|\\.\\d+)?\\s*$");
    if (!plain.match(typed).hasMatch()) {
        out.refused = true;
        out.notNumber = true;
        return out;
    }
    // Rounded before it is compared: against a maximum of 10, 10.004 becomes 10 and stands, while
    // 10.006 becomes 10.01 and is refused.
    const double mark = cce::roundHalfEven(cellNumber(typed), 2);
    // A number too large to hold (typed with an exponent) is no mark either.
    if (!std::isfinite(mark) || mark > maximum) {
        out.refused = true;
        return out;
    }
    out.mark = mark;
    return out;
}

double formativeTotal(const std::array<QVariant, cce::kActivities>& marks,
                      const std::array<int, cce::kActivities>& maxima)
{
    double total = 0;
    // The running sum is trimmed after each addition, so binary remainders do not build up. Marks
    // 7.5, none and 8 against maxima 10, 10 and 0 add up to 7.5.
    for (int a = 0; a < cce::kActivities; ++a)
        if (maxima[a] != 0) total = cce::fifteenDigits(total + cellNumber(marks[a]));
    return total;
}

} // namespace marks
