#pragma once
#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <array>
#include <utility>
#include <vector>

// The pass and fail rules, maximum-mark lookup, result line and class-12
// section naming of classes 11 and 12. No widgets and no state: every settings
// lookup runs its own bound query on the program's database, so a change of
// the subject settings applies from the next call (within a
// OneSettingsReading, from the next one; given a ClassSettings, from the next
// reading of the class). A database failure throws
// db::Error (no result is returned with it).
namespace senior {

// The Term-1 verdict of a subject: "Passed", "Not Passed" or "--" (an empty
// slot "***", no marks, no settings row, or a Term-1 maximum of 0 to divide
// by). TH, PR and TT are the sums of FA-1, FA-2 and SA-1. `ClassLevel` 11 or 12
// picks SubjectSettings11 or SubjectSettings12.
QString Term1SubjectResult(int ClassLevel, const QString& SubName, double TH, double PR, double TT);

// The whole-year verdict: "Passed", "--", or the failure codes "[F-TH]",
// "[F-PR]", "[F]", "[SAs<25%]" joined in that order. TH, PR and TT are the
// sums of all six assessments; SA1TT and SA2TT the SA totals.
QString Term2SubjectResult(int ClassLevel, const QString& SubName, double TH, double PR, double TT, double SA1TT,
                           double SA2TT);

// While one lives (on this thread), the verdicts read each subject's settings
// row once and use that reading for every later verdict of the same subject:
// the verdicts of one student's result, worked out from one reading of the
// settings. Nested ones share the outermost one's readings.
class ClassSettings;
class OneSettingsReading {
public:
    OneSettingsReading();
    // The verdicts take every subject's settings from `settings` (a reading
    // of the whole class), and read nothing more.
    explicit OneSettingsReading(const ClassSettings& settings);
    ~OneSettingsReading();
    OneSettingsReading(const OneSettingsReading&) = delete;
    OneSettingsReading& operator=(const OneSettingsReading&) = delete;

private:
    bool outer_;
};

// The maximum marks of a subject for `Exam` ("FA1" ... "SA2", "Term1",
// "Term2") and `Part` ("TH", "PR", "TT"); 0 when there is none.
double GetMaxMarks(int ClassLevel, const QString& Exam, const QString& SubName, const QString& Part);

// A subject's maxima read once (one query), for a printout that asks for many
// of them: max() gives what GetMaxMarks gives for the same exam and part, 0
// for every one when the class has no subject of that name.
class SubjectMaxima {
public:
    static SubjectMaxima read(int ClassLevel, const QString& SubName);
    double max(const QString& Exam, const QString& Part) const;

private:
    friend class ClassSettings;
    static const QStringList& columns();
    static SubjectMaxima of(const QSqlRecord& row);
    bool found_ = false;
    // The stored maxima in the order of columns() (nothing stored: 0).
    std::array<double, 21> values_{};
};

// Every subject's settings row of a class, read in one query: what a
// printout of the class takes for each subject it shows (its maxima, and the
// pass rules the verdicts apply), read once for the printout.
class ClassSettings {
public:
    static ClassSettings read(int ClassLevel);
    int classLevel() const { return classLevel_; }
    bool isRead() const { return read_; }
    // The subject's row: the first (by rowid) whose name is `SubName` as the
    // database compares names (letters A-Z in either case); none when the
    // class has no subject of that name.
    const QSqlRecord* row(const QString& SubName) const;
    // What SubjectMaxima::read gives for the subject.
    SubjectMaxima maxima(const QString& SubName) const;

private:
    int classLevel_ = 11;
    bool read_ = false;
    std::vector<std::pair<QString, QSqlRecord>> rows_;   // by rowid: name, row
};

// The class-12 section after a class-11 one: "11-C" gives "12-C"; a name not
// of four characters gives "12".
QString NextClassNo(const QString& ClassNo);

// The overall result line printed after "Overall Result: ", e.g.
// "Qualified [412 /  500 =  82.4%      Division: 1st    Rank:       ]";
// any other remark, or a MaxTotal of 0, gives the remark unchanged.
QString ResultLine(const QString& Remarks, double MaxTotal, double Obtained);

// The short number form of the result line: at most 15 significant digits,
// a point, no zero before the point of a value between 0 and 1, and a blank
// in place of the sign when not negative (0.5 gives " .5", 412 gives " 412").
QString shortNumber(double value);

} // namespace senior
