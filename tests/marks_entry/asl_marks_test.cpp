/*
 * Drives the ASL marks form through its widgets and compares the boxes, the messages, the
 * StudentProfile rows and the printed document. A test adds its students, logs in, loads a
 * class-section with Command6 and then saves with Command1, browses with the bar, finds with
 * Command4 or prints with Command5. The login comes before the form is made, and what the form
 * shows and prints belongs to the section last loaded. Snapshots of the whole table before and
 * after a step prove that browsing, refused saves and printing store nothing.
 */
#include "marks_entry_test_support.h"
#include "shell/vodeve_context.h"
#include "printout_test_support.h"

#include "marks_entry/asl_marks.h"
#include "marks_entry/asl_marks_screen.h"
#include "ui/navigator.h"

using marks::Form22;
using marks_testing::printedDocument;
using marks_testing::tableSnapshot;
using marks_testing::typeInto;

namespace {

class AslMarks : public marks_testing::MarksEntryTest {
protected:
    // Shows the form and loads `cls` by typing it into the list's edit field and clicking
    // Command6. The caller owns the form.
    std::unique_ptr<Form22> openOn(const QString& cls)
    {
        auto f = std::make_unique<Form22>(shell::vodeveContext());
        f->show();
        f->Combo1->setEditText(cls);
        f->Command6->click();
        return f;
    }
    // Writes straight to the table, past the checks of the form, so a test can store what typing
    // would refuse. It runs one UPDATE per column; a column name cannot be a bound parameter, so
    // it is quoted into the statement.
    void setProfile(const QString& admNo, const QVariantMap& values)
    {
        for (auto it = values.begin(); it != values.end(); ++it)
            mainDb().exec("UPDATE StudentProfile SET " + db::quoteIdent(it.key()) + " = ? WHERE AdmNo = ?",
                          {it.value(), admNo});
    }
    // Reads the stored value and not the box on the form, so a mark that is shown but was never
    // saved does not pass.
    QVariant profile(const QString& admNo, const QString& column)
    {
        return mainDb().scalar("SELECT " + db::quoteIdent(column) + " FROM StudentProfile WHERE AdmNo = ?",
                               {admNo});
    }
    // Types the four marks of the student shown and saves.
    void enter(Form22& f, const QString& s1, const QString& l1, const QString& s2, const QString& l2)
    {
        typeInto(f.Text2, s1);
        typeInto(f.Text3, l1);
        typeInto(f.Text5, s2);
        typeInto(f.Text6, l2);
        f.Command1->click();
    }
};

TEST_F(AslMarks, OpensOnTheSectionsOfClassesNineAndTenWithOnlyTheClassChoiceShown)
{
    loginAdmin();
    Form22 f(shell::vodeveContext());
    f.show();
    EXPECT_EQ(f.windowTitle(), "English ASL Marks [Class: 9 - 10]");
    EXPECT_EQ(f.Label1->text(), "English ASL [Class: 9-10]");
    QStringList listed;
    for (int i = 0; i < f.Combo1->count(); ++i) listed << f.Combo1->itemText(i);
    EXPECT_EQ(listed, (QStringList{"9-A", "9-B", "9-C", "9-D", "9-E", "9-F", "10-A", "10-B", "10-C", "10-D", "10-E",
                                   "10-F"}));
    EXPECT_EQ(f.Combo1->currentText(), "");
    EXPECT_TRUE(f.Command6->isVisible());
    // These controls stay hidden until Command6 has loaded a section that has students.
    for (QWidget* w : std::initializer_list<QWidget*>{f.Text2, f.Text7, f.Text8, f.Text1[74], f.Command1, f.Command5,
                                                      f.AdoStudentProfileBar, f.Label12, f.Shape1})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_FALSE(f.Command2->isVisible());
    EXPECT_FALSE(f.Command3->isVisible());
}

TEST_F(AslMarks, SaveWorksOutBothTotalsAndTheBetterOneWithItsGrade)
{
    addStudent("Asha", "9-A", "A1", 1);
    addStudent("Ravi", "10-A", "R1", 1);
    loginAdmin();
    struct Case {
        const char *s1, *l1, *s2, *l2;
        QVariant total1, total2, best;
        const char* grade;
    };
    // Both formulas multiply the sum of the two skills by 2.5, so one list serves both classes: 17
    // + 18 = 35 gives 87.5, stored as 88, and 16 + 17 = 33 gives 82.5, stored as 82. In the second
    // row 15.5 + 16 = 31.5 gives 78.75, stored as 79.
    const Case cases[] = {
        {"17", "18", "16", "17", 88, 82, 88, "A2"},      // 87.5 and 82.5 go to the even neighbour
        {"15.5", "16", "20", "20", 79, 100, 100, "A1"},
        {"", "", "", "", 0, 0, 0, "--"},                 // SA-2's 0 is taken
        {"16", "16", "16", "16", 80, 80, 80, "B1"},      // a tie takes SA-2's
    };
    for (const char* cls : {"9-A", "10-A"}) {
        auto f = openOn(cls);
        const QString adm = QString(cls) == "9-A" ? "A1" : "R1";
        // The cases overwrite the same student one after the other, so each save must replace both
        // totals, the best mark and the grade of the case before.
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(cls) + " " + c.s1 + " " + c.l1 + " " + c.s2 + " " + c.l2);
            messages->clear();
            enter(*f, c.s1, c.l1, c.s2, c.l2);
            EXPECT_EQ(messages->texts(), QStringList{"Current record saved successfully."});
            EXPECT_EQ(messages->last().title, "Record Saved");
            EXPECT_EQ(profile(adm, "SA1ASLTotal"), c.total1);
            EXPECT_EQ(profile(adm, "SA2ASLTotal"), c.total2);
            EXPECT_EQ(profile(adm, "BestASLMark"), c.best);
            EXPECT_EQ(profile(adm, "BestASLGrade"), c.grade);
            EXPECT_EQ(f->Text4->text(), c.total1.toString());
            EXPECT_EQ(f->Text7->text(), c.total2.toString());
        }
        const QString formula = QString(cls) == "9-A" ? "((Speaking Skill + Listening Skill)/2) x 5"
                                                      : "((Speaking Skill + Listening Skill)/4) x 10";
        EXPECT_EQ(f->Text4->toolTip(), formula);
        EXPECT_EQ(f->Text7->toolTip(), formula);
    }
    // The last case, 16 in all four boxes, is the one that remains stored.
    EXPECT_EQ(profile("A1", "SA1ASLSpeaking").toDouble(), 16);
}

