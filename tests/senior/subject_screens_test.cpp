/*
 * Drives two settings screens through their own widgets: the class 11 subject list, and the
 * maximum marks of class 11 or 12. A test seeds subject rows first and then builds the screen,
 * because the first row is expected to show as soon as the screen exists. It types into the boxes,
 * clicks a button or arrow, and compares three things: the messages recorded, what the widgets
 * show and what the tables hold. Recorded messages pile up until cleared, so they are cleared
 * before a click whose messages are checked. An answer for a question is queued before the click
 * that raises it; with none queued, the tests rely on Yes.
 */
#include "screens.h"
#include "senior_shell/max_marks_screen.h"
#include "senior_shell/senior_main_window.h"
#include "senior_shell/subject_settings_screen.h"
#include "senior_support.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <functional>

using testing_support::SeniorTest;
using testing_support::setTextAsEdited;
using senior::frmMoreSettings;
using senior::frmSubjectSettings11;

namespace {

class SubjectListTest : public SeniorTest {
protected:
    // Fills a row already opened for entry; the total box is left alone because the screen works
    // it out. The flag goes in as free text, so a case can give a spelling such as "yes" that Save
    // refuses.
    void type(frmSubjectSettings11& s, const QString& id, const QString& name, const QString& th, const QString& pr,
              const QString& flag)
    {
        s.Text1->setText(id);
        s.Text2->setText(name);
        s.Text3->setText(th);
        s.Text4->setText(pr);
        s.Combo1->setEditText(flag);
    }
    // Returns the five stored values, or an empty list when no subject has that name, so a size of
    // 5 also serves as proof that the row exists.
    QVariantList row(const QString& name)
    {
        QSqlQuery q = kx().exec("SELECT SubID, TheoryMarks, PracticalMarks, TotalMarks, PRPassNeeded "
                                "FROM SubjectSettings11 WHERE SubjectName = ?",
                                {name});
        QVariantList out;
        if (q.next())
            for (int i = 0; i < 5; ++i) out << q.value(i);
        return out;
    }
};

TEST_F(SubjectListTest, AddedSubjectsAreStoredWithTheirTotal)
{
    frmSubjectSettings11 s;
    EXPECT_FALSE(s.Text1->isEnabled());
    // The total is never typed: 70 + 30 and 60.5 + 39.5 both store 100. For English the flag typed
    // is "Yes" but "No" is stored, since there is no practical part to pass.
    struct Case {
        const char *id, *name, *th, *pr, *flag;
        QVariantList stored;
    } cases[] = {
        {"001", "Physics", "70", "30", "Yes", {"001", 70, 30, 100, "Yes"}},
        {"002", "English", "100", "", "Yes", {"002", 100, 0, 100, "No"}},   // empty practical: 0, so "No"
        {"0 3", "Chemistry", "60.5", "39.5", "No", {"0 3", 60.5, 39.5, 100, "No"}},
    };
    for (const Case& c : cases) {
        // Adding comes first on each pass: a successful save disables the boxes again, and
        // deleting stays disabled while a new row is open.
        s.Command1->click();
        EXPECT_TRUE(s.Text1->isEnabled());
        EXPECT_FALSE(s.Command2->isEnabled());
        type(s, c.id, c.name, c.th, c.pr, c.flag);
        messages->clear();
        s.Command3->click();
        EXPECT_EQ(messages->texts(), QStringList{"Subject details were saved successfully."}) << c.name;
        EXPECT_EQ(row(c.name), c.stored) << c.name;
        EXPECT_FALSE(s.Text1->isEnabled());
        EXPECT_FALSE(s.Command3->isEnabled());
        EXPECT_TRUE(s.Command2->isEnabled());
    }
    // After a save the screen stays on the subject just stored, here Chemistry.
    EXPECT_EQ(s.Text4->text(), "39.5");
    EXPECT_EQ(s.DataGrid1->model()->rowCount(), 3);
    EXPECT_EQ(s.DataGrid1->model()->headerData(1, Qt::Horizontal).toString(), "Subject\nName");
}

TEST_F(SubjectListTest, FaultsShowEveryMessageAndStoreNothing)
{
    frmSubjectSettings11 s;
    s.Command1->click();
    // The checks do not stop at the first fault: four messages come, then the closing one. The
    // blank practical becomes "0" and the flag "No" during the same click, so no message about the
    // flag appears.
    s.Command3->click();   // an empty new row
    EXPECT_EQ(messages->texts(),
              (QStringList{"Length of Subject ID should be of 3 numerical digits.", "Please enter subject name.",
                           "Please enter marks for THEORY part of the subject.",
                           "Total of Theory and Practical or Project must be 100 marks.",
                           "Error in subject entry. Subject details could not be saved."}));
    EXPECT_EQ(s.Text4->text(), "0");
    EXPECT_EQ(s.Combo1->currentText(), "No");
    EXPECT_EQ(messages->last().title, "Sorry");

    // Each case is refused for the reason its message gives, and that message must come first. The
    // total is what the screen shows after the refusal: 70 + 20 gives "90" even though it is not
    // stored, while theory that is not a number leaves it empty.
    struct Case {
        const char *id, *th, *pr, *flag, *message, *total;
    } cases[] = {
        {"001", "70", "20", "No", "Total of Theory and Practical or Project must be 100 marks.", "90"},
        {"01", "70", "30", "No", "Length of Subject ID should be of 3 numerical digits.", "100"},
        {"0001", "70", "30", "No", "Length of Subject ID should be of 3 numerical digits.", "100"},
        {"001", "70", "30", "yes", "Is it necessary to pass in Practical or Project seperately. Select Yes or No.",
         "100"},
        // "7O" is 70 mistyped: not a number, refused rather than read as 7.
        {"001", "7O", "30", "No", "Please enter marks for THEORY part of the subject.", ""},
    };
    for (const Case& c : cases) {
        type(s, c.id, "Physics", c.th, c.pr, c.flag);
        // Cleared so that a total from the case before cannot pass for this one: the "7O" case
        // expects an empty box, and the case before it left "100".
        s.Text5->clear();
        messages->clear();
        s.Command3->click();
        // At least two, the fault and the closing message. Stopping here on failure also keeps
        // first() from being called on an empty list.
        ASSERT_GE(messages->texts().size(), 2u);
        EXPECT_EQ(messages->texts().first(), c.message) << c.id << " " << c.th;
        EXPECT_EQ(s.Text5->text(), c.total);
        // A refusal leaves the row open, which is why the next case can type over it without
        // another click on "Add Subject".
        EXPECT_TRUE(s.Text1->isEnabled());
    }
    EXPECT_EQ(count("SubjectSettings11"), 0);
}

TEST_F(SubjectListTest, EditDeleteAndRefusedStores)
{
    addSubject(11, "Biology", "Yes", {}, {}, "001");
    addSubject(11, "English", "No", {}, {}, "002");
    addSubject(11, "Physics", "Yes", {}, {}, "003");
    frmSubjectSettings11 s;
    EXPECT_EQ(s.Text2->text(), "Biology");
    // A name another subject has: the database refuses it, reported once, no success.
    s.Command5->click();
    EXPECT_FALSE(s.Command1->isEnabled());
    // Differs from the stored "English" only in case, so this also shows that subject names are
    // unique regardless of case.
    setTextAsEdited(s.Text2, "english");
    messages->clear();
    s.Command3->click();
    ASSERT_EQ(messages->texts().size(), 1u);
    EXPECT_TRUE(messages->texts()[0].startsWith("Subject Names : Save"));
    EXPECT_EQ(row("Biology").size(), 5);
    // Leaving the edited row runs Save's checks: refused, it stays.
    setTextAsEdited(s.Text2, "");
    messages->clear();
    s.navigator->MoveNext->click();
    EXPECT_EQ(s.AdoSubjectSettings11->position(), 0);
    EXPECT_EQ(messages->texts().last(), "Error in subject entry. Subject details could not be saved.");
    // The same move now succeeds: Biology is stored as Botany on the way out and the second row
    // shows.
    setTextAsEdited(s.Text2, "Botany");
    s.navigator->MoveNext->click();
    EXPECT_EQ(s.Text2->text(), "English");
    EXPECT_EQ(row("Botany").size(), 5);
    EXPECT_FALSE(s.Command2->isEnabled());   // still editing until a Save click stores
    s.Command3->click();
    EXPECT_TRUE(s.Command2->isEnabled());

    // Answering No must leave all three rows. The later deletions queue no answer and go ahead.
    messages->answerNext(ui::Answer::No);
    s.Command2->click();
    EXPECT_EQ(count("SubjectSettings11"), 3);
    s.navigator->MoveLast->click();
    messages->clear();
    s.Command2->click();   // the last row: the one before it shows
    EXPECT_EQ(messages->texts(),
              (QStringList{"Delete current subject. Are you sure.....?", "Current subject deleted successfully."}));
    EXPECT_EQ(s.Text2->text(), "English");
    EXPECT_EQ(count("SubjectSettings11"), 2);
    // Botany and English are left. Two clicks with no move between them remove both, so after the
    // first deletion the screen must already stand on the remaining row.
    s.navigator->MoveFirst->click();
    s.Command2->click();
    s.Command2->click();
    EXPECT_EQ(count("SubjectSettings11"), 0);
    messages->clear();
    s.Command2->click();   // nothing left to delete: the error box, no success
    ASSERT_EQ(messages->texts().size(), 2u);
    EXPECT_TRUE(messages->texts()[1].startsWith("Subject Names : Delete Subject"));
}

// A new subject typed after "Add Subject" and another row chosen (in the
// grid or by an arrow) or "Add Subject" pressed again: stored through Save's
// checks; refused, Save's messages and one question, where No keeps what was
// typed (no row of the grid marked) and Yes drops it and moves on.
struct SubjectMove {
    const char* name;
    // Run three times on the same screen: refused and answered No, refused and answered Yes, then
    // with an entry that can be stored.
    std::function<void(frmSubjectSettings11&)> press;
    // The subject shown after the move, from the new one stored and from the
    // new one dropped.
    const char *fromStored, *fromDropped;
};

// Lets Google Test print a failing parameter by its name; without it the struct would be shown as
// raw bytes. It has to stay in the namespace of SubjectMove to be found.
void PrintTo(const SubjectMove& m, std::ostream* os) { *os << m.name; }

// The new row comes after Biology and English. Stored, it is the last row, so "Last" shows
// Economics; dropped, "Last" shows English. "Next" has nothing beyond a dropped new row and shows
// an empty name, and "Add Subject" ends on a fresh empty row either way.
const SubjectMove kSubjectMoves[] = {
    {"GridRow",
     [](frmSubjectSettings11& s) {
         // visualRect gives viewport coordinates, so the click is sent to the viewport and not to
         // the grid itself. The window must be shown by then for the cell to have its place.
         const QRect cell = s.DataGrid1->visualRect(s.DataGrid1->model()->index(0, 1));
         QTest::mouseClick(s.DataGrid1->viewport(), Qt::LeftButton, {}, cell.center());
     },
     "Biology", "Biology"},
    {"First", [](frmSubjectSettings11& s) { s.navigator->MoveFirst->click(); }, "Biology", "Biology"},
    {"Previous", [](frmSubjectSettings11& s) { s.navigator->MovePrevious->click(); }, "English", "English"},
    {"Next", [](frmSubjectSettings11& s) { s.navigator->MoveNext->click(); }, "Economics", ""},
    {"Last", [](frmSubjectSettings11& s) { s.navigator->MoveLast->click(); }, "Economics", "English"},
    {"AddSubject", [](frmSubjectSettings11& s) { s.Command1->click(); }, "", ""},
};

class SubjectListLeaving : public SubjectListTest, public ::testing::WithParamInterface<SubjectMove> {};

TEST_P(SubjectListLeaving, ANewSubjectIsStoredThroughSavesChecksOrAsks)
{
    const SubjectMove& m = GetParam();
    addSubject(11, "Biology", "Yes", {}, {}, "001");
    addSubject(11, "English", "No", {}, {}, "002");
    frmSubjectSettings11 s;
    s.show();
    QApplication::setActiveWindow(&s);
    // The question takes the window away and gives the keyboard back (to
    // the grid after a click there): asked once all the same.
    testing_support::BoxesTakeTheWindow boxes;
    auto markedRows = [&] { return s.DataGrid1->selectionModel()->selectedRows().size(); };

    s.Command1->click();
    type(s, "003", "Economics", "70", "20", "No");   // 90 in all: refused
    const QStringList refused{"Total of Theory and Practical or Project must be 100 marks.",
                              "Error in subject entry. Subject details could not be saved.",
                              "Discard the changes and go on?"};
    messages->clear();
    // Covers one question only. If a move asked twice, the extra text would break the comparison
    // with the expected list.
    messages->answerNext(ui::Answer::No);
    m.press(s);
    ASSERT_EQ(messages->texts(), refused);
    // No is the default, so simply pressing Enter at the question keeps what was typed.
    EXPECT_EQ(messages->last().defaultAnswer, ui::Answer::No);
    EXPECT_EQ(s.Text2->text(), "Economics");
    EXPECT_TRUE(s.Text2->isEnabled());
    EXPECT_EQ(markedRows(), 0);
    messages->clear();
    m.press(s);   // Yes: dropped
    EXPECT_EQ(messages->texts(), refused);
    EXPECT_EQ(s.Text2->text(), m.fromDropped);
    EXPECT_EQ(count("SubjectSettings11"), 2);

    // Dropping the entry through "Add Subject" has already opened a fresh row; after the other
    // moves one must be opened before typing.
    if (QString(m.name) != "AddSubject") s.Command1->click();
    type(s, "003", "Economics", "70", "30", "No");
    messages->clear();
    m.press(s);
    // Storing on a move is silent: even the success message of a Save click is absent.
    EXPECT_EQ(messages->texts(), QStringList());
    EXPECT_EQ(row("Economics"), (QVariantList{"003", 70, 30, 100, "No"}));
    EXPECT_EQ(s.Text2->text(), m.fromStored);
}

// Makes one test per move. The name becomes part of the test's name, so it must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(Moves, SubjectListLeaving, ::testing::ValuesIn(kSubjectMoves),
                         [](const ::testing::TestParamInfo<SubjectMove>& p) { return std::string(p.param.name); });

