#include "screens.h"
#include "senior_marks/marks_tables.h"
#include "senior_results/results_screen.h"
#include "senior_shell/senior_main_window.h"
#include "senior_shell/senior_schema.h"
#include "senior_support.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using senior::frmReportCards;
using testing_support::go;
using testing_support::listedAdmNos;
using testing_support::SeniorTest;

namespace {

const QString kPrepared = "Result prepared and saved successfully.";
const QString kNoRecord = "There is no record for selected class and stream.";

class ResultsScreenTest : public SeniorTest {
protected:
    void SetUp() override
    {
        SeniorTest::SetUp();
        addMainSubjects();
        addStudents({"A2", "A1", "B1", "N1"});
        addStudent(11, "A0", "Anil", "11-A", 2);   // same roll as Asha: admission number decides
    }
    QStringList listed(frmReportCards& s) { return listedAdmNos(*s.AdoOriginalMarks); }
    // The student each of the three lists stands on.
    QString onShow(frmReportCards& s)
    {
        return QStringList{s.AdoOriginalMarks->text("AdmNo"), s.AdoWeightageMarks->text("AdmNo"),
                           s.AdoStudentProfile->text("AdmNo")}
            .join("/");
    }
    void setMark(int c, const QString& admNo, const QString& column, const QVariant& value)
    {
        setColumns(QString("OriginalMarks%1").arg(c), admNo, {{column, value}});
    }
    // Good marks in every exam of slots 1-5.
    void goodMarks(int c, const QString& admNo)
    {
        for (int s = 1; s <= 5; ++s)
            for (const QString& e : senior::kExams) {
                setMark(c, admNo, senior::markColumn(e, "TH", s), 60);
                setMark(c, admNo, senior::markColumn(e, "PR", s), 25);
                setMark(c, admNo, senior::markColumn(e, "TT", s), 85);
            }
    }
};

TEST_F(ResultsScreenTest, TheBoxesShowTheirFieldsByNumberReadOnly)
{
    // The examples of the layout: box number to field.
    const std::pair<int, const char*> pins[] = {{1, "FA1TH_Sub1"},       {44, "SA1PR_Sub2"},      {49, "SA1TT_Sub1"},
                                                {55, "FA3TH_Sub1"},      {108, "SA2TT_Sub6"},     {109, "Term1THSub1"},
                                                {126, "Term1TTSub6"},    {132, "Term1ResultSub6"}, {133, "Term2THSub1"},
                                                {150, "Term2TTSub6"},    {156, "Term2ResultSub6"}};
    for (auto [box, field] : pins) EXPECT_EQ(senior::resultBoxField(box), field) << box;

    frmReportCards s(11);
    EXPECT_EQ(s.objectName(), "frmReportcards11");
    EXPECT_EQ(s.windowTitle(), "Result and Report Cards [Class 11]");
    EXPECT_EQ(s.Label13->text(), "Result and Report Card : Class 11");
    // Opened: heading, choices, GO and the empty remarks only.
    EXPECT_TRUE(s.Command3->isVisibleTo(&s));
    EXPECT_TRUE(s.Label11->isVisibleTo(&s));
    EXPECT_TRUE(s.Label11->text().isEmpty());
    for (QWidget* x : {static_cast<QWidget*>(s.Text1[1]), static_cast<QWidget*>(s.Text1[156]),
                       static_cast<QWidget*>(s.Command8), static_cast<QWidget*>(s.Command4),
                       static_cast<QWidget*>(s.Text24), static_cast<QWidget*>(s.Shape1)})
        EXPECT_FALSE(x->isVisibleTo(&s)) << x->objectName().toStdString();
    EXPECT_FALSE(s.Command1->isVisibleTo(&s));
    EXPECT_FALSE(s.shownStudent());

    // Every box shows its own field of the student: each raw mark and sum is
    // stored as its box number.
    for (int n = 1; n <= 156; ++n) {
        const QString table = n <= 108 ? "OriginalMarks11" : "WeightageMarks11";
        if (senior::resultBoxField(n).contains("Result"))
            kx().exec(QString("UPDATE %1 SET %2 = ? WHERE AdmNo = 'A1'").arg(table, senior::resultBoxField(n)),
                      {QString("V%1").arg(n)});
        else
            kx().exec(QString("UPDATE %1 SET %2 = ? WHERE AdmNo = 'A1'").arg(table, senior::resultBoxField(n)), {n});
    }
    kx().exec("UPDATE WeightageMarks11 SET Term1Remarks = 'Qualified', Term2Remarks = 'Failed and Detained'");
    go(s, "11-A", "");
    ASSERT_EQ(onShow(s), "A1/A1/A1");
    for (int n = 1; n <= 156; ++n) {
        ASSERT_EQ(s.Text1[n]->objectName(), QString("Text1_%1").arg(n));
        const bool verdict = senior::resultBoxField(n).contains("Result");
        EXPECT_EQ(s.Text1[n]->text(), verdict ? QString("V%1").arg(n) : QString::number(n)) << n;
        EXPECT_TRUE(s.Text1[n]->isReadOnly());
        EXPECT_TRUE(s.Text1[n]->isVisibleTo(&s));
    }
    EXPECT_EQ(s.Text24->text(), "Arun");
    EXPECT_EQ(s.Text20->text(), "Commerce");
    EXPECT_EQ(s.Label10[1]->text(), "English");
    EXPECT_EQ(s.Label10[12]->text(), "***");
    EXPECT_EQ(s.Label11->text(), "Qualified");
    EXPECT_EQ(s.Label12->text(), "Failed and Detained");
    // FA boxes light yellow; SA boxes keep the ground of a box in class 11.
    EXPECT_EQ(s.Text1[55]->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_NE(s.Text1[49]->palette().color(QPalette::Base), QColor(255, 255, 192));

    // A box entered shows its text selected; typing changes nothing.
    s.show();
    QApplication::setActiveWindow(&s);
    s.Text1[55]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(s.Text1[55]->selectedText(), "55");
    QTest::keyClicks(s.Text1[55], "9");
    EXPECT_EQ(s.Text1[55]->text(), "55");
    EXPECT_FALSE(s.AdoOriginalMarks->isDirty());
}

TEST_F(ResultsScreenTest, GoChoosesByClassAndStreamAndTheMovesKeepTheThreeListsInStep)
{
    frmReportCards s(11);
    EXPECT_EQ(s.Combo1->itemText(0), "11");
    struct Case {
        const char *cls, *stream;
        QStringList admNos;
    };
    const Case cases[] = {
        {"", "", {"A1", "B1", "A0", "A2", "N1"}},   // roll, then admission number
        {"11-A", "", {"A1", "A0", "A2"}},
        {"", "Commerce", {"A1"}},
        {"11-A", "Science", {"A0", "A2"}},
        {"11", "", {"N1"}},                          // the bare class only
    };
    for (const Case& k : cases) {
        messages->clear();
        go(s, k.cls, k.stream);
        EXPECT_EQ(listed(s), k.admNos) << k.cls << "/" << k.stream;
        EXPECT_EQ(onShow(s), k.admNos[0] + "/" + k.admNos[0] + "/" + k.admNos[0]);
        EXPECT_TRUE(s.Command8->isVisibleTo(&s));
        EXPECT_TRUE(messages->texts().isEmpty());
    }

    // A choice nobody carries: the message, everything but the choices hidden.
    go(s, "11-Z", "");
    EXPECT_EQ(messages->texts(), QStringList{kNoRecord});
    EXPECT_EQ(messages->last().title, "Sorry");
    EXPECT_FALSE(s.Command8->isVisibleTo(&s));
    EXPECT_FALSE(s.Text1[1]->isVisibleTo(&s));
    EXPECT_TRUE(s.Combo1->isVisibleTo(&s));
    EXPECT_FALSE(s.shownStudent());

    // Shown again by the next GO that finds students; the moves stay inside
    // the list and move the three lists together.
    go(s, "", "");
    EXPECT_TRUE(s.Text1[1]->isVisibleTo(&s));
    s.Command6->click();   // Previous on the first
    EXPECT_EQ(onShow(s), "A1/A1/A1");
    s.Command5->click();
    s.Command5->click();
    EXPECT_EQ(onShow(s), "A0/A0/A0");
    EXPECT_EQ(s.Text24->text(), "Anil");
    s.Command4->click();
    s.Command5->click();   // Next on the last
    EXPECT_EQ(onShow(s), "N1/N1/N1");
    s.Command7->click();
    EXPECT_EQ(onShow(s), "A1/A1/A1");
    const auto shown = s.shownStudent();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->classLevel, 11);
    EXPECT_EQ(shown->admNo, "A1");
    EXPECT_EQ(shown->profile->text("StudentName"), "Arun");
    EXPECT_TRUE(shown->settings->hasField("MiscSubjectMaxMarks"));
    // The card buttons wait for the cards.
    EXPECT_FALSE(s.Command2->isEnabled());
    EXPECT_EQ(s.Command2->text(), "Print : Term-1 Report Card");
    EXPECT_EQ(s.Command9->text(), "Print : Term-2 Report Card");
}

TEST_F(ResultsScreenTest, PrepareResultStoresAndShowsTheShownStudentsResult)
{
    goodMarks(11, "A0");
    // A stale verdict of a slot without a subject is replaced by "--".
    kx().exec("UPDATE WeightageMarks11 SET Term2ResultSub6 = 'Passed', Term1TTSub1 = 1 WHERE AdmNo = 'A2'");
    frmReportCards s(11);
    go(s, "11-A", "");
    s.Command5->click();   // Anil
    ASSERT_EQ(onShow(s), "A0/A0/A0");
    messages->clear();
    s.Command8->click();
    EXPECT_EQ(messages->texts(), QStringList{kPrepared});
    EXPECT_EQ(messages->last().title, "Congratulations");
    // Shown at once, without another GO.
    EXPECT_EQ(s.Text1[121]->text(), "255");   // Term-1 total of slot 1
    EXPECT_EQ(s.Text1[145]->text(), "510");
    EXPECT_EQ(s.Text1[127]->text(), "Passed");
    EXPECT_EQ(s.Text1[156]->text(), "--");
    EXPECT_EQ(s.Label11->text(), "Qualified");
    EXPECT_EQ(s.Label12->text(), "Qualified and Promoted");
    EXPECT_EQ(kx().scalar("SELECT Term2Remarks FROM WeightageMarks11 WHERE AdmNo = 'A0'").toString(),
              "Qualified and Promoted");
    // Only the shown student was prepared; the student stays on show.
    EXPECT_EQ(kx().scalar("SELECT Term1TTSub1 FROM WeightageMarks11 WHERE AdmNo = 'A2'").toDouble(), 1);
    EXPECT_EQ(onShow(s), "A0/A0/A0");

    // A student with no marks at all: sums 0, verdicts "--".
    s.Command5->click();
    messages->clear();
    s.Command8->click();
    EXPECT_EQ(messages->texts(), QStringList{kPrepared});
    EXPECT_EQ(s.Text1[121]->text(), "0");
    EXPECT_EQ(s.Text1[156]->text(), "--");
    EXPECT_EQ(s.Label11->text(), "Not Qualified");
    EXPECT_EQ(s.Label12->text(), "Failed and Detained");
}

TEST_F(ResultsScreenTest, AStudentWithoutARowInEveryTableIsNamedAndNotPrepared)
{
    kx().exec("DELETE FROM WeightageMarks11 WHERE AdmNo = 'A0'");
    frmReportCards s(11);
    go(s, "11-A", "");
    EXPECT_EQ(messages->texts(),
              QStringList{"The student Anil (A0) does not have a row in each of the three tables of class 11."});
    s.Command5->click();   // Anil: the results list has no row of his
    ASSERT_TRUE(s.AdoOriginalMarks->text("AdmNo") == "A0");
    EXPECT_FALSE(s.shownStudent());
    messages->clear();
    s.Command8->click();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_NE(messages->texts()[0], kPrepared);
    EXPECT_EQ(messages->last().title, "Sorry");
    for (const char* a : {"A1", "A2"})
        EXPECT_TRUE(kx().scalar("SELECT Term1Remarks FROM WeightageMarks11 WHERE AdmNo = ?", {a}).isNull()) << a;

    // The settings cannot be read: the error box, nothing stored, no success.
    s.Command5->click();   // Asha, with marks to judge
    goodMarks(11, "A2");
    kx().exec("ALTER TABLE SubjectSettings11 RENAME TO Gone");
    messages->clear();
    s.Command8->click();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].contains("Error Description: ")) << messages->texts()[0].toStdString();
    EXPECT_TRUE(kx().scalar("SELECT Term1Remarks FROM WeightageMarks11 WHERE AdmNo = 'A2'").isNull());
}

