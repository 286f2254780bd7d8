/*
 * Builds an installation folder: private database files filled with tables and seed rows, and
 * optional demo pictures. createInstallation makes the folders, collects the content of the three
 * databases and passes each one that has tables to createDatabase, which fills the file inside a
 * single transaction. Existing database files are looked for before the first one is created, so a
 * repeated run stops without changing them.
 */
#include "install/installer.h"

#include "db/installation.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace install {

namespace {

// Student records and password hashes are for the installation's owner alone,
// whatever the umask: the database folder 0700, every database file 0600 (the
// engine gives its -wal and -shm files the mode of their database file).
constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerFolder = kOwnerFile | QFileDevice::ExeOwner;

// Makes the empty database file, private before anything is written to it.
void createPrivateFile(const QString& path)
{
    QFile file(path);
    // NewOnly makes the open fail if the file has appeared since the caller's check. The mode
    // given to open is narrowed by the umask, so setPermissions then sets it exactly.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerFile) || !file.setPermissions(kOwnerFile))
        throw db::Error(-1, "The database cannot be created: " + path);
}

} // namespace

void createDatabase(const QString& path, const DatabaseContent& content, const Options& options)
{
    // This check and createPrivateFile stay outside the try block: the cleanup there deletes the
    // file at this path, which must never be a database that was here before.
    if (QFileInfo::exists(path)) throw db::Error(-1, "The database already exists and is left as it is: " + path);
    createPrivateFile(path);
    try {
        // Declared inside the try block, so that the transaction and then the connection are
        // destroyed before the handler removes the files.
        db::Database d(path, true);
        db::Transaction tx(d);
        for (const db::TableDef& t : content.tables) db::createTable(d, t);
        for (const Seed& seed : content.seeds)
            if (seed) seed(d, options);
        tx.commit();
    } catch (...) {
        // A database that could not be made whole is not left behind, so the
        // installation can be run again.
        for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(path + suffix);
        throw;
    }
}

QByteArray makeLogoJpeg(const QString& caption, int width, int height, unsigned rgb)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor::fromRgb(rgb));
    {
        // The painter has its own block because painting must end before the image is saved.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 4));
        p.drawEllipse(QRectF(8, 8, width - 16, height - 16));
        QFont f("DejaVu Sans");
        f.setBold(true);
        // A sixth of the height, but at least 10 pixels: 159 gives 26, 130 gives 21.
        f.setPixelSize(std::max(10, height / 6));
        p.setFont(f);
        p.drawText(QRect(0, 0, width, height), Qt::AlignCenter | Qt::TextWordWrap, caption);
    }
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", 90);
    return bytes;
}

void createInstallation(const QString& folder, const Options& options)
{
    if (options.adminPassword.isEmpty()) throw db::Error(-1, "The administrator password cannot be blank.");
    QDir root(folder);
    if (!root.mkpath("Database") || !root.mkpath("Images") ||
        !QFile::setPermissions(root.filePath("Database"), kOwnerFolder))
        throw db::Error(-1, "The installation folder cannot be written: " + folder);
    struct File {
        db::DatabaseFile id;
        DatabaseContent content;
    };
    std::vector<File> files = {{db::DatabaseFile::Main, mainDatabase()},
                               {db::DatabaseFile::SeniorSecondary, seniorSecondaryDatabase()},
                               {db::DatabaseFile::PrePrimary, prePrimaryDatabase()}};
    for (const File& f : files) {
        const QString path = root.filePath("Database/" + db::Installation::databaseFileName(f.id));
        if (QFileInfo::exists(path))
            throw db::Error(-1, "The database already exists and is left as it is: " + path);
    }
    for (const File& f : files) {
        // A database whose schema lists no tables gets no file.
        if (f.content.tables.empty()) continue;
        createDatabase(root.filePath("Database/" + db::Installation::databaseFileName(f.id)), f.content, options);
    }
    if (options.withDemoPictures) {
        const std::pair<QString, QByteArray> pics[] = {
            {"School Logo.jpg", makeLogoJpeg("SCHOOL", 120, 130, 0x1f5f9f)},
            {"CCE Logo.jpg", makeLogoJpeg("CCE", 120, 120, 0x2f8f3f)},
        };
        for (const auto& [name, bytes] : pics) {
            QFile file(root.filePath("Images/" + name));
            // A picture already in the folder is kept.
            if (file.exists()) continue;
            // A short write counts as a failure too.
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                throw db::Error(-1, "The picture cannot be written: " + file.fileName());
        }
    }
}

} // namespace install
