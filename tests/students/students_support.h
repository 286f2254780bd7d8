#pragma once
#include "db/database.h"
#include "docs/handover.h"
#include "installation_fixture.h"
#include "students/student_records.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace students_testing {

// Adds a student through the student routine.
void add(db::Database& d, const QString& classSec, double roll, const QString& admNo, const QString& name,
         students::Program program = students::Program::Main);

// "name|class|adm|roll" of every row of `table` holding `admNo` (letter case
// ignored), in rowid order.
QStringList rowsOf(db::Database& d, const QString& table, const QString& admNo);
// The identity of every row of `table`, "name|class|adm|roll", ordered by
// class-section, roll number and admission number.
QStringList identities(db::Database& d, const QString& table);
int rowCount(db::Database& d, const QString& table);
QVariant value(db::Database& d, const QString& table, const QString& column, const QString& admNo);
void set(db::Database& d, const QString& table, const QString& column, const QVariant& v, const QString& admNo);

// The pre-primary database of the test installation, with its settings row
// (the pre-primary shell defines that table; the tests give it what the
// profile screen reads).
db::Database& prePrimaryDb();
void closePrePrimary();

// The installation fixture with the administrator logged in, documents
// recorded instead of opened, and the pre-primary database closed at the end.
class StudentsTest : public testing_support::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        loginAdmin();
        handOvers = std::make_unique<docs::HandOverRecorder>();
    }
    void TearDown() override
    {
        handOvers.reset();
        closePrePrimary();
        InstallationTest::TearDown();
    }
    std::unique_ptr<docs::HandOverRecorder> handOvers;
};

} // namespace students_testing
