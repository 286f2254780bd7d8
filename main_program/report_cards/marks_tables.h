#pragma once
#include "report_cards/card_blocks.h"

#include <QVariantMap>
#include <array>

// The two marks blocks of the school copy of the final card: the raw marks of
// the six assessments, and the marks out of 100 of the assessments, terms and
// totals. Each writes at the document's cursor and leaves it below the block.
namespace report_cards {

// The maximum marks of the six assessments, in the order of cce::kExams
// (FA-1, FA-2, FA-3, FA-4, SA-1, SA-2).
using ExamMaxima = std::array<double, 6>;
// The maxima stored in a class-section's settings row (a missing one is 0).
ExamMaxima examMaxima(const QVariantMap& details);
// "FA-1[20]", "FA-2[12.5]": an assessment's heading with its maximum.
QString maximumHeading(const QString& name, double maximum);

// "ORIGINAL MARKS": the bar, the table of the raw marks of subject slots 1 to
// TotalSubjects under headings carrying `maxima`, and for classes 9 and 10
// the English speaking-and-listening line. TotalSubjects must be a whole
// number 0 to 7 (see totalSubjects()).
void PrintOriginalMarksTable(docs::Document& doc, ClassGroup group, const QVariantMap& details,
                             const db::ClassRow& original, const db::ClassRow& profile, const ExamMaxima& maxima);
// "CONVERTED MARKS": the bar and the table of the marks out of 100 of subject
// slots 1 to TotalSubjects; the cursor then centred, 9 points, regular.
void PrintConvertedMarksTable(docs::Document& doc, const QVariantMap& details, const db::ClassRow& converted);

} // namespace report_cards
