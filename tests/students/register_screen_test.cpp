// The student register Form12, driven offscreen.
#include "screens.h"
#include "shell/main_window.h"
#include "students/promote_class.h"
#include "students/student_profile.h"
#include "students/student_register.h"
#include "shell/app_state.h"
#include "shell/vodeve_context.h"
#include "screen_fixture.h"
#include "students_support.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QMdiSubWindow>
#include <QTest>
#include <functional>
#include <memory>

using namespace students;
using namespace students_testing;

namespace {

// The four values of the found panel in the order of an identity: name, class-section, admission
// number, roll. Comparing them as one value makes a failed test show the whole student instead of
// a single box.
struct Shown {
    QString name, cls, adm, roll;
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this function through the namespace of Shown and uses it to print a failed
// comparison. Without it the report would be a dump of raw bytes.
void PrintTo(const Shown& s, std::ostream* os)
{
    *os << s.name.toStdString() << "|" << s.cls.toStdString() << "|" << s.adm.toStdString() << "|"
        << s.roll.toStdString();
}

// Fixture for the tests of Form12. Its helpers type and click as a user would, and the tests then
// compare the panels, the recorded messages and the rows of every student table. The helpers
// taking a Program serve both programs, each with its own database and its own list of tables.
class RegisterScreen : public StudentsTest {
protected:
    std::unique_ptr<Form12> open(const Context& c = shell::vodeveContext())
    {
        auto f = std::make_unique<Form12>(c);
        f->show();
        return f;
    }
    // Command1 comes first because the add panel is disabled until it is clicked. After a refused
    // save the panel is still open and Command1 is disabled, so a further click on it does nothing
    // and a test can retype single boxes and press Command4 again.
    void addThrough(Form12& f, const QString& name, const QString& cls, const QString& adm, const QString& roll)
    {
        f.Command1->click();
        f.Text1->setText(name);
        f.Combo1->setEditText(cls);
        f.Text2->setText(adm);
        f.Text3->setText(roll);
        f.Command4->click();
    }
    // Sets all four filters on each call, so an argument left out clears its box and nothing from
    // an earlier Find narrows this one.
    void findThrough(Form12& f, const QString& name = {}, const QString& cls = {}, const QString& adm = {},
                     const QString& roll = {})
    {
        f.Text6->setText(name);
        f.Combo2->setEditText(cls);
        f.Text5->setText(adm);
        f.Text4->setText(roll);
        f.Command2->click();
    }
    Shown shown(const Form12& f) { return {f.Text7->text(), f.Combo3->currentText(), f.Text9->text(), f.Text10->text()}; }
    // Command13 must come before the typing because it fills the edit panel from the current
    // student and would overwrite what was typed. The admission number in Text11 is left alone: in
    // these tests an edit changes name, class-section and roll.
    void editThrough(Form12& f, const QString& name, const QString& cls, const QString& roll)
    {
        f.Command13->click();
        f.Text12->setText(name);
        f.Combo4->setEditText(cls);
        f.Text8->setText(roll);
        f.Command14->click();
    }
    // The pre-primary program's register context, on its own database.
    Context velmora()
    {
        // The context takes functions that return the databases, not the databases themselves. The
        // first one supplies the student tables of the pre-primary program, the second the main
        // database.
        Context c = prePrimaryProgram([]() -> db::Database& { return prePrimaryDb(); },
                                      []() -> db::Database& { return shell::mainDb(); });
        c.particulars = [] { return printing::SchoolParticulars{}; };
        return c;
    }
    db::Database& database(Program program) { return program == Program::Main ? mainDb() : prePrimaryDb(); }
    // Ramesh (A1), Meena (A2) and Kiran (A3), rolls 1 to 3 of one class-section
    // of the program: 9-A, or LKG-A in the pre-primary program.
    void threeStudents(Program program)
    {
        const QString cls = program == Program::Main ? "9-A" : "LKG-A";
        add(database(program), cls, 1, "A1", "Ramesh", program);
        add(database(program), cls, 2, "A2", "Meena", program);
        add(database(program), cls, 3, "A3", "Kiran", program);
    }
    // For tests that run several cases in one body: the cases reuse the admission numbers A1 to
    // A3, so the rows of one round must be gone before the next round adds its own.
    void removeEveryStudent(Program program)
    {
        for (const QString& t : StudentTables(program)) database(program).exec("DELETE FROM " + t);
    }
    // The identity of every row of every table of the program, table by table.
    QStringList everyIdentity(Program program)
    {
        // Gives one line for each table, headed by the table's name. Comparing this list from
        // before and after an action shows whether any identity changed in any table, and a
        // failure names the table.
        QStringList out;
        for (const QString& t : StudentTables(program)) out << t + ": " + identities(database(program), t).join(", ");
        return out;
    }
    QStringList editPanel(const Form12& f)
    {
        return {f.Text12->text(), f.Combo4->currentText(), f.Text11->text(), f.Text8->text()};
    }
    // The set is made for the filters and the duplicate checks. Roll 1 exists in all three
    // class-sections, so a roll means something only together with its class-section. RAJ is in
    // capitals to show that Find ignores letter case.
    void sixStudents()
    {
        add(mainDb(), "9-A", 1, "A1", "Ramesh");
        add(mainDb(), "9-A", 2, "A2", "Meena");
        add(mainDb(), "9-A", 3, "A3", "Kiran");
        add(mainDb(), "9-B", 1, "B1", "RAJ");
        add(mainDb(), "9-B", 2, "B2", "Sunil");
        add(mainDb(), "8-C", 1, "C1", "Anu");
    }
};

TEST_F(RegisterScreen, OpensWithTheAddPanelWaitingAndTheFoundAndEditPanelsHidden)
{
    auto f = open();
    EXPECT_EQ(f->windowTitle(), "Manage Student Records");
    // Widths are given in twips and turned into pixels by ui::tw. 11400 is the width with the edit
    // panel hidden, 17055 the one with it shown.
    EXPECT_EQ(f->width(), ui::tw(11400));
    EXPECT_FALSE(f->Text7->isVisible());
    EXPECT_FALSE(f->Command16->isVisible());
    EXPECT_TRUE(f->Text6->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{f->Text1, f->Combo1, f->Text2, f->Text3, f->Command4})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(f->Command1->isEnabled());
    // Adodc1 holds one data control for each student table, eleven in the main program. element(n)
    // counts them from 1, and element 1 is the one the tests follow as the leading table.
    EXPECT_EQ(f->Adodc1.size(), 11u);
    // Every class-section of the school, whatever the CCE type, nothing chosen.
    EXPECT_EQ(f->Combo1->count(), 60);
    EXPECT_EQ(f->Combo1->currentText(), "");
    EXPECT_FALSE(f->Combo1->isLocked());

    f->Command1->click();
    for (QWidget* w : std::initializer_list<QWidget*>{f->Text1, f->Combo1, f->Text2, f->Text3, f->Command4})
        EXPECT_TRUE(w->isEnabled());
    EXPECT_FALSE(f->Command1->isEnabled());
}

TEST_F(RegisterScreen, AddingAStudentAddsHimToEveryTableAndShowsHim)
{
    auto f = open();
    // The admission number is typed as "a101" and must be stored as "A101" in every table, so that
    // later lookups find one spelling.
    addThrough(*f, "Asha Rao", "9-A", "a101", "7");
    EXPECT_EQ(messages->texts(), QStringList{"One record added successfully."});
    EXPECT_EQ(messages->last().title, "Vodeve");
    for (const QString& t : StudentTables(Program::Main))
        EXPECT_EQ(rowsOf(mainDb(), t, "A101"), QStringList{"Asha Rao|9-A|A101|7"}) << t.toStdString();
    // The panel is ready for the next student; the new one is current.
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_FALSE(f->Text1->isEnabled());
    EXPECT_EQ(f->Text1->text(), "");
    EXPECT_EQ(f->Combo1->currentText(), "");
    EXPECT_EQ(f->element(1)->text("AdmNo"), "A101");
    // Elements 2 to 11 must stand on the same student as element 1. If one of them lagged behind,
    // a later action on the current student could meet another student's row in that table.
    for (int n = 2; n <= 11; ++n) EXPECT_EQ(f->element(n)->text("AdmNo"), "A101") << n;
}

TEST_F(RegisterScreen, SaveWithEveryBoxEmptyShowsEachEntryErrorAndWritesNothing)
{
    auto f = open();
    // The checks do not stop at the first mistake: each empty box gives its own message, in the
    // order of the boxes, and one closing message says that nothing is saved.
    addThrough(*f, "", "", "", "");
    EXPECT_EQ(messages->texts(), (QStringList{"You must enter the student name.", "You must select class from the list.",
                                              "You must enter and unique Admissin Number of the student.",
                                              "You must enter Roll Number of the student.",
                                              "SORRY ! Entry error found. Record cannot be saved."}));
    for (const auto& m : messages->messages()) EXPECT_EQ(m.title, "Entry Error");
    EXPECT_EQ(rowCount(mainDb(), "StudentProfile"), 0);
    EXPECT_TRUE(f->Command4->isEnabled());   // open for correction
}

TEST_F(RegisterScreen, ClassSectionMustBeAListedEntryInTheSameLetterCase)
{
    auto f = open();
    addThrough(*f, "Asha", "9-a", "A1", "1");
    // One mistake gives two messages, the particular one and the closing one. The size is asserted
    // first because the next lines read messages by index.
    ASSERT_EQ(messages->messages().size(), 2u);
    EXPECT_EQ(messages->messages()[0].text,
              "The class-sec entered by you does not exist. Please select from the drop down.");
    EXPECT_EQ(messages->messages()[0].title, "Class-Sec Selection Error");
    EXPECT_EQ(messages->last().text, "SORRY ! Entry error found. Record cannot be saved.");
    EXPECT_EQ(rowCount(mainDb(), "StudentProfile"), 0);
}

TEST_F(RegisterScreen, DuplicateChecksSeeTheWholeSchoolEvenAfterANarrowFind)
{
    sixStudents();
    auto f = open();
    findThrough(*f, {}, "9-B");
    // Makes sure the Find really narrowed the rows to 9-B. Otherwise the duplicates below would be
    // among the rows on screen and the test would prove nothing about the rest of the school.
    ASSERT_EQ(f->Label12->text(), "2");
    messages->clear();
    // A1 and roll 1 of 9-A are not among the students found.
    addThrough(*f, "New", "9-A", "a1", "1");
    EXPECT_EQ(messages->texts(), (QStringList{"The entered Admission Number already exist.",
                                              "The entered Roll Number already exist for the class: 9-A",
                                              "SORRY ! Entry error found. Record cannot be saved."}));
    EXPECT_EQ(rowCount(mainDb(), "StudentProfile"), 6);
    // Another class-section may use the roll number.
    messages->clear();
    // Name and roll still stand in the boxes from the refused save, so changing two boxes is
    // enough. Roll 1 is taken in 9-A, 9-B and 8-C but free in 9-C.
    f->Text2->setText("D9");
    f->Combo1->setEditText("9-C");
    f->Command4->click();
    EXPECT_EQ(messages->texts(), QStringList{"One record added successfully."});
    EXPECT_EQ(rowsOf(mainDb(), "Grades", "D9"), QStringList{"New|9-C|D9|1"});
}

TEST_F(RegisterScreen, RollNumberBoxesAcceptOnlyNumbers)
{
    auto f = open();
    f->Command1->click();
    f->activateWindow();
    f->Text3->setFocus();
    // Seven keys are typed: the digits 1 and 2 pass and the other five are refused one by one,
    // which gives the text "12" and five messages. The filter works on key strokes, so setText,
    // used elsewhere in these tests, does not pass through it.
    QTest::keyClicks(f->Text3, "1%&'(-2");
    EXPECT_EQ(f->Text3->text(), "12");
    ASSERT_EQ(messages->messages().size(), 5u);
    EXPECT_EQ(messages->last().text, "Only numeric entry is accepted.");
    EXPECT_EQ(messages->last().title, "Entry Error");
}

TEST_F(RegisterScreen, AClassTeacherAddsFindsAndStaysInHisOwnClassSection)
{
    loginClassTeacher("9-A");
    sixStudents();
    auto f = open();
    // For a class teacher the boxes for adding, finding and editing are all preset to his
    // class-section and locked. Leaving out one of them would open a way to other students.
    for (ui::LockableCombo* c : {f->Combo1, f->Combo2, f->Combo4}) {
        EXPECT_EQ(c->currentText(), "9-A");
        EXPECT_TRUE(c->isLocked());
    }
    addThrough(*f, "Asha", "9-A", "N1", "9");
    EXPECT_EQ(messages->texts(), QStringList{"One record added successfully."});
    EXPECT_EQ(f->Combo1->currentText(), "9-A");   // ready for the next student

    // Clear empties the filters, but a locked class-section is no free filter and must stay. Were
    // it emptied, the teacher could not put it back.
    f->Command3->click();   // Clear keeps the locked class-section
    EXPECT_EQ(f->Combo2->currentText(), "9-A");
    findThrough(*f, "", "9-A");
    // Three students of 9-A from sixStudents and the one just added make four.
    EXPECT_EQ(f->Label12->text(), "4");
}

// The register's rows of a class teacher are those of his own class-section
// only, in every table, from the moment it opens; the administrator's are the
// whole school's.
TEST_F(RegisterScreen, AClassTeachersRegisterReadsOnlyHisOwnClassSection)
{
    sixStudents();
    // Lists each row as class-section and admission number without moving the current record,
    // since the rows are read by index.
    auto admNos = [](const db::DataControl& c) {
        QStringList out;
        for (int i = 0; i < c.recordCount(); ++i)
            out << c.fieldAt(i, "ClassSec").toString() + " " + c.fieldAt(i, "AdmNo").toString();
        return out;
    };
    loginClassTeacher("9-A");
    auto f = open();
    // Runs over every data control, not just the first: a table left unfiltered would let a
    // teacher's screen read marks of other class-sections.
    for (const db::DataControl* c : f->Adodc1)
        EXPECT_EQ(admNos(*c).join(", ").toStdString(), "9-A A1, 9-A A2, 9-A A3") << c->objectName().toStdString();
    // With nobody logged in the register opens with no rows at all, not with the whole school. The
    // administrator's window opened afterwards shows all six.
    logout();
    auto none = open();
    EXPECT_EQ(none->Adodc1.front()->recordCount(), 0);
    loginAdmin();
    auto g = open();
    EXPECT_EQ(g->Adodc1.front()->recordCount(), 6);
}

TEST_F(RegisterScreen, FindShowsTheFoundStudentsAndBrowsesThemTogether)
{
    sixStudents();
    // This student has no roll number and a row in StudentProfile alone. He must not be counted:
    // the unfiltered Find gives 6, not 7, and "ra" below gives 3 although Rakesh contains it.
    mainDb().exec("INSERT INTO StudentProfile (StudentName, ClassSec, AdmNo) VALUES ('Rakesh', '9-A', 'NOROLL')");
    auto f = open();
    findThrough(*f);
    EXPECT_EQ(f->Label12->text(), "6");
    EXPECT_TRUE(f->Text7->isVisible());
    // Found students are ordered by class-section and then by roll, so Anu of 8-C comes before the
    // students of 9-A although she was added last.
    EXPECT_EQ(shown(*f), (Shown{"Anu", "8-C", "C1", "1"}));

    // The name filter matches inside the name and ignores letter case: Ramesh, Kiran and RAJ all
    // contain "ra". Browsing then goes A1, A3, B1.
    findThrough(*f, "ra");
    EXPECT_EQ(f->Label12->text(), "3");
    EXPECT_EQ(shown(*f), (Shown{"Ramesh", "9-A", "A1", "1"}));
    f->Command9->click();   // "<" on the first stays there
    EXPECT_EQ(shown(*f).adm, "A1");
    f->Command10->click();
    EXPECT_EQ(shown(*f).adm, "A3");
    // Browsing moves all the data controls together, so after one step each table stands on A3 and
    // not just the one shown in the panel.
    for (int n = 2; n <= 11; ++n) EXPECT_EQ(f->element(n)->text("AdmNo"), "A3") << n;
    f->Command11->click();
    f->Command10->click();   // ">" on the last stays there
    EXPECT_EQ(shown(*f).adm, "B1");
    f->Command8->click();
    EXPECT_EQ(shown(*f).adm, "A1");

    // Clear empties the filters and leaves the panel as it was.
    f->Command3->click();
    EXPECT_EQ(f->Text6->text(), "");
    EXPECT_EQ(f->Label12->text(), "3");
    EXPECT_TRUE(f->Text7->isVisible());

    messages->clear();
    findThrough(*f, "zz");
    EXPECT_EQ(messages->texts(), QStringList{"No record found based on given criteria."});
    EXPECT_EQ(messages->last().title, "Find : Result");
    EXPECT_FALSE(f->Text7->isVisible());
    // A Find without a result must empty every data control. A row left in one of them could still
    // be taken for the current student.
    for (db::DataControl* c : f->Adodc1) EXPECT_EQ(c->recordCount(), 0);

    messages->clear();
    // setText gets "5a" past the key filter, so the Find itself fails on it. The error is then
    // reported in a message box headed by the name of the action, and the program goes on.
    findThrough(*f, {}, {}, {}, "5a");
    ASSERT_FALSE(messages->texts().isEmpty());
    EXPECT_TRUE(messages->texts().first().startsWith("Manage Student Record : Find Students\nError No: "));
}

TEST_F(RegisterScreen, EditRenamesTheStudentInEveryTable)
{
    sixStudents();
    set(mainDb(), "StudentProfile", "House", "Tulip", "A2");
    auto f = open();
    findThrough(*f, {}, "9-A");
    f->Command10->click();   // Meena
    f->Command13->click();
    EXPECT_EQ(f->width(), ui::tw(17055));
    // While the edit panel is open, browsing, deleting, adding and finding are all switched off.
    // Each of them could change the current student, and the save would then belong to someone
    // other than the one shown in the panel.
    for (QPushButton* b : {f->Command8, f->Command9, f->Command10, f->Command11, f->Command15, f->Command16,
                           f->Command1, f->Command2})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(f->Text12->text(), "Meena");
    EXPECT_EQ(f->Text8->text(), "2");
    editThrough(*f, "Meena Devi", "9-C", "7");
    EXPECT_EQ(messages->texts(), QStringList{"Current record edited and saved successfully."});
    for (const QString& t : StudentTables(Program::Main))
        EXPECT_EQ(rowsOf(mainDb(), t, "A2"), QStringList{"Meena Devi|9-C|A2|7"}) << t.toStdString();
    // An edit writes the identity columns. House, which belongs to StudentProfile alone, must come
    // through unchanged.
    EXPECT_EQ(value(mainDb(), "StudentProfile", "House", "A2").toString(), "Tulip");
    // Not re-sorted: the edited student keeps his place until the next Find.
    EXPECT_EQ(shown(*f), (Shown{"Meena Devi", "9-C", "A2", "7"}));
    EXPECT_EQ(f->width(), ui::tw(11400));
    EXPECT_TRUE(f->Command10->isEnabled());
}

// A table whose row of the student fell out of step (another value in one
// identity column) is brought in step by the next edit of the student,
// whatever that edit changes: afterwards every table holds the new identity.
TEST_F(RegisterScreen, AnEditBringsATableOutOfStepInStepWithTheNewIdentity)
{
    // One table gets a stray value in one identity column, then the student is edited. In the
    // second case Grades holds "Mina" and the edit changes just the roll to 7, yet Grades must end
    // as Meena|9-A|A2|7. Writing the changed columns alone would leave "Mina" there.
    struct Case {
        Program program;
        QString table, column;
        QVariant stray;                   // what that table holds instead
        QString name, cls, roll;          // what the edit types
        QString after;
    } cases[] = {
        {Program::Main, "Grades", "StudentName", "Mina", "Meena Devi", "9-C", "7", "Meena Devi|9-C|A2|7"},
        {Program::Main, "Grades", "StudentName", "Mina", "Meena", "9-A", "7", "Meena|9-A|A2|7"},
        {Program::Main, "CoScholasticGrades", "Roll", 9, "Meena Devi", "9-A", "2", "Meena Devi|9-A|A2|2"},
        {Program::Main, "OriginalMarks", "Roll", 9, "Meena", "9-C", "2", "Meena|9-C|A2|2"},
        {Program::Main, "PrimaryEva6", "ClassSec", "9-B", "Meena", "9-A", "7", "Meena|9-A|A2|7"},
        {Program::Main, "ConvertedMarks", "AdmNo", "a2", "Meena Devi", "9-A", "2", "Meena Devi|9-A|A2|2"},
        {Program::Main, "PrimaryEva2", "StudentName", "MEENA", "Meena", "9-A", "7", "Meena|9-A|A2|7"},
        {Program::PrePrimary, "PrimaryEva3", "StudentName", "Mina", "Meena Devi", "UKG-B", "7",
         "Meena Devi|UKG-B|A2|7"},
        {Program::PrePrimary, "PrimaryEva6", "Roll", 9, "Meena Devi", "LKG-A", "2", "Meena Devi|LKG-A|A2|2"},
    };
    for (const Case& c : cases) {
        const std::string what = (c.table + "." + c.column + " = " + c.stray.toString() + ", edit " + c.name +
                                  "/" + c.cls + "/" + c.roll)
                                     .toStdString();
        db::Database& d = database(c.program);
        threeStudents(c.program);
        set(d, c.table, c.column, c.stray, "A2");
        set(d, "StudentProfile", "House", "Tulip", "A2");
        // The register is opened after the stray value is in place, so it has read the table as it
        // stands out of step.
        auto f = c.program == Program::Main ? open() : open(velmora());
        // Found by admission number, since the identity may differ elsewhere. In the case where
        // ConvertedMarks holds "a2", the edit must match that row in spite of its small letter and
        // write "A2" into it.
        findThrough(*f, {}, {}, "A2");
        messages->clear();
        editThrough(*f, c.name, c.cls, c.roll);
        EXPECT_EQ(messages->texts().join(" | ").toStdString(), "Current record edited and saved successfully.") << what;
        const QString others = c.program == Program::Main ? "9-A" : "LKG-A";
        for (const QString& t : StudentTables(c.program)) {
            EXPECT_EQ(rowsOf(d, t, "A2").join(", ").toStdString(), c.after.toStdString())
                << what << " " << t.toStdString();
            // Bringing one student in step must not reach his neighbours, so another student of
            // the same class-section is checked in each table.
            EXPECT_EQ(rowsOf(d, t, "A1").join(", "), "Ramesh|" + others + "|A1|1") << what << " " << t.toStdString();
        }
        EXPECT_EQ(value(d, "StudentProfile", "House", "A2").toString(), "Tulip") << what;
        // The window is closed before the rows go, so each round starts with a fresh register over
        // fresh data.
        f.reset();
        removeEveryStudent(c.program);
    }
}

// Two windows of the register show the same student. Window B saves an edit
// while window A's edit panel still shows the student from before; A's save
// changes what A edited and keeps what B stored, in every table.
TEST_F(RegisterScreen, TwoWindowsEditingOneStudentEachKeepTheOthersChange)
{
    // The edits are merged value by value against the student as A found him. In the first case A
    // found Meena, 9-A, roll 2 and typed just a new roll 7, while B stored the name Meena Devi.
    // A's unchanged name must not undo B's, so the result is Meena Devi|9-A|A2|7.
    struct Case {
        QString bName, bCls, bRoll;   // B's edit, saved first
        QString aName, aCls, aRoll;   // A's edit, typed over the student as found before
        QString after;
    } cases[] = {
        {"Meena Devi", "9-A", "2", "Meena", "9-A", "7", "Meena Devi|9-A|A2|7"},
        {"Meena", "9-C", "2", "Meena Devi", "9-A", "2", "Meena Devi|9-C|A2|2"},
        {"Meena", "9-A", "5", "Meena", "9-C", "2", "Meena|9-C|A2|5"},
    };
    for (const Case& c : cases) {
        const std::string what = (c.bName + "/" + c.bCls + "/" + c.bRoll + " then " + c.aName + "/" + c.aCls + "/" +
                                  c.aRoll)
                                     .toStdString();
        threeStudents(Program::Main);
        auto a = open();
        auto b = open();
        findThrough(*a, {}, {}, "A2");
        findThrough(*b, {}, {}, "A2");
        // A's edit panel has to be open before B saves. Opened later, it would already start from
        // a newer student and there would be nothing to merge.
        a->Command13->click();
        messages->clear();
        editThrough(*b, c.bName, c.bCls, c.bRoll);
        EXPECT_EQ(messages->texts().join(" | ").toStdString(), "Current record edited and saved successfully.") << what;
        messages->clear();
        a->Text12->setText(c.aName);
        a->Combo4->setEditText(c.aCls);
        a->Text8->setText(c.aRoll);
        a->Command14->click();
        EXPECT_EQ(messages->texts().join(" | ").toStdString(), "Current record edited and saved successfully.") << what;
        for (const QString& t : StudentTables(Program::Main))
            EXPECT_EQ(rowsOf(mainDb(), t, "A2").join(", ").toStdString(), c.after.toStdString())
                << what << " " << t.toStdString();
        const QStringList part = c.after.split('|');
        // After the save A's found panel shows the merged student, including what B stored, and
        // not just the values typed in A.
        EXPECT_EQ(shown(*a), (Shown{part[0], part[1], part[2], part[3]})) << what;
        a.reset();
        b.reset();
        removeEveryStudent(Program::Main);
    }
}

// Both windows changed the name: the later save is refused with nothing
// written, and its window shows the student as stored, in the edit panel and
// in the found panel; the next save goes on from there.
TEST_F(RegisterScreen, AnEditRefusedForAnotherWindowsChangeShowsTheStudentAsStored)
{
    sixStudents();
    auto a = open();
    auto b = open();
    findThrough(*a, {}, "9-A");
    findThrough(*b, {}, "9-A");
    a->Command10->click();   // Meena, in both windows
    b->Command10->click();
    a->Command13->click();
    // B's save comes after A opened its edit panel, so A still works from the name Meena while the
    // database holds Meena Devi.
    editThrough(*b, "Meena Devi", "9-A", "2");
    messages->clear();
    a->Text12->setText("Meena Kumari");
    // Class-section and roll were not touched by B and would merge by themselves. The clash over
    // the name must hold them back too, which is why the stored rows still read 9-A and roll 2.
    a->Combo4->setEditText("9-C");
    a->Text8->setText("7");
    a->Command14->click();
    ASSERT_EQ(messages->texts().size(), 1) << messages->texts().join(" | ").toStdString();
    EXPECT_TRUE(messages->last().text.contains("changed in another window")) << messages->last().text.toStdString();
    for (const QString& t : StudentTables(Program::Main))
        EXPECT_EQ(rowsOf(mainDb(), t, "A2"), QStringList{"Meena Devi|9-A|A2|2"}) << t.toStdString();
    EXPECT_EQ(a->width(), ui::tw(Form12::kEditWidth));   // the panel stays open
    // After this refusal the panel gives up what was typed and shows the stored student, so the
    // user sees what the other window did before typing again.
    EXPECT_EQ(editPanel(*a), (QStringList{"Meena Devi", "9-A", "A2", "2"}));
    EXPECT_EQ(shown(*a), (Shown{"Meena Devi", "9-A", "A2", "2"}));

    messages->clear();
    // The stored student is now the starting point. Roll 7 is the one change against it, so the
    // save goes through and keeps Meena Devi.
    a->Text8->setText("7");
    a->Command14->click();
    EXPECT_EQ(messages->texts(), QStringList{"Current record edited and saved successfully."});
    for (const QString& t : StudentTables(Program::Main))
        EXPECT_EQ(rowsOf(mainDb(), t, "A2"), QStringList{"Meena Devi|9-A|A2|7"}) << t.toStdString();
}

// A table without a row of the student: the edit is told in one message
// naming the student and the table, and nothing is written anywhere.
TEST_F(RegisterScreen, AnEditOfAStudentMissingFromATableWritesNothing)
{
    // The cases cover an edit that changes the class-section and one that keeps it, since both
    // must notice the gap, and one case in the pre-primary program with its own tables.
    const struct {
        Program program;
        QString table, cls;
    } cases[] = {{Program::Main, "PrimaryEva4", "9-C"}, {Program::Main, "Grades", "9-A"},
                 {Program::PrePrimary, "PrimaryEva6", "UKG-B"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        db::Database& d = database(c.program);
        threeStudents(c.program);
        d.exec("DELETE FROM " + c.table + " WHERE AdmNo = 'A2'");
        // Taken after the row was deleted, so it holds the gap as well. Equality at the end means
        // that no table was written and that the missing row was not quietly added.
        const QStringList before = everyIdentity(c.program);
        auto f = c.program == Program::Main ? open() : open(velmora());
        findThrough(*f, {}, {}, "A2");
        messages->clear();
        editThrough(*f, "Meena Devi", c.cls, "7");
        EXPECT_EQ(messages->texts(), QStringList{"The student Meena (Adm. No. A2) has no row in " + c.table +
                                                 ". The student tables are not in step; please repair the database."});
        // The expectation above does not stop the test when it fails, so last() is guarded against
        // an empty list.
        if (!messages->messages().empty()) {
            EXPECT_EQ(messages->last().title, "Attention");
        }
        EXPECT_EQ(everyIdentity(c.program), before);
        // What was typed stays typed, in the open panel.
        EXPECT_EQ(f->width(), ui::tw(Form12::kEditWidth));
        // Unlike the refusal for another window's change, this one keeps the typed values. The
        // found panel still shows Meena, because nothing was saved.
        EXPECT_EQ(editPanel(*f), (QStringList{"Meena Devi", c.cls, "A2", "7"}));
        EXPECT_EQ(shown(*f).name, "Meena");
        f.reset();
        removeEveryStudent(c.program);
    }
}

TEST_F(RegisterScreen, EditRefusesARollNumberTakenInTheClassSectionTheStudentGoesTo)
{
    sixStudents();
    auto f = open();
    // RAJ has roll 1 in 9-B, and Ramesh has roll 1 in 9-A. Moving RAJ with his roll unchanged must
    // clash, so the check has to look at the class-section he goes to, not the one he leaves.
    findThrough(*f, {}, "9-B");   // RAJ, roll 1
    editThrough(*f, "RAJ", "9-A", "1");
    ASSERT_EQ(messages->messages().size(), 2u);
    EXPECT_EQ(messages->messages()[0].text, "Duplicate Roll Number.\nThis Roll Number [1] already assigned to "
                                            "following student.\n\nName: Ramesh\nClass: 9-A\nRoll No: 1\nAdm. No: A1");
    EXPECT_EQ(messages->messages()[0].title, "Attention");
    EXPECT_EQ(messages->last().text, "SORRY ! Entry error found. Record cannot be saved.");
    EXPECT_EQ(f->width(), ui::tw(17055));   // the edit panel stays open
    for (const QString& t : StudentTables(Program::Main))
        EXPECT_EQ(rowsOf(mainDb(), t, "B1"), QStringList{"RAJ|9-B|B1|1"}) << t.toStdString();

    // Writing his own roll number differently is no duplicate of himself.
    messages->clear();
    f->Combo4->setEditText("9-B");
    // Rolls are compared as numbers: "01" is 1, which is his own roll. It must be stored as 1, as
    // the row read back shows.
    f->Text8->setText("01");
    f->Command14->click();
    EXPECT_EQ(messages->texts(), QStringList{"Current record edited and saved successfully."});
    EXPECT_EQ(rowsOf(mainDb(), "Grades", "B1"), QStringList{"RAJ|9-B|B1|1"});
}

// The register was opened by the administrator and a class teacher logged in
// since (a login closes no screen): saves into a class-section he may not
// work on are refused before any check can name a student of it.
TEST_F(RegisterScreen, AccessIsCheckedBeforeTheDuplicateChecksNameAnyone)
{
    // Each case logs in the teacher at the point where it matters: before the add, or after the
    // Find and before the edit. The refusal therefore has to come from the save itself, not from
    // the boxes, which were left unlocked when the administrator opened the screen.
    struct Case {
        const char* what;
        std::function<void(Form12&)> act;
    } cases[] = {
        {"add into a foreign class-section with its roll and admission number taken",
         [this](Form12& f) {
             loginClassTeacher("9-A");
             addThrough(f, "Asha", "9-B", "B1", "1");
         }},
        {"edit a foreign student into the teacher's own class-section onto a taken roll",
         [this](Form12& f) {
             findThrough(f, {}, "9-B");   // RAJ
             loginClassTeacher("9-A");
             editThrough(f, "RAJ", "9-A", "1");
         }},
        {"edit the teacher's own student into a foreign class-section onto a taken roll",
         [this](Form12& f) {
             findThrough(f, {}, "9-A");   // Ramesh
             loginClassTeacher("9-A");
             editThrough(f, "Ramesh", "9-B", "2");
         }},
    };
    for (const Case& c : cases) {
        sixStudents();
        // The case before left the teacher logged in, and a register opened under him would be
        // locked to 9-A. Each round needs the administrator back first.
        loginAdmin();
        auto f = open();
        messages->clear();
        c.act(*f);
        // Exactly one message is expected. Were the duplicate checks to run first, their texts
        // would stand in this list too, and one of them gives the name and admission number of the
        // student holding the roll.
        EXPECT_EQ(messages->texts(), QStringList{"9-A is not applicable to this module."}) << c.what;
        for (const QString& t : StudentTables(Program::Main)) {
            EXPECT_EQ(rowsOf(mainDb(), t, "A1"), QStringList{"Ramesh|9-A|A1|1"}) << c.what << " " << t.toStdString();
            EXPECT_EQ(rowsOf(mainDb(), t, "B1"), QStringList{"RAJ|9-B|B1|1"}) << c.what << " " << t.toStdString();
        }
        EXPECT_EQ(value(mainDb(), "StudentProfile", "StudentName", "N1"), QVariant()) << c.what;
        f.reset();
        for (const QString& t : StudentTables(Program::Main)) mainDb().exec("DELETE FROM " + t);
    }
}

TEST_F(RegisterScreen, HideEditPanelAbandonsTheEdit)
{
    sixStudents();
    auto f = open();
    findThrough(*f, {}, "9-A");
    f->Command13->click();
    f->Text12->setText("Changed");
    // Command19 drops the typed name without asking and without a message, and the buttons
    // switched off for the edit come back.
    f->Command19->click();
    EXPECT_EQ(f->width(), ui::tw(11400));
    EXPECT_EQ(f->Text12->text(), "");
    EXPECT_TRUE(f->Command2->isEnabled());
    EXPECT_EQ(rowsOf(mainDb(), "StudentProfile", "A1"), QStringList{"Ramesh|9-A|A1|1"});
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(RegisterScreen, DeleteCurrentRemovesTheStudentFromEveryTable)
{
    sixStudents();
    auto f = open();
    findThrough(*f, {}, "9-A");
    // No must leave all six students in place and the current one unchanged, so that the next step
    // forward still goes from Ramesh to Meena.
    messages->answerNext(ui::Answer::No);
    f->Command15->click();
    EXPECT_EQ(rowCount(mainDb(), "StudentProfile"), 6);

    messages->clear();
    f->Command10->click();   // Meena
    // No answer is queued, so the test relies on the recorder agreeing to the question.
    f->Command15->click();
    EXPECT_EQ(messages->messages()[0].text, "Delete current record. Are you sure.....?");
    EXPECT_EQ(messages->messages()[0].title, "Attention");
    EXPECT_EQ(messages->last().text, "Current record deleted successfully.");
    EXPECT_EQ(messages->last().title, "Record Deleted");
    for (const QString& t : StudentTables(Program::Main)) {
        EXPECT_TRUE(rowsOf(mainDb(), t, "A2").isEmpty()) << t.toStdString();
        EXPECT_EQ(rowCount(mainDb(), t), 5) << t.toStdString();
    }
    // The successor becomes current after a deletion. When the last one is deleted, there is none
    // and the predecessor takes over: A2 goes and A3 shows, then A3 goes and A1 shows.
    EXPECT_EQ(shown(*f).adm, "A3");   // the one who followed
    f->Command15->click();            // the last: the one before
    EXPECT_EQ(shown(*f).adm, "A1");
    EXPECT_EQ(f->Label12->text(), "3");   // the count of the last Find
    f->Command15->click();            // the only one: nothing left to show
    EXPECT_EQ(shown(*f), (Shown{}));
    // The three students of 9-A are gone; the two of 9-B and the one of 8-C remain.
    EXPECT_EQ(rowCount(mainDb(), "OriginalMarks"), 3);
}

TEST_F(RegisterScreen, DeleteAllDeletesExactlyTheStudentsOfTheLastFind)
{
    sixStudents();
    auto f = open();
    findThrough(*f, {}, "9-A");
    // Find gave three students. This one leaves the set, so two remain for Delete All, and its
    // question must say 2 and not the 3 of the Find.
    f->Command15->click();   // Ramesh goes by Delete Current
    addThrough(*f, "Late", "9-A", "L1", "8");   // added after the Find
    messages->clear();
    messages->answerNext(ui::Answer::No);
    f->Command16->click();
    EXPECT_EQ(messages->last().text, "Delete all the 2 records. Are you sure....?");
    // Six students less Ramesh plus Late make six again.
    EXPECT_EQ(rowCount(mainDb(), "StudentProfile"), 6);

    messages->clear();
    f->Command16->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Delete all the 2 records. Are you sure....?",
                                              "Total 2 records deleted successfully."}));
    EXPECT_EQ(messages->last().title, "Record Deleted");
    EXPECT_EQ(f->Label12->text(), "0");
    // Late is in 9-A and would match the filter of the last Find, but he was added after it and
    // must stay. Delete All works on the students found, not on the filter run again.
    for (const QString& t : StudentTables(Program::Main))
        EXPECT_EQ(identities(mainDb(), t),
                  (QStringList{"Anu|8-C|C1|1", "Late|9-A|L1|8", "RAJ|9-B|B1|1", "Sunil|9-B|B2|2"}))
            << t.toStdString();

