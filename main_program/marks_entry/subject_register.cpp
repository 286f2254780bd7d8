/*
 * Turns one subject's stored marks into a year sheet in two stages. readRegisterInput collects
 * headings, maxima and student rows from the database; subjectRegister then lays them out without
 * touching the database again. The sheet itself carries the intermediate results: the term and
 * year figures are computed from the out-of-100 cells already written, so the exam groups have to
 * be filled before the figures that depend on them. A figure that cannot be formed leaves its cell
 * empty, which later sums count as 0.
 */
#include "marks_entry/subject_register.h"

#include "cce/grading.h"
#include "cce/rounding.h"
#include "db/class_rows.h"
#include "marks_entry/marks_rules.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <exception>

namespace marks {

namespace {

// Base columns of the groups: each group's first column is one after its base.
constexpr int kFormativeBase[cce::kFormatives] = {3, 11, 24, 32};   // FA1, FA2, FA3, FA4
// With its base at 19, SA1 fills columns 20 to 22: stored mark, mark out of 100, grade. Each base
// equals the last column of the group before it, so widening one group means moving every later
// base.
constexpr int kSummativeBase[cce::kSummatives] = {19, 40};          // SA1, SA2
constexpr int kTermBase[2] = {22, 43};                              // Term-1, Term-2
// The five year columns are 46 to 50, which ends the sheet at kRegisterColumns.
constexpr int kYearBase = 45;
constexpr int kFirstStudentRow = 3;

// The marks out of 100 each term combines: two formative exams and one summative.
struct TermSources {
    int fa1, fa2, sa;
};
// The offsets +7 and +2 are where the exam groups put their marks out of 100: Term-1 reads columns
// 10, 18 and 21, Term-2 columns 31, 39 and 42.
constexpr TermSources kTermSources[2] = {{kFormativeBase[0] + 7, kFormativeBase[1] + 7, kSummativeBase[0] + 2},
                                         {kFormativeBase[2] + 7, kFormativeBase[3] + 7, kSummativeBase[1] + 2}};

// Goes by the type of the value and not its content, so a mark stored as the text "12" is written
// as text.
bool isNumeric(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// A stored value as the register holds it: a number where the column holds a
// number, the text otherwise, nothing for no value.
void writeStored(sheets::Workbook& book, int row, int column, const QVariant& v)
{
    if (v.isNull()) return;
    if (isNumeric(v)) {
        book.cell(row, column).setValue(cce::fifteenDigits(v.toDouble()));
        return;
    }
    const QString text = v.toString();
    if (!text.isEmpty()) book.cell(row, column).setValue(text);
}

// Writes a mark out of 100 and its grade; both stay empty when the mark
// cannot be formed.
void writeOutOf100(sheets::Workbook& book, int row, int column, const QVariant& raw, int maximum)
{
    // Raw 17 of a maximum of 40 gives 42.5, which is written as 43, with the grade of 43 in the
    // next column.
    const std::optional<int> mark = markOutOf100(raw, maximum);
    if (!mark) return;
    book.cell(row, column).setValue(double(*mark));
    book.cell(row, column + 1).setValue(cce::gradeOf(*mark));
}

// A whole number raised from a sum; nothing when it cannot be held.
std::optional<int> raised(double value)
{
    // An exception from RoundUP costs one figure and not the whole register.
    try {
        return cce::RoundUP(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString examText(cce::Exam e) { return cce::examCode(e); }

} // namespace

std::optional<int> markOutOf100(const QVariant& raw, int maximum)
{
    // Dividing a double by 0 would not stop the program but yield infinity or NaN, so an exam
    // without a maximum is turned away here.
    if (maximum == 0) return std::nullopt;
    const double t = cellNumber(raw);
    return raised(t / maximum * 100);
}

RegisterInput readRegisterInput(db::Database& database, const QString& classSec, const QString& subjectText)
{
    namespace cd = cce::classdetails;
    RegisterInput in;
    in.classSec = classSec;
    in.subjectText = subjectText;

    // The slot number picks the formative columns, while the summative column is found by the
    // subject's name further down; the two can be different slots.
    const std::optional<int> slot = slotOfText(subjectText);
    if (!slot) throw db::Error(-1, "The subject \"" + subjectText + "\" names no subject slot.");

    // The class-section's own settings row.
    const db::ClassDetailsRow settings = db::readClassDetails(database, classSec);
    if (!settings.found) throw db::Error(-1, "The class-section " + classSec + " has no settings.");
    auto setting = [&](const QString& column) { return settings.value(column); };

    for (int n = 1; n <= cce::kFormatives; ++n) {
        const cce::Exam exam = cce::formativeExam(n);
        std::array<QVariant, cce::kActivities> names;
        std::array<int, cce::kActivities> maxima{};
        for (int a = 1; a <= cce::kActivities; ++a) {
            names[a - 1] = setting(cd::activityName(n, a));
            maxima[a - 1] = wholeMaximum(setting(cd::activityMax(n, a)));
        }
        RegisterFormative& f = in.formative[n - 1];
        f.maximum = wholeMaximum(setting(cd::examMax(exam)));
        const std::vector<GridColumn> grid = formativeGrid(exam, *slot, names, maxima, f.maximum);
        // The first three grid columns are skipped; the five activity headings and the total's
        // heading follow in the order of the captions.
        for (int i = 0; i <= cce::kActivities; ++i) f.captions[i] = grid[3 + i].caption;
    }

    // The summative grid heads each used slot's column with the slot's subject
    // name; the register takes the last column headed with the entry's name.
    const QString name = subjectText.mid(7);
    std::optional<int> summativeSlot;
    for (int k = 1; k <= cce::kSubjectSlots; ++k) {
        const QVariant subject = setting(cd::subject(k));
        // The loop runs on after a match, so a later slot with the same name replaces an earlier
        // one. The comparison is case-sensitive.
        if (slotUsed(subject) && subject.toString() == name) summativeSlot = k;
    }
    for (int n = 1; n <= cce::kSummatives; ++n)
        in.summativeMaximum[n - 1] = wholeMaximum(setting(cd::examMax(cce::summativeExam(n))));

    // The order of this list is what the reading loop below relies on: three identity columns,
    // then six per formative exam at indexes 3 to 26, then the two summative marks at 27 and 28 if
    // a slot was found. Change both together.
    QStringList columns = {"Roll", "AdmNo", "StudentName"};
    for (int n = 1; n <= cce::kFormatives; ++n) {
        for (const QString& c : activityColumns(cce::formativeExam(n), *slot)) columns << c;
        columns << totalColumn(cce::formativeExam(n), *slot);
    }
    if (summativeSlot)
        for (int n = 1; n <= cce::kSummatives; ++n) columns << cce::original::summative(n, *summativeSlot);
    for (const db::ClassRow& row : db::readClassRows(database, "OriginalMarks", classSec, columns).rows) {
        RegisterStudent s;
        s.roll = row.value(0);
        s.admNo = row.value(1);
        s.name = row.value(2);
        int i = 3;
        for (int n = 0; n < cce::kFormatives; ++n)
            for (int a = 0; a <= cce::kActivities; ++a) s.formative[n][a] = row.value(i++);
        // Without a slot no summative columns were requested, so the index must not move on and
        // the mark stays unset. That differs from a requested column holding null, which is set to
        // a null value.
        for (int n = 0; n < cce::kSummatives; ++n)
            if (summativeSlot) s.summative[n] = row.value(i++);
        in.students.push_back(s);
    }
    return in;
}

sheets::Workbook subjectRegister(const RegisterInput& in)
{
    sheets::Workbook book;
    const int lastColumn = kRegisterColumns;
    // On paper: landscape, one page across, the title and headings on every page.
    book.setLandscape().fitToPagesWide(1).repeatRowsOnEveryPage(1, 2);
    const QString last = sheets::columnName(lastColumn);

    // Frame: title, widths, the turned headings, the centred block.
    book.range("A1:" + last + "1")
        .merge()
        .setHorizontalAlignment(sheets::HAlign::Center)
        .setValue("Class: " + in.classSec + QString(24, ' ') + "Subject: " + in.subjectText)
        .setBold(true)
        .setFontSize(14);
    book.columns("A:A").setColumnWidth(6);
    book.columns("B:B").setColumnWidth(10);
    book.columns("C:C").setColumnWidth(22);
    book.columns("D:" + last).setColumnWidth(4);
    // The tall heading row makes room for the turned headings, which would not fit across columns
    // of width 4.
    book.range("A2").setRowHeight(100);
    book.range("D2:" + last + "2").setRotation(90);
    book.range("D1:" + last + "100").setHorizontalAlignment(sheets::HAlign::Center);

    book.cell(2, 1).setValue("Roll");
    book.cell(2, 2).setValue("Adm. No.");
    book.cell(2, 3).setValue("Student Name");

    const int students = int(in.students.size());
    auto rowOf = [](int i) { return kFirstStudentRow + i; };
    for (int i = 0; i < students; ++i) {
        const RegisterStudent& s = in.students[i];
        writeStored(book, rowOf(i), 1, s.roll);
        writeStored(book, rowOf(i), 2, s.admNo);
        writeStored(book, rowOf(i), 3, s.name);
    }

    auto formativeGroup = [&](int n) {
        const int b = kFormativeBase[n - 1];
        const QString exam = examText(cce::formativeExam(n));
        const RegisterFormative& f = in.formative[n - 1];
        for (int i = 0; i <= cce::kActivities; ++i) book.cell(2, b + 1 + i).setValue(exam + " " + f.captions[i]);
        book.cell(2, b + 7).setValue(exam + " Out of 100");
        book.cell(2, b + 8).setValue(exam + " Grade");
        for (int i = 0; i < students; ++i) {
            const auto& marks = in.students[i].formative[n - 1];
            for (int a = 0; a <= cce::kActivities; ++a) writeStored(book, rowOf(i), b + 1 + a, marks[a]);
            // The mark out of 100 comes from the stored total, not from adding up the activities.
            // A missing total counts as 0, so the student still gets a mark and a grade when the
            // maximum is not 0.
            writeOutOf100(book, rowOf(i), b + 7, marks[cce::kActivities], f.maximum);
        }
    };
    auto summativeGroup = [&](int n) {
        const int b = kSummativeBase[n - 1];
        const QString exam = examText(cce::summativeExam(n));
        const int maximum = in.summativeMaximum[n - 1];
        book.cell(2, b + 1).setValue(exam + " Exam [" + QString::number(maximum) + "]");
        book.cell(2, b + 2).setValue(exam + " Out of 100");
        book.cell(2, b + 3).setValue(exam + " Grade");
        for (int i = 0; i < students; ++i) {
            // Without a column of the subject the group stays empty.
            const std::optional<QVariant>& mark = in.students[i].summative[n - 1];
            if (!mark) continue;
            writeStored(book, rowOf(i), b + 1, *mark);
            writeOutOf100(book, rowOf(i), b + 2, *mark, maximum);
        }
    };
    // Figures read back from the sheet, an empty cell counting 0.
    auto at = [&](int row, int column) { return book.value(row, column).number(); };
    auto termGroup = [&](int term) {
        const int b = kTermBase[term - 1];
        const TermSources src = kTermSources[term - 1];
        book.cell(2, b + 1).setValue(QString("Term-%1 [50]").arg(term));
        book.cell(2, b + 2).setValue(QString("Term-%1 Grade").arg(term));
        for (int i = 0; i < students; ++i) {
            const int r = rowOf(i);
            // Marks out of 100 of 43, 60 and 71 give 4.3 + 6 + 21.3 = 31.6, raised to 32 out of
            // 50.
            const std::optional<int> mark = raised((0.1 * at(r, src.fa1) + 0.1 * at(r, src.fa2)) + 0.3 * at(r, src.sa));
            if (!mark) continue;
            book.cell(r, b + 1).setValue(double(*mark));
            // The grade scale works on 100, so the term mark is doubled first: 32 is graded as 64.
            book.cell(r, b + 2).setValue(cce::gradeOf(2 * at(r, b + 1)));
        }
    };

    // Each term follows its own three exam groups; run earlier, it would read their empty cells as
    // 0 and write wrong marks without any error.
    formativeGroup(1);
    formativeGroup(2);
    summativeGroup(1);
    termGroup(1);
    formativeGroup(3);
    formativeGroup(4);
    summativeGroup(2);
    termGroup(2);

    // The year: 10 % of each formative and 30 % of each summative mark out of 100.
    const int y = kYearBase;
    const QString headings[] = {"40% of All FAs", "60% of All SAs", "FA+SA [100]", "Overall Grade", "Grade Point"};
    for (int i = 0; i < 5; ++i) book.cell(2, y + 1 + i).setValue(headings[i]);
    const int fa[4] = {kFormativeBase[0] + 7, kFormativeBase[1] + 7, kFormativeBase[2] + 7, kFormativeBase[3] + 7};
    const int sa[2] = {kSummativeBase[0] + 2, kSummativeBase[1] + 2};
    for (int i = 0; i < students; ++i) {
        const int r = rowOf(i);
        // Computed afresh from the four marks out of 100, not from the term marks: 43, 60, 55 and
        // 48 give 20.6, raised to 21.
        if (const auto v = raised(((0.1 * at(r, fa[0]) + 0.1 * at(r, fa[1])) + 0.1 * at(r, fa[2])) + 0.1 * at(r, fa[3])))
            book.cell(r, y + 1).setValue(double(*v));
        if (const auto v = raised(0.3 * at(r, sa[0]) + 0.3 * at(r, sa[1]))) book.cell(r, y + 2).setValue(double(*v));
        // Both parts are already whole numbers here, so 21 and 42 add up to 63 without further
        // rounding. A part left empty counts as 0.
        book.cell(r, y + 3).setValue(at(r, y + 1) + at(r, y + 2));
        book.cell(r, y + 4).setValue(cce::gradeOf(at(r, y + 1) + at(r, y + 2)));
        // Looks up the grade text written by the line above, so the two lines cannot be swapped.
        book.cell(r, y + 5).setValue(double(cce::GradePoint(book.value(r, y + 4).text())));
    }
    return book;
}

} // namespace marks
