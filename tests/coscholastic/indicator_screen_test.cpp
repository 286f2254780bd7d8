// The indicator screen: the lists each class group loads, the lists an
// activity choice builds, filling the sentences from the grades, clearing,
// saving and moving between students.
#include "coscholastic/coscholastic_marks_screen.h"
#include "shell/vodeve_context.h"
#include "coscholastic/indicator_screen.h"
#include "coscholastic/indicator_sentences.h"
#include "coscholastic_support.h"

#include <QTest>
#include <functional>

using namespace coscholastic_testing;
using coscholastic::ClassGroup;
using coscholastic::Form24;
using coscholastic::Form37;

namespace {

// Logs in as administrator before each test, then opens the screen the way a user does: show the
// form, type a class-section, press Go. Tests read the result from the form's boxes, from the
// database through stored or rowOf, and from the messages the fixture records.
class IndicatorScreenTest : public testing_support::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        loginAdmin();
    }
    std::unique_ptr<Form37> openOn(const QString& cls)
    {
        auto f = std::make_unique<Form37>(shell::vodeveContext());
        f->show();
        go(*f, cls);
        return f;
    }
    // Also serves to leave a student: pressing Go while one is shown stores the boxes changed for
    // that student before the section is loaded.
    void go(Form37& f, const QString& cls)
    {
        f.Combo6->setEditText(cls);
        f.Command6->click();
    }
    // Reads the database, not the form, so it tells what was really saved. A column never filled
    // gives a null value.
    QVariant stored(const QString& admNo, const QString& column) { return rowOf(mainDb(), admNo).value(column); }
};

// Three life-skill rows under the captions of classes 9 and 10, the other
// seven hidden, and the lists of those classes in every row they fill.
void expectLayoutOfClasses9And10(const Form37& f, const char* cls)
{
    EXPECT_EQ(f.Label1.at(3)->text(), "01 - Thinking Skills:") << cls;
    EXPECT_EQ(f.Label1.at(4)->text(), "02 - Social Skills:") << cls;
    EXPECT_EQ(f.Label1.at(5)->text(), "03 - Emotional Skills:") << cls;
    for (int i = 4; i <= 10; ++i) {
        // isVisibleTo asks whether the box would show if the form did, so the answer does not
        // depend on the form being on screen.
        EXPECT_FALSE(f.Combo1.at(i)->isVisibleTo(&f)) << cls << " " << i;
        // Captions sit two places further on than their rows: row 4 has Label1 6 and row 10 has
        // Label1 12, just as rows 1 to 3 have 3 to 5.
        EXPECT_FALSE(f.Label1.at(i + 2)->isVisibleTo(&f)) << cls << " " << i;
    }
    // The activity rows 17 and 18 are left out because their lists stay empty until an activity is
    // named. Rows 4 to 10 are left out because these classes hide them.
    for (const char* item : {"LS1", "LS2", "LS3", "WE1", "VPA1", "AV1", "AV2", "AV3", "AV4", "HPE1", "HPE2"}) {
        const int i = coscholastic::itemIndex(item);
        // itemIndex counts from 0 and Combo1 from 1, hence the added one: LS1 has index 0 and is
        // row 1.
        EXPECT_EQ(Form37::entries(f.Combo1.at(i + 1)), coscholastic::fixedSentences(ClassGroup::NineTen, item))
            << cls << " " << item;
    }
}

} // namespace

