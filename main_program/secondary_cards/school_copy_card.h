#pragma once
#include "report_cards/final_card.h"
#include "report_cards/marks_tables.h"

#include <vector>

// The final report card (school copy): two pages with the student's raw and
// converted marks besides the grades, the co-scholastic areas and the
// signatures, written from one student's rows.
namespace secondary_cards {

// What the school copy reads of each per-student table.
report_cards::CardColumns schoolCopyColumns();

// Writes one student's school copy at the cursor of a document set up with
// report_cards::cardPage(9), the headings of the original marks carrying
// `maxima`. Returns false when a logo could not be inserted.
bool PrintSchoolCopyCard(docs::Document& doc, const report_cards::ClassCards& cards, const db::StudentRows& student,
                         const report_cards::ExamMaxima& maxima);

// The whole-class run of the school copies of a class-section.
printing::WholeClassRun schoolCopyRun(const QString& classSec);
// The document of the school copies of `which` (indices into cards.students),
// as the whole-class run builds it; *picturesMissing tells whether a logo was missing.
docs::Document schoolCopiesDocument(const report_cards::ClassCards& cards, const std::vector<int>& which,
                                    const report_cards::ExamMaxima& maxima, bool* picturesMissing = nullptr);

// ---- Blocks of page 2 --------------------------------------------------------------

// The grades of the named miscellaneous subjects ("Misc. Subjects", "Term-1",
// "Term-2", "Overall"), when one is named; then an empty line.
void PrintMiscSubjectsTable(docs::Document& doc, const QVariantMap& details, const db::ClassRow& co);

} // namespace secondary_cards
