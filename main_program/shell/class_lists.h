#pragma once
#include "app/program_context.h"
#include "cce/numbers.h"

#include <QString>
#include <QStringList>

namespace shell {

// Class number of a class-section (see cce::classNumber).
using cce::classNumber;

// The 60 slots filtered to "All Classes", "Primary Classes" or "Secondary
// Classes" ("" for a slot not listed); any other list type gives 60 empties.
QStringList MakeClassList(const QString& listType);

// The class-sections of a group for the CCE type, as the logged-in user may
// see them (see app::ClassList).
app::ClassList classList(const QString& cceType, app::ClassGroup group);

// Whether the logged-in user may work on `classSec` now, without a message.
bool mayWorkOn(const QString& classSec);
// The refusal of the class lists and access checks: the logged-in user's
// class-section (empty for nobody) is not applicable.
QString refusal();

// Whether the logged-in user may work on `classSec` now: the administrator on
// any, a class teacher on their own, nobody on none. When not, shows the
// class-list message (" is not applicable to this module.") and returns false.
bool checkClassAccess(const QString& classSec);

// Whether the administrator is logged in now, for the administrator's screens
// and actions: each checks again when it acts (a class teacher may have logged
// in since the screen was opened). When not, shows the same message
// (CurrentClass + " is not applicable to this module.", "Information") and
// returns false.
bool checkAdminAccess();

} // namespace shell
