#pragma once
#include "db/database.h"
#include "sheets/workbook.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

// One exam's marks of the students of a marks-entry list, read as stored, and
// the spreadsheet of them. The screens of both classes share them.
namespace senior {

// A student's row of OriginalMarks11/12 for one exam, with the maxima the
// marks-entry screen shows for the student's subjects.
struct ExamMarksRow {
    qint64 rowid = 0;
    // As stored: AdmNo, StudentName, RollNo, ClassNo, ClassStream, ClassName.
    QVariant AdmNo, StudentName, RollNo, ClassNo, ClassStream, ClassName;
    std::array<QVariant, 6> subjects;   // SubName_Sub1 ... SubName_Sub6
    std::array<QVariant, 18> marks;     // slot by slot theory, practical, total; null when none is stored
    QStringList maxima;                 // 18 captions, as readMaxima gives them
    // A sixth subject unless SubName_Sub6 is exactly "***" (an empty slot counts).
    bool hasSixthSubject() const { return subjects[5].toString() != "***"; }
};

// The exam's marks of the students of a class (11 or 12) under a class-section
// and stream filter (an empty text filters nothing), in the list's order.
// `exam` is an exam code ("FA1" ...). Throws db::Error.
std::vector<ExamMarksRow> readExamMarks(db::Database& database, int classLevel, const QString& exam,
                                        const QString& classNo, const QString& stream);
// Throws db::Error naming the first column the exam's read (and its save)
// needs that the marks table of the class lacks; reads no row.
void checkExamColumns(db::Database& database, int classLevel, const QString& exam);
// One student's row by rowid; none when the row is no longer stored.
std::optional<ExamMarksRow> readExamMarksRow(db::Database& database, int classLevel, const QString& exam,
                                             qint64 rowid);

// A stored value as a box or label shows it: nothing for no value, a number in
// its shortest decimal form.
QString shownText(const QVariant& value);

// The spreadsheet of one exam's marks: the title over A1:N1 naming the school,
// the class and `examText`; seven coloured bands; 37 headings; one student per
// row from row 4.
sheets::Workbook marksWorkbook(int classLevel, const QString& examText, const std::vector<ExamMarksRow>& rows,
                               const QString& schoolName);

} // namespace senior
