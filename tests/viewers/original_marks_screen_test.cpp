// The original-marks viewer as a teacher uses it: "Go", browsing, Find, and
// the consolidated sheets of one student and of the whole class-section.
#include "ui/text_fit.h"
#include "viewer_test_support.h"

#include "ui/navigator.h"
#include "ui/widgets.h"
#include "viewers/original_marks_screen.h"

using namespace viewers_testing;
using viewers::Form38;

namespace {

// Runs the original-marks viewer from the empty screen through loading, browsing and finding to
// the printed sheets, and checks what is shown, what is handed over and which messages appear. The
// fixture stores three students in 9-A and one in 9-B, with marks for two of them, and most tests
// start from openOn, which shows the screen and presses Go. Go decides the loaded class and the
// settings that later prints use, so tests that change settings or login depend on whether that
// happens before or after it. Text1(8 * column + row) addresses a box, with columns counted from
// 0.
class OriginalMarksViewer : public ViewerTest {
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        setFiveSubjects("9-A");
        // Rolls out of admission order; two students share roll 3.
        addStudent("9-A", 12, "A12", "Meera");
        // The resulting order is Kiran (3, A5), Ravi (3, A7), Meera (12, A12). Rolls must compare
        // as numbers, since as text "12" would come before "3".
        addStudent("9-A", 3, "A7", "Ravi");
        addStudent("9-A", 3, "A5", "Kiran");
        addStudent("9-B", 1, "B1", "Other");
        setRow("OriginalMarks", "A12", {{"FA1Sub1Total", 18.5}, {"SA1Sub2", 70}, {"FA1GTotal", 18.5}});
        setRow("OriginalMarks", "A5", {{"FA1Sub1Total", 11}});
        loginAdmin();
    }
    // Opens the viewer with the class typed in and Go pressed. The caller owns the screen, and
    // messages raised by Go stay in the recorder.
    std::unique_ptr<Form38> openOn(const QString& cls)
    {
        auto f = std::make_unique<Form38>(shell::vodeveContext());
        f->show();
        f->Combo1->setEditText(cls);
        f->Command9->click();
        return f;
    }
    static QString roll(const Form38& f) { return f.Label1.at(10)->text(); }
};

} // namespace

TEST_F(OriginalMarksViewer, OpensWithOnlyTheClassChoiceAndLoadsOnGo)
{
    Form38 f(shell::vodeveContext());
    f.show();
    EXPECT_EQ(f.windowTitle(), "View Original Marks");
    EXPECT_TRUE(f.Combo1->currentText().isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*>{f.Command4, f.Command8, f.Text1.at(1), f.Command2})
        EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(f.Image1->isVisible());
    // Taken before Go, because the picture shrinks once the marks grid appears.
    const QRect big = f.Image1->geometry();

    f.Combo1->setEditText("9-A");
    f.Command9->click();
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_TRUE(f.Command8->isVisible());
    EXPECT_LT(f.Image1->width(), big.width());
    // Roll order, then admission number.
    EXPECT_EQ(f.Label1.at(12)->text(), "Kiran");
    EXPECT_EQ(f.Label1.at(23)->text(), "A5");
    EXPECT_EQ(f.Label1.at(19)->text(), "9-A");
    EXPECT_EQ(f.Text1.at(1)->text(), "11");
    EXPECT_TRUE(f.Text1.at(1)->isReadOnly());
    // All seven subject rows, "--" shown as stored; heads with the maxima.
    EXPECT_EQ(f.Label1.at(1)->text(), "English");
    EXPECT_EQ(f.Label1.at(6)->text(), "--");
    EXPECT_EQ(f.Label1.at(13)->text(), "FA - 1\r[20]");
    EXPECT_EQ(f.Label1.at(15)->text(), "SA - 1\r[80]");
    f.navigator->MoveLast->click();
    EXPECT_EQ(f.Label1.at(12)->text(), "Meera");
    EXPECT_EQ(f.Text1.at(1)->text(), "18.5");
    // Box 18 is 8 * 2 + 2: the third column, SA 1, for the second subject.
    EXPECT_EQ(f.Text1.at(18)->text(), "70");
    // Next on the last student stays there instead of running past the end.
    f.navigator->MoveNext->click();
    EXPECT_EQ(f.Label1.at(12)->text(), "Meera");
}

