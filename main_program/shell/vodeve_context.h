#pragma once
#include "app/program_context.h"

namespace shell {

// Vodeve's context: its main database, the 60 class-section slots filtered by
// the CCE type, the login (administrator or one class teacher), all as the
// start-up and the login left them in app().
app::Context vodeveContext();

} // namespace shell
