/*
 * Types the blocks of the report cards into a document and works out the totals and the closing
 * line. The values come from a CardRows that is already filled. The marks tables are driven by
 * data: a Term1Group or Term2Table names the maximum's exam, the row to read and the field
 * patterns, and the typing function resolves those patterns slot by slot. The caller passes the
 * number of subject rows, which subjectRows works out, and hands the result of termTotals to
 * overallLine. Cells are filled by their unmerged numbers, so merging comes last in a table.
 */
#include "senior_cards/card_blocks.h"

#include "cce/rounding.h"
#include "db/installation.h"
#include "printing/school_header.h"
#include "senior_shell/result_rules.h"

#include <algorithm>
#include <cmath>

namespace senior {

namespace {

// Fills the slot number into a field pattern: "FA1TH_Sub%1" with slot 3 becomes "FA1TH_Sub3".
QString slot(const QString& pattern, int s) { return pattern.arg(s); }

QString subjectName(int s) { return QStringLiteral("SubName_Sub%1").arg(s); }

// Picks the row the marks come from. Subject names do not go through here: they are read from the
// raw-marks row even when the marks are the results row's.
const CardRow& source(const CardRows& card, bool fromResults) { return fromResults ? card.results : card.marks; }

// The total maximum of slot s for an exam, as the card prints it; an empty
// cell for a slot without a subject name.
QString maxText(const CardRows& card, const QString& exam, int s)
{
    // Only a null name blanks the cell. A stored name that matches no subject still prints its
    // maximum, which is then 0.
    const QVariant name = card.marks.value(subjectName(s));
    if (name.isNull()) return {};
    return cce::decimalText(card.maxMarks(s, exam, QStringLiteral("TT")));
}

void setWidths(const docs::Table& t, const QList<double>& widths)
{
    // The list counts from 0 and the table's columns from 1.
    for (int c = 0; c < widths.size(); ++c) t.setColumnWidth(c + 1, widths[c]);
}

void typeTableHeading(docs::Document& doc, const QString& heading)
{
    // The 10 point size and the centring stay in force after the heading, and only bold is
    // switched off. A block that wants other alignment must set it before adding its table, as the
    // profile table does.
    doc.setFontSize(10);
    doc.setBold(true);
    doc.setAlignment(docs::Align::Center);
    doc.type(heading + QStringLiteral("\r\r"));
    doc.setBold(false);
}

} // namespace

int subjectRows(const CardRows& rows)
{
    // The marker is looked for in the profile row, not in the marks row that supplies the printed
    // names. A null value converts to an empty text, so it gives 6.
    return rows.profile.value(QStringLiteral("Subject6")).toString() == QStringLiteral("***") ? 5 : 6;
}

bool typeCardHeader(docs::Document& doc, const printing::SchoolParticulars& school, const QString& titleInCell)
{
    const docs::Table t = doc.addTable(1, 3, docs::TableFit::Window);
    t.setColumnWidths({120, 300, 120}).setRowsCentered();
    doc.moveToCell(t, 1, 1);
    // The result is only kept here and returned at the end, so a card without its logo file still
    // gets the complete header.
    const bool logo = doc.insertPicture(db::Installation::imagePath(QStringLiteral("School Logo.jpg")));
    doc.moveToCell(t, 1, 2);
    printing::typeSchoolHeader(doc, school,
                               {.nameInCapitals = false, .nameBold = true, .nameSize = 14, .addressSize = 12,
                                .blankLineAfter = true, .addressBold = false});
    // The cursor is still in cell (1, 2) below the address lines, so the title must be typed
    // before the table is left.
    if (!titleInCell.isEmpty()) {
        doc.setBold(true);
        doc.type(titleInCell);
        doc.setBold(false);
    }
    doc.leaveTable(t);
    return logo;
}

void typeProfileTable(docs::Document& doc, const CardRow& profile, int term)
{
    typeTableHeading(doc, QStringLiteral("STUDENT PROFILE"));
    doc.setAlignment(docs::Align::Left);
    const docs::Table t = doc.addTable(9, 5, docs::TableFit::Window);
    // The 20 point third column is a gap between the two halves; nothing is typed in it.
    t.setColumnWidths({100, 170, 20, 80, 130}).setRowsCentered();
    struct Line {
        const char* leftLabel;
        const char* leftField;
        const char* rightLabel;
        const char* rightField;   // nullptr: the attendance
    };
    // The order here is the order of the printed rows. The array size and the table's 9 rows, as
    // well as both loops, must change together with it.
    static const Line lines[9] = {
        {"Class:", "ClassNo", "Stream:", "ClassStream"},
        {"Class Name:", "ClassName", "Roll No:", "RollNo"},
        {"Mother's Name:", "MotherName", "Adm. No:", "AdmNo"},
        {"Father's Name:", "FatherName", "Gender:", "Gender"},
        {"Community:", "Community", "Date of Birth:", "DOB"},
        {"House:", "House", "CBSE Reg. No:", "CBSERegNo"},
        {"Religion:", "Religion", "AADHAR:", "AADHAR"},
        {"Mobile:", "Mobile", "Email:", "Email"},
        {"Address:", "Address", "Attendance:", nullptr},
    };
    for (int r = 0; r < 9; ++r) {
        doc.typeInCell(t, r + 1, 1, QString::fromLatin1(lines[r].leftLabel));
        doc.typeInCell(t, r + 1, 4, QString::fromLatin1(lines[r].rightLabel));
    }
    // Makes the attendance fields of the term: term 2 reads "Term2Attendance", "Term2Meetings" and
    // "Term2AttendancePercent". The percentage is printed as stored and not worked out from the
    // other two.
    const QString prefix = QStringLiteral("Term%1").arg(term);
    for (int r = 0; r < 9; ++r) {
        doc.typeInCell(t, r + 1, 2, profile.text(QString::fromLatin1(lines[r].leftField)));
        const QString right =
            lines[r].rightField
                ? profile.text(QString::fromLatin1(lines[r].rightField))
                : profile.text(prefix + "Attendance") + " / " + profile.text(prefix + "Meetings") + " = " +
                      profile.text(prefix + "AttendancePercent") + "%";
        doc.typeInCell(t, r + 1, 5, right);
    }
    doc.leaveTable(t);
}

// ---- Term-1 marks tables ----------------------------------------------------------

std::vector<Term1Group> term1FirstTable()
{
    // The order of the fields matters: the first prints under "Theory Marks", the second under
    // "Prac / Proj", the third under "Total Marks".
    return {{"FA-1", "FA1", false, {"FA1TH_Sub%1", "FA1PR_Sub%1", "FA1TT_Sub%1"}},
            {"FA-2", "FA2", false, {"FA2TH_Sub%1", "FA2PR_Sub%1", "FA2TT_Sub%1"}}};
}

std::vector<Term1Group> term1SecondTable()
{
    // TERM-1 reads the results row, whose field names have no underscore before "Sub". Its fourth
    // field is what gives this group a "Remarks" column.
    return {{"SA-1", "SA1", false, {"SA1TH_Sub%1", "SA1PR_Sub%1", "SA1TT_Sub%1"}},
            {"TERM-1", "Term1", true, {"Term1THSub%1", "Term1PRSub%1", "Term1TTSub%1", "Term1ResultSub%1"}}};
}

void typeTerm1MarksTable(docs::Document& doc, const CardRows& card, int rows, const std::vector<Term1Group>& groups)
{
    // Headings and widths are matched to a group's fields by position, so both lists must keep the
    // same order as the field patterns.
    static const QStringList headings{"Theory Marks", "Prac / Proj", "Total Marks", "Remarks"};
    static const QList<double> fieldWidths{45, 43, 43, 80};
    // One width per column: the subject, then for each group its maximum and its fields. FA-1 with
    // FA-2 gives 1 + 4 + 4 = 9 columns, and SA-1 with TERM-1 gives 1 + 4 + 5 = 10. The size of
    // this list sets the table's column count.
    QList<double> widths{100};
    for (const Term1Group& g : groups) {
        widths << 43;
        for (int f = 0; f < g.fields.size(); ++f) widths << fieldWidths.value(f, 43);
    }
    const docs::Table t = doc.addTable(rows + 2, int(widths.size()), docs::TableFit::Window);
    setWidths(t, widths);
    t.setStyle(docs::TableStyle::Grid).setRowsCentered();

    // A group's heading goes in its first column, the one of its maximum. With three fields in the
    // first group the headings fall in columns 2 and 6.
    int column = 2;
    for (const Term1Group& g : groups) {
        doc.typeInCell(t, 1, column, g.heading);
        column += 1 + int(g.fields.size());
    }
    doc.typeInCell(t, 2, 1, QStringLiteral("Subjects"));
    column = 2;
    for (const Term1Group& g : groups) {
        doc.typeInCell(t, 2, column++, QStringLiteral("Max. Marks"));
        for (int f = 0; f < g.fields.size(); ++f) doc.typeInCell(t, 2, column++, headings.value(f));
    }
    // Slots count from 1 and two heading rows stand above them, so slot 1 is typed in row 3.
    for (int s = 1; s <= rows; ++s) {
        const int r = s + 2;
        doc.typeInCell(t, r, 1, card.marks.text(subjectName(s)));
        column = 2;
        for (const Term1Group& g : groups) {
            doc.typeInCell(t, r, column++, maxText(card, g.maxExam, s));
            const CardRow& row = source(card, g.fromResults);
            for (const QString& f : g.fields) doc.typeInCell(t, r, column++, row.text(slot(f, s)));
        }
    }
    t.column(1).setAlignment(docs::Align::Left);
    t.merge(1, 1, 2, 1);
    // Once a group's heading cells are merged they count as one cell in row 1, so the next group
    // starts just one further on. With three fields each, the first merge takes cells 2 to 5 and
    // the second 3 to 6, which were columns 6 to 9 before. The merges must therefore run from left
    // to right.
    column = 2;
    for (const Term1Group& g : groups) {
        t.merge(1, column, 1, column + int(g.fields.size()));
        ++column;
    }
    doc.leaveTable(t);
}

// ---- Term-2 marks tables ----------------------------------------------------------

const std::vector<Term2Table>& term2AssessmentTables()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Headings and exams are paired by index, and the exam code also starts the field names: "SA1"
    // gives "SA1TH_Sub%1".
    static const std::vector<Term2Table> tables = [] {
        std::vector<Term2Table> out;
        const QStringList headings{"FORMATIVE ASSESSMENT - 1", "FORMATIVE ASSESSMENT - 2", "SUMMATIVE ASSESSMENT - 1",
                                   "FORMATIVE ASSESSMENT - 3", "FORMATIVE ASSESSMENT - 4", "SUMMATIVE ASSESSMENT - 2"};
        const QStringList exams{"FA1", "FA2", "SA1", "FA3", "FA4", "SA2"};
        for (int i = 0; i < 6; ++i)
            out.push_back({headings[i], exams[i], false,
                           {exams[i] + "TH_Sub%1", exams[i] + "PR_Sub%1", exams[i] + "TT_Sub%1"}});
        return out;
    }();
    return tables;
}

