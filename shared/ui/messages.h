#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

namespace ui {

enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

struct Message {
    QString text;    // as shown: character 13 already turned into a line break
    QString title;
    Buttons buttons = Buttons::Ok;
    Answer defaultAnswer = Answer::Ok;   // the button Enter presses: Ok, or Yes / No for a question
};

// Every message box and Yes/No question of the programs goes through here, so
// rules and screens can be driven headless: a test installs a hook that
// records each message and answers it. This part needs no widgets: a program
// shows its messages in boxes once it calls ui::useMessageBoxes()
// (ui/message_box.h); until then a message goes to the standard error and a
// question is answered No.
class Messages {
public:
    // Shows `text` (character 13 starts a new line). An empty title gives the
    // program's name, as a box without a title of its own carries it.
    static Answer show(const QString& text, const QString& title = {}, Buttons buttons = Buttons::Ok);
    static bool ask(const QString& text, const QString& title = {}) {
        return show(text, title, Buttons::YesNo) == Answer::Yes;
    }
    // A Yes/No question whose default button (the one Enter presses) is
    // `defaultAnswer`.
    static Answer question(const QString& text, const QString& title, Answer defaultAnswer);

    // How many boxes have been shown so far (a step can tell whether what it
    // ran was refused with a message).
    static quint64 count();

    using Hook = std::function<Answer(const Message&)>;
    static void setHook(Hook hook);
    // How the program shows a message when no hook is installed.
    static void setPresenter(Hook presenter);
    // Runs before every message, hook or box alike; what it returns runs once
    // the message is answered (the widget layer gives the keyboard back to
    // where the user was typing).
    using Around = std::function<std::function<void()>()>;
    static void setAround(Around around);
};

// The error box of the editing screens: the screen and action, then a line
// "Error No: " with the error number and a line "Error Description: " with its
// description; OK button, the program's name as title. While the user's
// action (see UserAction) is handled, a failure already told in it is not
// told again: one click that stores a cell, then prints, both failing on the
// same missing column, shows one box.
void showErrorBox(const QString& heading, int number, const QString& description);

// While it lives, an event of the user's is handled (the application object
// makes one around every click, key and close): `starts` tells that the
// event begins a new action of the user (a press or a key, not the release
// that ends the click). Input given to a message box while it is up belongs
// to the action that showed it.
class UserAction {
public:
    explicit UserAction(bool starts);
    ~UserAction();
    UserAction(const UserAction&) = delete;
    UserAction& operator=(const UserAction&) = delete;
};
// How many failures have been told in error boxes so far, those not shown
// again in the same action included.
quint64 failuresTold();
// Whether the failure `number` with `description` was told in an error box
// since the user's last action began: a failure that shows again as its
// consequence after the action was handled (the grid the action shows again
// cannot be read for the same missing column) is not told twice.
bool toldInThisAction(int number, const QString& description);

// A write refused for what the tables hold now (db::Refusal: another window
// changed or deleted the row), which is no failure: the heading, then the
// refusal in plain words, without an error number.
void showRefusal(const QString& heading, const QString& refusal);

// Runs `action`; a db::Error or other exception it throws is shown in the error
// box headed `heading`, except a refused write (db::Refusal), shown by
// showRefusal. Returns whether the action ran to its end.
bool guarded(const QString& heading, const std::function<void()>& action);

// A program's start: runs `start`. When it throws (a database file missing,
// damaged or made by another version), one message says "<program> cannot
// start." and, on the next line, what is wrong, titled with the program's
// name; returns false, and the program ends without a window.
bool runStartUp(const QString& program, const std::function<void()>& start);

// Records every message shown while it lives and answers questions from a
// queue (Yes when the queue is empty). For tests.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    void answerNext(Answer a) { answers_.push_back(a); }
    const std::vector<Message>& messages() const { return messages_; }
    QStringList texts() const;
    void clear() { messages_.clear(); }
    // Drops the answers queued and not yet given.
    void clearAnswers() { answers_.clear(); }
    const Message& last() const { return messages_.back(); }

private:
    std::vector<Message> messages_;
    std::vector<Answer> answers_;
};

} // namespace ui
