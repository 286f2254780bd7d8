// The tabulation screen as a teacher uses it: "Go", the buttons of the class
// group, the sheet of one student and of the whole class-section, read back
// from the documents handed over.
#include "db/database.h"
#include "../marks_entry/printout_test_support.h"
#include "installation_fixture.h"
#include "shell/vodeve_context.h"
#include "tabulation/tabulation_screen.h"

#include <QFileInfo>

using tabulation::Form25;

namespace {

// addStudent() puts a row into each of these tables, because the prints compare admission numbers
// between tables and refuse a class-section whose tables disagree.
const char* const kTables[] = {"StudentProfile", "OriginalMarks", "ConvertedMarks", "Grades", "CoScholasticGrades"};

// The fixture stores a small school, opens the form as a user would, and clicks its buttons. What
// the print buttons hand over is captured as an office::Document, so the tests check the tables,
// text and formatting of the finished sheet rather than the form's inner state.
class TabulationScreen : public testing_support::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        // Five subjects are in use and slots 6 and 7 hold "--". With maxima of 20 and 80, an FA
        // mark is halved to a part out of 10 and an SA mark is scaled to a part out of 30.
        setClass("7-B", {{"Subject1", "English"}, {"Subject2", "Hindi"}, {"Subject3", "Maths"},
                         {"Subject4", "Science"}, {"Subject5", "Social Science"}, {"Subject6", "--"},
                         {"Subject7", "--"}, {"TotalSubjects", 5}, {"FA1MM", 20}, {"FA2MM", 20}, {"FA3MM", 20},
                         {"FA4MM", 20}, {"SA1MM", 80}, {"SA2MM", 80}, {"MaxMarkCoScholastic", 5},
                         {"ClassTeacher", "Mrs Rao"}});
        mainDb().exec("UPDATE SchoolInfo SET SchoolName = ?, SessionY = ?, ExamIncharge = ?, Principal = ?",
                      {"green valley school", "2016-17", "Mr Das", "Dr Sen"});
        // The students are added out of roll order and two share the name Asha, at rolls 1 and 3.
        // This lets the tests check both the sorting by roll and the choice between equal names.
        addStudent("7-B", 2, "B2", "Ravi");
        addStudent("7-B", 1, "B1", "Asha");
        addStudent("7-B", 3, "B3", "Asha");
        addStudent("10-A", 1, "T1", "Tara");
        addStudent("3-A", 1, "P1", "Pia");
        // Only subject 1 of B1 gets marks; the tests expect the remaining subjects to print as
        // zero marks.
        setRow("OriginalMarks", "B1",
               {{"FA1Sub1Total", 17}, {"FA2Sub1Total", 16}, {"SA1Sub1", 55}, {"FA3Sub1Total", 15},
                {"FA4Sub1Total", 13}, {"SA2Sub1", 62}});
        setRow("Grades", "B1", {{"CGPA", 7.8}, {"OverallGTotal", "B1"}, {"Result", "Qualified and Promoted"}});
        // LS1 has both marks, 4 and 3, while LS2 has one real mark and a 0. CSA1Name is empty and
        // CSA2Name is filled, so both forms of an activity's label can be checked.
        setRow("CoScholasticGrades", "B1",
               {{"LS1DI", "Knows self"}, {"LS1M1", 4}, {"LS1M2", 3}, {"LS1P", 3.5}, {"LS1G", "B"},
                {"LS2M1", 3.75}, {"LS2M2", 0}, {"LS2G", "--"}, {"CSA1Name", ""}, {"CSA2Name", "Music"},
                {"Goal", "Doctor"}});
        setRow("StudentProfile", "B1", {{"Height", QVariant()}, {"MotherName", "Lata"}, {"Term1Percent", "95.5%"}});
        // An administrator passes the access check that runs on "Go" and again on each print
        // button.
        loginAdmin();
    }
    // This must run before setRow() for the same student, since setRow() only updates rows that
    // exist.
    void addStudent(const QString& cls, double roll, const QString& admNo, const QString& name)
    {
        for (const char* table : kTables)
            mainDb().exec(QStringLiteral("INSERT INTO %1 (StudentName, ClassSec, AdmNo, Roll) VALUES (?, ?, ?, ?)")
                              .arg(table),
                          {name, cls, admNo, roll});
    }
    // Each column gets its own UPDATE. The names are quoted into the statement because SQL cannot
    // bind identifiers, while the values are bound. An admission number without a row changes
    // nothing and raises no error.
    void setRow(const QString& table, const QString& admNo, const QVariantMap& values)
    {
        for (auto it = values.begin(); it != values.end(); ++it)
            mainDb().exec("UPDATE " + db::quoteIdent(table) + " SET " + db::quoteIdent(it.key()) +
                              " = ? WHERE AdmNo = ?",
                          {it.value(), admNo});
    }
    // This only updates, so the class needs a row in ClassDetails already; for 11-A a test inserts
    // one itself. An empty QVariant is passed to clear a setting.
    void setClass(const QString& cls, const QVariantMap& values)
    {
        for (auto it = values.begin(); it != values.end(); ++it)
            mainDb().exec("UPDATE ClassDetails SET " + db::quoteIdent(it.key()) + " = ? WHERE ClassName = ?",
                          {it.value(), cls});
    }
    // The form is shown before "Go" is clicked because Qt reports child widgets of a hidden window
    // as not visible, which would make every button look hidden. The caller owns the returned
    // form.
    std::unique_ptr<Form25> openOn(const QString& cls)
    {
        auto f = std::make_unique<Form25>(shell::vodeveContext());
        f->show();
        f->Combo3->setEditText(cls);
        f->Command13->click();
        return f;
    }
    // The buttons are tested in a fixed order, so the result can be compared directly with an
    // expected list of names.
    static QStringList visibleButtons(const Form25& f)
    {
        QStringList out;
        for (QPushButton* b : {f.Command1, f.Command2, f.Command14, f.Command15})
            if (b->isVisible()) out << b->objectName();
        return out;
    }
    // The document's top-level tables in order.
    static const office::Table& table(const office::Document& d, int i) { return d.tables.at(std::size_t(i)); }
};

} // namespace

