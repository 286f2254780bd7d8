// The final report card (school copy), as written from a student's stored
// rows and read back from the .docx, and its two prints on the screen.
#include "installation_fixture.h"
#include "conversion/conversion_run.h"
#include "docs/handover.h"
#include "secondary_cards/report_card_screen.h"
#include "secondary_cards/school_copy_card.h"
#include "shell/vodeve_context.h"
#include "ui/widgets.h"
#include "conversion_support.h"
#include "report_cards_support.h"

#include <QComboBox>

using namespace cards_testing;
using namespace report_cards;
using conversion_testing::setClassDetails;
using conversion_testing::setColumns;
using secondary_cards::Form41;

namespace {

// Fixture for checks on the written card itself. The helpers look things up in a parsed document
// by their text, so a test doesn't depend on absolute table numbers.
class SchoolCopy : public testing_support::InstallationTest {
protected:
    // Reads the class-section afresh on each call, so a test can change rows and call it again to
    // see the effect. `student` is a position in the class as read, counted from 0, not a roll
    // number.
    office::Document card(const QString& classSec, int student = 0)
    {
        const ClassCards cards = readClassCards(mainDb(), classSec, secondary_cards::schoolCopyColumns());
        return readBack(secondary_cards::schoolCopiesDocument(cards, {student}, examMaxima(cards.details)));
    }
    // Goes through paragraphTexts, so a line that follows a page break within the same paragraph
    // is found too. All matches are returned, and comparing with a list of one also proves that
    // the line isn't printed twice.
    static QStringList startingWith(const office::Document& doc, const QString& prefix)
    {
        QStringList out;
        for (const QString& p : paragraphTexts(doc))
            if (p.startsWith(prefix)) out << p;
        return out;
    }
    // Needs a table with at least one row, since the number of cells is taken from the first.
    static QStringList headings(const office::Table& t)
    {
        QStringList out;
        for (int c = 1; c <= int(t.rows[0].cells.size()); ++c) out << t.text(1, c);
        return out;
    }
    // The outline from the first item equal to `start`.
    static QStringList outlineFrom(const office::Document& doc, const QString& start, int count)
    {
        const QStringList all = doc.outline();
        const int i = int(all.indexOf(start));
        // A missing start gives an empty list, so the comparison fails there instead of showing
        // lines from elsewhere in the document.
        return i < 0 ? QStringList() : all.mid(i, count);
    }
    // The paragraph that directly follows the first table whose cell (1, 1) reads `firstCell`.
    static const office::Paragraph* paragraphAfter(const office::Document& doc, const QString& firstCell)
    {
        const int t = tableIndex(doc, firstCell);
        // `order` holds tables and paragraphs in document order, each entry with an index into its
        // own vector. The search needs a following entry, so it stops one short of the end;
        // writing k + 1 < size() also keeps an empty document from wrapping around below zero.
        for (std::size_t k = 0; k + 1 < doc.order.size(); ++k)
            if (doc.order[k].table && doc.order[k].index == t && !doc.order[k + 1].table)
                return &doc.paragraphs[std::size_t(doc.order[k + 1].index)];
        // Reached when the table is the last item or is followed directly by another table, so a
        // caller can tell "no spacer" from a spacer of the wrong size.
        return nullptr;
    }
    void addStudent(const QString& cls, int roll, const QString& admNo, const QString& name, int subjects = 5)
    {
        // The roll number doubles as the seed, so classmates differ in weight: roll 2 weighs 42.
        addCardStudent(mainDb(), cls, roll, admNo, name, subjects, roll);
    }
};

} // namespace

