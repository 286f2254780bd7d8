#pragma once
#include <QString>
#include <functional>

class QWidget;

// What a screen does with typed work not yet stored when it closes, or when a
// move or "Go" finds it refused: nothing typed is lost without a question,
// and no refused edit keeps the user on a screen.
namespace ui {

// How a screen stores its typed work, as leaving the student shown does:
// `store` runs the screen's own Save routine and returns true when nothing
// was pending or it is stored, false (after the screen said why) when it was
// refused; `discard` drops what is pending. A screen without its own
// declaration stores the edits of its data controls through their leave
// checks (a control without one is not stored behind the screen's back: its
// edits count as refused), after committing a grid cell still being typed.
// `pending` tells whether typed work is still waiting (after a store refused
// because another window changed the row, which shows the stored row again);
// without it, work refused so is taken to be still there.
void setTypedWork(QWidget* screen, std::function<bool()> store, std::function<void()> discard,
                  std::function<bool()> pending = {});

// Stores the typed work of `screen` before it closes. When that is refused,
// asks "<caption>: the changes were not saved. Close and discard them?"
// (default No), unless the refusal (a row changed in another window) left
// nothing typed. Returns whether the screen may close (its work stored or
// gone, or discarded by Yes).
bool keepTypedWork(QWidget* screen);

// The question of a move or "Go" blocked by refused edits: "Discard the
// changes and go on?" (default No). True for Yes.
bool discardAndGoOn();

// Guards the typed work of `screen` (the screen host does it for every
// screen it opens): closing it goes through keepTypedWork, and a move of one
// of its data controls refused by the control's leave check asks
// discardAndGoOn.
void guardTypedWork(QWidget* screen);

} // namespace ui
