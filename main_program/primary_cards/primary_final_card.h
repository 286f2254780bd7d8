#pragma once
#include "db/class_rows.h"
#include "db/database.h"
#include "docs/document.h"
#include "printing/school_particulars.h"
#include "printing/whole_class.h"
#include "report_cards/card_blocks.h"

#include <QString>
#include <QStringList>
#include <vector>

// The primary final report card (classes 1 to 5): the rows it is a function
// of, read for a class-section, and the card written from one student's rows.
namespace primary_cards {

// One row of an area table: the label printed and the indicator column read.
struct CardRow {
    QString label;
    QString column;
};
struct CardArea {
    QString title;
    std::vector<CardRow> rows;   // the table has rows.size() + 1 rows
    bool secondPage = false;     // the area stands on the card's second page
};
// The seven areas of the final card, in the card's order.
const std::vector<CardArea>& finalCardAreas();

// The per-student tables a card reads, in this order: StudentProfile, then
// PrimaryEva1 (FA-1) to PrimaryEva6 (SA-2) at indices 1 to 6.
inline constexpr int kProfile = 0;

// The rows of a class-section's primary cards, read as stored now.
struct PrimaryClassCards {
    QString classSec;
    printing::SchoolParticulars school;
    QString classTeacher;                   // ClassDetails.ClassTeacher of the class-section
    QString principal;                      // the name over "[Principal]"
    std::vector<db::StudentRows> students;  // roll order; rows[0] profile, rows[k] PrimaryEva<k>
};

// Reads the school's particulars, the class teacher's name and the seven
// per-student tables paired student by student. Throws db::RowsOutOfStep
// naming the student when a table lacks a student's row, db::Error when
// reading fails. With `onlyAssessment` (1 to 6) only StudentProfile and that
// assessment's table are read and paired, for a printout of one assessment:
// the rows of the other assessments are left empty.
PrimaryClassCards readPrimaryCards(db::Database& database, const QString& classSec, int onlyAssessment = 0);
// The same for a database that holds no SchoolInfo and no ClassDetails (the
// pre-primary one): the cards take `school` as given, and their signature row
// carries no names, only the captions.
PrimaryClassCards readPrimaryCards(db::Database& database, const QString& classSec,
                                   const printing::SchoolParticulars& school, int onlyAssessment = 0);

// The first student, in roll order, whose name equals `name` apart from
// letter case (nothing trimmed); -1 when none does.
int findStudentByName(const PrimaryClassCards& cards, const QString& name);
int findStudentByAdmNo(const PrimaryClassCards& cards, const QString& admNo);

// Writes one student's final card at the cursor of a document set up with
// finalCardRun().page: two legal pages, the second opened by a page break
// before "MATHEMATICS". Returns false when a logo could not be inserted.
bool typePrimaryFinalCard(docs::Document& doc, const PrimaryClassCards& cards, const db::StudentRows& student);

// ---- Term-1 card --------------------------------------------------------------

// A block of the Term-1 card: its heading, its rows and what follows its
// table (paragraph marks), in the order typed.
struct Term1Block {
    QString title;
    std::vector<CardRow> rows;   // the table has rows.size() + 1 rows
    bool rightCell = false;      // the block stands in the layout's right cell
    int marksAfter = 1;          // empty paragraphs typed below its table
};
// The seven blocks: A, C, E, G in the left cell, B, D, F in the right one.
std::vector<Term1Block> term1Blocks();

// A Term-1 block's heading (bold, centred) and its empty table of `rows` rows
// (header included) by 4 columns with the header row "Domain", "FA-1",
// "FA-2", "SA-1". The cursor stays in the table.
docs::Table MakeTableT1(docs::Document& doc, const QString& subTitle, int rows);

// The header of the Term-1 card and of the grade slip: the school's name at
// 12 points, the address lines regular, no scheme logo, then `title`; the
// table stands where it was added, not centred.
report_cards::TitleBlockStyle termHeaderStyle(const QString& title);

// Writes one student's Term-1 card at the cursor of a document set up with
// term1CardRun().page: one legal page. Returns false when the school's logo
// could not be inserted.
bool PrintPrimaryTerm1Card(docs::Document& doc, const PrimaryClassCards& cards, const db::StudentRows& student);
printing::WholeClassRun term1CardRun(const QString& classSec, const QString& student = {});

// The run of final cards of a class-section: legal paper, margins of 50,
// Tahoma, one card per item. With `student` it is that one student's card,
// and its document is named as one card.
printing::WholeClassRun finalCardRun(const QString& classSec, const QString& student = {});

// The name a document of the primary printouts is handed over under: the
// class-section's "<one>s <of> <classSec>", or one student's "<one> <of>
// <classSec> <student>" (a card, not the class-section's cards); `of` may be
// empty.
QString handOverName(const QString& one, const QString& of, const QString& classSec, const QString& student);

} // namespace primary_cards
