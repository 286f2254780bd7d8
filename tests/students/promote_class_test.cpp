// The promote-class screen Form23, and the register, profile and check working
// together over one class-section.
#include "office_reader/office_reader.h"
#include "students/promote_class.h"
#include "students/student_profile.h"
#include "students/student_register.h"
#include "shell/vodeve_context.h"
#include "students_support.h"
#include "ui/widgets.h"

using namespace students;
using namespace students_testing;

namespace {

// Fixture for the tests of Form23. A test opens the screen with open(), drives it by clicking its
// buttons, and reads the outcome from the recorded messages, from Label1 and straight from the
// database, so a wrong write shows up even when the screen reports success.
class PromoteClass : public StudentsTest {
protected:
    std::unique_ptr<Form23> open()
    {
        auto f = std::make_unique<Form23>(shell::vodeveContext());
        f->show();
        return f;
    }
    // Types both class-sections as free text instead of picking list entries, so a test can pass
    // values the lists lack, such as an empty string or "9-a". The click on Command6 then runs the
    // move with whatever stands in the two boxes.
    void change(Form23& f, const QString& from, const QString& to)
    {
        f.Combo1->setEditText(from);
        f.Combo2->setEditText(to);
        f.Command6->click();
    }
};

TEST_F(PromoteClass, OpensWithTheSchoolsNameBothListsAndNoStatus)
{
    auto f = open();
    EXPECT_EQ(f->windowTitle(), "Promote Class");
    EXPECT_EQ(f->Label9->text(), "Demo Public School");
    // Sixty entries put the last one at index 59, which is why the next line reads item 59 and
    // expects the final class-section, 10-F.
    EXPECT_EQ(f->Combo1->count(), 60);
    EXPECT_EQ(f->Combo2->itemText(59), "10-F");
    EXPECT_EQ(f->Combo1->currentText(), "");
    EXPECT_EQ(f->Label1->text(), "");
    EXPECT_TRUE(f->Text1->toPlainText().startsWith("a) Close this sofware take a back up of database file"));
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(PromoteClass, RepairFollowsTheLastCheck)
{
    add(mainDb(), "9-A", 1, "A1", "Ravi");
    add(mainDb(), "9-A", 2, "A2", "Meena");
    auto f = open();
    // Repair relies on the result of an earlier check. Without one it touches nothing and only
    // asks for the check to be run.
    f->Command4->click();
    EXPECT_EQ(messages->texts(), QStringList{"First Click on Check Database Error"});
    EXPECT_EQ(messages->last().title, "Check Database");

    messages->clear();
    f->Command3->click();
    EXPECT_EQ(f->Label1->text(), "Database Status: HEALTHY");
    EXPECT_EQ(f->Label1->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(messages->last().title, "Information");
    EXPECT_TRUE(messages->last().text.startsWith("Records in Different Files\n-------------------------\n"
                                                 "StudentProfile : 2\nGrades : 2\n"));
    f->Command4->click();
    EXPECT_EQ(messages->last().text, "Database is healthy. Repair not required.");

    // A row removed by hand: the check names the table, No leaves it, Yes repairs.
    mainDb().exec("DELETE FROM PrimaryEva3 WHERE AdmNo = 'A2'");
    set(mainDb(), "StudentProfile", "House", "Tulip", "A1");
    messages->clear();
    f->Command3->click();
    EXPECT_EQ(f->Label1->text(), "Database Status: ERROR");
    // House is not part of a student's identity. It is set before the repair so that the end of
    // the test can tell a repair that completes the tables from one that rebuilds StudentProfile
    // and loses its other columns.
    EXPECT_EQ(f->Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(messages->last().text.contains("PrimaryEva3 : 1 [Students differ]\n"));
    messages->answerNext(ui::Answer::No);
    f->Command4->click();
    EXPECT_EQ(messages->last().title, "WARNING");
    // PrimaryEva3 held two rows and lost A2, so a count of 1 after No means the repair did not
    // start. The status stays at ERROR as well, which lets the next click on Command4 repair
    // without a new check.
    EXPECT_EQ(rowCount(mainDb(), "PrimaryEva3"), 1);
    EXPECT_EQ(f->Label1->text(), "Database Status: ERROR");

    messages->clear();
    // No answer is queued for this click, yet the repair is expected to go through: the test
    // relies on the message recorder agreeing to a question for which nothing was queued.
    f->Command4->click();
    EXPECT_EQ(messages->texts().last(), "Database repair done successfully.");
    EXPECT_EQ(messages->last().title, "Congratulation");
    EXPECT_EQ(f->Label1->text(), "Database Status: HEALTHY");
    // An identity reads name|class-section|admission number|roll. Both students must be in each
    // table with the same four values, so the row of A2 missing from PrimaryEva3 has to come back
    // complete, not just bring the count back to 2.
    for (const QString& t : StudentTables(Program::Main))
        EXPECT_EQ(identities(mainDb(), t), (QStringList{"Ravi|9-A|A1|1", "Meena|9-A|A2|2"})) << t.toStdString();
    EXPECT_EQ(value(mainDb(), "StudentProfile", "House", "A1").toString(), "Tulip");
}

TEST_F(PromoteClass, DeletingClassTenAsksFirstHowManyStudentsGoWithNoAsTheDefault)
{
    auto f = open();
    f->Command5->click();   // no student at all: no message
    EXPECT_TRUE(messages->texts().isEmpty());
    add(mainDb(), "1-A", 1, "P1", "Anu");
    f->Command5->click();   // nobody in class 10: nothing to ask; reported all the same
    EXPECT_EQ(messages->texts(), QStringList{"All records of Class 10 deleted successfully."});
    add(mainDb(), "10-A", 1, "T1", "Kiran");
    add(mainDb(), "10-B", 1, "T2", "Lata");
    // The expected order is by class-section as text and then by roll: "1-A" sorts before "10-A"
    // because the hyphen comes before the digit 0.
    const QStringList everyone{"Anu|1-A|P1|1", "Kiran|10-A|T1|1", "Lata|10-B|T2|1"};

    // No (and Enter, which presses the default No) keeps every row.
    messages->clear();
    messages->answerNext(ui::Answer::No);
    f->Command5->click();
    // Just the question may be recorded: after No there is no success report. The assertion stops
    // the test here if nothing was recorded, since the lines below read the last message.
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_EQ(messages->last().text,
              "The records of 2 students of Class 10 will be deleted from every table.\nDo you want to delete them?");
    EXPECT_EQ(messages->last().title, "Delete Records of Class 10");
    EXPECT_EQ(messages->last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(messages->last().defaultAnswer, ui::Answer::No);
    for (const QString& t : StudentTables(Program::Main)) EXPECT_EQ(identities(mainDb(), t), everyone) << t.toStdString();

    // Yes deletes them from every table.
    messages->clear();
    messages->answerNext(ui::Answer::Yes);
    f->Command5->click();
    // Two messages are the question and the report after it. The student of 1-A must survive,
    // although that class-section also begins with the digit 1.
    EXPECT_EQ(messages->texts().size(), 2);
    EXPECT_EQ(messages->texts().last(), "All records of Class 10 deleted successfully.");
    for (const QString& t : StudentTables(Program::Main))
        EXPECT_EQ(identities(mainDb(), t), QStringList{"Anu|1-A|P1|1"}) << t.toStdString();
}

TEST_F(PromoteClass, ChangeMovesOneClassSectionToAnother)
{
    add(mainDb(), "9-A", 1, "A1", "Ravi");
    add(mainDb(), "10-A", 2, "T2", "Kiran");
    auto f = open();
    change(*f, "9-A", "9-A");
    EXPECT_EQ(messages->texts(), QStringList{"Both classes and sections cannot be same."});
    EXPECT_EQ(messages->last().title, "Error Selection");
    messages->clear();
    change(*f, "", "9-B");
    EXPECT_EQ(messages->texts(), QStringList{"Select Class and Section"});
    EXPECT_EQ(messages->last().title, "Select Class");
    messages->clear();
    change(*f, "9-a", "9-B");   // letter case counts: nobody moves
    EXPECT_EQ(rowsOf(mainDb(), "Grades", "A1"), QStringList{"Ravi|9-A|A1|1"});
    messages->clear();
    // The merge is allowed because the rolls do not meet: Ravi brings roll 1 and Kiran already
    // holds roll 2 in 10-A.
    change(*f, "9-A", "10-A");   // merges with the students already there
    EXPECT_EQ(messages->texts(), QStringList{"Class 9-A changed to 10-A successfully."});
    EXPECT_EQ(messages->last().title, "Change Successful");
    EXPECT_FALSE(f->Combo1->isLocked());
    for (const QString& t : StudentTables(Program::Main))
        EXPECT_EQ(identities(mainDb(), t), (QStringList{"Ravi|10-A|A1|1", "Kiran|10-A|T2|2"})) << t.toStdString();

    // A move that would repeat roll numbers is refused before anything is
    // written, with one message naming them, and says no success.
    add(mainDb(), "9-C", 2, "C2", "Sunil");
    add(mainDb(), "9-C", 1, "C1", "Lata");
    // Roll 4 is free in 10-A, so it must not be named in the refusal, yet its student stays in 9-C
    // with the others: the move is made whole or not at all. Roll 2 was added before roll 1, so
    // the expected "1, 2" also fixes ascending order.
    add(mainDb(), "9-C", 4, "C4", "Arun");
    messages->clear();
    change(*f, "9-C", "10-A");
    EXPECT_EQ(messages->texts(),
              QStringList{"Roll Number 1, 2 of Class 9-C already exist in Class 10-A. Class cannot be changed."});
    EXPECT_EQ(messages->last().title, "Error Selection");
    for (const QString& t : StudentTables(Program::Main))
        EXPECT_EQ(identities(mainDb(), t), (QStringList{"Ravi|10-A|A1|1", "Kiran|10-A|T2|2", "Lata|9-C|C1|1",
                                                        "Sunil|9-C|C2|2", "Arun|9-C|C4|4"}))
            << t.toStdString();
    // Both boxes must be usable again after a refusal as well as after a success, or the user
    // could not correct the selection.
    EXPECT_FALSE(f->Combo1->isLocked());
    EXPECT_FALSE(f->Combo2->isLocked());
}

TEST_F(PromoteClass, OnlyTheAdministratorActs)
{
    add(mainDb(), "10-A", 1, "T1", "Kiran");
    auto f = open();
    // The login changes after the screen was opened, so the refusals below show that access is
    // checked at each click and not just on opening.
    loginClassTeacher("9-A");
    for (QPushButton* b : {f->Command3, f->Command4, f->Command5}) b->click();
    change(*f, "10-A", "10-B");
    // Three buttons and one change make four refusals. Each click must give exactly one message,
    // starting with the class-section of the teacher logged in.
    EXPECT_EQ(messages->texts(), QStringList(4, "9-A is not applicable to this module."));
    EXPECT_EQ(rowsOf(mainDb(), "Grades", "T1"), QStringList{"Kiran|10-A|T1|1"});
    EXPECT_EQ(f->Label1->text(), "");
}

// A class-section's year on the register, the profile screen and the check.
TEST_F(PromoteClass, FortyStudentsAddedFoundEditedDeletedPrintedAndChecked)
{
    auto reg = std::make_unique<Form12>(shell::vodeveContext());
    for (int r = 1; r <= 40; ++r) {
        reg->Command1->click();
        reg->Text1->setText(QString("Student %1").arg(r));
        reg->Combo1->setEditText("9-A");
        // The number is padded to three digits, giving adm001 to adm040. It is typed in small
        // letters, while the lookups further down use ADM002: saving turns it into capitals.
        reg->Text2->setText(QString("adm%1").arg(r, 3, 10, QChar('0')));
        reg->Text3->setText(QString::number(r));
        reg->Command4->click();
    }
    // The messages are not cleared inside the loop, so forty equal texts prove that no save was
    // refused and that no other message came up in between.
    EXPECT_EQ(messages->texts(), QStringList(40, "One record added successfully."));
    for (const QString& t : StudentTables(Program::Main)) EXPECT_EQ(rowCount(mainDb(), t), 40) << t.toStdString();

    reg->Combo2->setEditText("9-A");
    reg->Command2->click();
    EXPECT_EQ(reg->Label12->text(), "40");
    // Find leaves the first student, roll 1, as the current one, so one step forward reaches roll
    // 2. Edit and Delete act on the current student, which makes the order of these clicks matter.
    reg->Command10->click();   // roll 2
    reg->Command13->click();
    reg->Text12->setText("Renamed Student");
    reg->Command14->click();
    for (const QString& t : StudentTables(Program::Main))
        EXPECT_EQ(rowsOf(mainDb(), t, "ADM002"), QStringList{"Renamed Student|9-A|ADM002|2"}) << t.toStdString();
    reg->Command10->click();   // roll 3
    reg->Command15->click();
    for (const QString& t : StudentTables(Program::Main)) EXPECT_EQ(rowCount(mainDb(), t), 39) << t.toStdString();

    auto profile = std::make_unique<Form4>(shell::vodeveContext());
    profile->Combo1->setEditText("9-A");
    profile->Command9->click();
    profile->Command6->click();
    profile->Command7->click();
    // Command6 hands over the first document and Command7 the second. The count is asserted
    // because both entries are read by index.
    ASSERT_EQ(handOvers->entries().size(), 2u);
    const office::Document single = office::Document::read(handOvers->entries()[0].path);
    // With 39 students left, 78 tables are two for each student. The 19 page breaks make 20 pages,
    // which fits two students to a page with the last one alone.
    EXPECT_EQ(single.tables.size(), 78u);
    EXPECT_EQ(single.pageBreakCount(), 19);
    const office::Document table = office::Document::read(handOvers->entries()[1].path);
    ASSERT_EQ(table.tables.size(), 1u);
    // The 40 rows are a heading and 39 students. Rows count from 1, so roll 1 is in row 2 and the
    // renamed roll 2 in row 3. Roll 3 was deleted, so row 4 holds roll 4; a running number would
    // show 3 there.
    EXPECT_EQ(table.tables[0].rowCount(), 40);
    EXPECT_EQ(table.tables[0].text(3, 2), "Renamed Student");
    EXPECT_EQ(table.tables[0].text(4, 1), "4");

    messages->clear();
    auto promote = open();
    promote->Command3->click();
    EXPECT_EQ(promote->Label1->text(), "Database Status: HEALTHY");
    mainDb().exec("DELETE FROM ConvertedMarks WHERE AdmNo = 'ADM010'");
    promote->Command3->click();
    EXPECT_EQ(promote->Label1->text(), "Database Status: ERROR");
    EXPECT_TRUE(messages->last().text.contains("ConvertedMarks : 38 [Students differ]"));
    promote->Command4->click();
    // The second check reads the tables again, so HEALTHY here rests on the repaired data and not
    // on the status that the repair itself set.
    promote->Command3->click();
    EXPECT_EQ(promote->Label1->text(), "Database Status: HEALTHY");
}

} // namespace
