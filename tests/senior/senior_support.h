#pragma once
#include "db/database.h"
#include "installation_fixture.h"
#include "screen_fixture.h"
#include "senior_shell/senior_database.h"

#include <QStringList>
#include <QVariantMap>

namespace db {
class DataControl;
}
namespace senior {
class frmOriginalMarksEntry;
class frmReportCards;
}

namespace testing_support {

// An installation whose senior-secondary database Quellan's screens use.
class SeniorTest : public InstallationTest {
protected:
    void TearDown() override
    {
        senior::closeDatabase();
        InstallationTest::TearDown();
    }
    db::Database& kx() { return senior::database(); }

    // A class-11 (or 12) subject row with its maxima: theory and practical
    // maxima of the six assessments (totals and yearly sums worked out).
    void addSubject(int classLevel, const QString& name, const QString& passNeeded, const QList<double>& theory,
                    const QList<double>& practical, const QString& id = "001");
    // English, Physics, Chemistry, Maths and Biology (ids 001 to 005) in both
    // classes, the five subjects addStudent gives every student: 70 + 30 in
    // every assessment (Maths 80 + 20), a practical pass needed in Physics,
    // Chemistry and Biology.
    void addMainSubjects();
    // The same five in both classes with the same maxima each and no
    // practical pass needed.
    void addMainSubjects(const QList<double>& theory, const QList<double>& practical);
    // A student in the three tables of the class, identity and subjects only.
    void addStudent(int classLevel, const QString& admNo, const QString& name, const QString& classNo, double roll,
                    const QString& stream = "Science", const QVariantMap& profile = {});
    // Those named of the usual students, in the order named: Asha (A2, 11-A,
    // roll 2), Arun (A1, 11-A, roll 1, Commerce), Bala (B1, 11-B, roll 1),
    // Nina (N1, section-less "11", roll 3) and Zoya (Z1, 12-A, roll 1).
    void addStudents(const QStringList& admNos = {"A2", "A1", "B1", "N1", "Z1"});
    // Sets columns of a student's row of a table in one statement.
    void setColumns(const QString& table, const QString& admNo, const QVariantMap& values);
    // A column of a student's row, and the type SQLite stored it as.
    QVariant stored(const QString& table, const QString& admNo, const QString& column);
    QString storedType(const QString& table, const QString& admNo, const QString& column);
    // Admission numbers of a table, in the register's order.
    QStringList admNos(const QString& table);
    int count(const QString& table);
};

// Chooses class, stream and exam on a marks-entry screen and clicks "Go".
void go(senior::frmOriginalMarksEntry& s, const QString& cls, const QString& stream, const QString& exam);
// Chooses class and stream on a result screen and clicks "GO".
void go(senior::frmReportCards& s, const QString& cls, const QString& stream);
// Admission numbers of the rows a data control holds, in its order.
QStringList listedAdmNos(const db::DataControl& rows);

} // namespace testing_support
