#include "senior_marks/marks_entry_screen.h"
#include "senior_marks/marks_rules.h"
#include "senior_support.h"

#include <QSqlQuery>
#include <QTest>

using senior::frmOriginalMarksEntry;
using testing_support::go;
using testing_support::listedAdmNos;
using testing_support::SeniorTest;
using testing_support::setTextAsEdited;

namespace {

const QString kRefused = "Error found. Marks entered cannot be saved.";
const QString kSaved = "Marks entered saved successfully.";

class MarksEntryTest : public SeniorTest {
protected:
    void SetUp() override
    {
        SeniorTest::SetUp();
        addMainSubjects();
        addStudents();
    }
    QStringList listed(frmOriginalMarksEntry& s) { return listedAdmNos(*s.AdoOriginalMarks); }
    QVariant stored(const QString& admNo, const QString& column, int classLevel = 11)
    {
        return SeniorTest::stored(QString("OriginalMarks%1").arg(classLevel), admNo, column);
    }
    QString storedType(const QString& admNo, const QString& column)
    {
        return SeniorTest::storedType("OriginalMarks11", admNo, column);
    }
    // Theory and practical box of slot s (1-6).
    QLineEdit* th(frmOriginalMarksEntry& s, int slot) { return s.markBoxes[3 * (slot - 1)]; }
    QLineEdit* pr(frmOriginalMarksEntry& s, int slot) { return s.markBoxes[3 * (slot - 1) + 1]; }
    QLineEdit* tt(frmOriginalMarksEntry& s, int slot) { return s.markBoxes[3 * (slot - 1) + 2]; }
    QStringList maxima(frmOriginalMarksEntry& s)
    {
        QStringList out;
        for (QLabel* l : s.maxLabels) out << l->text();
        return out;
    }
};

TEST_F(MarksEntryTest, GoListsTheChosenStudentsAndKeepsTheLoadedExamOnARefusal)
{
    frmOriginalMarksEntry s(11);
    EXPECT_EQ(s.windowTitle(), "Main Subjects Marks Entry Form 11");
    EXPECT_EQ(s.Label46->text(), "--");
    EXPECT_FALSE(s.Command2->isVisibleTo(&s));
    EXPECT_TRUE(s.Label13->isVisibleTo(&s));
    struct Case {
        const char *cls, *stream;
        QStringList admNos;
    } cases[] = {
        {"", "", {"A1", "B1", "A2", "N1"}},
        {"11-A", "", {"A1", "A2"}},
        {"", "Commerce", {"A1"}},
        {"11-A", "Science", {"A2"}},
        {"11", "", {"N1"}},
    };
    for (const Case& c : cases) {
        go(s, c.cls, c.stream, "FA-1");
        EXPECT_EQ(listed(s), c.admNos) << c.cls << "/" << c.stream;
        EXPECT_TRUE(s.Command2->isVisibleTo(&s));
    }
    EXPECT_TRUE(messages->messages().empty());
    EXPECT_EQ(s.Text24->text(), "Nina");
    EXPECT_EQ(s.nameLabels[5]->text(), "***");

    kx().exec("UPDATE OriginalMarks11 SET FA2TH_Sub1 = 33, FA1TH_Sub1 = 11 WHERE AdmNo = 'N1'");
    go(s, "11", "", "FA-2");
    EXPECT_EQ(s.Label46->text(), "FA-2");
    EXPECT_EQ(th(s, 1)->text(), "33");
    // A refused exam leaves the loaded one on the label and the boxes bound to it.
    for (const char* exam : {"", "fa-1", "FA-7"}) {
        messages->clear();
        go(s, "11", "", exam);
        EXPECT_EQ(messages->texts(), QStringList{"Select Exam from the list and click on GO."});
        EXPECT_EQ(messages->last().title, "Attention");
        EXPECT_EQ(s.Label46->text(), "FA-2");
        EXPECT_EQ(s.ExamPrefix(), "FA2");
        EXPECT_EQ(th(s, 1)->text(), "33");
    }
    messages->clear();
    go(s, "11-F", "", "SA-2");
    EXPECT_FALSE(s.Command2->isVisibleTo(&s));
    EXPECT_FALSE(s.Label13->isVisibleTo(&s));
    EXPECT_FALSE(th(s, 1)->isVisibleTo(&s));
    EXPECT_TRUE(messages->messages().empty());
}

TEST_F(MarksEntryTest, MaximaFollowEachStudentsSubjectsAndStopAtAMissingOne)
{
    kx().exec("UPDATE OriginalMarks11 SET SubName_Sub2 = 'Maths' WHERE AdmNo = 'A2'");
    kx().exec("UPDATE OriginalMarks11 SET SubName_Sub3 = 'Geology', SubName_Sub6 = 'Maths' WHERE AdmNo = 'B1'");
    frmOriginalMarksEntry s(11);
    go(s, "", "", "SA-1");
    const QStringList full{"70", "30", "100", "70", "30", "100", "70", "30", "100",
                           "80", "20", "100", "70", "30", "100", "0",  "0",  "0"};
    EXPECT_EQ(maxima(s), full);   // A1: slot 6 "***"
    s.Command3->click();          // B1: slot 3 unknown
    QStringList missing = full;
    for (int i = 6; i < 18; ++i) missing[i] = "0";
    EXPECT_EQ(maxima(s), missing);
    s.Command3->click();   // A2: Maths in slot 2
    QStringList maths = full;
    maths[3] = "80";
    maths[4] = "20";
    EXPECT_EQ(maxima(s), maths);
    s.Command4->click();
    s.Command3->click();   // Next on the last stays
    EXPECT_EQ(s.Text23->text(), "N1");
    s.Command6->click();
    s.Command5->click();   // Previous on the first stays
    EXPECT_EQ(s.Text23->text(), "A1");
    s.Command3->click();
    EXPECT_EQ(maxima(s), missing);
    // Settings changed meanwhile are read at the next move.
    kx().exec("UPDATE SubjectSettings11 SET SA1THMM = 90 WHERE SubjectName = 'English'");
    s.Command6->click();
    EXPECT_EQ(maxima(s).first(), "90");
    EXPECT_TRUE(messages->messages().empty());
}

TEST_F(MarksEntryTest, SaveTotalsChecksAndStoresNumbers)
{
    frmOriginalMarksEntry s(11);
    go(s, "11-A", "Commerce", "FA-3");
    ASSERT_EQ(s.Text23->text(), "A1");

    // 40 + 20 under 70 / 30 / 100.
    setTextAsEdited(th(s, 1), "40");
    setTextAsEdited(pr(s, 1), "20");
    setTextAsEdited(th(s, 2), "45");
    s.Command2->click();
    EXPECT_EQ(messages->texts(), QStringList{kSaved});
    EXPECT_EQ(messages->last().title, "Congratulations");
    EXPECT_EQ(stored("A1", "FA3TT_Sub1").toDouble(), 60);
    EXPECT_EQ(stored("A1", "FA3TT_Sub2").toDouble(), 45);
    EXPECT_EQ(tt(s, 1)->text(), "60");
    EXPECT_EQ(storedType("A1", "FA3TH_Sub1"), "integer");   // a number, never text
    // A subject nobody typed marks for (a student without a sixth): its
    // marks stay empty, its total is 0.
    EXPECT_TRUE(stored("A1", "FA3TH_Sub6").isNull());
    EXPECT_EQ(stored("A1", "FA3TT_Sub6"), 0);
    EXPECT_TRUE(stored("A1", "FA1TT_Sub1").isNull());   // another exam untouched

    struct Case {
        QList<std::tuple<int, const char*, const char*>> typed;   // slot, theory, practical
        QStringList messages;
    } cases[] = {
        {{{2, "75", ""}}, {"Entered marks for Subject-2 theory cannot be more than maximum marks."}},
        {{{3, "75", "35"}},
         {"Entered marks for Subject-3 theory cannot be more than maximum marks.",
          "Entered marks for Subject-3 practical or project cannot be more than maximum marks.",
          "Entered marks for Subject-3 Total cannot be more than maximum marks."}},
        {{{4, "80", "20.5"}, {1, "70.5", "20"}},
         {"Entered marks for Subject-1 theory cannot be more than maximum marks.",
          "Entered marks for Subject-4 practical or project cannot be more than maximum marks.",
          "Entered marks for Subject-4 Total cannot be more than maximum marks."}},
        {{{6, "1", ""}},
         {"Entered marks for Subject-6 theory cannot be more than maximum marks.",
          "Entered marks for Subject-6 Total cannot be more than maximum marks."}},
    };
    for (const Case& c : cases) {
        // A fresh screen each time: the refused marks stay pending on the
        // screen before and hold it on its student.
        frmOriginalMarksEntry s(11);
        go(s, "11-A", "", "FA-3");
        messages->clear();
        for (const auto& [slot, t, p] : c.typed) {
            setTextAsEdited(th(s, slot), t);
            setTextAsEdited(pr(s, slot), p);
        }
        s.Command2->click();
        QStringList expected = c.messages;
        expected << kRefused;
        EXPECT_EQ(messages->texts().join('|').toStdString(), expected.join('|').toStdString());
        EXPECT_EQ(messages->messages().front().title, "Attention");
        EXPECT_EQ(messages->last().title, "Sorry");
        EXPECT_EQ(stored("A1", "FA3TH_Sub1").toDouble(), 40);   // nothing stored
        EXPECT_EQ(stored("A1", "FA3TT_Sub1").toDouble(), 60);
        // Moving away runs the same check and stays on the student.
        messages->clear();
        s.Command3->click();
        EXPECT_EQ(s.Text23->text(), "A1");
        EXPECT_EQ(messages->texts(), expected);
        // So does Go, which offers to drop the marks instead.
        messages->clear();
        messages->answerNext(ui::Answer::No);
        go(s, "11-B", "", "FA-3");
        EXPECT_EQ(s.Text23->text(), "A1");
        EXPECT_EQ(messages->texts(), expected + QStringList{"Discard the changes and go on?"});
    }
    // A mark equal to its maximum passes.
    messages->clear();
    setTextAsEdited(th(s, 4), "80");
    setTextAsEdited(pr(s, 4), "20");
    s.Command2->click();
    EXPECT_EQ(messages->texts(), QStringList{kSaved});
    EXPECT_EQ(stored("A1", "FA3TT_Sub4").toDouble(), 100);
}

TEST_F(MarksEntryTest, AnotherExamLoadedOnTheSameScreenWritesOnlyItsOwnColumns)
{
    frmOriginalMarksEntry s(11);
    go(s, "11-A", "Commerce", "FA-1");
    setTextAsEdited(th(s, 1), "40");
    s.Command2->click();
    ASSERT_EQ(stored("A1", "FA1TH_Sub1").toDouble(), 40);

    // The same boxes now show SA-1: what is typed there is an SA-1 mark only.
    go(s, "11-A", "Commerce", "SA-1");
    setTextAsEdited(th(s, 1), "65");
    messages->clear();
    s.Command2->click();
    EXPECT_EQ(messages->texts(), QStringList{kSaved});
    EXPECT_EQ(stored("A1", "SA1TH_Sub1").toDouble(), 65);
    EXPECT_EQ(stored("A1", "FA1TH_Sub1").toDouble(), 40);
    EXPECT_EQ(stored("A1", "FA1TT_Sub1").toDouble(), 40);
}

TEST_F(MarksEntryTest, LeavingAStudentStoresCheckedMarksWithTheirTotals)
{
    kx().exec("UPDATE OriginalMarks11 SET FA1TH_Sub1 = 30, FA1PR_Sub1 = 10, FA1TT_Sub1 = 40 WHERE AdmNo = 'A1'");
    frmOriginalMarksEntry s(11);
    go(s, "11-A", "", "FA-1");
    setTextAsEdited(th(s, 1), "45");
    s.Command3->click();
    EXPECT_EQ(s.Text23->text(), "A2");
    EXPECT_TRUE(messages->messages().empty());
    EXPECT_EQ(stored("A1", "FA1TH_Sub1").toDouble(), 45);
    EXPECT_EQ(stored("A1", "FA1TT_Sub1").toDouble(), 55);   // not the stale 40

    // Reset puts 0 in every box, stores nothing; leaving stores the zeros.
    s.Command6->click();
    s.Command7->click();
    for (QLineEdit* box : s.markBoxes) EXPECT_EQ(box->text(), "0");
    EXPECT_EQ(stored("A1", "FA1TH_Sub1").toDouble(), 45);
    s.Command4->click();
    EXPECT_EQ(s.Text23->text(), "A2");
    for (int slot = 1; slot <= 6; ++slot)
        for (const char* p : {"TH", "PR", "TT"}) {
            const QString col = QString("FA1%1_Sub%2").arg(p).arg(slot);
            EXPECT_NE(storedType("A1", col), "text") << col.toStdString();
            EXPECT_EQ(stored("A1", col).toDouble(), 0);
        }
    // Go with edits runs the check too: refused, the list stays unless the
    // marks are dropped.
    setTextAsEdited(th(s, 5), "71");
    messages->clear();
    messages->answerNext(ui::Answer::No);
    go(s, "11-B", "", "FA-1");
    EXPECT_EQ(s.Text23->text(), "A2");
    EXPECT_EQ(messages->texts(),
              (QStringList{"Entered marks for Subject-5 theory cannot be more than maximum marks.", kRefused,
                           "Discard the changes and go on?"}));
}

// Two windows on one student: B stores a mark of another subject; A types a
// mark and types it back as it was shown, then Next. A writes nothing, so A
// is told nothing and B's marks stand. The mark A typed back was stored with
// more digits than its box shows: what counts is the text shown, not the
// number stored.
TEST_F(MarksEntryTest, AMarkTypedBackAsItWasWritesNothingOverAnotherWindowsMark)
{
    addStudent(12, "Z2", "Zara", "12-A", 2);
    for (int level : {11, 12}) {
        const QString student = level == 11 ? "A1" : "Z1", next = level == 11 ? "A2" : "Z2";
        kx().exec(QString("UPDATE OriginalMarks%1 SET FA1TH_Sub1 = 100.0 / 3, FA1TT_Sub1 = 100.0 / 3 WHERE AdmNo = ?")
                      .arg(level),
                  {student});
        frmOriginalMarksEntry a(level), b(level);
        const QString cls = QString("%1-A").arg(level);
        go(a, cls, "", "FA-1");
        go(b, cls, "", "FA-1");
        setTextAsEdited(th(b, 2), "41");
        b.Command2->click();
        ASSERT_EQ(stored(student, "FA1TH_Sub2", level).toDouble(), 41) << level;
        const QVariant sub1 = stored(student, "FA1TH_Sub1", level);

        ASSERT_EQ(th(a, 1)->text(), "33.3333333333333");
        setTextAsEdited(th(a, 1), "35");
        setTextAsEdited(th(a, 1), "33.3333333333333");
        messages->clear();
        a.Command3->click();
        EXPECT_EQ(messages->texts(), QStringList()) << level << messages->texts().join(" | ").toStdString();
        EXPECT_EQ(a.Text23->text(), next) << level;
        EXPECT_EQ(stored(student, "FA1TH_Sub2", level).toDouble(), 41) << level;
        EXPECT_EQ(stored(student, "FA1TH_Sub1", level), sub1) << level;
    }
}

// Save writes only the marks that differ from what its window showed: two
// windows on one student store the marks of their own subjects, each total
// the sum of its stored marks; a mark the other window stored since is
// refused once and kept.
TEST_F(MarksEntryTest, TwoWindowsStoreTheMarksOfTheirOwnSubjects)
{
    // Marks stored once already: every total is there.
    QStringList zeros;
    for (const char* p : {"TH", "PR", "TT"})
        for (int s = 1; s <= 6; ++s) zeros << QString("FA1%1_Sub%2 = 0").arg(p).arg(s);
    kx().exec("UPDATE OriginalMarks11 SET " + zeros.join(", ") + " WHERE AdmNo = 'A1'");
    frmOriginalMarksEntry a(11), b(11);
    go(a, "11-A", "", "FA-1");
    go(b, "11-A", "", "FA-1");
    setTextAsEdited(th(b, 2), "41");
    b.Command2->click();
    ASSERT_EQ(stored("A1", "FA1TH_Sub2", 11).toDouble(), 41);

    setTextAsEdited(th(a, 1), "20");
    messages->clear();
    a.Command2->click();
    for (const QString& m : messages->texts()) EXPECT_FALSE(m.contains("changed in another window")) << m.toStdString();
    EXPECT_EQ(stored("A1", "FA1TH_Sub1", 11).toDouble(), 20);
    EXPECT_EQ(stored("A1", "FA1TH_Sub2", 11).toDouble(), 41);
    EXPECT_EQ(stored("A1", "FA1TT_Sub1", 11).toDouble(),
              20 + stored("A1", "FA1PR_Sub1", 11).toDouble());
    EXPECT_EQ(stored("A1", "FA1TT_Sub2", 11).toDouble(),
              41 + stored("A1", "FA1PR_Sub2", 11).toDouble());

    // A shows the row as stored now, B's mark included.
    EXPECT_EQ(th(a, 2)->text(), "41");
    EXPECT_EQ(tt(a, 2)->text(), tt(b, 2)->text());

    // B, still showing A's first mark as it was, changes it: refused once.
    setTextAsEdited(th(b, 1), "30");
    messages->clear();
    b.Command2->click();
    ASSERT_EQ(messages->texts().size(), 1) << messages->texts().join(" | ").toStdString();
    EXPECT_TRUE(messages->last().text.contains("changed in another window")) << messages->last().text.toStdString();
    EXPECT_EQ(stored("A1", "FA1TH_Sub1", 11).toDouble(), 20);
    EXPECT_EQ(th(b, 1)->text(), "20");
}

TEST_F(MarksEntryTest, MarkBoxesTakeDigitsAndOnePointWithABeep)
{
    frmOriginalMarksEntry s(11);
    go(s, "11-A", "", "FA-1");
    s.show();
    QLineEdit* box = th(s, 1);
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, "1a2.5.%&'( -");
    EXPECT_EQ(box->text(), "12.5");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "12.");
    EXPECT_TRUE(messages->messages().empty());   // a refusal beeps, no box
    EXPECT_TRUE(tt(s, 1)->isReadOnly());
    EXPECT_TRUE(s.Text24->isReadOnly());
}

