/*
 * Fills the senior-secondary database with subjects and students by plain SQL, reads it back the
 * same way, and drives two screens through their own combos and buttons. Tests can therefore set
 * up and check rows without going through the screens under test. The seeding and reading helpers
 * share the one database that kx() returns. The inserts build a column list and a value list side
 * by side and bind by position, so whatever is appended to one must be appended to the other in
 * the same order.
 */
#include "senior_support.h"

#include "db/data_control.h"
#include "senior_marks/marks_entry_screen.h"
#include "senior_results/results_screen.h"
#include "senior_shell/senior_schema.h"
#include "senior_students/senior_tables.h"

#include <QComboBox>
#include <QPushButton>

#include <QSqlQuery>
#include <algorithm>
#include <iterator>

namespace testing_support {

void SeniorTest::addSubject(int classLevel, const QString& name, const QString& passNeeded,
                            const QList<double>& theory, const QList<double>& practical, const QString& id)
{
    QStringList cols{"SubID", "SubjectName", "TheoryMarks", "PracticalMarks", "TotalMarks", "PRPassNeeded"};
    QVariantList vals{id, name, 70, 30, 100, passNeeded};
    double th = 0, pr = 0;
    for (int i = 0; i < 6; ++i) {
        const QString e = senior::kExams[i];
        // value(i) gives 0 past the end of a list, so the empty lists StudentEntryTest passes
        // store zero maxima for all six assessments.
        const double t = theory.value(i), p = practical.value(i);
        cols << e + "THMM" << e + "PRMM" << e + "TTMM";
        vals << t << p << t + p;
        th += t;
        pr += p;
    }
    // Yearly sums over the six assessments: 70 and 30 in each give 420, 180 and 600.
    cols << "TheoryTotal" << "PracTotal" << "TotalTotal";
    vals << th << pr << th + pr;
    // One placeholder per column; only values can be bound, so table and column names go into the
    // statement text itself.
    QStringList marks;
    for (int i = 0; i < cols.size(); ++i) marks << "?";
    kx().exec(QString("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(senior::subjectTable(classLevel), cols.join(", "), marks.join(", ")),
              vals);
}

void SeniorTest::addMainSubjects()
{
    for (int c : {11, 12}) {
        addSubject(c, "English", "No", {70, 70, 70, 70, 70, 70}, {30, 30, 30, 30, 30, 30}, "001");
        addSubject(c, "Physics", "Yes", {70, 70, 70, 70, 70, 70}, {30, 30, 30, 30, 30, 30}, "002");
        addSubject(c, "Chemistry", "Yes", {70, 70, 70, 70, 70, 70}, {30, 30, 30, 30, 30, 30}, "003");
        addSubject(c, "Maths", "No", {80, 80, 80, 80, 80, 80}, {20, 20, 20, 20, 20, 20}, "004");
        addSubject(c, "Biology", "Yes", {70, 70, 70, 70, 70, 70}, {30, 30, 30, 30, 30, 30}, "005");
    }
}

void SeniorTest::addMainSubjects(const QList<double>& theory, const QList<double>& practical)
{
    for (int c : {11, 12}) {
        int id = 1;
        // The ids run from 001 to 005 in list order; the fixed 00 prefix keeps three digits only
        // up to nine subjects.
        for (const char* s : {"English", "Physics", "Chemistry", "Maths", "Biology"})
            addSubject(c, s, "No", theory, practical, QString("00%1").arg(id++));
    }
}

void SeniorTest::addStudent(int classLevel, const QString& admNo, const QString& name, const QString& classNo,
                            double roll, const QString& stream, const QVariantMap& profile)
{
    const senior::StudentTables t = senior::studentTables(classLevel);
    // Bound by position against senior::kIdentityColumns, so the order here must match that list.
    // The closing *** is what the entry screen's Save puts in a class name left empty.
    const QVariantList id{admNo, name, classNo, stream, roll, "***"};
    // The sixth entry, ***, stands for no subject, which is why TotalMainSubjects below is 5 and
    // not 6.
    const QStringList subjects{"English", "Physics", "Chemistry", "Maths", "Biology", "***"};
    QStringList pcols = senior::kIdentityColumns;
    QVariantList pvals = id;
    for (int s = 0; s < 6; ++s) {
        pcols << QString("Subject%1").arg(s + 1);
        pvals << subjects[s];
    }
    pcols << "TotalMainSubjects";
    pvals << 5;
    // Extra columns reach the profile table only; use setColumns for the other two tables.
    for (auto it = profile.begin(); it != profile.end(); ++it) {
        pcols << it.key();
        pvals << it.value();
    }
    auto insert = [&](const QString& table, const QStringList& cols, const QVariantList& vals) {
        QStringList marks;
        for (int i = 0; i < cols.size(); ++i) marks << "?";
        kx().exec(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(", "), marks.join(", ")), vals);
    };
    insert(t.profile, pcols, pvals);
    // Started afresh from the identity because these two tables name their subject columns
    // differently and take neither the subject total nor the extra profile columns.
    QStringList mcols = senior::kIdentityColumns;
    QVariantList mvals = id;
    for (int s = 0; s < 6; ++s) {
        mcols << QString("SubName_Sub%1").arg(s + 1);
        mvals << subjects[s];
    }
    insert(t.marks, mcols, mvals);
    insert(t.results, mcols, mvals);
}

void SeniorTest::addStudents(const QStringList& admNos)
{
    // A2 has roll 2 and stands before A1 with roll 1, so with the default list insertion order
    // differs from roll order.
    const struct {
        int classLevel;
        const char *admNo, *name, *classNo;
        double roll;
        const char* stream;
    } usual[] = {
        {11, "A2", "Asha", "11-A", 2, "Science"}, {11, "A1", "Arun", "11-A", 1, "Commerce"},
        {11, "B1", "Bala", "11-B", 1, "Science"}, {11, "N1", "Nina", "11", 3, "Science"},
        {12, "Z1", "Zoya", "12-A", 1, "Science"},
    };
    for (const QString& a : admNos) {
        const auto* u = std::find_if(std::begin(usual), std::end(usual), [&](const auto& x) { return a == x.admNo; });
        if (u == std::end(usual)) {
            // Marks the test as failed but does not stop it; the remaining names are still added.
            ADD_FAILURE() << "no usual student " << a.toStdString();
            continue;
        }
        addStudent(u->classLevel, u->admNo, u->name, u->classNo, u->roll, u->stream);
    }
}

void SeniorTest::setColumns(const QString& table, const QString& admNo, const QVariantMap& values)
{
    // With no columns the statement would have nothing after SET and be invalid SQL.
    if (values.isEmpty()) return;
    QStringList sets;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        sets << db::quoteIdent(it.key()) + " = ?";
        params << it.value();
    }
    // Goes last because its placeholder, in the WHERE clause, follows those of SET.
    params << admNo;
    kx().exec(QString("UPDATE %1 SET %2 WHERE AdmNo = ?").arg(table, sets.join(", ")), params);
}

