#include "handover_capture.h"
#include "screen_fixture.h"
#include "screens.h"
#include "velmora_shell/velmora_main_window.h"
#include "velmora_shell/velmora_settings_screen.h"
#include "velmora_support.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QTest>

using velmora_testing::VelmoraTest;

namespace {

class VelmoraSettingsTest : public VelmoraTest {
protected:
    QStringList settingsRow() { return testing_support::tableSnapshot(zw(), "Settings"); }
    int confirmations() const
    {
        int n = 0;
        for (const ui::Message& m : messages->messages())
            if (m.text == "Settings saved successfully." && m.title == "Congratulation") ++n;
        return n;
    }
};

TEST_F(VelmoraSettingsTest, ShowsTheHousesAndMeetingsButNeverTheGradeCodes)
{
    zw().exec("UPDATE Settings SET House1 = 'Ruby', House6 = 'Jade', Term1Meetings = 110, Term2Meetings = 95");
    velmora::Form1 f(zw());
    f.show();
    EXPECT_EQ(f.windowTitle(), "Settings");
    EXPECT_EQ(f.Label1->text(), "SETTINGS");
    EXPECT_EQ((QStringList{f.Text8->text(), f.Text17->text(), f.Text12->text(), f.Text13->text()}),
              (QStringList{"Ruby", "Jade", "110", "95"}));
    EXPECT_EQ(f.Text6->text(), "A*");
    EXPECT_EQ(f.Text2->text(), "D");
    EXPECT_FALSE(f.Frame1->isVisibleTo(&f));
    for (QLineEdit* g : {f.Text6, f.Text5, f.Text4, f.Text3, f.Text2}) EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(f.Command1->text(), "Save");
    // The groups' headings: bold and underlined.
    for (const char* name : {"Label2", "Label9"}) {
        const QLabel* h = f.findChild<QLabel*>(name);
        ASSERT_NE(h, nullptr) << name;
        EXPECT_TRUE(h->font().bold() && h->font().underline()) << name;
    }
}

// Save writes the shown boxes as left, keeps the grade codes, confirms each
// time, and stores an emptied house as empty.
TEST_F(VelmoraSettingsTest, SaveStoresTheShownBoxesAndKeepsTheGradeCodes)
{
    zw().exec("UPDATE Settings SET House1 = 'Ruby', House2 = 'Pearl', Term1Meetings = 110");
    const QStringList before = settingsRow();
    velmora::Form1 f(zw());

    f.Command1->click();   // no change
    EXPECT_EQ(settingsRow(), before);
    EXPECT_EQ(confirmations(), 1);

    // Codes changed behind the screen's back (no screen edits them) stay
    // as stored: Save never writes them.
    zw().exec("UPDATE Settings SET Grade2 = 'V'");
    f.Text6->setText("Z");   // a hidden box, should anything fill it
    f.Text9->clear();
    f.Text16->setText("Topaz");
    f.Text13->setText("96");
    f.Command1->click();
    f.Command1->click();
    EXPECT_EQ(confirmations(), 3);
    QSqlQuery q = zw().exec("SELECT House1, House2, typeof(House2), House5, Term1Meetings, Term2Meetings, Grade1, "
                            "Grade2, Grade3, Grade4, Grade5 FROM Settings");
    ASSERT_TRUE(q.next());
    QStringList row;
    for (int i = 0; i < 11; ++i) row << q.value(i).toString();
    EXPECT_EQ(row, (QStringList{"Ruby", "", "text", "Topaz", "110", "96", "A*", "V", "B", "C", "D"}));
    EXPECT_EQ(zw().scalar("SELECT COUNT(*) FROM Settings").toInt(), 1);
}

TEST_F(VelmoraSettingsTest, MeetingsBoxesTakeWholeNumbersOnly)
{
    velmora::Form1 f(zw());
    f.show();
    f.Text12->clear();
    QTest::keyClicks(f.Text12, "1a2.5-");
    EXPECT_EQ(f.Text12->text(), "125");
    f.Text13->clear();
    QApplication::clipboard()->setText("ten");
    f.Text13->setFocus();
    QTest::keySequence(f.Text13, QKeySequence::Paste);
    EXPECT_EQ(f.Text13->text(), "");
    EXPECT_TRUE(messages->texts().isEmpty());   // refused with a beep, no box

    // A count that is no whole number reaches the box only from outside the
    // keyboard; Save refuses it and stores nothing.
    const QStringList before = settingsRow();
    f.Text8->setText("Ruby");
    f.Text13->setText("9.5");
    f.Command1->click();
    EXPECT_EQ(settingsRow(), before);
    EXPECT_EQ(confirmations(), 0);
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(messages->texts().front(), "Total meetings must be a whole number. Settings were not saved.");

    f.Text13->clear();   // empty: no count
    f.Command1->click();
    EXPECT_EQ(confirmations(), 1);
    EXPECT_EQ(zw().scalar("SELECT Term1Meetings FROM Settings").toInt(), 125);
    EXPECT_TRUE(zw().scalar("SELECT Term2Meetings FROM Settings").isNull());
}

// A write that fails leaves the row as it was, shows one error box and no
// confirmation.
TEST_F(VelmoraSettingsTest, AFailedWriteIsNeverConfirmed)
{
    struct Case {
        const char* what;
        const char* sql;
    } cases[] = {
        {"the write refused", "CREATE TRIGGER refuse AFTER UPDATE ON Settings BEGIN "
                              "SELECT RAISE(ABORT, 'attempt to write a readonly database'); END"},
        {"the table dropped", "DROP TABLE Settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        velmora::Form1 f(zw());
        const QStringList before = settingsRow();
        zw().exec(c.sql);
        messages->clear();
        f.Text8->setText("Ruby");
        f.Text12->setText("100");
        f.Command1->click();
        EXPECT_EQ(confirmations(), 0);
        ASSERT_EQ(messages->texts().size(), 1);
        EXPECT_TRUE(messages->texts().front().startsWith("Settings : Save")) << messages->texts().front().toStdString();
        if (QString(c.what) == "the write refused") {
            EXPECT_EQ(settingsRow(), before);
        }
        TearDown();
        SetUp();
    }
}

// From the menu: chosen twice, one screen that keeps what it shows; closed,
// its typed edits are stored as Save stores them (only the boxes typed in:
// a house stored meanwhile by another window stays), without the
// confirmation, and the next choice reads the row afresh.
TEST_F(VelmoraSettingsTest, HouseAndGradeOpensOneScreenAndReadsTheRowAfterClosing)
{
    std::unique_ptr<velmora::MDIMain> w = startVelmora();
    ASSERT_TRUE(w);
    w->show();
    QAction* item = w->menuAction("mnuhousegrade");
    item->trigger();
    auto* first = qobject_cast<velmora::Form1*>(w->screens().find("Form1"));
    ASSERT_TRUE(first);
    first->Text8->setText("Unsaved");
    zw().exec("UPDATE Settings SET House2 = 'Stored since'");
    item->trigger();
    EXPECT_EQ(w->screens().find("Form1"), first);
    EXPECT_EQ(w->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(first->Text8->text(), "Unsaved");
    EXPECT_EQ(first->Text9->text(), "");

    first->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->screens().find("Form1"), nullptr);
    EXPECT_EQ(zw().scalar("SELECT House1 FROM Settings").toString(), "Unsaved");
    item->trigger();
    auto* again = qobject_cast<velmora::Form1*>(w->screens().find("Form1"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Text8->text(), "Unsaved");
    EXPECT_EQ(again->Text9->text(), "Stored since");
    EXPECT_TRUE(messages->texts().isEmpty());
}

// Two windows on the settings row: B stores House 2; A, which read the row
// before, types House 2 and House 3 and closes. A's store is refused: one
// message, and A stays open on the row as stored now (B's house, House 3 as
// stored), asking nothing; what A types again is stored by the next close.
TEST_F(VelmoraSettingsTest, ClosingOnARowAnotherWindowStoredStaysOpenOnTheStoredRowOnce)
{
    std::unique_ptr<velmora::MDIMain> w = startVelmora();
    ASSERT_TRUE(w);
    w->show();
    w->menuAction("mnuhousegrade")->trigger();
    auto* a = qobject_cast<velmora::Form1*>(w->screens().find("Form1"));
    ASSERT_TRUE(a);
    velmora::Form1 b(zw());
    testing_support::typeInto(b.Text9, "Emerald");
    b.Command1->click();
    ASSERT_EQ(zw().scalar("SELECT House2 FROM Settings").toString(), "Emerald");

    testing_support::typeInto(a->Text9, "Sapphire");
    testing_support::typeInto(a->Text10, "Topaz");
    messages->clear();
    messages->answerNext(ui::Answer::No);
    EXPECT_FALSE(testing_support::clickCloseButton(a));
    ASSERT_EQ(messages->texts().size(), 1) << messages->texts().join(" / ").toStdString();
    EXPECT_TRUE(messages->last().text.contains("changed in another window"));
    EXPECT_EQ(w->screens().find("Form1"), a);
    EXPECT_EQ(a->Text9->text(), "Emerald");
    EXPECT_EQ(a->Text10->text(), "");
    EXPECT_EQ(zw().scalar("SELECT House3 FROM Settings").toString(), "");

    testing_support::typeInto(a->Text10, "Topaz");
    messages->clear();
    EXPECT_TRUE(testing_support::clickCloseButton(a));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(" / ").toStdString();
    EXPECT_EQ(zw().scalar("SELECT House2 FROM Settings").toString(), "Emerald");
    EXPECT_EQ(zw().scalar("SELECT House3 FROM Settings").toString(), "Topaz");
}

} // namespace
