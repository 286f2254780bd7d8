// The final report card (student copy) as written from a student's stored
// rows, read back from the .docx.
#include "installation_fixture.h"
#include "report_cards/final_card.h"
#include "conversion_support.h"
#include "report_cards_support.h"

using namespace cards_testing;
using namespace report_cards;
using conversion_testing::setClassDetails;
using conversion_testing::setColumns;

namespace {

// Each test writes rows into mainDb() and then asks card() for a document, so the expectations are
// held against a .docx that was built and parsed again, not against the builder's own data. Rows
// must be stored before the call, because card() reads the class anew each time and changes made
// later do not reach a document already returned.
class FinalCard : public testing_support::InstallationTest {
protected:
    // `student` is a zero-based position in the class-section as readClassCards lists it, not a
    // roll number: card("10-C", 1) gives the second student. The read covers the whole
    // class-section even though one card is built, so a class that readClassCards refuses makes
    // this helper throw.
    office::Document card(const QString& classSec, int student = 0)
    {
        const ClassCards cards = readClassCards(mainDb(), classSec);
        return readBack(finalCardsDocument(cards, {student}));
    }
    // The body's paragraph texts from the first one equal to `start`.
    static QStringList from(const office::Document& doc, const QString& start, int count)
    {
        const QStringList all = paragraphTexts(doc);
        const int i = int(all.indexOf(start));
        // A missing start line gives an empty list, which fails the caller's comparison plainly.
        // Without the check, mid() would get -1 as its position and could return paragraphs from
        // the top of the document.
        return i < 0 ? QStringList() : all.mid(i, count);
    }
    // Returns all matches in document order, so comparing the result with a one-entry list proves
    // two things at once: the wording of the line and that it occurs once in the text.
    static QStringList startingWith(const office::Document& doc, const QString& prefix)
    {
        QStringList out;
        for (const QString& p : paragraphTexts(doc))
            if (p.startsWith(prefix)) out << p;
        return out;
    }
};

} // namespace

