// The co-scholastic marks screen driven as a teacher uses it: loading a
// class-section, typing and checking marks, saving points, grades and totals,
// moving between students, finding by roll number and clearing.
#include "coscholastic/coscholastic_items.h"
#include "coscholastic/coscholastic_marks_screen.h"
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
        auto f = std::make_unique<Form24>();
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
    // The same marks for a class 8 and a class 9 student: every item gets its
    // points and grade; the class 8 total counts all twenty items, the class 9
    // total thirteen (not the life skills 4 to 10).
    const struct {
        const char* cls;
        double total;
    } classes[] = {{"8-A", 54}, {"9-A", 38}};
    for (auto c : classes) {
        const QString adm = QString("A") + c.cls;
        addStudent(mainDb(), c.cls, 1, adm, "Asha");
        QVariantMap marks;
        for (const ItemCase& k : kBandCases) {
            marks[QString(k.item) + "M1"] = k.m1;
            marks[QString(k.item) + "M2"] = k.m2;
        }
        setRow(mainDb(), adm, marks);
        auto f = openOn(c.cls);
        messages->clear();
        f->Command4->click();
        ASSERT_EQ(messages->texts(), QStringList{"Current record saved successfully."}) << c.cls;
        EXPECT_EQ(messages->last().title, "Congratulation!");
        const QVariantMap row = rowOf(mainDb(), adm);
        for (const ItemCase& k : kBandCases) {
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
    // a stored 30 above the maximum gives 6 points, graded "--".
    setRow(mainDb(), "T1", {{"LS1M1", 18}, {"LS1M2", 21}, {"LS2M2", 21}, {"LS3M1", 30}, {"WE1M1", 25}});
    setRow(mainDb(), "U1", {{"LS1M1", 8}, {"LS1M2", 6}, {"LS1P", 3.5}});

    auto f = openOn("10-A");
    EXPECT_EQ(f->Label9->text(), "25");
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
    row = rowOf(mainDb(), "U1");
    EXPECT_TRUE(row["LS1P"].isNull()) << "no number can stand for points over a maximum of 0";
    EXPECT_EQ(row["LS1G"], "--");
    EXPECT_EQ(row["TotalCoScholasticPoints"].toDouble(), 0);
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
    setRow(mainDb(), "E1", marks);
    auto f = openOn("8-A");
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
    auto f = std::make_unique<Form24>();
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

TEST_F(MarksScreenTest, aSectionWithoutItsOwnSettingsRowHasNoMaximumAndSavesNothing)
{
    // "9-a" finds the students of 9-A (names compare without case) but no
    // settings row of exactly that name, so no maximum is in force.
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    auto f = openOn("9-a");
    EXPECT_EQ(f->Text2->text(), "Nita");
    EXPECT_EQ(f->Label9->text(), "");
    messages->clear();
    type(f->Text4[1], "5");
    EXPECT_EQ(messages->texts(), QStringList{"Marks cannot be greater than "});
    type(f->Text4[1], "0");
    messages->clear();
    f->Command4->click();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->last().text.startsWith("Co-Scholastic Marks Entry : Save\nError No: 13\n"));
    EXPECT_TRUE(stored("N1", "LS1M1").isNull()) << "a failed save stores nothing";
    EXPECT_TRUE(stored("N1", "LS1G").isNull());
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
