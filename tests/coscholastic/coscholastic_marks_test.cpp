// The co-scholastic marks screen driven as a teacher uses it: loading a
// class-section, typing and checking marks, saving points, grades and totals,
// moving between students, finding by roll number and clearing.
#include "coscholastic/coscholastic_items.h"
#include "shell/vodeve_context.h"
#include "coscholastic/coscholastic_marks_screen.h"
#include "coscholastic/coscholastic_rules.h"
#include "coscholastic/indicator_screen.h"
#include "coscholastic_support.h"

#include <QTest>
#include <cmath>

using namespace coscholastic_testing;
using coscholastic::Form24;

namespace {

class MarksScreenTest : public testing_support::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        loginAdmin();
    }
    std::unique_ptr<Form24> openOn(const QString& cls)
    {
        auto f = std::make_unique<Form24>(shell::vodeveContext());
        f->show();
        f->Combo6->setEditText(cls);
        f->Command6->click();
        return f;
    }
    QVariant stored(const QString& admNo, const QString& column) { return rowOf(mainDb(), admNo).value(column); }
};

// One student's marks for all twenty items and what "Save" makes of them with
// a maximum of 10: the band limits, blank and zero terms, averaging.
struct ItemCase {
    const char* item;
    const char* m1;
    const char* m2;
    double points;
    const char* grade;
};
const ItemCase kBandCases[] = {
    {"LS1", "10", "10", 5, "A"},    {"LS2", "8.2", "", 4.1, "A"},   {"LS3", "8", "", 4, "B"},
    {"LS4", "6.2", "0", 3.1, "B"},  {"LS5", "6", "", 3, "C"},       {"LS6", "4.2", "", 2.1, "C"},
    {"LS7", "4", "", 2, "D"},       {"LS8", "", "2.2", 1.1, "D"},   {"LS9", "2", "", 1, "E"},
    {"LS10", "0.2", "", 0.1, "E"},  {"WE1", "", "", 0, "--"},       {"VPA1", "0", "0", 0, "--"},
    {"AV1", "9", "7", 4, "B"},      {"AV2", "", "9", 4.5, "A"},     {"AV3", "5", "6", 2.8, "C"},
    {"AV4", "3", "4", 1.8, "D"},    {"CSA1", "1", "1", 0.5, "E"},   {"CSA2", "7.5", "8.5", 4, "B"},
    {"HPE1", "0.1", "", 0, "--"},   {"HPE2", "10", "9", 4.8, "A"},
};

// Puts marks into the screen's boxes as typed edits (rows hidden for the
// class group included): `marks` by column, <X>M1 or <X>M2.
void typeMarks(Form24& f, const QVariantMap& marks)
{
    for (auto it = marks.constBegin(); it != marks.constEnd(); ++it)
        for (int i = 0; i < coscholastic::kItemCount; ++i)
            for (int term = 1; term <= 2; ++term)
                if (coscholastic::termMarkColumn(i, term) == it.key()) {
                    QLineEdit* box = term == 1 ? f.Text4[i + 1] : f.Text5[i + 1];
                    box->setText(it.value().toString());
                    emit box->textEdited(box->text());
                }
}

} // namespace

TEST_F(MarksScreenTest, goWithoutStudentsKeepsOnlyTheTopBand)
{
    auto f = openOn("7-B");
    EXPECT_EQ(messages->last().text, "No student record found for the Class : 7-B");
    EXPECT_EQ(messages->last().title, "Information");
    EXPECT_FALSE(f->Text4[1]->isVisibleTo(f.get()));
    EXPECT_FALSE(f->Command4->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Command6->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Combo6->isVisibleTo(f.get()));
}

