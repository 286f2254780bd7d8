#include "students/table_repair.h"

#include <QSqlQuery>
#include <QStringList>
#include <algorithm>

namespace students {

namespace {

// The admission numbers of a table's rows, upper-cased and sorted, so two
// tables hold the same students exactly when the lists are equal.
QStringList studentsOf(db::Database& db, const QString& table)
{
    QStringList out;
    QSqlQuery q = db.exec(QString("SELECT AdmNo FROM %1").arg(db::quoteIdent(table)));
    while (q.next()) {
        const QVariant v = q.value(0);
        out << (v.isNull() ? QStringLiteral("\x01(none)") : v.toString().toUpper());
    }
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

void changeClassSection(db::Database& db, Program program, const QString& from, const QString& to)
{
    db::Transaction t(db);
    for (const QString& table : StudentTables(program))
        db.exec(QString("UPDATE %1 SET ClassSec = ? WHERE ClassSec = ? COLLATE BINARY").arg(db::quoteIdent(table)),
                {to, from});
    t.commit();
}

} // namespace students
