#pragma once
#include "db/data_control.h"

#include <QAbstractTableModel>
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

private:
    DataControl* control_;
    QList<ColumnSpec> columns_;
    Commit commit_;
    quint64 storedEdits_ = 0;
};

} // namespace db