TEST_F(MarksScreenTest, lifeSkillRowsFollowTheLoadedClassGroup)
{
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    addStudent(mainDb(), "6-A", 1, "S1", "Sunil");
    auto f = openOn("9-A");
    EXPECT_EQ(f->Label1[3]->text(), "01 - Thinking Skills:");
    EXPECT_EQ(f->Label1[4]->text(), "02 - Social Skills:");
    EXPECT_EQ(f->Label1[5]->text(), "03 - Emotional Skills:");
    for (int i = 4; i <= 10; ++i) {
        EXPECT_FALSE(f->Label1[i + 2]->isVisibleTo(f.get())) << i;
        EXPECT_FALSE(f->Text4[i]->isVisibleTo(f.get())) << i;
        EXPECT_FALSE(f->Text5[i]->isVisibleTo(f.get())) << i;
    }
    EXPECT_TRUE(f->Text5[3]->isVisibleTo(f.get()));
    EXPECT_EQ(f->Text2->text(), "Nita");

    f->Combo6->setEditText("6-A");
    f->Command6->click();
    EXPECT_EQ(f->Label1[3]->text(), "01 - Self Awareness:");
    EXPECT_EQ(f->Label1[4]->text(), "02 - Problem Solving:");
    EXPECT_EQ(f->Label1[5]->text(), "03 - Decision Making:");
    for (int i = 1; i <= 20; ++i) EXPECT_TRUE(f->Text4[i]->isVisibleTo(f.get())) << i;
    EXPECT_EQ(f->Label1[12]->text(), "10 - Dealing with Stress:");
    EXPECT_EQ(f->Label9->text(), "10");
    EXPECT_EQ(f->Text2->text(), "Sunil");
}

TEST_F(MarksScreenTest, saveMakesPointsGradesAndTheTotalOfTheClassGroup)
{
    // The same marks typed for a class 8 and a class 9 student: every item
    // gets its points and grade (one without marks 0 points and "--"); the
    // class 8 total counts all twenty items, the class 9 total thirteen (not
    // the life skills 4 to 10).
    const struct {
        const char* cls;
        double total;
    } classes[] = {{"8-A", 54}, {"9-A", 38}};
    for (auto c : classes) {
        const QString adm = QString("A") + c.cls;
        addStudent(mainDb(), c.cls, 1, adm, "Asha");
        QVariantMap marks;
        for (const ItemCase& k : kBandCases) {
            if (*k.m1) marks[QString(k.item) + "M1"] = k.m1;
            if (*k.m2) marks[QString(k.item) + "M2"] = k.m2;
        }
        auto f = openOn(c.cls);
        typeMarks(*f, marks);
        messages->clear();
        f->Command4->click();
        ASSERT_EQ(messages->texts(), QStringList{"Current record saved successfully."}) << c.cls;
        EXPECT_EQ(messages->last().title, "Congratulation!");
        const QVariantMap row = rowOf(mainDb(), adm);
        for (const ItemCase& k : kBandCases) {
            if (!*k.m1 && !*k.m2) {
                EXPECT_EQ(row.value(QString(k.item) + "P"), 0) << c.cls << " " << k.item;
                EXPECT_EQ(row.value(QString(k.item) + "G").toString(), "--") << c.cls << " " << k.item;
                continue;
            }
            EXPECT_DOUBLE_EQ(row.value(QString(k.item) + "P").toDouble(), k.points) << c.cls << " " << k.item;
            EXPECT_EQ(row.value(QString(k.item) + "G").toString(), k.grade) << c.cls << " " << k.item;
        }
        EXPECT_EQ(row.value("TotalCoScholasticPoints").toDouble(), c.total) << c.cls;
    }
}

