#pragma once
#include "app/program_context.h"
#include "db/database.h"

#include <QString>

namespace velmora {

// DbPath: the program's own database, Database/ZW Database.db in the
// installation folder.
QString DbPath();

// The program's connection to its own database, on which every screen works.
// Start-up opens it (a missing file ends the start); a change of the
// installation folder (tests) opens the new folder's file.
db::Database& database();
// The connection to the main program's database: start-up reads the school's
// particulars and the panel the provider's logo from it, and each printout
// reads the particulars afresh. Nothing of Velmora writes it.
db::Database& mainDatabase();

// Closes both connections (the next use opens them again).
void closeDatabase();

} // namespace velmora
