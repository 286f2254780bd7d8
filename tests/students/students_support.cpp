/*
 * Lets the student tests add students through the real routine, then read and alter single tables
 * with direct SQL, so that a fault in the routine cannot hide itself. Identities come back as one
 * joined text for easy comparison. The pre-primary database is opened on first use and shared
 * until it is closed.
 */
#include "students_support.h"

#include "db/installation.h"

#include <QSqlQuery>
#include <memory>

namespace students_testing {

namespace {
// Holds the one connection that prePrimaryDb opens and closePrePrimary drops; null means not open.
std::unique_ptr<db::Database>& prePrimary()
{
    static std::unique_ptr<db::Database> d;
    return d;
}

// Relies on the query selecting name, class, admission number and roll in that order.
QString identityText(const QSqlQuery& q)
{
    return q.value(0).toString() + '|' + q.value(1).toString() + '|' + q.value(2).toString() + '|' +
           q.value(3).toString();
}
} // namespace

void add(db::Database& d, const QString& classSec, double roll, const QString& admNo, const QString& name,
         students::Program program)
{
    students::addStudent(d, program, {name, classSec, admNo, roll});
}

// Returns a list so that a missing row (empty) and a doubled one (two entries) both fail a
// comparison with one identity.
QStringList rowsOf(db::Database& d, const QString& table, const QString& admNo)
{
    QStringList out;
    QSqlQuery q = d.exec("SELECT StudentName, ClassSec, AdmNo, Roll FROM " + db::quoteIdent(table) +
                             " WHERE AdmNo = ? ORDER BY rowid",
                         {admNo});
    while (q.next()) out << identityText(q);
    return out;
}

QStringList identities(db::Database& d, const QString& table)
{
    QStringList out;
    QSqlQuery q = d.exec("SELECT StudentName, ClassSec, AdmNo, Roll FROM " + db::quoteIdent(table) +
                         " ORDER BY ClassSec, Roll, AdmNo");
    while (q.next()) out << identityText(q);
    return out;
}

int rowCount(db::Database& d, const QString& table)
{
    return d.scalar("SELECT count(*) FROM " + db::quoteIdent(table)).toInt();
}

QVariant value(db::Database& d, const QString& table, const QString& column, const QString& admNo)
{
    return d.scalar("SELECT " + db::quoteIdent(column) + " FROM " + db::quoteIdent(table) + " WHERE AdmNo = ?",
                    {admNo});
}

void set(db::Database& d, const QString& table, const QString& column, const QVariant& v, const QString& admNo)
{
    // Changes this one table only, and an unknown admission number updates nothing without an
    // error.
    d.exec("UPDATE " + db::quoteIdent(table) + " SET " + db::quoteIdent(column) + " = ? WHERE AdmNo = ?", {v, admNo});
}

db::Database& prePrimaryDb()
{
    auto& d = prePrimary();
    if (!d) {
        d = std::make_unique<db::Database>(db::Installation::databasePath(db::DatabaseFile::PrePrimary));
        // The installed row with a school's houses and meetings filled in.
        d->exec("UPDATE Settings SET House1 = 'Tulip', House2 = 'Lotus', House3 = 'Rose', House4 = 'Lily', "
                "Term1Meetings = 50, Term2Meetings = 40");
    }
    return *d;
}

// References handed out by prePrimaryDb end here; the next call opens the database anew.
void closePrePrimary() { prePrimary().reset(); }

} // namespace students_testing
