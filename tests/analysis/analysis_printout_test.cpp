/*
 * Prints the result-analysis screen into a document and reads that document back, checking its
 * paragraphs, its two tables and their formatting. Each test stores students, grades and school
 * details first, logs in, opens the screen, loads a class with Go and then clicks Print
 * (Command8). The document comes either through printedDocument or through a HandOverRecorder,
 * which collects the paths that were handed over. Table rows, columns and cells count from 1,
 * while paragraphs, runs and the tables of a document count from 0.
 */
#include "analysis_test_support.h"

#include "analysis/analysis_printout.h"

#include <QTemporaryDir>

using analysis::Form44;
using analysis_testing::printedDocument;

namespace {

class AnalysisPrintout : public analysis_testing::AnalysisTest {};

TEST_F(AnalysisPrintout, PrintsTheHeaderTheGridOfTheSubjectsInUseAndTheSignatures)
{
    addStudents("9-A", 5, "A");
    // An empty admission number gives the grade to the whole class, so all five students hold
    // "A1". In the next call the first "A1" is an admission number, so a single student gets "B1".
    setGrade("9-A", "", "FA1Sub1", "A1");
    setGrade("9-A", "A1", "FA1Sub2", "B1");
    setClass("9-A", {{"ClassTeacher", "R. Mehta"}, {"Subject1", "English & Lit"}});
    setSchool({{"SchoolName", "Demo Public school"}, {"ExamIncharge", "S. Rao"}, {"Principal", "K. Iyer"}});
    loginAdmin();
    auto f = openScreen();
    go(*f, "9-a");   // the class-section's name is matched without regard to case
    EXPECT_EQ(f->loadedClass(), "9-A");
    press(*f, "Command3");
    const office::Document doc = printedDocument([&] { f->Command8->click(); });

    EXPECT_NEAR(doc.pageWidth, 595.3, 0.5);
    EXPECT_NEAR(doc.pageHeight, 841.9, 0.5);
    EXPECT_FALSE(doc.landscape);
    for (double m : {doc.marginTop, doc.marginBottom, doc.marginLeft, doc.marginRight}) EXPECT_DOUBLE_EQ(m, 50);
    // The grid is 6 rows by 11 columns: a heading row plus five subjects, and a name, nine grades
    // and a score across. Blank paragraphs are part of the expected layout, so adding or removing
    // one shifts the indexes used below.
    EXPECT_EQ(doc.outline(), QStringList({"DEMO PUBLIC SCHOOL", "12 Station Road", "Civil Lines", "Demo City - 110001",
                                          "", "Result Analysis for Formative Assessment - 1", "Class: 9-A [2016-17]",
                                          "", "", "[table 6x11]", "", "", "", "", "[table 1x4]", ""}));
    // Header 14 and 12 points, bold, centred, in Tahoma.
    const auto& p = doc.paragraphs;
    // Stops the test here if paragraphs are missing, because indexes up to 6 are read next without
    // a bounds check.
    ASSERT_GE(p.size(), 7u);
    EXPECT_EQ(p[0].runs.at(0).size, 14);
    for (int i : {0, 1, 5, 6}) {
        EXPECT_EQ(p[i].align, "center") << i;
        EXPECT_TRUE(p[i].runs.at(0).bold) << i;
        // A run may leave its font empty and inherit the document's default, so either way of
        // setting Tahoma passes.
        EXPECT_EQ(p[i].runs.at(0).font.isEmpty() ? doc.defaultFont : p[i].runs.at(0).font, "Tahoma") << i;
    }
    EXPECT_EQ(p[1].runs.at(0).size, 12);
    EXPECT_EQ(p[6].runs.at(0).size, 12);

    const office::Table& t = doc.tables.at(0);
    EXPECT_EQ(t.style, "TableGrid");
    EXPECT_EQ(t.align, "center");
    EXPECT_EQ(t.columnWidths, (std::vector<double>{80, 30, 30, 30, 30, 30, 30, 30, 30, 30, 100}));
    QStringList heading;
    for (int c = 1; c <= 11; ++c) heading << t.text(1, c);
    EXPECT_EQ(heading, QStringList({"Subjects", "A1", "A2", "B1", "B2", "C1", "C2", "D", "E1", "E2", "Subject Score"}));
    EXPECT_TRUE(t.cell(1, 5).allBold());
    QStringList english, hindi;
    for (int c = 1; c <= 11; ++c) english << t.text(2, c), hindi << t.text(3, c);
    // Five students at "A1" weigh 5 x 10 = 50, and 50 / 5 gives 10.
    EXPECT_EQ(english, QStringList({"English & Lit", "5", "0", "0", "0", "0", "0", "0", "0", "0", "10"}));
    // One "B1" weighs 8 and is divided by all five students, graded or not: 8 / 5 = 1.6.
    EXPECT_EQ(hindi, QStringList({"Hindi", "0", "0", "1", "0", "0", "0", "0", "0", "0", "1.6"}));
    EXPECT_EQ(t.text(6, 1), "Social Science");
    const office::Paragraph& name = t.cell(2, 1).paragraphs.at(0);
    EXPECT_EQ(name.align, "left");
    EXPECT_FALSE(name.runs.at(0).bold);
    EXPECT_EQ(name.runs.at(0).size, 12);
    EXPECT_EQ(t.cell(2, 2).paragraphs.at(0).align, "center");

    const office::Table& s = doc.tables.at(1);
    EXPECT_EQ(s.style, "");
    EXPECT_FALSE(s.borders);
    EXPECT_EQ(s.columnWidths, (std::vector<double>{125, 125, 125, 125}));
    // The line break separates two paragraphs of one cell: the name in brackets is paragraph 0 and
    // the caption below it is paragraph 1, which the size and alignment checks read.
    EXPECT_EQ(s.text(1, 1), "[R. Mehta]\nClass Teacher");
    EXPECT_EQ(s.text(1, 2), "");
    EXPECT_EQ(s.text(1, 3), "[S. Rao]\nExam I/C");
    EXPECT_EQ(s.text(1, 4), "[K. Iyer]\nPrincipal");
    EXPECT_EQ(s.cell(1, 4).paragraphs.at(1).runs.at(0).size, 10);
    EXPECT_EQ(s.cell(1, 4).paragraphs.at(1).align, "center");
    EXPECT_FALSE(s.cell(1, 4).paragraphs.at(0).runs.at(0).bold);
}

TEST_F(AnalysisPrintout, BeforeAnyAnalysisAnEmptyTableAndMissingNamesPrintEmptyBrackets)
{
    addStudents("9-A", 2, "A");
    // Three subjects make the grid four rows high, heading included. The null QVariant stores NULL
    // as the teacher's name.
    setClass("9-A", {{"TotalSubjects", 3}, {"ClassTeacher", QVariant()}});
    loginAdmin();
    // Read as stored when the print starts, not as the program started.
    setSchool({{"SessionY", QVariant()}, {"Principal", QVariant()}, {"SchoolAddress2", QVariant()},
               {"SchoolName", "New Name"}});
    auto f = openScreen();
    go(*f, "9-A");
    const office::Document doc = printedDocument([&] { f->Command8->click(); });
    const QStringList outline = doc.outline();
    ASSERT_GE(outline.size(), 10);
    EXPECT_EQ(outline[0], "NEW NAME");
    // The missing address line still takes up its paragraph, so the city stays at index 3.
    EXPECT_EQ(outline[2], "");
    EXPECT_EQ(outline[3], "Demo City - 110001");
    EXPECT_EQ(outline[5], "Result Analysis for ");
    // No analysis button was pressed, so the title after "for" is empty, and so is every cell of
    // the grid, headings included.
    EXPECT_EQ(outline[6], "Class: 9-A []");
    EXPECT_EQ(outline[9], "[table 4x11]");
    const office::Table& t = doc.tables.at(0);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 11; ++c) EXPECT_EQ(t.text(r, c), "") << r << "," << c;
    const office::Table& s = doc.tables.at(1);
    EXPECT_EQ(s.text(1, 1), "[]\nClass Teacher");
    EXPECT_EQ(s.text(1, 3), "[]\nExam I/C");
    EXPECT_EQ(s.text(1, 4), "[]\nPrincipal");
}

