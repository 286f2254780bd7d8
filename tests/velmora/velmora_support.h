#pragma once
#include "db/installation.h"
#include "installation_fixture.h"
#include "velmora_shell/velmora_database.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

namespace velmora_testing {

// An installation whose databases Velmora's connections use.
class VelmoraTest : public testing_support::InstallationTest {
protected:
    void TearDown() override
    {
        velmora::closeDatabase();
        InstallationTest::TearDown();
    }
    db::Database& zw() { return velmora::database(); }

    // Every row of the main database's tables Velmora reads, as text, to
    // show that nothing of it changed.
    QString mainContent()
    {
        QString out;
        for (const char* t : {"SchoolInfo", "SoftInfo"}) {
            QSqlQuery q = mainDb().exec(QString("SELECT * FROM %1").arg(t));
            while (q.next())
                for (int i = 0; i < q.record().count(); ++i) out += q.value(i).toString() + "|";
        }
        return out;
    }
};

} // namespace velmora_testing
