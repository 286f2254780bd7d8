// Opens every screen registered with Vodeve's main window, one after the
// other, on the display it runs on, and saves a picture of the whole desktop
// for each: first as the screen opens, then, where it has a class-section list
// and a "Go" button, after "Go" on a class-section with a few students.
//
//   screen_gallery <output folder> <prefix>
//
// Message boxes are not shown: their texts are printed, questions answered No.
#include "db/installation.h"
#include "install/installer.h"
#include "screens.h"
#include "shell/app_state.h"
#include "shell/logins.h"
#include "shell/main_window.h"
#include "students/student_records.h"
#include "ui/messages.h"
#include "ui/text_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QString fileSafe(QString s)
{
    for (QChar& c : s)
        if (!c.isLetterOrNumber() && c != '-') c = '_';
    return s;
}

void snap(const QString& path)
{
    wait(400);
    QApplication::primaryScreen()->grabWindow(0).save(path);
    std::printf("%s\n", qPrintable(path));
}

// The button captioned "Go" on `screen`, if any.
QAbstractButton* goButton(QWidget* screen)
{
    for (QAbstractButton* b : screen->findChildren<QAbstractButton*>())
        if (b->text().trimmed().compare("Go", Qt::CaseInsensitive) == 0 && b->isVisible()) return b;
    return nullptr;
}

// The visible list holding the class-section `classSec`, if any.
QComboBox* classList(QWidget* screen, const QString& classSec)
{
    for (QComboBox* c : screen->findChildren<QComboBox*>())
        if (c->isVisible() && c->findText(classSec) >= 0) return c;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication a(argc, argv);
    QApplication::setApplicationName("Vodeve");
    ui::useScreenFont();
    if (argc < 3) {
        std::fprintf(stderr, "usage: screen_gallery <output folder> <prefix>\n");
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
    ui::Messages::setHook([](const ui::Message& m) {
        std::printf("  message: %s\n", qPrintable(QString(m.text).replace('\n', " | ")));
        return m.buttons == ui::Buttons::YesNo ? ui::Answer::No : ui::Answer::Ok;
    });
    shell::loadStartup();
    const QString classSec = "9-A";
    const QStringList names = {"Aarav Kumar Chaturvedi Venkataraman", "Bhavya Sharma", "Chitra Lakshmi Subramaniam"};
    for (int i = 0; i < names.size(); ++i)
        students::addStudent(shell::mainDb(), students::Program::Main,
                             {names[i], classSec, QString("A%1").arg(101 + i), double(i + 1)});

    shell::MDIMain main(registerVodeveScreens);
    main.setGeometry(QApplication::primaryScreen()->availableGeometry());
    main.showMaximized();
    wait(800);
    snap(out + "/" + prefix + "-00-main.png");

    auto* login = static_cast<shell::Form1*>(main.screens().open("Form1"));
    login->Text1->setText(install::kDemoAdminPassword);
    login->Command1->click();
    wait(200);

    for (const QString& name : main.screens().names()) {
        QWidget* w = main.screens().open(name);
        if (!w) continue;
        const QString base = out + "/" + prefix + "-" + name + "-" + fileSafe(w->windowTitle());
        snap(base + ".png");
        if (QAbstractButton* go = goButton(w)) {
            if (QComboBox* list = classList(w, classSec)) {
                list->setCurrentIndex(list->findText(classSec));
                if (list->isEditable()) list->setEditText(classSec);
                emit list->activated(list->currentIndex());
                // Any other list "Go" reads (an examination, a subject): its first entry.
                // Twice: choosing one list may fill the next.
                for (int pass = 0; pass < 2; ++pass) {
                    for (QComboBox* c : w->findChildren<QComboBox*>())
                        if (c != list && c->isVisible() && c->isEnabled() && c->count() > 0 &&
                            c->currentText().isEmpty())
                        {
                            c->setCurrentIndex(0);
                            emit c->activated(0);
                        }
                    wait(50);
                }
                go->click();
                snap(base + "-go.png");
                // The first list whose entries are wider than its box, opened.
                for (QComboBox* c : w->findChildren<QComboBox*>()) {
                    if (!c->isVisible() || c->count() == 0) continue;
                    const QFontMetrics fm(c->font());
                    int widest = 0;
                    for (int i = 0; i < c->count(); ++i) widest = std::max(widest, fm.horizontalAdvance(c->itemText(i)));
                    if (widest <= c->width() - 30) continue;
                    c->showPopup();
                    snap(base + "-list.png");
                    c->hidePopup();
                    break;
                }
            }
        }
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) sub->close();
        wait(100);
    }
    return 0;
}