// A long subject name shows whole, in the size of the other captions, and
// the caption column stays clear of the marks.
TEST_F(OriginalMarksViewer, SubjectCaptionsShowWholeNamesBesideTheMarks)
{
    auto f = openOn("9-A");
    EXPECT_EQ(f->Label1.at(5)->text(), "Social Science");
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 20}) {
        QLabel* caption = f->Label1.at(k);
        EXPECT_FALSE(ui::textIsCut(caption)) << caption->text().toStdString();
        // Fitting a long name by shrinking its font would pass the cut-off check above, so the
        // size is compared too.
        EXPECT_EQ(caption->font().pointSizeF(), f->Label1.at(1)->font().pointSizeF());
        EXPECT_LT(caption->geometry().right(), f->Text1.at(1)->x()) << caption->text().toStdString();
    }
}

TEST_F(OriginalMarksViewer, AClassWithoutStudentsOrWithoutSettingsLoadsNothing)
{
    auto f = openOn("9-A");
    // 9-A is already loaded here, so this also shows that a failed Go drops the earlier class and
    // hides the print button.
    f->Combo1->setEditText("9-C");
    f->Command9->click();
    EXPECT_EQ(messages->texts(), QStringList{"No student record found for the Class : 9-C"});
    EXPECT_FALSE(f->Command8->isVisible());
    EXPECT_TRUE(f->loadedClass().isEmpty());

    // Students whose class-section has no settings row: one error box.
    messages->clear();
    addStudent("9-Z", 1, "Z1", "Lost");
    f->Combo1->setEditText("9-Z");
    f->Command9->click();
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(messages->last().text.startsWith(
        "View Original Marks : Connecting database and textbox with fields...\nError No: 3021"));
    EXPECT_FALSE(f->Command8->isVisible());
    EXPECT_TRUE(f->loadedClass().isEmpty());

    // An empty class text matches no unnamed slot.
    messages->clear();
    // Leaves a ClassDetails row whose name is empty, which a plain comparison with the empty class
    // box would match.
    mainDb().exec("UPDATE ClassDetails SET ClassName = '' WHERE ClassName = '10-F'");
    f->Combo1->setEditText("");
    f->Command9->click();
    EXPECT_EQ(messages->texts(), QStringList{"No student record found for the Class : "});
    EXPECT_FALSE(f->Command8->isVisible());

    // Back to the first class-section: its first student again.
    messages->clear();
    f->Combo1->setEditText("9-A");
    f->Command9->click();
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(f->Label1.at(12)->text(), "Kiran");
}

