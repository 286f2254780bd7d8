/*
 * Builds the primary grade slips: a filled one with a student's grades of one assessment, and a
 * blank class list to be completed by hand. slipBlocks() joins fixed wordings to the catalogue's
 * columns once, and WriteGradeSlip() then walks those blocks in order, looking each column up in
 * the chosen assessment's row. Blocks for the left cell have to come before those for the right
 * one, because the writer crosses over once and does not go back. The run functions describe the
 * pages and breaks under which the written slips are printed.
 */
#include "primary_cards/grade_slip.h"

#include "primary_entry/indicator_catalogue.h"
#include "printing/page_setup.h"
#include "printing/school_header.h"
#include "report_cards/card_blocks.h"

namespace primary_cards {

namespace {

// The slip's own wording of an area's groups and indicators, in the
// catalogue's order; the columns come from the catalogue.
struct Wording {
    const char* number;
    const char* group;
    const char* indicator;
};

// Pairs wording and catalogue indicator purely by position: the first wording gets the first
// indicator's column, and so on. Reordering either list alone would print grades beside the wrong
// indicator.
SlipBlock block(const char* title, primary::Area area, std::initializer_list<Wording> words, bool right, int marks)
{
    const std::vector<primary::Indicator>& indicators = primary::indicators(area);
    // Q_ASSERT is compiled out when assertions are off, so a wording added or dropped here needs
    // the same change in the catalogue.
    Q_ASSERT(indicators.size() == words.size());
    SlipBlock b{QString::fromLatin1(title), {}, right, marks};
    std::size_t i = 0;
    for (const Wording& w : words)
        b.rows.push_back({QString::fromLatin1(w.number), QString::fromLatin1(w.group), QString::fromLatin1(w.indicator),
                          indicators[i++].column});
    return b;
}

// Thirteen rows shared by English and Hindi, so both areas need thirteen catalogue indicators in
// this same order. A change here alters both tables.
const std::initializer_list<Wording> kLanguage = {
    {"1.", "Reading Skills", "Pronunciation"},  {"", "", "Fluency"},       {"", "", "Comprehension"},
    {"2.", "Writing Skills", "Creative Writing"}, {"", "", "Handwriting"}, {"", "", "Grammar"},
    {"", "", "Spelling"},                       {"", "", "Vocabulary"},    {"3.", "Speaking Skills", "Conversation"},
    {"", "", "Recitation"},                     {"4.", "Listening Skills", "Comprehension"},
    {"5.", "Extra Reading", "--"},              {"6.", "Activity/Project", "--"}};

QString text(const db::ClassRow& row, const char* column)
{
    return report_cards::cardText(row.value(QString::fromLatin1(column)));
}

} // namespace

// The last argument of each block is what keeps the two cells level. A table takes its rows plus a
// heading row: A has 13 + 1 = 14 and 3 paragraphs below it, 17 in all, and D beside it has 5 + 1 =
// 6 and 11, also 17. B gives 14 + 3 and E gives 11 + 6, again 17 each. When a row is added to a
// block, its paragraphs must go down by one.
const std::vector<SlipBlock>& slipBlocks()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<SlipBlock> blocks = {
        block("A] ENGLISH", primary::Area::English, kLanguage, false, 3),
        block("B] HINDI / MOTHER TONGUE", primary::Area::Hindi, kLanguage, false, 3),
        block("C] ENVIRONMENTAL SCIENCE / COMPUTER", primary::Area::EvsComputer,
              {{"1.", "EVS", "Envi. Sensitivity"},
               {"", "", "Concept"},
               {"", "", "Scientific Skills"},
               {"", "", "Activity/Project"},
               {"", "", "Group Discussion"},
               {"", "", "Written Work"},
               {"2.", "Computer", "Skills"},
               {"", "", "Aptitude"}},
              false, 1),
        block("D] MATHEMATICS", primary::Area::Mathematics,
              {{"1.", "Aspects", "Concept"},
               {"", "", "Activity"},
               {"", "", "Tables"},
               {"", "", "Mental Ability"},
               {"", "", "Written Work"}},
              true, 11),
        block("E] CO-CURRICULAR ACTIVITIES", primary::Area::Cca,
              {{"1.", "Games", "Enthusiasm"},
               {"", "", "Discipline"},
               {"", "", "Team Spirit"},
               {"", "", "Talent"},
               {"2.", "Art / Craft", "Interest"},
               {"", "", "Creativity"},
               {"", "", "Skills"},
               {"3.", "Music / Dance", "Interest"},
               {"", "", "Rhythm"},
               {"", "", "Melody"}},
              true, 6),
        block("F] PERSONALITY DEVELOPMENT", primary::Area::Personality,
              {{"1.", "Personal Traits", "Courteousness"},
               {"", "", "Confidence"},
               {"", "", "Care of Belongings"},
               {"", "", "Neatness"},
               {"", "", "Regularity"},
               {"", "", "Initiative"},
               {"2.", "Social Traits", "Sharing / Caring"},
               {"", "", "Respect for Others"},
               {"", "", "Self Control"}},
              true, 1),
    };
    return blocks;
}

// "fa-1" is raised to "FA-1" and gives 1, while "FA-1 " with a trailing space matches nothing and
// gives 0.
int slipAssessment(const QString& exam)
{
    const QString code = exam.toUpper();
    for (int k = 1; k <= primary::kAssessments; ++k)
        if (code == primary::assessmentHeading(k)) return k;
    return 0;
}

