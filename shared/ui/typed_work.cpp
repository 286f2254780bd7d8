#include "ui/typed_work.h"

#include "db/data_control.h"
#include "db/table_model.h"
#include "ui/application.h"
#include "ui/messages.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSet>
#include <QStyledItemDelegate>
#include <QWidget>

namespace ui {

namespace {

// A screen's own declaration of its typed work, kept as a child of the screen.
class TypedWork : public QObject {
public:
    TypedWork(QWidget* screen, std::function<bool()> store, std::function<void()> discard,
              std::function<bool()> pending)
        : QObject(screen), store(std::move(store)), discard(std::move(discard)), pending(std::move(pending))
    {
        setObjectName(QStringLiteral("typedWork"));
    }
    std::function<bool()> store;
    std::function<void()> discard;
    std::function<bool()> pending;
};

TypedWork* declared(QWidget* screen)
{
    // Found by name: the class has no meta-object of its own to look it up by.
    return static_cast<TypedWork*>(screen->findChild<QObject*>(QStringLiteral("typedWork"), Qt::FindDirectChildrenOnly));
}

// The cell editors being closed now. A view closing an editor that has the
// keyboard gives the keyboard to itself first, while the editor still shows:
// that focus change is no leaving of an open cell, and closing the editor
// again would close one the view no longer holds.
QSet<const QWidget*>& closingEditors()
{
    static QSet<const QWidget*> closing;
    return closing;
}

// Closes the cell editor `editor` of `delegate` with `hint`, once.
void closeCellEditor(QAbstractItemDelegate* delegate, QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (!editor || closingEditors().contains(editor)) return;
    const QWidget* key = editor;   // the editor may be gone once closed
    closingEditors().insert(key);
    emit delegate->closeEditor(editor, hint);
    closingEditors().remove(key);
}

// The cell editors open in a grid: the visible widgets the view put on its
// viewport for a cell being typed in, but those being closed.
QList<QWidget*> openEditors(QAbstractItemView* view)
{
    QList<QWidget*> out;
    for (QWidget* w : view->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !closingEditors().contains(w)) out << w;
    return out;
}

// The grid adapter of a view over a data control's rows, if it is one.
db::DataControlModel* rowsModel(QAbstractItemView* view) { return qobject_cast<db::DataControlModel*>(view->model()); }

// Whether the editor holds a text other than the one its cell stores.
bool editorChanged(QAbstractItemView* view, QWidget* editor)
{
    auto* box = qobject_cast<QLineEdit*>(editor);
    const QModelIndex at = view->currentIndex();
    if (!box || !at.isValid()) return true;
    auto* model = rowsModel(view);
    const QVariant shown = model ? model->storedData(at) : at.data(Qt::DisplayRole);
    if (auto* d = qobject_cast<QStyledItemDelegate*>(view->itemDelegateForIndex(at)))
        return box->text() != d->displayText(shown, view->locale());
    return box->text() != shown.toString();
}

// Commits a cell still being typed in, as leaving the cell does; false when
// its check refused it (and said so). A cell stored with a message of its
// own (a mark above its maximum is stored emptied) leaves nothing pending.
bool commitEditor(QAbstractItemView* view, QWidget* editor,
                  QAbstractItemDelegate::EndEditHint hint = QAbstractItemDelegate::NoHint)
{
    QAbstractItemDelegate* delegate = view->itemDelegateForIndex(view->currentIndex());
    if (!delegate) delegate = view->itemDelegate();
    bool stored = true;
    if (editorChanged(view, editor)) {
        auto* model = rowsModel(view);
        const quint64 storedBefore = model ? model->storedEdits() : 0;
        const quint64 before = Messages::count();
        emit delegate->commitData(editor);
        stored = Messages::count() == before || (model && model->storedEdits() != storedBefore);
    }
    if (stored) closeCellEditor(delegate, editor, hint);
    return stored;
}

bool storeDefault(QWidget* screen)
{
    for (QAbstractItemView* view : screen->findChildren<QAbstractItemView*>()) {
        for (QWidget* editor : openEditors(view))
            if (!commitEditor(view, editor)) return false;
        // Values a grid holds in their cells, not yet stored.
        if (auto* model = rowsModel(view); model && !model->storeHeld()) return false;
    }
    for (db::DataControl* c : screen->findChildren<db::DataControl*>()) {
        if (!c->isDirty()) continue;
        // Without a leave check the screen has no routine that stores a row
        // as its Save does: its edits are not written behind its back.
        if (!c->hasLeaveCheck()) return false;
        try {
            if (!c->storeEdits()) return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

// Whether edits wait on the screen's data controls, in a cell being typed in
// or held in a grid's cells.
bool pendingDefault(QWidget* screen)
{
    for (QAbstractItemView* view : screen->findChildren<QAbstractItemView*>()) {
        for (QWidget* editor : openEditors(view))
            if (editorChanged(view, editor)) return true;
        if (auto* model = rowsModel(view); model && model->holdsAny()) return true;
    }
    for (db::DataControl* c : screen->findChildren<db::DataControl*>())
        if (c->isDirty()) return true;
    return false;
}

void discardDefault(QWidget* screen)
{
    for (QAbstractItemView* view : screen->findChildren<QAbstractItemView*>()) {
        for (QWidget* editor : openEditors(view)) {
            QAbstractItemDelegate* delegate = view->itemDelegateForIndex(view->currentIndex());
            if (!delegate) delegate = view->itemDelegate();
            closeCellEditor(delegate, editor, QAbstractItemDelegate::RevertModelCache);
        }
        if (auto* model = rowsModel(view)) model->dropHeld();
    }
    for (db::DataControl* c : screen->findChildren<db::DataControl*>()) c->cancelUpdate();
}

// Whether `view` edits its cells with the plain delegate. A grid with a
// delegate of its own (the marks grid) decides itself how a cell is left.
bool plainCells(const QAbstractItemView* view)
{
    const QAbstractItemDelegate* d = view->itemDelegate();
    return d && d->metaObject() == &QStyledItemDelegate::staticMetaObject;
}

// Whether `view` is a grid of `screen` whose cells are typed into with the
// plain delegate (not a list's entries, not a header).
bool takesTypedCells(QAbstractItemView* view, QWidget* screen)
{
    if (qobject_cast<QHeaderView*>(view) || view->editTriggers() == QAbstractItemView::NoEditTriggers ||
        !plainCells(view))
        return false;
    for (QWidget* p = view->parentWidget(); p && p != screen; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p)) return false;
    return true;
}

// How a cell being typed in is left, on a grid that edits its cells with the
// plain delegate. Leaving it for another cell of the grid (a click, Tab, an
// arrow) stores it as the grid's commit does; refused, it asks "Discard the
// changes and go on?": No keeps the cell open with what was typed and the
// grid where it was, Yes drops it and the move goes on. Enter stores the
// cell and stays on it; refused, the cell stays open as typed.
// A button of the screen stores the cell before it acts, as leaving the cell
// does; refused, it asks the same question: No keeps the cell open as typed
// and the button does nothing, Yes drops what was typed and the button acts.
// Another control of the screen taking the keyboard (a list) leaves the cell
// open as typed, and so does a menu or a message box: closing the screen
// stores it first.
class CellGuard : public QObject {
public:
    CellGuard(QAbstractItemView* view, QWidget* screen) : QObject(view), view_(view), screen_(screen)
    {
        setObjectName(QStringLiteral("typedCellGuard"));
        // Before every filter of the grid's own: the view puts its
        // delegate's filter of a cell editor first again at each commit.
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!view_ || !o->isWidgetType()) return false;
        if (o == view_->viewport()) return viewportEvent(e);
        if (auto* button = qobject_cast<QAbstractButton*>(o)) return buttonEvent(button, e);
        if (o->parent() != view_->viewport()) return false;
        auto* editor = static_cast<QWidget*>(o);
        if (!plainCells(view_) || !openEditors(view_).contains(editor)) return false;
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            // A message box, a menu or another program taking the keyboard
            // for a while is no leaving of the cell.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
            QWidget* to = QApplication::focusWidget();
            const bool inGrid = to && (to == view_ || view_->isAncestorOf(to));
            // A press on another cell leaves the cell when it arrives (see
            // viewportEvent); another control keeps it open.
            if (!inGrid || reason == Qt::MouseFocusReason) return true;
            if (!leaveCell(editor, QAbstractItemDelegate::NoHint))
                QTimer::singleShot(0, editor, [editor] { editor->setFocus(Qt::OtherFocusReason); });
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(e)->key()) {
            case Qt::Key_Tab: leaveCell(editor, QAbstractItemDelegate::EditNextItem); return true;
            case Qt::Key_Backtab: leaveCell(editor, QAbstractItemDelegate::EditPreviousItem); return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Enter stores the cell and stays on it: refused, the cell
                // stays open with what was typed.
                if (!editorChanged(view_, editor))
                    closeCellEditor(delegateOf(), editor, QAbstractItemDelegate::SubmitModelCache);
                else
                    commitEditor(view_, editor, QAbstractItemDelegate::SubmitModelCache);
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // Stored (or dropped), the key goes on to move the grid.
                return !leaveCell(editor, QAbstractItemDelegate::NoHint);
            default: break;
            }
        }
        return false;
    }

private:
    // A press of a button of the screen (the mouse, its key, its shortcut)
    // while a cell of the grid is being typed in: the cell is stored first,
    // or dropped after the question. The button acts only then; where a
    // message came up in between (the press was the box's), it is clicked.
    bool buttonEvent(QAbstractButton* button, QEvent* e)
    {
        if (!screen_ || !screen_->isAncestorOf(button) || view_->isAncestorOf(button) || !button->isEnabled())
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) return false;
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() != Qt::Key_Space || k->isAutoRepeat()) return false;
            break;
        }
        case QEvent::Shortcut: break;
        default: return false;
        }
        if (!plainCells(view_)) return false;
        QList<QWidget*> typed;
        for (QWidget* editor : openEditors(view_))
            if (editorChanged(view_, editor)) typed << editor;
        if (typed.isEmpty()) return false;
        const quint64 said = Messages::count();
        QPointer<QAbstractButton> pressed(button);
        for (QWidget* editor : typed) {
            QPointer<QWidget> kept(editor);
            if (!leaveCell(editor, QAbstractItemDelegate::NoHint)) {
                // No: the button does nothing, and the cell has the keyboard.
                if (kept) kept->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
        if (Messages::count() == said) return false;
        if (pressed && pressed->isEnabled() && pressed->isVisible()) pressed->click();
        return true;
    }

    bool viewportEvent(QEvent* e)
    {
        if (e->type() == QEvent::MouseButtonRelease && holdingRelease_) {
            // The release of a press that did not move the grid.
            holdingRelease_ = false;
            return true;
        }
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) return false;
        // A release held back for a press answered in a message box never
        // came to the grid: this press is a new one.
        holdingRelease_ = false;
        if (!plainCells(view_)) return false;
        const QModelIndex at = view_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        if (at == view_->currentIndex()) return false;
        for (QWidget* editor : openEditors(view_))
            if (!leaveCell(editor, QAbstractItemDelegate::NoHint)) {
                // Kept: the grid stays, and the cell gets the keyboard back.
                holdingRelease_ = true;
                editor->setFocus(Qt::OtherFocusReason);
                return true;
            }
        return false;
    }

    // Stores the cell `editor` is typing in, then closes it with `hint`.
    // Refused: the question; Yes drops what was typed and closes it, No keeps
    // it open. Whether the cell was left.
    bool leaveCell(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
    {
        QPointer<QWidget> guard(editor);
        if (!editorChanged(view_, editor)) {
            closeCellEditor(delegateOf(), editor, hint);
            return true;
        }
        if (commitEditor(view_, editor, hint)) return true;
        if (!discardAndGoOn()) return false;
        // Closed without its text reaching the model: what was typed is gone.
        if (guard) closeCellEditor(delegateOf(), guard, hint);
        return true;
    }

    QAbstractItemDelegate* delegateOf() const
    {
        QAbstractItemDelegate* delegate = view_->itemDelegateForIndex(view_->currentIndex());
        return delegate ? delegate : view_->itemDelegate();
    }

    QPointer<QAbstractItemView> view_;
    QPointer<QWidget> screen_;
    bool holdingRelease_ = false;
};

