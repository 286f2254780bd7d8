#pragma once
#include "db/database.h"

#include <QString>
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

// Helpers for the column lists.
inline Column text(const QString& n, QVariant def = {}) { return {n, Kind::Text, std::move(def)}; }
inline Column number(const QString& n, QVariant def = {}) { return {n, Kind::Number, std::move(def)}; }
inline Column integer(const QString& n, QVariant def = {}) { return {n, Kind::Integer, std::move(def)}; }
inline Column blob(const QString& n) { return {n, Kind::Blob, {}}; }

} // namespace db
