// Pictures of two windows storing settings of one class-section, each its own
// field, with the program's real message boxes, on the display it runs on
// (run by hand like scripts/screenshots; not a test):
//
//   two_windows_pictures <output folder> <prefix>
//
// Each message box is photographed, then answered OK.
#include "gallery.h"
#include "install/installer.h"
#include "screens.h"
#include "shell/app_state.h"
#include "shell/class_details.h"
#include "shell/logins.h"
#include "shell/main_window.h"
#include "shell/passwords.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <deque>

namespace {

std::deque<QMessageBox::StandardButton> g_answers;

void type(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

void go(shell::Form62* f, const QString& classSec)
{
    f->Combo1->setEditText(classSec);
    f->Command3->click();
    gallery::wait(300);
}

void printStored()
{
    const QStringList columns = {"ClassTeacher", "SA1MM", "SA2MM", "MaxMarkCoScholastic"};
    QStringList shown;
    for (const QString& c : columns)
        shown << c + "=" +
                     shell::mainDb().scalar("SELECT " + c + " FROM ClassDetails WHERE ClassName = '9-A'").toString();
    std::printf("9-A stored: %s\n", qPrintable(shown.join(", ")));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    const gallery::Start start(argc, argv, "Vodeve");
    if (!start.ok) return 2;
    gallery::numberPictures(start.out + "/" + start.prefix + "-");   // <prefix>-NN-<what>.png
    gallery::useRealBoxes(g_answers);
    shell::loadStartup();
    shell::mainDb().exec("UPDATE ClassDetails SET Password = ? WHERE ClassName = '9-A'", {shell::HashPassword("abc")});

    shell::MDIMain main(registerVodeveScreens);
    const QRect desk = QApplication::primaryScreen()->availableGeometry();
    main.setGeometry(desk);
    main.showMaximized();
    gallery::wait(800);
    auto* login = static_cast<shell::Form1*>(main.screens().open("Form1"));
    login->Text1->setText(install::kDemoAdminPassword);
    login->Command1->click();
    gallery::wait(300);

    // The class details open on 9-A; the class teacher's password screen
    // stores 9-A's teacher; the class details, which read 9-A before, change
    // SA-1 from 80 to 85 and SAVE: stored, beside the teacher's name.
    auto* a62 = static_cast<shell::Form62*>(main.screens().open("Form62"));
    go(a62, "9-A");
    auto* six = static_cast<shell::Form6*>(main.screens().open("Form6"));
    qobject_cast<QMdiSubWindow*>(six->parentWidget())->move(desk.width() - 480, 40);
    six->Combo1->setEditText("9-A");
    six->Text1->setText("abc");
    six->Command1->click();
    type(six->Text2, "Mrs Iyer");
    type(six->Text3, "new");
    gallery::snapNext("password-screen-typed");
    six->Command2->click();
    gallery::wait(600);
    main.screens().open("Form62");
    type(a62->Text15, "85");
    gallery::snapNext("class-details-sa1-typed");
    a62->Command2->click();
    gallery::wait(600);
    gallery::snapNext("class-details-sa1-saved");
    printStored();

    // Two windows of the class details on 9-A side by side: the second
    // stores SA-2 90, then the first, which read 9-A before, stores the
    // co-scholastic maximum 12.
    auto* b62 = new shell::Form62;
    b62->setAttribute(Qt::WA_DeleteOnClose);
    QMdiArea* area = main.findChild<QMdiArea*>();
    auto* bWindow = area->addSubWindow(b62, ui::ScreenHost::childWindowFlags());
    bWindow->setWindowTitle(b62->windowTitle() + " (2)");
    bWindow->adjustSize();
    bWindow->move(area->viewport()->width() - bWindow->width(), area->viewport()->height() - bWindow->height());
    bWindow->show();
    go(b62, "9-A");
    type(b62->Text16, "90");
    b62->Command2->click();
    gallery::wait(600);
    main.screens().open("Form62");
    type(a62->Text41, "12");
    gallery::snapNext("two-class-details-typed");
    a62->Command2->click();
    gallery::wait(600);
    gallery::snapNext("two-class-details-saved");
    printStored();
    bWindow->close();
    main.close();
    gallery::wait(300);
    return 0;
}
