/*
 * Builds the controls of a screen and sets their fonts and colours. The control builders go
 * through make, which creates the control under its parent, names it, applies the font and places
 * it; each then adds what its kind needs. The font and palette setters copy the widget's current
 * value, change one part and set it back, so earlier settings survive and the setters can be
 * called one after another.
 */
#include "ui/controls.h"

#include "ui/twips.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace ui {

// The lowest byte is red: 65535 is 0x00FFFF, so red 255, green 255, blue 0, which is yellow.
QColor bgr(unsigned long colour) { return QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff); }

void setPoints(QWidget* w, double points, bool bold)
{
    QFont f = w->font();
    if (points > 0) f.setPointSizeF(points);
    // The weight is set in both directions, so a call that names only a size also takes bold away.
    f.setBold(bold);
    w->setFont(f);
}

void setScreenPoints(QWidget* screen, double points)
{
    QFont f = screen->font();
    f.setPointSizeF(points);
    screen->setFont(f);
}

void setBold(QWidget* w, bool bold)
{
    QFont f = w->font();
    f.setBold(bold);
    w->setFont(f);
}

void applyFont(QWidget* w, Font font)
{
    // A font with underline alone skips this step and so keeps the inherited weight.
    if (font.points > 0 || font.bold) setPoints(w, font.points, font.bold);
    if (font.underline) {
        QFont f = w->font();
        f.setUnderline(true);
        w->setFont(f);
    }
}

void setGround(QWidget* w, const QColor& ground)
{
    QPalette p = w->palette();
    // Labels paint their ground from Window and text fields from Base, so both are set to serve
    // either kind.
    p.setColor(QPalette::Window, ground);
    p.setColor(QPalette::Base, ground);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setInk(QWidget* w, const QColor& ink)
{
    QPalette p = w->palette();
    // WindowText colours a label's text and also the line of a plain frame, which shape relies on
    // for its border.
    p.setColor(QPalette::WindowText, ink);
    w->setPalette(p);
}

namespace {
// A new control of type W with its name, tip, font and place.
template <class W>
W* make(QWidget* parent, const QString& name, double l, double t, double w, double h, Font font = {},
        const QString& tip = {})
{
    // The parent owns the control and deletes it; callers keep the pointer only to work with it.
    auto* x = new W(parent);
    x->setObjectName(name);
    x->setToolTip(tip);
    applyFont(x, font);
    placeTw(x, l, t, w, h);
    return x;
}
} // namespace

QLabel* label(QWidget* parent, const QString& name, const QString& text, double l, double t, double w, double h,
              Font font)
{
    auto* x = make<QLabel>(parent, name, l, t, w, h, font);
    // Set before the text, so that a caption such as "<b>" is shown literally and not read as rich
    // text.
    x->setTextFormat(Qt::PlainText);
    x->setText(text);
    return x;
}

QLabel* titleBand(QWidget* parent, const QString& name, const QString& text, double l, double t, double w, double h,
                  const QColor& ground, double points, const QColor& ink, QFrame::Shape frame)
{
    QLabel* x = label(parent, name, text, l, t, w, h, {points, true});
    x->setAlignment(Qt::AlignCenter);
    x->setFrameShape(frame);
    setGround(x, ground);
    setInk(x, ink);
    return x;
}

void shrinkToFit(QLabel* label, double minPoints)
{
    QFont f = label->font();
    // Needs the text and width in place beforehand. The 8 pixels are kept free: a label 200 wide
    // accepts text up to 192. The size is tested before each step, so from 10.2 with a minimum of
    // 9 it can end at 8.7. A font sized in pixels reports -1 points and is left as it is.
    while (f.pointSizeF() > minPoints && QFontMetrics(f).horizontalAdvance(label->text()) > label->width() - 8)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    label->setFont(f);
}

QLineEdit* lineEdit(QWidget* parent, const QString& name, double l, double t, double w, double h, Font font,
                    const QString& tip)
{
    return make<QLineEdit>(parent, name, l, t, w, h, font, tip);
}

QLineEdit* lockedBox(QWidget* parent, const QString& name, double l, double t, double w, double h, bool centred)
{
    QLineEdit* e = lineEdit(parent, name, l, t, w, h, {.bold = true});
    // Read-only stops typing but not setText, so a binder can still fill the box.
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    if (centred) e->setAlignment(Qt::AlignCenter);
    return e;
}

QLineEdit* passwordBox(QWidget* parent, const QString& name, double l, double t, double w, double h, Font font)
{
    QLineEdit* e = lineEdit(parent, name, l, t, w, h, font);
    e->setEchoMode(QLineEdit::Password);
    // Every typed character shows as "*", whatever the platform's style.
    e->setStyleSheet("lineedit-password-character: 42;");
    return e;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, double l, double t, double w, double h,
                    const QString& tip)
{
    auto* b = make<QPushButton>(parent, name, l, t, w, h, {}, tip);
    // Qt takes a single "&" as a shortcut mark, so "Save & Close" is passed as "Save && Close".
    b->setText(QString(text).replace('&', "&&"));
    // In a dialog a push button is otherwise an auto-default one, which Enter presses when it has
    // the focus.
    b->setAutoDefault(false);
    return b;
}

QComboBox* comboBox(QWidget* parent, const QString& name, const QStringList& items, double l, double t, double w,
                    double h, Font font, const QString& tip)
{
    auto* c = make<QComboBox>(parent, name, l, t, w, h, font, tip);
    // Comes before setCompleter, which acts on the line edit that this call creates.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);   // the text stays as typed: "10" must not become "10-A"
    c->addItems(items);
    // Adding items to an empty list selects the first one, so the choice is cleared after
    // addItems.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    return c;
}

void showInList(QComboBox* box, const QString& text)
{
    // The match is exact and case-sensitive, and the first of equal entries wins. With "9-A" and
    // "9-B" listed, "10" gives -1: an editable box still shows "10", any other shows no choice.
    const int at = text.isEmpty() ? -1 : box->findText(text);
    if (box->currentIndex() != at) box->setCurrentIndex(at);
    // Follows the index change, which replaces the edit text. Equal text is not set again, so the
    // cursor stays put.
    if (box->isEditable() && box->currentText() != text) box->setEditText(text);
}

LockableCombo* classCombo(QWidget* parent, const QString& name, double l, double t, double w, double h, Font font,
                          const QString& tip)
{
    return make<LockableCombo>(parent, name, l, t, w, h, font, tip);
}

QGroupBox* groupBox(QWidget* parent, const QString& name, const QString& title, double l, double t, double w, double h)
{
    auto* g = make<QGroupBox>(parent, name, l, t, w, h);
    g->setTitle(title);
    return g;
}

QFrame* shape(QWidget* parent, const QString& name, double l, double t, double w, double h, const QColor& border)
{
    auto* f = make<QFrame>(parent, name, l, t, w, h);
    f->setFrameShape(QFrame::Box);
    f->setLineWidth(1);
    setInk(f, border);
    // Puts the frame beneath its siblings, where it neither covers them nor takes their mouse
    // clicks.
    f->lower();
    return f;
}

QIcon programIcon(const QString& initial, const QColor& ground)
{
    QPixmap pm(64, 64);
    // A new pixmap holds undefined pixels; clearing it keeps the corners outside the rounded
    // square see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(ground);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    // A size in pixels keeps the letter in proportion to the 64-pixel square at any screen
    // resolution.
    f.setPixelSize(34);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, initial);
    return QIcon(pm);
}

} // namespace ui
