/*
 * Restricts text boxes to numbers, lets a combo box be frozen against user input, and sends Enter
 * on a form to a default button. It works mostly through event filters that see a key before the
 * widget does: returning true swallows the key, returning false lets it go on. For numbers, a
 * filter explains a refusal while a validator on the same box holds the same rule. For Enter, one
 * filter per form listens on its widgets and looks up a second object holding the current default
 * button. The filters are children of the widget they serve and are destroyed with it.
 */
#include "ui/widgets.h"

#include "ui/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTextEdit>
#include <optional>

namespace ui {

namespace {
// Answers Acceptable or Invalid, with no Intermediate state, so unfinished input has to pass: an
// empty box is accepted, and so are "." and "5." when decimals are allowed.
class NumberValidator : public QValidator {
public:
    NumberValidator(bool decimal, QObject* parent) : QValidator(parent), decimal_(decimal) {}
    State validate(QString& input, int&) const override
    {
        static const QRegularExpression dec("^[0-9]*\\.?[0-9]*$");
        static const QRegularExpression whole("^[0-9]*$");
        return (decimal_ ? dec : whole).match(input).hasMatch() ? Acceptable : Invalid;
    }

private:
    bool decimal_;
};
} // namespace

NumericFilter::NumericFilter(QLineEdit* box, const QString& message, const QString& title, bool allowDecimal)
    : QObject(box), box_(box), message_(message), title_(title), allowDecimal_(allowDecimal)
{
    box->installEventFilter(this);
    box->setValidator(new NumberValidator(allowDecimal, box));
}

bool NumericFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_ || event->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->matches(QKeySequence::Paste)) {
        // Pasted text is checked as typed text is: a paste that would not
        // leave a number in the box is refused with the same message.
        QString after = box_->text();
        const QString pasted = QGuiApplication::clipboard()->text();
        // The text is built as the paste would leave it, selection replaced: with "5" selected in
        // "1.5", pasting "2.3" gives "1.2.3", which is refused for its second point.
        if (box_->hasSelectedText())
            after.replace(box_->selectionStart(), box_->selectedText().size(), pasted);
        else
            after.insert(box_->cursorPosition(), pasted);
        int pos = 0;
        if (box_->validator() && box_->validator()->validate(after, pos) != QValidator::Acceptable) {
            refuse();
            return true;
        }
        return false;
    }
    if (k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Cut) ||
        k->matches(QKeySequence::SelectAll) || k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo))
        return false;
    const QString t = k->text();
    // Arrows and function keys carry no text, and Ctrl or Alt combinations are commands, so
    // neither counts as typing.
    if (t.isEmpty() || k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const QChar c = t.at(0);
    if (c.unicode() < 32 || c.unicode() == 127) return false;   // Backspace, Tab, Enter, Escape
    // isDigit() also accepts digits of other scripts; the limit of 128 narrows it to 0-9, matching
    // the validator.
    if (c.isDigit() && c.unicode() < 128) return false;
    if (allowDecimal_ && c == '.') {
        QString rest = box_->text();
        // Typing replaces the selection, so a point inside it does not count: with all of "1.5"
        // selected "." passes, with nothing selected it is refused.
        if (box_->hasSelectedText()) rest.remove(box_->selectionStart(), box_->selectedText().size());
        if (!rest.contains('.')) return false;
    }
    refuse();
    return true;
}

void NumericFilter::refuse() const
{
    if (message_.isEmpty())
        QApplication::beep();
    else
        Messages::show(message_, title_);
}

NumericFilter* acceptNumbersOnly(QLineEdit* box, const QString& message, const QString& title, bool allowDecimal)
{
    return new NumericFilter(box, message, title, allowDecimal);
}

LockableCombo::LockableCombo(QWidget* parent) : QComboBox(parent)
{
    // Must come before setCompleter(): this call creates the line edit, along with a default
    // completer that is then removed.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);   // the text stays as typed: "10" must not become "10-A"
}

void LockableCombo::setLocked(bool locked)
{
    locked_ = locked;
    if (lineEdit()) lineEdit()->setReadOnly(locked);
}

void LockableCombo::showPopup()
{
    if (!locked_) QComboBox::showPopup();
}

void LockableCombo::keyPressEvent(QKeyEvent* e)
{
    // Typing and the arrow keys could change the value, so they stop here, accepted so that they
    // do not travel on to the parent. Tab and Enter pass, keeping focus movement and the form's
    // default button working.
    if (locked_ && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab && e->key() != Qt::Key_Return &&
        e->key() != Qt::Key_Enter) {
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void LockableCombo::wheelEvent(QWheelEvent* e)
{
    if (locked_) return;
    QComboBox::wheelEvent(e);
}

namespace {
// The filter classes have no meta-object of their own, so they are found by these object names
// among the form's direct children.
const char* const kDefaultName = "ui-default-button";
const char* const kChildName = "ui-enter-filter";

class DefaultButtonFilter : public QObject {
public:
    DefaultButtonFilter(QWidget* form, QPushButton* button) : QObject(form), button_(button)
    {
        setObjectName(kDefaultName);
    }
    QPointer<QPushButton> button_;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        // With the button destroyed, hidden or disabled, Enter is not consumed and takes its usual
        // course.
        if (!button_ || !button_->isVisible() || !button_->isEnabled()) return false;
        button_->click();
        return true;
    }
};

// The form receives Enter only when the focused child did not consume it, so
// each child passes it on through this filter.
class ChildEnterFilter : public QObject {
public:
    ChildEnterFilter(QWidget* form) : QObject(form), form_(form) { setObjectName(kChildName); }
    QWidget* form_;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        // Enter on a focused button presses that button, not the default;
        // inside a grid, Enter belongs to the cell editor; in a text of
        // several lines it starts a new line.
        if (auto* b = qobject_cast<QAbstractButton*>(watched)) {
            // Swallowed, so that Enter on a disabled button does not fall through to the default
            // one.
            if (!b->isEnabled()) return true;
            b->click();
            return true;
        }
        for (QObject* o = watched; o && o != form_; o = o->parent())
            if (qobject_cast<QAbstractItemView*>(o) || qobject_cast<QPlainTextEdit*>(o) || qobject_cast<QTextEdit*>(o))
                return false;
        // Looked up at each press, so a default button replaced or removed later takes effect
        // without reinstalling this filter.
        auto* f = dynamic_cast<DefaultButtonFilter*>(
            form_->findChild<QObject*>(kDefaultName, Qt::FindDirectChildrenOnly));
        if (!f) return false;
        return f->eventFilter(form_, e);
    }
};
} // namespace

// Replaces the form's default button; null removes it, while a filter already installed stays and
// still lets Enter press a focused button. Calling again is harmless, since Qt does not install
// the same filter twice on a widget, and is needed to cover widgets added since the last call.
void setDefaultButton(QWidget* form, QPushButton* button)
{
    for (QObject* f : form->findChildren<QObject*>(kDefaultName, Qt::FindDirectChildrenOnly)) delete f;
    auto* child = dynamic_cast<ChildEnterFilter*>(form->findChild<QObject*>(kChildName, Qt::FindDirectChildrenOnly));
    if (!button) return;
    new DefaultButtonFilter(form, button);
    if (!child) {
        child = new ChildEnterFilter(form);
        form->installEventFilter(child);
    }
    // Install on every current child so Enter in a text box reaches the button
    // (a line edit would otherwise swallow it silently).
    for (QWidget* w : form->findChildren<QWidget*>()) w->installEventFilter(child);
}

} // namespace ui
