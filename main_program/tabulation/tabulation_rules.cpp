/*
 * Turns a class's stored marks into printable cells and types a student's tabulation sheet into a
 * document. Marks and maxima pass through numberOf as optional numbers. A missing value stays
 * missing through scaling, totals and grades and ends as a blank cell, not as a zero. The sheet
 * for classes 6 to 8 (typeSheet) and the one for classes 9 and 10 (PrintTabulationSheet910) are
 * built from the same typing helpers in nearly the same order. Those helpers share the document's
 * current font size, bold and alignment, so the state one leaves behind is what the next one types
 * with.
 */
#include "tabulation/tabulation_rules.h"

#include "cce/grading.h"
#include "cce/rounding.h"
#include "coscholastic/coscholastic_items.h"
#include "printing/school_header.h"

#include <cmath>
#include <stdexcept>

namespace tabulation {

namespace {

constexpr long kSkyBlue = 16763904;
const QString kDash = QStringLiteral("--");

// One missing part makes the whole sum missing. A partial total would print as if the student had
// scored 0 in the exam that has no mark.
std::optional<double> sum(std::initializer_list<std::optional<double>> parts)
{
    double s = 0;
    for (const auto& p : parts) {
        if (!p) return std::nullopt;
        s += *p;
    }
    return s;
}

QString numberText(std::optional<double> v) { return v ? cce::decimalText(*v) : QString(); }

// The value of a column of a row, nothing when the row did not read it.
QVariant field(const db::ClassRow& row, const QString& column)
{
    // A lookup that throws becomes an invalid QVariant, which valueText turns into blank text and
    // numberOf into no number. The sheet can therefore still be typed from a row that lacks some
    // columns.
    try {
        return row.value(column);
    } catch (const std::exception&) {
        return {};
    }
}

QString withMax(const QString& name, double max) { return name + " [" + cce::decimalText(max) + "]"; }

} // namespace

// ---- Maxima --------------------------------------------------------------------

double ClassMaxMarks::of(cce::Exam exam) const
{
    switch (exam) {
    case cce::Exam::FA1: return FA1MM;
    case cce::Exam::FA2: return FA2MM;
    case cce::Exam::FA3: return FA3MM;
    case cce::Exam::FA4: return FA4MM;
    case cce::Exam::SA1: return SA1MM;
    case cce::Exam::SA2: return SA2MM;
    }
    // Reached only for a value outside the six exams. Callers treat a maximum of 0 as "cannot be
    // scaled", so nothing is divided by it.
    return 0;
}

// Reads the seven maxima and lists the columns that gave no usable number, so the caller can name
// them through unreadableMaximaMessage. The details row is read without field(), so an exception
// from value() reaches the caller.
MaximaRead readMaxima(const db::ClassDetailsRow& details)
{
    MaximaRead out;
    auto read = [&](const QString& column, double& member) {
        const std::optional<double> v = numberOf(details.value(column));
        // numberOf hands a value stored as a double through unchecked, so an infinity or NaN has
        // to be caught here. The member then becomes 0, which leaves the scaled marks that depend
        // on it blank.
        if (v && std::isfinite(*v)) {
            member = *v;
        } else {
            member = 0;
            out.unreadable << column;
        }
    };
    ClassMaxMarks& m = out.maxima;
    read(QStringLiteral("FA1MM"), m.FA1MM);
    read(QStringLiteral("FA2MM"), m.FA2MM);
    read(QStringLiteral("FA3MM"), m.FA3MM);
    read(QStringLiteral("FA4MM"), m.FA4MM);
    read(QStringLiteral("SA1MM"), m.SA1MM);
    read(QStringLiteral("SA2MM"), m.SA2MM);
    read(cce::classdetails::kMaxMarkCoScholastic, m.MaxMarkCoScholastic);
    return out;
}

QString unreadableMaximaMessage(const QString& classSec, const QStringList& columns)
{
    // Both texts go in through a single arg call, which substitutes them in one pass. A "%1"
    // inside a class name is therefore not expanded again.
    return QStringLiteral("The maximum marks %1 of the class %2 are not set to a number; they count as 0 and the "
                          "marks that need them are left empty. Please correct the class details.")
        .arg(columns.join(", "), classSec);
}

// Accepts 5, 5.0 or the text "5", and gives nothing for 5.5, a negative number, a count above
// kSubjectSlots or a value that is not a number. The result is later used as a row count and as a
// slot limit.
std::optional<int> subjectCount(const QVariant& totalSubjects)
{
    const std::optional<double> d = numberOf(totalSubjects);
    // The comparison with floor rejects fractions and also NaN, which is unequal to itself. The
    // range tests reject the infinities, so the conversion to int below cannot overflow.
    if (!d || *d != std::floor(*d) || *d < 0 || *d > cce::kSubjectSlots) return std::nullopt;
    return int(*d);
}

QString badSubjectCountMessage(const QString& classSec, const QVariant& totalSubjects)
{
    return QStringLiteral("The number of subjects of the class %1 is \"%2\"; it must be a whole number from 0 to 7. "
                          "Please correct the class details first.")
        .arg(classSec, totalSubjects.toString());
}

// ---- Students ------------------------------------------------------------------

int GoToStudent(const QStringList& names, const QString& SName, int chosen)
{
    // The chosen position wins while it still holds exactly this name. That is what lets the
    // second of two students with the same name be reached, as the search below stops at the
    // first.
    if (chosen >= 0 && chosen < names.size() && names[chosen] == SName && !SName.isEmpty()) return chosen;
    const QString wanted = SName.toUpper();
    // Falls back to the first name that matches with letter case ignored. Empty names are skipped,
    // so an empty SName finds nobody and gives -1.
    for (int i = 0; i < names.size(); ++i)
        if (!names[i].isEmpty() && names[i].toUpper() == wanted) return i;
    return -1;
}

// ---- Values --------------------------------------------------------------------

QString valueText(const QVariant& value)
{
    // A database null prints as a blank cell. Floating-point values go through decimalText, the
    // same formatting the computed marks get; other types use Qt's own text.
    if (value.isNull() || !value.isValid()) return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return cce::decimalText(value.toDouble());
    default: return value.toString();
    }
}