TEST_F(TabulationScreen, GoListsTheStudentsAndShowsTheButtonsOfTheClassGroup)
{
    Form25 f(shell::vodeveContext());
    f.show();
    EXPECT_EQ(f.windowTitle(), "Print Tabulation Sheet");
    EXPECT_TRUE(visibleButtons(f).isEmpty());
    EXPECT_FALSE(f.Combo1->isVisible());

    f.Combo3->setEditText("7-B");
    f.Command13->click();
    EXPECT_TRUE(messages->texts().isEmpty());
    ASSERT_EQ(f.Combo1->count(), 3);
    EXPECT_EQ(f.Combo1->itemText(0), "Asha");
    EXPECT_EQ(f.Combo1->itemText(1), "Ravi");
    EXPECT_EQ(f.Combo1->itemText(2), "Asha");
    // "Go" fills the list but chooses nobody, so printing one student needs a deliberate choice
    // first.
    EXPECT_TRUE(f.Combo1->currentText().isEmpty());
    EXPECT_EQ(f.maxima().SA1MM, 80);
    EXPECT_EQ(f.AdoGrades->position(), 0);

    // A class-section with students in each class group.
    mainDb().exec("INSERT INTO ClassDetails (ClassName) VALUES ('11-A')");
    // 11-A needs both a settings row and a student before "Go" will load it. It belongs to neither
    // group of the other cases and shows all four buttons.
    addStudent("11-A", 1, "E1", "Eli");
    addStudent("7-C", 1, "C1", "Cy");
    struct Case {
        const char* cls;
        QStringList buttons;
    };
    for (const Case& c : {Case{"7-C", {"Command1", "Command2"}},
                          Case{"10-A", {"Command14", "Command15"}}, Case{"3-A", {"Command1", "Command2"}},
                          Case{"11-A", {"Command1", "Command2", "Command14", "Command15"}}}) {
        messages->clear();
        // A new form for each class keeps the buttons shown for one case from carrying over into
        // the next.
        auto g = openOn(c.cls);
        EXPECT_EQ(visibleButtons(*g), c.buttons) << c.cls;
    }
}

TEST_F(TabulationScreen, AClassWithoutStudentsOrSettingsLoadsNothing)
{
    // A class is loaded successfully first, so the checks below prove that a failed "Go" also
    // clears what was there before: the buttons go and loadedClass() becomes empty.
    auto f = openOn("7-B");
    messages->clear();
    f->Combo3->setEditText("7-C");
    f->Command13->click();
    EXPECT_EQ(messages->texts(), QStringList{"No student record found for the Class : 7-C"});
    EXPECT_EQ(messages->last().title, "Information");
    EXPECT_FALSE(f->Command1->isVisible());
    EXPECT_TRUE(f->loadedClass().isEmpty());

    // No settings row: one error box, nothing loaded.
    messages->clear();
    // This is the reverse of 7-C: 12-Z has a student but no row in ClassDetails.
    addStudent("12-Z", 1, "Z1", "Zed");
    f->Combo3->setEditText("12-Z");
    f->Command13->click();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith("Print Tabulation : Connect Class and Database"));
    EXPECT_EQ(f->Combo1->count(), 0);
    EXPECT_FALSE(f->Command1->isVisible());

    // Maxima that are not numbers: one box for all of them; they count as 0.
    messages->clear();
    // One maximum is null and the other is text. Both are named in a single message, and the class
    // still loads with its buttons shown.
    setClass("7-B", {{"FA2MM", QVariant()}, {"SA2MM", "x"}});
    f->Combo3->setEditText("7-B");
    f->Command13->click();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].contains("FA2MM, SA2MM"));
    EXPECT_EQ(f->maxima().FA2MM, 0);
    EXPECT_TRUE(f->Command1->isVisible());
}

