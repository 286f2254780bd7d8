// The self-awareness screen and its printout: the four texts of each student,
// saved, cleared, carried when leaving a student, and printed three students
// to a page.
#include "coscholastic/self_awareness_printout.h"
#include "shell/vodeve_context.h"
#include "coscholastic/self_awareness_screen.h"
#include "coscholastic_support.h"
#include "docs/handover.h"
#include "office_reader/office_reader.h"
#include "shell/app_state.h"

#include <QTest>
#include <functional>

using namespace coscholastic_testing;
using coscholastic::Form36;

namespace {

// Drives the screen through its own controls and then compares three things: the texts shown, the
// row stored in the database and the document handed over for printing. openOn() opens a class
// section as a user would, addClass() supplies its students, and stored() and printed() fetch the
// results. Students have to be added before the screen is opened on their class section. The tests
// also read the recorded messages, since refusals and questions show only there.
class SelfAwarenessTest : public testing_support::InstallationTest {
protected:
    void SetUp() override
    {
        // The test framework calls only the most derived SetUp, so the base one has to be called
        // here, ahead of the login.
        InstallationTest::SetUp();
        loginAdmin();
    }
    // The class section is entered as text and not picked from the list, so an empty or unknown
    // one can be tried as well. The caller owns the screen.
    std::unique_ptr<Form36> openOn(const QString& cls)
    {
        auto f = std::make_unique<Form36>(shell::vodeveContext());
        f->show();
        f->Combo1->setEditText(cls);
        f->Command5->click();
        return f;
    }
    // Admission numbers are made from class section and roll number, so roll 1 of 9-A is "9-A-1";
    // the tests use this to find a row. Calling it twice for the same class section would repeat
    // those numbers.
    void addClass(const QString& cls, int count)
    {
        for (int r = 1; r <= count; ++r)
            addStudent(mainDb(), cls, r, QString("%1-%2").arg(cls).arg(r), QString("Student %1").arg(r));
    }
    // Reads the database and not the screen, so it tells a text merely typed from one that was
    // saved.
    QVariant stored(const QString& admNo, const QString& column) { return rowOf(mainDb(), admNo).value(column); }
    // Presses print and reads back the one file handed over. The recorder has to exist before the
    // click to catch it. If nothing was handed over, the failure is noted and an empty document
    // returned, so callers should check sizes before indexing.
    office::Document printed(Form36& f)
    {
        docs::HandOverRecorder handed;
        f.Command1->click();
        EXPECT_EQ(handed.entries().size(), 1u);
        if (handed.entries().empty()) return {};
        return office::Document::read(handed.last().path);
    }
};

} // namespace

TEST_F(SelfAwarenessTest, goNeedsAClassSectionWithStudents)
{
    auto f = openOn("");
    EXPECT_EQ(messages->last().text, "Please select class from the list.");
    EXPECT_EQ(messages->last().title, "Select Class");
    EXPECT_FALSE(f->Text1Lines[1]->isVisibleTo(f.get()));

    f->Combo1->setEditText("7-C");
    f->Command5->click();
    EXPECT_EQ(messages->last().text, "No student record found for the selected class.");
    EXPECT_EQ(messages->last().title, "Information");
    // isVisibleTo() asks whether the control would show along with its window, so the answer does
    // not hinge on the window being on screen.
    EXPECT_FALSE(f->Command1->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Image1->isVisibleTo(f.get()));
}

