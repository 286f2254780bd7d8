#pragma once
#include "db/database.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

namespace conversion_testing {

// A student as the student records add one: an identity row in every
// per-student table of the main database.
void addStudent(db::Database& d, const QString& classSec, int roll, const QString& admNo, const QString& name);

// Sets columns of one table's row of the student `admNo`.
void setColumns(db::Database& d, const QString& table, const QString& admNo, const QVariantMap& values);

// Sets columns of a class-section's ClassDetails row.
void setClassDetails(db::Database& d, const QString& classSec, const QVariantMap& values);

// Gives every assessment of the used slots 1..`subjects` a raw mark, varied
// by student and slot, in the scale of the maxima 20 (FA) and 80 (SA).
void enterMarks(db::Database& d, const QString& admNo, int seed, int subjects = 5);

// Every column of the class-section's rows of `table` in roll order, rowid
// first: the table as stored, for before/after comparisons.
QVector<QVariantList> dump(db::Database& d, const QString& table, const QString& classSec);

} // namespace conversion_testing
