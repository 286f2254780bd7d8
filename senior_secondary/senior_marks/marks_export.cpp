/*
 * Reads one exam's marks from the marks table of a class and lays them out as a spreadsheet. Both
 * reads and the column check build their SELECT from selectList(), and rowFrom() picks the values
 * out again by position, so those two must change together. The maxima are not part of that row:
 * the row's subject names go to readMaxima(), whose captions share the slot-by-slot layout of the
 * marks. marksWorkbook() works from the rows handed to it and queries nothing.
 */
#include "senior_marks/marks_export.h"

#include "cce/rounding.h"
#include "senior_marks/marks_rules.h"
#include "senior_marks/marks_tables.h"
#include "senior_shell/senior_schema.h"
#include "senior_students/profile_export.h"
#include "senior_students/senior_tables.h"

#include <QHash>
#include <QSqlQuery>

namespace senior {

namespace {

// The order is matched by position in the pointer arrays of rowFrom() and marksWorkbook(), and by
// the headings after "SNo". A name moved here alone puts values into the wrong field without any
// error.
const char* const kIdentity[] = {"AdmNo", "StudentName", "RollNo", "ClassNo", "ClassStream", "ClassName"};

// The columns read, in the order rowFrom() takes them: rowid, the identity,
// the six subject names, then the exam's 18 mark columns.
QString selectList(const QString& exam)
{
    QStringList columns{"rowid"};
    for (const char* c : kIdentity) columns << db::quoteIdent(c);
    for (int s = 1; s <= 6; ++s) columns << db::quoteIdent(QString("SubName_Sub%1").arg(s));
    // The slot is the outer loop, so the parts of one subject stay together. Code further on
    // relies on this when it finds a mark at 3 * slot + part.
    for (int s = 1; s <= 6; ++s)
        for (const QString& p : kParts) columns << db::quoteIdent(markColumn(exam, p, s));
    return columns.join(", ");
}

// Leaves `maxima` empty; the two readers fill it in afterwards from the row's subjects.
ExamMarksRow rowFrom(const QSqlQuery& q)
{
    ExamMarksRow r;
    r.rowid = q.value(0).toLongLong();
    QVariant* identity[] = {&r.AdmNo, &r.StudentName, &r.RollNo, &r.ClassNo, &r.ClassStream, &r.ClassName};
    for (int i = 0; i < 6; ++i) *identity[i] = q.value(1 + i);
    // Result columns are 0 for the rowid, 1-6 for the identity, 7-12 for the subjects and 13-30
    // for the marks. The second part of slot 3 is therefore marks[7], read from column 20.
    for (int s = 0; s < 6; ++s) r.subjects[s] = q.value(7 + s);
    for (int i = 0; i < 18; ++i) r.marks[i] = q.value(13 + i);
    return r;
}

QStringList subjectNames(const ExamMarksRow& r)
{
    QStringList names;
    for (const QVariant& v : r.subjects) names << v.toString();
    return names;
}

} // namespace

std::vector<ExamMarksRow> readExamMarks(db::Database& database, int classLevel, const QString& exam,
                                        const QString& classNo, const QString& stream)
{
    QVariantList params;
    // Fills `params` as well as returning the condition, so it has to run before the query that
    // binds them.
    const QString where = classStreamWhere(classNo, stream, params);
    QSqlQuery q = database.exec(QString("SELECT %1 FROM %2%3 ORDER BY %4")
                                    .arg(selectList(exam), db::quoteIdent(studentTables(classLevel).marks),
                                         where.isEmpty() ? QString() : " WHERE " + where, kStudentOrder),
                                params);
    std::vector<ExamMarksRow> rows;
    // Students of a list mostly share their subjects: each set of subjects is
    // looked up once per read.
    QHash<QString, QStringList> maxima;
    while (q.next()) {
        ExamMarksRow r = rowFrom(q);
        const QStringList names = subjectNames(r);
        // The zero character keeps the borders between names: "AB", "C" and "A", "BC" would give
        // the same key if simply run together, and one student would get the other's maxima.
        const QString key = names.join(QChar(0));
        auto found = maxima.constFind(key);
        // The captions are copied into the row straight away, before a later insert can rearrange
        // the hash and make `found` invalid.
        if (found == maxima.constEnd()) found = maxima.insert(key, readMaxima(database, classLevel, exam, names));
        r.maxima = *found;
        rows.push_back(std::move(r));
    }
    return rows;
}

// Shares selectList() with the reads, so the columns checked are exactly the columns read.
void checkExamColumns(db::Database& database, int classLevel, const QString& exam)
{
    // Compiling the read is enough: a column the table lacks is named then.
    database.exec(
        QString("SELECT %1 FROM %2 WHERE 0").arg(selectList(exam), db::quoteIdent(studentTables(classLevel).marks)));
}

std::optional<ExamMarksRow> readExamMarksRow(db::Database& database, int classLevel, const QString& exam,
                                             qint64 rowid)
{
    QSqlQuery q = database.exec(QString("SELECT %1 FROM %2 WHERE rowid = ?")
                                    .arg(selectList(exam), db::quoteIdent(studentTables(classLevel).marks)),
                                {rowid});
    if (!q.next()) return std::nullopt;
    ExamMarksRow r = rowFrom(q);
    r.maxima = readMaxima(database, classLevel, exam, subjectNames(r));
    return r;
}

QString shownText(const QVariant& value)
{
    if (value.isNull()) return {};
    // Only floating-point values need decimalText(); whole numbers and texts already read properly
    // through toString().
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return cce::decimalText(value.toDouble());
    default:
        return value.toString();
    }
}

