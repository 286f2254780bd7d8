#pragma once
#include <QHash>
#include <QStyledItemDelegate>
#include <QTableView>

namespace marks {

// The marks grid. It moves like a spreadsheet: typing on a cell starts its
// editor with the typed text; Enter commits the cell and goes down a row
// (Shift+Enter up); Tab commits and goes to the next cell that takes a mark
// (Shift+Tab back), from the row's last to the next row's first; Up and Down
// commit and move, and so do Left and Right at the edge of the typed text.
// Enter on the grid never reaches the screen's default button.
class MarksGrid : public QTableView {
    Q_OBJECT
public:
    explicit MarksGrid(QWidget* parent = nullptr);

    void setColumnAlignment(int column, Qt::Alignment alignment) { align_.insert(column, alignment); }
    void clearColumnAlignments() { align_.clear(); }
    Qt::Alignment columnAlignment(int column) const { return align_.value(column, Qt::AlignCenter); }

    enum class Step { Down, Up, NextCell, PreviousCell, Left, Right };
    // Makes the cell one step from `from` current (staying where it is at the
    // grid's edge).
    void step(const QModelIndex& from, Step how);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool takesMark(int row, int column) const;
    QModelIndex nextMarkCell(const QModelIndex& from, bool forward) const;
    QHash<int, Qt::Alignment> align_;
};

// Shows stored values as the grid writes numbers (shortest decimal text, empty
// for no value) and edits a cell as free text: what is typed reaches the
// model only when it differs from the stored mark, once per edit. A mark
// refused stays held in its cell (see db::DataControlModel::hold).
class MarksDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit MarksDelegate(MarksGrid* grid);

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // Commits the cell and steps `how`; `leaving`: the key leaves the cell
    // (Tab, an arrow), which keeps a mark held there as typed.
    void commitAndStep(QWidget* editor, MarksGrid::Step how, bool leaving = true);
    MarksGrid* grid_;
    bool leaving_ = false;   // the cell is being committed because the user left it (a key or the keyboard)
};

} // namespace marks