// Separates "no number" from 0, a difference the rest of the code relies on. Numeric types convert
// directly; anything else is parsed from its trimmed text, so " 8.5 " gives 8.5 while "AB" or null
// gives nothing.
std::optional<double> numberOf(const QVariant& value)
{
    if (value.isNull() || !value.isValid()) return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return value.toDouble();
    default: break;
    }
    bool ok = false;
    const double d = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

double CSAAvg(double mark1, double mark2)
{
    const double s = mark1 + mark2;
    // The average is taken only when both terms have a mark above zero: 4 and 3 give 3.5. With 4
    // and 0 the sum is returned, so the one term that has a mark counts in full instead of being
    // halved to 2.
    if (mark1 > 0 && mark2 > 0) return cce::roundHalfEven(s / 2, 1);
    return s;
}

// ---- Scholastic rows -----------------------------------------------------------

SubjectMarks subjectMarks(const db::ClassRow& originalMarks, int slot)
{
    // The slot counts from 1, as in the column names that sheetTables asks for. A slot whose
    // columns were not read gives six missing marks, not an error.
    SubjectMarks m;
    for (cce::Exam e : cce::kExams) m.raw[std::size_t(e)] = numberOf(field(originalMarks, cce::original::examMark(e, slot)));
    return m;
}

// Scales a formative mark to 10 and a summative one to 30, rounded to one decimal, then adds up
// the rounded values so that the printed totals agree with the printed parts. Four formatives and
// two summatives make 40 + 60, so the overall sum is already a percentage.
ScholasticParts scholasticParts(const SubjectMarks& marks, const ClassMaxMarks& maxima)
{
    ScholasticParts p;
    for (cce::Exam e : cce::kExams) {
        const std::optional<double> raw = marks.of(e);
        const double max = maxima.of(e);
        // Without a mark or a maximum the scaled value stays missing, and through sum() so do the
        // totals that contain it. The zero test also keeps the division below defined.
        if (!raw || max == 0) continue;
        const double scale = cce::isFormative(e) ? 10 : 30;
        const double v = cce::roundHalfEven(*raw / max * scale, 1);
        if (std::isfinite(v)) p.scaled[std::size_t(e)] = v;
    }
    using E = cce::Exam;
    // Marks of 17 and 18 out of 20 become 8.5 and 9, and 72 out of 90 becomes 24, so term 1 is
    // 41.5 out of 50. Were FA2 missing, term1, faTotal and overall would be missing too, while
    // term2 and saTotal would not be touched.
    p.term1 = sum({p.of(E::FA1), p.of(E::FA2), p.of(E::SA1)});
    p.term2 = sum({p.of(E::FA3), p.of(E::FA4), p.of(E::SA2)});
    p.faTotal = sum({p.of(E::FA1), p.of(E::FA2), p.of(E::FA3), p.of(E::FA4)});
    p.saTotal = sum({p.of(E::SA1), p.of(E::SA2)});
    p.overall = sum({p.faTotal, p.saTotal});
    return p;
}

// Takes the mark on the scale of 10 and grades it as a percentage, so 8.5 is graded as 85. Unlike
// raisedGrade it does not pass the value through RoundUP.
QString formativeGrade(std::optional<double> outOf10)
{
    return outOf10 ? cce::gradeOf(*outOf10 * 10) : QString();
}

// Grades a percentage after RoundUP. A missing or non-finite percentage gives blank text, and so
// does one that is too large to convert, so one absurd mark does not stop the whole sheet.
QString raisedGrade(std::optional<double> percent)
{
    if (!percent || !std::isfinite(*percent)) return {};
    try {
        return cce::gradeOf(double(cce::RoundUP(*percent)));
    } catch (const std::overflow_error&) {
        return {};
    }
}

// Works from the mark as entered, not from its rounded value out of 30, which could shift the
// percentage. For 17 out of 80 this gives 21.25, whereas the rounded 6.4 out of 30 would give
// about 21.33.
std::optional<double> rawPercent(std::optional<double> raw, double maximum)
{
    if (!raw || maximum == 0) return std::nullopt;
    return *raw / maximum * 100;
}

