#pragma once
#include "coscholastic/coscholastic_items.h"
#include "db/class_rows.h"
#include "docs/document.h"
#include "printing/page_setup.h"
#include "printing/school_particulars.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

// The blocks every secondary report card is built from, each written at the
// document's cursor and leaving the cursor below what it wrote. A block reads
// only the rows it is given: the class-section's settings row and the
// student's rows of the per-student tables. Nothing here shows anything or
// writes stored data.
namespace report_cards {

using coscholastic::ClassGroup;

// The class group of a class-section's name: classes 1 to 8 "1-8", classes 9
// and 10 "9-10", any other class number none.
ClassGroup classGroupOfClass(const QString& classSec);
QString classGroupText(ClassGroup group);   // "1-8", "9-10" or ""

// A stored value as a card prints it: numbers in their plain decimal form, a
// text as stored, nothing for a value that holds nothing.
QString cardText(const QVariant& value);
// A stored value as a number: none for a missing value or one that is no number.
std::optional<double> cardNumber(const QVariant& value);
// The card text of one column of a student's row.
QString cardField(const db::ClassRow& row, const QString& column);
// Sets the widths of a table's columns from the first, as many as both have.
void setWidths(const docs::Table& t, const QList<double>& widths);

constexpr long kSkyBlue = 16763904;

// ---- Document idioms ---------------------------------------------------------------

// The page of every card: A4 portrait, margins 50 (top), 30 (bottom) and 50
// at the sides, Tahoma at `fontSize`.
printing::PageSetUp cardPage(double fontSize = 10);
// Sets up a new card at the cursor: the card's font at `fontSize`, regular,
// paragraphs centred.
void SetUpCardDocument(docs::Document& doc, double fontSize = 10);
// The shaded one-cell heading of a block, `width` points wide and centred, its
// title bold and centred at `fontSize`; the cursor below it.
void MakeSectionBar(docs::Document& doc, const QString& title, double fontSize, double width = 150);
// `lines` empty paragraphs in the running format.
void TypeSpacerLine(docs::Document& doc, int lines = 1);
// The gap after a co-scholastic table: a 3-point empty line followed by 9
// points for classes up to 8, an ordinary empty line otherwise.
void TypeThinSpacer(docs::Document& doc, ClassGroup group);

// ---- Page 1 ---------------------------------------------------------------------------

struct TitleBlockStyle {
    double nameSize = 12;             // the school's name
    double sizeAfterName = 10;        // the lines after it, and the running size after the block
    bool contactLines = true;         // the "Email: " and "Website: " lines
    bool affiliation = true;          // ",  Affiliation No: " behind the third address line
    QString title{};                  // when set: an empty line, then this title as the cell's last line
    bool spacerAfter = true;          // one empty line below the table
    bool blankAfterName = true;       // an empty line between the name and the address
    bool addressBold = true;          // false: the address lines regular (the title stays bold)
    bool schemeLogo = true;           // false: the third cell stays empty
    bool rowsCentred = true;          // false: the table stands where it was added (at the left margin)
};

// The title table: the school's logo, the school's particulars in bold and the
// scheme's logo, then one empty line. Returns false when a logo could not be
// inserted (its cell then stays without it).
bool typeTitleBlock(docs::Document& doc, const printing::SchoolParticulars& school, const TitleBlockStyle& style = {});
// "PROGRESS REPORT : " with the session, bold, then an empty line (bold stays on).
void typeProgressHeading(docs::Document& doc, const QString& session);

// The profile table (5 x 4): labels and the student's particulars, the name in
// capitals and bold.
void PrintProfileTable(docs::Document& doc, const db::ClassRow& profile, const QList<double>& widths = {90, 150, 90, 150});
// The health table (2 x 6) with, when `withBar`, the "HEALTH STATUS" bar and an
// empty line above it; the cursor left-aligned and regular below the table.
struct HealthBlockStyle {
    bool withBar = true;
    double barSize = 10;
    bool rowsCentred = true;
    QList<double> widths{90, 80, 90, 80, 90, 80};
};
void PrintHealthStatusTable(docs::Document& doc, const db::ClassRow& profile, const HealthBlockStyle& style = {});
// The attendance table of both terms (3 x 4), its header row shaded and bold.
void typeAttendanceTable(docs::Document& doc, const db::ClassRow& profile,
                         const QList<double>& widths = {90, 125, 100, 100});

// The grade of a miscellaneous-subject mark: the mark as a percentage of the
// maximum, rounded to one decimal and graded; empty when either holds no
// number or the maximum is 0.
QString miscGrade(const QVariant& mark, const QVariant& maximum);
// The named miscellaneous slots (1 to 3) of a class-section: a name that holds
// no value is not in use, any other (blanks and "--" included) is.
QList<int> miscSlotsInUse(const QVariantMap& details);
// The "MISC. SUBJECTS GRADES" bar, an empty line and the grade table of the
// slots in use; nothing when none is. The cursor centred and regular below.
void typeMiscGrades(docs::Document& doc, const QVariantMap& details, const db::ClassRow& co, double fontSize,
                    const QList<double>& widths = {65, 50, 50, 50});
// The two grade-scale legends at 7 points; the running size then `sizeAfter`.
void typeGradeLegends(docs::Document& doc, double sizeAfter = 9);
// "Student Name: " … "Class & Section: " … "Roll: " bold and centred at
// `fontSize`, then an empty line; bold off.
void PrintNameLine(docs::Document& doc, const db::ClassRow& profile, double fontSize = 9);

// ---- PART-1: scholastic grades --------------------------------------------------------

// PART-1 of a final card: the title bar, the grade table of subject slots 1 to
// TotalSubjects (plain grades for classes up to 8, upscaled ones for classes 9
// and 10), and the summary lines. Writes nothing for a class-section without
// a group. TotalSubjects must be a whole number 0 to 7 (see totalSubjects()).
void PrintAcadGradeTable(docs::Document& doc, ClassGroup group, const QVariantMap& details,
                         const db::ClassRow& grades, const db::ClassRow& profile, const db::ClassRow& co);
// The class-section's TotalSubjects when it is a whole number 0 to 7.
std::optional<int> totalSubjects(const QVariantMap& details);

// ---- Co-scholastic areas ----------------------------------------------------------------

// One item row of a co-scholastic table: the label, then the student's
// indicator and grade columns and the grade's point.
struct CoItem {
    QString label;
    QString indicatorColumn;
    QString gradeColumn;
};
// The labels of a co-scholastic block: the life skills of a group, the other
// five blocks.
struct CoBlock {
    QString title;
    std::vector<CoItem> items;
};
CoBlock lifeSkillsBlock(ClassGroup group);     // no items for a class-section without a group
std::vector<CoBlock> otherCoScholasticBlocks(const db::ClassRow& co);

// A block's title bar (170 points, left at the cursor's alignment), a 3-point
// line and the empty four-column table with its bold header row; the cursor
// at 9 points, left-aligned. Returns the table, rows 2 to rows + 1 empty.
docs::Table MakeTitleTable(docs::Document& doc, const QString& title, int rows);
// Item row `row` of a co-scholastic table: the label, the student's indicator
// and grade, and the grade's point (both empty for a grade without a value).
void PrintCoScholasticRow(docs::Document& doc, const docs::Table& table, int row, const CoItem& item,
                          const db::ClassRow& co);
// A whole block: MakeTitleTable, its items from the student's row, the table
// left and the thin spacer.
void typeCoScholasticBlock(docs::Document& doc, const CoBlock& block, const db::ClassRow& co, ClassGroup group);

// "PART - 2 & 3  :  CO - SCHOLASTIC AREAS" bar, 200 points wide.
void typeCoScholasticBar(docs::Document& doc, double fontSize = 9);
// "Total Grade Points [Co-Scholastic]: " with the total, then the thin spacer.
void typeCoScholasticTotal(docs::Document& doc, const db::ClassRow& co, ClassGroup group);
// The co-scholastic section: the bar when asked for, the thin spacer, the
// blocks of the group (life skills only for a class-section with a group) and
// the total, each followed by the thin spacer; the cursor left-aligned below.
struct CoScholasticAreasStyle {
    bool withBar = true;
    double barSize = 0;   // 0: the running size
};
void PrintCoScholasticAreas(docs::Document& doc, const db::ClassRow& co, ClassGroup group,
                            const CoScholasticAreasStyle& style = {});

// ---- Self awareness and signatures ------------------------------------------------------

// The "SELF AWARENESS" bar, the thin spacer and the 4 x 2 table of the
// student's texts; the cursor below the table.
void PrintSelfAwarenessTable(docs::Document& doc, const db::ClassRow& co, ClassGroup group, double barSize = 9);
// `blankLines` empty lines and the signature row of the class teacher, the examination
// in-charge and the principal, each name in brackets above the title; then
// one centred empty line.
void typeSignatures(docs::Document& doc, const QString& classTeacher, const QString& examIncharge,
                    const QString& principal, double fontSize = 9, int blankLines = 4);

// A two-row signature table without borders: the names bold in row 1, each
// title ("[Class Teacher]", "[Principal]") under its name, the middle cell
// empty, every text centred; the cursor below it.
void typeNamedSignatures(docs::Document& doc, const QString& classTeacher, const QString& principal,
                         const QList<double>& widths = {150, 100, 150});

// ---- Blank slips ------------------------------------------------------------------

// A blank slip: the class list on which a subject teacher writes an exam's
// marks or grades by hand. The school's name (14 pt, bold) and address lines
// (12 pt), the slip's own line, a "Table Grid" table of one row per student
// (Roll, Adm. No., Student Name, then the columns written in; rows centred,
// names left), three empty lines and the teacher line.
struct BlankSlipStudent {
    QString roll, admNo, name;   // as printed; an empty one leaves its cell empty
};
struct BlankSlipForm {
    bool blankAfterAddress = false;   // an empty line between the address and `line`
    QString line;                     // below the address, followed by an empty line
    QList<double> widths;             // points, one per column
    QStringList headings;             // the header row from the left; the rest empty
};
// "Name of Sub. Teacher: ....   Signature:...." (98 characters).
QString blankSlipTeacherLine();
void typeBlankSlip(docs::Document& doc, const printing::SchoolParticulars& school, const BlankSlipForm& form,
                   const std::vector<BlankSlipStudent>& students);

} // namespace report_cards
