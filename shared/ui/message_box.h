#pragma once
#include <functional>
#include <QMessageBox>

namespace ui {

// The box of every message and question: a dialog with a title and a close
// button (no minimise or maximise button), at least as wide as its title
// needs in the window manager's title bar, so that the title is never cut.
class MessageBox : public QMessageBox {
public:
    explicit MessageBox(QWidget* parent = nullptr);

protected:
    bool event(QEvent* e) override;
};

// The width a window needs to show `title` whole in its title bar, beside the
// window's icon and buttons, for windows whose text is in `font`.
int titleBarWidth(const QString& title, const QFont& font);

// From now on the messages of ui::Messages are shown in message boxes over
// the active window (a Yes/No question with a question mark). Every program
// calls it once at start.
// It also keeps the keyboard where the user was typing (see keepFocusAcrossMessages).
void useMessageBoxes();

// Once a message is answered, the box or cell the user was typing in gets the
// keyboard back, with its text selected, so that the next key replaces what
// was refused and never lands in another control; a cell editor closed
// meanwhile hands the keyboard to its grid.
void keepFocusAcrossMessages();
// What keepFocusAcrossMessages runs before each message: notes where the user
// is typing and returns what gives the keyboard back there.
std::function<void()> holdFocus();

} // namespace ui
