/*
 * Drives one conversion from the press of a hidden button to the closing message. The button's
 * slot checks access, calls convertClassSection and waits for it, with showProgress as the
 * callback that updates the status line and the bar. An outcome or an exception then becomes one
 * message. Each way out of the slot closes the screen, so one Form5 serves one run.
 */
#include "conversion/conversion_screen.h"

#include "shell/class_lists.h"
#include "ui/controls.h"
#include "ui/mdi.h"
#include "ui/messages.h"
#include "ui/twips.h"

#include <QLinearGradient>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>

namespace conversion {

namespace {

const QString kCompleted = QStringLiteral("Conversion of marks and grades completed successfully ...");

// The banner along the bottom: the words "Update Database" beside a database
// symbol.
QPixmap banner(int width, int height)
{
    // A new pixmap has undefined content; the gradient fill below covers all of it before anything
    // else is drawn.
    QPixmap pm(width, height);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(0xe8, 0xf0, 0xff));
    g.setColorAt(1, QColor(0x9c, 0xb8, 0xe8));
    p.fillRect(pm.rect(), g);
    // A stack of three disks.
    const double dw = height * 0.55, dh = height * 0.16, x = width * 0.18, top = height * 0.18;
    p.setPen(QPen(QColor(0x20, 0x40, 0x80), 2));
    // Drawn from the lowest disk up, so that each disk overlaps the one beneath. With a height of
    // 100, dh is 16 and the tops lie at 59.6, 38.8 and 18.
    for (int i = 2; i >= 0; --i) {
        const double y = top + i * dh * 1.3;
        QPainterPath body;
        body.addRect(QRectF(x, y + dh / 2, dw, dh * 1.3));
        p.fillPath(body, QColor(0x50, 0x80, 0xc8));
        p.drawLine(QPointF(x, y + dh / 2), QPointF(x, y + dh / 2 + dh * 1.3));
        p.drawLine(QPointF(x + dw, y + dh / 2), QPointF(x + dw, y + dh / 2 + dh * 1.3));
        p.setBrush(QColor(0x50, 0x80, 0xc8));
        // The lower ellipse is centred on the bottom edge of the body and rounds it off. The
        // lighter one is centred on the top edge and comes last, so it covers the seam.
        p.drawEllipse(QRectF(x, y + dh * 1.3, dw, dh));
        p.setBrush(QColor(0x80, 0xa8, 0xe0));
        p.drawEllipse(QRectF(x, y, dw, dh));
    }
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(std::max(12, height / 4));
    p.setFont(f);
    p.setPen(QColor(0x10, 0x20, 0x60));
    p.drawText(QRectF(x + dw + width * 0.05, 0, width - x - dw, height), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Update Database"));
    return pm;
}

} // namespace

Form5::Form5(const app::Context& context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Update Database"));
    ui::sizeTw(this, 10800, 4170);

    Label1 = ui::titleBand(this, QStringLiteral("Label1"), QStringLiteral("Marks & Grades Conversion"), 120, 120, 5400,
                           495, QColor(0x00, 0x00, 0xff), 13.5);

    Label2 = ui::label(this, QStringLiteral("Label2"), QString(), 240, 840, 10320, 375);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    // reset() puts the value below the minimum of 0, so the bar starts out empty.
    ProgressBar1->reset();
    ui::placeTw(ProgressBar1, 240, 1320, 10320, 375);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    ui::placeTw(Image1, 0, 2040, 10800, 2130);
    // Painted at the label's own size, so the scaling has nothing to stretch while that size
    // stays.
    Image1->setPixmap(banner(ui::tw(10800), ui::tw(2130)));

    Label7 = ui::label(this, QStringLiteral("Label7"), QStringLiteral("Class:"), 240, 1800, 735, 255);
    Label7->hide();

    Combo1 = ui::comboBox(this, QStringLiteral("Combo1"), {}, 1080, 1770, 1455, 315);
    Combo1->hide();

    Command2 =
        ui::button(this, QStringLiteral("Command2"), QStringLiteral("Connecting Database"), 2760, 1740, 2055, 375);
    Command2->hide();
    connect(Command2, &QPushButton::clicked, this, &Form5::connectingDatabase);
}

// The stage chooses the text, while done and total move the bar. Reports arrive on the stack of
// the running conversion, so this must stay quick and must not close the screen.
void Form5::showProgress(const Progress& p)
{
    switch (p.stage) {
    case Stage::Connecting:
        Label2->setText(QStringLiteral("Connecting database tables......"));
        break;
    case Stage::Preparing:
        Label2->setText(QStringLiteral("Preparing for conversion of marks and grades ..."));
        ProgressBar1->setValue(0);
        break;
    case Stage::Step1:
    case Stage::Step2:
        Label2->setText(p.stage == Stage::Step1 ? QStringLiteral("STEP-1: Adding and converting marks ...")
                                                : QStringLiteral("STEP-2: Adding and converting marks ..."));
        // A report with no student done yet opens a step and empties the bar left full by the step
        // before.
        if (p.done == 0) ProgressBar1->setValue(0);
        break;
    case Stage::Step3:
        // Step 3 keeps the bar where step 2 left it until its first student.
        Label2->setText(QStringLiteral("STEP-3: Now converting marks into grades ..."));
        break;
    case Stage::Completed:
        ProgressBar1->setValue(100);
        Label2->setText(kCompleted);
        break;
    }
    // Testing total avoids a division by zero. The cast to float rounds away tiny binary errors
    // before int() truncates: 29 of 100 comes to 28.999999999999996 as a double, but to 29 as a
    // float. 7 of 30 gives 23.
    if (p.done > 0 && p.total > 0 && p.stage != Stage::Completed)
        ProgressBar1->setValue(int(float(double(p.done) / p.total * 100)));
    // No events are handled while the run goes on; only the screen is redrawn.
    repaint();
}

// Inside an MDI area the frame around this widget has to close; standing alone, the widget closes
// itself.
void Form5::closeScreen()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void Form5::connectingDatabase()
{
    const QString classSec = Combo1->currentText();
    // When access is denied the screen closes with no message from this method, and no conversion
    // starts.
    if (!classSec.trimmed().isEmpty() && !context_.checkClassAccess(classSec)) {
        closeScreen();
        return;
    }
    Outcome outcome;
    // RunFailure derives from std::runtime_error, so its handler must stand before the one for
    // std::exception, or the heading and number of the failed stage would be lost. Other
    // exceptions carry neither and get the connecting heading and -1.
    try {
        outcome = convertClassSection(context_.db(), classSec, [this](const Progress& p) { showProgress(p); });
    } catch (const RunFailure& f) {
        ui::showErrorBox(f.heading(), f.number(), f.description());
        closeScreen();
        return;
    } catch (const std::exception& e) {
        ui::showErrorBox(kConnectingHeading, -1, QString::fromUtf8(e.what()));
        closeScreen();
        return;
    }
    switch (outcome.kind) {
    case Outcome::Kind::NoStudents:
    case Outcome::Kind::Refused:
        ui::Messages::show(outcome.message, outcome.title);
        closeScreen();
        return;
    case Outcome::Kind::Converted:
        // Here the screen closes before the message, while a refusal is shown with the screen
        // still open. Nothing after the close touches a member.
        closeScreen();
        ui::Messages::show(QStringLiteral("Marks were converted and grades were made successfully."),
                           QStringLiteral("Congratulation!"));
        return;
    }
}

void Form5::runFor(const QString& classSec)
{
    // Combo1 is created without items, so the name is set as edit text, which needs an editable
    // combo box.
    Combo1->setEditText(classSec);
    Command2->click();
}

} // namespace conversion