sheets::Workbook marksWorkbook(int classLevel, const QString& examText, const std::vector<ExamMarksRow>& rows,
                               const QString& schoolName)
{
    sheets::Workbook book;
    const QString classNumber = QString::number(classLevel == 12 ? 12 : 11);
    startClassSheet(book, "School Name: " + schoolName + "        Class: " + classNumber + "      Exam: " + examText);
    book.range("A1:N1").setHorizontalAlignment(sheets::HAlign::Center);
    // C1 lies inside A1:N1, so its own alignment must come after the one for the range, which
    // would otherwise override it.
    book.range("C1").setHorizontalAlignment(sheets::HAlign::Left);

    struct Band {
        const char* range;
        const char* text;
        long colour;
    };
    // Seven columns for the student, then five per subject. The ranges are written out by hand and
    // must agree with the 8 + 5 * s used for the headings and the data.
    static const Band bands[] = {
        {"A2:G2", "Student Details", 65280}, {"H2:L2", "Subject-1", 65535},    {"M2:Q2", "Subject-2", 16776960},
        {"R2:V2", "Subject-3", 16711935},    {"W2:AA2", "Subject-4", 255},     {"AB2:AF2", "Subject-5", 16711680},
        {"AG2:AK2", "Subject-6", 65280},
    };
    for (const Band& b : bands)
        book.range(b.range)
            .merge()
            .setHorizontalAlignment(sheets::HAlign::Center)
            .setFillColor(b.colour)
            .setValue(QString(b.text));

    static const char* const identityHeadings[] = {"SNo",   "Adm No", "Student Name", "Roll No",
                                                   "Class", "Stream", "Class Name"};
    for (int c = 0; c < 7; ++c) book.cell(3, c + 1).setValue(QString(identityHeadings[c]));
    for (int s = 0; s < 6; ++s) {
        // For the sixth subject s is 5, which gives column 33, that is AG, where its band begins.
        const int c = 8 + 5 * s;
        book.cell(3, c).setValue(QString("Subject-%1").arg(s + 1));
        book.cell(3, c + 1).setValue(QString("Max. Marks"));
        book.cell(3, c + 2).setValue(QString("Theory Marks"));
        book.cell(3, c + 3).setValue(QString("Prac-Proj Marks"));
        book.cell(3, c + 4).setValue(QString("Total Marks"));
    }

    int row = 3;
    for (const ExamMarksRow& r : rows) {
        ++row;
        // Rows 1 to 3 hold the title, bands and headings, so the first student stands in row 4
        // with serial number 1.
        book.cell(row, 1).setValue(double(row - 3));
        const QVariant* identity[] = {&r.AdmNo, &r.StudentName, &r.RollNo, &r.ClassNo, &r.ClassStream, &r.ClassName};
        for (int i = 0; i < 6; ++i) book.cell(row, 2 + i).setValue(*identity[i]);
        for (int s = 0; s < 6; ++s) {
            const int c = 8 + 5 * s;
            book.cell(row, c).setValue(r.subjects[s]);
            // Captions "80", "20" and "100" give "[80+20=100]". A row whose maxima were never
            // filled in gives "[0+0=0]", because value() falls back to "0" past the end of the
            // list.
            book.cell(row, c + 1)
                .setValue("[" + r.maxima.value(3 * s, "0") + "+" + r.maxima.value(3 * s + 1, "0") + "=" +
                          r.maxima.value(3 * s + 2, "0") + "]");
            for (int p = 0; p < 3; ++p) book.cell(row, c + 2 + p).setValue(r.marks[3 * s + p]);
        }
    }
    return book;
}

} // namespace senior
