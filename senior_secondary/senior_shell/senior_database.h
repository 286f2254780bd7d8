#pragma once
#include "app/program_context.h"
#include "db/database.h"

#include <QString>
#include <QStringList>

namespace senior {

// DbPath: the program's own database, Database/KX Database.db in the
// installation folder.
QString DbPath();

// The program's connection to its own database. Start-up only looks at the
// file's tables and columns (startQuellan); the first screen or rule that
// needs it opens it. A change of the installation folder (tests) opens the
// new folder's file.
db::Database& database();
// The connection to the main program's database, whose SchoolInfo the
// printouts read afresh each time; opened at first use like the own one.
db::Database& mainDatabase();

// The school's particulars as a printout prints them: SchoolInfo of the main
// database as stored now (printing::seniorSecondaryRead). The program works
// without that file: when it is missing or cannot be read, or holds no
// SchoolInfo row, every member is empty, and a column it lacks leaves its own
// member empty; nothing is told.
printing::SchoolParticulars schoolParticulars();

// Closes both connections (the next use opens them again).
void closeDatabase();

// The class list of a class (11 or 12): the bare class first, then its six
// sections ("11", "11-A" ... "11-F").
QStringList classSections(int classLevel);

// Quellan's context for the screens of a class: its own database, the
// school's particulars as schoolParticulars() reads them, the class's list,
// and no login.
app::Context classContext(int classLevel);

} // namespace senior
