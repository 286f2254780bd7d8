// The primary report-card screen driven as a teacher uses it: "Go", the
// student lists and the final report card for one student and for all.
#include "docs/handover.h"
#include "installation_fixture.h"
#include "primary_cards/primary_card_screen.h"
#include "primary_entry/indicator_catalogue.h"
#include "report_cards_support.h"
#include "screens.h"
#include "shell/main_window.h"
#include "shell/vodeve_context.h"
#include "students/student_records.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QRegularExpression>

using namespace cards_testing;
using primary_cards::Form21;

namespace {

// Each test starts with class-section 4-B holding three students, B1 to B3 with rolls 1 to 3,
// graded "B" throughout, and an administrator logged in. A test changes the few grades it is
// about, presses the screen's buttons and reads the handed-over file back.
class PrimaryCardScreen : public testing_support::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        // The students are entered in the roll order 3, 1, 2, so a list or print in entry order
        // would begin with B3 and fail the tests that expect roll order.
        add("4-B", 3, "B3", "Chitra");
        add("4-B", 1, "B1", "Aman");
        add("4-B", 2, "B2", "Bela");
        mainDb().exec("UPDATE SchoolInfo SET SchoolName='Hill View School', SessionY='2016-17', Principal='P. Sen'");
        mainDb().exec("UPDATE ClassDetails SET ClassTeacher='R. Gupta' WHERE ClassName='4-B'");
        loginAdmin();
    }
    void add(const QString& cls, double roll, const QString& adm, const QString& name)
    {
        // The student must be added before the loop below: an UPDATE changes existing rows only,
        // so the grades need the student's row to be in each assessment table already.
        students::addStudent(mainDb(), students::Program::Main, {name, cls, adm, roll});
        for (int k = 1; k <= primary::kAssessments; ++k) {
            QStringList sets;
            // Sets the indicator columns in one statement per table. The general remarks are not
            // among these columns, so they stay empty until a test sets them.
            for (const QString& c : primary::allIndicatorColumns()) sets << c + "='B'";
            mainDb().exec("UPDATE " + primary::assessmentTable(k) + " SET " + sets.join(',') + " WHERE AdmNo=?", {adm});
        }
    }
    // k counts the exams in the order of the card's columns: 1 FA-1, 2 FA-2, 3 SA-1, 4 FA-3, 5
    // FA-4, 6 SA-2. A null QVariant stores NULL, a grade never given. The column goes into the SQL
    // text because a name cannot be a bound value.
    void setGrade(int k, const QString& adm, const QString& column, const QVariant& value)
    {
        mainDb().exec("UPDATE " + primary::assessmentTable(k) + " SET " + column + "=? WHERE AdmNo=?", {value, adm});
    }
    // Opens the screen, types the class and presses "Go", which fills the student lists and shows
    // the print buttons. A test that needs different data at loading time must change the database
    // before this call; a change made after it is met first by the print.
    std::unique_ptr<Form21> openOn(const QString& cls)
    {
        auto f = std::make_unique<Form21>(shell::vodeveContext());
        f->show();
        f->Combo1->setEditText(cls);
        f->Command6->click();
        return f;
    }
    static QStringList items(const QComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
        return out;
    }
    // Collects the name lines in document order, which tells whose cards were printed and in what
    // sequence. A final card has two, one on each page, while a Term-1 card or a grade slip has
    // one.
    static QStringList nameLines(const office::Document& doc)
    {
        QStringList out;
        for (const QString& p : paragraphTexts(doc))
            if (p.startsWith("Student Name: ")) out << p;
        return out;
    }
    // Records what the screen hands over, so that tests can open the file by its path. Entries add
    // up over a test's clicks; a test that prints several times compares with the count before the
    // click or with a running total.
    docs::HandOverRecorder handOvers;
};

} // namespace

