/*
 * Registers under a name how each screen is built, and runs the checks that come before the
 * program opens. Each registration stores a function holding its own copy of the shared context,
 * and the screen is created when that function is called, not while registering. Screens reach one
 * another through context.openScreen, which leads back to the same host.
 */
#include "screens.h"

#include "analysis/result_analysis_screen.h"
#include "conversion/conversion_screen.h"
#include "coscholastic/coscholastic_marks_screen.h"
#include "coscholastic/indicator_screen.h"
#include "coscholastic/self_awareness_screen.h"
#include "db/installation.h"
#include "marks_entry/asl_marks_screen.h"
#include "marks_entry/marks_entry_screen.h"
#include "marks_entry/misc_marks_screen.h"
#include "primary_cards/primary_card_screen.h"
#include "primary_entry/grading_screen.h"
#include "schema/main_database.h"
#include "secondary_cards/report_card_screen.h"
#include "shell/app_state.h"
#include "shell/vodeve_context.h"
#include "students/promote_class.h"
#include "students/student_profile.h"
#include "students/student_register.h"
#include "tabulation/tabulation_screen.h"
#include "ui/messages.h"
#include "upscaling/upscaling_screen.h"
#include "viewers/grid_viewer_screens.h"
#include "viewers/original_marks_screen.h"

// One line per screen. Every screen is given Vodeve's context, through which
// it may open another screen by name (the host outlives its screens).
void registerVodeveScreens(ui::ScreenHost& host)
{
    app::Context context = shell::vodeveContext();
    // Must be set before the first add(): each lambda below copies the context as it stands at
    // that moment, so a later assignment would not reach the screens already registered. The host
    // is held by address, so names added afterwards can be opened too.
    context.openScreen = [h = &host](const QString& name) -> QObject* { return h->open(name); };
    host.add("Form44", [context] { return new analysis::Form44(context); });
    host.add("Form21", [context] { return new primary_cards::Form21(context); });
    host.add("Form41", [context] { return new secondary_cards::Form41(context); });
    host.add("Form5", [context] { return new conversion::Form5(context); });
    host.add("Form24", [context] { return new coscholastic::Form24(context); });
    host.add("Form36", [context] { return new coscholastic::Form36(context); });
    host.add("Form37", [context] { return new coscholastic::Form37(context); });
    host.add("Form10", [context] { return new marks::Form10(context); });
    host.add("Form13", [context] { return new marks::Form13(context); });
    host.add("Form22", [context] { return new marks::Form22(context); });
    // One class serves all the primary areas, registered once for each under the form name its
    // layout gives. `a` is captured by value because the loop variable is gone by the time a
    // screen is built.
    for (primary::Area a : primary::kAreas)
        host.add(primary::layoutOf(a).form, [a, context] { return new primary::GradingScreen(a, context); });
    host.add("Form12", [context] { return new students::Form12(context); });
    host.add("Form4", [context] { return new students::Form4(context); });
    host.add("Form23", [context] { return new students::Form23(context); });
    host.add("Form25", [context] { return new tabulation::Form25(context); });
    host.add("Form9", [context] { return new upscaling::Form9(context); });
    host.add("Form38", [context] { return new viewers::Form38(context); });
    host.add("Form39", [context] { return new viewers::Form39(context); });
    host.add("Form40", [context] { return new viewers::Form40(context); });
}

bool startVodeve()
{
    // The order matters: the tables are checked first, so loadStartup() does not read its globals
    // from a database that failed the check. An exception from the first step skips the second.
    return ui::runStartUp("Vodeve", [] {
        db::checkTables(db::Installation::databasePath(db::DatabaseFile::Main), schema::mainDatabase());
        shell::loadStartup();
    });
}
