/*
 * Carries each message to whatever answers it and decides whether a failure is shown again.
 * Messages::show and Messages::question both end in present, which tries the hook, then the
 * presenter, then the standard error. guarded turns exceptions into such messages, and
 * showErrorBox drops a failure equal to the last one told in the same user action. The state is
 * process-wide and unlocked, so calls belong on one thread.
 */
#include "ui/messages.h"

#include "db/error.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QStringList>
#include <cstdio>

namespace ui {

namespace {
// Built on first use, so a setter called while other files' globals are still being constructed
// finds a live object.
Messages::Hook& hookRef()
{
    static Messages::Hook h;
    return h;
}
Messages::Hook& presenterRef()
{
    static Messages::Hook h;
    return h;
}
Messages::Around& aroundRef()
{
    static Messages::Around a;
    return a;
}
quint64 g_shown = 0;
int g_presenting = 0;       // messages up now
quint64 g_action = 0;       // the user's actions so far
// The last failure told, and in which action.
struct Told {
    quint64 action = 0;
    int number = 0;
    QString description;
    bool any = false;
};
// Holds one failure, not a list: told A, B, then A again in one action, the second A is shown.
Told g_told;

// Runs the "after" part of the Around when it goes out of scope.
class AfterMessage {
public:
    AfterMessage() : after_(aroundRef() ? aroundRef()() : std::function<void()>()) {}
    ~AfterMessage()
    {
        if (after_) after_();
    }

private:
    std::function<void()> after_;
};

Answer present(const QString& text, const QString& title, Buttons buttons, Answer defaultAnswer)
{
    Message m;
    // The pair 13, 10 goes first: replacing 13 alone first would turn it into two line breaks.
    m.text = QString(text).replace(QChar(13) + QString(QChar(10)), "\n").replace(QChar(13), '\n');
    m.title = title.isEmpty() ? QCoreApplication::applicationName() : title;
    m.buttons = buttons;
    m.defaultAnswer = defaultAnswer;
    ++g_shown;
    // Declared before the scope guard and so destroyed after it: g_presenting is already back down
    // when the "after" part runs, also when a hook throws.
    AfterMessage after;
    ++g_presenting;
    const auto done = qScopeGuard([] { --g_presenting; });
    if (hookRef()) return hookRef()(m);
    if (presenterRef()) return presenterRef()(m);
    std::fprintf(stderr, "%s: %s\n", qPrintable(m.title), qPrintable(m.text));
    return m.buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}
} // namespace

Answer Messages::show(const QString& text, const QString& title, Buttons buttons)
{
    return present(text, title, buttons, buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok);
}

Answer Messages::question(const QString& text, const QString& title, Answer defaultAnswer)
{
    return present(text, title, Buttons::YesNo, defaultAnswer == Answer::No ? Answer::No : Answer::Yes);
}

quint64 Messages::count() { return g_shown; }

void Messages::setHook(Hook hook) { hookRef() = std::move(hook); }
void Messages::setPresenter(Hook presenter) { presenterRef() = std::move(presenter); }
void Messages::setAround(Around around) { aroundRef() = std::move(around); }

static int g_handling = 0;   // user's events being handled, one inside another

UserAction::UserAction(bool starts)
{
    // A key pressed in a box that a click raised finds g_handling at 1, so the click's action goes
    // on. g_presenting covers a box raised outside a handled event, such as by a timer.
    if (starts && g_handling == 0 && g_presenting == 0) ++g_action;
    ++g_handling;
}

UserAction::~UserAction() { --g_handling; }

bool toldInThisAction(int number, const QString& description)
{
    return g_told.any && g_told.action == g_action && g_told.number == number && g_told.description == description;
}

static quint64 g_failures = 0;

quint64 failuresTold() { return g_failures; }

void showErrorBox(const QString& heading, int number, const QString& description)
{
    // Counted before the repeat check, so a caller comparing failuresTold before and after notices
    // a failure that showed no box.
    ++g_failures;
    if (g_handling > 0 && toldInThisAction(number, description)) return;
    // Noted before the box opens, since events handled while it is up may raise the same failure.
    g_told = {g_action, number, description, true};
    Messages::show(heading + QChar(13) + "Error No: " + QString::number(number) + QChar(13) +
                   "Error Description: " + description);
}

void showRefusal(const QString& heading, const QString& refusal) { Messages::show(heading + QChar(13) + refusal); }

bool guarded(const QString& heading, const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const db::Refusal& e) {
        showRefusal(heading, e.description());
    } catch (const db::Error& e) {
        showErrorBox(heading, e.code(), e.description());
    } catch (const std::exception& e) {
        // -1 marks an exception that brings no number of its own.
        showErrorBox(heading, -1, QString::fromUtf8(e.what()));
    }
    return false;
}

bool runStartUp(const QString& program, const std::function<void()>& start)
{
    try {
        start();
        return true;
    } catch (const std::exception& e) {
        Messages::show(program + " cannot start." + QChar(13) + QString::fromUtf8(e.what()), program);
    }
    return false;
}

MessageRecorder::MessageRecorder()
{
    Messages::setHook([this](const Message& m) {
        messages_.push_back(m);
        // An OK message takes nothing from the queue, so queued answers meet questions only.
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
