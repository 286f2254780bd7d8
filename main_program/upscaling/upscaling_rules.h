#pragma once
#include "cce/field_names.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The rules of grade upscaling in classes 9 and 10, free of storage and
// screens: the allowance from the co-scholastic total, the 25-percent check on
// the summative marks, the ranking and choice of the subjects to raise, the
// raised grades, and the upscaled CGPA, overall grade, results and lists.
namespace upscaling {

constexpr int kSlots = cce::kSubjectSlots;        // subject slots 1..7
constexpr int kMainSubjects = cce::kMainSubjects; // slots 1..5 are ranked and raised
constexpr int kMaxAllowance = 2;

// ---- Allowance --------------------------------------------------------------

// The number of subjects a student may have raised, from the total
// co-scholastic grade points (both bounds of each band included): 53 to 65
// give 2, 40 to 52 give 1, 39 or less 0. A total in no band (above 65, or
// between two bands) gives nothing. The total is compared in its 15-digit
// decimal form.
std::optional<int> allowanceFor(double total);
// The allowance as stored in CoScholasticGrades.Upscale: "0", "1" or "2".
QString allowanceText(int allowance);

// ---- 25-percent check ---------------------------------------------------------

// Whether a subject fails the summative check: the mean of its SA-1 and SA-2
// marks out of 100, rounded to a whole number (halves to even), is below 25.
// So a mean of 24.5 fails and 24.55 passes.
bool failsSummativeCheck(double sa1, double sa2);

inline const QString kFailedGrade = QStringLiteral("E2");
inline const QString kFailedGradeUP = QStringLiteral("E2@");

// ---- Ranking and choice -------------------------------------------------------

// One main subject of a student as the work table holds it: the marks with
// one decimal. A value that is not stored is nothing.
struct SubjectLine {
    int slot = 0;                        // 1..5 (the work table's SNo)
    QString name;                        // Subject<k> of the class-section
    std::optional<int> gradePoint;       // Sub<k>GP of Grades
    std::optional<double> overall;       // Sub<k>Overall of ConvertedMarks
    std::optional<double> summative;     // Sub<k>SATotal
    std::optional<double> formative;     // Sub<k>FATotal
};

// A converted mark as the work table holds it and the ranking compares it:
// one decimal, halves to even, on its 15-digit decimal form, so that binary
// noise (62.39999999999999 against 62.4) never decides which subject is raised.
double workTableMark(double mark);

// The lines in ranking order: the lowest grade point first, then the higher
// overall mark, the higher summative mark, the higher formative mark (a value
// that is nothing sorts as the smallest, as the database orders it); lines
// equal in all four stay in slot order.
std::vector<SubjectLine> rankSubjects(std::vector<SubjectLine> lines);

// Whether a subject may be raised: its grade point is 3 to 9, so a grade from
// "A2" to "D" ("A1", "E1", "E2", a failed check and no grade are never raised).
bool eligible(const SubjectLine& line);

// The names of the subjects chosen from the top of the ranking: the first
// `allowance` eligible lines (at most two names; none for 0).
QStringList chooseSubjects(const std::vector<SubjectLine>& ranked, int allowance);

// ---- Raising grades -----------------------------------------------------------

// The grade one step up: "E1" → "D", "D" → "C2", … "A2" → "A1"; "A1" and "E2"
// stay; any other text (exactly compared: "--", "E2@", lower case) gives "".
QString UpscaledGrade(const QString& grade);

// The slot (1..7) whose subject name is `subName`, exact and case-sensitive;
// of several equal names the later slot; 0 when none matches. An empty name
// names no subject and gives 0.
int GetSubjectNo(const QString& subName, const std::array<QString, kSlots>& subjects);

// ---- One student --------------------------------------------------------------

// The class-section's settings the upscaling needs.
struct ClassSettings {
    std::array<QString, kSlots> subjects;   // Subject1..Subject7
    int totalSubjects = 0;                  // slots 1..totalSubjects are in use (0..7)

    std::array<QString, kMainSubjects> mainSubjects() const;
};

// One student's stored values that a run reads.
struct StudentMarks {
    double totalPoints = 0;                          // TotalCoScholasticPoints (nothing counts 0)
    std::array<double, kSlots> sa1{}, sa2{};         // SA1Sub<k>, SA2Sub<k> of ConvertedMarks
    std::array<double, kMainSubjects> overall{};     // Sub<k>Overall of ConvertedMarks
    std::array<double, kMainSubjects> summative{};   // Sub<k>SATotal
    std::array<double, kMainSubjects> formative{};   // Sub<k>FATotal
    std::array<QString, kSlots> grade;               // Sub<k>Overall of Grades (the plain grade)
    std::array<int, kSlots> gradePoint{};            // Sub<k>GP
};

// What a run writes for one student.
struct StudentUpscaling {
    int allowance = 0;
    QString upscale;                                 // allowanceText(allowance)
    std::array<QString, kSlots> grade;               // Sub<k>Overall (after the check)
    std::array<int, kSlots> gradePoint{};            // Sub<k>GP
    std::array<QString, kSlots> gradeUP;             // Sub<k>OverallUP
    std::array<int, kSlots> gradePointUP{};          // Sub<k>GPUP
    std::vector<SubjectLine> ranked;                 // the five main subjects in ranking order
    QString upSub1Name, upSub2Name;                  // empty text (not null) when not chosen
    double cgpaUP = 0;
    QString overallGTotalUP;
    QString result, resultUP;
    QString eiopSub, eiopSubUP;
};

// The five main subjects of a student as the work table lists them, in slot
// order, the marks as workTableMark() gives them.
std::vector<SubjectLine> subjectLines(const StudentMarks& marks, const ClassSettings& settings);

// The whole upscaling of one student: the allowance (a total in no band counts
// as none: the run refuses such a total before), the upscaled columns started
// afresh from the plain grades, the 25-percent check of the slots in use, the
// ranking and choice, the raised grades and the recomputed CGPA, overall grade,
// results and lists.
StudentUpscaling upscaleStudent(const StudentMarks& marks, const ClassSettings& settings);

} // namespace upscaling