TEST_F(SchoolCopy, originalMarksCarryTheMaximaAndTheMarksAsStored)
{
    setSubjects(mainDb(), "10-A", 5);
    setClassDetails(mainDb(), "10-A",
                    {{"FA1MM", 20}, {"FA2MM", 12.5}, {"SA1MM", 80}, {"FA3MM", 0}, {"FA4MM", 20}, {"SA2MM", 80}});
    addStudent("10-A", 1, "A1", "Asha");
    // The values probe the edges: 18 lies above the FA-2 maximum of 12.5 and must still print as
    // stored, SA1Sub6 lies beyond the five subjects and must not print, and the null FA1Sub2Total
    // must leave its cell empty.
    setColumns(mainDb(), "OriginalMarks", "A1",
               {{"FA1Sub1Total", 7.5}, {"FA2Sub1Total", 18}, {"SA2Sub5", 61}, {"SA1Sub6", 99}, {"FA1Sub2Total", QVariant()}});
    // With the mark null and the grade kept, the line must still appear, with nothing before the
    // slash.
    setColumns(mainDb(), "StudentProfile", "A1", {{"BestASLMark", QVariant()}, {"BestASLGrade", "B1"}});
    const office::Document doc = card("10-A");

    // The search starts at the bar, which ties the table to its section. Names are compared whole,
    // so "Subject" doesn't match the converted marks table, which starts with "Subjects".
    const office::Table& t = tableStarting(doc, "Subject", tableIndex(doc, "ORIGINAL MARKS"));
    EXPECT_EQ(headings(t), (QStringList{"Subject", "FA-1[20]", "FA-2[12.5]", "SA-1[80]", "FA-3[0]", "FA-4[20]", "SA-2[80]"}));
    ASSERT_EQ(t.rowCount(), 6) << "slots 6 and 7 are not printed";
    EXPECT_EQ(t.text(2, 1), "Sub1");
    EXPECT_EQ(t.text(2, 2), "7.5");
    EXPECT_EQ(t.text(2, 3), "18");
    // Row 1 is the heading, so row 6 is subject 5, and column 7 is SA-2.
    EXPECT_EQ(t.text(6, 7), "61");
    EXPECT_EQ(t.text(3, 2), "") << "a mark not entered prints empty";
    EXPECT_EQ(t.columnWidths, (std::vector<double>{75, 65, 65, 65, 65, 65, 65}));
    EXPECT_EQ(t.align, "center");
    EXPECT_EQ(t.style, "TableGrid");
    EXPECT_TRUE(t.cell(1, 4).allBold());
    EXPECT_FALSE(t.cell(2, 2).allBold());
    EXPECT_EQ(t.cell(2, 1).paragraphs[0].align, "left");
    EXPECT_EQ(t.cell(2, 3).paragraphs[0].align, "center");
    const office::Table& bar = doc.tables[std::size_t(tableIndex(doc, "ORIGINAL MARKS"))];
    EXPECT_EQ(bar.columnWidths, std::vector<double>{150});
    EXPECT_EQ(bar.cell(1, 1).fill, "00CCFF");

    EXPECT_EQ(startingWith(doc, "Marks and Grade in Assessment"),
              QStringList{"Marks and Grade in Assessment of Speaking and Listening Skills in English (ASL):  / B1"});
    EXPECT_EQ(outlineFrom(doc, "Marks and Grade in Assessment of Speaking and Listening Skills in English (ASL):  / B1", 3),
              (QStringList{"Marks and Grade in Assessment of Speaking and Listening Skills in English (ASL):  / B1", "",
                           "[table 1x1]"}));

    // Classes up to 8 have no ASL line; no subject gives the heading row alone.
    setSubjects(mainDb(), "7-A", 0);
    // The student has grades for five subjects while the class-section has none, so the row counts
    // below show that the class details decide how many rows are printed.
    addStudent("7-A", 1, "S1", "Sita");
    // A mark is stored here and a grade by addCardStudent, so the missing line can only come from
    // the class and not from missing data.
    setColumns(mainDb(), "StudentProfile", "S1", {{"BestASLMark", 30}});
    const office::Document seven = card("7-A");
    EXPECT_TRUE(startingWith(seven, "Marks and Grade").isEmpty());
    EXPECT_EQ(tableStarting(seven, "Subject", tableIndex(seven, "ORIGINAL MARKS")).rowCount(), 1);
    EXPECT_EQ(tableStarting(seven, "Subjects", tableIndex(seven, "CONVERTED MARKS")).rowCount(), 1);
}

