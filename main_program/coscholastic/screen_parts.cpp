#include "coscholastic/screen_parts.h"

#include "db/database.h"
#include "ui/binder.h"
#include "ui/messages.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QSignalBlocker>

namespace coscholastic::parts {

namespace {
void setFont(QWidget* w, bool bold, double points)
{
    QFont f = w->font();
    f.setBold(bold);
    if (points > 0) f.setPointSizeF(points);
    w->setFont(f);
}
} // namespace

QLabel* label(QWidget* parent, const QString& name, const QString& text, double l, double t, double w, double h,
              bool bold, double points)
{
    auto* x = new QLabel(text, parent);
    x->setObjectName(name);
    setFont(x, bold, points);
    ui::placeTw(x, l, t, w, h);
    return x;
}

QLabel* titleBand(QWidget* parent, const QString& name, const QString& text, double l, double t, double w,
                  double h)
{
    QLabel* x = label(parent, name, text, l, t, w, h, true, 13.5);
    // The platform's sans font runs wider than the one the band was drawn
    // for: a title that would not fit is set a little smaller.
    QFont f = x->font();
    while (f.pointSizeF() > 9 && QFontMetrics(f).horizontalAdvance(text) > x->width() - 8)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    x->setFont(f);
    x->setAlignment(Qt::AlignCenter);
    x->setAutoFillBackground(true);
    x->setFrameShape(QFrame::Box);
    QPalette pal = x->palette();
    pal.setColor(QPalette::Window, kFrameColour);
    pal.setColor(QPalette::WindowText, Qt::white);
    x->setPalette(pal);
    return x;
}

QLineEdit* lineEdit(QWidget* parent, const QString& name, double l, double t, double w, double h)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    ui::placeTw(e, l, t, w, h);
    return e;
}

QLineEdit* lockedBox(QWidget* parent, const QString& name, double l, double t, double w, double h, bool centred)
{
    QLineEdit* e = lineEdit(parent, name, l, t, w, h);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    setFont(e, true, 0);
    if (centred) e->setAlignment(Qt::AlignCenter);
    return e;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, double l, double t, double w,
                    double h)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    ui::placeTw(b, l, t, w, h);
    return b;
}

QComboBox* comboBox(QWidget* parent, const QString& name, const QStringList& items, double l, double t, double w,
                    double h)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    ui::placeTw(c, l, t, w, h);
    return c;
}

QFrame* shape(QWidget* parent, const QString& name, double l, double t, double w, double h)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Box);
    f->setLineWidth(1);
    QPalette pal = f->palette();
    pal.setColor(QPalette::WindowText, kFrameColour);
    f->setPalette(pal);
    ui::placeTw(f, l, t, w, h);
    f->lower();
    return f;
}

QPixmap decorativePicture(int width, int height)
{
    QPixmap pm(std::max(1, width), std::max(1, height));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, width, height);
    g.setColorAt(0, QColor(0xee, 0xee, 0xff));
    g.setColorAt(1, QColor(0xa8, 0xa8, 0xf0));
    p.fillRect(pm.rect(), g);
    p.setPen(Qt::NoPen);
    const QColor leaf[] = {QColor(0x80, 0x80, 0xff, 120), QColor(0x60, 0xb0, 0x80, 120),
                           QColor(0xf0, 0xb0, 0x50, 120)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(leaf[i]);
        const double r = std::min(width, height) * (0.35 - i * 0.08);
        p.drawEllipse(QPointF(width * (0.35 + i * 0.15), height * (0.45 + i * 0.05)), r, r);
    }
    return pm;
}

bool findByRoll(db::DataControl& control, const QString& typed)
{
    const double wanted = ui::leadingNumber(typed);
    const bool found = control.find(
        [&](const db::DataControl& d) { return ui::leadingNumber(ui::displayText(d.field("Roll"))) == wanted; });
    if (found) return true;
    if (control.isDirty()) return false;   // the leave check refused the move and said why
    ui::Messages::show(QStringLiteral("Record not found."), QStringLiteral("Information"));
    control.moveFirst();
    return false;
}

void replaceEntries(QComboBox* box, const QStringList& entries)
{
    const QSignalBlocker block(box);
    const QString shown = box->currentText();
    box->clear();
    box->addItems(entries);
    box->setCurrentIndex(-1);
    box->setEditText(shown);
}

bool storeRow(db::DataControl& control, const QString& heading, const std::function<void()>& write)
{
    return ui::guarded(heading, [&] {
        if (control.bof() || control.eof())
            throw db::Error(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
        db::Transaction t(*control.database());
        write();
        control.update();
        t.commit();
    });
}

} // namespace coscholastic::parts
