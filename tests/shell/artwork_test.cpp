#include "shell/artwork.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

struct BannerCase {
    const char* title;
    int width, height;
};

// Every banner the programs draw keeps its whole title inside the picture; a
// short title keeps the full size of a third of the height.
TEST(TitleBanner, TheWholeTitleFitsInsideTheBanner)
{
    const BannerCase cases[] = {
        {"Nursery, LKG and UKG\n\nReport Cards", 439, 261},
        {"Student Records", 345, 249},
        {"Student Profile", 695, 405},
        {"Result Preparation [Class 11 and 12]", 439, 261},
    };
    for (const BannerCase& c : cases) {
        const int size = shell::bannerFontSize(c.title, c.width, c.height);
        QFont f;
        f.setBold(true);
        f.setPixelSize(size);
        const QRect needed = QFontMetrics(f).boundingRect(QRect(0, 0, c.width, c.height),
                                                          Qt::AlignCenter | Qt::TextWordWrap, c.title);
        EXPECT_LE(needed.width(), c.width) << c.title;
        EXPECT_LE(needed.height(), c.height) << c.title;
        EXPECT_FALSE(shell::titleBanner(c.title, c.width, c.height).isNull());
    }
    EXPECT_EQ(shell::bannerFontSize("CCE", 439, 261), 261 / 3);
}

} // namespace