TEST_F(SchoolCopy, convertedMarksAreOutOfAHundredOnTwoLines)
{
    setSubjects(mainDb(), "7-A", 6);
    addStudent("7-A", 1, "S1", "Sita", 6);
    // The column names differ by assessment: FA-1 is read from FA1Sub1 without a suffix, FA-2 and
    // FA-4 from names ending in Total. Each value is different, so a mark taken from the wrong
    // column shows up.
    setColumns(mainDb(), "ConvertedMarks", "S1",
               {{"FA1Sub1", 85.5}, {"FA2Sub1Total", 90}, {"Sub1Term1", 72.3}, {"Sub6Overall", 64}, {"FA4Sub6Total", 50}, {"SA1Sub1", QVariant()}});
    const office::Document doc = card("7-A");

    const office::Table& t = tableStarting(doc, "Subjects", tableIndex(doc, "CONVERTED MARKS"));
    EXPECT_EQ(t.columnWidths, (std::vector<double>{55, 38, 38, 38, 45, 38, 38, 38, 43, 38, 38, 43}));
    // The widths add up to 490, as 55 + 3 x 38 + 45 + 3 x 38 + 43 + 2 x 38 + 43, so widening one
    // column means narrowing another.
    EXPECT_EQ(t.width(), 490);
    EXPECT_EQ(headings(t), (QStringList{"Subjects", "FA-1\n[100]", "FA-2\n[100]", "SA-1\n[100]", "Term-1\n[100]",
                                        "FA-3\n[100]", "FA-4\n[100]", "SA-2\n[100]", "Term-2\n[100]", "All FA\n[100]",
                                        "All SA\n[100]", "Overall\n[100]"}));
    for (int c = 1; c <= 12; ++c) EXPECT_FALSE(t.cell(1, c).allBold()) << c;
    EXPECT_EQ(t.cell(1, 2).paragraphs[0].runs[0].size, 9);
    // Six subjects and the heading row.
    ASSERT_EQ(t.rowCount(), 7);
    EXPECT_EQ(t.text(2, 2), "85.5");
    EXPECT_EQ(t.text(2, 3), "90");
    EXPECT_EQ(t.text(2, 5), "72.3");
    EXPECT_EQ(t.text(7, 1), "Sub6");
    // Subject 6 stands in row 7 and FA-4 in column 7.
    EXPECT_EQ(t.text(7, 7), "50");
    EXPECT_EQ(t.text(7, 12), "64");
    EXPECT_EQ(t.text(2, 4), "");
    EXPECT_EQ(t.cell(3, 1).paragraphs[0].align, "left");
    EXPECT_EQ(t.align, "center");
    // The grade table's bar follows the block's empty line.
    EXPECT_EQ(outlineFrom(doc, "[table 7x12]", 3),
              (QStringList{"[table 7x12]", "", "[table 1x1]"}));
    // The grade section's bar must be the very next table, so nothing may slip in between the
    // converted marks and it.
    EXPECT_EQ(tableIndex(doc, "PART - 1 : ACADEMIC PERFORMANCE - SCHOLASTIC AREAS"), tableIndex(doc, "Subjects") + 1);
}

