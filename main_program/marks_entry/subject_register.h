#pragma once
#include "cce/field_names.h"
#include "db/database.h"
#include "sheets/workbook.h"

#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

// The subject register: one subject of a class-section over the whole year in
// a workbook of 50 columns (A to AX). For each formative assessment the five
// activity marks and the total with the mark out of 100 and its grade, for
// each summative one the mark, the mark out of 100 and its grade, the Term-1
// and Term-2 marks out of 50 with their grades and the year's weighted
// figures. Every mark out of 100 is raised to a whole number (RoundUP), so the
// figures can differ from the conversion's, which rounds to one decimal.
namespace marks {

constexpr int kRegisterColumns = 50;

// The formative group of an exam as the marks-entry grid loads it.
struct RegisterFormative {
    std::array<QString, cce::kActivities + 1> captions;   // the grid's activity and total headings
    int maximum = 0;                                      // the exam's maximum (whole number)
};

struct RegisterStudent {
    QVariant roll, admNo, name;
    // Per formative exam FA1..FA4: the five activity marks and the total, as stored.
    std::array<std::array<QVariant, cce::kActivities + 1>, cce::kFormatives> formative;
    // Per summative exam SA1, SA2: the subject's stored mark; nothing when the
    // summative load has no column headed with the subject's name.
    std::array<std::optional<QVariant>, cce::kSummatives> summative;
};

struct RegisterInput {
    QString classSec;
    QString subjectText;   // the subject list's entry, "Sub1 : English"
    std::array<RegisterFormative, cce::kFormatives> formative;
    std::array<int, cce::kSummatives> summativeMaximum{};
    std::vector<RegisterStudent> students;
};

// Reads what the register needs of a class-section and a subject entry from
// the stored settings and raw marks, as the marks-entry screen loads each
// exam: the activity headings and maxima of each formative assessment, the
// summative maxima, and per student (roll, then admission number order) the
// raw marks. A summative mark comes from the subject column whose heading
// equals the entry's name part (from its eighth character), exactly; when
// several do, the last. Reads only. Throws db::Error when the class-section
// has no settings row or the entry names no subject slot.
RegisterInput readRegisterInput(db::Database& database, const QString& classSec, const QString& subjectText);

// The mark out of 100 of a raw mark: RoundUP(raw / maximum × 100), the raw
// mark being the number its text begins with (no value 0). Nothing when the
// maximum is 0 or the result cannot be held.
std::optional<int> markOutOf100(const QVariant& raw, int maximum);

// Builds the register. Cells hold values only: marks as numbers where they
// are stored as numbers, computed figures as whole numbers, grades as texts.
sheets::Workbook subjectRegister(const RegisterInput& input);

} // namespace marks
