// Pictures of the questions a user meets about typed work, with the program's
// real message boxes, on the display it runs on:
//
//   typed_work_pictures <output folder>
//
// Each box is photographed, then answered as the list below says.
#include "coscholastic/coscholastic_marks_screen.h"
#include "coscholastic/self_awareness_screen.h"
#include "docs/handover.h"
#include "gallery.h"
#include "marks_entry/marks_entry_screen.h"
#include "db/installation.h"
#include "install/installer.h"
#include "primary_entry/grading_screen.h"
#include "screens.h"
#include "shell/app_state.h"
#include "shell/class_details.h"
#include "shell/logins.h"
#include "shell/main_window.h"
#include "shell/vodeve_context.h"
#include "students/student_register.h"
#include "ui/mdi.h"
#include "ui/typed_work.h"
#include "ui/widgets.h"
#include "students/student_records.h"
#include "ui/message_box.h"
#include "ui/text_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <deque>

namespace {

QString g_out;
int g_shot = 0;
std::deque<QMessageBox::StandardButton> g_answers;

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void snap(const QString& name)
{
    const QString path = QString("%1/%2-%3.png").arg(g_out).arg(++g_shot, 2, 10, QChar('0')).arg(name);
    QApplication::primaryScreen()->grabWindow(0).save(path);
    std::printf("%s\n", qPrintable(path));
}



void closeWindow(QWidget* screen)
{
    qobject_cast<QMdiSubWindow*>(screen->parentWidget())->close();
    wait(300);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    QApplication::setApplicationName("Vodeve");
    ui::useScreenFont();
    if (argc < 2) {
        std::fprintf(stderr, "usage: typed_work_pictures <output folder>\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_out);

    QTemporaryDir dir;
    install::Options o;
    o.adminPassword = install::kDemoAdminPassword;
    install::createInstallation(dir.path(), o);
    db::Installation::setFolder(dir.path());
    ui::useMessageBoxes();
    gallery::answerBoxes([] { snap("box"); }, g_answers);
    shell::loadStartup();
    for (auto [name, cls, adm, roll] : {std::tuple{"Esha Rao", "8-A", "E1", 1.0}, std::tuple{"Emil Das", "8-A", "E2", 2.0},
                                        std::tuple{"Pia Sen", "3-A", "P1", 1.0}, std::tuple{"Puja Nair", "3-A", "P2", 2.0}})
        students::addStudent(shell::mainDb(), students::Program::Main, {name, cls, adm, roll});
    shell::mainDb().exec("UPDATE ClassDetails SET MaxMarkCoScholastic = 10 WHERE ClassName = '8-A'");
    shell::mainDb().exec("UPDATE PrimaryEva1 SET " +
                         primary::indicators(primary::Area::Personality).front().column + " = 'C' WHERE AdmNo = 'P1'");

    shell::MDIMain main(registerVodeveScreens);
    main.setGeometry(QApplication::primaryScreen()->availableGeometry());
    main.showMaximized();
    wait(800);
    auto* login = static_cast<shell::Form1*>(main.screens().open("Form1"));
    login->Text1->setText(install::kDemoAdminPassword);
    login->Command1->click();
    wait(300);

    // Co-scholastic marks: a mark typed, the store refused (nobody logged
    // in any more), the window closed: the refusal, the question (No), the
    // window still open with the mark; a move: the discard question (Yes).
    auto* f = static_cast<coscholastic::Form24*>(main.screens().open("Form24"));
    f->Combo6->setEditText("8-A");
    f->Command6->click();
    wait(300);
    f->Text4[1]->setFocus();
    QTest::keyClicks(f->Text4[1], "7");
    shell::app().UserRole.clear();
    shell::app().CurrentClass.clear();
    g_answers = {QMessageBox::No};
    closeWindow(f);
    snap("coscholastic-kept-open");
    g_answers = {QMessageBox::Yes};
    f->AdoCoScholasticGradesBar->MoveNext->click();
    wait(1500);
    snap("coscholastic-moved-on");
    closeWindow(f);

    // Primary grades: a student with grade C shown, the list opened from it;
    // the next student (no grade): the list has no entry chosen.
    shell::app().UserRole = "Admin";
    shell::app().CurrentClass = "All Classes";
    auto* s = static_cast<primary::GradingScreen*>(main.screens().open("Form19"));
    s->Combo1[0]->setEditText("3-A");
    s->Command1->click();
    wait(300);
    s->gradeBox(1, 1)->showPopup();
    wait(300);
    snap("grades-list-at-shown-grade");
    s->gradeBox(1, 1)->hidePopup();
    s->Command4->click();   // next student
    wait(300);
    s->gradeBox(1, 1)->showPopup();
    wait(300);
    snap("grades-list-next-student");
    s->gradeBox(1, 1)->hidePopup();
    closeWindow(s);

    // The student register: all four boxes of the add panel typed, closed:
    // the question (No) keeps them; closed again (Yes) it goes. Then a
    // found student's name changed in the edit panel, the same.
    auto* r = static_cast<students::Form12*>(main.screens().open("Form12"));
    wait(300);
    r->Command1->click();
    for (auto [box, text] : {std::pair{r->Text1, "Mala Iyer"}, std::pair{r->Text2, "A7"}, std::pair{r->Text3, "7"}}) {
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    r->Combo1->setEditText("3-A");
    g_answers = {QMessageBox::No};
    closeWindow(r);
    wait(1200);
    snap("register-add-kept");
    g_answers = {QMessageBox::Yes};
    closeWindow(r);
    wait(1200);
    r = static_cast<students::Form12*>(main.screens().open("Form12"));
    wait(300);
    r->Combo2->setEditText("3-A");
    r->Command2->click();
    r->Command13->click();
    wait(300);
    r->Text12->setFocus();
    r->Text12->selectAll();
    QTest::keyClicks(r->Text12, "Pia Sen Gupta");
    g_answers = {QMessageBox::No};
    closeWindow(r);
    wait(1200);
    snap("register-edit-kept");
    g_answers = {QMessageBox::Yes};
    closeWindow(r);
    wait(1200);

    // The marks grid: 15 typed in a cell of 10 marks, the window's close
    // button clicked at once: the mark's message, and the window closes.
    for (auto [name, cls, adm, roll] : {std::tuple{"Nita Rao", "9-A", "N1", 1.0}, std::tuple{"Neel Das", "9-A", "N2", 2.0}})
        students::addStudent(shell::mainDb(), students::Program::Main, {name, cls, adm, roll});
    auto* m = static_cast<marks::Form10*>(main.screens().open("Form10"));
    for (auto [box, text] : {std::pair{static_cast<QComboBox*>(m->Combo1), "9-A"}, std::pair{m->Combo2, "FA1"},
                             std::pair{m->Combo3, "Sub1 : English"}}) {
        const int i = box->findText(text);
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    m->go();
    wait(300);
    int activity = 0;
    while (!(m->gridModel()->flags(m->gridModel()->index(0, activity)) & Qt::ItemIsEditable)) ++activity;
    const QModelIndex cell = m->gridModel()->index(0, activity);
    m->DataGrid1->setFocus();
    m->DataGrid1->setCurrentIndex(cell);
    m->DataGrid1->edit(cell);
    QTest::keyClicks(QApplication::focusWidget(), "15");
    wait(300);
    snap("marks-typed");
    gallery::clickCloseButton(m);
    wait(1500);
    snap("marks-closed");

    // Two windows of the personality-development screen on one student: the
    // first stores a grade, the second (still showing the student as read
    // before) types another there and saves: the changed-row message, and the
    // second window shows the first one's grade.
    auto* one = static_cast<primary::GradingScreen*>(main.screens().open("Form19"));
    auto* two = new primary::GradingScreen(primary::Area::Personality, shell::vodeveContext());
    two->setAttribute(Qt::WA_DeleteOnClose);
    ui::guardTypedWork(two);
    auto* twoWindow = main.findChild<QMdiArea*>()->addSubWindow(two, ui::ScreenHost::childWindowFlags());
    twoWindow->setWindowTitle(two->windowTitle() + " (2)");
    twoWindow->adjustSize();
    twoWindow->move(140, 90);
    twoWindow->show();
    for (primary::GradingScreen* g : {one, two}) {
        g->Combo1[0]->setEditText("3-A");
        g->Command1->click();
    }
    one->gradeBox(1, 1)->setEditText("A");
    one->Command8->click();
    wait(1200);
    two->gradeBox(1, 1)->setEditText("B");
    two->Command8->click();
    wait(1500);
    snap("two-windows-refused");
    closeWindow(two);
    wait(800);
    snap("two-windows-second-closed");

    // Class details left open on 9-B by the administrator; the class teacher
    // of 9-A logs in, types a teacher's name and a subject and closes the
    // window: the access message, the question (No), the window still open
    // with what was typed; closed again (Yes), nothing stored.
    shell::mainDb().exec("UPDATE ClassDetails SET Password = 'abc' WHERE ClassName = '9-A'");
    auto* cd = static_cast<shell::Form62*>(main.screens().open("Form62"));
    cd->Combo1->setEditText("9-B");
    cd->Command3->click();
    wait(300);
    auto* teacher = static_cast<shell::Form2*>(main.screens().open("Form2"));
    teacher->Combo1->setEditText("9-A");
    teacher->Text1->setText("abc");
    teacher->Command1->click();
    wait(500);
    main.screens().open("Form62");   // back to the class details
    for (auto [box, text] : {std::pair{cd->Text8, "Mrs Iyer"}, std::pair{cd->Text17, "Music"}}) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    wait(300);
    snap("class-details-teacher-typed");
    g_answers = {QMessageBox::No};
    gallery::clickCloseButton(cd);
    wait(1500);
    snap("class-details-teacher-kept");
    g_answers = {QMessageBox::Yes};
    gallery::clickCloseButton(cd);
    wait(1200);
    std::printf("9-B class teacher stored: \"%s\"\n",
                qPrintable(shell::mainDb().scalar("SELECT ClassTeacher FROM ClassDetails WHERE ClassName = '9-B'")
                               .toString()));
    shell::app().UserRole = "Admin";
    shell::app().CurrentClass = "All Classes";

    // Self-awareness of 9-A: a goal typed for the student shown while another
    // window stores his goal; "Print All": the changed-row message, the screen
    // stays on the student with his goal as stored, nothing printed and
    // nothing asked; "Print All" again prints.
    {
        docs::HandOverRecorder handed;
        auto* sa = static_cast<coscholastic::Form36*>(main.screens().open("Form36"));
        sa->Combo1->setEditText("9-A");
        sa->Command5->click();
        wait(300);
        sa->Text1Lines[1]->setFocus();
        QTest::keyClicks(sa->Text1Lines[1], "To read more");
        shell::mainDb().exec("UPDATE CoScholasticGrades SET Goal = 'To sing' WHERE AdmNo = 'N1'");
        wait(300);
        snap("print-all-typed");
        g_answers = {};
        sa->Command1->click();
        wait(1500);
        snap("print-all-stopped");
        std::printf("handed over after the refusal: %d\n", int(handed.entries().size()));
        sa->Command1->click();
        wait(1500);
        snap("print-all-again");
        std::printf("handed over after the second click: %d\n", int(handed.entries().size()));
        closeWindow(sa);
    }

    // Class details after a refused SAVE: "Go" to another class-section asks.
    auto* d = static_cast<shell::Form62*>(main.screens().open("Form62"));
    d->Combo1->setEditText("9-A");
    d->Command3->click();
    wait(300);
    d->Text41->clear();
    emit d->Text41->textEdited(QString());
    g_answers = {QMessageBox::No};
    d->Combo1->setEditText("9-B");
    d->Command3->click();
    wait(2500);
    snap("class-details-stayed");
    g_answers = {QMessageBox::Yes};
    main.close();   // the program asks, and closes
    wait(1500);
    return 0;
}
