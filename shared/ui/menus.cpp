#include "ui/menus.h"

#include "ui/mdi.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <cstdio>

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

void chooseMenuItemsForTest(QMainWindow* window)
{
    const QString items = qEnvironmentVariable("CCE_TEST_MENU_ITEMS");
    if (items.isEmpty()) return;
    QPointer<QMainWindow> w(window);
    QTimer::singleShot(0, window, [w, items] {
        for (const QString& name : items.split(u',', Qt::SkipEmptyParts)) {
            QAction* a = w ? w->findChild<QAction*>(name.trimmed()) : nullptr;
            if (!a) {
                std::fprintf(stderr, "No menu item %s\n", qPrintable(name.trimmed()));
                QCoreApplication::exit(3);
                return;
            }
            a->trigger();
        }
        // Closed from the event loop, once what the items opened has shown.
        QTimer::singleShot(0, w, [w] {
            if (w) w->close();
        });
    });
}

} // namespace ui
