/*
 * Wires the program together: it turns each menu screen name into a factory, builds the context
 * those factories receive, and runs the start sequence. startVelmora checks both files and reads
 * the start-up values, velmoraContext carries the grade codes on to the screens, and the main
 * window receives the registration function with the logo.
 */
#include "screens.h"

#include "db/installation.h"
#include "primary_cards/primary_card_screen.h"
#include "primary_entry/grading_screen.h"
#include "schema/pre_primary_database.h"
#include "students/program_context.h"
#include "students/student_profile.h"
#include "students/student_register.h"
#include "ui/messages.h"
#include "velmora_shell/velmora_database.h"
#include "velmora_shell/velmora_main_window.h"
#include "velmora_shell/velmora_settings_screen.h"
#include "velmora_shell/velmora_startup.h"

// One line per screen.
std::function<void(ui::ScreenHost&)> velmoraScreens(const app::Context& context)
{
    // The context is captured by value here and again in each factory, because the one
    // startVelmora passes is a temporary that is gone before a screen is opened.
    return [context](ui::ScreenHost& host) {
        host.add("Form12", [context] { return new students::Form12(context); });
        host.add("Form4", [context] { return new students::Form4(context); });
        for (primary::Area a : primary::kAreas)
            host.add(primary::layoutOf(a).form, [a, context] { return new primary::GradingScreen(a, context); });
        host.add("Form21", [context] { return new primary_cards::Form21(context); });
        host.add("Form1", [context] { return new velmora::Form1(context.db()); });
    };
}

app::Context velmoraContext(const velmora::StartUp& startUp)
{
    app::Context c = students::prePrimaryProgram(&velmora::database, &velmora::mainDatabase);
    // Copied out so that the getter holds its own list; startUp is a local of startVelmora and
    // does not outlive it.
    const QStringList codes = startUp.GradeChoices;
    c.gradeChoices = [codes] { return codes; };
    return c;
}

std::unique_ptr<velmora::MDIMain> startVelmora()
{
    velmora::StartUp startUp;
    const bool started = ui::runStartUp("Velmora", [&] {
        // Both files are checked before either is opened to be read: opening
        // one for work makes its journal a WAL, and a file refused is left
        // as it was.
        const QString main = db::Installation::databasePath(db::DatabaseFile::Main);
        const QString own = db::Installation::databasePath(db::DatabaseFile::PrePrimary);
        db::checkTables(own, schema::prePrimaryDatabase());
        db::checkTables(main, velmora::mainDatabaseTables());
        startUp = velmora::readStartUp();
    });
    // After a failed start startUp may be only partly filled, so nothing below may use it.
    if (!started) return nullptr;
    return std::make_unique<velmora::MDIMain>(velmoraScreens(velmoraContext(startUp)), startUp.VendorLogo);
}
