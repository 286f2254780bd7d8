#pragma once

namespace ui {

// From now on the messages of ui::Messages are shown in message boxes over
// the active window (a Yes/No question with a question mark). Every program
// calls it once at start.
// It also keeps the keyboard where the user was typing (see keepFocusAcrossMessages).
void useMessageBoxes();

// Once a message is answered, the box or cell the user was typing in gets the
// keyboard back, with its text selected, so that the next key replaces what
// was refused and never lands in another control; a cell editor closed
// meanwhile hands the keyboard to its grid.
void keepFocusAcrossMessages();

} // namespace ui