TEST_F(IndicatorScreenTest, eachClassGroupGetsItsRowsCaptionsAndLists)
{
    addStudent(mainDb(), "8-A", 1, "E1", "Esha");
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    // A sentence found in no list, to show that loading the lists does not replace stored text
    // with one of their entries.
    setRow(mainDb(), "N1", {{"LS1DI", "Written by hand."}});
    auto f = openOn("8-A");
    EXPECT_EQ(f->Label1[3]->text(), "01 - Self Awareness:");
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(f->Combo1[i]->isVisibleTo(f.get())) << i;
    EXPECT_EQ(Form37::entries(f->Combo1[1]), coscholastic::fixedSentences(ClassGroup::UpTo8, "LS1"));
    EXPECT_EQ(Form37::entries(f->Combo1[10]), coscholastic::fixedSentences(ClassGroup::UpTo8, "LS10"));
    EXPECT_EQ(Form37::entries(f->Combo1[19]), coscholastic::fixedSentences(ClassGroup::UpTo8, "HPE1"));
    EXPECT_TRUE(Form37::entries(f->Combo1[17]).isEmpty()) << "activity rows wait for an activity";

    // The second Go reloads the section already shown; the lists must come out the same, with no
    // entry added twice.
    for (int twice = 0; twice < 2; ++twice) go(*f, "9-A");
    expectLayoutOfClasses9And10(*f, "9-A");
    for (int i = 4; i <= 10; ++i)
        EXPECT_TRUE(Form37::entries(f->Combo1[i]).isEmpty()) << "no list of an earlier section stays behind";
    // The stored sentence stays shown and the row untouched.
    EXPECT_EQ(f->Combo1[1]->currentText(), "Written by hand.");
    // Refilling a combo box can change its text, and that must not count as an edit, or merely
    // opening a student would write to the row.
    EXPECT_FALSE(f->AdoCoScholasticGrades->isDirty());

    // Going back has to undo the hiding and the captions of classes 9 and 10, and fill the lists
    // of rows 4 to 10 again.
    go(*f, "8-A");
    EXPECT_EQ(f->Label1[5]->text(), "03 - Decision Making:");
    EXPECT_TRUE(f->Combo1[7]->isVisibleTo(f.get()));
    EXPECT_EQ(Form37::entries(f->Combo1[7]).size(), 5);
}

// Goes straight from 8-A to 10-A, so the layout has to come from the class itself and not from an
// earlier visit to class 9.
TEST_F(IndicatorScreenTest, class10GetsTheRowsCaptionsAndListsOfClasses9And10)
{
    addStudent(mainDb(), "8-A", 1, "E1", "Esha");
    addStudent(mainDb(), "10-A", 1, "T1", "Tara");
    auto f = openOn("8-A");
    go(*f, "10-A");
    EXPECT_EQ(f->Text2->text(), "Tara");
    EXPECT_EQ(f->loadedGroup(), ClassGroup::NineTen);
    expectLayoutOfClasses9And10(*f, "10-A");
}

TEST_F(IndicatorScreenTest, aSectionOutsideBothClassGroupsGetsTheLayoutsCaptionsAndNoLists)
{
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    addStudent(mainDb(), "11-A", 1, "X1", "Xavier");
    // Starts on 9-A so that there are hidden rows and filled lists to undo; opening 11-A first
    // would not show whether they are reset.
    auto f = openOn("9-A");
    go(*f, "11-A");
    EXPECT_EQ(f->Text2->text(), "Xavier");
    EXPECT_EQ(f->Label1[3]->text(), "01 - Self Awareness:");
    for (int i = 1; i <= 20; ++i) {
        EXPECT_TRUE(f->Combo1[i]->isVisibleTo(f.get())) << i;
        EXPECT_TRUE(Form37::entries(f->Combo1[i]).isEmpty()) << i;
    }
}

TEST_F(IndicatorScreenTest, choosingAnActivityBuildsItsRowsListAndClearsTheOldSentence)
{
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    setRow(mainDb(), "N1", {{"CSA1DI", "An old sentence."}});
    auto f = openOn("9-A");
    EXPECT_EQ(f->Combo1[17]->currentText(), "An old sentence.");

    pick(f->Combo2, "Eco Club");
    // Combo2 names the activity of row 17 and Combo3 that of row 18. The same activity in both
    // shows that each row has its own wording: place 4 reads "inspired in" for one and "inspired
    // for" for the other.
    pick(f->Combo3, "Eco Club");
    EXPECT_EQ(f->Combo1[17]->currentText(), "");
    EXPECT_EQ(Form37::entries(f->Combo1[17]).value(4), "Needs to be inspired in Eco Club.");
    EXPECT_EQ(Form37::entries(f->Combo1[18]).value(4), "Needs to be inspired for Eco Club.");
    // The choice reaches the form's current record at once, name and emptied sentence together,
    // before anything is saved.
    EXPECT_EQ(f->AdoCoScholasticGrades->text("CSA1Name"), "Eco Club");
    EXPECT_EQ(f->AdoCoScholasticGrades->text("CSA1DI"), "");

    // The activities of rows 19 and 20 are chosen in Combo1 23 and 24, so this choice rebuilds the
    // list of row 19.
    pick(f->Combo1[23], "Yoga");
    EXPECT_EQ(Form37::entries(f->Combo1[19]).value(1), "Excellent performance in Yoga.");

    // Choosing a sentence rebuilds nothing.
    const QStringList before = Form37::entries(f->Combo1[18]);
    // Rows 17 and 23 are both in Combo1, but only the second is an activity choice; a handler that
    // mixed them up would rebuild a list here.
    pick(f->Combo1[17], "Participates in club activities at different levels.");
    EXPECT_EQ(Form37::entries(f->Combo1[18]), before);
    EXPECT_EQ(Form37::entries(f->Combo1[17]).size(), 5);
}

