#include "students/program_context.h"

#include "shell/app_state.h"
#include "shell/class_lists.h"
#include "ui/widgets.h"

namespace students {

Context mainProgram()
{
    Context c;
    c.program = Program::Main;
    c.database = []() -> db::Database& { return shell::mainDb(); };
    c.school = [] { return shell::app().SchoolDetails; };
    return c;
}

QStringList prePrimaryClassSections()
{
    return {"NUR-A", "NUR-B", "NUR-C", "NUR-D", "LKG-A", "LKG-B",
            "LKG-C", "LKG-D", "UKG-A", "UKG-B", "UKG-C", "UKG-D"};
}

void fillClassList(ui::LockableCombo* combo, const Context& context)
{
    if (context.program == Program::Main) {
        shell::FillClassCombo(combo, shell::app().CceType, true, false);
        return;
    }
    combo->setLocked(false);
    combo->clear();
    combo->addItems(prePrimaryClassSections());
    combo->setCurrentIndex(-1);
    combo->setEditText("");
}

bool mayWorkOn(const Context& context, const QString& classSec)
{
    if (context.program != Program::Main) return true;
    return shell::checkClassAccess(classSec);
}

bool isAdministrator(const Context& context)
{
    return context.program != Program::Main || shell::app().UserRole == "Admin";
}

bool requireAdmin(const Context& context)
{
    if (context.program != Program::Main) return true;
    return shell::checkAdminAccess();
}

} // namespace students
