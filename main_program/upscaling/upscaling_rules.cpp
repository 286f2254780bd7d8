/*
 * Works out which of a student's subjects are raised by a grade and what the results are
 * afterwards. upscaleStudent drives the rest: the total gives an allowance, the summative check
 * marks failed subjects, the remaining subjects are ranked, and the first eligible ones are
 * raised. That order matters, since the ranking must see the points left by the check, and the
 * CGPA and results must see the raised points. Nothing is stored here; the outcome is returned as
 * one value.
 */
#include "upscaling/upscaling_rules.h"

#include "cce/grading.h"
#include "cce/rounding.h"
#include "conversion/conversion_rules.h"

#include <algorithm>

namespace upscaling {

// The bands include both ends: 53 gives 2, 52 gives 1, 39 gives 0. A total between two bands, such
// as 39.5, or above 65 gives nothing, which upscaleStudent takes as 0.
std::optional<int> allowanceFor(double total)
{
    const double t = cce::fifteenDigits(total);
    if (t >= 53 && t <= 65) return 2;
    if (t >= 40 && t <= 52) return 1;
    if (t <= 39) return 0;
    return std::nullopt;
}

QString allowanceText(int allowance) { return QString::number(allowance); }

bool failsSummativeCheck(double sa1, double sa2)
{
    const double mean = (sa2 + sa1) / 2;
    // The mean is rounded to a whole number before the comparison, halves to even. Marks of 24 and
    // 25 have the mean 24.5, which becomes 24 and fails; 24.5 and 25 give 24.75, which becomes 25
    // and passes.
    return cce::roundHalfEven(mean, 0) < 25;
}

double workTableMark(double mark) { return cce::roundHalfEven(mark, 1); }

namespace {

// Orders two optional values as the database does: nothing below any value.
template <class T>
int compareStored(const std::optional<T>& a, const std::optional<T>& b)
{
    if (!a && !b) return 0;
    if (!a) return -1;
    if (!b) return 1;
    if (*a < *b) return -1;
    if (*b < *a) return 1;
    return 0;
}

} // namespace

// Lowest grade point first; ties go to the higher overall, then summative, then formative mark.
// With equal grade points, an overall of 55 comes before 52. A missing grade point comes first, a
// missing mark last among its ties, and full ties keep their slot order.
std::vector<SubjectLine> rankSubjects(std::vector<SubjectLine> lines)
{
    std::stable_sort(lines.begin(), lines.end(), [](const SubjectLine& a, const SubjectLine& b) {
        if (int c = compareStored(a.gradePoint, b.gradePoint)) return c < 0;
        if (int c = compareStored(a.overall, b.overall)) return c > 0;
        if (int c = compareStored(a.summative, b.summative)) return c > 0;
        return compareStored(a.formative, b.formative) > 0;
    });
    return lines;
}

// Keeps out a failed subject, whose point is 0, and one already at 10, as well as a missing grade
// point.
bool eligible(const SubjectLine& line) { return line.gradePoint && *line.gradePoint >= 3 && *line.gradePoint <= 9; }

QStringList chooseSubjects(const std::vector<SubjectLine>& ranked, int allowance)
{
    const int wanted = std::clamp(allowance, 0, kMaxAllowance);
    QStringList chosen;
    for (const SubjectLine& line : ranked) {
        // May end with fewer names than allowed when too few subjects are eligible.
        if (chosen.size() == wanted) break;
        if (eligible(line)) chosen << line.name;
    }
    return chosen;
}

QString UpscaledGrade(const QString& grade)
{
    static const std::pair<const char*, const char*> kSteps[] = {
        {"E1", "D"},  {"D", "C2"},  {"C2", "C1"}, {"C1", "B2"}, {"B2", "B1"},
        {"B1", "A2"}, {"A2", "A1"}, {"A1", "A1"}, {"E2", "E2"},
    };
    for (const auto& [from, to] : kSteps)
        if (grade == QLatin1String(from)) return QString::fromLatin1(to);
    // A grade outside the table, including one with a suffix such as "E1@", gives a null string.
    return {};
}

int GetSubjectNo(const QString& subName, const std::array<QString, kSlots>& subjects)
{
    if (subName.isEmpty()) return 0;
    int slot = 0;
    for (int k = 1; k <= kSlots; ++k)
        if (subjects[k - 1] == subName) slot = k;
    return slot;
}

std::array<QString, kMainSubjects> ClassSettings::mainSubjects() const
{
    std::array<QString, kMainSubjects> names;
    std::copy_n(subjects.begin(), kMainSubjects, names.begin());
    return names;
}

std::vector<SubjectLine> subjectLines(const StudentMarks& marks, const ClassSettings& settings)
{
    std::vector<SubjectLine> lines;
    for (int k = 1; k <= kMainSubjects; ++k)
        lines.push_back({k, settings.subjects[k - 1], marks.gradePoint[k - 1], workTableMark(marks.overall[k - 1]),
                         workTableMark(marks.summative[k - 1]), workTableMark(marks.formative[k - 1])});
    return lines;
}

StudentUpscaling upscaleStudent(const StudentMarks& marks, const ClassSettings& settings)
{
    StudentUpscaling u;
    u.allowance = allowanceFor(marks.totalPoints).value_or(0);
    u.upscale = allowanceText(u.allowance);

    // Every run starts from the plain grades, as a conversion leaves them.
    u.grade = marks.grade;
    u.gradePoint = marks.gradePoint;
    u.gradeUP = marks.grade;
    u.gradePointUP = marks.gradePoint;

    // The summative check, on the slots in use only.
    const int used = std::clamp(settings.totalSubjects, 0, kSlots);
    for (int k = 1; k <= used; ++k)
        if (failsSummativeCheck(marks.sa1[k - 1], marks.sa2[k - 1])) {
            u.grade[k - 1] = kFailedGrade;
            u.gradePoint[k - 1] = 0;
            u.gradeUP[k - 1] = kFailedGradeUP;
            u.gradePointUP[k - 1] = 0;
        }

    // Ranking on the grade points the check left.
    StudentMarks checked = marks;
    checked.gradePoint = u.gradePoint;
    u.ranked = rankSubjects(subjectLines(checked, settings));
    const QStringList chosen = chooseSubjects(u.ranked, u.allowance);
    // A name not chosen is empty text, never no value.
    u.upSub1Name = chosen.value(0, QStringLiteral(""));
    u.upSub2Name = chosen.value(1, QStringLiteral(""));

    // Raising: always from the plain grade, so a second run writes the same.
    for (const QString& name : {u.upSub1Name, u.upSub2Name}) {
        const int k = GetSubjectNo(name, settings.subjects);
        // An unused name is empty and gives slot 0, so it is skipped here, as is a slot beyond the
        // main subjects.
        if (k < 1 || k > kMainSubjects) continue;
        const QString up = UpscaledGrade(u.grade[k - 1]);
        // A plain C1 is stored as "B2*", while its point is looked up from "B2" without the star.
        u.gradeUP[k - 1] = up + QLatin1Char('*');
        u.gradePointUP[k - 1] = cce::GradePoint(up);
    }

    u.cgpaUP = conversion::cgpaOf(u.gradePointUP);
    // The CGPA times 10 is graded as a percentage, so 8.2 is graded as 82.
    u.overallGTotalUP = cce::gradeOf(u.cgpaUP * 10);
    u.result = conversion::resultOf(u.gradePointUP);
    u.resultUP = conversion::resultUPOf(u.gradePointUP);
    const auto names = settings.mainSubjects();
    // The first list uses the points after the check but before raising, the second those after
    // raising, so a raised subject can differ between them.
    u.eiopSub = conversion::weakSubjects(u.gradePoint, names);
    u.eiopSubUP = conversion::weakSubjects(u.gradePointUP, names);
    return u;
}

} // namespace upscaling
