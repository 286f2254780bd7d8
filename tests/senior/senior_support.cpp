#include "senior_support.h"

#include "senior_shell/senior_schema.h"
#include "senior_students/senior_tables.h"

#include <QSqlQuery>

namespace testing_support {

void SeniorTest::addSubject(int classLevel, const QString& name, const QString& passNeeded,
                            const QList<double>& theory, const QList<double>& practical, const QString& id)
{
    QStringList cols{"SubID", "SubjectName", "TheoryMarks", "PracticalMarks", "TotalMarks", "PRPassNeeded"};
    QVariantList vals{id, name, 70, 30, 100, passNeeded};
    double th = 0, pr = 0;
    for (int i = 0; i < 6; ++i) {
        const QString e = senior::kExams[i];
        const double t = theory.value(i), p = practical.value(i);
        cols << e + "THMM" << e + "PRMM" << e + "TTMM";
        vals << t << p << t + p;
        th += t;
        pr += p;
    }
    cols << "TheoryTotal" << "PracTotal" << "TotalTotal";
    vals << th << pr << th + pr;
    QStringList marks;
    for (int i = 0; i < cols.size(); ++i) marks << "?";
    kx().exec(QString("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(senior::subjectTable(classLevel), cols.join(", "), marks.join(", ")),
              vals);
}

void SeniorTest::addStudent(int classLevel, const QString& admNo, const QString& name, const QString& classNo,
                            double roll, const QString& stream, const QVariantMap& profile)
{
    const senior::StudentTables t = senior::studentTables(classLevel);
    const QVariantList id{admNo, name, classNo, stream, roll, "***"};
    const QStringList subjects{"English", "Physics", "Chemistry", "Maths", "Biology", "***"};
    QStringList pcols = senior::kIdentityColumns;
    QVariantList pvals = id;
    for (int s = 0; s < 6; ++s) {
        pcols << QString("Subject%1").arg(s + 1);
        pvals << subjects[s];
    }
    pcols << "TotalMainSubjects";
    pvals << 5;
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
    QStringList mcols = senior::kIdentityColumns;
    QVariantList mvals = id;
    for (int s = 0; s < 6; ++s) {
        mcols << QString("SubName_Sub%1").arg(s + 1);
        mvals << subjects[s];
    }
    insert(t.marks, mcols, mvals);
    insert(t.results, mcols, mvals);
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

} // namespace testing_support