TEST_F(PrimaryCardScreen, opensWithTheClassChoiceAndGoShowsThePanels)
{
    auto f = std::make_unique<Form21>(shell::vodeveContext());
    f->show();
    EXPECT_EQ(f->windowTitle(), "Primary : Report Cards / Grade Slips");
    EXPECT_EQ(f->Label1_19->text(), "Primary [1-5] : Report Cards / Grade Slips");
    EXPECT_TRUE(f->Command6->isVisible());
    EXPECT_FALSE(f->Command15->isVisible());
    EXPECT_FALSE(f->Label1_1->isVisible());
    EXPECT_EQ(f->Command15->toolTip(), "Print Final Report Card [Student Copy] for above selected student.");
    EXPECT_EQ(f->Command20->toolTip(), "Print Term-1 Report Card for all students.");
    EXPECT_EQ(f->Command17->toolTip(), "Print Final Report Card [Student Copy] for all students.");
    EXPECT_TRUE(items(f->Combo1).contains("4-B"));
    EXPECT_FALSE(items(f->Combo1).contains("6-A")) << "primary class-sections only";

    f->Combo1->setEditText("4-B");
    f->Command6->click();
    EXPECT_EQ(items(f->Combo3), (QStringList{"Aman", "Bela", "Chitra"}));
    EXPECT_EQ(items(f->Combo4), (QStringList{"Aman", "Bela", "Chitra"}));
    // The list is filled but nothing is chosen, so a print button pressed straight after "Go" has
    // no student to work on.
    EXPECT_EQ(f->Combo4->currentText(), "");
    EXPECT_TRUE(f->Command15->isVisible());
    EXPECT_TRUE(f->Label1_1->isVisible());
    // The whole-class Term-1 button: in the Term-1 column under the one-student
    // button, left of the final card's, in the row of its caption, and on the screen.
    EXPECT_TRUE(f->Command20->isVisible());
    // The position is given in twips and turned into pixels by the same ui::tw() on this side, so
    // the check does not depend on a fixed pixel size.
    EXPECT_EQ(f->Command20->geometry(), QRect(ui::tw(11040), ui::tw(4680), ui::tw(1000), ui::tw(375)));
    EXPECT_EQ(f->Command14->x(), f->Command20->x());
    EXPECT_LT(f->Command14->y(), f->Command20->y());
    EXPECT_EQ(f->Command17->y(), f->Command20->y());
    // QRect::right() is the last pixel inside the rectangle (x + width - 1), so a greater x means
    // that the two buttons do not overlap.
    EXPECT_GT(f->Command17->x(), f->Command20->geometry().right());
    EXPECT_LT(f->Label6->geometry().right(), f->Command20->x());
    EXPECT_TRUE(f->rect().contains(f->Command17->geometry()));
    EXPECT_TRUE(f->Shape3->geometry().contains(f->Command17->geometry()));
    // The point takes its height from the label itself, so this checks the horizontal place alone:
    // the button's centre lies under the width of the column's heading.
    EXPECT_TRUE(f->Label10->geometry().contains(QPoint(f->Command20->geometry().center().x(), f->Label10->y())));

    messages->clear();
    // The screen still shows the panels of 4-B when the loop begins, so the hidden button at its
    // end proves that a "Go" without students takes the panels away again. The message carries the
    // class as typed, even when it is empty.
    for (const char* cls : {"4-C", ""}) {
        f->Combo1->setEditText(cls);
        f->Command6->click();
        EXPECT_EQ(messages->last().text, QString("No student record found for the Class : ") + cls);
        EXPECT_EQ(messages->last().title, "Information");
        EXPECT_FALSE(f->Command15->isVisible());
    }
}

TEST_F(PrimaryCardScreen, theCardOfOneStudentFoundByName)
{
    auto f = openOn("4-B");
    messages->clear();
    f->Command15->click();
    EXPECT_EQ(messages->last().text, "Select a student from the list.");
    EXPECT_EQ(messages->last().title, "Selection Error");

    // The typed name is not trimmed: the space at the end makes it a different name, and nothing
    // is handed over.
    f->Combo4->setEditText("Bela ");
    f->Command15->click();
    EXPECT_EQ(messages->last().text, "Record for selected student not found.");
    EXPECT_EQ(messages->last().title, "Attention");
    EXPECT_TRUE(handOvers.entries().empty());

    messages->clear();
    // Upper and lower case do not matter in the search, and the card prints the name in capitals.
    // Its two name lines stand for its two pages; the roll number is on the second.
    f->Combo4->setEditText("bELA");
    f->Command15->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    EXPECT_TRUE(messages->messages().empty());
    const office::Document doc = readFile(handOvers.last().path);
    EXPECT_EQ(nameLines(doc), (QStringList{"Student Name: BELA     Class: 4-B",
                                           "Student Name: BELA     Class: 4-B     Roll No: 2"}));
}

