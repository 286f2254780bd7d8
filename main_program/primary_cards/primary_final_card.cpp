/*
 * Types a student's final card or Term-1 card into a document, from rows read once for a whole
 * class-section. A caller first fills PrimaryClassCards through one of the two readers, may look a
 * student up in it, then hands it over with one student's rows to a typing function. Both cards
 * index those rows by assessment, with the profile at 0, so the readers have to keep that indexing
 * even when they read a single assessment. The labels and columns of both cards come from one list
 * of areas, which the Term-1 card picks from by position.
 */
#include "primary_cards/primary_final_card.h"

#include "cce/field_names.h"
#include "primary_cards/final_grades.h"
#include "primary_entry/indicator_catalogue.h"
#include "printing/page_setup.h"
#include "printing/school_header.h"
#include "report_cards/card_blocks.h"

namespace primary_cards {

namespace {

// Each pair is the printed label first, then the column. Both are plain strings, so a swapped pair
// would compile and only show when the card is typed.
CardArea area(const char* title, bool secondPage, std::initializer_list<std::pair<const char*, const char*>> rows)
{
    CardArea a{QString::fromLatin1(title), {}, secondPage};
    for (const auto& [label, column] : rows) a.rows.push_back({QString::fromLatin1(label), QString::fromLatin1(column)});
    return a;
}

// Both language areas have the same 13 rows, and only the prefix tells their columns apart: "Eng"
// and "RSFluency" give EngRSFluency, "Hin" gives HinRSFluency. Two rows are labelled
// "Comprehension:" but read different columns, RSComprehension and LSComprehension. The suffixes
// are lookup keys, so their spelling has to stay that of the columns.
CardArea language(const char* title, const char* prefix)
{
    const QString p = QString::fromLatin1(prefix);
    CardArea a{QString::fromLatin1(title), {}, false};
    const std::pair<const char*, const char*> rows[] = {
        {"Pronunciation:", "RSPronunciation"},   {"Fluency:", "RSFluency"},
        {"Comprehension:", "RSComprehension"},   {"Creative Writing:", "WSCreativeWriting"},
        {"Handwriting:", "WSHandwriting"},       {"Grammar:", "WSGrammer"},
        {"Spelling:", "WSSpelling"},             {"Vocabulary:", "WSVocabulary"},
        {"Conversation:", "SSConversation"},     {"Recitation:", "SSRecitation"},
        {"Comprehension:", "LSComprehension"},   {"Extra Reading:", "ExtraReading"},
        {"Activity/Project:", "ActProj"}};
    for (const auto& [label, column] : rows) a.rows.push_back({QString::fromLatin1(label), p + QLatin1String(column)});
    return a;
}

// A profile column printed by a card or used to find a student has to be listed here, because only
// these are asked of StudentProfile. A new line in typeParticulars therefore needs its column
// added here too.
QStringList profileColumns()
{
    return {"StudentName", "ClassSec",  "AdmNo",       "Roll",          "MotherName",        "FatherName",
            "DOB",         "Sex",       "House",       "CasteCategory", "Mobile",            "Address",
            "Religion",    "Height",    "Weight",      "BloodGroup",    "VisionL",           "VisionR",
            "DentalHygiene", "Term1TotalMeeting", "Term1TotalAttendance", "Term1Percent"};
}

QString text(const db::ClassRow& row, const char* column)
{
    return report_cards::cardText(row.value(QString::fromLatin1(column)));
}

} // namespace

// The order carries meaning twice. term1Blocks picks areas by index, and typePrimaryFinalCard
// breaks the page once, at the first area marked for the second page, so a first-page area placed
// after MATHEMATICS would still be typed on page two. The list is built on the first call and the
// reference stays good afterwards.
const std::vector<CardArea>& finalCardAreas()
{
    static const std::vector<CardArea> areas = {
        language("ENGLISH", "Eng"),
        language("HINDI / MOTHER TONGUE", "Hin"),
        area("ENVIRONMENTAL SCIENCE", false,
             {{"Sensitivity:", "EVSESEnvSensitivity"},
              {"EVS Concept:", "EVSSConcept"},
              {"Scientific Skills:", "EVSSScientificSkills"},
              {"Activity/Project:", "EVSESActProj"},
              {"Group Discussion:", "EVSESGroupDisscussion"},
              {"Written Work:", "EVSESWrittenWork"}}),
        area("MATHEMATICS", true,
             {{"Concept:", "MathASConcept"},
              {"Activity:", "MathASActivity"},
              {"Tables:", "MathASTables"},
              {"Mental Ability:", "MathASMentalAbility"},
              {"Written Work:", "MathASWrittenWork"}}),
        area("COMPUTER", true, {{"Skills:", "CompASkill"}, {"Aptitude:", "CompAAptitude"}}),
        area("CO-CURRICULAR ACTIVITIES", true,
             {{"Games-Enthusiasm:", "CCAGEnthusiasm"},
              {"Games-Discipline:", "CCAGDiscipline"},
              {"Games-Team Spirit:", "CCAGTeamSpirit"},
              {"Games-Talent:", "CCAGTalent"},
              {"Art-Creativity:", "CCAACCreativity"},
              {"Art-Interest:", "CCAACInterest"},
              {"Art-Skills:", "CCAACSkill"},
              {"Music-Interest:", "CCAMDInterest"},
              {"Music-Rhythm:", "CCAMDRhythm"},
              {"Music-Melody:", "CCAMDMelody"}}),
        area("PERSONALITY DEVELOPMENT", true,
             {{"Courteousness:", "PSPSTCourteousness"},
              {"Confidence:", "PSPSTConfidence"},
              {"Care of Belongings:", "PSPSTCareBelongings"},
              {"Neatness:", "PSPSTNeatness"},
              {"Regularity:", "PSPSTRegularity"},
              {"Initiative:", "PSPSTInitiative"},
              {"Sharing-Caring:", "PSPSTSharingCaring"},
              {"Respect for Others:", "PSPSTRespect"},
              {"Self-Control:", "PSPSTSelfControl"}}),
    };
    return areas;
}

namespace {
// Builds one read for the profile and one for each wanted assessment, and has the database layer
// pair them by student. The result is indexed by assessment in both cases, so callers need not
// know which read was made.
std::vector<db::StudentRows> readStudents(db::Database& database, const QString& classSec, int onlyAssessment)
{
    // A number outside 1 to kAssessments, the default 0 included, means all assessments and is not
    // refused.
    const bool one = onlyAssessment >= 1 && onlyAssessment <= primary::kAssessments;
    std::vector<db::TableRead> reads{{QStringLiteral("StudentProfile"), profileColumns()}};
    const QStringList indicators = primary::allIndicatorColumns();
    for (int k = 1; k <= primary::kAssessments; ++k) {
        if (one && k != onlyAssessment) continue;
        QStringList columns = indicators;
        // The remarks column is asked only of the tables that keep one. The cards take remarks
        // from assessments 3 and 6, so those two depend on this line.
        if (primary::keepsRemarks(k)) columns << primary::kGeneralRemarks;
        reads.push_back({primary::assessmentTable(k), columns});
    }
    std::vector<db::StudentRows> students = db::readStudentRows(database, reads, classSec);
    // With all tables read, the reads were queued as profile, 1, 2 and so on, so each row already
    // stands at its assessment's index.
    if (!one) return students;
    // The assessment read keeps its own index; the others stay empty rows,
    // which refuse any column asked of them.
    for (db::StudentRows& s : students) {
        // Two rows were read, at 0 and 1, and are spread over kAssessments + 1 places. With
        // onlyAssessment 4 the profile stays at 0, the row at 1 goes to 4, and the other places
        // hold empty rows.
        std::vector<db::ClassRow> rows(std::size_t(primary::kAssessments) + 1);
        rows[kProfile] = std::move(s.rows[0]);
        rows[std::size_t(onlyAssessment)] = std::move(s.rows[1]);
        s.rows = std::move(rows);
    }
    return students;
}
} // namespace

// Takes both signature names from the database: the principal out of the school's particulars, the
// class teacher out of the class details.
PrimaryClassCards readPrimaryCards(db::Database& database, const QString& classSec, int onlyAssessment)
{
    PrimaryClassCards cards;
    cards.classSec = classSec;
    printing::ParticularsRead how = printing::mainProgramRead();
    how.nulls = printing::NullRule::Empty;   // a particular without a value prints as nothing
    cards.school = printing::readSchoolParticulars(database, how);
    cards.principal = cards.school.Principal;
    const db::ClassDetailsRow details = db::readClassDetails(database, classSec);
    // Without a class details row the teacher's name stays an empty string and the cards are still
    // read.
    if (details.found) cards.classTeacher = report_cards::cardText(details.value(cce::classdetails::kClassTeacher));
    cards.students = readStudents(database, classSec, onlyAssessment);
    return cards;
}

// The principal is not copied from `school`, even when it names one. Copying it would put a name
// in a signature row meant to show only captions.
PrimaryClassCards readPrimaryCards(db::Database& database, const QString& classSec,
                                   const printing::SchoolParticulars& school, int onlyAssessment)
{
    PrimaryClassCards cards;
    cards.classSec = classSec;
    cards.school = school;
    cards.students = readStudents(database, classSec, onlyAssessment);
    return cards;
}

// Returns an index into cards.students, so it holds only as long as that list is not reordered or
// read again.
int findStudentByName(const PrimaryClassCards& cards, const QString& name)
{
    for (std::size_t i = 0; i < cards.students.size(); ++i) {
        const QVariant stored = cards.students[i].rows[kProfile].value(QStringLiteral("StudentName"));
        // A null value turned into text is an empty string. Without the null test, a search for an
        // empty name would stop at a student who has no name stored.
        if (!stored.isNull() && stored.toString().compare(name, Qt::CaseInsensitive) == 0) return int(i);
    }
    return -1;
}

// Admission numbers are compared as text, not by value, and letter case is ignored: "a12" finds
// "A12". Of several equal numbers the first in the list wins.
int findStudentByAdmNo(const PrimaryClassCards& cards, const QString& admNo)
{
    for (std::size_t i = 0; i < cards.students.size(); ++i)
        if (cards.students[i].rows[kProfile].text(QStringLiteral("AdmNo")).compare(admNo, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

namespace {

// Sets its own size and weight, so it does not depend on what was typed before, and leaves the
// document regular at 10.5 points. The roll number is wanted only on the second page, since on the
// first it stands in the particulars table just below.
void typeStudentLine(docs::Document& doc, const db::ClassRow& profile, bool withRoll)
{
    doc.setFontSize(10.5);
    doc.setBold(false);
    doc.type(QStringLiteral("Student Name: "));
    doc.setBold(true);
    doc.type(text(profile, "StudentName").toUpper());
    doc.setBold(false);
    QString rest = QStringLiteral("     Class: ") + text(profile, "ClassSec");
    if (withRoll) rest += QStringLiteral("     Roll No: ") + text(profile, "Roll");
    doc.type(rest + QStringLiteral("\r\r"));
}

// Lays out two label and value pairs side by side, so each entry of `rows` fills one table row of
// four cells. The entry count appears in the table size, the array type and the loop, and the
// three have to change together. The default widths and those of the Term-1 card both add up to
// 490.
void typeParticulars(docs::Document& doc, const db::ClassRow& p, std::initializer_list<double> widths = {100, 200, 100, 90})
{
    docs::Table t = doc.addTable(10, 4, docs::TableFit::Window);
    t.setColumnWidths(widths).setRowsCentered();
    t.all().setAlignment(docs::Align::Left);
    const std::array<std::array<const char*, 4>, 10> rows{{
        {"Mother's Name:", "MotherName", "Religion:", "Religion"},
        {"Father's Name:", "FatherName", "Height:", "Height"},
        {"Roll No:", "Roll", "Weight:", "Weight"},
        {"Admission No:", "AdmNo", "Blood Group:", "BloodGroup"},
        {"Date of Birth:", "DOB", "Vision Left:", "VisionL"},
        {"Gender:", "Sex", "Vision Right:", "VisionR"},
        {"House:", "House", "Dental Hygiene:", "DentalHygiene"},
        {"Community:", "CasteCategory", "Total Meetings:", "Term1TotalMeeting"},
        {"Mobile:", "Mobile", "Total Attendance:", "Term1TotalAttendance"},
        {"Address:", "Address", "Attendance %:", "Term1Percent"},
    }};
    for (int r = 0; r < 10; ++r) {
        const auto& row = rows[std::size_t(r)];
        // Table cells are numbered from 1 and the array from 0, so entry 0 goes to row 1.
        doc.typeInCell(t, r + 1, 1, QString::fromLatin1(row[0]));
        doc.typeInCell(t, r + 1, 2, text(p, row[1]));
        doc.typeInCell(t, r + 1, 3, QString::fromLatin1(row[2]));
        doc.typeInCell(t, r + 1, 4, text(p, row[3]));
    }
    doc.leaveTable(t);
}

// Types one area as a table with a heading row and a row for each indicator. It reads all six
// assessments, so a student read with onlyAssessment cannot be typed here: the empty rows refuse
// the column.
void typeArea(docs::Document& doc, const CardArea& area, const db::StudentRows& student)
{
    docs::Table t = MakeTableT2(doc, area.title, int(area.rows.size()) + 1);
    for (std::size_t r = 0; r < area.rows.size(); ++r) {
        SixGrades grades;
        // The same column is read from each assessment's row. Index 0 of the rows is the profile,
        // so assessment k goes to grade k - 1: rows[1] fills grades[0] and rows[6] fills
        // grades[5].
        for (int k = 1; k <= 6; ++k) grades[std::size_t(k - 1)] = student.rows[std::size_t(k)].value(area.rows[r].column);
        PrintGradeinColumn(doc, t, int(r) + 2, area.rows[r].label, grades);
    }
    doc.leaveTable(t);
    doc.enter();
}

} // namespace

// Needs cards read with all assessments. A logo that could not be inserted does not stop the card:
// the result is kept from the title block and returned once everything has been typed.
bool typePrimaryFinalCard(docs::Document& doc, const PrimaryClassCards& cards, const db::StudentRows& student)
{
    const db::ClassRow& profile = student.rows[kProfile];
    doc.setAlignment(docs::Align::Center);
    doc.setBold(false);

    report_cards::TitleBlockStyle header;
    header.nameSize = 14;
    header.sizeAfterName = 12;
    header.contactLines = false;
    header.affiliation = false;
    header.title = QStringLiteral("FINAL REPORT CARD ") + printing::sessionInBrackets(cards.school.SessionY);
    header.spacerAfter = false;
    const bool pictures = report_cards::typeTitleBlock(doc, cards.school, header);

    doc.setBold(false);
    doc.enter();
    typeStudentLine(doc, profile, false);
    doc.setAlignment(docs::Align::Left);
    typeParticulars(doc, profile);
    doc.enter();

    bool broken = false;
    for (const CardArea& a : finalCardAreas()) {
        // The flag makes the break happen once, at the first second-page area, and the later areas
        // follow on the same page. The student line is repeated there so that the second sheet can
        // be told apart from other students' sheets.
        if (a.secondPage && !broken) {
            doc.pageBreak();
            broken = true;
            typeStudentLine(doc, profile, true);
        }
        typeArea(doc, a, student);
    }

    doc.setAlignment(docs::Align::Center);
    doc.setBold(true);
    doc.type(QStringLiteral("GENERAL REMARKS\r\r"));
    doc.setBold(false);
    docs::Table remarks = doc.addTable(2, 2, docs::TableFit::Window);
    remarks.setColumnWidths({252, 252}).setStyle(docs::TableStyle::Grid).setRowsCentered();
    remarks.row(1).setBold(true);
    doc.typeInCell(remarks, 1, 1, QStringLiteral("Term-1"));
    doc.typeInCell(remarks, 1, 2, QStringLiteral("Term-2"));
    // Term-1 remarks come from assessment 3 and Term-2 remarks from assessment 6, the last
    // assessment of each term.
    doc.typeInCell(remarks, 2, 1, report_cards::cardText(student.rows[3].value(primary::kGeneralRemarks)));
    doc.typeInCell(remarks, 2, 2, report_cards::cardText(student.rows[6].value(primary::kGeneralRemarks)));
    doc.leaveTable(remarks);
    doc.enter();

    doc.setBold(true);
    doc.setFontSize(8);
    doc.type(QStringLiteral("A* = Outstanding     A = Excellent     B = Very Good     C = Good     D = Average"));
    // The gap above the signatures is typed while the size is still 8. Setting 10.5 first would
    // make these seven paragraphs taller and push the signatures down the page.
    doc.enter(7);
    doc.setBold(false);
    doc.setFontSize(10.5);

    report_cards::typeNamedSignatures(doc, cards.classTeacher, cards.principal);
    return pictures;
}

// Blocks for the left cell come first, then those for the right, because the card moves to the
// right cell once and does not go back. The letters therefore run A, C, E, G and then B, D, F. The
// indices are positions in finalCardAreas: 0 English, 1 Hindi, 2 science, 3 mathematics, 4
// computer, 5 co-curricular, 6 personality.
std::vector<Term1Block> term1Blocks()
{
    const std::vector<CardArea>& a = finalCardAreas();
    const auto block = [](const QString& title, const CardArea& area, bool right, int marks) {
        return Term1Block{title, area.rows, right, marks};
    };
    // The final card's rows, apart from one label printed without its hyphen.
    CardArea personality = a[6];
    // Relies on Self-Control being the last row of its area. A row appended there would receive
    // this label instead. The change is made on a copy, so the final card keeps its hyphen.
    personality.rows.back().label = QStringLiteral("Self Control:");
    return {block(QStringLiteral("A) ENGLISH"), a[0], false, 1),
            block(QStringLiteral("C) ENVIRONMENTAL SCIENCE"), a[2], false, 1),
            block(QStringLiteral("E) CO-CURRICULAR ACTIVITIES"), a[5], false, 1),
            block(QStringLiteral("G) COMPUTER"), a[4], false, 0),
            block(QStringLiteral("B) HINDI / MOTHER TONGUE"), a[1], true, 1),
            block(QStringLiteral("D) MATHEMATICS"), a[3], true, 2),
            block(QStringLiteral("F) PERSONALITY DEVELOPMENT"), personality, true, 2)};
}

// The four widths add up to 240, which fits the 250-wide cells of the Term-1 layout this table is
// nested in. The heading order has to match assessments 1 to 3, which the caller types into
// columns 2 to 4.
docs::Table MakeTableT1(docs::Document& doc, const QString& subTitle, int rows)
{
    doc.setAlignment(docs::Align::Center);
    doc.setBold(true);
    doc.type(subTitle + QStringLiteral("\r"));
    doc.setBold(false);
    docs::Table t = doc.addTable(rows, 4, docs::TableFit::Window);
    t.setColumnWidths({105, 45, 45, 45});
    t.setStyle(docs::TableStyle::Grid).setRowsCentered();
    t.row(1).setBold(true);
    t.column(1).setAlignment(docs::Align::Left);
    static const char* const headings[] = {"Domain", "FA-1", "FA-2", "SA-1"};
    for (int c = 0; c < 4; ++c) doc.typeInCell(t, 1, c + 1, QString::fromLatin1(headings[c]));
    return t;
}

report_cards::TitleBlockStyle termHeaderStyle(const QString& title)
{
    report_cards::TitleBlockStyle header;
    header.nameSize = 12;
    header.sizeAfterName = 12;
    header.contactLines = false;
    header.affiliation = false;
    header.blankAfterName = false;
    header.addressBold = false;
    header.schemeLogo = false;
    header.title = title;
    header.spacerAfter = false;
    header.rowsCentred = false;
    return header;
}

// Reads the profile and assessments 1 to 3 only, so the rows of 4 to 6 may be empty, but a read of
// one single assessment is not enough.
bool PrintPrimaryTerm1Card(docs::Document& doc, const PrimaryClassCards& cards, const db::StudentRows& student)
{
    const db::ClassRow& profile = student.rows[kProfile];
    doc.setAlignment(docs::Align::Center);
    doc.setBold(false);

    const bool pictures = report_cards::typeTitleBlock(
        doc, cards.school,
        termHeaderStyle(QStringLiteral("REPORT CARD : TERM-1 ") + printing::sessionInBrackets(cards.school.SessionY)));
    doc.setBold(false);
    doc.enter();

    doc.setFontSize(12);
    doc.type(QStringLiteral("Student Name: "));
    doc.setBold(true);
    doc.type(text(profile, "StudentName").toUpper());
    doc.setBold(false);
    doc.type(QStringLiteral("     Class: ") + text(profile, "ClassSec") + QStringLiteral("\r\r"));

    doc.setAlignment(docs::Align::Left);
    doc.setFontSize(10);
    typeParticulars(doc, profile, {100, 210, 90, 90});
    doc.enter();

    // This outer table only places the blocks: each block's own table is nested in one of its two
    // cells.
    docs::Table layout = doc.addTable(1, 2, docs::TableFit::Window);
    layout.setColumnWidths({250, 250}).setRowsCentered();
    bool right = false;
    for (const Term1Block& b : term1Blocks()) {
        // Block B is the first for the right cell and moves the cursor there. D and F then
        // continue below the table before them.
        if (b.rightCell && !right) {
            doc.moveToCell(layout, 1, 2);
            right = true;
        }
        docs::Table t = MakeTableT1(doc, b.title, int(b.rows.size()) + 1);
        for (std::size_t r = 0; r < b.rows.size(); ++r) {
            doc.typeInCell(t, int(r) + 2, 1, b.rows[r].label);
            for (int k = 1; k <= 3; ++k)
                doc.typeInCell(t, int(r) + 2, k + 1,
                               report_cards::cardText(student.rows[std::size_t(k)].value(b.rows[r].column)));
        }
        doc.leaveTable(t);
        if (b.marksAfter > 0) doc.enter(b.marksAfter);
    }
    // The remarks are typed before the layout table is left, so they stand in the right cell below
    // block F. Leaving it earlier would put them under both columns.
    doc.setBold(true);
    doc.type(QStringLiteral("GENERAL REMARKS\r"));
    doc.setBold(false);
    doc.setAlignment(docs::Align::Left);
    doc.type(report_cards::cardText(student.rows[3].value(primary::kGeneralRemarks)) + QStringLiteral("\r"));
    doc.leaveTable(layout);

    doc.setBold(true);
    doc.setFontSize(8);
    doc.type(QStringLiteral("A* = Outstanding     A = Excellent     B = Very Good     C = Good     D = Average"));
    doc.enter(5);
    doc.setBold(false);
    doc.setFontSize(10);
    report_cards::typeNamedSignatures(doc, cards.classTeacher, cards.principal);
    return pictures;
}

// The plural "s" goes on `one`, not on `of` or on the end. An empty `of` adds no second space:
// "Primary Final Report Card" for 3A without a student becomes "Primary Final Report Cards 3A".
QString handOverName(const QString& one, const QString& of, const QString& classSec, const QString& student)
{
    QString name = student.isEmpty() ? one + QLatin1Char('s') : one;
    if (!of.isEmpty()) name += QLatin1Char(' ') + of;
    name += QLatin1Char(' ') + classSec;
    if (!student.isEmpty()) name += QLatin1Char(' ') + student;
    return name;
}

// Takes paper, margins and breaks from the final card's run, so a change there alters the Term-1
// card as well. The student is not passed on because the description is replaced here anyway.
printing::WholeClassRun term1CardRun(const QString& classSec, const QString& student)
{
    printing::WholeClassRun run = finalCardRun(classSec);
    run.description = handOverName(QStringLiteral("Primary Term-1 Report Card"), {}, classSec, student);
    return run;
}

// Members of the run not named here keep their own defaults. The page break is asked for after the
// last card too.
printing::WholeClassRun finalCardRun(const QString& classSec, const QString& student)
{
    printing::PageSetUp page = printing::legalPortrait();
    page.margins = {50, 50, 50, 50};
    return {.page = page,
            .perPage = 1,
            .breakAfterLast = true,
            .description = handOverName(QStringLiteral("Primary Final Report Card"), {}, classSec, student)};
}

} // namespace primary_cards