QString closeQuestion(const QWidget* screen)
{
    return screenName(screen) + ": the changes were not saved. Close and discard them?";
}

class CloseGuard : public QObject {
public:
    explicit CloseGuard(QWidget* screen) : QObject(screen), screen_(screen)
    {
        setObjectName(QStringLiteral("typedWorkGuard"));
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != screen_ || e->type() != QEvent::Close) return false;
        if (busy_) {   // closed again while its question is open
            e->ignore();
            return true;
        }
        bool mayClose = false;
        {
            // Reset however the store ends: a close that failed can be tried again.
            const QScopedValueRollback<bool> busy(busy_, true);
            // Whatever the screen's routines raise, the window can still be
            // closed: the failure is told, then the question decides.
            try {
                mayClose = keepTypedWork(screen_);
            } catch (...) {
                reportError(screen_, std::current_exception());
                mayClose = Messages::question(closeQuestion(screen_), {}, Answer::No) == Answer::Yes;
            }
        }
        if (mayClose) return false;
        e->ignore();
        return true;
    }

private:
    QPointer<QWidget> screen_;
    bool busy_ = false;
};

} // namespace

void setTypedWork(QWidget* screen, std::function<bool()> store, std::function<void()> discard,
                  std::function<bool()> pending)
{
    delete declared(screen);
    new TypedWork(screen, std::move(store), std::move(discard), std::move(pending));
}

