/*
 * Paints the pictures of the screens into pixmaps at the size asked for. The banner's title is
 * first measured and then drawn with the same text area, bold setting and wrap flags; these must
 * be changed together, or a size found to fit may no longer do so.
 */
#include "shell/artwork.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace shell {

namespace {

// The margin is a twentieth of the shorter side, at least 2 pixels: 400 × 100 gives a margin of 5
// and an area of 390 × 90.
QRect bannerTextArea(int width, int height)
{
    const int margin = std::max(2, std::min(width, height) / 20);
    return QRect(margin, margin, std::max(1, width - 2 * margin), std::max(1, height - 2 * margin));
}

} // namespace

int bannerFontSize(const QString& title, int width, int height)
{
    const QRect area = bannerTextArea(width, height);
    QFont f;
    f.setBold(true);
    for (int size = std::max(12, height / 3); size > 6; --size) {
        f.setPixelSize(size);
        // The measured rectangle may be larger than the area, for instance when one long word
        // cannot be wrapped, and that is what the test below detects.
        const QRect needed = QFontMetrics(f).boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, title);
        if (needed.width() <= area.width() && needed.height() <= area.height()) return size;
    }
    return 6;
}

QPixmap titleBanner(const QString& title, int width, int height)
{
    QPixmap pm(width, height);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(0xff, 0xf4, 0xd6));
    g.setColorAt(1, QColor(0xf0, 0xc8, 0x60));
    p.fillRect(pm.rect(), g);
    p.setPen(QColor(0x5a, 0x2a, 0x00));
    // A third of the height suits a one-line title; a longer one steps down
    // until every line fits inside the banner, so no word is ever cut off.
    const QRect area = bannerTextArea(width, height);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(bannerFontSize(title, width, height));
    p.setFont(f);
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, title);
    return pm;
}

QPixmap lockPicture(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = size / 10.0;
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), u));
    p.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree, so this is the upper half circle. It ends at 0.8
    // + 3 = 3.8 units, where the two straight lines take over.
    p.drawArc(QRectF(2.5 * u, 0.8 * u, 5 * u, 6 * u), 0, 180 * 16);
    p.drawLine(QPointF(2.5 * u, 3.8 * u), QPointF(2.5 * u, 4.6 * u));
    p.drawLine(QPointF(7.5 * u, 3.8 * u), QPointF(7.5 * u, 4.6 * u));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd4, 0xa0, 0x17));
    // Painted after the shackle, so that the body covers the ends of its lines.
    p.drawRoundedRect(QRectF(1.5 * u, 4.5 * u, 7 * u, 5 * u), u, u);
    p.setBrush(QColor(0x40, 0x30, 0x10));
    p.drawEllipse(QPointF(5 * u, 6.6 * u), 0.8 * u, 0.8 * u);
    p.drawRect(QRectF(4.6 * u, 6.8 * u, 0.8 * u, 1.6 * u));
    return pm;
}

QPixmap gradientBackground(const QColor& top, const QColor& bottom, int width, int height)
{
    // At least one pixel each way, because a painter cannot work on an empty pixmap.
    QPixmap pm(std::max(1, width), std::max(1, height));
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, pm.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(pm.rect(), g);
    return pm;
}

} // namespace shell