QVariant SeniorTest::stored(const QString& table, const QString& admNo, const QString& column)
{
    return kx().scalar(QString("SELECT %1 FROM %2 WHERE AdmNo = ?").arg(column, table), {admNo});
}

// Asks SQLite itself, since a QVariant converted to a string would no longer tell a number 12 from
// the text 12.
QString SeniorTest::storedType(const QString& table, const QString& admNo, const QString& column)
{
    return kx().scalar(QString("SELECT typeof(%1) FROM %2 WHERE AdmNo = ?").arg(column, table), {admNo}).toString();
}

QStringList SeniorTest::admNos(const QString& table)
{
    QStringList out;
    QSqlQuery q = kx().exec(QString("SELECT AdmNo FROM %1 ORDER BY %2").arg(table, senior::kStudentOrder));
    while (q.next()) out << q.value(0).toString();
    return out;
}

int SeniorTest::count(const QString& table)
{
    return kx().scalar(QString("SELECT count(*) FROM %1").arg(table)).toInt();
}

void go(senior::frmOriginalMarksEntry& s, const QString& cls, const QString& stream, const QString& exam)
{
    // Setting the edit text takes effect only on editable combos. The stream is Combo3 here but
    // Combo2 on the result screen.
    s.Combo1->setEditText(cls);
    s.Combo3->setEditText(stream);
    s.Combo2->setEditText(exam);
    s.Command1->click();
}

void go(senior::frmReportCards& s, const QString& cls, const QString& stream)
{
    s.Combo1->setEditText(cls);
    s.Combo2->setEditText(stream);
    s.Command3->click();
}

QStringList listedAdmNos(const db::DataControl& rows)
{
    QStringList out;
    // Reads rows by index rather than stepping through them with the control's own moves.
    for (int r = 0; r < rows.recordCount(); ++r) out << rows.fieldAt(r, "AdmNo").toString();
    return out;
}

} // namespace testing_support
