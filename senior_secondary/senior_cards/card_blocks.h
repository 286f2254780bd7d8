#pragma once
#include "docs/document.h"
#include "printing/school_particulars.h"
#include "senior_cards/card_rows.h"

#include <QList>
#include <QString>
#include <vector>

// The blocks the Term-1 and Term-2 report cards of classes 11 and 12 are made
// of. Each types at the cursor in the running format the card has set, and
// leaves the cursor on the paragraph below what it typed (a table's blocks:
// directly below the table; the card types the empty lines that follow).
namespace senior {

// The card's number of subject rows: 5 when the sixth subject is "***"
// (exactly), else 6 (another name, an empty text, nothing).
int subjectRows(const CardRows& rows);

// The 1 x 3 header table (120, 300, 120 points; no style; rows centred): the
// school's logo in cell (1, 1), the name (14 pt bold, as stored) and the three
// address lines (12 pt regular) centred in cell (1, 2) with two empty lines
// after them, then `titleInCell` (bold) when given; cell (1, 3) empty. Leaves
// the cursor below the table. Returns false when the logo could not be
// inserted (its cell stays empty).
bool typeCardHeader(docs::Document& doc, const printing::SchoolParticulars& school, const QString& titleInCell = {});

// "STUDENT PROFILE" (10 pt bold centred) and an empty line, then the 9 x 5
// profile table (100, 170, 20, 80, 130; no style; rows centred; left, regular)
// of labels and values, row 9 the attendance of `term` (1 or 2) as
// "present / meetings = percent%". Leaves the cursor below the table, left
// and regular.
void typeProfileTable(docs::Document& doc, const CardRow& profile, int term);

// ---- Term-1 marks tables ----------------------------------------------------------

// A group of the Term-1 tables: the heading over its columns, the exam whose
// total maximum heads it, and the fields of slot s (with %1 for s) read from
// the marks row or the results row, the last of them optionally a verdict
// under "Remarks".
struct Term1Group {
    QString heading;          // "FA-1"
    QString maxExam;          // GetMaxMarks exam: "FA1", "Term1"
    bool fromResults = false; // the fields are the results row's
    QStringList fields;       // "FA1TH_Sub%1", ...
};
// The two tables of the Term-1 card: FA-1 and FA-2; SA-1 and TERM-1 with the
// verdicts.
std::vector<Term1Group> term1FirstTable();
std::vector<Term1Group> term1SecondTable();

// A Term-1 marks table of `rows` subject rows: row 1 the two group headings
// (each over its maximum and marks), row 2 "Subjects" and per group "Max.
// Marks", "Theory Marks", "Prac / Proj", "Total Marks" (and "Remarks"), then
// one row per subject slot. Grid style, rows centred, subjects left, the rest
// centred. Leaves the cursor below the table.
void typeTerm1MarksTable(docs::Document& doc, const CardRows& card, int rows, const std::vector<Term1Group>& groups);

// ---- Term-2 marks tables ----------------------------------------------------------

// An assessment table of the Term-2 card: its heading, the exam whose total
// maximum it shows, and the fields of slot s (with %1 for s).
struct Term2Table {
    QString heading;
    QString maxExam;              // "FA1" ... "SA2", "Term2"
    bool fromResults = false;     // the fields are the results row's
    QStringList fields;           // theory, practical, total[, verdict]
};
// The six assessment tables in the card's order (FA-1, FA-2, SA-1 on page 1).
const std::vector<Term2Table>& term2AssessmentTables();
// The whole-year table of a class ("FINAL RESULT ..." or "OVERALL PERFORMANCE ...").
Term2Table term2FinalTable(int classLevel);

// The heading (10 pt bold centred) and an empty line, then the table: row 1
// "Marks Obtained" over the marks, "Subjects" and "Max. Marks" over both
// header rows; "Theory", "Prac/Proj", "Total" (and "Remarks" when the table
// has a verdict); one row per subject slot. Widths 100, 60 each, 130 for the
// verdict. Leaves the cursor below the table.
void typeTerm2MarksTable(docs::Document& doc, const CardRows& card, int rows, const Term2Table& table);

// ---- Closing blocks -------------------------------------------------------------

// The misc-subject count: nothing counts 0, more than 3 counts 3.
int miscSubjects(const CardRow& profile);

// The misc-subject table of `term` (1 or 2): "Subjects" / "Marks [MM = ...]"
// then one column per misc subject (1 to 3). Term 1: 100 and 75 points, the
// Term-1 mark; Term 2: 125 and 90, "T1 + T2 = Total". Grid, rows centred.
// Leaves the cursor below the table.
void typeMiscTable(docs::Document& doc, const CardRows& card, int term);

// The sum of the term's total maxima and of the term's totals of subjects 1
// to 5 (a subject or total that holds nothing adds 0).
struct TermTotals {
    double maxTotal = 0;
    double obtained = 0;
};
TermTotals termTotals(const CardRows& card, int term);

// The overall line of term 1 or 2: class 11 "Overall Result: " and the
// result line; class 12 "Overall Remarks: ", the remark and "  [obtained /
// max = percent%]" (when the maximum is 0: a percentage of 0 on the Term-1
// card, the remark alone on the final card). The paragraph marks after it
// (two on class 11, three on class 12) are included.
QString overallLine(int classLevel, int term, const QString& remarks, const TermTotals& totals);

} // namespace senior
