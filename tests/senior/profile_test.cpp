/*
 * Drives the student profile screen of classes 11 and 12 through its own widgets and checks four
 * results: the list GO loads, the stored rows, the message boxes and the exported workbook. The
 * fixture seeds five students before a test; the test then builds a screen, lists students through
 * go() and presses buttons. Stored values are read back with SQL rather than from the boxes, so a
 * value that is shown but not saved fails the test.
 */
#include "docs/handover.h"
#include "office_reader/office_reader.h"
#include "senior_students/profile_screen.h"
#include "senior_support.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using testing_support::SeniorTest;
using testing_support::setTextAsEdited;
using senior::frmStudentProfile;

namespace {

class ProfileTest : public SeniorTest {
protected:
    void SetUp() override
    {
        SeniorTest::SetUp();
        // Entered first but expected third in the full list: with roll 2 Asha comes after Bala and
        // Chetan (both roll 1), so a list in order of entry or of admission number fails. She
        // alone is given particulars.
        addStudent(11, "A2", "Asha", "11-A", 2, "Science",
                   {{"DOB", "01/02/2008"}, {"House", "Red"}, {"Gender", "Female"}, {"Address", "1 Lane\nTown"}});
        addStudent(11, "B1", "Bala", "11-B", 1, "Science");
        addStudent(11, "C1", "Chetan", "11-B", 1, "Commerce");
        // Her class is the bare "11", so choosing "11" must list her alone; a match on the
        // beginning of the class would bring in 11-A and 11-B too.
        addStudent(11, "N1", "Nina", "11", 3, "Science");
        addStudent(12, "Z1", "Zoya", "12-A", 1, "Humanities");
    }
    void go(frmStudentProfile& s, const QString& cls, const QString& stream)
    {
        // Text is set rather than an item picked, so a class without students, such as 11-F, can
        // be asked for. An empty box leaves that choice open.
        s.Combo1->setEditText(cls);
        s.Combo2->setEditText(stream);
        s.Command3->click();
    }
    QStringList listed(frmStudentProfile& s) { return testing_support::listedAdmNos(*s.AdoStudentProfile); }
};

TEST_F(ProfileTest, GoListsTheChosenStudentsInRollOrder)
{
    frmStudentProfile s(11);
    EXPECT_EQ(s.windowTitle(), "Student Profile 11");
    // The screen is never shown in this test, so isVisible() would be false for any button;
    // isVisibleTo() tells whether it would appear if the screen did.
    EXPECT_FALSE(s.Command1->isVisibleTo(&s));
    struct Case {
        const char *cls, *stream;
        QStringList admNos;
    } cases[] = {
        {"", "", {"B1", "C1", "A2", "N1"}},
        {"11-B", "", {"B1", "C1"}},
        {"", "Science", {"B1", "A2", "N1"}},
        {"11-B", "Science", {"B1"}},
        {"11", "", {"N1"}},
    };
    for (const Case& c : cases) {
        messages->clear();
        go(s, c.cls, c.stream);
        EXPECT_EQ(listed(s), c.admNos) << c.cls << "/" << c.stream;
        EXPECT_EQ(s.Label16->text(), QString::number(c.admNos.size()));
        EXPECT_TRUE(s.Command2->isVisibleTo(&s));
        EXPECT_TRUE(messages->messages().empty());
    }
    // The last case left the message list empty, so the one text expected below can come only from
    // this GO.
    go(s, "11-F", "");
    EXPECT_EQ(s.Label16->text(), "0");
    EXPECT_FALSE(s.Text11->isVisibleTo(&s));
    EXPECT_EQ(messages->texts(), QStringList{"There is no record for selected class and stream."});

    frmStudentProfile twelve(12);
    EXPECT_EQ(twelve.windowTitle(), "Student Profile Class 12");
    EXPECT_EQ(twelve.Combo1->itemText(1), "12-A");
    go(twelve, "", "");
    EXPECT_EQ(listed(twelve), QStringList{"Z1"});
}

TEST_F(ProfileTest, SaveAndMovesStoreTheParticularsOnly)
{
    frmStudentProfile s(11);
    go(s, "11-A", "");
    EXPECT_EQ(s.Text11->text(), "01/02/2008");
    EXPECT_TRUE(s.Text9->isReadOnly());
    setTextAsEdited(s.Text7, "Blue");
    s.Combo6->setEditText("Gen-X");   // typed, not from the list
    emit s.Combo6->editTextChanged("Gen-X");
    s.Command1->click();
    EXPECT_EQ(messages->texts(), QStringList{"Student profile saved successfully."});
    // In SQL a NULL on either side makes the joined text NULL, so one comparison proves that both
    // House and Community were stored.
    EXPECT_EQ(kx().scalar("SELECT House || '/' || Community FROM StudentProfile11 WHERE AdmNo = 'A2'").toString(),
              "Blue/Gen-X");
    // With both boxes empty Bala (B1, roll 1) stands first, so the next edit is hers. Save is not
    // pressed again: the move alone must store it.
    go(s, "", "");
    setTextAsEdited(s.Text12, "Meena");   // Bala: stored when the bar leaves her
    s.navigator->MoveNext->click();
    EXPECT_EQ(kx().scalar("SELECT MotherName FROM StudentProfile11 WHERE AdmNo = 'B1'").toString(), "Meena");
}

// Text pasted into the boxes keeps no control characters: the character 0
// would cut the text in a workbook, a tab or bell means nothing on a card.
TEST_F(ProfileTest, PastedControlCharactersAreNeverStored)
{
    frmStudentProfile s(11);
    s.show();
    go(s, "11-A", "");
    const QChar nul(0);
    // One control character stands inside each text and another near its end. The space and the
    // line break beside them must survive, so the address still comes out on two lines.
    const std::pair<QWidget*, QString> pastes[] = {
        {s.Text12, QStringLiteral("Sita") + nul + QStringLiteral(" Devi\t")},
        {s.Text14, QStringLiteral("2 Road") + nul + QStringLiteral("\nNew") + QChar(7) + QStringLiteral(" Town")}};
    for (const auto& [box, text] : pastes) {
        QApplication::clipboard()->setText(text);
        box->setFocus();
        // Select all first, so the paste replaces what the box holds, such as the seeded address.
        // Real key presses take the box's own paste path, which setting the text from code would
        // pass by.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    s.Command1->click();
    EXPECT_EQ(messages->texts(), QStringList{"Student profile saved successfully."});
    EXPECT_EQ(kx().scalar("SELECT MotherName FROM StudentProfile11 WHERE AdmNo = 'A2'").toString(), "Sita Devi");
    EXPECT_EQ(kx().scalar("SELECT Address FROM StudentProfile11 WHERE AdmNo = 'A2'").toString(), "2 Road\nNew Town");
}

TEST_F(ProfileTest, ExportStoresWhatIsTypedFirstAndLeavesTheScreenOnTheFirstStudent)
{
    mainDb().exec("UPDATE SchoolInfo SET SchoolName = 'Hill School'");
    docs::HandOverRecorder handOvers;
    frmStudentProfile s(11);
    // Science lists B1, A2, N1, so one move to the next student puts the edit below on Asha.
    go(s, "", "Science");
    s.navigator->MoveNext->click();
    setTextAsEdited(s.Text7, "Unsaved");
    s.Command2->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    // What is typed is stored as leaving the student stores it; the screen
    // then shows the first student.
    EXPECT_EQ(kx().scalar("SELECT House FROM StudentProfile11 WHERE AdmNo = 'A2'").toString(), "Unsaved");
    EXPECT_EQ(s.Text10->text(), "B1");
    EXPECT_EQ(s.Text7->text(), "");

    const office::Sheet sheet = office::Sheet::read(handOvers.last().path);
    EXPECT_EQ(sheet.cell("A1")->text, "School Name: Hill School        Class: 11");
    EXPECT_TRUE(sheet.cell("A1")->bold);
    EXPECT_EQ(sheet.cell("A1")->size, 14);
    EXPECT_EQ(sheet.merges, QStringList{"A1:N1"});
    EXPECT_EQ(sheet.cell(3, 1)->text, "SNo");
    EXPECT_EQ(sheet.cell(3, 25)->text, "Addl Subject");
    // Cells are addressed by row and column, and an unfilled one is a null pointer: row 2 stays
    // empty between the title and the headings.
    EXPECT_EQ(sheet.cell(2, 1), nullptr);
    // Three students on rows 4 to 6, nothing below or to the right.
    for (int r = 4; r <= 6; ++r) EXPECT_EQ(sheet.cell(r, 1)->number, r - 3);
    EXPECT_EQ(sheet.cell(7, 1), nullptr);
    // Asha is second in roll order, hence the second student row: 4 + 1 = 5.
    EXPECT_EQ(sheet.cell(5, 2)->text, "A2");
    EXPECT_TRUE(sheet.cell(5, 4)->isNumber);      // RollNo, a number
    EXPECT_EQ(sheet.cell(5, 11)->text, "01/02/2008");
    EXPECT_EQ(sheet.cell(5, 12)->text, "Unsaved");   // typed, stored by the export
    EXPECT_EQ(sheet.cell(5, 19)->text, "1 Lane\nTown");
    EXPECT_EQ(sheet.cell(5, 25)->text, "***");
    EXPECT_EQ(sheet.cell(4, 12), nullptr);        // no house stored: an empty cell
    // The key of a cell is its row and column, so this bounds the column.
    for (const auto& [pos, cell] : sheet.cells) EXPECT_LE(pos.second, 25);
    EXPECT_EQ(sheet.columnWidths.at(1), 8);
    EXPECT_EQ(sheet.columnWidths.at(3), 25);
    // Widths are set beyond the last filled column, 25, so they cannot be used to tell how wide
    // the data is.
    EXPECT_EQ(sheet.columnWidths.at(37), 10);

    // No school name stored: the title goes straight on to the class.
    mainDb().exec("UPDATE SchoolInfo SET SchoolName = NULL");
    frmStudentProfile twelve(12);
    go(twelve, "", "");
    twelve.Command2->click();
    EXPECT_EQ(office::Sheet::read(handOvers.last().path).cell("A1")->text, "School Name:         Class: 12");
}

} // namespace