TEST_F(PrimaryCardScreen, theFinalCardReadBack)
{
    // The percentage is stored as text with its sign and comes back unchanged in the cell beside
    // "Attendance %:" of the particulars table.
    mainDb().exec("UPDATE StudentProfile SET MotherName='Meera', Term1Percent='95.5%' WHERE AdmNo='B1'");
    setGrade(1, "B1", "EngRSFluency", "a*");
    setGrade(2, "B1", "EngRSFluency", QVariant());   // never graded: empty, counts 0
    // Assessment 3 is SA-1, the last exam of the first term, so its remark is expected under
    // "Term-1".
    setGrade(3, "B1", "GeneralRemarks", "Reads well.");
    auto f = openOn("4-B");
    // The lists are in roll order, so entry 0 is B1, the student whose grades were changed above.
    f->Combo4->setCurrentIndex(0);
    f->Command15->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    const office::Document doc = readFile(handOvers.last().path);

    // 1008 points are 14 inches at 72 points to the inch. The tolerances leave room for rounding
    // when sizes are written to the file.
    EXPECT_NEAR(doc.pageHeight, 1008, 1);
    EXPECT_NEAR(doc.marginLeft, 50, 0.5);
    const office::Table& header = doc.tables[0];
    EXPECT_EQ(header.columnWidths, (std::vector<double>{100, 300, 100}));
    EXPECT_EQ(header.align, "center");
    // The middle cell holds the whole heading. Its first line is the school's name in capitals and
    // its last the title with the session; what lies between is left open here.
    const QString head = header.text(1, 2);
    EXPECT_TRUE(head.startsWith("HILL VIEW SCHOOL\n")) << head.toStdString();
    EXPECT_TRUE(head.endsWith("\nFINAL REPORT CARD [2016-17]")) << head.toStdString();

    const office::Table& particulars = tableStarting(doc, "Mother's Name:");
    EXPECT_EQ(particulars.text(1, 2), "Meera");
    // Row 3 holds the roll number, which other tests use to tell apart two students of the same
    // name.
    EXPECT_EQ(particulars.text(3, 2), "1");
    EXPECT_EQ(particulars.text(10, 3), "Attendance %:");
    EXPECT_EQ(particulars.text(10, 4), "95.5%");

    // The seven areas in order, the second page opening with MATHEMATICS.
    std::vector<int> sizes;
    // Tells the grade tables from the header, particulars, remarks and signature tables by their
    // first heading cell. Each size is the area's indicators plus the heading row.
    for (const office::Table& t : doc.tables)
        if (t.rowCount() > 1 && t.text(1, 1) == "Domain") sizes.push_back(t.rowCount());
    EXPECT_EQ(sizes, (std::vector<int>{14, 14, 7, 6, 3, 11, 10}));
    const QStringList paragraphs = paragraphTexts(doc);
    const int mathematics = int(paragraphs.indexOf("MATHEMATICS"));
    ASSERT_GT(mathematics, 0);
    // The name line that opens the second page stands two paragraphs before the heading, so one
    // other paragraph lies between them.
    EXPECT_EQ(paragraphs[mathematics - 2], "Student Name: AMAN     Class: 4-B     Roll No: 1");
    EXPECT_EQ(doc.pageBreakCount(), 1);

    // Seven tables begin with "Domain"; the one checked here is the first, ENGLISH. Row 1 is its
    // heading, so Fluency in row 3 is the second indicator.
    const office::Table& english = tableStarting(doc, "Domain");
    EXPECT_EQ(english.text(3, 1), "Fluency:");
    // a* (5) + nothing (0) + B (3) x 4 = 17 -> "B".
    const QStringList fluency{"Fluency:", "a*", "", "B", "B", "B", "B", "B"};
    // Column 1 is the indicator, 2 to 7 the six exams and 8 the overall grade. The missing grade
    // still counts in the divisor: 17 / 6 = 2.83 rounds to 3, a "B".
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(english.text(3, c), fluency[c - 1]) << c;

    const office::Table& remarks = tableStarting(doc, "Term-1");
    EXPECT_EQ(remarks.text(2, 1), "Reads well.");
    // No remark was set for assessment 6, so the second term's cell is there but empty.
    EXPECT_EQ(remarks.text(2, 2), "");
    EXPECT_TRUE(paragraphs.contains("A* = Outstanding     A = Excellent     B = Very Good     C = Good     D = Average"));

    const office::Table& signatures = doc.tables.back();
    EXPECT_EQ(signatures.rowCount(), 2);
    EXPECT_EQ(signatures.text(1, 1), "R. Gupta");
    EXPECT_EQ(signatures.text(2, 1), "[Class Teacher]");
    EXPECT_EQ(signatures.text(1, 3), "P. Sen");
    EXPECT_EQ(signatures.text(2, 3), "[Principal]");
    EXPECT_TRUE(signatures.rows[0].cells[0].allBold());
}

TEST_F(PrimaryCardScreen, studentsOfOneNameByEntryOrFirstMatch)
{
    mainDb().exec("UPDATE StudentProfile SET StudentName='Aman' WHERE AdmNo='B3'");
    // The name is changed in the six assessment tables as well as in the profile, so that all of
    // them agree on what the student is called.
    for (int k = 1; k <= 6; ++k) mainDb().exec("UPDATE " + primary::assessmentTable(k) + " SET StudentName='Aman' WHERE AdmNo='B3'");
    auto f = openOn("4-B");
    ASSERT_EQ(items(f->Combo4), (QStringList{"Aman", "Bela", "Aman"}));
    // Choosing the third entry must print B3 (roll 3), although a search by name alone would stop
    // at B1, the first with that name.
    f->Combo4->setCurrentIndex(2);
    f->Command15->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    EXPECT_EQ(tableStarting(readFile(handOvers.last().path), "Mother's Name:").text(3, 2), "3");

    // setEditText() changes the text and leaves the current index alone. Without this reset entry
    // 2 would still count as chosen, and the typed name would not be tested on its own. Typed text
    // finds the first match, roll 1.
    f->Combo4->setCurrentIndex(-1);
    f->Combo4->setEditText("aman");
    f->Command15->click();
    ASSERT_EQ(handOvers.entries().size(), 2u);
    EXPECT_EQ(tableStarting(readFile(handOvers.last().path), "Mother's Name:").text(3, 2), "1");
}

