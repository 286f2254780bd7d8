/*
 * Drives Qt screens on a live display and saves grabs of the whole desktop as PNG files. A Start
 * object comes first: it makes the temporary installation current and has messages printed and
 * answered by a hook, so nothing waits for a person. pictureEveryScreen then opens the host's
 * screens in turn, taking its pictures through snap, which runs the event loop before grabbing.
 * Numbered pictures share one stem and counter, so numberPictures goes before snapNext or
 * useRealBoxes. useRealBoxes drops the hook and leaves the boxes to a polling timer, so it belongs
 * after Start.
 */
#include "gallery.h"

#include "db/installation.h"
#include "install/installer.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "ui/text_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QScreen>
#include <QMessageBox>
#include <QTest>
#include <QStyleOptionTitleBar>
#include <QStyle>
#include <QPointer>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace gallery {

namespace {

// Letters and digits of any script stay, so "Class 8-A (new)" becomes "Class_8-A__new_". Different
// titles can end up with the same name.
QString fileSafe(QString s)
{
    for (QChar& c : s)
        if (!c.isLetterOrNumber() && c != '-') c = '_';
    return s;
}

// The button captioned "Go" on `screen`, if any.
QAbstractButton* goButton(QWidget* screen)
{
    // The whole caption must match once trimmed, in any case: " GO " is found, "Go on" and "&Go"
    // are not.
    for (QAbstractButton* b : screen->findChildren<QAbstractButton*>())
        if (b->text().trimmed().compare("Go", Qt::CaseInsensitive) == 0 && b->isVisible()) return b;
    return nullptr;
}

// The visible list holding the class-section `classSec`, if any.
QComboBox* classList(QWidget* screen, const QString& classSec)
{
    for (QComboBox* c : screen->findChildren<QComboBox*>())
        if (c->isVisible() && c->findText(classSec) >= 0) return c;
    return nullptr;
}

} // namespace

// The folder lives in the member `dir` and is removed with this object, so keep the object alive
// for as long as the installation is used.
Start::Start(int argc, char** argv, const QString& program)
{
    QApplication::setApplicationName(program);
    ui::useScreenFont();
    // Returning here leaves `ok` false with no installation made, so callers must test `ok` before
    // opening anything.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <prefix>\n", argc > 0 ? argv[0] : "gallery");
        return;
    }
    out = QString::fromLocal8Bit(argv[1]);
    prefix = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    install::Options o;
    o.adminPassword = install::kDemoAdminPassword;
    install::createInstallation(dir.path(), o);
    db::Installation::setFolder(dir.path());
    printMessages();
    ok = true;
}

void wait(int ms)
{
    // A nested loop rather than a sleep: painting, timers and window events go on being handled
    // meanwhile.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void snap(const QString& path)
{
    wait(400);
    QApplication::primaryScreen()->grabWindow(0).save(path);
    std::printf("%s\n", qPrintable(path));
}

// `answers` is held by reference and the timer runs as long as the application, so the deque must
// outlive every box that may appear.
void answerBoxes(std::function<void()> photograph, std::deque<QMessageBox::StandardButton>& answers)
{
    auto* timer = new QTimer(qApp);
    // Polling works while a box blocks its caller, because the box's own event loop still fires
    // timers.
    QObject::connect(timer, &QTimer::timeout, [photograph = std::move(photograph), &answers] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool()) return;
        // Marked before the delay: the timer ticks every 100 ms, and without the mark later ticks
        // would photograph and answer the same box again.
        box->setProperty("answered", true);
        // With the box as context, the call is dropped if the box is destroyed within the 300 ms.
        QTimer::singleShot(300, box, [box, photograph, &answers] {
            photograph();
            QMessageBox::StandardButton answer = QMessageBox::Ok;
            // A Yes button is what makes a box a question. With `answers` holding just Yes, the
            // first question gets Yes and the next No; a plain box in between takes nothing from
            // the queue.
            if (box->button(QMessageBox::Yes)) {
                answer = answers.empty() ? QMessageBox::No : answers.front();
                if (!answers.empty()) answers.pop_front();
            }
            box->button(answer)->click();
        });
    });
    timer->start(100);
}

namespace {
QString g_stem;
int g_shot = 0;
} // namespace

void numberPictures(const QString& stem)
{
    g_stem = stem;
    g_shot = 0;
}

// The counter rises before use and is padded to two digits: with stem "out/a-", the third call,
// named "box", saves "out/a-03-box.png".
void snapNext(const QString& name) { snap(QString("%1%2-%3.png").arg(g_stem).arg(++g_shot, 2, 10, QChar('0')).arg(name)); }

