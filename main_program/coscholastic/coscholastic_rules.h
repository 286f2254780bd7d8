#pragma once
#include "cce/grading.h"
#include "coscholastic/coscholastic_items.h"

#include <QString>
#include <QVariant>
#include <array>
#include <optional>

// The rules of the co-scholastic marks: which marks a teacher may type, which
// stored marks deserve a flag, and the points, grades and total that a save
// makes from the marks. No widgets, no stored data.
namespace coscholastic {

// The maximum of one term's mark in force for a class-section: its
// MaxMarkCoScholastic as a whole number (a fraction rounded, halves to even),
// the same number for the check of typed marks and for the points. Nothing
// when the setting holds no number.
std::optional<int> termMaximum(const QVariant& maxMarkCoScholastic);

// A mark as a save reads it: the number the text begins with, 0 for an empty
// box or a text without a number.
double markValue(const QString& text);

// Whether a mark typed by the user may stand: empty, or a number from 0 up to
// the maximum (no maximum known: only an empty box or 0).
bool typedMarkAllowed(const QString& text, std::optional<int> maximum);

// Why a class-section's MaxMarkCoScholastic gives no maximum (termMaximum
// gives nothing), as the error box of "Go" tells it: the setting holds
// nothing (94), is no number (13) or is too large (6).
struct SettingProblem {
    int number;
    QString description;
};
SettingProblem maximumProblem(const QVariant& maxMarkCoScholastic);

// What is wrong with a mark shown from the database, empty when nothing: a
// value that is not a number, is negative or is above the maximum. Such a mark
// is flagged on screen with this text and left as it is stored.
QString storedMarkProblem(const QVariant& stored, std::optional<int> maximum);

struct ItemOutcome {
    std::optional<double> points;   // nothing when the maximum is 0
    QString grade;                  // "A" … "E", "--", or "" (negative points)
};

struct RecordOutcome {
    std::array<ItemOutcome, kItemCount> items;
    std::optional<double> total;    // nothing for a class-section without a group
};

// Points, grades and total of one student's record. Points come from Get5
// (the two terms averaged when both are above 0, over the maximum, times 5,
// one decimal), grades from CoGrade, the total from CoGradePoint over the items
// the class group counts (20 for classes 1 to 8, 13 for 9 and 10). A maximum
// of 0 makes Get5 report through `onError`; the item then has no points and
// the grade "--".
RecordOutcome computeRecord(const std::array<double, kItemCount>& term1,
                            const std::array<double, kItemCount>& term2, int maximum, ClassGroup group,
                            const cce::ErrorReporter& onError = {});

} // namespace coscholastic