TEST_F(MarksScreenTest, pointsFollowTheSectionsMaximumAndAMaximumOfZeroGivesNoPoints)
{
    addStudent(mainDb(), "10-A", 1, "T1", "Tara");
    addStudent(mainDb(), "10-B", 1, "U1", "Uma");
    setClassDetails(mainDb(), "10-A", {{"MaxMarkCoScholastic", 25}});
    setClassDetails(mainDb(), "10-B", {{"MaxMarkCoScholastic", 0}});
    // 18 and 21 average to 19.5 = 3.9 points; a single 21 stands whole = 4.2;
    // a stored 30 above the maximum, not typed here, gets its points as they
    // work out (6), the grade "--" and no grade points.
    setRow(mainDb(), "T1", {{"LS3M1", 30}});
    setRow(mainDb(), "U1", {{"LS1M1", 8}, {"LS1M2", 6}, {"LS1P", 3.5}});

    auto f = openOn("10-A");
    EXPECT_EQ(f->Label9->text(), "25");
    typeMarks(*f, {{"LS1M1", 18}, {"LS1M2", 21}, {"LS2M2", 21}, {"WE1M1", 25}});
    f->Command4->click();
    QVariantMap row = rowOf(mainDb(), "T1");
    EXPECT_DOUBLE_EQ(row["LS1P"].toDouble(), 3.9);
    EXPECT_EQ(row["LS1G"], "B");
    EXPECT_DOUBLE_EQ(row["LS2P"].toDouble(), 4.2);
    EXPECT_EQ(row["LS2G"], "A");
    EXPECT_DOUBLE_EQ(row["LS3P"].toDouble(), 6);
    EXPECT_EQ(row["LS3G"], "--");
    EXPECT_DOUBLE_EQ(row["WE1P"].toDouble(), 5);
    EXPECT_EQ(row["TotalCoScholasticPoints"].toDouble(), 5 + 4 + 0 + 5);

    messages->clear();
    f->Combo6->setEditText("10-B");
    f->Command6->click();
    EXPECT_EQ(f->Label9->text(), "0");
    f->Command4->click();
    // Over a maximum of 0 no points can be worked out: none are stored (the
    // 3.5 of before does not stand for marks it no longer comes from), the
    // grade is "--" and the total 0.
    row = rowOf(mainDb(), "U1");
    EXPECT_TRUE(row["LS1P"].isNull());
    EXPECT_EQ(row["LS1G"], "--");
    EXPECT_EQ(row["TotalCoScholasticPoints"], 0);
    ASSERT_EQ(messages->texts().size(), 2) << messages->texts().join(" | ").toStdString();
    EXPECT_TRUE(messages->texts()[0].startsWith("Function Get5 : Calculating co-scholastic marks out of 5.\nError No: "));
    EXPECT_EQ(messages->texts()[1], "Current record saved successfully.");
}

TEST_F(MarksScreenTest, typedMarksAreCheckedAgainstTheMaximumAndRefusedWhenNotNumbers)
{
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    setClassDetails(mainDb(), "9-A", {{"MaxMarkCoScholastic", 25}});
    auto f = openOn("9-A");
    messages->clear();

    type(f->Text4[1], "25");
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(f->AdoCoScholasticGrades->text("LS1M1"), "25");

    type(f->Text5[2], "26");
    ASSERT_EQ(messages->texts(), QStringList{"Marks cannot be greater than 25"});
    EXPECT_EQ(messages->last().title, "Attention");
    EXPECT_EQ(f->Text5[2]->text(), "");
    EXPECT_TRUE(f->AdoCoScholasticGrades->field("LS2M2").isNull());

    // Letters and a minus sign never reach the box.
    messages->clear();
    type(f->Text4[3], "-5");
    type(f->Text4[4], "a");
    EXPECT_EQ(messages->texts(), QStringList({"Only numeric entry is accepted.", "Only numeric entry is accepted."}));
    EXPECT_EQ(f->Text4[3]->text(), "5");

    // Nothing is stored until the student is saved; then each typed mark is
    // stored as the number it is.
    type(f->Text5[11], "8.");
    type(f->Text5[12], ".");
    EXPECT_TRUE(stored("N1", "LS1M1").isNull());
    f->Command4->click();
    const QVariantMap row = rowOf(mainDb(), "N1");
    EXPECT_EQ(row["LS1M1"].toDouble(), 25);
    EXPECT_EQ(row["WE1M2"], QVariant(8));
    EXPECT_TRUE(row["VPA1M2"].isNull());
    EXPECT_EQ(row["LS1G"], "A");
    EXPECT_EQ(f->Text5[11]->text(), "8");
}

