/*
 * Drives program screens as a user would: it types into their inputs, closes windows or makes
 * moves, and compares the stored data and the messages shown with what was typed. typable() finds
 * the inputs, typeInto() enters a text and returns what the input then shows, and snapshot(),
 * changes() and holds() tell whether that text reached a table. The checks share one message
 * recorder, so answers are queued before the step that may ask, and messages are cleared before a
 * step whose messages are judged. A close or a move can delete the window, so windows are held in
 * QPointer and tested before they are used again.
 */
#include "typed_input.h"

#include "db/data_control.h"
#include "db/table_model.h"
#include "docs/handover.h"
#include "refused_commits.h"
#include "ui/typed_work.h"
#include "ui/widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace typed_input {

namespace {

// The walk starts at the parent, so a grid standing directly on the screen is not inside itself.
// It catches the line edit within an editable combo box or a spin box, and an open cell editor:
// those are reached through their owner and would otherwise be counted as inputs of their own.
bool insideGridOrList(QWidget* w, QWidget* screen)
{
    for (QWidget* p = w->parentWidget(); p && p != screen; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView*>(p) || qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p))
            return true;
    return false;
}

// The first editable cell of a grid's current row (its first row when none is current).
QModelIndex editableCell(QAbstractItemView* view)
{
    QAbstractItemModel* model = view->model();
    // An empty grid gives an invalid index, which typable() reads as nothing to type into.
    if (!model || model->rowCount() == 0) return {};
    const int row = view->currentIndex().isValid() ? view->currentIndex().row() : 0;
    // The search begins at column 0 whatever the current column is. Other rows are not tried, so a
    // current row without an editable cell gives an invalid index.
    for (int c = 0; c < model->columnCount(); ++c) {
        const QModelIndex at = model->index(row, c);
        if (model->flags(at) & Qt::ItemIsEditable) return at;
    }
    return {};
}

// Cell editors are children of the viewport, not of the view. A closed editor can linger there
// hidden until its deferred deletion runs, hence the test for visibility. Only line edits count: a
// cell edited by another kind of widget gives nullptr.
QLineEdit* openEditor(QAbstractItemView* view)
{
    for (QLineEdit* e : view->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}

// The value to type where `now` is shown.
QString digitOtherThan(const QString& now) { return now.trimmed() == "7" ? "8" : "7"; }

// Replaces the text of a box with `text`, key by key.
void typeKeys(QWidget* box, const QString& text)
{
    // Keys go in with the old text selected, so the first one replaces it. With \"Ann\" in the box
    // and \"7\" typed, the box ends at \"7\" and not \"Ann7\". An empty `text` sends no key and
    // leaves the old text standing.
    box->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->selectAll();
    else if (auto* rich = qobject_cast<QTextEdit*>(box))
        rich->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
        spin->selectAll();
    QTest::keyClicks(box, text);
}

// An invalid index has no data and gives an empty string, so a grid without a current cell reads
// as empty.
QString cellText(const QModelIndex& at) { return at.data(Qt::DisplayRole).toString(); }

// The texts of the messages shown, one after the other.
std::string said(const ui::MessageRecorder& messages) { return messages.texts().join(" / ").toStdString(); }

// The checks compare this text for equality, so it has to follow the wording of the screens to the
// letter. The caption is what ui::screenName() returns for the window.
QString question(const QString& caption) { return caption + ": the changes were not saved. Close and discard them?"; }

// The store's failure, then the question `asked` last, once: every message
// before it tells (an OK box), none of them a success.
void failedThenAsked(const std::string& what, const std::vector<ui::Message>& about, const QString& asked,
                     const ui::MessageRecorder& messages)
{
    // The assertion also protects the calls of back() below. It leaves this helper only: the
    // caller goes on with its own checks after it fails.
    ASSERT_GE(about.size(), 2u) << what << ": not the failure, then the question: " << said(messages);
    EXPECT_EQ(about.back().text.toStdString(), asked.toStdString()) << what << ": " << said(messages);
    EXPECT_EQ(about.back().buttons, ui::Buttons::YesNo) << what;
    EXPECT_EQ(about.back().defaultAnswer, ui::Answer::No) << what;
    // Written as i + 1 < size so that the last message, the question, is left out without
    // subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < about.size(); ++i) {
        EXPECT_EQ(about[i].buttons, ui::Buttons::Ok) << what << ": asked " << about[i].text.toStdString();
        EXPECT_FALSE(tellsSuccess(about[i])) << what << ": " << said(messages);
    }
}

} // namespace

// Looks at the caption, not the object name, with the shortcut mark taken out: \"&Save\" and
// \"Save as\" match, while \"Saved\" does not because of the word boundary. A hidden or disabled
// button is passed over, so nullptr means that no Save can be clicked now. With several matches
// the first child found wins.
QAbstractButton* saveButton(QWidget* screen)
{
    static const QRegularExpression save(QStringLiteral("^save\\b"), QRegularExpression::CaseInsensitiveOption);
    for (QAbstractButton* b : screen->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && save.match(b->text().remove('&').trimmed()).hasMatch()) return b;
    return nullptr;
}

// Text and title are both searched, ignoring case and for a part of a word, so \"Successfully
// saved\" and \"Congratulations\" count.
bool tellsSuccess(const ui::Message& m)
{
    for (const QString& t : {m.text, m.title})
        if (t.contains("success", Qt::CaseInsensitive) || t.contains("Congratulation", Qt::CaseInsensitive))
            return true;
    return false;
}

// Returns the inputs a user could type into right now, in the order findChildren() gives them.
// checkEveryInput() relies on that order: it opens the screen anew for each input and picks it by
// its position in this list. Names in `notTypedWork` are object names to leave out, such as a box
// whose text is not meant to be stored.
QList<QWidget*> typable(QWidget* screen, const QStringList& notTypedWork)
{
    QList<QWidget*> out;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || notTypedWork.contains(w->objectName())) continue;
        // A control pushed out of the window's visible part (a panel beyond
        // its width) cannot be typed into.
        if (!screen->rect().intersects(QRect(w->mapTo(screen, QPoint(0, 0)), w->size()))) continue;
        // Parts of a grid, combo box or spin box are dropped here, and the owner is judged by its
        // own type below.
        if (insideGridOrList(w, screen)) continue;
        // The lockable combo box is tested ahead of the plain one, so that its lock counts before
        // the branch that accepts any combo box. A line edit with a hidden echo, such as a
        // password box, is not taken. Header views are item views too and are refused by name; a
        // grid needs both edit triggers and an editable cell in its current or first row.
        bool takesText = false;
        if (auto* box = qobject_cast<QLineEdit*>(w))
            takesText = !box->isReadOnly() && box->echoMode() == QLineEdit::Normal;
        else if (auto* list = qobject_cast<ui::LockableCombo*>(w))
            takesText = !list->isLocked();
        else if (qobject_cast<QComboBox*>(w))
            takesText = true;
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            takesText = !plain->isReadOnly();
        else if (auto* rich = qobject_cast<QTextEdit*>(w))
            takesText = !rich->isReadOnly();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            takesText = !spin->isReadOnly();
        else if (auto* view = qobject_cast<QAbstractItemView*>(w))
            takesText = !qobject_cast<QHeaderView*>(w) && view->editTriggers() != QAbstractItemView::NoEditTriggers &&
                        editableCell(view).isValid();
        if (takesText) out << w;
    }
    return out;
}

