#pragma once
#include "db/class_rows.h"
#include "docs/document.h"
#include "printing/school_particulars.h"
#include "printing/whole_class.h"
#include "report_cards/card_blocks.h"

// The blank mark slip: the class list on which a subject teacher writes the
// marks of an examination by hand.
namespace secondary_cards {

// The exam line (102 characters) and the teacher line (98 characters).
QString blankSlipExamLine();
using report_cards::blankSlipTeacherLine;

// Writes the slip at the cursor of a document set up with blankSlipRun().page:
// the school's name and address lines, the exam line, the table of the
// students (Roll, AdmNo, StudentName, in the order given) with an empty marks
// column, and the teacher line.
void typeBlankMarkSlip(docs::Document& doc, const printing::SchoolParticulars& school, const db::ClassRows& students);
printing::WholeClassRun blankSlipRun(const QString& classSec);

} // namespace secondary_cards
