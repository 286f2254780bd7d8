#include "db/database.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>
#include <atomic>
#include <optional>

namespace db {

namespace {
std::atomic<int> g_counter{0};
constexpr int kBusy = 5;   // the engine's "database is locked"

[[noreturn]] void fail(const QSqlError& e, const QString& context)
{
    bool ok = false;
    int code = e.nativeErrorCode().toInt(&ok);
    // Another program holds the database past the wait: told in words, as
    // the engine's own text means nothing to the user.
    if (ok && (code & 0xff) == kBusy)
        throw Error(code, "The database is in use by another program, so nothing was stored. Try again when the "
                          "other program has finished.");
    QString text = e.text().trimmed();
    if (!context.isEmpty()) text += " (" + context + ")";
    throw Error(ok ? code : -1, text);
}

// A statement that returns rows: a SELECT, or one that starts with WITH.
bool isRowQuery(const QString& sql)
{
    const QString s = sql.trimmed();
    return s.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
           s.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive);
}
} // namespace

Database::Database(const QString& path, bool create) : path_(path)
{
    if (!create && !QFileInfo::exists(path))
        throw Error(-1, "The database file was not found: " + path);
    connectionName_ = QString("cce-db-%1").arg(++g_counter);
    QSqlDatabase h = QSqlDatabase::addDatabase("QSQLITE", connectionName_);
    h.setDatabaseName(path);
    if (!h.open()) {
        QSqlError e = h.lastError();
        h = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
        fail(e, path);
    }
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=FULL");
    exec("PRAGMA foreign_keys=ON");
    exec("PRAGMA busy_timeout=5000");
    // Deleted and overwritten content is zeroed, so a replaced value (an old
    // password, say) does not linger in free space of the file or its WAL.
    exec("PRAGMA secure_delete=ON");
}

Database::~Database()
{
    {
        QSqlDatabase h = QSqlDatabase::database(connectionName_, false);
        if (h.isOpen()) h.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase Database::handle() const { return QSqlDatabase::database(connectionName_, false); }

QSqlQuery Database::exec(const QString& sql, const QVariantList& params) const
{
    // The driver sizes a result's first row by the statement's columns as
    // prepared, before its first step. When another program has changed a
    // table's columns since this connection last read the schema, that step
    // prepares the statement again, and a "*" that now stands for more or
    // fewer columns overruns the row: memory is corrupted and the program
    // dies. So a query with a "*" is prepared only after a read of the
    // schema, which stays open (one view of the file) until the query's own
    // first step has run.
    std::optional<QSqlQuery> schema;
    if (sql.contains(QLatin1Char('*')) && isRowQuery(sql)) {
        schema.emplace(handle());
        schema->setForwardOnly(true);
        if (!schema->exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) fail(schema->lastError(), sql);
    }
    QSqlQuery q(handle());
    q.setForwardOnly(true);
    if (!q.prepare(sql)) fail(q.lastError(), sql);
    for (const QVariant& p : params) q.addBindValue(p);
    if (!q.exec()) fail(q.lastError(), sql);
    return q;
}

QVariant Database::scalar(const QString& sql, const QVariantList& params) const
{
    QSqlQuery q = exec(sql, params);
    if (q.next()) return q.value(0);
    return {};
}

bool Database::checkpoint() const
{
    if (inTransaction()) return false;
    try {
        QSqlQuery q = exec("PRAGMA wal_checkpoint(TRUNCATE)");
        return q.next() && q.value(0).toInt() == 0;
    } catch (const Error&) {
        return false;
    }
}

bool Database::hasTable(const QString& table) const
{
    return scalar("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE", {table})
               .toInt() > 0;
}

QStringList Database::columns(const QString& table) const
{
    QStringList out;
    QSqlQuery q = exec("SELECT name FROM pragma_table_info(?)", {table});
    while (q.next()) out << q.value(0).toString();
    return out;
}

Transaction::Transaction(Database& db) : db_(db), outer_(db.depth_ == 0)
{
    if (outer_) {
        db_.exec("BEGIN IMMEDIATE");
        ++db_.transactions_;
    }
    ++db_.depth_;
}

Transaction::~Transaction()
{
    --db_.depth_;
    if (outer_ && !done_) {
        db_.rolledBack_.insert(db_.transactions_);
        try {
            db_.exec("ROLLBACK");
        } catch (...) {
        }
    }
}

void Transaction::commit()
{
    if (outer_ && !done_) db_.exec("COMMIT");
    done_ = true;
}

bool isPlainIdent(const QString& name)
{
    static const QRegularExpression re("^[A-Za-z_][A-Za-z0-9_]*$");
    return re.match(name).hasMatch();
}

QString quoteIdent(const QString& name)
{
    if (!isPlainIdent(name)) throw Error(-1, "Not a valid table or column name: " + name);
    return '"' + name + '"';
}

} // namespace db
