// The indicator screen: the lists each class group loads, the lists an
// activity choice builds, filling the sentences from the grades, clearing,
// saving and moving between students.
#include "coscholastic/indicator_screen.h"
#include "coscholastic/indicator_sentences.h"
#include "coscholastic_support.h"

#include <QTest>

using namespace coscholastic_testing;
using coscholastic::ClassGroup;
using coscholastic::Form37;

namespace {

class IndicatorScreenTest : public testing_support::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        loginAdmin();
    }
    std::unique_ptr<Form37> openOn(const QString& cls)
    {
        auto f = std::make_unique<Form37>();
        f->show();
        go(*f, cls);
        return f;
    }
    void go(Form37& f, const QString& cls)
    {
        f.Combo6->setEditText(cls);
        f.Command6->click();
    }
    QVariant stored(const QString& admNo, const QString& column) { return rowOf(mainDb(), admNo).value(column); }
};

// Picks an entry of a list as the user does with the mouse.
void pick(QComboBox* box, const QString& text)
{
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
    emit box->textActivated(text);
}

} // namespace

TEST_F(IndicatorScreenTest, eachClassGroupGetsItsRowsCaptionsAndLists)
{
    addStudent(mainDb(), "8-A", 1, "E1", "Esha");
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    setRow(mainDb(), "N1", {{"LS1DI", "Written by hand."}});
    auto f = openOn("8-A");
    EXPECT_EQ(f->Label1[3]->text(), "01 - Self Awareness:");
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(f->Combo1[i]->isVisibleTo(f.get())) << i;
    EXPECT_EQ(Form37::entries(f->Combo1[1]), coscholastic::fixedSentences(ClassGroup::UpTo8, "LS1"));
    EXPECT_EQ(Form37::entries(f->Combo1[10]), coscholastic::fixedSentences(ClassGroup::UpTo8, "LS10"));
    EXPECT_EQ(Form37::entries(f->Combo1[19]), coscholastic::fixedSentences(ClassGroup::UpTo8, "HPE1"));
    EXPECT_TRUE(Form37::entries(f->Combo1[17]).isEmpty()) << "activity rows wait for an activity";

    for (int twice = 0; twice < 2; ++twice) go(*f, "9-A");
    EXPECT_EQ(f->Label1[3]->text(), "01 - Thinking Skills:");
    EXPECT_EQ(f->Label1[4]->text(), "02 - Social Skills:");
    EXPECT_EQ(f->Label1[5]->text(), "03 - Emotional Skills:");
    for (int i = 4; i <= 10; ++i) {
        EXPECT_FALSE(f->Combo1[i]->isVisibleTo(f.get())) << i;
        EXPECT_FALSE(f->Label1[i + 2]->isVisibleTo(f.get())) << i;
        EXPECT_TRUE(Form37::entries(f->Combo1[i]).isEmpty()) << "no list of an earlier section stays behind";
    }
    EXPECT_EQ(Form37::entries(f->Combo1[1]), coscholastic::fixedSentences(ClassGroup::NineTen, "LS1"));
    EXPECT_EQ(Form37::entries(f->Combo1[13]), coscholastic::fixedSentences(ClassGroup::NineTen, "AV1"));
    // The stored sentence stays shown and the row untouched.
    EXPECT_EQ(f->Combo1[1]->currentText(), "Written by hand.");
    EXPECT_FALSE(f->AdoCoScholasticGrades->isDirty());

    go(*f, "8-A");
    EXPECT_EQ(f->Label1[5]->text(), "03 - Decision Making:");
    EXPECT_TRUE(f->Combo1[7]->isVisibleTo(f.get()));
    EXPECT_EQ(Form37::entries(f->Combo1[7]).size(), 5);
}

TEST_F(IndicatorScreenTest, aSectionOutsideBothClassGroupsGetsTheLayoutsCaptionsAndNoLists)
{
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    addStudent(mainDb(), "11-A", 1, "X1", "Xavier");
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
    pick(f->Combo3, "Eco Club");
    EXPECT_EQ(f->Combo1[17]->currentText(), "");
    EXPECT_EQ(Form37::entries(f->Combo1[17]).value(4), "Needs to be inspired in Eco Club.");
    EXPECT_EQ(Form37::entries(f->Combo1[18]).value(4), "Needs to be inspired for Eco Club.");
    EXPECT_EQ(f->AdoCoScholasticGrades->text("CSA1Name"), "Eco Club");
    EXPECT_EQ(f->AdoCoScholasticGrades->text("CSA1DI"), "");

    pick(f->Combo1[23], "Yoga");
    EXPECT_EQ(Form37::entries(f->Combo1[19]).value(1), "Excellent performance in Yoga.");

    // Choosing a sentence rebuilds nothing.
    const QStringList before = Form37::entries(f->Combo1[18]);
    pick(f->Combo1[17], "Participates in club activities at different levels.");
    EXPECT_EQ(Form37::entries(f->Combo1[18]), before);
    EXPECT_EQ(Form37::entries(f->Combo1[17]).size(), 5);
}

