#pragma once
#include <QString>
#include <functional>

// The grading scales of the CCE scheme, shared by every screen and printout
// that grades: the nine-point scale of scholastic marks and the five-point
// scale of co-scholastic areas. Nothing here reads or writes stored data or
// shows anything.
namespace cce {

// Raises a value with a fraction to the next whole number. The value is taken
// in its 15-significant-digit decimal form, so a sum of fractions that should
// be 85 counts as 85. 72 gives 72; 72.1 and 72.9 give 73; -2.5 gives -1
// (whole part toward zero, plus 1). A result outside the 16-bit range throws
// std::overflow_error for the caller's own error handling.
int RoundUP(double var);

// Rounds `marks` (a mark out of 100) to a whole number, halves to even on its
// 15-digit decimal form, writes the rounded value back into `marks` and
// returns its grade: "A1" 91-100, "A2" 81-90, "B1" 71-80, "B2" 61-70,
// "C1" 51-60, "C2" 41-50, "D" 33-40, "E1" 21-32, "E2" 1-20, and "--" for 0
// or less, above 100, or a value that is not a finite number.
QString Grade(double& marks);
// Grade of a copy: the caller's value stays as it is.
inline QString gradeOf(double marks) { return Grade(marks); }

// Grade point of a scholastic grade code: "A1" 10 … "D" 4; 0 for "E1",
// "E2" and every other text. Exact comparison, letter case included.
int GradePoint(const QString& grade);

// How a procedure that traps its own errors reports one: the heading of the
// error box, the error number and its description. The screen layer passes a
// reporter that shows the error box; without one the error is only returned
// as a non-finite value.
using ErrorReporter = std::function<void(const QString& heading, int number, const QString& description)>;

inline const QString kGet5ErrorHeading = QStringLiteral("Function Get5 : Calculating co-scholastic marks out of 5.");
constexpr int kDivisionByZero = 11;

// Co-scholastic points out of 5 of an item marked in two terms: the two marks
// are averaged when both are above 0 (otherwise their sum stands), divided by
// `maxMarks` (one term's maximum), multiplied by 5 and rounded to one decimal,
// halves to even. With `maxMarks` 0 the division fails: `onError` (when given)
// receives the heading kGet5ErrorHeading, and the result is not a finite
// number (infinite, or undefined when the sum is 0 too), which CoGrade grades
// "--".
double Get5(double mark1, double mark2, int maxMarks, const ErrorReporter& onError = {});

// Co-scholastic grade of points out of 5: "A" 4.1-5, "B" 3.1-4, "C" 2.1-3,
// "D" 1.1-2, "E" above 0 up to 1; "--" for exactly 0, above 5 or a value
// that is not a finite number; "" (empty) below 0 and in the gaps strictly
// between 1 and 1.1, 2 and 2.1, 3 and 3.1, 4 and 4.1.
QString CoGrade(double points);

// Point of a co-scholastic grade code: "A" 5 … "E" 1; 0 for anything else.
int CoGradePoint(const QString& grade);

// Place, 0 to 4, of the indicator sentence of a co-scholastic grade in a
// list ordered from "A" to "E"; 4 for "--", "" and any other text.
int CoGradeIndex(const QString& grade);

} // namespace cce