TEST_F(AslMarks, TheBetterTotalIsSaOnesOnlyWhenSaTwosIsLower)
{
    // SA-1's total wins only when it is strictly higher; 80 against 80 could come from either.
    EXPECT_EQ(marks::asl::best("85", "70").mark, "85");
    EXPECT_EQ(marks::asl::best("85", "70").grade, "A2");
    EXPECT_EQ(marks::asl::best("80", "80").mark, "80");
    EXPECT_EQ(marks::asl::best("80", "80").grade, "B1");
    EXPECT_EQ(marks::asl::best("40", "").mark, "40") << "an empty total counts 0";
    // Two empty totals tie as 0 against 0, so SA-2's empty text is returned and not "0", with "--"
    // as the grade.
    EXPECT_EQ(marks::asl::best("", "").mark, "");
    EXPECT_EQ(marks::asl::best("", "").grade, "--");
    // Class 8 has no formula, so there is no total at all, which is different from a total of 0.
    EXPECT_FALSE(marks::asl::total(8, 10, 10).has_value());
}

TEST_F(AslMarks, ATypedMarkAbove20IsRefusedAndAStoredOneIsOnlyFlagged)
{
    addStudent("Asha", "9-A", "A1", 1);
    addStudent("Bina", "9-A", "A2", 2);
    // The stored 24 is above the limit of 20 and can only get there past the form.
    setProfile("A2", {{"SA2ASLListening", 24}});
    loginAdmin();
    auto f = openOn("9-A");
    messages->clear();
    // The limit itself is accepted. Anything above it, even by half a mark, empties the box.
    typeInto(f->Text2, "20");
    EXPECT_TRUE(messages->texts().isEmpty());
    typeInto(f->Text3, "25");
    EXPECT_EQ(messages->texts(), QStringList{"Marks cannot be greater than 20."});
    EXPECT_EQ(messages->last().title, "Attention");
    EXPECT_EQ(f->Text3->text(), "");
    typeInto(f->Text3, "20.5");
    EXPECT_EQ(f->Text3->text(), "");

    // Moving on stores the typed marks; Bina's stored 24 is shown and flagged.
    f->Command1->click();
    messages->clear();
    // Taken after the save and before the move, so a difference later on could only come from
    // browsing.
    const QStringList before = tableSnapshot(mainDb(), "StudentProfile");
    f->AdoStudentProfileBar->MoveNext->click();
    EXPECT_EQ(f->Text1[75]->text(), "Bina");
    EXPECT_EQ(f->Text6->text(), "24");
    EXPECT_TRUE(Form22::isFlagged(f->Text6));
    EXPECT_FALSE(Form22::isFlagged(f->Text2));
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(tableSnapshot(mainDb(), "StudentProfile"), before) << "browsing stores nothing";
    // A save is refused as a whole while one shown mark is above 20: the message comes and the row
    // stays as it was.
    f->Command1->click();
    EXPECT_EQ(messages->texts(), QStringList{"Marks cannot be greater than 20."});
    EXPECT_EQ(tableSnapshot(mainDb(), "StudentProfile"), before);
}

