// Velmora's gallery: every screen of its main window as it opens and after
// "Go" on a class-section with a few students (see gallery.h).
//
//   velmora_gallery <output folder> <prefix>
#include "db/installation.h"
#include "gallery.h"
#include "install/installer.h"
#include "screens.h"
#include "students/student_records.h"
#include "ui/text_fit.h"
#include "velmora_shell/velmora_database.h"
#include "velmora_shell/velmora_main_window.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    QApplication::setApplicationName("Velmora");
    ui::useScreenFont();
    if (argc < 3) {
        std::fprintf(stderr, "usage: velmora_gallery <output folder> <prefix>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);

    QTemporaryDir dir;
    install::Options o;
    o.adminPassword = install::kDemoAdminPassword;
    install::createInstallation(dir.path(), o);
    db::Installation::setFolder(dir.path());
    gallery::printMessages();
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
