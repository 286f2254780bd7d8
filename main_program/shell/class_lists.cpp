#include "shell/class_lists.h"

#include "cce/numbers.h"
#include "cce/rounding.h"
#include "shell/app_state.h"
#include "ui/messages.h"
#include "ui/widgets.h"

#include <algorithm>
#include <cmath>

namespace shell {

namespace {
// The refusal of the class lists and access checks: the logged-in user's
// class-section (empty for nobody) is not applicable.
void refuseAccess() { ui::Messages::show(app().CurrentClass + " is not applicable to this module.", "Information"); }
} // namespace

int classNumber(const QString& className)
{
    if (className.size() <= 2) return 0;
    const double n = cce::roundHalfEven(cce::leadingNumber(className.left(className.size() - 2)), 0);
    if (!std::isfinite(n)) return 0;
    return int(std::clamp(n, -1e9, 1e9));   // an absurdly long number is still a (large) class number
}

QStringList MakeClassList(const QString& listType)
{
    QStringList out;
    const QStringList& names = app().ClassNames;
    for (int i = 0; i < 60; ++i) {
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

void FillClassCombo(ui::LockableCombo* combo, const QString& cceType, bool allClasses, bool primaryOnly)
{
    QStringList list(60);
    if (primaryOnly)
        list = MakeClassList("Primary Classes");
    else if (cceType == "UNIFORM")
        list = MakeClassList("All Classes");
    else if (cceType == "REGULAR")
        list = MakeClassList("Secondary Classes");
    if (allClasses) list = MakeClassList("All Classes");

    combo->setLocked(false);
    combo->clear();
    for (const QString& n : list)
        if (!n.isEmpty()) combo->addItem(n);
    const AppState& s = app();
    const bool listed = combo->findText(s.CurrentClass, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0 &&
                        !s.CurrentClass.isEmpty();
    if (s.UserRole == "Admin") {
        combo->setCurrentIndex(-1);
        combo->setEditText("");
    } else if (!listed) {
        combo->setCurrentIndex(-1);
        combo->setEditText("--");
        combo->setLocked(true);
        refuseAccess();
    } else {
        combo->setCurrentIndex(combo->findText(s.CurrentClass, Qt::MatchExactly | Qt::MatchCaseSensitive));
        combo->setEditText(s.CurrentClass);
        combo->setLocked(true);
    }
}

bool checkClassAccess(const QString& classSec)
{
    const AppState& s = app();
    if (s.UserRole == "Admin" && !classSec.isEmpty()) return true;
    if (s.UserRole == "Class Teacher" && !classSec.isEmpty() && classSec == s.CurrentClass) return true;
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
