#pragma once
#include <QApplication>
#include <exception>

namespace ui {

// The application object of every program. An error that a click, a key, a
// close or a print lets escape from its screen is caught here, once for all
// screens: it is shown once in plain words (the error box of the editing
// screens, headed with the screen's name, or with the program's name outside
// any screen; a refused write in plain words alone) and the program goes on.
// A grid whose cells cannot be read is told so here too, once it has been
// drawn. An error raised while such a message is up is not shown again in a
// box of its own (a window that fails to draw itself would pile one box on
// another): it goes to the standard error.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows `error`, raised by what `where` was doing, as the application object
// shows an error that escaped: once, in plain words, headed with the screen
// `where` belongs to (the program's name outside any screen). For a step that
// must go on after a failure it cannot leave to the application object (a
// close that must still be possible).
void reportError(QObject* where, const std::exception_ptr& error);

} // namespace ui
