#pragma once
#include "db/database.h"
#include "docs/document.h"
#include "printing/school_particulars.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The misc-subject marks of class 11 without widgets: the check and totals of
// one student's six term marks, the count of subjects, and the list of a
// class's misc marks as a document.
namespace senior {

// "Marks for misc subject for a term cannot be more than 50.": the term
// maximum as the screen shows it (an empty caption leaves no number).
QString miscOverMaximumMessage(const QString& maxCaption);

// The outcome of checking one student's term marks.
struct MiscCheck {
    // Term-1 and Term-2 of slot m (0-based) at 2m and 2m+1, as stored: no
    // value for an empty box.
    std::array<std::optional<double>, 6> terms;
    std::array<double, 3> totals{};   // Term-1 + Term-2 per slot, empty counting 0
    bool numbers = true;              // every box empty or a number
    bool overMaximum = false;         // a term mark above the maximum
    bool ok() const { return numbers && !overMaximum; }
};

// Reads the six typed term texts (slot by slot Term-1, Term-2) strictly and
// holds each against the maximum caption (its leading number; an empty
// caption counts 0). A mark equal to the maximum passes; the comparison is
// on the 15-significant-digit form. Every slot is checked and totalled,
// whether or not it has a subject.
MiscCheck checkMiscMarks(const std::array<QString, 6>& typed, const QString& maxCaption);

// The number of subject texts that are not empty ("--" and a blank count).
int countMiscSubjects(const std::array<QString, 3>& names);

// True when a subject is chosen after an empty list: the cards print the
// first TotalMiscSubjects slots, so a gap would leave a subject and its marks
// off every card.
bool miscSubjectAfterAGap(const std::array<QString, 3>& names);
QString miscSubjectGapMessage();

// One line of the list per student, read as stored: AdmNo, StudentName, then
// per slot the subject name, Term-1, Term-2 and total marks (14 texts, a
// field without a value empty, numbers in their shortest form).
std::vector<QStringList> miscMarksRows(db::Database& database, const QString& classNo, const QString& stream);

// The list document: A4 landscape, the school's header, the title with the
// session, one table of serial number and the 14 texts of each row under
// headings that read upward, and the signature line.
docs::Document miscMarksList(const printing::SchoolParticulars& school, const std::vector<QStringList>& rows);

} // namespace senior
