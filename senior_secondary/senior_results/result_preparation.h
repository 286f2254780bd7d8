#pragma once
#include "db/database.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <array>
#include <functional>

// The preparation of one student's result of class 11 or 12, without widgets:
// the Term-1 and whole-year sums of every slot and part, the two verdicts of
// every slot (the pass rules of the shell) and the two term remarks.
namespace senior {

// One student's prepared result.
struct PreparedResult {
    // [term 0/1][part TH, PR, TT][slot 0-5]: plain sums of the raw marks, each
    // on its 15-significant-digit form (0.1 + 0.2 is 0.3).
    std::array<std::array<std::array<double, 6>, 3>, 2> sums{};
    // [term 0/1][slot 0-5]: "Passed", "Not Passed", "--" or the year's codes.
    std::array<std::array<QString, 6>, 2> verdicts;
    QString term1Remarks, term2Remarks;

    // The 50 result columns of WeightageMarks11/12 and their values.
    QVariantMap columns() const;

    // Whether a results row (`stored` gives a column of it) holds this result
    // in all 50 columns: a sum by the number stored, a verdict or remark as
    // the exact text; a column that holds nothing never matches.
    bool isStoredIn(const std::function<QVariant(const QString&)>& stored) const;
};

// The remarks of a class from the verdicts of its six slots. Only "Passed",
// exactly, counts as passed. Term 1 looks at slots 1-5 in both classes; the
// whole year counts slots 1-5 in class 11 and all six in class 12.
QString term1Remark(int classLevel, const std::array<QString, 6>& verdicts);
QString term2Remark(int classLevel, const std::array<QString, 6>& verdicts);

// A mark as a sum takes it: a number as it is, a text by the number it begins
// with, nothing as 0.
double markValue(const QVariant& value);

// Works out the result from a student's raw-marks row (`field` gives a column
// of it: the 108 marks and SubName_Sub1..6). The verdicts read the class's
// subject settings afresh; a verdict that cannot be worked out is "--". A
// database failure throws db::Error.
PreparedResult workOutResult(int classLevel, const std::function<QVariant(const QString&)>& field);

// The three rows a screen shows for a student (profile, raw marks, results)
// are not one student's: nothing is prepared. `what()` is the message.
class StudentsOutOfStep : public db::Error {
public:
    explicit StudentsOutOfStep(const QString& message) : db::Error(-1, message) {}
};

// Prepares and stores the result of the student whose rows a screen shows:
// the admission numbers of its profile, raw-marks and results rows. They must
// be one student with a row in each of the class's three tables (else throws
// StudentsOutOfStep naming the student, or saying that the student shown is
// no longer stored when none of the three holds him, before anything is
// written). The marks
// are read as stored, the result worked out, and its 50 columns written to the
// student's results row, found by admission number, in one transaction: all
// or nothing. Other failures throw db::Error with nothing stored.
PreparedResult prepareResult(db::Database& database, int classLevel, const QString& profileAdmNo,
                             const QString& marksAdmNo, const QString& resultsAdmNo);

} // namespace senior