TEST(CardGroup, followsTheClassNumber)
{
    // The cases sit on both sides of the group limits: 8 is still UpTo8, 9 and 10 are NineTen and
    // 11 falls outside both. "--" and "A" hold no class number and give None too, so a caller has
    // to be ready for a class without a group.
    const struct {
        const char* cls;
        ClassGroup group;
    } cases[] = {{"6-A", ClassGroup::UpTo8}, {"3-A", ClassGroup::UpTo8},  {"8-F", ClassGroup::UpTo8},
                 {"9-B", ClassGroup::NineTen}, {"10-A", ClassGroup::NineTen}, {"11-A", ClassGroup::None},
                 {"--", ClassGroup::None},   {"A", ClassGroup::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        EXPECT_EQ(classGroupOfClass(c.cls), c.group);
    }
    EXPECT_EQ(classGroupText(ClassGroup::UpTo8), "1-8");
    EXPECT_EQ(classGroupText(ClassGroup::NineTen), "9-10");
}

TEST(CardText, numbersPlainNullsEmpty)
{
    EXPECT_EQ(cardText(QVariant(7.2)), "7.2");
    // A whole number stored as a double loses its decimal part, while 7.2 above keeps its one
    // digit.
    EXPECT_EQ(cardText(QVariant(65.0)), "65");
    EXPECT_EQ(cardText(QVariant(qlonglong(9))), "9");
    EXPECT_EQ(cardText(QVariant("A2")), "A2");
    EXPECT_EQ(cardText(QVariant()), "");
    // This is a null that still carries a type, unlike the invalid QVariant above. Qt's SQL
    // drivers can return a NULL column in this form, so both kinds have to print as empty text.
    EXPECT_EQ(cardText(QVariant(QMetaType(QMetaType::QString))), "");
}

TEST(MiscGrade, gradesThePercentageOfTheMaximum)
{
    // The grade comes from mark / max * 100. 18.1 of 20 is 90.5 percent and stays A2, 18.3 is 91.5
    // and reaches A1, and 20.27 of 50 is 40.54 and stays D, so a fraction above a band's upper end
    // does not lift the grade. Zero and anything above the maximum (20.5 of 20, or 50.3 of 50 at
    // 100.6 percent) give "--". A maximum of zero, a missing value or a text that is no number
    // gives an empty grade instead.
    const struct {
        QVariant mark, max;
        const char* grade;
    } cases[] = {{18.1, 20, "A2"},  {18.3, 20, "A1"}, {6.5, 20, "E1"}, {4, 20, "E2"},   {0, 20, "--"},
                 {20.5, 20, "--"},  {20.27, 50, "D"}, {50.3, 50, "--"}, {10, 0, ""},    {QVariant(), 20, ""},
                 {10, QVariant(), ""}, {"abc", 20, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE((c.mark.toString() + "/" + c.max.toString()).toStdString());
        EXPECT_EQ(miscGrade(c.mark, c.max), c.grade);
    }
}

TEST_F(FinalCard, classSixPageOneTitleProfileHealthAndAttendance)
{
    // The subject count has to be in place before the class is read, since readClassCards refuses
    // a class-section whose TotalSubjects is missing or out of range.
    setSubjects(mainDb(), "6-A", 5);
    addCardStudent(mainDb(), "6-A", 1, "A1", "asha Rao");
    // Website is NULL here to show that its label stays in the title block with nothing behind it,
    // while the filled values follow theirs.
    mainDb().exec("UPDATE SchoolInfo SET AffiliationNo='2730001', Email='a@b.in', Website=NULL, Principal='P. Sen'");
    setColumns(mainDb(), "StudentProfile", "A1", {{"MotherName", QVariant()}});
    // Six different attendance values, so no two can change places unseen.
    setColumns(mainDb(), "StudentProfile", "A1",
               {{"Term1TotalAttendance", 101}, {"Term1TotalMeeting", 112}, {"Term1Percent", "90.2%"},
                {"Term2TotalAttendance", 95}, {"Term2TotalMeeting", 104}, {"Term2Percent", "91.3%"}});
    const office::Document doc = card("6-A");

    EXPECT_EQ(doc.marginTop, 50);
    EXPECT_EQ(doc.marginBottom, 30);
    EXPECT_EQ(doc.marginLeft, 50);
    // Two pages, then the run's break after the card: a class-section of one
    // ends on an empty page.
    EXPECT_EQ(doc.pageBreakCount(), 2);
    EXPECT_TRUE(doc.endsWithPageBreak());

    const office::Table& title = doc.tables.front();
    // The outer columns are equally wide, which keeps the school's text centred on the page
    // although the logo stands on one side only.
    EXPECT_EQ(title.columnWidths, (std::vector<double>{100, 300, 100}));
    EXPECT_EQ(title.text(1, 2), "DEMO PUBLIC SCHOOL\n\n12 Station Road\nCivil Lines\nDemo City - 110001,  "
                                "Affiliation No: 2730001\nEmail: a@b.in\nWebsite: \n");
    EXPECT_TRUE(title.cell(1, 2).allBold());
    EXPECT_EQ(title.cell(1, 2).paragraphs[0].runs[0].size, 12);
    // The cell's text has an empty paragraph after the school name, so index 2 is the first
    // address line, set at 10 points against 12 for the name.
    EXPECT_EQ(title.cell(1, 2).paragraphs[2].runs[0].size, 10);
    EXPECT_EQ(title.cell(1, 1).paragraphs.at(0).pictureCount(), 1) << "the school logo";
    EXPECT_EQ(title.text(1, 3), " ");
    EXPECT_FALSE(title.borders);

    EXPECT_EQ(from(doc, "PROGRESS REPORT : 2016-17", 2), (QStringList{"PROGRESS REPORT : 2016-17", ""}));

    const office::Table& profile = tableStarting(doc, "Student Name:");
    // The profile table prints the name in capitals, whereas the name line of page 2 keeps the
    // stored "asha Rao". The two are formatted separately, so a change to one must not be carried
    // over to the other.
    EXPECT_EQ(profile.text(1, 2), "ASHA RAO");
    EXPECT_TRUE(profile.cell(1, 2).allBold());
    EXPECT_FALSE(profile.cell(1, 4).allBold());
    // The mother's name was set to NULL above. The form of address is printed all the same, with
    // its trailing space.
    EXPECT_EQ(profile.text(4, 2), "Mrs. ");
    EXPECT_EQ(profile.text(5, 2), "Mr. Ravi");
    EXPECT_EQ(profile.text(1, 4), "1");
    EXPECT_EQ(profile.text(4, 4), "01-02-2005");
    EXPECT_EQ(profile.columnWidths, (std::vector<double>{90, 150, 90, 150}));

    const office::Table& health = tableStarting(doc, "Height [ft]:");
    EXPECT_EQ(health.text(1, 2), "4.5");
    EXPECT_EQ(health.text(2, 6), "Good");
    EXPECT_EQ(health.align, "center");

    const office::Table& attendance = tableStarting(doc, "Attendance");
    QStringList attendanceRows;
    for (int r = 1; r <= attendance.rowCount(); ++r) {
        QStringList cells;
        // cell() and text() count rows and columns from 1, but the `rows` vector counts from 0,
        // hence the r - 1. Taking the width from each row lets a surplus or missing cell show up
        // in the joined text.
        for (int c = 1; c <= int(attendance.rows[std::size_t(r - 1)].cells.size()); ++c)
            cells << attendance.text(r, c);
        attendanceRows << cells.join(" | ");
    }
    EXPECT_EQ(attendanceRows, (QStringList{"Attendance | Total Attendance | Total Meetings | Percent",
                                           "Term-1 | 101 | 112 | 90.2%", "Term-2 | 95 | 104 | 91.3%"}));
    EXPECT_EQ(attendance.cell(1, 1).fill, "00CCFF");
    EXPECT_TRUE(attendance.cell(1, 3).allBold());
    EXPECT_EQ(attendance.style, "TableGrid");

    // The bars of page 1, in order.
    QStringList bars;
    // A bar is recognised by its shape and its fill together. The fill alone would not do, because
    // the heading cell of the attendance table has the same colour. The row count is tested first,
    // so rows[0] is read only where a row exists.
    for (const office::Table& t : doc.tables)
        if (t.rowCount() == 1 && t.rows[0].cells.size() == 1 && t.cell(1, 1).fill == "00CCFF") bars << t.text(1, 1);
    // Just the first four bars are compared, as those after them belong to the next page.
    EXPECT_EQ(bars.mid(0, 4), (QStringList{"STUDENT PROFILE", "HEALTH STATUS",
                                           "PART - 1 : ACADEMIC PERFORMANCE - SCHOLASTIC AREAS",
                                           "PART - 2 & 3  :  CO - SCHOLASTIC AREAS"}));

    // The legends close page 1; the name line opens page 2.
    const QStringList legends = startingWith(doc, "9 Point Grade Range");
    // An assertion rather than an expectation, because legends[0] is read next and must exist.
    ASSERT_EQ(legends.size(), 1);
    EXPECT_EQ(legends[0], "9 Point Grade Range: 91-100 = A1, 81-90 = A2, 71-80 = B1, 61-70 = B2, 51-60 = C1, "
                          "41-50 = C2, 33-40 = D, 20-32 = E1, 00-20 = E2");
    EXPECT_EQ(startingWith(doc, "5 Point").value(0),
              "5 Point Grade Range: 4.1 - 5.0 = A, 3.1 - 4.0 = B, 2.1 - 3.0 = C, 1.1 - 2.0 = D, 0 - 1.0 = E   "
              "[Minimum Qualifying Grade: D]");
    EXPECT_EQ(startingWith(doc, "Student Name: "),
              QStringList{"Student Name: asha Rao         Class & Section: 6-A         Roll: 1"});
}

TEST_F(FinalCard, nameLineKeepsItsLabelsForMissingValues)
{
    setSubjects(mainDb(), "6-A", 5);
    addCardStudent(mainDb(), "6-A", 1, "A1", "Asha");
    mainDb().exec("UPDATE StudentProfile SET Roll=NULL WHERE AdmNo='A1'");
    // The label and the space after it remain when the roll is NULL, so the line keeps its layout.
    EXPECT_EQ(startingWith(card("6-A"), "Student Name: "),
              QStringList{"Student Name: Asha         Class & Section: 6-A         Roll: "});
}

TEST_F(FinalCard, classSixGradeTableHasPlainGrades)
{
    setSubjects(mainDb(), "6-A", 5);
    addCardStudent(mainDb(), "6-A", 1, "A1", "Asha");
    // Three separate changes make the cells traceable: an overall grade and a grade point for the
    // second subject, and a NULL first assessment for the third. The other cells keep what
    // addCardStudent stored.
    setColumns(mainDb(), "Grades", "A1", {{"Sub2Overall", "C1"}, {"Sub2GP", 6}, {"FA1Sub3", QVariant()}});
    const office::Document doc = card("6-A");

    const office::Table& t = tableStarting(doc, "Subject");
    // One heading row and one row for each of the five subjects. Subject n therefore stands in row
    // n + 1, which is why Sub2 is looked for in row 3 and Sub3 in row 4.
    ASSERT_EQ(t.rowCount(), 6);
    EXPECT_EQ(t.rows[0].cells.size(), 13u);
    // The subject name takes 75, ten assessment columns take 32 each, the overall grade in column
    // 12 takes 42 and the grade point in column 13 takes 32, together 469.
    EXPECT_EQ(t.columnWidths,
              (std::vector<double>{75, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 42, 32}));
    EXPECT_EQ(t.text(1, 13), "G. P.");
    EXPECT_EQ(t.rows[0].height, 27);
    EXPECT_EQ(t.rows[0].heightRule, "exact") << "the turned headings break where 27 points cannot hold them";
    EXPECT_EQ(t.cell(1, 2).textDirection, "btLr");
    EXPECT_EQ(t.text(3, 1), "Sub2");
    EXPECT_EQ(t.text(3, 12), "C1");
    EXPECT_EQ(t.text(3, 13), "6");
    EXPECT_EQ(t.text(4, 2), "") << "a missing value prints empty";
    // The neighbouring cell still holds its own grade, so a missing value leaves a gap and does
    // not move the rest of the row to the left.
    EXPECT_EQ(t.text(4, 3), "B1");

    EXPECT_EQ(startingWith(doc, "CGPA : "), QStringList{"CGPA : 7.2     Overall Grade : B2     Result : Qualified and Promoted"});
    // The speaking and listening line and the E1@ note are printed for class 10 in the next test;
    // a class 6 card must have neither.
    EXPECT_TRUE(startingWith(doc, "Grade in Assessment").isEmpty());
    EXPECT_TRUE(startingWith(doc, "E1@").isEmpty());
}

TEST_F(FinalCard, classTenGradeTableHasUpscaledGradesAndFourMoreLines)
{
    setSubjects(mainDb(), "10-C", 7);
    // Seven is the largest subject count that is accepted, so this also covers the grade table at
    // its full length: eight rows with the heading.
    addCardStudent(mainDb(), "10-C", 1, "C1", "Chitra", 7);
    addCardStudent(mainDb(), "10-C", 2, "C2", "Dev", 7);
    // The result and the subject list are changed for the second student alone. The first card
    // then shows the CGPA line without brackets and the second shows it with "[Sub2, Sub4]" after
    // the result.
    setColumns(mainDb(), "Grades", "C2", {{"EIOPSubUP", "Sub2, Sub4"}, {"ResultUP", "EIOP"}});

    const office::Document first = card("10-C", 0);
    const office::Table& t = tableStarting(first, "Subject");
    ASSERT_EQ(t.rowCount(), 8);
    EXPECT_EQ(t.text(8, 1), "Sub7");
    EXPECT_EQ(t.text(8, 12), "A2");
    EXPECT_EQ(t.text(8, 13), "9");
    // from() needs the complete first line, trailing spaces included, or it returns an empty list.
    // Taking six paragraphs in a row also checks the empty ones and that nothing else stands
    // between the lines.
    EXPECT_EQ(from(first, "CGPA : 7.4     Overall Grade : B2     Result : Qualified    ", 6),
              (QStringList{"CGPA : 7.4     Overall Grade : B2     Result : Qualified    ", "",
                           "Grade in Assessment of Speaking and Listening Skills in English (ASL): A2",
                           "*Up Scaled in 1 Subject(s)   Sub2   ",
                           "E1@ or E2@ indicates that candidate obtained less than 25% marks in SA.", ""}));

    const office::Document second = card("10-C", 1);
    EXPECT_EQ(startingWith(second, "CGPA : "),
              QStringList{"CGPA : 7.4     Overall Grade : B2     Result : EIOP    [Sub2, Sub4]"});
}

TEST_F(FinalCard, totalSubjectsOutOfRangeRefusesTheClass)
{
    addCardStudent(mainDb(), "6-A", 1, "A1", "Asha");
    // The values cover a missing count, one above the largest allowed, a negative one, a fraction
    // and a text. 4.5 is refused rather than cut down to 4.
    for (const QVariant& bad : {QVariant(), QVariant(8), QVariant(-1), QVariant(4.5), QVariant("five")}) {
        SCOPED_TRACE(bad.toString().toStdString());
        setClassDetails(mainDb(), "6-A", {{"TotalSubjects", bad}});
        try {
            readClassCards(mainDb(), "6-A");
            // Reached only if the read did not throw. ADD_FAILURE records the failure and lets the
            // loop go on, so the remaining values are still tried.
            ADD_FAILURE() << "read";
        } catch (const CardRefused& r) {
            // The refusal has to name the class-section, since the message is what the user gets
            // to see in place of a document.
            EXPECT_TRUE(r.message().contains("6-A"));
        }
    }
    // Zero is within the range: the card is built, the grade table shrinks to its heading row and
    // the CGPA line is still printed.
    setClassDetails(mainDb(), "6-A", {{"TotalSubjects", 0}});
    const office::Document doc = card("6-A");
    EXPECT_EQ(tableStarting(doc, "Subject").rowCount(), 1);
    EXPECT_EQ(startingWith(doc, "CGPA : ").size(), 1);
}

TEST_F(FinalCard, miscellaneousGradesOfTheSlotsInUse)
{
    setSubjects(mainDb(), "6-A", 5);
    addCardStudent(mainDb(), "6-A", 1, "A1", "Asha");
    // Marks are stored for slots 1 and 3 before either has a name. What puts a slot on the card is
    // its name in the class details, not the presence of marks.
    setColumns(mainDb(), "CoScholasticGrades", "A1",
               {{"MiscSub3T1", 18.1}, {"MiscSub3T2", 18.3}, {"MiscSub3Total", 0}, {"MiscSub1T1", 4}});
    // None named: no bar, no table.
    EXPECT_THROW(tableStarting(card("6-A"), "Subjects"), std::runtime_error);

    // With a maximum of 20, 18.1 is 90.5 percent and gives A2, 18.3 is 91.5 percent and gives A1,
    // and the total of 0 gives "--". Slot 1 is still unnamed, so its stored mark of 4 does not
    // appear.
    setClassDetails(mainDb(), "6-A", {{"MiscSub3Name", "Yoga"}, {"MaxMarkMiscSubjects", 20}});
    office::Document doc = card("6-A");
    const office::Table& t = tableStarting(doc, "Subjects");
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.text(2, 1), "Yoga");
    EXPECT_EQ(t.text(2, 2), "A2");
    EXPECT_EQ(t.text(2, 3), "A1");
    EXPECT_EQ(t.text(2, 4), "--");
    EXPECT_EQ(t.columnWidths, (std::vector<double>{65, 50, 50, 50}));

    // The name "--" counts as a name here, so slot 1 gets a row, and it comes before Yoga because
    // rows follow the slot number. The maximum of 0 empties the grades of both rows, including
    // those that were A2 and A1 a moment ago.
    setClassDetails(mainDb(), "6-A", {{"MiscSub1Name", "--"}, {"MaxMarkMiscSubjects", 0}});
    doc = card("6-A");
    // Looked up afresh, because `doc` now holds another document than the one `t` was taken from.
    const office::Table& u = tableStarting(doc, "Subjects");
    ASSERT_EQ(u.rowCount(), 3);
    EXPECT_EQ(u.text(2, 1), "--");
    EXPECT_EQ(u.text(2, 2), "");
    EXPECT_EQ(u.text(3, 1), "Yoga");
    EXPECT_EQ(u.text(3, 4), "");
}

TEST_F(FinalCard, coScholasticBlocksOfBothGroups)
{
    setSubjects(mainDb(), "6-A", 5);
    setSubjects(mainDb(), "10-C", 5);
    addCardStudent(mainDb(), "6-A", 1, "A1", "Asha");
    addCardStudent(mainDb(), "10-C", 1, "C1", "Chitra");
    // Each value tests one way of turning a grade into points: A gives 5, E gives 1, while "--",
    // an empty text and the lower-case "b" give 0. A NULL grade leaves the points cell empty as
    // well, which is not the same as 0.
    setColumns(mainDb(), "CoScholasticGrades", "A1",
               {{"AV1G", "A"}, {"AV2G", "E"}, {"AV3G", "--"}, {"AV4G", ""}, {"CSA1G", "b"}, {"CSA2G", QVariant()}});

    const struct {
        const char* cls;
        int lifeSkillRows;
        double spacer;
        const char* firstLabel;
    } groups[] = {{"6-A", 11, 3, "1) Self Awareness:"}, {"10-C", 4, 9, "1) Thinking Skills:"}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g.cls);
        const office::Document doc = card(g.cls);
        const int first = tableIndex(doc, "Co-Scholastic Areas");
        QList<int> rows;
        for (int i = first; i < int(doc.tables.size()); ++i)
            if (doc.tables[i].text(1, 1) == "Co-Scholastic Areas") rows << doc.tables[i].rowCount();
        // Six blocks share the same heading text. Only the first, the life skills, differs in
        // length between the groups; the other five have the same rows in both.
        EXPECT_EQ(rows, (QList<int>{g.lifeSkillRows, 2, 2, 5, 3, 3}));
        const office::Table& ls = doc.tables[first];
        EXPECT_EQ(ls.text(2, 1), g.firstLabel);
        EXPECT_EQ(ls.columnWidths, (std::vector<double>{150, 300, 30, 30}));
        EXPECT_TRUE(ls.cell(1, 2).allBold());
        // The title bar of a block is a table of its own, directly before the block's table, so it
        // is found at first - 1.
        EXPECT_EQ(doc.tables[first - 1].text(1, 1), "2A) LIFE SKILLS");
        EXPECT_EQ(doc.tables[first - 1].columnWidths, std::vector<double>{170});

        // The gap between the blocks follows the group.
        double gap = -1;
        // The loop stops one short of the end because each step looks at the item after k. Writing
        // k + 1 < size() avoids size() - 1, which would wrap around for an empty order.
        for (std::size_t k = 0; k + 1 < doc.order.size(); ++k) {
            const auto& item = doc.order[k];
            // `order` mixes tables and paragraphs, and item.index counts within one kind only.
            // item.table has to be tested before the index is used on doc.tables.
            if (item.table && doc.tables[item.index].text(1, 1) == "Co-Scholastic Areas" &&
                doc.tables[item.index].text(2, 1) == "Work Education:") {
                const auto& next = doc.order[k + 1];
                if (!next.table) gap = doc.paragraphs[next.index].markSize;
            }
        }
        EXPECT_EQ(gap, g.spacer);
    }

    const office::Document doc = card("6-A");
    // All these blocks start with "Co-Scholastic Areas", so the search begins at the title bar of
    // the wanted section. Without that start index it would find the life skills table.
    const office::Table& av = tableStarting(doc, "Co-Scholastic Areas", tableIndex(doc, "2D) ATTITUDE AND VALUES"));
    const QStringList gradesAndPoints = {av.text(2, 3) + "/" + av.text(2, 4), av.text(3, 3) + "/" + av.text(3, 4),
                                         av.text(4, 3) + "/" + av.text(4, 4), av.text(5, 3) + "/" + av.text(5, 4)};
    EXPECT_EQ(gradesAndPoints, (QStringList{"A/5", "E/1", "--/0", "/0"}));
    EXPECT_EQ(av.text(3, 1), "2) Towards Schoolmates:");
    const office::Table& csa = tableStarting(doc, "Co-Scholastic Areas", tableIndex(doc, "3A) CO SCHOLASTIC ACTIVITIES"));
    EXPECT_EQ(csa.text(2, 1), "1) Eco Club");
    // The grade is printed as stored, yet it earns no points, so the lookup of points depends on
    // the case of the letter.
    EXPECT_EQ(csa.text(2, 3) + "/" + csa.text(2, 4), "b/0");
    EXPECT_EQ(csa.text(3, 3) + "/" + csa.text(3, 4), "/") << "a grade without a value leaves both cells empty";
    const office::Table& hpe = tableStarting(doc, "Co-Scholastic Areas", tableIndex(doc, "3B) HEALTH & PHY. EDUCATION"));
    EXPECT_EQ(hpe.text(3, 1), "2) Yoga");
    EXPECT_EQ(startingWith(doc, "Total Grade Points"), QStringList{"Total Grade Points [Co-Scholastic]: 65"});
}

