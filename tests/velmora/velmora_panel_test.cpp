/*
 * Checks where the panel puts its pictures, first as pure arithmetic in twips and then in pixels
 * on a running main window. The layout test needs no database or window; the other goes through a
 * full start, because that is when the logo file is written.
 */
#include "db/installation.h"
#include "screens.h"
#include "velmora_shell/velmora_main_window.h"
#include "velmora_shell/velmora_panel.h"
#include "velmora_support.h"

#include <QFile>
#include <QMdiArea>

using velmora_testing::VelmoraTest;

namespace {

class VelmoraPanelTest : public VelmoraTest {};

TEST(VelmoraPanelLayout, PlacesThePicturesForAnySize)
{
    // Each left is half the width less half the picture: 20000 gives 10000 - 3307.5 = 6692.5 for
    // the banner. The logo's top is the height less 2220 and 500, so 15000 gives 12280.
    struct Case {
        float W, H;
        QRectF banner, logo;
    } cases[] = {
        // Wide and high: banner centred 800 twips down, logo 500 twips above the bottom.
        {20000, 15000, {10000 - 3307.5f, 800, 6615, 3945}, {10000 - 2445, 15000 - 2720, 4890, 2220}},
        // Narrower than the banner: negative lefts, still centred.
        {3000, 15000, {1500 - 3307.5f, 800, 6615, 3945}, {1500 - 2445, 12280, 4890, 2220}},
        // Lower than 800 + 3945 + 2220 + 500 twips: the logo overlaps the banner.
        {20000, 7000, {10000 - 3307.5f, 800, 6615, 3945}, {10000 - 2445, 4280, 4890, 2220}},
    };
    for (const Case& c : cases) {
        const velmora::PanelLayout l = velmora::panelLayout(c.W, c.H);
        EXPECT_EQ(l.background, QRectF(0, 0, c.W, c.H));
        EXPECT_EQ(l.banner, c.banner) << c.W;
        EXPECT_EQ(l.logo, c.logo) << c.W;
    }
    EXPECT_LT(velmora::panelLayout(3000, 15000).banner.left(), 0);
    // The banner ends at 800 + 3945 = 4745. A height of 7464 puts the logo's top at 4744, one twip
    // into the banner; 7465 puts it at 4745, where they just touch.
    EXPECT_LT(velmora::panelLayout(20000, 7464).logo.top(), velmora::panelLayout(20000, 7464).banner.bottom());
    EXPECT_GE(velmora::panelLayout(20000, 7465).logo.top(), velmora::panelLayout(20000, 7465).banner.bottom());
}

TEST_F(VelmoraPanelTest, TheLogoFileIsRewrittenAtEachStartAndStretchedToItsBox)
{
    // A file with other bytes is already in place, so a start that wrote the logo only when it was
    // missing would fail here.
    const QString file = db::Installation::imagePath("VENDORLOGO.JPG");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an older logo");
    }
    const QByteArray logo = mainDb().scalar("SELECT VendorLogo FROM SoftInfo").toByteArray();
    std::unique_ptr<velmora::MDIMain> w = startVelmora();
    ASSERT_TRUE(w);
    w->resize(1200, 900);
    w->show();
    velmora::Form11* p = w->panel();
    EXPECT_EQ(p->vendorLogoPath(), file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), logo);
    // At 15 twips to the pixel, 4890 by 2220 twips become 326 by 148 pixels.
    EXPECT_EQ(p->Image3->size(), QSize(326, 148));
    EXPECT_TRUE(p->Image3->hasScaledContents());
    EXPECT_EQ(p->Image2->size(), QSize(441, 263));   // 439 × 261 inside its border
    EXPECT_EQ(p->Image2->pixmap().size(), QSize(439, 261));
    // The panel covers the whole work area and follows its size.
    EXPECT_EQ(p->geometry(), w->mdiArea()->viewport()->rect());
    w->resize(700, 500);
    EXPECT_EQ(p->geometry(), w->mdiArea()->viewport()->rect());
    // QRect's bottom() is one less than top plus height, hence the + 1. The gap of 500 twips is 33
    // whole pixels.
    EXPECT_EQ(p->Image3->geometry().bottom() + 1, p->height() - 33);
}

} // namespace