TEST_F(MarksScreenTest, aStoredMarkAboveTheMaximumIsFlaggedWhileBrowsingAndLeftAsStored)
{
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    addStudent(mainDb(), "9-A", 2, "N2", "Neel");
    setRow(mainDb(), "N1", {{"LS1M1", 18}, {"AV1M2", 7}});   // the maximum is 10
    auto f = openOn("9-A");
    EXPECT_EQ(f->Text4[1]->text(), "18");
    EXPECT_TRUE(Form24::isFlagged(f->Text4[1]));
    EXPECT_FALSE(Form24::isFlagged(f->Text5[13]));
    EXPECT_TRUE(messages->texts().filter("Marks cannot").isEmpty());

    f->AdoCoScholasticGradesBar->MoveNext->click();
    EXPECT_EQ(f->Text2->text(), "Neel");
    EXPECT_FALSE(Form24::isFlagged(f->Text4[1]));
    f->AdoCoScholasticGradesBar->MoveFirst->click();
    EXPECT_TRUE(Form24::isFlagged(f->Text4[1]));
    EXPECT_EQ(stored("N1", "LS1M1").toDouble(), 18);
    EXPECT_TRUE(stored("N1", "LS1P").isNull()) << "browsing stores nothing";
}

TEST_F(MarksScreenTest, leavingAStudentWithTypedMarksStoresThemWithPointsAndTotal)
{
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    addStudent(mainDb(), "9-A", 2, "N2", "Neel");
    auto f = openOn("9-A");
    messages->clear();
    type(f->Text4[1], "8");
    f->Combo2->setEditText("ICT");   // as if typed
    f->AdoCoScholasticGradesBar->MoveNext->click();
    EXPECT_EQ(f->Text2->text(), "Neel");
    const QVariantMap row = rowOf(mainDb(), "N1");
    EXPECT_EQ(row["LS1M1"].toDouble(), 8);
    EXPECT_EQ(row["LS1P"].toDouble(), 4);
    EXPECT_EQ(row["LS1G"], "B");
    EXPECT_EQ(row["CSA1Name"], "ICT");
    EXPECT_EQ(row["TotalCoScholasticPoints"].toDouble(), 4);
    EXPECT_TRUE(messages->texts().isEmpty()) << "a move announces nothing";
}

TEST_F(MarksScreenTest, findMovesToARollNumberAndEnterFindsOnceTheRollBoxWasTyped)
{
    addStudent(mainDb(), "9-A", 1, "R1", "One");
    addStudent(mainDb(), "9-A", 7, "R7", "Seven");
    addStudent(mainDb(), "9-A", 3, "R3", "Three");
    auto f = openOn("9-A");
    messages->clear();

    f->Text3->setText("07");
    QTest::keyClick(f->Text3, Qt::Key_Return);   // Enter now runs "Find", not "Go"
    EXPECT_EQ(f->Text2->text(), "Seven");
    EXPECT_TRUE(messages->texts().isEmpty());

    f->Text3->setText("3");
    f->Command2->click();
    EXPECT_EQ(f->Text2->text(), "Three");

    f->Text3->setText("");
    f->Command2->click();
    EXPECT_EQ(messages->texts(), QStringList{"Record not found."});
    EXPECT_EQ(messages->last().title, "Information");
    EXPECT_EQ(f->Text2->text(), "One");
}

TEST_F(MarksScreenTest, clearAllPutsZeroInEveryMarkBoxAndStoresNothingByItself)
{
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    setRow(mainDb(), "N1", {{"LS1M1", 5}, {"LS5M2", 6}, {"CSA1Name", "ICT"}});
    auto f = openOn("9-A");

    messages->answerNext(ui::Answer::No);
    f->Command3->click();
    EXPECT_EQ(messages->last().text, "Clear all cells. Are you sure...?");
    EXPECT_EQ(messages->last().title, "Attention");
    EXPECT_EQ(f->Text4[1]->text(), "5");
    EXPECT_FALSE(f->AdoCoScholasticGrades->isDirty());

    f->Command3->click();   // Yes
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(f->Text4[i]->text(), "0") << i;
        EXPECT_EQ(f->Text5[i]->text(), "0") << i;
    }
    EXPECT_EQ(f->Combo2->currentText(), "ICT");
    EXPECT_EQ(stored("N1", "LS1M1").toDouble(), 5);
    f->Command4->click();
    EXPECT_EQ(stored("N1", "LS1M1").toDouble(), 0);
    EXPECT_EQ(stored("N1", "LS5M2").toDouble(), 0) << "hidden rows of classes 9 and 10 are cleared too";
    EXPECT_EQ(stored("N1", "LS1G"), "--");
}