TEST_F(SchoolCopy, pageOneHeadingProfileAttendanceAndPageBreak)
{
    setSubjects(mainDb(), "7-A", 5);
    addStudent("7-A", 1, "S1", "sita Rao");
    // Stored after the student but before card() reads the database, so the heading must show
    // 2017-18.
    mainDb().exec("UPDATE SchoolInfo SET AffiliationNo='2730001', Email='a@b.in', SessionY='2017-18'");
    const office::Document doc = card("7-A");

    EXPECT_EQ(doc.pageBreakCount(), 2) << "the card's own break and the run's after it";
    const office::Table& title = doc.tables.front();
    EXPECT_EQ(title.text(1, 2), "DEMO PUBLIC SCHOOL\n\n12 Station Road\nCivil Lines\nDemo City - 110001\n");
    EXPECT_EQ(title.cell(1, 2).paragraphs[0].runs[0].size, 12);
    // Paragraph 1 is the empty line below the school's name, so index 2 is the first address line,
    // in the smaller size.
    EXPECT_EQ(title.cell(1, 2).paragraphs[2].runs[0].size, 9);
    EXPECT_EQ(startingWith(doc, "PROGRESS REPORT"), QStringList{"PROGRESS REPORT [SCHOOL COPY]: 2017-18"})
        << "the session as stored when the print starts";

    const office::Table& profile = tableStarting(doc, "Student Name:");
    EXPECT_EQ(profile.columnWidths, (std::vector<double>{90, 150, 90, 120}));
    // The profile prints the name in capitals, while the line on page 2 keeps "sita Rao" as
    // stored.
    EXPECT_EQ(profile.text(1, 2), "SITA RAO");

    // The order of the bars of page 1, then the attendance table and the page break.
    QStringList bars;
    // A section bar is recognised by its shape and colour, one cell with this fill, because its
    // text is what is being checked. The colour alone would also match the heading cells of the
    // attendance table.
    for (const office::Table& t : doc.tables)
        if (t.rowCount() == 1 && t.rows[0].cells.size() == 1 && t.cell(1, 1).fill == "00CCFF") bars << t.text(1, 1);
    EXPECT_EQ(bars.mid(0, 4), (QStringList{"STUDENT PROFILE", "ORIGINAL MARKS", "CONVERTED MARKS",
                                           "PART - 1 : ACADEMIC PERFORMANCE - SCHOLASTIC AREAS"}));
    const office::Table& attendance = tableStarting(doc, "Attendance");
    EXPECT_EQ(attendance.columnWidths, (std::vector<double>{80, 115, 90, 90}));
    EXPECT_EQ(attendance.cell(1, 1).fill, "00CCFF");
    // The empty lines typed after it stand right before the break and are left out.
    const QStringList afterAttendance = outlineFrom(doc, "[table 3x4]", 2);
    // value() returns an empty string past the end, so a missing attendance table fails the check
    // instead of stopping the program.
    EXPECT_EQ(afterAttendance.value(0), "[table 3x4]");
    EXPECT_TRUE(afterAttendance.value(1).startsWith("Student Name: sita Rao"));
    for (const office::Paragraph& p : doc.paragraphs) {
        // Picks the break that has text after it in the same paragraph. The break at the end of
        // the run is the last run of its paragraph and is passed over.
        if (p.hasPageBreak() && !p.runs.empty() && !p.runs.back().pageBreak) {
            EXPECT_TRUE(p.text().startsWith("Student Name: ")) << "page 2 opens with the name line";
        }
    }
    EXPECT_TRUE(doc.endsWithPageBreak()) << "the run's break leaves an empty last page";

    // Page 2 ends with the signature row, three empty lines below the self-awareness table.
    EXPECT_EQ(doc.tables.back().text(1, 1), "[]\nClass Teacher");
    EXPECT_EQ(doc.tables.back().columnWidths, (std::vector<double>{160, 160, 160}));
    EXPECT_EQ(outlineFrom(doc, "[table 4x2]", 5), (QStringList{"[table 4x2]", "", "", "", "[table 1x3]"}));
}

