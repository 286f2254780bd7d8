/*
 * Builds the Term-1 report card from one student's rows and joins the cards of chosen students
 * into one document. The column list names what has to be read beforehand, small helpers turn
 * stored marks into cell texts, and the table writers put these texts into the document. The
 * writers type at the document's running cursor and leave it below their block, so the order of
 * the calls in PrintTerm1Card is the order on paper. Font and alignment belong to the document too
 * and carry over from block to block, which is why they are set again between the blocks.
 */
#include "secondary_cards/term1_card.h"

#include "cce/field_names.h"
#include "cce/grading.h"
#include "cce/rounding.h"
#include "coscholastic/coscholastic_items.h"
#include "printing/school_header.h"

#include <cmath>
#include <optional>

namespace secondary_cards {

using report_cards::cardField;
using report_cards::cardNumber;
using report_cards::cardText;
using report_cards::setWidths;
using report_cards::ClassGroup;
using report_cards::kSkyBlue;

namespace {

// The Term-1 captions of the co-scholastic items, by item code.
struct Term1Label {
    // Key of the item: it is turned into an index for the mark column, and for an empty label it
    // is also the start of the name column.
    const char* item;
    // Printed in the first column only; no lookup uses it.
    const char* code;
    const char* label;   // empty: the stored activity name
};
constexpr Term1Label kLifeSkillsUpTo8[] = {
    {"LS1", "2A-1", "Life Skills : Self Awareness"},          {"LS2", "2A-2", "Life Skills : Problem Solving"},
    {"LS3", "2A-3", "Life Skills : Decision Making"},         {"LS4", "2A-4", "Life Skills : Critical Thinking"},
    {"LS5", "2A-5", "Life Skills : Creative Thinking"},       {"LS6", "2A-6", "Life Skills : Interpersonal Relationship"},
    {"LS7", "2A-7", "Life Skills : Effective Communication"}, {"LS8", "2A-8", "Life Skills : Empathy"},
    {"LS9", "2A-9", "Life Skills : Managing Emotions"},       {"LS10", "2A-10", "Life Skills : Dealing with Stress"}};
// The same item codes as in the longer list, with other captions: LS1 is Self Awareness there and
// Thinking Skills here. The class group must therefore be known before a caption is chosen.
constexpr Term1Label kLifeSkillsNineTen[] = {{"LS1", "2A-1", "Life Skills : Thinking Skills"},
                                             {"LS2", "2A-2", "Life Skills : Social Skills"},
                                             {"LS3", "2A-3", "Life Skills : Emotional Skills"}};
// Appended to the life skills of either group, so these ten entries bring the totals to 10 + 10 =
// 20 and 3 + 10 = 13 rows. The last four are activities whose names differ by student and come
// from the co-scholastic row.
constexpr Term1Label kOtherAreas[] = {{"WE1", "2B", "Work Education"},
                                      {"VPA1", "2C", "Visual & Performing Arts"},
                                      {"AV1", "2D-1", "Attitude and Value : Towards Teachers"},
                                      {"AV2", "2D-2", "Attitude and Value : Towards Schoolmates"},
                                      {"AV3", "2D-3", "Attitude and Value : Towards School Programs"},
                                      {"AV4", "2D-4", "Attitude and Value : Towards Value System"},
                                      {"CSA1", "3A-1", ""},
                                      {"CSA2", "3A-2", ""},
                                      {"HPE1", "3B-1", ""},
                                      {"HPE2", "3B-2", ""}};

// Writes one row for each entry of term1CoRows, taking the mark by the entry's column name and the
// points and grade from coPoints. One maximum from the class details serves all the areas. A
// class-section without a group has no rows and gets neither the table nor the line ends after it.
void typeCoScholasticTable(docs::Document& doc, ClassGroup group, const QVariantMap& details, const db::ClassRow& co)
{
    const std::vector<Term1CoRow> rows = term1CoRows(group, co);
    if (rows.empty()) return;
    const QVariant maximum = details.value(cce::classdetails::kMaxMarkCoScholastic);
    docs::Table t = doc.addTable(int(rows.size()) + 1, 5, docs::TableFit::Window);
    t.setColumnWidths({50, 250, 70, 65, 50}).setStyle(docs::TableStyle::Grid).setRowsCentered();
    t.column(2).setAlignment(docs::Align::Left);
    t.row(1).shade(kSkyBlue).setBold(true);
    const QStringList headings = {"S. No.", "Co-Scholastic Areas",
                                  QStringLiteral("Marks [") + cardText(maximum) + QStringLiteral("]"), "Marks [05]",
                                  "Grade"};
    for (int c = 0; c < 5; ++c) doc.typeInCell(t, 1, c + 1, headings[c]);
    // Table rows count from 1 and row 1 holds the headings, so r is raised before use and the
    // first area lands in row 2.
    int r = 1;
    for (const Term1CoRow& row : rows) {
        ++r;
        const QVariant mark = co.value(row.markColumn);
        const CoPoints p = coPoints(mark, maximum);
        const QString cells[5] = {row.code, row.label, cardText(mark), p.points, p.grade};
        for (int c = 0; c < 5; ++c)
            if (!cells[c].isEmpty()) doc.typeInCell(t, r, c + 1, cells[c]);
    }
    doc.leaveTable(t);
    // The 13-row table is followed by more line ends than the 20-row one, which makes up for part
    // of the seven missing rows before the signatures.
    doc.enter(group == ClassGroup::UpTo8 ? 3 : 6);
}

// The percentage is printed as stored; it is not worked out from the two totals beside it.
void typeAttendance(docs::Document& doc, const db::ClassRow& profile)
{
    docs::Table t = doc.addTable(2, 4, docs::TableFit::Window);
    t.setColumnWidths({80, 110, 80, 80}).setStyle(docs::TableStyle::Grid).setRowsCentered();
    const QString cells[2][4] = {{"Attendance", "Total Attendance", "Total Meetings", "Percent"},
                                 {"Term-1", cardField(profile, "Term1TotalAttendance"), cardField(profile, "Term1TotalMeeting"),
                                  cardField(profile, "Term1Percent")}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) doc.typeInCell(t, r + 1, c + 1, cells[r][c]);
    t.row(1).shade(kSkyBlue).setBold(true);
    doc.leaveTable(t);
    doc.enter();
}

// Only the slots in use get a row, so row and slot numbers differ: with slots 2 and 5 in use, slot
// 2 goes to row 2 and slot 5 to row 3. With none in use, the empty line below the table is left
// out as well.
void typeMiscSubjects(docs::Document& doc, const QVariantMap& details, const db::ClassRow& co)
{
    const QList<int> inUse = report_cards::miscSlotsInUse(details);
    if (inUse.isEmpty()) return;
    doc.setAlignment(docs::Align::Center);
    const QVariant maximum = details.value(cce::classdetails::kMaxMarkMiscSubjects);
    docs::Table t = doc.addTable(int(inUse.size()) + 1, 4, docs::TableFit::Window);
    t.setStyle(docs::TableStyle::Grid).setColumnWidths({80, 90, 70, 50}).setRowsCentered();
    t.row(1).shade(kSkyBlue);
    const QStringList headings = {"Misc. Subjects", QStringLiteral("Marks [MM: ") + cardText(maximum) + "]",
                                  "Marks [100]", "Grade"};
    for (int c = 0; c < 4; ++c) doc.typeInCell(t, 1, c + 1, headings[c]);
    t.column(1).setAlignment(docs::Align::Left);
    t.row(1).setBold(true);
    int r = 1;
    for (int m : inUse) {
        ++r;
        // The slot number m picks the mark and the subject name, while r only picks the table row.
        // The column name must stay the same as the one listed in term1CardColumns.
        const QVariant mark = co.value(QStringLiteral("MiscSub%1T1").arg(m));
        const CoPoints p = miscPercent(mark, maximum);
        const QString cells[4] = {cardText(details.value(cce::classdetails::miscSubjectName(m))), cardText(mark),
                                  p.points, p.grade};
        for (int c = 0; c < 4; ++c)
            if (!cells[c].isEmpty()) doc.typeInCell(t, r, c + 1, cells[c]);
    }
    doc.leaveTable(t);
    doc.enter();
}

} // namespace

// Must be kept in step with the writers below: a column that a writer looks up in a student's row
// has to be listed here under the same table. The mark columns are named by the same cce and
// coscholastic functions on both sides.
report_cards::CardColumns term1CardColumns()
{
    report_cards::CardColumns c;
    c.tables[report_cards::Profile] = {"StudentName", "ClassSec",   "AdmNo",      "Roll",
                                       "Sex",         "House",      "DOB",        "Address",
                                       "MotherName",  "FatherName", "Term1TotalAttendance",
                                       "Term1TotalMeeting", "Term1Percent"};
    using cce::Exam;
    // Covers all subject slots, since the number of subjects of a class is not known here; the
    // marks table later prints only the first ones.
    for (int k = 1; k <= cce::kSubjectSlots; ++k) {
        for (Exam e : {Exam::FA1, Exam::FA2, Exam::SA1}) {
            c.tables[report_cards::Original] << cce::original::examMark(e, k);
            c.tables[report_cards::Converted] << cce::converted::examMark(e, k);
            // The grades use the column names of the converted marks. Only the table tells a grade
            // from a mark, so the two must not be merged into one row.
            c.tables[report_cards::Grades] << cce::converted::examMark(e, k);
        }
        c.tables[report_cards::Converted] << cce::converted::column(cce::Family::Term1, k);
        c.tables[report_cards::Grades] << cce::converted::column(cce::Family::Term1, k);
    }
    QStringList& co = c.tables[report_cards::CoScholastic];
    // The items of both class groups are listed, as the group is not known here either;
    // term1CoRows makes the choice when the card is written.
    for (int i = 0; i < coscholastic::kItemCount; ++i) co << coscholastic::termMarkColumn(i, 1);
    co << coscholastic::kCSA1Name << coscholastic::kCSA2Name << coscholastic::kHPE1Name << coscholastic::kHPE2Name;
    for (int m = 1; m <= cce::kMiscSubjects; ++m) co << QStringLiteral("MiscSub%1T1").arg(m);
    return c;
}

// The subject column is the wide one: 33 + 63 + 12 × 33 = 492 points for the fourteen columns. The
// other settings keep the defaults of the struct.
Term1TableStyle cardTableStyle()
{
    Term1TableStyle s;
    s.widths = {33, 63};
    for (int c = 3; c <= 14; ++c) s.widths << 33;
    return s;
}

// Halves without rounding, so 75 gives "37.5". The empty text for a missing mark makes the marks
// table leave the cell untouched.
QString halfMark(const QVariant& term1)
{
    const std::optional<double> m = cardNumber(term1);
    return m ? cce::decimalText(*m / 2) : QString();
}

// A mark of 17 out of 20 gives 4.25 and prints as 4.2, while 7.5 out of 10 gives 3.75 and prints
// as 3.8: a half goes to the even digit.
CoPoints coPoints(const QVariant& mark, const QVariant& maximum)
{
    const std::optional<double> m = cardNumber(mark);
    const std::optional<double> max = cardNumber(maximum);
    // The zero test has to come before the division below. The empty result leaves both cells of
    // the row blank.
    if (!m || !max || *max == 0) return {};
    const double points = cce::roundHalfEven(*m / *max * 5, 1);
    // The grade is taken from the rounded points, so it agrees with the figure printed next to it.
    return {cce::decimalText(points), cce::CoGrade(points)};
}

// Works like coPoints on a scale of 100, but grades with the scale of the scholastic marks,
// gradeOf, instead of CoGrade. The points member holds the percentage here: 33 out of 40 gives
// 82.5.
CoPoints miscPercent(const QVariant& mark, const QVariant& maximum)
{
    const std::optional<double> m = cardNumber(mark);
    const std::optional<double> max = cardNumber(maximum);
    if (!m || !max || *max == 0) return {};
    const double percent = cce::roundHalfEven(*m / *max * 100, 1);
    return {cce::decimalText(percent), cce::gradeOf(percent)};
}

std::vector<Term1CoRow> term1CoRows(ClassGroup group, const db::ClassRow& co)
{
    std::vector<Term1CoRow> rows;
    if (group == ClassGroup::None) return rows;
    const auto add = [&](const Term1Label& l) {
        const QString item = QString::fromLatin1(l.item);
        // An empty label starts with the terminating zero, so the test fails and the name is read
        // from the student's row: CSA1 leads to the column CSA1Name.
        const QString label = *l.label ? QString::fromUtf8(l.label) : cardField(co, item + QStringLiteral("Name"));
        rows.push_back({QString::fromLatin1(l.code), label, coscholastic::termMarkColumn(coscholastic::itemIndex(item), 1)});
    };
    if (group == ClassGroup::UpTo8)
        for (const Term1Label& l : kLifeSkillsUpTo8) add(l);
    else
        for (const Term1Label& l : kLifeSkillsNineTen) add(l);
    // Added after the life skills, so that the printed codes run on from 2A to 3B.
    for (const Term1Label& l : kOtherAreas) add(l);
    return rows;
}

// Reads the same subject slot from three parallel rows: the original mark, the converted mark and
// the grade. style.widths must hold a width for each of the fourteen columns. With 0 subjects only
// the heading row is written.
void typeTerm1MarksTable(docs::Document& doc, const Term1TableStyle& style, const QVariantMap& details,
                         const db::StudentRows& student, int subjects)
{
    using cce::Exam;
    const db::ClassRow& original = student.rows[report_cards::Original];
    const db::ClassRow& converted = student.rows[report_cards::Converted];
    const db::ClassRow& grades = student.rows[report_cards::Grades];
    // A size set here stays in force after the table; the caller sets its own again where it
    // matters.
    if (style.fontSize > 0) doc.setFontSize(style.fontSize);
    docs::Table t = doc.addTable(subjects + 1, 14);
    t.setStyle(docs::TableStyle::Grid);
    setWidths(t, style.widths);
    t.setRowsCentered();
    t.row(1).setHeight(style.headerHeight).setTextUpward().shade(kSkyBlue).setBold(true);

    // Heading of each column: first line, second line.
    const auto max = [&](Exam e) { return cardText(details.value(cce::classdetails::examMax(e))); };
    const QString headings[14][2] = {{"S. No.", ""},
                                     {"Subjects", ""},
                                     {"FA-1", "[MM: " + max(Exam::FA1) + "]"},
                                     {"FA-1", "[MM: 100]"},
                                     {"FA-1", " [Grade]"},
                                     {"FA-2", " [MM: " + max(Exam::FA2) + "]"},
                                     {"FA-2", " [MM: 100]"},
                                     {"FA-2", " [Grade]"},
                                     {"SA-1", " [MM: " + max(Exam::SA1) + "]"},
                                     {"SA-1", " [MM: 100]"},
                                     {"SA-1", " [Grade]"},
                                     {"Term-1", " [MM: 50]"},
                                     {"Term-1", " [MM: 100]"},
                                     {"Term-1", " [Grade]"}};
    for (int c = 0; c < 14; ++c) {
        QString text = headings[c][0];
        QString second = headings[c][1];
        // Indices 11 to 13 are the Term-1 columns. Without the label " [MM: 50]" becomes " [50]",
        // and " [Grade]" stays as it is because it holds nothing to replace.
        if (c >= 11 && !style.term1MaxLabels) second.replace(QStringLiteral("MM: "), QString());
        // The first two headings have no second line. Some second lines begin with a space, so the
        // one-line form trims them first and gets exactly one space, as in "FA-1 [Grade]".
        if (c >= 2) text += style.twoLineHeadings ? QStringLiteral("\r") + second : QStringLiteral(" ") + second.trimmed();
        doc.typeInCell(t, 1, c + 1, text);
    }
    for (int k = 1; k <= subjects; ++k) {
        const QString term1 = cce::converted::column(cce::Family::Term1, k);
        QStringList cells = {QString::number(k), cardText(details.value(cce::classdetails::subject(k)))};
        // Adds three cells per exam in the order of the headings: 2 + 3 × 3 = 11 so far, and the
        // three Term-1 cells complete the fourteen that the loop below indexes.
        for (Exam e : {Exam::FA1, Exam::FA2, Exam::SA1})
            cells << cardField(original, cce::original::examMark(e, k)) << cardField(converted, cce::converted::examMark(e, k))
                  << cardField(grades, cce::converted::examMark(e, k));
        cells << halfMark(converted.value(term1)) << cardField(converted, term1) << cardField(grades, term1);
        for (int c = 0; c < 14; ++c)
            if (!cells[c].isEmpty()) doc.typeInCell(t, k + 1, c + 1, cells[c]);
        // Typing has left the cursor in another cell, so it is moved back to the subject name
        // before the alignment is set; the other cells of the row are not meant to change.
        doc.moveToCell(t, k + 1, 2);
        doc.setAlignment(docs::Align::Left);
    }
    doc.leaveTable(t);
}

// Each text is the name in brackets with the role on the line below; an empty name still prints
// the brackets. The class teacher comes from the class details, the other two names from the
// school's particulars.
void typeSignatureRow(docs::Document& doc, const report_cards::ClassCards& cards, double fontSize)
{
    const auto signature = [](const QString& name, const char* role) {
        return QStringLiteral("[") + name + QStringLiteral("]\r") + QString::fromLatin1(role);
    };
    printing::addSignatureRow(
        doc, {.texts = {signature(cardText(cards.details.value(cce::classdetails::kClassTeacher)), "Class Teacher"),
                        signature(cards.school.ExamIncharge, "Exam In-Charge"),
                        signature(cards.school.Principal, "Principal")},
              .widths = {160, 160, 160},
              .fontSize = fontSize});
}

// A logo that cannot be inserted does not stop the card: the result is kept and returned after all
// blocks are written.
bool PrintTerm1Card(docs::Document& doc, const report_cards::ClassCards& cards, const db::StudentRows& student)
{
    const db::ClassRow& profile = student.rows[report_cards::Profile];
    const db::ClassRow& co = student.rows[report_cards::CoScholastic];

    // In a whole-class document the previous card has left its own font and alignment behind, so
    // each card begins by setting them all.
    doc.setFontName(QStringLiteral("Tahoma"));
    doc.setFontSize(12);
    doc.setBold(false);
    doc.setAlignment(docs::Align::Center);
    const bool pictures = report_cards::typeTitleBlock(
        doc, cards.school,
        {.nameSize = 12, .sizeAfterName = 9, .contactLines = false, .affiliation = false, .spacerAfter = false});

    // The title stands in the paragraph right below the title table.

    doc.setFontSize(9);
    doc.setBold(true);
    // The first \r ends the title's paragraph, the second leaves an empty line above the
    // particulars.
    doc.type(QStringLiteral("PROGRESS REPORT : TERM-1 [") + cards.school.SessionY + QStringLiteral("]\r\r"));
    doc.setBold(false);
    doc.setAlignment(docs::Align::Left);
    report_cards::PrintProfileTable(doc, profile);

    // The scholastic marks, one empty line above and below.
    doc.setBold(false);
    doc.setFontSize(9);
    doc.enter();
    doc.setAlignment(docs::Align::Center);
    // When the number of subjects cannot be told, 0 is used and the table shrinks to its headings.
    typeTerm1MarksTable(doc, cardTableStyle(), cards.details, student,
                        report_cards::totalSubjects(cards.details).value_or(0));
    // The marks table last set left alignment for a subject name, so centring is restored for what
    // follows.
    doc.setAlignment(docs::Align::Center);
    doc.enter();

    typeAttendance(doc, profile);
    typeMiscSubjects(doc, cards.details, co);
    typeCoScholasticTable(doc, cards.group, cards.details, co);

    doc.setAlignment(docs::Align::Center);
    typeSignatureRow(doc, cards, 9);
    doc.setAlignment(docs::Align::Center);
    doc.setFontSize(9);
    doc.enter();
    report_cards::typeGradeLegends(doc, 7);
    return pictures;
}

printing::WholeClassRun term1CardRun(const QString& classSec)
{
    return {.page = report_cards::cardPage(12), .perPage = 1, .breakAfterLast = true,
            .description = QStringLiteral("Term-1 Report Cards ") + classSec};
}

// The callback's i is a position in `which`, not a student: with which = {4, 0}, student 4 is
// written first and student 0 second. An index outside cards.students throws through at().
docs::Document term1CardsDocument(const report_cards::ClassCards& cards, const std::vector<int>& which,
                                  bool* picturesMissing)
{
    // Set by any card that lacks a logo and never cleared, so it speaks for the whole run. It is
    // handed out only after the document has been built.
    bool missing = false;
    docs::Document doc = printing::wholeClassDocument(
        int(which.size()),
        [&](docs::Document& d, int i) {
            if (!PrintTerm1Card(d, cards, cards.students.at(std::size_t(which[std::size_t(i)])))) missing = true;
        },
        term1CardRun(cards.classSec));
    if (picturesMissing) *picturesMissing = missing;
    return doc;
}

} // namespace secondary_cards