TEST_F(MarksScreenTest, theTotalFollowsTheLoadedClassSectionNotTheListText)
{
    addStudent(mainDb(), "8-A", 1, "E1", "Eshan");
    QVariantMap marks;
    for (int i = 0; i < coscholastic::kItemCount; ++i) marks[coscholastic::termMarkColumn(i, 1)] = 10;
    auto f = openOn("8-A");
    typeMarks(*f, marks);
    f->Combo6->setEditText("9-A");   // changed without "Go"
    f->Command4->click();
    EXPECT_EQ(stored("E1", "TotalCoScholasticPoints").toDouble(), 100);
    EXPECT_EQ(f->Label1[6]->text(), "04 - Critical Thinking:");
    EXPECT_TRUE(f->Text4[10]->isVisibleTo(f.get()));
}

TEST_F(MarksScreenTest, goAndSaveRefuseAClassSectionTheUserMayNotWorkOn)
{
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    addStudent(mainDb(), "9-B", 1, "B1", "Bina");
    loginClassTeacher("9-A");
    auto f = std::make_unique<Form24>(shell::vodeveContext());
    EXPECT_EQ(f->Combo6->currentText(), "9-A");
    f->Command6->click();
    EXPECT_EQ(f->Text2->text(), "Nita");

    // Another teacher logs in while the screen stays open.
    loginClassTeacher("9-B");
    messages->clear();
    f->Command4->click();
    EXPECT_EQ(messages->texts(), QStringList{"9-B is not applicable to this module."});
    EXPECT_TRUE(stored("N1", "LS1G").isNull());

    // A section typed into an admin's list is checked too once a teacher is in.
    f->Combo6->setLocked(false);
    f->Combo6->setEditText("9-A");
    messages->clear();
    f->Command6->click();
    EXPECT_EQ(messages->texts(), QStringList{"9-B is not applicable to this module."});
}

TEST_F(MarksScreenTest, goWithAnEmptyClassStoresTheTypedMarksFirstAndNeverStrandsThem)
{
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    auto f = openOn("9-A");
    type(f->Text4[1], "6");
    f->Combo6->setEditText("");
    f->Command6->click();
    EXPECT_EQ(stored("N1", "LS1M1").toDouble(), 6);   // stored before the screen unloaded
    EXPECT_FALSE(f->AdoCoScholasticGrades->isDirty());
    messages->clear();
    f->Combo6->setEditText("9-A");
    f->Command6->click();   // loads again: nothing refused
    EXPECT_EQ(f->loadedClass(), "9-A");
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("|").toStdString();
}

