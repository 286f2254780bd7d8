#pragma once
#include "ui/mdi.h"

// Every screen of Quellan that a menu item opens, by its name.
void registerQuellanScreens(ui::ScreenHost& host);
