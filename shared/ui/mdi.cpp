#include "ui/mdi.h"

#include <QMdiSubWindow>

namespace ui {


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

    sub->show();
    area_->setActiveSubWindow(sub);
    return w;
}

} // namespace ui