// `assessment` is used directly as an index into the student's rows, beside the profile's own
// index, so it must be 1 to 6. The 0 of slipAssessment() has to be turned away by the caller.
bool WriteGradeSlip(docs::Document& doc, const PrimaryClassCards& cards, const db::StudentRows& student,
                    int assessment, const QString& exam)
{
    const db::ClassRow& profile = student.rows[kProfile];
    const db::ClassRow& grades = student.rows[std::size_t(assessment)];
    // Slips of a class follow one another in one document, so the alignment and weight are set
    // here and not taken over from whatever was typed before.
    doc.setAlignment(docs::Align::Center);
    doc.setBold(false);

    // A logo that could not be inserted does not stop the slip; the result is only kept for the
    // caller, and everything below is typed regardless.
    const bool pictures = report_cards::typeTitleBlock(
        doc, cards.school,
        termHeaderStyle(QStringLiteral("GRADE SLIP  :  ") + exam + QStringLiteral("  [") + cards.school.SessionY +
                        QStringLiteral("]")));
    doc.setBold(false);
    doc.enter();

    doc.setFontSize(10);
    doc.type(QStringLiteral("Student Name: "));
    doc.setBold(true);
    doc.type(text(profile, "StudentName").toUpper());
    doc.setBold(false);
    doc.type(QStringLiteral("     Roll No: ") + text(profile, "Roll") + QStringLiteral("     Class: ") +
             text(profile, "ClassSec") + QStringLiteral("     Adm. No: ") + text(profile, "AdmNo") +
             QStringLiteral("\r\r\r"));

    // An outer table of one row and two cells carries the two columns of the slip; the area tables
    // are nested inside its cells.
    docs::Table layout = doc.addTable(1, 2, docs::TableFit::Window);
    layout.setColumnWidths({250, 250}).setStyle(docs::TableStyle::Grid).setRowsCentered();
    doc.setAlignment(docs::Align::Left);
    // Turns true at the first right-hand block, so the cursor moves to the second cell once,
    // before D. Without it E and F would each jump back into that cell instead of following the
    // block above.
    bool right = false;
    for (const SlipBlock& b : slipBlocks()) {
        if (b.rightCell && !right) {
            doc.moveToCell(layout, 1, 2);
            doc.setAlignment(docs::Align::Left);
            right = true;
        }
        doc.setBold(true);
        doc.type(b.title + QStringLiteral("\r"));
        doc.setBold(false);
        docs::Table t = doc.addTable(int(b.rows.size()) + 1, 4, docs::TableFit::Window);
        t.setColumnWidths({20, 90, 90, 50}).setRowsCentered();
        t.row(1).setBold(true);
        t.column(4).setAlignment(docs::Align::Center);
        doc.typeInCell(t, 1, 4, QStringLiteral("Grade"));
        for (std::size_t r = 0; r < b.rows.size(); ++r) {
            const SlipRow& row = b.rows[r];
            // Table rows count from 1 and row 1 is the heading, so the first indicator, r = 0,
            // goes to row 2.
            const int at = int(r) + 2;
            doc.typeInCell(t, at, 1, row.number);
            doc.typeInCell(t, at, 2, row.group);
            doc.typeInCell(t, at, 3, row.indicator);
            doc.typeInCell(t, at, 4, report_cards::cardText(grades.value(row.column)));
        }
        // The cursor must be out of the area's table before the separating paragraphs are typed,
        // or they would land inside it and not push the next heading down.
        doc.leaveTable(t);
        doc.enter(b.marksAfter);
    }
    doc.leaveTable(layout);
    doc.enter();

    doc.setAlignment(docs::Align::Center);
    doc.type(QStringLiteral("A* = Outstanding     A = Excellent     B = Very Good     C = Good     D = Average"));
    doc.enter(5);
    report_cards::typeNamedSignatures(doc, cards.classTeacher, cards.principal);
    doc.enter();
    return pictures;
}

printing::PageSetUp slipPage()
{
    printing::PageSetUp page = printing::legalPortrait();
    page.margins = {50, 50, 50, 50};
    return page;
}

docs::Document OpenSlipDocument() { return printing::newDocument(slipPage()); }

// The run asks for a page break after the last slip too; a printout for a single student switches
// that off in Form21::printChosen(). An empty `student` stands for the whole class-section.
printing::WholeClassRun gradeSlipRun(const QString& classSec, const QString& exam, const QString& student)
{
    return {.page = slipPage(),
            .perPage = 1,
            .breakAfterLast = true,
            .description = handOverName(QStringLiteral("Primary Grade Slip"), exam, classSec, student),
            .open = OpenSlipDocument};
}

// The leading spaces are needed: WriteBlankSlip() joins this text straight to the class, with no
// separator of its own.
QString blankSlipExamBlanks()
{
    return QStringLiteral("          Name of Exam:...........................        Subject/Area: "
                          "................................");
}

QString prePrimaryExamBlanks()
{
    return QStringLiteral("          Name of Exam:.....................        Subject/Area: ..........................");
}

// Eight column widths but three headings: 40, 65 and 150 belong to roll, admission number and
// name, and the five columns of 50 are given no heading here.
void WriteBlankSlip(docs::Document& doc, const printing::SchoolParticulars& school, const QString& classText,
                    const std::vector<BlankSlipStudent>& students, const QString& examBlanks)
{
    report_cards::typeBlankSlip(doc, school,
                                {.blankAfterAddress = true,
                                 .line = QStringLiteral("Class: ") + classText + examBlanks,
                                 .widths = {40, 65, 150, 50, 50, 50, 50, 50},
                                 .headings = {"Roll", "Adm. No.", "Student Name"}},
                                students);
}

printing::WholeClassRun blankSlipRun(const QString& classSec)
{
    return {.page = printing::a4Portrait(), .perPage = 1, .description = QStringLiteral("Blank Grade Slip ") + classSec};
}

} // namespace primary_cards
