/*
 * Prepares one UPDATE in the constructor, then binds and executes it for each row; failures of
 * either step leave through fail().
 */
#include "db/row_update.h"

#include <cmath>

namespace db {

RowUpdate::RowUpdate(Database& database, const QString& table, const QStringList& columns)
    : q_(database.handle()), path_(database.path()), n_(int(columns.size()))
{
    QStringList sets;
    for (const QString& c : columns) sets << quoteIdent(c) + "=?";
    // For columns A and B the placeholders are A=0, B=1 and the rowid=2, which is why run() binds
    // it at n_, the column count.
    const QString sql = "UPDATE " + quoteIdent(table) + " SET " + sets.join(',') + " WHERE rowid=?";
    if (!q_.prepare(sql)) fail();
}

void RowUpdate::set(int i, const QVariant& value)
{
    const bool notFinite = value.typeId() == QMetaType::Double && !std::isfinite(value.toDouble());
    q_.bindValue(i, notFinite ? QVariant() : value);
}

int RowUpdate::run(qint64 rowid)
{
    q_.bindValue(n_, rowid);
    if (!q_.exec()) fail();
    return q_.numRowsAffected();
}

void RowUpdate::fail()
{
    throw failure(q_.lastError(), path_, Access::Write, q_.lastQuery());
}

} // namespace db
