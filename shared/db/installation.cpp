/*
 * Derives every path from one process-wide folder string and opens databases on demand. Paths are
 * computed afresh at each call, so a changed folder takes effect at the next get(), which compares
 * the open connection's path with the current one.
 */
#include "db/installation.h"

#include "db/database.h"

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
    // The fallback is stored once found; it needs a QCoreApplication to exist.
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

FolderConnection::FolderConnection(DatabaseFile file) : file_(file) {}

FolderConnection::~FolderConnection() = default;

Database& FolderConnection::get()
{
    const QString path = Installation::databasePath(file_);
    if (!connection_ || connection_->path() != path) {
        // The old connection closes before the new one opens; if opening throws, none is held and
        // the next get() tries again.
        connection_.reset();
        connection_ = std::make_unique<Database>(path);
    }
    return *connection_;
}

void FolderConnection::close() { connection_.reset(); }

} // namespace db
