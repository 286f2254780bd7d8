// The marks spreadsheet and the single-exam report card of the marks-entry
// screens of classes 11 and 12, read back from the files they hand over.
#include "handover_capture.h"
#include "senior_marks/marks_entry_screen.h"
#include "senior_support.h"

#include <QDir>
#include <QTest>

using senior::frmOriginalMarksEntry;
using testing_support::exportedSheet;
using testing_support::go;
using testing_support::printedDocument;
using testing_support::SeniorTest;
using testing_support::setTextAsEdited;
using testing_support::tableSnapshot;

namespace {

// Compared word for word with the last entry of the card's outline, so the run of spaces between
// the two titles counts as much as the words.
const QString kSignature =
    "Sign. of Class Teacher                                                     Sign. of Principal";

// Each test starts from the same small set of classes 11 and 12. The rows seeded in SetUp hold
// marks of a second exam, a half mark, a missing sixth subject and a practical mark above its
// maximum, and the expected cells below are worked out from them. A changed seed value therefore
// has to be followed through the tests.
class MarksPrintoutsTest : public SeniorTest {
protected:
    void SetUp() override
    {
        // The base class's set-up comes first; the subjects, students and marks added below then
        // go on top of it.
        SeniorTest::SetUp();
        addMainSubjects();
        for (int c : {11, 12}) {
            // Six theory and six practical maxima per subject. FA-1 is expected to show 80 and 20;
            // the last pair is 90 and 10, so a maximum picked from that place would show in the
            // sheet and on the card.
            addSubject(c, "Accounts", "No", {80, 80, 80, 80, 80, 90}, {20, 20, 20, 20, 20, 10}, "006");
            // A practical maximum of 0 is the special case of both printouts: the export writes it
            // as "[50+0=50]", the card prints "--" in its place.
            addSubject(c, "Music", "No", {50, 50, 50, 50, 50, 50}, {0, 0, 0, 0, 0, 0}, "007");
        }
        // Added with A2 ahead of A1, while the tests expect A1 first in the loaded list, so the
        // order of the list cannot be the order of adding.
        addStudents({"A2", "A1", "B1", "Z1"});
        // Asha: Accounts in slot 2 and a sixth subject without practical work.
        kx().exec("UPDATE OriginalMarks11 SET SubName_Sub2 = 'Accounts', SubName_Sub6 = 'Music', "
                  "ClassName = 'Rose' WHERE AdmNo = 'A2'");
        // 40 + 20 = 60 are the FA-1 marks that the tests look for. The 66 belongs to SA-2 and must
        // not turn up in an FA-1 printout.
        kx().exec("UPDATE OriginalMarks11 SET FA1TH_Sub1 = 40, FA1PR_Sub1 = 20, FA1TT_Sub1 = 60, "
                  "SA2TH_Sub1 = 66 WHERE AdmNo = 'A1'");
        // 70.5 + 19 = 89.5 checks that halves survive. The practical 5 in slot 6 stands against a
        // maximum of 0: the export still shows the 5, the card "--", and leaving Asha with typed
        // marks is refused because of it.
        kx().exec("UPDATE OriginalMarks11 SET FA1TH_Sub2 = 70.5, FA1PR_Sub2 = 19, FA1TT_Sub2 = 89.5, "
                  "FA1TH_Sub6 = 45, FA1PR_Sub6 = 5, FA1TT_Sub6 = 50 WHERE AdmNo = 'A2'");
        // 61 + 28 = 89 for SA-2, with an FA-1 mark of 12 beside it that would give away a printout
        // made for the wrong exam.
        kx().exec("UPDATE OriginalMarks12 SET SA2TH_Sub1 = 61, SA2PR_Sub1 = 28, SA2TT_Sub1 = 89, "
                  "FA1TH_Sub1 = 12 WHERE AdmNo = 'Z1'");
        // The empty second address line stays in the card as an empty paragraph between "Main
        // Road" and "Town", which fixes the paragraph numbers the card tests use.
        mainDb().exec("UPDATE SchoolInfo SET SchoolName = 'Hill School', SchoolAddress1 = 'Main Road', "
                      "SchoolAddress2 = '', SchoolAddress3 = 'Town', SessionY = '2025-26'");
    }
    // Slots count from 1 and own three neighbouring boxes, theory first: slot 1 is box 0, slot 2
    // is box 3.
    QLineEdit* th(frmOriginalMarksEntry& s, int slot) { return s.markBoxes[3 * (slot - 1)]; }
    static QString text(const office::Sheet& sheet, int row, int column)
    {
        const office::SheetCell* c = sheet.cell(row, column);
        return c ? c->text : QString("<none>");
    }
};

// Walks through both answers to the question about unsaved marks. The same typed mark is used for
// each, so the second half depends on the first having left it on the screen.
TEST_F(MarksPrintoutsTest, ExportWritesTheStoredMarksOfTheLoadedListAndShowsTheFirstStudentAfterwards)
{
    frmOriginalMarksEntry s(11);
    go(s, "11-A", "", "FA-1");
    s.Command3->click();   // Asha, the second of the list
    setTextAsEdited(th(s, 1), "55");
    // Taken after the typing and before the first click, so the later comparison covers both
    // export attempts.
    const QStringList before = tableSnapshot(kx(), "OriginalMarks11");

    // Asha's stored practical mark of Subject-6 is above its maximum, so the
    // checks of leaving her refuse the typed mark: No keeps her on the screen
    // with it, and nothing is exported.
    messages->answerNext(ui::Answer::No);
    {
        // The recorder lives for this one click and is gone before the capture of the second
        // export begins.
        docs::HandOverRecorder none;
        s.Command8->click();
        EXPECT_TRUE(none.entries().empty());
    }
    EXPECT_EQ(messages->last().text, "Discard the changes and go on?");
    EXPECT_EQ(s.Text23->text(), "A2");
    EXPECT_EQ(th(s, 1)->text(), "55");
    // The second attempt expects the same last message as the first. Without this the check after
    // it could pass on the old entry.
    messages->clear();

    // Yes drops it: the stored marks are exported, and the screen shows the
    // first student with nothing pending.
    const office::Sheet sheet = exportedSheet([&] { s.Command8->click(); });
    // No answer is queued for this second question; the reply given without one counts as Yes, as
    // the finished sheet shows.
    EXPECT_EQ(messages->last().text, "Discard the changes and go on?");
    EXPECT_EQ(tableSnapshot(kx(), "OriginalMarks11"), before);
    // The screen has moved from Asha to Arun, whose first theory mark is the stored 40. The typed
    // 55 is neither shown, stored nor pending.
    EXPECT_EQ(s.Text23->text(), "A1");
    EXPECT_EQ(th(s, 1)->text(), "40");
    EXPECT_FALSE(s.AdoOriginalMarks->isDirty());

    EXPECT_EQ(sheet.cell("A1")->text, "School Name: Hill School        Class: 11      Exam: FA-1");
    EXPECT_TRUE(sheet.cell("A1")->bold);
    EXPECT_EQ(sheet.cell("A1")->size, 14);
    EXPECT_EQ(sheet.cell("A1")->hAlign, "center");
    // Seven columns of student details, A to G, are followed by six blocks of five columns: H to
    // L, M to Q and so on up to AG to AK. The title in row 1 is merged over A to N only.
    const QStringList merges{"A1:N1", "A2:G2", "H2:L2", "M2:Q2", "R2:V2", "W2:AA2", "AB2:AF2", "AG2:AK2"};
    EXPECT_EQ(sheet.merges, merges);
    // Each entry names the first cell of a merged range, which is where the text and the fill are
    // looked up. The first and the last band share one colour.
    const struct {
        const char *cell, *text, *fill;
    } bands[] = {{"A2", "Student Details", "00FF00"}, {"H2", "Subject-1", "FFFF00"}, {"M2", "Subject-2", "00FFFF"},
                 {"R2", "Subject-3", "FF00FF"},       {"W2", "Subject-4", "FF0000"}, {"AB2", "Subject-5", "0000FF"},
                 {"AG2", "Subject-6", "00FF00"}};
    for (const auto& b : bands) {
        ASSERT_NE(sheet.cell(b.cell), nullptr) << b.cell;
        EXPECT_EQ(sheet.cell(b.cell)->text, b.text);
        EXPECT_EQ(sheet.cell(b.cell)->fill, b.fill) << b.cell;
        EXPECT_EQ(sheet.cell(b.cell)->hAlign, "center") << b.cell;
        EXPECT_FALSE(sheet.cell(b.cell)->bold) << b.cell;
    }
    QStringList headings;
    // 7 detail columns + 6 subjects x 5 columns = 37.
    for (int c = 1; c <= 37; ++c) headings << text(sheet, 3, c);
    EXPECT_EQ(headings.mid(0, 12), (QStringList{"SNo", "Adm No", "Student Name", "Roll No", "Class", "Stream",
                                                "Class Name", "Subject-1", "Max. Marks", "Theory Marks",
                                                "Prac-Proj Marks", "Total Marks"}));
    // The list counts from 0 and the sheet from 1: index 32 is column 33, the start of the sixth
    // block (7 + 5 x 5 + 1), and index 36 is column 37, its end.
    EXPECT_EQ(headings[32], "Subject-6");
    EXPECT_EQ(headings[36], "Total Marks");
    EXPECT_FALSE(sheet.cell(3, 1)->bold);

    // Row by row: running number, identity as stored, each student's own
    // subjects and maxima, marks as stored numbers, no value an empty cell.
    const struct {
        // Both count from 1. Rows 1 to 3 hold the title, the bands and the headings, so the first
        // student is in row 4.
        int row, column;
        const char* text;
        bool number;
    } cells[] = {
        {4, 1, "1", true},         {4, 2, "A1", false},          {4, 3, "Arun", false},
        {4, 4, "1", true},         {4, 5, "11-A", false},        {4, 6, "Commerce", false},
        {4, 7, "***", false},      {4, 8, "English", false},     {4, 9, "[70+30=100]", false},
        {4, 10, "40", true},       {4, 11, "20", true},          {4, 12, "60", true},
        {4, 13, "Physics", false}, {4, 33, "***", false},        {4, 34, "[0+0=0]", false},
        {4, 35, "<none>", false},  {4, 37, "<none>", false},     {5, 1, "2", true},
        {5, 2, "A2", false},       {5, 7, "Rose", false},        {5, 10, "<none>", false},
        {5, 13, "Accounts", false}, {5, 14, "[80+20=100]", false}, {5, 15, "70.5", true},
        {5, 17, "89.5", true},     {5, 33, "Music", false},      {5, 34, "[50+0=50]", false},
        {5, 36, "5", true},        {6, 1, "<none>", false},
    };
    for (const auto& c : cells) {
        EXPECT_EQ(text(sheet, c.row, c.column), c.text) << c.row << "," << c.column;
        // A missing cell has no type to compare; the text check above has already settled whether
        // it should be missing.
        if (const office::SheetCell* cell = sheet.cell(c.row, c.column)) {
            EXPECT_EQ(cell->isNumber, c.number) << c.column;
        }
    }
    // Two students end at row 5. Anything below it, or right of column 37, would be a stray cell
    // that the list above does not look for.
    for (const auto& [pos, cell] : sheet.cells) {
        EXPECT_LE(pos.first, 5);
        EXPECT_LE(pos.second, 37);
    }
    EXPECT_EQ(sheet.columnWidths.at(1), 8);
    EXPECT_EQ(sheet.columnWidths.at(2), 10);
    EXPECT_EQ(sheet.columnWidths.at(3), 25);
    EXPECT_EQ(sheet.columnWidths.at(7), 10);
    EXPECT_EQ(sheet.columnWidths.at(37), 10);
    // The totals are the stored numbers written out, not sums left for the spreadsheet to work
    // out.
    EXPECT_FALSE(sheet.hasFormula);
}

// The heading and the marks must follow the exam that was loaded, not the text left in the
// selection by a refused Go.
TEST_F(MarksPrintoutsTest, ClassTwelveExportNamesTheLoadedExamAfterARefusedGo)
{
    // A school name without a value must leave the heading's label with nothing after it but the
    // gap before "Class:".
    mainDb().exec("UPDATE SchoolInfo SET SchoolName = NULL");
    frmOriginalMarksEntry s(12);
    go(s, "", "", "SA-2");
    go(s, "", "", "FA-7");   // refused: SA-2 stays loaded
    // Drops the message of the refused Go, so that the check for no messages speaks of the export
    // alone.
    messages->clear();
    const office::Sheet sheet = exportedSheet([&] { s.Command8->click(); });
    EXPECT_TRUE(messages->messages().empty());
    EXPECT_EQ(sheet.cell("A1")->text, "School Name:         Class: 12      Exam: SA-2");
    EXPECT_EQ(text(sheet, 4, 2), "Z1");
    EXPECT_EQ(text(sheet, 4, 9), "[70+30=100]");
    // The SA-2 mark. Taking the exam from the refused selection, or from FA-1, would not give 61,
    // as the FA-1 mark is 12.
    EXPECT_EQ(text(sheet, 4, 10), "61");
    EXPECT_EQ(text(sheet, 4, 12), "89");
    EXPECT_EQ(text(sheet, 5, 1), "<none>");
}

// Checks the whole card from page size to signature for Asha, whose six subjects give the longest
// table the card tests expect.
TEST_F(MarksPrintoutsTest, CardPrintsTheSchoolTheExamAndTheStudentsSubjects)
{
    frmOriginalMarksEntry s(11);
    go(s, "11-A", "", "FA-1");
    s.Command3->click();   // Asha: six subjects, the sixth without practical work
    const office::Document doc = printedDocument([&] { s.Command9->click(); });
    EXPECT_TRUE(messages->messages().empty());

    EXPECT_NEAR(doc.pageWidth, 595.3, 0.5);
    EXPECT_FALSE(doc.landscape);
    EXPECT_EQ(doc.marginTop, 50);
    EXPECT_EQ(doc.marginLeft, 50);
    // The table counts as one entry here. The entries before it have the same numbers as the
    // paragraphs, which is why p[5] below is the title and p[7] the line with the name.
    EXPECT_EQ(doc.outline(), (QStringList{"Hill School", "Main Road", "", "Town", "",
                                          "REPORT CARD FOR FA-1  [2025-26]", "",
                                          "Student Name: Asha    Class: 11-A    Stream: Science",
                                          "Class Name: Rose    Roll: 2    Adm No: A2", "", "[table 8x7]", "", "", "",
                                          kSignature}));
    // Bold: the school's name, the title and the student's name only.
    const std::vector<office::Paragraph>& p = doc.paragraphs;
    EXPECT_TRUE(p[0].runs[0].bold);
    EXPECT_EQ(p[0].runs[0].size, 12);
    EXPECT_EQ(p[0].align, "center");
    EXPECT_FALSE(p[1].runs[0].bold);
    EXPECT_EQ(p[1].runs[0].size, 10);
    EXPECT_TRUE(p[5].runs[0].bold);
    EXPECT_EQ(p[5].align, "center");
    EXPECT_EQ(p[7].align, "left");
    // The line is made of several runs. Bold must fall on the run that is exactly the name, and
    // not on its labels.
    for (const office::Run& r : p[7].runs) EXPECT_EQ(r.bold, r.text == "Asha") << qPrintable(r.text);
    for (const office::Run& r : p[8].runs) EXPECT_FALSE(r.bold);
    EXPECT_EQ(p.back().align, "center");
    EXPECT_FALSE(p.back().runs[0].bold);
    EXPECT_EQ(p.back().runs[0].size, 10);

    const office::Table& t = doc.tables.at(0);
    EXPECT_EQ(t.style, "TableGrid");
    EXPECT_EQ(t.align, "center");
    EXPECT_EQ(t.columnWidths, (std::vector<double>{120, 50, 60, 50, 50, 60, 50}));
    // 120 + 50 + 60 + 50 + 50 + 60 + 50 = 440, so a changed column has to be matched here.
    EXPECT_EQ(t.width(), 440);
    // Header: "Name of Subjects" over two rows, the maxima and the marks each
    // over three columns.
    EXPECT_EQ(t.rows[0].cells.size(), 3u);
    EXPECT_EQ(t.text(1, 1), "Name of Subjects");
    EXPECT_EQ(t.rowSpan(1, 1), 2);
    EXPECT_EQ(t.text(1, 2), "[Maximum Marks]");
    // In row 1 cells are counted, not columns: cell 2 covers columns 2 to 4 and cell 3 covers
    // columns 5 to 7, which with the first makes seven.
    EXPECT_EQ(t.cell(1, 2).span, 3);
    EXPECT_EQ(t.text(1, 3), "[Marks Secured]");
    EXPECT_EQ(t.cell(1, 3).span, 3);
    const QStringList header2{"Theory", "Prac-Proj", "Total", "Theory", "Prac-Proj", "Total"};
    // Column 1 of this row is covered by "Name of Subjects" from above, so the six headings start
    // at column 2.
    for (int c = 2; c <= 7; ++c) EXPECT_EQ(t.text(2, c), header2[c - 2]);
    const QStringList rows[] = {
        {"English", "70", "30", "100", "", "", ""},
        {"Accounts", "80", "20", "100", "70.5", "19", "89.5"},
        {"Chemistry", "70", "30", "100", "", "", ""},
        {"Maths", "80", "20", "100", "", "", ""},
        {"Biology", "70", "30", "100", "", "", ""},
        // No practical maximum: "--" for it and for the stored practical mark.
        {"Music", "50", "--", "50", "45", "--", "50"},
    };
    // Two header rows come first, so subject 1 is in table row 3 and subject 6 in row 8.
    for (int r = 0; r < 6; ++r) {
        QStringList got;
        for (int c = 1; c <= 7; ++c) got << t.text(r + 3, c);
        EXPECT_EQ(got, rows[r]) << "row " << r + 3;
        EXPECT_EQ(t.cell(r + 3, 1).paragraphs.at(0).align, "left");
        EXPECT_EQ(t.cell(r + 3, 2).paragraphs.at(0).align, "center");
        EXPECT_FALSE(t.cell(r + 3, 1).allBold());
    }
    EXPECT_EQ(s.Text23->text(), "A2");   // the screen keeps its student
}

// Tells apart the marker "***", which drops the sixth row, from a missing value, which keeps the
// row with an empty name.
TEST_F(MarksPrintoutsTest, CardTableHasARowPerSubjectTheSixthOnlyWhenThereIsOne)
{
    const struct {
        const char* sixth;   // nullptr: no value stored
        // Header rows included: 2 + 5 subjects = 7, or 2 + 6 = 8.
        int rows;
        const char* lastName;
    } cases[] = {{"***", 7, "Biology"}, {"Music", 8, "Music"}, {nullptr, 8, ""}};
    for (const auto& c : cases) {
        // A null pointer becomes a null QVariant, so the column is stored without a value and not
        // as an empty text.
        kx().exec("UPDATE OriginalMarks11 SET SubName_Sub6 = ? WHERE AdmNo = 'A1'",
                  {c.sixth ? QVariant(QString(c.sixth)) : QVariant()});
        // A new screen in each round, opened after the update, so that Go reads the sixth subject
        // just stored.
        frmOriginalMarksEntry s(11);
        go(s, "11-A", "Commerce", "FA-1");
        const office::Document doc = printedDocument([&] { s.Command9->click(); });
        ASSERT_EQ(doc.tables.size(), 1u);
        const office::Table& t = doc.tables[0];
        EXPECT_EQ(t.rowCount(), c.rows) << c.lastName;
        EXPECT_EQ(t.text(c.rows, 1), c.lastName);
        // Row 3 is the first subject. Arun's 40 and his total 60 must stay in place whatever
        // becomes of the sixth row.
        EXPECT_EQ(t.text(3, 5), "40");
        EXPECT_EQ(t.text(3, 7), "60");
        // Entry 10 is the table; from there on the three empty paragraphs and the signature must
        // follow for both table sizes.
        EXPECT_EQ(doc.outline().mid(10), (QStringList{QString("[table %1x7]").arg(c.rows), "", "", "", kSignature}));
    }
}

// The card is printed from stored marks, so typed ones have to pass the checks and be stored
// first. One mark is tried that fails them and then one that passes.
TEST_F(MarksPrintoutsTest, CardStoresTypedMarksThroughSavesCheckOrPrintsNothing)
{
    frmOriginalMarksEntry s(11);
    go(s, "11-A", "Commerce", "FA-1");
    // Over the theory maximum: refused as leaving the student would be.
    setTextAsEdited(th(s, 2), "75");
    {
        docs::HandOverRecorder handed;
        s.Command9->click();
        EXPECT_TRUE(handed.entries().empty());
    }
    EXPECT_EQ(messages->texts(), (QStringList{"Entered marks for Subject-2 theory cannot be more than maximum marks.",
                                              "Error found. Marks entered cannot be saved."}));
    // The refused 75 has not reached the table; the mark is still without a value, as it was
    // seeded.
    EXPECT_TRUE(kx().scalar("SELECT FA1TH_Sub2 FROM OriginalMarks11 WHERE AdmNo = 'A1'").isNull());

    // Within the maxima: stored with its total, and printed as stored.
    messages->clear();
    setTextAsEdited(th(s, 2), "35");
    const office::Document doc = printedDocument([&] { s.Command9->click(); });
    EXPECT_TRUE(messages->messages().empty());
    EXPECT_EQ(kx().scalar("SELECT FA1TH_Sub2 FROM OriginalMarks11 WHERE AdmNo = 'A1'").toDouble(), 35);
    // Only a theory mark was typed, so the total is 35 + nothing = 35. It is worked out while
    // storing, as no test step enters it.
    EXPECT_EQ(kx().scalar("SELECT FA1TT_Sub2 FROM OriginalMarks11 WHERE AdmNo = 'A1'").toDouble(), 35);
    const office::Table& t = doc.tables.at(0);
    // Row 4 is Subject-2, below two header rows and Subject-1.
    EXPECT_EQ(t.text(4, 5), "35");
    EXPECT_EQ(t.text(4, 6), "");   // no practical mark: an empty cell
    EXPECT_EQ(t.text(4, 7), "35");
}

// The student shown was deleted in another window since "Go" (and his row
// number may have gone to a student added since): no card, and the refusal
// in plain words, without an error number.
TEST_F(MarksPrintoutsTest, CardOfAStudentDeletedInAnotherWindowIsRefusedInPlainWords)
{
    for (const bool numberTaken : {false, true}) {
        SCOPED_TRACE(numberTaken ? "its row number taken by a student added since" : "deleted");
        frmOriginalMarksEntry s(11);
        go(s, "11-A", "", "FA-1");
        // Read from the screen and not fixed as A1: the first round deletes that student, so the
        // second round is shown another one.
        const QString admNo = s.AdoOriginalMarks->text("AdmNo");
        const qint64 rowid = s.AdoOriginalMarks->rowid();
        for (const char* table : {"StudentProfile11", "OriginalMarks11", "WeightageMarks11"})
            kx().exec(QString("DELETE FROM %1 WHERE AdmNo = ?").arg(table), {admNo});
        // The new row has the old row number but another admission number. A card looked up by row
        // number alone would be printed for Neha.
        if (numberTaken)
            kx().exec("INSERT INTO OriginalMarks11 (rowid, AdmNo, StudentName, ClassNo, ClassStream, SubName_Sub1) "
                      "VALUES (?, 'N9', 'Neha', '11-A', 'Science', 'English')",
                      {rowid});
        messages->clear();
        docs::HandOverRecorder handed;
        s.Command9->click();
        EXPECT_TRUE(handed.entries().empty());
        EXPECT_EQ(messages->texts(),
                  QStringList{"Main Subjects Marks Entry Form 11 : Print Report Card\nThe student shown is no longer "
                              "stored (it was deleted or changed in another window); no report card was printed. "
                              "Click Go to load the students again."});
    }
}

// A file whose marks table lacks a column the card reads is told in one
// sentence naming the column and its table; no card, and never the column's
// name printed as a mark.
TEST_F(MarksPrintoutsTest, AFileWithoutAColumnTheCardReadsIsToldInOneSentence)
{
    frmOriginalMarksEntry s(11);
    go(s, "11-A", "", "FA-1");
    // Dropped after Go, so the screen has loaded normally and the card is the first to miss the
    // column. Arun has no sixth subject, yet the column is still required. SQLite can take a
    // quoted name it does not know as plain text, which is how a column's name could end up as a
    // mark.
    kx().exec("ALTER TABLE OriginalMarks11 DROP COLUMN FA1TT_Sub6");
    messages->clear();
    docs::HandOverRecorder handed;
    s.Command9->click();
    EXPECT_TRUE(handed.entries().empty());
    EXPECT_EQ(messages->texts(),
              QStringList{"Main Subjects Marks Entry Form 11 : Print Report Card\nError No: 1\nError Description: "
                          "The database file \"" +
                          QDir::toNativeSeparators(kx().path()) +
                          "\" lacks the column FA1TT_Sub6 of the table OriginalMarks11 that this program needs: the "
                          "file is damaged or comes from another version of the program, and nothing was changed. "
                          "Restore the file from a backup copy."});
}

// Marks typed, then a column the export reads dropped from the file (one
// the typed marks are stored in, or another): "Export to Excel" tells the
// missing column in one box and asks nothing; no sheet, nothing stored, and
// the marks stay typed on the student shown.
TEST_F(MarksPrintoutsTest, AnExportFromAFileWithoutAColumnIsToldInOneBoxWithTypedMarks)
{
    // The typed mark's own column, the total worked out from it, and one that holds no mark at
    // all: each must lead to the same single message.
    for (const char* column : {"FA1TH_Sub1", "FA1TT_Sub1", "ClassName"}) {
        SCOPED_TRACE(column);
        frmOriginalMarksEntry s(11);
        go(s, "11-A", "", "FA-1");   // Arun, whose marks pass Save's checks
        setTextAsEdited(th(s, 1), "55");
        kx().exec(QString("ALTER TABLE OriginalMarks11 DROP COLUMN %1").arg(column));
        // Taken after the column is dropped, so it has the same columns as the table it is
        // compared with later.
        const QStringList before = tableSnapshot(kx(), "OriginalMarks11");
        messages->clear();
        {
            docs::HandOverRecorder handed;
            s.Command8->click();
            EXPECT_TRUE(handed.entries().empty());
        }
        EXPECT_EQ(messages->messages().size(), 1u) << messages->texts().join(" | ").toStdString();
        const QString missing = QString("lacks the column %1 of the table OriginalMarks11").arg(column);
        for (const ui::Message& m : messages->messages()) {
            // A box with only an OK button asks nothing, so the question about discarding the
            // marks cannot have come up.
            EXPECT_EQ(m.buttons, ui::Buttons::Ok) << m.text.toStdString();
            EXPECT_TRUE(m.text.contains(missing)) << m.text.toStdString();
        }
        EXPECT_EQ(tableSnapshot(kx(), "OriginalMarks11"), before);
        EXPECT_EQ(s.Text23->text(), "A1");
        EXPECT_EQ(th(s, 1)->text(), "55");
        EXPECT_TRUE(s.AdoOriginalMarks->isDirty());
        // Lets go of the typed mark, so the screen ends the round with nothing pending.
        s.AdoOriginalMarks->cancelUpdate();
        // Puts the name back for the next round, but not the values: the column returns empty.
        // That is enough, since each round compares with its own snapshot.
        kx().exec(QString("ALTER TABLE OriginalMarks11 ADD COLUMN %1").arg(column));
    }
}

// The refused exam differs from a real one only in its small letters, and the title and the marks
// must both stay with SA-2.
TEST_F(MarksPrintoutsTest, ClassTwelveCardFollowsTheLoadedExam)
{
    frmOriginalMarksEntry s(12);
    go(s, "12-A", "", "SA-2");
    go(s, "12-A", "", "fa-1");   // refused: the card stays on SA-2
    messages->clear();
    const office::Document doc = printedDocument([&] { s.Command9->click(); });
    EXPECT_TRUE(messages->messages().empty());
    EXPECT_EQ(doc.paragraphs.at(5).text(), "REPORT CARD FOR SA-2  [2025-26]");
    EXPECT_EQ(doc.paragraphs.at(7).text(), "Student Name: Zoya    Class: 12-A    Stream: Science");
    const office::Table& t = doc.tables.at(0);
    // Two header rows and five subjects; Zoya has no sixth.
    EXPECT_EQ(t.rowCount(), 7);
    EXPECT_EQ(t.text(3, 1), "English");
    EXPECT_EQ(t.text(3, 5), "61");
    EXPECT_EQ(t.text(3, 6), "28");
    EXPECT_EQ(t.text(3, 7), "89");
}

} // namespace
