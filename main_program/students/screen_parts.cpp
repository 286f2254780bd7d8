/*
 * Builds plain widgets for the student screens at fixed positions, with no layouts involved. The
 * builders give the parent to the widget, which then owns it under Qt's rules, and return the
 * pointer only for further set-up. Font, ground colour and position go through shared helpers, so
 * a caller can override them afterwards.
 */
#include "students/screen_parts.h"

#include "ui/twips.h"
#include "ui/widgets.h"

namespace students::parts {

void setPoints(QWidget* w, double points, bool bold)
{
    QFont f = w->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    w->setFont(f);
}

void setGround(QWidget* w, const QColor& ground)
{
    // Labels paint their background with Window and edit boxes with Base, so both are set and one
    // helper serves either kind. A label also needs the automatic fill, as it is otherwise
    // transparent.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ground);
    p.setColor(QPalette::Base, ground);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The lowest byte is red and the third is blue: 0xFF8080 gives red 128, green 128, blue 255.
QColor bgr(unsigned long colour) { return QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff); }

QString lines(std::initializer_list<QString> parts)
{
    QStringList l(parts);
    return l.join(QChar(13));
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, double l, double t, double w, double h)
{
    auto* x = new QLabel(text, parent);
    x->setObjectName(name);
    x->setTextFormat(Qt::PlainText);
    setPoints(x, 9.75);
    ui::placeTw(x, l, t, w, h);
    return x;
}

QLabel* heading(QWidget* parent, const QString& name, const QString& text, double l, double t, double w, double h,
                const QColor& ground, double points, const QColor& ink)
{
    QLabel* x = label(parent, name, text, l, t, w, h);
    x->setAlignment(Qt::AlignCenter);
    x->setFrameShape(QFrame::Box);
    // Replaces the 9.75 point regular font that label() has just set.
    setPoints(x, points, true);
    setGround(x, ground);
    QPalette p = x->palette();
    p.setColor(QPalette::WindowText, ink);
    x->setPalette(p);
    return x;
}

QLineEdit* box(QWidget* parent, const QString& name, double l, double t, double w, double h, const QString& tip)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setToolTip(tip);
    setPoints(e, 9.75);
    ui::placeTw(e, l, t, w, h);
    return e;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, double l, double t, double w,
                    double h, const QString& tip)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    // Captions are shown as written: no character turns into a shortcut.
    b->setText(QString(text).replace('&', "&&"));
    b->setToolTip(tip);
    ui::placeTw(b, l, t, w, h);
    return b;
}

ui::LockableCombo* classCombo(QWidget* parent, const QString& name, double l, double t, double w, double h,
                              const QString& tip)
{
    auto* c = new ui::LockableCombo(parent);
    c->setObjectName(name);
    c->setToolTip(tip);
    setPoints(c, 9.75);
    ui::placeTw(c, l, t, w, h);
    return c;
}

QFrame* shape(QWidget* parent, const QString& name, double l, double t, double w, double h, const QColor& border)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Box);
    f->setLineWidth(1);
    QPalette p = f->palette();
    p.setColor(QPalette::WindowText, border);
    f->setPalette(p);
    ui::placeTw(f, l, t, w, h);
    // Sent behind its siblings so that the frame does not cover the controls it surrounds, even
    // those created earlier.
    f->lower();
    return f;
}

} // namespace students::parts
