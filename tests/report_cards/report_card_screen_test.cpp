// The report-card screen driven as a teacher uses it: the class list, "Go",
// the student list and the two prints of the final card (student copy).
#include "ui/text_fit.h"
#include "screen_fixture.h"
#include "docs/handover.h"
#include "secondary_cards/report_card_screen.h"
#include "screens.h"
#include "shell/main_window.h"
#include "shell/vodeve_context.h"
#include "ui/twips.h"
#include "ui/widgets.h"
#include "conversion_support.h"
#include "report_cards_support.h"

#include <QComboBox>
#include <QFile>
#include "db/installation.h"

using namespace cards_testing;
using secondary_cards::Form41;

namespace {

// The tests work the form's own controls and then open the file that was handed over, so they
// cover the way from the stored rows through the screen to the finished document. The login in
// SetUp comes before any form is opened, since the screen checks whether the user may work on the
// class-section.
class CardScreen : public testing_support::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        setSubjects(mainDb(), "9-A", 5);
        // Stored in the order 3, 1, 2 so that a list in roll order cannot come about by chance.
        addCardStudent(mainDb(), "9-A", 3, "A3", "Chitra", 5, 3);
        addCardStudent(mainDb(), "9-A", 1, "A1", "Aman", 5, 1);
        addCardStudent(mainDb(), "9-A", 2, "A2", "Bela", 5, 2);
        loginAdmin();
    }
    std::unique_ptr<Form41> openOn(const QString& cls)
    {
        auto f = std::make_unique<Form41>(shell::vodeveContext());
        f->show();
        // Typing the class-section loads nothing by itself; the click on "Go" in the next line
        // does. Tests that type another class afterwards rely on this difference.
        f->Combo3->setEditText(cls);
        f->Command13->click();
        return f;
    }
    static QStringList names(const Form41& f)
    {
        QStringList out;
        for (int i = 0; i < f.Combo1->count(); ++i) out << f.Combo1->itemText(i);
        return out;
    }
    // A final card has one such line, so the list shows which students' cards a document holds,
    // and in what order.
    static QStringList nameLines(const office::Document& doc)
    {
        QStringList out;
        for (const QString& p : paragraphTexts(doc))
            if (p.startsWith("Student Name: ")) out << p;
        return out;
    }
    // Records the documents the screen hands over, in order. An empty record is how the tests
    // below prove that a refused print produced nothing.
    docs::HandOverRecorder handOvers;
};

} // namespace

TEST_F(CardScreen, opensWithTheClassChoiceOnly)
{
    auto f = std::make_unique<Form41>(shell::vodeveContext());
    // A Qt widget reports itself visible only once its window is shown, so without this call the
    // checks for hidden controls would pass for the wrong reason.
    f->show();
    EXPECT_EQ(f->windowTitle(), "Print Mark Slips and Report Cards");
    EXPECT_TRUE(f->Command13->isVisible());
    EXPECT_TRUE(f->Label15->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{f->Command1, f->Command2, f->Combo1, f->Option3, f->Label2})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(f->Image1->width(), ui::tw(11655));
}

// The heads of the two columns of print buttons show whole at one size,
// inside the frame of the report cards.
TEST_F(CardScreen, bothColumnHeadsShowWholeAtOneSize)
{
    auto f = std::make_unique<Form41>(shell::vodeveContext());
    f->show();
    for (QLabel* head : {f->Label9, f->Label4}) {
        EXPECT_FALSE(ui::textIsCut(head)) << head->text().toStdString();
        EXPECT_EQ(head->font().pointSizeF(), 8.25) << head->text().toStdString();
        EXPECT_TRUE(f->Shape3->geometry().contains(head->geometry())) << head->text().toStdString();
    }
    // Measures the drawn text of the left head, not its label's box, so the boxes may overlap as
    // long as the words do not run into the right head.
    EXPECT_LE(f->Label9->x() + QFontMetrics(f->Label9->font()).horizontalAdvance(f->Label9->text()), f->Label4->x());
}

