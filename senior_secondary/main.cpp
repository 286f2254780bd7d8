#include "db/installation.h"
#include "docs/handover.h"
#include "screens.h"
#include "senior_shell/senior_database.h"
#include "senior_shell/senior_main_window.h"
#include "ui/application.h"
#include "ui/message_box.h"
#include "ui/menus.h"
#include "ui/messages.h"
#include "ui/printable.h"
#include "ui/text_fit.h"

#include <QApplication>
#include <QScopeGuard>
#include <QScreen>

// Quellan starts straight in its main window: no start-up screen, no login.
// Its own database is opened by the first screen that needs it, and the
// school's particulars are read from the main database when a printout needs
// them (empty without that file). Start-up only checks that its own file
// holds what it reads and writes there; if not, it says what in one message
// and ends without a window.
int main(int argc, char** argv)
{
    ui::Application a(argc, argv);
    // The database connections close while the application object (and
    // with it the SQL driver) still lives, after the windows that use them.
    const auto closeDatabases = qScopeGuard([] { senior::closeDatabase(); });
    QApplication::setApplicationName("Quellan");
    ui::useMessageBoxes();
    ui::useScreenFont();
    ui::keepTextBoxesPrintable();
    // Documents of earlier runs, a day after they were last touched.
    docs::HandOver::removeEarlierFolders();
    db::Installation::setFolder(QCoreApplication::applicationDirPath());
    // A document or workbook that cannot be written or opened is reported to the user.
    docs::HandOver::setErrorReporter([](const QString& m) { ui::Messages::show(m, "Quellan"); });

    if (!startQuellan()) return 1;
    senior::MDIForm1 mainWindow(registerQuellanScreens);
    if (QScreen* screen = QGuiApplication::primaryScreen()) mainWindow.setGeometry(screen->availableGeometry());
    mainWindow.showMaximized();
    ui::chooseMenuItemsForTest(&mainWindow);
    return a.exec();
}
