/*
 * Decides which class-sections the logged-in user may see and work on, from the role and current
 * class in the shared app state. MakeClassList filters the fixed slots by class number, and
 * classList then drops the blanks and locks the result for every role but "Admin". The access
 * checks read the state at each call, so a changed login counts from the next check on.
 */
#include "shell/class_lists.h"

#include "shell/app_state.h"
#include "ui/messages.h"

namespace shell {

namespace {
void refuseAccess() { ui::Messages::show(refusal(), "Information"); }
} // namespace

QStringList MakeClassList(const QString& listType)
{
    QStringList out;
    const QStringList& names = app().ClassNames;
    for (int i = 0; i < 60; ++i) {
        // ClassNames may hold fewer than 60 entries; the slots past its end read as empty text.
        const QString n = i < names.size() ? names[i] : QString();
        if (listType == "All Classes")
            out << n;
        else if (listType == "Primary Classes")
            out << (classNumber(n) < 6 ? n : QString());
        else if (listType == "Secondary Classes")
            out << (classNumber(n) > 5 ? n : QString());
        else
            out << QString();
    }
    return out;
}

app::ClassList classList(const QString& cceType, app::ClassGroup group)
{
    // These 60 empties remain for the last group when cceType is neither "UNIFORM" nor "REGULAR",
    // which gives an empty list.
    QStringList slotNames(60);
    if (group == app::ClassGroup::All)
        slotNames = MakeClassList("All Classes");
    else if (group == app::ClassGroup::Primary)
        slotNames = MakeClassList("Primary Classes");
    else if (cceType == "UNIFORM")
        slotNames = MakeClassList("All Classes");
    else if (cceType == "REGULAR")
        slotNames = MakeClassList("Secondary Classes");

    app::ClassList list;
    for (const QString& n : slotNames)
        if (!n.isEmpty()) list.names << n;
    const AppState& s = app();
    if (s.UserRole == "Admin") return list;
    list.locked = true;
    // The user's class must also be in this group: a teacher of class 3 asking for the "REGULAR"
    // secondary list gets "--" and refused.
    if (!s.CurrentClass.isEmpty() && list.names.contains(s.CurrentClass)) {
        list.current = s.CurrentClass;
    } else {
        list.current = "--";
        list.refused = true;
    }
    return list;
}

bool mayWorkOn(const QString& classSec)
{
    const AppState& s = app();
    if (classSec.isEmpty()) return false;
    return s.UserRole == "Admin" || (s.UserRole == "Class Teacher" && classSec == s.CurrentClass);
}

QString refusal() { return app().CurrentClass + " is not applicable to this module."; }

bool checkClassAccess(const QString& classSec)
{
    if (mayWorkOn(classSec)) return true;
    refuseAccess();
    return false;
}

bool checkAdminAccess()
{
    if (app().UserRole == "Admin") return true;
    refuseAccess();
    return false;
}

} // namespace shell