TEST_F(CardScreen, goListsTheStudentsInRollOrder)
{
    auto f = openOn("9-A");
    EXPECT_EQ(names(*f), (QStringList{"Aman", "Bela", "Chitra"}));
    // No student is chosen after loading, so the print for one student needs a choice first.
    EXPECT_EQ(f->Combo1->currentText(), "");
    EXPECT_TRUE(f->Command1->isVisible());
    EXPECT_TRUE(f->Option3->isChecked());
    EXPECT_EQ(f->Option3->text(), "With Grade Only");
    EXPECT_EQ(f->classGroup(), report_cards::ClassGroup::NineTen);
    EXPECT_EQ(f->maxMarks()[0], 20);
    EXPECT_EQ(f->maxMarks()[5], 80);
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_TRUE(f->Command2->isEnabled());
    EXPECT_TRUE(f->Command3->isEnabled());
    EXPECT_TRUE(f->Command4->isEnabled());
    EXPECT_TRUE(f->Command14->isEnabled());
    EXPECT_TRUE(f->Command15->isEnabled());
    EXPECT_TRUE(f->Command5->isEnabled());
    for (QPushButton* b : {f->Command6, f->Command7, f->Command8, f->Command9, f->Command10, f->Command11, f->Command12})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

    // Both class-sections can be read but have no students. That is reported by a message and
    // hides the print buttons, unlike a class-section without settings, which leaves the loaded
    // one in place.
    for (const char* cls : {"6-A", "10-A"}) {
        f->Combo3->setEditText(cls);
        f->Command13->click();
        EXPECT_EQ(messages->last().text, QString("No student record found for the Class : ") + cls);
        EXPECT_FALSE(f->Command1->isVisible());
    }
    // The group follows "Go" even when no students are found. Since 6-A came before 10-A in the
    // loop, NineTen here was set by 10-A and is not simply left over from 9-A.
    EXPECT_EQ(f->classGroup(), report_cards::ClassGroup::NineTen) << "10-A";
    f->Combo3->setEditText("6-A");
    f->Command13->click();
    EXPECT_EQ(f->classGroup(), report_cards::ClassGroup::UpTo8);
}

TEST_F(CardScreen, goOnAClassSectionWithoutSettingsKeepsWhatIsLoaded)
{
    auto f = openOn("9-A");
    messages->clear();
    f->Combo3->setEditText("9-Z");
    f->Command13->click();
    // One message exactly; the list was cleared after loading so that earlier messages do not
    // count.
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(messages->last().text.contains("Error No: "));
    // What was loaded stays: its students, group and prints.
    EXPECT_EQ(f->loadedClass(), "9-A");
    EXPECT_EQ(names(*f), (QStringList{"Aman", "Bela", "Chitra"}));
    EXPECT_TRUE(f->Command1->isVisible());
    // The class box still reads 9-Z at this point, yet the name is looked up among the loaded
    // students of 9-A.
    f->Combo1->setEditText("Bela");
    f->Command1->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    EXPECT_EQ(tableStarting(readFile(handOvers.last().path), "Student Name:").text(1, 2), "BELA");
}

TEST_F(CardScreen, printForThisStudentFindsTheNameAsTyped)
{
    auto f = openOn("9-A");
    messages->clear();
    f->Command1->click();
    EXPECT_EQ(messages->last().text, "Select the student from the drop down.");
    EXPECT_EQ(messages->last().title, "Caution");

    // The trailing space is kept in the comparison, so "Bela " matches nobody. Upper and lower
    // case do not matter, as "bELA" below finds the student.
    f->Combo1->setEditText("Bela ");
    f->Command1->click();
    EXPECT_EQ(messages->last().text, "Record for selected student not found.");
    EXPECT_EQ(messages->last().title, "Attention");
    EXPECT_TRUE(handOvers.entries().empty());

    messages->clear();
    f->Combo1->setEditText("bELA");
    f->Command1->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    EXPECT_TRUE(messages->messages().empty());
    const office::Document doc = readFile(handOvers.last().path);
    // A card printed for one student has just the break between its two pages. The closing break
    // after each card belongs to the print for all students, where three cards have six.
    EXPECT_EQ(doc.pageBreakCount(), 1);
    EXPECT_EQ(nameLines(doc), QStringList{"Student Name: Bela         Class & Section: 9-A         Roll: 2"});
    EXPECT_EQ(tableStarting(doc, "Student Name:").text(1, 2), "BELA");
}

