#include "db/database.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <sqlite3.h>

namespace db {

namespace {
std::atomic<int> g_counter{0};

// The engine's primary result codes (an extended code carries one in its low
// byte) that the user can do something about.
constexpr int kPerm = 3;       // the operating system refused access
constexpr int kBusy = 5;       // another connection holds the lock past the wait
constexpr int kLocked = 6;     // a table is locked by another statement
constexpr int kReadOnly = 8;   // the file (or its folder) cannot be written
constexpr int kCorrupt = 11;   // "database disk image is malformed"
constexpr int kNoMem = 7;      // out of memory
constexpr int kIoErr = 10;     // the disk failed to read or write (or refused: a file made unchangeable)
constexpr int kFull = 13;      // the disk is full
constexpr int kCantOpen = 14;  // the file cannot be opened
constexpr int kSchema = 17;    // the file's tables were changed meanwhile
constexpr int kTooBig = 18;    // a value too large to store
constexpr int kConstraint = 19;   // a rule of the file refused the change
constexpr int kNoLfs = 22;     // the file grew past what the disk can hold
constexpr int kNotADb = 26;    // "file is not a database"
// Extended codes of a refused change that name what refused it.
constexpr int kConstraintTrigger = 1811;     // a trigger of the file, with its own words
constexpr int kConstraintPrimaryKey = 1555;  // a duplicate key
constexpr int kConstraintUnique = 2067;      // a duplicate in a unique column

// The engine handle of a connection of the SQLite driver, or null.
sqlite3* engineOf(const QSqlDatabase& db)
{
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    if (!v.isValid() || std::strcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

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

[[noreturn]] void fail(const QSqlError& e, const QString& path, Access access, const QString& sql = {})
{
    throw failure(e, path, access, sql);
}

Error missing(const QString& path, int number, Access access)
{
    return Error(number, "The " + named(path) + " was not found, " + notDone(access) +
                             ". Restore the file from a backup copy into its folder.");
}

bool startsWithWord(const QString& sql, QLatin1String word)
{
    qsizetype i = 0;
    while (i < sql.size() && sql.at(i).isSpace()) ++i;
    return QStringView(sql).mid(i).startsWith(word, Qt::CaseInsensitive);
}

// A statement that returns rows: a SELECT, or one that starts with WITH.
bool isRowQuery(const QString& sql)
{
    return startsWithWord(sql, QLatin1String("SELECT")) || startsWithWord(sql, QLatin1String("WITH"));
}

// A statement that only reads: a row query, or a PRAGMA that sets nothing.
bool isReadOnlyStatement(const QString& sql)
{
    const QString s = sql.trimmed();
    if (s.startsWith(QLatin1String("PRAGMA"), Qt::CaseInsensitive)) return !s.contains(QLatin1Char('='));
    return isRowQuery(s);
}

// Reads and writes of rows are kept compiled; statements that change the
// schema or the connection's settings run once and are compiled each time.
bool isKeptKind(const QString& sql)
{
    for (const char* w : {"SELECT", "WITH", "INSERT", "UPDATE", "DELETE", "REPLACE"})
        if (startsWithWord(sql, QLatin1String(w))) return true;
    return false;
}

// The protected members of a driver's result, reached through a derived
// class as C++ allows: the field list of a kept statement without a copy of
// the row's values.
struct ResultAccess : QSqlResult {
    static QSqlRecord fields(const QSqlResult* r) { return (r->*(&ResultAccess::record))(); }
};
} // namespace

// One compiled statement the connection keeps. While a caller holds rows of
// it, it is in use: the same text asked for meanwhile (a query run inside the
// loop over its own rows) is compiled afresh, so nobody's rows are reset.
struct Database::Statement {
    QSqlQuery query;
    qsizetype params = 0;
    int schemaVersion = -1;   // the schema it was compiled against (a "*" query), or -1
    long long lastUse = 0;
    bool inUse = false;
};

namespace {

// The rows of a kept statement as the caller's QSqlQuery reads them. Forward
// only, as every statement of the connection is. When the caller's last copy
// of the query goes, the statement is reset (no read of the file stays open)
// and free for its next run.
class KeptRows final : public QSqlResult {
public:
    explicit KeptRows(std::shared_ptr<Database::Statement> s) : QSqlResult(s->query.driver()), s_(std::move(s))
    {
        s_->inUse = true;
        const QSqlQuery& q = s_->query;
        setQuery(q.lastQuery());
        setForwardOnly(true);
        setSelect(q.isSelect());
        setActive(q.isActive());
        setAt(QSql::BeforeFirstRow);
    }
    ~KeptRows() override
    {
        s_->query.finish();
        s_->inUse = false;
    }

protected:
    QVariant data(int i) override { return s_->query.value(i); }
    bool isNull(int i) override { return s_->query.isNull(i); }
    bool reset(const QString&) override { return false; }   // runs no SQL of its own
    bool fetch(int i) override
    {
        if (i == at()) return at() >= 0;
        return i == at() + 1 && step();
    }
    bool fetchNext() override { return step(); }
    bool fetchFirst() override { return at() == QSql::BeforeFirstRow && step(); }
    bool fetchLast() override { return false; }
    int size() override { return -1; }
    int numRowsAffected() override { return s_->query.numRowsAffected(); }
    QVariant lastInsertId() const override { return s_->query.lastInsertId(); }
    QSqlRecord record() const override { return ResultAccess::fields(s_->query.result()); }
    void detachFromResultSet() override { s_->query.finish(); }

private:
    bool step()
    {
        if (s_->query.next()) {
            setAt(at() < 0 ? 0 : at() + 1);
            return true;
        }
        if (s_->query.lastError().isValid()) setLastError(s_->query.lastError());
        setAt(QSql::AfterLastRow);
        return false;
    }
    std::shared_ptr<Database::Statement> s_;
};

} // namespace

QString tableOfColumn(const QString& qualifier, const QString& sql)
{
    static const QRegularExpression one(
        QStringLiteral("\\b(?:JOIN|UPDATE|INTO)\\s+(?:main\\.)?\"?([A-Za-z_][A-Za-z0-9_]*)"),
        QRegularExpression::CaseInsensitiveOption);
    // A FROM clause may list several tables, up to the words that end it.
    static const QRegularExpression from(
        QStringLiteral("\\bFROM\\s+([^();]*?)(?=\\b(?:WHERE|GROUP|ORDER|LIMIT|HAVING|UNION|JOIN|ON)\\b|[();]|$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression first(QStringLiteral("^\\s*(?:main\\.)?\"?([A-Za-z_][A-Za-z0-9_]*)"));
    QStringList tables;
    const auto add = [&](const QString& table) {
        if (!table.isEmpty() && !tables.contains(table, Qt::CaseInsensitive)) tables << table;
    };
    for (auto it = one.globalMatch(sql); it.hasNext();) add(it.next().captured(1));
    for (auto it = from.globalMatch(sql); it.hasNext();)
        for (const QString& part : it.next().captured(1).split(u','))
            add(first.match(part).captured(1));
    for (const QString& table : tables)
        if (table.compare(qualifier, Qt::CaseInsensitive) == 0) return table;
    return tables.size() == 1 ? tables.front() : QString();
}

namespace {

// A change a rule of the file refused: a duplicate named by its table and
// column, a trigger's refusal in the trigger's own words (they are the
// file's, not the engine's), any other rule in general.
Error refusedChange(const QSqlError& e, const QString& path, int number, Access access)
{
    const QString engineText = e.databaseText().trimmed();
    if (number == kConstraintUnique || number == kConstraintPrimaryKey) {
        // "UNIQUE constraint failed: Table.Column[, Table.Column]"
        static const QRegularExpression duplicate(QStringLiteral("failed: ([A-Za-z_][A-Za-z0-9_]*)\\.(.+)$"));
        if (const QRegularExpressionMatch m = duplicate.match(engineText); m.hasMatch()) {
            QStringList columns;
            for (const QString& c : m.captured(2).split(u','))
                columns << c.trimmed().section(u'.', -1);
            const QString which = columns.join(" and ");
            return Error(number, "The table " + m.captured(1) + " of the " + named(path) +
                                     " already holds a row with this " + which + ", " + notDone(access) +
                                     ". Two rows cannot have the same " + which + ": change it, then try again.");
        }
    }
    const QString file = "The " + named(path);
    if (number == kConstraintTrigger && !engineText.isEmpty())
        return Error(number, file + " refused the change (\"" + engineText + "\"), " + notDone(access) +
                                 ". Ask whoever looks after this computer why the file refuses it.");
    return Error(number, file + " refused the change, " + notDone(access) +
                             ". Check what was typed and try again; if it is refused again, tell whoever looks "
                             "after this computer.");
}

} // namespace

Error failure(const QSqlError& e, const QString& path, Access access, const QString& sql)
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
    case kIoErr:
        return Error(number, "The disk could not read or write the " + named(path) +
                                 " (the file or its folder may have been made unchangeable, or the disk may be "
                                 "failing or gone), " +
                                 notDone(access) +
                                 ". Check that the disk is there and that the file and its folder may be changed, "
                                 "then try again; if it happens again, copy the file to a sound disk or restore it "
                                 "from a backup copy.");
    case kPerm:
        return Error(number, file + " may not be used by this user account, " + notDone(access) +
                                 ". Ask whoever looks after this computer to let this account read and change "
                                 "the file and the folder it is in.");
    case kNoMem:
        return Error(number, "The computer ran out of memory while using the " + named(path) + ", " +
                                 notDone(access) + ". Close other programs, then try again.");
    case kSchema:
        return Error(number, file + " was changed by another program while this one was using it, " +
                                 notDone(access) + ". Try again.");
    case kTooBig:
        return Error(number, "A value is too large for the " + named(path) + ", " + notDone(access) +
                                 ". Shorten what was typed, then try again.");
    case kNoLfs:
        return Error(number, "The disk that holds the " + named(path) + " cannot hold a file that large, " +
                                 notDone(access) + ". Move the installation to another disk, then try again.");
    case kConstraint:
        return refusedChange(e, path, number, access);
    default: break;
    }
    // A table the program reads or writes is not in the file: the file is
    // damaged, or another version of the program made it. The statement
    // failed before it touched anything.
    static const QRegularExpression noTable(QStringLiteral("^no such table: (?:main\\.)?(\\S+)"));
    if (const QRegularExpressionMatch m = noTable.match(e.databaseText().trimmed()); m.hasMatch())
        return missingTable(path, m.captured(1), number);
    // So is a column the program reads or writes: named, with its table when
    // the engine's words or the statement tell it.
    static const QRegularExpression noColumn(
        QStringLiteral("^no such column: (?:main\\.)?(?:(\\S+)\\.)?([^.\\s]+)"));
    static const QRegularExpression noColumnNamed(
        QStringLiteral("^table (?:main\\.)?(\\S+) has no column named (\\S+)"));
    const QString engineText = e.databaseText().trimmed();
    QString table, column;
    if (const QRegularExpressionMatch m = noColumn.match(engineText); m.hasMatch()) {
        column = m.captured(2);
        table = tableOfColumn(m.captured(1), sql);
    } else if (const QRegularExpressionMatch n = noColumnNamed.match(engineText); n.hasMatch()) {
        table = n.captured(1);
        column = n.captured(2);
    }
    if (!column.isEmpty()) return missingColumn(path, table, column, number);
    // Anything else: what did not happen and what to do, never the engine's
    // words (its error number tells the rest to whoever looks into it).
    return Error(number, file + " could not be used because of an unexpected failure, " + notDone(access) +
                             ". Try again; if it happens again, tell whoever looks after this computer.");
}

Error missingColumn(const QString& path, const QString& table, const QString& column, int number)
{
    return Error(number, "The " + named(path) + " lacks the column " + column +
                             (table.isEmpty() ? "" : " of the table " + table) +
                             " that this program needs: the file is damaged or comes from another version of the "
                             "program, and nothing was changed. Restore the file from a backup copy.");
}

Error missingTable(const QString& path, const QString& table, int number)
{
    return Error(number, "The " + named(path) + " lacks the table " + table +
                             " that this program needs: the file is damaged or comes from another version of the "
                             "program, and nothing was changed. Restore the file from a backup copy.");
}

Database::Database(const QString& path, bool create) : path_(path) { open(create, false); }

Database::Database(const QString& path, ReadOnly) : path_(path) { open(false, true); }

void Database::open(bool create, bool readOnly)
{
    const QString& path = path_;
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
        if (readOnly) h.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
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
        // Switching to WAL rewrites the file's header: a file only looked at
        // keeps the journal mode it has.
        if (!readOnly) {
            exec("PRAGMA journal_mode=WAL");
            exec("PRAGMA synchronous=FULL");
            exec("PRAGMA foreign_keys=ON");
        }
        exec("PRAGMA busy_timeout=5000");
        // Deleted and overwritten content is zeroed, so a replaced value (an old
        // password, say) does not linger in free space of the file or its WAL.
        if (!readOnly) exec("PRAGMA secure_delete=ON");
        // A name in double quotes is a table or column, never a text: a
        // column the file lacks is then told as missing, instead of being
        // read as a text that spells its name.
        if (sqlite3* engine = engineOf(handle()))
            sqlite3_db_config(engine, SQLITE_DBCONFIG_DQS_DML, 0, static_cast<int*>(nullptr));
        opening_ = false;
    } catch (...) {
        QSqlDatabase::database(connectionName_, false).close();
        QSqlDatabase::removeDatabase(connectionName_);
        throw;
    }
}

