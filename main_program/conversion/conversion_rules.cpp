/*
 * Turns one student's raw marks and the class-section's maxima into marks out of 100, totals,
 * averages, grades and results, keeping no state between calls. convertStudent fills a
 * ConvertedRow in two steps: convertExams writes the assessment families, then addTotals adds the
 * totals and the averages, which also read those values. gradeStudent takes the finished row and
 * goes from grades to grade points, CGPA and results. The maxima and the number of subjects are
 * used as divisors without a check here, so callers must pass values above 0.
 */
#include "conversion/conversion_rules.h"

#include "cce/grading.h"
#include "cce/rounding.h"

namespace conversion {

using cce::Exam;
using cce::Family;
using cce::roundHalfEven;

namespace {
int fi(Family f) { return static_cast<int>(f); }
} // namespace

double examSum(const RawMarks& raw, Exam exam)
{
    double sum = 0;
    for (int k = 1; k <= kSlots; ++k) sum += raw.of(exam, k);
    return roundHalfEven(sum, 1);
}

double markOutOf100(double raw, double maximum) { return roundHalfEven(raw / maximum * 100, 1); }

// Each part is rounded before any parts are added. A mark of 33 out of 40 gives 33 / 40 × 10 =
// 8.25, and the half goes to the even digit: 8.2.
double formativePart(double raw, double maximum) { return roundHalfEven(raw / maximum * 10, 1); }

double summativePart(double raw, double maximum) { return roundHalfEven(raw / maximum * 30, 1); }

// The parts weigh 10, 10 and 30, so doubling their sum brings it to 100: 7.5 + 8 + 24 = 39.5 gives
// 79.
double termTotal(double firstFormative, double secondFormative, double summative)
{
    return roundHalfEven((firstFormative + secondFormative + summative) * 2, 1);
}

// Formative parts of 7.5, 8, 9 and 8.5 sum to 33 and summative parts of 24 and 27 to 51, which
// gives a formative total of 82.5, a summative total of 85 and an overall mark of 84.
SlotTotals slotTotals(const RawMarks& raw, const Maxima& max, int k)
{
    const double fa1 = formativePart(raw.of(Exam::FA1, k), max.of(Exam::FA1));
    const double fa2 = formativePart(raw.of(Exam::FA2, k), max.of(Exam::FA2));
    const double fa3 = formativePart(raw.of(Exam::FA3, k), max.of(Exam::FA3));
    const double fa4 = formativePart(raw.of(Exam::FA4, k), max.of(Exam::FA4));
    const double sa1 = summativePart(raw.of(Exam::SA1, k), max.of(Exam::SA1));
    const double sa2 = summativePart(raw.of(Exam::SA2, k), max.of(Exam::SA2));
    SlotTotals t;
    t.formativeSum = fa1 + fa2 + fa3 + fa4;
    t.summativeSum = sa1 + sa2;
    // The overall mark is formed from the two sums, never from the totals on
    // 100, and it is not rounded.
    t.overall = t.formativeSum + t.summativeSum;
    t.formativeTotal = roundHalfEven(t.formativeSum * 2.5, 1);
    t.summativeTotal = roundHalfEven(t.summativeSum / 60 * 100, 1);
    return t;
}

// All seven slots are added whatever totalSubjects says, so a slot outside the class-section's
// subjects must hold 0 to leave the average alone. Five marks adding up to 400 and two zeros give
// 80 with totalSubjects 5.
double familyAverage(const std::array<double, kSlots>& values, int totalSubjects)
{
    double sum = 0;
    for (double v : values) sum += v;
    return roundHalfEven(sum / totalSubjects, 1);
}

void convertExams(const RawMarks& raw, const Maxima& max, ConvertedRow& row)
{
    for (Exam e : cce::kExams)
        for (int k = 1; k <= kSlots; ++k) row.at(cce::converted::familyOf(e), k) = markOutOf100(raw.of(e, k), max.of(e));
}

void addTotals(const RawMarks& raw, const Maxima& max, int totalSubjects, ConvertedRow& row)
{
    for (int k = 1; k <= kSlots; ++k) {
        row.at(Family::Term1, k) = termTotal(formativePart(raw.of(Exam::FA1, k), max.of(Exam::FA1)),
                                             formativePart(raw.of(Exam::FA2, k), max.of(Exam::FA2)),
                                             summativePart(raw.of(Exam::SA1, k), max.of(Exam::SA1)));
        row.at(Family::Term2, k) = termTotal(formativePart(raw.of(Exam::FA3, k), max.of(Exam::FA3)),
                                             formativePart(raw.of(Exam::FA4, k), max.of(Exam::FA4)),
                                             summativePart(raw.of(Exam::SA2, k), max.of(Exam::SA2)));
        const SlotTotals t = slotTotals(raw, max, k);
        row.at(Family::FATotal, k) = t.formativeTotal;
        row.at(Family::SATotal, k) = t.summativeTotal;
        row.at(Family::Overall, k) = t.overall;
    }
    // The loop also averages the assessment families, so convertExams must have filled the same
    // row first; otherwise their averages come from the zeros a new row starts with.
    for (Family f : cce::kFamilies) row.average(f) = familyAverage(row.bySlot[fi(f)], totalSubjects);
    row.overall = row.average(Family::Overall);
}

ConvertedRow convertStudent(const RawMarks& raw, const Maxima& max, int totalSubjects)
{
    ConvertedRow row;
    convertExams(raw, max, row);
    addTotals(raw, max, totalSubjects, row);
    return row;
}

double cgpaOf(const std::array<int, kSlots>& points)
{
    double sum = 0;
    for (int i = 0; i < cce::kMainSubjects; ++i) sum += points[i];
    return roundHalfEven(sum / cce::kMainSubjects, 1);
}

namespace {
// A point of exactly 4 is enough; only 3 or less in a main slot changes the result.
bool anyMainBelow4(const std::array<int, kSlots>& points)
{
    for (int i = 0; i < cce::kMainSubjects; ++i)
        if (points[i] < 4) return true;
    return false;
}
} // namespace

QString resultOf(const std::array<int, kSlots>& points)
{
    return anyMainBelow4(points) ? kPromotedUnderCce : kQualifiedAndPromoted;
}

QString resultUPOf(const std::array<int, kSlots>& points) { return anyMainBelow4(points) ? kEiop : kQualified; }

QString weakSubjects(const std::array<int, kSlots>& points, const std::array<QString, cce::kMainSubjects>& names)
{
    QString list;
    for (int i = 0; i < cce::kMainSubjects; ++i)
        if (points[i] < 4) list += names[i] + QStringLiteral(", ");
    // Each name is followed by its separator; the last one is cut off. A list
    // of one empty name is thus the empty text, and no name at all is "--".
    if (list.endsWith(QStringLiteral(", "))) return list.left(list.size() - 2);
    return QStringLiteral("--");
}

GradesRow gradeStudent(const ConvertedRow& converted, const std::array<QString, cce::kMainSubjects>& subjectNames)
{
    GradesRow g;
    for (Family f : cce::kFamilies) {
        for (int k = 1; k <= kSlots; ++k) g.bySlot[fi(f)][k - 1] = cce::gradeOf(converted.at(f, k));
        g.averages[fi(f)] = cce::gradeOf(converted.average(f));
    }
    g.overall = cce::gradeOf(converted.average(Family::Overall));

    // The grade of a slot's overall mark decides its points, and the points decide the CGPA,
    // results and lists below, so this loop has to run before them.
    for (int k = 1; k <= kSlots; ++k) {
        const QString& subjectGrade = g.bySlot[fi(Family::Overall)][k - 1];
        g.overallUP[k - 1] = subjectGrade;
        g.gradePoints[k - 1] = cce::GradePoint(subjectGrade);
        g.gradePointsUP[k - 1] = cce::GradePoint(subjectGrade);
    }
    g.cgpa = cgpaOf(g.gradePoints);
    g.cgpaUP = cgpaOf(g.gradePointsUP);
    // The overall grade follows the CGPA, replacing the grade of the average
    // overall mark (which stays in `overall`).
    g.averages[fi(Family::Overall)] = cce::gradeOf(g.cgpa * 10);
    g.overallGTotalUP = cce::gradeOf(g.cgpaUP * 10);
    g.result = resultOf(g.gradePoints);
    g.resultUP = resultUPOf(g.gradePoints);
    g.eiopSub = weakSubjects(g.gradePoints, subjectNames);
    g.eiopSubUP = weakSubjects(g.gradePointsUP, subjectNames);
    return g;
}

} // namespace conversion
