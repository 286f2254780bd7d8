#include "db/database.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>
#include <atomic>
#include <optional>

namespace db {

namespace {
std::atomic<int> g_counter{0};

// The engine's primary result codes (an extended code carries one in its low
// byte) that the user can do something about.
constexpr int kBusy = 5;       // another connection holds the lock past the wait
constexpr int kLocked = 6;     // a table is locked by another statement
constexpr int kReadOnly = 8;   // the file (or its folder) cannot be written
constexpr int kCorrupt = 11;   // "database disk image is malformed"
constexpr int kFull = 13;      // the disk is full
constexpr int kCantOpen = 14;  // the file cannot be opened
constexpr int kNotADb = 26;    // "file is not a database"

// "database file "<path>"", as a sentence names it.
QString named(const QString& path) { return "database file \"" + QDir::toNativeSeparators(path) + "\""; }

QString notDone(Access access)
{
    switch (access) {
    case Access::Open: return QStringLiteral("so it could not be opened");
    case Access::Read: return QStringLiteral("so it could not be read");
    case Access::Write: break;
    }
    return QStringLiteral("so nothing was stored");
}

[[noreturn]] void fail(const QSqlError& e, const QString& path, Access access) { throw failure(e, path, access); }

Error missing(const QString& path, int number, Access access)
{
    return Error(number, "The " + named(path) + " was not found, " + notDone(access) +
                             ". Restore the file from a backup copy into its folder.");
}

// A statement that returns rows: a SELECT, or one that starts with WITH.
bool isRowQuery(const QString& sql)
{
    const QString s = sql.trimmed();
    return s.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
           s.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive);
}

// A statement that only reads: a row query, or a PRAGMA that sets nothing.
bool isReadOnlyStatement(const QString& sql)
{
    const QString s = sql.trimmed();
    if (s.startsWith(QLatin1String("PRAGMA"), Qt::CaseInsensitive)) return !s.contains(QLatin1Char('='));
    return isRowQuery(s);
}
} // namespace

Error failure(const QSqlError& e, const QString& path, Access access)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    const int number = ok ? code : -1;
    const QString file = "The " + named(path);
    switch (ok ? code & 0xff : -1) {
    case kBusy:
    case kLocked:
        return Error(number, file + " is in use by another program, " + notDone(access) +
                                 ". Try again when the other program has finished.");
    case kReadOnly:
        return Error(number, file + " can be read but not changed by this user account, " + notDone(access) +
                                 ". Ask whoever looks after this computer to let this account change the file "
                                 "and the folder it is in.");
    case kCorrupt:
    case kNotADb:
        return Error(number, file + " is damaged or is not a database, " + notDone(access) +
                                 ". Restore the file from a backup copy.");
    case kCantOpen:
        if (!QFileInfo::exists(path)) return missing(path, number, access);
        return Error(number, file + " could not be opened by this user account, " + notDone(access) +
                                 ". Ask whoever looks after this computer to let this account read and change "
                                 "the file and the folder it is in.");
    case kFull:
        return Error(number, "The disk that holds the " + named(path) + " is full, " + notDone(access) +
                                 ". Make room on the disk, then try again.");
    default: break;
    }
    // Anything else in the engine's own words (a refused duplicate names its
    // table and column), without the driver's step or the statement.
    QString text = e.databaseText().trimmed();
    if (text.isEmpty()) text = e.text().trimmed();
    return Error(number, text + " (" + QDir::toNativeSeparators(path) + ")");
}

Database::Database(const QString& path, bool create) : path_(path)
{
    if (!create) {
        const QFileInfo file(path);
        if (!file.exists()) throw missing(path, -1, Access::Open);
        if (file.isFile() && file.size() == 0)
            throw Error(-1, "The " + named(path) + " is empty (0 bytes), so it is not a database and was left as it is. "
                                          "Restore the file from a backup copy.");
    }
    connectionName_ = QString("cce-db-%1").arg(++g_counter);
    {
        QSqlDatabase h = QSqlDatabase::addDatabase("QSQLITE", connectionName_);
        h.setDatabaseName(path);
        if (!h.open()) {
            QSqlError e = h.lastError();
            h = QSqlDatabase();
            QSqlDatabase::removeDatabase(connectionName_);
            fail(e, path, Access::Open);
        }
    }
    // The first statements are the first to touch the file: a failure of any
    // of them means it could not be opened.
    opening_ = true;
    try {
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=FULL");
        exec("PRAGMA foreign_keys=ON");
        exec("PRAGMA busy_timeout=5000");
        // Deleted and overwritten content is zeroed, so a replaced value (an old
        // password, say) does not linger in free space of the file or its WAL.
        exec("PRAGMA secure_delete=ON");
        opening_ = false;
    } catch (...) {
        QSqlDatabase::database(connectionName_, false).close();
        QSqlDatabase::removeDatabase(connectionName_);
        throw;
    }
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
        if (!schema->exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
            fail(schema->lastError(), path_, accessOf(sql));
    }
    QSqlQuery q(handle());
    q.setForwardOnly(true);
    if (!q.prepare(sql)) fail(q.lastError(), path_, accessOf(sql));
    for (const QVariant& p : params) q.addBindValue(p);
    if (!q.exec()) fail(q.lastError(), path_, accessOf(sql));
    return q;
}

Access Database::accessOf(const QString& sql) const
{
    // Inside a transaction a failed read ends the click: its writes roll back.
    if (opening_) return Access::Open;
    return !inTransaction() && isReadOnlyStatement(sql) ? Access::Read : Access::Write;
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
