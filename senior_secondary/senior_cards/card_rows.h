#pragma once
#include "db/error.h"
#include "printing/school_particulars.h"
#include "senior_shell/result_rules.h"

#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

// What a report card of classes 11 and 12 is a function of: the current
// student's three rows, read afresh by the rowids a result screen stands on,
// the misc-subject maximum and the school's particulars as stored now.
namespace senior {

// The student a result screen shows: the admission number on screen (of its
// raw-marks row) and the rows it stands on (rowids); none where a data control
// has no current row.
struct CurrentRows {
    QString admNo;
    std::optional<qint64> profile, marks, results;
};

// One stored row of `table` in the file at `path`: a column that holds no
// value reads as a null value. A column the table lacks (dropped from the
// file while the program runs) throws db::Error naming it: a card never
// prints it as an empty value. A row read from no table has no columns and
// reads every one as null.
class CardRow {
public:
    CardRow() = default;
    CardRow(QSqlRecord record, QString table, QString path);
    QVariant value(const QString& column) const;
    // The value as a card prints it (see cardText).
    QString text(const QString& column) const;
    // The value as a number; nothing, or a text that is not a number, is 0.
    double number(const QString& column) const;

private:
    QSqlRecord record_;
    QString table_, path_;
    // Column positions by name as the table spells it (the first of a name),
    // so that the many look-ups of a card do not each search the record; a
    // name spelt otherwise is looked up without regard to case.
    QHash<QString, int> positions_;
    mutable QHash<QString, int> folded_;   // by lower-case name, made on first need
    int position(const QString& column) const;
};

struct CardRows {
    int classLevel = 11;
    CardRow profile;   // StudentProfile11/12
    CardRow marks;     // OriginalMarks11/12
    CardRow results;   // WeightageMarks11/12
    QVariant miscMaxMarks;   // Settings11.MiscSubjectMaxMarks
    printing::SchoolParticulars school;
    // Every subject's settings of the class, read once with the rows: the
    // maxima below and the pass rules the check of the stored result applies.
    ClassSettings settings;
    // The maxima of the subject in slot s (maxima[s - 1]); all 0 for a slot
    // whose name holds nothing or names no subject.
    std::array<SubjectMaxima, 6> maxima{};
    // The maximum of slot s (1 to 6) for an exam and part, as GetMaxMarks
    // gives it for the slot's subject name.
    double maxMarks(int s, const QString& exam, const QString& part) const;
};

// A stored value as a card prints it (printing::valueText): nothing gives an
// empty text, a number its plain decimal form with "." (45, 93.6, 0.5), a
// text as stored.
QString cardText(const QVariant& value);

// There is no current student to print.
class NoCurrentStudent : public db::Error {
public:
    NoCurrentStudent() : db::Error(-1, noRecordMessage()) {}
    static QString noRecordMessage();
};

// Reads the three rows and what goes with them. Throws NoCurrentStudent when
// the screen stands on nobody, ShownStudentGone when its raw-marks row no
// longer holds the student shown, db::RowsOutOfStep (naming the student) when
// the three rows are not one student's, db::Error when reading fails.
CardRows readCardRows(int classLevel, const CurrentRows& current);

} // namespace senior
