/*
 * Builds the main window in layers: a work area for child windows, a picture panel on its
 * viewport, and a menu bar whose items name the screens they open. The menus and the registered
 * screens meet in one ScreenHost, so a name given to addItem must match a name registered there.
 * An event filter on the viewport keeps the panel fitted.
 */
#include "velmora_shell/velmora_main_window.h"

#include "velmora_shell/velmora_panel.h"
#include "ui/controls.h"

#include <QEvent>
#include <QMenuBar>

namespace velmora {

MDIMain::MDIMain(const std::function<void(ui::ScreenHost&)>& registerScreens, const QByteArray& vendorLogo,
                 QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName("MDIMain");
    // The child windows and message boxes take the main window's icon.
    setWindowIcon(ui::programIcon(QStringLiteral("V"), QColor(0x8e, 0x24, 0xaa)));
    area_ = new QMdiArea(this);
    area_->setObjectName("MDIArea");
    area_->setBackground(palette().brush(QPalette::Dark));   // the application-workspace colour
    setCentralWidget(area_);

    // The panel lies on the work area's viewport, behind every child window,
    // and follows its size.
    panel_ = new Form11(vendorLogo, area_->viewport());
    panel_->lower();
    // Installed only after panel_ is set, since eventFilter uses that pointer at every resize of
    // the viewport.
    area_->viewport()->installEventFilter(this);
    panel_->setGeometry(area_->viewport()->rect());

    // The menu builder is given a plain pointer to the host. The host is therefore made first, and
    // as menus_ is declared after host_, it is also destroyed first.
    host_ = std::make_unique<ui::ScreenHost>(area_);
    menus_ = std::make_unique<ui::MenuBuilder>(menuBar(), host_.get());
    ui::MenuBuilder& m = *menus_;

    QMenu* entry = m.addMenu(nullptr, "mnuentry", "Student Entry");
    m.addItem(entry, "mnustudententry", "Manage Student Records", "Form12");
    m.addSeparator(entry, "mnuabcde");
    m.addItem(entry, "mnustudentprofile", "Student Profile", "Form4");

    QMenu* grades = m.addMenu(nullptr, "mnugradeentry", "Grade and Report");
    m.addItem(grades, "mnuprimaryenglish", "English", "Form14");
    m.addItem(grades, "mnuprimaryhindi", "Hindi / Mother Tongue", "Form15");
    m.addItem(grades, "mnuprimarymaths", "Mathematics", "Form16");
    m.addItem(grades, "mnuprimaryevscomputer", "EVS / Computer", "Form17");
    m.addItem(grades, "mnuprimarycca", "CCA", "Form18");
    m.addItem(grades, "mnuprimarypersonality", "Personality Development", "Form19");
    m.addSeparator(grades, "mnuabc");
    m.addItem(grades, "mnuprintreportcards", "Print Report Cards", "Form21");

    QMenu* settings = m.addMenu(nullptr, "mnusettings", "Settings");
    m.addItem(settings, "mnuhousegrade", "House and Grade", "Form1");

    // An empty function is the default argument and calling one would throw; without it the window
    // has its menus but no registered screens.
    if (registerScreens) registerScreens(*host_);
}

MDIMain::~MDIMain() = default;

bool MDIMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == area_->viewport() && event->type() == QEvent::Resize) {
        panel_->setGeometry(area_->viewport()->rect());
        panel_->lower();
    }
    // The resize is observed, not consumed: the base class's answer lets the viewport handle it as
    // usual.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace velmora
