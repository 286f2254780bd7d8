/*
 * Turns marks and points into grade codes, and codes into points or list positions, for both
 * scales. Get5 reduces two marks to points that CoGrade can band, and the codes made by Grade and
 * CoGrade are matched as exact text by the functions that take a grade. No state is shared, so a
 * code changed in one function must change in the functions that read it.
 */
#include "cce/grading.h"

#include "cce/rounding.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace cce {

int RoundUP(double var)
{
    if (!std::isfinite(var)) throw std::overflow_error("Overflow");
    // Without this step a sum held as 85.00000000000001 would differ from its whole part and come
    // out as 86.
    const double v = fifteenDigits(var);
    double whole = std::trunc(v);
    if (v != whole) whole += 1;
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        throw std::overflow_error("Overflow");
    return int(whole);
}

QString Grade(double& marks)
{
    // The bands below have whole-number ends, so rounding first closes the gaps between them: 90.5
    // becomes 90 and gets "A2", 90.6 becomes 91 and gets "A1".
    marks = roundHalfEven(marks, 0);
    const double m = marks;
    if (!std::isfinite(m)) return QStringLiteral("--");
    if (m >= 91 && m <= 100) return QStringLiteral("A1");
    if (m >= 81 && m <= 90) return QStringLiteral("A2");
    if (m >= 71 && m <= 80) return QStringLiteral("B1");
    if (m >= 61 && m <= 70) return QStringLiteral("B2");
    if (m >= 51 && m <= 60) return QStringLiteral("C1");
    if (m >= 41 && m <= 50) return QStringLiteral("C2");
    if (m >= 33 && m <= 40) return QStringLiteral("D");
    if (m >= 21 && m <= 32) return QStringLiteral("E1");
    if (m >= 1 && m <= 20) return QStringLiteral("E2");
    return QStringLiteral("--");
}

int GradePoint(const QString& grade)
{
    if (grade == QLatin1String("A1")) return 10;
    if (grade == QLatin1String("A2")) return 9;
    if (grade == QLatin1String("B1")) return 8;
    if (grade == QLatin1String("B2")) return 7;
    if (grade == QLatin1String("C1")) return 6;
    if (grade == QLatin1String("C2")) return 5;
    if (grade == QLatin1String("D")) return 4;
    return 0;
}

double Get5(double mark1, double mark2, int maxMarks, const ErrorReporter& onError)
{
    double sum = mark1 + mark2;
    // With a maximum of 5, marks 4 and 3 average to 3.5 and give 3.5 points, while 4 and 0 keep
    // the sum 4 and give 4.
    if (mark1 > 0 && mark2 > 0) sum = sum / 2;
    if (maxMarks == 0) {
        if (onError) onError(kGet5ErrorHeading, kDivisionByZero, QStringLiteral("Division by zero"));
        if (sum == 0 || std::isnan(sum)) return std::numeric_limits<double>::quiet_NaN();
        return sum > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    }
    // CoGrade has gaps between its bands, such as 4 to 4.1, and one decimal keeps results out of
    // them: 4.04 becomes 4 and grades "B".
    return roundHalfEven(sum / maxMarks * 5, 1);
}

QString CoGrade(double points)
{
    if (!std::isfinite(points)) return QStringLiteral("--");
    QString g;
    if (points >= 4.1 && points <= 5) g = QStringLiteral("A");
    if (points >= 3.1 && points <= 4) g = QStringLiteral("B");
    if (points >= 2.1 && points <= 3) g = QStringLiteral("C");
    if (points >= 1.1 && points <= 2) g = QStringLiteral("D");
    if (points > 0 && points <= 1) g = QStringLiteral("E");
    if (points == 0 || points > 5) g = QStringLiteral("--");
    return g;
}

int CoGradePoint(const QString& grade)
{
    if (grade == QLatin1String("A")) return 5;
    if (grade == QLatin1String("B")) return 4;
    if (grade == QLatin1String("C")) return 3;
    if (grade == QLatin1String("D")) return 2;
    if (grade == QLatin1String("E")) return 1;
    return 0;
}

int CoGradeIndex(const QString& grade)
{
    if (grade == QLatin1String("A")) return 0;
    if (grade == QLatin1String("B")) return 1;
    if (grade == QLatin1String("C")) return 2;
    if (grade == QLatin1String("D")) return 3;
    return 4;
}

} // namespace cce
