/*
 * Turns a ClassList into the state of a class-section combo. The context overload only fetches the
 * list and supplies the refusal.
 */
#include "app/class_combo.h"

#include "ui/widgets.h"

namespace app {

void fillClassCombo(ui::LockableCombo* combo, const Context& context, ClassGroup group)
{
    fillClassCombo(combo, context.classes(group), [&] { context.refuse(); });
}

void fillClassCombo(ui::LockableCombo* combo, const ClassList& list, const std::function<void()>& refuse)
{
    combo->setLocked(false);
    combo->clear();
    for (const QString& n : list.names)
        if (!n.isEmpty()) combo->addItem(n);
    if (!list.locked) {
        combo->setCurrentIndex(-1);
        combo->setEditText("");
        return;
    }
    // findText gives -1 for a current text not among the items, so setEditText shows it
    // separately.
    combo->setCurrentIndex(combo->findText(list.current, Qt::MatchExactly | Qt::MatchCaseSensitive));
    combo->setEditText(list.current);
    combo->setLocked(true);
    if (list.refused && refuse) refuse();
}

} // namespace app
