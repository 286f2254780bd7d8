/*
 * Fills a context with callbacks that read app() and the main database at each call, so a later
 * login or a changed CCE type takes effect without building a new context.
 */
#include "shell/vodeve_context.h"

#include "shell/app_state.h"
#include "shell/class_lists.h"

namespace shell {


app::Context vodeveContext()
{
    app::Context c;
    c.program = app::Program::Vodeve;
    c.database = []() -> db::Database& { return mainDb(); };
    c.mainDatabase = c.database;
    c.classList = [](app::ClassGroup group) { return classList(app().CceType, group); };
    c.access.isAdministrator = [] { return app().UserRole == "Admin"; };
    c.access.mayWorkOn = mayWorkOn;
    c.access.refusal = refusal;
    c.cceType = [] { return app().CceType; };
    return c;
}

} // namespace shell
