/*
 * Types the raw marks and the marks out of 100 as two tables with one row per subject slot. Both
 * functions go the same way: typeMarksBar() types the title, a local array describes the columns,
 * headings and cells are filled from that array, and printing::addGradeTable() places the result.
 * Because one array drives both headings and cells, a column can be moved in one place without the
 * two falling out of step. examMaxima() supplies the numbers in the headings of the first table,
 * while the second has a fixed 100.
 */
#include "report_cards/marks_tables.h"

#include "cce/field_names.h"
#include "cce/rounding.h"
#include "printing/blocks.h"

namespace report_cards {

namespace {

void typeMarksBar(docs::Document& doc, const QString& title)
{
    doc.setBold(false);
    doc.setAlignment(docs::Align::Center);
    MakeSectionBar(doc, title, 0);
    TypeSpacerLine(doc);
}

} // namespace

ExamMaxima examMaxima(const QVariantMap& details)
{
    ExamMaxima maxima{};
    for (std::size_t e = 0; e < cce::kExams.size(); ++e) {
        bool ok = false;
        const double v = details.value(cce::classdetails::examMax(cce::kExams[e])).toDouble(&ok);
        // A missing setting, or text that is not a number, fails the conversion and counts as 0,
        // so the heading is still typed.
        maxima[e] = ok ? v : 0;
    }
    return maxima;
}

QString maximumHeading(const QString& name, double maximum)
{
    return name + QLatin1Char('[') + cce::decimalText(maximum) + QLatin1Char(']');
}

void PrintOriginalMarksTable(docs::Document& doc, ClassGroup group, const QVariantMap& details,
                             const db::ClassRow& original, const db::ClassRow& profile, const ExamMaxima& maxima)
{
    using cce::Exam;
    // The columns in the order of the year; the maxima are kept in exam order.
    const struct {
        Exam exam;
        const char* name;
        // The index into `maxima`, not the place in the table: SA-1 is the third mark column but
        // the fifth exam in cce::kExams, hence 4. A wrong index would put another exam's maximum
        // in the heading without any error.
        std::size_t maximum;
    } columns[] = {{Exam::FA1, "FA-1", 0}, {Exam::FA2, "FA-2", 1}, {Exam::SA1, "SA-1", 4},
                   {Exam::FA3, "FA-3", 2}, {Exam::FA4, "FA-4", 3}, {Exam::SA2, "SA-2", 5}};

    typeMarksBar(doc, QStringLiteral("ORIGINAL MARKS"));
    printing::GradeTable t;
    t.headings << QStringLiteral("Subject");
    for (const auto& c : columns) t.headings << maximumHeading(QString::fromLatin1(c.name), maxima[c.maximum]);
    // Without a usable count the table has its headings and no rows.
    const int subjects = totalSubjects(details).value_or(0);
    for (int k = 1; k <= subjects; ++k) {
        // Slot k links two sources: the subject's name comes from the class settings, the marks
        // from the student's row.
        QStringList row{cardText(details.value(cce::classdetails::subject(k)))};
        for (const auto& c : columns) row << cardText(original.value(cce::original::examMark(c.exam, k)));
        t.rows.push_back(row);
    }
    // One subject column and six exams make 7. `widths` needs an entry for each of them, and both
    // must change along with the `columns` array above.
    t.columns = 7;
    t.widths = {75, 65, 65, 65, 65, 65, 65};
    t.centredOnPage = true;
    t.leftColumns = {1};
    t.headingsBold = true;
    printing::addGradeTable(doc, t);

    TypeSpacerLine(doc);
    doc.setAlignment(docs::Align::Left);
    // Other class groups get no line here, and the cursor stays just below the spacer. The two
    // returns at the end of the text finish the line and leave an empty one.
    if (group == ClassGroup::NineTen)
        doc.type(QStringLiteral("Marks and Grade in Assessment of Speaking and Listening Skills in English (ASL): ") +
                 cardText(profile.value(QStringLiteral("BestASLMark"))) + QStringLiteral(" / ") +
                 cardText(profile.value(QStringLiteral("BestASLGrade"))) + QStringLiteral("\r\r"));
}

void PrintConvertedMarksTable(docs::Document& doc, const QVariantMap& details, const db::ClassRow& converted)
{
    using cce::Family;
    const struct {
        Family family;
        const char* name;
    } columns[] = {{Family::FA1, "FA-1"},        {Family::FA2, "FA-2"},        {Family::SA1, "SA-1"},
                   {Family::Term1, "Term-1"},    {Family::FA3, "FA-3"},        {Family::FA4, "FA-4"},
                   {Family::SA2, "SA-2"},        {Family::Term2, "Term-2"},    {Family::FATotal, "All FA"},
                   {Family::SATotal, "All SA"},  {Family::Overall, "Overall"}};

    typeMarksBar(doc, QStringLiteral("CONVERTED MARKS"));
    // Set after the bar so that it governs the table and not the title. It is not put back, so the
    // next block starts at this size.
    doc.setFontSize(9);
    doc.setBold(false);
    printing::GradeTable t;
    t.headings << QStringLiteral("Subjects");
    // The return splits the heading over two lines, such as "Term-1" above "[100]", which lets the
    // narrow columns hold it.
    for (const auto& c : columns) t.headings << QString::fromLatin1(c.name) + QStringLiteral("\r[100]");
    const int subjects = totalSubjects(details).value_or(0);
    for (int k = 1; k <= subjects; ++k) {
        QStringList row{cardText(details.value(cce::classdetails::subject(k)))};
        for (const auto& c : columns) row << cardText(converted.value(cce::converted::column(c.family, k)));
        t.rows.push_back(row);
    }
    // The subject column plus the 11 entries of `columns`. The widths follow the same order, with
    // the two term columns and Overall wider than the single assessments.
    t.columns = 12;
    t.widths = {55, 38, 38, 38, 45, 38, 38, 38, 43, 38, 38, 43};
    t.centredOnPage = true;
    t.leftColumns = {1};
    printing::addGradeTable(doc, t);
    TypeSpacerLine(doc);
}

} // namespace report_cards