TEST_F(TabulationScreen, TheSheetOfOneStudent)
{
    auto f = openOn("7-B");
    // Two refusals come before the real print: nothing chosen, then a name that is not in the
    // class. They give different messages, and the second is also checked to hand over no
    // document.
    f->Command1->click();
    EXPECT_EQ(messages->texts(), QStringList{"Select the student for printing."});
    EXPECT_EQ(messages->last().title, "Attention!");
    messages->clear();
    f->Combo1->setEditText("nobody");
    docs::HandOverRecorder none;
    f->Command1->click();
    EXPECT_EQ(messages->texts(), QStringList{"Record for selected student not found."});
    EXPECT_TRUE(none.entries().empty());
    messages->clear();

    f->Combo1->setEditText("asha");   // typed: the first Asha in roll order
    const office::Document d = marks_testing::printedDocument([&] { f->Command1->click(); });
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_TRUE(d.landscape);
    EXPECT_EQ(d.marginTop, 30);
    EXPECT_EQ(d.marginLeft, 50);
    // The single break separates the sheet's two pages. Nothing follows the second page, unlike
    // the class print, which also ends each sheet with a break.
    EXPECT_EQ(d.pageBreakCount(), 1);
    // School lines as stored, not bold, centred.
    const office::Paragraph& name = d.paragraphs.at(0);
    EXPECT_EQ(name.text(), "green valley school");
    EXPECT_EQ(name.runs.at(0).size, 13);
    EXPECT_FALSE(name.runs.at(0).bold);
    EXPECT_EQ(name.align, "center");

    // Bar, profile, attendance, scholastic, self-awareness, co-scholastic bar,
    // six areas (bar and table each), signature row.
    ASSERT_EQ(d.tables.size(), 6u + 12u + 1u);
    EXPECT_TRUE(table(d, 0).text(1, 1).contains("TABULATION [2016-17]"));
    const office::Table& profile = table(d, 1);
    EXPECT_FALSE(profile.borders);
    EXPECT_EQ(profile.columnWidths, (std::vector<double>{100, 150, 80, 135, 15, 15, 110, 110}));
    EXPECT_EQ(profile.text(1, 2), "Asha");
    EXPECT_EQ(profile.text(1, 4), "Lata");
    EXPECT_EQ(profile.text(1, 7), "Height [ft]: ");
    EXPECT_EQ(profile.text(4, 8), "--");
    EXPECT_EQ(profile.text(3, 2), "B1");
    // The attendance table has no table style, so no grid lines; only its
    // heading row is shaded.
    const office::Table& attendance = table(d, 2);
    EXPECT_FALSE(attendance.borders);
    EXPECT_EQ(attendance.align, "center");
    EXPECT_EQ(attendance.text(2, 4), "95.5%");
    EXPECT_EQ(attendance.rows.at(0).cells.at(0).fill, "00CCFF");

    const office::Table& sch = table(d, 3);
    // One heading row and one row for each of the five subjects counted by TotalSubjects; the "--"
    // slots get no row.
    ASSERT_EQ(sch.rowCount(), 6);
    EXPECT_EQ(sch.rows.at(0).height, 65);
    EXPECT_EQ(sch.rows.at(0).cells.at(1).textDirection, "btLr");
    // The sums use the rounded parts. SA-1 is 55 / 80 * 30 = 20.625, printed 20.6, and Term-1 is
    // 8.5 + 8 + 20.6 = 37.1. SA-2 is 23.25, printed 23.2 because halves go to even. The overall is
    // 30.5 + 43.8 = 74.3.
    QStringList english;
    for (int c = 1; c <= 30; ++c) english << sch.text(2, c);
    EXPECT_EQ(english.join(","), "English,17,8.5,A2,16,8,B1,55,20.6,B2,37.1,B1,15,7.5,B1,13,6.5,B2,62,23.2,B1,37.2,"
                                 "B1,30.5,B1,43.8,B1,74.3,B1,8");
    // Marks of 0 in every other subject: "--" throughout.
    EXPECT_EQ(sch.text(3, 1), "Hindi");
    EXPECT_EQ(sch.text(3, 2), "--");
    EXPECT_EQ(sch.text(3, 30), "--");

    // For this class group the CGPA, overall grade and result are printed as stored in Grades.
    // Classes 9 and 10 work out the CGPA and result instead.
    EXPECT_TRUE(d.text().contains("         CGPA: 7.8      Overall Grade: B1        Result: Qualified and Promoted"));
    EXPECT_EQ(table(d, 4).text(1, 2), "Doctor");
    EXPECT_TRUE(d.text().contains(tabulation::coScholasticScaleNote()));

    // The six areas start at index 6, each with its bar at an even index and its table at the next
    // odd one: life skills at 6 and 7, activities at 14 and 15. Index 18 is the signature row.
    const office::Table& life = table(d, 7);
    ASSERT_EQ(life.rowCount(), 11);
    EXPECT_EQ(table(d, 6).text(1, 1), "2A) LIFE SKILLS");
    // The figure in brackets is MaxMarkCoScholastic of the class.
    EXPECT_EQ(life.text(1, 3), "Marks [5]");
    EXPECT_EQ(life.columnWidths, (std::vector<double>{150, 415, 65, 55, 35, 30}));
    EXPECT_EQ(life.text(2, 1), "1) Self Awareness:");
    EXPECT_EQ(life.text(2, 2), "Knows self");
    // The average of 4 and 3.
    EXPECT_EQ(life.text(2, 3), "3.5");
    EXPECT_EQ(life.text(2, 4), "3.5");
    EXPECT_EQ(life.text(2, 5), "B");
    // The last column is the grade point that belongs to the grade: "B" gives 4, and the "--" of
    // the next row gives 0.
    EXPECT_EQ(life.text(2, 6), "4");
    // A mark of 0 is left out of the average, so 3.75 and 0 give 3.75 and not half of it.
    EXPECT_EQ(life.text(3, 3), "3.75");
    EXPECT_EQ(life.text(3, 6), "0");
    EXPECT_EQ(table(d, 9).rowCount(), 2);
    EXPECT_EQ(table(d, 13).rowCount(), 5);
    const office::Table& activities = table(d, 15);
    EXPECT_EQ(table(d, 14).text(1, 1), "3A) CO SCHOLASTIC ACTIVITIES");
    // An activity without a name keeps its number, so the numbering of those after it does not
    // shift.
    EXPECT_EQ(activities.text(2, 1), "1) ");
    EXPECT_EQ(activities.text(3, 1), "2) Music");
    const office::Table& signatures = table(d, 18);
    EXPECT_FALSE(signatures.borders);
    EXPECT_EQ(signatures.columnWidths, (std::vector<double>{200, 200, 200}));
    EXPECT_EQ(signatures.text(1, 1), "Class Teacher\n[Mrs Rao]");
    EXPECT_EQ(signatures.text(1, 3), "Principal\n[Dr Sen]");
    // The recordsets stand on the printed student.
    EXPECT_EQ(f->AdoCoScholasticGrades->position(), 0);
}

