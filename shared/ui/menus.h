#pragma once
#include <QHash>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;

namespace ui {

class ScreenHost;

// Builds a main window's menus: every menu, item and separator carries its
// object name and is kept by it, and an item given a screen's name opens that
// screen through the host (created on first choice, brought forward later).
class MenuBuilder {
public:
    MenuBuilder(QMenuBar* bar, ScreenHost* host) : bar_(bar), host_(host) {}

    // A menu on the bar (parent nullptr) or a submenu of `parent`.
    QMenu* addMenu(QMenu* parent, const char* name, const QString& caption);
    QAction* addItem(QMenu* parent, const char* name, const QString& caption, const QString& screen = {});
    QAction* addSeparator(QMenu* parent, const char* name);

    // A menu (its action), item or separator by its name; nullptr when none.
    QAction* action(const QString& name) const { return actions_.value(name, nullptr); }
    const QHash<QString, QAction*>& actions() const { return actions_; }

private:
    QMenuBar* bar_;
    ScreenHost* host_;
    QHash<QString, QAction*> actions_;
};

// For a test of the whole program, which starts the real executable: when the
// environment variable CCE_TEST_MENU_ITEMS names menu items (their object
// names, separated by commas), they are chosen one after another once the
// event loop runs, as the user would choose them, and then `window` is closed
// as the user closes it. A name without an item ends the program with exit
// code 3; the name "!fail" stands for a step that raises an error (what the
// program does with an error nobody caught). Meanwhile each message box is
// written to the standard output ("Box: <title>", then its text) and
// answered with its default button. Without the variable nothing happens.
void chooseMenuItemsForTest(QMainWindow* window);

} // namespace ui
