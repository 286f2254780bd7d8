/*
 * Shows a backdrop with the title banner, the CCE type line, the login labels and the vendor's
 * logo. The constructor creates the labels at fixed sizes and reads SoftInfo once, resizeEvent
 * places them whenever the panel changes size, and showLogin replaces the class and user texts.
 * The program title must be in app() before the panel is made, since the banner is drawn only
 * then.
 */
#include "shell/background_panel.h"

#include "db/data_control.h"
#include "db/installation.h"
#include "shell/app_state.h"
#include "shell/artwork.h"
#include "ui/twips.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace shell {

static QLabel* boldLabel(QWidget* parent, const char* name, double pt, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(pt);
    l->setFont(f);
    l->setStyleSheet("color: black; background: transparent;");
    return l;
}

Form11::Form11(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form11");
    // It never takes input or focus; it is not disabled, since a disabled
    // widget would draw its pictures greyed out.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);

    // Created first, because Qt stacks later siblings above earlier ones and the gradient must lie
    // beneath the other labels. The picture is scaled, so it follows the size of the panel.
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setScaledContents(true);
    Image1->setPixmap(gradientBackground(QColor(0xc8, 0xdc, 0xf5), QColor(0x4a, 0x78, 0xc0), 800, 600));

    Image2 = new QLabel(this);
    Image2->setObjectName("Image2");
    Image2->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The size has to be set before the next step, which draws the banner to the label's width and
    // height.
    Image2->resize(ui::tw(5805), ui::tw(1935));
    Image2->setPixmap(titleBanner(app().ProgramTitle, Image2->width(), Image2->height()));

    Label5 = boldLabel(this, "Label5", 13.5);
    Label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label5->resize(ui::tw(7095), ui::tw(495));
    Label4 = boldLabel(this, "Label4", 9.75, "--");
    Label4->resize(ui::tw(2055), ui::tw(375));
    Label3 = boldLabel(this, "Label3", 9.75, "User:");
    Label3->resize(ui::tw(855), ui::tw(375));
    Label2 = boldLabel(this, "Label2", 9.75, "--");
    Label2->resize(ui::tw(1935), ui::tw(375));
    Label1 = boldLabel(this, "Label1", 9.75, "Class:");
    Label1->resize(ui::tw(975), ui::tw(375));

    Image3 = new QLabel(this);
    Image3->setObjectName("Image3");
    Image3->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image3->setScaledContents(true);
    Image3->resize(ui::tw(4530), ui::tw(2385));

    // Load: the type line first, then the provider's logo; nothing else of the
    // panel depends on the logo, so a failure there is passed over quietly.
    try {
        db::DataControl AdoSoftInfo;
        // mainDb throws when no database is open; the panel then appears without type line and
        // logo.
        AdoSoftInfo.setDatabase(&mainDb());
        AdoSoftInfo.setQuery("SELECT * FROM SoftInfo");
        AdoSoftInfo.refresh();
        Label5->setText("CCE Type: " + AdoSoftInfo.text("CCEType") + "   Ver: " +
                        AdoSoftInfo.text("SoftwareVersion"));
        const QVariant logo = AdoSoftInfo.field("VendorLogo");
        if (!logo.isNull()) logoPath_ = writeVendorLogo(logo.toByteArray());
    } catch (const std::exception&) {
    }
    // The path stays empty when no logo is stored or no copy could be written, and the label then
    // shows only its frame.
    if (!logoPath_.isEmpty()) Image3->setPixmap(QPixmap(logoPath_));
}

// Returns the path of the first place that took all the bytes: the installation's image folder,
// then the cache folder. An empty text means that neither did.
QString writeVendorLogo(const QByteArray& bytes)
{
    auto write = [&](const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        // A partial write counts as a failure, so that a truncated picture is not handed on.
        return f.write(bytes) == bytes.size();
    };
    const QString inImages = db::Installation::imagePath("VENDORLOGO.JPG");
    if (write(inImages)) return inImages;
    // A read-only installation folder: keep the logo in the program's cache.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cache.isEmpty() && QDir().mkpath(cache) && write(cache + "/VENDORLOGO.JPG"))
        return cache + "/VENDORLOGO.JPG";
    return {};
}

void Form11::showLogin(const QString& currentClass, const QString& userRole)
{
    Label2->setText(currentClass);
    Label4->setText(userRole);
    update();
}

// Most positions are measured from the right or bottom edge and keep their distance when the panel
// grows. The captions start 3000 twips from the right and the values 2000, which leaves 1000 for
// "Class:" with its width of 975.
void Form11::resizeEvent(QResizeEvent*)
{
    const int W = width(), H = height();
    Image1->setGeometry(0, 0, W, H);
    Image2->move(W / 2 - Image2->width() / 2, ui::tw(800));
    Label5->move(W - (Label5->width() + ui::tw(500)), ui::tw(300));
    Image3->move(W / 2 - Image3->width() / 2, H - (Image3->height() + ui::tw(500)));
    Label1->move(W - ui::tw(3000), H - ui::tw(2000));
    Label2->move(W - ui::tw(2000), H - ui::tw(2000));
    Label3->move(W - ui::tw(3000), H - ui::tw(1500));
    Label4->move(W - ui::tw(2000), H - ui::tw(1500));
}

} // namespace shell