TEST_F(MarksScreenTest, aSectionWithoutAUsableMaximumIsNotLoadedForEditing)
{
    // "9-a" finds the students of 9-A (names compare without case) but no
    // settings row of exactly that name; 9-B and 9-C have their rows, with a
    // maximum that is no number. No mark typed for them could be stored.
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    addStudent(mainDb(), "9-B", 1, "B1", "Bina");
    addStudent(mainDb(), "9-C", 1, "C1", "Chetan");
    addStudent(mainDb(), "9-D", 1, "D1", "Dinesh");
    setClassDetails(mainDb(), "9-B", {{"MaxMarkCoScholastic", QVariant()}});
    setClassDetails(mainDb(), "9-C", {{"MaxMarkCoScholastic", "ten"}});
    setClassDetails(mainDb(), "9-D", {{"MaxMarkCoScholastic", -5}});
    const struct {
        const char* cls;
        const char* box;
    } cases[] = {
        {"9-a", "Co-Scholastic Grades : Go\nError No: 3021\nError Description: Either BOF or EOF is True, or the "
                "current record has been deleted."},
        {"9-B", "Co-Scholastic Grades : Go\nError No: 94\nError Description: Invalid use of Null"},
        {"9-C", "Co-Scholastic Grades : Go\nError No: 13\nError Description: Type mismatch"},
        {"9-D", "Co-Scholastic Grades : Go\nError No: 5\nError Description: Invalid procedure call or argument"},
    };
    auto f = openOn("9-A");
    type(f->Text4[1], "7");   // typed on the section shown before
    for (const auto& c : cases) {
        messages->clear();
        f->Combo6->setEditText(c.cls);
        f->Command6->click();
        EXPECT_EQ(messages->texts(), QStringList{c.box}) << c.cls;
        EXPECT_FALSE(f->Text4[1]->isVisibleTo(f.get())) << c.cls;
        EXPECT_FALSE(f->Command4->isVisibleTo(f.get())) << c.cls;
        EXPECT_FALSE(f->AdoCoScholasticGradesBar->isVisibleTo(f.get())) << c.cls;
        EXPECT_TRUE(f->loadedClass().isEmpty()) << c.cls;
        EXPECT_FALSE(f->maximum()) << c.cls;
    }
    // The mark typed on 9-A was stored, with its points, before "Go" left it.
    EXPECT_EQ(stored("N1", "LS1M1").toDouble(), 7);
    EXPECT_DOUBLE_EQ(stored("N1", "LS1P").toDouble(), 3.5);
    EXPECT_TRUE(stored("B1", "LS1G").isNull());
    EXPECT_TRUE(stored("C1", "LS1G").isNull());
    EXPECT_TRUE(stored("D1", "LS1G").isNull());

    // Nothing holds the user: a section with its maximum loads as ever.
    messages->clear();
    f->Combo6->setEditText("9-A");
    f->Command6->click();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(" | ").toStdString();
    EXPECT_EQ(f->Text2->text(), "Nita");
    EXPECT_EQ(f->Label9->text(), "10");
    EXPECT_TRUE(f->Text4[1]->isVisibleTo(f.get()));
}

TEST_F(MarksScreenTest, leavingAStudentStoresWhatChangedAndKeepsAnActivityChosenMeanwhileOnTheIndicatorScreen)
{
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    addStudent(mainDb(), "9-A", 2, "N2", "Neel");
    setRow(mainDb(), "N1", {{"CSA1Name", "ICT"}});
    setRow(mainDb(), "N2", {{"CSA1Name", "ICT"}, {"HPE1Name", "Yoga"}});
    auto f = openOn("9-A");
    // Meanwhile the indicator screen stores another activity for Nita.
    {
        coscholastic::Form37 indicators(shell::vodeveContext());
        indicators.show();
        indicators.Combo6->setEditText("9-A");
        indicators.Command6->click();
        pick(indicators.Combo2, "Eco Club");
        indicators.Command4->click();
    }
    ASSERT_EQ(stored("N1", "CSA1Name"), "Eco Club");
    messages->clear();

    type(f->Text4[1], "8");
    pick(f->Combo2, "ICT");   // the activity shown, chosen again
    f->AdoCoScholasticGradesBar->MoveNext->click();
    EXPECT_EQ(f->Text2->text(), "Neel");
    QVariantMap row = rowOf(mainDb(), "N1");
    EXPECT_EQ(row["LS1M1"].toDouble(), 8);
    EXPECT_EQ(row["LS1P"].toDouble(), 4);
    EXPECT_EQ(row["CSA1Name"], "Eco Club") << "an activity not changed here is not written back";

    // Choosing again what is shown changes nothing, so leaving stores nothing.
    pick(f->Combo2, "ICT");
    type(f->Text4[2], "5");
    type(f->Text4[2], "");
    f->AdoCoScholasticGradesBar->MovePrevious->click();
    EXPECT_EQ(f->Text2->text(), "Nita");
    row = rowOf(mainDb(), "N2");
    EXPECT_TRUE(row["LS1P"].isNull()) << "no points for a student left unchanged";
    EXPECT_TRUE(row["TotalCoScholasticPoints"].isNull());
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(" | ").toStdString();

    // "Save" stores the activities only as changed in their lists, and the
    // screen then shows the row as stored.
    f->Command4->click();
    EXPECT_EQ(stored("N1", "CSA1Name"), "Eco Club");
    EXPECT_EQ(f->Combo2->currentText(), "Eco Club");
    // A new activity chosen over one another screen stored unseen is
    // refused, and the row shows what is stored; chosen again, it is stored.
    setRow(mainDb(), "N1", {{"CSA1Name", "ICT"}});
    f->Command4->click();   // nothing changed here: stores nothing, shows the row as stored
    EXPECT_EQ(f->Combo2->currentText(), "ICT");
    setRow(mainDb(), "N1", {{"CSA1Name", "Eco Club"}});
    pick(f->Combo2, "Scientific Skill");
    messages->clear();
    f->Command4->click();
    ASSERT_FALSE(messages->texts().isEmpty());
    EXPECT_TRUE(messages->texts().join(" ").contains("changed in another window")) << messages->texts().join(" | ").toStdString();
    EXPECT_EQ(stored("N1", "CSA1Name"), "Eco Club");
    EXPECT_EQ(f->Combo2->currentText(), "Eco Club");
    pick(f->Combo2, "Scientific Skill");
    f->Command4->click();
    EXPECT_EQ(stored("N1", "CSA1Name"), "Scientific Skill");
}

