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
// edits count as refused), after committing a grid cell still being typed
// and the values a grid holds in its cells unstored.
// `pending` tells whether typed work is still waiting (after a store refused
// because another window changed the row, which shows the stored row again);
// without it, work refused so is taken to be still there.
void setTypedWork(QWidget* screen, std::function<bool()> store, std::function<void()> discard,
                  std::function<bool()> pending = {});

// Stores the typed work of `screen` before it closes. When that is refused
// because another window changed the row, the window stays open on the row
// as stored, without a question; when it is refused otherwise and typed
// work is left, asks "<screen>: the changes were not saved. Close and
// discard them?" (default No). Returns whether the screen may close (its
// work stored or gone, or discarded by Yes).
bool keepTypedWork(QWidget* screen);

// Names `screen` by the heading it shows where its caption is a bare form
// name ("Form1"), which would tell the user nothing in a question.
void setHeading(QWidget* screen, const QString& heading);
// The name the questions give `screen`: its caption, or its heading where
// the caption is a bare form name and the screen has one.
QString screenName(const QWidget* screen);
// The heading of the messages of `action` on `screen` ("<screen> : Save"),
// the screen named as its questions name it.
QString actionHeading(const QWidget* screen, const QString& action);

// The question of a move or "Go" blocked by refused edits: "Discard the
// changes and go on?" (default No). True for Yes.
bool discardAndGoOn();

// Runs `store` (the screen's routine storing typed work) for an action that
// leaves the work behind: a move, a walk over every student, "Go". True when
// the action goes on: the work is stored, nothing typed is left (`pending`;
// without it the work is taken to be still there), or the user answered Yes
// to "Discard the changes and go on?" (default No), after `discard`. A store
// refused because another window changed the row has said so and shows the
// row as stored: the action stops there without a question, and the next
// one goes on.
bool storeOrDiscardWork(const std::function<bool()>& store, const std::function<bool()>& pending,
                        const std::function<void()>& discard);
// The same for the typed work of `screen` as closing it finds it (its own
// declaration, or its data controls and grids).
bool storeOrDiscardWork(QWidget* screen);

// Guards the typed work of `screen` (the screen host does it for every
// screen it opens): closing it goes through keepTypedWork, a move of one of
// its data controls refused by the control's leave check asks
// discardAndGoOn, and a grid cell being typed in is left for another cell,
// and a button of the screen acts, only once the cell is stored, or dropped
// after that question (No: the cell stays open as typed and the button does
// nothing). A list, a menu or a message box taking the keyboard leaves the
// cell open as typed.
void guardTypedWork(QWidget* screen);

} // namespace ui
