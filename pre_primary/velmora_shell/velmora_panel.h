#pragma once
#include <QByteArray>
#include <QLabel>
#include <QRectF>
#include <QWidget>

namespace velmora {

// Where the panel's three pictures lie for an inner size of W × H twips, in
// twips and unrounded: the background over everything, the banner centred
// 800 twips from the top, the logo centred with its lower edge 500 twips
// above the bottom. A panel narrower than a picture gives it a negative left;
// a low one lets the logo overlap the banner.
struct PanelLayout {
    QRectF background, banner, logo;
};
PanelLayout panelLayout(float W, float H);

// The banner's and the logo box's sizes in twips: the banner a picture of
// 439 × 261 pixels inside a one-pixel border.
inline constexpr float kBannerWidth = 441 * 15.f, kBannerHeight = 263 * 15.f;
inline constexpr float kLogoWidth = 4890.f, kLogoHeight = 2220.f;

// Form11: the background of Velmora's main window, kept fitted to its whole
// client area behind every screen: background, banner and the provider's
// logo, no text and no border. It takes no input.
class Form11 : public QWidget {
    Q_OBJECT
public:
    // Writes `vendorLogo` to Images/VENDORLOGO.JPG (a cache file when Images/
    // cannot be written) and shows that file.
    Form11(const QByteArray& vendorLogo, QWidget* parent);

    const QString& vendorLogoPath() const { return logoPath_; }

    QLabel *Image1, *Image2, *Image3;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QString logoPath_;
};

} // namespace velmora
