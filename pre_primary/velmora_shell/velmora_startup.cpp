#include "velmora_shell/velmora_startup.h"

#include "db/installation.h"
#include "velmora_shell/velmora_database.h"

#include <QFileInfo>
#include <QImage>
#include <QSqlQuery>
#include <QSqlRecord>

namespace velmora {

QString startUpFile(db::DatabaseFile file)
{
    const QString path = db::Installation::databasePath(file);
    if (!QFileInfo(path).isFile()) throw db::Error(-1, QString("The database file %1 is missing.").arg(path));
    return path;
}

namespace {
// Opens a database file that must exist: SQLite would otherwise create an
// empty file and the start would fail later with a less useful message.
db::Database& existing(db::DatabaseFile file, db::Database& (*connection)())
{
    startUpFile(file);
    return connection();
}
} // namespace

std::vector<db::TableDef> mainDatabaseTables()
{
    QStringList particulars = startUpRead().columns;
    for (const QString& c : printing::prePrimaryRead().columns)
        if (!particulars.contains(c)) particulars << c;
    return {db::columnsOf("SchoolInfo", particulars), db::columnsOf("SoftInfo", {"VendorLogo"})};
}

printing::ParticularsRead startUpRead()
{
    return {{"SchoolName", "SchoolAddress1", "SchoolAddress2", "SchoolAddress3", "Email", "Phone", "Principal",
             "Website", "SessionY"},
            printing::NullRule::Fatal};
}

StartUp readStartUp()
{
    StartUp s;
    s.SchoolDetails = printing::readSchoolParticulars(existing(db::DatabaseFile::Main, &mainDatabase), startUpRead());

    QSqlQuery q = existing(db::DatabaseFile::PrePrimary, &database).exec("SELECT * FROM Settings");
    if (!q.next()) throw db::Error(-1, "The table Settings holds no row.");
    for (int i = 1; i <= 5; ++i) {
        const QString column = QString("Grade%1").arg(i);
        const int at = q.record().indexOf(column);
        if (at < 0) throw db::Error(-1, QString("The column %1 of Settings is missing.").arg(column));
        if (q.value(at).isNull()) throw db::Error(-1, QString("The Settings row holds no value in %1.").arg(column));
        s.GradeChoices << q.value(at).toString();
    }

    QSqlQuery info = mainDatabase().exec("SELECT * FROM SoftInfo");
    if (!info.next()) throw db::Error(-1, "The table SoftInfo holds no row.");
    const QVariant logo = info.value("VendorLogo");
    if (logo.isNull() || logo.toByteArray().isEmpty())
        throw db::Error(-1, "The SoftInfo row holds no value in VendorLogo.");
    s.VendorLogo = logo.toByteArray();
    if (QImage::fromData(s.VendorLogo).isNull())
        throw db::Error(-1, "The provider's logo in SoftInfo is not a picture.");
    return s;
}

} // namespace velmora
