#pragma once
#include "report_cards/final_card.h"

#include "db/class_rows.h"
#include "docs/document.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <vector>

// The Term-1 report card of classes 6 to 10: a student's particulars, the
// marks of FA-1, FA-2 and SA-1 with the Term-1 result, attendance, the
// miscellaneous subjects and the Term-1 co-scholastic marks of the class
// group, written from the rows of a class-section read for the print.
namespace secondary_cards {

// What the Term-1 card reads of each per-student table.
report_cards::CardColumns term1CardColumns();

// The look of the fourteen-column marks table shared by the card and the
// Term-1 slip.
struct Term1TableStyle {
    QList<double> widths;        // 14 columns
    double headerHeight = 70;    // header row, text upward
    bool twoLineHeadings = true; // "FA-1" over "[MM: 20]", else "FA-1 [MM: 20]"
    double fontSize = 0;         // 0: the running size
    bool term1MaxLabels = true;  // "Term-1 [MM: 50]", else "Term-1 [50]"
};
Term1TableStyle cardTableStyle();   // 33/63/33…, 70 points, two lines

// The fourteen columns of FA-1, FA-2, SA-1 and Term-1 for subject slots 1 to
// `subjects`, the cursor in the paragraph below the table.
void typeTerm1MarksTable(docs::Document& doc, const Term1TableStyle& style, const QVariantMap& details,
                         const db::StudentRows& student, int subjects);

// Half of a Term-1 mark out of 100, in full ("38.65" for 77.3); empty for a
// mark that holds no number.
QString halfMark(const QVariant& term1);

// The points out of 5 of a co-scholastic mark (mark / maximum × 5, to one
// decimal, halves to even) and their grade; both empty when the mark or the
// maximum holds no number or the maximum is 0.
struct CoPoints {
    QString points;
    QString grade;
};
CoPoints coPoints(const QVariant& mark, const QVariant& maximum);
// The percentage of a miscellaneous-subject mark (to one decimal) and its grade.
CoPoints miscPercent(const QVariant& mark, const QVariant& maximum);

// One row of the Term-1 co-scholastic table.
struct Term1CoRow {
    QString code;        // "2A-1" … "3B-2"
    QString label;       // the area, or the stored activity name
    QString markColumn;  // <X>M1
};
// The rows of a class group: 20 for classes 6 to 8, 13 for classes 9 and 10,
// none for a class-section without a group.
std::vector<Term1CoRow> term1CoRows(report_cards::ClassGroup group, const db::ClassRow& co);

// The class teacher's, exam in-charge's and principal's signatures (160 points
// each) at `fontSize`, the cursor below them.
void typeSignatureRow(docs::Document& doc, const report_cards::ClassCards& cards, double fontSize);

// Writes one student's Term-1 card at the cursor of a document set up with
// report_cards::cardPage(). Returns false when a logo could not be inserted.
bool PrintTerm1Card(docs::Document& doc, const report_cards::ClassCards& cards, const db::StudentRows& student);

// The whole-class run of the Term-1 cards, and the document of the cards of
// `which` (indices into cards.students) as the run builds it.
printing::WholeClassRun term1CardRun(const QString& classSec);
docs::Document term1CardsDocument(const report_cards::ClassCards& cards, const std::vector<int>& which,
                                  bool* picturesMissing = nullptr);

} // namespace secondary_cards