TEST_F(AslMarks, FindAndAnEmptySection)
{
    addStudent("Asha", "9-A", "A1", 1);
    addStudent("Chitra", "9-A", "A5", 5);
    loginAdmin();
    auto f = openOn("9-A");
    // The roll number is compared as a number, so "05" finds roll 5.
    typeInto(f->Text8, "05");
    f->Command4->click();
    EXPECT_EQ(f->Text1[75]->text(), "Chitra");
    messages->clear();
    // A search without a match goes back to the first student. Chitra was shown before, so Asha's
    // name proves the move.
    typeInto(f->Text8, "7");
    f->Command4->click();
    EXPECT_EQ(messages->texts(), QStringList{"Record not found."});
    EXPECT_EQ(f->Text1[75]->text(), "Asha");

    messages->clear();
    // The form still shows 9-A here; loading a section without students has to hide the mark boxes
    // and the print button again.
    f->Combo1->setEditText("9-C");
    f->Command6->click();
    EXPECT_EQ(messages->texts(), QStringList{"No student record found for the Class : 9-C"});
    EXPECT_EQ(messages->last().title, "Information");
    EXPECT_FALSE(f->Text2->isVisible());
    EXPECT_FALSE(f->Command5->isVisible());
}

TEST_F(AslMarks, AClassTeacherOfAJuniorSectionGetsNoTotalsAndNoFormula)
{
    addStudent("Mohan", "8-A", "M1", 1);
    // The form cannot work out this total for class 8, so a changed value would mean that the save
    // had overwritten it.
    setProfile("M1", {{"SA1ASLTotal", 60}});
    loginClassTeacher("8-A");
    Form22 f(shell::vodeveContext());
    f.show();
    EXPECT_EQ(f.Combo1->currentText(), "8-A");
    EXPECT_EQ(f.Combo1->findText("8-A"), -1) << "the list itself holds classes 9 and 10 only";
    f.Command6->click();
    EXPECT_EQ(f.Text1[75]->text(), "Mohan");
    EXPECT_EQ(f.Text4->toolTip(), "");
    typeInto(f.Text2, "10");
    f.Command1->click();
    EXPECT_EQ(profile("M1", "SA1ASLTotal").toDouble(), 60) << "the totals stay as stored";
    // The best mark and grade are still derived on saving, from the stored totals: SA-2 has
    // nothing above 60, so SA-1's 60 is taken and graded C1.
    EXPECT_EQ(profile("M1", "BestASLMark").toDouble(), 60);
    EXPECT_EQ(profile("M1", "BestASLGrade").toString(), "C1");
}

