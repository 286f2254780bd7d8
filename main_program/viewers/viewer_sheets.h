#pragma once
#include "docs/document.h"
#include "printing/school_particulars.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The consolidated sheets of the three viewers (original marks, converted
// marks, grades): one student's marks or grades by subject under the school
// header and the student's identity, closed by a signature row. One builder
// serves all three; the layouts say where they differ. No widgets: the
// screens hand over the texts they show.
namespace viewers {

constexpr int kSlots = 7;

struct SheetLayout {
    QString title;                       // "CONSOLIDATED ORIGINAL MARKS"
    QStringList heads;                   // row 1 of the marks table, "Subjects" first
    QList<double> widths;                // points, column 1 first
    QString totalCaption;                // first cell of the last row
    bool fitToPage = false;              // the table is stretched to the text width
    bool dashEmptiesRow = false;         // a subject named exactly "--" leaves its row empty
    int endsAfterIdentity = 2;           // paragraph ends after the session
    int endsAfterTable = 4;              // paragraph ends between the table and the signature row
    // Whole class: paragraph ends after the first and after the second sheet of a page.
    int endsAfterFirstOfPage = 5;
    int endsAfterSecondOfPage = 0;
    // The whole-class document sets no font name: it stays in the font a new
    // document has by default (the sheet of one student is in Tahoma).
    bool wholeClassUnnamedFont = false;
    QString description;                 // the hand-over name's start
};

// One student's sheet as the screen shows it.
struct StudentSheet {
    QString name, classSec, roll, admNo;
    std::vector<QStringList> rows;       // subject slots 1..T: the subject's name, then its values
    QStringList totals;                  // the values of the last row
};

// The six assessment heads of the original-marks viewer: "FA - 1" above the
// maximum in square brackets ("[20]"; "[]" when it holds no value).
QStringList originalMarksHeads(const QVariantList& maxima);   // FA1, FA2, SA1, FA3, FA4, SA2 maxima

SheetLayout originalMarksLayout(const QStringList& assessmentHeads);
SheetLayout convertedMarksLayout();
SheetLayout gradesLayout();

// The subject count of a class-section's settings row as printouts need it:
// a whole number from 0 to 7, else nothing.
std::optional<int> subjectCount(const QVariant& totalSubjects);
// "Subjects of 9-A: the number of subjects is not set correctly (...)".
QString badSubjectCountMessage(const QString& classSec, const QVariant& totalSubjects);

// Types one sheet at the cursor, in the running font name. The cursor ends in the left-aligned
// paragraph below the signature row.
void typeSheet(docs::Document& doc, const SheetLayout& layout, const printing::SchoolParticulars& school,
               const StudentSheet& sheet);

// A new A4 document holding one sheet.
docs::Document sheetDocument(const SheetLayout& layout, const printing::SchoolParticulars& school,
                             const StudentSheet& sheet);

// A new document holding the sheet of every student in order, two to a page:
// a page break after every second sheet, the last included, so an even number
// of students ends on an empty page.
docs::Document wholeClassSheets(const SheetLayout& layout, const printing::SchoolParticulars& school,
                                const std::vector<StudentSheet>& sheets);

} // namespace viewers
