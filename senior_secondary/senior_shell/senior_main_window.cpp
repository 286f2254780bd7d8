/*
 * Builds the main window: an MDI area in the centre, a screen host that works on that area, and a
 * menu builder that ties menu items to the host's screens by name. The constructor sets these up
 * in that order because each takes the one before it, then fills the three menus and lets the
 * caller register its screens.
 */
#include "senior_shell/senior_main_window.h"

#include "ui/controls.h"

#include <QMenuBar>

namespace senior {

MDIForm1::MDIForm1(const std::function<void(ui::ScreenHost&)>& registerScreens, QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName("MDIForm1");
    setWindowTitle("Result Preparation [Class 11 and 12]");
    // The child windows and message boxes take the main window's icon.
    setWindowIcon(ui::programIcon(QStringLiteral("Q"), QColor(0x2e, 0x7d, 0x32)));
    area_ = new QMdiArea(this);
    area_->setObjectName("MDIArea");
    area_->setBackground(palette().brush(QPalette::Dark));   // the application-workspace colour
    setCentralWidget(area_);
    host_ = std::make_unique<ui::ScreenHost>(area_);
    menus_ = std::make_unique<ui::MenuBuilder>(menuBar(), host_.get());
    ui::MenuBuilder& m = *menus_;

    QMenu* c11 = m.addMenu(nullptr, "mnuclass11", "Class 11");
    // The arguments after the menu are the item's object name, its caption and the name of the
    // screen it stands for. The screens themselves are registered only at the end of the
    // constructor.
    m.addItem(c11, "mnustudententry11", "Student Entry", "frmStudentEntry11");
    m.addItem(c11, "mnustudentprofile11", "Student Profile", "frmStudentProfile11");
    m.addSeparator(c11, "mnue");
    m.addItem(c11, "mnumarksentry11", "Main Subjects Marks Entry", "frmOriginalMarksEntry11");
    m.addItem(c11, "mnumiscsubjectmarks11", "Misc Subjects Marks Entry", "frmMiscSubjectMarksEntry11");
    m.addItem(c11, "mnuattendance11", "Attendance Entry", "frmAttendance11");
    m.addSeparator(c11, "mnuc");
    m.addItem(c11, "mnuresultandreportcard11", "Result and Report Card", "frmReportcards11");
    m.addSeparator(c11, "mnup");
    m.addItem(c11, "mnusubjectnameentry11", "Subject Name Entry", "frmSubjectSettings11");
    m.addItem(c11, "mnumaxmarksandweightage11", "Max Marks Settings", "frmMoreSettings11");

    QMenu* c12 = m.addMenu(nullptr, "mnuclass12", "Class 12");
    m.addItem(c12, "mnustudententry12", "Student Entry", "frmStudentEntry12");
    m.addItem(c12, "mnustudentprofile12", "Student Profile", "frmStudentProfile12");
    m.addSeparator(c12, "mnug");
    m.addItem(c12, "mnumarksentry12", "Main Subjects Marks Entry", "frmOriginalMarksEntry12");
    m.addItem(c12, "mnureportcardsandperformance12", "Report Cards and Performance", "frmReportCards12");
    m.addSeparator(c12, "mnul");
    m.addItem(c12, "mnuattendance12", "Attendance Entry", "frmAttendance12");
    m.addSeparator(c12, "mnuk");
    m.addItem(c12, "mnumaxmarkssettings12", "Max Marks Settings", "frmMoreSettings12");

    QMenu* settings = m.addMenu(nullptr, "mnusettings1112", "Settings");
    m.addItem(settings, "mnuothersettings11", "Attendance and Misc Subjects", "frmOtherSettings11");

    // The default argument is an empty function, and calling that would throw
    // std::bad_function_call.
    if (registerScreens) registerScreens(*host_);
}

// Members go in reverse order of declaration, so the menu builder is destroyed before the host it
// points to. The MDI area, a child widget, goes last, with the base class.
MDIForm1::~MDIForm1() = default;

} // namespace senior