Term2Table term2FinalTable(int classLevel)
{
    // Only class 12 gets the "OVERALL PERFORMANCE" heading; the fields are the same for both
    // classes. The fourth one adds the "Remarks" column.
    return {classLevel == 12 ? "OVERALL PERFORMANCE [ALL FAs + SAs]" : "FINAL RESULT [ALL FAs + SAs]",
            "Term2",
            true,
            {"Term2THSub%1", "Term2PRSub%1", "Term2TTSub%1", "Term2ResultSub%1"}};
}

void typeTerm2MarksTable(docs::Document& doc, const CardRows& card, int rows, const Term2Table& table)
{
    static const QStringList headings{"Theory", "Prac/Proj", "Total", "Remarks"};
    static const QList<double> fieldWidths{60, 60, 60, 130};
    typeTableHeading(doc, table.heading);
    // The number of fields decides the layout: three give 5 columns of 340 points in all, four
    // give 6 columns of 470.
    const int fields = int(table.fields.size());
    QList<double> widths{100, 60};
    for (int f = 0; f < fields; ++f) widths << fieldWidths.value(f, 60);
    const docs::Table t = doc.addTable(rows + 2, 2 + fields, docs::TableFit::Window);
    setWidths(t, widths);
    t.setStyle(docs::TableStyle::Grid).setRowsCentered();

    doc.typeInCell(t, 1, 3, QStringLiteral("Marks Obtained"));
    doc.typeInCell(t, 2, 1, QStringLiteral("Subjects"));
    doc.typeInCell(t, 2, 2, QStringLiteral("Max. Marks"));
    for (int f = 0; f < fields; ++f) doc.typeInCell(t, 2, 3 + f, headings.value(f));
    const CardRow& row = source(card, table.fromResults);
    for (int s = 1; s <= rows; ++s) {
        const int r = s + 2;
        doc.typeInCell(t, r, 1, card.marks.text(subjectName(s)));
        doc.typeInCell(t, r, 2, maxText(card, table.maxExam, s));
        for (int f = 0; f < fields; ++f) doc.typeInCell(t, r, 3 + f, row.text(slot(table.fields[f], s)));
    }
    t.column(1).setAlignment(docs::Align::Left);
    // The first two merges run downwards and leave the cell numbers of row 1 as they were, so
    // "Marks Obtained" can still be merged from cell 3, up to cell 6 when there are four fields.
    t.merge(1, 1, 2, 1);
    t.merge(1, 2, 2, 2);
    t.merge(1, 3, 1, 2 + fields);
    doc.leaveTable(t);
}

