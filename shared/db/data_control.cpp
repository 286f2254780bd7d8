#include "db/data_control.h"

#include "cce/numbers.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <utility>

namespace db {

namespace {
const char* kRowid = "__rowid";
}

DataControl::DataControl(QObject* parent) : QObject(parent) {}

DataControl::~DataControl()
{
    if (waiting_) waiting_->forgetTransactionEnd(this);
}

void DataControl::setDatabase(Database* database)
{
    if (database == db_) return;
    if (waiting_) waiting_->forgetTransactionEnd(this);
    waiting_ = nullptr;
    written_.clear();
    db_ = database;
}

void DataControl::setTable(const QString& table, const QString& where, const QVariantList& params,
                           const QString& orderBy)
{
    table_ = table;
    QString sql = QString("SELECT rowid AS %1, * FROM %2").arg(kRowid, quoteIdent(table));
    if (!where.isEmpty()) sql += " WHERE " + where;
    if (!orderBy.isEmpty()) sql += " ORDER BY " + orderBy;
    sql_ = sql;
    params_ = params;
}

void DataControl::setQuery(const QString& sql, const QVariantList& params)
{
    table_.clear();
    sql_ = sql;
    params_ = params;
}

void DataControl::refresh()
{
    if (!db_) throw Error(-1, "The data control has no database.");
    QSqlQuery q = db_->exec(sql_, params_);
    QSqlRecord rec = q.record();
    names_.clear();
    index_.clear();
    rowidCol_ = -1;
    for (int i = 0; i < rec.count(); ++i) {
        QString n = rec.fieldName(i);
        if (n == kRowid) rowidCol_ = i;
        names_ << n;
        if (!index_.contains(n.toLower())) index_.insert(n.toLower(), i);
    }
    rows_.clear();
    const int n = rec.count();
    while (q.next()) {
        QVector<QVariant> row(n);
        for (int i = 0; i < n; ++i) row[i] = q.value(i);
        rows_.push_back(std::move(row));
    }
    dropEdits();
    written_.clear();
    pos_ = 0;
    emit rowsChanged();
    emit currentChanged();
}

int DataControl::col(const QString& name) const
{
    auto it = index_.constFind(name.toLower());
    if (it != index_.constEnd()) return *it;
    // A control over a table holds every column the file has, and so does a
    // query of `*`: a name it lacks is a column missing from the file, told
    // as the engine's own refusal of such a column is (its error number
    // included), with the table where the query names one.
    if (!db_) throw Error(-1, "The data control has no database.");
    throw missingColumn(db_->path(), table_.isEmpty() ? tableOfColumn({}, sql_) : table_, name, 1);
}

QVariant DataControl::field(const QString& name) const
{
    int c = col(name);
    if (bof() || eof()) return {};
    auto d = dirty_.constFind(c);
    if (d != dirty_.constEnd()) return *d;
    return rows_[pos_][c];
}

QVariant DataControl::fieldAt(int row, const QString& name) const
{
    int c = col(name);
    if (row < 0 || row >= int(rows_.size())) return {};
    if (row == pos_) {
        auto d = dirty_.constFind(c);
        if (d != dirty_.constEnd()) return *d;
    }
    return rows_[row][c];
}

qint64 DataControl::rowid() const
{
    requireTable();
    if (bof() || eof()) return -1;
    return rows_[pos_][rowidCol_].toLongLong();
}

void DataControl::requireTable() const
{
    if (table_.isEmpty() || rowidCol_ < 0) throw Error(-1, "The data control's rows cannot be changed.");
}

// A rowid can be reused once its row is deleted (by another screen, say), so
// a held row is written only while it still carries the identity it was read
// with: its admission number and class-section in a per-student table (a
// student moved to another class-section since is no longer the row shown),
// its slot number in ClassDetails.
void DataControl::addRowGuard(QString& where, QVariantList& params) const
{
    for (const char* key : {"AdmNo", "ClassSec", "ClassID"}) {
        auto it = index_.constFind(QString(key).toLower());
        if (it == index_.constEnd()) continue;
        where += QString(" AND %1 IS ?").arg(quoteIdent(names_[*it]));
        params << rows_[pos_][*it];
    }
}

RowGone::RowGone()
    : Refusal("The row shown is no longer stored as it was read (it was changed or deleted elsewhere); "
              "nothing was written. Load the rows again.")
{
}

namespace {
quint64 g_rowsChanged = 0;
}

RowChanged::RowChanged()
    : Refusal("The row shown was changed in another window since it was read; nothing was written. It now shows "
              "what is stored: make the changes again if they are still needed.")
{
    ++g_rowsChanged;
}

quint64 RowChanged::count() { return g_rowsChanged; }

namespace {

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: return true;
    default: return false;
    }
}

} // namespace