// Gives 31 heads for classes 9 and 10 and 30 for classes 6 to 8. Their order has to follow the
// order in which scholasticRow appends its cells, and their number the column count in
// typeScholastic, which indexes this list without a check.
QStringList scholasticHeads(const ClassMaxMarks& m, Sheet sheet)
{
    const bool upper = sheet == Sheet::Classes9and10;
    const QString fa4 = upper ? QStringLiteral("FA-4/PSA") : QStringLiteral("FA-4");
    QStringList heads{QStringLiteral("Subjects"), withMax("FA-1", m.FA1MM), "FA-1 [10]", "Grade", withMax("FA-2", m.FA2MM),
                      "FA-2 [10]", "Grade", withMax("SA-1", m.SA1MM), "SA-1 [30]", "Grade", "Term-1 [50]", "Term-1 [Gr]",
                      withMax("FA-3", m.FA3MM), "FA-3 [10]", "Grade", withMax(fa4, m.FA4MM), fa4 + " [10]", "Grade",
                      withMax("SA-2", m.SA2MM), "SA-2 [30]", "Grade", "Term-2 [50]", "Term-2 [Gr]", "Total FA [40]",
                      "Total FA [Gr]", "Total SA [60]", "Total SA [Gr]", "FA+SA [100]"};
    if (upper)
        heads << "Overall Grade" << "Upscale Grade" << "Grade Point";
    else
        heads << "Grade" << "GP";
    return heads;
}

// Builds one subject's cells from left to right. The result has 30 cells for classes 6 to 8 but 29
// for classes 9 and 10, where typeScholastic appends the stored upscale grade and grade point to
// reach 31.
QStringList scholasticRow(const QString& subject, const SubjectMarks& marks, const ClassMaxMarks& maxima, Sheet sheet)
{
    using E = cce::Exam;
    const ScholasticParts p = scholasticParts(marks, maxima);
    QStringList row{subject};
    // Only the sheet of classes 6 to 8 replaces the groups of a zero mark by dashes.
    const bool dashes = sheet == Sheet::Classes6to8;
    // True only for a mark that is present and exactly 0. A missing mark is not a zero: its cells
    // stay blank instead of showing dashes.
    auto zero = [&](E e) { return dashes && marks.of(e) && *marks.of(e) == 0; };
    auto formative = [&](E e) {
        if (zero(e)) {
            row << kDash << kDash << kDash;
            return;
        }
        row << numberText(marks.of(e)) << numberText(p.of(e)) << formativeGrade(p.of(e));
    };
    // The grade here comes from the raw mark's percentage, while a formative grade comes from the
    // scaled and rounded mark. That is why the two groups need separate lambdas.
    auto summative = [&](E e) {
        if (zero(e)) {
            row << kDash << kDash << kDash;
            return;
        }
        row << numberText(marks.of(e)) << numberText(p.of(e))
            << raisedGrade(rawPercent(marks.of(e), maxima.of(e)));
    };
    auto timesOrNothing = [](std::optional<double> v, double f) -> std::optional<double> {
        if (!v) return std::nullopt;
        return *v * f;
    };
    formative(E::FA1);
    formative(E::FA2);
    summative(E::SA1);
    // A zero in SA-1 also dashes the two Term-1 cells. The year's totals further right are still
    // printed, with the 0 counted in them.
    if (zero(E::SA1))
        row << kDash << kDash;
    else
        row << numberText(p.term1) << raisedGrade(timesOrNothing(p.term1, 2));
    formative(E::FA3);
    formative(E::FA4);
    // A zero in SA-2 dashes the rest of the row: the 18 cells so far are filled up with 12 dashes
    // to the 30 columns of this sheet. The early return keeps the totals from being appended after
    // them.
    if (zero(E::SA2)) {
        while (row.size() < 30) row << kDash;
        return row;
    }
    summative(E::SA2);
    // The factors turn each total into a percentage before grading: a term out of 50 is doubled
    // and the formative total out of 40 is multiplied by 2.5. So 41.5 is graded as 83, and 34
    // formative points as 85.
    row << numberText(p.term2) << raisedGrade(timesOrNothing(p.term2, 2));
    row << numberText(p.faTotal) << raisedGrade(timesOrNothing(p.faTotal, 2.5));
    std::optional<double> saPercent;
    if (p.saTotal) saPercent = *p.saTotal / 60 * 100;
    row << numberText(p.saTotal) << raisedGrade(saPercent);
    const QString overallGrade = raisedGrade(p.overall);
    row << numberText(p.overall) << overallGrade;
    // This flag also marks the sheet of classes 6 to 8, the one whose grade point is worked out
    // here. GradePoint is not asked about a blank grade; the cell stays blank instead.
    if (dashes)
        row << (p.overall && !overallGrade.isEmpty() ? QString::number(cce::GradePoint(overallGrade)) : QString());
    return row;
}

// Looks at the first five subjects at most. The result turns to EIOP as soon as one of them has a
// failing grade in the stored Overall column, while the CGPA adds up the upscaled grade points.
ScholasticResult scholasticResult(const db::ClassRow& grades, int subjects)
{
    static const QStringList failing{"E1", "E2", "E1@", "E2@"};
    ScholasticResult r;
    r.result = QStringLiteral("Qualified");
    double points = 0;
    for (int k = 1; k <= std::min(subjects, 5); ++k) {
        const QVariant before = field(grades, cce::converted::column(cce::Family::Overall, k));
        if (!before.isNull() && failing.contains(before.toString())) r.result = QStringLiteral("EIOP");
        if (const std::optional<double> gp = numberOf(field(grades, cce::grades::gradePointUP(k)))) points += *gp;
    }
    // The divisor stays 5 whatever the number of subjects, so a subject without a grade point
    // counts as 0. Points of 9, 8, 9, 10 and 7 add up to 43 and give 8.6.
    r.CGPA = cce::roundHalfEven(points / 5, 1);
    return r;
}

// ---- Reading -------------------------------------------------------------------

