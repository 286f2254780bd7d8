#include "ui/message_box.h"

#include "ui/messages.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <algorithm>
#include <memory>

namespace ui {

namespace {
class FocusKeeper {
public:
    FocusKeeper() : focus_(QApplication::focusWidget())
    {
        for (QWidget* w = focus_; w; w = w->parentWidget())
            if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
                view_ = v;
                break;
            }
    }
    void restore() const
    {
        QWidget* target = usable(focus_) ? focus_.data() : usable(view_) ? view_.data() : nullptr;
        if (!target || QApplication::focusWidget() == target) return;
        if (QWidget* win = target->window(); win && !win->isActiveWindow()) win->activateWindow();
        target->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(target)) e->selectAll();
        if (auto* c = qobject_cast<QComboBox*>(target); c && c->lineEdit()) c->lineEdit()->selectAll();
    }

private:
    static bool usable(QWidget* w) { return w && w->isVisible() && w->isEnabled(); }
    QPointer<QWidget> focus_;
    QPointer<QAbstractItemView> view_;
};
// The window a box stands over: the active one, else the program's main
// window, since for a moment no window is active (between two boxes, while a
// window closes); the box is then still centred over the program, kept in
// front of it and shows its icon.
QWidget* boxParent()
{
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    return nullptr;
}
} // namespace

int titleBarWidth(const QString& title, const QFont& font)
{
    // The window manager draws the title in a bold face of its own, often the
    // desktop's sans serif at about the box's size, which can be wider than
    // the box's font; and it draws it between the window's icon and its
    // buttons, where some window managers keep a minimise and a maximise
    // button although the box asks for neither. Room for the wider face and
    // for all three buttons.
    int need = 0;
    for (QFont face : {font, QFont(QStringLiteral("Sans Serif"))}) {
        face.setPointSizeF(font.pointSizeF());
        face.setBold(true);
        const QFontMetrics metrics(face);
        need = std::max(need, metrics.horizontalAdvance(title) + 9 * metrics.height());
    }
    return need;
}

MessageBox::MessageBox(QWidget* parent) : QMessageBox(parent)
{
    // A box is answered, never minimised or enlarged: a dialog's frame with a
    // title and a close button only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

bool MessageBox::event(QEvent* e)
{
    const bool handled = QMessageBox::event(e);
    // The box fixes its size to its text whenever it is shown or laid out;
    // it is then widened where its title would be cut.
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::LayoutRequest:
    case QEvent::Resize:
    case QEvent::WindowTitleChange:
        if (const int need = titleBarWidth(windowTitle(), font()); width() < need) setFixedWidth(need);
        break;
    default: break;
    }
    return handled;
}

std::function<void()> holdFocus()
{
    auto keeper = std::make_shared<FocusKeeper>();
    return [keeper] { keeper->restore(); };
}

void keepFocusAcrossMessages() { Messages::setAround(holdFocus); }

void useMessageBoxes()
{
    keepFocusAcrossMessages();
    Messages::setPresenter([](const Message& m) {
        MessageBox box(boxParent());
        box.setWindowTitle(m.title);
        box.setText(m.text);
        if (m.buttons == Buttons::YesNo) {
            box.setIcon(QMessageBox::Question);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(m.defaultAnswer == Answer::No ? QMessageBox::No : QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::No);
            return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
        }
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return Answer::Ok;
    });
}

} // namespace ui