TEST_F(SchoolCopy, pageTwoHealthMiscellaneousAndSelfAwarenessFollowTheGroup)
{
    setSubjects(mainDb(), "7-A", 5);
    setSubjects(mainDb(), "10-A", 5);
    addStudent("7-A", 1, "S1", "sita Rao");
    addStudent("10-A", 1, "T1", "tara");
    // What differs between the two groups: the health bar is printed for class 10 and not for
    // class 7, and the spacer below the self-awareness table is 9 points there against 3.
    const struct {
        const char* cls;
        bool healthBar;
        double selfAwarenessGap;
    } groups[] = {{"7-A", false, 3}, {"10-A", true, 9}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g.cls);
        const office::Document doc = card(g.cls);
        // value(0) is empty when the line is missing, which makes contains() false and the check
        // fail.
        EXPECT_EQ(startingWith(doc, "Student Name: ").value(0).contains(g.healthBar ? "tara" : "sita Rao"), true)
            << "the name line keeps the name as stored";
        // Searched by hand because tableStarting throws when the table is missing, and for 7-A its
        // absence is the expected result.
        EXPECT_EQ(doc.tables.end() != std::find_if(doc.tables.begin(), doc.tables.end(),
                                                   [](const office::Table& t) { return t.text(1, 1) == "HEALTH STATUS"; }),
                  g.healthBar);
        const office::Table& health = tableStarting(doc, "Height [ft]:");
        EXPECT_EQ(health.columnWidths, (std::vector<double>{90, 80, 90, 80, 90, 80}));
        EXPECT_EQ(health.align, "center");
        // No miscellaneous subject named: two empty lines below the health table.
        EXPECT_EQ(outlineFrom(doc, "[table 2x6]", 4).mid(1, 2), (QStringList{"", ""}));
        // An empty paragraph has no run to carry a size, so the height of the gap is read from the
        // size of its paragraph mark.
        const office::Paragraph* gap = paragraphAfter(doc, "SELF AWARENESS");
        ASSERT_NE(gap, nullptr);
        EXPECT_EQ(gap->markSize, g.selfAwarenessGap);
    }

    // Only the second slot named: a 2 x 4 table; the grades of a maximum of 40.
    setClassDetails(mainDb(), "7-A", {{"MiscSub2Name", "Music"}, {"MaxMarkMiscSubjects", 40}});
    // Against a maximum of 40 these are 32.5, 82.5 and 112.5 percent: E1, A2, and "--" for a
    // result above 100.
    setColumns(mainDb(), "CoScholasticGrades", "S1", {{"MiscSub2T1", 13}, {"MiscSub2T2", 33}, {"MiscSub2Total", 45}});
    const office::Document doc = card("7-A");
    const office::Table& misc = tableStarting(doc, "Misc. Subjects");
    // A heading and one row: slots without a name take no line, so the second slot moves up to row
    // 2.
    ASSERT_EQ(misc.rowCount(), 2);
    EXPECT_EQ(misc.rows[0].cells.size(), 4u);
    EXPECT_EQ(misc.text(2, 1), "Music");
    EXPECT_EQ((QStringList{misc.text(2, 2), misc.text(2, 3), misc.text(2, 4)}), (QStringList{"E1", "A2", "--"}));
    EXPECT_EQ(misc.columnWidths, (std::vector<double>{90, 50, 50, 50}));
    EXPECT_EQ(misc.cell(1, 1).fill, "00CCFF");
    EXPECT_TRUE(misc.cell(1, 3).allBold());
    EXPECT_EQ(misc.text(1, 4), "Overall");
    EXPECT_EQ(misc.cell(2, 1).paragraphs[0].align, "left");
    EXPECT_EQ(misc.cell(2, 2).paragraphs[0].align, "center");
}

TEST(SchoolCopyMiscGrade, thePercentageIsRoundedTwice)
{
    // The marks sit on the edges of the grades. 181 of 200 is 90.5 and stays A2; 90.54 rounds to
    // 90.5 and gets A2 as well, while 90.56 becomes 90.6 and reaches A1. Results of 0 and 0.5
    // percent, and those above 100, give "--".
    const struct {
        double mark, max;
        const char* grade;
    } cases[] = {{13, 40, "E1"},  {33, 40, "A2"},  {0, 40, "--"},      {45, 40, "--"},     {181, 200, "A2"},
                 {41, 200, "E2"}, {81, 200, "D"},  {1, 200, "--"},     {90.54, 100, "A2"}, {90.56, 100, "A1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mark) + "/" + std::to_string(c.max));
        EXPECT_EQ(miscGrade(c.mark, c.max), c.grade);
    }
}

TEST_F(SchoolCopy, coScholasticAreasOfBothGroups)
{
    setSubjects(mainDb(), "7-A", 5);
    setSubjects(mainDb(), "10-A", 5);
    addStudent("7-A", 1, "S1", "Sita");
    addStudent("10-A", 1, "T1", "Tara");
    // An empty activity name and a null one are both tried, since both must print as the number
    // with nothing after it.
    setColumns(mainDb(), "CoScholasticGrades", "S1",
               {{"CSA2Name", ""}, {"TotalCoScholasticPoints", 52}, {"HPE1Name", QVariant()}});
    // Without a stored total the line is still printed and ends after the colon and space.
    setColumns(mainDb(), "CoScholasticGrades", "T1", {{"TotalCoScholasticPoints", QVariant()}});
    // Class 7 prints all ten life skills, 11 rows with the heading; class 10 prints three, 4 rows,
    // although the student has ten stored in both cases.
    const struct {
        const char* cls;
        bool bar;
        int lifeSkillRows;
        double spacer;
        const char* total;
    } groups[] = {{"7-A", false, 11, 3, "Total Grade Points [Co-Scholastic]: 52"},
                  {"10-A", true, 4, 9, "Total Grade Points [Co-Scholastic]: "}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g.cls);
        const office::Document doc = card(g.cls);
        bool bar = false;
        for (const office::Table& t : doc.tables)
            if (t.text(1, 1) == "PART - 2 & 3  :  CO - SCHOLASTIC AREAS") {
                bar = true;
                EXPECT_EQ(t.columnWidths, std::vector<double>{200});
            }
        EXPECT_EQ(bar, g.bar);
        QList<int> rows;
        for (const office::Table& t : doc.tables)
            if (t.text(1, 1) == "Co-Scholastic Areas") rows << t.rowCount();
        // Six tables share the same first cell, so their order identifies them: life skills first,
        // then heading plus 1, 1, 4, 2 and 2 entries.
        EXPECT_EQ(rows, (QList<int>{g.lifeSkillRows, 2, 2, 5, 3, 3}));
        EXPECT_EQ(paragraphAfter(doc, "Co-Scholastic Areas")->markSize, g.spacer);
        EXPECT_EQ(startingWith(doc, "Total Grade Points"), QStringList{g.total});
    }
    const office::Document doc = card("7-A");
    // The search starts at the section's own title table, because the shared heading would
    // otherwise lead to the life skills.
    const office::Table& csa = tableStarting(doc, "Co-Scholastic Areas", tableIndex(doc, "3A) CO SCHOLASTIC ACTIVITIES"));
    EXPECT_EQ(csa.text(3, 1), "2) ");
    // The grade B stored for the activity is printed together with its 4 points.
    EXPECT_EQ(csa.text(3, 3) + "/" + csa.text(3, 4), "B/4");
    const office::Table& hpe = tableStarting(doc, "Co-Scholastic Areas", tableIndex(doc, "3B) HEALTH & PHY. EDUCATION"));
    EXPECT_EQ(hpe.text(2, 1), "1) ");
}