bool sameValue(const QVariant& held, const QVariant& edit)
{
    if (cce::valueText(held) == cce::valueText(edit)) return true;
    // An empty field is no number, whatever its column's type: a 0 typed
    // into it is a value.
    if (held.isNull() || edit.isNull() || !isNumber(held)) return false;
    const std::optional<double> typed = isNumber(edit) ? edit.toDouble() : cce::strictNumber(edit.toString());
    return typed && *typed == held.toDouble();
}

void DataControl::setField(const QString& name, const QVariant& value)
{
    int c = col(name);
    if (bof() || eof()) throw Error(3021, "Either BOF or EOF is True, or the current record has been deleted.");
    if (c == rowidCol_) throw Error(-1, "The row number cannot be changed.");
    if (computing_ == 0)
        programSet_.remove(c);
    else if (!dirty_.contains(c))
        programSet_.insert(c);
    dirty_.insert(c, value);
    emit fieldChanged(names_[c]);
}

void DataControl::dropEdits()
{
    dirty_.clear();
    programSet_.clear();
}

QStringList DataControl::dirtyFields() const
{
    QStringList out;
    for (auto it = dirty_.constBegin(); it != dirty_.constEnd(); ++it) out << names_[it.key()];
    out.sort();
    return out;
}

void DataControl::cancelUpdate()
{
    // Edits dropped are not given back by a rollback of what they wrote.
    if (!bof() && !eof() && rowidCol_ >= 0) forgetWritten(rows_[pos_][rowidCol_].toLongLong());
    if (dirty_.isEmpty()) return;
    dropEdits();
    emit currentChanged();
}

void DataControl::dropComputed()
{
    const QSet<int> dropped = std::exchange(programSet_, {});
    for (int c : dropped) dirty_.remove(c);
    for (int c : dropped) emit fieldChanged(names_[c]);
}

QVariant DataControl::heldValue(const QString& name) const
{
    const int c = col(name);
    if (bof() || eof()) return {};
    return rows_[pos_][c];
}

void DataControl::forgetWritten(qint64 rowid)
{
    for (Written& w : written_)
        if (w.kind == Written::Updated && w.rowid == rowid) w.giveBack = false;
}

void DataControl::noteWritten(Written w)
{
    if (!db_ || !db_->inTransaction()) return;
    written_.push_back(std::move(w));
    if (waiting_) return;
    waiting_ = db_;
    db_->atTransactionEnd(this, [this](bool committed) { transactionEnded(committed); });
}