class MaxMarksTest : public SeniorTest {
protected:
    // Fills all six theory and practical pairs. value() gives an empty string past the end of a
    // list, so a short list blanks the remaining boxes instead of failing.
    void typeMaxima(frmMoreSettings& s, const QStringList& th, const QStringList& pr)
    {
        for (int e = 0; e < 6; ++e) {
            setTextAsEdited(s.theory[e], th.value(e));
            setTextAsEdited(s.practical[e], pr.value(e));
        }
    }
    // Table and column names cannot be bound as SQL parameters, so they are put into the text; the
    // subject name is bound. A column without a value comes back as a null QVariant, which is how
    // a blank maximum is told from 0.
    QVariant stored(int level, const QString& subject, const QString& column)
    {
        return kx().scalar(QString("SELECT %1 FROM SubjectSettings%2 WHERE SubjectName = ?").arg(column).arg(level),
                           {subject});
    }
};

TEST_F(MaxMarksTest, SaveWorksOutTotalsAndYearlyMaxima)
{
    addSubject(11, "English", "No", {}, {});
    frmMoreSettings s(11);
    EXPECT_EQ(s.windowTitle(), "Max. Marks Settings - Class 11");
    EXPECT_FALSE(s.Command3->isVisible());
    // First pair: 20 + 5.5 = 25.5. In the second pair the practical is blank: the total counts it
    // as nothing and gives 10, while the column itself is stored as NULL, not 0.
    typeMaxima(s, {"20", "10", "80", "10", "10", "80"}, {"5.5", "", "0", "0", "0", "0"});
    s.Command1->click();
    EXPECT_EQ(messages->texts(), QStringList{"Max. Marks are saved successfully."});
    EXPECT_EQ(s.total[0]->text(), "25.5");
    EXPECT_EQ(s.total[1]->text(), "10");
    EXPECT_EQ(stored(11, "English", "FA1TTMM").toDouble(), 25.5);
    EXPECT_EQ(stored(11, "English", "FA2TTMM").toDouble(), 10);
    EXPECT_TRUE(stored(11, "English", "FA2PRMM").isNull());

    // Theory for the year is 10 + 10 + 80 + 10 + 10 + 80 = 200, practical is 0, and together they
    // make 200.
    typeMaxima(s, {"10", "10", "80", "10", "10", "80"}, {"0", "0", "0", "0", "0", "0"});
    s.Command1->click();
    EXPECT_EQ(s.Label37->text(), "200");
    EXPECT_EQ(s.Label36->text(), "0");
    EXPECT_EQ(s.Label35->text(), "200");
    EXPECT_EQ(stored(11, "English", "TheoryTotal").toDouble(), 200);
    EXPECT_EQ(stored(11, "English", "PracTotal").toDouble(), 0);
    EXPECT_EQ(stored(11, "English", "TotalTotal").toDouble(), 200);
}

