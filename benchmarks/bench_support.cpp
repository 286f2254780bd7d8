/*
 * Prepares the data the benchmarks run on. A temporary folder is filled by the installer and made
 * the current installation, then students and single rows are written into its databases with
 * bound values. The databases lie in that folder, so its QTemporaryDir has to outlive their use.
 * The output folders of a benchmark are swapped here too, outside the measured time.
 */
#include "bench_support.h"

#include "db/installation.h"
#include "install/installer.h"
#include "senior_students/senior_register.h"
#include "students/student_records.h"

#include <QDir>

namespace bench {

std::unique_ptr<QTemporaryDir> makeInstallation(Pictures pictures)
{
    auto dir = std::make_unique<QTemporaryDir>();
    install::Options o;
    o.withDemoPictures = pictures == Pictures::With;
    o.adminPassword = install::kDemoAdminPassword;
    install::createInstallation(dir->path(), o);
    // makeSchool() asks for the path of the main database only after this call, so it gets the one
    // in the new folder.
    db::Installation::setFolder(dir->path());
    return dir;
}

School makeSchool(Pictures pictures)
{
    School s;
    s.dir = makeInstallation(pictures);
    s.database = std::make_unique<db::Database>(db::Installation::databasePath(db::DatabaseFile::Main));
    return s;
}

void addMainStudents(db::Database& d, const QString& cls, int count, Names names, int firstAdmNo)
{
    // A caller may already hold a transaction on the same connection, as the set-up of the
    // conversion benchmark does.
    db::Transaction t(d);
    for (int roll = 1; roll <= count; ++roll) {
        // With firstAdmNo 41, roll 1 becomes S41 and roll 40 becomes S80.
        const QString admNo = QString("S%1").arg(firstAdmNo + roll - 1);
        const QString name = "Student " + (names == Names::ByAdmNo ? admNo : QString::number(roll));
        students::addStudent(d, students::Program::Main, {name, cls, admNo, double(roll)});
    }
    t.commit();
}

void addSeniorStudent(db::Database& d, int classLevel, const senior::SeniorStudent& s, const QVariantMap& profile)
{
    QVariantMap p = senior::profileColumns(s);
    // insert() replaces a value under the same key, so the caller's profile wins over the
    // student's own columns.
    for (auto it = profile.begin(); it != profile.end(); ++it) p.insert(it.key(), it.value());
    insertRow(d, QString("StudentProfile%1").arg(classLevel), p.keys(), p.values());
    senior::writeMarksAndResults(d, classLevel, {}, s);
}

void insertRow(db::Database& d, const QString& table, const QStringList& columns, const QVariantList& values)
{
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) marks << "?";
    d.exec(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(", "), marks.join(", ")), values);
}

void setRow(db::Database& d, const QString& table, const QString& admNo, const QVariantMap& values)
{
    QStringList sets;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        sets << db::quoteIdent(it.key()) + " = ?";
        params << it.value();
    }
    // The admission number goes last because its placeholder, in the WHERE clause, is the last
    // one.
    params << admNo;
    d.exec(QString("UPDATE %1 SET %2 WHERE AdmNo = ?").arg(table, sets.join(", ")), params);
}

void NewFiles::next()
{
    state_.PauseTiming();
    // Before the first iteration there is no folder; QDir with an empty path means the working
    // directory, which must not be removed.
    if (!folder_.isEmpty()) QDir(folder_).removeRecursively();
    folder_ = root_.filePath(QString::number(++iteration_));
    if (!QDir().mkpath(folder_)) state_.SkipWithError("no folder for the files written");
    state_.ResumeTiming();
}

} // namespace bench
