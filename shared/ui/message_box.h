#pragma once

namespace ui {

// From now on the messages of ui::Messages are shown in message boxes over
// the active window (a Yes/No question with a question mark). Every program
// calls it once at start.
void useMessageBoxes();

} // namespace ui