TEST_F(CardScreen, studentsOfOneNameByEntryOrFirstMatch)
{
    // Rolls 1 and 3 now share the name Aman, so the roll in the profile table is what tells which
    // card was printed.
    conversion_testing::setColumns(mainDb(), "StudentProfile", "A3", {{"StudentName", "Aman"}});
    auto f = openOn("9-A");
    ASSERT_EQ(names(*f), (QStringList{"Aman", "Bela", "Aman"}));
    // An entry picked from the list counts by its position, so the second Aman, roll 3, is printed
    // although the first has the same text.
    f->Combo1->setCurrentIndex(2);
    f->Command1->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    EXPECT_EQ(tableStarting(readFile(handOvers.last().path), "Student Name:").text(1, 4), "3");

    // setEditText() does not change the current index, so the earlier choice has to be cleared by
    // hand. With no entry chosen the typed name decides, and the first match, roll 1, is taken.
    f->Combo1->setCurrentIndex(-1);
    f->Combo1->setEditText("aman");
    f->Command1->click();
    ASSERT_EQ(handOvers.entries().size(), 2u);
    EXPECT_EQ(tableStarting(readFile(handOvers.last().path), "Student Name:").text(1, 4), "1");
}

TEST_F(CardScreen, printForAllStudentsGivesEveryCardInOneDocument)
{
    auto f = openOn("9-A");
    messages->clear();
    f->Command2->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    EXPECT_TRUE(messages->messages().empty());
    const office::Document doc = readFile(handOvers.last().path);
    // No student was chosen, and none is needed: this button takes the whole loaded class-section
    // in roll order.
    EXPECT_EQ(nameLines(doc), (QStringList{"Student Name: Aman         Class & Section: 9-A         Roll: 1",
                                           "Student Name: Bela         Class & Section: 9-A         Roll: 2",
                                           "Student Name: Chitra         Class & Section: 9-A         Roll: 3"}));
    EXPECT_EQ(doc.pageBreakCount(), 6) << "two pages a card, a break after every card, the last included";
    EXPECT_TRUE(doc.endsWithPageBreak());
    EXPECT_EQ(f->Combo1->currentText(), "") << "the student list stays as it was";
}

TEST_F(CardScreen, theLoadedClassSectionRulesAfterTheListChanges)
{
    setSubjects(mainDb(), "6-A", 5);
    // 6-A gets settings and a student of its own, so it could be loaded. That the print still
    // shows 9-A is therefore due to "Go" not being pressed.
    addCardStudent(mainDb(), "6-A", 1, "S1", "Sita");
    auto f = openOn("9-A");
    f->Combo3->setEditText("6-A");   // not loaded: "Go" was not pressed
    f->Combo1->setEditText("Aman");
    f->Command1->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    const office::Document doc = readFile(handOvers.last().path);
    EXPECT_EQ(nameLines(doc), QStringList{"Student Name: Aman         Class & Section: 9-A         Roll: 1"});
    // The card of class 9: upscaled grades, three life skills.
    EXPECT_EQ(tableStarting(doc, "Subject").text(2, 12), "A2");
    // A heading and three life skills. Had the class 6 layout been used, this table would have
    // eleven rows.
    EXPECT_EQ(tableStarting(doc, "Co-Scholastic Areas").rowCount(), 4);
}

TEST_F(CardScreen, rowsOutOfStepStopThePrintNamingTheStudent)
{
    auto f = openOn("9-A");
    // Changed after "Go", so the print can notice it only by reading the rows again. Bela's
    // profile no longer has a grades row with the same admission number.
    mainDb().exec("UPDATE Grades SET AdmNo='X9' WHERE AdmNo='A2'");
    messages->clear();
    // Even Aman's own card is stopped by the mismatch in Bela's rows, because the check covers the
    // class-section and not just the student to be printed.
    for (QPushButton* b : {f->Command1, f->Command2}) {
        f->Combo1->setEditText("Aman");
        b->click();
        ASSERT_EQ(messages->messages().size(), 1u);
        EXPECT_TRUE(messages->last().text.contains("Bela (Adm. No. A2)"));
        messages->clear();
    }
    EXPECT_TRUE(handOvers.entries().empty());
}

TEST_F(CardScreen, aSubjectCountOutOfRangeStopsThePrint)
{
    auto f = openOn("9-A");
    // Nine is above the largest count of seven. As the class was loaded with a valid count, the
    // refusal comes from the fresh read at the print.
    conversion_testing::setClassDetails(mainDb(), "9-A", {{"TotalSubjects", 9}});
    messages->clear();
    f->Command2->click();
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(messages->last().text.contains("9-A"));
    EXPECT_TRUE(handOvers.entries().empty());
}

