#pragma once
#include "ui/mdi.h"

// Every screen of Vodeve that a menu item opens, by its name.
void registerVodeveScreens(ui::ScreenHost& host);

// Vodeve's start: checks the main database against the tables its
// installation makes, without writing to it, then reads the start-up globals
// (shell::loadStartup). When something is missing it shows one message,
// "Vodeve cannot start." and what, and returns false: the program ends
// without a window, the file as it was.
bool startVodeve();
