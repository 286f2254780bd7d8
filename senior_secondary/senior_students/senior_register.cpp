/*
 * Builds and runs the SQL that stores, checks, deletes and copies students across the three tables
 * of a class. A SeniorStudent becomes a map of column names to values, and that map supplies both
 * the column list and the bound parameters of a statement. writeMarksAndResults and
 * deleteMarksAndResults open no transaction, so the caller must hold one around them and its own
 * profile write. deleteAllStudents and importClassEleven open and commit their own. Trouble leaves
 * as a thrown db::Error, which skips the commit.
 */
#include "senior_students/senior_register.h"

#include "senior_shell/result_rules.h"
#include "senior_students/senior_tables.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

namespace senior {

namespace {

QVariantMap identityColumns(const SeniorStudent& s)
{
    return {{"AdmNo", s.AdmNo},         {"StudentName", s.StudentName}, {"ClassNo", s.ClassNo},
            {"ClassStream", s.ClassStream}, {"RollNo", s.RollNo},         {"ClassName", s.ClassName}};
}

// placeholders(3) gives "?, ?, ?"; the count must equal the number of values bound.
QString placeholders(int n)
{
    QStringList marks;
    for (int i = 0; i < n; ++i) marks << "?";
    return marks.join(", ");
}

QString quotedList(const QStringList& names)
{
    QStringList out;
    for (const QString& n : names) out << db::quoteIdent(n);
    return out.join(", ");
}

// A QVariantMap is sorted by key, and keys() and values() run in that same order, so the nth "?"
// receives the value of the nth column.
void insert(db::Database& db, const QString& table, const QVariantMap& values)
{
    db.exec(QString("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(db::quoteIdent(table), quotedList(values.keys()), placeholders(int(values.size()))),
            values.values());
}

} // namespace

QVariantMap profileColumns(const SeniorStudent& s)
{
    QVariantMap m = identityColumns(s);
    // Columns count from 1 and the list from 0. value(i) yields an empty string past the end of a
    // short list, where operator[] would be out of range.
    for (int i = 0; i < 6; ++i) m.insert(QString("Subject%1").arg(i + 1), s.subjects.value(i));
    // Only the exact text "***" lowers the total to 5. An empty sixth name gives 6, so callers put
    // the marker in first.
    m.insert("TotalMainSubjects", s.subjects.value(5) == "***" ? 5 : 6);
    return m;
}

QVariantMap perStudentColumns(const SeniorStudent& s)
{
    QVariantMap m = identityColumns(s);
    for (int i = 0; i < 6; ++i) m.insert(QString("SubName_Sub%1").arg(i + 1), s.subjects.value(i));
    return m;
}

namespace {

// `admNo` is the number the rows hold now, while `values` may carry a new one. Changing A1 to A2
// runs SET AdmNo = A2 WHERE AdmNo = A1 on both tables.
void updateByAdmNo(db::Database& db, int classLevel, const QString& admNo, const QVariantMap& values)
{
    const StudentTables t = studentTables(classLevel);
    for (const QString& table : {t.marks, t.results}) {
        QStringList sets;
        for (const QString& k : values.keys()) sets << db::quoteIdent(k) + " = ?";
        QVariantList params = values.values();
        // Parameters bind by position, and the WHERE mark stands after the SET marks, so the key
        // goes last.
        params << admNo;
        QSqlQuery q = db.exec(
            QString("UPDATE %1 SET %2 WHERE AdmNo = ?").arg(db::quoteIdent(table), sets.join(", ")), params);
        // SQLite counts the rows matched, even if their values stay the same, so saving without a
        // change still gives 1. The first table may already be updated when the second one throws;
        // the caller's transaction must undo that.
        if (q.numRowsAffected() != 1)
            throw db::Error(-1, QString("The table %1 holds %2 rows of the student %3; nothing was saved.")
                                    .arg(table)
                                    .arg(q.numRowsAffected())
                                    .arg(admNo));
    }
}

} // namespace

void writeMarksAndResults(db::Database& db, int classLevel, const QString& admNo, const SeniorStudent& student)
{
    const QVariantMap values = perStudentColumns(student);
    if (!admNo.isEmpty()) {
        updateByAdmNo(db, classLevel, admNo, values);
        return;
    }
    const StudentTables t = studentTables(classLevel);
    for (const QString& table : {t.marks, t.results}) insert(db, table, values);
}

// A table without the student is passed over without an error, unlike the update, so a student
// missing from one table can still be deleted.
void deleteMarksAndResults(db::Database& db, int classLevel, const QString& admNo)
{
    const StudentTables t = studentTables(classLevel);
    for (const QString& table : {t.marks, t.results})
        db.exec(QString("DELETE FROM %1 WHERE AdmNo = ?").arg(db::quoteIdent(table)), {admNo});
}

void deleteAllStudents(db::Database& db, int classLevel)
{
    const StudentTables t = studentTables(classLevel);
    db::Transaction tx(db);
    for (const QString& table : {t.profile, t.marks, t.results}) db.exec("DELETE FROM " + db::quoteIdent(table));
    tx.commit();
}

// The first pass collects the admission numbers of each table in upper case, and the second looks
// each student up in the three sets. If A7 is in profile and marks but not in results, the walk
// through profile returns him.
QString unsharedStudent(db::Database& db, int classLevel)
{
    const StudentTables t = studentTables(classLevel);
    const QString tables[3] = {t.profile, t.marks, t.results};
    QSet<QString> held[3];
    for (int i = 0; i < 3; ++i) {
        QSqlQuery q = db.exec(QString("SELECT AdmNo FROM %1").arg(db::quoteIdent(tables[i])));
        while (q.next()) held[i].insert(q.value(0).toString().toUpper());
    }
    // Walking the profile alone would miss a student who has only a marks or a results row.
    for (int i = 0; i < 3; ++i) {
        QSqlQuery q = db.exec(QString("SELECT StudentName, AdmNo FROM %1 ORDER BY %2")
                                  .arg(db::quoteIdent(tables[i]), kStudentOrder));
        while (q.next()) {
            const QString adm = q.value(1).toString().toUpper();
            for (int j = 0; j < 3; ++j)
                if (!held[j].contains(adm)) return q.value(0).toString() + " (" + q.value(1).toString() + ")";
        }
    }
    return {};
}

// The code alone is not enough, since 19 covers other constraints too. SQLite names the column in
// its message, as in "UNIQUE constraint failed: StudentProfile11.AdmNo".
bool isDuplicateAdmNo(const db::Error& e)
{
    // SQLite: 2067 is a unique index refusing a row, 19 a constraint in general.
    return (e.code() == 2067 || e.code() == 19 || e.description().contains("UNIQUE constraint failed")) &&
           e.description().contains("AdmNo");
}

ImportRefused::ImportRefused(const QStringList& students)
    : db::Error(-1, "These class-11 students cannot come to class 12: " + students.join(", ")), students_(students)
{
}

int importClassEleven(db::Database& db)
{
    // The import reads these by index: 0 AdmNo, 2 ClassNo, 4 ClassName, 5 RollNo, 6 to 11 the
    // subjects. Reordering the list breaks those uses. Columns not named here, such as CBSERegNo
    // and the attendance, get their defaults in class 12.
    static const QStringList kCopied{"AdmNo",    "StudentName", "ClassNo",  "ClassStream", "ClassName", "RollNo",
                                     "Subject1", "Subject2",    "Subject3", "Subject4",    "Subject5",  "Subject6",
                                     "TotalMainSubjects", "DOB", "House", "MotherName", "FatherName", "Mobile",
                                     "Address", "Community", "Religion", "Gender", "AADHAR", "Email"};
    const StudentTables eleven = studentTables(11), twelve = studentTables(12);
    db::Transaction tx(db);
    QSet<QString> inTwelve;
    // Each of the three tables has its own unique index, so a leftover row in just one would stop
    // the inserts.
    for (const QString& table : {twelve.profile, twelve.marks, twelve.results}) {
        QSqlQuery q = db.exec("SELECT AdmNo FROM " + db::quoteIdent(table));
        while (q.next()) inTwelve.insert(q.value(0).toString().toUpper());
    }
    // Every student is read and checked before anything is written.
    std::vector<QVariantList> rows;
    QStringList refused;
    QSqlQuery q = db.exec(QString("SELECT %1 FROM %2 ORDER BY %3")
                              .arg(quotedList(kCopied), db::quoteIdent(eleven.profile), kStudentOrder));
    while (q.next()) {
        QVariantList r;
        for (int i = 0; i < kCopied.size(); ++i) r << q.value(i);
        const QString adm = r[0].toString();
        if (inTwelve.contains(adm.toUpper()) || r[2].isNull())
            refused << r[1].toString() + " (" + adm + ")";
        // Refused students are added too; the throw after the loop keeps the rows from being used.
        rows.push_back(r);
    }
    if (!refused.isEmpty()) throw ImportRefused(refused);

    const QString profileSql = QString("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(db::quoteIdent(twelve.profile), quotedList(kCopied),
                                        placeholders(int(kCopied.size())));
    // Six identity columns and six subject names make the 12 marks used below. RollNo comes before
    // ClassName here but after it in kCopied, hence r[5] before r[4] in `per`.
    QStringList perCols = kIdentityColumns;
    for (int s = 1; s <= 6; ++s) perCols << QString("SubName_Sub%1").arg(s);
    const QString marksSql = QString("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(db::quoteIdent(twelve.marks), quotedList(perCols), placeholders(12));
    const QString resultsSql = QString("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(db::quoteIdent(twelve.results), quotedList(perCols), placeholders(12));
    for (QVariantList& r : rows) {
        // Changed in place before the first insert, so the three tables get the same new class.
        r[2] = NextClassNo(r[2].toString());
        db.exec(profileSql, r);
        // AdmNo, StudentName, ClassNo, ClassStream, RollNo, ClassName, then the subjects.
        const QVariantList per{r[0], r[1], r[2], r[3], r[5], r[4], r[6], r[7], r[8], r[9], r[10], r[11]};
        db.exec(marksSql, per);
        db.exec(resultsSql, per);
    }
    tx.commit();
    return int(rows.size());
}

} // namespace senior
