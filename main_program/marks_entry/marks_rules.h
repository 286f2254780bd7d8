#pragma once
#include "cce/field_names.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

// The rules of the marks-entry grid, apart from any widget: which columns a
// choice of exam and subject loads, how the columns are headed, and what a
// typed cell becomes (its number, the check against its maximum, the
// formative total). The screen only shows and stores what these return.
namespace marks {

// ---- The choice of a load ---------------------------------------------------
// Column names are formed only from the fixed exam codes "FA1".."FA4",
// "SA1", "SA2" and slot codes "Sub1".."Sub7"; any other text names nothing.

// The exam of the exam list's text, compared exactly ("fa1", "FA1 " name none).
std::optional<cce::Exam> examOfText(const QString& examText);
// The slot named by the subject list's text: its first four characters must be
// a slot code ("Sub3 : Science" gives 3); nothing for any other text.
std::optional<int> slotOfText(const QString& subjectText);

// The subject list's entry of slot k: "Sub3 : Science".
QString subjectEntry(int k, const QString& subjectName);
// Whether a class-section uses a slot: its subject name is neither "--" nor
// without value (an empty name is a used slot with an empty name).
bool slotUsed(const QVariant& subjectName);

// A stored maximum as a whole number, halves to even (2.5 counts 2, 0.4 counts
// 0); no value counts 0.
int wholeMaximum(const QVariant& stored);

// The five activity marks and the total of a formative exam in slot k.
std::array<QString, cce::kActivities> activityColumns(cce::Exam exam, int k);
QString totalColumn(cce::Exam exam, int k);

// Captions of the formative grid: "Project [10]", "Total [20]". An activity
// without a name gives " [10]".
QString activityCaption(const QVariant& name, int maximum);
QString totalCaption(int examMaximum);
// The summative maximum line: "80  [For All Subjects]".
QString summativeMaxText(int examMaximum);

// The status line of a load.
QString formativeStatus(const QString& classSec, const QString& exam, const QString& subject);
QString summativeStatus(const QString& classSec, const QString& exam);

// ---- Grid layouts ------------------------------------------------------------

// One column of the grid as a load lays it out: the field it shows, its
// caption, its width in twips, whether it is left-aligned (else centred),
// locked (takes no typing) or hidden.
struct GridColumn {
    QString field;
    QString caption;
    int widthTw = 0;
    bool leftAligned = false;
    bool locked = true;
    bool hidden = false;
};

// Roll, admission number and name, locked, as every layout begins.
std::vector<GridColumn> identityColumns();
// The formative grid of `exam` in slot k: the identity columns, the five
// activities headed "name [max]" (hidden where the maximum is 0) and the
// locked total headed "Total [max]".
std::vector<GridColumn> formativeGrid(cce::Exam exam, int k, const std::array<QVariant, cce::kActivities>& names,
                                      const std::array<int, cce::kActivities>& maxima, int examMaximum);
// The summative grid of `exam`: the identity columns and one column per used
// subject slot, in slot order, headed by that slot's subject name.
std::vector<GridColumn> summativeGrid(cce::Exam exam, const std::array<QVariant, cce::kSubjectSlots>& subjects);

// ---- Numbers in cells -------------------------------------------------------

// The number of a cell's text: its leading number (blanks before it skipped,
// reading stops at the first character that cannot continue it), 0 when it
// has none: "12abc" 12, "7,5" 7, "abc" and "" 0.
double cellNumber(const QString& text);
// The number a stored value shows as: no value 0, a number itself, a text its
// leading number.
double cellNumber(const QVariant& stored);
// The text a number is written as: shortest form, at most 15 significant
// digits, no trailing zeros, no point for a whole number ("7.46", "12", "0").
QString cellText(double value);
// The text a stored value is shown as: empty for no value.
QString cellText(const QVariant& stored);

// ---- A committed cell -------------------------------------------------------

inline const QString kMaxMarksTitle = QStringLiteral("Error Marks Entry");
// "Error: Mark cannot be greater than the Maximum Marks [10]."
QString maxMarksMessage(int maximum);

// What a typed mark becomes: rounded to two decimals (halves to even) and
// compared with its maximum; a value above the maximum is refused and the
// mark is emptied (stored as no value). A value equal to the maximum stands.
// An empty cell is 0. Text that is not a plain number (digits and one decimal
// point: no sign, letters, commas or exponent) is no mark at all: nothing is
// stored and the cell keeps what it held.
inline const QString kNotNumberMessage = QStringLiteral("Only numeric entry is accepted.");
struct MarkCheck {
    std::optional<double> mark;   // nothing when refused
    bool refused = false;
    bool notNumber = false;       // refused before any check: the cell keeps its value
    int maximum = 0;              // the maximum compared with (for the message)
};
MarkCheck checkMark(const QString& typed, int maximum);

// The formative total of a row: the sum of the activities in use (maximum not
// 0), each counting its shown number (no value 0); an activity whose maximum
// is 0 is left out whatever it holds. Summed as the cells show the running
// total, so the stored total is the number a teacher sees.
double formativeTotal(const std::array<QVariant, cce::kActivities>& marks,
                      const std::array<int, cce::kActivities>& maxima);

} // namespace marks
