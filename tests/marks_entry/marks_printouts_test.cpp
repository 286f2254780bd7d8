/*
 * Tests the two printouts of the marks entry screen: Command5 exports a year register for one
 * subject as a sheet, and Command1 prints the loaded grid as a document. Tests typically seed a
 * class, students and marks, log in, open the screen and load a choice before clicking, because
 * both printouts work from what was loaded. The click is passed as a callback to a helper that
 * returns the resulting sheet or document, which is then checked cell by cell. Refusals and
 * failures are checked through the fixture's recorded messages and a hand-over recorder.
 */
#include "marks_entry_test_support.h"
#include "printout_test_support.h"

#include "shell/app_state.h"

using marks::Form10;
using marks_testing::exportedSheet;
using marks_testing::printedDocument;
using marks_testing::sheetText;
using marks_testing::tableSnapshot;

namespace {

// Shares one seeded year among the register tests. The consolidated table tests seed their own
// class instead, because they depend on which activity columns have a maximum.
class MarksPrintouts : public marks_testing::MarksEntryTest {
protected:
    // 9-A with two students. Asha has marks in all six assessments of
    // English; Bina has none (her FA1 total holds nothing at all).
    void addYear()
    {
        // The FA3 total is out of 3 so that a percentage comes out uneven: 1 of 3 is 33.3, which
        // tells rounding up (34) from rounding to nearest (33).
        setClass("9-A", {{"FA3MM", 3}});
        addStudent("Asha", "9-A", "A1", 1);
        addStudent("Bina", "9-A", "A2", 2);
        const QVariantMap asha = {{"FA1Sub1A1", 5},    {"FA1Sub1A2", 6},  {"FA1Sub1Total", 11}, {"FA2Sub1A1", 6},
                                  {"FA2Sub1A2", 6.5},  {"FA2Sub1Total", 12.5}, {"SA1Sub1", 60}, {"FA3Sub1A1", 1},
                                  {"FA3Sub1Total", 1}, {"FA4Sub1A1", 10}, {"FA4Sub1A2", 10}, {"FA4Sub1Total", 20},
                                  {"SA2Sub1", 72}};
        // The keys are column names of the marks table, so each map entry becomes one stored mark.
        // Activities left out of the map, such as FA1Sub1A3, are expected to export as 0.
        for (auto it = asha.begin(); it != asha.end(); ++it) setMark("A1", it.key(), it.value());
        // An invalid QVariant stores no value at all, which differs from a mark never set: the
        // total must come out as an empty cell rather than 0.
        setMark("A2", "FA1Sub1Total", QVariant());
    }
};

// ---- The subject register -------------------------------------------------------

TEST_F(MarksPrintouts, RegisterFramesTheYearOfOneSubjectWithItsHeadings)
{
    addYear();
    loginAdmin();
    auto f = openScreen();
    load(*f, "9-A", "FA1", "Sub1 : English");
    const office::Sheet s = exportedSheet([&] { f->Command5->click(); });

    EXPECT_EQ(s.sheetCount, 1);
    EXPECT_FALSE(s.hasFormula);
    // AX is the 50th column (26 + 24), so the title spans exactly the width of the headings
    // checked below.
    EXPECT_EQ(s.merges, QStringList{"A1:AX1"});
    const office::SheetCell* title = s.cell("A1");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Class: 9-A" + QString(24, ' ') + "Subject: Sub1 : English");
    EXPECT_TRUE(title->bold);
    EXPECT_EQ(title->size, 14);
    EXPECT_EQ(title->hAlign, "center");
    EXPECT_EQ(s.columnWidths.at(1), 6);
    EXPECT_EQ(s.columnWidths.at(2), 10);
    EXPECT_EQ(s.columnWidths.at(3), 22);
    // Columns 4 to 50 hold marks and grades and are kept narrow. That is why their headings are
    // turned by 90 degrees in a row 100 high, while the student name heading in C2 stays level.
    for (int c = 4; c <= 50; ++c) EXPECT_EQ(s.columnWidths.at(c), 4) << c;
    EXPECT_EQ(s.rowHeights.at(2), 100);
    EXPECT_EQ(s.cell("D2")->rotation, 90);
    EXPECT_EQ(s.cell("AX2")->rotation, 90);
    EXPECT_EQ(s.cell("C2")->rotation, 0);
    EXPECT_EQ(s.cell("J3")->hAlign, "center");
    // On paper: landscape, one page across however many pages down, the
    // title and heading rows at the top of every page.
    EXPECT_EQ(s.orientation, "landscape");
    EXPECT_TRUE(s.fitToPage);
    EXPECT_EQ(s.fitToWidth, 1);
    EXPECT_EQ(s.fitToHeight, 0);
    EXPECT_EQ(s.printTitles, "$1:$2");

    const QStringList headings = {
        "Roll", "Adm. No.", "Student Name",
        // FA1: all five activities, the ones without a maximum too, and the total.
        "FA1 Written Test [10]", "FA1 Project [10]", "FA1  [0]", "FA1  [0]", "FA1  [0]", "FA1 Total [20]",
        "FA1 Out of 100", "FA1 Grade",
        "FA2 Written Test [10]", "FA2 Project [10]", "FA2  [0]", "FA2  [0]", "FA2  [0]", "FA2 Total [20]",
        "FA2 Out of 100", "FA2 Grade",
        "SA1 Exam [80]", "SA1 Out of 100", "SA1 Grade", "Term-1 [50]", "Term-1 Grade",
        "FA3 Written Test [10]", "FA3 Project [10]", "FA3  [0]", "FA3  [0]", "FA3  [0]", "FA3 Total [3]",
        "FA3 Out of 100", "FA3 Grade",
        "FA4 Written Test [10]", "FA4 Project [10]", "FA4  [0]", "FA4  [0]", "FA4  [0]", "FA4 Total [20]",
        "FA4 Out of 100", "FA4 Grade",
        "SA2 Exam [80]", "SA2 Out of 100", "SA2 Grade", "Term-2 [50]", "Term-2 Grade",
        "40% of All FAs", "60% of All SAs", "FA+SA [100]", "Overall Grade", "Grade Point"};
    // The count is asserted first because the loop below indexes the list up to 49; a heading
    // dropped from the list would otherwise be read out of range.
    ASSERT_EQ(headings.size(), 50);
    // A cell that does not exist is compared as an empty string, so it fails the expectation with
    // its column number instead of dereferencing a null pointer.
    for (int c = 1; c <= 50; ++c) EXPECT_EQ(s.cell(2, c) ? s.cell(2, c)->text : QString(), headings[c - 1]) << c;
}

// Follows one student's marks through the whole calculation. Each derived figure is raised to the
// next whole number before the next step uses it: 12.5 of 20 is 62.5, becomes 63, and enters the
// term as 6.3, not 6.25. Changing where the rounding happens therefore changes later columns too.
TEST_F(MarksPrintouts, RegisterFiguresMatchTheHandComputationAndAreNumbers)
{
    addYear();
    loginAdmin();
    auto f = openScreen();
    load(*f, "9-A", "FA1", "Sub1 : English");
    const office::Sheet s = exportedSheet([&] { f->Command5->click(); });

    // Row 3, Asha: the marks as numbers, the texts as texts.
    auto number = [&](const QString& a) {
        const office::SheetCell* c = s.cell(a);
        EXPECT_TRUE(c && c->isNumber) << a.toStdString();
        return c ? c->number : -1;
    };
    EXPECT_EQ(number("A3"), 1);
    // The admission number stays text even though the roll number beside it is numeric.
    EXPECT_FALSE(s.cell("B3")->isNumber);
    EXPECT_EQ(sheetText(s, "B3"), "A1");
    EXPECT_EQ(sheetText(s, "C3"), "Asha");
    EXPECT_EQ(number("D3"), 5);
    EXPECT_EQ(number("E3"), 6);
    EXPECT_EQ(number("F3"), 0);
    EXPECT_EQ(number("I3"), 11);
    EXPECT_EQ(number("J3"), 55);          // 11 of 20
    EXPECT_EQ(sheetText(s, "K3"), "C1");
    EXPECT_EQ(number("M3"), 6.5);
    EXPECT_EQ(number("Q3"), 12.5);
    EXPECT_EQ(number("R3"), 63);          // 12.5 of 20
    EXPECT_EQ(sheetText(s, "S3"), "B2");
    EXPECT_EQ(number("T3"), 60);
    // The exam is out of 80, so 60 becomes 75, and 30% of that gives the 22.5 used in the term
    // figure below.
    EXPECT_EQ(number("U3"), 75);
    EXPECT_EQ(sheetText(s, "V3"), "B1");
    // A term is worth 50: 10% of each formative percentage plus 30% of the summative one.
    EXPECT_EQ(number("W3"), 35);          // 5.5 + 6.3 + 22.5 = 34.3 raised
    // The term figure is doubled to a percentage before grading, so the raised 35 of 50 is graded
    // as 70.
    EXPECT_EQ(sheetText(s, "X3"), "B2");  // the grade of 70
    EXPECT_EQ(number("AD3"), 1);
    EXPECT_EQ(number("AE3"), 34);         // 1 of 3
    EXPECT_EQ(sheetText(s, "AF3"), "D");
    EXPECT_EQ(number("AM3"), 100);
    EXPECT_EQ(sheetText(s, "AN3"), "A1");
    EXPECT_EQ(number("AO3"), 72);
    EXPECT_EQ(number("AP3"), 90);
    EXPECT_EQ(sheetText(s, "AQ3"), "A2");
    EXPECT_EQ(number("AR3"), 41);         // 3.4 + 10 + 27 = 40.4 raised
    EXPECT_EQ(sheetText(s, "AS3"), "A2"); // the grade of 82
    // The four formative percentages count 10% each, which makes up the 40 marks of this column.
    EXPECT_EQ(number("AT3"), 26);         // 5.5 + 6.3 + 3.4 + 10 = 25.2 raised
    EXPECT_EQ(number("AU3"), 50);         // 22.5 + 27 = 49.5 raised
    // Sum of the two raised parts, 26 + 50. Adding the unrounded 25.2 and 49.5 and raising once
    // would give 75, so the order of rounding shows here.
    EXPECT_EQ(number("AV3"), 76);
    EXPECT_EQ(sheetText(s, "AW3"), "B1");
    EXPECT_EQ(number("AX3"), 8);

    // Row 4, Bina: an FA1 total with no value is an empty cell and counts 0.
    EXPECT_EQ(number("A4"), 2);
    EXPECT_EQ(sheetText(s, "I4"), "");
    EXPECT_EQ(number("J4"), 0);
    EXPECT_EQ(sheetText(s, "K4"), "--");
    EXPECT_EQ(number("W4"), 0);
    EXPECT_EQ(sheetText(s, "AW4"), "--");
    EXPECT_EQ(number("AX4"), 0);
    // The sheet ends after the last student; no totals or blank row follows.
    EXPECT_EQ(s.cell("A5"), nullptr);
}

TEST_F(MarksPrintouts, RegisterLeavesTheScreenOnItsChoiceAndTheMarksAsTheyWere)
{
    addYear();
    loginAdmin();
    auto f = openScreen();
    // The register covers every exam of the year, so an FA2 load is used: a screen left on another
    // exam after the export would show up in the checks below.
    load(*f, "9-A", "FA2", "Sub1 : English");
    // Taken after loading and just before the click, so that any difference can only come from the
    // export itself.
    const QStringList before = tableSnapshot(mainDb(), "OriginalMarks");
    const QStringList captionsBefore = captions(*f);
    exportedSheet([&] { f->Command5->click(); });
    EXPECT_EQ(f->Combo2->currentText(), "FA2");
    EXPECT_EQ(f->Combo3->currentText(), "Sub1 : English");
    EXPECT_EQ(f->LoadedExam, "FA2");
    EXPECT_FALSE(f->DataGrid1->isHidden());
    EXPECT_EQ(captions(*f), captionsBefore);
    EXPECT_TRUE(f->Command5->isEnabled());
    EXPECT_EQ(tableSnapshot(mainDb(), "OriginalMarks"), before);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
}

TEST_F(MarksPrintouts, RegisterRefusesToStartUnlessTheListsShowAFormativeLoad)
{
    addYear();
    loginAdmin();
    auto f = openScreen();
    const QString refusal = "Select Class, Exam and Subject, then click \"Go\" first.";
    // Clicks with a fresh recorder and an emptied message list, so each case is judged alone:
    // nothing may be handed over and exactly one message must appear. The guard before last()
    // avoids reading an empty list when no message came.
    auto refused = [&](const char* why) {
        docs::HandOverRecorder handed;
        messages->clear();
        f->Command5->click();
        EXPECT_TRUE(handed.entries().empty()) << why;
        EXPECT_EQ(messages->texts(), QStringList{refusal}) << why;
        if (!messages->messages().empty()) {
            EXPECT_EQ(messages->last().title, "Selection Error") << why;
        }
    };

    load(*f, "9-A", "FA1", "Sub1 : English");
    pick(f->Combo2, "FA3");   // the subject list empties; the button stays enabled
    ASSERT_TRUE(f->Command5->isEnabled());
    refused("exam changed after Go");

    // Loading again before each case restores a matching state, so only the one list changed next
    // can cause the refusal.
    load(*f, "9-A", "FA1", "Sub1 : English");
    pick(f->Combo1, "9-B");
    refused("class-section changed after Go");

    load(*f, "9-A", "FA1", "Sub1 : English");
    pick(f->Combo3, "Sub2 : Hindi");
    refused("subject changed after Go");
}

TEST_F(MarksPrintouts, RegisterWithoutTheSubjectsSummativeColumnLeavesThoseCellsEmpty)
{
    addYear();
    loginAdmin();
    auto f = openScreen();
    load(*f, "9-A", "FA1", "Sub1 : English");
    // The subject was renamed since: no summative column carries the entry's name.
    setClass("9-A", {{"Subject1", "Anglais"}});
    const office::Sheet s = exportedSheet([&] { f->Command5->click(); });
    // Exam, percentage and grade are blank for both terms, not 0 or "--", and this holds for both
    // students.
    for (const char* a : {"T3", "U3", "V3", "AO3", "AP3", "AQ3", "T4", "AO4"}) EXPECT_EQ(sheetText(s, a), "") << a;
    // The blank summative part counts as 0 in the sums: 5.5 + 6.3 = 11.8, raised to 12.
    EXPECT_EQ(s.cell("W3")->number, 12);   // 5.5 + 6.3 + 0 raised
    EXPECT_EQ(s.cell("AU3")->number, 0);
    EXPECT_EQ(s.cell("J3")->number, 55) << "the formative groups follow the slot";
}

// Two subjects share the name English here, in slots 1 and 4. The summative mark is looked up by
// name and the later slot wins, so 40 is taken instead of the 60 in slot 1, giving 40 of 80 = 50.
TEST_F(MarksPrintouts, RegisterTakesTheLastSummativeColumnHeadedWithTheSubjectsName)
{
    addYear();
    setClass("9-A", {{"Subject4", "English"}});
    setMark("A1", "SA1Sub4", 40);
    loginAdmin();
    auto f = openScreen();
    load(*f, "9-A", "FA1", "Sub1 : English");
    const office::Sheet s = exportedSheet([&] { f->Command5->click(); });
    EXPECT_EQ(s.cell("T3")->number, 40);
    EXPECT_EQ(s.cell("U3")->number, 50);
}

// ---- The consolidated table ----------------------------------------------------

TEST_F(MarksPrintouts, PrintTableShowsTheLoadedGridsVisibleColumnsUnderTheSchoolHeader)
{
    // The grid shows only activities with a maximum, so three activities, the total and the three
    // student columns make the seven columns expected below. The register, by contrast, prints all
    // five activities.
    setClass("9-A", {{"FA13MM", 5}, {"FA1Col3Name", "Oral"}});   // activities 4 and 5 stay without a maximum
    addStudent("Asha", "9-A", "A1", 1);
    addStudent("Bina", "9-A", "A2", 2);
    setMark("A1", "FA1Sub1A1", 5);
    setMark("A1", "FA1Sub1A2", 6.5);
    setMark("A1", "FA1Sub1A3", QVariant());   // no mark: an empty cell
    setMark("A1", "FA1Sub1Total", 11.5);
    loginAdmin();
    auto f = openScreen();
    load(*f, "9-A", "FA1", "Sub1 : English");
    // Moves to the second student first; otherwise the final check that the grid is back on row 0
    // would pass even if printing never moved it.
    f->DataGrid1->setCurrentIndex(f->gridModel()->index(1, 3));
    // Lists changed without "Go": the printout still shows the loaded grid.
    pick(f->Combo2, "SA2");
    const office::Document d = printedDocument([&] { f->Command1->click(); });

    // A4 portrait in points. With margins of 50 on each side, 495.3 remains for the table.
    EXPECT_NEAR(d.pageWidth, 595.3, 0.1);
    EXPECT_NEAR(d.pageHeight, 841.9, 0.1);
    EXPECT_FALSE(d.landscape);
    EXPECT_EQ(d.defaultFont, "Tahoma");
    for (double m : {d.marginTop, d.marginBottom, d.marginLeft, d.marginRight}) EXPECT_EQ(m, 50);

    ASSERT_GE(d.paragraphs.size(), 9u);
    struct Line {
        QString text;
        double size;
    };
    const Line header[] = {{"DEMO PUBLIC SCHOOL", 14},
                           {"12 Station Road", 12},
                           {"Civil Lines", 12},
                           {"Demo City - 110001", 12},
                           {"", 12},
                           {"CONSOLIDATED MARKS", 14},
                           {"", 14},
                           {"Class: 9-A       Exam: FA1       Subject: Sub1 : English   Session: 2016-17", 12},
                           {"", 10}};
    for (int i = 0; i < 9; ++i) {
        const office::Paragraph& p = d.paragraphs[i];
        EXPECT_EQ(p.text(), header[i].text) << i;
        EXPECT_EQ(p.align, "center") << i;
        // Blank lines have no runs, so their font size can only be read from the paragraph mark.
        if (!p.runs.empty()) {
            EXPECT_EQ(p.runs[0].size, header[i].size) << i;
            EXPECT_TRUE(p.runs[0].bold) << i;
        } else {
            EXPECT_EQ(p.markSize, header[i].size) << i;
        }
    }

    ASSERT_EQ(d.tables.size(), 2u);
    const office::Table& t = d.tables[0];
    EXPECT_EQ(t.style, "TableGrid");
    EXPECT_EQ(t.rowCount(), 3);
    ASSERT_EQ(t.columnWidths.size(), 7u);
    EXPECT_EQ(t.columnWidths[0], 40);
    EXPECT_EQ(t.columnWidths[1], 100);
    // The remaining columns each get the usable width divided by the number of all columns, 495.3
    // / 7 = about 70.8, even though the first two have fixed widths of their own.
    for (int c = 2; c < 7; ++c) EXPECT_NEAR(t.columnWidths[c], 495.3 / 7, 0.1) << c;
    const QStringList heads = {"Roll", "Adm No.", "Student Name", "Written Test [10]", "Project [10]", "Oral [5]",
                               "Total [20]"};
    // Asha's third activity was stored without a value and prints empty, while Bina's marks were
    // never set and print as 0.
    const QStringList asha = {"1", "A1", "Asha", "5", "6.5", "", "11.5"};
    const QStringList bina = {"2", "A2", "Bina", "0", "0", "0", "0"};
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(t.text(1, c), heads[c - 1]) << c;
        EXPECT_EQ(t.text(2, c), asha[c - 1]) << c;
        EXPECT_EQ(t.text(3, c), bina[c - 1]) << c;
        const office::Paragraph& p = t.cell(2, c).paragraphs.at(0);
        EXPECT_EQ(p.align, c == 2 ? "left" : "center") << c;
        for (const office::Run& r : p.runs) {
            EXPECT_EQ(r.size, 10) << c;
            EXPECT_FALSE(r.bold) << c;
        }
    }
    EXPECT_EQ(t.cell(1, 2).paragraphs.at(0).align, "left");

