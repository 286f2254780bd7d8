#pragma once
#include "primary_cards/primary_final_card.h"
#include "report_cards/card_blocks.h"

#include <QString>
#include <vector>

// The primary grade slip: one student's grades of one assessment, the six
// areas in two columns; and the blank slip on which a class-section's grades
// are written by hand.
namespace primary_cards {

// A row of a slip's area table: group number and name on the group's first
// row only, the indicator ("--" for a group without indicators), the column.
struct SlipRow {
    QString number;
    QString group;
    QString indicator;
    QString column;
};
struct SlipBlock {
    QString title;
    std::vector<SlipRow> rows;   // the table has rows.size() + 1 rows
    bool rightCell = false;
    int marksAfter = 1;          // empty paragraphs typed below its table
};
// The six blocks, A to C in the left cell and D to F in the right one. The
// separators keep the headings of D, E and F level with those of A, B and C.
const std::vector<SlipBlock>& slipBlocks();

// The assessment (1 = FA-1 .. 6 = SA-2) an exam text names, compared in
// capitals; 0 when it names none.
int slipAssessment(const QString& exam);

// The pages of a grade slip's document: legal paper, margins of 50 points,
// Tahoma.
printing::PageSetUp slipPage();
// Starts the document of one student's slip or of a class-section's slips,
// its pages set up once as slipPage() says.
docs::Document OpenSlipDocument();

// Writes one student's grade slip of assessment `assessment` at the cursor of
// a document started with OpenSlipDocument(); `exam` is printed in the title as
// given. `student` needs its StudentProfile row and that assessment's row.
// Returns false when the school's logo could not be inserted.
bool WriteGradeSlip(docs::Document& doc, const PrimaryClassCards& cards, const db::StudentRows& student,
                    int assessment, const QString& exam);
// The slips of a class-section (or the slip of one `student`) as one
// document, started with OpenSlipDocument().
printing::WholeClassRun gradeSlipRun(const QString& classSec, const QString& exam, const QString& student = {});

// The blank grade slip of a class-section: school lines, the class line with
// dotted blanks, one row per student (roll order) and the teacher line.
using BlankSlipStudent = report_cards::BlankSlipStudent;
// The dotted blanks for the exam and the subject after the class line's class:
// the primary classes' and the pre-primary classes' shorter ones.
QString blankSlipExamBlanks();
QString prePrimaryExamBlanks();
void WriteBlankSlip(docs::Document& doc, const printing::SchoolParticulars& school, const QString& classText,
                    const std::vector<BlankSlipStudent>& students, const QString& examBlanks = blankSlipExamBlanks());
printing::WholeClassRun blankSlipRun(const QString& classSec);

} // namespace primary_cards
