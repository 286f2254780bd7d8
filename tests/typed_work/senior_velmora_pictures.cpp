// Pictures of typed work on Velmora's settings, Quellan's subject list and
// Quellan's attendance grid (a cell left, and "Clear Term-1" clicked) as a
// user meets them, with the programs' real
// message boxes, on the display it runs on (run by hand like
// scripts/screenshots; not a test):
//
//   senior_velmora_pictures <output folder> <prefix>
//
// Each message box is photographed, then answered: OK, or the next answer of
// the list for a question.
#include "gallery.h"
#include "pre_primary/screens.h"
#include "senior_secondary/screens.h"
#include "senior_shell/senior_database.h"
#include "senior_shell/senior_main_window.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "velmora_shell/velmora_database.h"
#include "velmora_shell/velmora_main_window.h"
#include "velmora_shell/velmora_settings_screen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <deque>

namespace {

std::deque<QMessageBox::StandardButton> g_answers;

void type(QWidget* screen, const char* box, const QString& text)
{
    auto* e = screen->findChild<QLineEdit*>(box);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

void closeWindow(QWidget* screen)
{
    qobject_cast<QMdiSubWindow*>(screen->parentWidget())->close();
    gallery::wait(300);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    const gallery::Start start(argc, argv, "Velmora");
    if (!start.ok) return 2;
    gallery::numberPictures(start.out + "/" + start.prefix + "-");   // <prefix>-NN-<what>.png
    gallery::useRealBoxes(g_answers);
    const QRect desk = QApplication::primaryScreen()->availableGeometry();

    // Velmora's settings: "Ruby" typed as House 1, the window closed (stored
    // without a word), opened again (read back).
    {
        std::unique_ptr<velmora::MDIMain> main = startVelmora();
        if (!main) return 1;
        main->setGeometry(desk);
        main->showMaximized();
        gallery::wait(800);
        QWidget* settings = main->screens().open("Form1");
        type(settings, "Text8", "Ruby");
        gallery::snapNext("velmora-typed");
        closeWindow(settings);
        gallery::snapNext("velmora-closed");
        main->screens().open("Form1");
        gallery::snapNext("velmora-opened-again");

        // Two windows on the settings row: a second one (another copy of
        // the program) stores House 2 "Emerald"; the first types House 2
        // "Sapphire" and House 3 "Topaz" and is closed: the changed-row
        // message, and it stays open on the row as stored (no question).
        // "Topaz" typed again, the next close stores it.
        auto* first = qobject_cast<velmora::Form1*>(main->screens().find("Form1"));
        auto* second = new velmora::Form1(velmora::database());
        second->setAttribute(Qt::WA_DeleteOnClose);
        auto* secondWindow = main->mdiArea()->addSubWindow(second, ui::ScreenHost::childWindowFlags());
        secondWindow->setWindowTitle(second->windowTitle() + " (2)");
        secondWindow->adjustSize();
        secondWindow->move(desk.width() / 2, 60);
        secondWindow->show();
        type(second, "Text9", "Emerald");
        second->Command1->click();
        gallery::wait(600);
        type(first, "Text9", "Sapphire");
        type(first, "Text10", "Topaz");
        gallery::snapNext("velmora-two-windows-typed");
        closeWindow(first);
        gallery::wait(600);
        gallery::snapNext("velmora-two-windows-stayed");
        type(first, "Text10", "Topaz");
        closeWindow(first);
        gallery::snapNext("velmora-two-windows-closed");
        secondWindow->close();
        main->close();
        gallery::wait(300);
        velmora::closeDatabase();
    }

    // Quellan's subject list: a new subject whose marks do not make 100,
    // closed: Save's messages, the question (No keeps the window with what
    // was typed), closed again and Yes.
    QApplication::setApplicationName("Quellan");
    senior::MDIForm1 main(registerQuellanScreens);
    main.setGeometry(desk);
    main.showMaximized();
    gallery::wait(800);
    QWidget* subjects = main.screens().open("frmSubjectSettings11");
    subjects->findChild<QPushButton*>("Command1")->click();   // Add Subject
    type(subjects, "Text1", "006");
    type(subjects, "Text2", "Economics");
    type(subjects, "Text3", "70");
    type(subjects, "Text4", "20");
    gallery::snapNext("quellan-typed");
    g_answers = {QMessageBox::No, QMessageBox::Yes};
    closeWindow(subjects);
    gallery::snapNext("quellan-kept");
    closeWindow(subjects);
    gallery::snapNext("quellan-closed");

    // Quellan's attendance: "x" typed as Asha's Term-1 meetings, then a click
    // on Bala's row: the cell's message and the question; No keeps the cell
    // as typed and the grid on Asha. The click again and Yes: the text is
    // dropped and Bala's row is current.
    senior::database().exec("INSERT INTO StudentProfile11 (AdmNo, StudentName, ClassNo, ClassStream, RollNo) "
                            "VALUES ('A1', 'Asha', '11-A', 'Science', 1), ('B1', 'Bala', '11-A', 'Science', 2)");
    QWidget* attendance = main.screens().open("frmAttendance11");
    for (const auto& [list, entry] : {std::pair{"Combo1", "11-A"}, std::pair{"Combo2", "Science"}}) {
        auto* c = attendance->findChild<QComboBox*>(list);
        c->setCurrentIndex(c->findText(entry));
    }
    attendance->findChild<QPushButton*>("Command3")->click();   // GO
    gallery::wait(300);
    auto* grid = attendance->findChild<QAbstractItemView*>("DataGrid1");
    int meetings = 0;
    while (grid->model()->headerData(meetings, Qt::Horizontal).toString() != "T1 Meetings") ++meetings;
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, meetings));
    grid->edit(grid->currentIndex());
    gallery::wait(200);
    QTest::keyClicks(QApplication::focusWidget(), "x");
    gallery::snapNext("attendance-typed");
    const QPoint bala = grid->visualRect(grid->model()->index(1, meetings)).center();
    g_answers = {QMessageBox::No};
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, bala);
    gallery::snapNext("attendance-kept");
    g_answers = {QMessageBox::Yes};
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, bala);
    gallery::snapNext("attendance-moved");

    // "Clear Term-1" with a cell of the second term being typed: "50" typed
    // as Asha's Term-2 meetings, then a click on the button: the cell is
    // stored first, then the button's own question (Yes): the first term's
    // columns cleared, the 50 kept; closing asks nothing. Then "x" typed as
    // Bala's Term-2 meetings and the button again: the cell's message and the
    // question; No keeps the cell open as typed and clears nothing.
    const auto column = [&](const QString& caption) {
        int c = 0;
        while (grid->model()->headerData(c, Qt::Horizontal).toString() != caption) ++c;
        return c;
    };
    const auto typeCell = [&](int row, const QString& text) {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, column("T2 Meetings")));
        grid->edit(grid->currentIndex());
        gallery::wait(200);
        QTest::keyClicks(QApplication::focusWidget(), text);
    };
    auto* clear1 = attendance->findChild<QPushButton*>("Command1");
    typeCell(0, "50");
    gallery::snapNext("clear-term-1-typed");
    g_answers = {QMessageBox::Yes};
    QTest::mouseClick(clear1, Qt::LeftButton);
    gallery::wait(300);
    gallery::snapNext("clear-term-1-stored-then-cleared");
    typeCell(1, "x");
    g_answers = {QMessageBox::No};
    QTest::mouseClick(clear1, Qt::LeftButton);
    gallery::wait(300);
    gallery::snapNext("clear-term-1-refused-kept");
    g_answers = {QMessageBox::Yes};
    QTest::mouseClick(clear1, Qt::LeftButton);
    gallery::wait(300);
    gallery::snapNext("clear-term-1-dropped-and-cleared");
    closeWindow(attendance);
    gallery::snapNext("attendance-closed");
    return 0;
}