const std::vector<db::TableRead>& sheetTables()
{
    // Built once, on the first call, and shared afterwards. The typing functions pick a student's
    // rows by StudentTable number, so the order of the tables here and that enumeration have to
    // change together. A column missing from these lists prints as blank, because field() swallows
    // the failed lookup.
    static const std::vector<db::TableRead> tables = [] {
        std::vector<db::TableRead> t;
        t.push_back({QStringLiteral("StudentProfile"),
                     {"StudentName", "ClassSec", "AdmNo", "Roll", "MotherName", "FatherName", "DOB", "Sex", "House",
                      "Address", "Height", "Weight", "VisionL", "VisionR", "BloodGroup", "DentalHygiene",
                      "Term1TotalAttendance", "Term1TotalMeeting", "Term1Percent", "Term2TotalAttendance",
                      "Term2TotalMeeting", "Term2Percent", "BestASLMark", "BestASLGrade"}});
        QStringList marks;
        for (int k = 1; k <= cce::kSubjectSlots; ++k)
            for (cce::Exam e : cce::kExams) marks << cce::original::examMark(e, k);
        t.push_back({QStringLiteral("OriginalMarks"), marks});
        // No column of this table is requested, and neither sheet prints from it. Its entry still
        // takes up a position, so removing it would shift the two tables after it.
        t.push_back({QStringLiteral("ConvertedMarks"), {}});
        QStringList grades{cce::grades::kCGPA, cce::grades::kOverallGTotal, cce::grades::kResult};
        for (int k = 1; k <= cce::kSubjectSlots; ++k)
            grades << cce::converted::column(cce::Family::Overall, k) << cce::grades::overallUP(k)
                   << cce::grades::gradePointUP(k);
        t.push_back({QStringLiteral("Grades"), grades});
        QStringList cs{coscholastic::kGoal, coscholastic::kStrength, coscholastic::kInterest,
                       coscholastic::kResponsibility, coscholastic::kCSA1Name, coscholastic::kCSA2Name,
                       coscholastic::kHPE1Name, coscholastic::kHPE2Name, coscholastic::kTotalCoScholasticPoints,
                       "Upscale", "UpSub1Name", "UpSub2Name"};
        for (int i = 0; i < coscholastic::kItemCount; ++i)
            cs << coscholastic::indicatorColumn(i) << coscholastic::termMarkColumn(i, 1)
               << coscholastic::termMarkColumn(i, 2) << coscholastic::pointsColumn(i) << coscholastic::gradeColumn(i);
        t.push_back({QStringLiteral("CoScholasticGrades"), cs});
        return t;
    }();
    return tables;
}

std::vector<db::StudentRows> readSheetRows(db::Database& database, const QString& classSec)
{
    return db::readStudentRows(database, sheetTables(), classSec);
}

// ---- Co-scholastic areas ------------------------------------------------------

docs::Table MakeTitleTable(docs::Document& doc, const QString& title, int noofRows, double maxMarkCoScholastic)
{
    // The title bar: 200 points, centred on the page; the title takes the
    // alignment in force.
    doc.setFontSize(9);
    // Types the coloured title bar and opens the table below it with the head row filled in. The
    // table is returned while still open, so the caller has to fill its rows and then call
    // leaveTable, as addArea does.
    docs::Table bar = doc.addTable(1, 1, docs::TableFit::Window);
    bar.setColumnWidth(1, 200).setRowsCentered().setStyle(docs::TableStyle::Grid);
    doc.typeInCell(bar, 1, 1, title);
    bar.row(1).shade(kSkyBlue).setBold(true);
    doc.leaveTable(bar);
    doc.setFontSize(3);
    doc.enter();
    doc.setFontSize(9);
    doc.setAlignment(docs::Align::Left);

    // One row more than the items, for the heads; items therefore start at row 2.
    docs::Table t = doc.addTable(noofRows + 1, 6, docs::TableFit::Contents);
    t.setStyle(docs::TableStyle::Grid);
    t.setColumnWidths({150, 415, 65, 55, 35, 30});
    const QStringList heads{"Co-Scholastic Areas", "Descriptive Indicators",
                            "Marks [" + cce::decimalText(maxMarkCoScholastic) + "]", "Marks [5]", "Grade", "GP"};
    for (int c = 1; c <= 6; ++c) doc.typeInCell(t, 1, c, heads[c - 1]);
    t.row(1).setBold(true);
    for (int c = 3; c <= 6; ++c) t.column(c).setAlignment(docs::Align::Center);
    return t;
}

// Fills one item's row from the stored columns that belong to its code. The average in column 3 is
// worked out here, while the mark out of 5 and the grade are printed as stored.
void typeItemRow(docs::Document& doc, const docs::Table& table, int row, const AreaItem& item,
                 const db::ClassRow& cs)
{
    const int i = coscholastic::itemIndex(item.code);
    auto put = [&](int column, const QString& text) {
        if (!text.isEmpty()) doc.typeInCell(table, row, column, text);
    };
    put(1, item.label);
    // With a code that itemIndex does not know there are no columns to read, so the row keeps just
    // its label.
    if (i < 0) return;
    put(2, valueText(field(cs, coscholastic::indicatorColumn(i))));
    const std::optional<double> m1 = numberOf(field(cs, coscholastic::termMarkColumn(i, 1)));
    const std::optional<double> m2 = numberOf(field(cs, coscholastic::termMarkColumn(i, 2)));
    // Both terms must hold a number. A missing term leaves the cell blank, whereas a stored 0 lets
    // CSAAvg return the other term's mark unchanged.
    if (m1 && m2) put(3, cce::decimalText(CSAAvg(*m1, *m2)));
    put(4, valueText(field(cs, coscholastic::pointsColumn(i))));
    const QVariant grade = field(cs, coscholastic::gradeColumn(i));
    // The grade point is derived from the grade's text, so without a stored grade both cells stay
    // blank.
    if (!grade.isNull() && grade.isValid()) {
        put(5, valueText(grade));
        put(6, QString::number(cce::CoGradePoint(valueText(grade))));
    }
}

