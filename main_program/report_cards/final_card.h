#pragma once
#include "report_cards/card_blocks.h"

#include "db/class_rows.h"
#include "db/database.h"
#include "docs/document.h"
#include "printing/school_particulars.h"
#include "printing/whole_class.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <stdexcept>
#include <vector>

// The final report card (student copy): the rows a card is a function of, read
// for a class-section, and the card written from one student's rows.
namespace report_cards {

// The five per-student tables a card reads, in this order.
enum StudentTable { Profile = 0, Original = 1, Converted = 2, Grades = 3, CoScholastic = 4 };
const QStringList& studentTableNames();   // "StudentProfile" … "CoScholasticGrades"

// The columns a card reads of each per-student table (AdmNo and StudentName
// are always read).
struct CardColumns {
    QStringList tables[5];
};
// What the student copy prints.
CardColumns studentCopyColumns();

// A card cannot be printed for the class-section: the message says why.
class CardRefused : public std::runtime_error {
public:
    CardRefused(const QString& message, const QString& title)
        : std::runtime_error(message.toStdString()), message_(message), title_(title) {}
    const QString& message() const { return message_; }
    const QString& title() const { return title_; }

private:
    QString message_, title_;
};

// The rows of a class-section's cards, read as stored now.
struct ClassCards {
    QString classSec;
    ClassGroup group = ClassGroup::None;
    QVariantMap details;                    // the class-section's settings row
    printing::SchoolParticulars school;
    std::vector<db::StudentRows> students;  // roll order; rows[StudentTable]
};

// Reads the class-section's settings row, the school's particulars and the
// five per-student tables paired student by student. Throws CardRefused for a
// class-section without a settings row or whose TotalSubjects is not a whole
// number 0 to 7, db::RowsOutOfStep when the tables are out of step (naming
// the student), db::Error when reading fails.
ClassCards readClassCards(db::Database& database, const QString& classSec,
                          const CardColumns& columns = studentCopyColumns());

// The first student, in roll order, whose name equals `name` apart from
// letter case (nothing trimmed); -1 when none does.
int findStudentByName(const ClassCards& cards, const QString& name);
// The student of an admission number (compared without case); -1 when none.
int findStudentByAdmNo(const ClassCards& cards, const QString& admNo);

// Writes one student's final card (student copy) at the cursor of a document
// set up with cardPage(): two pages, the second opened by a page break.
// Returns false when a logo could not be inserted.
bool typeFinalCard(docs::Document& doc, const ClassCards& cards, const db::StudentRows& student);

// The whole-class run of the final cards of a class-section.
printing::WholeClassRun finalCardRun(const QString& classSec);
// The document of the cards of `which` (indices into cards.students), as the
// whole-class run builds it; *picturesMissing tells whether a logo was missing.
docs::Document finalCardsDocument(const ClassCards& cards, const std::vector<int>& which,
                                  bool* picturesMissing = nullptr);

// The one message of a card run that went without a logo.
QString missingLogoMessage();

} // namespace report_cards