// ---- The screen ------------------------------------------------------------------------

namespace {

// Adds a loaded class and a recorder to the card checks, so a test can press the screen's buttons
// and read the file that was handed over.
class SchoolCopyScreen : public SchoolCopy {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the calls below already use its database.
        SchoolCopy::SetUp();
        setSubjects(mainDb(), "10-A", 5);
        setClassDetails(mainDb(), "10-A", {{"FA1MM", 20}, {"FA2MM", 20}, {"SA1MM", 80}});
        // Entered in the order 3, 1, 2, so that a print in roll order can't be an accident of
        // insertion.
        addStudent("10-A", 3, "A3", "Chitra");
        addStudent("10-A", 1, "A1", "Aman");
        addStudent("10-A", 2, "A2", "Bela");
        loginAdmin();
    }
    // Takes the user's path: type the class-section, then press the button that loads it. The
    // prints work on what was loaded by that press.
    std::unique_ptr<Form41> openOn(const QString& cls)
    {
        auto f = std::make_unique<Form41>(shell::vodeveContext());
        f->show();
        f->Combo3->setEditText(cls);
        f->Command13->click();
        return f;
    }
    static QStringList nameLines(const office::Document& doc)
    {
        QStringList out;
        for (const QString& p : paragraphTexts(doc))
            if (p.startsWith("Student Name: ")) out << p;
        return out;
    }
    docs::HandOverRecorder handOvers;
};

} // namespace

TEST_F(SchoolCopyScreen, printForThisStudentChecksTheChoice)
{
    auto f = openOn("10-A");
    EXPECT_TRUE(f->Command3->isVisible());
    messages->clear();
    f->Command3->click();
    EXPECT_EQ(messages->last().text, "Select the student from the drop down.");
    EXPECT_EQ(messages->last().title, "Caution");
    // Part of a name is no match: "Bel" must not select Bela. Further down "bELA" does, as upper
    // and lower case don't count.
    f->Combo1->setEditText("Bel");
    f->Command3->click();
    EXPECT_EQ(messages->last().text, "Record for selected student not found.");
    EXPECT_TRUE(handOvers.entries().empty());

    messages->clear();
    f->Combo1->setEditText("bELA");
    f->Command3->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    EXPECT_TRUE(messages->messages().empty());
    const office::Document doc = readFile(handOvers.last().path);
    // One break between the two pages. The single print has none after the card, unlike the
    // documents made by card(), which count 2.
    EXPECT_EQ(doc.pageBreakCount(), 1);
    EXPECT_EQ(nameLines(doc), QStringList{"Student Name: Bela         Class & Section: 10-A         Roll: 2"});
    EXPECT_EQ(startingWith(doc, "PROGRESS REPORT [SCHOOL COPY]: ").size(), 1);

    // Rows out of step stop the print with one message naming the student.
    mainDb().exec("UPDATE OriginalMarks SET AdmNo='X9' WHERE AdmNo='A2'");
    messages->clear();
    // The form still holds the class as loaded before the change, so the rows must be compared at
    // the press for the mismatch to be noticed.
    f->Command3->click();
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(messages->last().text.contains("Bela (Adm. No. A2)"));
    // Still the one document from the earlier print: the stopped one handed over nothing.
    EXPECT_EQ(handOvers.entries().size(), 1u);
}

