#pragma once
#include "ui/mdi.h"

// Every screen of Quellan that a menu item opens, by its name.
void registerQuellanScreens(ui::ScreenHost& host);

// Quellan's start: checks its own database against the tables its
// installation makes, and the main database for the school's particulars its
// printouts read, without writing to either. When something is missing it
// shows one message, "Quellan cannot start." and what, and returns false:
// the program ends without a window, the files as they were.
bool startQuellan();
