#pragma once
#include "cce/field_names.h"

#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>

namespace db {
class DataControl;
}

// The result analysis of a class-section, without widgets: how many students
// hold each of the nine grades in each subject slot for one assessment or
// aggregate, and each subject's score (the mean grade weight, "A1" weighing 10
// down to "E2" weighing 2). The screen shows these texts; the printout prints
// them as the screen shows them.
namespace analysis {

constexpr int kGrades = 9;                      // grade columns "A1" .. "E2"
constexpr int kSlots = cce::kSubjectSlots;      // subject rows 1..7

// The nine grade codes in the order of the grid's columns.
const std::array<QString, kGrades>& gradeCodes();
// The column (0..8) of a value that is exactly one of the nine codes, letter
// case and blanks included; -1 for anything else ("--", "a1", "A1 ", "E1@",
// an empty text, no value).
int gradeColumn(const QVariant& value);
// The weight of grade column g (0..8): 10 for "A1" down to 2 for "E2".
constexpr int gradeWeight(int g) { return 10 - g; }

// The number of subject slots a class-section uses, from its stored
// TotalSubjects: a whole number from 0 to 7; nothing for an empty value, a
// text that is not a number, a fraction or a number out of that range.
std::optional<int> usedSubjectSlots(const QVariant& totalSubjects);

// One analysis button of the screen: its control, caption, the title it shows
// and the Grades columns it counts.
struct Button {
    QString control;
    QString caption;
    QString title;
    cce::Family family;
};
// The eleven analysis buttons: the six assessments, then Term 1, Term 2,
// FA Overall, SA Overall and Complete Overall.
const std::array<Button, 11>& buttons();

inline const QString kSubjectsHeading = QStringLiteral("Subjects");
inline const QString kScoreHeading = QStringLiteral("Subject Score");

// The texts of the analysis grid, as the screen shows them and the printout
// prints them. `rows` subject rows are in use (the class-section's subjects);
// the texts of the rows after them stay empty.
struct GridTexts {
    QString title;                                        // the analysis shown
    QString subjectHeading;                               // head of the subject column
    std::array<QString, kGrades> gradeHeadings;           // heads of the grade columns
    QString scoreHeading;                                 // head of the score column
    std::array<QString, kSlots> subjects;                 // row captions
    std::array<std::array<QString, kGrades>, kSlots> counts;
    std::array<QString, kSlots> scores;
    std::array<QString, kSlots> scoreTips;                // tooltips of the score cells
    int rows = 0;
};

// Counts, over `students` rows, the grade of each used subject slot (1 to
// `subjectNames.size()` limited to `usedSlots`) in the family's columns:
// headings, subject names, the counts as plain digits and "0" in each used
// score cell; the score heading and tooltips are left to scoreSubjects.
// `value(row, column)` gives a student's stored grade; a column it cannot
// read (it throws) leaves that subject's counts at "0".
using GradeReader = std::function<QVariant(int row, const QString& column)>;
GridTexts countGrades(const QString& title, cce::Family family, int students, const GradeReader& value,
                      const std::array<QString, kSlots>& subjectNames, int usedSlots);
// The same over the Grades rows a data control holds (the rows stay where
// they stand).
GridTexts countGrades(const QString& title, cce::Family family, const db::DataControl& grades,
                      const std::array<QString, kSlots>& subjectNames, int usedSlots);

// The score of one subject row from its nine count texts (each read as the
// number it begins with), over all `students` of the class-section, also
// those who hold no grade: the weighted sum, the score rounded to 2 decimals
// with halves to even ("9.2", "7.12", "10"; "0" when there are no students)
// and the tooltip "Total Score [sum] / No. of Students [n]".
struct SubjectScore {
    long long sum = 0;
    QString text;
    QString tip;
};
SubjectScore subjectScore(const std::array<QString, kGrades>& counts, int students);

// Fills the score heading and, for each row in use, its score and tooltip.
void scoreSubjects(GridTexts& grid, int students);

} // namespace analysis
