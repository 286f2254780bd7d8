#include "ui/application.h"

#include "db/error.h"
#include "db/table_model.h"
#include "ui/messages.h"
#include "ui/typed_work.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <cstdio>
#include <exception>
#include <optional>

namespace ui {

namespace {

// The screen an event's receiver belongs to, by its name as its messages
// carry it; the program's name outside any screen (the main window, its
// menus, the program itself).
QString headingOf(QObject* receiver)
{
    for (QObject* o = receiver; o; o = o->parent()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) continue;
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w); frame && frame->widget()) return screenName(frame->widget());
        if (qobject_cast<QMainWindow*>(w)) break;
        if (qobject_cast<QMdiSubWindow*>(w->parentWidget()) || (w->isWindow() && !w->windowTitle().isEmpty()))
            return screenName(w);
    }
    return QCoreApplication::applicationName();
}

bool g_showing = false;

} // namespace

void reportError(QObject* receiver, const std::exception_ptr& error)
{
    if (g_showing) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "An error of an unknown kind was raised.\n");
        }
        return;
    }
    const QScopedValueRollback<bool> showing(g_showing, true);
    try {
        const QString heading = headingOf(receiver);
        try {
            std::rethrow_exception(error);
        } catch (const std::exception&) {
            // Told as every guarded action tells it.
            guarded(heading, [&] { std::rethrow_exception(error); });
        } catch (...) {
            showErrorBox(heading, -1, QStringLiteral("The action could not be completed."));
        }
    } catch (...) {
        // The message could not be shown: the program still goes on.
        std::fprintf(stderr, "An error was raised and could not be shown.\n");
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    db::DataControlModel::setFailureReport([](QObject* model, const std::exception_ptr& error) {
        // A grid the failed action shows again, failing for the same reason,
        // adds no box of its own.
        try {
            std::rethrow_exception(error);
        } catch (const db::Error& e) {
            if (toldInThisAction(e.code(), e.description())) return;
        } catch (...) {
        }
        reportError(model, error);
    });
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // The user's clicks, keys and closes: one failure is told once in each.
    std::optional<UserAction> action;
    if (receiver->isWidgetType()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Shortcut:
        case QEvent::Close: action.emplace(true); break;
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease: action.emplace(false); break;
        default: break;
        }
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (event->type() == QEvent::Close) event->ignore();
        reportError(receiver, std::current_exception());
    }
    return true;
}

} // namespace ui
