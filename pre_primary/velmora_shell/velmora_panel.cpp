/*
 * Draws the main window's background from three labels: a gradient, a title banner and the logo.
 * The constructor makes the pictures once; each resize then turns the pixel size into twips, has
 * panelLayout compute the three rectangles, and places the labels by them.
 */
#include "velmora_shell/velmora_panel.h"

#include "shell/artwork.h"
#include "shell/background_panel.h"
#include "ui/twips.h"

#include <QPixmap>

namespace velmora {

PanelLayout panelLayout(float W, float H)
{
    PanelLayout l;
    l.background = QRectF(0, 0, W, H);
    l.banner = QRectF(W * 0.5f - kBannerWidth * 0.5f, 800.f, kBannerWidth, kBannerHeight);
    // For W = 12000 and H = 9000 the left edge is 6000 - 2445 = 3555 and the top is 9000 - 2720 =
    // 6280, so the lower edge lies at 8500, 500 above the bottom.
    l.logo = QRectF(W * 0.5f - kLogoWidth * 0.5f, H - (kLogoHeight + 500.f), kLogoWidth, kLogoHeight);
    return l;
}

static void place(QWidget* w, const QRectF& r) { ui::placeTw(w, r.x(), r.y(), r.width(), r.height()); }

Form11::Form11(const QByteArray& vendorLogo, QWidget* parent) : QWidget(parent)
{
    setObjectName("Form11");
    // It never takes input or focus; it is not disabled, since a disabled
    // widget would draw its pictures greyed out.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setScaledContents(true);
    Image1->setPixmap(shell::gradientBackground(QColor(0xb8, 0xd4, 0xf4), QColor(0x2a, 0x5a, 0xa8), 1125, 788));

    Image2 = new QLabel(this);
    Image2->setObjectName("Image2");
    Image2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image2->resize(ui::tw(kBannerWidth), ui::tw(kBannerHeight));
    Image2->setPixmap(shell::titleBanner("Nursery, LKG and UKG\n\nReport Cards", 439, 261));

    Image3 = new QLabel(this);
    Image3->setObjectName("Image3");
    Image3->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image3->setScaledContents(true);   // any proportions fill the box
    Image3->resize(ui::tw(kLogoWidth), ui::tw(kLogoHeight));

    // The label loads the picture from the written file, not from the bytes; an empty path leaves
    // the box blank.
    logoPath_ = shell::writeVendorLogo(vendorLogo);
    Image3->setPixmap(logoPath_.isEmpty() ? QPixmap() : QPixmap(logoPath_));
}

void Form11::resizeEvent(QResizeEvent*)
{
    // One pixel counts as 15 twips: a panel 800 pixels wide is laid out as 12000.
    const PanelLayout l = panelLayout(width() * 15.f, height() * 15.f);
    place(Image1, l.background);
    place(Image2, l.banner);
    place(Image3, l.logo);
}

} // namespace velmora
