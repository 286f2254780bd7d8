#pragma once
#include "db/database.h"
#include "docs/document.h"
#include "shell/app_state.h"

#include <QString>
#include <vector>

namespace coscholastic {

// One student's block of the self-awareness printout, as stored.
struct SelfAwarenessEntry {
    QString name, classSec, roll;
    QString goal, strength, interest, responsibility;
};

// The stored self-awareness texts of a class-section's students, in roll and
// then admission-number order. Reads only.
std::vector<SelfAwarenessEntry> selfAwarenessEntries(db::Database& database, const QString& classSec);

// The printout: on A4 with margins of 50 points, one block per student (the
// school's name and address, "SELF AWARENESS", the student's name, class and
// roll number, and a table of the four texts), three blocks to a page.
docs::Document selfAwarenessDocument(const shell::SchoolDetailsT& school,
                                     const std::vector<SelfAwarenessEntry>& students);

} // namespace coscholastic
