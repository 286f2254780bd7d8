/*
 * Builds and reads test data with direct SQL, so tests can prepare a database without going
 * through any screen. Students must be added first: the setters and enterMarks() issue UPDATE
 * statements, which change nothing when no row matches. Table and column names are quoted into the
 * statement text because SQL cannot bind them, while values are bound as parameters.
 */
#include "conversion_support.h"

#include "cce/field_names.h"
#include "students/student_tables.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace conversion_testing {

void addStudent(db::Database& d, const QString& classSec, int roll, const QString& admNo, const QString& name)
{
    for (const QString& t : students::StudentTables(students::Program::Main))
        d.exec("INSERT INTO " + db::quoteIdent(t) + " (StudentName, ClassSec, AdmNo, Roll) VALUES (?,?,?,?)",
               {name, classSec, admNo, roll});
}

void setColumns(db::Database& d, const QString& table, const QString& admNo, const QVariantMap& values)
{
    QStringList sets;
    QVariantList params;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        sets << db::quoteIdent(it.key()) + "=?";
        params << it.value();
    }
    // Placeholders are positional, so the key for WHERE goes in after the column values. The map
    // needs at least one entry, or SET would be left empty.
    params << admNo;
    d.exec("UPDATE " + db::quoteIdent(table) + " SET " + sets.join(',') + " WHERE AdmNo=?", params);
}

void setClassDetails(db::Database& d, const QString& classSec, const QVariantMap& values)
{
    QStringList sets;
    QVariantList params;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        sets << db::quoteIdent(it.key()) + "=?";
        params << it.value();
    }
    params << classSec;
    d.exec("UPDATE ClassDetails SET " + sets.join(',') + " WHERE ClassName=?", params);
}

void enterMarks(db::Database& d, const QString& admNo, int seed, int subjects)
{
    QVariantMap v;
    for (int k = 1; k <= subjects; ++k) {
        // The remainder of 21 keeps formative marks within 0 to 20: seed 1, slot 1, assessment 1
        // gives 7 + 3 + 5 = 15. Seeds three apart repeat these marks, since 3 * 7 = 21.
        for (int n = 1; n <= 4; ++n) v[cce::original::formativeTotal(n, k)] = (seed * 7 + k * 3 + n * 5) % 21;
        // Odd slots carry a half mark: seed 1, slot 1, assessment 1 gives 13 + 11 + 17 = 41, plus
        // 0.5.
        for (int n = 1; n <= 2; ++n) v[cce::original::summative(n, k)] = (seed * 13 + k * 11 + n * 17) % 81 + 0.5 * (k % 2);
    }
    setColumns(d, "OriginalMarks", admNo, v);
}

QVector<QVariantList> dump(db::Database& d, const QString& table, const QString& classSec)
{
    QVector<QVariantList> out;
    // AdmNo and rowid break ties between equal rolls, so two dumps of unchanged data compare equal
    // row by row.
    QSqlQuery q = d.exec("SELECT rowid, * FROM " + db::quoteIdent(table) + " WHERE ClassSec=? ORDER BY Roll, AdmNo, rowid",
                         {classSec});
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < q.record().count(); ++i) row << q.value(i);
        out << row;
    }
    return out;
}

} // namespace conversion_testing
