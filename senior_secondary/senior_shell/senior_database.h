#pragma once
#include "db/database.h"

#include <QString>

namespace senior {

// DbPath: the program's own database, Database/KX Database.db in the
// installation folder.
QString DbPath();

// The program's connection to its own database. Start-up leaves the file
// alone; the first screen or rule that needs it opens it, so a missing file
// is met (as a db::Error) by the screen that needs it. A change of the
// installation folder (tests) opens the new folder's file.
db::Database& database();

// Closes the connection (the next use opens it again).
void closeDatabase();

} // namespace senior