TEST_F(IndicatorScreenTest, autoFillPicksEachGradesSentenceAndSaveStoresWhatIsShown)
{
    addStudent(mainDb(), "8-A", 1, "E1", "Esha");
    const char* grades[] = {"A", "B", "C", "D", "E", "--", "", "a", "B", "A", "C", "D", "E", "A", "B", "C"};
    QVariantMap row;
    for (int i = 0; i < 16; ++i) row[coscholastic::gradeColumn(i)] = grades[i];
    row["CSA1G"] = "B";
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
    EXPECT_TRUE(stored("E1", "LS1DI").isNull()) << "Auto Fill stores nothing";

    f->Command4->click();
    EXPECT_EQ(messages->texts(), QStringList{"Current record saved successfully."});
    EXPECT_EQ(messages->last().title, "Congratulation!");
    const QVariantMap saved = rowOf(mainDb(), "E1");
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
    setRow(mainDb(), "N1", {{"CSA1Name", "ICT "}, {"CSA1G", "A"}});
    setRow(mainDb(), "N2", {{"LS1DI", "Kept."}, {"HPE1Name", "Yoga"}});
    auto f = openOn("9-A");
    f->Command5->click();
    EXPECT_EQ(f->Combo1[17]->currentText(), "") << "a trailing blank names no activity";
    EXPECT_EQ(f->Combo1[4]->currentText(), "") << "hidden rows of classes 9 and 10 have no list";

    f->AdoCoScholasticGradesBar->MoveNext->click();
    EXPECT_EQ(f->Text2->text(), "Neel");
    messages->clear();
    f->Command5->click();
    ASSERT_EQ(messages->texts().size(), 1) << "one error box for the grades never made";
    EXPECT_EQ(messages->last().text,
              "Co-Scholastic Indicators Indicators for Report Cards : Auto Fill\nError No: 94\nError Description: "
              "Invalid use of Null");
    EXPECT_EQ(f->Combo1[1]->currentText(), "Kept.");
    EXPECT_EQ(f->Combo1[19]->currentText(), "") << "its list was rebuilt, its grade holds nothing";
    EXPECT_EQ(Form37::entries(f->Combo1[19]).value(0), "Showing outstanding performance in Yoga.");
    EXPECT_EQ(f->Combo1[20]->currentText(), "--");
}

TEST_F(IndicatorScreenTest, clearAllEmptiesTheChoicesAndLeavingTheStudentStoresThem)
{
    addStudent(mainDb(), "9-A", 1, "N1", "Nita");
    addStudent(mainDb(), "9-A", 2, "N2", "Neel");
    setRow(mainDb(), "N1", {{"LS1DI", "One."}, {"LS7DI", "Seven."}, {"CSA1Name", "ICT"}, {"HPE2Name", "Yoga"}});
    auto f = openOn("9-A");

    messages->answerNext(ui::Answer::No);
    f->Command3->click();
    EXPECT_EQ(messages->last().text, "Clear all fields. Are you sure.....?");
    EXPECT_EQ(messages->last().title, "Attention!");
    EXPECT_EQ(f->Combo1[1]->currentText(), "One.");

    f->Command3->click();
    for (int i : {1, 7, 20, 23, 24}) EXPECT_EQ(f->Combo1[i]->currentText(), "") << i;
    EXPECT_EQ(f->Combo2->currentText(), "");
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
    auto f = std::make_unique<Form37>();
    f->show();
    go(*f, "");
    EXPECT_EQ(messages->last().text, "No student record found for the Class : ");
    EXPECT_FALSE(f->Command4->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Image1->isVisibleTo(f.get()));

    go(*f, "9-A");
    EXPECT_TRUE(f->Command4->isVisibleTo(f.get()));
    EXPECT_FALSE(f->Image1->isVisibleTo(f.get()));
    f->Text3->setText("7b");
    QTest::keyClick(f->Text3, Qt::Key_Return);
    EXPECT_EQ(f->Text2->text(), "Nisha");

    loginClassTeacher("9-B");
    messages->clear();
    f->Command4->click();
    EXPECT_EQ(messages->texts(), QStringList{"9-B is not applicable to this module."});
}