TEST_F(MarksScreenTest, aFlaggedStoredMarkSaysWhatIsWrongWithIt)
{
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    setRow(mainDb(), "N1", {{"LS1M1", 18}, {"LS2M1", -5}, {"LS3M1", "abc"}, {"LS1M2", "7x"}, {"LS2M2", 7}});
    auto f = openOn("9-A");   // the maximum is 10
    const struct {
        QLineEdit* box;
        const char* tip;
    } cases[] = {
        {f->Text4[1], "Marks cannot be greater than 10"},
        {f->Text4[2], "Marks cannot be less than 0"},
        {f->Text4[3], "Marks must be a number"},
        {f->Text5[1], "Marks must be a number"},
        {f->Text5[2], ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Form24::isFlagged(c.box), *c.tip != 0) << c.box->objectName().toStdString();
        EXPECT_EQ(c.box->toolTip(), c.tip) << c.box->objectName().toStdString();
    }
}

TEST_F(MarksScreenTest, rowsAndCaptionsOfEachClassGroup)
{
    // A section of class 11 (a slot renamed) has no group: the layout's own
    // captions and all ten life-skill rows.
    setClassDetails(mainDb(), "10-F", {{"ClassName", "11-A"}});
    const struct {
        const char* cls;
        const char* captions[3];
        bool allRows;
    } cases[] = {
        {"8-A", {"01 - Self Awareness:", "02 - Problem Solving:", "03 - Decision Making:"}, true},
        {"9-A", {"01 - Thinking Skills:", "02 - Social Skills:", "03 - Emotional Skills:"}, false},
        {"10-A", {"01 - Thinking Skills:", "02 - Social Skills:", "03 - Emotional Skills:"}, false},
        {"11-A", {"01 - Self Awareness:", "02 - Problem Solving:", "03 - Decision Making:"}, true},
    };
    for (const auto& c : cases) addStudent(mainDb(), c.cls, 1, QString("S") + c.cls, "Sam");
    auto f = std::make_unique<Form24>(shell::vodeveContext());
    f->show();
    // Each section after each other, so none keeps what another left.
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases) {
            f->Combo6->setEditText(c.cls);
            f->Command6->click();
            ASSERT_EQ(f->loadedClass(), c.cls);
            for (int k = 0; k < 3; ++k) EXPECT_EQ(f->Label1[3 + k]->text(), c.captions[k]) << c.cls;
            for (int i = 4; i <= 10; ++i) {
                EXPECT_EQ(f->Label1[i + 2]->isVisibleTo(f.get()), c.allRows) << c.cls << " " << i;
                EXPECT_EQ(f->Text4[i]->isVisibleTo(f.get()), c.allRows) << c.cls << " " << i;
                EXPECT_EQ(f->Text5[i]->isVisibleTo(f.get()), c.allRows) << c.cls << " " << i;
            }
            if (c.allRows) {
                EXPECT_EQ(f->Label1[6]->text(), "04 - Critical Thinking:") << c.cls;
            }
        }
}

