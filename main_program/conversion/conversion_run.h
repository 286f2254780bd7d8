#pragma once
#include "conversion/conversion_rules.h"
#include "db/database.h"

#include <QString>
#include <functional>
#include <stdexcept>

// The conversion of one class-section: reads its settings and raw marks,
// checks everything before writing anything, then rewrites the six assessment
// sums of OriginalMarks and every value of ConvertedMarks and Grades for each
// of its students, all in one transaction.
namespace conversion {

// The stages of a run, in order, as the conversion screen shows them.
enum class Stage { Connecting, Preparing, Step1, Step2, Step3, Completed };

// After each student of each step: `done` of `total` students.
struct Progress {
    Stage stage;
    int done = 0;
    int total = 0;
};
using ProgressFn = std::function<void(const Progress&)>;

// How a run ended without failing.
struct Outcome {
    enum class Kind {
        Converted,    // every student's values were stored
        NoStudents,   // the class-section has no student rows: nothing changed
        Refused       // a check failed before anything was written: nothing changed
    };
    Kind kind = Kind::Converted;
    QString message;   // for NoStudents and Refused: the one message to show
    QString title;
    int students = 0;  // students converted
};

// A run that failed while writing: everything it wrote was rolled back.
// `heading` names the stage ("Update Database : Convert Marks" …).
class RunFailure : public std::runtime_error {
public:
    RunFailure(QString heading, int number, QString description)
        : std::runtime_error(description.toStdString()), heading_(std::move(heading)), number_(number),
          description_(std::move(description))
    {
    }
    const QString& heading() const { return heading_; }
    int number() const { return number_; }
    const QString& description() const { return description_; }

private:
    QString heading_;
    int number_;
    QString description_;
};

inline const QString kConnectingHeading =
    QStringLiteral("Convert Marks into Grades : Loading form and connecting database tables.");
inline const QString kStep1Heading = QStringLiteral("Update Database : Convert Marks");
inline const QString kStep2Heading = QStringLiteral("Update Database : Add Total.");
inline const QString kStep3Heading = QStringLiteral("Update Database : Making Grades.");

inline const QString kNoStudentsMessage =
    QStringLiteral("No student record found. Please enter name of students in the Student Profile.");

// Converts the class-section `classSec` (the name as ClassDetails holds it).
// Throws RunFailure when a write fails (nothing is kept).
Outcome convertClassSection(db::Database& database, const QString& classSec, const ProgressFn& progress = {});

} // namespace conversion
