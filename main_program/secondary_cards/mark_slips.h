#pragma once
#include "report_cards/final_card.h"

#include "cce/field_names.h"
#include "docs/document.h"
#include "printing/whole_class.h"

#include <QString>

// The mark and grade slips of classes 6 to 10: for every student of a
// class-section, the grades (or the raw marks, marks out of 100 and grades) of
// one assessment or of Term 1, two slips to a legal-size page.
namespace secondary_cards {

enum class SlipLayout { GradesOnly, MarksAndGrades };

// "[Formative Assessment  - 1]" … "[Summative Assessment  - 2]".
QString slipTitleLine(cce::Exam exam);
inline const QString kTerm1SlipTitle = QStringLiteral("Term - 1 [FA-1, FA-2 and SA-1]");

// What a slip of `exam` reads of each per-student table.
report_cards::CardColumns slipColumns(cce::Exam exam);
// What a Term-1 slip reads.
report_cards::CardColumns term1SlipColumns();

// The frame of a slip: the title block ending in "MARK / GRADE SLIP" and
// `titleLine` with the session; returns false when the logo could not be
// inserted.
bool typeSlipTitleBlock(docs::Document& doc, const printing::SchoolParticulars& school, const QString& titleLine);
// The student's name, roll number, class and admission number on one line.
void typeSlipStudentLine(docs::Document& doc, const db::ClassRow& profile);
// The signature row at 10 points and the grade-range line at 8.5 points.
void typeSlipFooter(docs::Document& doc, const report_cards::ClassCards& cards);

// One student's slip of `exam`. Returns false when the logo could not be inserted.
bool PrintAssessmentSlip(docs::Document& doc, const report_cards::ClassCards& cards, const db::StudentRows& student,
                         cce::Exam exam, SlipLayout layout);
// One student's Term-1 slip; `index` is the slip's place in the run (from 0):
// the first slip of a page is followed by six empty lines.
bool PrintTerm1Slip(docs::Document& doc, const report_cards::ClassCards& cards, const db::StudentRows& student,
                    SlipLayout layout, int index);

// The slips' run: legal paper, margins 50, two slips to a page.
printing::WholeClassRun slipRun(const QString& description);

} // namespace secondary_cards
