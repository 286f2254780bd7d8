#pragma once
// What the benchmarks set up before they measure: a fresh installation in a
// temporary folder and the students of a class-section.
#include "db/database.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <benchmark/benchmark.h>
#include <memory>

namespace senior {
struct SeniorStudent;
}

namespace bench {

// The demo pictures are the logos a printout shows.
enum class Pictures { Without, With };

// A fresh installation in a temporary folder, made the current one, with the
// demo administrator's password. The folder lasts as long as the returned object.
std::unique_ptr<QTemporaryDir> makeInstallation(Pictures pictures = Pictures::Without);

// A fresh installation with its main database open on a connection of its own.
struct School {
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<db::Database> database;
};
School makeSchool(Pictures pictures = Pictures::Without);

// How a main-program student is named: "Student S7" or "Student 7".
enum class Names { ByAdmNo, ByRoll };

// `count` main-program students of class-section `cls`, rolls 1 to `count`,
// admission numbers S<firstAdmNo> onwards.
void addMainStudents(db::Database& d, const QString& cls, int count, Names names = Names::ByAdmNo,
                     int firstAdmNo = 1);

// A Quellan student in the three tables of the class: the profile (its
// columns and `profile`), the marks and the results rows.
void addSeniorStudent(db::Database& d, int classLevel, const senior::SeniorStudent& s, const QVariantMap& profile = {});

// One row of a table.
void insertRow(db::Database& d, const QString& table, const QStringList& columns, const QVariantList& values);

// Columns of a student's row, in one statement.
void setRow(db::Database& d, const QString& table, const QString& admNo, const QVariantMap& values);

// Where each iteration of a printout's benchmark writes its files. The
// hand-over writes every printout as a new file; writing over the files of
// the iteration before would add a wait the user never has (the file system
// flushes a file that is truncated and written again as it is closed). Each
// iteration gets a new, empty folder; the folder of the iteration before is
// removed with the timing paused.
class NewFiles {
public:
    explicit NewFiles(benchmark::State& state) : state_(state) {}
    // Starts an iteration: the first step of the loop's body.
    void next();
    // A file in the folder of the current iteration.
    QString filePath(const QString& name) const { return folder_ + u'/' + name; }

private:
    benchmark::State& state_;
    QTemporaryDir root_;
    QString folder_;
    long long iteration_ = 0;
};

} // namespace bench