namespace {

const QString kGoOnQuestion = QStringLiteral("Discard the changes and go on?");

// What an action that leaves typed work behind (a close, a move, a walk, "Go")
// does once the screen's own store of that work ran.
enum class Leaving {
    GoOn,      // stored, or nothing typed is left: the action goes on
    Stop,      // the action does not happen; what is left stays on the screen
    Discard,   // the user chose to drop what is left: drop it, then go on
};

// Runs `store`. A refusal because another window changed the row has said so
// and shows the row as stored: the action stops there, without a question.
// Any other refusal goes on when `pending` tells that nothing typed is left,
// and otherwise asks `question` (default No). An error the store raises
// without saying so (the file changed under the program) is told once, in
// the name of the screen `where` belongs to, and counts as a refusal; where
// `pending` raises too, typed work may be there: the question is asked, so
// that the screen can still be left, and nothing is dropped unasked.
Leaving storeBeforeLeaving(const std::function<bool()>& store, const std::function<bool()>& pending,
                           const QString& question, QObject* where)
{
    const quint64 changedBefore = db::RowChanged::count();
    bool stored = false;
    try {
        stored = store();
    } catch (...) {
        reportError(where ? where : QApplication::focusWidget(), std::current_exception());
        stored = false;
    }
    if (stored) return Leaving::GoOn;
    if (db::RowChanged::count() != changedBefore) return Leaving::Stop;
    bool left = true;
    if (pending) {
        try {
            left = pending();
        } catch (...) {
            left = true;
        }
    }
    if (!left) return Leaving::GoOn;
    return Messages::question(question, {}, Answer::No) == Answer::Yes ? Leaving::Discard : Leaving::Stop;
}

// Drops what is left after Yes. It cannot fail the user: a discard that
// raises (it shows the row again from a column gone from the file) has
// dropped what it could, and the failure was told by the store before.
void discardLeft(const std::function<void()>& discard)
{
    if (!discard) return;
    try {
        discard();
    } catch (...) {
    }
}

} // namespace

