#include "typed_input.h"

#include "ui/typed_work.h"
#include "ui/widgets.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace typed_input {

namespace {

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
    if (!model || model->rowCount() == 0) return {};
    const int row = view->currentIndex().isValid() ? view->currentIndex().row() : 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QModelIndex at = model->index(row, c);
        if (model->flags(at) & Qt::ItemIsEditable) return at;
    }
    return {};
}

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

QString cellText(const QModelIndex& at) { return at.data(Qt::DisplayRole).toString(); }

// The texts of the messages shown, one after the other.
std::string said(const ui::MessageRecorder& messages) { return messages.texts().join(" / ").toStdString(); }

QString question(const QString& caption) { return caption + ": the changes were not saved. Close and discard them?"; }

} // namespace

QList<QWidget*> typable(QWidget* screen, const QStringList& notTypedWork)
{
    QList<QWidget*> out;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || notTypedWork.contains(w->objectName())) continue;
        // A control pushed out of the window's visible part (a panel beyond
        // its width) cannot be typed into.
        if (!screen->rect().intersects(QRect(w->mapTo(screen, QPoint(0, 0)), w->size()))) continue;
        if (insideGridOrList(w, screen)) continue;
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

QString typeInto(QWidget* input)
{
    if (auto* list = qobject_cast<QComboBox*>(input)) {
        int other = -1;
        for (int i = 0; i < list->count() && other < 0; ++i)
            if (!list->itemText(i).isEmpty() && list->itemText(i) != list->currentText()) other = i;
        if (other < 0 && !list->isEditable()) return shown(input);
        return typeInto(input, other >= 0 ? list->itemText(other) : digitOtherThan(list->currentText()));
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(input)) {
        const QModelIndex cell = editableCell(view);
        view->setFocus();
        view->setCurrentIndex(cell);
        return typeInto(input, digitOtherThan(cellText(cell)));
    }
    return typeInto(input, digitOtherThan(shown(input)));
}

QString typeInto(QWidget* input, const QString& text)
{
    auto* list = qobject_cast<QComboBox*>(input);
    if (list && !list->isEditable()) {
        const int i = list->findText(text);
        list->setFocus();
        list->setCurrentIndex(i);
        emit list->activated(i);
    } else if (list) {
        typeKeys(list->lineEdit(), text);
    } else if (auto* view = qobject_cast<QAbstractItemView*>(input)) {
        QModelIndex cell = view->currentIndex();
        if (!cell.isValid() || !(view->model()->flags(cell) & Qt::ItemIsEditable)) {
            cell = editableCell(view);
            view->setCurrentIndex(cell);
        }
        view->setFocus();
        view->edit(cell);
        QLineEdit* editor = openEditor(view);
        if (!editor) return "<no editor>";
        typeKeys(editor, text);
    } else {
        typeKeys(input, text);
    }
    return shown(input);
}

QString shown(QWidget* input)
{
    if (auto* box = qobject_cast<QLineEdit*>(input)) return box->text();
    if (auto* list = qobject_cast<QComboBox*>(input)) return list->currentText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(input)) return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(input)) return rich->toPlainText();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(input)) return spin->text();
    if (auto* view = qobject_cast<QAbstractItemView*>(input)) {
        if (QLineEdit* editor = openEditor(view)) return editor->text();
        return cellText(view->currentIndex());
    }
    return {};
}

QString describe(QWidget* input)
{
    return input->objectName() + " (" + input->metaObject()->className() + ")";
}

bool closeWindow(QWidget* screen)
{
    QPointer<QWidget> guard(screen);
    auto* window = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
    const bool closed = window ? window->close() : screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closed && !guard;
}

Snapshot snapshot(const db::Database& database)
{
    Snapshot out;
    QStringList tables;
    QSqlQuery names = database.exec("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    while (names.next()) tables << names.value(0).toString();
    for (const QString& table : tables) {
        QSqlQuery rows = database.exec("SELECT rowid AS \"rowid\", * FROM " + db::quoteIdent(table));
        while (rows.next()) {
            const QSqlRecord r = rows.record();
            const QString key = table + "/" + rows.value(0).toString() + "/";
            for (int c = 1; c < r.count(); ++c) out.insert(key + r.fieldName(c), rows.value(c));
        }
    }
    return out;
}

QStringList changes(const Snapshot& before, const Snapshot& after)
{
    QStringList out;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const auto was = before.constFind(it.key());
        if (was == before.cend() || was->toString() != it->toString() || was->isNull() != it->isNull())
            out << it.key() + "=" + it->toString();
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key())) out << it.key() + " removed";
    return out;
}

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

void PrintTo(const Screen& s, std::ostream* os) { *os << rowName(s); }

std::string rowName(const Screen& s)
{
    QString out = s.name;
    for (const QChar c : s.state)
        if (c.isLetterOrNumber()) out += c;
    return out.toStdString();
}