TEST_F(PrimaryCardScreen, theWholeClassInRollOrderInOneDocument)
{
    auto f = openOn("4-B");
    f->Combo1->setEditText("4-C");   // not loaded: "Go" was not pressed
    messages->clear();
    f->Command17->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    EXPECT_TRUE(messages->messages().empty());
    const office::Document doc = readFile(handOvers.last().path);
    QStringList firstLines;
    // Drops the second-page lines, which carry the roll number, and so keeps one line per card.
    for (const QString& l : nameLines(doc))
        if (!l.contains("Roll No:")) firstLines << l;
    EXPECT_EQ(firstLines, (QStringList{"Student Name: AMAN     Class: 4-B", "Student Name: BELA     Class: 4-B",
                                       "Student Name: CHITRA     Class: 4-B"}));
    // Two pages a card, a break after every card, the last included: an empty last page.
    EXPECT_EQ(doc.pageBreakCount(), 6);
    // The six breaks are three inside the cards, between their two pages, and three after them.
    // The last of these has nothing behind it, which is what this checks.
    EXPECT_TRUE(doc.endsWithPageBreak());
}

TEST_F(PrimaryCardScreen, aStudentMissingFromAnAssessmentStopsThePrintNamingHim)
{
    auto f = openOn("4-B");
    // The row goes after "Go", so the student is still in the loaded lists and the gap is met by
    // the print itself.
    mainDb().exec("DELETE FROM PrimaryEva4 WHERE AdmNo='B2'");
    messages->clear();
    f->Combo4->setEditText("Aman");
    // The chosen student has all six rows, yet both buttons stop and name B2: the final card of
    // one student also depends on the rows of the classmates.
    for (QPushButton* b : {f->Command15, f->Command17}) {
        b->click();
        ASSERT_EQ(messages->messages().size(), 1u);
        EXPECT_TRUE(messages->last().text.contains("Bela (Adm. No. B2)")) << messages->last().text.toStdString();
        messages->clear();
    }
    EXPECT_TRUE(handOvers.entries().empty());
}

TEST_F(PrimaryCardScreen, theClassTeacherOfAnotherClassIsTurnedAwayAtPrint)
{
    auto f = openOn("4-B");
    // The login changes after the lists were loaded, so the refusal must come from a check made
    // when the button is pressed, not from the one at "Go".
    loginClassTeacher("5-A");
    messages->clear();
    f->Command17->click();
    EXPECT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(handOvers.entries().empty());
}

TEST_F(PrimaryCardScreen, theTerm1CardReadBack)
{
    setGrade(1, "B2", "EngRSFluency", "a*");
    setGrade(3, "B2", "EngRSFluency", QVariant());   // never graded: empty, no box
    setGrade(3, "B2", "GeneralRemarks", "Term one.");
    setGrade(6, "B2", "GeneralRemarks", "Term two.");
    auto f = openOn("4-B");
    messages->clear();
    f->Combo4->setEditText("bela");
    f->Command14->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    EXPECT_TRUE(messages->messages().empty());
    const office::Document doc = readFile(handOvers.last().path);
    // A card printed alone has no break after it, unlike the cards of a whole-class run, where
    // each is followed by one.
    EXPECT_EQ(doc.pageBreakCount(), 0);
    const office::Table& header = doc.tables[0];
    EXPECT_TRUE(header.text(1, 2).endsWith("\nREPORT CARD : TERM-1 [2016-17]")) << header.text(1, 2).toStdString();
    EXPECT_EQ(header.text(1, 3), "");
    EXPECT_EQ(header.align, "") << "the header table stands as added, not centred";
    EXPECT_EQ(nameLines(doc), QStringList{"Student Name: BELA     Class: 4-B"});
    EXPECT_EQ(tableStarting(doc, "Mother's Name:").columnWidths, (std::vector<double>{100, 210, 90, 90}));

    const office::Table* layout = nullptr;
    // Finds the table that sets the card in two columns by its shape, one row and two columns. The
    // header table has three columns and is passed over. The pointer leads into doc.tables, so doc
    // must stay alive and unchanged while it is used.
    for (const office::Table& t : doc.tables)
        if (t.rowCount() == 1 && t.columnWidths.size() == 2) layout = &t;
    ASSERT_NE(layout, nullptr);
    const auto headings = [](const office::Cell& cell) {
        QStringList out;
        // Looks at the cell's own paragraphs; texts inside its nested tables are not in this list.
        // The remarks heading has no letter and needs its own condition.
        for (const office::Paragraph& p : cell.paragraphs)
            if (p.text().contains(") ") || p.text() == "GENERAL REMARKS") out << p.text();
        return out;
    };
    const office::Cell& left = layout->rows[0].cells[0];
    const office::Cell& right = layout->rows[0].cells[1];
    // The areas run from left to right and then down: A left, B right, C left, D right. The grade
    // slip is arranged differently, with A to C on the left and D to F on the right.
    EXPECT_EQ(headings(left), (QStringList{"A) ENGLISH", "C) ENVIRONMENTAL SCIENCE", "E) CO-CURRICULAR ACTIVITIES",
                                           "G) COMPUTER"}));
    EXPECT_EQ(headings(right), (QStringList{"B) HINDI / MOTHER TONGUE", "D) MATHEMATICS",
                                            "F) PERSONALITY DEVELOPMENT", "GENERAL REMARKS"}));
    EXPECT_EQ(right.paragraphs[0].text(), "B) HINDI / MOTHER TONGUE");
    std::vector<int> leftRows, rightRows;
    for (const office::Table& t : left.tables) leftRows.push_back(t.rowCount());
    for (const office::Table& t : right.tables) rightRows.push_back(t.rowCount());
    // These are the same seven sizes as on the final card, shared out over two columns. The
    // remarks on the right add a heading but no table, hence three tables under four headings.
    EXPECT_EQ(leftRows, (std::vector<int>{14, 7, 11, 3}));
    EXPECT_EQ(rightRows, (std::vector<int>{14, 6, 10}));
    const office::Table& english = left.tables[0];
    EXPECT_EQ(english.columnWidths, (std::vector<double>{105, 45, 45, 45}));
    // The Term-1 table stops after SA-1 and has no overall column: the indicator, then FA-1 "a*",
    // FA-2 "B" as set up for the class, and SA-1 empty.
    const QStringList fluency{"Fluency:", "a*", "B", ""};
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(english.text(3, c), fluency[c - 1]) << c;
    EXPECT_EQ(right.tables[2].text(10, 1), "Self Control:");
    // Cell text joins the cell's own paragraphs, so the remark must be printed as a paragraph. The
    // remark of assessment 6 belongs to the second term and must stay away.
    EXPECT_TRUE(right.text().contains("Term one."));
    EXPECT_FALSE(right.text().contains("Term two."));

    const office::Table& signatures = doc.tables.back();
    EXPECT_EQ(signatures.text(1, 1), "R. Gupta");
    EXPECT_EQ(signatures.text(2, 3), "[Principal]");
}

