// The Term-1 report card and the mark and grade slips as written from the
// students' stored rows, read back from the .docx, and their prints on the
// report-card screen.
#include "installation_fixture.h"
#include "docs/handover.h"
#include "secondary_cards/report_card_screen.h"
#include "secondary_cards/term1_card.h"
#include "secondary_cards/blank_slip.h"
#include "secondary_cards/mark_slips.h"
#include "shell/vodeve_context.h"
#include "ui/widgets.h"
#include "conversion_support.h"
#include "report_cards_support.h"

#include <QComboBox>

using namespace cards_testing;
using namespace secondary_cards;
using conversion_testing::setClassDetails;
using conversion_testing::setColumns;
using report_cards::ClassCards;
using report_cards::readClassCards;

namespace {

// A Term-1 student: the card student plus marks of FA-1, FA-2, SA-1 and the
// Term-1 result in every slot, co-scholastic Term-1 marks and misc marks.
void addTerm1Student(db::Database& d, const QString& cls, int roll, const QString& admNo, const QString& name,
                     int subjects = 5)
{
    // Must come first, as the calls below add Term-1 values to the rows of this student.
    addCardStudent(d, cls, roll, admNo, name, subjects, roll);
    QVariantMap original, converted, grades;
    for (int k = 1; k <= subjects; ++k) {
        original[QStringLiteral("FA1Sub%1Total").arg(k)] = 17.5;
        original[QStringLiteral("FA2Sub%1Total").arg(k)] = 18;
        // The SA-1 mark is the one value that changes with the slot, 61 for slot 1 and 62 for slot
        // 2, so a row printed from the wrong slot is noticed.
        original[QStringLiteral("SA1Sub%1").arg(k)] = 60 + k;
        converted[QStringLiteral("FA1Sub%1").arg(k)] = 87.5;
        // The stored values aren't derived from each other: 18 of 40 would be 45 percent, but 90
        // is stored. A card that recalculated instead of printing the stored value would fail.
        converted[QStringLiteral("FA2Sub%1Total").arg(k)] = 90;
        converted[QStringLiteral("SA1Sub%1").arg(k)] = 76.3;
        converted[QStringLiteral("Sub%1Term1").arg(k)] = 80;
        grades[QStringLiteral("FA1Sub%1").arg(k)] = "A2";
        grades[QStringLiteral("FA2Sub%1Total").arg(k)] = "A2";
        grades[QStringLiteral("SA1Sub%1").arg(k)] = "B1";
        grades[QStringLiteral("Sub%1Term1").arg(k)] = "B1";
    }
    setColumns(d, "OriginalMarks", admNo, original);
    setColumns(d, "ConvertedMarks", admNo, converted);
    setColumns(d, "Grades", admNo, grades);
    QVariantMap co;
    // Each area gets 15, which against the maximum of 20 is 3.8 points and grade B. A test that
    // needs other marks overwrites them afterwards.
    for (const char* stem : {"LS1", "LS2", "LS3", "LS4", "LS5", "LS6", "LS7", "LS8", "LS9", "LS10", "WE1", "VPA1",
                             "AV1", "AV2", "AV3", "AV4", "CSA1", "CSA2", "HPE1", "HPE2"})
        co[QString(stem) + "M1"] = 15;
    setColumns(d, "CoScholasticGrades", admNo, co);
    // These belong to the class-section and are written again with each student, so a test must
    // set its own maxima after adding the last one.
    setClassDetails(d, cls, {{"FA1MM", 20}, {"FA2MM", 40}, {"SA1MM", 80}, {"MaxMarkCoScholastic", 20}});
}

// Fixture for checks on the written Term-1 card. Documents are built without the screen, so they
// include the page break that ends a run.
class Term1Card : public testing_support::InstallationTest {
protected:
    // Reads the class-section again on each call; `student` is a position in it, counted from 0.
    office::Document card(const QString& cls, int student = 0)
    {
        const ClassCards cards = readClassCards(mainDb(), cls, term1CardColumns());
        return readBack(term1CardsDocument(cards, {student}));
    }
    static int countStarting(const office::Document& doc, const QString& prefix)
    {
        int n = 0;
        // The comparison adds 1 or 0, so the result counts the matching lines.
        for (const QString& p : paragraphTexts(doc)) n += p.startsWith(prefix);
        return n;
    }
    // The outline lines from table `tableLine` (the n-th such line) on.
    static QStringList outlineAfter(const office::Document& doc, const QString& tableLine, int count, int nth = 0)
    {
        const QStringList o = doc.outline();
        // Starting at -1 lets the first search begin at index 0. With the default `nth` a line
        // that isn't found leaves -1, and the result is an empty list.
        int i = -1;
        for (int k = 0; k <= nth; ++k) i = int(o.indexOf(tableLine, i + 1));
        return i < 0 ? QStringList() : o.mid(i, count);
    }
};

} // namespace

TEST(Term1Values, coScholasticPointsAndGrades)
{
    // Points are the mark scaled to 5 with one decimal, and a tie goes to the even digit: 17 of 20
    // is 4.25 and prints 4.2, while 15 of 20 is 3.75 and prints 3.8. Zero points and more than 5
    // give "--", a negative mark gives no grade. A maximum that is 0 or missing, or a mark that
    // isn't a number, leaves both texts empty; the text "15" counts as a number.
    const struct {
        QVariant mark, max;
        const char *points, *grade;
    } cases[] = {{17, 20, "4.2", "A"},  {13, 20, "3.2", "B"},  {9, 20, "2.2", "C"},   {5, 20, "1.2", "D"},
                 {4, 20, "1", "E"},     {0, 20, "0", "--"},    {21, 20, "5.2", "--"}, {15, 20, "3.8", "B"},
                 {20, 20, "5", "A"},    {1, 10, "0.5", "E"},   {12, 10, "6", "--"},   {12, 25, "2.4", "C"},
                 {"15", 20, "3.8", "B"}, {-2, 20, "-0.5", ""}, {10, 0, "", ""},       {10, QVariant(), "", ""},
                 {QVariant(), 20, "", ""}, {"abc", 20, "", ""}};
    for (const auto& c : cases) {
        // Names the failing pair in the report, since the loop checks all cases at the same two
        // lines.
        SCOPED_TRACE((c.mark.toString() + "/" + c.max.toString()).toStdString());
        const CoPoints p = coPoints(c.mark, c.max);
        EXPECT_EQ(p.points, c.points);
        EXPECT_EQ(p.grade, c.grade);
    }
}

