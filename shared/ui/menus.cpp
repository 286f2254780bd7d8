#include "ui/menus.h"

#include "ui/mdi.h"

#include <QMenu>
#include <QMenuBar>

namespace ui {

QMenu* MenuBuilder::addMenu(QMenu* parent, const char* name, const QString& caption)
{
    QMenu* m = parent ? parent->addMenu(caption) : bar_->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    actions_.insert(name, m->menuAction());
    return m;
}

QAction* MenuBuilder::addItem(QMenu* parent, const char* name, const QString& caption, const QString& screen)
{
    QAction* a = parent->addAction(caption);
    a->setObjectName(name);
    actions_.insert(name, a);
    if (!screen.isEmpty() && host_) {
        ScreenHost* host = host_;
        QObject::connect(a, &QAction::triggered, a, [host, screen] { host->open(screen); });
    }
    return a;
}

QAction* MenuBuilder::addSeparator(QMenu* parent, const char* name)
{
    QAction* s = parent->addSeparator();
    s->setObjectName(name);
    actions_.insert(name, s);
    return s;
}

} // namespace ui
