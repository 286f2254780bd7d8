/*
 * Draws a frameless start window from the title and school details in app(), which must be loaded
 * before it is constructed. The constructor starts a timer, and from then on one of two things
 * happens: the timer hands over to the main window, or a key press cancels the hand-over and
 * quits. Both ways clear the callback, so it runs once at most.
 */
#include "shell/splash.h"

#include "db/installation.h"
#include "shell/app_state.h"
#include "shell/artwork.h"
#include "ui/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>

namespace shell {

// The transparent background lets the window's gradient show through behind the text, and long
// names wrap inside the label's width.
static QLabel* whiteLabel(QWidget* parent, const char* name, double pt)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(pt);
    l->setFont(f);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    l->setStyleSheet("color: white; background: transparent;");
    return l;
}

frmSplash::frmSplash(std::function<void()> openMain, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool), openMain_(std::move(openMain))
{
    setObjectName("frmSplash");
    // The size comes first because the gradient below is drawn for the current width and height.
    ui::sizeTw(this, 8775, 5685);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, gradientBackground(QColor(0x1f, 0x8a, 0x3c), QColor(0x0b, 0x4d, 0x1e),
                                                      width(), height()));
    setPalette(pal);

    Image3 = new QLabel(this);
    Image3->setObjectName("Image3");
    Image3->setFrameStyle(QFrame::Box | QFrame::Plain);
    ui::placeTw(Image3, 2400, 120, 4080, 1365);
    // The banner is drawn to the label's size, so the label has to be placed before this.
    Image3->setPixmap(titleBanner(app().ProgramTitle, Image3->width(), Image3->height()));

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setScaledContents(true);
    ui::placeTw(Image1, 360, 1920, 1335, 1455);
    // A missing or unreadable logo file gives a null pixmap; the label then stays as an empty
    // frame and the start goes on.
    QPixmap logo(db::Installation::imagePath("School Logo.jpg"));
    if (!logo.isNull()) Image1->setPixmap(logo);

    const SchoolDetailsT& sd = app().SchoolDetails;
    Label1 = whiteLabel(this, "Label1", 13.5);
    ui::placeTw(Label1, 1920, 1800, 5055, 735);
    Label1->setText(sd.SchoolName);
    Label2 = whiteLabel(this, "Label2", 8.25);
    ui::placeTw(Label2, 2160, 2640, 4575, 345);
    Label2->setText(sd.SchoolAddress1);
    Label3 = whiteLabel(this, "Label3", 8.25);
    ui::placeTw(Label3, 2160, 3000, 4575, 345);
    Label3->setText(sd.SchoolAddress2);
    Label4 = whiteLabel(this, "Label4", 8.25);
    ui::placeTw(Label4, 2160, 3360, 4575, 345);
    Label4->setText(sd.SchoolAddress3);

    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(3000);
    // A coarse timer may fire up to 5 % early; the hand-over waits the whole
    // three seconds.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] {
        // The main window is opened before the splash closes. Clearing the callback afterwards
        // also releases whatever it captured.
        if (openMain_) openMain_();
        openMain_ = nullptr;
        close();
    });
    Timer1->start();
}

void frmSplash::keyPressEvent(QKeyEvent* e)
{
    // Shift or an arrow key produces no text and is ignored; a letter or the space bar ends the
    // program.
    if (e->text().isEmpty()) return;   // only keys that produce a character
    // The timer is stopped first so that it cannot open the main window while the program is
    // shutting down.
    Timer1->stop();
    openMain_ = nullptr;
    close();
    // No main window exists yet, so the program ends here.
    QCoreApplication::quit();
}

} // namespace shell