// ---- Closing blocks -------------------------------------------------------------

int miscSubjects(const CardRow& profile)
{
    // The count is limited while it is still a double, so a huge stored number cannot overflow the
    // conversion to int. A stored 7 gives 3 and -1 gives 0.
    const double count = cce::roundHalfEven(profile.number(QStringLiteral("TotalMiscSubjects")), 0);
    return int(std::clamp(count, 0.0, 3.0));
}

void typeMiscTable(docs::Document& doc, const CardRows& card, int term)
{
    const int m = miscSubjects(card.profile);
    // Without misc subjects nothing is typed, not even the heading.
    if (m <= 0) return;
    doc.setBold(true);
    doc.setAlignment(docs::Align::Center);
    doc.type(term == 1 ? QStringLiteral("MARKS DETAILS OF MISC SUBJECTS\r\r") : QStringLiteral("MISC. SUBJECTS MARKS\r\r"));
    doc.setBold(false);

    const docs::Table t = doc.addTable(2, m + 1, docs::TableFit::Window);
    QList<double> widths{term == 1 ? 100.0 : 125.0};
    for (int k = 1; k <= m; ++k) widths << (term == 1 ? 75.0 : 90.0);
    setWidths(t, widths);
    t.setStyle(docs::TableStyle::Grid).setRowsCentered();

    // One maximum serves both terms: a stored 50 prints "Marks [MM = 50]" on the Term-1 card and
    // "Marks [MM = 50 + 50]" on the final card.
    const QString max = cardText(card.miscMaxMarks);
    doc.typeInCell(t, 1, 1, QStringLiteral("Subjects"));
    doc.typeInCell(t, 2, 1,
                   term == 1 ? "Marks [MM = " + max + "]" : "Marks [MM = " + max + " + " + max + "]");
    // Subject k stands in column k + 1 and reads fields such as "MiscSub2T1". On the final card a
    // cell reads like "40 + 42 = 82", where the total is the stored one and is not added up here.
    for (int k = 1; k <= m; ++k) {
        const QString sub = QStringLiteral("MiscSub%1").arg(k);
        doc.typeInCell(t, 1, k + 1, card.profile.text(QStringLiteral("MiscSubName%1").arg(k)));
        doc.typeInCell(t, 2, k + 1,
                       term == 1 ? card.profile.text(sub + "T1")
                                 : card.profile.text(sub + "T1") + " + " + card.profile.text(sub + "T2") + " = " +
                                       card.profile.text(sub + "Total"));
    }
    doc.leaveTable(t);
}