// Picks a value that differs from the one shown, since typing the same value again would leave no
// change to look for. The overload below does the typing and returns what the input shows
// afterwards.
QString typeInto(QWidget* input)
{
    if (auto* list = qobject_cast<QComboBox*>(input)) {
        int other = -1;
        // Takes the first entry that is neither empty nor current: with \"\", \"A\", \"B\" and
        // \"A\" current, that is \"B\". The test of `other` in the loop condition ends the search
        // there.
        for (int i = 0; i < list->count() && other < 0; ++i)
            if (!list->itemText(i).isEmpty() && list->itemText(i) != list->currentText()) other = i;
        // A fixed list with no other entry cannot be changed; it is left alone and its present
        // text returned.
        if (other < 0 && !list->isEditable()) return shown(input);
        return typeInto(input, other >= 0 ? list->itemText(other) : digitOtherThan(list->currentText()));
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(input)) {
        // The current cell is set before the text is chosen, so the digit is made to differ from
        // the very cell that will be edited. The overload keeps a current cell that is editable.
        const QModelIndex cell = editableCell(view);
        view->setFocus();
        view->setCurrentIndex(cell);
        return typeInto(input, digitOtherThan(cellText(cell)));
    }
    return typeInto(input, digitOtherThan(shown(input)));
}

// Returns what the input shows after the keys, not `text` itself: a validator, a mask or a length
// limit may have dropped or changed some of it. Callers keep the returned value and look for that
// one in the window and in the tables.
QString typeInto(QWidget* input, const QString& text)
{
    auto* list = qobject_cast<QComboBox*>(input);
    // Setting the index in code does not emit activated(), which Qt keeps for a choice made by the
    // user, so it is emitted by hand for the slots that listen to it. A text that is not in the
    // list gives index -1, which leaves nothing selected.
    if (list && !list->isEditable()) {
        const int i = list->findText(text);
        list->setFocus();
        list->setCurrentIndex(i);
        emit list->activated(i);
    } else if (list) {
        typeKeys(list->lineEdit(), text);
    } else if (auto* view = qobject_cast<QAbstractItemView*>(input)) {
        // A current cell that can be edited is kept, which lets typeAll() choose the column
        // beforehand. Otherwise the first editable cell of the row is used.
        QModelIndex cell = view->currentIndex();
        if (!cell.isValid() || !(view->model()->flags(cell) & Qt::ItemIsEditable)) {
            cell = editableCell(view);
            view->setCurrentIndex(cell);
        }
        view->setFocus();
        view->edit(cell);
        // No Enter or Tab follows the keys, so the editor is still open on return and the text is
        // not yet in the model. This is the state the checks want: work typed but not committed
        // when the window closes or the move is made.
        QLineEdit* editor = openEditor(view);
        // This marker is returned in place of a typed text and so turns up in the failure messages
        // of the caller.
        if (!editor) return "<no editor>";
        typeKeys(editor, text);
    } else {
        typeKeys(input, text);
    }
    return shown(input);
}

// Reads an input the same way before and after a step, so the results can be compared as text. An
// input of a type not handled here gives a null string.
QString shown(QWidget* input)
{
    if (auto* box = qobject_cast<QLineEdit*>(input)) return box->text();
    if (auto* list = qobject_cast<QComboBox*>(input)) return list->currentText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(input)) return rich->toPlainText();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(input)) return spin->text();
    if (auto* view = qobject_cast<QAbstractItemView*>(input)) {
        // An open editor comes before the cell: until it is committed, the model still returns the
        // old value.
        if (QLineEdit* editor = openEditor(view)) return editor->text();
        return cellText(view->currentIndex());
    }
    return {};
}

// Captions are compared exactly, and with two equal ones the leftmost column is returned; -1 means
// there is none. The grid needs a model, as it is used without a test.
int columnOf(QAbstractItemView* grid, const QString& caption)
{
    QAbstractItemModel* m = grid->model();
    for (int col = 0; col < m->columnCount(); ++col)
        if (m->headerData(col, Qt::Horizontal).toString() == caption) return col;
    return -1;
}

// Gives for example \"edtName (QLineEdit)\". The class comes from the meta-object, so a subclass
// declared without Q_OBJECT appears under the name of its base.
QString describe(QWidget* input)
{
    return input->objectName() + " (" + input->metaObject()->className() + ")";
}

// True only when the close was accepted and the screen was really destroyed; a screen that is
// merely hidden counts as not closed. After a true result `screen` and its children must not be
// touched.
bool closeWindow(QWidget* screen)
{
    QPointer<QWidget> guard(screen);
    // In an MDI area the frame around the screen is what a user closes. Without such a frame the
    // screen is closed itself.
    auto* window = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
    const bool closed = window ? window->close() : screen->close();
    // Windows deleted on close go through deleteLater(), which otherwise waits for the event loop.
    // Running the pending deletions here makes `guard` null at once, and also removes other
    // objects waiting for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closed && !guard;
}

// Puts every cell of the database under the key \"table/rowid/column\": the name in row 3 of table
// t stands under \"t/3/name\". Tables of SQLite's own are left out. A table without rows adds no
// key, and the tables are expected to have a rowid.
Snapshot snapshot(const db::Database& database)
{
    Snapshot out;
    QStringList tables;
    QSqlQuery names = database.exec("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    while (names.next()) tables << names.value(0).toString();
    for (const QString& table : tables) {
        // The rowid is selected first, so value 0 builds the key and the columns of the table
        // start at 1.
        QSqlQuery rows = database.exec("SELECT rowid AS \"rowid\", * FROM " + db::quoteIdent(table));
        while (rows.next()) {
            const QSqlRecord r = rows.record();
            const QString key = table + "/" + rows.value(0).toString() + "/";
            for (int c = 1; c < r.count(); ++c) out.insert(key + r.fieldName(c), rows.value(c));
        }
    }
    return out;
}

// Lists each difference as one line. A cell that went from \"Ann\" to \"7\" gives \"t/3/name=7\",
// a cell of a deleted row gives \"t/3/name removed\". A new row gives a line for each of its
// columns, the null ones included.
QStringList changes(const Snapshot& before, const Snapshot& after)
{
    QStringList out;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const auto was = before.constFind(it.key());
        // Values are compared as text, so the number 5 and the text \"5\" are no change. Null and
        // the empty string both read as empty text, so they are told apart separately: going from
        // null to \"\" gives \"t/3/name=\".
        if (was == before.cend() || was->toString() != it->toString() || was->isNull() != it->isNull())
            out << it.key() + "=" + it->toString();
    }
    // Keys that are gone can only be found from the older side. Their lines have no '=' after the
    // key, which is how holds() passes over them.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key())) out << it.key() + " removed";
    return out;
}

// Tells whether some changed cell now has the typed value as its whole value: \"t/3/mark=17\" does
// not hold \"7\". Case is ignored, and two numbers are compared by value, so a typed \"07\" is
// found in \"t/3/mark=7\". An empty `typed` matches a cell that became empty or null.
bool holds(const QStringList& changes, const QString& typed)
{
    bool typedIsNumber = false;
    const double typedNumber = typed.toDouble(&typedIsNumber);
    for (const QString& c : changes) {
        const int eq = c.indexOf('=');
        if (eq < 0) continue;
        const QString value = c.mid(eq + 1);
        if (value.compare(typed, Qt::CaseInsensitive) == 0) return true;
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        if (typedIsNumber && isNumber && number == typedNumber) return true;
    }
    return false;
}