TEST(Term1Values, miscPercentAndGrade)
{
    // The percentage keeps one decimal at most and drops a trailing zero: 45 of 50 is 90, 17 of 30
    // is 56.7. 16.25 of 50 is 32.5 and gets E1, 20.25 of 50 is 40.5 and gets D. A zero or a result
    // above 100 still prints its percentage, with "--" as the grade.
    const struct {
        QVariant mark, max;
        const char *percent, *grade;
    } cases[] = {{45, 50, "90", "A2"}, {16.25, 50, "32.5", "E1"}, {20.25, 50, "40.5", "D"}, {53, 50, "106", "--"},
                 {0, 50, "0", "--"},   {17, 30, "56.7", "C1"},    {10, 0, "", ""},          {"x", 50, "", ""},
                 {QVariant(), 50, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE((c.mark.toString() + "/" + c.max.toString()).toStdString());
        const CoPoints p = miscPercent(c.mark, c.max);
        EXPECT_EQ(p.points, c.percent);
        EXPECT_EQ(p.grade, c.grade);
    }
}

TEST(Term1Values, halfOfTheTermMarkInFull)
{
    // The half isn't rounded to one decimal as the other values are: 77.3 gives 38.65. A stored 0
    // prints "0", while a missing or unreadable mark prints nothing.
    const struct {
        QVariant mark;
        const char* half;
    } cases[] = {{77.3, "38.65"}, {67.3, "33.65"}, {80, "40"}, {65.5, "32.75"}, {0, "0"}, {QVariant(), ""}, {"ab", ""}};
    for (const auto& c : cases) EXPECT_EQ(halfMark(c.mark), c.half) << c.mark.toString().toStdString();
}

TEST_F(Term1Card, classNineCardFromHeaderToLegends)
{
    setSubjects(mainDb(), "9-A", 5);
    addTerm1Student(mainDb(), "9-A", 1, "A1", "asha Rao");
    mainDb().exec("UPDATE SchoolInfo SET ExamIncharge='R. Das', Principal='P. Sen'");
    // Only the second slot is named. The first gets a mark below but no name, and so must not
    // appear on the card.
    setClassDetails(mainDb(), "9-A", {{"ClassTeacher", "M. Roy"}, {"MiscSub2Name", "Yoga"}, {"MaxMarkMiscSubjects", 50}});
    // Overwrites some of the marks of 15 to reach the different grades: 17 gives A, 9 gives C, 21
    // lies above the maximum of 20, and 0 is a mark that was entered but earns no grade.
    setColumns(mainDb(), "CoScholasticGrades", "A1",
               {{"MiscSub2T1", 45}, {"MiscSub1T1", 10}, {"LS1M1", 17}, {"LS2M1", 9}, {"LS3M1", 21}, {"WE1M1", 0},
                {"CSA1Name", QVariant()}});
    // 77.3 gives a half with two decimals, and the null value must leave both the half and the
    // full mark empty.
    setColumns(mainDb(), "ConvertedMarks", "A1", {{"Sub2Term1", 77.3}, {"Sub3Term1", QVariant()}});
    setColumns(mainDb(), "StudentProfile", "A1", {{"MotherName", QVariant()}});
    const office::Document doc = card("9-A");

    EXPECT_EQ(doc.marginTop, 50);
    EXPECT_EQ(doc.marginBottom, 30);
    EXPECT_EQ(doc.pageBreakCount(), 1) << "one page, then the run's break: a class-section of one";
    const office::Table& title = doc.tables.front();
    EXPECT_EQ(title.columnWidths, (std::vector<double>{100, 300, 100}));
    EXPECT_EQ(title.text(1, 2), "DEMO PUBLIC SCHOOL\n\n12 Station Road\nCivil Lines\nDemo City - 110001\n");
    EXPECT_EQ(title.cell(1, 2).paragraphs[0].runs[0].size, 12);
    EXPECT_EQ(title.cell(1, 2).paragraphs[2].runs[0].size, 9);
    EXPECT_EQ(countStarting(doc, "PROGRESS REPORT : TERM-1 [2016-17]"), 1);
    // The title in the paragraph right below the title table, one empty line
    // before the student's particulars.
    EXPECT_EQ(doc.outline().mid(0, 4),
              (QStringList{"[table 1x3]", "PROGRESS REPORT : TERM-1 [2016-17]", "", "[table 5x4]"}));

    const office::Table& profile = tableStarting(doc, "Student Name:");
    EXPECT_EQ(profile.text(1, 2), "ASHA RAO");
    EXPECT_TRUE(profile.cell(1, 2).allBold());
    // The title is printed even though the name is missing.
    EXPECT_EQ(profile.text(4, 2), "Mrs. ");
    EXPECT_EQ(profile.cell(2, 1).paragraphs[0].runs[0].size, 9);

    const office::Table& marks = tableStarting(doc, "S. No.");
    ASSERT_EQ(marks.rowCount(), 6);
    std::vector<double> widths{33, 63};
    // The number and subject columns, then twelve columns of 33: a mark, a converted mark and a
    // grade for each of FA-1, FA-2, SA-1 and Term-1.
    widths.resize(14, 33);
    EXPECT_EQ(marks.columnWidths, widths);
    EXPECT_EQ(marks.rows[0].height, 70);
    EXPECT_EQ(marks.rows[0].heightRule, "exact");
    // The headings are turned to read upwards, which is why the first row has a fixed height of
    // 70: columns this narrow can't hold them lying flat.
    EXPECT_EQ(marks.cell(1, 7).textDirection, "btLr");
    EXPECT_EQ(marks.cell(1, 1).fill, "00CCFF");
    EXPECT_EQ(marks.align, "center");
    // The class maxima of 20, 40 and 80 appear in the headings of the original marks. The Term-1
    // column shows 50, because it holds half of a mark out of 100.
    const QStringList heads = {marks.text(1, 3), marks.text(1, 4), marks.text(1, 5), marks.text(1, 6),
                               marks.text(1, 9), marks.text(1, 12), marks.text(1, 14)};
    EXPECT_EQ(heads, (QStringList{"FA-1\n[MM: 20]", "FA-1\n[MM: 100]", "FA-1\n [Grade]", "FA-2\n [MM: 40]",
                                  "SA-1\n [MM: 80]", "Term-1\n [MM: 50]", "Term-1\n [Grade]"}));
    QStringList row2;
    // Row 3 is subject 2, the one with its own Term-1 mark. 62 is 60 + 2, and 38.65 is half of
    // 77.3.
    for (int c = 1; c <= 14; ++c) row2 << marks.text(3, c);
    EXPECT_EQ(row2, (QStringList{"2", "Sub2", "17.5", "87.5", "A2", "18", "90", "A2", "62", "76.3", "B1", "38.65",
                                 "77.3", "B1"}));
    EXPECT_EQ(marks.cell(3, 2).paragraphs[0].align, "left");
    EXPECT_EQ(marks.cell(3, 3).paragraphs[0].align, "center");
    EXPECT_EQ(marks.text(4, 12) + "|" + marks.text(4, 13), "|") << "a Term-1 mark without a value";

    // One empty line each side of the marks table, then attendance and misc.
    EXPECT_EQ(outlineAfter(doc, "[table 5x4]", 6),
              (QStringList{"[table 5x4]", "", "[table 6x14]", "", "[table 2x4]", ""}));
    const office::Table& attendance = tableStarting(doc, "Attendance");
    EXPECT_EQ(attendance.columnWidths, (std::vector<double>{80, 110, 80, 80}));
    EXPECT_EQ(attendance.text(2, 1) + "|" + attendance.text(2, 2) + "|" + attendance.text(2, 4), "Term-1|100|90.9%");
    const office::Table& misc = tableStarting(doc, "Misc. Subjects");
    // The stored mark of slot 1 doesn't bring its row in; a slot is printed for its name.
    ASSERT_EQ(misc.rowCount(), 2) << "only the named slot";
    EXPECT_EQ(misc.columnWidths, (std::vector<double>{80, 90, 70, 50}));
    EXPECT_EQ(misc.text(1, 2), "Marks [MM: 50]");
    // 45 of 50 is 90 percent, grade A2.
    EXPECT_EQ(misc.text(2, 1) + "|" + misc.text(2, 2) + "|" + misc.text(2, 3) + "|" + misc.text(2, 4), "Yoga|45|90|A2");
    EXPECT_EQ(misc.cell(1, 1).fill, "00CCFF");
    EXPECT_EQ(misc.cell(1, 1).paragraphs[0].align, "left");

    // Classes 9 and 10: 13 items, six empty lines, then the signatures.
    const office::Table& co = tableStarting(doc, "S. No.", tableIndex(doc, "Misc. Subjects"));
    // The heading and 13 items: three life skills, work education, visual arts, four attitudes,
    // two activities and two for health.
    ASSERT_EQ(co.rowCount(), 14);
    EXPECT_EQ(co.columnWidths, (std::vector<double>{50, 250, 70, 65, 50}));
    EXPECT_EQ(co.text(1, 3) + "|" + co.text(1, 4), "Marks [20]|Marks [05]");
    // Joins a row into one text, so a mismatch shows all five cells at once.
    const auto row = [&](int r) {
        return co.text(r, 1) + "|" + co.text(r, 2) + "|" + co.text(r, 3) + "|" + co.text(r, 4) + "|" + co.text(r, 5);
    };
    EXPECT_EQ(row(2), "2A-1|Life Skills : Thinking Skills|17|4.2|A");
    EXPECT_EQ(row(3), "2A-2|Life Skills : Social Skills|9|2.2|C");
    EXPECT_EQ(row(4), "2A-3|Life Skills : Emotional Skills|21|5.2|--");
    // A mark of 0 was entered, so it prints with 0 points and "--". A missing mark would leave all
    // three cells empty.
    EXPECT_EQ(row(5), "2B|Work Education|0|0|--");
    EXPECT_EQ(row(11), "3A-1||15|3.8|B") << "an activity without a name";
    EXPECT_EQ(row(12), "3A-2|Quiz|15|3.8|B");
    EXPECT_EQ(row(14), "3B-2|Yoga|15|3.8|B");
    EXPECT_EQ(co.cell(5, 2).paragraphs[0].align, "left");
    EXPECT_TRUE(co.cell(1, 3).allBold());
    EXPECT_EQ(outlineAfter(doc, "[table 14x5]", 8),
              (QStringList{"[table 14x5]", "", "", "", "", "", "", "[table 1x3]"}));

    const office::Table& sig = doc.tables.back();
    EXPECT_EQ(sig.text(1, 1), "[M. Roy]\nClass Teacher");
    EXPECT_EQ(sig.text(1, 2), "[R. Das]\nExam In-Charge");
    EXPECT_EQ(sig.text(1, 3), "[P. Sen]\nPrincipal");
    EXPECT_EQ(sig.columnWidths, (std::vector<double>{160, 160, 160}));
    // The legends close the card; the run's break right after them opens an empty page.
    const QStringList tail = doc.outline().mid(doc.outline().size() - 4);
    EXPECT_EQ(tail[0], "");
    EXPECT_TRUE(tail[1].startsWith("9 Point Grade Range: 91-100 = A1"));
    EXPECT_TRUE(tail[2].endsWith("0 - 1.0 = E   [Minimum Qualifying Grade: D]"));
    EXPECT_EQ(tail[3], "");
    EXPECT_TRUE(doc.endsWithPageBreak());
    // The last paragraph is that empty one, so the second from the end is the lower legend.
    EXPECT_EQ(doc.paragraphs[doc.paragraphs.size() - 2].runs[0].size, 7);
}

TEST_F(Term1Card, classSevenCoScholasticTableAndItsMaximum)
{
    setSubjects(mainDb(), "7-B", 7);
    // All seven slots are filled, which gives the marks table its 8 rows.
    addTerm1Student(mainDb(), "7-B", 1, "B1", "Bela", 7);
    // 17, 13, 5 and 4 of 20 give 4.2, 3.2, 1.2 and 1 points. The null mark and the text "ab" test
    // a missing and an unreadable value.
    setColumns(mainDb(), "CoScholasticGrades", "B1",
               {{"LS1M1", 17}, {"LS4M1", 13}, {"LS10M1", 5}, {"AV4M1", 4}, {"HPE2M1", QVariant()}, {"VPA1M1", "ab"}});
    office::Document doc = card("7-B");
    EXPECT_EQ(tableStarting(doc, "S. No.").rowCount(), 8);
    // Relies on the lookup throwing when no table matches.
    EXPECT_THROW(tableStarting(doc, "Misc. Subjects"), std::runtime_error) << "no slot named";
    // Starts at the attendance table, as this card has no miscellaneous table to search from.
    const office::Table& co = tableStarting(doc, "S. No.", tableIndex(doc, "Attendance"));
    // The heading and 20 items: class 7 lists all ten life skills, where class 9 lists three.
    ASSERT_EQ(co.rowCount(), 21);
    const auto row = [&](int r) {
        return co.text(r, 1) + "|" + co.text(r, 2) + "|" + co.text(r, 3) + "|" + co.text(r, 4) + "|" + co.text(r, 5);
    };
    EXPECT_EQ(row(2), "2A-1|Life Skills : Self Awareness|17|4.2|A");
    EXPECT_EQ(row(5), "2A-4|Life Skills : Critical Thinking|13|3.2|B");
    EXPECT_EQ(row(11), "2A-10|Life Skills : Dealing with Stress|5|1.2|D");
    // A mark that isn't a number is printed as stored, without points or grade.
    EXPECT_EQ(row(13), "2C|Visual & Performing Arts|ab||");
    EXPECT_EQ(row(17), "2D-4|Attitude and Value : Towards Value System|4|1|E");
    EXPECT_EQ(row(18), "3A-1|Eco Club|15|3.8|B");
    EXPECT_EQ(row(21), "3B-2|Yoga|||");
    // Three empty lines before the signatures, against six in class 9, whose table is seven rows
    // shorter.
    EXPECT_EQ(outlineAfter(doc, "[table 21x5]", 5), (QStringList{"[table 21x5]", "", "", "", "[table 1x3]"}));

    // A maximum of 0 keeps the marks and leaves points and grades empty.
    setClassDetails(mainDb(), "7-B", {{"MaxMarkCoScholastic", 0}});
    // Assigning a new document replaces the tables that `co` and `row` refer to, so neither may be
    // used after this line.
    doc = card("7-B");
    const office::Table& zero = tableStarting(doc, "S. No.", tableIndex(doc, "Attendance"));
    EXPECT_EQ(zero.text(1, 3), "Marks [0]");
    // Dividing by 0 is avoided by leaving points and grade empty; the mark itself doesn't depend
    // on the maximum.
    EXPECT_EQ(zero.text(2, 3) + "|" + zero.text(2, 4) + "|" + zero.text(2, 5), "17||");
}

TEST_F(Term1Card, noGroupNoCoScholasticTable)
{
    // 11-A gets its ClassDetails row here, ahead of the calls that store its subjects and maxima.
    mainDb().exec("INSERT INTO ClassDetails (ClassName) VALUES ('11-A')");
    setSubjects(mainDb(), "11-A", 3);
    addTerm1Student(mainDb(), "11-A", 1, "C1", "Chitra", 3);
    // "--" counts as a name and gets its row, while slot 2 has none and is skipped, so Art from
    // slot 3 follows directly.
    setClassDetails(mainDb(), "11-A", {{"MiscSub1Name", "--"}, {"MiscSub3Name", "Art"}, {"MaxMarkMiscSubjects", 50}});
    setColumns(mainDb(), "CoScholasticGrades", "C1", {{"MiscSub1T1", 16.25}, {"MiscSub3T1", 20.25}});
    const office::Document doc = card("11-A");
    const office::Table& misc = tableStarting(doc, "Misc. Subjects");
    ASSERT_EQ(misc.rowCount(), 3);
    EXPECT_EQ(misc.text(2, 1) + "|" + misc.text(2, 3) + "|" + misc.text(2, 4), "--|32.5|E1");
    EXPECT_EQ(misc.text(3, 1) + "|" + misc.text(3, 3) + "|" + misc.text(3, 4), "Art|40.5|D");
    // One empty line and then the signatures: the co-scholastic table is missing although the
    // student has marks for it.
    EXPECT_EQ(outlineAfter(doc, "[table 3x4]", 3), (QStringList{"[table 3x4]", "", "[table 1x3]"}));
}

TEST_F(Term1Card, classRunIsTheSingleCardsInRollOrder)
{
    setSubjects(mainDb(), "9-A", 5);
    // Added in the order 2, 1, 3, so the names below prove the order by roll number.
    addTerm1Student(mainDb(), "9-A", 2, "A2", "Bela");
    addTerm1Student(mainDb(), "9-A", 1, "A1", "Aman");
    addTerm1Student(mainDb(), "9-A", 3, "A3", "Chitra");
    const ClassCards cards = readClassCards(mainDb(), "9-A", term1CardColumns());
    // The indices are positions in the class as read, so {0, 1, 2} is the whole class and {2}
    // further down is Chitra.
    const office::Document all = readBack(term1CardsDocument(cards, {0, 1, 2}));
    EXPECT_EQ(all.pageBreakCount(), 3) << "after every card, the last included";
    EXPECT_TRUE(all.endsWithPageBreak());
    QStringList names;
    for (const office::Table& t : all.tables)
        if (t.text(1, 1) == "Student Name:") names << t.text(1, 2);
    EXPECT_EQ(names, (QStringList{"AMAN", "BELA", "CHITRA"}));

    // The third card of the run equals the single card: same outline, same sizes.
    const office::Document third = readBack(term1CardsDocument(cards, {2}));
    const QStringList allOutline = all.outline();
    const QStringList thirdOutline = third.outline();
    EXPECT_EQ(allOutline.mid(allOutline.size() - thirdOutline.size() + 1), thirdOutline.mid(1));
    const auto sizes = [](const office::Document& d) {
        QList<double> out;
        for (const office::Paragraph& p : d.paragraphs) out << p.markSize;
        return out;
    };
    const QList<double> a = sizes(all), t = sizes(third);
    // The same comparison for the sizes of the paragraph marks. A size left over from the card
    // before would change the spacing and so the page.
    EXPECT_EQ(a.mid(a.size() - t.size() + 1), t.mid(1));
    // No carry-over of the legends' 7 points into the next card's logo cells.
    const office::Table& secondTitle = all.tables[std::size_t(tableIndex(all, "", 1))];
    EXPECT_EQ(secondTitle.cell(1, 3).paragraphs[0].runs[0].size, third.tables.front().cell(1, 3).paragraphs[0].runs[0].size);
}

namespace {

// Puts a loaded class of three behind the report-card screen, with a recorder that keeps the path
// of each document handed over.
class Term1Screen : public Term1Card {
protected:
    void SetUp() override
    {
        // The database must be open before the students are added.
        Term1Card::SetUp();
        setSubjects(mainDb(), "9-A", 5);
        addTerm1Student(mainDb(), "9-A", 3, "A3", "Chitra");
        addTerm1Student(mainDb(), "9-A", 1, "A1", "Aman");
        addTerm1Student(mainDb(), "9-A", 2, "A2", "Bela");
        loginAdmin();
    }
    // Loads the class-section as a user would, by typing it and pressing the button. Changing the
    // text later without that press doesn't change what is loaded.
    std::unique_ptr<Form41> openOn(const QString& cls)
    {
        auto f = std::make_unique<Form41>(shell::vodeveContext());
        f->show();
        f->Combo3->setEditText(cls);
        f->Command13->click();
        return f;
    }
    // The names come back in capitals, because the profile table prints them so.
    static QStringList cardNames(const office::Document& doc)
    {
        QStringList names;
        for (const office::Table& t : doc.tables)
            if (t.text(1, 1) == "Student Name:") names << t.text(1, 2);
        return names;
    }
    docs::HandOverRecorder handOvers;
};

} // namespace

TEST_F(Term1Screen, oneStudentByTheListAndAllStudents)
{
    auto f = openOn("9-A");
    EXPECT_TRUE(f->Command14->isEnabled());
    EXPECT_TRUE(f->Command15->isEnabled());
    messages->clear();
    // Nothing is chosen yet, so the press must end in a message and hand over no document.
    f->Command14->click();
    EXPECT_EQ(messages->last().text, "Select the student from the list.");
    EXPECT_EQ(messages->last().title, "Error");
    // Dev isn't in the class. The message differs from the one for an empty choice.
    f->Combo1->setEditText("Dev");
    f->Command14->click();
    EXPECT_EQ(messages->last().text, "Record for selected student not found.");
    EXPECT_TRUE(handOvers.entries().empty());

    messages->clear();
    // The name is matched without regard to upper and lower case.
    f->Combo1->setEditText("bELA");
    f->Command14->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    EXPECT_TRUE(messages->messages().empty());
    office::Document doc = readFile(handOvers.last().path);
    EXPECT_EQ(cardNames(doc), QStringList{"BELA"});
    // The single print has no break after the card, while the same card from card() ends with one.
    EXPECT_EQ(doc.pageBreakCount(), 0);

    // Same-named students: the entry picked from the list.
    conversion_testing::setColumns(mainDb(), "StudentProfile", "A3", {{"StudentName", "Aman"}});
    // Loads the class again, so that the list shows the new name of the student with roll 3.
    f->Command13->click();
    // Two entries now read "Aman". The third entry is the one with roll 3; a search by name would
    // find roll 1 first.
    f->Combo1->setCurrentIndex(2);
    f->Command14->click();
    ASSERT_EQ(handOvers.entries().size(), 2u);
    // The parsed document is a temporary and lives to the end of this statement, which is long
    // enough to read the cell.
    EXPECT_EQ(tableStarting(readFile(handOvers.last().path), "Student Name:").text(1, 4), "3");

    f->Command15->click();
    ASSERT_EQ(handOvers.entries().size(), 3u);
    doc = readFile(handOvers.last().path);
    // The last "AMAN" is the renamed student, still in third place by roll number.
    EXPECT_EQ(cardNames(doc), (QStringList{"AMAN", "BELA", "AMAN"}));
    EXPECT_EQ(doc.pageBreakCount(), 3);   // after every card, the last included
    EXPECT_EQ(f->Combo1->currentIndex(), 2) << "the screen keeps its student";
}

TEST_F(Term1Screen, rowsOutOfStepStopBothPrintsNamingTheStudent)
{
    auto f = openOn("9-A");
    // Changed after the class was loaded, so the mismatch has to be found at the press.
    mainDb().exec("UPDATE ConvertedMarks SET AdmNo='X9' WHERE AdmNo='A2'");
    messages->clear();
    for (QPushButton* b : {f->Command14, f->Command15}) {
        // Aman's own rows match, and still his print is stopped with Bela's name in the message:
        // the whole class is compared, not just the chosen student.
        f->Combo1->setEditText("Aman");
        b->click();
        ASSERT_EQ(messages->messages().size(), 1u);
        EXPECT_TRUE(messages->last().text.contains("Bela (Adm. No. A2)"));
        // Cleared for the next button, as the check above expects exactly one message per press.
        messages->clear();
    }
    EXPECT_TRUE(handOvers.entries().empty());
}

TEST_F(Term1Screen, blankMarkSlipListsTheLoadedClassSection)
{
    // These lines are filled to a fixed length, so a changed count means that the ruled line on
    // the slip has changed too.
    EXPECT_EQ(blankSlipExamLine().size(), 102);
    EXPECT_EQ(blankSlipTeacherLine().size(), 98);
    // A missing address line keeps its place as an empty line.
    mainDb().exec("UPDATE SchoolInfo SET SchoolAddress2=NULL");
    // Roll 12 must come after 2. Sorted as text it would stand between 1 and 2.
    conversion_testing::setColumns(mainDb(), "StudentProfile", "A3", {{"Roll", 12}});
    auto f = openOn("9-A");
    f->Combo3->setEditText("6-A");   // not loaded: the slip is of 9-A
    f->Command5->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    const office::Document doc = readFile(handOvers.last().path);
    EXPECT_EQ(doc.marginTop, 50);
    EXPECT_EQ(doc.marginBottom, 50);
    // The whole outline is compared, so an extra line or a page break with its empty paragraph
    // would be noticed.
    const QStringList outline = doc.outline();
    EXPECT_EQ(outline, (QStringList{"Demo Public School", "12 Station Road", "", "Demo City - 110001",
                                    blankSlipExamLine(), "", "[table 4x4]", "", "", "", blankSlipTeacherLine()}));
    EXPECT_EQ(doc.paragraphs[0].runs[0].size, 14);
    EXPECT_TRUE(doc.paragraphs[0].runs[0].bold);
    EXPECT_EQ(doc.paragraphs[1].runs[0].size, 12);
    const office::Table& t = doc.tables.front();
    EXPECT_EQ(t.columnWidths, (std::vector<double>{40, 65, 150, 75}));
    EXPECT_EQ(t.style, "TableGrid");
    EXPECT_FALSE(t.cell(1, 1).allBold());
    QStringList rows;
    // The last column stays empty in each student's row, as the marks are to be written in by
    // hand.
    for (int r = 1; r <= 4; ++r) rows << t.text(r, 1) + "|" + t.text(r, 2) + "|" + t.text(r, 3) + "|" + t.text(r, 4);
    EXPECT_EQ(rows, (QStringList{"Roll|Adm. No.|Student Name|Marks", "1|A1|Aman|", "2|A2|Bela|", "12|A3|Chitra|"}));
    EXPECT_EQ(t.cell(2, 3).paragraphs[0].align, "left");
    EXPECT_EQ(t.cell(2, 1).paragraphs[0].align, "center");
}

namespace {

// The slips' pieces of one document: per slip the title table, the result
// table and the signature row.
QStringList rowTexts(const office::Table& t, int row)
{
    QStringList cells;
    // `row` counts from 1 as text() does, while the vector of rows counts from 0.
    for (int c = 1; c <= int(t.rows[std::size_t(row - 1)].cells.size()); ++c) cells << t.text(row, c);
    return cells;
}

// Each slip has one title table, a single row with this text in its middle cell, so counting them
// counts the slips.
int slipCount(const office::Document& doc)
{
    int n = 0;
    for (const office::Table& t : doc.tables) n += t.rowCount() == 1 && t.text(1, 2).contains("MARK / GRADE SLIP");
    return n;
}

// Takes the student out of all five tables. A row left behind in one of them would put the tables
// out of step, and the prints would stop with a message.
void removeStudent(db::Database& d, const QString& admNo)
{
    for (const char* table : {"StudentProfile", "OriginalMarks", "ConvertedMarks", "Grades", "CoScholasticGrades"})
        d.exec(QStringLiteral("DELETE FROM %1 WHERE AdmNo='%2'").arg(table, admNo));
}

} // namespace

TEST_F(Term1Screen, assessmentSlipsOfEveryStudentInTheChosenLayout)
{
    EXPECT_EQ(slipTitleLine(cce::Exam::FA1), "[Formative Assessment  - 1]");
    EXPECT_EQ(slipTitleLine(cce::Exam::FA4), "[Formative Assessment  - 4]");
    EXPECT_EQ(slipTitleLine(cce::Exam::SA2), "[Summative Assessment  - 2]");
    // FA-4 and FA-3 aren't filled by addTerm1Student, so the buttons for them get values of their
    // own. The FA-3 grade stands in FA3Sub1, that of FA-4 in a column ending in Total.
    conversion_testing::setColumns(mainDb(), "OriginalMarks", "A1", {{"FA4Sub1Total", 33}});
    conversion_testing::setColumns(mainDb(), "ConvertedMarks", "A1", {{"FA4Sub1Total", 82.5}});
    conversion_testing::setColumns(mainDb(), "Grades", "A1", {{"FA4Sub1Total", "A2"}, {"FA3Sub1", "C1"}});
    auto f = openOn("9-A");
    // A student is chosen to show that the slips are still printed for the whole class.
    f->Combo1->setCurrentIndex(1);
    // The school's particulars as stored at the press, not at the Go.
    mainDb().exec("UPDATE SchoolInfo SET SchoolName='demo school', SessionY='2016-17', ExamIncharge='Rao', "
                  "Principal=NULL");
    // Option4 selects the layout with marks and Option3, used further down, the one with grades
    // alone.
    f->Option4->click();
    f->Command7->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    office::Document doc = readFile(handOvers.last().path);
    // In points: 612 x 1008 is 8.5 x 14 inches, the long page that takes two slips.
    EXPECT_EQ(doc.pageWidth, 612);
    EXPECT_EQ(doc.pageHeight, 1008);
    EXPECT_EQ(doc.marginLeft, 50);
    EXPECT_EQ(doc.marginTop, 50);
    // Three slips at two to a page: the break follows the second, and the third stands alone on
    // page 2.
    EXPECT_EQ(slipCount(doc), 3);
    EXPECT_EQ(doc.pageBreakCount(), 1) << "after the second slip only";
    EXPECT_EQ(f->Combo1->currentIndex(), 1) << "the screen keeps its student";

    const office::Table& title = doc.tables.front();
    // The name stored as "demo school" after loading appears in capitals, which shows that it was
    // read at the press.
    EXPECT_TRUE(title.text(1, 2).startsWith("DEMO SCHOOL\n"));
    EXPECT_TRUE(title.text(1, 2).endsWith("\n\nMARK / GRADE SLIP\n[Formative Assessment  - 1] [2016-17]"));
    EXPECT_EQ(title.cell(1, 2).paragraphs[0].runs[0].size, 13);
    EXPECT_EQ(title.cell(1, 2).paragraphs[1].runs[0].size, 12);
    EXPECT_TRUE(title.cell(1, 2).allBold());
    EXPECT_EQ(title.text(1, 3), "");
    EXPECT_EQ(title.style, "");

    const QStringList texts = paragraphTexts(doc);
    EXPECT_TRUE(texts.contains("Student Name: Aman     Roll No: 1     Class: 9-A     Adm. No: A1"));
    const office::Table& marks = tableStarting(doc, "S. No.");
    EXPECT_EQ(marks.columnWidths, (std::vector<double>{50, 100, 100, 125, 75}));
    EXPECT_EQ(marks.style, "TableGrid");
    EXPECT_EQ(marks.align, "center");
    EXPECT_EQ(marks.rowCount(), 6);
    EXPECT_EQ(rowTexts(marks, 1),
              (QStringList{"S. No.", "Subjects", "Original Marks\n[MM = 20]", "Converted Marks\n[MM = 100]", "Grades"}));
    EXPECT_TRUE(marks.cell(1, 3).allBold());
    EXPECT_EQ(rowTexts(marks, 2), (QStringList{"1", "Sub1", "17.5", "87.5", "A2"}));
    EXPECT_FALSE(marks.cell(2, 3).allBold());
    EXPECT_EQ(marks.cell(2, 2).paragraphs[0].align, "left");
    EXPECT_EQ(marks.cell(2, 3).paragraphs[0].align, "center");
    const office::Table& signatures = tableStarting(doc, "[]\nClass Teacher");
    // A missing teacher and a missing principal leave empty brackets, so the row keeps its three
    // cells.
    EXPECT_EQ(rowTexts(signatures, 1), (QStringList{"[]\nClass Teacher", "[Rao]\nExam In-Charge", "[]\nPrincipal"}));
    EXPECT_EQ(signatures.cell(1, 1).paragraphs[0].runs[0].size, 10);
    EXPECT_EQ(countStarting(doc, "Grade Range: 91-100=A1, 81-90=A2,"), 3);

    // The columns of each assessment; the layout as the options stand at each press.
    const struct {
        QPushButton* button;
        bool withMarks;
        QStringList row2;
    } cases[] = {
        {f->Command8, true, {"1", "Sub1", "18", "90", "A2"}},
        {f->Command10, true, {"1", "Sub1", "33", "82.5", "A2"}},
        {f->Command11, true, {"1", "Sub1", "61", "76.3", "B1"}},
        {f->Command10, false, {"1", "Sub1", "A2"}},
        {f->Command9, false, {"1", "Sub1", "C1"}},
    };
    // The form isn't loaded again between the presses; only the option changes, so each document
    // must follow the option as it stands.
    for (const auto& c : cases) {
        (c.withMarks ? f->Option4 : f->Option3)->click();
        c.button->click();
        doc = readFile(handOvers.last().path);
        const office::Table& t = tableStarting(doc, "S. No.");
        EXPECT_EQ(rowTexts(t, 2), c.row2) << c.button->objectName().toStdString();
        if (!c.withMarks) {
            EXPECT_EQ(t.columnWidths, (std::vector<double>{50, 125, 75}));
            EXPECT_EQ(rowTexts(t, 1), (QStringList{"S. No.", "Subjects", "Grades"}));
        }
    }
    // The first print and the five in the loop, one document per press.
    EXPECT_EQ(handOvers.entries().size(), 6u);
}

TEST_F(Term1Screen, slipsPageTwoToAPageAndAFullLastPageEndsWithItsBreak)
{
    auto f = openOn("9-A");
    for (const int students : {3, 2, 1}) {
        if (students < 3) {
            // The removals add up: A3 goes first and leaves two students, then A2 goes and leaves
            // one.
            removeStudent(mainDb(), students == 2 ? "A3" : "A2");
            // The loaded class still has the removed student until it is read again.
            f->Command13->click();
        }
        // One button for a single assessment and one for the term, as both must share the same
        // paging.
        for (QPushButton* b : {f->Command7, f->Command6}) {
            b->click();
            const office::Document doc = readFile(handOvers.last().path);
            EXPECT_EQ(slipCount(doc), students) << b->objectName().toStdString();
            // Whole-number division: 3 and 2 slips give one break, a single slip gives none.
            EXPECT_EQ(doc.pageBreakCount(), students / 2) << b->objectName().toStdString();
            // An even number of slips ends with the break and an empty page; an odd number never does.
            EXPECT_EQ(doc.endsWithPageBreak(), students % 2 == 0) << b->objectName().toStdString();
        }
    }
}

TEST_F(Term1Screen, slipsStopWhenTheRowsAreOutOfStep)
{
    auto f = openOn("9-A");
    // Changed after loading, this time in the grades, so each print has to compare the rows
    // itself.
    mainDb().exec("UPDATE Grades SET AdmNo='X9' WHERE AdmNo='A2'");
    messages->clear();
    // Two of the assessment buttons and the one for the term must all stop in the same way.
    for (QPushButton* b : {f->Command7, f->Command12, f->Command6}) {
        b->click();
        ASSERT_EQ(messages->messages().size(), 1u);
        EXPECT_TRUE(messages->last().text.contains("Bela (Adm. No. A2)"));
        messages->clear();
    }
    EXPECT_TRUE(handOvers.entries().empty());
}

TEST_F(Term1Screen, term1SlipsInBothLayouts)
{
    // Both marks have a half with two decimals, 38.65 and 33.65, which the second layout must
    // print unrounded.
    conversion_testing::setColumns(mainDb(), "ConvertedMarks", "A1", {{"Sub1Term1", 77.3}, {"Sub2Term1", 67.3}});
    mainDb().exec("UPDATE SchoolInfo SET SessionY='2016-17'");
    auto f = openOn("9-A");
    // Pressed before an option is chosen, so this also checks that the layout with grades alone is
    // the one the screen starts with.
    f->Command6->click();
    office::Document doc = readFile(handOvers.last().path);
    EXPECT_TRUE(doc.tables.front().text(1, 2).endsWith("MARK / GRADE SLIP\nTerm - 1 [FA-1, FA-2 and SA-1] [2016-17]"));
    const office::Table& grades = tableStarting(doc, "S. No.");
    EXPECT_EQ(grades.columnWidths, (std::vector<double>{50, 85, 50, 50, 50, 60}));
    EXPECT_EQ(rowTexts(grades, 1), (QStringList{"S. No.", "Subjects", "FA-1", "FA-2", "SA-1", "Term-1"}));
    EXPECT_EQ(grades.cell(1, 1).fill, "00CCFF");
    EXPECT_TRUE(grades.cell(1, 6).allBold());
    EXPECT_EQ(rowTexts(grades, 2), (QStringList{"1", "Sub1", "A2", "A2", "B1", "B1"}));
    EXPECT_EQ(grades.cell(2, 2).paragraphs[0].align, "left");
    EXPECT_EQ(grades.cell(2, 2).paragraphs[0].runs[0].size, 12);

    f->Option4->click();
    f->Command6->click();
    doc = readFile(handOvers.last().path);
    const office::Table& marks = tableStarting(doc, "S. No.");
    // The number and subject columns followed by twelve of 30, which comes to 450 in all, narrower
    // than the 492 of the card's marks table.
    std::vector<double> widths{30, 60};
    widths.resize(14, 30);
    EXPECT_EQ(marks.columnWidths, widths);
    EXPECT_EQ(marks.rows[0].height, 95);
    EXPECT_EQ(marks.rows[0].heightRule, "exact");
    EXPECT_EQ(marks.cell(1, 3).textDirection, "btLr");
    // The headings stand on one line here, where the card breaks them in two, so the row is
    // taller: 95 against 70.
    EXPECT_EQ(rowTexts(marks, 1),
              (QStringList{"S. No.", "Subjects", "FA-1 [MM: 20]", "FA-1 [MM: 100]", "FA-1 [Grade]", "FA-2 [MM: 40]",
                           "FA-2 [MM: 100]", "FA-2 [Grade]", "SA-1 [MM: 80]", "SA-1 [MM: 100]", "SA-1 [Grade]",
                           "Term-1 [50]", "Term-1 [100]", "Term-1 [Grade]"}));
    // 61 is the SA-1 mark of slot 1, and 38.65 is half of the 77.3 beside it.
    EXPECT_EQ(rowTexts(marks, 2), (QStringList{"1", "Sub1", "17.5", "87.5", "A2", "18", "90", "A2", "61", "76.3", "B1",
                                               "38.65", "77.3", "B1"}));
    EXPECT_EQ(marks.text(3, 12), "33.65");
    EXPECT_EQ(marks.cell(2, 4).paragraphs[0].runs[0].size, 9);
    // One legend for each of the three students.
    EXPECT_EQ(countStarting(doc, "Grade Range:"), 3);
}
