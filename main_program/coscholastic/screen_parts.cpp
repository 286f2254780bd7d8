/*
 * Helpers for the co-scholastic screens: a painted picture, a way to swap the entries of a list
 * box, and the storing of a student's edits.
 */
#include "coscholastic/screen_parts.h"

#include "shell/class_lists.h"
#include "ui/controls.h"
#include "ui/record_screen.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSignalBlocker>

namespace coscholastic::parts {

QPixmap decorativePicture(int width, int height)
{
    // A pixmap without width or height cannot be painted on, hence at least one pixel each way.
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
    // Read before clear(), which also empties the text of an editable box. The signals are already
    // blocked, so listeners do not see the passing empty text.
    const QString shown = box->currentText();
    box->clear();
    box->addItems(entries);
    ui::showInList(box, shown);
}

bool storeChanges(const app::Context& context, db::DataControl& control, const QString& loadedClass,
                  const QString& heading)
{
    // Comes first, so that edits typed and then undone no longer count and the class access check
    // is made just for real changes.
    ui::dropUnchangedEdits(control);
    if (!control.isDirty()) return true;
    if (!context.checkClassAccess(loadedClass)) return false;
    return ui::storeRow(control, heading);
}

} // namespace coscholastic::parts
