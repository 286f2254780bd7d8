/*
 * Builds the Term-1 and Term-2 report cards as documents and prints them. The two public print
 * functions pass their builder to one shared routine, which reads the student's rows, stops if the
 * stored result no longer matches the marks, builds the card and hands it over. The builders type
 * from top to bottom, and alignment, bold and font size stay in force until set again. Each block
 * therefore depends on what the one before it left behind, so check the settings on both sides
 * before moving one.
 */
#include "senior_cards/report_cards.h"

#include "db/class_rows.h"
#include "printing/page_setup.h"
#include "printing/school_header.h"
#include "senior_cards/card_blocks.h"
#include "senior_results/result_preparation.h"
#include "ui/messages.h"

namespace senior {

namespace {

docs::Document cardDocument()
{
    printing::PageSetUp page = printing::a4Portrait();   // A4, margins of 50, Tahoma 12
    docs::Document doc = printing::newDocument(page);
    doc.setBold(false);
    doc.setAlignment(docs::Align::Left);
    return doc;
}

QString describe(const QString& card, const CardRows& rows)
{
    return card + " " + rows.profile.text(QStringLiteral("ClassNo")) + " " +
           rows.profile.text(QStringLiteral("StudentName"));
}

// Leaves the document centred, which the page mark typed after it on the Term-2 card relies on.
// The text in `after` carries any paragraph ends wanted behind the line; the Term-1 card passes
// none.
void typeSignature(docs::Document& doc, int blanks, const QString& after)
{
    doc.setAlignment(docs::Align::Center);
    doc.type(printing::signatureLine(blanks) + after);
}

// The term number picks the stored remark by column name, so term 2 reads Term2Remarks. Bold is
// off again on return, but the left alignment stays.
void typeOverall(docs::Document& doc, const CardRows& rows, int term)
{
    doc.setAlignment(docs::Align::Left);
    doc.setBold(true);
    doc.type(overallLine(rows.classLevel, term, rows.results.text(QStringLiteral("Term%1Remarks").arg(term)),
                         termTotals(rows, term)));
    doc.setBold(false);
}

using Build = SeniorCard (*)(const CardRows&);

QString staleResultMessage(const CardRows& rows)
{
    return "The result of " +
           db::describeStudent(rows.profile.text(QStringLiteral("StudentName")),
                               rows.profile.text(QStringLiteral("AdmNo"))) +
           " is not prepared from the marks as they are now. Click Prepare Result, then print the card.";
}

bool printCard(int classLevel, const CurrentRows& current, Build build, const QString& heading)
{
    // Declared outside the try block because the logo notice and the handover below still need it
    // once the rows are gone.
    SeniorCard card;
    // Handlers are tried from top to bottom, so std::exception has to stay last, and a handler for
    // a base class must not move above one for a class derived from it.
    try {
        const CardRows rows = readCardRows(classLevel, current);
        if (!resultIsCurrent(rows)) {
            ui::Messages::show(staleResultMessage(rows), QStringLiteral("Attention"));
            return false;
        }
        card = build(rows);
    } catch (const NoCurrentStudent& e) {
        ui::Messages::show(e.description(), QStringLiteral("Sorry"));
        return false;
    } catch (const db::RowsOutOfStep& e) {
        ui::Messages::show(e.description(), QStringLiteral("Attention"));
        return false;
    } catch (const db::Refusal& e) {
        ui::showRefusal(heading, e.description());
        return false;
    } catch (const db::Error& e) {
        ui::showErrorBox(heading, e.code(), e.description());
        return false;
    } catch (const std::exception& e) {
        // A plain std::exception carries no error code, so -1 is shown in its place.
        ui::showErrorBox(heading, -1, QString::fromLocal8Bit(e.what()));
        return false;
    }
    // The notice does not affect the outcome: the return value depends on the handover alone.
    if (card.logoMissing) ui::Messages::show(missingLogoMessage(), QStringLiteral("Information"));
    return card.doc.handOver(card.description).ok;
}

} // namespace

bool resultIsCurrent(const CardRows& rows)
{
    // The pass rules as the card read them with its rows, not read again.
    const OneSettingsReading reading(rows.settings);
    // `reading` is not passed on, but it has to be a named object declared before this call. An
    // unnamed temporary would be destroyed before the result is worked out.
    const PreparedResult now =
        workOutResult(rows.classLevel, [&](const QString& c) { return rows.marks.value(c); });
    return now.isStoredIn([&](const QString& c) { return rows.results.value(c); });
}

QString missingLogoMessage()
{
    return QStringLiteral("The school logo is missing from the Images folder; the report card is printed without it.");
}

SeniorCard term1ReportCard(const CardRows& rows)
{
    // The values follow the field order of SeniorCard: document, logo flag, description.
    // Reordering the fields there changes what these braces fill.
    SeniorCard card{cardDocument(), false, describe(QStringLiteral("Term-1 Report Card"), rows)};
    docs::Document& doc = card.doc;
    const int n = subjectRows(rows);

    card.logoMissing = !typeCardHeader(doc, rows.school);
    doc.enter();
    doc.setAlignment(docs::Align::Center);
    doc.setBold(true);
    doc.type("REPORT CARD FOR TERM-1 [" + rows.school.SessionY + "]\r\r");
    doc.setAlignment(docs::Align::Left);
    doc.setBold(false);
    doc.type(QStringLiteral("Student Name: "));
    doc.setBold(true);
    doc.type(rows.profile.text(QStringLiteral("StudentName")) + "\r\r");
    doc.setBold(false);

    typeProfileTable(doc, rows.profile, 1);
    doc.enter();

    // No later line of this function sets the size again, so 10 points is the last size it asks
    // for.
    doc.setFontSize(10);
    doc.setBold(true);
    doc.setAlignment(docs::Align::Center);
    doc.type(QStringLiteral("MARKS DETAILS OF TERM - 1\r\r"));
    doc.setBold(false);
    typeTerm1MarksTable(doc, rows, n, term1FirstTable());
    doc.enter();
    typeTerm1MarksTable(doc, rows, n, term1SecondTable());
    doc.enter();

    typeOverall(doc, rows, 1);
    if (miscSubjects(rows.profile) > 0) {
        typeMiscTable(doc, rows, 1);
        doc.enter(4);
    } else {
        // Without a miscellaneous table the gap above the signature is wider: 5 paragraphs for
        // class 12 and 6 for class 11, against 4 after the table.
        doc.enter(rows.classLevel == 12 ? 5 : 6);
    }
    // The signature line ends the page: no paragraph after it that a full card
    // would push onto a blank second page.
    typeSignature(doc, 81, {});
    return card;
}

SeniorCard term2ReportCard(const CardRows& rows)
{
    SeniorCard card{cardDocument(), false, describe(QStringLiteral("Term-2 Report Card"), rows)};
    docs::Document& doc = card.doc;
    const int n = subjectRows(rows);
    // Six tables use this gap. With 6 subject rows that makes 6 paragraphs over the card,
    // otherwise 12, so longer tables get less space between them.
    const int marksAfterTable = n == 6 ? 1 : 2;

    card.logoMissing =
        !typeCardHeader(doc, rows.school, "FINAL REPORT CARD [" + rows.school.SessionY + "]");
    doc.enter(2);
    doc.setAlignment(docs::Align::Left);
    doc.setBold(false);
    doc.setFontSize(12);
    doc.type(QStringLiteral("Student Name: "));
    doc.setBold(true);
    doc.type(rows.profile.text(QStringLiteral("StudentName")).toUpper() + "\r\r");
    doc.setBold(false);

    typeProfileTable(doc, rows.profile, 2);
    doc.enter(2);

    // The two loops read entries 0 to 5 without a bounds check, so the list must hold at least six
    // tables.
    const std::vector<Term2Table>& tables = term2AssessmentTables();
    for (int i = 0; i < 3; ++i) {
        typeTerm2MarksTable(doc, rows, n, tables[std::size_t(i)]);
        doc.enter(marksAfterTable);
    }
    // Typed before the break so that the mark lands on the first page.
    doc.type(QStringLiteral("[Page: 01/02]"));
    doc.pageBreak();
    // Repeats the student's particulars so that the second page can be matched to the first. The
    // name is as stored here, while page one shows it in capitals.
    doc.type("Student Name: " + rows.profile.text(QStringLiteral("StudentName")) + "     Class: " +
             rows.profile.text(QStringLiteral("ClassNo")) + "   Stream: " +
             rows.profile.text(QStringLiteral("ClassStream")) + "   Adm. No: " +
             rows.profile.text(QStringLiteral("AdmNo")) + "\r\r");
    for (int i = 3; i < 6; ++i) {
        typeTerm2MarksTable(doc, rows, n, tables[std::size_t(i)]);
        doc.enter(marksAfterTable);
    }

    // The final table depends on the class and comes from its own function, so it stays outside
    // the loop.
    typeTerm2MarksTable(doc, rows, n, term2FinalTable(rows.classLevel));
    doc.enter();
    typeOverall(doc, rows, 2);

    // The legend alone is set in 8 points; the size goes back to 10 straight after it.
    doc.setFontSize(8);
    doc.type(QStringLiteral("[F-TH = Failed in Theory] [F-PR = Failed in Practical or Project] [SAs<25% = Marks of "
                            "SA1+SA2 is less than 25%]\r\r"));
    doc.setFontSize(10);
    doc.setAlignment(docs::Align::Center);
    typeMiscTable(doc, rows, 2);
    doc.enter(3);
    // The page mark needs a paragraph of its own: one return ends the signature line, and the
    // second one for class 12 adds an empty line.
    typeSignature(doc, 55, rows.classLevel == 12 ? QStringLiteral("\r\r") : QStringLiteral("\r"));
    doc.type(QStringLiteral("[Page: 02/02]"));
    return card;
}

bool printTerm1ReportCard(int classLevel, const CurrentRows& current)
{
    return printCard(classLevel, current, &term1ReportCard, QStringLiteral("Print : Term-1 Report Card"));
}

bool printTerm2ReportCard(int classLevel, const CurrentRows& current)
{
    return printCard(classLevel, current, &term2ReportCard, QStringLiteral("Print : Term-2 Report Card"));
}

} // namespace senior