TEST_F(SchoolCopyScreen, printForAllStudentsKeepsTheLoadedMaxima)
{
    auto f = openOn("10-A");
    // A student is chosen although the button prints the whole class, to show that the choice
    // neither limits the print nor is changed by it.
    f->Combo1->setEditText("Chitra");
    // Another class-section with other maxima is converted between "Go" and the print.
    setSubjects(mainDb(), "10-B", 5);
    setClassDetails(mainDb(), "10-B", {{"FA1MM", 50}, {"FA2MM", 40}, {"SA1MM", 90}});
    addStudent("10-B", 1, "B1", "Dev");
    conversion_testing::enterMarks(mainDb(), "B1", 1);
    // Converting 10-B works with maxima of 50, 40 and 90. If the print took its maxima from the
    // last conversion, these would appear on the cards of 10-A.
    conversion::convertClassSection(mainDb(), "10-B");

    messages->clear();
    f->Command4->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    EXPECT_TRUE(messages->messages().empty());
    const office::Document doc = readFile(handOvers.last().path);
    EXPECT_EQ(nameLines(doc), (QStringList{"Student Name: Aman         Class & Section: 10-A         Roll: 1",
                                           "Student Name: Bela         Class & Section: 10-A         Roll: 2",
                                           "Student Name: Chitra         Class & Section: 10-A         Roll: 3"}));
    EXPECT_EQ(doc.pageBreakCount(), 6) << "two pages a card, a break after every card, the last included";
    EXPECT_TRUE(doc.endsWithPageBreak());
    EXPECT_EQ(f->Combo1->currentText(), "Chitra") << "the student list stays as it was";

    // Every card carries the class-section's own maxima, and card 2 is formatted as card 1.
    QList<int> originals;
    // The index after the bar is kept, which is the marks table itself.
    for (int i = 0; i < int(doc.tables.size()); ++i)
        if (doc.tables[std::size_t(i)].text(1, 1) == "ORIGINAL MARKS") originals << i + 1;
    ASSERT_EQ(originals.size(), 3);
    for (int i : originals)
        EXPECT_EQ(headings(doc.tables[std::size_t(i)]).mid(1, 3), (QStringList{"FA-1[20]", "FA-2[20]", "SA-1[80]"}));
    // The distance between the same table on two neighbouring cards is the number of tables on a
    // card.
    const int perCard = originals[1] - originals[0];
    EXPECT_EQ(originals[2] - originals[1], perCard);
    // The range starts in the middle of card 1 and runs into the top of card 2, so each table is
    // compared with the one exactly a card later, title and profile tables included.
    for (int k = 0; k < perCard; ++k) {
        const office::Table& a = doc.tables[std::size_t(originals[0] + k)];
        const office::Table& b = doc.tables[std::size_t(originals[1] + k)];
        EXPECT_EQ(a.columnWidths, b.columnWidths) << k;
        // A first paragraph without runs has no size to read and counts as 0 on both sides.
        EXPECT_EQ(a.cell(1, 1).paragraphs[0].runs.empty() ? 0 : a.cell(1, 1).paragraphs[0].runs[0].size,
                  b.cell(1, 1).paragraphs[0].runs.empty() ? 0 : b.cell(1, 1).paragraphs[0].runs[0].size)
            << k;
    }
    const QStringList lines = startingWith(doc, "PROGRESS REPORT [SCHOOL COPY]: ");
    ASSERT_EQ(lines.size(), 3);
    for (const office::Paragraph& p : doc.paragraphs) {
        if (p.text().startsWith("PROGRESS REPORT")) {
            EXPECT_EQ(p.runs[0].size, 9);
        }
    }
}
