#pragma once
#include "app/program_context.h"
#include "ui/mdi.h"

#include <functional>
#include <memory>

// Every screen of Velmora that a menu item opens, by its name, each given
// the program's context.
std::function<void(ui::ScreenHost&)> velmoraScreens(const app::Context& context);

namespace velmora {
class MDIMain;
struct StartUp;
}

// The context every screen of Velmora is given: its own database, the main
// database for each printout's particulars, the twelve pre-primary
// class-sections, no login, and the grade codes read at start-up.
app::Context velmoraContext(const velmora::StartUp& startUp);

// Velmora's start: reads the school's particulars, the provider's logo and
// the grade codes and builds the main window (not yet shown) with every
// screen. First it checks its own database against the tables its
// installation makes and the main database for what it reads there, without
// writing to either. When something is missing it shows one message,
// "Velmora cannot start." and what, and returns nullptr: the program ends
// without a window, the files as they were.
std::unique_ptr<velmora::MDIMain> startVelmora();
