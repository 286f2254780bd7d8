#pragma once
#include "db/database.h"
#include "db/schema.h"

#include <QString>
#include <functional>
#include <vector>

namespace install {

// The documented password of a demo installation.
inline const QString kDemoAdminPassword = QStringLiteral("admin");

struct Options {
    // The first administrator password; stored hashed. A setting of the
    // installation step (`cce-install --admin-password`, or `--demo` for the
    // documented demo password); it may not be empty.
    QString adminPassword;
    bool withDemoPictures = true;   // Images/School Logo.jpg and Images/CCE Logo.jpg
};

// What one area of a program adds to a database: tables (merged by name with
// other areas' columns of the same table) and the rows that come with the
// installed database.
struct Contribution {
    std::function<std::vector<db::TableDef>()> tables;
    std::function<void(db::Database&, const Options&)> seed;
};

// The areas of each database, in the order their tables and rows are made.
std::vector<Contribution> mainDatabase();
std::vector<Contribution> seniorSecondaryDatabase();
std::vector<Contribution> prePrimaryDatabase();

// The tables of a database as its installation makes them: its areas'
// tables, merged by name. A program checks its files against them at start.
std::vector<db::TableDef> tablesOf(const std::vector<Contribution>& parts);

// Creates `folder`/Database with every database that has tables, and
// `folder`/Images. Refuses (throws db::Error) when a database file already
// exists: an installation is never overwritten.
void createInstallation(const QString& folder, const Options& options);

// Creates one database file from its contributions.
void createDatabase(const QString& path, const std::vector<Contribution>& parts, const Options& options);

// A plain JPEG picture with a caption, for the demo installation's logos.
QByteArray makeLogoJpeg(const QString& caption, int width, int height, unsigned rgb);

} // namespace install