TEST_F(TabulationScreen, TheChosenOfTwoSameNamedStudentsIsPrinted)
{
    auto f = openOn("7-B");
    // Choosing an entry selects by its place in the list, so the student at roll 3 is meant. The
    // same name typed in would find B1, the first match.
    f->Combo1->setCurrentIndex(2);   // the second Asha, B3
    const office::Document d = marks_testing::printedDocument([&] { f->Command1->click(); });
    ASSERT_GE(d.tables.size(), 2u);
    EXPECT_EQ(table(d, 1).text(3, 2), "B3");
    EXPECT_EQ(f->AdoStudentProfile->position(), 2);
}

TEST_F(TabulationScreen, TheFileIsNamedWithTheStoredName)
{
    auto f = openOn("7-B");
    // The name is typed in other letter cases, but the description and the file name must use the
    // spelling stored in the database.
    const std::pair<const char*, const char*> cases[] = {{"asha", "Asha"}, {"RAVI", "Ravi"}, {"Ravi", "Ravi"}};
    for (const auto& [typed, stored] : cases) {
        f->Combo1->setEditText(typed);
        // A new recorder for each round makes the count of one document apply to that print alone.
        docs::HandOverRecorder handed;
        f->Command1->click();
        ASSERT_EQ(handed.entries().size(), 1u) << typed;
        EXPECT_EQ(handed.last().description, QString("Tabulation Sheet 7-B ") + stored) << typed;
        EXPECT_TRUE(QFileInfo(handed.last().path).fileName().contains(stored)) << handed.last().path.toStdString();
    }
}

