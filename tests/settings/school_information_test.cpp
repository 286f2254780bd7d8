/*
 * Drives the School Information screen with real key presses and clicks and checks what the
 * SchoolInfo row holds afterwards. The fixture opens a main window as administrator; tests then
 * reach the screen through the menu, or construct it directly where two are needed at once. Saving
 * is judged from both sides: the messages the program gave and the row read back by a new query.
 * The message list grows over a test, so it is cleared before a step whose messages are counted
 * from zero.
 */
#include "qt_printers.h"
#include "screen_fixture.h"
#include "shell/app_state.h"
#include "shell/logins.h"
#include "shell/main_window.h"
#include "shell/school_information.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using testing_support::InstallationTest;

namespace {

class SchoolInformationTest : public InstallationTest {
protected:
    // The base comes first because the main window works on the installation it prepares. The role
    // is asserted here since Save depends on it: a failed login would otherwise show up as
    // puzzling save failures in the tests.
    void SetUp() override
    {
        InstallationTest::SetUp();
        main = openMainWindowAsAdmin();
        ASSERT_EQ(shell::app().UserRole, "Admin");
    }
    // The window goes before the installation under it. Left to the destructor, it would outlive
    // the base class's clean-up.
    void TearDown() override
    {
        main.reset();
        InstallationTest::TearDown();
    }
    // Gives null when the screen did not open or is of another type, so a test should check the
    // result before using its boxes.
    shell::Form8* open()
    {
        main->menuAction("mnuschoolinformation")->trigger();
        return qobject_cast<shell::Form8*>(main->screens().find("Form8"));
    }
    static void type(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        // Typing an empty text sends no key at all and would leave the selected text standing;
        // Backspace removes the selection instead.
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, text);
    }
    // Reads the first row into a map by column name, or gives an empty map when there is no row.
    // Nulls stay nulls, and comparing two such maps covers the whole row, including columns a test
    // does not name.
    QVariantMap school()
    {
        QSqlQuery q = mainDb().exec("SELECT * FROM SchoolInfo");
        QVariantMap m;
        if (!q.next()) return m;
        for (int i = 0; i < q.record().count(); ++i) m[q.record().fieldName(i)] = q.value(i);
        return m;
    }
    std::unique_ptr<shell::MDIMain> main;
};

TEST_F(SchoolInformationTest, everyBoxIsStoredAsTypedAndReachesTheNextStart)
{
    shell::Form8* f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "School Information");
    EXPECT_EQ(f->Text1->text(), "Demo Public School");
    EXPECT_EQ(f->Text2->text(), "12 Station Road");
    EXPECT_EQ(f->Combo2->currentText(), "2016-17");
    EXPECT_EQ(f->Combo2->count(), 10);
    EXPECT_EQ(f->Combo2->itemText(0), "2010-11");
    EXPECT_EQ(f->Combo2->itemText(9), "2019-20");

    type(f->Text1, "Green Valley School");
    type(f->Text2, "");   // an emptied particular
    type(f->Text14, "Mr Bose");
    type(f->Text18, "98765 43210");
    type(f->Text15, "2130001");
    // The offered sessions run from 2010-11 to 2019-20, so this shows that the list only suggests
    // and a session typed by hand is stored too.
    f->Combo2->setEditText("2020-21");   // not one of the ten offered
    type(f->Text16, "Blue");
    type(f->Text12, "110");
    type(f->Text13, "95");
    f->Command1->click();

    EXPECT_EQ(messages->texts(), QStringList({"School information saved successfully."}));
    EXPECT_EQ(messages->last().title, "Record Saved");
    const QVariantMap r = school();
    EXPECT_EQ(r["SchoolName"].toString(), "Green Valley School");
    // The text comparison below cannot tell null from empty, because toString gives an empty text
    // for both; hence the separate check.
    EXPECT_FALSE(r["SchoolAddress1"].isNull());   // empty text, never a missing value
    EXPECT_EQ(r["SchoolAddress1"].toString(), "");
    EXPECT_EQ(r["ExamIncharge"].toString(), "Mr Bose");
    EXPECT_EQ(r["Phone"].toString(), "98765 43210");
    EXPECT_EQ(r["AffiliationNo"].toString(), "2130001");
    EXPECT_EQ(r["SessionY"].toString(), "2020-21");
    EXPECT_EQ(r["House5"].toString(), "Blue");
    EXPECT_EQ(r["House6"].toString(), "");
    EXPECT_EQ(r["Term1TotalMeeting"].toInt(), 110);
    EXPECT_EQ(r["Term2TotalMeeting"].toInt(), 95);

    // Saving again without a change stores the same row and confirms again.
    f->Command1->click();
    EXPECT_EQ(messages->texts().size(), 2);
    EXPECT_EQ(messages->last().text, "School information saved successfully.");
    // Compares every column, so a second Save that altered a box not named above would fail here.
    EXPECT_EQ(school(), r);
    // The particulars of this run stay as taken at start-up; the next start reads the new ones.
    EXPECT_EQ(shell::app().SchoolDetails.SchoolName, "Demo Public School");
    f = nullptr;   // the screen's connection ends with this run
    restartProgram();
    EXPECT_EQ(shell::app().SchoolDetails.SchoolName, "Green Valley School");
    EXPECT_EQ(shell::app().SchoolDetails.SchoolAddress1, "");
    EXPECT_EQ(shell::app().SchoolDetails.SessionY, "2020-21");
}

