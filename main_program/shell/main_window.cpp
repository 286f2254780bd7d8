#include "shell/main_window.h"

#include "shell/app_state.h"
#include "shell/artwork.h"
#include "shell/background_panel.h"
#include "shell/class_details.h"
#include "shell/logins.h"
#include "shell/school_information.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>

namespace shell {

namespace {
MDIMain* g_instance = nullptr;
}

MDIMain* MDIMain::instance() { return g_instance; }

QMenu* MDIMain::addMenu(QMenu* parent, const char* name, const QString& caption)
{
    QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    actions_.insert(name, m->menuAction());
    return m;
}

QAction* MDIMain::addItem(QMenu* parent, const char* name, const QString& caption, const QString& screen)
{
    QAction* a = parent->addAction(caption);
    a->setObjectName(name);
    actions_.insert(name, a);
    if (!screen.isEmpty()) connect(a, &QAction::triggered, this, [this, screen] { host_->open(screen); });
    return a;
}

void MDIMain::addSeparator(QMenu* parent, const char* name)
{
    QAction* s = parent->addSeparator();
    s->setObjectName(name);
    actions_.insert(name, s);
}

MDIMain::MDIMain(const std::function<void(ui::ScreenHost&)>& registerScreens, QWidget* parent)
    : QMainWindow(parent)
{
    g_instance = this;
    setObjectName("MDIMain");
    setWindowIcon(programIcon());
    area_ = new QMdiArea(this);
    area_->setObjectName("MDIArea");
    setCentralWidget(area_);
    host_ = std::make_unique<ui::ScreenHost>(area_);

    QMenu* login = addMenu(nullptr, "mnulogin", "Login");
    addItem(login, "mnuadmin", "Administrator", "Form1");
    addItem(login, "mnuuser", "Class Teacher", "Form2");
    addItem(login, "mnuchangepass", "Change Password - Admin", "Form3");
    addItem(login, "mnuchangepasswordclassteacher", "Change Password - Class Teacher", "Form6");
    addSeparator(login, "mnue");
    QAction* exit = addItem(login, "mnuexit", "Exit");
    connect(exit, &QAction::triggered, this, [] { QApplication::closeAllWindows(); QApplication::quit(); });

    QMenu* entry = addMenu(nullptr, "mnuentry", "Entry");
    addItem(entry, "mnustudententry", "Manage Student Records", "Form12");
    addSeparator(entry, "mnuabcde");
    addItem(entry, "mnustudentprofile", "Student Profile", "Form4");
    addSeparator(entry, "mnuf");
    QMenu* primary = addMenu(entry, "mnuprimarysection", "Grades Entry : Primary Section [1-5]");
    addItem(primary, "mnuprimaryenglish", "English", "Form14");
    addItem(primary, "mnuprimaryhindi", "Hindi / Mother Tongue", "Form15");
    addItem(primary, "mnuprimarymaths", "Mathematics", "Form16");
    addItem(primary, "mnuprimaryevscomputer", "EVS / Computer", "Form17");
    addItem(primary, "mnuprimarycca", "CCA", "Form18");
    addItem(primary, "mnuprimarypersonality", "Personality Development", "Form19");
    QMenu* secondary = addMenu(entry, "mnusecondarysection", "Marks Entry : Secondary Section [6-10]");
    addItem(secondary, "mnuassessmentmarks", "Main Subjcts Marks Entry", "Form10");
    addItem(secondary, "mnuassgradesmiscsub", "Misc. Subjects Marks Entry", "Form13");
    addSeparator(secondary, "mnug");
    addItem(secondary, "mnuenglishasl", "English ASL Marks [9-10]", "Form22");
    addItem(secondary, "mnuselfawareness", "Self Awareness", "Form36");
    addSeparator(secondary, "mnubbb");
    addItem(secondary, "mnucoscholasticmarks", "Enter Co-Scholastic Marks", "Form24");
    addItem(secondary, "mnuselectdiforreportcard", "Select Co-Scholastic Indicators", "Form37");

    QMenu* view = addMenu(nullptr, "mnuview", "View-Print");
    addItem(view, "mnuvieworiginalmarks", "Original Marks", "Form38");
    addItem(view, "mnuconvertedmarks", "Converted Marks", "Form39");
    addItem(view, "mnuscholasticgrades", "Scholastic Grades", "Form40");
    addSeparator(view, "mnugg");
    addItem(view, "mnuresultanalysisview", "Result Analysis", "Form44");
    addSeparator(view, "mnuprint");
    addItem(view, "mnuupscaling", "Upscaling", "Form9");
    addSeparator(view, "mnuabcdef");
    addItem(view, "mnutabulationsheet", "Print Tabulation Sheet", "Form25");
    addItem(view, "mnugradereportcardprimary", "Report Card : Primary Section [1-5]", "Form21");
    addItem(view, "mnugradereportcardsecondary", "Report Card : Secondary Section [6-10]", "Form41");

    QMenu* setting = addMenu(nullptr, "mnusetting", "Settings");
    addItem(setting, "mnuclassdetails", "Class Details", "Form62");
    addItem(setting, "mnuschoolinformation", "School Information", "Form8");
    addItem(setting, "mnupromoteclass", "Promote Class", "Form23");

    registerShellScreens(*host_);
    if (registerScreens) registerScreens(*host_);
    applyLoginState(LoginState::Nobody);

    // Load: caption and menus by CCE type.
    setWindowTitle(app().ProgramTitle + " : " + app().CceType);
    SetMenusByCceType(app().CceType);

    panel_ = new Form11(area_->viewport());
    area_->viewport()->installEventFilter(this);
    placePanel();
}

void registerShellScreens(ui::ScreenHost& host)
{
    host.add("Form1", [] { return new Form1; });
    host.add("Form2", [] { return new Form2; });
    host.add("Form3", [] { return new Form3; });
    host.add("Form6", [] { return new Form6; });
    host.add("Form8", [] { return new Form8; });
    host.add("Form62", [] { return new Form62; });
}

MDIMain::~MDIMain()
{
    if (g_instance == this) g_instance = nullptr;
}

QAction* MDIMain::menuAction(const QString& objectName) const { return actions_.value(objectName, nullptr); }

void MDIMain::SetMenusByCceType(const QString& cceType)
{
    for (QAction* a : std::as_const(actions_)) a->setVisible(true);
    menuAction("mnugradereportcardsecondary")->setText("Report Card : Secondary Section [6-10]");
    menuAction("mnusecondarysection")->setText("Marks Entry : Secondary Section [6-10]");
    if (cceType == "UNIFORM") {
        menuAction("mnuprimarysection")->setVisible(false);
        menuAction("mnugradereportcardprimary")->setVisible(false);
        menuAction("mnugradereportcardsecondary")->setText("Report Card and Grade Slips");
        menuAction("mnusecondarysection")->setText("Marks Entry : All Classes");
    }
}

void MDIMain::applyLoginState(LoginState state)
{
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
    panel_->lower();
}

bool MDIMain::eventFilter(QObject* o, QEvent* e)
{
    if (o == area_->viewport() && e->type() == QEvent::Resize) placePanel();
    return QMainWindow::eventFilter(o, e);
}

} // namespace shell