// Adds a complete area, title bar and table, and leaves the table again, so that the next text
// goes below it.
docs::Table addArea(docs::Document& doc, const QString& title, const std::vector<AreaItem>& items,
                    double maxMarkCoScholastic, const db::ClassRow& cs)
{
    docs::Table t = MakeTitleTable(doc, title, int(items.size()), maxMarkCoScholastic);
    for (int r = 0; r < int(items.size()); ++r) typeItemRow(doc, t, r + 2, items[std::size_t(r)], cs);
    doc.leaveTable(t);
    return t;
}

// ---- The sheet of classes 6 to 8 ----------------------------------------------

printing::PageSetUp sheetPage()
{
    printing::PageSetUp s = printing::a4Landscape();
    s.margins = docs::Margins{30, 30, 50, 50};
    s.fontSize = 9;
    return s;
}

docs::Document newSheetDocument() { return printing::newDocument(sheetPage()); }

QString coScholasticScaleNote(Sheet sheet)
{
    const QString note =
        QStringLiteral("5 Point Grading Scale [Co-Scholastic Area]: 4.1 - 5.0 = A, 3.1 - 4.0 = B, 2.1 - 3.0 = C, "
                       "1.1 - 2.0 = D, 0 - 1.0 = E") +
        QString(8, ' ') + QStringLiteral("[Minimum qualifying grade is D for both scholastic and co-scholastic areas.]");
    // Only the sheet of classes 9 and 10 has this note on its last page. On the other sheet the
    // co-scholastic page is still to come, hence the "Contd...".
    if (sheet == Sheet::Classes9and10) return note;
    return note + QString(31, ' ') + QStringLiteral("Contd...");
}

QString lowSummativeNote()
{
    return QString(8, ' ') + QStringLiteral("E1@ or E2@ indicates that candidate obtained less than 25% marks in SA.");
}