TEST_F(MaxMarksTest, RefusedSavesStoreNothingAndHoldTheRow)
{
    addSubject(11, "English", "No", {10, 10, 80, 10, 10, 80}, {});
    addSubject(11, "Physics", "Yes", {10, 10, 50, 10, 10, 50}, {0, 0, 30, 0, 0, 30});
    frmMoreSettings s(11);
    // A blank and a text that only begins with a number are both refused. The good edit to the
    // first box must not be stored alone, so the table still holds 10 there.
    for (const char* bad : {"", "12abc"}) {
        setTextAsEdited(s.theory[5], bad);
        setTextAsEdited(s.theory[0], "20");
        messages->clear();
        s.Command1->click();
        EXPECT_EQ(messages->texts(), QStringList{"Error found in the entry. Max. Marks are NOT saved."}) << bad;
        EXPECT_EQ(s.total[0]->text(), "20");   // worked out already, yet not stored
        EXPECT_EQ(stored(11, "English", "FA1THMM").toDouble(), 10);
    }
    // Leaving the row with the refused edits is refused too; a good entry is
    // stored with its totals on the move.
    messages->clear();
    s.navigator->MoveNext->click();
    EXPECT_EQ(s.Text2->text(), "English");
    // Repairs the last box while the earlier 20 is still typed in the first, so the row stored is
    // 20 + 10 + 80 + 10 + 10 + 70 = 200.
    setTextAsEdited(s.theory[5], "70");
    s.navigator->MoveNext->click();
    EXPECT_EQ(s.Text2->text(), "Physics");
    EXPECT_EQ(stored(11, "English", "FA1TTMM").toDouble(), 20);
    EXPECT_EQ(stored(11, "English", "TotalTotal").toDouble(), 200);

    frmMoreSettings empty(12);   // no class-12 subjects: Save always refuses
    messages->clear();
    empty.Command1->click();
    EXPECT_EQ(messages->texts(), QStringList{"Error found in the entry. Max. Marks are NOT saved."});
}