TEST_F(AslMarks, PrintListsTheStoredMarksInALandscapeTableWithTheFormulaNote)
{
    addStudent("Asha", "9-A", "A1", 1);
    addStudent("Bina", "9-A", "A2", 2);
    setProfile("A1", {{"SA1ASLSpeaking", 17},
                      {"SA1ASLListening", 18},
                      {"SA1ASLTotal", 88},
                      {"SA2ASLSpeaking", 15.5},
                      {"SA2ASLListening", 16},
                      {"SA2ASLTotal", 79},
                      {"BestASLMark", 88},
                      {"BestASLGrade", "A2"}});
    loginAdmin();
    auto f = openOn("9-A");
    // Moves off the first student, so that the last check can tell a return to Asha from never
    // having moved.
    f->AdoStudentProfileBar->MoveLast->click();
    const QStringList before = tableSnapshot(mainDb(), "StudentProfile");
    // The click runs inside the helper, which hands back the document that the click printed.
    const office::Document d = printedDocument([&] { f->Command5->click(); });

    EXPECT_TRUE(d.landscape);
    // The long side of an A4 sheet in points; the margins, widths and font sizes below are in
    // points too.
    EXPECT_NEAR(d.pageWidth, 841.9, 0.1);
    EXPECT_EQ(d.marginLeft, 50);
    EXPECT_EQ(d.marginBottom, 50);
    const QStringList top = {"Demo Public School", "12 Station Road", "Civil Lines", "Demo City - 110001", "",
                             "English ASL Marks for Class: 9-A [2016-17]", ""};
    const double sizes[] = {14, 10, 10, 10, 10, 12, 12};
    for (int i = 0; i < top.size(); ++i) {
        const office::Paragraph& p = d.paragraphs.at(i);
        EXPECT_EQ(p.text(), top[i]) << i;
        EXPECT_EQ(p.align, "center") << i;
        // The blank lines may have no runs, so their entries in `sizes` count only if a run is
        // there.
        if (!p.runs.empty()) {
            EXPECT_TRUE(p.runs[0].bold) << i;
            EXPECT_EQ(p.runs[0].size, sizes[i]) << i;
        }
    }
    ASSERT_EQ(d.tables.size(), 1u);
    const office::Table& t = d.tables[0];
    EXPECT_EQ(t.style, "TableGrid");
    EXPECT_EQ(t.align, "center");
    // The widths add up to 740: 45 + 110 + 7 x 75 + 60.
    EXPECT_EQ(t.columnWidths, (std::vector<double>{45, 110, 75, 75, 75, 75, 75, 75, 75, 60}));
    EXPECT_EQ(t.rowCount(), 3);
    const QStringList heads = {"Roll",
                               "Student Name",
                               "SA-1\nSpeaking Skill\n[MM: 20]",
                               "SA-1\nListening Skill\n[MM: 20]",
                               "SA-1\nTotal\n[MM: 100]",
                               "SA-2\nSpeaking Skill\n[MM: 20]",
                               "SA-2\nListening Skill\n[MM: 20]",
                               "SA-2\nTotal\n[MM: 100]",
                               "SA-1/SA-2\nBest ASL\n[MM: 100]",
                               "Best ASL\nGrade"};
    const QStringList asha = {"1", "Asha", "17", "18", "88", "15.5", "16", "79", "88", "A2"};
    // Bina has no stored marks, and her cells must come out blank and not as 0.
    const QStringList bina = {"2", "Bina", "", "", "", "", "", "", "", ""};
    // Table rows and columns count from 1 and the lists from 0. Row 1 holds the headings, so the
    // students start at row 2.
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(t.text(1, c), heads[c - 1]) << c;
        EXPECT_EQ(t.text(2, c), asha[c - 1]) << c;
        EXPECT_EQ(t.text(3, c), bina[c - 1]) << c;
        EXPECT_EQ(t.cell(2, c).paragraphs.at(0).align, c == 2 ? "left" : "center") << c;
    }
    EXPECT_FALSE(t.cell(1, 3).allBold());
    EXPECT_EQ(t.cell(2, 1).paragraphs.at(0).runs.at(0).size, 9);

    const QStringList outline = d.outline();
    // Compares everything from the table to the end of the document, so an extra or missing blank
    // line fails too.
    EXPECT_EQ(outline.mid(outline.indexOf("[table 3x10]")),
              (QStringList{"[table 3x10]", "", "", "[Note: Total = ((Speaking Skill + Listening Skill)/2) x 5]", "",
                           "********** End of ASL Table ***********"}));
    // Counted from the end: the closing line, a blank one, then the note.
    const office::Paragraph& note = d.paragraphs.at(d.paragraphs.size() - 3);
    EXPECT_EQ(note.align, "center");
    EXPECT_EQ(note.runs.at(0).size, 9);
    EXPECT_FALSE(note.runs.at(0).bold);

    EXPECT_EQ(tableSnapshot(mainDb(), "StudentProfile"), before);
    EXPECT_EQ(f->Text1[75]->text(), "Asha") << "the first student is shown afterwards";
}