bool storeOrDiscardWork(const std::function<bool()>& store, const std::function<bool()>& pending,
                        const std::function<void()>& discard)
{
    switch (storeBeforeLeaving(store, pending, kGoOnQuestion, nullptr)) {
    case Leaving::GoOn: return true;
    case Leaving::Stop: return false;
    case Leaving::Discard: break;
    }
    discardLeft(discard);
    return true;
}

void setHeading(QWidget* screen, const QString& heading) { screen->setProperty("screenHeading", heading); }

QString screenName(const QWidget* screen)
{
    static const QRegularExpression bareFormName(QStringLiteral("^Form\\d*$"));
    const QString caption = screen->windowTitle();
    const QString heading = screen->property("screenHeading").toString();
    return bareFormName.match(caption).hasMatch() && !heading.isEmpty() ? heading : caption;
}

QString actionHeading(const QWidget* screen, const QString& action)
{
    return screenName(screen) + QStringLiteral(" : ") + action;
}

namespace {

// Stores the typed work of `screen` as its declaration (or, without one, its
// data controls and cells) says, before it is left; refused with work left,
// asks `question`. Whether the screen may be left.
bool leaveScreen(QWidget* screen, const QString& question)
{
    TypedWork* work = declared(screen);
    const auto store = [&] { return work ? work->store() : storeDefault(screen); };
    const auto pending = [&] { return work ? (!work->pending || work->pending()) : pendingDefault(screen); };
    switch (storeBeforeLeaving(store, pending, question, screen)) {
    case Leaving::GoOn: return true;
    case Leaving::Stop: return false;
    case Leaving::Discard: break;
    }
    discardLeft([&] {
        if (work)
            work->discard();
        else
            discardDefault(screen);
    });
    return true;
}

} // namespace

bool keepTypedWork(QWidget* screen)
{
    return leaveScreen(screen, closeQuestion(screen));
}

bool storeOrDiscardWork(QWidget* screen) { return leaveScreen(screen, kGoOnQuestion); }

bool discardAndGoOn() { return Messages::question(kGoOnQuestion, {}, Answer::No) == Answer::Yes; }

void guardTypedWork(QWidget* screen)
{
    if (screen->findChild<QObject*>(QStringLiteral("typedWorkGuard"), Qt::FindDirectChildrenOnly)) return;
    screen->installEventFilter(new CloseGuard(screen));
    for (db::DataControl* c : screen->findChildren<db::DataControl*>())
        if (c->hasLeaveCheck()) c->setDiscardCheck([] { return discardAndGoOn(); });
    for (QAbstractItemView* view : screen->findChildren<QAbstractItemView*>())
        if (takesTypedCells(view, screen)) new CellGuard(view, screen);
}

} // namespace ui