TEST_F(SelfAwarenessTest, savingClearingAndLeavingAStudent)
{
    addClass("9-A", 2);
    setRow(mainDb(), "9-A-1", {{"Goal", "Doctor"}, {"Strength", "Patience"}});
    auto f = openOn("9-A");
    EXPECT_EQ(f->Text1[75]->text(), "Student 1");
    EXPECT_EQ(f->Text1Lines[1]->toPlainText(), "Doctor");

    f->Text1Lines[3]->setPlainText("Chess\nMusic");
    f->Command4->click();
    EXPECT_EQ(messages->last().text, "Current record saved successfully.");
    EXPECT_EQ(messages->last().title, "Record Saved");
    EXPECT_EQ(stored("9-A-1", "Interest"), "Chess\nMusic");

    // The prepared answer serves one question only. The second click on Command3 has none prepared
    // and goes through as agreed, which is how the texts get cleared.
    messages->answerNext(ui::Answer::No);
    f->Command3->click();
    EXPECT_EQ(messages->last().text, "Clear all textbox. Are you sure...?");
    EXPECT_EQ(messages->last().title, "Attention");
    EXPECT_EQ(f->Text1Lines[1]->toPlainText(), "Doctor");
    f->Command3->click();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(f->Text1Lines[i]->toPlainText(), "") << i;
    EXPECT_EQ(stored("9-A-1", "Goal"), "Doctor") << "clearing stores nothing by itself";

    // Moving on carries the cleared texts into the row left.
    f->AdoCoScholasticGradesBar->MoveNext->click();
    EXPECT_EQ(f->Text1[75]->text(), "Student 2");
    EXPECT_EQ(stored("9-A-1", "Goal"), "");
    EXPECT_EQ(stored("9-A-1", "Interest"), "");

    // The number at the start is used and the letters behind it are ignored, so "1abc" finds the
    // first student. Return in this box has to start the search.
    f->Text2->setText("1abc");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(f->Text1[75]->text(), "Student 1");
}

// Tries three ways of leaving a student while the row has been changed elsewhere. Only Goal
// differs from what the screen loaded, so only Goal may be written; storing all four texts would
// turn Strength back from "Kindness" to "Patience" and Interest from "Music" to "Chess".
TEST_F(SelfAwarenessTest, leavingAStudentStoresOnlyTheChangedTexts)
{
    addClass("9-A", 2);
    const struct {
        const char* way;
        std::function<void(Form36&)> leave;
    } ways[] = {
        {"next", [](Form36& f) { f.AdoCoScholasticGradesBar->MoveNext->click(); }},
        {"find", [](Form36& f) { f.Text2->setText("2"); f.Command2->click(); }},
        {"go", [](Form36& f) { f.Command5->click(); }},
    };
    for (const auto& w : ways) {
        // Puts the row back for each way, since the pass before left "Pilot" and the texts written
        // elsewhere in it. This must precede openOn(), which loads these texts as the unchanged
        // state.
        setRow(mainDb(), "9-A-1", {{"Goal", "Doctor"}, {"Strength", "Patience"}, {"Interest", "Chess"}});
        auto f = openOn("9-A");
        // Written meanwhile elsewhere, while this screen shows the old texts.
        setRow(mainDb(), "9-A-1", {{"Strength", "Kindness"}, {"Interest", "Music"}});
        // Drops earlier messages so that the check after leaving sees only what leaving itself
        // brings up, which must be nothing.
        messages->clear();

        f->Text1Lines[1]->setPlainText("Pilot");
        // Interest is changed and then set back to the loaded text. It has to count as unchanged,
        // judged by its content and not by the fact that it was edited.
        f->Text1Lines[3]->setPlainText("Chess and music");
        f->Text1Lines[3]->setPlainText("Chess");   // typed back as it was
        w.leave(*f);
        EXPECT_TRUE(messages->texts().isEmpty()) << w.way << ": " << messages->texts().join(" | ").toStdString();
        const QVariantMap row = rowOf(mainDb(), "9-A-1");
        EXPECT_EQ(row["Goal"], "Pilot") << w.way;
        EXPECT_EQ(row["Strength"], "Kindness") << w.way;
        EXPECT_EQ(row["Interest"], "Music") << w.way;
    }
}

// Return starts a search in Text2, but inside one of the four texts it belongs to the text and
// must not set off a lookup.
TEST_F(SelfAwarenessTest, enterInATextStartsANewLine)
{
    addClass("9-A", 1);
    auto f = openOn("9-A");
    f->Text1Lines[1]->setFocus();
    QTest::keyClicks(f->Text1Lines[1], "Pilot");
    QTest::keyClick(f->Text1Lines[1], Qt::Key_Return);
    QTest::keyClicks(f->Text1Lines[1], "Engineer");
    EXPECT_EQ(f->Text1Lines[1]->toPlainText(), "Pilot\nEngineer");
    EXPECT_EQ(messages->texts().filter("No student").size(), 0);
}

