/*
 * These tests drive the settings form for the row of Settings11: they type into its boxes, click
 * Save or close its window, then check the messages shown, the text left in the boxes and the
 * stored row. The message recorder keeps what was shown until it is cleared and hands out queued
 * answers, so an answer has to be queued before the close that asks for it. Tests that only save
 * build the form directly, while those about closing or reopening go through the main window's
 * menu, since they need the MDI window around the form.
 */
#include "screens.h"
#include "senior_shell/other_settings_screen.h"
#include "senior_shell/senior_main_window.h"
#include "senior_support.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using testing_support::SeniorTest;
using testing_support::setTextAsEdited;
using testing_support::typeInto;
using senior::frmOtherSettings11;

namespace {

class OtherSettingsTest : public SeniorTest {
protected:
    // The column name is pasted into the SQL because a name cannot be bound as a parameter. There
    // is no WHERE, as the table is meant to hold one row.
    QVariant stored(const char* column) { return kx().scalar(QString("SELECT %1 FROM Settings11").arg(column)); }
};

// The blank at the end of "Music " must come back, so texts are stored untrimmed. The second Save
// empties a box that had been stored, and the count of 1 shows that saving twice changes the row
// in place instead of adding another.
TEST_F(OtherSettingsTest, SaveStoresTheRowAsTyped)
{
    frmOtherSettings11 s;
    setTextAsEdited(s.Text1, "90");
    setTextAsEdited(s.Text5, "120");
    setTextAsEdited(s.Text3, "Yoga");
    setTextAsEdited(s.Text8, "Music ");
    setTextAsEdited(s.Text4, "50");
    s.Command1->click();
    EXPECT_EQ(messages->texts(), QStringList{"Settings saved successfully."});
    EXPECT_EQ(messages->last().title, "Congratulations");
    EXPECT_EQ(stored("TotalMeetings_T1").toInt(), 90);
    EXPECT_EQ(stored("TotalMeetingsuptoPB1").toInt(), 120);
    EXPECT_EQ(stored("MiscSub1").toString(), "Yoga");
    EXPECT_EQ(stored("MiscSub4").toString(), "Music ");
    EXPECT_EQ(stored("MiscSubjectMaxMarks").toInt(), 50);
    setTextAsEdited(s.Text8, "");
    s.Command1->click();
    EXPECT_EQ(stored("MiscSub4").toString(), "");
    EXPECT_EQ(count("Settings11"), 1);
}

TEST_F(OtherSettingsTest, TextsThatAreNoNumbersAreRefused)
{
    frmOtherSettings11 s;
    // Each pass spoils one box with a letter O and puts it right afterwards, so the message can
    // only come from the box under test.
    for (QLineEdit* box : {s.Text1, s.Text2, s.Text11, s.Text5}) {
        setTextAsEdited(box, "9O");   // 90 mistyped
        messages->clear();
        s.Command1->click();
        EXPECT_EQ(messages->texts(), QStringList{"Total meetings must be a number. Settings were not saved."});
        setTextAsEdited(box, "90");
    }
    // The four meetings boxes hold a valid 90 by now, so the refusal comes from Text4 and carries
    // its own wording.
    setTextAsEdited(s.Text4, "5O");
    messages->clear();
    s.Command1->click();
    EXPECT_EQ(messages->texts(), QStringList{"Max. Marks must be a number. Settings were not saved."});
    // Text1 held a valid 90 during the later Saves, yet nothing of it was stored: one bad box
    // refuses the whole Save.
    EXPECT_EQ(stored("TotalMeetings_T1").toInt(), 0);
}

// Without its row (the table emptied) nothing can be stored: Save says so in
// one plain sentence, without a success message; closing with "90" typed says
// the same, then asks, and No keeps the window with what was typed.
TEST_F(OtherSettingsTest, WithoutTheRowNothingIsStoredAndNoSuccessShows)
{
    kx().exec("DELETE FROM Settings11");
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    w.menuAction("mnuothersettings11")->trigger();
    auto* s = w.findChild<frmOtherSettings11*>();
    ASSERT_NE(s, nullptr);
    // The boxes stay empty without a row; a 0 here would look like a stored value.
    EXPECT_TRUE(s->Text1->text().isEmpty());
    EXPECT_TRUE(s->Text4->text().isEmpty());
    const QString noRow = "The database has no settings row (the table Settings11 is empty), so nothing was stored. "
                          "Restore the database from a backup copy.";
    typeInto(s->Text1, "90");
    messages->clear();
    s->Command1->click();
    EXPECT_EQ(messages->texts(), QStringList{noRow});
    EXPECT_EQ(messages->last().title, "Sorry");
    EXPECT_EQ(count("Settings11"), 0);

    QMdiSubWindow* window = w.mdiArea()->subWindowList().first();
    messages->clear();
    // The question is asked inside close(), so the answer has to be waiting before the call.
    messages->answerNext(ui::Answer::No);
    ASSERT_FALSE(window->close()) << "closed without a question, the typed 90 lost";
    const QString question = "Attendance and Misc Subjects: the changes were not saved. Close and discard them?";
    // Closing first tries to save, which gives the noRow message, and only then asks about
    // discarding.
    EXPECT_EQ(messages->texts(), (QStringList{noRow, question}));
    EXPECT_EQ(messages->last().defaultAnswer, ui::Answer::No);
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(s->Text1->text(), "90");

    messages->clear();
    messages->answerNext(ui::Answer::Yes);
    EXPECT_TRUE(window->close());
    // The closed window is deleted through a posted event, and no event loop runs in the test.
    // Without this call the window could still be counted below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 0);
    EXPECT_EQ(messages->texts().size(), 2);
    EXPECT_EQ(count("Settings11"), 0);
}

// Without the table itself, Save tells the failure of the opening read (the
// table named), not that the row is missing.
TEST_F(OtherSettingsTest, WithoutTheTableSaveTellsWhatIsMissing)
{
    kx().exec("DROP TABLE Settings11");
    frmOtherSettings11 s;
    setTextAsEdited(s.Text1, "90");
    s.Command1->click();
    // The recorder is not cleared after the form is built, so the count of one also shows that
    // opening the form without its table reported nothing by itself. It is an ASSERT because the
    // next lines read element 0.
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith("Attendance and Misc Subjects : Save\nError No: 1\n"))
        << messages->texts()[0].toStdString();
    EXPECT_TRUE(messages->texts()[0].contains("lacks the table Settings11")) << messages->texts()[0].toStdString();
}