TEST_F(IndicatorScreenTest, autoFillPicksEachGradesSentenceAndSaveStoresWhatIsShown)
{
    addStudent(mainDb(), "8-A", 1, "E1", "Esha");
    // One grade for each of the first sixteen items. The entries "--", "" and lowercase "a" are
    // there to show what happens to a value that is not one of the capitals A to E.
    const char* grades[] = {"A", "B", "C", "D", "E", "--", "", "a", "B", "A", "C", "D", "E", "A", "B", "C"};
    QVariantMap row;
    for (int i = 0; i < 16; ++i) row[coscholastic::gradeColumn(i)] = grades[i];
    row["CSA1G"] = "B";
    // Graded A but given no activity below, as is the second HPE row: the missing name decides,
    // and both rows get "--" instead of a sentence.
    row["CSA2G"] = "A";
    row["HPE1G"] = "C";
    row["HPE2G"] = "A";
    row["CSA1Name"] = "ICT";
    row["CSA2Name"] = "";
    row["HPE1Name"] = "Sports";
    row["HPE2Name"] = "";
    setRow(mainDb(), "E1", row);
    auto f = openOn("8-A");
    messages->clear();

    f->Command5->click();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(" | ").toStdString();
    // The list place expected for each grade: A is 0, B 1, C 2, D 3 and E 4. Anything else also
    // takes the last place, so "--", "" and "a" at positions 5 to 7 give 4.
    const int places[] = {0, 1, 2, 3, 4, 4, 4, 4, 1, 0, 2, 3, 4, 0, 1, 2};
    for (int i = 0; i < 16; ++i) {
        const QString item = coscholastic::items()[i].code;
        EXPECT_EQ(f->Combo1[i + 1]->currentText(), coscholastic::fixedSentences(ClassGroup::UpTo8, item)[places[i]])
            << item.toStdString();
    }
    EXPECT_EQ(f->Combo1[17]->currentText(), "Participates in ICT activities at school and inter-school levels.");
    EXPECT_EQ(f->Combo1[18]->currentText(), "--");
    EXPECT_EQ(f->Combo1[19]->currentText(), "Performed well in Sports.");
    EXPECT_EQ(f->Combo1[20]->currentText(), "--");
    // A null here proves the column was never written, which an empty string would not.
    EXPECT_TRUE(stored("E1", "LS1DI").isNull()) << "Auto Fill stores nothing";

    f->Command4->click();
    EXPECT_EQ(messages->texts(), QStringList{"Current record saved successfully."});
    EXPECT_EQ(messages->last().title, "Congratulation!");
    const QVariantMap saved = rowOf(mainDb(), "E1");
    // Compares the stored text with the box itself, so the "--" of a row without an activity has
    // to be saved as well.
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(saved[coscholastic::indicatorColumn(i - 1)].toString(), f->Combo1[i]->currentText()) << i;
    EXPECT_EQ(saved["CSA1Name"], "ICT");
    EXPECT_EQ(saved["HPE1Name"], "Sports");
    EXPECT_EQ(saved["CSA2DI"], "--");
}

TEST_F(IndicatorScreenTest, autoFillWithAnActivityNamedOtherwiseOrGradesNeverMade)
{
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    addStudent(mainDb(), "9-A", 2, "N2", "Neel");
    // With "ICT " matching no known activity, row 17 has no list to take a sentence from, so even
    // grade A leaves it empty.
    setRow(mainDb(), "N1", {{"CSA1Name", "ICT "}, {"CSA1G", "A"}});
    setRow(mainDb(), "N2", {{"LS1DI", "Kept."}, {"HPE1Name", "Yoga"}});
    auto f = openOn("9-A");
    f->Command5->click();
    EXPECT_EQ(f->Combo1[17]->currentText(), "") << "a trailing blank names no activity";
    EXPECT_EQ(f->Combo1[4]->currentText(), "") << "hidden rows of classes 9 and 10 have no list";

    f->AdoCoScholasticGradesBar->MoveNext->click();
    EXPECT_EQ(f->Text2->text(), "Neel");
    // Drops whatever the first student's fill reported, so the count below covers this student
    // only.
    messages->clear();
    f->Command5->click();
    ASSERT_EQ(messages->texts().size(), 1) << "one error box for the grades never made";
    EXPECT_EQ(messages->last().text,
              "Co-Scholastic Indicators Indicators for Report Cards : Auto Fill\nError No: 94\nError Description: "
              "Invalid use of Null");
    // A grade that was never made leaves the box alone, unlike an empty or unknown grade, which
    // picks the last sentence.
    EXPECT_EQ(f->Combo1[1]->currentText(), "Kept.");
    EXPECT_EQ(f->Combo1[19]->currentText(), "") << "its list was rebuilt, its grade holds nothing";
    EXPECT_EQ(Form37::entries(f->Combo1[19]).value(0), "Showing outstanding performance in Yoga.");
    // The missing grades do not end the run: the last row is still reached and gets "--" because
    // it has no activity.
    EXPECT_EQ(f->Combo1[20]->currentText(), "--");
}