// GoogleTest picks this up for a failing parameter and prints the name instead of the bytes of the
// struct.
void PrintTo(const Screen& s, std::ostream* os) { *os << rowName(s); }

// Only letters and digits of the state are added, since GoogleTest rejects spaces and punctuation
// in parameter names: a state \"new row (2)\" adds \"newrow2\". The screen's name is taken as it
// is.
std::string rowName(const Screen& s)
{
    QString out = s.name;
    for (const QChar c : s.state)
        if (c.isLetterOrNumber()) out += c;
    return out.toStdString();
}

namespace {

// What every database of `databases` holds now.
std::vector<Snapshot> snapshots(const std::vector<const db::Database*>& databases)
{
    // The result keeps the order of `databases`; changesSince() pairs old and new snapshots by
    // that position.
    std::vector<Snapshot> out;
    for (const db::Database* d : databases) out.push_back(snapshot(*d));
    return out;
}

// The cells of `databases` changed since `before` was taken.
QStringList changesSince(const std::vector<const db::Database*>& databases, const std::vector<Snapshot>& before)
{
    QStringList out;
    const std::vector<Snapshot> now = snapshots(databases);
    // `before` must come from the same list of databases in the same order. The lines do not say
    // which database they belong to.
    for (size_t i = 0; i < now.size(); ++i) out << changes(before[i], now[i]);
    return out;
}

} // namespace

// Tries the inputs one at a time, each in a freshly opened window, so that a change found in the
// tables can only come from the one input typed into. A first opening counts the inputs. Where
// closing stores, a last round types into the first input while commits are refused and then lets
// them through.
void checkEveryInput(ui::ScreenHost& host, const Screen& row, const std::vector<const db::Database*>& databases,
                     ui::MessageRecorder& messages)
{
    const auto stored = [&] { return snapshots(databases); };
    const auto changed = [&](const std::vector<Snapshot>& before) { return changesSince(databases, before); };
    const auto open = [&]() -> QWidget* {
        QWidget* w = host.open(row.name);
        // Bringing the screen into its state may show messages of its own. They are cleared along
        // with leftover answers, so the checks see only what comes after.
        if (w && row.reach) row.reach(w);
        messages.clear();
        messages.clearAnswers();
        return w;
    };
    // Closes what is left open, discarding what it holds.
    const auto closeDiscarding = [&](QWidget* w) {
        // Used on windows a failed check may have left open. One Yes is queued for the question
        // about unsaved work, and whatever is not used is removed so that it cannot answer a
        // question of the next try.
        QPointer<QWidget> guard(w);
        messages.clearAnswers();
        messages.answerNext(ui::Answer::Yes);
        if (guard) closeWindow(w);
        messages.clearAnswers();
    };

    QWidget* first = open();
    if (!first) {
        ADD_FAILURE() << "screen " << row.name.toStdString() << " does not open";
        return;
    }
    const int count = typable(first, row.notTypedWork).size();
    EXPECT_GT(count, 0) << row.name.toStdString() << " " << row.state.toStdString() << ": nothing to type into";
    closeDiscarding(first);

    for (int i = 0; i < count; ++i) {
        QWidget* w = open();
        ASSERT_NE(w, nullptr);
        const QList<QWidget*> inputs = typable(w, row.notTypedWork);
        // Position `i` stands for the same input only while the list has the same length at each
        // opening; a shorter list would also put the index out of range.
        ASSERT_EQ(inputs.size(), count);
        QWidget* input = inputs[i];
        const std::string what = describe(input).toStdString();
        const QString caption = ui::screenName(w);
        QPointer<QWidget> guard(w);
        // Taken once the screen is in its state, so anything stored on the way there is not
        // counted as a change.
        const std::vector<Snapshot> before = stored();

        const QString typed = typeInto(input);
        EXPECT_EQ(said(messages), "") << what << ": typing " << typed.toStdString() << " was refused";
        messages.clear();
        // No is queued for both kinds of screen. One that asks must stay open because of it; one
        // that stores must not ask at all, and if it did, the No would keep it open and fail the
        // check of `closed`.
        messages.answerNext(ui::Answer::No);
        const bool closed = closeWindow(w);
        const QStringList afterClose = changed(before);
        if (row.closing == Closing::Stores) {
            // Its Save may say that it saved; it asks nothing.
            EXPECT_TRUE(closed) << what << ": " << said(messages);
            for (const ui::Message& m : messages.messages())
                EXPECT_EQ(m.buttons, ui::Buttons::Ok) << what << ": asked " << m.text.toStdString();
            EXPECT_TRUE(holds(afterClose, typed))
                << what << ": typed " << typed.toStdString() << ", stored: " << afterClose.join(", ").toStdString();
        } else {
            // The whole dialogue is compared as one string, joined with the same \" / \" as in
            // said(). A message too many, one absent or a wrong order therefore fails in a single
            // comparison.
            const std::string asked = (row.saidFirst + QStringList{question(caption)}).join(" / ").toStdString();
            EXPECT_FALSE(closed) << what << ": closed without a question, the typed " << typed.toStdString()
                                 << " lost";
            EXPECT_EQ(said(messages), asked) << what;
            if (!messages.messages().empty()) {
                EXPECT_EQ(messages.last().buttons, ui::Buttons::YesNo) << what;
                EXPECT_EQ(messages.last().defaultAnswer, ui::Answer::No) << what;
            }
            // `input` belongs to the window, so it is read only while the window is alive; the
            // expectation above does not stop the test when it fails.
            if (guard) {
                EXPECT_EQ(host.find(row.name), w) << what;
                EXPECT_EQ(shown(input), typed) << what << ": No kept the window but not what was typed";
            }
            EXPECT_EQ(afterClose.join(", ").toStdString(), "") << what << ": closing stores nothing";
            // The typed work is still there after No, so the second close has to bring the same
            // dialogue again, this time answered Yes.
            messages.clear();
            messages.clearAnswers();
            messages.answerNext(ui::Answer::Yes);
            if (guard) {
                EXPECT_TRUE(closeWindow(w)) << what << ": Yes did not close it";
            }
            EXPECT_EQ(said(messages), asked) << what;
            // Compared with the state before typing, so a cell written by either of the two closes
            // shows up here.
            EXPECT_EQ(changed(before).join(", ").toStdString(), "") << what << ": Yes discards";
        }
        // A window still open after a failed check is closed here, so the next input starts with
        // the screen not open.
        if (guard) closeDiscarding(w);
        EXPECT_EQ(host.find(row.name), nullptr) << what;
        messages.clear();
    }

    // A store whose commit the file refuses keeps what was typed, as typed
    // work still to be stored.
    if (row.closing != Closing::Stores || count == 0) return;
    QWidget* w = open();
    ASSERT_NE(w, nullptr);
    // value(0) gives nullptr on an empty list, where an index would be out of range.
    QWidget* input = typable(w, row.notTypedWork).value(0);
    ASSERT_NE(input, nullptr);
    const std::string what = describe(input).toStdString() + " with the commit refused";
    const QString caption = ui::screenName(w);
    QPointer<QWidget> guard(w);
    const std::vector<Snapshot> before = stored();
    const QString typed = typeInto(input);
    messages.clear();
    {
        // The refusal is limited to this block, so the close after it runs with commits accepted.
        // Without the assertion, a refusal that was not in force would make the checks below judge
        // an ordinary close.
        testing_support::RefusedCommits refused(databases);
        ASSERT_TRUE(refused.active(databases.size()));
        messages.answerNext(ui::Answer::No);
        EXPECT_FALSE(closeWindow(w)) << what << ": closed, the typed " << typed.toStdString() << " lost";
        failedThenAsked(what, messages.messages(), question(caption), messages);
        // A close stopped before it reached the commit would also fail to close; the count of
        // refused commits rules that out.
        EXPECT_GT(refused.refused(), 0) << what << ": no commit was tried";
        // The window is needed for the rest of the function, both to read `input` and to be closed
        // again, so its loss ends the check.
        ASSERT_TRUE(guard) << what;
        EXPECT_EQ(shown(input), typed) << what << ": No kept the window but not what was typed";
        EXPECT_EQ(changed(before).join(", ").toStdString(), "") << what;
    }
    // The file takes commits again: closing stores what was typed.
    messages.clear();
    messages.clearAnswers();
    // No question should come any more. Should one come, the No keeps the window open and the
    // expectation below fails.
    messages.answerNext(ui::Answer::No);
    EXPECT_TRUE(closeWindow(w)) << what << ", the commit taken again: " << said(messages);
    for (const ui::Message& m : messages.messages())
        EXPECT_EQ(m.buttons, ui::Buttons::Ok) << what << ": asked " << m.text.toStdString();
    // `before` still dates from before the typing, so this covers the refused close and the
    // accepted one together.
    const QStringList now = changed(before);
    EXPECT_TRUE(holds(now, typed)) << what << ": typed " << typed.toStdString()
                                   << ", stored: " << now.join(", ").toStdString();
    if (guard) closeDiscarding(w);
    messages.clear();
}