void useRealBoxes(std::deque<QMessageBox::StandardButton>& answers)
{
    ui::Messages::setHook({});
    ui::useMessageBoxes();
    answerBoxes([] { snapNext("box"); }, answers);
}

// The position is asked of the window's style, so it follows whatever theme is in use. The option
// must describe the title bar as drawn (size, flags, state), since the style works out the
// button's place from it.
QPoint closeButtonAt(QMdiSubWindow* window)
{
    QStyleOptionTitleBar title;
    title.initFrom(window);
    title.rect = QRect(0, 0, window->width(), window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, window));
    title.subControls = QStyle::SC_All;
    title.titleBarFlags = window->windowFlags();
    title.titleBarState = window->windowState() | Qt::WindowActive;
    title.state |= QStyle::State_Active;
    const QStyle::SubControl button = QStyle::SC_TitleBarCloseButton;
    return window->style()->subControlRect(QStyle::CC_TitleBar, &title, button, window).center();
}

bool clickCloseButton(QWidget* screen)
{
    auto* window = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
    if (!window) return false;
    // Closing may delete the window; this pointer then turns null instead of dangling.
    QPointer<QMdiSubWindow> alive(window);
    const QPoint at = closeButtonAt(window);
    // The pointer comes over the button before it is pressed.
    QMouseEvent move(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    // A deletion put off with deleteLater is carried out now, so that `alive` is up to date for
    // the test below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deleted or merely hidden both count as closed; a window that refuses to close stays visible
    // and gives false.
    return !alive || alive->isHidden();
}

void printMessages()
{
    ui::Messages::setHook([](const ui::Message& m) {
        std::printf("  message: %s\n", qPrintable(QString(m.text).replace('\n', " | ")));
        return m.buttons == ui::Buttons::YesNo ? ui::Answer::No : ui::Answer::Ok;
    });
}

bool goOnClassSection(QWidget* screen, const QStringList& classSecs)
{
    QAbstractButton* go = goButton(screen);
    if (!go) return false;
    QString classSec;
    QComboBox* list = nullptr;
    // The order of `classSecs` decides, not that of the lists: the second name is tried only if no
    // visible list holds the first.
    for (const QString& c : classSecs)
        if ((list = classList(screen, c))) {
            classSec = c;
            break;
        }
    if (!list) return false;
    list->setCurrentIndex(list->findText(classSec));
    if (list->isEditable()) list->setEditText(classSec);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand to run whatever the screen ties to picking an entry.
    emit list->activated(list->currentIndex());
    // Any other list "Go" reads (an examination, a subject): its first entry.
    // Twice: choosing one list may fill the next.
    for (int pass = 0; pass < 2; ++pass) {
        for (QComboBox* c : screen->findChildren<QComboBox*>())
            if (c != list && c->isVisible() && c->isEnabled() && c->count() > 0 && c->currentText().isEmpty()) {
                c->setCurrentIndex(0);
                emit c->activated(0);
            }
        // Lets queued work finish, so entries it adds are there for the second pass.
        QCoreApplication::processEvents();
    }
    go->click();
    return true;
}

void pictureEveryScreen(ui::ScreenHost& host, const QString& folder, const QString& prefix,
                        const QStringList& classSecs, const std::function<void(QWidget*, const QString&)>& also)
{
    for (const QString& name : host.names()) {
        QWidget* w = host.open(name);
        if (!w) continue;
        const QString base = folder + "/" + prefix + "-" + name + "-" + fileSafe(w->windowTitle());
        snap(base + ".png");
        // Runs before "Go", while the screen is still as it opened.
        if (also) also(w, base);
        if (goOnClassSection(w, classSecs)) {
            snap(base + "-go.png");
            // The first list whose entries are wider than its box, opened.
            for (QComboBox* c : w->findChildren<QComboBox*>()) {
                if (!c->isVisible() || c->count() == 0) continue;
                const QFontMetrics fm(c->font());
                int widest = 0;
                for (int i = 0; i < c->count(); ++i) widest = std::max(widest, fm.horizontalAdvance(c->itemText(i)));
                // Text counts as too wide beyond the box's width less 30 pixels: in a box of 120,
                // an entry of 95 opens the list and one of 90 does not.
                if (widest <= c->width() - 30) continue;
                c->showPopup();
                snap(base + "-list.png");
                c->hidePopup();
                break;
            }
        }
        // Closed before the next screen opens, since each picture takes in the whole desktop.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) sub->close();
        wait(100);
    }
}

} // namespace gallery
