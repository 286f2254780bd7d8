/*
 * Reads what the program needs before its window exists, and lists the main database columns that
 * must be there for it. readStartUp goes through the particulars, the grade codes and the logo in
 * turn, and the first thing missing throws, so a caller gets a complete StartUp or none.
 */
#include "velmora_shell/velmora_startup.h"

#include "db/installation.h"
#include "velmora_shell/velmora_database.h"

#include <QImage>
#include <QSqlQuery>
#include <QSqlRecord>

namespace velmora {

std::vector<db::TableDef> mainDatabaseTables()
{
    QStringList particulars = startUpRead().columns;
    // Start-up and the printouts may name the same column; each is listed once.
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
    s.SchoolDetails = printing::readSchoolParticulars(mainDatabase(), startUpRead());

    QSqlQuery q = database().exec("SELECT * FROM Settings");
    if (!q.next()) throw db::Error(-1, "The table Settings holds no row.");
    for (int i = 1; i <= 5; ++i) {
        const QString column = QString("Grade%1").arg(i);
        // The column is looked up by name because SELECT * gives no promised order; a negative
        // index means it is absent, which is reported apart from a null value.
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
    // Decoded only as a test; the original bytes are what is kept and passed on.
    if (QImage::fromData(s.VendorLogo).isNull())
        throw db::Error(-1, "The provider's logo in SoftInfo is not a picture.");
    return s;
}

} // namespace velmora
