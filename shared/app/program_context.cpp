/*
 * Answers a screen's questions about its program through the callbacks stored in Context. Where
 * classList, particulars or an access callback is unset, a fallback answers instead: an empty
 * unlocked list, a read of the main database, or permission. The two check functions ask the
 * silent question first and show the refusal only on a no, so a caller just stops on false.
 */
#include "app/program_context.h"

#include "ui/messages.h"


namespace app {

QString programName(Program program)
{
    switch (program) {
    case Program::Vodeve: return "Vodeve";
    case Program::Quellan: return "Quellan";
    case Program::Velmora: return "Velmora";
    }
    return {};
}

namespace {
// How each program reads SchoolInfo: Vodeve and Velmora refuse a missing
// value, Quellan prints it empty.
printing::ParticularsRead readRule(Program program)
{
    switch (program) {
    case Program::Quellan: return printing::seniorSecondaryRead();
    case Program::Velmora: return printing::prePrimaryRead();
    case Program::Vodeve: break;
    }
    return printing::mainProgramRead();
}
} // namespace

ClassList Context::classes(ClassGroup group) const { return classList ? classList(group) : ClassList{}; }

printing::SchoolParticulars Context::school() const
{
    return particulars ? particulars() : printing::readSchoolParticulars(mainDb(), readRule(program));
}

bool Context::isAdministrator() const { return !access.isAdministrator || access.isAdministrator(); }

bool Context::mayWorkOn(const QString& classSec) const
{
    // An unset callback permits every class-section, so a program with a login has to set it.
    return !access.mayWorkOn || access.mayWorkOn(classSec);
}

bool Context::checkClassAccess(const QString& classSec) const
{
    if (mayWorkOn(classSec)) return true;
    refuse();
    return false;
}

bool Context::checkAdminAccess() const
{
    if (isAdministrator()) return true;
    refuse();
    return false;
}

void Context::refuse() const
{
    ui::Messages::show(access.refusal ? access.refusal() : QString(" is not applicable to this module."),
                       "Information");
}

Context withoutLogin(Program program, std::function<db::Database&()> database,
                     std::function<db::Database&()> mainDatabase, QStringList classSections)
{
    Context c;
    c.program = program;
    c.database = std::move(database);
    c.mainDatabase = std::move(mainDatabase);
    // The names are captured by value, so the list outlives this call; the group asked for is
    // ignored.
    c.classList = [classSections](ClassGroup) { return ClassList{classSections, false, {}, false}; };
    c.access.isAdministrator = [] { return true; };
    c.access.mayWorkOn = [](const QString&) { return true; };
    c.cceType = [] { return QString(); };
    return c;
}

} // namespace app
