/*
 * Drives the misc-subject marks screen of class 11 through its own boxes and buttons and checks
 * the result in the database, in the message boxes and in the document handed over. The fixture
 * seeds students and settings; a test then picks a class and stream with GO, types names and marks
 * into three slots, and saves, moves on or exports. Marks typed but not stored are the state most
 * tests turn on: leaving a student, a new GO and the export all have to store them, refuse them or
 * ask. GO must come before typing, as it loads the student that the boxes belong to.
 */
#include "handover_capture.h"
#include "screens.h"
#include "senior_marks/misc_marks_screen.h"
#include "senior_shell/senior_main_window.h"
#include "senior_support.h"
#include "ui/navigator.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using senior::frmMiscSubjectMarksEntry11;
using testing_support::listedAdmNos;
using testing_support::SeniorTest;
using testing_support::setTextAsEdited;

namespace {

// The one text that reports success. Tests compare the full list of messages with it where a save
// must say this and nothing else.
const QString kSaved = "Misc subject and marks saved successfully.";

// Adds short forms for this screen's table and boxes to the shared fixture. The tests use class 11
// rows only, with the student shown after GO for 11-A being A1.
class MiscMarksTest : public SeniorTest {
protected:
    void SetUp() override
    {
        SeniorTest::SetUp();
        addStudents();
        // The names leave gaps on purpose of the test data: slot 2 is an empty text, and Yoga
        // comes before Art. The lists on the screen must skip the gap and sort, giving Art, Yoga.
        // 50 is the maximum for one term, not for the total.
        kx().exec("UPDATE Settings11 SET MiscSub1 = 'Yoga', MiscSub2 = '', MiscSub4 = 'Art', MiscSubjectMaxMarks = 50");
    }
    // An empty class or stream leaves that choice open, so two empty texts list all students of
    // class 11.
    void go(frmMiscSubjectMarksEntry11& s, const QString& cls, const QString& stream)
    {
        s.Combo4->setEditText(cls);
        s.Combo5->setEditText(stream);
        s.Command3->click();
    }
    QStringList listed(frmMiscSubjectMarksEntry11& s) { return listedAdmNos(*s.AdoStudentProfile11); }
    QVariant stored(const QString& admNo, const QString& column)
    {
        // The base name has to be spelled out: the shorter function declared here hides the one
        // with three arguments, and a plain call would not compile.
        return SeniorTest::stored("StudentProfile11", admNo, column);
    }
    QString storedType(const QString& admNo, const QString& column)
    {
        // Tells how the database holds the value ("null", "integer", "real"), which a comparison
        // of texts or numbers would not show.
        return SeniorTest::storedType("StudentProfile11", admNo, column);
    }
    QStringList items(QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    // Term-1, Term-2 and total box of slot m (1-3).
    QLineEdit* box(frmMiscSubjectMarksEntry11& s, int m, int part) { return s.markBoxes[3 * (m - 1) + part]; }
    // Fills all three slots, not just those given: value() yields an empty text past the end of a
    // list, so {"Yoga"} also empties slots 2 and 3. Marks come in pairs, Term-1 and Term-2 of slot
    // 1 first; the sixth mark is Term-2 of slot 3. Totals are left to the screen.
    void type(frmMiscSubjectMarksEntry11& s, const QStringList& names, const QStringList& marks)
    {
        for (int m = 0; m < 3; ++m) {
            s.subjects[m]->setEditText(names.value(m));
            setTextAsEdited(box(s, m + 1, 0), marks.value(2 * m));
            setTextAsEdited(box(s, m + 1, 1), marks.value(2 * m + 1));
        }
    }
};

// Follows the screen from its bare opening state through several selections, one of them without
// students, and checks what is shown and hidden at each stage.
TEST_F(MiscMarksTest, GoListsTheChosenStudentsAndOffersTheSchoolsSubjectsOnce)
{
    frmMiscSubjectMarksEntry11 s;
    EXPECT_EQ(s.windowTitle(), "Form1");
    EXPECT_EQ(s.Label13->text(), "Misc Subject Marks Entry [Class 11]");
    EXPECT_EQ(items(s.Combo4), (QStringList{"11", "11-A", "11-B", "11-C", "11-D", "11-E", "11-F"}));
    EXPECT_EQ(items(s.Combo5), (QStringList{"Science", "Commerce", "Humanities"}));
    // Opened: the heading, the selection row and GO only.
    for (QWidget* x : {static_cast<QWidget*>(s.Label13), static_cast<QWidget*>(s.Combo4),
                       static_cast<QWidget*>(s.Command3)})
        EXPECT_TRUE(x->isVisibleTo(&s));
    // isVisibleTo tells whether a widget would show once the window does, so these checks work
    // without opening the window.
    for (QWidget* x : {static_cast<QWidget*>(s.Text9), static_cast<QWidget*>(s.subjects[0]),
                       static_cast<QWidget*>(s.Command1), static_cast<QWidget*>(s.Command2),
                       static_cast<QWidget*>(s.Command4), static_cast<QWidget*>(s.navigator),
                       static_cast<QWidget*>(s.Label10)})
        EXPECT_FALSE(x->isVisibleTo(&s));
    // Before the first GO the maximum reads 0 and the lists are empty; both are filled from the
    // settings by GO.
    EXPECT_EQ(s.Label10->text(), "0");
    EXPECT_EQ(s.subjects[0]->count(), 0);

    struct Case {
        const char *cls, *stream;
        // The order counts as well as the contents, and the first one must be the student shown.
        QStringList admNos;
    } cases[] = {
        {"", "", {"A1", "B1", "A2", "N1"}},
        {"11-A", "", {"A1", "A2"}},
        {"", "Commerce", {"A1"}},
        {"11-A", "Science", {"A2"}},
        {"11", "", {"N1"}},
    };
    // One window serves all selections, so a list that was added to instead of replaced would show
    // up here. Class "11" must find N1 alone: it is matched as a whole and not as the beginning of
    // "11-A".
    for (const Case& c : cases) {
        go(s, c.cls, c.stream);
        EXPECT_EQ(listed(s), c.admNos) << c.cls << "/" << c.stream;
        EXPECT_EQ(s.Text10->text(), c.admNos.first());
        EXPECT_TRUE(s.Command1->isVisibleTo(&s));
        EXPECT_TRUE(s.Command2->isVisibleTo(&s));
        EXPECT_TRUE(s.navigator->isVisibleTo(&s));
        EXPECT_FALSE(s.Command4->isVisibleTo(&s));
    }
    // Every GO empties the lists first: the two names offered, each once, in
    // alphabetical order.
    for (QComboBox* c : s.subjects) EXPECT_EQ(items(c), (QStringList{"Art", "Yoga"}));
    // The maximum from the settings. The last selection was class "11", so Nina is the student on
    // the screen.
    EXPECT_EQ(s.Label10->text(), "50");
    EXPECT_EQ(s.Text9->text(), "Nina");
    EXPECT_EQ(s.subjects[0]->currentText(), "");   // a student without misc subjects

    // A class without students hides the fields and buttons again but keeps the heading, and gives
    // no message.
    go(s, "11-F", "");
    EXPECT_FALSE(s.Command1->isVisibleTo(&s));
    EXPECT_FALSE(s.Command2->isVisibleTo(&s));
    EXPECT_FALSE(s.Text9->isVisibleTo(&s));
    EXPECT_FALSE(s.navigator->isVisibleTo(&s));
    EXPECT_TRUE(s.Label13->isVisibleTo(&s));
    // The next GO that finds someone must bring the hidden parts back.
    go(s, "11-B", "");
    EXPECT_TRUE(s.Command2->isVisibleTo(&s));
    EXPECT_EQ(s.Text9->text(), "Bala");
    EXPECT_TRUE(messages->messages().empty());
}

// Runs one Save per case on the same student. A refused case must leave the table as it was; an
// accepted one must store names, marks, totals and the count together.
TEST_F(MiscMarksTest, SaveHoldsEveryTermAgainstTheMaximumThenStoresTotalsAndCount)
{
    struct Case {
        const char* what;
        // Names by slot, marks in pairs by slot. Lists may be shorter than three names or six
        // marks; what is left out is typed as empty.
        QStringList names, marks;
        // A null value means no maximum is stored. Zeros still pass then, a mark of 1 is refused,
        // and the message has no number before its full stop.
        QVariant max;
        QString message;            // empty: saved
        QStringList totals;
        // The subjects counted are those with any text in the name, even "--" or a single space,
        // and the same name twice counts twice. It is not compared for refused cases.
        int count;
    } cases[] = {
        // Every slot gets its total, one without marks 0.
        {"pinned sum", {"Yoga", "", ""}, {"12.5", "20"}, 50, "", {"32.5", "0", "0"}, 1},
        {"equal to the maximum", {"Yoga", "Art", ""}, {"50", "50", "10", ""}, 50, "", {"100", "10", "0"}, 2},
        // The cards print the first TotalMiscSubjects slots: a gap would drop Art.
        {"a subject after an empty list", {"Yoga", "", "Art"}, {"50", "50", "", "", "10", ""}, 50,
         "Choose the misc subjects from the first list on: a subject cannot follow an empty list.", {}, 0},
        {"a subject after an empty first list", {"", "Art"}, {}, 50,
         "Choose the misc subjects from the first list on: a subject cannot follow an empty list.", {}, 0},
        {"above the maximum", {"Yoga"}, {"50.5", "1"}, 50,
         "Marks for misc subject for a term cannot be more than 50.", {}, 0},
        {"above it in a slot without a subject", {"Yoga"}, {"1", "1", "", "", "", "51"}, 50,
         "Marks for misc subject for a term cannot be more than 50.", {}, 0},
        {"the same subject twice, one without marks", {"Art", "Art", "Yoga"}, {"1", "2", "3", "4"}, 50, "",
         {"3", "7", "0"}, 3},
        {"any text counts", {"--", " ", ""}, {}, 50, "", {"0", "0", "0"}, 2},
        {"no maximum refuses a mark", {"Yoga"}, {"1"}, QVariant(),
         "Marks for misc subject for a term cannot be more than .", {}, 0},
        {"no maximum takes zeros", {"Yoga"}, {"0", "0"}, QVariant(), "", {"0", "0", "0"}, 1},
        {"a lone point", {"Yoga"}, {"."}, 50, "Only numeric entry is accepted.", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the screen is opened, so that GO shows and checks against this case's
        // maximum.
        kx().exec("UPDATE Settings11 SET MiscSubjectMaxMarks = ?", {c.max});
        // Without a WHERE this resets all students, which wipes the previous case and gives the
        // others the name "Old" for the check at the end of the round.
        kx().exec("UPDATE StudentProfile11 SET MiscSubName1 = 'Old', MiscSub1T1 = 7, MiscSub1Total = 7, "
                  "TotalMiscSubjects = 1");
        const QStringList before = testing_support::tableSnapshot(kx(), "StudentProfile11");
        frmMiscSubjectMarksEntry11 s;
        go(s, "11-A", "Commerce");
        messages->clear();
        type(s, c.names, c.marks);
        s.Command1->click();
        // One box in either case: a refusal must not be followed by the success text, nor the
        // other way round.
        ASSERT_EQ(messages->messages().size(), 1u);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(messages->last().text, c.message);
            EXPECT_EQ(messages->last().title, "Sorry");
            // Nothing at all was stored, not even the names or the marks of slots that would have
            // passed.
            EXPECT_EQ(testing_support::tableSnapshot(kx(), "StudentProfile11"), before);
            continue;
        }
        EXPECT_EQ(messages->last().text, kSaved);
        EXPECT_EQ(messages->last().title, "Congratulations");
        for (int m = 1; m <= 3; ++m) {
            // The total is compared on the screen and in the table. 12.5 + 20 gives 32.5 and 50 +
            // 50 gives 100, which is fine as the maximum holds for each term.
            EXPECT_EQ(box(s, m, 2)->text(), c.totals[m - 1]);
            EXPECT_EQ(stored("A1", QString("MiscSub%1Total").arg(m)).toString(), c.totals[m - 1]);
            EXPECT_EQ(stored("A1", QString("MiscSubName%1").arg(m)).toString(), c.names.value(m - 1));
            for (int t = 1; t <= 2; ++t) {
                const QString col = QString("MiscSub%1T%2").arg(m).arg(t);
                // Finds the mark of slot m and term t in the flat list: slot 3, term 2 is 2 x 2 +
                // 2 - 1 = 5, the sixth entry.
                const QString typed = c.marks.value(2 * (m - 1) + t - 1);
                // Marks are stored as numbers, an empty box as no value.
                EXPECT_EQ(storedType("A1", col), typed.isEmpty() ? "null" : (typed.contains('.') ? "real" : "integer"))
                    << col.toStdString();
            }
        }
        EXPECT_EQ(stored("A1", "TotalMiscSubjects").toInt(), c.count);
        EXPECT_EQ(stored("A2", "MiscSubName1").toString(), "Old");   // only the student shown
    }
}

// Moving to another student and a new GO must do what Save does, but silently when the marks pass.
TEST_F(MiscMarksTest, LeavingAStudentRunsSavesCheckTotalsAndCount)
{
    frmMiscSubjectMarksEntry11 s;
    // Moving about and repeating GO must not count as a change, or blank totals would be filled in
    // by mere browsing.
    go(s, "11-A", "");
    // Browsing alone stores nothing.
    const QStringList untouched = testing_support::tableSnapshot(kx(), "StudentProfile11");
    s.navigator->MoveNext->click();
    s.navigator->MoveFirst->click();
    go(s, "11-A", "");
    EXPECT_EQ(testing_support::tableSnapshot(kx(), "StudentProfile11"), untouched);

    type(s, {"Yoga"}, {"12.5", "20"});
    s.navigator->MoveNext->click();
    EXPECT_EQ(s.Text10->text(), "A2");
    // Save reports success with a box; storing on the way to another student does not.
    EXPECT_TRUE(messages->messages().empty());
    EXPECT_EQ(stored("A1", "MiscSub1T1").toDouble(), 12.5);
    EXPECT_EQ(stored("A1", "MiscSub1Total").toDouble(), 32.5);
    EXPECT_EQ(stored("A1", "TotalMiscSubjects").toInt(), 1);

    // Refused: the message, and the student stays, by the arrows and by GO
    // (which offers to drop the marks; No keeps them).
    type(s, {"Art"}, {"51"});
    const QString refused = "Marks for misc subject for a term cannot be more than 50.";
    // Each pair holds a way of leaving and the boxes it must show. An arrow gives the refusal
    // alone; GO adds the question, to which No is the answer.
    for (const auto& [leave, said] : std::initializer_list<std::pair<std::function<void()>, QStringList>>{
             {[&] { s.navigator->MoveFirst->click(); }, {refused}},
             {[&] { go(s, "11-B", ""); }, {refused, "Discard the changes and go on?"}}}) {
        messages->clear();
        messages->answerNext(ui::Answer::No);
        leave();
        EXPECT_EQ(messages->texts(), said);
        EXPECT_EQ(s.Text10->text(), "A2");
        // GO was clicked with 11-B chosen, yet the list of 11-A must still be loaded after the No.
        EXPECT_EQ(listed(s), (QStringList{"A1", "A2"}));
        EXPECT_TRUE(stored("A2", "MiscSub1T1").isNull());
    }
    messages->clear();
    // Only the Term-1 mark is put right; the name Art is still on the screen from before. The GO
    // that was refused now stores Asha's row and then loads 11-B.
    setTextAsEdited(box(s, 1, 0), "49");
    go(s, "11-B", "");
    EXPECT_EQ(listed(s), QStringList{"B1"});
    EXPECT_TRUE(messages->messages().empty());
    // 49 with an empty Term-2 mark gives a total of 49.
    EXPECT_EQ(stored("A2", "MiscSub1Total").toDouble(), 49);
    EXPECT_EQ(stored("A2", "MiscSubName1").toString(), "Art");
}

// Makes the database itself refuse the store, as opposed to the screen's own checks, and then lets
// the same window try again.
TEST_F(MiscMarksTest, AFailedStoreNeverSaysSuccess)
{
    frmMiscSubjectMarksEntry11 s;
    go(s, "11-A", "");
    const QStringList before = testing_support::tableSnapshot(kx(), "StudentProfile11");
    // While this trigger exists, an UPDATE of a row of the table is aborted with the text
    // "locked", which the message must pass on.
    kx().exec("CREATE TRIGGER refuse BEFORE UPDATE ON StudentProfile11 BEGIN SELECT RAISE(ABORT, 'locked'); END");
    messages->clear();
    type(s, {"Yoga"}, {"10", "5"});
    s.Command1->click();
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(messages->last().text.startsWith("Misc Subject Marks Entry [Class 11] : Save"))
        << messages->last().text.toStdString();
    EXPECT_TRUE(messages->last().text.contains("locked"));
    EXPECT_EQ(testing_support::tableSnapshot(kx(), "StudentProfile11"), before);
    // The marks typed are kept; the total shows what is stored, worked out
    // again by the next save.
    EXPECT_EQ(box(s, 1, 0)->text(), "10");
    EXPECT_EQ(box(s, 1, 1)->text(), "5");
    EXPECT_EQ(box(s, 1, 2)->text(), "");
    // With the trigger gone the same typed marks must go through without being entered again, and
    // 10 + 5 is stored as 15.
    kx().exec("DROP TRIGGER refuse");
    messages->clear();
    s.Command1->click();
    EXPECT_EQ(messages->texts(), QStringList{kSaved});
    EXPECT_EQ(stored("A1", "MiscSub1Total").toDouble(), 15);
}

// The caption is a bare form name ("Form1"): the messages are headed by the
// screen's heading instead. Another window stored the student's mark since
// "GO"; Save, and the export (which stores what is typed first), are refused
// under that heading.
TEST_F(MiscMarksTest, ChangedRowMessagesNameTheScreenByItsHeading)
{
    // The name of each action and the click behind it. Both must lead to the same message.
    const std::pair<const char*, std::function<void(frmMiscSubjectMarksEntry11&)>> actions[] = {
        {"Save", [](frmMiscSubjectMarksEntry11& s) { s.Command1->click(); }},
        {"Export to Word", [](frmMiscSubjectMarksEntry11& s) { s.Command2->click(); }},
    };
    for (const auto& [what, act] : actions) {
        SCOPED_TRACE(what);
        // Sets the mark back to empty before the window opens, undoing what the round before left
        // there.
        kx().exec("UPDATE StudentProfile11 SET MiscSub1T1 = NULL WHERE AdmNo = 'A1'");
        frmMiscSubjectMarksEntry11 s;
        go(s, "11-A", "");
        ASSERT_EQ(s.Text10->text(), "A1");
        // Stored after the window has read the row, and in the very column that is typed into
        // below. This order is what makes the two clash.
        kx().exec("UPDATE StudentProfile11 SET MiscSub1T1 = 9 WHERE AdmNo = 'A1'");
        docs::HandOverRecorder handed;
        type(s, {"Yoga"}, {"10", "5"});
        messages->clear();
        act(s);
        ASSERT_EQ(messages->texts().size(), 1) << messages->texts().join(" / ").toStdString();
        // The heading ends in "Save" for the export too, because it is the storing ahead of the
        // export that is refused.
        EXPECT_TRUE(messages->last().text.startsWith(
            "Misc Subject Marks Entry [Class 11] : Save\nThe row shown was changed in another window"))
            << messages->last().text.toStdString();
        // The export must stop at the refusal and hand over no document.
        EXPECT_TRUE(handed.entries().empty());
    }
}

// Two windows on one student: each Save writes only what its window changed,
// so two windows typing into different slots both store theirs, the totals
// and the count summing what is stored; a mark another window stored since is
// refused once, never written over.
TEST_F(MiscMarksTest, TwoWindowsStoreTheirOwnSlotsAndTheSameMarkIsRefusedOnce)
{
    kx().exec("UPDATE StudentProfile11 SET MiscSubName1 = 'Yoga', MiscSub1T1 = 1, MiscSub1T2 = 2, MiscSub1Total = 3, "
              "MiscSub2Total = 0, MiscSub3Total = 0, TotalMiscSubjects = 1 WHERE AdmNo = 'A1'");
    frmMiscSubjectMarksEntry11 a, b;
    // Both windows read the row before either stores. If b were loaded after a save of a, there
    // would be nothing out of date to test.
    go(a, "11-A", "");
    go(b, "11-A", "");
    ASSERT_EQ(a.Text10->text(), "A1");
    ASSERT_EQ(b.Text10->text(), "A1");

    // This window touches slot 2 alone and leaves slot 1 as it read it.
    b.subjects[1]->setEditText("Art");
    setTextAsEdited(box(b, 2, 0), "3");
    setTextAsEdited(box(b, 2, 1), "4");
    messages->clear();
    b.Command1->click();
    ASSERT_EQ(messages->texts(), QStringList{kSaved});

    // A, still showing slot 2 empty, changes slot 1's marks: stored beside B's slot.
    setTextAsEdited(box(a, 1, 0), "10");
    setTextAsEdited(box(a, 1, 1), "5");
    messages->clear();
    a.Command1->click();
    EXPECT_EQ(messages->texts(), QStringList{kSaved});
    // 10 + 5 = 15 from this window, beside 3 + 4 = 7 from the other.
    EXPECT_EQ(stored("A1", "MiscSub1Total").toDouble(), 15);
    EXPECT_EQ(stored("A1", "MiscSubName2").toString(), "Art");
    EXPECT_EQ(stored("A1", "MiscSub2Total").toDouble(), 7);
    // Yoga and Art make 2. Counting only what this window showed, where slot 2 was empty, would
    // have stored 1.
    EXPECT_EQ(stored("A1", "TotalMiscSubjects").toInt(), 2);

    // A shows the row as stored now, B's slot included.
    EXPECT_EQ(box(a, 2, 0)->text(), "3");
    EXPECT_EQ(box(a, 2, 2)->text(), "7");

    // B types a mark of slot 1, which A stored since B read it: refused once,
    // A's marks and total kept.
    setTextAsEdited(box(b, 1, 0), "8");
    messages->clear();
    b.Command1->click();
    // One box only: the refusal is not repeated and no success text follows it.
    EXPECT_EQ(messages->texts().size(), 1) << messages->texts().join(" / ").toStdString();
    EXPECT_TRUE(messages->last().text.contains("changed in another window")) << messages->last().text.toStdString();
    // The 8 was not stored, and the total of slot 1 still fits its stored marks, 10 + 5.
    EXPECT_EQ(stored("A1", "MiscSub1T1").toDouble(), 10);
    EXPECT_EQ(stored("A1", "MiscSub1Total").toDouble(), 15);
    EXPECT_EQ(stored("A1", "MiscSub2Total").toDouble(), 7);
}

// Checks what a term box lets through key by key. Marks set by the other tests' helper are not
// typed as keys, so they do not cover this.
TEST_F(MiscMarksTest, TermBoxesTakeDigitsAndOnePointWithABeep)
{
    frmMiscSubjectMarksEntry11 s;
    go(s, "11-A", "");
    // The window is shown because the test gives focus to the boxes and sends them real key
    // events.
    s.show();
    // Left the keys sent, right what must remain. In the second, the letter, the second point, the
    // signs and the blank are dropped one by one, leaving 12.5.
    const std::pair<const char*, const char*> cases[] = {{"12abc", "12"}, {"1a2.5.%&'( -", "12.5"}, {"x", ""}};
    for (int m = 1; m <= 3; ++m)
        for (int p = 0; p < 2; ++p)
            for (const auto& [keys, shown] : cases) {
                QLineEdit* b = box(s, m, p);
                b->setFocus();
                // Empties the box, as each case starts from nothing; a point left over would make
                // the next one a refused second point.
                b->clear();
                QTest::keyClicks(b, keys);
                EXPECT_EQ(b->text(), shown) << keys;
            }
    EXPECT_TRUE(messages->messages().empty());   // a refusal beeps, no box
    // Totals are worked out by the screen and the identity fields come from the student's row, so
    // neither can be typed into.
    for (int m = 1; m <= 3; ++m) EXPECT_TRUE(box(s, m, 2)->isReadOnly());
    for (QLineEdit* b : {s.Text9, s.Text10, s.Text8, s.Text2, s.Text5, s.Text6}) EXPECT_TRUE(b->isReadOnly());
}

// Sets the screen, the selection and the stored rows at odds with each other and checks which of
// them the printed list follows. The rows come from the list loaded by GO, with the marks as
// stored.
TEST_F(MiscMarksTest, WordListPrintsTheStoredRowsOfTheLoadedSelectionAndShowsTheFirstStudentAfterwards)
{
    mainDb().exec("UPDATE SchoolInfo SET SchoolName = 'Hill View School', SchoolAddress1 = 'Lake Road', "
                  "SchoolAddress2 = '', SchoolAddress3 = 'Pune', SessionY = '2016-17'");
    kx().exec("UPDATE StudentProfile11 SET MiscSubName1 = 'Yoga', MiscSub1T1 = 12.5, MiscSub1T2 = 20, "
              "MiscSub1Total = 32.5, TotalMiscSubjects = 1 WHERE AdmNo = 'A1'");
    // Zeros and missing marks stand side by side: a stored 0 must print as "0", a mark without a
    // value as an empty cell. Slot 2 is left empty before slot 3.
    kx().exec("UPDATE StudentProfile11 SET MiscSubName1 = 'Art', MiscSub1T1 = 0, MiscSub1T2 = 0, MiscSub1Total = 0, "
              "MiscSubName3 = 'Yoga', MiscSub3T1 = 40, TotalMiscSubjects = 2 WHERE AdmNo = 'A2'");
    frmMiscSubjectMarksEntry11 s;
    go(s, "11-A", "");
    s.navigator->MoveNext->click();
    setTextAsEdited(box(s, 1, 0), "44");   // typed, not saved
    s.Combo4->setEditText("11-B");         // not loaded
    // Changed after GO. The title is expected to show 2017-18, so the school's details are read
    // when the list is printed and not when it is loaded.
    mainDb().exec("UPDATE SchoolInfo SET SessionY = '2017-18'");
    const QStringList before = testing_support::tableSnapshot(kx(), "StudentProfile11");

    // Asha's stored subjects leave the second list empty before the third,
    // so the checks of leaving her refuse the typed mark: No keeps her on the
    // screen with it, and nothing is printed.
    messages->answerNext(ui::Answer::No);
    {
        // Ends with this click, before the capture of the printed document starts.
        docs::HandOverRecorder none;
        s.Command2->click();
        EXPECT_TRUE(none.entries().empty());
    }
    EXPECT_EQ(messages->last().text, "Discard the changes and go on?");
    EXPECT_EQ(s.Text10->text(), "A2");
    EXPECT_EQ(box(s, 1, 0)->text(), "44");
    // Clears the first question, as the same text is expected again after the second click.
    messages->clear();

    // Yes drops it and the list of the stored rows is printed.
    const office::Document doc = testing_support::printedDocument([&] { s.Command2->click(); });
    EXPECT_EQ(messages->last().text, "Discard the changes and go on?");
    EXPECT_TRUE(doc.landscape);
    EXPECT_NEAR(doc.pageWidth, 841.9, 0.1);
    EXPECT_NEAR(doc.pageHeight, 595.3, 0.1);
    for (double margin : {doc.marginTop, doc.marginBottom, doc.marginLeft, doc.marginRight}) EXPECT_EQ(margin, 50);
    const QString signature = "Sign. of Class Teacher" + QString(53, ' ') + "Sign. of Principal";
    // The table has one heading row and two students, and 3 + 3 x 4 = 15 columns: number,
    // admission number and name, then name, two terms and total for each slot.
    EXPECT_EQ(doc.outline(), (QStringList{"Hill View School", "Lake Road", "", "Pune", "",
                                          "MISC SUBJECT MARKS : CLASS 11 [2017-18]", "", "[table 3x15]", "", "", "",
                                          signature}));
    const auto& p = doc.paragraphs;
    EXPECT_TRUE(p[0].runs[0].bold);
    EXPECT_EQ(p[0].runs[0].size, 12);
    EXPECT_FALSE(p[1].runs[0].bold);
    EXPECT_EQ(p[1].runs[0].size, 10);
    EXPECT_TRUE(p[5].runs[0].bold);
    EXPECT_EQ(p[5].runs[0].size, 10);
    EXPECT_EQ(p[5].align, "center");
    EXPECT_FALSE(p.back().runs[0].bold);
    EXPECT_EQ(p.back().runs[0].size, 9);

    const office::Table& t = doc.tables.at(0);
    EXPECT_EQ(t.columnWidths, (std::vector<double>{40, 60, 140, 60, 30, 30, 30, 60, 30, 30, 30, 60, 30, 30, 30}));
    // 240 for the first three columns and 150 for each of the three slots make 690. The landscape
    // page has 841.9 - 2 x 50 = 741.9 between its margins, so the table fits.
    EXPECT_EQ(t.width(), 690);
    EXPECT_EQ(t.style, "TableGrid");
    EXPECT_EQ(t.align, "center");
    EXPECT_EQ(t.rows[0].heightRule, "atLeast");   // tall enough for the upward headings
    const QStringList rows[] = {
        {"SNo", "Adm No", "Student Name", "Sub-1 Name", "Term-1 Marks", "Term-2 Marks", "Total Marks", "Sub-2 Name",
         "Term-1 Marks", "Term-2 Marks", "Total Marks", "Sub-3 Name", "Term-1 Marks", "Term-2 Marks", "Total Marks"},
        {"1", "A1", "Arun", "Yoga", "12.5", "20", "32.5", "", "", "", "", "", "", "", ""},
        {"2", "A2", "Asha", "Art", "0", "0", "0", "", "", "", "", "Yoga", "40", "", ""},
    };
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 15; ++c) {
            SCOPED_TRACE(QString("cell %1,%2").arg(r).arg(c).toStdString());
            // Table cells count from 1, the expected rows from 0.
            EXPECT_EQ(t.text(r, c), rows[r - 1][c - 1]);
            // Only the heading row is turned, to read upwards; that is how fourteen headings fit
            // over narrow columns.
            EXPECT_EQ(t.cell(r, c).textDirection, r == 1 ? "btLr" : "");
            EXPECT_EQ(t.cell(r, c).paragraphs[0].align, c == 3 ? "left" : "center");
            EXPECT_FALSE(t.cell(r, c).allBold());
            EXPECT_TRUE(t.cell(r, c).fill.isEmpty());
        }
    EXPECT_EQ(t.cell(2, 5).paragraphs[0].runs[0].size, 9);