TEST_F(MarksScreenTest, aMaximumOf12Point5Counts12ForTypedMarksAndForPoints)
{
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    addStudent(mainDb(), "9-A", 2, "N2", "Neel");
    setClassDetails(mainDb(), "9-A", {{"MaxMarkCoScholastic", 12.5}});
    setRow(mainDb(), "N2", {{"LS1M1", 12.5}, {"LS1M2", 12.5}});
    auto f = openOn("9-A");
    EXPECT_EQ(f->Label9->text(), "12");
    ASSERT_EQ(f->maximum(), 12);
    messages->clear();

    type(f->Text4[1], "12");
    type(f->Text5[1], "12");
    type(f->Text4[2], "6");
    EXPECT_TRUE(messages->texts().isEmpty());
    type(f->Text5[2], "12.5");
    EXPECT_EQ(messages->texts(), QStringList{"Marks cannot be greater than 12"});
    EXPECT_EQ(f->Text5[2]->text(), "");
    f->Command4->click();
    QVariantMap row = rowOf(mainDb(), "N1");
    EXPECT_DOUBLE_EQ(row["LS1P"].toDouble(), 5);   // 12 of 12
    EXPECT_EQ(row["LS1G"], "A");
    EXPECT_DOUBLE_EQ(row["LS2P"].toDouble(), 2.5);   // 6 of 12
    EXPECT_EQ(row["LS2G"], "C");

    // Stored marks of 12.5 are above the maximum in force: flagged; a save
    // with nothing typed leaves the marks as stored and works out their
    // points over 12: 12.5 / 12 x 5 = 5.2, the grade "--".
    f->AdoCoScholasticGradesBar->MoveNext->click();
    EXPECT_TRUE(Form24::isFlagged(f->Text4[1]));
    EXPECT_EQ(f->Text4[1]->toolTip(), "Marks cannot be greater than 12");
    f->Command4->click();
    row = rowOf(mainDb(), "N2");
    EXPECT_EQ(row["LS1M1"].toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(row["LS1P"].toDouble(), 5.2);
    EXPECT_EQ(row["LS1G"], "--");
}

TEST(CoScholasticRules, theMaximumInForceIsTheSettingAsAWholeNumber)
{
    const std::pair<QVariant, std::optional<int>> cases[] = {
        {10, 10},       {12.5, 12},       {13.5, 14},          {"12.5", 12},  {"25", 25},
        {0, 0},         {QVariant(), {}}, {"", {}},            {"ten", {}},   {"12abc", {}},
        {40000, {}},
    };
    for (const auto& [setting, maximum] : cases)
        EXPECT_EQ(coscholastic::termMaximum(setting), maximum) << setting.toString().toStdString();
    // Typed marks are checked against that number.
    EXPECT_TRUE(coscholastic::typedMarkAllowed("12", 12));
    EXPECT_FALSE(coscholastic::typedMarkAllowed("12.5", 12));
    EXPECT_TRUE(coscholastic::typedMarkAllowed("", 12));
}

TEST(CoScholasticClassGroups, followTheClassNumber)
{
    using coscholastic::ClassGroup;
    const std::pair<int, ClassGroup> cases[] = {{0, ClassGroup::None},    {1, ClassGroup::UpTo8},
                                                {5, ClassGroup::UpTo8},   {8, ClassGroup::UpTo8},
                                                {9, ClassGroup::NineTen}, {10, ClassGroup::NineTen},
                                                {11, ClassGroup::None}};
    for (auto [n, g] : cases) EXPECT_EQ(coscholastic::classGroupOf(n), g) << n;
}
