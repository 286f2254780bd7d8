/*
 * Counts the grades of a class-section per subject and turns the counts into mean scores.
 * countGrades fills a GridTexts with names, headings and counts; scoreSubjects must follow it,
 * since it reads those count texts back and replaces the provisional "0" scores. Grades pass
 * through gradeColumn, whose index also fixes the weight, so the order of gradeCodes matters to
 * both steps.
 */
#include "analysis/analysis_rules.h"

#include "cce/numbers.h"
#include "cce/rounding.h"
#include "db/data_control.h"

#include <algorithm>
#include <cmath>

namespace analysis {

const std::array<QString, kGrades>& gradeCodes()
{
    static const std::array<QString, kGrades> codes = {"A1", "A2", "B1", "B2", "C1", "C2", "D", "E1", "E2"};
    return codes;
}

int gradeColumn(const QVariant& value)
{
    if (value.isNull()) return -1;
    const QString text = value.toString();
    const auto& codes = gradeCodes();
    for (int g = 0; g < kGrades; ++g)
        if (text == codes[g]) return g;
    return -1;
}

std::optional<int> usedSubjectSlots(const QVariant& totalSubjects)
{
    if (totalSubjects.isNull()) return std::nullopt;
    const std::optional<double> n = cce::strictNumber(totalSubjects.toString());
    // The fraction test also rejects NaN, which is unequal to itself, before the cast to int.
    if (!n || *n != std::floor(*n) || *n < 0 || *n > kSlots) return std::nullopt;
    return int(*n);
}

const std::array<Button, 11>& buttons()
{
    using F = cce::Family;
    // The screen places these buttons by position and keeps references to the entries, so the
    // order must hold and the table must stay static.
    static const std::array<Button, 11> table = {{
        {"Command3", "FA-1", "Formative Assessment - 1", F::FA1},
        {"Command2", "FA-2", "Formative Assessment - 2", F::FA2},
        {"Command5", "FA-3", "Formative Assessment - 3", F::FA3},
        {"Command6", "FA-4", "Formative Assessment - 4", F::FA4},
        {"Command4", "SA-1", "Summative Assessment - 1", F::SA1},
        {"Command7", "SA-2", "Summative Assessment - 2", F::SA2},
        {"Command11", "Term 1 [FA1 + FA2 + SA1]", "Term - 1", F::Term1},
        {"Command12", "Term 2 [FA3 + FA4 + SA2]", "Term - 2", F::Term2},
        {"Command13", "FA Overall [FA1 to FA4]", "Formative Assessment [1-4] Overall", F::FATotal},
        {"Command15", "SA Overall [SA1 + SA2]", "Summative Assessment [1-2] Overall", F::SATotal},
        {"Command14", "Complete Overall [All FAs and SAs]", "Overall [FAs+SAs]", F::Overall},
    }};
    return table;
}

GridTexts countGrades(const QString& title, cce::Family family, int students, const GradeReader& value,
                      const std::array<QString, kSlots>& subjectNames, int usedSlots)
{
    GridTexts grid;
    grid.rows = std::clamp(usedSlots, 0, kSlots);
    grid.title = title;
    grid.subjectHeading = kSubjectsHeading;
    grid.gradeHeadings = gradeCodes();
    for (int s = 0; s < grid.rows; ++s) {
        grid.subjects[s] = subjectNames[s];
        std::array<int, kGrades> counts{};
        // Slots count from 0 here but from 1 in the column names.
        const QString column = cce::converted::column(family, s + 1);
        // The try block covers one subject, so a failing column does not stop the subjects after
        // it.
        try {
            for (int r = 0; r < students; ++r) {
                const int g = gradeColumn(value(r, column));
                if (g >= 0) ++counts[g];
            }
        } catch (...) {
            // A column the rows do not have: the subject counts nobody.
            counts = {};
        }
        for (int g = 0; g < kGrades; ++g) grid.counts[s][g] = QString::number(counts[g]);
        grid.scores[s] = QStringLiteral("0");
    }
    return grid;
}

GridTexts countGrades(const QString& title, cce::Family family, const db::DataControl& grades,
                      const std::array<QString, kSlots>& subjectNames, int usedSlots)
{
    return countGrades(
        title, family, grades.recordCount(),
        [&grades](int row, const QString& column) {
            // Throwing makes the general countGrades give up this column at once and go on with
            // the next subject.
            if (!grades.hasField(column)) throw std::out_of_range("no such column");
            return grades.fieldAt(row, column);
        },
        subjectNames, usedSlots);
}

SubjectScore subjectScore(const std::array<QString, kGrades>& counts, int students)
{
    SubjectScore out;
    double sum = 0;
    // With three A1, three A2 and eight students the sum is 3 * 10 + 3 * 9 = 57, and 57 / 8 =
    // 7.125 gives 7.12, the half going to the even digit. The two students without a grade still
    // lower the mean.
    for (int g = 0; g < kGrades; ++g)
        sum = cce::roundHalfEven(sum + cce::leadingNumber(counts[g]) * gradeWeight(g), 0);
    out.sum = static_cast<long long>(sum);
    // Without students the division would be by zero, so the score is then fixed at 0.
    out.text = students > 0 ? cce::decimalText(cce::roundHalfEven(sum / students, 2))
                            : QStringLiteral("0");
    out.tip = QStringLiteral("Total Score [%1] / No. of Students [%2]").arg(out.sum).arg(students);
    return out;
}

void scoreSubjects(GridTexts& grid, int students)
{
    grid.scoreHeading = kScoreHeading;
    for (int s = 0; s < std::clamp(grid.rows, 0, kSlots); ++s) {
        const SubjectScore score = subjectScore(grid.counts[s], students);
        grid.scores[s] = score.text;
        grid.scoreTips[s] = score.tip;
    }
}

} // namespace analysis
