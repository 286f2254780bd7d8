#include "db/table_model.h"

#include <QPointer>
#include <QTimer>
#include <cstdio>

namespace db {

namespace {

DataControlModel::FailureReport& failureReport()
{
    static DataControlModel::FailureReport report;
    return report;
}

void tell(QObject* model, const std::exception_ptr& error)
{
    if (failureReport()) {
        failureReport()(model, error);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
}

} // namespace

void DataControlModel::setFailureReport(FailureReport report) { failureReport() = std::move(report); }

DataControlModel::DataControlModel(DataControl* control, QObject* parent)
    : QAbstractTableModel(parent), control_(control)
{
    connect(control_, &DataControl::rowsChanged, this, [this] {
        beginResetModel();
        held_.clear();
        unreadable_ = false;
        endResetModel();
    });
}

void DataControlModel::setColumns(const QList<ColumnSpec>& columns)
{
    beginResetModel();
    columns_ = columns;
    held_.clear();
    unreadable_ = false;
    endResetModel();
}

// A cell is read while the grid paints, where a message cannot be shown (it
// would cut the painting short, and the next paint would raise it again):
// the cells that cannot be read show empty, and the failure is told once,
// after the painting, until the rows are read again.
void DataControlModel::unreadable() const
{
    if (unreadable_) return;
    unreadable_ = true;
    QPointer<QObject> model(const_cast<DataControlModel*>(this));
    QTimer::singleShot(0, model, [model, error = std::current_exception()] {
        if (model) tell(model, error);
    });
}

int DataControlModel::columnOf(const QString& field) const
{
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].field.compare(field, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int DataControlModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : control_->recordCount();
}

int DataControlModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant DataControlModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const auto held = held_.constFind({index.row(), index.column()});
    if (held != held_.constEnd()) return *held;
    return storedData(index);
}

QVariant DataControlModel::storedData(const QModelIndex& index) const
{
    if (!index.isValid()) return {};
    QVariant v;
    try {
        v = control_->fieldAt(index.row(), columns_[index.column()].field);
    } catch (const Error&) {
        unreadable();
    }
    if (v.isNull()) return QString();
    return v;
}

QVariant DataControlModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal && section >= 0 && section < columns_.size()) return columns_[section].caption;
    if (o == Qt::Vertical) return section + 1;
    return {};
}

Qt::ItemFlags DataControlModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (columns_[index.column()].editable) f |= Qt::ItemIsEditable;
    return f;
}

bool DataControlModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !columns_[index.column()].editable) return false;
    const QString& field = columns_[index.column()].field;
    const quint64 changedBefore = RowChanged::count();
    bool ok;
    if (commit_) {
        // A view cannot take an exception either: a commit that failed
        // without saying so is told here, once, and refused.
        try {
            ok = commit_(index.row(), field, value);
        } catch (const Error&) {
            control_->cancelUpdate();
            tell(this, std::current_exception());
            ok = false;
        }
    } else {
        // A view cannot take an exception: a failed write is a refused edit.
        try {
            if (!control_->moveTo(index.row())) return false;
            control_->setField(field, value);
            control_->update();
            ok = true;
        } catch (const Error&) {
            control_->cancelUpdate();
            ok = false;
        }
    }
    // A cell the commit refused is held by the grid (its editor, or held
    // here), not by the row: what the commit set on the row is dropped, so
    // the row shows what is stored (a store whose commit failed gives its
    // edits back to the row) and the cell, stored again, is compared with it.
    if (!ok && control_->position() == index.row() && control_->isDirty()) control_->cancelUpdate();
    if (ok) ++storedEdits_;
    // A refused edit shows the row as stored where another window changed
    // it (the row was read again); otherwise the row is as it was, and a
    // cell still being typed in, or holding its value, keeps what was typed.
    if (ok || RowChanged::count() != changedBefore) {
        held_.remove({index.row(), index.column()});
        rowChanged(index.row());
    }
    return ok;
}

void DataControlModel::hold(const QModelIndex& index, const QVariant& value)
{
    if (!index.isValid()) return;
    held_.insert({index.row(), index.column()}, value);
    emit dataChanged(index, index);
}

void DataControlModel::drop(const QModelIndex& index)
{
    if (held_.remove({index.row(), index.column()})) emit dataChanged(index, index);
}

void DataControlModel::dropHeld()
{
    const auto cells = held_.keys();
    held_.clear();
    for (const auto& [row, column] : cells) emit dataChanged(this->index(row, column), this->index(row, column));
}

bool DataControlModel::holds(const QModelIndex& index) const
{
    return index.isValid() && held_.contains({index.row(), index.column()});
}

bool DataControlModel::storeHeld(const QModelIndex& index)
{
    const auto held = held_.constFind({index.row(), index.column()});
    if (held == held_.constEnd()) return true;
    return setData(index, *held, Qt::EditRole);
}

bool DataControlModel::storeHeld()
{
    while (!held_.isEmpty()) {
        const auto [row, column] = held_.firstKey();
        if (!storeHeld(this->index(row, column))) return false;
    }
    return true;
}

void DataControlModel::rowChanged(int row)
{
    if (columns_.isEmpty()) return;
    emit dataChanged(this->index(row, 0), this->index(row, int(columns_.size()) - 1));
}

} // namespace db
