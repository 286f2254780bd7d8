#pragma once
#include "db/database.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>

namespace upscaling_testing {

// Class 10-B with the subjects English, Hindi, Maths, Science and Social and
// three students, converted, every SA mark then set to 60:
// - Aman (B1, roll 1): total 60 (allowance 2); grades C2, A2, D, A1, B1;
// - Bela (B2, roll 2): total 45 (allowance 1); grades B1, B1, B2, A1, B2, and
//   Hindi's SA marks 24 and 25 (failing the summative check);
// - Chitra (B3, roll 3): no total (never saved); grades C1 in all five.
void makeClass10B(db::Database& d);

// Sets the plain and upscaled grades and points of slots 1..5.
void setGrades(db::Database& d, const QString& admNo, const std::array<const char*, 5>& grades);

// A column of the student's row in `table`.
QVariant value(db::Database& d, const QString& table, const QString& admNo, const QString& column);
// The seven columns of a Grades family ("Sub%1OverallUP", "Sub%1GP" …).
QStringList grades(db::Database& d, const QString& admNo, const char* family);

// 10-B's rows of the three tables the run writes, and the work table.
struct Snapshot {
    QVector<QVariantList> co, converted, grades, work;
    bool operator==(const Snapshot&) const = default;
};
Snapshot snapshot(db::Database& d, const QString& classSec = QStringLiteral("10-B"));

} // namespace upscaling_testing
