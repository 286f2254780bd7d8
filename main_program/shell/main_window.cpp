/*
 * Builds the main window once and then adjusts it. The constructor creates the work area first,
 * then the screen host and the menu tree on top of it, then registers the screens that the menu
 * items call by form name, and last places the background panel. After that, two independent
 * switches act on the same menu actions: the CCE type decides visibility and captions, the login
 * decides what is enabled. Both find their actions by object name, so the menus must exist before
 * either runs.
 */
#include "shell/main_window.h"

#include "shell/app_state.h"
#include "shell/artwork.h"
#include "shell/background_panel.h"
#include "shell/class_details.h"
#include "shell/logins.h"
#include "shell/school_information.h"
#include "ui/controls.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QScrollBar>

namespace shell {

namespace {
// Set by the constructor and cleared by the destructor, so it is null before the first window
// exists and after it is gone.
MDIMain* g_instance = nullptr;
}

MDIMain* MDIMain::instance() { return g_instance; }

MDIMain::MDIMain(const std::function<void(ui::ScreenHost&)>& registerScreens, QWidget* parent)
    : QMainWindow(parent)
{
    g_instance = this;
    setObjectName("MDIMain");
    // The child windows and message boxes take the main window's icon.
    setWindowIcon(ui::programIcon(QStringLiteral("V"), QColor(0x1f, 0x5f, 0x9f)));
    area_ = new QMdiArea(this);
    area_->setObjectName("MDIArea");
    setCentralWidget(area_);
    // The host works on the area and the menus work on the host, hence this order. Destruction
    // runs the other way: the menus go first, then the host, and Qt deletes the area last as a
    // child of the window.
    host_ = std::make_unique<ui::ScreenHost>(area_);
    menus_ = std::make_unique<ui::MenuBuilder>(menuBar(), host_.get());
    ui::MenuBuilder& m = *menus_;

    // The names given here are lookup keys for menuAction(). Renaming mnuentry, for example, needs
    // the same change in applyLoginState(), and renaming mnuprimarysection one in
    // SetMenusByCceType().
    QMenu* login = m.addMenu(nullptr, "mnulogin", "Login");
    m.addItem(login, "mnuadmin", "Administrator", "Form1");
    m.addItem(login, "mnuuser", "Class Teacher", "Form2");
    m.addItem(login, "mnuchangepass", "Change Password - Admin", "Form3");
    m.addItem(login, "mnuchangepasswordclassteacher", "Change Password - Class Teacher", "Form6");
    m.addSeparator(login, "mnue");
    // Exit carries no form name because it opens no screen; its action is connected by hand below.
    QAction* exit = m.addItem(login, "mnuexit", "Exit");
    // A child window that keeps its typed work open keeps the program open.
    connect(exit, &QAction::triggered, this, [this] {
        QApplication::closeAllWindows();
        // closeAllWindows() stops at the first window that refuses to close. The main window is
        // then still visible and the quit is skipped.
        if (!isVisible()) QApplication::quit();
    });

    QMenu* entry = m.addMenu(nullptr, "mnuentry", "Entry");
    m.addItem(entry, "mnustudententry", "Manage Student Records", "Form12");
    m.addSeparator(entry, "mnuabcde");
    m.addItem(entry, "mnustudentprofile", "Student Profile", "Form4");
    m.addSeparator(entry, "mnuf");
    QMenu* primary = m.addMenu(entry, "mnuprimarysection", "Grades Entry : Primary Section [1-5]");
    m.addItem(primary, "mnuprimaryenglish", "English", "Form14");
    m.addItem(primary, "mnuprimaryhindi", "Hindi / Mother Tongue", "Form15");
    m.addItem(primary, "mnuprimarymaths", "Mathematics", "Form16");
    m.addItem(primary, "mnuprimaryevscomputer", "EVS / Computer", "Form17");
    m.addItem(primary, "mnuprimarycca", "CCA", "Form18");
    m.addItem(primary, "mnuprimarypersonality", "Personality Development", "Form19");
    QMenu* secondary = m.addMenu(entry, "mnusecondarysection", "Marks Entry : Secondary Section [6-10]");
    m.addItem(secondary, "mnuassessmentmarks", "Main Subjcts Marks Entry", "Form10");
    m.addItem(secondary, "mnuassgradesmiscsub", "Misc. Subjects Marks Entry", "Form13");
    m.addSeparator(secondary, "mnug");
    m.addItem(secondary, "mnuenglishasl", "English ASL Marks [9-10]", "Form22");
    m.addItem(secondary, "mnuselfawareness", "Self Awareness", "Form36");
    m.addSeparator(secondary, "mnubbb");
    m.addItem(secondary, "mnucoscholasticmarks", "Enter Co-Scholastic Marks", "Form24");
    m.addItem(secondary, "mnuselectdiforreportcard", "Select Co-Scholastic Indicators", "Form37");

    QMenu* view = m.addMenu(nullptr, "mnuview", "View-Print");
    m.addItem(view, "mnuvieworiginalmarks", "Original Marks", "Form38");
    m.addItem(view, "mnuconvertedmarks", "Converted Marks", "Form39");
    m.addItem(view, "mnuscholasticgrades", "Scholastic Grades", "Form40");
    m.addSeparator(view, "mnugg");
    m.addItem(view, "mnuresultanalysisview", "Result Analysis", "Form44");
    m.addSeparator(view, "mnuprint");
    m.addItem(view, "mnuupscaling", "Upscaling", "Form9");
    m.addSeparator(view, "mnuabcdef");
    m.addItem(view, "mnutabulationsheet", "Print Tabulation Sheet", "Form25");
    m.addItem(view, "mnugradereportcardprimary", "Report Card : Primary Section [1-5]", "Form21");
    m.addItem(view, "mnugradereportcardsecondary", "Report Card : Secondary Section [6-10]", "Form41");

    QMenu* setting = m.addMenu(nullptr, "mnusetting", "Settings");
    m.addItem(setting, "mnuclassdetails", "Class Details", "Form62");
    m.addItem(setting, "mnuschoolinformation", "School Information", "Form8");
    m.addItem(setting, "mnupromoteclass", "Promote Class", "Form23");

    // The shell adds its own six screens; the other form names used in the menus, such as Form12,
    // have to come from the callback.
    registerShellScreens(*host_);
    if (registerScreens) registerScreens(*host_);
    // At the start only the two login items and Exit can be used in the Login menu, and the other
    // three menus are greyed.
    applyLoginState(LoginState::Nobody);

    // Load: caption and menus by CCE type.
    setWindowTitle(app().ProgramTitle + " : " + app().CceType);
    SetMenusByCceType(app().CceType);

    // The panel is a child of the viewport, next to the child windows, and no layout manages it.
    // Its size therefore has to follow the viewport through the event filter and placePanel().
    panel_ = new Form11(area_->viewport());
    area_->viewport()->installEventFilter(this);
    // The panel stays in the visible corner while the work area scrolls.
    for (QScrollBar* bar : {area_->horizontalScrollBar(), area_->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &MDIMain::placePanel);
    placePanel();
}

void registerShellScreens(ui::ScreenHost& host)
{
    // Each entry is a factory, so registering builds no form. The name must equal the form name
    // given to the menu item.
    host.add("Form1", [] { return new Form1; });
    host.add("Form2", [] { return new Form2; });
    host.add("Form3", [] { return new Form3; });
    host.add("Form6", [] { return new Form6; });
    host.add("Form8", [] { return new Form8; });
    host.add("Form62", [] { return new Form62; });
}

MDIMain::~MDIMain()
{
    // The check keeps the destruction of an older window from clearing the pointer to a newer one.
    if (g_instance == this) g_instance = nullptr;
}

// The callers in this class use the result without a null check, so they may pass only names that
// were given to the menu builder.
QAction* MDIMain::menuAction(const QString& objectName) const { return menus_->action(objectName); }

void MDIMain::SetMenusByCceType(const QString& cceType)
{
    // Everything is first put back to the regular layout, so the method can be called again after
    // a change from UNIFORM to another type.
    for (QAction* a : std::as_const(menus_->actions())) a->setVisible(true);
    menuAction("mnugradereportcardsecondary")->setText("Report Card : Secondary Section [6-10]");
    menuAction("mnusecondarysection")->setText("Marks Entry : Secondary Section [6-10]");
    // With UNIFORM the secondary entries serve all classes, which is why they are renamed while
    // the primary ones disappear. The comparison respects letter case: "Uniform" keeps the regular
    // layout.
    if (cceType == "UNIFORM") {
        menuAction("mnuprimarysection")->setVisible(false);
        menuAction("mnugradereportcardprimary")->setVisible(false);
        menuAction("mnugradereportcardsecondary")->setText("Report Card and Grade Slips");
        menuAction("mnusecondarysection")->setText("Marks Entry : All Classes");
    }
}

void MDIMain::applyLoginState(LoginState state)
{
    // A class teacher gets Entry, View-Print and the class teacher password change; the
    // administrator gets these plus Settings and the administrator password change. The password
    // items are switched one by one because their parent menu, Login, stays enabled for everybody.
    const bool any = state != LoginState::Nobody;
    const bool admin = state == LoginState::Admin;
    menuAction("mnuentry")->setEnabled(any);
    menuAction("mnuview")->setEnabled(any);
    menuAction("mnusetting")->setEnabled(admin);
    menuAction("mnuchangepass")->setEnabled(admin);
    menuAction("mnuchangepasswordclassteacher")->setEnabled(any);
}

void MDIMain::placePanel()
{
    if (!panel_) return;
    panel_->setGeometry(0, 0, area_->viewport()->width(), area_->viewport()->height());
    // Lowering puts the panel beneath its siblings, the child windows, which it would otherwise
    // cover.
    panel_->lower();
}

bool MDIMain::eventFilter(QObject* o, QEvent* e)
{
    // The resize is only observed: the event still goes to the base class, so the area handles it
    // as usual.
    if (o == area_->viewport() && e->type() == QEvent::Resize) placePanel();
    return QMainWindow::eventFilter(o, e);
}

} // namespace shell
