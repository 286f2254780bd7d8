#include "ui/message_box.h"

#include "ui/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

void useMessageBoxes()
{
    Messages::setPresenter([](const Message& m) {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(m.title);
        box.setText(m.text);
        if (m.buttons == Buttons::YesNo) {
            box.setIcon(QMessageBox::Question);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
        }
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return Answer::Ok;
    });
}

} // namespace ui