TermTotals termTotals(const CardRows& card, int term)
{
    TermTotals totals;
    const QString exam = QStringLiteral("Term%1").arg(term);
    // The sixth subject stays out of the totals even when the card prints a row for it. Five
    // maxima of 100 make a maxTotal of 500.
    for (int s = 1; s <= 5; ++s) {
        totals.maxTotal += card.maxMarks(s, exam, QStringLiteral("TT"));
        totals.obtained += card.results.number(QStringLiteral("Term%1TTSub%2").arg(term).arg(s));
    }
    return totals;
}

QString overallLine(int classLevel, int term, const QString& remarks, const TermTotals& totals)
{
    // Any class other than 12 takes the wording of ResultLine, which is given the maximum before
    // the marks obtained.
    if (classLevel != 12)
        return "Overall Result: " + ResultLine(remarks, totals.maxTotal, totals.obtained) + "\r\r";
    QString line = "Overall Remarks: " + remarks;
    // Without a maximum the Term-1 card still shows the totals, its
    // percentage staying 0; the final card shows the remark alone.
    if (totals.maxTotal != 0 || term == 1) {
        // The inner test avoids dividing by zero on a Term-1 card without maxima. Otherwise the
        // percentage is rounded to two places: 355 of 450 is 78.888..., which becomes 78.89.
        const double pct =
            totals.maxTotal == 0 ? 0.0 : cce::roundHalfEven(totals.obtained / totals.maxTotal * 100.0, 2);
        line += "  [" + cce::decimalText(totals.obtained) + " / " + cce::decimalText(totals.maxTotal) + " = " +
                cce::decimalText(pct) + "%]";
    }
    return line + "\r\r\r";
}

} // namespace senior
