#include "ui/mdi.h"

#include "ui/text_fit.h"
#include "ui/typed_work.h"

#include <QEvent>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

namespace ui {

namespace {

// A child window whose title-bar buttons act on the button under the press.
// The window acts on the button it last saw the pointer move over, and it
// forgets that button when the pointer leaves it: a message box shown over
// the window takes the pointer away, and once the box is answered by the
// keyboard the pointer is back over the close button without having moved,
// so a press there would do nothing and only a second click (or a move) would
// close. The window is told where the pointer is before every press.
class ScreenWindow : public QMdiSubWindow {
public:
    ScreenWindow(QWidget* parent, Qt::WindowFlags flags) : QMdiSubWindow(parent, flags) {}

protected:
    void mousePressEvent(QMouseEvent* press) override
    {
        if (press->button() == Qt::LeftButton) {
            QMouseEvent over(QEvent::MouseMove, press->position(), press->scenePosition(), press->globalPosition(),
                             Qt::NoButton, Qt::NoButton, press->modifiers());
            QMdiSubWindow::mouseMoveEvent(&over);
        }
        QMdiSubWindow::mousePressEvent(press);
    }
};

class FrameCloser : public QObject {
public:
    FrameCloser(QMdiSubWindow* sub, QWidget* screen) : QObject(sub), sub_(sub), screen_(screen) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Close)
            QTimer::singleShot(0, this, [this] {
                if (screen_ && screen_->isHidden() && sub_->isVisible()) sub_->close();
            });
        return false;
    }

private:
    QMdiSubWindow* sub_;
    QPointer<QWidget> screen_;
};

// Closing the main window first closes its child windows one by one, so each
// keeps its typed work; one that stays open keeps the program open.
class MainWindowCloser : public QObject {
public:
    MainWindowCloser(QObject* owner, ScreenHost* host) : QObject(owner), host_(host) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Close || host_->closeAll()) return false;
        e->ignore();
        return true;
    }

private:
    ScreenHost* host_;
};
} // namespace


ScreenHost::ScreenHost(QMdiArea* area) : area_(area)
{
    // A screen taller or wider than the visible work area can still be
    // reached: the area scrolls instead of hiding the screen's lower part.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (QWidget* main = area_->window(); main && main != area_) main->installEventFilter(new MainWindowCloser(area_, this));
}

bool ScreenHost::closeAll()
{
    QList<QMdiSubWindow*> subs = area_->subWindowList(QMdiArea::StackingOrder);
    std::reverse(subs.begin(), subs.end());
    for (QMdiSubWindow* sub : subs) {
        QPointer<QMdiSubWindow> alive(sub);
        if (alive && alive->isVisible() && !alive->close()) return false;
    }
    return true;
}

Qt::WindowFlags ScreenHost::childWindowFlags()
{
    // A sub-window draws its title-bar buttons only with the system-menu hint;
    // without minimise and maximise hints those two buttons stay away.
    return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

QStringList ScreenHost::names() const
{
    QStringList out = factories_.keys();
    std::sort(out.begin(), out.end());
    return out;
}

QWidget* ScreenHost::find(const QString& name) const
{
    auto it = open_.constFind(name);
    if (it == open_.constEnd() || !*it) return nullptr;
    // A closed screen counts as gone at once, before Qt deletes it, so the
    // next choice of its item loads it afresh.
    QWidget* w = it->data();
    if (w->isHidden() || (w->parentWidget() && w->parentWidget()->isHidden())) return nullptr;
    return w;
}

QWidget* ScreenHost::open(const QString& name)
{
    if (QWidget* w = find(name)) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
            sub->showNormal();
            area_->setActiveSubWindow(sub);
        }
        w->raise();
        return w;
    }
    auto f = factories_.constFind(name);
    if (f == factories_.constEnd()) return nullptr;
    QWidget* w = (*f)();
    if (!w) return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose);
    guardTypedWork(w);
    fitTexts(w);
    // Fixed single border with a close button, no minimise or maximise.
    // Made in the work area, as the area makes its own, so that it shows the
    // program's icon; the screen keeps the control that has the focus.
    QWidget* focus = w->focusWidget();
    auto* sub = new ScreenWindow(area_->viewport(), childWindowFlags());
    sub->setWidget(w);
    area_->addSubWindow(sub, childWindowFlags());
    if (focus) focus->setFocus();
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(w->windowTitle());
    QObject::connect(w, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
    sub->adjustSize();
    sub->setFixedSize(sub->sizeHint());
    // No system menu pops up for the window (its entries would offer moves
    // the fixed border does not have), but Ctrl+F4 closes it as the close
    // button does.
    sub->setSystemMenu(nullptr);
    auto* closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), sub);
    closeKey->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(closeKey, &QShortcut::activated, sub, &QWidget::close);
    // At the top left of the visible part of the work area.
    sub->move(0, 0);
    open_.insert(name, w);
    // A screen that closes itself (a login after success) takes its frame
    // with it; checked once the close has been carried out.
    w->installEventFilter(new FrameCloser(sub, w));

    sub->show();
    area_->setActiveSubWindow(sub);
    return w;
}

void resizeScreen(QWidget* screen, QSize size)
{
    // The frame first, then the screen. A child window's frame has rounded
    // corners (a mask), and when it grows the toolkit repaints the part it
    // uncovers as an ordinary update of the frame, which leaves out the
    // controls that fill their own ground (heading bands), trusting them to
    // repaint themselves; they are not told to, and the work area's old pixels
    // stay where they should show. A screen that grows inside a frame already
    // grown is repainted whole, every control with it.
    auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
    if (sub) sub->setFixedSize(size + (sub->size() - screen->size()));
    screen->setFixedSize(size);
}

} // namespace ui
