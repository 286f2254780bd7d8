#include "marks_entry/marks_grid.h"

#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/widgets.h"

#include "marks_entry/marks_rules.h"
#include "db/table_model.h"

#include <QApplication>
#include <QHeaderView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>

namespace marks {

namespace {
const char* kOriginal = "marksOriginalText";
const char* kCommitted = "marksCommitted";
const char* kRefused = "marksRefused";   // the last commit was refused and the mark is still typed
} // namespace

// ---- MarksGrid ---------------------------------------------------------------

MarksGrid::MarksGrid(QWidget* parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setItemDelegate(new MarksDelegate(this));
    verticalHeader()->setDefaultSectionSize(20);
}

bool MarksGrid::takesMark(int row, int column) const
{
    if (!model() || isColumnHidden(column)) return false;
    return model()->flags(model()->index(row, column)).testFlag(Qt::ItemIsEditable);
}

QModelIndex MarksGrid::nextMarkCell(const QModelIndex& from, bool forward) const
{
    if (!model() || !from.isValid()) return from;
    const int rows = model()->rowCount(), cols = model()->columnCount();
    int r = from.row(), c = from.column();
    for (;;) {
        c += forward ? 1 : -1;
        if (c >= cols) {
            c = 0;
            ++r;
        } else if (c < 0) {
            c = cols - 1;
            --r;
        }
        if (r < 0 || r >= rows) return from;
        if (takesMark(r, c)) return model()->index(r, c);
    }
}

void MarksGrid::step(const QModelIndex& from, Step how)
{
    if (!model() || !from.isValid()) return;
    QModelIndex to = from;
    switch (how) {
    case Step::Down:
        if (from.row() + 1 < model()->rowCount()) to = model()->index(from.row() + 1, from.column());
        break;
    case Step::Up:
        if (from.row() > 0) to = model()->index(from.row() - 1, from.column());
        break;
    case Step::NextCell: to = nextMarkCell(from, true); break;
    case Step::PreviousCell: to = nextMarkCell(from, false); break;
    case Step::Left:
    case Step::Right: {
        int c = from.column();
        do
            c += how == Step::Right ? 1 : -1;
        while (c >= 0 && c < model()->columnCount() && isColumnHidden(c));
        if (c >= 0 && c < model()->columnCount()) to = model()->index(from.row(), c);
        break;
    }
    }
    setCurrentIndex(to);
    scrollTo(to);
}

QModelIndex MarksGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (action == MoveNext) return nextMarkCell(currentIndex(), true);
    if (action == MovePrevious) return nextMarkCell(currentIndex(), false);
    return QTableView::moveCursor(action, modifiers);
}

void MarksGrid::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && state() != EditingState) {
        e->accept();
        // Enter on a cell holding a mark not yet stored stores it, as Enter
        // in its editor does; refused, or stored with a message, the cursor
        // stays on it.
        const QModelIndex at = currentIndex();
        if (auto* marks = qobject_cast<db::DataControlModel*>(model()); marks && marks->holds(at)) {
            const quint64 shown = ui::Messages::count();
            if (!marks->storeHeld(at) || ui::Messages::count() != shown) return;
        }
        step(at, e->modifiers() & Qt::ShiftModifier ? Step::Up : Step::Down);
        return;
    }
    QTableView::keyPressEvent(e);
}

// ---- MarksDelegate -----------------------------------------------------------

MarksDelegate::MarksDelegate(MarksGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

QString MarksDelegate::displayText(const QVariant& value, const QLocale&) const { return cellText(value); }

void MarksDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = grid_->columnAlignment(index.column()) | Qt::AlignVCenter;
}

QWidget* MarksDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* e = new QLineEdit(parent);
    e->setFrame(false);
    // A mark takes digits and one decimal point; any other key is refused.
    ui::acceptNumbersOnly(e);
    e->setAlignment(grid_->columnAlignment(index.column()) | Qt::AlignVCenter);
    return e;
}

void MarksDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* e = qobject_cast<QLineEdit*>(editor);
    if (!e) return;
    // The cell's text: a mark it holds unstored, or the stored one. An edit
    // is told from the stored mark.
    const QString text = cellText(index.data(Qt::EditRole));
    if (e->text() != text) e->setText(text);
    auto* model = qobject_cast<const db::DataControlModel*>(index.model());
    e->setProperty(kOriginal, model ? cellText(model->storedData(index)) : text);
    e->setProperty(kCommitted, false);
}

void MarksDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* e = qobject_cast<QLineEdit*>(editor);
    if (!e || e->property(kCommitted).toBool()) return;
    // One commit per edit: a focus change while the commit's own message is
    // up must not commit the same text a second time.
    e->setProperty(kCommitted, true);
    auto* marks = qobject_cast<db::DataControlModel*>(model);
    const QString text = e->text();
    // The stored mark, typed again or written another way ("7.0", "07" over
    // 7): nothing to store.
    if (ui::sameAsHeld(marks ? marks->storedData(index) : e->property(kOriginal), text)) {
        if (marks) marks->drop(index);
        return;
    }
    // A mark refused once is the grid's own typed work: leaving its cell
    // (a click elsewhere, another window taking the keyboard) keeps what is
    // typed there without asking again; Enter on it, closing the screen or
    // "Go" store it.
    const bool leaving = leaving_ || grid_->currentIndex() != index;
    if (leaving && marks && marks->holds(index)) {
        marks->hold(index, text);
        e->setProperty(kRefused, false);   // kept, not refused again: the cell may be left
        return;
    }
    // A mark refused (the user may not store the class-section's marks now)
    // stays in its cell, shown there until it is stored (the user may log in
    // and store it) or dropped. One refused because another window changed
    // the row has been replaced by the stored mark.
    e->setProperty(kRefused, false);
    if (!model->setData(index, text, Qt::EditRole) && e->text() != e->property(kOriginal).toString()) {
        e->setProperty(kCommitted, false);
        e->setProperty(kRefused, true);
        if (marks) marks->hold(index, e->text());
    }
}

void MarksDelegate::commitAndStep(QWidget* editor, MarksGrid::Step how, bool leaving)
{
    const QModelIndex from = grid_->currentIndex();
    QPointer<QWidget> guard(editor);
    const quint64 shown = ui::Messages::count();
    {
        const QScopedValueRollback<bool> left(leaving_, leaving);
        emit commitData(editor);
    }
    if (guard && guard->property(kRefused).toBool()) {
        // Refused and still typed: the cell stays open with the mark.
        guard->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (guard) emit closeEditor(guard, QAbstractItemDelegate::NoHint);
    if (ui::Messages::count() != shown) {
        // A refused mark: the cell keeps the cursor and the grid the
        // keyboard, so the next key types the mark again.
        grid_->setCurrentIndex(from);
        grid_->setFocus(Qt::OtherFocusReason);
        return;
    }
    grid_->step(from, how);
}

bool MarksDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* e = qobject_cast<QLineEdit*>(object);
    if (e && event->type() == QEvent::FocusOut) {
        // A message box (or another program, or a menu, or the menu bar
        // that Escape from a menu leaves the keyboard in) taking the keyboard
        // for a while is no leaving of the cell: committing would put a
        // second message up, and closing the cell would drop a mark the box
        // is telling about. The cell keeps its text and gets the keyboard
        // back afterwards.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            reason == Qt::MenuBarFocusReason)
            return false;
        // A press on the window's own frame (its title bar, its close
        // button) takes the focus to the frame before the press arrives
        // there. Committing now would put the mark's message up in between
        // and swallow the click; the cell stays open instead, and is
        // committed by what the click does (closing commits it) or when the
        // user leaves it. The cell gets the keyboard back.
        auto* to = qobject_cast<QMdiSubWindow*>(QApplication::focusWidget());
        if (to && to->isAncestorOf(e)) {
            QTimer::singleShot(0, e, [e] { e->setFocus(Qt::OtherFocusReason); });
            return false;
        }
        // The user leaves the cell: it is committed and closed.
        leaving_ = true;
        const bool handled = QStyledItemDelegate::eventFilter(object, event);
        leaving_ = false;
        return handled;
    }
    if (e && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool shift = k->modifiers() & Qt::ShiftModifier;
        const bool plain = !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter stores the cell, a mark held there too; the other keys
            // leave it (a held mark stays held without a second message).
            commitAndStep(e, shift ? MarksGrid::Step::Up : MarksGrid::Step::Down, false);
            return true;
        case Qt::Key_Tab:
            commitAndStep(e, MarksGrid::Step::NextCell);
            return true;
        case Qt::Key_Backtab:
            commitAndStep(e, MarksGrid::Step::PreviousCell);
            return true;
        case Qt::Key_Up:
            if (!plain) break;
            commitAndStep(e, MarksGrid::Step::Up);
            return true;
        case Qt::Key_Down:
            if (!plain) break;
            commitAndStep(e, MarksGrid::Step::Down);
            return true;
        case Qt::Key_Left:
            if (!plain || shift || e->hasSelectedText() || e->cursorPosition() > 0) break;
            commitAndStep(e, MarksGrid::Step::Left);
            return true;
        case Qt::Key_Right:
            if (!plain || shift || e->hasSelectedText() || e->cursorPosition() < e->text().size()) break;
            commitAndStep(e, MarksGrid::Step::Right);
            return true;
        default: break;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace marks
