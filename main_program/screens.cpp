#include "screens.h"

// One line per area: the screens it builds.
void registerVodeveScreens(ui::ScreenHost& host)
{
    (void)host;
}
