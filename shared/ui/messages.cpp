#include "ui/messages.h"

#include "db/error.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

namespace ui {

namespace {
Messages::Hook& hookRef()
{
    static Messages::Hook h;
    return h;
}
} // namespace

Answer Messages::show(const QString& text, const QString& title, Buttons buttons)
{
    Message m;
    m.text = QString(text).replace(QChar(13) + QString(QChar(10)), "\n").replace(QChar(13), '\n');
    m.title = title.isEmpty() ? QCoreApplication::applicationName() : title;
    m.buttons = buttons;
    if (hookRef()) return hookRef()(m);
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(m.title);
    box.setText(m.text);
    if (buttons == Buttons::YesNo) {
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}

void Messages::setHook(Hook hook) { hookRef() = std::move(hook); }
bool Messages::hasHook() { return bool(hookRef()); }

void showErrorBox(const QString& heading, int number, const QString& description)
{
    Messages::show(heading + QChar(13) + "Error No: " + QString::number(number) + QChar(13) +
                   "Error Description: " + description);
}

bool guarded(const QString& heading, const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const db::Error& e) {
        showErrorBox(heading, e.code(), e.description());
    } catch (const std::exception& e) {
        showErrorBox(heading, -1, QString::fromUtf8(e.what()));
    }
    return false;
}

MessageRecorder::MessageRecorder()
{
    Messages::setHook([this](const Message& m) {
        messages_.push_back(m);
        if (m.buttons == Buttons::Ok) return Answer::Ok;
        if (answers_.empty()) return Answer::Yes;
        Answer a = answers_.front();
        answers_.erase(answers_.begin());
        return a;
    });
}

MessageRecorder::~MessageRecorder() { Messages::setHook({}); }

QStringList MessageRecorder::texts() const
{
    QStringList out;
    for (const Message& m : messages_) out << m.text;
    return out;
}

} // namespace ui