TEST_F(PrimaryCardScreen, theTerm1CardsOfTheWholeClassOnePageEach)
{
    auto f = openOn("4-B");
    messages->clear();
    f->Command20->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    EXPECT_TRUE(messages->messages().empty());
    const office::Document doc = readFile(handOvers.last().path);
    // A Term-1 card has a single name line, so three lines in roll order mean three cards.
    EXPECT_EQ(nameLines(doc), (QStringList{"Student Name: AMAN     Class: 4-B", "Student Name: BELA     Class: 4-B",
                                           "Student Name: CHITRA     Class: 4-B"}));
    EXPECT_EQ(doc.pageBreakCount(), 3);   // after every card, the last included
    EXPECT_TRUE(doc.endsWithPageBreak());
}

TEST_F(PrimaryCardScreen, theGradeSlipChecksItsChoicesFirst)
{
    auto f = openOn("4-B");
    EXPECT_TRUE(f->Command4->isVisible());
    messages->clear();
    f->Command4->click();   // both lists empty: two messages, the focus on the student
    // One missing choice does not hide the other: both are reported in one click, the exam first.
    // The assertion also guards the two indexed reads below.
    ASSERT_EQ(messages->messages().size(), 2u);
    EXPECT_EQ(messages->messages()[0].text, "Select Exam from the list");
    EXPECT_EQ(messages->messages()[0].title, "Selection Error");
    EXPECT_EQ(messages->messages()[1].text, "Select a student from the list.");
    EXPECT_EQ(messages->messages()[1].title, "Selection Error");

    // Each case leaves exactly one choice wrong, so exactly one message is expected. The exam must
    // be one of the known names, and a student's name with a space at the end is not found.
    const struct {
        const char* exam;
        const char* student;
        QStringList shown;
    } cases[] = {
        {"FA-9", "Bela", {"Select Exam from the list"}},
        {"SA-1", "", {"Select a student from the list."}},
        {"SA-1", "Bela ", {"Record for selected student not found."}},
    };
    for (const auto& c : cases) {
        messages->clear();
        f->Combo2->setEditText(c.exam);
        f->Combo3->setEditText(c.student);
        f->Command4->click();
        QStringList shown;
        for (const auto& m : messages->messages()) shown << m.text;
        EXPECT_EQ(shown, c.shown) << c.exam << " / " << c.student;
    }
    messages->clear();
    f->Combo2->setEditText("");
    // The whole-class button needs an exam too. The student list still holds the unknown name of
    // the last case, but the message is about the exam.
    f->Command1->click();
    EXPECT_EQ(messages->last().text, "Select Exam from the list");
    EXPECT_TRUE(handOvers.entries().empty());
}