TEST_F(SelfAwarenessTest, printAllWritesOneBlockPerStudentThreeToAPage)
{
    // The printout reads the particulars as stored when it starts.
    mainDb().exec("UPDATE SchoolInfo SET SchoolName = 'Green Valley School', SchoolAddress1 = 'Hill Road', "
                  "SchoolAddress2 = '', SchoolAddress3 = ''");
    const struct {
        const char* cls;
        int students;
        // A break follows every third student, so the number is students divided by 3, rounded
        // down: 4 students give 1 and 7 give 2.
        int pageBreaks;
    } cases[] = {{"6-A", 1, 0}, {"6-B", 3, 1}, {"6-C", 4, 1}, {"6-D", 7, 2}, {"6-E", 6, 2}};
    for (auto c : cases) {
        // Each case has a class section of its own, as the students of earlier cases stay in the
        // database; the table count shows that they are not printed along.
        addClass(c.cls, c.students);
        auto f = openOn(c.cls);
        const office::Document d = printed(*f);
        EXPECT_EQ(d.pageBreakCount(), c.pageBreaks) << c.cls;
        // A full last page ends with its break: the document then ends on an empty page.
        EXPECT_EQ(d.endsWithPageBreak(), c.students % 3 == 0) << c.cls;
        EXPECT_EQ(d.tables.size(), size_t(c.students)) << c.cls;
        EXPECT_EQ(d.text().count("SELF AWARENESS"), c.students) << c.cls;
    }
}

TEST_F(SelfAwarenessTest, aBlockHoldsTheSchoolTheStudentAndTheFourTexts)
{
    // The printout reads the particulars as stored when it starts.
    mainDb().exec("UPDATE SchoolInfo SET SchoolName = 'Green Valley School', SchoolAddress1 = 'Hill Road', "
                  "SchoolAddress2 = '', SchoolAddress3 = ''");
    addClass("9-A", 4);
    setRow(mainDb(), "9-A-1", {{"Goal", "Doctor"}, {"Strength", "Patience"}, {"Interest", "Chess\nMusic"},
                               {"Responsibility", "Class monitor"}});
    auto f = openOn("9-A");
    // Moves to the second student and leaves a text unsaved there, to show that printing stores it
    // first and then prints the whole class section from the start.
    f->AdoCoScholasticGradesBar->MoveNext->click();
    f->Text1Lines[1]->setPlainText("Typed, not saved");
    const office::Document d = printed(*f);

    EXPECT_NEAR(d.pageWidth, 595.3, 0.5);
    EXPECT_NEAR(d.marginTop, 50, 0.01);
    EXPECT_NEAR(d.marginLeft, 50, 0.01);
    const QStringList outline = d.outline();
    // The three address lines are joined with ", " even when empty, hence "Hill Road, , " for a
    // single filled one.
    const QStringList firstBlock = {"Green Valley School", "Hill Road, , ", "", "SELF AWARENESS", "",
                                    "Name: Student 1    Class: 9-A    Roll No: 1", "", "[table 4x2]", "", "", ""};
    ASSERT_GE(outline.size(), firstBlock.size());
    EXPECT_EQ(outline.mid(0, firstBlock.size()), firstBlock);

    // Up to the table the paragraph numbers match the positions in the outline: 0 is the school, 1
    // the address and 5 the line about the student.
    const office::Paragraph& name = d.paragraphs[0];
    EXPECT_EQ(name.align, "center");
    EXPECT_EQ(name.runs.at(0).size, 14);
    EXPECT_TRUE(name.runs.at(0).bold);
    EXPECT_EQ(d.paragraphs[1].runs.at(0).size, 12);
    const office::Paragraph& who = d.paragraphs[5];
    QStringList boldParts, plainParts;
    // Sorts the pieces of the line by weight. Joining them with a bar shows where one ends, so the
    // values must be three bold pieces and the labels three plain ones.
    for (const office::Run& r : who.runs) (r.bold ? boldParts : plainParts) << r.text;
    EXPECT_EQ(boldParts.join('|'), "Student 1|9-A|1");
    EXPECT_EQ(plainParts.join('|'), "Name: |    Class: |    Roll No: ");

    const office::Table& t = d.tables.at(0);
    EXPECT_EQ(t.style, "TableGrid");
    EXPECT_EQ(t.align, "center");
    ASSERT_EQ(t.columnWidths.size(), 2u);
    EXPECT_NEAR(t.columnWidths[0], 180, 0.1);
    EXPECT_NEAR(t.columnWidths[1], 300, 0.1);
    const QString captions[] = {"Goal:", "Strength:", "Interest / Hobbies:", "Responsibility / Achievement:"};
    const QString texts[] = {"Doctor", "Patience", "Chess\nMusic", "Class monitor"};
    // Table cells count from 1 and the two arrays from 0, hence r - 1.
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(t.text(r, 1), captions[r - 1]);
        EXPECT_EQ(t.text(r, 2), texts[r - 1]);
        EXPECT_FALSE(t.cell(r, 1).allBold());
    }
    // The second student's text typed and not saved is stored as leaving him
    // stores it and printed in his block; the screen then shows the first
    // student.
    EXPECT_EQ(d.tables.at(1).text(1, 2), "Typed, not saved");
    EXPECT_EQ(stored("9-A-2", "Goal").toString(), "Typed, not saved");
    EXPECT_EQ(f->Text1[75]->text(), "Student 1");
    EXPECT_EQ(f->Text1Lines[1]->toPlainText(), "Doctor");
    // The fourth block opens the second page.
    EXPECT_EQ(d.pageBreakCount(), 1);
}

