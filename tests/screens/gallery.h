#pragma once
#include "ui/mdi.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>

class QMdiSubWindow;
class QWidget;

// What the three programs' galleries share: pictures of the whole desktop
// under a real X server with a window manager, saved under <folder>/<prefix>.
namespace gallery {

// What every gallery program does first, once its QApplication exists: the
// program's name and screen font, its two arguments (output folder, picture
// prefix; a usage line and !ok when they are missing), and a fresh
// installation in a temporary folder made the current one, with messages
// printed instead of shown.
struct Start {
    Start(int argc, char** argv, const QString& program);
    bool ok = false;
    QString out, prefix;
    QTemporaryDir dir;
};

// Lets the event loop run for `ms` milliseconds.
void wait(int ms);
// Saves a picture of the whole desktop to `path` (once what was just done is drawn).
void snap(const QString& path);
// Shows every message's text instead of a box; questions are answered No.
void printMessages();

// Lets the program's real message boxes come up: each one, once drawn, is
// photographed by `photograph`, then answered: OK, or for a question the next
// of `answers` (No once none is left).
void answerBoxes(std::function<void()> photograph, std::deque<QMessageBox::StandardButton>& answers);

// Numbers the pictures of one run: snapNext("what") saves
// "<stem>NN-what.png", NN counting from 01 (a stem such as "out/vodeve-").
void numberPictures(const QString& stem);
void snapNext(const QString& name);
// The program's real message boxes instead of the test hook's records: each
// one is photographed as snapNext("box") and answered as answerBoxes says.
void useRealBoxes(std::deque<QMessageBox::StandardButton>& answers);

// The middle of the close button in the title bar of `window`, in its own
// coordinates.
QPoint closeButtonAt(QMdiSubWindow* window);

// Clicks the close button in the title bar of the child window holding
// `screen`, with the mouse as a user does: the press goes to the window's
// frame (which may take the focus from the box being typed in) and the
// release closes it. Returns whether the window closed.
bool clickCloseButton(QWidget* screen);

// "Go" as the galleries press it: the first visible list holding one of
// `classSecs` is set to it (picked as from the list), every other empty list
// takes its first entry, then the screen's visible "Go" button is clicked.
// False (nothing pressed) when the screen has no such button or list.
bool goOnClassSection(QWidget* screen, const QStringList& classSecs);

// Opens every screen of `host`, one after the other, and saves a picture of
// each as it opens; `also` may take more pictures of a screen (their names
// start with the base it is given). Where the screen has a "Go" button and a
// list holding one of `classSecs` (the first such), a picture after "Go" on
// it (other empty lists on their first entry) and, where a list's entries are
// wider than its box, one with that list open.
void pictureEveryScreen(ui::ScreenHost& host, const QString& folder, const QString& prefix,
                        const QStringList& classSecs,
                        const std::function<void(QWidget* screen, const QString& base)>& also = {});

} // namespace gallery