TEST_F(TabulationScreen, TheWholeClassSection)
{
    auto f = openOn("7-B");
    // The list and the rows are both put on Ravi before printing, so the checks at the end can
    // tell them apart: the rows go back to the first student while the list keeps index 1.
    f->Combo1->setCurrentIndex(1);
    ASSERT_TRUE(f->GoToStudent("Ravi"));
    const office::Document d = marks_testing::printedDocument([&] { f->Command2->click(); });
    EXPECT_TRUE(messages->texts().isEmpty());
    // Three sheets of two pages each: one break inside each and one after each, the last included.
    EXPECT_EQ(d.pageBreakCount(), 3 + 3);
    EXPECT_TRUE(d.endsWithPageBreak());
    ASSERT_EQ(d.tables.size(), 3u * 19u);
    // Each sheet has 19 tables, so sheet n, counted from 0, starts at index 19 * n and its profile
    // table is the one after that. The admission numbers B1, B2, B3 show that the sheets follow
    // roll order.
    EXPECT_EQ(table(d, 1).text(3, 2), "B1");
    EXPECT_EQ(table(d, 19 + 1).text(3, 2), "B2");
    EXPECT_EQ(table(d, 38 + 1).text(3, 2), "B3");
    // Every sheet begins as the single one does.
    int names = 0;
    // A class print that lost its formatting after the first sheet would pass the table checks, so
    // the school line of every sheet is examined.
    for (const office::Paragraph& p : d.paragraphs)
        if (p.text() == "green valley school") {
            ++names;
            // Empty runs are passed over because their formatting shows nothing on paper.
            for (const office::Run& r : p.runs)
                if (!r.text.isEmpty()) {
                    EXPECT_EQ(r.size, 13);
                    EXPECT_FALSE(r.bold);
                }
            EXPECT_EQ(p.align, "center");
        }
    EXPECT_EQ(names, 3);
    // The rows stand on the first student afterwards; the list keeps its choice.
    EXPECT_EQ(f->AdoStudentProfile->position(), 0);
    EXPECT_EQ(f->AdoGrades->position(), 0);
    EXPECT_EQ(f->Combo1->currentIndex(), 1);
}

TEST_F(TabulationScreen, PrintsRefuseTablesOutOfStepAndABadSubjectCount)
{
    auto f = openOn("7-B");
    // The form is already loaded when the row is changed, so the refusal shows that printing
    // compares the tables as they are at that moment.
    mainDb().exec("UPDATE Grades SET AdmNo = 'X9' WHERE AdmNo = 'B2'");
    // Asha is chosen, yet the message names Ravi: one mismatch anywhere in the class-section
    // blocks the sheet of every student in it.
    f->Combo1->setCurrentIndex(0);
    for (QPushButton* b : {f->Command1, f->Command2}) {
        messages->clear();
        docs::HandOverRecorder handed;
        b->click();
        EXPECT_TRUE(handed.entries().empty());
        ASSERT_EQ(messages->texts().size(), 1);
        EXPECT_TRUE(messages->texts()[0].contains("Ravi (Adm. No. B2)")) << messages->texts()[0].toStdString();
    }
    // The number is put back so that the refusals below can come only from the subject count.
    mainDb().exec("UPDATE Grades SET AdmNo = 'B2' WHERE AdmNo = 'X9'");

    // The count must be a whole number that fits the seven subject slots: a null, an 8 and a 4.5
    // are each refused. "Go" is not clicked again, so the setting is read at print time.
    for (const QVariant& total : {QVariant(), QVariant(8), QVariant(4.5)}) {
        setClass("7-B", {{"TotalSubjects", total}});
        messages->clear();
        docs::HandOverRecorder handed;
        f->Command2->click();
        EXPECT_TRUE(handed.entries().empty());
        EXPECT_EQ(messages->texts().size(), 1);
        EXPECT_TRUE(messages->texts().value(0).contains("7-B"));
    }
}

TEST_F(TabulationScreen, AccessIsCheckedAgainWhenPrinting)
{
    auto f = openOn("7-B");
    f->Combo1->setCurrentIndex(0);
    // The form was opened by an administrator and stays open while the user changes. The rights of
    // the current user decide, not those of whoever loaded the class.
    loginClassTeacher("8-A");
    messages->clear();
    docs::HandOverRecorder handed;
    f->Command1->click();
    f->Command2->click();
    // "Go" is refused in the same way as the two print buttons, which makes three messages for
    // three clicks.
    f->Command13->click();
    EXPECT_TRUE(handed.entries().empty());
    EXPECT_EQ(messages->texts().size(), 3);
    EXPECT_TRUE(messages->texts().value(0).contains("is not applicable to this module."));
}

