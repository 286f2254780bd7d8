// Velmora's gallery: every screen of its main window as it opens and after
// "Go" on a class-section with a few students (see gallery.h).
//
//   velmora_gallery <output folder> <prefix>
#include "gallery.h"
#include "screens.h"
#include "students/student_records.h"
#include "velmora_shell/velmora_database.h"
#include "velmora_shell/velmora_main_window.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    const gallery::Start start(argc, argv, "Velmora");
    if (!start.ok) return 2;
    const QString& out = start.out;
    const QString& prefix = start.prefix;
    const QString classSec = "LKG-A";
    const QStringList names = {"Aarav Kumar Chaturvedi Venkataraman", "Bhavya Sharma", "Chitra Lakshmi Subramaniam"};
    for (int i = 0; i < names.size(); ++i)
        students::addStudent(velmora::database(), students::Program::PrePrimary,
                             {names[i], classSec, QString("P%1").arg(101 + i), double(i + 1)});

    std::unique_ptr<velmora::MDIMain> main = startVelmora();
    if (!main) return 1;
    main->setGeometry(QApplication::primaryScreen()->availableGeometry());
    main->showMaximized();
    gallery::wait(800);
    gallery::snap(out + "/" + prefix + "-00-main.png");
    gallery::pictureEveryScreen(main->screens(), out, prefix, {classSec});
    return 0;
}
