// Pictures of a mark refused for access in the marks grid, with the program's
// real message boxes and mouse and keyboard, on the display it runs on:
//
//   marks_grid_pictures <output folder> <prefix>
//
// The administrator loads 9-A's FA-1 English; a wrong password at the login
// screen logs him out; a mark typed and Enter: the access message; a click on
// another cell and on "Clear All" (its own message): the mark stays in its
// cell; the window's close button: the refusal and the question (No), the
// window stays with the mark; Login → Administrator, logged in; a click on
// the cell and Enter: the mark is stored, and closing the window asks nothing.
#include "gallery.h"
#include "install/installer.h"
#include "marks_entry/marks_entry_screen.h"
#include "screens.h"
#include "shell/app_state.h"
#include "shell/logins.h"
#include "shell/main_window.h"
#include "students/student_records.h"
#include "ui/message_box.h"
#include "ui/messages.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <deque>

namespace {

std::deque<QMessageBox::StandardButton> g_answers;

// Login → Administrator chosen with the mouse, the password typed, "Login"
// clicked; a login screen left open (a wrong password) is closed.
void logIn(shell::MDIMain& main, const QString& password, const QString& picture = {})
{
    QMenuBar* bar = main.menuBar();
    QAction* login = main.menuAction("mnulogin");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(login).center());
    gallery::wait(300);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(main.menuAction("mnuadmin")).center());
    gallery::wait(500);
    auto* form = qobject_cast<shell::Form1*>(main.screens().find("Form1"));
    if (!form) return;
    QTest::mouseClick(form->Text1, Qt::LeftButton);
    QTest::keyClicks(form->Text1, password);
    if (!picture.isEmpty()) gallery::snapNext(picture);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    gallery::wait(1500);
    if (QWidget* open = main.screens().find("Form1"); open && open->isVisible()) gallery::clickCloseButton(open);
    gallery::wait(500);
}

void clickCell(marks::Form10* f, int row, const QString& field)
{
    const QModelIndex cell = f->gridModel()->index(row, f->gridModel()->columnOf(field));
    QTest::mouseClick(f->DataGrid1->viewport(), Qt::LeftButton, {}, f->DataGrid1->visualRect(cell).center());
    gallery::wait(300);
}

void key(Qt::Key k)
{
    if (QWidget* w = QApplication::focusWidget()) QTest::keyClick(w, k);
    gallery::wait(1500);
}

QString stored(const QString& column)
{
    return shell::mainDb().scalar("SELECT " + column + " FROM OriginalMarks WHERE AdmNo = 'N1'").toString();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    gallery::Start start(argc, argv, "Vodeve");
    if (!start.ok) return 2;
    gallery::numberPictures(start.out + "/" + start.prefix + "-");   // <prefix>-NN-<what>.png
    gallery::useRealBoxes(g_answers);
    shell::loadStartup();
    for (auto [name, cls, adm, roll] : {std::tuple{"Nita Rao", "9-A", "N1", 1.0}, std::tuple{"Neel Das", "9-A", "N2", 2.0},
                                        std::tuple{"Nora Sen", "9-A", "N3", 3.0}})
        students::addStudent(shell::mainDb(), students::Program::Main, {name, cls, adm, roll});
    shell::mainDb().exec("UPDATE OriginalMarks SET FA1Sub1A1 = 6, FA1Sub1A2 = 3, FA1Sub1Total = 9 WHERE AdmNo = 'N1'");

    shell::MDIMain main(registerVodeveScreens);
    main.setGeometry(QApplication::primaryScreen()->availableGeometry());
    main.showMaximized();
    gallery::wait(800);
    logIn(main, install::kDemoAdminPassword);

    main.menuAction("mnuassessmentmarks")->trigger();
    auto* f = qobject_cast<marks::Form10*>(main.screens().find("Form10"));
    if (!f) return 1;
    for (auto [box, text] : {std::pair{static_cast<QComboBox*>(f->Combo1), "9-A"}, std::pair{f->Combo2, "FA1"},
                             std::pair{f->Combo3, "Sub1 : English"}}) {
        const int i = box->findText(text);
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    QTest::mouseClick(f->Command4, Qt::LeftButton);
    gallery::wait(500);

    logIn(main, "wrong");
    std::printf("logged in as: \"%s\"\n", qPrintable(shell::app().UserRole));
    clickCell(f, 0, "FA1Sub1A1");
    QTest::keyClick(QApplication::focusWidget(), '4');
    gallery::wait(300);
    gallery::snapNext("typed");
    key(Qt::Key_Return);
    gallery::snapNext("refused");
    clickCell(f, 1, "FA1Sub1A2");
    gallery::snapNext("another-cell-clicked");
    QTest::mouseClick(f->Command2, Qt::LeftButton);   // "Clear All": its own refusal
    gallery::wait(1500);
    gallery::snapNext("clear-all-clicked");
    g_answers = {QMessageBox::No};
    gallery::clickCloseButton(f);   // the refusal, then the question: No
    gallery::wait(1500);
    gallery::snapNext("kept-open");
    logIn(main, install::kDemoAdminPassword, "login-screen");
    gallery::snapNext("logged-in");
    std::printf("stored before Enter: %s, total %s\n", qPrintable(stored("FA1Sub1A1")),
                qPrintable(stored("FA1Sub1Total")));
    clickCell(f, 0, "FA1Sub1A1");
    key(Qt::Key_Return);
    gallery::snapNext("stored");
    std::printf("stored after Enter: %s, total %s\n", qPrintable(stored("FA1Sub1A1")),
                qPrintable(stored("FA1Sub1Total")));
    std::printf("closed without a question: %d\n", int(gallery::clickCloseButton(f)));
    gallery::wait(800);
    gallery::snapNext("closed");
    return 0;
}