void checkEveryInput(ui::ScreenHost& host, const Screen& row, const std::vector<const db::Database*>& databases,
                     ui::MessageRecorder& messages)
{
    const auto stored = [&] {
        std::vector<Snapshot> out;
        for (const db::Database* d : databases) out.push_back(snapshot(*d));
        return out;
    };
    const auto changed = [&](const std::vector<Snapshot>& before) {
        QStringList out;
        const std::vector<Snapshot> now = stored();
        for (size_t i = 0; i < now.size(); ++i) out << changes(before[i], now[i]);
        return out;
    };
    const auto open = [&]() -> QWidget* {
        QWidget* w = host.open(row.name);
        if (w && row.reach) row.reach(w);
        messages.clear();
        messages.clearAnswers();
        return w;
    };
    // Closes what is left open, discarding what it holds.
    const auto closeDiscarding = [&](QWidget* w) {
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
        ASSERT_EQ(inputs.size(), count);
        QWidget* input = inputs[i];
        const std::string what = describe(input).toStdString();
        const QString caption = ui::screenName(w);
        QPointer<QWidget> guard(w);
        const std::vector<Snapshot> before = stored();

        const QString typed = typeInto(input);
        EXPECT_EQ(said(messages), "") << what << ": typing " << typed.toStdString() << " was refused";
        messages.clear();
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
            const std::string asked = (row.saidFirst + QStringList{question(caption)}).join(" / ").toStdString();
            EXPECT_FALSE(closed) << what << ": closed without a question, the typed " << typed.toStdString()
                                 << " lost";
            EXPECT_EQ(said(messages), asked) << what;
            if (!messages.messages().empty()) {
                EXPECT_EQ(messages.last().buttons, ui::Buttons::YesNo) << what;
                EXPECT_EQ(messages.last().defaultAnswer, ui::Answer::No) << what;
            }
            if (guard) {
                EXPECT_EQ(host.find(row.name), w) << what;
                EXPECT_EQ(shown(input), typed) << what << ": No kept the window but not what was typed";
            }
            EXPECT_EQ(afterClose.join(", ").toStdString(), "") << what << ": closing stores nothing";
            messages.clear();
            messages.clearAnswers();
            messages.answerNext(ui::Answer::Yes);
            if (guard) {
                EXPECT_TRUE(closeWindow(w)) << what << ": Yes did not close it";
            }
            EXPECT_EQ(said(messages), asked) << what;
            EXPECT_EQ(changed(before).join(", ").toStdString(), "") << what << ": Yes discards";
        }
        if (guard) closeDiscarding(w);
        EXPECT_EQ(host.find(row.name), nullptr) << what;
        messages.clear();
    }
}

void checkChangedRowOnClose(ui::ScreenHost& host, const Screen& row, const db::Database& database,
                            ui::MessageRecorder& messages, const QString& input)
{
    // The input named `input`, else the first typable one.
    const auto target = [&](QWidget* w) -> QWidget* {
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
        return w;
    };
    QPointer<QWidget> w = typeIntoFirst();
    ASSERT_TRUE(w) << row.name.toStdString();
    const Snapshot before = snapshot(database);
    const QString typed = shown(target(w));
    EXPECT_TRUE(closeWindow(w));
    // The cells the typed value went to (a screen may store it in the
    // student's row of several tables).
    QStringList cells;
    for (const QString& c : changes(before, snapshot(database)))
        if (holds({c}, typed)) cells << c.section('=', 0, 0);
    ASSERT_FALSE(cells.isEmpty()) << row.name.toStdString() << ": " << typed.toStdString() << " not stored";

    w = typeIntoFirst();
    ASSERT_TRUE(w);
    const QString other = "5";
    for (const QString& cell : cells) {
        const QStringList at = cell.split('/');   // table, rowid, column
        database.exec("UPDATE " + db::quoteIdent(at[0]) + " SET " + db::quoteIdent(at[2]) + " = ? WHERE rowid = ?",
                      {other, at[1].toLongLong()});
    }
    messages.answerNext(ui::Answer::No);
    // The refusal stops the close: the window stays open on the row as
    // stored now, and nothing is asked.
    EXPECT_FALSE(closeWindow(w)) << said(messages);
    ASSERT_EQ(messages.messages().size(), 1u) << said(messages);
    EXPECT_TRUE(messages.last().text.contains("changed in another window")) << said(messages);
    EXPECT_FALSE(messages.last().text.contains("Error No")) << said(messages);
    ASSERT_TRUE(w);
    EXPECT_EQ(host.find(row.name), w.data());
    EXPECT_EQ(shown(target(w)), other) << describe(target(w)).toStdString() << ": not the row as stored";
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

} // namespace typed_input
