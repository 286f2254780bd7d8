/*
 * Drives the original marks form from choosing class, exam and subject, through the grid it
 * builds, to the edits and Clear All that write to OriginalMarks. go() checks the choice and the
 * user's right to the class, then fixes the exam, subject, class and maxima that later edits work
 * with, whatever the lists say since. An edit passes through a number check, rounding, the maximum
 * and the row total before the grid and the table are compared. MarksEntryScreen tests start from
 * no students, while MarksGridEditing loads a formative grid of three students first. Settings
 * have to be stored before the load that is to see them.
 */
#include "marks_entry_test_support.h"

#include "ui/twips.h"
#include "ui/widgets.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlQuery>

using marks::Form10;

namespace {

class MarksEntryScreen : public marks_testing::MarksEntryTest {};

// ---- The table -------------------------------------------------------------------

TEST_F(MarksEntryScreen, OriginalMarksHoldsEveryColumnFamilyAndANewStudentsMarksStartAtZero)
{
    const QStringList cols = mainDb().columns("OriginalMarks");
    // 4 columns for the student, 4 x 7 x 6 = 168 formative ones (five activities and a total for
    // each subject slot), 2 x 7 = 14 summative ones, 6 exam sums, 7 subject totals and Overall.
    EXPECT_EQ(cols.size(), 200);
    EXPECT_EQ(cols.mid(0, 4), (QStringList{"StudentName", "ClassSec", "AdmNo", "Roll"}));
    QStringList marks, unused;
    for (int n = 1; n <= 4; ++n)
        for (int k = 1; k <= 7; ++k) {
            for (int a = 1; a <= 5; ++a) marks << cce::original::activity(n, k, a);
            marks << cce::original::formativeTotal(n, k);
        }
    for (int n = 1; n <= 2; ++n)
        for (int k = 1; k <= 7; ++k) marks << cce::original::summative(n, k);
    for (cce::Exam e : cce::kExams) marks << cce::original::examSum(e);
    for (int k = 1; k <= 7; ++k) unused << cce::original::subjectTotal(k);
    unused << "Overall";
    // Compares the order as well as the names, so a column added in the middle fails here.
    EXPECT_EQ(cols.mid(4), marks + unused);

    addStudent("Asha", "9-A", "A1", 1);
    // addStudent alone must have made this row; the test never inserts into OriginalMarks itself.
    QSqlQuery q = mainDb().exec("SELECT * FROM OriginalMarks WHERE AdmNo = 'A1'");
    ASSERT_TRUE(q.next());
    // A mark starts as a real 0 and an unused column as no value, and the two must not be mixed
    // up: later tests tell a zero from an emptied mark.
    for (const QString& c : marks) EXPECT_EQ(q.value(c), QVariant(0)) << c.toStdString();
    for (const QString& c : unused) EXPECT_TRUE(q.value(c).isNull()) << c.toStdString();
    EXPECT_EQ(q.value("Roll").toInt(), 1);
}

// ---- Opening the screen and its lists ------------------------------------------

TEST_F(MarksEntryScreen, OpensWithItsControlsAndEverythingBelowTheListsOff)
{
    loginAdmin();
    auto f = openScreen();
    EXPECT_EQ(f->windowTitle(), "Original Marks Entry Form");
    EXPECT_EQ(f->Label3->text(), "Select Class, Exam and Subject");
    EXPECT_EQ(f->Label4->text(),
              "Note: Marks are saving automatically. Click on \"Update Database\" when entry is done.");
    EXPECT_EQ(f->Command3->text(), "Update Database");
    EXPECT_EQ(f->Command3->toolTip(), "Convert the original marks into 100 and then make grades.");
    EXPECT_EQ(f->Command2->text(), "Clear All");
    EXPECT_EQ(f->Command1->text(), "Print Table");
    EXPECT_EQ(f->Command5->text(), "Print to Exel");
    // "Update Database" comes first in this list and "Print to Exel" last.
    EXPECT_EQ(buttons(*f), (QList<bool>{false, false, false, false}));
    EXPECT_TRUE(f->DataGrid1->isHidden());
    EXPECT_TRUE(f->Label1->isHidden());
    EXPECT_TRUE(f->Label2->isHidden());
    QStringList exams;
    for (int i = 0; i < f->Combo2->count(); ++i) exams << f->Combo2->itemText(i);
    EXPECT_EQ(exams, (QStringList{"FA1", "FA2", "FA3", "FA4", "SA1", "SA2"}));
    // The administrator gets an empty, editable list of the secondary class-sections.
    EXPECT_EQ(f->Combo1->currentText(), "");
    EXPECT_FALSE(f->Combo1->isLocked());
    // Five classes with six sections each.
    EXPECT_EQ(f->Combo1->count(), 30);   // "6-A" .. "10-F"
    EXPECT_EQ(f->Combo1->itemText(0), "6-A");
    // The subjects belong to a class-section, so there are none to list before one is chosen.
    EXPECT_EQ(f->Combo3->count(), 0);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(MarksEntryScreen, ClassTeacherFindsTheOwnClassLockedWithItsSubjectsListed)
{
    // Three kinds of unused-looking slot are told apart here: an empty name, no value and "--".
    setClass("9-A", {{"Subject3", ""}, {"Subject6", QVariant()}});
    loginClassTeacher("9-A");
    auto f = openScreen();
    EXPECT_EQ(f->Combo1->currentText(), "9-A");
    EXPECT_TRUE(f->Combo1->isLocked());
    QStringList subjects;
    for (int i = 0; i < f->Combo3->count(); ++i) subjects << f->Combo3->itemText(i);
    // An empty name is listed; "--" and no value are not.
    EXPECT_EQ(subjects, (QStringList{"Sub1 : English", "Sub2 : Hindi", "Sub3 : ", "Sub4 : Science",
                                     "Sub5 : Social Science"}));
    EXPECT_EQ(f->Combo3->currentText(), "");
}

TEST_F(MarksEntryScreen, TeacherOfAPrimaryClassIsToldTheScreenDoesNotServeIt)
{
    loginClassTeacher("3-A");
    auto f = openScreen();
    EXPECT_EQ(messages->texts(), QStringList{"3-A is not applicable to this module."});
    // The class list is locked on "--", so the teacher cannot choose another class, and no
    // subjects are offered.
    EXPECT_EQ(f->Combo1->currentText(), "--");
    EXPECT_TRUE(f->Combo1->isLocked());
    EXPECT_EQ(f->Combo3->count(), 0);
}

TEST_F(MarksEntryScreen, PickingASummativeExamFixesTheSubjectAndAFormativeOneFreesIt)
{
    loginAdmin();
    auto f = openScreen();
    pick(f->Combo1, "9-A");
    pick(f->Combo3, "Sub2 : Hindi");
    // A summative exam covers all subjects at once, so the choice made above is replaced and
    // locked.
    pick(f->Combo2, "SA1");
    EXPECT_EQ(f->Combo3->currentText(), "All Subjects");
    EXPECT_FALSE(f->Combo3->isEnabled());
    pick(f->Combo2, "FA3");
    // Going back to a formative exam does not bring the earlier "Sub2 : Hindi" back; the subject
    // has to be chosen again.
    EXPECT_EQ(f->Combo3->currentText(), "");
    EXPECT_TRUE(f->Combo3->isEnabled());
    EXPECT_EQ(f->Combo3->count(), 5);   // the entries stay
    // Picking another class-section rebuilds the entries and keeps the typed text.
    f->Combo3->setEditText("Sub1 : English");
    // Changed before 9-B is picked, because picking the class is what rebuilds the entries from
    // its settings.
    setClass("9-B", {{"Subject2", "Sanskrit"}});
    pick(f->Combo1, "9-B");
    EXPECT_EQ(f->Combo3->itemText(1), "Sub2 : Sanskrit");
    EXPECT_EQ(f->Combo3->currentText(), "Sub1 : English");
}

// ---- "Go" ----------------------------------------------------------------------

TEST_F(MarksEntryScreen, IncompleteChoiceGivesEachMissingSelectionAndLeavesTheGridAsItWas)
{
    addStudents("9-A", 3, "A");
    loginAdmin();
    auto f = openScreen();
    // All three selections are checked and reported in one go, not just the first one missing.
    f->go();
    ASSERT_EQ(messages->messages().size(), 3u);
    EXPECT_EQ(messages->texts(), (QStringList{"Select Class", "Select Exam", "Select Subject"}));
    for (const auto& m : messages->messages()) EXPECT_EQ(m.title, "Selection Error");
    EXPECT_TRUE(f->DataGrid1->isHidden());

    load(*f, "9-A", "FA1", "Sub1 : English");
    ASSERT_FALSE(f->DataGrid1->isHidden());
    // A full formative load turns all four buttons on, which gives the checks below something to
    // lose.
    EXPECT_EQ(buttons(*f), (QList<bool>{true, true, true, true}));
    messages->clear();
    f->Combo3->setEditText("");
    f->go();
    EXPECT_EQ(messages->texts(), QStringList{"Select Subject"});
    // Only "Update Database" goes off; the loaded grid stays as it was.
    EXPECT_EQ(buttons(*f), (QList<bool>{false, true, true, true}));
    EXPECT_FALSE(f->DataGrid1->isHidden());
    EXPECT_EQ(f->gridModel()->rowCount(), 3);
    // The heading still names the loaded grid and not the lists as they are now.
    EXPECT_EQ(f->Label3->text(), "Class: 9-A       Exam: FA1       Subject: Sub1 : English");
}

TEST_F(MarksEntryScreen, ActivityColumnsAreCaptionedAndHiddenByTheirMaxima)
{
    addStudents("9-A", 2, "A");
    // Maxima are rounded to whole numbers, halves to the even neighbour: 2.5 becomes 2, 3.5
    // becomes 4 and 0.4 becomes 0. An activity is hidden when its rounded maximum is 0, so 0.4
    // hides its column. A missing activity name leaves only the bracket, with a space before it.
    struct Case {
        QVariantList maxima;   // FA2 activities 1..5
        QVariant examMax;
        QStringList captions;  // columns 3..8
        QList<bool> hidden;    // columns 3..7
    } cases[] = {
        {{10, 10, 0, 20, 0}, 40, {"Oral [10]", "Project [10]", "Quiz [0]", "Test [20]", " [0]", "Total [40]"},
         {false, false, true, false, true}},
        {{2.5, 0.4, 3.5, 1, 10}, 20, {"Oral [2]", "Project [0]", "Quiz [4]", "Test [1]", " [10]", "Total [20]"},
         {false, true, false, false, false}},
        {{0, 0, 0, 0, 0}, 0, {"Oral [0]", "Project [0]", "Quiz [0]", "Test [0]", " [0]", "Total [0]"},
         {true, true, true, true, true}},
    };
    loginAdmin();
    auto f = openScreen();
    for (const Case& c : cases) {
        QVariantMap v{{"FA2Col1Name", "Oral"}, {"FA2Col2Name", "Project"}, {"FA2Col3Name", "Quiz"},
                      {"FA2Col4Name", "Test"}, {"FA2Col5Name", QVariant()}, {"FA2MM", c.examMax}};
        // The digit after the exam code is the activity: FA21MM is the maximum of activity 1 in
        // FA2.
        for (int a = 1; a <= 5; ++a) v.insert(QString("FA2%1MM").arg(a), c.maxima[a - 1]);
        setClass("9-A", v);
        // The maxima are read at loading, so the same form must be loaded again for each case.
        load(*f, "9-A", "FA2", "Sub3 : Mathematics");
        SCOPED_TRACE(c.captions.join('|').toStdString());
        const QStringList cap = captions(*f);
        ASSERT_EQ(cap.size(), 9);
        EXPECT_EQ(cap.mid(0, 3), (QStringList{"Roll", "Adm No.", "Student Name"}));
        EXPECT_EQ(cap.mid(3), c.captions);
        EXPECT_EQ(hidden(*f).mid(3, 5), c.hidden);
        // The total column stays visible even when every activity is hidden.
        EXPECT_FALSE(hidden(*f)[8]);
        // The field is built from the exam, the slot and the activity; the subject's name after
        // the colon plays no part in it.
        EXPECT_EQ(f->gridModel()->columns()[3].field, "FA2Sub3A1");
        EXPECT_EQ(f->gridModel()->columns()[8].field, "FA2Sub3Total");
        EXPECT_EQ(f->DataGrid1->columnWidth(8), ui::tw(1500));
        EXPECT_EQ(f->DataGrid1->columnWidth(2), ui::tw(2000));
        EXPECT_EQ(f->DataGrid1->columnWidth(0), ui::tw(550));
    }
    EXPECT_EQ(f->LoadedExam, "FA2");
    EXPECT_EQ(f->ExamMaxMarks, 0);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(MarksEntryScreen, SummativeGridHasOneColumnPerUsedSlotNamedByItsOwnSlot)
{
    addStudents("9-A", 2, "A");
    // Slot 3 is unused, so the grid skips it and column 5 holds slot 4: columns 3 and 4 are slots
    // 1 and 2. Counting columns to find the slot would put Science marks under slot 3.
    setClass("9-A", {{"Subject3", "--"}, {"Subject6", "Computer"}, {"SA2MM", 90}});
    loginAdmin();
    auto f = openScreen();
    load(*f, "9-A", "FA1", "Sub1 : English");   // hides activities 3 to 5
    load(*f, "9-A", "SA2");
    EXPECT_EQ(captions(*f), (QStringList{"Roll", "Adm No.", "Student Name", "English", "Hindi", "Science",
                                         "Social Science", "Computer"}));
    EXPECT_EQ(f->gridModel()->columns()[5].field, "SA2Sub4");
    // Columns hidden by the formative load do not stay hidden.
    EXPECT_EQ(hidden(*f), QList<bool>(8, false));
    EXPECT_FALSE(f->Label1->isHidden());
    EXPECT_FALSE(f->Label2->isHidden());
    EXPECT_EQ(f->Label1->text(), "90  [For All Subjects]");
    EXPECT_EQ(f->Label3->text(), "Class: 9-A       Exam: SA2       Subject: All Subjects");
    EXPECT_EQ(f->ExamMaxMarks, 90);
    // The activity maxima of the FA1 load before must not survive into a summative grid.
    EXPECT_EQ(f->ActivityMaxMarks, (std::array<int, 5>{0, 0, 0, 0, 0}));
    // "Print to Exel" only after a formative load.
    EXPECT_EQ(buttons(*f), (QList<bool>{true, true, true, false}));
    load(*f, "9-A", "FA1", "Sub1 : English");
    EXPECT_EQ(buttons(*f), (QList<bool>{true, true, true, true}));
    EXPECT_TRUE(f->Label1->isHidden());

    // The same when slot 1 is the unused one.
    setClass("9-A", {{"Subject1", "--"}, {"Subject3", "Mathematics"}});
    // With slot 1 unused the first mark column is slot 2, so even the start of the row cannot be
    // taken as slot 1.
    load(*f, "9-A", "SA1");
    // Computer is still there because setClass changes only the settings it is given.
    EXPECT_EQ(captions(*f).mid(3), (QStringList{"Hindi", "Mathematics", "Science", "Social Science", "Computer"}));
    EXPECT_EQ(f->gridModel()->columns()[3].field, "SA1Sub2");
}

TEST_F(MarksEntryScreen, ClassWithoutStudentsHidesTheGridAndDisablesTheButtons)
{
    addStudents("9-A", 2, "A");
    loginAdmin();
    auto f = openScreen();
    load(*f, "9-A", "FA1", "Sub1 : English");
    ASSERT_FALSE(f->DataGrid1->isHidden());
    // The grid of 9-A is on screen at this point; it has to go, since its rows no longer match the
    // chosen class.
    load(*f, "9-B", "FA1", "Sub1 : English");
    EXPECT_EQ(messages->texts(), QStringList{"No student record found as per above criteria."});
    EXPECT_EQ(messages->last().title, "Information'");
    EXPECT_TRUE(f->DataGrid1->isHidden());
    EXPECT_EQ(buttons(*f), (QList<bool>{false, false, false, false}));
    EXPECT_TRUE(f->Label1->isHidden());
    // The heading names the class that was asked for, even though it had no rows to show.
    EXPECT_EQ(f->Label3->text(), "Class: 9-B       Exam: FA1       Subject: Sub1 : English");

    messages->clear();
    load(*f, "9-B", "SA1");
    EXPECT_EQ(messages->texts(), QStringList{"No student record found as per above criteria."});
    EXPECT_FALSE(f->Label1->isHidden());   // shown after a summative load
    EXPECT_EQ(buttons(*f), (QList<bool>{false, false, false, false}));

    // Clear All on a hidden grid does nothing, not even ask.
    messages->clear();
    f->clearAll();
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(MarksEntryScreen, RowsComeInRollOrderThenAdmissionNumber)
{
    // The student records keep roll numbers unique within a class-section;
    // the marks table itself does not, so equal rolls are put there directly.
    const QVariantList rows[] = {{"Cara", "9-A", "B7", 2}, {"Abel", "9-A", "B9", 10}, {"Dina", "9-A", "B3", 2},
                                 {"Eshan", "9-B", "B1", 1}};
    for (const QVariantList& r : rows)
        mainDb().exec("INSERT INTO OriginalMarks (StudentName, ClassSec, AdmNo, Roll) VALUES (?,?,?,?)", r);
    loginAdmin();
    auto f = openScreen();
    load(*f, "9-A", "FA1", "Sub1 : English");
    ASSERT_EQ(f->gridModel()->rowCount(), 3);
    // The rows went in as Cara, Abel, Dina, so neither insertion nor name gives this order. Dina
    // and Cara share roll 2 and B3 comes before B7; roll 10 comes last because rolls are compared
    // as numbers, while as text "10" would come before "2".
    EXPECT_EQ(cell(*f, 0, "StudentName"), "Dina");
    EXPECT_EQ(cell(*f, 1, "StudentName"), "Cara");
    EXPECT_EQ(cell(*f, 2, "StudentName"), "Abel");
    EXPECT_EQ(cell(*f, 2, "Roll"), "10");
    EXPECT_EQ(cell(*f, 0, "FA1Sub1A1"), "0");   // a new row's marks start at 0
}

TEST_F(MarksEntryScreen, TextsThatAreNoExamOrSlotCodeLoadNothing)
{
    addStudents("9-A", 2, "A");
    loginAdmin();
    auto f = openScreen();
    load(*f, "9-A", "FA1", "Sub1 : English");
    const QString before = f->Label3->text();
    // The exam and slot codes become part of column names such as FA1Sub1A1, so go() accepts only
    // the exact codes. Case counts, and there are four formative exams and seven slots, so FA5 and
    // Sub9 are refused like any other text.
    struct Case {
        const char* exam;
        const char* subject;
        const char* message;
    } cases[] = {{"fa1", "Sub1 : English", "Select Exam"},
                 {"FA1; DROP TABLE OriginalMarks", "Sub1 : English", "Select Exam"},
                 {"FA5", "Sub1 : English", "Select Exam"},
                 {"FA1", "English", "Select Subject"},
                 {"FA1", "sub1 : English", "Select Subject"},
                 {"FA2", "Sub9 : Art", "Select Subject"},
                 {"FA2", "\"Sub1\" FROM x", "Select Subject"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exam + std::string(" / ") + c.subject);
        messages->clear();
        f->Combo2->setEditText(c.exam);
        f->Combo3->setEditText(c.subject);
        f->go();
        EXPECT_EQ(messages->texts(), QStringList{c.message});
        // A refused choice leaves the heading, the loaded exam and the columns of the last good
        // load in place.
        EXPECT_EQ(f->Label3->text(), before);
        EXPECT_EQ(f->LoadedExam, "FA1");
        EXPECT_EQ(f->gridModel()->columns()[3].field, "FA1Sub1A1");
    }
    EXPECT_TRUE(mainDb().hasTable("OriginalMarks"));
    EXPECT_EQ(mainDb().scalar("SELECT count(*) FROM OriginalMarks").toInt(), 2);
    // A summative exam needs a subject text, whatever it says.
    messages->clear();
    f->Combo2->setEditText("SA1");
    f->Combo3->setEditText("anything");
    f->go();
    EXPECT_TRUE(messages->texts().isEmpty());
    // The subject text is not parsed here, because a summative grid shows every used slot.
    EXPECT_EQ(f->LoadedExam, "SA1");
}

TEST_F(MarksEntryScreen, EnterOnTheListsPressesGo)
{
    addStudents("9-A", 1, "A");
    loginAdmin();
    auto f = openScreen();
    pick(f->Combo1, "9-A");
    pick(f->Combo2, "SA1");
    // Qt gives the keyboard focus to a widget only in the active window.
    QApplication::setActiveWindow(f.get());
    f->Combo2->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The keys of an editable list arrive at its line edit. sendEvent returns after the event is
    // handled, so the result can be checked at once.
    QApplication::sendEvent(f->Combo2->lineEdit(), &press);
    EXPECT_FALSE(f->DataGrid1->isHidden());
    EXPECT_EQ(f->LoadedExam, "SA1");
}

// ---- Editing cells ---------------------------------------------------------------

class MarksGridEditing : public marks_testing::MarksEntryTest {
protected:
    // Stores the settings and students before the load, because the form keeps the maxima it read
    // then. 9-B gets students too, so that the tests can see whether a write strays into another
    // class-section.
    void SetUp() override
    {
        MarksEntryTest::SetUp();
        // FA1 of 9-A: activities of 10, 20, 0 (hidden), 10 and 0 (hidden).
        setClass("9-A", {{"FA11MM", 10}, {"FA12MM", 20}, {"FA13MM", 0}, {"FA14MM", 10}, {"FA15MM", 0},
                         {"FA1Col3Name", "Quiz"}, {"FA1Col4Name", "Oral"}, {"FA1MM", 40}});
        addStudents("9-A", 3, "A");
        addStudents("9-B", 2, "B");
        loginAdmin();
        form = openScreen();
        load(*form, "9-A", "FA1", "Sub2 : Hindi");
        // A fatal failure in SetUp makes googletest skip the test body, so no test edits a grid
        // that was never loaded.
        ASSERT_FALSE(form->DataGrid1->isHidden());
    }
    std::unique_ptr<Form10> form;
};

TEST_F(MarksGridEditing, TypedMarksAreRoundedCheckedTotalledAndStored)
{
    // A hidden activity holds a value: it never counts in the total.
    setMark("A1", "FA1Sub2A3", 5);
    load(*form, "9-A", "FA1", "Sub2 : Hindi");
    // The steps build on each other in one row, so each total includes what the earlier ones left:
    // 7.46 + 12 + 7 = 26.46, without the hidden 5. A refused text changes nothing, an emptied cell
    // becomes 0, and a mark above the maximum leaves no value and counts 0 in the total, so 22
    // drops to 12.
    struct Step {
        const char* field;
        const char* typed;
        const char* shown;      // the cell afterwards
        QVariant stored;        // the column afterwards (no value when emptied)
        const char* total;      // the row's total afterwards
        const char* message;    // "" when none
    } steps[] = {
        {"FA1Sub2A1", "7.456", "7.46", 7.46, "7.46", ""},
        {"FA1Sub2A2", "12", "12", 12, "19.46", ""},
        {"FA1Sub2A4", "7", "7", 7, "26.46", ""},
        // Not a plain number: refused, the cell and the row keep what they held.
        {"FA1Sub2A2", "12abc", "12", 12, "26.46", "Only numeric entry is accepted."},
        {"FA1Sub2A4", "abc", "7", 7, "26.46", "Only numeric entry is accepted."},
        {"FA1Sub2A4", "7,5", "7", 7, "26.46", "Only numeric entry is accepted."},
        {"FA1Sub2A4", "-3", "7", 7, "26.46", "Only numeric entry is accepted."},
        {"FA1Sub2A4", "", "0", 0, "19.46", ""},
        {"FA1Sub2A1", "10", "10", 10, "22", ""},
        {"FA1Sub2A1", "10.004", "10", 10, "22", ""},
        {"FA1Sub2A1", "10.005", "10", 10, "22", ""},   // halves to even: 10.00
        {"FA1Sub2A1", "9.995", "10", 10, "22", ""},
        {"FA1Sub2A1", "10.0051", "", QVariant(), "12", "Error: Mark cannot be greater than the Maximum Marks [10]."},
        {"FA1Sub2A1", "8", "8", 8, "20", ""},
        {"FA1Sub2A2", "20.01", "", QVariant(), "8", "Error: Mark cannot be greater than the Maximum Marks [20]."},
        {"FA1Sub2A2", "20", "20", 20, "28", ""},
    };
    // The mark is rounded to two places first and compared with the maximum afterwards. With a
    // maximum of 10, 10.004 becomes 10 and is taken, while 10.0051 becomes 10.01 and is refused.
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.field) + " <- '" + s.typed + "'");
        messages->clear();
        // type() returns false only for the texts that are no number. A mark above the maximum
        // still counts as an edit, since it empties the cell and the stored mark.
        const bool number = std::string(s.message) != "Only numeric entry is accepted.";
        EXPECT_EQ(type(*form, 0, s.field, s.typed), number);
        EXPECT_EQ(cell(*form, 0, s.field), s.shown);
        EXPECT_EQ(cell(*form, 0, "FA1Sub2Total"), s.total);
        const QVariant v = stored("A1", s.field);
        EXPECT_EQ(v.isNull(), s.stored.isNull());
        if (!s.stored.isNull()) {
            EXPECT_DOUBLE_EQ(v.toDouble(), s.stored.toDouble());
        }
        // The stored total goes through the same text form as the cells, so the table and the grid
        // are held to one expected value.
        EXPECT_EQ(marks::cellText(stored("A1", "FA1Sub2Total")), s.total);
        if (*s.message) {
            ASSERT_EQ(messages->messages().size(), 1u);
            EXPECT_EQ(messages->last().text, s.message);
            EXPECT_EQ(messages->last().title, number ? "Error Marks Entry" : "Vodeve");
        } else {
            EXPECT_TRUE(messages->texts().isEmpty());
        }
    }
    EXPECT_EQ(stored("A1", "FA1Sub2A3").toDouble(), 5);   // the hidden activity keeps its value
    // Other students, subjects and exams are untouched.
    EXPECT_EQ(stored("A2", "FA1Sub2A1").toDouble(), 0);
    // Activity 1 was edited for one student, one subject and one exam; these are its neighbours in
    // each direction.
    EXPECT_EQ(stored("A1", "FA1Sub1A1").toDouble(), 0);
    EXPECT_EQ(stored("A1", "FA2Sub2A1").toDouble(), 0);
}

TEST_F(MarksGridEditing, ShowingMarksNeverChangesThem)
{
    // A stored mark above today's maximum and a total that no longer adds up
    // are shown as they are.
    setMark("A1", "FA1Sub2A1", 15.5);
    // The activities add up to 15.5, so a total worked out again on loading or moving would
    // replace the 99.
    setMark("A1", "FA1Sub2Total", 99);
    load(*form, "9-A", "FA1", "Sub2 : Hindi");
    // Moves the current cell to the third student and loads again; neither counts as an edit.
    form->DataGrid1->setCurrentIndex(form->gridModel()->index(2, 4));
    load(*form, "9-A", "FA1", "Sub2 : Hindi");
    EXPECT_EQ(cell(*form, 0, "FA1Sub2A1"), "15.5");
    EXPECT_EQ(cell(*form, 0, "FA1Sub2Total"), "99");
    EXPECT_EQ(stored("A1", "FA1Sub2A1").toDouble(), 15.5);
    EXPECT_EQ(stored("A1", "FA1Sub2Total").toDouble(), 99);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(MarksGridEditing, LockedColumnsTakeNoTyping)
{
    // The total is derived from the activities and the student's details belong to other records,
    // so typing is turned away before anything is written.
    EXPECT_FALSE(type(*form, 0, "FA1Sub2Total", "5"));
    EXPECT_FALSE(type(*form, 0, "StudentName", "X"));
    EXPECT_FALSE(type(*form, 0, "Roll", "9"));
    EXPECT_EQ(stored("A1", "FA1Sub2Total").toDouble(), 0);
    EXPECT_EQ(mainDb().scalar("SELECT StudentName FROM OriginalMarks WHERE AdmNo='A1'").toString(), "Student 1");
}

TEST_F(MarksGridEditing, SummativeMarksAreCheckedAgainstTheExamMaximumWithoutATotal)
{
    // A formative total in the same row, set to a value that a wrongly triggered recalculation
    // would change.
    setMark("A2", "FA1Sub1Total", 17);
    load(*form, "9-A", "SA1");
    ASSERT_EQ(form->ExamMaxMarks, 80);
    // Rounded to 80.00 before the check, so it just fits the maximum of 80.
    EXPECT_TRUE(type(*form, 1, "SA1Sub4", "79.999"));
    EXPECT_EQ(cell(*form, 1, "SA1Sub4"), "80");
    EXPECT_EQ(stored("A2", "SA1Sub4").toDouble(), 80);
    EXPECT_TRUE(messages->texts().isEmpty());
    // Returns true although the mark is refused: as in the formative grid, the edit went through
    // and left the cell empty.
    EXPECT_TRUE(type(*form, 1, "SA1Sub4", "81"));
    EXPECT_EQ(messages->texts(), QStringList{"Error: Mark cannot be greater than the Maximum Marks [80]."});
    EXPECT_EQ(messages->last().title, "Error Marks Entry");
    EXPECT_EQ(cell(*form, 1, "SA1Sub4"), "");
    EXPECT_TRUE(stored("A2", "SA1Sub4").isNull());
    EXPECT_EQ(stored("A2", "FA1Sub1Total").toDouble(), 17);
    // The exam sum in the row is not kept up by typing; it is still the 0 the row started with.
    EXPECT_EQ(stored("A2", "SA1GTotal").toDouble(), 0);
}

TEST_F(MarksGridEditing, EditsFollowTheLoadedExamSubjectAndClassNotTheListsAsChangedSince)
{
    // Lists changed after "Go" without pressing it again.
    pick(form->Combo2, "SA1");
    pick(form->Combo1, "9-B");
    ASSERT_EQ(form->Combo3->currentText(), "All Subjects");
    // The maximum of 10 named in the message is that of the loaded activity, though the list now
    // says SA1.
    EXPECT_TRUE(type(*form, 0, "FA1Sub2A1", "10.01"));
    EXPECT_EQ(messages->texts(), QStringList{"Error: Mark cannot be greater than the Maximum Marks [10]."});
    EXPECT_TRUE(type(*form, 0, "FA1Sub2A2", "15"));
    EXPECT_EQ(stored("A1", "FA1Sub2A2").toDouble(), 15);
    // The refused 10.01 left activity 1 without a value, so the total is the 15 alone.
    EXPECT_EQ(stored("A1", "FA1Sub2Total").toDouble(), 15);
    EXPECT_EQ(stored("A1", "SA1Sub2").toDouble(), 0);
    EXPECT_EQ(stored("B1", "FA1Sub2A2").toDouble(), 0);
    EXPECT_EQ(form->LoadedExam, "FA1");
    EXPECT_EQ(form->loadedClassSec(), "9-A");
    // The settings changed after "Go" do not change the loaded maxima either.
    setClass("9-A", {{"FA11MM", 5}});
    messages->clear();
    EXPECT_TRUE(type(*form, 1, "FA1Sub2A1", "9"));
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(stored("A2", "FA1Sub2A1").toDouble(), 9);
}

TEST_F(MarksGridEditing, GoAndEveryWriteCheckTheUserMayWorkOnTheClass)
{
    // The refusal names the class of the user who is logged in, 9-B, and not the loaded 9-A.
    const QString refusal = "9-B is not applicable to this module.";
    // Another login while the screen stays open.
    loginClassTeacher("9-B");
    EXPECT_FALSE(type(*form, 0, "FA1Sub2A1", "7"));
    EXPECT_EQ(messages->texts(), QStringList{refusal});
    EXPECT_EQ(stored("A1", "FA1Sub2A1").toDouble(), 0);
    EXPECT_EQ(cell(*form, 0, "FA1Sub2A1"), "0");

    // Stored past the form, so that a Clear All wrongly let through would show as a 0.
    setMark("A1", "FA1Sub2A1", 4);
    messages->clear();
    form->clearAll();
    EXPECT_EQ(messages->texts(), QStringList{refusal});   // refused before the question
    EXPECT_EQ(stored("A1", "FA1Sub2A1").toDouble(), 4);

    messages->clear();
    form->updateDatabase();
    EXPECT_EQ(messages->texts(), QStringList{refusal});

    messages->clear();
    // A refused "Go" turns off "Update Database" but keeps the loaded grid, which is why the
    // teacher of 9-A can go on below without loading again.
    form->go();
    EXPECT_EQ(messages->texts(), QStringList{refusal});
    EXPECT_FALSE(form->Command3->isEnabled());
    EXPECT_EQ(form->loadedClassSec(), "9-A");

    // Nobody logged in: nothing is written either.
    logout();
    messages->clear();
    EXPECT_FALSE(type(*form, 1, "FA1Sub2A1", "7"));
    // Without a login there is no class to name, so the text starts with a blank.
    EXPECT_EQ(messages->texts(), QStringList{" is not applicable to this module."});
    EXPECT_EQ(stored("A2", "FA1Sub2A1").toDouble(), 0);

    // The teacher of the loaded class-section may go on.
    loginClassTeacher("9-A");
    messages->clear();
    EXPECT_TRUE(type(*form, 1, "FA1Sub2A1", "7"));
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(stored("A2", "FA1Sub2A1").toDouble(), 7);
}

TEST_F(MarksGridEditing, FailedWriteIsReportedAndTheGridShowsWhatIsStored)
{
    // Gives the row a good stored mark to fall back on when the next write fails.
    EXPECT_TRUE(type(*form, 0, "FA1Sub2A1", "6"));
    // The stored row is locked by another writer for the moment.
    mainDb().exec("CREATE TRIGGER refuse BEFORE UPDATE ON OriginalMarks BEGIN SELECT RAISE(ABORT, 'locked'); END");
    messages->clear();
    // The typed 8 is on its way into the cell when the write fails; the grid must then show the
    // stored 6 and its total again, or it would display a mark that does not exist.
    EXPECT_FALSE(type(*form, 0, "FA1Sub2A1", "8"));
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(messages->last().text.startsWith("Original Marks Entry : Save Marks\nError No: "));
    EXPECT_TRUE(messages->last().text.contains("Error Description: "));
    EXPECT_EQ(cell(*form, 0, "FA1Sub2A1"), "6");
    EXPECT_EQ(cell(*form, 0, "FA1Sub2Total"), "6");
    EXPECT_EQ(stored("A1", "FA1Sub2A1").toDouble(), 6);
}

// ---- Clear All -----------------------------------------------------------------

TEST_F(MarksGridEditing, ClearAllAnsweredNoChangesNothing)
{
    type(*form, 0, "FA1Sub2A1", "6");
    // The answer is set before clearAll() asks. Without it the question counts as answered Yes, as
    // the tests below rely on.
    messages->answerNext(ui::Answer::No);
    form->clearAll();
    EXPECT_EQ(messages->texts(), QStringList{"Clear all cells. Are you sure....?"});
    EXPECT_EQ(messages->last().title, "Attention!");
    EXPECT_EQ(messages->last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(stored("A1", "FA1Sub2A1").toDouble(), 6);
    EXPECT_EQ(cell(*form, 0, "FA1Sub2A1"), "6");
}

TEST_F(MarksGridEditing, ClearAllZeroesEveryActivityHiddenOnesIncludedAndTheTotal)
{
    for (const char* adm : {"A1", "A2", "A3"}) {
        // Activities 3 and 5 are hidden in this grid, yet they get marks too, so the test can tell
        // clearing the row from clearing only what is visible. 1 + 2 + 3 + 4 + 5 gives the total
        // of 15.
        for (int a = 1; a <= 5; ++a) setMark(adm, QString("FA1Sub2A%1").arg(a), a);
        setMark(adm, "FA1Sub2Total", 15);
        setMark(adm, "FA1Sub3A1", 9);   // another subject
    }
    setMark("B1", "FA1Sub2A1", 9);   // another class-section
    load(*form, "9-A", "FA1", "Sub2 : Hindi");
    // Starts from the third row, so that position 0 afterwards shows the cursor was moved back to
    // the first record.
    form->DataGrid1->setCurrentIndex(form->gridModel()->index(2, 4));
    form->clearAll();
    EXPECT_EQ(messages->texts(), QStringList{"Clear all cells. Are you sure....?"});
    for (const char* adm : {"A1", "A2", "A3"}) {
        SCOPED_TRACE(adm);
        for (int a = 1; a <= 5; ++a) EXPECT_EQ(stored(adm, QString("FA1Sub2A%1").arg(a)).toDouble(), 0);
        EXPECT_EQ(stored(adm, "FA1Sub2Total").toDouble(), 0);
        EXPECT_EQ(stored(adm, "FA1Sub3A1").toDouble(), 9);
    }
    EXPECT_EQ(stored("B1", "FA1Sub2A1").toDouble(), 9);
    // The grid has to be filled again from the table, since it showed the old marks before the
    // clearing.
    EXPECT_EQ(cell(*form, 2, "FA1Sub2A2"), "0");
    EXPECT_EQ(cell(*form, 2, "FA1Sub2Total"), "0");
    EXPECT_EQ(form->AdoOriginalMarks->position(), 0);
    EXPECT_EQ(form->DataGrid1->currentIndex().row(), 0);
    // The layout stays as loaded.
    EXPECT_EQ(hidden(*form).mid(3, 5), (QList<bool>{false, false, true, false, true}));
}

TEST_F(MarksGridEditing, ClearAllOnASummativeGridZeroesEveryShownSubject)
{
    setClass("9-A", {{"Subject6", "Computer"}});
    // Every slot gets its own mark, 51 to 57, including slot 7, which has no column in the grid.
    for (int k = 1; k <= 7; ++k) setMark("A2", QString("SA2Sub%1").arg(k), 50 + k);
    load(*form, "9-A", "SA2");
    // Three columns for the student and one for each of the six used slots.
    ASSERT_EQ(form->gridModel()->columnCount(), 9);   // six subjects
    form->clearAll();
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(stored("A2", QString("SA2Sub%1").arg(k)).toDouble(), 0) << k;
    EXPECT_EQ(stored("A2", "SA2Sub7").toDouble(), 57);   // the unused slot keeps its value
}

TEST_F(MarksGridEditing, ClearAllThatFailsKeepsEveryMarkAndSaysSo)
{
    for (const char* adm : {"A1", "A2", "A3"}) setMark(adm, "FA1Sub2A1", 6);
    load(*form, "9-A", "FA1", "Sub2 : Hindi");
    // Only the third student's row refuses the update. The rows of A1 and A2 could be cleared
    // before it, so their marks survive only if the whole clearing is undone together.
    mainDb().exec("CREATE TRIGGER refuse BEFORE UPDATE ON OriginalMarks WHEN old.AdmNo = 'A3' "
                  "BEGIN SELECT RAISE(ABORT, 'locked'); END");
    form->clearAll();
    // The question and then the error.
    ASSERT_EQ(messages->messages().size(), 2u);
    EXPECT_TRUE(messages->last().text.startsWith("Original Marks Entry : Clear All\nError No: "));
    for (const char* adm : {"A1", "A2", "A3"}) EXPECT_EQ(stored(adm, "FA1Sub2A1").toDouble(), 6) << adm;
    // The cells show 6 again, in step with the table, and the columns stay hidden as loaded.
    EXPECT_EQ(cell(*form, 0, "FA1Sub2A1"), "6");
    EXPECT_EQ(hidden(*form).mid(3, 5), (QList<bool>{false, false, true, false, true}));
}

} // namespace