// Runs the screen twice. The first round types and closes, to learn which cells receive the typed
// value. The second types again, changes those cells directly in the database, and then expects
// the close to be refused, the window to show the row as now stored, and the next close to go
// through silently.
void checkChangedRowOnClose(ui::ScreenHost& host, const Screen& row, const db::Database& database,
                            ui::MessageRecorder& messages, const QString& input)
{
    // The input named `input`, else the first typable one.
    const auto target = [&](QWidget* w) -> QWidget* {
        // The input is looked up again at each use instead of being kept, and gives nullptr when
        // none has the name.
        for (QWidget* i : typable(w, row.notTypedWork))
            if (input.isEmpty() || i->objectName() == input) return i;
        return nullptr;
    };
    const auto typeIntoFirst = [&]() -> QPointer<QWidget> {
        QWidget* w = host.open(row.name);
        if (!w) return nullptr;
        if (row.reach) row.reach(w);
        QWidget* into = target(w);
        if (!into) return nullptr;
        typeInto(into);
        messages.clear();
        messages.clearAnswers();
        // Returned as a QPointer, which turns null by itself when the close deletes the window.
        return w;
    };
    QPointer<QWidget> w = typeIntoFirst();
    ASSERT_TRUE(w) << row.name.toStdString();
    // Taken after the typing but before the close, so the difference shows what the close stored.
    const Snapshot before = snapshot(database);
    const QString typed = shown(target(w));
    EXPECT_TRUE(closeWindow(w));
    // The cells the typed value went to (a screen may store it in the
    // student's row of several tables).
    QStringList cells;
    // Each change is tested alone to see which cells hold the value. The part before the first '='
    // is its key: \"t/3/name=7\" leaves \"t/3/name\".
    for (const QString& c : changes(before, snapshot(database)))
        if (holds({c}, typed)) cells << c.section('=', 0, 0);
    ASSERT_FALSE(cells.isEmpty()) << row.name.toStdString() << ": " << typed.toStdString() << " not stored";

    w = typeIntoFirst();
    ASSERT_TRUE(w);
    // Differs from the \"7\" and \"8\" that typeInto() chooses for text and cells: the first round
    // stores one of them and the second types the other. Finding \"5\" later therefore means
    // neither of the typed values is there.
    const QString other = "5";
    for (const QString& cell : cells) {
        // The key is taken apart again, so table and column names must not contain a slash.
        const QStringList at = cell.split('/');   // table, rowid, column
        database.exec("UPDATE " + db::quoteIdent(at[0]) + " SET " + db::quoteIdent(at[2]) + " = ? WHERE rowid = ?",
                      {other, at[1].toLongLong()});
    }
    messages.answerNext(ui::Answer::No);
    // The refusal stops the close: the window stays open on the row as
    // stored now, and nothing is asked.
    EXPECT_FALSE(closeWindow(w)) << said(messages);
    ASSERT_EQ(messages.messages().size(), 1u) << said(messages);
    // The user is to be told about the other window in words; the text \"Error No\" must not be
    // part of the message.
    EXPECT_TRUE(messages.last().text.contains("changed in another window")) << said(messages);
    EXPECT_FALSE(messages.last().text.contains("Error No")) << said(messages);
    ASSERT_TRUE(w);
    EXPECT_EQ(host.find(row.name), w.data());
    EXPECT_EQ(shown(target(w)), other) << describe(target(w)).toStdString() << ": not the row as stored";
    // The stored value has to be the one written from outside, which shows that the refused close
    // did not overwrite it.
    for (const QString& cell : cells)
        EXPECT_EQ(snapshot(database).value(cell).toString(), other) << cell.toStdString();
    // The next click closes it, with nothing left to store or ask about.
    messages.clear();
    EXPECT_TRUE(closeWindow(w)) << said(messages);
    EXPECT_EQ(said(messages), "");
    for (const QString& cell : cells)
        EXPECT_EQ(snapshot(database).value(cell).toString(), other) << cell.toStdString();
    messages.clearAnswers();
    if (w) {
        messages.answerNext(ui::Answer::Yes);
        closeWindow(w);
        messages.clearAnswers();
    }
}

// Describes in one line where the screen stands, so that equal texts before and after a step mean
// it did not move. Editable grids come first, then the data controls not covered by them, then the
// current cell of the grids once more with its column. Nothing typed is part of the text except as
// far as it changes counts, rows or rowids.
QString standing(QWidget* screen)
{
    QStringList out;
    // A grid's rows stand where its current cell is, whatever row its data
    // control was last moved to.
    QSet<const db::DataControl*> shownByGrids;
    for (QAbstractItemView* v : screen->findChildren<QAbstractItemView*>()) {
        auto* m = qobject_cast<db::DataControlModel*>(v->model());
        if (!m || qobject_cast<QHeaderView*>(v) || insideGridOrList(v, screen)) continue;
        // Where cells are typed into, storing a cell moves the data control
        // to the cell's row: the grid's current cell tells where it stands.
        if (v->editTriggers() != QAbstractItemView::NoEditTriggers) {
            shownByGrids << m->control();
            const int row = v->currentIndex().row();
            // A row of -1 (no current cell) or one past the last record has no rowid to read. Row
            // 2 of 5 records with rowid 17 gives \"grid:2 of 5#17\", rows being counted from zero;
            // without a rowid the part after '#' is left off.
            const bool onRow = row >= 0 && row < m->control()->recordCount() && m->control()->hasField("__rowid");
            out << v->objectName() + QString(":%1 of %2").arg(row).arg(m->control()->recordCount()) +
                       (onRow ? "#" + m->control()->fieldAt(row, "__rowid").toString() : QString());
        }
    }
    for (db::DataControl* c : screen->findChildren<db::DataControl*>()) {
        // The position of such a control may change when a cell is stored although the user has
        // not moved, which would look like a move.
        if (shownByGrids.contains(c)) continue;
        QString at = QString("%1/%2").arg(c->position()).arg(c->recordCount());
        // A rowid is asked for only on a real record of a control with a table. It tells apart two
        // rows that stand at the same position before and after a change of the list.
        if (!c->table().isEmpty() && !c->bof() && !c->eof()) at += "#" + QString::number(c->rowid());
        out << c->objectName() + ":" + at;
    }
    for (QAbstractItemView* v : screen->findChildren<QAbstractItemView*>()) {
        // A list's entries and a grid's headers are no row of the screen.
        if (qobject_cast<QHeaderView*>(v) || insideGridOrList(v, screen)) continue;
        // The column is included, so going to another cell of the same row counts as a move too.
        out << v->objectName() + QString(":%1,%2").arg(v->currentIndex().row()).arg(v->currentIndex().column());
    }
    return out.join(' ');
}

