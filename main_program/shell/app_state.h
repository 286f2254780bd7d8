#pragma once
#include "db/database.h"
#include "printing/school_particulars.h"

#include <QString>
#include <QStringList>
#include <memory>

class QMainWindow;

namespace shell {

// The school's particulars as copied at start-up (the start-up screen shows
// them); printouts read them afresh (printing::readSchoolParticulars).
using SchoolDetailsT = printing::SchoolParticulars;

// The main program's globals: taken once per run at start-up (the database,
// school particulars, CCE type, title and the 60 slot names) and the login.
struct AppState {
    QString DbPath;
    std::unique_ptr<db::Database> database;
    SchoolDetailsT SchoolDetails;
    QString CceType;
    QString ProgramTitle;
    QStringList ClassNames;   // 60 entries, slot order
    QString UserRole;         // "Admin", "Class Teacher" or ""
    QString CurrentClass;     // "All Classes", the slot's name as stored, or ""
};

AppState& app();
// The program's connection to the main database (opened by the start-up).
db::Database& mainDb();

// Closes the main database (the program calls it before the application
// object ends, as the SQL driver's globals end with it).
void closeDatabase();

// Start-up reads: opens the main database of the installation folder and
// copies SchoolInfo, SoftInfo and the ClassDetails slot names into app().
// Throws db::Error with a message that names what is missing.
void loadStartup();
// The reads of the start-up on an open database (globals set only when every
// need is met).
void readStartup(db::Database& d);

} // namespace shell