TEST_F(CardScreen, classTeacherPrintsTheCardsOfTheOwnClassFromTheMenu)
{
    shell::MDIMain main(registerVodeveScreens);
    main.show();
    // A class teacher works on one class-section. The screen opened from the menu fills it in and
    // locks the box, so the test presses "Go" without typing a class.
    loginClassTeacher("9-A");
    main.menuAction("mnugradereportcardsecondary")->trigger();
    auto* f = qobject_cast<Form41*>(main.screens().find("Form41"));
    // Must stop the test on failure, since the pointer is used right after; qobject_cast gives
    // null if the screen is of another type.
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Combo3->currentText(), "9-A");
    EXPECT_TRUE(f->Combo3->isLocked());
    f->Command13->click();
    f->Combo1->setCurrentIndex(1);
    f->Command1->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    EXPECT_EQ(readFile(handOvers.last().path).pageBreakCount(), 1);
    f->Command2->click();
    ASSERT_EQ(handOvers.entries().size(), 2u);

    // Another login since: the print is refused.
    loginClassTeacher("9-B");
    messages->clear();
    f->Command2->click();
    EXPECT_EQ(handOvers.entries().size(), 2u);
    EXPECT_TRUE(messages->last().text.endsWith(" is not applicable to this module."));
}

TEST_F(CardScreen, aMissingLogoIsReportedOncePerDocument)
{
    // Asserted, because the rest proves nothing if the logo could not be removed.
    ASSERT_TRUE(QFile::remove(db::Installation::imagePath("CCE Logo.jpg")));
    auto f = openOn("9-A");
    messages->clear();
    f->Command2->click();
    ASSERT_EQ(handOvers.entries().size(), 1u);
    // Three cards would each use the logo, but the comparison with a one-entry list demands a
    // single message for the document. The print itself goes ahead.
    EXPECT_EQ(messages->texts(), QStringList{report_cards::missingLogoMessage()});
    const office::Document doc = readFile(handOvers.last().path);
    EXPECT_EQ(doc.tables.front().text(1, 3), " ");
    // The logo cell still holds one picture although the file is gone, so the title table keeps
    // its form.
    EXPECT_EQ(doc.tables.front().cell(1, 1).paragraphs.at(0).pictureCount(), 1);
}

TEST_F(CardScreen, goWithAnEmptyTextAndStudentsWithoutName)
{
    // Set before the class is loaded, as the list is filled at "Go". Bela is left out, so Chitra
    // with roll 3 becomes the second entry: a position in the list need not match the position in
    // the class-section.
    mainDb().exec("UPDATE StudentProfile SET StudentName=NULL WHERE AdmNo='A2'");
    auto f = openOn("9-A");
    EXPECT_EQ(names(*f), (QStringList{"Aman", "Chitra"}));
    messages->clear();
    f->Combo3->setEditText("");
    f->Command13->click();
    // An empty class-section is nobody's to work on: refused, and what is
    // loaded stays.
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(messages->last().text.endsWith(" is not applicable to this module."));
    EXPECT_EQ(f->loadedClass(), "9-A");
    EXPECT_TRUE(f->Command1->isVisible());
}

TEST_F(CardScreen, oneStudentsCardIsNamedAsOneCardAndTheClassSectionsInThePlural)
{
    auto f = openOn("9-A");
    // Entry 1 is Bela. The choice stays for all six buttons, which shows that the class prints
    // leave the student's name out even while one is chosen.
    f->Combo1->setCurrentIndex(1);
    const struct {
        QPushButton* button;
        const char* name;
    } cases[] = {
        {f->Command1, "Final Report Card 9-A Bela"},  {f->Command3, "School Copy 9-A Bela"},
        {f->Command14, "Term-1 Report Card 9-A Bela"}, {f->Command2, "Final Report Cards 9-A"},
        {f->Command4, "School Copies 9-A"},            {f->Command15, "Term-1 Report Cards 9-A"},
    };
    for (const auto& c : cases) {
        // A new recorder for each button, gone at the end of the pass, so the count of one and the
        // last entry belong to the click just made.
        docs::HandOverRecorder handed;
        c.button->click();
        ASSERT_EQ(handed.entries().size(), 1u) << c.name;
        EXPECT_EQ(handed.last().description, c.name);
    }
}