TEST_F(PrimaryCardScreen, theGradeSlipReadBack)
{
    setGrade(2, "B2", "EngRSFluency", "a*");
    // This text is not a grade code; the slip is expected to print it as stored.
    setGrade(2, "B2", "HinActProj", "Good");
    setGrade(2, "B2", "PSPSTSelfControl", QVariant());   // never graded: empty, no box
    setGrade(3, "B2", "EngRSFluency", "D");               // another exam: not on this slip
    auto f = openOn("4-B");
    messages->clear();
    // The exam is accepted in lower case, and the title further down shows it as typed: "fa-2",
    // not "FA-2".
    f->Combo2->setEditText("fa-2");
    f->Combo3->setEditText("bela");
    f->Command4->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    EXPECT_TRUE(messages->messages().empty());
    const office::Document doc = readFile(handOvers.last().path);
    EXPECT_EQ(doc.pageBreakCount(), 0);
    const office::Table& header = doc.tables[0];
    EXPECT_TRUE(header.text(1, 2).endsWith("\nGRADE SLIP  :  fa-2  [2016-17]")) << header.text(1, 2).toStdString();
    EXPECT_EQ(header.align, "") << "the header table stands as added, not centred";
    EXPECT_EQ(nameLines(doc), QStringList{"Student Name: BELA     Roll No: 2     Class: 4-B     Adm. No: B2"});

    const office::Table* layout = nullptr;
    for (const office::Table& t : doc.tables)
        if (t.rowCount() == 1 && t.columnWidths.size() == 2) layout = &t;
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->columnWidths, (std::vector<double>{250, 250}));
    const office::Cell& left = layout->rows[0].cells[0];
    const office::Cell& right = layout->rows[0].cells[1];
    EXPECT_EQ(right.paragraphs[0].text(), "D] MATHEMATICS");
    // Headings of D, E and F level with A, B and C: one line per paragraph and table row.
    const auto headingLines = [](const office::Cell& cell) {
        std::vector<int> lines;
        int line = 1;
        for (const office::Paragraph& p : cell.paragraphs) {
            if (p.text().size() > 2 && p.text()[1] == ']') lines.push_back(line);
            ++line;
            // The headings found so far give the index of the table that follows this one. This
            // holds as long as each heading has exactly one table and both come in the same order.
            if (p.text().size() > 2 && p.text()[1] == ']') line += cell.tables[lines.size() - 1].rowCount();
        }
        return lines;
    };
    EXPECT_EQ(headingLines(left), (std::vector<int>{1, 19, 37}));
    EXPECT_EQ(headingLines(right), (std::vector<int>{1, 19, 37}));
    std::vector<int> leftRows, rightRows;
    for (const office::Table& t : left.tables) leftRows.push_back(t.rowCount());
    for (const office::Table& t : right.tables) rightRows.push_back(t.rowCount());
    // Both columns together have 64 rows; less the 6 heading rows that is 58, the number of
    // indicators on the final card, here spread over six tables instead of seven.
    EXPECT_EQ(leftRows, (std::vector<int>{14, 14, 9}));
    EXPECT_EQ(rightRows, (std::vector<int>{6, 11, 10}));

    const office::Table& english = left.tables[0];
    EXPECT_EQ(english.columnWidths, (std::vector<double>{20, 90, 90, 50}));
    EXPECT_EQ((QStringList{english.text(1, 1), english.text(1, 2), english.text(1, 3), english.text(1, 4)}),
              (QStringList{"", "", "", "Grade"}));
    // The columns are number, skill, part of the skill and grade. The second part of a skill
    // leaves the first two cells blank, and a skill without parts shows "--" in the third.
    const QStringList rows[] = {{"1.", "Reading Skills", "Pronunciation", "B"},
                                {"", "", "Fluency", "a*"},
                                {"5.", "Extra Reading", "--", "B"}};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(english.text(2, c), rows[0][c - 1]);
        EXPECT_EQ(english.text(3, c), rows[1][c - 1]);
        EXPECT_EQ(english.text(13, c), rows[2][c - 1]);
    }
    EXPECT_EQ(left.tables[1].text(14, 2), "Activity/Project");
    EXPECT_EQ(left.tables[1].text(14, 4), "Good");
    EXPECT_EQ(right.tables[1].text(6, 3), "Interest");
    EXPECT_EQ(right.tables[1].text(7, 3), "Creativity");
    EXPECT_EQ(right.tables[2].text(10, 3), "Self Control");
    EXPECT_EQ(right.tables[2].text(10, 4), "");

    EXPECT_TRUE(paragraphTexts(doc).contains(
        "A* = Outstanding     A = Excellent     B = Very Good     C = Good     D = Average"));
    const office::Table& signatures = doc.tables.back();
    EXPECT_EQ(signatures.text(1, 1), "R. Gupta");
    EXPECT_EQ(signatures.text(2, 1), "[Class Teacher]");
    EXPECT_EQ(signatures.text(1, 3), "P. Sen");
}

