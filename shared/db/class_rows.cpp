/*
 * Reads the rows of one class-section and pairs several tables by position. readStudentRows calls
 * readClassRows once per table, has checkInStep compare the admission numbers, and only then joins
 * the rows by index. That pairing rests on the shared sort order from rollOrder, so a table read
 * in another order would fail the check. Settings are read separately by readClassDetails, with
 * classNameMatches deciding which row counts.
 */
#include "db/class_rows.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace db {

QString rollOrder() { return QStringLiteral("Roll, AdmNo, rowid"); }

// The parameter hides the member of the same name and has been moved from, so the body must go
// through this->names.
ReadColumns::ReadColumns(QStringList names) : names(std::move(names))
{
    place.reserve(this->names.size());
    // A plain insert would overwrite, leaving a repeated name at its last place instead of its
    // first.
    for (int i = 0; i < this->names.size(); ++i)
        if (!place.contains(this->names[i])) place.insert(this->names[i], i);
}

const QVariant& ClassRow::at(const QString& column) const
{
    static const QVariant none;
    // The explicit reference return type matters: without it the lambda would return a copy, and
    // at() would hand out a reference to a dead temporary.
    const auto held = [&](qsizetype j) -> const QVariant& { return j < values_.size() ? values_[j] : none; };
    if (columns_) {
        // The exact spelling is found through the hash; only a name in other letter case pays for
        // the scan below.
        if (const auto it = columns_->place.constFind(column); it != columns_->place.constEnd()) return held(*it);
        const QStringList& names = columns_->names;
        for (int j = 0; j < names.size(); ++j)
            if (names[j].compare(column, Qt::CaseInsensitive) == 0) return held(j);
    }
    // A default-constructed row has no columns, so asking it for a column by name ends here too.
    throw Error(-1, QString("The column %1 was not read.").arg(column));
}

ClassRows readClassRows(Database& database, const QString& table, const QString& classSec,
                        const QStringList& columns)
{
    ClassRows out;
    out.table = table;
    out.columns = columns;
    // checkInStep and its messages need both columns, so they are added when the caller left them
    // out, after the caller's own so that those keep their places.
    for (const char* identity : {"AdmNo", "StudentName"})
        if (!out.columns.contains(identity, Qt::CaseInsensitive)) out.columns << identity;
    // Leaving only after the table and columns are set lets an empty result still say what it
    // stands for.
    if (classSec.trimmed().isEmpty()) return out;
    QStringList select;
    for (const QString& c : out.columns) select << quoteIdent(c);
    const auto shared = std::make_shared<const ReadColumns>(out.columns);
    // The rowid is read last, so the row's values are the columns asked for
    // in their order and need no copying.
    database.readRows("SELECT " + select.join(", ") + ", rowid FROM " + quoteIdent(table) +
                          " WHERE ClassSec = ? ORDER BY " + rollOrder(),
                      {classSec}, [&](QVector<QVariant>&& values) {
                          // The rowid must come off before the vector is moved into the row; it
                          // has no name in ReadColumns, and size() would otherwise count it.
                          const qint64 rowid = values.takeLast().toLongLong();
                          out.rows.emplace_back(rowid, shared, std::move(values));
                      });
    return out;
}

QString describeStudent(const QString& name, const QString& admNo)
{
    return QStringLiteral("%1 (Adm. No. %2)").arg(name, admNo);
}

namespace {

const QString kNotInStep =
    QStringLiteral(" The student tables are not in step; please repair the database.");

QString describe(const ClassRow& row) { return describeStudent(row.text("StudentName"), row.text("AdmNo")); }

} // namespace

void checkInStep(const std::vector<const ClassRows*>& tables)
{
    // A single table has nothing to be compared with.
    if (tables.size() < 2) return;
    const ClassRows& first = *tables.front();
    // Positions form the outer loop, so the error names the first student in roll order at whom
    // some table departs.
    for (std::size_t i = 0; i < first.rows.size(); ++i)
        for (std::size_t t = 1; t < tables.size(); ++t) {
            const ClassRows& other = *tables[t];
            const ClassRow& a = first.rows[i];
            if (i >= other.rows.size())
                throw RowsOutOfStep(QStringLiteral("The student %1 has no row in %2.").arg(describe(a), other.table) +
                                    kNotInStep);
            const ClassRow& b = other.rows[i];
            // Only the admission number decides; a name spelled differently in two tables does not
            // count as out of step.
            if (b.text("AdmNo").compare(a.text("AdmNo"), Qt::CaseInsensitive) != 0)
                throw RowsOutOfStep(QStringLiteral("The student %1 of %2 stands beside %3 in %4.")
                                        .arg(describe(a), first.table, describe(b), other.table) +
                                    kNotInStep);
        }
    // The loop above stops at the first table's last row, so surplus rows elsewhere are found
    // here: with 30 rows against 31, the row at index 30 is the one named.
    for (std::size_t t = 1; t < tables.size(); ++t) {
        const ClassRows& other = *tables[t];
        if (other.rows.size() > first.rows.size())
            throw RowsOutOfStep(QStringLiteral("The student %1 of %2 has no row in %3.")
                                    .arg(describe(other.rows[first.rows.size()]), other.table, first.table) +
                                kNotInStep);
    }
}

std::vector<StudentRows> readStudentRows(Database& database, const std::vector<TableRead>& tables,
                                         const QString& classSec)
{
    std::vector<ClassRows> read;
    read.reserve(tables.size());
    for (const TableRead& t : tables) read.push_back(readClassRows(database, t.table, classSec, t.columns));
    // These pointers stay valid because the vector they point into no longer grows.
    std::vector<const ClassRows*> check;
    for (const ClassRows& r : read) check.push_back(&r);
    checkInStep(check);
    std::vector<StudentRows> out(read.empty() ? 0 : read.front().rows.size());
    // The check has proved every table as long as the first, so the index is in range for each of
    // them.
    for (std::size_t i = 0; i < out.size(); ++i)
        for (const ClassRows& r : read) out[i].rows.push_back(r.rows[i]);
    return out;
}

bool classNameMatches(const QString& stored, const QString& wanted)
{
    // Without this guard a blank name would equal a ClassDetails row whose name is blank as well.
    if (wanted.trimmed().isEmpty()) return false;
    return stored.compare(wanted, Qt::CaseInsensitive) == 0;
}

ClassDetailsRow readClassDetails(Database& database, const QString& classSec)
{
    ClassDetailsRow out;
    if (classSec.trimmed().isEmpty()) return out;
    // The database compares without case already (NOCASE); the check in code
    // keeps the rule whatever the column's collation.
    QStringList names;
    // The callback looks columns up in names, which is filled through the last argument, so it
    // depends on the list being there before the first row arrives.
    database.readRows(
        "SELECT * FROM ClassDetails WHERE ClassName = ? COLLATE NOCASE ORDER BY ClassID", {classSec},
        [&](QVector<QVariant>&& values) {
            if (out.found) return;
            const auto valueOf = [&](const char* column) {   // found as the driver's record finds it: without case
                for (qsizetype i = 0; i < names.size() && i < values.size(); ++i)
                    if (names[i].compare(QLatin1String(column), Qt::CaseInsensitive) == 0) return values[i];
                return QVariant();
            };
            // A row refused here leaves found unset, so the next one still gets its chance.
            if (!classNameMatches(valueOf("ClassName").toString(), classSec)) return;
            out.found = true;
            out.classId = valueOf("ClassID").toLongLong();
            for (qsizetype i = 0; i < names.size() && i < values.size(); ++i)
                out.values.insert(names[i], values[i]);
        },
        &names);
    return out;
}

} // namespace db