TEST_F(SelfAwarenessTest, printAllAsksBeforeDroppingTextsThatCannotBeStored)
{
    addClass("9-A", 3);
    auto f = openOn("9-A");
    f->AdoCoScholasticGradesBar->MoveNext->click();
    f->Text1Lines[1]->setPlainText("Kept");
    // The trigger makes every update of the table fail, so the typed text cannot be stored. It is
    // created only after the students have been added and the text typed, so that just the saving
    // on print meets it.
    mainDb().exec("CREATE TRIGGER refuse BEFORE UPDATE ON CoScholasticGrades BEGIN SELECT RAISE(ABORT, 'locked'); END");
    messages->clear();

    // No: nothing is printed, and the student stays with what was typed.
    messages->answerNext(ui::Answer::No);
    {
        docs::HandOverRecorder none;
        f->Command1->click();
        EXPECT_TRUE(none.entries().empty());
    }
    EXPECT_EQ(messages->last().text, "Discard the changes and go on?");
    // With No as the default, a hasty Return keeps the typed text.
    EXPECT_EQ(messages->last().defaultAnswer, ui::Answer::No);
    EXPECT_EQ(f->Text1[75]->text(), "Student 2");
    EXPECT_EQ(f->Text1Lines[1]->toPlainText(), "Kept");

    // Yes: the text is dropped, the stored texts are printed and the screen
    // shows the first student.
    const office::Document d = printed(*f);
    EXPECT_EQ(d.tables.at(1).text(1, 2), "");
    EXPECT_TRUE(stored("9-A-2", "Goal").isNull());
    EXPECT_EQ(f->Text1[75]->text(), "Student 1");
    // Once dropped, the text must not count as a pending change, or leaving the student again
    // would repeat the question.
    EXPECT_FALSE(f->AdoCoScholasticGrades->isDirty());
}

// The screen is opened by the administrator and the user changes while it still shows 9-A.
// Permission must therefore be checked when print is pressed and not only when the class section
// is opened.
TEST_F(SelfAwarenessTest, printAllIsRefusedForAClassSectionTheUserMayNotWorkOn)
{
    addClass("9-A", 2);
    auto f = openOn("9-A");
    loginClassTeacher("9-B");
    messages->clear();
    docs::HandOverRecorder handed;
    f->Command1->click();
    EXPECT_TRUE(handed.entries().empty());
    // Comparing the whole list makes sure that the refusal is the only message; it names the
    // teacher's class section, 9-B.
    EXPECT_EQ(messages->texts(), QStringList{"9-B is not applicable to this module."});
}