// Clicks the button by code. The assertions leave only this function, so a caller goes on even
// when the button was not there or could not be clicked.
void press(QWidget* screen, const QString& button)
{
    auto* b = screen->findChild<QAbstractButton*>(button);
    ASSERT_NE(b, nullptr) << button.toStdString();
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << button.toStdString() << " cannot be clicked";
    // click() does not move the focus as a mouse would. Setting it first makes the input being
    // typed in lose it, and with that finish its editing, before the button acts. A button that
    // takes no focus from a click leaves the input as it is.
    if (b->focusPolicy() & Qt::ClickFocus) b->setFocus(Qt::MouseFocusReason);
    b->click();
}

// The move's `button` stays empty, so checkEveryMove() judges it by whether standing() changed and
// not by the clicks. The names are captured by value because the move is run after this function
// has returned.
Move pressing(const QString& name, const QString& button)
{
    return {name, [button](QWidget* w) { press(w, button); }};
}

// Sends a real mouse click at the place where the button is seen, unlike press(). As `button` is
// set, checkEveryMove() counts its clicked() signals to know whether it acted, which also works
// for a button that leaves the screen on the same row.
Move clicking(const QString& button, const QStringList& says, bool overwrites)
{
    Move m{button, [button](QWidget* w) {
               auto* b = w->findChild<QAbstractButton*>(button);
               ASSERT_NE(b, nullptr) << button.toStdString();
               ASSERT_TRUE(b->isVisible() && b->isEnabled()) << button.toStdString() << " cannot be clicked";
               // Where the user sees it: the program's window made large
               // enough to show it, as a user would.
               const QPoint centre = b->rect().center();
               QWidget* top = b->window();
               // Something else, or nothing, is at the button's centre when it lies beyond the
               // window's edge or is covered. The window only grows, to 40 pixels past the
               // button's lower right corner: a corner at x = 900 in a window 800 wide makes it
               // 940 wide. Events are processed so the new layout is in force for the second test.
               if (top->childAt(b->mapTo(top, centre)) != b) {
                   const QPoint corner = b->mapTo(top, b->rect().bottomRight());
                   top->resize(std::max(top->width(), corner.x() + 40), std::max(top->height(), corner.y() + 40));
                   QCoreApplication::processEvents();
               }
               // A button still not on top here is hidden by another widget, and the click would
               // go to that one.
               ASSERT_EQ(top->childAt(b->mapTo(top, centre)), b)
                   << button.toStdString() << " is covered";
               QTest::mouseClick(b, Qt::LeftButton, {}, centre);
           }};
    m.button = button;
    m.says = says;
    m.overwrites = overwrites;
    return m;
}

// The search text is set by code and not by keys, so the line edit emits textChanged() but not
// textEdited(). Like pressing(), it gives a move without a `button`, judged by where the screen
// stands.
Move searching(const QString& name, const QString& box, const QString& text, const QString& button)
{
    return {name, [box, text, button](QWidget* w) {
                auto* b = w->findChild<QLineEdit*>(box);
                ASSERT_NE(b, nullptr) << box.toStdString();
                b->setText(text);
                press(w, button);
            }};
}

std::string rowName(const Moves& m) { return rowName(m.screen); }
void PrintTo(const Moves& m, std::ostream* os) { *os << rowName(m); }

