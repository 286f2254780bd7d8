#pragma once
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace shell {

// The pictures stored with the screens (title banner, backgrounds), drawn in
// code so the programs need no asset files.
QPixmap titleBanner(const QString& title, int width, int height);
// The pixel size the banner's bold title is drawn at: a third of the height,
// or smaller where the wrapped title would not fit inside the banner.
int bannerFontSize(const QString& title, int width, int height);
// The padlock shown on the login and password screens.
QPixmap lockPicture(int size);
QPixmap gradientBackground(const QColor& top, const QColor& bottom, int width, int height);

} // namespace shell
