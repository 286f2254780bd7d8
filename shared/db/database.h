#pragma once
#include "db/error.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct sqlite3_stmt;

namespace db {

// What a failed step was doing with the database file; the user is told what
// did not happen (it was not opened, not read, or nothing was stored).
enum class Access { Open, Read, Write };

// The failure `e` of a step on the database file `path` as the user is told
// it: the engine's error number, and one sentence in plain words naming the
// file, what happened, what was not done and what to do (the file is
// read-only, damaged or not a database, missing, in use by another program,
// its disk is full or failing, it refused the change, or it lacks a table or
// a column the program needs; any other failure is told as unexpected). The
// engine's own words never show, except the names they give (a table and
// column a duplicate is refused in). The statement `sql` that failed, when
// given, tells which table a missing column belongs to; the statement itself
// is never part of it.
Error failure(const QSqlError& e, const QString& path, Access access, const QString& sql = {});

// The table a column not found belongs to, when the statement `sql` tells
// it: the table the column was qualified with (`qualifier`), or else the one
// table the statement names. Empty when it cannot tell.
QString tableOfColumn(const QString& qualifier, const QString& sql);

// A column the program reads or writes that the file at `path` lacks (of
// `table`, where it is known), told in one plain sentence: the file is damaged
// or comes from another version of the program.
Error missingColumn(const QString& path, const QString& table, const QString& column, int number);
// The same for a whole table the file at `path` lacks.
Error missingTable(const QString& path, const QString& table, int number);

// One open SQLite database file. Every data control of a program shares the
// program's connection to a file; the connection is closed when the object dies.
// The connection keeps the statements it runs most often compiled: running a
// statement again with the same text only binds its values afresh.
class Database {
public:
    // Opens an existing file (or creates it when `create` is set) with WAL
    // journalling and synchronous=FULL, so a committed save survives a crash.
    // An existing file of 0 bytes is refused untouched: the engine would take
    // it for a new database and write into it, hiding that the real one is lost.
    explicit Database(const QString& path, bool create = false);
    // Opens an existing file for reading only, as it is: its journal mode and
    // every other setting stored in it stay as they are, and a write fails.
    // What the file holds can be looked at before the program touches it.
    struct ReadOnly {};
    Database(const QString& path, ReadOnly);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& path() const { return path_; }
    QSqlDatabase handle() const;

    // Runs a statement with bound parameters; throws db::Error on failure.
    QSqlQuery exec(const QString& sql, const QVariantList& params = {}) const;
    // Reads the rows of a query of many rows (a class-section's) and hands
    // each row's values to `row`, as exec() would give them: integers as
    // qlonglong, reals as double, texts as QString, blobs as QByteArray and
    // NULL as a null QString. The rows come straight from the engine, without
    // the driver's copy of each row in its own encoding. `names`, when given,
    // receives the columns' names as exec() names them, with the first row
    // (a "*" stands for the table's columns as they are then). Throws
    // db::Error.
    void readRows(const QString& sql, const QVariantList& params,
                  const std::function<void(QVector<QVariant>&& values)>& row, QStringList* names = nullptr) const;
    // First column of the first row, or a null value when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {}) const;
    bool hasTable(const QString& table) const;
    // Copies everything committed into the database file and empties the WAL,
    // so content just replaced is gone from both files. Best effort: returns
    // false (and changes nothing) inside a transaction or while another
    // connection keeps it from finishing.
    bool checkpoint() const;
    QStringList columns(const QString& table) const;

    bool inTransaction() const { return depth_ > 0; }
    // Tells one outermost transaction from another: it changes whenever one
    // begins, so what was read inside the transaction now open is known to
    // be what it still holds.
    quint64 transactionNumber() const { return transactions_; }
    // Has `ended` called once the outermost transaction now open ends, with
    // true when it committed and false when it was rolled back (a failed
    // write, or a commit the file refused): a data control that wrote in it
    // then knows whether what it holds was stored. `owner` names the call
    // for forgetTransactionEnd (an owner that goes before the transaction
    // ends); a second call for the same owner replaces the first. Outside a
    // transaction it does nothing.
    void atTransactionEnd(const void* owner, std::function<void(bool committed)> ended);
    void forgetTransactionEnd(const void* owner);

    // How many statements exec() has run, and how many statements this
    // connection has compiled, since it was opened; a statement taken from
    // the kept ones is not compiled again.
    long long statementsRun() const { return run_; }
    long long statementsPrepared() const { return prepared_; }
    // How many compiled statements are kept (never more than kKeptStatements).
    int keptStatements() const;
    static constexpr int kKeptStatements = 64;

    struct Statement;   // one compiled statement (database.cpp)

private:
    friend class Transaction;
    void open(bool create, bool readOnly);
    Access accessOf(const QString& sql) const;
    std::shared_ptr<Statement> compile(const QString& sql, int schemaVersion) const;
    QSqlQuery& ownStatement(std::unique_ptr<QSqlQuery>& slot, const char* sql) const;
    void keep(const QString& sql, const std::shared_ptr<Statement>& s) const;

    QString path_;
    QString connectionName_;
    void endTransaction(bool committed);

    int depth_ = 0;
    quint64 transactions_ = 0;
    std::vector<std::pair<const void*, std::function<void(bool)>>> atEnd_;
    bool opening_ = false;
    mutable long long run_ = 0;
    mutable long long prepared_ = 0;
    mutable long long uses_ = 0;
    mutable QHash<QString, std::shared_ptr<Statement>> kept_;
    struct RowRead;   // one compiled read of readRows() (database.cpp)
    mutable QHash<QString, std::shared_ptr<RowRead>> rowReads_;
    mutable std::unique_ptr<QSqlQuery> schemaVersion_, schemaRead_;
};

// All of one click's writes, or none: commits only when commit() is called,
// rolls back when it goes out of scope otherwise (an exception included).
// Nested transactions join the outer one.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database& db_;
    bool outer_;
    bool done_ = false;
};

// Double-quoted SQL identifier; refuses names that are not plain identifiers,
// so a column or table name can never carry SQL of its own.
QString quoteIdent(const QString& name);
bool isPlainIdent(const QString& name);

} // namespace db
