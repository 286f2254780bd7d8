// Each program started as a school office starts it, from its installation
// folder, a screen that reads the database opened through its own menu, and
// the main window closed: the program ends cleanly (exit code 0), an error
// nobody caught on the way included.
#include "install/installer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The program installed in a fresh folder and started from it with the menu
// items `menuItems` chosen (see ui::chooseMenuItemsForTest); whether it ended,
// its exit code and what it wrote.
struct ProgramRun {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString output;
};

ProgramRun runInstalled(const char* name, const char* built, const char* menuItems)
{
    ProgramRun run;
    // In the build folder, where the program can be linked rather than copied.
    QTemporaryDir folder(QDir::currentPath() + "/installation-XXXXXX");
    EXPECT_TRUE(folder.isValid());
    install::Options options;
    options.adminPassword = "admin";
    install::createInstallation(folder.path(), options);
    // The programs find their installation folder as the folder they run from
    // (its real path: a symbolic link would lead back to the build folder).
    const QString program = folder.filePath(name);
    const bool linked = ::link(QFile::encodeName(built).constData(), QFile::encodeName(program).constData()) == 0;
    EXPECT_TRUE(linked || QFile::copy(built, program)) << name;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("CCE_TEST_MENU_ITEMS", menuItems);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, {});
    EXPECT_TRUE(p.waitForStarted(20000)) << name;
    run.finished = p.waitForFinished(60000);
    if (!run.finished) p.kill();
    p.waitForFinished(5000);
    run.status = p.exitStatus();
    run.code = p.exitCode();
    run.output = QString::fromLocal8Bit(p.readAll());
    return run;
}

// Each program's main runs under the programs' application object: an error
// a step raises and nobody catches is shown in one box headed with the
// program's name (no screen raised it), and the program goes on: the next
// menu item opens its screen, and closing the main window ends the program
// cleanly.
TEST(Programs, ShowAnErrorNobodyCaughtOnceAndGoOn)
{
    struct Case {
        const char* program;
        const char* built;
        const char* menuItems;
    } cases[] = {
        {"Vodeve", VODEVE_EXE, "!fail,mnuschoolinformation"},
        {"Quellan", QUELLAN_EXE, "!fail,mnusubjectnameentry11"},
        {"Velmora", VELMORA_EXE, "!fail,mnustudententry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const ProgramRun run = runInstalled(c.program, c.built, c.menuItems);
        const QString box = QString("Box: %1\n%1\nError No: -1\nError Description: A step was made to fail.\n").arg(c.program);
        EXPECT_EQ(run.output.count(box), 1) << run.output.toStdString();
        EXPECT_EQ(run.output.count("Box: "), 1) << run.output.toStdString();
        EXPECT_TRUE(run.finished) << run.output.toStdString();
        EXPECT_EQ(run.status, QProcess::NormalExit) << run.output.toStdString();
        EXPECT_EQ(run.code, 0) << run.output.toStdString();
    }
}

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
