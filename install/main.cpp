// cce-install: creates a ready installation folder (databases and pictures).
//   cce-install <folder> --admin-password <password>
//   cce-install <folder> --demo        (the documented demo password "admin")
#include "install/installer.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    // Drawing the logo captions needs a QGuiApplication but no display; the offscreen platform
    // must be chosen before that object is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    install::Options options;
    QString folder;
    for (int i = 0; i < args.size(); ++i) {
        // The option needs a following value: as the last argument it fails this test, is not
        // taken as a folder because of its dashes, and ends in the usage text.
        if (args[i] == "--admin-password" && i + 1 < args.size()) {
            options.adminPassword = args[++i];
        } else if (args[i] == "--demo") {
            // With both options given, the later one decides the password.
            options.adminPassword = install::kDemoAdminPassword;
        } else if (folder.isEmpty() && !args[i].startsWith("--")) {
            folder = args[i];
        } else {
            std::fprintf(stderr, "usage: cce-install <folder> (--admin-password <password> | --demo)\n");
            return 2;
        }
    }
    // Also catches a password passed explicitly as an empty string.
    if (folder.isEmpty() || options.adminPassword.isEmpty()) {
        std::fprintf(stderr, "usage: cce-install <folder> (--admin-password <password> | --demo)\n");
        return 2;
    }
    try {
        install::createInstallation(folder, options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("Installation created in %s\n", qPrintable(folder));
    return 0;
}