    messages->clear();
    // A second click finds an empty set. It must delete nothing, above all not fall back to the
    // whole table, and it reports 0.
    f->Command16->click();
    EXPECT_EQ(messages->texts(), (QStringList{"Delete all the 0 records. Are you sure....?",
                                              "Total 0 records deleted successfully."}));
    EXPECT_EQ(rowCount(mainDb(), "StudentProfile"), 4);
}

// When the tables cannot be read back after an action has written, the error
// box names the action in progress, not the opening's connection.
TEST_F(RegisterScreen, ReadingTheTablesBackAfterAnActionReportsUnderThatAction)
{
    sixStudents();
    auto f = open();
    // CoScholasticGrades disappears the moment the elements are read again,
    // that is after the action's own reads and writes; it comes back after.
    const QString table = "CoScholasticGrades";
    // Arranges for the table to vanish once. The handler needs its own connection to cut itself
    // off, and that exists only after connect has returned, hence the shared pointer filled
    // afterwards. Without the disconnect the next reading would try to rename a table that is
    // already gone.
    auto loseTableOnNextReading = [&] {
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = QObject::connect(f->element(1), &db::DataControl::rowsChanged, [once, table, this] {
            QObject::disconnect(*once);
            mainDb().exec("ALTER TABLE " + table + " RENAME TO " + table + "Gone");
        });
    };
    auto restore = [&] { mainDb().exec("ALTER TABLE " + table + "Gone RENAME TO " + table); };
    // The order of the cases matters, as each works on what the one before left: the Find picks
    // 9-A, the add makes Late current, the edit renames him to Later, Delete Current removes him,
    // and Delete All removes the three found.
    const struct {
        const char* heading;
        std::function<void()> action;
    } cases[] = {
        {"Manage Student Record : Find Students", [&] { findThrough(*f, {}, "9-A"); }},
        {"Manage Student Record : SAVE", [&] { addThrough(*f, "Late", "9-A", "L9", "9"); }},
        {"Manage Student Record : SAVE", [&] { editThrough(*f, "Later", "9-A", "9"); }},
        {"Manage Student Record : DELETE CURRENT", [&] { f->Command15->click(); }},
        {"Manage Student Record : DELETE ALL", [&] { f->Command16->click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        messages->clear();
        loseTableOnNextReading();
        c.action();
        // Must follow each action at once, since the next one needs the table under its own name
        // again for its reads and writes.
        restore();
        QStringList boxes;
        for (const QString& text : messages->texts())
            if (text.contains("\nError No: ")) boxes << text.section('\n', 0, 0);
        // The first line of an error box is its heading. Exactly one box is expected, so neither a
        // second error nor one under another heading may appear.
        EXPECT_EQ(boxes, QStringList{c.heading}) << messages->texts().join(" | ").toStdString();
    }
    // Every action wrote what it had to write before the reading failed.
    EXPECT_EQ(rowCount(mainDb(), "StudentProfile"), 3);
    // Six students plus Late, less Later, less the three of 9-A, leave three. The table that
    // vanished must agree, which shows that it was written before the reading failed.
    EXPECT_EQ(rowCount(mainDb(), table), 3);
}

TEST_F(RegisterScreen, ThePrePrimaryProgramWorksOnItsOwnSevenTables)
{
    Context c = prePrimaryProgram([]() -> db::Database& { return prePrimaryDb(); },
                                  []() -> db::Database& { return shell::mainDb(); });
    c.particulars = [] {
        printing::SchoolParticulars s;
        s.SchoolName = "Little Steps";
        return s;
    };
    loginClassTeacher("9-A");   // no login in that program: nothing is locked
    auto f = open(c);
    EXPECT_EQ(f->Adodc1.size(), 7u);
    // Combo3, the class-section box of the found panel, is checked with the other three, so all
    // four offer the list of the pre-primary program in the same order.
    for (ui::LockableCombo* combo : {f->Combo1, f->Combo2, f->Combo3, f->Combo4}) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        EXPECT_EQ(items, prePrimaryClassSections());
    }
    EXPECT_FALSE(f->Combo1->isLocked());
    addThrough(*f, "", "", "", "");
    EXPECT_TRUE(messages->texts().contains("You must enter and unique Admission Number of the student."));
    messages->clear();
    // Any class-section text is taken as typed.
    addThrough(*f, "Tara", "PLAY-A", "p1", "1");
    EXPECT_EQ(messages->texts(), QStringList{"One record added successfully."});
    for (const QString& t : StudentTables(Program::PrePrimary))
        EXPECT_EQ(rowsOf(prePrimaryDb(), t, "P1"), QStringList{"Tara|PLAY-A|P1|1"}) << t.toStdString();
    // The same table name exists in both databases. A count of 0 here proves that the add went to
    // the pre-primary database alone.
    EXPECT_EQ(rowCount(mainDb(), "StudentProfile"), 0);
    findThrough(*f, "tar");
    editThrough(*f, "Tara S", "UKG-B", "2");
    for (const QString& t : StudentTables(Program::PrePrimary))
        EXPECT_EQ(rowsOf(prePrimaryDb(), t, "P1"), QStringList{"Tara S|UKG-B|P1|2"}) << t.toStdString();
    f->Command15->click();
    for (const QString& t : StudentTables(Program::PrePrimary)) EXPECT_EQ(rowCount(prePrimaryDb(), t), 0);
}

} // namespace

namespace {

// The menu items open the three screens as child windows of the main window;
// the register's child window follows the edit panel's width.
class StudentMenus : public StudentsTest {};

TEST_F(StudentMenus, MenuItemsOpenTheScreensAndTheRegisterWidensForEditing)
{
    add(mainDb(), "9-A", 1, "A1", "Ravi");
    shell::MDIMain main(registerVodeveScreens);
    main.show();
    main.applyLoginState(shell::MDIMain::LoginState::Admin);
    // The login state must be applied before the menu items are triggered, as the test opens these
    // screens as the administrator.
    for (const char* item : {"mnustudententry", "mnustudentprofile", "mnupromoteclass"}) main.menuAction(item)->trigger();
    // The main window finds a screen by its name and returns a general type. The cast gives null
    // both for a screen that is not open and for one of another class, so the check after it
    // covers both.
    auto* reg = qobject_cast<Form12*>(main.screens().find("Form12"));
    ASSERT_NE(reg, nullptr);
    EXPECT_NE(qobject_cast<Form4*>(main.screens().find("Form4")), nullptr);
    EXPECT_NE(qobject_cast<Form23*>(main.screens().find("Form23")), nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(reg->parentWidget());
    ASSERT_NE(sub, nullptr);
    const int closed = sub->width();
    reg->Combo2->setEditText("9-A");
    reg->Command2->click();
    reg->Command13->click();
    // Compares how much the two widths grew, not the widths themselves, because the child window
    // also has a frame around the register. After Command19 it must return to exactly the width it
    // had before.
    EXPECT_EQ(sub->width() - closed, reg->width() - ui::tw(Form12::kClosedWidth));
    EXPECT_EQ(reg->width(), ui::tw(Form12::kEditWidth));
    reg->Command19->click();
    EXPECT_EQ(sub->width(), closed);
}

// After Edit the register widens to show its edit panel: every control of the
// panel shows on screen as it draws itself, the heading band too, each time.
TEST_F(StudentMenus, TheEditPanelIsDrawnWholeWhenTheRegisterWidens)
{
    add(mainDb(), "9-A", 1, "A1", "Ravi");
    shell::MDIMain main(registerVodeveScreens);
    // The main window is made wide enough for the widened register: 17055 twips are 1137 pixels at
    // 96 pixels to the inch.
    main.resize(1400, 900);
    main.show();
    // A window that is not yet exposed has painted nothing, so comparing the controls with the
    // screen would have no meaning before this.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    main.applyLoginState(shell::MDIMain::LoginState::Admin);
    main.menuAction("mnustudententry")->trigger();
    auto* reg = qobject_cast<Form12*>(main.screens().find("Form12"));
    ASSERT_NE(reg, nullptr);
    reg->Combo2->setEditText("9-A");
    reg->Command2->click();
    QTest::qWait(100);
    // The second round opens the panel again after it was hidden, since controls may be drawn well
    // the first time and be left stale the next. The waits let the pending layout and paint events
    // run before the screen is looked at.
    for (int round = 1; round <= 2; ++round) {
        reg->Command13->click();
        QTest::qWait(100);
        for (QWidget* x : std::initializer_list<QWidget*>{reg->Label1_7, reg->Label15, reg->Label18, reg->Text12,
                                                          reg->Text8, reg->Image2, reg->Command19, reg->Command14})
            EXPECT_TRUE(testing_support::shownAsDrawn(x)) << "round " << round;
        reg->Command19->click();
        QTest::qWait(100);
    }
}

} // namespace