TEST_F(MaxMarksTest, SyncCopiesClassElevenAsStoredAtTheClick)
{
    // Added out of name order on purpose: the copy is later expected as Biology, English, Physics.
    addSubject(11, "Physics", "Yes", {10, 10, 50, 10, 10, 50}, {0, 0, 30, 0, 0, 30}, "003");
    addSubject(11, "English", "No", {10, 10, 80, 10, 10, 80}, {}, "001");
    addSubject(11, "Biology", "Yes", {10, 10, 50, 10, 10, 50}, {0, 0, 30, 0, 0, 30}, "002");
    kx().exec("UPDATE SubjectSettings11 SET FA1THCont = 5 WHERE SubjectName = 'Physics'");
    // Art, Chemistry and Dance are not in class 11. They must be gone after the copy, which is why
    // the count falls from 5 to 3.
    for (const char* n : {"Art", "Biology", "Chemistry", "Dance", "English"}) addSubject(12, n, "No", {1}, {});
    frmMoreSettings s(12);
    // The form itself is never shown in this test, so the question is whether the button would
    // appear along with it.
    EXPECT_TRUE(s.Command3->isVisibleTo(&s));

    messages->answerNext(ui::Answer::No);
    s.Command3->click();
    EXPECT_EQ(count("SubjectSettings12"), 5);

    // Changed on class 11 after this screen opened: the copy carries it.
    kx().exec("UPDATE SubjectSettings11 SET SA1THMM = 60 WHERE SubjectName = 'English'");
    messages->clear();
    s.Command3->click();
    EXPECT_EQ(messages->texts().last(), "Sync class 12 subject settings with class 11 : SUCCESSFUL");
    EXPECT_EQ(count("SubjectSettings12"), 3);
    // Class 11 is read by name and class 12 in the order its rows were inserted, so the row-by-row
    // comparison also checks that the copy was made in name order.
    QSqlQuery a = kx().exec("SELECT * FROM SubjectSettings11 ORDER BY SubjectName");
    QSqlQuery b = kx().exec("SELECT * FROM SubjectSettings12 ORDER BY rowid");
    while (a.next()) {
        ASSERT_TRUE(b.next());
        // Columns are matched by name, so the two tables may hold them in a different order.
        for (int i = 0; i < a.record().count(); ++i)
            EXPECT_EQ(a.value(i), b.value(b.record().indexOf(a.record().fieldName(i)))) << a.record().fieldName(i).toStdString();
    }
    EXPECT_FALSE(b.next());
    EXPECT_EQ(s.Text2->text(), "Biology");   // the first copied subject
    EXPECT_EQ(stored(12, "English", "SA1THMM").toDouble(), 60);

    // Saving on class 12 changes class 12 only.
    setTextAsEdited(s.theory[0], "15");
    s.Command1->click();
    EXPECT_EQ(stored(12, "Biology", "FA1THMM").toDouble(), 15);
    EXPECT_EQ(stored(11, "Biology", "FA1THMM").toDouble(), 10);

    // A copy that fails part-way leaves class 12 as it was, with no success.
    kx().exec("ALTER TABLE SubjectSettings11 ADD COLUMN Extra NUMERIC");
    messages->clear();
    s.Command3->click();
    EXPECT_EQ(count("SubjectSettings12"), 3);
    EXPECT_EQ(stored(12, "Biology", "FA1THMM").toDouble(), 15);
    ASSERT_EQ(messages->texts().size(), 2u);
    EXPECT_TRUE(messages->texts()[1].startsWith("Max. Marks Settings : Sync with Class 11"));
}

