#pragma once
#include "db/database.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {

// An UPDATE of a fixed list of columns of one table by rowid, prepared once
// for a batch run and executed for each row. Throws db::Error on failure.
class RowUpdate {
public:
    RowUpdate(Database& database, const QString& table, const QStringList& columns);
    // The value of the i-th column for the next run(). A number that is not
    // finite (an overflow, a division by nothing) is stored as no value: a
    // value that cannot be computed is never written as infinity or NaN.
    void set(int i, const QVariant& value);
    // Stores the values set so far into the row `rowid`; returns the number of
    // rows changed (0 when no such row).
    int run(qint64 rowid);

private:
    [[noreturn]] void fail();
    QSqlQuery q_;
    QString path_;
    int n_;
};

} // namespace db