namespace {

// An input typed into and what it showed then.
struct TypedIn {
    // A move may rebuild the screen or delete it; the pointer then turns null and the checks pass
    // over this entry.
    QPointer<QWidget> input;
    int column = -1;   // a grid's column, on its current row
    QString text;
    std::string what;
};

// Exact and leftmost match like columnOf(), but a grid without a model simply gives -1.
int columnCaptioned(QAbstractItemView* grid, const QString& caption)
{
    QAbstractItemModel* m = grid->model();
    for (int col = 0; m && col < m->columnCount(); ++col)
        if (m->headerData(col, Qt::Horizontal).toString() == caption) return col;
    return -1;
}

// Types each of `typing` into `screen` (the first typable input, where no
// input is named), "%1" in a text replaced by `number` ("%2" by `number` in
// two digits); returns what was
// typed where.
QList<TypedIn> typeAll(QWidget* screen, const Typing& typing, const QStringList& notTypedWork, int number)
{
    QList<TypedIn> out;
    // Without a list there is still one entry to type, with no name and no text: the first typable
    // input, and a value that typeInto() chooses itself.
    const Typing what = typing.isEmpty() ? Typing{{QString(), QString()}} : typing;
    for (const auto& [name, text] : what) {
        TypedIn t;
        // A name such as \"grid/Mark\" means the column captioned \"Mark\" of the object \"grid\".
        // Without a slash the whole name is the object name.
        const int slash = name.indexOf('/');
        if (name.isEmpty()) {
            const QList<QWidget*> inputs = typable(screen, notTypedWork);
            if (!inputs.isEmpty()) t.input = inputs.front();
        } else {
            t.input = screen->findChild<QWidget*>(slash < 0 ? name : name.left(slash));
        }
        // Reported and skipped, so the other entries are still typed and checked.
        if (!t.input) {
            ADD_FAILURE() << "no input " << name.toStdString() << " to type into";
            continue;
        }
        t.what = describe(t.input).toStdString();
        if (auto* grid = qobject_cast<QAbstractItemView*>(t.input.data()); grid && slash >= 0) {
            t.column = columnCaptioned(grid, name.mid(slash + 1));
            // With no current row the first one is used. Making the wanted cell current is what
            // directs typeInto() to this column; left to itself it could edit another one.
            const int row = std::max(0, grid->currentIndex().row());
            grid->setFocus();
            grid->setCurrentIndex(grid->model()->index(row, t.column));
            t.what += " " + name.mid(slash + 1).toStdString();
        }
        // With number 5, \"A%1\" becomes \"A5\" and \"%2\" becomes \"05\"; with 12 both forms give
        // 12. The number consists of digits only, so the first replacement cannot create a \"%2\"
        // for the second.
        t.text = text.isEmpty() ? typeInto(t.input)
                                : typeInto(t.input, QString(text)
                                                        .replace("%1", QString::number(number))
                                                        .replace("%2", QString::number(number).rightJustified(2, '0')));
        out << t;
    }
    return out;
}

// What the input typed into shows now: a grid's cell being typed in, or its
// cell of the current row.
QString shownNow(const TypedIn& t)
{
    auto* grid = qobject_cast<QAbstractItemView*>(t.input.data());
    // shown() fits plain inputs and a cell still being edited. Once the editor is closed it would
    // read the current cell, and the move may have changed the column, so the column typed into is
    // read from the model instead.
    if (!grid || t.column < 0 || openEditor(grid)) return shown(t.input);
    return grid->model()->index(grid->currentIndex().row(), t.column).data().toString();
}

// While it lives, every write to the tables of `databases` fails, as on a
// disk that refuses it.
class RefusedWrites {
public:
    explicit RefusedWrites(const std::vector<const db::Database*>& databases) : databases_(databases)
    {
        // Each table gets three triggers, named for example \"refused INSERT t\". RAISE(ABORT)
        // undoes the statement and makes it fail with the given text. A trigger fires once per
        // row, so an UPDATE or DELETE that meets no row still succeeds, and so does a commit.
        // Snapshots list tables only and do not see the triggers.
        for (const db::Database* d : databases_)
            for (const QString& t : tablesOf(*d))
                for (const char* op : {"INSERT", "UPDATE", "DELETE"})
                    d->exec(QString("CREATE TRIGGER \"refused %1 %2\" BEFORE %1 ON %3 BEGIN "
                                    "SELECT RAISE(ABORT, 'the disk refused the write'); END")
                                .arg(op, t, db::quoteIdent(t)));
    }
    // The triggers are part of the database and would outlast this object, so they are dropped by
    // the same names. IF EXISTS covers one that was never created.
    ~RefusedWrites()
    {
        for (const db::Database* d : databases_)
            for (const QString& t : tablesOf(*d))
                for (const char* op : {"INSERT", "UPDATE", "DELETE"})
                    d->exec(QString("DROP TRIGGER IF EXISTS \"refused %1 %2\"").arg(op, t));
    }

private:
    static QStringList tablesOf(const db::Database& d)
    {
        QStringList out;
        // The names are read to the end and the query is gone on return, so no SELECT is still
        // open when the callers create or drop triggers.
        QSqlQuery q = d.exec("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
        while (q.next()) out << q.value(0).toString();
        return out;
    }
    // Pointers only: the databases must outlive this object, whose destructor still uses them.
    std::vector<const db::Database*> databases_;
};

} // namespace

namespace {

// While it lives, the warnings of the grids about their cell editors (an
// editor closed twice, or committed after the view let it go) are recorded.
class ViewWarnings {
public:
    // Qt takes a plain function as message handler, so the lambda can capture nothing and finds
    // its object through active(). That allows one living object at a time. Recorded texts are
    // still passed on to the previous handler, which is null until the installation has returned,
    // hence the test.
    ViewWarnings()
    {
        active() = this;
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (ViewWarnings* w = active(); w && text.startsWith("QAbstractItemView::")) w->texts_ << text;
            if (ViewWarnings* w = active(); w && w->previous_) w->previous_(type, context, text);
        });
    }
    ~ViewWarnings()
    {
        // Puts back the handler found at construction, so a handler installed in between has to be
        // removed before this object goes.
        qInstallMessageHandler(previous_);
        active() = nullptr;
    }
    // The warnings since the last call.
    QStringList take() { return std::exchange(texts_, {}); }

private:
    // A static inside a function gives the captureless handler a place to find the current object;
    // it is null while there is none.
    static ViewWarnings*& active()
    {
        static ViewWarnings* w = nullptr;
        return w;
    }
    QtMessageHandler previous_ = nullptr;
    QStringList texts_;
};

// The push buttons `row`'s screen shows in its state, but those tried elsewhere.
std::vector<Move> everyButton(ui::ScreenHost& host, const Moves& row, ui::MessageRecorder& messages)
{
    std::vector<Move> out;
    QPointer<QWidget> w = host.open(row.screen.name);
    if (!w) return out;
    if (row.screen.reach) row.screen.reach(w);
    // Tool buttons and check boxes are not push buttons and stay out. A button with no entry in
    // `buttonSays` gets an empty list, so it is expected to act without a message.
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled() && !row.buttonsElsewhere.contains(b->objectName()))
            out.push_back(clicking(b->objectName(), row.buttonSays.value(b->objectName()),
                                   row.buttonsOverwriting.contains(b->objectName())));
    messages.clearAnswers();
    // Reaching the state may have left unsaved work, and Yes lets the window close over it.
    messages.answerNext(ui::Answer::Yes);
    if (w) closeWindow(w);
    messages.clearAnswers();
    messages.clear();
    EXPECT_FALSE(out.empty()) << rowName(row) << ": no button to click";
    return out;
}

} // namespace

// Returns the screen's name when it has a grid to type into but no row in `rows` tries its
// buttons, and an empty string otherwise, also when the screen does not open. `rows` is searched
// first, so a covered screen is never opened.
QString gridWithoutItsButtons(ui::ScreenHost& host, const Moves& row, const std::vector<Moves>& rows,
                              ui::MessageRecorder& messages)
{
    for (const Moves& m : rows)
        if (m.screen.name == row.screen.name && m.everyButton) return {};
    QPointer<QWidget> w = host.open(row.screen.name);
    if (!w) return {};
    if (row.screen.reach) row.screen.reach(w);
    bool grid = false;
    // typable() leaves out a grid without an editable cell, so such a grid does not count; the
    // state `reach` brings about decides.
    for (QWidget* input : typable(w, row.screen.notTypedWork))
        grid = grid || qobject_cast<QAbstractItemView*>(input);
    messages.clearAnswers();
    messages.answerNext(ui::Answer::Yes);
    if (w) closeWindow(w);
    messages.clearAnswers();
    messages.clear();
    return grid ? row.screen.name : QString();
}