TEST_F(IndicatorScreenTest, clearAllEmptiesTheChoicesAndLeavingTheStudentStoresThem)
{
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    addStudent(mainDb(), "9-A", 2, "N2", "Neel");
    setRow(mainDb(), "N1", {{"LS1DI", "One."}, {"LS7DI", "Seven."}, {"CSA1Name", "ICT"}, {"HPE2Name", "Yoga"}});
    auto f = openOn("9-A");

    // The answer is queued before the click because the question is asked during it. The second
    // click below has no queued answer and goes ahead with clearing.
    messages->answerNext(ui::Answer::No);
    f->Command3->click();
    EXPECT_EQ(messages->last().text, "Clear all fields. Are you sure.....?");
    EXPECT_EQ(messages->last().title, "Attention!");
    EXPECT_EQ(f->Combo1[1]->currentText(), "One.");

    f->Command3->click();
    // Covers a visible sentence, a hidden row (7), the last sentence row (20) and both activity
    // boxes of the HPE rows (23 and 24).
    for (int i : {1, 7, 20, 23, 24}) EXPECT_EQ(f->Combo1[i]->currentText(), "") << i;
    EXPECT_EQ(f->Combo2->currentText(), "");
    // Clearing touches the boxes only. The row keeps its text until the move to the next student
    // stores the emptied boxes.
    EXPECT_EQ(stored("N1", "LS1DI"), "One.");

    f->AdoCoScholasticGradesBar->MoveNext->click();
    const QVariantMap row = rowOf(mainDb(), "N1");
    EXPECT_EQ(row["LS1DI"], "");
    EXPECT_EQ(row["LS7DI"], "") << "the hidden rows are cleared too";
    EXPECT_EQ(row["CSA1Name"], "");
    EXPECT_EQ(row["HPE2Name"], "");
}

TEST_F(IndicatorScreenTest, goFindAndAccess)
{
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    addStudent(mainDb(), "9-A", 7, "N7", "Nisha");
    auto f = std::make_unique<Form37>(shell::vodeveContext());
    f->show();
    // With no class typed there is no student to show, so the screen stays in its opening state:
    // picture visible, Save hidden.
    go(*f, "");
    EXPECT_EQ(messages->last().text, "No student record found for the Class : ");
    EXPECT_FALSE(f->Command4->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Image1->isVisibleTo(f.get()));

    go(*f, "9-A");
    EXPECT_TRUE(f->Command4->isVisibleTo(f.get()));
    EXPECT_FALSE(f->Image1->isVisibleTo(f.get()));
    // Only the leading digits count, so "7b" finds roll number 7. Return in the box starts the
    // search as the button does.
    f->Text3->setText("7b");
    QTest::keyClick(f->Text3, Qt::Key_Return);
    EXPECT_EQ(f->Text2->text(), "Nisha");

    // The login changes while the form is open, so the refusal shows that access is checked when
    // Save is pressed and not only on opening.
    loginClassTeacher("9-B");
    messages->clear();
    f->Command4->click();
    EXPECT_EQ(messages->texts(), QStringList{"9-B is not applicable to this module."});
}

namespace {

// The marks screen stores other activities for a student of 9-A, as a teacher
// does there while the indicator screen shows that student.
void chooseActivitiesOnTheMarksScreen(const QString& csa1, const QString& hpe1)
{
    // A second form on the same database. The open indicator screen is not told of the change and
    // goes on showing the activities it loaded.
    Form24 marks(shell::vodeveContext());
    marks.show();
    marks.Combo6->setEditText("9-A");
    marks.Command6->click();
    pick(marks.Combo2, csa1);
    pick(marks.Combo1[23], hpe1);
    // Without this save the choices would stay in the marks form and the stored row would not
    // change.
    marks.Command4->click();
}

} // namespace

