#include "students/student_records.h"

#include "db/class_rows.h"
#include "db/data_control.h"
#include "cce/numbers.h"
#include "cce/rounding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <cmath>

namespace students {

namespace {

const char* kIdentity = "StudentName, ClassSec, AdmNo, Roll";

StudentIdentity identityOf(const QSqlQuery& q)
{
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toDouble()};
}

std::optional<StudentIdentity> first(db::Database& db, const QString& sql, const QVariantList& params)
{
    QSqlQuery q = db.exec(sql, params);
    if (q.next()) return identityOf(q);
    return std::nullopt;
}

QStringList admNosOf(QSqlQuery q)
{
    QStringList out;
    while (q.next()) out << q.value(0).toString();
    return out;
}

// A LIKE pattern that matches `text` literally anywhere (with ESCAPE '\').
QString containsPattern(const QString& text)
{
    QString t = text;
    t.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
    return '%' + t + '%';
}

// A roll number as a number; none when the value is empty or no number.
std::optional<double> rollOf(const QVariant& v) { return cce::strictNumber(v.toString()); }

// The student's row of StudentProfile as stored now, its roll as read.
struct StoredStudent {
    StudentIdentity identity;
    std::optional<double> roll;
};

std::optional<StoredStudent> storedStudent(db::Database& db, const QString& admNo)
{
    QSqlQuery q =
        db.exec(QString("SELECT %1 FROM StudentProfile WHERE AdmNo = ? ORDER BY rowid").arg(kIdentity), {admNo});
    if (!q.next()) return std::nullopt;
    return StoredStudent{identityOf(q), rollOf(q.value(3))};
}

// Writes `identity` to the student's row in every table, by admission number,
// wherever a row holds anything else, so a table that fell out of step is
// brought in step. A table without a row of the student stops the edit before
// anything is written: the student would stay out of step there.
void writeIdentity(db::Database& db, Program program, const QString& admNo, const StudentIdentity& stored,
                   const StudentIdentity& identity)
{
    const QStringList tables = StudentTables(program);
    QStringList lacking;
    for (const QString& table : tables)
        if (db.scalar(QString("SELECT count(*) FROM %1 WHERE AdmNo = ?").arg(db::quoteIdent(table)), {admNo})
                .toInt() == 0)
            lacking << table;
    if (!lacking.isEmpty())
        throw db::RowsOutOfStep(QString("The student %1 has no row in %2. ")
                                    .arg(db::describeStudent(stored.StudentName, stored.AdmNo), lacking.join(", ")) +
                                "The student tables are not in step; please repair the database.");
    const QVariant roll = storedRoll(identity.Roll);
    // Text columns compare without letter case; a name whose case changed
    // differs all the same.
    const QVariantList values{identity.StudentName, identity.ClassSec, identity.AdmNo, roll, admNo,
                              identity.StudentName, identity.ClassSec, identity.AdmNo, roll};
    for (const QString& table : tables)
        db.exec(QString("UPDATE %1 SET StudentName = ?, ClassSec = ?, AdmNo = ?, Roll = ? WHERE AdmNo = ? AND NOT "
                        "(StudentName IS ? COLLATE BINARY AND ClassSec IS ? COLLATE BINARY AND "
                        "AdmNo IS ? COLLATE BINARY AND Roll IS ?)")
                    .arg(db::quoteIdent(table)),
                values);
}

} // namespace

QVariant storedRoll(double roll)
{
    if (std::floor(roll) == roll && std::fabs(roll) < 1e15) return qlonglong(roll);
    return roll;
}

QString rollText(double roll) { return cce::decimalText(roll); }

void addStudent(db::Database& db, Program program, const StudentIdentity& s)
{
    if (s.AdmNo.isEmpty()) throw db::Error(0, "A student needs an admission number.");
    db::Transaction t(db);
    const QVariantList values{s.StudentName, s.ClassSec, s.AdmNo.toUpper(), storedRoll(s.Roll)};
    for (const QString& table : StudentTables(program))
        db.exec(QString("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?)").arg(db::quoteIdent(table), kIdentity), values);
    t.commit();
}

StudentIdentity renameStudent(db::Database& db, Program program, const QString& admNo, const StudentIdentity& now)
{
    if (now.AdmNo.isEmpty()) throw db::Error(0, "A student needs an admission number.");
    db::Transaction t(db);
    const std::optional<StoredStudent> stored = storedStudent(db, admNo);
    if (!stored) throw db::Error(0, "No student has the admission number " + admNo + ".");
    StudentIdentity result = now;
    result.AdmNo = now.AdmNo.toUpper();
    writeIdentity(db, program, admNo, stored->identity, result);
    t.commit();
    return result;
}