namespace {

QString scholasticScaleNote()
{
    return QStringLiteral("9 Point Grading Scale [Scholastic Area]: 91% - 100% = A1, 81% - 90% = A2, 71% - 80% = "
                          "B1, 61% - 70% = B2, 51% - 60% = C1, 41% - 50% = C2, 33% - 40% = D, 20% - 32% = E1, 00% - "
                          "20% = E2");
}

// Declared ahead because typeResultAndSelfAwareness calls typeSelfAwareness before its definition.
void typeSelfAwarenessTable(docs::Document& doc, const db::ClassRow& cs);
void typeSelfAwareness(docs::Document& doc, const db::ClassRow& cs, Sheet sheet);

// Skips empty text, so a blank value leaves its cell untouched.
void putCell(docs::Document& doc, const docs::Table& t, int row, int column, const QString& text)
{
    if (!text.isEmpty()) doc.typeInCell(t, row, column, text);
}

void typeSchoolLinesAndBar(docs::Document& doc, const SheetSources& s, Sheet sheet)
{
    doc.setAlignment(docs::Align::Center);
    printing::HeaderStyle style;
    style.nameInCapitals = false;
    style.nameBold = false;
    style.addressBold = false;
    style.nameSize = sheet == Sheet::Classes9and10 ? 14 : 13;
    style.addressSize = 9;
    style.blankLineAfter = true;
    printing::typeSchoolHeader(doc, s.school, style);

    docs::Table bar = doc.addTable(1, 1, docs::TableFit::Window);
    bar.setStyle(docs::TableStyle::Grid);
    // The three titles share a single cell and are set apart by runs of spaces, so their positions
    // above the profile blocks depend on the font and on the length of SessionY.
    doc.typeInCell(bar, 1, 1,
                   QString(21, ' ') + "STUDENT PROFILE" + QString(43, ' ') + "TABULATION [" + s.school.SessionY + "]" +
                       QString(55, ' ') + "HEALTH STATUS");
    bar.row(1).shade(kSkyBlue).setBold(true);
    bar.column(1).setAlignment(docs::Align::Center);
    doc.leaveTable(bar);
    // Leaves the document left-aligned and not bold, which is the state typeProfile starts typing
    // in.
    doc.enter();
    doc.setAlignment(docs::Align::Left);
    doc.setBold(false);
}

void typeProfile(docs::Document& doc, const db::ClassRow& p, Sheet sheet)
{
    auto v = [&](const char* column) { return valueText(field(p, QString::fromLatin1(column))); };
    docs::Table t = doc.addTable(5, 8, docs::TableFit::Window);
    // Columns 5 and 6 receive no text; they separate the personal details from the health block in
    // columns 7 and 8.
    t.setColumnWidths({100, 150, 80, 135, 15, 15, 110, 110});
    t.setStyle(docs::TableStyle::None);
    const char* labels1[] = {"Student Name:", "Class & Section:", "Admission No:", "Roll No:", "House:"};
    const char* fields1[] = {"StudentName", "ClassSec", "AdmNo", "Roll", "House"};
    const char* labels3[] = {"Mother's Name:", "Father's Name:", "DOB:", "Gender:", "Address:"};
    const char* fields3[] = {"MotherName", "FatherName", "DOB", "Sex", "Address"};
    for (int r = 0; r < 5; ++r) {
        putCell(doc, t, r + 1, 1, labels1[r]);
        putCell(doc, t, r + 1, 2, v(fields1[r]));
    }
    for (int r = 0; r < 5; ++r) {
        putCell(doc, t, r + 1, 3, labels3[r]);
        putCell(doc, t, r + 1, 4, v(fields3[r]));
    }
    putCell(doc, t, 1, 7, "Height [ft]: " + v("Height"));
    putCell(doc, t, 1, 8, "Weight [kg]: " + v("Weight"));
    putCell(doc, t, 2, 7, "Vision [L]: " + v("VisionL"));
    putCell(doc, t, 2, 8, "Vision [R]: " + v("VisionR"));
    putCell(doc, t, 3, 7, "Blood Group: " + v("BloodGroup"));
    putCell(doc, t, 3, 8, "Dental Hygiene: " + v("DentalHygiene"));
    // The health block has just three rows of values, so the remaining two rows of the five are
    // marked with dashes.
    for (int r = 4; r <= 5; ++r) {
        putCell(doc, t, r, 7, kDash);
        putCell(doc, t, r, 8, kDash);
    }
    doc.leaveTable(t);
    doc.enter();

    // Attendance: centred on the page; the sheet of classes 9 and 10 draws
    // its grid lines, that of classes 6 to 8 leaves it unruled.
    doc.setAlignment(docs::Align::Center);
    docs::Table a = doc.addTable(3, 4, docs::TableFit::Window);
    a.setColumnWidths({40, 90, 90, 50});
    a.setRowsCentered();
    a.row(1).shade(kSkyBlue);
    a.setStyle(sheet == Sheet::Classes9and10 ? docs::TableStyle::Grid : docs::TableStyle::None);
    const QStringList head{"Term", "Total Attendance", "Total Meetings", "Percent"};
    for (int c = 1; c <= 4; ++c) putCell(doc, a, 1, c, head[c - 1]);
    putCell(doc, a, 2, 1, "1st");
    putCell(doc, a, 2, 2, v("Term1TotalAttendance"));
    putCell(doc, a, 2, 3, v("Term1TotalMeeting"));
    putCell(doc, a, 2, 4, v("Term1Percent"));
    putCell(doc, a, 3, 1, "2nd");
    putCell(doc, a, 3, 2, v("Term2TotalAttendance"));
    putCell(doc, a, 3, 3, v("Term2TotalMeeting"));
    putCell(doc, a, 3, 4, v("Term2Percent"));
    doc.leaveTable(a);
    doc.enter();
    // Bold and centred are set here for the Part 1 heading that typeScholastic types next; that
    // function does not set them itself.
    doc.setBold(true);
    doc.setAlignment(docs::Align::Center);
}

// Types the heading and a table with one row per subject. It needs the bold, centred state left by
// typeProfile and switches bold off once the heading is typed. With no subjects the table consists
// of the head row alone.
void typeScholastic(docs::Document& doc, const SheetSources& s, const db::ClassRow& marks,
                    const db::ClassRow& grades, Sheet sheet)
{
    const bool upper = sheet == Sheet::Classes9and10;
    if (upper) {
        doc.type(QStringLiteral("PART - 1 : ACADEMIC PERFORMANCE : SCHOLASTIC AREAS\r\r"));
    } else {
        doc.type(QStringLiteral("PART - 1 : ACADEMIC PERFORMANCE : SCHOLASTIC AREAS (A)\r"));
        doc.setFontSize(3);
        doc.enter();
    }
    doc.setBold(false);
    doc.setFontSize(8);

    // Must equal the number of heads and of cells per row, since the loops below index both lists
    // up to this number.
    const int columns = upper ? 31 : 30;
    docs::Table t = doc.addTable(s.subjects + 1, columns, docs::TableFit::Contents);
    t.setStyle(docs::TableStyle::Grid);
    for (int c = 2; c <= columns; ++c) t.setColumnWidth(c, 20);
    if (upper) t.setColumnWidth(30, 30);
    t.setColumnWidth(1, upper ? 60 : 70);
    t.row(1).setHeight(upper ? 70 : 65).setTextUpward().shade(kSkyBlue).setBold(true);
    t.all().setAlignment(docs::Align::Center);
    t.column(1).setAlignment(docs::Align::Left);
    const QStringList heads = scholasticHeads(s.maxima, sheet);
    for (int c = 1; c <= columns; ++c) putCell(doc, t, 1, c, heads[c - 1]);
    for (int k = 1; k <= s.subjects; ++k) {
        QStringList row = scholasticRow(valueText(s.details.value(cce::classdetails::subject(k))),
                                        subjectMarks(marks, k), s.maxima, sheet);
        // On this sheet the last two cells are the stored upscale grade and grade point, so they
        // can differ from the Overall Grade that scholasticRow has just worked out beside them.
        if (upper)
            row << valueText(field(grades, cce::grades::overallUP(k)))
                << valueText(field(grades, cce::grades::gradePointUP(k)));
        for (int c = 1; c <= columns; ++c) putCell(doc, t, k + 1, c, row[c - 1]);
    }
    t.setRowsCentered();
    doc.leaveTable(t);
    doc.enter();
}

// CGPA, overall grade and result are printed as stored in Grades, whereas PrintTabulationSheet910
// works out its CGPA and result anew. The scale notes come last, in smaller type, because the next
// step starts a new page.
void typeResultAndSelfAwareness(docs::Document& doc, const db::ClassRow& g, const db::ClassRow& cs)
{
    doc.setFontSize(9);
    doc.setBold(true);
    doc.setAlignment(docs::Align::Left);
    doc.type(QString(9, ' ') + "CGPA: " + valueText(field(g, cce::grades::kCGPA)) + QString(6, ' ') +
             "Overall Grade: " + valueText(field(g, cce::grades::kOverallGTotal)) + QString(8, ' ') + "Result: " +
             valueText(field(g, cce::grades::kResult)));
    doc.setFontSize(3);
    doc.enter();
    typeSelfAwareness(doc, cs, Sheet::Classes6to8);

    doc.setFontSize(7);
    doc.setAlignment(docs::Align::Left);
    doc.type(scholasticScaleNote() + "\r");
    doc.type(coScholasticScaleNote());
}

void typeSelfAwarenessTable(docs::Document& doc, const db::ClassRow& cs)
{
    docs::Table t = doc.addTable(4, 2, docs::TableFit::Contents);
    t.setStyle(docs::TableStyle::Grid);
    t.setColumnWidths({250, 450});
    const char* labels[] = {"a) My Goal:", "b) Strength:", "c) Interest & Hobbies:",
                            "d) Responsibility Discharged / Exceptional Achievement:"};
    const QString fields[] = {coscholastic::kGoal, coscholastic::kStrength, coscholastic::kInterest,
                              coscholastic::kResponsibility};
    // The labels fill column 1 first and the student's texts column 2 afterwards. The two arrays
    // are matched by position, so they have to be reordered together.
    for (int r = 0; r < 4; ++r) putCell(doc, t, r + 1, 1, labels[r]);
    for (int r = 0; r < 4; ++r) putCell(doc, t, r + 1, 2, valueText(field(cs, fields[r])));
    t.setRowsCentered();
    doc.leaveTable(t);
    doc.enter();
}

void typeSelfAwareness(docs::Document& doc, const db::ClassRow& cs, Sheet sheet)
{
    doc.setAlignment(docs::Align::Center);
    doc.setFontSize(9);
    doc.setBold(true);
    // The two sheets differ just in the space below the heading: a full blank line here, a 3-point
    // one in the other branch. The size is then set back to 9 for the table.
    if (sheet == Sheet::Classes9and10) {
        doc.type(QStringLiteral("SELF AWARENESS\r\r"));
    } else {
        doc.type(QStringLiteral("SELF AWARENESS\r"));
        doc.setFontSize(3);
        doc.enter();
        doc.setFontSize(9);
    }
    doc.setBold(false);
    doc.setAlignment(docs::Align::Left);
    typeSelfAwarenessTable(doc, cs);
}

void typeCoScholasticPage(docs::Document& doc, const SheetSources& s, const db::ClassRow& cs, Sheet sheet)
{
    // The co-scholastic areas begin on a page of their own, so whatever belongs to the first page
    // has to be typed before this call.
    doc.pageBreak();
    doc.setFontSize(9);
    docs::Table bar = doc.addTable(1, 1, docs::TableFit::Window);
    bar.setColumnWidth(1, 350).setRowsCentered().setStyle(docs::TableStyle::Grid);
    doc.typeInCell(bar, 1, 1, QStringLiteral("PART - 2 & 3  :  CO - SCHOLASTIC AREAS"));
    bar.row(1).shade(kSkyBlue).setBold(true);
    bar.column(1).setAlignment(docs::Align::Center);
    doc.leaveTable(bar);
    doc.enter();

    const double max = s.maxima.MaxMarkCoScholastic;
    // The codes LS1 to LS3 are used by both sheets under different labels, so the same stored
    // columns mean Thinking Skills here and Self Awareness for classes 6 to 8. The row must come
    // from a class that matches the sheet.
    if (sheet == Sheet::Classes9and10)
        addArea(doc, "2A) LIFE SKILLS",
                {{"1) Thinking Skills:", "LS1"}, {"2) Social Skills:", "LS2"}, {"3) Emotional Skills:", "LS3"}}, max,
                cs);
    else
    addArea(doc, "2A) LIFE SKILLS",
            {{"1) Self Awareness:", "LS1"},
             {"2) Problem Solving:", "LS2"},
             {"3) Decision Making:", "LS3"},
             {"4) Critical Thinking:", "LS4"},
             {"5) Creative Thinking:", "LS5"},
             {"6) Interpersonal Relationship:", "LS6"},
             {"7) Effective Communication:", "LS7"},
             {"8) Empathy:", "LS8"},
             {"9) Managing Emotions:", "LS9"},
             {"10) Dealing with Stress:", "LS10"}},
            max, cs);
    // Leaves a 3-point line between two areas. The small size does not carry over into the next
    // area, as MakeTitleTable sets 9 again before it types.
    auto gap = [&] {
        doc.setFontSize(3);
        doc.enter();
    };
    gap();
    addArea(doc, "2B) WORK EDUCATION", {{"Work Education:", "WE1"}}, max, cs);
    gap();
    addArea(doc, "2C) VISUAL & PERFORMING ARTS", {{"Visual and Performing Arts:", "VPA1"}}, max, cs);
    gap();
    addArea(doc, "2D) ATTITUDE AND VALUES",
            {{"1) Towards Teachers:", "AV1"},
             {"2) Towards Schoolmates:", "AV2"},
             {"3) Towards School Programs:", "AV3"},
             {"4) Towards Value System:", "AV4"}},
            max, cs);
    gap();
    auto name = [&](const QString& column) { return valueText(field(cs, column)); };
    // The activities differ from student to student, so their labels come from the row itself,
    // while the marks are still found by the fixed codes. Without a stored name the label is just
    // its number.
    addArea(doc, "3A) CO SCHOLASTIC ACTIVITIES",
            {{"1) " + name(coscholastic::kCSA1Name), "CSA1"}, {"2) " + name(coscholastic::kCSA2Name), "CSA2"}}, max,
            cs);
    gap();
    addArea(doc, "3B) HEALTH & PHYSICAL EDUCATION",
            {{"1) " + name(coscholastic::kHPE1Name), "HPE1"}, {"2) " + name(coscholastic::kHPE2Name), "HPE2"}}, max,
            cs);
}

void typeSignatures(docs::Document& doc, const SheetSources& s)
{
    printing::SignatureRow row;
    // The character "\r" puts the name, in brackets, on a line below the office. A missing name
    // leaves the brackets empty.
    row.texts = {"Class Teacher\r[" + valueText(s.details.value(cce::classdetails::kClassTeacher)) + "]",
                 "Exam I/C\r[" + s.school.ExamIncharge + "]", "Principal\r[" + s.school.Principal + "]"};
    row.widths = {200, 200, 200};
    row.fontSize = 9;
    row.centredOnPage = true;
    printing::addSignatureRow(doc, row);
}

} // namespace

