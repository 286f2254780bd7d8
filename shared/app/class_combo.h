#pragma once
#include "app/program_context.h"

namespace ui {
class LockableCombo;
}

namespace app {

// Fills a screen's class-section list from its context: the group's names,
// nothing chosen; for a class teacher locked to their own class-section, or
// to "--" with the refusal shown when their own is not in the list.
void fillClassCombo(ui::LockableCombo* combo, const Context& context, ClassGroup group);
// The same for a list already made; `refuse` shows the refusal.
void fillClassCombo(ui::LockableCombo* combo, const ClassList& list, const std::function<void()>& refuse);

} // namespace app