TEST_F(OriginalMarksViewer, FindGoesToTheFirstStudentOfTheTypedRollNumber)
{
    auto f = openOn("9-A");
    struct Case {
        QString typed;
        QString name;   // empty: "Record not found." and the first student
    };
    // Trailing letters and a leading blank are tolerated, so "12A" finds 12 and " 3" finds 3. "1
    // 2" must not be joined into 12, and the overflowing, empty and unused numbers find nobody.
    const Case cases[] = {{"12", "Meera"}, {"12A", "Meera"}, {" 3", "Ravi"}, {"1 2", ""}, {"9e999", ""}, {"", ""},
                          {"4", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        messages->clear();
        // Each case starts on Meera, so a search that ends on Kiran must have moved the screen.
        f->navigator->MoveLast->click();
        typeInto(f->Text3, c.typed);
        f->Command2->click();
        if (c.name.isEmpty()) {
            EXPECT_EQ(messages->texts(), QStringList{"Record not found."});
            EXPECT_EQ(f->Label1.at(12)->text(), "Kiran");
        } else {
            EXPECT_TRUE(messages->texts().isEmpty());
            // Equal roll numbers: the first in admission-number order.
            EXPECT_EQ(f->Label1.at(12)->text(), c.name == "Ravi" ? "Kiran" : c.name);
        }
    }
}

TEST_F(OriginalMarksViewer, EnterRunsGoUntilTheRollBoxChangesThenFind)
{
    auto f = std::make_unique<Form38>(shell::vodeveContext());
    f->show();
    f->Combo1->setEditText("9-A");
    QTest::keyClick(f->Combo1, Qt::Key_Return);
    EXPECT_EQ(f->loadedClass(), "9-A");
    typeInto(f->Text3, "12");
    // Focus goes back to the class box before Enter, so it is the changed roll text, not the
    // focused field, that makes Enter run Find.
    f->Combo1->setFocus();
    QTest::keyClick(f->Combo1, Qt::Key_Return);
    EXPECT_EQ(f->Label1.at(12)->text(), "Meera");
}

TEST_F(OriginalMarksViewer, PrintsTheStudentShownAndLeavesTheScreenOnHim)
{
    auto f = openOn("9-A");
    f->navigator->MoveLast->click();
    // Compared again after the print, to show that printing writes nothing to the marks table.
    const QStringList before = tableSnapshot(mainDb(), "OriginalMarks");
    const office::Document doc = printedDocument([&] { f->Command4->click(); });
    ASSERT_EQ(doc.tables.size(), 2u);
    const office::Table& t = doc.tables[0];
    // The head row, five subjects and the total row; the two unused subject slots get no rows on
    // paper.
    EXPECT_EQ(t.rowCount(), 7);
    EXPECT_EQ(t.text(1, 2), "FA - 1\n[20]");
    // Missing raw marks print 0, as they count in the sums.
    QStringList english;
    for (int c = 1; c <= 7; ++c) english << t.text(2, c);
    EXPECT_EQ(english, QStringList({"English", "18.5", "0", "0", "0", "0", "0"}));
    // Second subject, SA 1: row 2 + 1, column 4, after the name, FA 1 and FA 2.
    EXPECT_EQ(t.text(3, 4), "70");
    EXPECT_EQ(t.text(7, 1), "Total:");
    EXPECT_EQ(t.text(7, 2), "18.5");
    bool named = false;
    for (const office::Paragraph& p : doc.paragraphs) named = named || p.text().startsWith("Name: Meera    Class: 9-A    Roll No: 12");
    EXPECT_TRUE(named);
    EXPECT_EQ(f->Label1.at(12)->text(), "Meera");
    EXPECT_EQ(tableSnapshot(mainDb(), "OriginalMarks"), before);
}

TEST_F(OriginalMarksViewer, PrintsTheWholeClassFromTheFirstStudentAndShowsTheFirstAfterwards)
{
    auto f = openOn("9-A");
    // The print must cover everyone from the first student on, not just those from the current
    // one.
    f->navigator->MoveLast->click();
    // The school's particulars as stored when the print starts.
    mainDb().exec("UPDATE SchoolInfo SET SchoolName = 'Renamed School'");
    const office::Document doc = printedDocument([&] { f->Command8->click(); });
    QStringList names;
    for (const office::Paragraph& p : doc.paragraphs)
        if (p.text().startsWith("Name: ")) names << p.runs.at(1).text;
    EXPECT_EQ(names, QStringList({"Kiran", "Ravi", "Meera"}));
    EXPECT_EQ(doc.pageBreakCount(), 1);
    EXPECT_EQ(doc.paragraphs.at(0).text(), "RENAMED SCHOOL");
    // Each student has two tables, so the third student, Meera, begins at index 4.
    EXPECT_EQ(doc.tables.at(4).text(2, 2), "18.5");
    EXPECT_EQ(f->Label1.at(12)->text(), "Kiran");
}

TEST_F(OriginalMarksViewer, PrintsRefuseABadSubjectCountAndAClassNoLongerAllowed)
{
    auto f = openOn("9-A");
    // Changed after Go, so the first print still works with five subjects; only the next Go picks
    // up 9, more than the seven subject rows there are.
    setClass("9-A", {{"TotalSubjects", 9}});
    // The count is that of the settings read by "Go".
    {
        docs::HandOverRecorder handed;
        f->Command4->click();
        EXPECT_EQ(handed.entries().size(), 1u);
    }
    f->Command9->click();
    messages->clear();
    {
        docs::HandOverRecorder handed;
        f->Command4->click();
        f->Command8->click();
        EXPECT_TRUE(handed.entries().empty());
    }
    EXPECT_EQ(messages->messages().size(), 2u);
    EXPECT_TRUE(messages->last().text.contains("9-A"));

    setClass("9-A", {{"TotalSubjects", 5}});
    // Reloads with a valid count while the administrator is still logged in. After the change of
    // login the screen still holds 9-A, so the refusal below can only come from the print checking
    // the class against the current user.
    f->Command9->click();
    loginClassTeacher("9-B");
    messages->clear();
    docs::HandOverRecorder handed;
    f->Command8->click();
    EXPECT_TRUE(handed.entries().empty());
    EXPECT_EQ(messages->messages().size(), 1u);
}
