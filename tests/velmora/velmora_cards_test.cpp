// Velmora's report-card screen, opened from its menu, on the pre-primary
// database: the school's particulars come from the main database as stored
// at the print, and the signature row carries no names.
#include "handover_capture.h"
#include "primary_cards/primary_card_screen.h"
#include "primary_entry/indicator_catalogue.h"
#include "report_cards/final_card.h"
#include "screens.h"
#include "students/program_context.h"
#include "students_support.h"
#include "ui/widgets.h"
#include "velmora_shell/velmora_main_window.h"
#include "velmora_support.h"

#include <QComboBox>
#include <QDir>

using testing_support::printedDocument;
using velmora_testing::VelmoraTest;

namespace {

// Opens the card screen through the menu, with two children stored in LKG-A. The screen is a plain
// pointer found through the window, so it must not be used once the window is gone.
class VelmoraCardsTest : public VelmoraTest {
protected:
    void SetUp() override
    {
        VelmoraTest::SetUp();
        // Vikram is stored first although Tara has roll 1. The tests expect Tara at the head of
        // the lists, which insertion order would not give.
        students_testing::add(zw(), "LKG-A", 2, "P2", "Vikram", students::Program::PrePrimary);
        students_testing::add(zw(), "LKG-A", 1, "P1", "Tara", students::Program::PrePrimary);
        // Different codes in the first and the sixth evaluation table let the final-card test tell
        // their two columns apart: A* is expected in column 2 and A in column 7.
        zw().exec("UPDATE PrimaryEva1 SET EngRSFluency = 'A*' WHERE AdmNo = 'P1'");
        zw().exec("UPDATE PrimaryEva6 SET EngRSFluency = 'A' WHERE AdmNo = 'P1'");
        // With a principal stored, an empty cell above the principal's signature shows that the
        // name was left out, not that there was none.
        mainDb().exec("UPDATE SchoolInfo SET Principal = 'R. Rao'");
        window = startVelmora();
        ASSERT_TRUE(window);
        window->show();
        window->menuAction("mnuprintreportcards")->trigger();
        screen = qobject_cast<primary_cards::Form21*>(window->screens().find("Form21"));
        ASSERT_TRUE(screen);
        // Drops whatever was shown while starting and opening, so that each test counts its own
        // messages only.
        messages->clear();
    }
    // Types a class and loads it. Tests call this before they choose a student, because the
    // student lists are used only after a class is loaded.
    void go(const QString& cls)
    {
        screen->Combo1->setEditText(cls);
        screen->Command6->click();
    }
    // Collects the text of the body paragraphs only; what stands in tables is checked through the
    // document's tables.
    static QStringList paragraphs(const office::Content& body)
    {
        QStringList out;
        for (const office::Paragraph& p : body.paragraphs) out << p.text();
        return out;
    }
    std::unique_ptr<velmora::MDIMain> window;
    primary_cards::Form21* screen = nullptr;
};

// The list must equal the fixed pre-primary classes although only LKG-A has children, so it cannot
// be built from the stored students. The final-card button stays hidden until a class is loaded.
TEST_F(VelmoraCardsTest, OpensWithItsOwnCaptionsAndTheFixedClassList)
{
    EXPECT_EQ(screen->windowTitle(), "Report Cards / Grade Slips");
    EXPECT_EQ(screen->Label1_19->text(), "REPORT CARDS / GRADE SLIPS");
    QStringList classes;
    for (int i = 0; i < screen->Combo1->count(); ++i) classes << screen->Combo1->itemText(i);
    EXPECT_EQ(classes, students::prePrimaryClassSections());
    EXPECT_FALSE(screen->Combo1->isLocked());
    EXPECT_FALSE(screen->Command15->isVisible());

    go("LKG-A");
    ASSERT_TRUE(screen->Command15->isVisible());
    EXPECT_EQ(screen->Combo4->itemText(0), "Tara");
    screen->Command15->click();   // no student chosen
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_EQ(messages->last().text, "Select a student from the list.");
    EXPECT_EQ(messages->last().title, "Selecti'On Error");
}

TEST_F(VelmoraCardsTest, TheFinalCardPrintsTheMainParticularsAndNoNames)
{
    go("LKG-A");
    // Changed in the main program after start-up: the card prints it as now stored.
    mainDb().exec("UPDATE SchoolInfo SET SchoolName = 'Little Steps School', SessionY = '2017-18'");
    screen->Combo4->setCurrentIndex(0);
    const office::Document doc = printedDocument([&] { screen->Command15->click(); });
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
    ASSERT_FALSE(doc.tables.empty());
    // One cell holds several lines parted by line breaks. Only the first and the last are checked:
    // the name, stored in mixed case, must come out in capitals, and the new session must stand in
    // brackets.
    const QString head = doc.tables.front().text(1, 2);
    EXPECT_TRUE(head.startsWith("LITTLE STEPS SCHOOL\n")) << head.toStdString();
    EXPECT_TRUE(head.endsWith("\nFINAL REPORT CARD [2017-18]")) << head.toStdString();
    EXPECT_TRUE(paragraphs(doc).contains("Student Name: TARA     Class: LKG-A     Roll No: 1"));

    const office::Table* english = nullptr;
    // Several tables may begin with Domain, and the last condition keeps the first of them. Asking
    // for more than two rows makes sure that row 3, read below, exists; rows and columns count
    // from 1.
    for (const office::Table& t : doc.tables)
        if (t.rowCount() > 2 && t.text(1, 1) == "Domain" && !english) english = &t;
    ASSERT_TRUE(english);
    EXPECT_EQ(english->text(3, 1), "Fluency:");
    EXPECT_EQ(english->text(3, 2), "A*");
    EXPECT_EQ(english->text(3, 7), "A");

    // The last table has the names in row 1 and the labels in row 2. The cell above [Principal]
    // must be empty even though R. Rao is stored.
    const office::Table& signatures = doc.tables.back();
    ASSERT_EQ(signatures.rowCount(), 2);
    EXPECT_EQ(signatures.text(1, 1), "");
    EXPECT_EQ(signatures.text(1, 3), "");
    EXPECT_EQ(signatures.text(2, 1), "[Class Teacher]");
    EXPECT_EQ(signatures.text(2, 3), "[Principal]");
}

// A pre-primary file whose table lacks a column the card reads (damaged, or
// made by another version) is told in one sentence naming the column and its
// table; no card.
TEST_F(VelmoraCardsTest, AFileWithoutAColumnTheCardReadsIsToldInOneSentence)
{
    // The class is loaded while the table is still whole, so the error arises when the card is
    // printed and not when the students are listed.
    go("LKG-A");
    zw().exec("ALTER TABLE StudentProfile DROP COLUMN DentalHygiene");
    screen->Combo4->setCurrentIndex(0);
    messages->clear();
    // Must exist before the click, so that a document handed over by it would be recorded; no
    // entries means no card went out.
    docs::HandOverRecorder handed;
    screen->Command15->click();
    EXPECT_TRUE(handed.entries().empty());
    ASSERT_EQ(messages->texts().size(), 1);
    const QString shown = messages->texts()[0];
    // Only the end of the text is compared, which leaves the wording before the description free.
    // The path is put in the platform's own separators, as the message shows it.
    EXPECT_TRUE(shown.endsWith("Error Description: The database file \"" + QDir::toNativeSeparators(zw().path()) +
                               "\" lacks the column DentalHygiene of the table StudentProfile that this program "
                               "needs: the file is damaged or comes from another version of the program, and nothing "
                               "was changed. Restore the file from a backup copy."))
        << shown.toStdString();
}

TEST_F(VelmoraCardsTest, SlipsSignWithoutNamesAndTheBlankSlipHasItsShorterBlanks)
{
    go("LKG-A");
    screen->Combo2->setEditText("FA-1");
    screen->Combo3->setCurrentIndex(0);
    // The filled slip is printed first, from the exam and the student chosen above; its signature
    // table follows the same rule as the final card's.
    const office::Document slip = printedDocument([&] { screen->Command4->click(); });
    ASSERT_FALSE(slip.tables.empty());
    EXPECT_EQ(slip.tables.back().text(1, 1), "");
    EXPECT_EQ(slip.tables.back().text(1, 3), "");
    EXPECT_EQ(slip.tables.back().text(2, 3), "[Principal]");

    const office::Document blank = printedDocument([&] { screen->Command18->click(); });
    const QString blanks = "          Name of Exam:.....................        Subject/Area: ..........................";
    // Checks the test's own literal: a space or dot lost while editing it would be hard to see,
    // and the comparison below would then fail for the wrong reason.
    EXPECT_EQ(blanks.size(), 92);
    const QStringList lines = paragraphs(blank);
    ASSERT_FALSE(lines.isEmpty());
    // The blank slip prints the school's name as stored, unlike the capitals on the final card.
    EXPECT_EQ(lines.first(), "Demo Public School");
    EXPECT_TRUE(lines.contains("Class: LKG-A" + blanks)) << lines.join('|').toStdString();
    ASSERT_EQ(blank.tables.size(), 1u);
    EXPECT_EQ(blank.tables[0].text(2, 3), "Tara");
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
}

TEST_F(VelmoraCardsTest, AMissingLogoIsReportedOncePerDocument)
{
    // The assertion proves that the file was there until now, so the message below comes from its
    // removal after the screen was opened.
    ASSERT_TRUE(QFile::remove(db::Installation::imagePath("School Logo.jpg")));
    go("LKG-A");
    const office::Document doc = printedDocument([&] { screen->Command17->click(); });
    EXPECT_EQ(doc.pageBreakCount(), 4);   // two cards of two pages, each followed by a break
    // Two cards are printed, so a report for each card would give two texts; the list must hold
    // exactly one.
    EXPECT_EQ(messages->texts(), QStringList{report_cards::missingLogoMessage()});
}

} // namespace
