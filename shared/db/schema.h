#pragma once
#include "db/database.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db {

// Storage kind of a column. Text columns ignore letter case in comparisons and
// ordering; numbers have NUMERIC affinity so typed text "5" is stored as 5.
enum class Kind { Text, Number, Integer, Blob };

struct Column {
    QString name;
    Kind kind = Kind::Text;
    QVariant defaultValue = {};   // null: no default
};

// One table as an area of the program defines it. Several areas may define
// columns of the same table (the student routine the identity columns, the
// marks screens their marks); mergeTables() joins them in order.
struct TableDef {
    QString name;
    std::vector<Column> columns;
    QStringList extraSql;   // statements run after CREATE TABLE (indexes)
};

std::vector<TableDef> mergeTables(const std::vector<TableDef>& parts);
void createTable(Database& db, const TableDef& table);

// The columns `names` of `table` as a program reads them from a file it
// shares with another program (their kinds are that program's concern).
TableDef columnsOf(const QString& table, const QStringList& names);

// Whether the file at `path` holds every table of `tables` with every column
// listed: a file made by another version of the program, or damaged, is told
// at once instead of at the first screen that reaches what it lacks. The file
// is only read (Database::ReadOnly), so a file refused stays byte for byte as
// it was. Throws db::Error telling the first table or column missing, in
// the order listed (missingTable, missingColumn), or why the file cannot be
// read.
void checkTables(const QString& path, const std::vector<TableDef>& tables);

// Helpers for the column lists.
inline Column text(const QString& n, QVariant def = {}) { return {n, Kind::Text, std::move(def)}; }
inline Column number(const QString& n, QVariant def = {}) { return {n, Kind::Number, std::move(def)}; }
inline Column integer(const QString& n, QVariant def = {}) { return {n, Kind::Integer, std::move(def)}; }
inline Column blob(const QString& n) { return {n, Kind::Blob, {}}; }

} // namespace db
