#pragma once
#include <QString>

namespace db {

// The installation folder: the folder of the running program, holding
// Database/ and Images/. Resolved once at start-up; tests set it.
enum class DatabaseFile { Main, SeniorSecondary, PrePrimary };

class Installation {
public:
    static void setFolder(const QString& folder);
    static QString folder();
    static QString databasePath(DatabaseFile file);
    static QString imagePath(const QString& fileName);   // Images/<fileName>
    static QString databaseFileName(DatabaseFile file);
};

} // namespace db
