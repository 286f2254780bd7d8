#pragma once
#include "db/database.h"
#include "docs/document.h"
#include "printing/school_particulars.h"
#include "printing/whole_class.h"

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

// One student's block at the cursor: the school's name and address,
// "SELF AWARENESS", the student's name, class and roll number, and a table of
// the four texts, then three empty lines.
void typeSelfAwareness(docs::Document& doc, const printing::SchoolParticulars& school, const SelfAwarenessEntry& s);

// The whole-class run: A4 with margins of 50 points, three blocks to a page.
printing::WholeClassRun selfAwarenessRun(const QString& classSec);

// The printout of the blocks of `students`, as the whole-class run makes it.
docs::Document selfAwarenessDocument(const printing::SchoolParticulars& school,
                                     const std::vector<SelfAwarenessEntry>& students);

} // namespace coscholastic