TEST(MarkRules, CheckPracticalAndTypedText)
{
    const std::pair<const char*, const char*> practical[] = {
        {"", "--"}, {"0", "--"}, {"0.0", "0.0"}, {" 0", " 0"}, {"00", "00"}, {"20", "20"}};
    for (const auto& [in, out] : practical) EXPECT_EQ(senior::CheckPractical(in), out) << in;

    QStringList maxima(18, "0");
    maxima[0] = "26.4";
    maxima[2] = "100";
    std::array<QString, 12> typed;
    typed[0] = "26.4";
    EXPECT_TRUE(senior::checkMarks(typed, maxima).ok());
    typed[0] = "12.5.1";   // not a number: refused, no message of its own
    const senior::MarkCheck bad = senior::checkMarks(typed, maxima);
    EXPECT_FALSE(bad.ok());
    EXPECT_TRUE(bad.messages.isEmpty());
}

TEST_F(MarksEntryTest, ClassTwelveWorksTheSameOnItsOwnTables)
{
    frmOriginalMarksEntry s(12);
    EXPECT_EQ(s.windowTitle(), "Main Subjects Marks Entry Form 12");
    EXPECT_EQ(s.Combo1->itemText(0), "12");
    kx().exec("UPDATE SubjectSettings12 SET SA2THMM = 60 WHERE SubjectName = 'English'");
    go(s, "12-A", "", "SA-2");
    EXPECT_EQ(s.maxLabels[0]->text(), "60");
    setTextAsEdited(th(s, 1), "61");
    s.Command2->click();
    EXPECT_EQ(messages->texts(),
              (QStringList{"Entered marks for Subject-1 theory cannot be more than maximum marks.", kRefused}));
    EXPECT_TRUE(stored("Z1", "SA2TH_Sub1", 12).isNull());
    messages->clear();
    setTextAsEdited(th(s, 1), "60");
    setTextAsEdited(pr(s, 1), "30");
    s.Command2->click();
    EXPECT_EQ(messages->texts(), QStringList{kSaved});
    EXPECT_EQ(stored("Z1", "SA2TT_Sub1", 12).toDouble(), 90);
    EXPECT_TRUE(stored("Z1", "SA2TT_Sub1", 11).isNull());
}

// Class 12 shows the student's particulars as plain bold text; class 11 in
// bordered boxes.
TEST_F(MarksEntryTest, ClassTwelvesIdentityBoxesHaveNoBorder)
{
    for (int classLevel : {11, 12}) {
        frmOriginalMarksEntry s(classLevel);
        for (QLineEdit* box : {s.Text24, s.Text23, s.Text22, s.Text21, s.Text20, s.Text19}) {
            EXPECT_EQ(box->hasFrame(), classLevel == 11) << classLevel << " " << box->objectName().toStdString();
            EXPECT_TRUE(box->isReadOnly());
            EXPECT_TRUE(box->font().bold());
        }
    }
}

} // namespace
