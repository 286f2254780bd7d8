#pragma once
#include "ui/mdi.h"

// Every screen of Quellan that a menu item opens, by its name.
void registerQuellanScreens(ui::ScreenHost& host);

// Quellan's start: checks its own database against the tables its
// installation makes, without writing to it. The main database is not
// looked at: it serves only the school's particulars of the printouts, which
// are empty without it. When something is missing it shows one message,
// "Quellan cannot start." and what, and returns false: the program ends
// without a window, the file as it was.
bool startQuellan();
