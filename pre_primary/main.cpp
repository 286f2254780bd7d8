#include "db/installation.h"
#include "docs/handover.h"
#include "screens.h"
#include "ui/application.h"
#include "ui/message_box.h"
#include "ui/menus.h"
#include "ui/messages.h"
#include "ui/printable.h"
#include "ui/text_fit.h"
#include "velmora_shell/velmora_database.h"
#include "velmora_shell/velmora_main_window.h"

#include <QApplication>
#include <QScopeGuard>
#include <QScreen>

// Velmora starts straight in its main window: no start-up screen, no login.
// It first checks that both files hold what it reads and writes there, then
// reads the school's particulars and the provider's logo from the main
// database and its grade codes from its own; if any of them is missing it
// says what in one message and ends without a window.
int main(int argc, char** argv)
{
    ui::Application a(argc, argv);
    // The database connections close while the application object (and
    // with it the SQL driver) still lives, after the windows that use them.
    const auto closeDatabases = qScopeGuard([] { velmora::closeDatabase(); });
    QApplication::setApplicationName("Velmora");
    ui::useMessageBoxes();
    ui::useScreenFont();
    ui::keepTextBoxesPrintable();
    // Documents of earlier runs, a day after they were last touched.
    docs::HandOver::removeEarlierFolders();
    db::Installation::setFolder(QCoreApplication::applicationDirPath());
    // A document or workbook that cannot be written or opened is reported to the user.
    docs::HandOver::setErrorReporter([](const QString& m) { ui::Messages::show(m, "Velmora"); });

    std::unique_ptr<velmora::MDIMain> mainWindow = startVelmora();
    if (!mainWindow) return 1;
    if (QScreen* screen = QGuiApplication::primaryScreen()) mainWindow->setGeometry(screen->availableGeometry());
    mainWindow->showMaximized();
    ui::chooseMenuItemsForTest(mainWindow.get());
    return a.exec();
}
