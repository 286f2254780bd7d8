#pragma once
#include "db/database.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <vector>

namespace db {

// A data control: a query's rows held in memory with a current-row cursor.
// Reads go through fields of the current row (null-aware QVariants); changes go
// only through row operations on the control's table, addressed by rowid:
// update the current row, add a row, delete the current row. Widgets are bound
// to fields by ui::Binder.
class DataControl : public QObject {
    Q_OBJECT
public:
    explicit DataControl(QObject* parent = nullptr);
    ~DataControl() override;

    // The database and the query. For a control that writes, use setTable():
    // it selects `*` and the rowid of `table`, filtered by `where` (with `?`
    // placeholders for `params`) and ordered by `orderBy`.
    void setDatabase(Database* database);
    Database* database() const { return db_; }
    void setTable(const QString& table, const QString& where = {}, const QVariantList& params = {},
                  const QString& orderBy = {});
    // A read-only query (no row operations).
    void setQuery(const QString& sql, const QVariantList& params = {});
    const QString& table() const { return table_; }

    // Runs the query again and moves to the first row; throws db::Error.
    void refresh();

    int recordCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    bool bof() const { return pos_ < 0 || rows_.empty(); }
    bool eof() const { return pos_ >= int(rows_.size()) || rows_.empty(); }
    int position() const { return pos_; }   // 0-based; -1 before first, count after last

    // Cursor moves. A move with unsaved edits first asks the leave check (see
    // setLeaveCheck); if it refuses, the cursor stays. Each returns whether the
    // cursor moved.
    bool moveFirst();
    bool moveLast();
    bool moveNext();
    bool movePrevious();
    bool moveTo(int position);
    // Moves to the first row (from the start) for which `pred` holds.
    bool find(const std::function<bool(const DataControl&)>& pred);
    bool findFirst(const QString& field, const QVariant& value, Qt::CaseSensitivity cs = Qt::CaseInsensitive);

    const QStringList& fieldNames() const { return names_; }
    bool hasField(const QString& name) const { return index_.contains(name.toLower()); }
    // Value of a field of the current row (the edit buffer's when edited);
    // null when there is no current row. Unknown names throw db::Error.
    QVariant field(const QString& name) const;
    QString text(const QString& name) const { return field(name).toString(); }
    double number(const QString& name) const { return field(name).toDouble(); }
    QVariant fieldAt(int row, const QString& name) const;
    qint64 rowid() const;

    // Edits the current row's buffer; update() stores it.
    void setField(const QString& name, const QVariant& value);
    bool isDirty() const { return !dirty_.isEmpty(); }
    QStringList dirtyFields() const;
    void cancelUpdate();
    // Stores the edited fields of the current row (only those) by rowid. The
    // write rests on what the row showed: when a value it overwrites, or one a
    // derived value written with it is worked out from (see setDerivation),
    // is no longer stored as it was read (another window stored it meanwhile),
    // nothing is written, the row is read again (its edits dropped) and
    // RowChanged is thrown.
    // Inside a transaction the edits are stored only when it commits: until
    // then the row shows them as written, and a rollback (a later write that
    // failed, or a commit the file refused) puts the row back as it was read
    // and gives the edits back, still to be stored. The same goes for a row
    // added or deleted inside a transaction: a rollback takes the added row
    // away and puts the deleted one back.
    void update();
    // Writes `values` into the current row at once (setField + update).
    void updateFields(const QVariantMap& values);
    // Reads the current row again from the table (by rowid), its edits
    // dropped: after a rollback has undone what update() stored, the row held
    // shows what the table holds. A row no longer stored (or whose rowid now
    // belongs to another student's row) keeps its values.
    void reloadCurrent();
    // Inserts a row with `values` (other columns take the table's defaults),
    // appends it to the rows held and makes it current.
    void addRow(const QVariantMap& values);
    // Deletes the current row by rowid; the cursor stays at its index (the next
    // row), or moves to the new last row when the deleted one was last.
    void deleteCurrent();

    // Declares that the column `derived` is worked out from the columns
    // `sources` of the same row (a total from its marks, a percent from its
    // counts): a write of `derived` is refused when any of them is no longer
    // stored as the row showed it, so a stored total always sums the stored
    // marks. Names the table lacks are passed over.
    void setDerivation(const QString& derived, const QStringList& sources);
    // The sources declared for `derived` that the table has (none when it is
    // not declared derived).
    QStringList sourcesOf(const QString& derived) const;

    // Called before the cursor leaves a row with unsaved edits. Returns true to
    // let the move happen (after storing or discarding the edits itself), false
    // to refuse it. Without a check the edits are stored through update().
    void setLeaveCheck(std::function<bool()> check) { leaveCheck_ = std::move(check); }
    bool hasLeaveCheck() const { return bool(leaveCheck_); }
    // Asked when the leave check refuses a move: true drops the edits and lets
    // the move happen, false keeps the row and its edits.
    void setDiscardCheck(std::function<bool()> check) { discardCheck_ = std::move(check); }
    // Stores the current row's edits as leaving the row would, without moving:
    // through the leave check (or update() without one). Returns whether
    // nothing is left pending (true when there was nothing to store).
    bool storeEdits();

signals:
    void currentChanged();   // a move, refresh, add or delete changed the current row
    void rowsChanged();      // the rows held were replaced or one was added/removed
    void fieldChanged(const QString& name);   // setField on the current row

private:
    int col(const QString& name) const;
    bool leaveRow();
    void addRowGuard(QString& where, QVariantList& params) const;
    QList<int> basisOf(const QList<int>& written) const;
    struct Written;
    void noteWritten(Written w);
    void transactionEnded(bool committed);
    void forgetWritten(qint64 rowid);
    void setPos(int p);
    void requireTable() const;

    Database* db_ = nullptr;
    QString table_;
    QString sql_;
    QVariantList params_;
    QStringList names_;
    QHash<QString, int> index_;
    int rowidCol_ = -1;
    std::vector<QVector<QVariant>> rows_;
    int pos_ = -1;
    QHash<int, QVariant> dirty_;
    std::function<bool()> leaveCheck_;
    std::function<bool()> discardCheck_;
    QHash<QString, QStringList> derivations_;   // by the derived column's lower-case name
    // What update(), addRow() and deleteCurrent() did inside a transaction
    // that may still be rolled back, in order: a rollback undoes it in the
    // rows held, so they show, and the next write rests on, what is stored,
    // and gives back the edits it wrote.
    struct Written {
        enum Kind { Updated, Added, Deleted } kind = Updated;
        qint64 rowid = -1;
        QHash<int, QVariant> before, after;   // Updated: the row's values before and after the write
        QHash<int, QVariant> edits;           // Updated: the edits it wrote, as they were set
        bool giveBack = true;                 // Updated: the edits are still the user's (not dropped since)
        int position = -1;                    // Added: the cursor before; Deleted: the row's index
        int cursor = -1;                      // Deleted: the cursor after
        QVector<QVariant> row;                // Deleted: the row as held
    };
    std::vector<Written> written_;
    Database* waiting_ = nullptr;   // whose open transaction written_ waits on
};

// A write or delete refused because the row shown is no longer stored as it
// was read (deleted, or its identity changed, elsewhere); nothing was written.
class RowGone : public Refusal {
public:
    RowGone();
};

// A write refused because the row was changed elsewhere since it was read;
// the row held shows again what is stored.
class RowChanged : public Refusal {
public:
    RowChanged();
    // How many writes have been refused so; a caller that ran a store learns
    // from it whether the refusal was this one (the store may have said so
    // and caught it).
    static quint64 count();
};

} // namespace db
