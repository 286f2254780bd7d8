#pragma once
#include <QApplication>

namespace ui {

// The application object of every program. An error that a click, a key, a
// close or a print lets escape from its screen is caught here, once for all
// screens: it is shown once in plain words (the error box of the editing
// screens, headed with the screen's name; a refused write in plain words
// alone) and the program goes on. A close whose handler failed did not
// happen: the window stays open with what it holds. An error raised while
// such a message is up is not shown again in a box of its own (a window that
// fails to draw itself would pile one box on another): it goes to the
// standard error.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace ui
