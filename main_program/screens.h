#pragma once
#include "ui/mdi.h"

// Every screen of Vodeve that a menu item opens, by its name.
void registerVodeveScreens(ui::ScreenHost& host);