    // The signature line is a borderless table of one row with four equal cells; its second cell
    // is deliberately expected to be empty.
    const office::Table& sig = d.tables[1];
    EXPECT_EQ(sig.rowCount(), 1);
    EXPECT_EQ(sig.columnWidths, (std::vector<double>{125, 125, 125, 125}));
    EXPECT_FALSE(sig.borders);
    EXPECT_EQ(sig.style, "");
    const QStringList signs = {"[ClassTeacher]", "", "[Exam. I/C]", "[Principal]"};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(sig.text(1, c), signs[c - 1]) << c;
        EXPECT_EQ(sig.cell(1, c).paragraphs.at(0).align, "center") << c;
    }
    // Checks the order of paragraphs and tables together, which the separate lists above cannot
    // show, including the three blank lines between marks and signatures.
    EXPECT_EQ(d.outline(), (QStringList{"DEMO PUBLIC SCHOOL", "12 Station Road", "Civil Lines", "Demo City - 110001", "",
                                        "CONSOLIDATED MARKS", "",
                                        header[7].text, "", "[table 3x7]", "", "", "", "[table 1x4]", ""}));

    // The grid is back on the first student; nothing was written.
    EXPECT_EQ(f->DataGrid1->currentIndex().row(), 0);
    EXPECT_EQ(f->AdoOriginalMarks->position(), 0);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(MarksPrintouts, PrintTableOfASummativeLoadHasOneColumnPerSubject)
{
    setClass("9-A", {{"Subject6", "Computer"}});
    addStudent("Asha", "9-A", "A1", 1);
    setMark("A1", "SA1Sub6", 55.5);
    loginAdmin();
    auto f = openScreen();
    // A summative load takes no subject. The grid then has one column per named subject, with
    // neither activities nor a total, and the heading line reads "All Subjects".
    load(*f, "9-A", "SA1");
    const office::Document d = printedDocument([&] { f->Command1->click(); });
    ASSERT_FALSE(d.tables.empty());
    const office::Table& t = d.tables[0];
    EXPECT_EQ(t.rowCount(), 2);
    const QStringList heads = {"Roll",    "Adm No.", "Student Name",   "English", "Hindi",
                               "Mathematics", "Science", "Social Science", "Computer"};
    ASSERT_EQ(t.columnWidths.size(), 9u);
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(t.text(1, c), heads[c - 1]) << c;
    EXPECT_EQ(t.text(2, 9), "55.5");
    EXPECT_EQ(d.paragraphs.at(7).text(),
              "Class: 9-A       Exam: SA1       Subject: All Subjects   Session: 2016-17");
}

