#pragma once
#include <QHash>
#include <QMdiArea>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

namespace ui {

// Opens each screen of a program at most once as a child window of the main
// window: the first choice creates it (its load runs), a later choice while it
// is open brings the same window to the front; once closed, the next choice
// creates it afresh.
//
// Every child window has a fixed single border, a title bar with a close
// button (Ctrl+F4 closes it too) and no minimise or maximise button. The work
// area scrolls when a screen is larger than what is visible of it, and a new
// screen opens at the top left of the visible part.
//
// Typed work is kept: closing a screen stores what was typed on it (see
// ui/typed_work.h), and closing the main window closes every child window in
// turn first, staying open when one of them does.
class ScreenHost {
public:
    using Factory = std::function<QWidget*()>;
    explicit ScreenHost(QMdiArea* area);

    // Registers the screen `name` (its class name, e.g. "Form12").
    void add(const QString& name, Factory factory) { factories_.insert(name, std::move(factory)); }
    bool has(const QString& name) const { return factories_.contains(name); }
    // The names of every registered screen, sorted.
    QStringList names() const;
    // Shows the screen; returns it (nullptr when no such screen is built).
    QWidget* open(const QString& name);
    QWidget* find(const QString& name) const;
    QMdiArea* area() const { return area_; }
    // Closes every child window, the front one first; stops at the first
    // that stays open (its typed work kept) and returns false then.
    bool closeAll();

    // The window flags of every child window.
    static Qt::WindowFlags childWindowFlags();

private:
    QMdiArea* area_;
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<QWidget>> open_;
};

// Gives a screen a new fixed size while it is open (a panel shown or hidden
// beside the others); when it is shown in a child window, the window's frame
// follows.
void resizeScreen(QWidget* screen, QSize size);

} // namespace ui
