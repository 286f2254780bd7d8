#include "ui/typed_work.h"

#include "db/data_control.h"
#include "db/table_model.h"
#include "ui/messages.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopedValueRollback>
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

// The cell editors open in a grid: the visible widgets the view put on its
// viewport for a cell being typed in.
QList<QWidget*> openEditors(QAbstractItemView* view)
{
    QList<QWidget*> out;
    for (QWidget* w : view->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible()) out << w;
    return out;
}

// Whether the editor holds a text other than the one its cell shows.
bool editorChanged(QAbstractItemView* view, QWidget* editor)
{
    auto* box = qobject_cast<QLineEdit*>(editor);
    const QModelIndex at = view->currentIndex();
    if (!box || !at.isValid()) return true;
    const QVariant shown = at.data(Qt::DisplayRole);
    if (auto* d = qobject_cast<QStyledItemDelegate*>(view->itemDelegateForIndex(at)))
        return box->text() != d->displayText(shown, view->locale());
    return box->text() != shown.toString();
}

// Commits a cell still being typed in, as leaving the cell does; false when
// its check refused it (and said so). A cell stored with a message of its
// own (a mark above its maximum is stored emptied) leaves nothing pending.
bool commitEditor(QAbstractItemView* view, QWidget* editor)
{
    QAbstractItemDelegate* delegate = view->itemDelegateForIndex(view->currentIndex());
    if (!delegate) delegate = view->itemDelegate();
    bool stored = true;
    if (editorChanged(view, editor)) {
        auto* model = qobject_cast<db::DataControlModel*>(view->model());
        const quint64 storedBefore = model ? model->storedEdits() : 0;
        const quint64 before = Messages::count();
        emit delegate->commitData(editor);
        stored = Messages::count() == before || (model && model->storedEdits() != storedBefore);
    }
    if (stored) emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    return stored;
}

bool storeDefault(QWidget* screen)
{
    for (QAbstractItemView* view : screen->findChildren<QAbstractItemView*>())
        for (QWidget* editor : openEditors(view))
            if (!commitEditor(view, editor)) return false;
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

// Whether edits wait on the screen's data controls or in a cell being typed in.
bool pendingDefault(QWidget* screen)
{
    for (QAbstractItemView* view : screen->findChildren<QAbstractItemView*>())
        for (QWidget* editor : openEditors(view))
            if (editorChanged(view, editor)) return true;
    for (db::DataControl* c : screen->findChildren<db::DataControl*>())
        if (c->isDirty()) return true;
    return false;
}

void discardDefault(QWidget* screen)
{
    for (QAbstractItemView* view : screen->findChildren<QAbstractItemView*>())
        for (QWidget* editor : openEditors(view)) {
            QAbstractItemDelegate* delegate = view->itemDelegateForIndex(view->currentIndex());
            if (!delegate) delegate = view->itemDelegate();
            emit delegate->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        }
    for (db::DataControl* c : screen->findChildren<db::DataControl*>()) c->cancelUpdate();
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
            mayClose = keepTypedWork(screen_);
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
// and otherwise asks `question` (default No).
Leaving storeBeforeLeaving(const std::function<bool()>& store, const std::function<bool()>& pending,
                           const QString& question)
{
    const quint64 changedBefore = db::RowChanged::count();
    bool stored = false;
    try {
        stored = store();
    } catch (const std::exception&) {
        stored = false;
    }
    if (stored) return Leaving::GoOn;
    if (db::RowChanged::count() != changedBefore) return Leaving::Stop;
    if (pending && !pending()) return Leaving::GoOn;
    return Messages::question(question, {}, Answer::No) == Answer::Yes ? Leaving::Discard : Leaving::Stop;
}

} // namespace

bool storeOrDiscardWork(const std::function<bool()>& store, const std::function<bool()>& pending,
                        const std::function<void()>& discard)
{
    switch (storeBeforeLeaving(store, pending, kGoOnQuestion)) {
    case Leaving::GoOn: return true;
    case Leaving::Stop: return false;
    case Leaving::Discard: break;
    }
    if (discard) discard();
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

bool keepTypedWork(QWidget* screen)
{
    TypedWork* work = declared(screen);
    const auto store = [&] { return work ? work->store() : storeDefault(screen); };
    const auto pending = [&] { return work ? (!work->pending || work->pending()) : pendingDefault(screen); };
    const QString question = screenName(screen) + ": the changes were not saved. Close and discard them?";
    switch (storeBeforeLeaving(store, pending, question)) {
    case Leaving::GoOn: return true;
    case Leaving::Stop: return false;
    case Leaving::Discard: break;
    }
    if (work)
        work->discard();
    else
        discardDefault(screen);
    return true;
}

bool discardAndGoOn() { return Messages::question(kGoOnQuestion, {}, Answer::No) == Answer::Yes; }

void guardTypedWork(QWidget* screen)
{
    if (screen->findChild<QObject*>(QStringLiteral("typedWorkGuard"), Qt::FindDirectChildrenOnly)) return;
    screen->installEventFilter(new CloseGuard(screen));
    for (db::DataControl* c : screen->findChildren<db::DataControl*>())
        if (c->hasLeaveCheck()) c->setDiscardCheck([] { return discardAndGoOn(); });
}

} // namespace ui
