#pragma once
#include <QPixmap>
#include <QString>

namespace shell {

// The pictures stored with the screens (title banner, backgrounds), drawn in
// code so the programs need no asset files.
QPixmap titleBanner(const QString& title, int width, int height);
QPixmap gradientBackground(const QColor& top, const QColor& bottom, int width, int height);

} // namespace shell
