#pragma once
#include "db/database.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

// Readers of a class-section's rows: the per-student tables in the order they
// all share, several tables paired student by student, and the class-section's
// settings row.
namespace db {

// The order every per-student table shares: roll number, then admission
// number, then the order the rows were added.
QString rollOrder();   // "Roll, AdmNo, rowid"

// The columns of a read with each name's place, shared by the rows read.
struct ReadColumns {
    explicit ReadColumns(QStringList names);
    QStringList names;
    QHash<QString, int> place;   // the first place of each name
};

// One row of a per-student table: its rowid and the columns read.
class ClassRow {
public:
    ClassRow() = default;
    ClassRow(qint64 rowid, QStringList columns, QVector<QVariant> values)
        : ClassRow(rowid, std::make_shared<const ReadColumns>(std::move(columns)), std::move(values)) {}
    ClassRow(qint64 rowid, std::shared_ptr<const ReadColumns> columns, QVector<QVariant> values)
        : rowid_(rowid), columns_(std::move(columns)), values_(std::move(values)) {}
    qint64 rowid() const { return rowid_; }
    // The value of a column read (null when it holds nothing); a column not
    // read throws db::Error.
    QVariant value(const QString& column) const { return at(column); }
    // The same, held by the row (valid while the row lives).
    const QVariant& at(const QString& column) const;
    QVariant value(int index) const { return values_.value(index); }
    QString text(const QString& column) const { return value(column).toString(); }
    int size() const { return int(values_.size()); }

private:
    qint64 rowid_ = 0;
    std::shared_ptr<const ReadColumns> columns_;   // shared with the other rows of the read
    QVector<QVariant> values_;
};

// The rows of one table of a class-section in roll order.
struct ClassRows {
    QString table;
    QStringList columns;   // as read (AdmNo and StudentName always among them)
    std::vector<ClassRow> rows;
};

// Reads `columns` of the rows of `table` whose ClassSec is `classSec`, in roll
// order. An empty class-section selects nobody. Table and column names must
// be plain identifiers (they are quoted); throws db::Error.
ClassRows readClassRows(Database& database, const QString& table, const QString& classSec,
                        const QStringList& columns);

// The tables of a class-section that move together fall out of step: at some
// position the rows belong to different students, or one table has a row
// the other lacks. The message names the student.
class RowsOutOfStep : public Error {
public:
    explicit RowsOutOfStep(const QString& message) : Error(-1, message) {}
};

// Several tables of a class-section read together: rows[t] of each student
// comes from tables[t].
struct TableRead {
    QString table;
    QStringList columns;
};
struct StudentRows {
    std::vector<ClassRow> rows;   // one per table, in the order asked
};

// "Asha (Adm. No. A1)": how messages name a student.
QString describeStudent(const QString& name, const QString& admNo);

// Reads each table's rows of the class-section in roll order and pairs them
// position by position. Throws RowsOutOfStep when at some position the
// admission numbers differ (compared without case) or a table has a row more
// or less than the first: "The student Asha (Adm. No. A1) has no row in
// Grades." or "... of OriginalMarks stands beside ... in Grades." followed by
// "The student tables are not in step; please repair the database."
std::vector<StudentRows> readStudentRows(Database& database, const std::vector<TableRead>& tables,
                                         const QString& classSec);

// The check alone, on rows already read (each holding AdmNo and StudentName).
void checkInStep(const std::vector<const ClassRows*>& tables);

// ---- The class-section's settings row ---------------------------------------------

// The one rule that finds a class-section's settings row: the first
// ClassDetails row, in ClassID order, whose ClassName equals the name without
// regard to letter case. An empty (or blank) name never matches, not even a
// slot left unnamed.
bool classNameMatches(const QString& stored, const QString& wanted);

// The settings row of `classSec`, read as stored now: every column by name.
// `found` is false when no slot matches.
struct ClassDetailsRow {
    bool found = false;
    qint64 classId = 0;
    QVariantMap values;   // column -> value
    QVariant value(const QString& column) const { return values.value(column); }
};
ClassDetailsRow readClassDetails(Database& database, const QString& classSec);

} // namespace db