TEST_F(FinalCard, selfAwarenessAndSignatures)
{
    setSubjects(mainDb(), "6-A", 5);
    addCardStudent(mainDb(), "6-A", 1, "A1", "Asha");
    mainDb().exec("UPDATE SchoolInfo SET ExamIncharge='R. Das', Principal=NULL");
    setClassDetails(mainDb(), "6-A", {{"ClassTeacher", "M. Roy"}});
    setColumns(mainDb(), "CoScholasticGrades", "A1", {{"Strength", QVariant()}});
    const office::Document doc = card("6-A");

    const office::Table& sa = tableStarting(doc, "My Goals:");
    EXPECT_EQ(sa.columnWidths, (std::vector<double>{135, 375}));
    EXPECT_EQ(sa.text(1, 2), "Doctor");
    // The NULL strength leaves its value cell empty; the row stays, which keeps the table at four
    // rows.
    EXPECT_EQ(sa.text(2, 2), "");
    EXPECT_EQ(sa.text(4, 1), "Responsibility/Achievement:");

    const office::Table& sig = doc.tables.back();
    EXPECT_EQ(sig.text(1, 1), "[M. Roy]\nClass Teacher");
    EXPECT_EQ(sig.text(1, 2), "[R. Das]\nExam In-Charge");
    // The brackets are printed even without a name, so the three signature cells keep the same
    // two-line form.
    EXPECT_EQ(sig.text(1, 3), "[]\nPrincipal");
    EXPECT_EQ(sig.columnWidths, (std::vector<double>{160, 160, 160}));
    EXPECT_FALSE(sig.borders);

    // Four empty lines between the self-awareness table and the signatures.
    const QStringList outline = doc.outline();
    // Searching from the end takes the four-by-two table nearest to the signatures, whatever
    // stands earlier in the card.
    const int s = int(outline.lastIndexOf("[table 4x2]"));
    EXPECT_EQ(outline.mid(s, 6), (QStringList{"[table 4x2]", "", "", "", "", "[table 1x3]"}));
}