void DataControl::transactionEnded(bool committed)
{
    waiting_ = nullptr;
    const std::vector<Written> done = std::exchange(written_, {});
    if (committed || done.empty() || rowidCol_ < 0) return;
    const auto rowidAt = [this](int p) {
        return p >= 0 && p < int(rows_.size()) ? rows_[p][rowidCol_].toLongLong() : qint64(-1);
    };
    const auto indexOf = [this](qint64 rowid) {
        for (int i = 0; i < int(rows_.size()); ++i)
            if (rows_[i][rowidCol_].toLongLong() == rowid) return i;
        return -1;
    };
    const qint64 shown = rowidAt(pos_);
    bool rowsAltered = false, currentAltered = false;
    // Undone last first, as the file undid it.
    for (auto w = done.rbegin(); w != done.rend(); ++w) {
        switch (w->kind) {
        case Written::Updated:
            if (const int i = indexOf(w->rowid); i >= 0)
                for (auto it = w->before.constBegin(); it != w->before.constEnd(); ++it)
                    if (rows_[i][it.key()] == w->after.value(it.key())) rows_[i][it.key()] = it.value();
            break;
        case Written::Added:
            if (const int i = indexOf(w->rowid); i >= 0) {
                rows_.erase(rows_.begin() + i);
                if (pos_ == i) pos_ = std::clamp(w->position, -1, int(rows_.size()));
                else if (pos_ > i) --pos_;
                rowsAltered = true;
            }
            break;
        case Written::Deleted: {
            const int i = std::min(w->position, int(rows_.size()));
            if (pos_ == w->cursor) pos_ = i;
            else if (pos_ >= i) ++pos_;
            rows_.insert(rows_.begin() + i, w->row);
            rowsAltered = currentAltered = true;
            break;
        }
        }
    }
    // The edits written to the row now shown are the user's again, under
    // those made since.
    const qint64 now = rowidAt(pos_);
    QHash<int, QVariant> edits;
    for (const Written& w : done)
        if (w.kind == Written::Updated && w.giveBack && w.rowid == now && now >= 0)
            for (auto it = w.edits.constBegin(); it != w.edits.constEnd(); ++it) edits.insert(it.key(), it.value());
    QSet<int> programSet;
    if (now == shown)
        for (auto it = dirty_.constBegin(); it != dirty_.constEnd(); ++it) {
            edits.insert(it.key(), it.value());
            if (programSet_.contains(it.key())) programSet << it.key();
        }
    dirty_ = std::move(edits);
    programSet_ = std::move(programSet);
    // Called as the transaction ends, an exception unwinding perhaps: what
    // is shown follows, and nothing of it may throw from here.
    try {
        if (rowsAltered) emit rowsChanged();
        if (currentAltered) emit currentChanged();
    } catch (...) {
    }
}

void DataControl::dropEditsHeld()
{
    const QVector<QVariant>& held = rows_[pos_];
    for (auto it = dirty_.begin(); it != dirty_.end();)
        if (sameValue(held[it.key()], *it)) {
            programSet_.remove(it.key());
            it = dirty_.erase(it);
        } else {
            ++it;
        }
}

void DataControl::rebase()
{
    requireTable();
    if (bof() || eof()) throw Error(3021, "Either BOF or EOF is True, or the current record has been deleted.");
    QVector<QVariant>& held = rows_[pos_];
    // An edit that leaves its field as the screen showed it is no edit.
    dropEditsHeld();
    const qint64 rowid = held[rowidCol_].toLongLong();
    // Read already in this transaction, which no other connection can write
    // in: the row held is the row stored.
    if (db_->inTransaction() && rebasedIn_ == db_->transactionNumber() && rebasedRowid_ == rowid) return;
    // Only the row read at first: a rowid now carried by another student's
    // row is not this row.
    QString where = "rowid=?";
    QVariantList params{held[rowidCol_]};
    addRowGuard(where, params);
    QSqlQuery q =
        db_->exec(QString("SELECT rowid AS %1, * FROM %2 WHERE %3").arg(kRowid, quoteIdent(table_), where), params);
    if (!q.next()) throw RowGone();
    if (db_->inTransaction()) {
        rebasedIn_ = db_->transactionNumber();
        rebasedRowid_ = rowid;
    }
    QVector<QVariant> stored = held;
    {
        // By name, once each: a marks table has a hundred columns and more.
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i) {
            const auto c = index_.constFind(rec.fieldName(i).toLower());
            if (c != index_.constEnd()) stored[*c] = q.value(i);
        }
    }
    bool moved = false;
    for (int c = 0; c < stored.size() && !moved; ++c) moved = !sameValue(held[c], stored[c]);
    // A field the user edited that another window has stored anew since this
    // one showed it: the two windows' work would mix. The row shows what is
    // stored, and the user decides again.
    for (auto it = dirty_.constBegin(); it != dirty_.constEnd(); ++it) {
        if (programSet_.contains(it.key())) continue;
        if (sameValue(held[it.key()], stored[it.key()])) continue;
        forgetWritten(held[rowidCol_].toLongLong());
        held = std::move(stored);
        dropEdits();
        emit currentChanged();
        throw RowChanged();
    }
    held = std::move(stored);
    // What is stored already needs no write.
    dropEditsHeld();
    if (moved) emit currentChanged();
}