// ---- Classes 9 and 10 ----------------------------------------------------------

namespace {

// The second class group is tested on 10-A with six subjects. Its stored CGPA, result and sixth
// subject hold values that must not reach the result line, so a sheet that merely copied them
// would fail.
class TabulationScreen910 : public TabulationScreen {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it adds T1 to 10-A; the setRow() calls below only
        // update that student's existing rows.
        TabulationScreen::SetUp();
        setClass("10-A", {{"Subject1", "English"}, {"Subject2", "Hindi"}, {"Subject3", "Maths"},
                          {"Subject4", "Science"}, {"Subject5", "Social Science"}, {"Subject6", "Computers"},
                          {"Subject7", "--"}, {"TotalSubjects", 6}, {"FA1MM", 20}, {"FA2MM", 20}, {"FA3MM", 20},
                          {"FA4MM", 20}, {"SA1MM", 80}, {"SA2MM", 80}, {"MaxMarkCoScholastic", 20},
                          {"ClassTeacher", "Mr Roy"}});
        addStudent("10-A", 2, "T2", "Uma");
        setRow("OriginalMarks", "T1",
               {{"FA1Sub1Total", 8.5}, {"FA2Sub1Total", 14}, {"SA1Sub1", 26}, {"FA3Sub1Total", 0},
                {"FA4Sub1Total", 12}, {"SA2Sub1", 0.5}});
        // Only the first five grade points count: (8 + 7 + 7 + 6 + 9) / 5 = 7.4. The 1 and the
        // "E2" of subject 6 would change the CGPA and the result if they were included.
        setRow("Grades", "T1",
               {{"CGPA", 9.9}, {"Result", "Stored result"}, {"Sub1OverallUP", "E2@"}, {"Sub1GPUP", 8},
                {"Sub2GPUP", 7}, {"Sub3GPUP", 7}, {"Sub4GPUP", 6}, {"Sub5GPUP", 9}, {"Sub6GPUP", 1},
                {"Sub1Overall", "B1"}, {"Sub6Overall", "E2"}});
        setRow("StudentProfile", "T1", {{"BestASLMark", 18}, {"BestASLGrade", "A2"}});
        // The averages are 13.5 for 12 and 15, 3.25 printed as 3.2, and 4.25 printed as 4.2. LS2
        // has no grade and LS3 has a lower-case one, to test the grade point column.
        setRow("CoScholasticGrades", "T1",
               {{"LS1M1", 12}, {"LS1M2", 15}, {"LS1G", "B"}, {"LS2M1", 3}, {"LS2M2", 3.5}, {"LS3M1", 4.5},
                {"LS3M2", 4}, {"LS3G", "b"}, {"TotalCoScholasticPoints", 52}, {"Upscale", "0"},
                {"HPE1Name", "Yoga"}});
    }
    // Rows count from 1, as in text(). An empty cell leaves nothing between its commas, so a
    // missing value shows up as two commas together.
    static QString rowText(const office::Table& t, int row)
    {
        QStringList out;
        for (int c = 1; c <= int(t.rows.at(std::size_t(row - 1)).cells.size()); ++c) out << t.text(row, c);
        return out.join(",");
    }
};

} // namespace