TEST_F(IndicatorScreenTest, leavingAStudentStoresOnlyTheChangedBoxesAndKeepsActivitiesChosenMeanwhile)
{
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    addStudent(mainDb(), "9-A", 2, "N2", "Neel");
    const struct {
        const char* way;
        std::function<void(Form37&)> leave;
    } ways[] = {
        {"next", [](Form37& f) { f.AdoCoScholasticGradesBar->MoveNext->click(); }},
        {"find", [](Form37& f) { f.Text3->setText("2"); f.Command2->click(); }},
        {"go", [this](Form37& f) { go(f, "9-A"); }},
    };
    // Each round sets the row back first, because the round before left other activities and
    // sentences in it.
    for (const auto& w : ways) {
        setRow(mainDb(), "N1", {{"CSA1Name", "ICT"}, {"HPE1Name", "Yoga"}, {"LS1DI", "One."}, {"CSA1DI", "Old."}});
        auto f = openOn("9-A");
        chooseActivitiesOnTheMarksScreen("Eco Club", "Sports");
        messages->clear();

        f->Combo1[1]->setEditText("First.");      // typed
        // Choosing ICT again empties the sentence, which is a change, but leaves the name as it
        // was loaded, which is none. So CSA1DI is written and CSA1Name is not.
        pick(f->Combo2, "ICT");                   // the activity shown, chosen again
        w.leave(*f);
        EXPECT_TRUE(messages->texts().isEmpty()) << w.way << ": " << messages->texts().join(" | ").toStdString();
        const QVariantMap row = rowOf(mainDb(), "N1");
        EXPECT_EQ(row["LS1DI"], "First.") << w.way;
        EXPECT_EQ(row["CSA1DI"], "") << w.way << ": choosing the activity again emptied its sentence";
        EXPECT_EQ(row["CSA1Name"], "Eco Club") << w.way << ": an activity not changed here is not written back";
        EXPECT_EQ(row["HPE1Name"], "Sports") << w.way;
    }

    // "Save" writes only the boxes changed here: with none changed, the
    // activities another screen stored since they were shown stay as stored,
    // and the screen shows them. An activity chosen here over one stored
    // since is refused, the row shows what is stored, and "Save" then stores
    // what is chosen on it.
    setRow(mainDb(), "N1", {{"CSA1Name", "ICT"}, {"HPE1Name", "Yoga"}});
    // Opened before the other screen saves, so the boxes hold ICT and Yoga while the row already
    // holds Eco Club and Sports.
    auto f = openOn("9-A");
    chooseActivitiesOnTheMarksScreen("Eco Club", "Sports");
    messages->clear();
    f->Command4->click();
    // Looks for the conflict text only, since a successful save reports a message of its own.
    EXPECT_FALSE(messages->texts().join(" ").contains("changed in another window"))
        << messages->texts().join(" | ").toStdString();
    EXPECT_EQ(stored("N1", "CSA1Name"), "Eco Club");
    EXPECT_EQ(stored("N1", "HPE1Name"), "Sports");
    EXPECT_EQ(f->Combo2->currentText(), "Eco Club");
    EXPECT_EQ(f->Combo1[23]->currentText(), "Sports");
    chooseActivitiesOnTheMarksScreen("Scientific Skill", "Sports");
    // The form loaded Eco Club, the row now holds Scientific Skill, and the user picks ICT. The
    // stored value is no longer the one the choice was made over, so this is a conflict.
    pick(f->Combo2, "ICT");
    messages->clear();
    f->Command4->click();
    EXPECT_TRUE(messages->texts().join(" ").contains("changed in another window"))
        << messages->texts().join(" | ").toStdString();
    EXPECT_EQ(stored("N1", "CSA1Name"), "Scientific Skill");
    EXPECT_EQ(stored("N1", "HPE1Name"), "Sports");
    EXPECT_EQ(f->Combo2->currentText(), "Scientific Skill");
    // The refused save also reloaded the row, so this one starts from Scientific Skill and writes
    // just the new sentence. If the old values were kept, it would be refused again.
    f->Combo1[1]->setEditText("Again.");
    messages->clear();
    f->Command4->click();
    EXPECT_FALSE(messages->texts().join(" ").contains("changed in another window"));
    EXPECT_EQ(stored("N1", "LS1DI"), "Again.");
    EXPECT_EQ(stored("N1", "CSA1Name"), "Scientific Skill");
    EXPECT_EQ(stored("N1", "HPE1Name"), "Sports");
}
