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
    // Value of a field of the current row as it was read (or last written),
    // its edit ignored.
    QVariant heldValue(const QString& name) const;
    qint64 rowid() const;

    // Edits the current row's buffer; update() stores it. What is set so is
    // the user's typed work (given back after a rollback, and the ground of
    // a refusal when another window stored the field meanwhile), except
    // while a Computing lives: then it is a value the program worked out or
    // copied itself.
    void setField(const QString& name, const QVariant& value);
    bool isDirty() const { return !dirty_.isEmpty(); }
    QStringList dirtyFields() const;
    void cancelUpdate();
    // Drops the edits the program set (see Computing) and keeps those the
    // user typed: after a save that stored nothing, what the program worked
    // out for it is no work of the user's to keep.
    void dropComputed();
    // Brings the current row up to date for a write: reads it as stored now
    // and puts on it the edits still pending (an edit that leaves its field
    // as the screen showed it, or as it is stored now, is dropped; numbers
    // are compared as numbers). When another window stored a different
    // value in a field the user edited since the row was read (different
    // from what the row showed), nothing is kept: the row shows what is stored, its edits are dropped, and
    // RowChanged is thrown. A row no longer stored throws RowGone. Widgets
    // that show the row are told when a stored value moved, so that a save
    // working out its derived values from them works from the row as it now
    // stands. Run it inside the transaction that writes, so that what it
    // read is what the write rests on.
    void rebase();
    // Stores the current row: brings it up to date (rebase), then writes in
    // one statement every edited field whose value differs from what is
    // stored, an empty stored value included. Inside a transaction the edits
    // are stored only when it commits: until then the row shows them as
    // written, and a rollback (a later write that failed, or a commit the
    // file refused) puts the row back as it is stored and gives the typed
    // edits back, still to be stored; values the program set are not typed
    // work and are not given back. The same goes for a row added or deleted
    // inside a transaction: a rollback takes the added row away and puts the
    // deleted one back.
    void update();
    // Writes `values`, the program's own (a copy, a default, a cleared
    // column), into the current row at once: setField under a Computing,
    // then update().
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

    // While one lives, what setField puts on the control's current row is
    // the program's own work (a total, a percent, points worked out from
    // the row; a copy), not typed work. A field the user edited stays the
    // user's edit when the program sets it again (a typed "8." stored as 8).
    class Computing {
    public:
        explicit Computing(DataControl& control) : control_(control) { ++control_.computing_; }
        ~Computing() { --control_.computing_; }
        Computing(const Computing&) = delete;
        Computing& operator=(const Computing&) = delete;

    private:
        DataControl& control_;
    };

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
    void dropEdits();
    // Drops the edits that leave their field as the current row holds it.
    void dropEditsHeld();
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
    QSet<int> programSet_;   // the columns of dirty_ the program set (see Computing)
    int computing_ = 0;
    // The row rebase() last read, and in which transaction: read again in
    // the same transaction, it could not have changed.
    qint64 rebasedRowid_ = -1;
    quint64 rebasedIn_ = 0;
    std::function<bool()> leaveCheck_;
    std::function<bool()> discardCheck_;
    // What update(), addRow() and deleteCurrent() did inside a transaction
    // that may still be rolled back, in order: a rollback undoes it in the
    // rows held, so they show, and the next write rests on, what is stored,
    // and gives back the edits it wrote.
    struct Written {
        enum Kind { Updated, Added, Deleted } kind = Updated;
        qint64 rowid = -1;
        QHash<int, QVariant> before, after;   // Updated: the row's values before and after the write
        QHash<int, QVariant> edits;           // Updated: the typed edits it wrote, as they were set
        bool giveBack = true;                 // Updated: the edits are still the user's (not dropped since)
        int position = -1;                    // Added: the cursor before; Deleted: the row's index
        int cursor = -1;                      // Deleted: the cursor after
        QVector<QVariant> row;                // Deleted: the row as held
    };
    std::vector<Written> written_;
    Database* waiting_ = nullptr;   // whose open transaction written_ waits on
};

// Whether `edit` leaves a field holding `held` as it was: the same text
// shown, or, where the field holds a number, the same number ("85", "85.0"
// and "085" are the 85 held; the column would store any of them as 85).
bool sameValue(const QVariant& held, const QVariant& edit);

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