TEST_F(FinalCard, classRunIsTheSingleCardsInRollOrder)
{
    setSubjects(mainDb(), "9-A", 5);
    // The students are stored as Bela, Aman, Chitra, so the order expected below can only come
    // from sorting by roll, not from the order of insertion.
    addCardStudent(mainDb(), "9-A", 2, "B2", "Bela", 5, 2);
    addCardStudent(mainDb(), "9-A", 1, "B1", "Aman", 5, 1);
    addCardStudent(mainDb(), "9-A", 3, "B3", "Chitra", 5, 3);
    const ClassCards cards = readClassCards(mainDb(), "9-A");
    ASSERT_EQ(cards.students.size(), 3u);
    const office::Document all = readBack(finalCardsDocument(cards, {0, 1, 2}));
    // Three cards with two breaks each make six.
    EXPECT_EQ(all.pageBreakCount(), 6) << "one inside each card and one after each card, the last included";
    EXPECT_EQ(startingWith(all, "Student Name: "),
              (QStringList{"Student Name: Aman         Class & Section: 9-A         Roll: 1",
                           "Student Name: Bela         Class & Section: 9-A         Roll: 2",
                           "Student Name: Chitra         Class & Section: 9-A         Roll: 3"}));

    // Each card of the run is its single card: the same outline, the same sizes.
    QStringList joined;
    for (int i = 0; i < 3; ++i) {
        const office::Document one = readBack(finalCardsDocument(cards, {i}));
        // A document of one card ends with the paragraph its break opens,
        // which in the run is the paragraph the next card starts from.
        joined << one.outline();
    }
    QStringList runOutline = all.outline();
    EXPECT_EQ(runOutline.size(), joined.size());
    // Collects the mark size of each paragraph in order. Empty spacer paragraphs have no text to
    // compare, so their size is what tells them apart.
    const auto sizes = [](const office::Document& d) {
        QList<double> out;
        for (const office::Paragraph& p : d.paragraphs) out << p.markSize;
        return out;
    };
    const office::Document third = readBack(finalCardsDocument(cards, {2}));
    const QList<double> allSizes = sizes(all);
    const QList<double> thirdSizes = sizes(third);
    // The third card is the last of the run, so its sizes must equal the tail of the run's list.
    // Counting back from the end avoids having to know how long the first two cards are.
    EXPECT_EQ(allSizes.mid(allSizes.size() - thirdSizes.size()), thirdSizes);
    // Each card has its own "Student Name:" table. Starting at table 20 passes over the one in
    // Aman's card, so the next match is Bela's.
    EXPECT_EQ(tableStarting(all, "Student Name:", 20).text(1, 2), "BELA");
}