TEST_F(TabulationScreen910, OneStudentsSheet)
{
    auto f = openOn("10-A");
    f->Combo1->setEditText("tara");
    const office::Document d = marks_testing::printedDocument([&] { f->Command14->click(); });
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("|").toStdString();
    EXPECT_TRUE(d.landscape);
    EXPECT_EQ(d.pageBreakCount(), 1);
    ASSERT_EQ(d.tables.size(), 19u);
    EXPECT_EQ(d.paragraphs.at(0).text(), "green valley school");
    EXPECT_EQ(d.paragraphs.at(0).runs.at(0).size, 14);
    EXPECT_FALSE(d.paragraphs.at(0).runs.at(0).bold);
    EXPECT_EQ(table(d, 1).text(3, 2), "T1");
    // The sheet of classes 9 and 10 draws the attendance table's grid lines.
    EXPECT_EQ(table(d, 2).text(1, 2), "Total Attendance");
    EXPECT_TRUE(table(d, 2).borders);
    EXPECT_FALSE(table(d, 1).borders);

    // The scholastic table: 31 columns, 670 points, 70-point upward head.
    const office::Table& sch = table(d, 3);
    // The heading and six subjects; slot 7 lies beyond TotalSubjects.
    ASSERT_EQ(sch.rowCount(), 7);
    ASSERT_EQ(sch.columnWidths.size(), 31u);
    EXPECT_DOUBLE_EQ(sch.width(), 670);
    EXPECT_EQ(sch.columnWidths[0], 60);
    EXPECT_EQ(sch.columnWidths[29], 30);
    EXPECT_EQ(sch.rows[0].height, 70);
    EXPECT_EQ(sch.rows[0].heightRule, "exact");
    EXPECT_EQ(sch.cell(1, 30).textDirection, "btLr");
    EXPECT_EQ(sch.text(1, 16), "FA-4/PSA [20]");
    EXPECT_EQ(sch.text(1, 31), "Grade Point");
    // FA-1 is 8.5 / 20 * 10 = 4.25, printed 4.2, and SA-1 is 9.75, printed 9.8, so Term-1 is 4.2 +
    // 7 + 9.8 = 21. The overall is 17.2 + 10 = 27.2. The last two cells, "E2@" and 8, are the
    // stored Sub1OverallUP and Sub1GPUP.
    EXPECT_EQ(rowText(sch, 2).toStdString(), "English,8.5,4.2,C2,14,7,B2,26,9.8,D,21,C2,0,0,--,12,6,C1,0.5,0.2,E2,"
                                             "6.2,E2,17.2,C2,10,E2,27.2,E1,E2@,8");
    // Marks of 0 print 0 with the grade "--", never dashes in their place; the stored grade point is printed.
    EXPECT_EQ(rowText(sch, 3).toStdString(),
              "Hindi,0,0,--,0,0,--,0,0,--,0,--,0,0,--,0,0,--,0,0,--,0,--,0,--,0,--,0,--,,7");
    EXPECT_EQ(sch.text(3, 31), "7");
    EXPECT_EQ(sch.text(7, 1), "Computers");

    // The result lines: worked out, not the stored CGPA and result; "E2" of slot 6 does not count.
    const QString text = d.text();
    EXPECT_TRUE(text.contains(QString(8, ' ') + "ASL in English Marks: 18" + QString(8, ' ') +
                              "ASL in English Grade: A2" + QString(9, ' ') + "CGPA: 7.4" + QString(43, ' ') +
                              "Result: Qualified\n"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("9.9"));
    EXPECT_TRUE(text.contains(QString(8, ' ') + "*Up Scaled in 0 Subject(s)" + QString(6, ' ') + "\n"));
    EXPECT_TRUE(text.contains(tabulation::lowSummativeNote() + "\n\nSELF AWARENESS\n\n"));
    // The result line and the up-scaled line are looked up by their text, so the check does not
    // depend on their position among the paragraphs.
    for (const office::Paragraph& p : d.paragraphs)
        if (p.text().contains("CGPA: ")) {
            EXPECT_TRUE(p.runs.at(0).bold);
            EXPECT_EQ(p.runs.at(0).size, 9);
        } else if (p.text().contains("*Up Scaled")) {
            EXPECT_FALSE(p.runs.at(0).bold);
        }

    // Page 2: three life skills, the averages and grade points, the chosen activity.
    const office::Table& life = table(d, 7);
    // A heading and three skills, where the sheet of the other classes has ten rows below its
    // heading.
    ASSERT_EQ(life.rowCount(), 4);
    EXPECT_EQ(life.text(1, 3), "Marks [20]");
    EXPECT_EQ(rowText(life, 2), "1) Thinking Skills:,,13.5,,B,4");
    // Without a grade the grade point stays empty. The next row shows that a lower-case "b" is not
    // taken for "B": it is printed as stored and earns 0.
    EXPECT_EQ(rowText(life, 3), "2) Social Skills:,,3.2,,,");
    EXPECT_EQ(rowText(life, 4), "3) Emotional Skills:,,4.2,,b,0");
    EXPECT_EQ(table(d, 13).rowCount(), 5);
    EXPECT_EQ(table(d, 17).text(2, 1), "1) Yoga");

    // The closing lines: the stored total, the notes at 7 points, three empty lines, the signatures.
    EXPECT_TRUE(text.contains("\nTotal Grade Points [Co-Scholastic]: 52\n\n"));
    const QString coNote = tabulation::coScholasticScaleNote(tabulation::Sheet::Classes9and10);
    EXPECT_TRUE(text.contains(coNote + "\n\n\n\n")) << text.toStdString();
    // The note ending in "Contd..." belongs to the other sheet.
    EXPECT_FALSE(text.contains("Contd..."));
    for (const office::Paragraph& p : d.paragraphs)
        if (p.text() == coNote) {
            EXPECT_EQ(p.runs.at(0).size, 7);
        }
    EXPECT_EQ(table(d, 18).text(1, 1), "Class Teacher\n[Mr Roy]");
}

TEST_F(TabulationScreen910, ResultEiopAndTheWholeClass)
{
    // "E1@" stands in slot 5, the last one that counts, so the result changes to EIOP. The "E2" in
    // slot 6 did not have that effect.
    setRow("Grades", "T1", {{"Sub5Overall", "E1@"}});
    auto f = openOn("10-A");
    f->Combo1->setCurrentIndex(1);
    // The rows are moved to Uma and the list is then set back to Tara. The EIOP result is Tara's,
    // so the print follows the list and not the row the form happens to stand on.
    ASSERT_TRUE(f->GoToStudent("Uma"));
    f->Combo1->setCurrentIndex(0);
    office::Document d = marks_testing::printedDocument([&] { f->Command14->click(); });
    EXPECT_TRUE(d.text().contains("Result: EIOP\n"));

    f->Combo1->setCurrentIndex(1);
    ASSERT_TRUE(f->GoToStudent("Uma"));
    // The particulars are read at each print, not kept from start-up.
    mainDb().exec("UPDATE SchoolInfo SET Principal = ?", {"Dr Paul"});
    d = marks_testing::printedDocument([&] { f->Command15->click(); });
    EXPECT_EQ(table(d, 18).text(1, 3), "Principal\n[Dr Paul]");
    EXPECT_TRUE(messages->texts().isEmpty());
    // Two sheets of two pages: one break inside each and one after each, the last included.
    EXPECT_EQ(d.pageBreakCount(), 4);
    EXPECT_TRUE(d.endsWithPageBreak());
    // Two sheets of 19 tables each.
    ASSERT_EQ(d.tables.size(), 38u);
    EXPECT_EQ(table(d, 1).text(3, 2), "T1");
    EXPECT_EQ(table(d, 19 + 1).text(3, 2), "T2");
    // Uma has no grade points stored, so her sum is 0 and her CGPA prints as 0. With no failing
    // grade among her subjects the result is still "Qualified".
    EXPECT_TRUE(d.text().contains("CGPA: 0" + QString(43, ' ') + "Result: Qualified"));
    // The rows stand on the first student afterwards; the list keeps its choice.
    EXPECT_EQ(f->AdoStudentProfile->position(), 0);
    EXPECT_EQ(f->AdoGrades->position(), 0);
    EXPECT_EQ(f->Combo1->currentIndex(), 1);
}

TEST_F(TabulationScreen910, PrintsRefuseTablesOutOfStepABadSubjectCountAndNoStudent)
{
    auto f = openOn("10-A");
    // "Go" left nobody chosen, so the single print stops at the request for a student.
    messages->clear();
    f->Command14->click();
    EXPECT_EQ(messages->texts(), QStringList{"Select the student for printing."});

    mainDb().exec("UPDATE Grades SET AdmNo = 'X9' WHERE AdmNo = 'T2'");
    // Tara is chosen but the fault is in Uma's row; both buttons must refuse and name Uma.
    f->Combo1->setCurrentIndex(0);
    for (QPushButton* b : {f->Command14, f->Command15}) {
        messages->clear();
        docs::HandOverRecorder handed;
        b->click();
        EXPECT_TRUE(handed.entries().empty());
        ASSERT_EQ(messages->texts().size(), 1);
        EXPECT_TRUE(messages->texts()[0].contains("Uma (Adm. No. T2)")) << messages->texts()[0].toStdString();
    }
    mainDb().exec("UPDATE Grades SET AdmNo = 'T2' WHERE AdmNo = 'X9'");

    for (const QVariant& total : {QVariant(), QVariant(8), QVariant("six")}) {
        // The loaded form is kept, so each refusal comes from the count being read again at the
        // click.
        setClass("10-A", {{"TotalSubjects", total}});
        for (QPushButton* b : {f->Command14, f->Command15}) {
            messages->clear();
            docs::HandOverRecorder handed;
            b->click();
            EXPECT_TRUE(handed.entries().empty());
            EXPECT_EQ(messages->texts().size(), 1);
            EXPECT_TRUE(messages->texts().value(0).contains("10-A"));
        }
    }

    // With a valid count, tables in step and Tara still chosen, only the missing access right can
    // stop these two prints.
    setClass("10-A", {{"TotalSubjects", 6}});
    loginClassTeacher("8-A");
    messages->clear();
    docs::HandOverRecorder handed;
    f->Command14->click();
    f->Command15->click();
    EXPECT_TRUE(handed.entries().empty());
    EXPECT_EQ(messages->texts().size(), 2);
}
