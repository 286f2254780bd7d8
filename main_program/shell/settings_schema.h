#pragma once
#include "db/database.h"
#include "db/schema.h"

#include <vector>

namespace shell {

// SoftInfo, SchoolInfo, ClassDetails and DefaultClassDetails of the main
// database, with the rows that come with an installation.
std::vector<db::TableDef> settingsTables();
void seedSettings(db::Database& d, const QString& adminPassword, const QByteArray& vendorLogo);

// The 60 class-section slots of an installation: "1-A" … "10-F" in ClassID order.
QString shippedClassName(int classId);

} // namespace shell
