/*
 * Keeps widgets and the current row of a data control in step. A row change refills the bound
 * widgets through show and showOne, while an edit runs the write closure made in bind, which puts
 * the value into the row. Both directions raise showing_, so that filling a widget is not taken
 * for typing, and a write does not refill the box under the user's cursor.
 */
#include "ui/binder.h"

#include "ui/application.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextEdit>

namespace ui {

Binder::Binder(db::DataControl* control, QObject* parent) : QObject(parent), control_(control)
{
    connect(control_, &db::DataControl::currentChanged, this, &Binder::show);
    connect(control_, &db::DataControl::fieldChanged, this, [this](const QString& f) {
        if (showing_) return;
        // Field names match in any case, and a widget deleted since bind has left a null pointer,
        // which is passed over.
        for (auto& b : bindings_)
            if (b.widget && b.field.compare(f, Qt::CaseInsensitive) == 0) showOne(b.widget, b.field);
    });
}

void Binder::bind(QWidget* widget, const QString& field)
{
    QPointer<QWidget> box(widget);
    auto write = [this, field, box](const QVariant& v) {
        // Before the first or after the last row there is no row to take the value, so the edit is
        // dropped.
        if (showing_ || control_->bof() || control_->eof()) return;
        try {
            // Reset however the write ends: a refused field leaves the other
            // boxes writing.
            const QScopedValueRollback<bool> writing(showing_, true);
            control_->setField(field, v);
        } catch (const std::exception&) {
            // The row cannot hold what was typed (its column is no longer in
            // the file): the box shows again what the row holds, so that no
            // text stands in it that a Save would not store, and the failure
            // is told once.
            if (box) showOne(box, field);
            reportError(box ? static_cast<QObject*>(box.data()) : this, std::current_exception());
        }
    };
    QList<QMetaObject::Connection> edits;
    if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        edits << connect(e, &QLineEdit::textEdited, this, [write](const QString& t) { write(t); });
    } else if (auto* c = qobject_cast<QComboBox*>(widget)) {
        // editTextChanged also fires when the program sets the text; showing_ filters that out.
        if (c->isEditable())
            edits << connect(c, &QComboBox::editTextChanged, this, [write](const QString& t) { write(t); });
        edits << connect(c, &QComboBox::textActivated, this, [write](const QString& t) { write(t); });
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(widget)) {
        edits << connect(p, &QPlainTextEdit::textChanged, this, [write, p] { write(p->toPlainText()); });
    } else if (auto* t = qobject_cast<QTextEdit*>(widget)) {
        edits << connect(t, &QTextEdit::textChanged, this, [write, t] { write(t->toPlainText()); });
    } else if (auto* k = qobject_cast<QCheckBox*>(widget)) {
        edits << connect(k, &QCheckBox::toggled, this, [write](bool on) { write(on ? 1 : 0); });
    }
    bindings_.push_back({widget, field, edits});
    if (!control_->fieldNames().isEmpty()) showOne(widget, field);
}

void Binder::clear()
{
    // The write closures hang on the widgets' signals, so emptying bindings_ alone would leave
    // them writing to the old fields.
    for (const auto& b : bindings_)
        for (const auto& c : b.edits) disconnect(c);
    bindings_.clear();
}

void Binder::show()
{
    for (auto& b : bindings_)
        if (b.widget) showOne(b.widget, b.field);
}

void Binder::showOne(QWidget* w, const QString& field)
{
    // Restored rather than cleared at the end, so a call made while showing_ is already up leaves
    // it up.
    const bool was = showing_;
    showing_ = true;
    QVariant v;
    if (control_->hasField(field)) v = control_->field(field);
    const QString text = displayText(v);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        // A text longer than the box then shows its beginning, not its end.
        e->setCursorPosition(0);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        showInList(c, text);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(text);
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->setPlainText(text);
    } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
        // Null, or text that is no number, converts to 0 and clears the tick; 1 and -1 both set
        // it.
        k->setChecked(v.toInt() != 0);
    }
    showing_ = was;
}

} // namespace ui
