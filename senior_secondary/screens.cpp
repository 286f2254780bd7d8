#include "screens.h"

// One line per screen.
void registerQuellanScreens(ui::ScreenHost& host)
{
    (void)host;
}