TEST_F(ResultsScreenTest, ClassTwelveFromItsMenuItem)
{
    addStudent(12, "Z1", "Zoya", "12-A", 1);
    goodMarks(12, "Z1");
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    w.menuAction("mnuresultandreportcard11")->trigger();
    auto* eleven = qobject_cast<frmReportCards*>(w.mdiArea()->activeSubWindow()->widget());
    ASSERT_NE(eleven, nullptr);
    EXPECT_EQ(eleven->classLevel(), 11);
    w.menuAction("mnureportcardsandperformance12")->trigger();
    auto* s = qobject_cast<frmReportCards*>(w.mdiArea()->activeSubWindow()->widget());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->objectName(), "frmReportCards12");
    EXPECT_EQ(s->windowTitle(), "Result and Report Cards - Class 12");
    EXPECT_EQ(s->Label13->text(), "Report Cards and Performance : Class 12");
    EXPECT_EQ(s->Combo1->itemText(1), "12-A");
    EXPECT_EQ(s->findChild<QLabel*>("Label1_0")->text(), "Stream:");
    go(*s, "12-A", "Science");
    EXPECT_EQ(s->AdoWeightageMarks->objectName(), "AdoWeightageMarks12");
    EXPECT_EQ(s->Text1[49]->palette().color(QPalette::Base), QColor(192, 255, 192));
    messages->clear();
    s->Command8->click();
    EXPECT_EQ(messages->texts(), QStringList{kPrepared});
    // Five subjects passed and no sixth: counted five of six.
    EXPECT_EQ(s->Label11->text(), "Performed Well. Can do better.");
    EXPECT_EQ(s->Label12->text(), "Qualified. Best Wishes for Board Exam.");
    EXPECT_EQ(kx().scalar("SELECT Term2TTSub1 FROM WeightageMarks12 WHERE AdmNo = 'Z1'").toDouble(), 510);
}

} // namespace
