#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Column names of the settings and marks tables, built in one place so that
// every reader and writer forms them the same way. Numbers out of range throw
// std::out_of_range: a column name is never built from anything but the fixed
// exam codes, slot numbers and activity numbers.
namespace cce {

constexpr int kSubjectSlots = 7;      // subject slots 1..7
constexpr int kMainSubjects = 5;      // slots 1..5 count in CGPA and results
constexpr int kActivities = 5;        // activities 1..5 of a formative assessment
constexpr int kFormatives = 4;        // FA-1..FA-4
constexpr int kSummatives = 2;        // SA-1, SA-2
constexpr int kMiscSubjects = 3;      // miscellaneous subjects 1..3

// ---- Exam codes and subject slots -------------------------------------------
// The only texts from which a column name may be formed: "FA1".."FA4",
// "SA1", "SA2" and "Sub1".."Sub7", compared exactly.

enum class Exam { FA1, FA2, FA3, FA4, SA1, SA2 };
inline constexpr std::array<Exam, 6> kExams = {Exam::FA1, Exam::FA2, Exam::FA3, Exam::FA4, Exam::SA1, Exam::SA2};

QString examCode(Exam exam);                              // "FA1" … "SA2"
std::optional<Exam> examFromCode(const QString& code);    // nothing for any other text
Exam requireExam(const QString& code);                    // throws std::invalid_argument
bool isFormative(Exam exam);
int examNumber(Exam exam);                                // 1..4 for FA-n, 1..2 for SA-n
Exam formativeExam(int n);                                 // 1..4
Exam summativeExam(int n);                                 // 1..2

QString slotCode(int k);                                  // "Sub<k>", k = 1..7
std::optional<int> slotFromCode(const QString& code);     // 1..7 for "Sub1".."Sub7"
int requireSlot(const QString& code);                     // throws std::invalid_argument

// ---- ClassDetails (and DefaultClassDetails) ---------------------------------

namespace classdetails {
inline const QString kClassID = QStringLiteral("ClassID");
inline const QString kClassName = QStringLiteral("ClassName");
inline const QString kClassTeacher = QStringLiteral("ClassTeacher");
inline const QString kPassword = QStringLiteral("Password");
inline const QString kTotalSubjects = QStringLiteral("TotalSubjects");
inline const QString kMiscSubNo = QStringLiteral("MiscSubNo");
inline const QString kMaxMarkCoScholastic = QStringLiteral("MaxMarkCoScholastic");
inline const QString kMaxMarkMiscSubjects = QStringLiteral("MaxMarkMiscSubjects");

QString activityName(int n, int a);      // FA<n>Col<a>Name
QString activityMax(int n, int a);       // FA<n><a>MM
QString formativeMax(int n);             // FA<n>MM
QString summativeMax(int n);             // SA<n>MM
QString examMax(Exam exam);              // FA<n>MM or SA<n>MM
QString subject(int k);                  // Subject<k>
QString miscSubjectName(int m);          // MiscSub<m>Name

// The 60 settings columns (all but ClassID, ClassName, ClassTeacher and
// Password), in the table's order: activity names, activity maxima, formative
// maxima, SA1MM, SA2MM, subjects, TotalSubjects, miscellaneous names,
// MiscSubNo, MaxMarkCoScholastic, MaxMarkMiscSubjects.
const QStringList& settingsColumns();
// Whether a settings column holds a name (FA<n>Col<a>Name, Subject<k>,
// MiscSub<m>Name) rather than a number.
bool isNameSetting(const QString& column);
} // namespace classdetails

// ---- OriginalMarks: raw marks ----------------------------------------------

namespace original {
QString activity(int n, int k, int a);   // FA<n>Sub<k>A<a>
QString formativeTotal(int n, int k);    // FA<n>Sub<k>Total
QString summative(int n, int k);         // SA<n>Sub<k>
// The raw mark of an exam in slot k: FA<n>Sub<k>Total or SA<n>Sub<k>.
QString examMark(Exam exam, int k);
// The sum of an exam over the seven slots: FA<n>GTotal or SA<n>GTotal.
QString examSum(Exam exam);
QString subjectTotal(int k);             // Sub<k>GTotal (kept for the viewer's query; nothing writes it)
inline const QString kOverall = QStringLiteral("Overall");
} // namespace original

// ---- ConvertedMarks and Grades: marks out of 100 and their grades ----------
// Both tables use the same names; Grades holds the grade of the converted
// value of the same name, except OverallGTotal (the grade of CGPA × 10 there).

// The eleven families of subject-slot columns, in the order the conversion
// computes and averages them.
enum class Family { FA1, FA2, SA1, FA3, FA4, SA2, Term1, Term2, FATotal, SATotal, Overall };
inline constexpr std::array<Family, 11> kFamilies = {Family::FA1,   Family::FA2,     Family::SA1,     Family::FA3,
                                                     Family::FA4,   Family::SA2,     Family::Term1,   Family::Term2,
                                                     Family::FATotal, Family::SATotal, Family::Overall};
// The same families in the order the screens, sheets, registers and cards
// show them: each assessment of a term, then the term; then the formative,
// summative and whole-year totals.
inline constexpr std::array<Family, 11> kShownFamilies = {
    Family::FA1, Family::FA2, Family::SA1,     Family::Term1,   Family::FA3,    Family::FA4,
    Family::SA2, Family::Term2, Family::FATotal, Family::SATotal, Family::Overall};

namespace converted {
// Slot column of a family. The names are irregular: FA1Sub<k>, FA2Sub<k>Total,
// SA1Sub<k>, FA3Sub<k>, FA4Sub<k>Total, SA2Sub<k>, Sub<k>Term1, Sub<k>Term2,
// Sub<k>FATotal, Sub<k>SATotal, Sub<k>Overall.
QString column(Family family, int k);
// The student's average of a family over the class-section's subjects:
// FA1GTotal, FA2GTotal, SA1GTotal, FA3GTotal, FA4GTotal, SA2GTotal,
// Term1GTotal, Term2GTotal, FAGTotal, SAGTotal, OverallGTotal.
QString average(Family family);
// The mark out of 100 of an exam in slot k (the family of the exam).
QString examMark(Exam exam, int k);
Family familyOf(Exam exam);
// `Overall`: in ConvertedMarks a copy of OverallGTotal; in Grades the grade of it.
inline const QString kOverall = QStringLiteral("Overall");
} // namespace converted

namespace grades {
QString overallUP(int k);                // Sub<k>OverallUP
QString gradePoint(int k);               // Sub<k>GP
QString gradePointUP(int k);             // Sub<k>GPUP
inline const QString kCGPA = QStringLiteral("CGPA");
inline const QString kCGPAUP = QStringLiteral("CGPAUP");
inline const QString kOverallGTotal = QStringLiteral("OverallGTotal");
inline const QString kOverallGTotalUP = QStringLiteral("OverallGTotalUP");
inline const QString kResult = QStringLiteral("Result");
inline const QString kResultUP = QStringLiteral("ResultUP");
inline const QString kEIOPSub = QStringLiteral("EIOPSub");
inline const QString kEIOPSubUP = QStringLiteral("EIOPSubUP");
} // namespace grades

} // namespace cce
