#include "db/installation.h"

#include <QCoreApplication>
#include <QDir>

namespace db {

namespace {
QString& folderRef()
{
    static QString f;
    return f;
}
} // namespace

void Installation::setFolder(const QString& folder) { folderRef() = QDir(folder).absolutePath(); }

QString Installation::folder()
{
    if (folderRef().isEmpty()) folderRef() = QCoreApplication::applicationDirPath();
    return folderRef();
}

QString Installation::databaseFileName(DatabaseFile file)
{
    switch (file) {
    case DatabaseFile::Main: return "CCE Database.db";
    case DatabaseFile::SeniorSecondary: return "KX Database.db";
    case DatabaseFile::PrePrimary: return "ZW Database.db";
    }
    return {};
}

QString Installation::databasePath(DatabaseFile file)
{
    return folder() + "/Database/" + databaseFileName(file);
}

QString Installation::imagePath(const QString& fileName) { return folder() + "/Images/" + fileName; }

} // namespace db
