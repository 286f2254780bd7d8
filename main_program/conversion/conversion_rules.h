#pragma once
#include "cce/field_names.h"

#include <QString>
#include <array>

// The computations of a marks conversion for one student, free of storage and
// screens: raw marks and the class-section's maxima in, marks out of 100,
// totals, averages, grades, grade points, CGPA and results out. Every rounding
// is to one decimal, halves to even on the value's 15-digit decimal form.
namespace conversion {

constexpr int kSlots = cce::kSubjectSlots;
constexpr int kExamCount = 6;

// Index of an exam in the arrays below: FA1, FA2, FA3, FA4, SA1, SA2.
constexpr int examIndex(cce::Exam e) { return static_cast<int>(e); }

// The six assessment maxima of a class-section (FA1MM … FA4MM, SA1MM, SA2MM).
struct Maxima {
    std::array<double, kExamCount> byExam{};
    double of(cce::Exam e) const { return byExam[examIndex(e)]; }
};

// One student's raw marks: FA<n>Sub<k>Total and SA<n>Sub<k>, a mark that holds
// nothing already counted as 0.
struct RawMarks {
    std::array<std::array<double, kSlots>, kExamCount> byExam{};
    double of(cce::Exam e, int k) const { return byExam[examIndex(e)][k - 1]; }
    double& of(cce::Exam e, int k) { return byExam[examIndex(e)][k - 1]; }
};

// ---- Step 1: assessment sums and marks out of 100 ---------------------------

// The sum of one assessment's raw marks over the seven slots, rounded.
double examSum(const RawMarks& raw, cce::Exam exam);
// raw / maximum × 100, rounded (divided first, then multiplied; not capped).
double markOutOf100(double raw, double maximum);

// ---- Step 2: weighted parts, totals and averages ----------------------------

// The share of a formative assessment out of 10: raw / maximum × 10, rounded.
double formativePart(double raw, double maximum);
// The share of a summative assessment out of 30: raw / maximum × 30, rounded.
double summativePart(double raw, double maximum);
// A term's mark out of 100 from its rounded parts: ((fa + fa) + sa) × 2, rounded.
double termTotal(double firstFormative, double secondFormative, double summative);

// The whole-year values of one subject slot.
struct SlotTotals {
    double formativeSum = 0;    // the four formative parts, out of 40
    double summativeSum = 0;    // the two summative parts, out of 60
    double overall = 0;         // formativeSum + summativeSum, not rounded
    double formativeTotal = 0;  // formativeSum × 2.5, rounded
    double summativeTotal = 0;  // summativeSum ÷ 60 × 100, rounded
};
SlotTotals slotTotals(const RawMarks& raw, const Maxima& max, int k);

// The student's own average of a family: the seven slots added in slot order,
// divided by the class-section's number of subjects, rounded.
double familyAverage(const std::array<double, kSlots>& values, int totalSubjects);

// A student's ConvertedMarks values.
struct ConvertedRow {
    std::array<std::array<double, kSlots>, 11> bySlot{};   // by cce::Family, slots 1..7
    std::array<double, 11> averages{};                     // by cce::Family
    double overall = 0;                                    // copy of the Overall family's average

    double& at(cce::Family f, int k) { return bySlot[static_cast<int>(f)][k - 1]; }
    double at(cce::Family f, int k) const { return bySlot[static_cast<int>(f)][k - 1]; }
    double& average(cce::Family f) { return averages[static_cast<int>(f)]; }
    double average(cce::Family f) const { return averages[static_cast<int>(f)]; }
};

// Step 1's part of the row: the six assessment families out of 100.
void convertExams(const RawMarks& raw, const Maxima& max, ConvertedRow& row);
// Step 2's part: term, formative, summative and overall totals of each slot,
// then the eleven averages and Overall (the averages read the values of step 1
// and of this step already in `row`).
void addTotals(const RawMarks& raw, const Maxima& max, int totalSubjects, ConvertedRow& row);
// Both steps.
ConvertedRow convertStudent(const RawMarks& raw, const Maxima& max, int totalSubjects);

// ---- Step 3: grades, grade points, CGPA and results -------------------------

inline const QString kQualifiedAndPromoted = QStringLiteral("Qualified and Promoted");
inline const QString kPromotedUnderCce = QStringLiteral("Promoted Under CCE");
inline const QString kQualified = QStringLiteral("Qualified");
inline const QString kEiop = QStringLiteral("EIOP");

// A student's Grades values.
struct GradesRow {
    std::array<std::array<QString, kSlots>, 11> bySlot;   // grade of each converted slot value
    std::array<QString, 11> averages;                     // grade of each average; Overall family: CGPA-based
    QString overall;                                      // grade of the converted overall average
    std::array<QString, kSlots> overallUP;
    std::array<int, kSlots> gradePoints{};
    std::array<int, kSlots> gradePointsUP{};
    double cgpa = 0;
    double cgpaUP = 0;
    QString overallGTotalUP;
    QString result;
    QString resultUP;
    QString eiopSub;
    QString eiopSubUP;

    const QString& at(cce::Family f, int k) const { return bySlot[static_cast<int>(f)][k - 1]; }
    const QString& average(cce::Family f) const { return averages[static_cast<int>(f)]; }
};

// The mean grade point of the five main slots, rounded to one decimal.
double cgpaOf(const std::array<int, kSlots>& points);
// "Promoted Under CCE" (or "EIOP") when a main slot's point is below 4,
// otherwise "Qualified and Promoted" (or "Qualified").
QString resultOf(const std::array<int, kSlots>& points);
QString resultUPOf(const std::array<int, kSlots>& points);
// Names of the main slots whose point is below 4, in slot order, joined by
// ", "; "--" when there is none (a list of only empty names is empty text).
QString weakSubjects(const std::array<int, kSlots>& points, const std::array<QString, cce::kMainSubjects>& names);

// Grades every converted value and derives the points, CGPA, overall grade,
// results and lists, the upscaled columns equal to the plain ones.
GradesRow gradeStudent(const ConvertedRow& converted, const std::array<QString, cce::kMainSubjects>& subjectNames);

} // namespace conversion