TEST_F(PrimaryCardScreen, theGradeSlipsOfTheWholeClassOnePageEach)
{
    // One grade of one student differs from the rest of the class, which lets the end of this test
    // see whether each slip carries its own student's grades.
    setGrade(6, "B3", "MathASTables", "C");
    mainDb().exec("UPDATE SchoolInfo SET SessionY=''");
    auto f = openOn("4-B");
    messages->clear();
    f->Combo2->setCurrentIndex(5);   // SA-2
    f->Command1->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    EXPECT_TRUE(messages->messages().empty());
    const office::Document doc = readFile(handOvers.last().path);
    EXPECT_EQ(nameLines(doc), (QStringList{"Student Name: AMAN     Roll No: 1     Class: 4-B     Adm. No: B1",
                                           "Student Name: BELA     Roll No: 2     Class: 4-B     Adm. No: B2",
                                           "Student Name: CHITRA     Roll No: 3     Class: 4-B     Adm. No: B3"}));
    EXPECT_EQ(doc.pageBreakCount(), 3);   // after every slip, the last included
    EXPECT_TRUE(doc.endsWithPageBreak());
    // With an empty session the brackets are still printed, with nothing between them.
    EXPECT_TRUE(doc.tables[0].text(1, 2).endsWith("\nGRADE SLIP  :  SA-2  []"));
    QStringList tables;
    // Takes from each slip's two-column table the first table on the right, MATHEMATICS, and its
    // grade in row 4. The slips follow the roll order, so the "C" of B3 must come third.
    for (const office::Table& t : doc.tables)
        if (t.rowCount() == 1 && t.columnWidths.size() == 2) tables << t.rows[0].cells[1].tables[0].text(4, 4);
    EXPECT_EQ(tables, (QStringList{"B", "B", "C"}));
}

TEST_F(PrimaryCardScreen, theBlankGradeSlipListsTheStudentsGoLoaded)
{
    // A student without an admission number must keep a row in the list, with that cell left
    // empty.
    mainDb().exec("UPDATE StudentProfile SET AdmNo=NULL WHERE AdmNo='B3'");
    auto f = openOn("4-B");
    f->Combo1->setEditText("4-C");   // named on the class line; the list stays Go's
    messages->clear();
    f->Command18->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    EXPECT_TRUE(messages->messages().empty());
    const office::Document doc = readFile(handOvers.last().path);
    const QStringList lines = paragraphTexts(doc);
    const QString exam = "          Name of Exam:...........................        Subject/Area: "
                         "................................";
    const QString teacher = "Name of Sub. Teacher: .................................           "
                            "Signature:......................";
    // The expected texts are long runs of dots and spaces, so their lengths are checked as well; a
    // character lost while editing them shows up here and not as a puzzling mismatch below.
    EXPECT_EQ(exam.size(), 104);
    EXPECT_EQ(teacher.size(), 98);
    // The blank slip prints the school's name as stored, not in capitals as the final card does.
    EXPECT_EQ(lines.first(), "Hill View School");
    EXPECT_TRUE(lines.contains("Class: 4-C" + exam));
    EXPECT_EQ(lines.last(), teacher);
    ASSERT_EQ(doc.tables.size(), 1u);
    const office::Table& t = doc.tables[0];
    EXPECT_EQ(t.columnWidths, (std::vector<double>{40, 65, 150, 50, 50, 50, 50, 50}));
    ASSERT_EQ(t.rowCount(), 4);
    const QStringList expected[] = {{"Roll", "Adm. No.", "Student Name"},
                                    {"1", "B1", "Aman"},
                                    {"2", "B2", "Bela"},
                                    {"3", "", "Chitra"}};
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(t.text(r, c), expected[r - 1][c - 1]) << r << "," << c;
        // The last five columns are there to be filled in by hand, so they have no heading and no
        // content.
        for (int c = 4; c <= 8; ++c) EXPECT_EQ(t.text(r, c), "") << r << "," << c;
    }
}

TEST_F(PrimaryCardScreen, slipsAndTheTerm1RunStopAtTheFirstStudentOutOfStep)
{
    // Two students lose their FA-2 row, but the message may name only the first in roll order, B2.
    // The profile is untouched, so "Go" still lists all three.
    mainDb().exec("DELETE FROM PrimaryEva2 WHERE AdmNo IN ('B2', 'B3')");
    auto f = openOn("4-B");
    f->Combo3->setEditText("Aman");
    // A slip reads the profile and its own exam's rows only: another exam's
    // gap does not stop it.
    const struct {
        // Command4 and Command1 print the slip of one student and of the class; Command14 and
        // Command20 do the same for Term-1. The Term-1 prints include FA-2 and so stop whatever
        // the exam box holds, even for B1, whose own rows are complete.
        const char* exam;
        QPushButton* button;
        int slips;   // 0: stopped
    } cases[] = {
        {"FA-2", f->Command4, 0}, {"fa-2", f->Command1, 0}, {"", f->Command20, 0},
        {"", f->Command14, 0},    {"SA-1", f->Command4, 1}, {"SA-1", f->Command1, 3},
    };
    f->Combo4->setEditText("Aman");
    for (const auto& c : cases) {
        const std::string label = c.exam + (" / " + c.button->objectName().toStdString());
        messages->clear();
        // The recorder keeps the entries of earlier cases, so each case compares with the count
        // just before its click.
        const std::size_t before = handOvers.entries().size();
        f->Combo2->setEditText(c.exam);
        c.button->click();
        if (c.slips == 0) {
            ASSERT_EQ(messages->messages().size(), 1u) << label;
            const QString text = messages->last().text;
            EXPECT_TRUE(text.startsWith("The student Bela (Adm. No. B2) has no row in PrimaryEva2.")) << label;
            EXPECT_FALSE(text.contains("Chitra")) << label;
            EXPECT_EQ(messages->last().title, "Attention") << label;
            EXPECT_EQ(handOvers.entries().size(), before) << label;
            continue;
        }
        EXPECT_TRUE(messages->messages().empty()) << label;
        ASSERT_EQ(handOvers.entries().size(), before + 1) << label;
        const office::Document doc = readFile(handOvers.last().path);
        // A slip has one name line, so counting them counts the slips: one for the single student,
        // three for the class.
        EXPECT_EQ(nameLines(doc).size(), qsizetype(c.slips)) << label;
        EXPECT_NEAR(doc.pageHeight, 1008, 1) << label;
        EXPECT_NEAR(doc.marginLeft, 50, 0.5) << label;
        EXPECT_NEAR(doc.marginTop, 50, 0.5) << label;
    }
}

