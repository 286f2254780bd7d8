#pragma once
#include <QString>

#include <memory>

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

class Database;

// A program's connection to one database of the installation folder, opened at
// first use and opened afresh when the installation folder has changed since
// (tests move it), so a missing file is met by the screen that needs it.
class FolderConnection {
public:
    explicit FolderConnection(DatabaseFile file);
    ~FolderConnection();
    Database& get();
    void close();

private:
    DatabaseFile file_;
    std::unique_ptr<Database> connection_;
};

} // namespace db
