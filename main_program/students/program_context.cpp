/*
 * Gives the student screens their program-specific settings by turning the shared app context into
 * the choice of student tables, building the login-free context for Velmora with its fixed
 * class-sections, and filling class lists from whichever context is passed in.
 */
#include "students/program_context.h"

#include "app/class_combo.h"

namespace students {

Program tablesProgram(const Context& context)
{
    return context.program == app::Program::Velmora ? Program::PrePrimary : Program::Main;
}

QStringList prePrimaryClassSections()
{
    return {"NUR-A", "NUR-B", "NUR-C", "NUR-D", "LKG-A", "LKG-B",
            "LKG-C", "LKG-D", "UKG-A", "UKG-B", "UKG-C", "UKG-D"};
}

Context prePrimaryProgram(std::function<db::Database&()> database, std::function<db::Database&()> mainDatabase)
{
    return app::withoutLogin(app::Program::Velmora, std::move(database), std::move(mainDatabase),
                             prePrimaryClassSections());
}

void fillClassList(ui::LockableCombo* combo, const Context& context)
{
    app::fillClassCombo(combo, context, app::ClassGroup::All);
}

} // namespace students
