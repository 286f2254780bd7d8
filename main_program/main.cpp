#include "db/installation.h"
#include "docs/handover.h"
#include "screens.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/splash.h"
#include "ui/application.h"
#include "ui/message_box.h"
#include "ui/menus.h"
#include "ui/messages.h"
#include "ui/printable.h"
#include "ui/text_fit.h"

#include <QApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScreen>
#include <memory>

int main(int argc, char** argv)
{
    ui::Application a(argc, argv);
    // The database connections close while the application object (and
    // with it the SQL driver) still lives, after the windows that use them.
    const auto closeDatabases = qScopeGuard([] { shell::closeDatabase(); });
    QApplication::setApplicationName("Vodeve");
    ui::useMessageBoxes();
    ui::useScreenFont();
    ui::keepTextBoxesPrintable();
    // Documents of earlier runs, a day after they were last touched.
    docs::HandOver::removeEarlierFolders();
    db::Installation::setFolder(QCoreApplication::applicationDirPath());
    // A document or workbook that cannot be written or opened is reported to the user.
    docs::HandOver::setErrorReporter([](const QString& m) { ui::Messages::show(m, "Vodeve"); });

    if (!startVodeve()) return 1;
    if (!QFileInfo::exists(db::Installation::imagePath("School Logo.jpg")))
        ui::Messages::show("The school logo is missing: " + db::Installation::imagePath("School Logo.jpg") +
                               QChar(13) + "The program goes on without it.",
                           "Attention");

    std::unique_ptr<shell::MDIMain> mainWindow;
    auto* splash = new shell::frmSplash([&] {
        mainWindow = std::make_unique<shell::MDIMain>(registerVodeveScreens);
        if (QScreen* screen = QGuiApplication::primaryScreen())
            mainWindow->setGeometry(screen->availableGeometry());
        mainWindow->showMaximized();
        ui::chooseMenuItemsForTest(mainWindow.get());
    });
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    return a.exec();
}
