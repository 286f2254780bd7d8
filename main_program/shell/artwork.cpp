#include "shell/artwork.h"

#include <QLinearGradient>
#include <QPainter>

namespace shell {

QPixmap titleBanner(const QString& title, int width, int height)
{
    QPixmap pm(width, height);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(0xff, 0xf4, 0xd6));
    g.setColorAt(1, QColor(0xf0, 0xc8, 0x60));
    p.fillRect(pm.rect(), g);
    p.setPen(QColor(0x5a, 0x2a, 0x00));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(std::max(12, height / 3));
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter | Qt::TextWordWrap, title);
    return pm;
}

QPixmap gradientBackground(const QColor& top, const QColor& bottom, int width, int height)
{
    QPixmap pm(std::max(1, width), std::max(1, height));
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, pm.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(pm.rect(), g);
    return pm;
}

} // namespace shell