void DataControl::update()
{
    if (dirty_.isEmpty()) return;
    requireTable();
    if (bof() || eof()) throw Error(3021, "Either BOF or EOF is True, or the current record has been deleted.");
    Transaction t(*db_);
    rebase();
    if (dirty_.isEmpty()) {
        t.commit();
        return;
    }
    QStringList sets;
    QVariantList params;
    QList<int> cols = dirty_.keys();
    std::sort(cols.begin(), cols.end());
    for (int c : cols) {
        sets << quoteIdent(names_[c]) + "=?";
        params << dirty_.value(c);
    }
    params << rows_[pos_][rowidCol_];
    QString where = "rowid=?";
    addRowGuard(where, params);
    QSqlQuery upd =
        db_->exec(QString("UPDATE %1 SET %2 WHERE %3").arg(quoteIdent(table_), sets.join(','), where), params);
    if (upd.numRowsAffected() != 1) throw RowGone();
    // Read the row back so the held values carry the column's affinity (a typed
    // "5" in a number column becomes 5), as a fresh query would show them.
    QSqlQuery q = db_->exec(QString("SELECT * FROM %1 WHERE rowid=?").arg(quoteIdent(table_)),
                            {rows_[pos_][rowidCol_]});
    Written w;
    w.kind = Written::Updated;
    w.rowid = rows_[pos_][rowidCol_].toLongLong();
    for (auto it = dirty_.constBegin(); it != dirty_.constEnd(); ++it)
        if (!programSet_.contains(it.key())) w.edits.insert(it.key(), it.value());
    for (int c : cols) w.before.insert(c, rows_[pos_][c]);
    if (q.next()) {
        QSqlRecord rec = q.record();
        for (int c : cols) {
            int i = rec.indexOf(names_[c]);
            rows_[pos_][c] = i >= 0 ? q.value(i) : dirty_.value(c);
        }
    }
    for (int c : cols) w.after.insert(c, rows_[pos_][c]);
    noteWritten(std::move(w));
    dropEdits();
    t.commit();
}

void DataControl::reloadCurrent()
{
    requireTable();
    dropEdits();
    if (bof() || eof()) return;
    // The row as stored now replaces what this transaction wrote to it: its
    // edits are dropped for good.
    forgetWritten(rows_[pos_][rowidCol_].toLongLong());
    // Only the row read at first: a rowid now carried by another student's
    // row is not this row.
    QString where = "rowid=?";
    QVariantList params{rows_[pos_][rowidCol_]};
    addRowGuard(where, params);
    QSqlQuery q =
        db_->exec(QString("SELECT rowid AS %1, * FROM %2 WHERE %3").arg(kRowid, quoteIdent(table_), where), params);
    if (q.next()) {
        // By name, once each: a marks table has a hundred columns and more.
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i) {
            const auto c = index_.constFind(rec.fieldName(i).toLower());
            if (c != index_.constEnd()) rows_[pos_][*c] = q.value(i);
        }
    }
    emit currentChanged();
}

void DataControl::updateFields(const QVariantMap& values)
{
    {
        const Computing computing(*this);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) setField(it.key(), it.value());
    }
    update();
}