// Runs each move in up to three tries, each with newly typed text: with work that can be stored,
// with an edit that is refused, and with commits that are refused. The last two are only for rows
// that store on moving and have `triesRefused` set. A try types, makes the move, checks messages,
// place, typed text and tables, and then expects the window to close without a word unless the
// typed work is meant to be still there.
void checkEveryMove(ui::ScreenHost& host, const Moves& row, const std::vector<const db::Database*>& databases,
                    ui::MessageRecorder& messages)
{
    const QString question = QStringLiteral("Discard the changes and go on?");
    const auto stored = [&] { return snapshots(databases); };
    const auto changed = [&](const std::vector<Snapshot>& before) { return changesSince(databases, before); };
    const auto text = [](const QStringList& l) { return l.join(", ").toStdString(); };
    // Each try types other texts than the one before, which it may have stored.
    int number = 0;
    // Documents a button hands over are recorded, not opened.
    docs::HandOverRecorder handed;
    ViewWarnings warnings;

    std::vector<Move> moves = row.moves;
    if (row.everyButton)
        for (Move& m : everyButton(host, row, messages)) moves.push_back(std::move(m));

    for (const Move& move : moves) {
        const bool isButton = !move.button.isEmpty();
        // Exactly the question, once, last, after the messages of Save's
        // refusal (none where the move asks before storing anything).
        const auto askedOnce = [&](const std::string& what, const std::vector<ui::Message>& about, bool saveSaidWhy) {
            // The question is counted over all messages, so it is also caught when it comes twice.
            // `about` is passed in apart from the recorder, because after a Yes the move's own
            // messages are cut off first.
            int asked = 0;
            for (const ui::Message& m : about) asked += m.text == question;
            EXPECT_EQ(asked, 1) << what << ": " << said(messages);
            ASSERT_FALSE(about.empty()) << what;
            EXPECT_EQ(about.back().text.toStdString(), question.toStdString()) << what << ": " << said(messages);
            EXPECT_EQ(about.back().buttons, ui::Buttons::YesNo) << what;
            EXPECT_EQ(about.back().defaultAnswer, ui::Answer::No) << what;
            if (saveSaidWhy)
                EXPECT_GE(about.size(), 2u) << what << ": Save's refusal said nothing: " << said(messages);
            else
                EXPECT_EQ(about.size(), 1u) << what << ": " << said(messages);
            for (size_t i = 0; i + 1 < about.size(); ++i)
                EXPECT_EQ(about[i].buttons, ui::Buttons::Ok) << what << ": asked " << about[i].text.toStdString();
        };
        const auto queueAnswers = [&](ui::Answer toQuestion) {
            messages.clear();
            messages.clearAnswers();
            messages.answerNext(toQuestion);
        };
        // What the move said itself, after the question where it came.
        const auto saidItself = [&](const std::vector<ui::Message>& all) {
            QStringList out;
            // Everything after the last question belongs to the move: from \"refused\", the
            // question and \"added\" only \"added\" is returned. Without a question `from` stays 0
            // and all messages are returned.
            size_t from = 0;
            for (size_t i = 0; i < all.size(); ++i)
                if (all[i].text == question) from = i + 1;
            for (size_t i = from; i < all.size(); ++i) out << all[i].text;
            return out;
        };

        // The typed work Save accepts, then (where the move stores) an edit it refuses.
        for (const bool refusing : {false, true}) {
            // The refused try makes sense only where the move would store.
            if (refusing && (row.moving != Moving::Stores || !row.triesRefused)) continue;
            ++number;
            const std::string what = rowName(row) + " " + move.name.toStdString() +
                                     (refusing ? " with an edit refused" : " with typed work");
            QPointer<QWidget> w = host.open(row.screen.name);
            if (!w) {
                ADD_FAILURE() << row.screen.name.toStdString() << " does not open";
                return;
            }
            if (row.screen.reach) row.screen.reach(w);
            messages.clear();
            messages.clearAnswers();
            // Drops the warnings gathered while the screen was opened, so the check at the end is
            // about this try.
            warnings.take();
            const std::vector<Snapshot> before = stored();
            const QList<TypedIn> typed =
                typeAll(w, refusing && !row.refused.isEmpty() ? row.refused : row.typed, row.screen.notTypedWork,
                        number);
            EXPECT_EQ(said(messages), "") << what << ": typing was refused";
            // Read after typing, since typing into a grid may itself move the current cell.
            const QString at = standing(w);
            // A button acted when it was clicked; another move when the
            // screen stands elsewhere.
            std::optional<QSignalSpy> clicks;
            // The spy counts clicked() signals from here on. For No to have stopped a button, the
            // click must have been held back before the button emitted that signal.
            if (isButton) {
                auto* b = w->findChild<QAbstractButton*>(move.button);
                if (!b) {
                    ADD_FAILURE() << what << ": no button " << move.button.toStdString();
                    continue;
                }
                clicks.emplace(b, &QAbstractButton::clicked);
            }
            const auto acted = [&] { return isButton ? clicks->count() > 0 : standing(w) != at; };
            std::optional<RefusedWrites> refusedWrites;
            // Without an edit of its own to be refused, the row types its normal work and the
            // tables refuse the writes. This starts only after the typing, so opening the screen
            // and typing run undisturbed.
            if (refusing && row.refused.isEmpty()) refusedWrites.emplace(databases);
            const auto keptAsTyped = [&](const std::string& when) {
                for (const TypedIn& t : typed) {
                    if (t.input) {
                        EXPECT_EQ(shownNow(t).toStdString(), t.text.toStdString())
                            << what << ", " << when << ": " << t.what;
                    }
                }
            };

            // A button's own questions are answered Yes where no other
            // question should come.
            if (isButton && row.moving != Moving::Asks && !refusing)
                messages.clearAnswers();
            else
                queueAnswers(ui::Answer::No);
            move.act(w);
            // The move runs code of the screen that may close it, and the checks below all need
            // the window.
            if (!w) {
                ADD_FAILURE() << what << ": the window went";
                continue;
            }
            bool wentOn = true;
            if (row.moving == Moving::Stores && !refusing) {
                EXPECT_EQ(messages.texts(), move.says) << what << ": not without a word: " << said(messages);
                EXPECT_TRUE(acted()) << what << ": the move did not happen";
                const QStringList now = changed(before);
                for (const TypedIn& t : typed) {
                    // A move that writes over what was just stored cannot be checked by looking
                    // for the typed text.
                    if (!move.overwrites) {
                        EXPECT_TRUE(holds(now, t.text))
                            << what << ": typed " << t.text.toStdString() << " into " << t.what
                            << ", stored: " << text(now);
                    }
                }
            } else if (row.moving == Moving::Keeps) {
                EXPECT_EQ(messages.texts(), move.says) << what << ": " << said(messages);
                EXPECT_TRUE(acted()) << what << ": the move did not happen";
                keptAsTyped("after the move");
                EXPECT_EQ(text(changed(before)), "") << what << ": nothing is stored";
                // The typed work is still unsaved, so closing would rightly ask; the check for a
                // silent close is skipped.
                wentOn = false;
            } else {
                // Copied, because the recorder is cleared before the second try and the two
                // dialogues are compared below.
                const std::vector<ui::Message> asked = messages.messages();
                askedOnce(what + ", No", asked, refusing);
                EXPECT_FALSE(acted()) << what << ": No did not stop it";
                EXPECT_EQ(standing(w).toStdString(), at.toStdString()) << what << ": No did not keep the row";
                keptAsTyped("No");
                EXPECT_EQ(text(changed(before)), "") << what << ": No stored";
                queueAnswers(ui::Answer::Yes);
                // The same move in the same window: No has kept both the place and the typed work,
                // so the question must come again.
                move.act(w);
                if (!w) {
                    ADD_FAILURE() << what << ": the window went";
                    continue;
                }
                std::vector<ui::Message> again = messages.messages();
                const QStringList itself = saidItself(again);
                EXPECT_EQ(itself, move.says) << what << ", Yes: " << said(messages);
                // Cuts the move's own messages off the end, so that the question is last again for
                // askedOnce(). Three messages of which one is the move's own leave two. The
                // minimum keeps the unsigned size from going below zero.
                again.resize(again.size() - std::min<size_t>(again.size(), itself.size()));
                askedOnce(what + ", Yes", again, refusing);
                // The first No must not have used up a message: the refusal has to be told again
                // in the same number of messages.
                EXPECT_EQ(again.size(), asked.size()) << what << ", Yes: " << said(messages);
                if (isButton) {
                    EXPECT_TRUE(acted()) << what << ": Yes did not go on";
                    for (const TypedIn& t : typed)
                        if (t.input) {
                            EXPECT_NE(shownNow(t), t.text) << what << ": Yes did not drop " << t.what;
                        }
                    // A button may store something of its own after Yes, so only the typed texts
                    // are looked for. For other moves, below, no cell at all may have changed.
                    const QStringList now = changed(before);
                    for (const TypedIn& t : typed)
                        EXPECT_FALSE(holds(now, t.text)) << what << ": Yes stored " << t.text.toStdString();
                } else {
                    // Yes moves on; a move that lands where it stood (Add on a
                    // new row starts another one there) has dropped what was typed.
                    if (standing(w) == at) {
                        bool dropped = true;
                        for (const TypedIn& t : typed)
                            if (t.input && shownNow(t) == t.text) dropped = false;
                        EXPECT_TRUE(dropped) << what << ": Yes neither moved nor dropped what was typed";
                    }
                    EXPECT_EQ(text(changed(before)), "") << what << ": Yes stored";
                }
            }
            // Writes are allowed again before the window is closed. That the close stores nothing
            // then shows that nothing was left to store, and not that it was refused.
            refusedWrites.reset();
            messages.clear();
            messages.clearAnswers();
            if (wentOn && w) {
                // Nothing typed is left behind to store or ask about.
                const std::vector<Snapshot> moved = stored();
                messages.answerNext(ui::Answer::No);
                EXPECT_TRUE(closeWindow(w)) << what << ": closing after the move: " << said(messages);
                EXPECT_EQ(said(messages), "") << what << ": closing after the move";
                EXPECT_EQ(text(changed(moved)), "") << what << ": closing after the move stored";
            }
            EXPECT_EQ(warnings.take(), QStringList()) << what;
            messages.clearAnswers();
            // Still open after a move that keeps the typed work, or after a failed check; closed
            // here so the next try opens it anew.
            if (w) {
                messages.answerNext(ui::Answer::Yes);
                closeWindow(w);
                messages.clearAnswers();
            }
            messages.clear();
        }

        // The typed work Save accepts, while the file refuses every commit.
        if (row.moving != Moving::Stores || !row.triesRefused) continue;
        // A new number gives new texts, as the first try may already have stored the old ones and
        // they would not show as a change.
        ++number;
        const std::string what = rowName(row) + " " + move.name.toStdString() + " with the commit refused";
        QPointer<QWidget> w = host.open(row.screen.name);
        if (!w) {
            ADD_FAILURE() << row.screen.name.toStdString() << " does not open";
            return;
        }
        if (row.screen.reach) row.screen.reach(w);
        messages.clear();
        messages.clearAnswers();
        const std::vector<Snapshot> before = stored();
        const QList<TypedIn> typed = typeAll(w, row.typed, row.screen.notTypedWork, number);
        EXPECT_EQ(said(messages), "") << what << ": typing was refused";
        const QString at = standing(w);
        const auto keptAsTyped = [&](const std::string& when) {
            for (const TypedIn& t : typed) {
                if (t.input) {
                    EXPECT_EQ(shownNow(t).toStdString(), t.text.toStdString()) << what << ", " << when << ": " << t.what;
                }
            }
        };
        // Declared outside the block because the same button is pressed again once commits are
        // accepted.
        QPointer<QAbstractButton> save;
        std::optional<QSignalSpy> refusedClicks;
        if (isButton)
            if (auto* b = w->findChild<QAbstractButton*>(move.button))
                refusedClicks.emplace(b, &QAbstractButton::clicked);
        {
            // Only commits fail here: the writes before them succeed and have to be undone, which
            // the comparison of the tables below checks.
            testing_support::RefusedCommits refused(databases);
            ASSERT_TRUE(refused.active(databases.size()));
            queueAnswers(ui::Answer::No);
            move.act(w);
            if (!w) {
                ADD_FAILURE() << what << ": the window went";
                continue;
            }
            failedThenAsked(what + ", No", messages.messages(), question, messages);
            EXPECT_GT(refused.refused(), 0) << what << ": no commit was tried";
            EXPECT_EQ(standing(w).toStdString(), at.toStdString()) << what << ": No did not keep the row";
            // A separate spy from the one used later, so the clicks of the refused try and of the
            // accepted one are not added together.
            EXPECT_FALSE(refusedClicks && refusedClicks->count() > 0) << what << ": No did not stop the button";
            keptAsTyped("No");
            EXPECT_EQ(text(changed(before)), "") << what << ": No stored";
            // Save, refused again: its failure alone, what was typed kept.
            save = saveButton(w);
            if (save) {
                messages.clear();
                messages.clearAnswers();
                // press() finds the button again by its object name, so the Save found by its
                // caption needs one.
                press(w, save->objectName());
                int told = 0;
                for (const ui::Message& m : messages.messages()) {
                    // Counts the messages with only an OK button. Exactly one is expected: the
                    // failure is told, not passed over and not told twice.
                    told += m.buttons == ui::Buttons::Ok;
                    EXPECT_FALSE(tellsSuccess(m)) << what << ", Save: " << said(messages);
                    EXPECT_NE(m.text, question) << what << ", Save: " << said(messages);
                }
                EXPECT_EQ(told, 1) << what << ", Save: not its failure alone: " << said(messages);
                keptAsTyped("Save refused");
                EXPECT_EQ(text(changed(before)), "") << what << ": Save stored";
            }
        }
        // The file takes commits again: Save stores what was typed, or
        // without a Save the move does; then the move goes on.
        if (save && w) {
            messages.clear();
            messages.clearAnswers();
            press(w, save->objectName());
            for (const ui::Message& m : messages.messages())
                EXPECT_NE(m.text, question) << what << ", Save again: " << said(messages);
            const QStringList now = changed(before);
            for (const TypedIn& t : typed)
                EXPECT_TRUE(holds(now, t.text)) << what << ", Save again: typed " << t.text.toStdString() << " into "
                                                << t.what << ", stored: " << text(now);
        }
        if (!w) {
            ADD_FAILURE() << what << ": the window went";
            continue;
        }
        // A button acted when it was clicked (its own questions answered as
        // in the first try); another move when the screen stands elsewhere.
        std::optional<QSignalSpy> clicks;
        if (isButton) {
            if (auto* b = w->findChild<QAbstractButton*>(move.button)) clicks.emplace(b, &QAbstractButton::clicked);
            messages.clear();
            messages.clearAnswers();
        } else {
            // No question should come; if one did, the No would stop the move and the check of its
            // messages would fail as well.
            queueAnswers(ui::Answer::No);
        }
        move.act(w);
        EXPECT_EQ(messages.texts(), move.says) << what << ", the commit taken again: not without a word: "
                                               << said(messages);
        if (w) {
            if (isButton) {
                EXPECT_TRUE(clicks && clicks->count() > 0) << what << ": the button did not act";
            } else {
                EXPECT_NE(standing(w).toStdString(), at.toStdString()) << what << ": the move did not happen";
            }
        }
        // Compared with the state before the typing, so the texts are found whether Save or the
        // move stored them.
        const QStringList now = changed(before);
        for (const TypedIn& t : typed) {
            if (!move.overwrites) {
                EXPECT_TRUE(holds(now, t.text)) << what << ": typed " << t.text.toStdString() << " into " << t.what
                                                << ", stored: " << text(now);
            }
        }
        messages.clear();
        messages.clearAnswers();
        if (w) {
            // Taken after the move, so the close is charged only with what it stores itself.
            const std::vector<Snapshot> moved = stored();
            messages.answerNext(ui::Answer::No);
            EXPECT_TRUE(closeWindow(w)) << what << ": closing after the move: " << said(messages);
            EXPECT_EQ(said(messages), "") << what << ": closing after the move";
            EXPECT_EQ(text(changed(moved)), "") << what << ": closing after the move stored";
        }
        messages.clearAnswers();
        // Reached only with a window that refused to close; the Yes discards what it holds so that
        // the next move starts without it.
        if (w) {
            messages.answerNext(ui::Answer::Yes);
            closeWindow(w);
            messages.clearAnswers();
        }
        messages.clear();
    }
}

} // namespace typed_input