TEST_F(MarksPrintouts, PrintoutsRefuseAClassSectionTheUserMayNoLongerWorkOn)
{
    addYear();
    loginAdmin();
    auto f = openScreen();
    load(*f, "9-A", "FA1", "Sub1 : English");
    // The 9-A grid stays loaded while the user changes, so permission has to be checked at the
    // click and not only at loading. The message names the teacher's 9-B, not the loaded class.
    loginClassTeacher("9-B");   // a login closes no screen
    docs::HandOverRecorder handed;
    messages->clear();
    f->Command1->click();
    f->Command5->click();
    EXPECT_TRUE(handed.entries().empty());
    // One message per button, which shows that both printouts make the check.
    EXPECT_EQ(messages->texts(), (QStringList{"9-B is not applicable to this module.",
                                              "9-B is not applicable to this module."}));
}

TEST_F(MarksPrintouts, ADocumentThatCannotBeOpenedIsToldToTheUser)
{
    addYear();
    loginAdmin();
    auto f = openScreen();
    load(*f, "9-A", "FA1", "Sub1 : English");
    docs::HandOverRecorder handed;
    // Set before the click so that the hand-over of the document reports failure; the user must
    // then get exactly one message about it.
    handed.setOpenSucceeds(false);
    messages->clear();
    f->Command1->click();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].contains("could not be opened")) << messages->texts()[0].toStdString();
}

} // namespace
