// Each program started as a school office starts it, from its installation
// folder, a screen that reads the database opened through its own menu, and
// the main window closed: the program ends cleanly (exit code 0).
#include "install/installer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(Programs, EndCleanlyWhenTheMainWindowIsClosedAfterAScreenReadTheDatabase)
{
    struct Case {
        const char* program;
        const char* built;
        const char* menuItems;
        bool withoutMainFile = false;
    } cases[] = {
        {"Vodeve", VODEVE_EXE, "mnuschoolinformation"},
        {"Quellan", QUELLAN_EXE, "mnusubjectnameentry11,mnureportcardsandperformance12"},
        {"Velmora", VELMORA_EXE, "mnustudententry,mnustudentprofile"},
        // No item chosen, the window closed: the start-up's own reads.
        {"Vodeve", VODEVE_EXE, ","},
        {"Velmora", VELMORA_EXE, ","},
        // Quellan starts without the main program's file, without a message.
        {"Quellan", QUELLAN_EXE, "mnustudententry11,mnureportcardsandperformance12", true},
    };
    for (const Case& c : cases) {
        // In the build folder, where the program can be linked rather than copied.
        QTemporaryDir folder(QDir::currentPath() + "/installation-XXXXXX");
        ASSERT_TRUE(folder.isValid());
        install::Options options;
        options.adminPassword = "admin";
        install::createInstallation(folder.path(), options);
        if (c.withoutMainFile) {
            ASSERT_TRUE(QFile::remove(folder.filePath("Database/CCE Database.db")));
        }
        // The programs find their installation folder as the folder they run from.
        const QString program = folder.filePath(c.program);
        // (its real path: a symbolic link would lead back to the build folder).
        const bool linked = ::link(QFile::encodeName(c.built).constData(), QFile::encodeName(program).constData()) == 0;
        ASSERT_TRUE(linked || QFile::copy(c.built, program)) << c.program;

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("CCE_TEST_MENU_ITEMS", c.menuItems);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, {});
        ASSERT_TRUE(p.waitForStarted(20000)) << c.program;
        const bool finished = p.waitForFinished(60000);
        if (!finished) p.kill();
        p.waitForFinished(5000);
        const std::string output = p.readAll().toStdString();
        EXPECT_TRUE(finished) << c.program << " " << c.menuItems << " did not end:\n" << output;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.program << " " << c.menuItems << "\n" << output;
        EXPECT_EQ(p.exitCode(), 0) << c.program << " " << c.menuItems << "\n" << output;
    }
}

} // namespace