// A statement of readRows(), compiled on the connection's own engine handle
// and finalised before the driver closes the connection (a statement left
// open would keep the engine from closing the file).
struct Database::RowRead {
    sqlite3_stmt* stmt = nullptr;
    bool inUse = false;
    RowRead() = default;
    RowRead(const RowRead&) = delete;
    RowRead& operator=(const RowRead&) = delete;
    ~RowRead() { sqlite3_finalize(stmt); }
};

Database::~Database()
{
    rowReads_.clear();
    kept_.clear();
    schemaVersion_.reset();
    schemaRead_.reset();
    {
        QSqlDatabase h = QSqlDatabase::database(connectionName_, false);
        if (h.isOpen()) h.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase Database::handle() const { return QSqlDatabase::database(connectionName_, false); }

QSqlQuery& Database::ownStatement(std::unique_ptr<QSqlQuery>& slot, const char* sql) const
{
    if (!slot) {
        auto q = std::make_unique<QSqlQuery>(handle());
        q->setForwardOnly(true);
        if (!q->prepare(QString::fromLatin1(sql))) fail(q->lastError(), path_, accessOf(QString::fromLatin1(sql)));
        ++prepared_;
        slot = std::move(q);
    }
    return *slot;
}

std::shared_ptr<Database::Statement> Database::compile(const QString& sql, int schemaVersion) const
{
    auto s = std::make_shared<Statement>();
    s->query = QSqlQuery(handle());
    s->query.setForwardOnly(true);
    if (!s->query.prepare(sql)) fail(s->query.lastError(), path_, accessOf(sql), sql);
    ++prepared_;
    s->schemaVersion = schemaVersion;
    return s;
}

void Database::keep(const QString& sql, const std::shared_ptr<Statement>& s) const
{
    if (!kept_.contains(sql) && kept_.size() >= kKeptStatements) {
        // The statement unused longest, of those nobody is reading, makes room.
        auto oldest = kept_.end();
        for (auto it = kept_.begin(); it != kept_.end(); ++it)
            if (!(*it)->inUse && (oldest == kept_.end() || (*it)->lastUse < (*oldest)->lastUse)) oldest = it;
        if (oldest == kept_.end()) return;
        kept_.erase(oldest);
    }
    kept_.insert(sql, s);
}

int Database::keptStatements() const { return int(kept_.size()); }

namespace {
// Resets one of the connection's own statements when leaving the scope.
struct Finish {
    QSqlQuery* q = nullptr;
    ~Finish()
    {
        if (q) q->finish();
    }
};
} // namespace

QSqlQuery Database::exec(const QString& sql, const QVariantList& params) const
{
    // The driver sizes a result's first row by the statement's columns as
    // compiled, before its first step. When the table's columns have changed
    // since (another program changed them, or this connection), that step
    // compiles the statement again, and a "*" that now stands for more or
    // fewer columns overruns the row: memory is corrupted and the program
    // dies. So a query with a "*" runs inside one view of the file, held open
    // by a read of the schema's version until the query's own first step has
    // run, and is run compiled against that very version: a kept one only
    // when the version is the one it was compiled against, else compiled
    // afresh after the connection has read the schema as it now is.
    ++run_;
    Finish held;
    int version = -1;
    if (sql.contains(QLatin1Char('*')) && isRowQuery(sql)) {
        QSqlQuery& v = ownStatement(schemaVersion_, "PRAGMA schema_version");
        held.q = &v;
        if (!v.exec() || !v.next()) fail(v.lastError(), path_, accessOf(sql));
        version = v.value(0).toInt();
    }

    std::shared_ptr<Statement> s;
    bool keepIt = false;
    if (isKeptKind(sql)) {
        const auto it = kept_.constFind(sql);
        if (it == kept_.constEnd()) {
            keepIt = true;
        } else if (!(*it)->inUse) {
            if ((*it)->params == params.size() && (*it)->schemaVersion == version) s = *it;
            else keepIt = true;   // compiled against a schema that has changed since
        }
    }
    if (!s) {
        if (version >= 0) {
            Finish read;
            QSqlQuery& r = ownStatement(schemaRead_, "SELECT count(*) FROM sqlite_master");
            read.q = &r;
            if (!r.exec() || !r.next()) fail(r.lastError(), path_, accessOf(sql));
        }
        s = compile(sql, version);
        s->params = params.size();
        if (keepIt) keep(sql, s);
    }

    QSqlQuery& q = s->query;
    for (const QVariant& p : params) q.addBindValue(p);
    if (!q.exec()) {
        const QSqlError e = q.lastError();
        q.finish();
        fail(e, path_, accessOf(sql), sql);
    }
    s->lastUse = ++uses_;
    if (kept_.value(sql) != s) return std::move(q);   // compiled for this run only
    return QSqlQuery(new KeptRows(s));
}

namespace {

// A failure of the engine as the driver reports one: its message and result code.
QSqlError engineError(sqlite3* engine, int code, const QString& what)
{
    return QSqlError(what, QString::fromUtf8(sqlite3_errmsg(engine)), QSqlError::StatementError,
                     QString::number(code));
}

int bind(sqlite3_stmt* stmt, int i, const QVariant& v)
{
    if (v.isNull()) return sqlite3_bind_null(stmt, i);
    switch (v.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return sqlite3_bind_int64(stmt, i, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, i, v.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return sqlite3_bind_blob64(stmt, i, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray t = v.toString().toUtf8();
        return sqlite3_bind_text64(stmt, i, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

// Resets a statement of readRows() when the read ends, however it ends: no
// read of the file stays open, and the statement is free for its next run.
struct EndRead {
    sqlite3_stmt* stmt;
    bool& inUse;
    ~EndRead()
    {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        inUse = false;
    }
};

// The short texts of one read (grades, "--", a house, a sex) repeat from
// row to row; each is converted once and the rows share it, which spares a
// conversion and an allocation when it is read and a release when the rows
// go. A slot holds the last text whose bytes fall on it.
class ShortTexts {
public:
    static constexpr int kLongest = 8;   // bytes
    // The text of `length` bytes, held until the next call.
    const QString& text(const char* bytes, int length)
    {
        if (length > kLongest || length <= 0) {
            other_ = QString::fromUtf8(bytes, length);
            return other_;
        }
        std::uint64_t key = 0;
        for (int i = 0; i < length; ++i) key |= std::uint64_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
        Slot& slot = slots_[((key * 0x9E3779B97F4A7C15ull) >> 56) ^ std::uint64_t(length)];
        if (slot.length != length || slot.key != key) {
            slot.text = QString::fromUtf8(bytes, length);
            slot.key = key;
            slot.length = length;
        }
        return slot.text;
    }

private:
    struct Slot {
        std::uint64_t key = 0;
        int length = 0;
        QString text;
    };
    std::array<Slot, 256> slots_;
    QString other_;
};

} // namespace

void Database::readRows(const QString& sql, const QVariantList& params,
                        const std::function<void(QVector<QVariant>&& values)>& row, QStringList* names) const
{
    ++run_;
    const Access access = accessOf(sql);
    sqlite3* engine = engineOf(handle());
    // Every connection is opened with the SQLite driver; without its handle
    // the connection is gone.
    if (!engine) fail(QSqlError(QString(), QStringLiteral("The database connection is closed."),
                                QSqlError::ConnectionError), path_, access);
    std::shared_ptr<RowRead> read = rowReads_.value(sql);
    if (!read || read->inUse) {
        auto fresh = std::make_shared<RowRead>();
        const QByteArray text = sql.toUtf8();
        const int rc = sqlite3_prepare_v3(engine, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                                          &fresh->stmt, nullptr);
        if (rc != SQLITE_OK || !fresh->stmt)
            fail(engineError(engine, rc, QStringLiteral("Unable to execute statement")), path_, access, sql);
        ++prepared_;
        if (!read) {
            if (rowReads_.size() >= kKeptStatements)
                for (auto it = rowReads_.begin(); it != rowReads_.end();)
                    it = (*it)->inUse ? std::next(it) : rowReads_.erase(it);
            rowReads_.insert(sql, fresh);
        }
        read = std::move(fresh);
    }
    sqlite3_stmt* stmt = read->stmt;
    read->inUse = true;
    EndRead end{stmt, read->inUse};
    if (sqlite3_bind_parameter_count(stmt) != params.size())
        fail(QSqlError(QStringLiteral("Unable to execute statement"),
                       QStringLiteral("Parameter count mismatch"), QSqlError::StatementError),
             path_, access);
    for (int i = 0; i < params.size(); ++i)
        if (const int rc = bind(stmt, i + 1, params[i]); rc != SQLITE_OK)
            fail(engineError(engine, rc, QStringLiteral("Unable to bind parameters")), path_, access);
    ShortTexts shortTexts;
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) fail(engineError(engine, rc, QStringLiteral("Unable to fetch row")), path_, access, sql);
        // Counted once the statement runs: the engine compiles it again when
        // the schema changed since, and a "*" may then stand for more columns.
        const int n = sqlite3_column_count(stmt);
        if (names && names->size() != n) {
            // Named as the driver names a field: without quotes, and
            // without what stands before a dot.
            names->clear();
            for (int i = 0; i < n; ++i) {
                QString name = QString::fromUtf8(sqlite3_column_name(stmt, i)).remove(u'"');
                names->append(name.mid(name.lastIndexOf(u'.') + 1));
            }
        }
        QVector<QVariant> values;
        values.reserve(n);
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(stmt, i)) {
            case SQLITE_INTEGER: values.emplace_back(qlonglong(sqlite3_column_int64(stmt, i))); break;
            case SQLITE_FLOAT: values.emplace_back(sqlite3_column_double(stmt, i)); break;
            case SQLITE_BLOB:
                values.emplace_back(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)),
                                               sqlite3_column_bytes(stmt, i)));
                break;
            case SQLITE_NULL: values.emplace_back(QMetaType::fromType<QString>()); break;
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
                values.emplace_back(shortTexts.text(text, sqlite3_column_bytes(stmt, i)));
            }
            }
        }
        row(std::move(values));
    }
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

void Database::atTransactionEnd(const void* owner, std::function<void(bool committed)> ended)
{
    if (!inTransaction()) return;
    for (auto& [who, call] : atEnd_)
        if (who == owner) {
            call = std::move(ended);
            return;
        }
    atEnd_.emplace_back(owner, std::move(ended));
}

void Database::forgetTransactionEnd(const void* owner)
{
    atEnd_.erase(std::remove_if(atEnd_.begin(), atEnd_.end(), [owner](const auto& a) { return a.first == owner; }),
                 atEnd_.end());
}

void Database::endTransaction(bool committed)
{
    // Taken first: a call may register for a transaction begun after this one.
    const auto calls = std::exchange(atEnd_, {});
    for (const auto& [who, call] : calls) call(committed);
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
        // A commit the file refused has mostly rolled back already; a
        // ROLLBACK then finds nothing to undo.
        try {
            db_.exec("ROLLBACK");
        } catch (...) {
        }
        db_.endTransaction(false);
    }
}

void Transaction::commit()
{
    if (done_) return;
    if (outer_) {
        db_.exec("COMMIT");
        done_ = true;
        db_.endTransaction(true);
    }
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
