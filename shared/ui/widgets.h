#pragma once
#include "cce/numbers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QValidator>
#include <optional>

namespace ui {

// A number box: digits and one decimal point, with the editing keys and the
// copy / cut / paste / select-all / undo shortcuts. Any other character key is
// refused with a message ("Only numeric entry is accepted." unless the screen
// names another; an empty message refuses with a beep alone). Pasted text is
// checked the same way: text that is not a number is refused.
class NumericFilter : public QObject {
    Q_OBJECT
public:
    explicit NumericFilter(QLineEdit* box, const QString& message = "Only numeric entry is accepted.",
                           const QString& title = {}, bool allowDecimal = true);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refuse() const;
    QLineEdit* box_;
    QString message_;
    QString title_;
    bool allowDecimal_;
};
// Installs a NumericFilter on `box` (owned by the box).
NumericFilter* acceptNumbersOnly(QLineEdit* box, const QString& message = "Only numeric entry is accepted.",
                                 const QString& title = {}, bool allowDecimal = true);

// A drop-down list of class-sections that also takes typed text and can be
// locked: a locked list shows its text but the user can neither choose from it
// nor type into it; the program may still set it.
class LockableCombo : public QComboBox {
    Q_OBJECT
public:
    explicit LockableCombo(QWidget* parent = nullptr);
    void setLocked(bool locked);
    bool isLocked() const { return locked_; }
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    bool locked_ = false;
};

// Enter pressed anywhere on `form` clicks `button`, as a screen's default
// button, except where Enter has a meaning of its own: on a focused button
// (which it presses), inside a grid (where the cell editor commits its cell)
// and in a text box of several lines (QPlainTextEdit, QTextEdit: a new line).
// Call after the form's child widgets exist. Passing nullptr removes the
// default.
void setDefaultButton(QWidget* form, QPushButton* button);

// Readings of typed numbers (see cce/numbers.h), for the screens.
using cce::leadingNumber;
using cce::strictNumber;

} // namespace ui
