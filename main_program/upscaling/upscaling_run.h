#pragma once
#include "conversion/conversion_run.h"
#include "db/database.h"
#include "upscaling/upscaling_rules.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

// The upscaling of one class-section of class 9 or 10: reads its settings and
// its students' co-scholastic totals, converted marks and grades, checks all
// of them before writing anything, then stores every student's allowance, the
// summative check, the chosen subjects and the upscaled grades, CGPA, results
// and lists, all in one transaction.
namespace upscaling {

// The steps of a run, in order; a failure while writing names its step.
enum class Step { Reading, FindNoOfSub, SACheck, FillDataGrid, WritingNewGrade };

inline const QString kRunHeading = QStringLiteral("Upscaling : Upscale Grades");
inline const QString kFindNoOfSubHeading = QStringLiteral("Upscaling : Find No. of Subjects");
inline const QString kSACheckHeading = QStringLiteral("Upscaling : SA Marks Check");
inline const QString kFillDataGridHeading = QStringLiteral("Upscaling : Fill Datagrid");
inline const QString kWritingNewGradeHeading = QStringLiteral("Upscaling : Writing New Grades");
const QString& headingOf(Step step);

inline const QString kCompletedMessage = QStringLiteral("Upscaling completed sucessfully.");
inline const QString kCompletedTitle = QStringLiteral("Congratulation");

// Only classes 9 and 10 are upscaled: whether a class-section belongs to one
// of them, and the one message (shown as "Information") that refuses a
// class-section of another class. The screen's list and checks and the run
// itself apply this rule.
bool isUpscaledClass(const QString& classSec);
QString notUpscaledClassMessage(const QString& classSec);
inline const QString kNotUpscaledClassTitle = QStringLiteral("Information");

struct Outcome {
    enum class Kind {
        Upscaled,     // every student's values were stored
        NoStudents,   // the class-section has no student rows: nothing changed
        Refused       // not class 9 or 10, or a check failed before anything was written: nothing changed
    };
    Kind kind = Kind::Upscaled;
    QString message;   // for NoStudents and Refused: the one message to show
    QString title;
    std::vector<StudentUpscaling> students;   // what was stored, in roll order
};

// A stored number: nothing for no value, empty text or text that is no number.
std::optional<double> storedNumber(const QVariant& value);

// A failure while writing: everything written was rolled back; its heading is
// the failing step's.
using RunFailure = conversion::RunFailure;

// Upscales the class-section `classSec` (as ClassDetails names it). Throws
// RunFailure when a write fails (nothing is kept).
Outcome upscaleClassSection(db::Database& database, const QString& classSec);

} // namespace upscaling
