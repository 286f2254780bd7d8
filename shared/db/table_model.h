#pragma once
#include "db/data_control.h"

#include <QAbstractTableModel>
#include <QMap>
#include <exception>
#include <functional>

namespace db {

// Grid adapter: shows chosen fields of a data control's rows as columns of a
// table view. An edited cell goes through the screen's commit function, which
// checks the value and stores it (or refuses it); without one the value is
// written into the row and stored at once.
class DataControlModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct ColumnSpec {
        QString field;
        QString caption;
        bool editable = false;
    };
    // Returns whether the value was accepted (and stored).
    using Commit = std::function<bool(int row, const QString& field, const QVariant& value)>;

    explicit DataControlModel(DataControl* control, QObject* parent = nullptr);

    void setColumns(const QList<ColumnSpec>& columns);
    const QList<ColumnSpec>& columns() const { return columns_; }
    int columnOf(const QString& field) const;
    void setCommit(Commit commit) { commit_ = std::move(commit); }
    DataControl* control() const { return control_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Tells the view that the values of `row` changed (after the screen wrote
    // derived fields such as totals).
    void rowChanged(int row);

    // How many edited cells have been stored so far: a view drops setData's
    // answer, so a caller that commits a cell learns here whether it went in
    // (a value stored with a message, such as a mark emptied for exceeding
    // its maximum, counts; a refused one does not).
    quint64 storedEdits() const { return storedEdits_; }

    // Typed values a grid holds in their cells without their being stored (a
    // value its commit refused, say while nobody may store it): a cell shows
    // its held value until a commit of the cell stores it, a commit refused
    // because another window changed the row shows the row as stored, or it
    // is dropped. Reading the rows again drops them all.
    void hold(const QModelIndex& index, const QVariant& value);
    void drop(const QModelIndex& index);
    void dropHeld();
    bool holds(const QModelIndex& index) const;
    bool holdsAny() const { return !held_.isEmpty(); }
    // The value the row holds, whatever the cell shows.
    QVariant storedData(const QModelIndex& index) const;
    // Commits the held value of `index` again; whether it went in.
    bool storeHeld(const QModelIndex& index);
    // Commits every held value again, in the grid's order, stopping at the
    // first refused one; whether none is left.
    bool storeHeld();

    // How a grid tells that its cells cannot be read, or that a cell's commit
    // failed (a column the file lacks since the rows were read, say): the
    // program's error report, given the model (whose parent names the
    // screen) and the error. Without one the error goes to the standard
    // error.
    using FailureReport = std::function<void(QObject* model, const std::exception_ptr& error)>;
    static void setFailureReport(FailureReport report);

private:
    void unreadable() const;

    DataControl* control_;
    QList<ColumnSpec> columns_;
    Commit commit_;
    quint64 storedEdits_ = 0;
    QMap<QPair<int, int>, QVariant> held_;   // by row and column
    // Cells could not be read since the rows were last read: told once.
    mutable bool unreadable_ = false;
};

} // namespace db
