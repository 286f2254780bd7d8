#pragma once
#include "cce/field_names.h"
#include "db/class_rows.h"
#include "docs/document.h"
#include "printing/page_setup.h"
#include "printing/school_particulars.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

// The rules of the tabulation sheets, without widgets: the class-section's
// maxima, finding a student by name, the co-scholastic mark of two terms, the
// scholastic row of a subject, the co-scholastic areas, and the sheet of
// classes 6 to 8 (its document set-up and the sheet of one student). The
// sheet of classes 9 and 10 builds on the same pieces.
namespace tabulation {

// ---- Maxima --------------------------------------------------------------------

// The seven maxima of the loaded class-section.
struct ClassMaxMarks {
    double FA1MM = 0, FA2MM = 0, FA3MM = 0, FA4MM = 0, SA1MM = 0, SA2MM = 0, MaxMarkCoScholastic = 0;
    double of(cce::Exam exam) const;
};

// The maxima of a settings row: a value that is empty or not a number counts
// as 0 (the cells that need it stay empty) and is listed in `unreadable`.
struct MaximaRead {
    ClassMaxMarks maxima;
    QStringList unreadable;   // column names, in reading order
};
MaximaRead readMaxima(const db::ClassDetailsRow& details);
// The one message that lists the unreadable maxima of a class-section.
QString unreadableMaximaMessage(const QString& classSec, const QStringList& columns);

// The subject count of a settings row: a whole number from 0 to 7, else nothing.
std::optional<int> subjectCount(const QVariant& totalSubjects);
QString badSubjectCountMessage(const QString& classSec, const QVariant& totalSubjects);

// ---- Students ------------------------------------------------------------------

// The position (0-based) of the student named `SName` among `names` (roll
// order): the chosen list entry when `chosen` is one whose text is `SName`
// (two students may share a name); otherwise the first name equal to `SName`
// when both are in capitals, nothing else trimmed or ignored; an empty name
// never matches. -1 when none.
int GoToStudent(const QStringList& names, const QString& SName, int chosen = -1);

// ---- Values --------------------------------------------------------------------

// A stored value as the sheet types it: text as stored, a number in its plain
// form ("20", "12.5"), nothing for a missing value.
QString valueText(const QVariant& value);
// A stored value as a number; nothing when it is missing or not a number.
std::optional<double> numberOf(const QVariant& value);

// The mark of a co-scholastic item printed from its two term marks: their
// average rounded to one decimal (halves to even) when both are above 0, else
// their sum as it is.
double CSAAvg(double mark1, double mark2);

// ---- Scholastic rows -----------------------------------------------------------

// The raw marks of one subject slot, in the order of cce::kExams (FA-1, FA-2,
// FA-3, FA-4, SA-1, SA-2); nothing where a mark is missing or not a number.
struct SubjectMarks {
    std::array<std::optional<double>, 6> raw{};
    std::optional<double> of(cce::Exam exam) const { return raw[std::size_t(exam)]; }
};
SubjectMarks subjectMarks(const db::ClassRow& originalMarks, int slot);

// The worked-out marks of a subject: each assessment scaled (FA to 10, SA to
// 30, one decimal), the terms, totals and overall sums of the scaled marks.
// Nothing where a mark is missing or its maximum is 0, and in every sum that
// includes it.
struct ScholasticParts {
    std::array<std::optional<double>, 6> scaled{};   // cce::kExams order
    std::optional<double> term1, term2, faTotal, saTotal, overall;
    std::optional<double> of(cce::Exam exam) const { return scaled[std::size_t(exam)]; }
};
ScholasticParts scholasticParts(const SubjectMarks& marks, const ClassMaxMarks& maxima);

// Grade of a mark out of 10 (times 10, only the grade's own rounding).
QString formativeGrade(std::optional<double> outOf10);
// Grade of a percentage raised to the next whole number first; empty for nothing.
QString raisedGrade(std::optional<double> percent);
// The raw percentage of an assessment; nothing when the mark is missing or the maximum 0.
std::optional<double> rawPercent(std::optional<double> raw, double maximum);

// The two tabulation sheets: classes 6 to 8, and classes 9 and 10.
enum class Sheet { Classes6to8, Classes9and10 };

// The heads of the scholastic table: 30 for classes 6 to 8; 31 for classes 9
// and 10 ("FA-4/PSA", "Overall Grade", "Upscale Grade", "Grade Point").
QStringList scholasticHeads(const ClassMaxMarks& maxima, Sheet sheet = Sheet::Classes6to8);
// The cells of a subject's row worked out from its marks. Classes 6 to 8: 30
// cells, "--" in the groups of an assessment whose raw mark is 0 (a zero SA-1
// blanks the Term-1 cells, a zero SA-2 every cell from SA-2 to the grade
// point). Classes 9 and 10: the first 29 cells (up to the overall grade), a
// zero printed as 0 with the grade "--"; the caller adds the stored upscaled
// grade and grade point.
QStringList scholasticRow(const QString& subject, const SubjectMarks& marks, const ClassMaxMarks& maxima,
                          Sheet sheet = Sheet::Classes6to8);

// The result of classes 9 and 10 worked out from the student's Grades row:
// "EIOP" when a subject of slots 1 to 5 (of those the class-section has) was
// graded exactly "E1", "E2", "E1@" or "E2@" before upscaling, else
// "Qualified"; the CGPA is the sum of the upscaled grade points of those
// slots divided by 5 (whatever the number of subjects), one decimal.
struct ScholasticResult {
    double CGPA = 0;
    QString result;
};
ScholasticResult scholasticResult(const db::ClassRow& grades, int subjects);

// ---- Reading -------------------------------------------------------------------

// The five per-student tables of the sheet, in this order.
enum StudentTable { Profile = 0, Marks = 1, Converted = 2, GradeRow = 3, CoScholastic = 4 };
// The columns the sheets read of each table.
const std::vector<db::TableRead>& sheetTables();
// The class-section's students with their five rows, paired by admission
// number (throws db::RowsOutOfStep naming the student).
std::vector<db::StudentRows> readSheetRows(db::Database& database, const QString& classSec);

// What one sheet prints besides the student's rows.
struct SheetSources {
    db::ClassDetailsRow details;
    ClassMaxMarks maxima;
    int subjects = 0;                      // slots 1..subjects
    printing::SchoolParticulars school;
};

// ---- Co-scholastic areas ------------------------------------------------------

// The shaded 200-point bar of an area's title and the area's table of
// noofRows + 1 rows by 6 columns with its heading row; the cursor stays in the
// table for the caller's item rows.
docs::Table MakeTitleTable(docs::Document& doc, const QString& title, int noofRows, double maxMarkCoScholastic);

// One item of an area: its label and the stem of its columns ("LS1").
struct AreaItem {
    QString label;
    QString code;
};
// Fills row `row` of an area table with the item's indicator, marks, points,
// grade and grade point from the student's CoScholasticGrades row.
void typeItemRow(docs::Document& doc, const docs::Table& table, int row, const AreaItem& item,
                 const db::ClassRow& coScholastic);
// An area: its title table, one row per item, and the cursor below the table.
docs::Table addArea(docs::Document& doc, const QString& title, const std::vector<AreaItem>& items,
                    double maxMarkCoScholastic, const db::ClassRow& coScholastic);

// ---- The sheets ----------------------------------------------------------------

// A4 landscape, margins 30 top and bottom and 50 at the sides, Tahoma 9.
printing::PageSetUp sheetPage();
// The tabulation document's set-up: a new document as sheetPage() says.
docs::Document newSheetDocument();
// The tabulation sheet of one student of classes 6 to 8, typed at the
// cursor: two pages, from the school's name to the signature row; the cursor
// ends below the signature row.
void typeSheet(docs::Document& doc, const SheetSources& sources, const db::StudentRows& student);
// The same for classes 9 and 10: upscaled grades, CGPA and result worked out
// from the Grades row, three life skills, the co-scholastic total and the
// notes on the second page.
void PrintTabulationSheet910(docs::Document& doc, const SheetSources& sources, const db::StudentRows& student);
using SheetWriter = void (*)(docs::Document&, const SheetSources&, const db::StudentRows&);

// The five-point note: for classes 6 to 8 ending "Contd..." (238
// characters), for classes 9 and 10 ending "areas.]".
QString coScholasticScaleNote(Sheet sheet = Sheet::Classes6to8);
// The note below the result lines of classes 9 and 10 (79 characters).
QString lowSummativeNote();

} // namespace tabulation
