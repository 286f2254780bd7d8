#include "ui/message_box.h"

#include "ui/messages.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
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
} // namespace

void keepFocusAcrossMessages()
{
    Messages::setAround([] {
        auto keeper = std::make_shared<FocusKeeper>();
        return std::function<void()>([keeper] { keeper->restore(); });
    });
}

void useMessageBoxes()
{
    keepFocusAcrossMessages();
    Messages::setPresenter([](const Message& m) {
        QMessageBox box(QApplication::activeWindow());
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