TEST_F(AnalysisPrintout, TheClassLineNamesTheLoadedClassAndTwoPrintsGiveTwoEqualDocuments)
{
    addStudents("9-A", 2, "A");
    setGrade("9-A", "", "SA1Sub1", "C1");
    loginAdmin();
    auto f = openScreen();
    go(*f, "9-A");
    press(*f, "Command4");
    // Typed without pressing Go, so the loaded class stays 9-A and the printed class line must
    // still name it.
    f->Combo1->setEditText("10-B");
    docs::HandOverRecorder handed;
    f->Command8->click();
    f->Command8->click();
    ASSERT_EQ(handed.entries().size(), 2u);
    // Each print writes to a path of its own, so the second leaves the first document readable for
    // the comparison.
    EXPECT_NE(handed.entries()[0].path, handed.entries()[1].path);
    const office::Document a = office::Document::read(handed.entries()[0].path);
    const office::Document b = office::Document::read(handed.entries()[1].path);
    EXPECT_EQ(a.outline().at(6), "Class: 9-A [2016-17]");
    EXPECT_EQ(a.text(), b.text());
    // Column 6 is "C1", since column 1 holds the subject's name. Two students at weight 6 give 12
    // / 2 = 6 in column 11.
    EXPECT_EQ(a.tables.at(0).text(2, 6), "2");
    EXPECT_EQ(a.tables.at(0).text(2, 11), "6");
}

TEST_F(AnalysisPrintout, ADocumentThatCannotBeOpenedIsReported)
{
    addStudents("9-A", 1, "A");
    loginAdmin();
    auto f = openScreen();
    go(*f, "9-A");
    docs::HandOverRecorder handed;
    handed.setOpenSucceeds(false);
    // Drops earlier messages so that the count below covers the print alone.
    messages->clear();
    f->Command8->click();
    EXPECT_EQ(handed.errors().size(), 1u);
    EXPECT_EQ(messages->messages().size(), 1u);
}

} // namespace
