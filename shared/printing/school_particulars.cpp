/*
 * Fills a SchoolParticulars from the SchoolInfo table by column name. A ParticularsRead lists the
 * wanted columns; for each, member() finds the field to fill and the query's record finds the
 * column's position, so the order of columns in the table does not matter.
 */
#include "printing/school_particulars.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace printing {

namespace {

// Pairs names with fields by position, so `members` must keep the order of particularColumns():
// "Phone" is index 6 in both. An unknown name gives null. The pointer leads into `p` and is valid
// only as long as `p` is.
QString* member(SchoolParticulars& p, const QString& column)
{
    QString* const members[] = {&p.SchoolName,   &p.SchoolAddress1, &p.SchoolAddress2, &p.SchoolAddress3,
                                &p.Email,        &p.Website,        &p.Phone,          &p.ExamIncharge,
                                &p.Principal,    &p.AffiliationNo,  &p.SessionY};
    const QStringList& names = particularColumns();
    const int i = names.indexOf(column);
    return i < 0 ? nullptr : members[i];
}

const QStringList kTen = {"SchoolName", "SchoolAddress1", "SchoolAddress2", "SchoolAddress3", "Email",
                          "ExamIncharge", "Principal",    "Website",        "AffiliationNo",  "SessionY"};

} // namespace

const QStringList& particularColumns()
{
    static const QStringList names = {"SchoolName", "SchoolAddress1", "SchoolAddress2", "SchoolAddress3",
                                      "Email",      "Website",        "Phone",          "ExamIncharge",
                                      "Principal",  "AffiliationNo",  "SessionY"};
    return names;
}

ParticularsRead mainProgramRead() { return {kTen, NullRule::Fatal}; }
ParticularsRead seniorSecondaryRead() { return {kTen, NullRule::Empty}; }
ParticularsRead prePrimaryRead()
{
    return {{"SchoolName", "SchoolAddress1", "SchoolAddress2", "SchoolAddress3", "Phone"}, NullRule::Fatal};
}

SchoolParticulars readSchoolParticulars(db::Database& database, const ParticularsRead& how)
{
    QSqlQuery q = database.exec("SELECT * FROM SchoolInfo");
    if (!q.next()) throw db::Error(-1, "The table SchoolInfo holds no row.");
    // Filled locally, so a throw partway leaves the caller with no half-read particulars.
    SchoolParticulars p;
    for (const QString& column : how.columns) {
        QString* m = member(p, column);
        if (!m) throw db::Error(-1, QString("%1 is not one of the school's particulars.").arg(column));
        const int i = q.record().indexOf(column);
        if (i < 0 && how.nulls == NullRule::Empty) continue;
        if (i < 0) throw db::Error(-1, QString("The column %1 of SchoolInfo is missing.").arg(column));
        const QVariant v = q.value(i);
        if (v.isNull() && how.nulls == NullRule::Fatal)
            throw db::Error(-1, QString("The SchoolInfo row holds no value in %1.").arg(column));
        *m = v.isNull() ? QString() : v.toString();
    }
    return p;
}

} // namespace printing