// Two windows on the settings row, each typing into one box: B saves, then
// A, which read the row before B saved. Boxes apart are both stored; the same
// box is refused once: one message, A shows what B stored, and A's next Save
// stores without a refusal.
TEST_F(OtherSettingsTest, TwoWindowsStoreTheirOwnBoxesAndTheSameBoxIsRefusedOnce)
{
    using Box = QLineEdit * frmOtherSettings11::*;
    const QString saved = "Settings saved successfully.";
    // The boxes are member pointers, so one case can name a box before the windows exist and apply
    // it to either a or b. In the last case the row holds 0 when both windows read it; A's "0.0"
    // is the same number, so A has changed nothing and B's 95 must survive A's Save.
    struct Case {
        const char* what;
        Box b;
        const char* bTyped;
        Box a;
        const char* aTyped;
        bool refused;
        QStringList stored;   // column=value after A's Save
    } cases[] = {
        {"term-1 meetings and sub-4", &frmOtherSettings11::Text8, "Art", &frmOtherSettings11::Text1, "95", false,
         {"TotalMeetings_T1=95", "MiscSub4=Art"}},
        {"sub-4 in both", &frmOtherSettings11::Text8, "Art", &frmOtherSettings11::Text8, "Dance", true,
         {"MiscSub4=Art"}},
        {"a number typed back as shown", &frmOtherSettings11::Text1, "95", &frmOtherSettings11::Text1, "0.0", false,
         {"TotalMeetings_T1=95"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back the two columns the cases write to, so that no case starts from the result of
        // the one before.
        kx().exec("UPDATE Settings11 SET TotalMeetings_T1 = 0, MiscSub4 = NULL");
        // Both windows must be built before B saves; otherwise A would read B's value and there
        // would be no conflict to find.
        frmOtherSettings11 a, b;
        typeInto(b.*c.b, c.bTyped);
        messages->clear();
        b.Command1->click();
        ASSERT_EQ(messages->texts(), QStringList{saved});

        typeInto(a.*c.a, c.aTyped);
        messages->clear();
        a.Command1->click();
        if (c.refused) {
            ASSERT_EQ(messages->texts().size(), 1);
            EXPECT_TRUE(messages->last().text.startsWith(
                "Attendance and Misc Subjects : Save\nThe row shown was changed in another window"))
                << messages->last().text.toStdString();
            EXPECT_EQ((a.*c.a)->text(), c.bTyped);   // the row as stored
            // After the refusal A holds the row as B stored it. The second Save therefore succeeds
            // with "Art", and the refused "Dance" is not written.
            messages->clear();
            a.Command1->click();
        }
        EXPECT_EQ(messages->texts(), QStringList{saved});
        // Each entry is split at the equals sign: "MiscSub4=Art" gives the column MiscSub4 and the
        // expected text Art.
        for (const QString& cell : c.stored)
            EXPECT_EQ(stored(cell.section('=', 0, 0).toUtf8()).toString(), cell.section('=', 1)) << cell.toStdString();
    }
}

// Without its row, whatever box is typed into alone, closing keeps the
// window and asks before the typing is dropped.
TEST_F(OtherSettingsTest, WithoutTheRowEachBoxTypedAloneAsksOnClosing)
{
    kx().exec("DELETE FROM Settings11");
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    const QString noRow = "The database has no settings row (the table Settings11 is empty), so nothing was stored. "
                          "Restore the database from a backup copy.";
    const QString question = "Attendance and Misc Subjects: the changes were not saved. Close and discard them?";
    const auto open = [&] {
        w.menuAction("mnuothersettings11")->trigger();
        return w.findChild<frmOtherSettings11*>();
    };
    // This opens the first window just to count its boxes; the fixed 11 makes the test fail if a
    // box is added or lost, so that the loop is looked at again.
    const int boxes = open()->findChildren<QLineEdit*>().size();
    EXPECT_EQ(boxes, 11);
    for (int i = 0; i < boxes; ++i) {
        frmOtherSettings11* s = open();
        ASSERT_NE(s, nullptr);
        // The list is fetched anew in each pass because the previous window was closed, and
        // pointers to its boxes would no longer be valid.
        QLineEdit* box = s->findChildren<QLineEdit*>()[i];
        SCOPED_TRACE(box->objectName().toStdString());
        // "7" is valid both as a number and as a text, so one value serves all the boxes.
        typeInto(box, "7");
        messages->clear();
        messages->answerNext(ui::Answer::No);
        EXPECT_FALSE(testing_support::clickCloseButton(s)) << "closed without a question, the typed 7 lost";
        EXPECT_EQ(messages->texts(), (QStringList{noRow, question}));
        EXPECT_EQ(box->text(), "7");
        // Discarding closes the window, so the next pass begins with a new form in which no other
        // box has been typed into.
        messages->answerNext(ui::Answer::Yes);
        EXPECT_TRUE(testing_support::clickCloseButton(s));
    }
    EXPECT_EQ(count("Settings11"), 0);
}

// A Save whose write fails shows the failure, and only the failure.
TEST_F(OtherSettingsTest, AFailedWriteShowsTheFailureAlone)
{
    struct Case {
        const char* what;
        const char* sql;
        const char* told;
    } cases[] = {
        {"the write refused", "CREATE TRIGGER refuse BEFORE UPDATE ON Settings11 BEGIN SELECT RAISE(ABORT, 'locked'); END",
         "locked"},
        {"the table dropped after opening", "DROP TABLE Settings11", "Settings11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The form is built before the SQL runs, so its opening read succeeds and the failure
            // falls on the write. The inner block destroys the form before the fixture is torn
            // down.
            frmOtherSettings11 s;
            kx().exec(c.sql);
            setTextAsEdited(s.Text1, "90");
            messages->clear();
            s.Command1->click();
            ASSERT_EQ(messages->texts().size(), 1) << messages->texts().join(" / ").toStdString();
            EXPECT_TRUE(messages->last().text.startsWith("Attendance and Misc Subjects : Save\nError No: "))
                << messages->last().text.toStdString();
            EXPECT_TRUE(messages->last().text.contains(c.told)) << messages->last().text.toStdString();
            EXPECT_EQ(s.Text1->text(), "90");   // what was typed stays
        }
        // Running the fixture's steps by hand keeps the trigger or the dropped table out of the
        // next case. SetUp also follows the last case, because the test framework calls TearDown
        // once more at the end.
        TearDown();
        SetUp();
    }
}

TEST_F(OtherSettingsTest, MenuBringsTheSameWindowUntilItIsClosed)
{
    senior::MDIForm1 w(registerQuellanScreens);
    w.show();
    w.menuAction("mnuothersettings11")->trigger();
    auto* first = w.findChild<frmOtherSettings11*>();
    ASSERT_NE(first, nullptr);
    setTextAsEdited(first->Text1, "77");   // typed, not saved
    w.menuAction("mnuothersettings11")->trigger();
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(first->Text1->text(), "77");
    // 88 differs from the typed 77, so finding it in the second window shows that the form read
    // the row again and that 77 was not stored on closing.
    kx().exec("UPDATE Settings11 SET TotalMeetings_T1 = 88");
    w.mdiArea()->subWindowList().first()->close();
    w.menuAction("mnuothersettings11")->trigger();
    // The active window is asked for instead of using findChild(), which may still find the first
    // form while its deletion is pending.
    auto* second = qobject_cast<frmOtherSettings11*>(w.mdiArea()->activeSubWindow()->widget());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Text1->text(), "88");   // afresh from the stored row
}

} // namespace
