#include "coscholastic/screen_parts.h"

#include "db/database.h"
#include "ui/controls.h"
#include "ui/messages.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSignalBlocker>

namespace coscholastic::parts {

QLineEdit* lockedBox(QWidget* parent, const QString& name, double l, double t, double w, double h, bool centred)
{
    QLineEdit* e = ui::lineEdit(parent, name, l, t, w, h, {.bold = true});
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    if (centred) e->setAlignment(Qt::AlignCenter);
    return e;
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
