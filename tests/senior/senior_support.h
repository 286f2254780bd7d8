#pragma once
#include "db/database.h"
#include "installation_fixture.h"
#include "screen_fixture.h"
#include "senior_shell/senior_database.h"

#include <QStringList>
#include <QVariantMap>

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
    // A student in the three tables of the class, identity and subjects only.
    void addStudent(int classLevel, const QString& admNo, const QString& name, const QString& classNo, double roll,
                    const QString& stream = "Science", const QVariantMap& profile = {});
    // Admission numbers of a table, in the register's order.
    QStringList admNos(const QString& table);
    int count(const QString& table);
};

} // namespace testing_support