    // Nothing was stored, and the screen shows the first student with
    // nothing pending.
    EXPECT_EQ(testing_support::tableSnapshot(kx(), "StudentProfile11"), before);
    EXPECT_EQ(s.Text10->text(), "A1");
    EXPECT_EQ(box(s, 1, 0)->text(), "12.5");
    EXPECT_FALSE(s.AdoStudentProfile11->isDirty());

    // Two clicks, two documents; a hand-over that fails is reported.
    docs::HandOverRecorder handed;
    s.Command2->click();
    s.Command2->click();
    ASSERT_EQ(handed.entries().size(), 2u);
    // Each click writes a file of its own, so the second list does not overwrite the first.
    EXPECT_NE(handed.entries()[0].path, handed.entries()[1].path);
    // From here the recorder lets the opening of a document fail. The next click must then report
    // exactly one error.
    handed.setOpenSucceeds(false);
    s.Command2->click();
    EXPECT_EQ(handed.errors().size(), 1u);
}

// Opens the screen the way a user does, through the menu of the main window, and checks that
// choosing it again does not open a second copy.
TEST_F(MiscMarksTest, MenuItemOpensTheScreenOnce)
{
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    w.menuAction("mnumiscsubjectmarks11")->trigger();
    auto* s = qobject_cast<frmMiscSubjectMarksEntry11*>(w.mdiArea()->activeSubWindow()->widget());
    // The cast gives null if the active window holds another screen, so the test stops here before
    // using the pointer.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), "Form1");
    go(*s, "11-A", "");
    EXPECT_EQ(s->Text9->text(), "Arun");
    // The second choice must lead back to the open window. Arun still being shown proves that it
    // kept its loaded list and was not built anew.
    w.menuAction("mnumiscsubjectmarks11")->trigger();
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(s->Text9->text(), "Arun");
}

} // namespace
