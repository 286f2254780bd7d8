#include "ui/mdi.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

namespace ui {

namespace {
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
} // namespace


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
    // Fixed single border with a close button, no minimise or maximise.
    auto* sub = area_->addSubWindow(w, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowCloseButtonHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(w->windowTitle());
    QObject::connect(w, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
    sub->adjustSize();
    sub->setFixedSize(sub->sizeHint());
    open_.insert(name, w);
    // A screen that closes itself (a login after success) takes its frame
    // with it; checked once the close has been carried out.
    w->installEventFilter(new FrameCloser(sub, w));

    sub->show();
    area_->setActiveSubWindow(sub);
    return w;
}

} // namespace ui