void DataControl::addRow(const QVariantMap& values)
{
    requireTable();
    if (!leaveRow()) throw Error(-1, "The current row has unsaved changes.");
    QStringList cols, marks;
    QVariantList params;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        cols << quoteIdent(it.key());
        marks << "?";
        params << it.value();
    }
    QString sql = cols.isEmpty() ? QString("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdent(table_))
                                 : QString("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(quoteIdent(table_), cols.join(','), marks.join(','));
    QSqlQuery ins = db_->exec(sql, params);
    const QVariant id = ins.lastInsertId();
    QSqlQuery q = db_->exec(QString("SELECT rowid AS %1, * FROM %2 WHERE rowid=?").arg(kRowid, quoteIdent(table_)),
                            {id});
    QVector<QVariant> row(names_.size());
    if (q.next()) {
        QSqlRecord rec = q.record();
        for (int c = 0; c < names_.size(); ++c) {
            int i = rec.indexOf(names_[c]);
            if (i >= 0) row[c] = q.value(i);
        }
    }
    Written w;
    w.kind = Written::Added;
    w.rowid = id.toLongLong();
    w.position = pos_;
    noteWritten(std::move(w));
    rows_.push_back(std::move(row));
    dropEdits();
    pos_ = int(rows_.size()) - 1;
    emit rowsChanged();
    emit currentChanged();
}

void DataControl::deleteCurrent()
{
    requireTable();
    if (bof() || eof()) throw Error(3021, "Either BOF or EOF is True, or the current record has been deleted.");
    QString where = "rowid=?";
    QVariantList params{rows_[pos_][rowidCol_]};
    addRowGuard(where, params);
    QSqlQuery del = db_->exec(QString("DELETE FROM %1 WHERE %2").arg(quoteIdent(table_), where), params);
    if (del.numRowsAffected() != 1) throw RowGone();
    Written w;
    w.kind = Written::Deleted;
    w.rowid = rows_[pos_][rowidCol_].toLongLong();
    w.position = pos_;
    w.row = rows_[pos_];
    rows_.erase(rows_.begin() + pos_);
    dropEdits();
    if (pos_ >= int(rows_.size())) pos_ = std::max(0, int(rows_.size()) - 1);
    w.cursor = pos_;
    noteWritten(std::move(w));
    emit rowsChanged();
    emit currentChanged();
}

bool DataControl::leaveRow()
{
    if (dirty_.isEmpty()) return true;
    if (!leaveCheck_) {
        update();
        return true;
    }
    const quint64 changedBefore = RowChanged::count();
    if (leaveCheck_()) return true;
    // Refused because another window changed the row: the row shows what is
    // stored now, and the user sees it before moving on (the next move goes).
    if (RowChanged::count() != changedBefore) return false;
    // Nothing left to lose.
    if (dirty_.isEmpty()) return true;
    // A refused store never traps the user on the row: the edits may be
    // dropped instead.
    if (discardCheck_ && discardCheck_()) {
        cancelUpdate();
        return true;
    }
    return false;
}

bool DataControl::storeEdits()
{
    if (dirty_.isEmpty()) return true;
    if (!leaveCheck_) {
        update();
        return true;
    }
    if (!leaveCheck_()) return false;
    dropEdits();
    return true;
}

void DataControl::setPos(int p)
{
    pos_ = p;
    emit currentChanged();
}

bool DataControl::moveTo(int position)
{
    if (rows_.empty() || position < 0 || position >= int(rows_.size())) return false;
    if (position == pos_) return true;
    if (!leaveRow()) return false;
    dropEdits();
    setPos(position);
    return true;
}

bool DataControl::moveFirst() { return moveTo(0); }
bool DataControl::moveLast() { return moveTo(int(rows_.size()) - 1); }

bool DataControl::moveNext()
{
    if (rows_.empty() || eof()) return false;
    if (!leaveRow()) return false;
    dropEdits();
    setPos(pos_ + 1);   // may become EOF, as a recordset does
    return true;
}

bool DataControl::movePrevious()
{
    if (rows_.empty() || bof()) return false;
    if (!leaveRow()) return false;
    dropEdits();
    setPos(pos_ - 1);   // may become BOF
    return true;
}

bool DataControl::find(const std::function<bool(const DataControl&)>& pred)
{
    if (!leaveRow()) return false;
    dropEdits();
    const int old = pos_;
    for (int i = 0; i < int(rows_.size()); ++i) {
        pos_ = i;
        if (pred(*this)) {
            emit currentChanged();
            return true;
        }
    }
    pos_ = old;
    return false;
}

bool DataControl::findFirst(const QString& field, const QVariant& value, Qt::CaseSensitivity cs)
{
    const int c = col(field);
    return find([&](const DataControl& d) {
        const QVariant& v = d.rows_[d.pos_][c];
        if (v.isNull() || value.isNull()) return v.isNull() && value.isNull();
        return v.toString().compare(value.toString(), cs) == 0;
    });
}

} // namespace db
