#include "ui/menus.h"

#include "ui/mdi.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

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

namespace {

// Answers the message box up now, if any, with its default button, after
// writing its title and text to the standard output.
void answerBoxForTest()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    std::printf("Box: %s\n%s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
    std::fflush(stdout);
    QAbstractButton* b = box->defaultButton();
    if (!b) b = box->escapeButton();
    if (b)
        b->click();
    else
        box->done(0);
}

// Chooses `items` one an event, each once the boxes of the one before are
// answered, then closes the window.
void chooseFrom(QPointer<QMainWindow> w, QStringList items)
{
    if (!w) return;
    if (QApplication::activeModalWidget()) {
        // A box of the item before is still up: this item waits for its answer.
        QTimer::singleShot(20, w, [w, items] { chooseFrom(w, items); });
        return;
    }
    if (items.isEmpty()) {
        w->close();
        return;
    }
    const QString name = items.takeFirst().trimmed();
    // The next item comes after this one, whatever this one raised.
    QTimer::singleShot(0, w, [w, items] { chooseFrom(w, items); });
    if (name == QStringLiteral("!fail")) throw std::runtime_error("A step was made to fail.");
    QAction* a = w->findChild<QAction*>(name);
    if (!a) {
        std::fprintf(stderr, "No menu item %s\n", qPrintable(name));
        QCoreApplication::exit(3);
        return;
    }
    a->trigger();
}

} // namespace

void chooseMenuItemsForTest(QMainWindow* window)
{
    const QString items = qEnvironmentVariable("CCE_TEST_MENU_ITEMS");
    if (items.isEmpty()) return;
    // No one is there to answer a box: each is answered as Enter would.
    auto* answering = new QTimer(qApp);
    QObject::connect(answering, &QTimer::timeout, qApp, [] { answerBoxForTest(); });
    answering->start(20);
    QPointer<QMainWindow> w(window);
    QTimer::singleShot(0, window, [w, items] { chooseFrom(w, items.split(u',', Qt::SkipEmptyParts)); });
}

} // namespace ui
