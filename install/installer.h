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

// The rows an area adds to a new database once every table is made.
using Seed = std::function<void(db::Database&, const Options&)>;

// What one database file is made of: its tables (the schema library of that
// database, which the programs check their files against) and the rows that
// come with it, added in order.
struct DatabaseContent {
    std::vector<db::TableDef> tables;
    std::vector<Seed> seeds;
};

DatabaseContent mainDatabase();
DatabaseContent seniorSecondaryDatabase();
DatabaseContent prePrimaryDatabase();

// Creates `folder`/Database with every database that has tables, and
// `folder`/Images. Refuses (throws db::Error) when a database file already
// exists: an installation is never overwritten.
void createInstallation(const QString& folder, const Options& options);

// Creates one database file: its tables, then its rows.
void createDatabase(const QString& path, const DatabaseContent& content, const Options& options);

// A plain JPEG picture with a caption, for the demo installation's logos.
QByteArray makeLogoJpeg(const QString& caption, int width, int height, unsigned rgb);

} // namespace install