TEST_F(SchoolInformationTest, meetingBoxesTakeNumbersOnly)
{
    shell::Form8* f = open();
    ASSERT_NE(f, nullptr);
    struct Case {
        const char* typed;
        const char* shown;
        // One refusal is expected for each key not accepted: "45abc" loses a, b and c, which makes
        // three messages, while "12.5" passes whole because the decimal point is allowed.
        int refusals;
    } cases[] = {{"45abc", "45", 3}, {"-5", "5", 1}, {"12.5", "12.5", 0}, {"1 2", "12", 1}};
    for (QLineEdit* box : {f->Text12, f->Text13})
        for (const Case& c : cases) {
            // The count starts from zero for each case. The box still holds the previous case's
            // text, so a refused first key must not bring the old digits back: "-5" typed over 45
            // has to end as 5, not 455.
            messages->clear();
            type(box, c.typed);
            EXPECT_EQ(box->text(), c.shown) << box->objectName().toStdString() << " " << c.typed;
            EXPECT_EQ(messages->texts(), QStringList(c.refusals, "Only numeric entry is accepted.")) << c.typed;
        }
    type(f->Text12, "45abc");
    type(f->Text13, "-5");
    // The refused keys must not reach the row either: 45 and 5 are stored, not the texts as typed.
    f->Command1->click();
    EXPECT_EQ(school()["Term1TotalMeeting"].toInt(), 45);
    EXPECT_EQ(school()["Term2TotalMeeting"].toInt(), 5);
}

TEST_F(SchoolInformationTest, failedSaveShowsTheErrorBoxWithoutConfirmation)
{
    shell::Form8* f = open();
    const QVariantMap before = school();
    // The trigger aborts each update of the table with its own text while reading still works. The
    // save therefore fails inside the database, and the row can still be compared afterwards.
    mainDb().exec("CREATE TRIGGER NoSchoolWrites BEFORE UPDATE ON SchoolInfo BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    type(f->Text1, "Changed");
    f->Command1->click();
    // Exactly one message: the error box, with no confirmation after it.
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->last().text.startsWith("School Information : Save\nError No: "));
    EXPECT_TRUE(messages->last().text.contains("read-only"));
    EXPECT_EQ(school(), before);
    EXPECT_EQ(f->Text1->text(), "Changed");   // the boxes keep what was typed
}