// Maxima typed on class 12 and "Sync with Class 11" answered Yes: a copy
// replaces every class-12 subject, the one shown with what was typed for it;
// a copy that fails copies nothing, and what was typed stays to be stored.
TEST_F(MaxMarksTest, SyncKeepsTheMaximaTypedWhenNothingIsCopied)
{
    addSubject(11, "English", "No", {10, 10, 80, 10, 10, 80}, {}, "001");
    addSubject(12, "English", "No", {20, 20, 60, 20, 20, 60}, {}, "001");
    // The order matters, as both cases share one database. The first copy turns the stored 20 into
    // 10, and that 10 is what the failing case must still find. The added column stays, so no copy
    // could succeed after it.
    struct Case {
        const char* name;
        bool fails;
        const char* shown;   // FA-1 theory shown after the click
        double stored;       // and stored for class 12
    } cases[] = {{"copied", false, "10", 10}, {"copy fails", true, "15", 10}};
    for (const Case& c : cases) {
        if (c.fails) kx().exec("ALTER TABLE SubjectSettings11 ADD COLUMN Extra NUMERIC");
        frmMoreSettings s(12);
        setTextAsEdited(s.theory[0], "15");
        s.Command3->click();
        EXPECT_EQ(s.theory[0]->text(), c.shown) << c.name;
        // Unsaved edits must remain marked as such only after the failed copy; otherwise the Save
        // below would have nothing to store.
        EXPECT_EQ(s.AdoSubjectSettings->isDirty(), c.fails) << c.name;
        EXPECT_EQ(stored(12, "English", "FA1THMM").toDouble(), c.stored) << c.name;
        if (c.fails) {
            s.Command1->click();   // what was typed is still there to be saved
            EXPECT_EQ(stored(12, "English", "FA1THMM").toDouble(), 15);
        }
    }
}

TEST_F(MaxMarksTest, MenuOpensOneWindowPerScreen)
{
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    w.menuAction("mnumaxmarksandweightage11")->trigger();
    w.menuAction("mnumaxmarkssettings12")->trigger();
    // The third trigger asks for a screen that is already open: the count stays at two and the
    // class 11 window comes back to the front. Both windows are of the same class, so the object
    // name tells them apart.
    w.menuAction("mnumaxmarksandweightage11")->trigger();
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(w.mdiArea()->activeSubWindow()->widget()->objectName(), "frmMoreSettings11");
}

} // namespace