StudentIdentity renameStudent(db::Database& db, Program program, const QVariantMap& shown, const StudentIdentity& now)
{
    if (now.AdmNo.isEmpty()) throw db::Error(0, "A student needs an admission number.");
    const QString admNo = shown.value("AdmNo").toString();
    db::Transaction t(db);
    const std::optional<StoredStudent> stored = storedStudent(db, admNo);
    if (!stored) throw db::Error(0, "No student has the admission number " + admNo + ".");

    // The edit rests on StudentProfile's row as the screen showed it. A field
    // this edit leaves takes what is stored now (another window's rename
    // stays); a field it changes is refused when another window stored it
    // anew meanwhile, as every save is: the user sees what is stored first.
    bool refused = false;
    auto take = [&](auto& into, const auto& wasShown, const auto& edited) {
        if (edited == wasShown) return;
        if (into != wasShown) refused = true;
        into = edited;
    };
    StudentIdentity result = stored->identity;
    take(result.StudentName, shown.value("StudentName").toString(), now.StudentName);
    take(result.ClassSec, shown.value("ClassSec").toString(), now.ClassSec);
    take(result.AdmNo, admNo, now.AdmNo.toUpper());
    // Rolls compare as numbers: 5 typed over a stored 5.0 is no edit.
    std::optional<double> roll = stored->roll;
    take(roll, rollOf(shown.value("Roll")), std::optional<double>(now.Roll));
    result.Roll = roll.value_or(now.Roll);
    if (refused) throw db::RowChanged();

    writeIdentity(db, program, admNo, stored->identity, result);
    t.commit();
    return result;
}

int deleteStudents(db::Database& db, Program program, const QStringList& admNos)
{
    int students = 0;
    db::Transaction t(db);
    for (const QString& table : StudentTables(program)) {
        const QString sql = QString("DELETE FROM %1 WHERE AdmNo = ?").arg(db::quoteIdent(table));
        for (const QString& adm : admNos) {
            QSqlQuery q = db.exec(sql, {adm});
            if (table == "StudentProfile") students += std::max(0, q.numRowsAffected());
        }
    }
    t.commit();
    return students;
}

std::optional<StudentIdentity> studentWithAdmNo(db::Database& db, const QString& admNo, const QString& exceptAdmNo)
{
    if (exceptAdmNo.isEmpty())
        return first(db, QString("SELECT %1 FROM StudentProfile WHERE AdmNo = ? ORDER BY AdmNo, rowid").arg(kIdentity),
                     {admNo});
    return first(db,
                 QString("SELECT %1 FROM StudentProfile WHERE AdmNo = ? AND (AdmNo IS NULL OR AdmNo <> ?) "
                         "ORDER BY AdmNo, rowid")
                     .arg(kIdentity),
                 {admNo, exceptAdmNo});
}

std::optional<StudentIdentity> studentWithRoll(db::Database& db, const QString& classSec, double roll,
                                               const QString& exceptAdmNo)
{
    QString sql = QString("SELECT %1 FROM StudentProfile WHERE ClassSec = ? AND Roll = ?").arg(kIdentity);
    QVariantList params{classSec, roll};
    if (!exceptAdmNo.isEmpty()) {
        sql += " AND (AdmNo IS NULL OR AdmNo <> ?)";
        params << exceptAdmNo;
    }
    return first(db, sql + " ORDER BY " + db::rollOrder(), params);
}

QStringList allStudents(db::Database& db)
{
    return admNosOf(db.exec("SELECT AdmNo FROM StudentProfile ORDER BY " + db::rollOrder()));
}

QStringList classStudents(db::Database& db, const QString& classSec)
{
    if (classSec.isEmpty()) return {};
    return admNosOf(
        db.exec("SELECT AdmNo FROM StudentProfile WHERE ClassSec = ? ORDER BY Roll, AdmNo, rowid", {classSec}));
}

QStringList findStudents(db::Database& db, const RegisterFilter& f)
{
    QStringList where{"Roll >= 0"};
    QVariantList params;
    if (!f.classSec.isEmpty()) {
        where << "ClassSec = ?";
        params << f.classSec;
    }
    if (!f.admNo.isEmpty()) {
        where << "AdmNo = ?";
        params << f.admNo;
    }
    if (!f.roll.isEmpty()) {
        const std::optional<double> roll = cce::strictNumber(f.roll);
        if (!roll) throw db::Error(0, "Data type mismatch in criteria expression: the roll number \"" + f.roll +
                                          "\" is not a number.");
        where << "Roll = ?";
        params << *roll;
    }
    if (!f.name.isEmpty()) {
        where << "StudentName LIKE ? ESCAPE '\\'";
        params << containsPattern(f.name);
    }
    return admNosOf(db.exec("SELECT AdmNo FROM StudentProfile WHERE " + where.join(" AND ") +
                                " ORDER BY ClassSec, " + db::rollOrder(),
                            params));
}

QString heldRowsQuery(const QString& table)
{
    // The list is joined in, so every table yields its rows in the list's order
    // (a table holding a student twice gives both rows, one after the other).
    return QString("SELECT t.StudentName AS StudentName, t.ClassSec AS ClassSec, t.AdmNo AS AdmNo, t.Roll AS Roll "
                   "FROM json_each(?) AS j JOIN %1 AS t ON t.AdmNo = j.value COLLATE NOCASE "
                   "ORDER BY j.key, t.rowid")
        .arg(db::quoteIdent(table));
}

QVariant heldParameter(const QStringList& admNos)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(admNos)).toJson(QJsonDocument::Compact));
}

} // namespace students