// Two windows of School Information, each typing into one box: B saves, then
// A, which read the row before B saved. Boxes apart are both stored; the same
// box is refused once: one message, A shows what B stored, and A's next Save
// stores without a refusal.
TEST_F(SchoolInformationTest, twoWindowsStoreTheirOwnBoxesAndTheSameBoxIsRefusedOnce)
{
    using Box = QLineEdit * shell::Form8::*;
    const QString saved = "School information saved successfully.";
    const QVariantMap shipped = school();
    // Boxes are held as pointers to members, so one table row can name a box in either window:
    // b.*c.b is B's box and a.*c.a is A's.
    struct Case {
        const char* what;
        Box b;
        const char* bTyped;
        Box a;
        const char* aTyped;
        bool refused;
        QStringList stored;   // column=value after A's Save
    } cases[] = {
        {"principal and house 2", &shell::Form8::Text9, "Emerald", &shell::Form8::Text5, "Mrs Iyer", false,
         {"Principal=Mrs Iyer", "House2=Emerald"}},
        {"house 2 in both", &shell::Form8::Text9, "Emerald", &shell::Form8::Text9, "Ruby", true, {"House2=Emerald"}},
        // The meetings shown as 5, typed again as 05: the same number.
        {"meetings typed back as shown", &shell::Form8::Text13, "7", &shell::Form8::Text13, "05", false,
         {"Term2TotalMeeting=7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back the columns the cases touch, and must run before the windows are made, because
        // they show the row as it is then. The 5 is what the last case types again as 05.
        mainDb().exec("UPDATE SchoolInfo SET Principal = ?, House2 = ?, Term2TotalMeeting = 5",
                      {shipped["Principal"], shipped["House2"]});
        // Both windows read the row here, before either saves, so A holds outdated values once B
        // has stored its box.
        shell::Form8 a, b;
        type(b.*c.b, c.bTyped);
        messages->clear();
        b.Command1->click();
        ASSERT_EQ(messages->texts(), QStringList{saved});

        type(a.*c.a, c.aTyped);
        messages->clear();
        a.Command1->click();
        if (c.refused) {
            ASSERT_EQ(messages->texts().size(), 1);
            EXPECT_TRUE(messages->last().text.startsWith(
                "School Information : Save\nThe row shown was changed in another window"))
                << messages->last().text.toStdString();
            EXPECT_EQ((a.*c.a)->text(), c.bTyped);   // the row as stored
            // After the refusal A shows B's Emerald and its own Ruby is gone, so this second Save
            // stores Emerald again.
            messages->clear();
            a.Command1->click();
        }
        // For a refused case this judges A's second Save, otherwise its first.
        EXPECT_EQ(messages->texts(), QStringList{saved});
        const QVariantMap r = school();
        // Each cell is split at the equals sign, so "House2=Emerald" checks column House2 for
        // Emerald. In the meetings case A's 05 is no change against the 5 it read, so B's 7 must
        // survive.
        for (const QString& cell : c.stored)
            EXPECT_EQ(r[cell.section('=', 0, 0)].toString(), cell.section('=', 1)) << cell.toStdString();
    }
}

// Closing with typed particulars stores them as Save does, without Save's
// confirmation.
TEST_F(SchoolInformationTest, closingStoresWhatWasTypedSilently)
{
    shell::Form8* f = open();
    ASSERT_NE(f, nullptr);
    type(f->Text10, "Topaz");
    messages->clear();
    EXPECT_TRUE(testing_support::clickCloseButton(f));
    EXPECT_EQ(messages->texts(), QStringList());
    EXPECT_EQ(school()["House3"].toString(), "Topaz");
}

TEST_F(SchoolInformationTest, onlyTheAdministratorSaves)
{
    shell::Form8* f = open();
    const QVariantMap before = school();
    type(f->Text1, "Changed");
    // The login changes while the screen is already open. Save has to look at who is logged in
    // when it is pressed, not at who opened the screen.
    loginClassTeacher("9-A");
    f->Command1->click();
    EXPECT_EQ(messages->texts(), QStringList({"9-A is not applicable to this module."}));
    EXPECT_EQ(messages->last().title, "Information");
    EXPECT_EQ(school(), before);
    logout();
    f->Command1->click();
    // With nobody logged in the class name in the message is empty, so the text begins with a
    // blank.
    EXPECT_EQ(messages->last().text, " is not applicable to this module.");
    EXPECT_EQ(school(), before);
}

} // namespace