TEST_F(AslMarks, ASaveThatFailsStoresNothingAndSaysSoInsteadOfSuccess)
{
    addStudent("Asha", "9-A", "A1", 1);
    loginAdmin();
    auto f = openOn("9-A");
    // The trigger aborts every update of the table but leaves reading alone, so the snapshots
    // still work.
    mainDb().exec("CREATE TRIGGER refuse BEFORE UPDATE ON StudentProfile BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const QStringList before = tableSnapshot(mainDb(), "StudentProfile");
    messages->clear();
    enter(*f, "17", "18", "10", "10");
    // Exactly one message: the error must not be followed by the one that reports success. The
    // next line also reads the first entry, hence ASSERT.
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith("English ASL : Save\nError No: ")) << messages->texts()[0].toStdString();
    EXPECT_EQ(tableSnapshot(mainDb(), "StudentProfile"), before);
}

TEST_F(AslMarks, ThePrintoutNamesTheLoadedSectionNotTheListAsEditedSince)
{
    addStudent("Asha", "9-A", "A1", 1);
    loginAdmin();
    auto f = openOn("9-A");
    // Only the text changes; without Command6 the loaded section is still 9-A, and both the
    // heading and the rows must come from it.
    f->Combo1->setEditText("10-B");
    const office::Document d = printedDocument([&] { f->Command5->click(); });
    EXPECT_TRUE(d.text().contains("English ASL Marks for Class: 9-A [2016-17]"));
    EXPECT_EQ(d.tables.at(0).text(2, 2), "Asha");
}

TEST_F(AslMarks, TheNoteOfClassTenCarriesItsOwnFormula)
{
    addStudent("Ravi", "10-A", "R1", 1);
    loginAdmin();
    auto f = openOn("10-A");
    const office::Document d = printedDocument([&] { f->Command5->click(); });
    // The factor is the same 2.5 as in class 9; only the wording of the note differs.
    EXPECT_TRUE(d.text().contains("[Note: Total = ((Speaking Skill + Listening Skill)/4) x 10]"));
    EXPECT_TRUE(d.text().contains("English ASL Marks for Class: 10-A [2016-17]"));
}

} // namespace