TEST_F(PrimaryCardScreen, aFailingReadEndsTheSlipOrTerm1RunWithOneBox)
{
    auto f = openOn("4-B");
    // Renaming the table after "Go" makes the read itself fail, which is a different path from a
    // student's missing row: the message must then be the error box and not the one naming a
    // student.
    mainDb().exec("ALTER TABLE PrimaryEva2 RENAME TO PrimaryEva2Moved");
    f->Combo3->setEditText("Bela");
    const QString slip = "Primary - Report Cards : Print Grade Slip";
    const QString term1 = "Primary - Report Cards : Print Term-1";
    const QString exam = "Select Exam from the list";
    // The cases cover a failing read, an exam refused before any read (an unknown name, and one
    // with a space in front) and a slip of FA-1, which prints although the FA-2 table is gone.
    const struct {
        const char* exam;
        QPushButton* button;
        QString shown;   // the heading of the box, or the one message
        bool printed;
    } cases[] = {
        {"FA-2", f->Command4, slip, false},
        {"FA-2", f->Command1, slip, false},
        {"", f->Command20, term1, false},
        // The exam is checked before anything is read.
        {"FA-7", f->Command4, exam, false},
        {" FA-2", f->Command1, exam, false},
        // Another exam's slips do not read the failing table.
        {"FA-1", f->Command4, "", true},
    };
    for (const auto& c : cases) {
        const std::string label = c.exam + (" / " + c.button->objectName().toStdString());
        messages->clear();
        const std::size_t before = handOvers.entries().size();
        f->Combo2->setEditText(c.exam);
        c.button->click();
        EXPECT_EQ(handOvers.entries().size(), before + (c.printed ? 1 : 0)) << label;
        if (c.printed) {
            EXPECT_TRUE(messages->messages().empty()) << label;
            continue;
        }
        ASSERT_EQ(messages->messages().size(), 1u) << label;
        const ui::Message& m = messages->last();
        if (c.shown == exam) {
            EXPECT_EQ(m.text, exam) << label;
            EXPECT_EQ(m.title, "Selection Error") << label;
            continue;
        }
        // Three lines: the print, the number, the description.
        const QStringList lines = m.text.split('\n');
        // Must be an assertion that stops the test, because the three lines are read by index
        // next.
        ASSERT_EQ(lines.size(), 3) << m.text.toStdString();
        EXPECT_EQ(lines[0], c.shown) << label;
        // The number may be negative and its value is left open; what counts is that the line
        // holds a number and nothing else.
        EXPECT_TRUE(QRegularExpression("^Error No: -?[0-9]+$").match(lines[1]).hasMatch()) << lines[1].toStdString();
        EXPECT_TRUE(lines[2].startsWith("Error Description: ")) << label;
        EXPECT_TRUE(lines[2].contains("PrimaryEva2")) << lines[2].toStdString();
        EXPECT_EQ(m.title, QCoreApplication::applicationName()) << "no title of its own";
    }
}

TEST_F(PrimaryCardScreen, oneStudentsPrintoutIsNamedAsOneCardOrSlipAndTheClassSectionsInThePlural)
{
    auto f = openOn("4-B");
    f->Combo2->setCurrentIndex(1);   // "FA-2"
    f->Combo3->setCurrentIndex(1);
    f->Combo4->setCurrentIndex(1);
    const struct {
        QPushButton* button;
        const char* name;
    } cases[] = {
        {f->Command15, "Primary Final Report Card 4-B Bela"},   {f->Command14, "Primary Term-1 Report Card 4-B Bela"},
        {f->Command4, "Primary Grade Slip FA-2 4-B Bela"},      {f->Command17, "Primary Final Report Cards 4-B"},
        {f->Command20, "Primary Term-1 Report Cards 4-B"},     {f->Command1, "Primary Grade Slips FA-2 4-B"},
    };
    for (const auto& c : cases) {
        // A fresh recorder for each click starts from zero, so exactly one entry is expected
        // however many prints came before.
        docs::HandOverRecorder handed;
        c.button->click();
        ASSERT_EQ(handed.entries().size(), 1u) << c.name;
        // The name joins the kind of print, the exam for a slip, the class and, for one student,
        // the name. The whole-class prints use the plural and leave the student out.
        EXPECT_EQ(handed.last().description, c.name);
    }
}
