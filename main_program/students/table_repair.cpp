#include "students/table_repair.h"

#include <QSqlQuery>
#include <QStringList>
#include <algorithm>

namespace students {

namespace {

// One identity column's value as the check compares it: text as the
// database compares it (letter case ignored), a number by its value, and no
// value apart from every value.
QString identityPart(const QVariant& v, bool number)
{
    if (v.isNull()) return QStringLiteral("\x01");
    if (number) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok) return QString::number(d, 'g', 17);
    }
    return v.toString().toUpper();
}

// The identities (StudentName, ClassSec, AdmNo, Roll) of a table's rows,
// sorted, so two tables hold the same students under the same identities
// exactly when the lists are equal. The screens pair rows by position within
// a class-section in roll order, so a row under another class-section, roll
// number or name is as wrong as a missing one.
QStringList studentsOf(db::Database& db, const QString& table)
{
    QStringList out;
    QSqlQuery q = db.exec(QString("SELECT StudentName, ClassSec, AdmNo, Roll FROM %1").arg(db::quoteIdent(table)));
    while (q.next())
        out << QStringList{identityPart(q.value(0), false), identityPart(q.value(1), false),
                           identityPart(q.value(2), false), identityPart(q.value(3), true)}
                   .join(QChar(0x1f));
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

std::vector<TableState> checkStudentTables(db::Database& db, Program program)
{
    std::vector<TableState> out;
    QStringList master;
    for (const QString& table : StudentTables(program)) {
        const QStringList students = studentsOf(db, table);
        if (out.empty()) master = students;
        out.push_back({table, int(students.size()), students == master});
    }
    return out;
}

bool tablesHealthy(const std::vector<TableState>& states)
{
    return std::all_of(states.begin(), states.end(), [](const TableState& s) { return s.sameStudents; });
}

QString checkReport(const std::vector<TableState>& states)
{
    const QChar cr(13);
    QString text = QString("Records in Different Files") + cr + QString(25, '-') + cr;
    for (const TableState& s : states) {
        text += s.table + " : " + QString::number(s.rows);
        if (!s.sameStudents) text += " [Students differ]";
        text += cr;
    }
    return text;
}

void repairStudentTables(db::Database& db, Program program)
{
    const QStringList tables = StudentTables(program);
    db::Transaction t(db);
    for (int i = 1; i < tables.size(); ++i) db.exec(QString("DELETE FROM %1").arg(db::quoteIdent(tables[i])));
    for (int i = 1; i < tables.size(); ++i)
        db.exec(QString("INSERT INTO %1 (StudentName, ClassSec, AdmNo, Roll) "
                        "SELECT StudentName, ClassSec, AdmNo, Roll FROM StudentProfile ORDER BY AdmNo, rowid")
                    .arg(db::quoteIdent(tables[i])));
    t.commit();
}

int deleteClassTenStudents(db::Database& db, Program program)
{
    if (db.scalar("SELECT count(*) FROM StudentProfile").toInt() == 0) return -1;
    int students = 0;
    db::Transaction t(db);
    for (const QString& table : StudentTables(program)) {
        QSqlQuery q = db.exec(QString("DELETE FROM %1 WHERE substr(ClassSec, 1, 2) = '10'").arg(db::quoteIdent(table)));
        if (table == "StudentProfile") students = std::max(0, q.numRowsAffected());
    }
    t.commit();
    return students;
}

int countClassTenStudents(db::Database& db)
{
    return db.scalar("SELECT count(*) FROM StudentProfile WHERE substr(ClassSec, 1, 2) = '10'").toInt();
}

QList<double> clashingRolls(db::Database& db, const QString& from, const QString& to)
{
    // The students who move are those whose class-section is `from` exactly;
    // those who stay in `to` are the others the database counts as `to` (the
    // uniqueness of a roll number ignores letter case, as the database does).
    QSqlQuery q = db.exec("SELECT DISTINCT m.Roll FROM StudentProfile AS m JOIN StudentProfile AS s "
                          "ON s.Roll = m.Roll AND s.ClassSec = ? AND NOT (s.ClassSec = ? COLLATE BINARY) "
                          "WHERE m.ClassSec = ? COLLATE BINARY ORDER BY m.Roll",
                          {to, from, from});
    QList<double> rolls;
    while (q.next()) rolls << q.value(0).toDouble();
    return rolls;
}

void changeClassSection(db::Database& db, Program program, const QString& from, const QString& to)
{
    db::Transaction t(db);
    for (const QString& table : StudentTables(program))
        db.exec(QString("UPDATE %1 SET ClassSec = ? WHERE ClassSec = ? COLLATE BINARY").arg(db::quoteIdent(table)),
                {to, from});
    t.commit();
}

} // namespace students