// Types the complete sheet of one student of classes 6 to 8. The order of the calls matters, since
// the helpers pass the current bold, size and alignment on to one another. The first page ends
// with the scale notes and the second with the signatures.
void typeSheet(docs::Document& doc, const SheetSources& sources, const db::StudentRows& student)
{
    static const db::ClassRow none;
    auto rowOf = [&](StudentTable t) -> const db::ClassRow& {
        // A student with fewer rows than tables gets the empty row, whose cells print as blanks.
        // That row is static because the lambda returns a reference to it.
        return std::size_t(t) < student.rows.size() ? student.rows[std::size_t(t)] : none;
    };
    typeSchoolLinesAndBar(doc, sources, Sheet::Classes6to8);
    typeProfile(doc, rowOf(Profile), Sheet::Classes6to8);
    typeScholastic(doc, sources, rowOf(Marks), rowOf(GradeRow), Sheet::Classes6to8);
    typeResultAndSelfAwareness(doc, rowOf(GradeRow), rowOf(CoScholastic));
    typeCoScholasticPage(doc, sources, rowOf(CoScholastic), Sheet::Classes6to8);
    doc.enter(2);
    typeSignatures(doc, sources);
}

// Types the complete sheet of one student of classes 9 and 10. It differs from typeSheet in the
// result lines, which include the English ASL and the upscaled subjects, and in placing the scale
// notes after the co-scholastic areas.
void PrintTabulationSheet910(docs::Document& doc, const SheetSources& sources, const db::StudentRows& student)
{
    static const db::ClassRow none;
    auto rowOf = [&](StudentTable t) -> const db::ClassRow& {
        return std::size_t(t) < student.rows.size() ? student.rows[std::size_t(t)] : none;
    };
    const db::ClassRow& cs = rowOf(CoScholastic);
    auto v = [&](const db::ClassRow& row, const QString& column) { return valueText(field(row, column)); };

    // Typing starts without bold whatever was typed into the document before, because
    // typeSchoolLinesAndBar resets bold only at its end.
    doc.setBold(false);
    typeSchoolLinesAndBar(doc, sources, Sheet::Classes9and10);
    typeProfile(doc, rowOf(Profile), Sheet::Classes9and10);
    typeScholastic(doc, sources, rowOf(Marks), rowOf(GradeRow), Sheet::Classes9and10);

    // The result lines: CGPA and result worked out here, never the stored ones.
    const ScholasticResult result = scholasticResult(rowOf(GradeRow), sources.subjects);
    doc.setFontSize(9);
    doc.setBold(true);
    doc.setAlignment(docs::Align::Left);
    doc.type(QString(8, ' ') + "ASL in English Marks: " + v(rowOf(Profile), "BestASLMark") + QString(8, ' ') +
             "ASL in English Grade: " + v(rowOf(Profile), "BestASLGrade") + QString(9, ' ') +
             "CGPA: " + cce::decimalText(result.CGPA) + QString(43, ' ') + "Result: " + result.result + "\r");
    doc.setBold(false);
    doc.type(QString(8, ' ') + "*Up Scaled in " + v(cs, "Upscale") + " Subject(s)   " + v(cs, "UpSub1Name") +
             "   " + v(cs, "UpSub2Name") + "\r");
    // Explains the grades E1@ and E2@, which scholasticResult counts as failing like E1 and E2.
    doc.type(lowSummativeNote() + "\r\r");

    typeSelfAwareness(doc, cs, Sheet::Classes9and10);
    typeCoScholasticPage(doc, sources, cs, Sheet::Classes9and10);

    doc.type("\rTotal Grade Points [Co-Scholastic]: " + v(cs, coscholastic::kTotalCoScholasticPoints) + "\r\r");
    doc.setFontSize(7);
    doc.setAlignment(docs::Align::Left);
    doc.type(scholasticScaleNote() + "\r");
    doc.type(coScholasticScaleNote(Sheet::Classes9and10) + "\r\r\r\r");
    // Ends the small type of the notes, so that the document goes on at size 9 after them.
    doc.setFontSize(9);
    typeSignatures(doc, sources);
}

} // namespace tabulation
