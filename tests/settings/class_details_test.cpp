#include "qt_printers.h"
#include "cce/field_names.h"
#include "screen_fixture.h"
#include "shell/app_state.h"
#include "shell/class_details.h"
#include "shell/logins.h"
#include "shell/main_window.h"
#include "shell/passwords.h"
#include "ui/widgets.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using testing_support::InstallationTest;
namespace cd = cce::classdetails;

namespace {

class ClassDetailsTest : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        main = openMainWindowAsAdmin();
        ASSERT_EQ(shell::app().UserRole, "Admin");
    }
    void TearDown() override
    {
        main.reset();
        InstallationTest::TearDown();
    }

    // Opens the screen from its menu item, as the administrator does.
    shell::Form62* open()
    {
        main->menuAction("mnuclassdetails")->trigger();
        auto* f = qobject_cast<shell::Form62*>(main->screens().find("Form62"));
        EXPECT_NE(f, nullptr);
        return f;
    }
    void go(shell::Form62* f, const QString& cls)
    {
        f->Combo1->setEditText(cls);
        f->Command3->click();
    }
    // Types into a box as the user does (the whole text replaced).
    static void type(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, text);
    }
    QVariantMap row(const QString& table, const QString& where = {}, const QVariantList& params = {})
    {
        QSqlQuery q = mainDb().exec("SELECT * FROM " + table + (where.isEmpty() ? "" : " WHERE " + where), params);
        QVariantMap m;
        if (!q.next()) return m;
        for (int i = 0; i < q.record().count(); ++i) m[q.record().fieldName(i)] = q.value(i);
        return m;
    }
    QVariantMap slot(const QString& cls) { return row("ClassDetails", "ClassName = ?", {cls}); }
    QVariantMap settingsOf(const QVariantMap& r)
    {
        QVariantMap s;
        for (const QString& c : cd::settingsColumns()) s[c] = r.value(c);
        return s;
    }
    void closeScreen(QWidget* f)
    {
        qobject_cast<QMdiSubWindow*>(f->parentWidget())->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<shell::MDIMain> main;
};

TEST_F(ClassDetailsTest, administratorSetsUpNinthAAndItsClassTeacherLogsIn)
{
    // A clear-text password stored long ago for 9-A.
    mainDb().exec("UPDATE ClassDetails SET Password = 'Legacy-Clear-9090' WHERE ClassName = '9-A'");
    mainDb().exec("PRAGMA wal_checkpoint(TRUNCATE)");
    shell::Form62* f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Class Details Setting");
    EXPECT_TRUE(f->Command2->isHidden());   // nothing loaded yet
    EXPECT_EQ(f->Combo1->count(), 60);
    EXPECT_EQ(f->Combo1->currentText(), "");

    go(f, "9-a");
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
    EXPECT_EQ(f->Text37->text(), "9-A");
    EXPECT_FALSE(f->Command2->isHidden());
    EXPECT_FALSE(f->Text1[1]->isHidden());
    EXPECT_TRUE(f->Command4->isHidden());
    EXPECT_TRUE(f->Command5->isHidden());

    // FA-1: three activities; the fourth keeps a maximum but has no name.
    type(f->Text1[1], "Oral");
    type(f->Text28, "5");
    type(f->Text1[2], "Quiz");
    type(f->Text27, "5");
    type(f->Text1[3], "Project");
    type(f->Text26, "10");
    type(f->Text25, "7");
    EXPECT_EQ(f->Text23->text(), "27");   // the running total counts what is typed
    type(f->Text34, "15");
    EXPECT_EQ(f->Text29->text(), "25");
    type(f->Text15, "90");
    type(f->Text22, "Computer");
    type(f->Text38, "Music");
    type(f->Text39, "Art");
    type(f->Text42, "50");
    type(f->Text8, "Mrs Iyer");
    // (The clear-text password stored long ago, set below before "Go": once
    // replaced, it is gone from the database file and its WAL.)
    auto inFiles = [&](const QByteArray& text) {
        QByteArray bytes;
        for (const char* suffix : {"", "-wal"}) {
            QFile file(mainDb().path() + suffix);
            if (file.open(QIODevice::ReadOnly)) bytes += file.readAll();
        }
        return bytes.contains(text);
    };
    ASSERT_TRUE(inFiles("Legacy-Clear-9090"));
    type(f->Text43, "s3cret!");
    f->Command2->click();

    ASSERT_EQ(messages->texts(), QStringList({"Class and its details saved successfully."}));
    EXPECT_FALSE(inFiles("Legacy-Clear-9090"));
    EXPECT_EQ(messages->last().title, "Class Details Entry : Successful");
    const QVariantMap r = slot("9-A");
    EXPECT_EQ(r["FA1Col1Name"].toString(), "Oral");
    EXPECT_EQ(r["FA1Col4Name"].toString(), "");
    EXPECT_EQ(r["FA14MM"].toDouble(), 0);   // no name, no maximum
    EXPECT_EQ(r["FA1MM"].toDouble(), 20);
    EXPECT_EQ(r["FA3MM"].toDouble(), 25);
    EXPECT_EQ(r["SA1MM"].toDouble(), 90);
    EXPECT_EQ(r["Subject6"].toString(), "Computer");
    EXPECT_EQ(r["TotalSubjects"].toInt(), 6);
    EXPECT_EQ(r["MiscSub2Name"].toString(), "Art");
    EXPECT_EQ(r["MiscSubNo"].toInt(), 2);
    EXPECT_EQ(r["MaxMarkMiscSubjects"].toDouble(), 50);
    EXPECT_EQ(r["ClassTeacher"].toString(), "Mrs Iyer");
    EXPECT_EQ(r["ClassName"].toString(), "9-A");
    EXPECT_EQ(r["ClassID"].toInt(), 49);
    const QString hash = r["Password"].toString();
    EXPECT_FALSE(hash.contains("s3cret!"));
    EXPECT_TRUE(shell::CheckPassword("s3cret!", hash).matches);
    // The screen shows what was stored; the password box shows nothing.
    EXPECT_EQ(f->Text36->text(), "6");
    EXPECT_EQ(f->Text25->text(), "0");
    EXPECT_EQ(f->Text23->text(), "20");
    EXPECT_EQ(f->Text43->text(), "");

    // Saving again without a new password keeps the stored one as it is.
    type(f->Text16, "85");
    f->Command2->click();
    EXPECT_EQ(messages->last().text, "Class and its details saved successfully.");
    EXPECT_EQ(slot("9-A")["Password"].toString(), hash);
    EXPECT_EQ(slot("9-A")["SA2MM"].toDouble(), 85);

    // The class teacher logs in to 9-A with that password.
    messages->clear();
    auto* login = static_cast<shell::Form2*>(main->screens().open("Form2"));
    login->Combo1->setEditText("9-A");
    login->Text1->setText("s3cret!");
    login->Command1->click();
    EXPECT_EQ(shell::app().UserRole, "Class Teacher");
    EXPECT_EQ(shell::app().CurrentClass, "9-A");
    EXPECT_EQ(messages->last().text, "Password matched.\n\nClass Teacher Name: Mrs Iyer\n\nClass: 9-A");
}

TEST_F(ClassDetailsTest, refusedSaveReportsEveryCheckInOrderAndStoresNothing)
{
    shell::Form62* f = open();
    go(f, "9-B");
    const QVariantMap before = slot("9-B");
    for (int i = 6; i <= 10; ++i) type(f->Text1[i], "");   // FA-2 without names
    type(f->Text15, "");                                     // SA-1 empty
    type(f->Text19, "");                                     // Subject3 unused …
    type(f->Text20, "--");                                   // … and Subject4: a gap before Subject5
    type(f->Text41, "0");
    type(f->Text38, "Music");
    type(f->Text42, "");
    type(f->Text8, "Mr Das");
    type(f->Text43, "pw");
    f->Command2->click();

    EXPECT_EQ(messages->texts(),
              QStringList({"Error found in the Maximum Marks Entry for FA-2", "Error found in the Maximum Marks Entry for SA-1",
                           "Total subjects cannot be less than five.",
                           "Subjects cannot follow an empty subject slot. Fill the subject slots from Subject 1 onwards.",
                           "Max Marks for Co-Scholastic Areas cannot be zero or empty.",
                           "Max Marks for Misc. Subjects cannot be zero or empty."}));
    EXPECT_EQ(messages->messages()[0].title, "FA-2 : Error");
    EXPECT_EQ(slot("9-B"), before);
    // The boxes keep the typing and the checks' corrections.
    for (QLineEdit* box : f->maximumBoxes(2)) EXPECT_EQ(box->text(), "0");
    EXPECT_EQ(f->Text7->text(), "0");
    EXPECT_EQ(f->Text19->text(), "--");
    EXPECT_EQ(f->Text36->text(), "3");
    EXPECT_EQ(f->Text8->text(), "Mr Das");
    EXPECT_EQ(f->Text43->text(), "pw");
}

TEST_F(ClassDetailsTest, unsavedEditsAreStoredOnMovingOnlyThroughTheSaveChecks)
{
    shell::Form62* f = open();
    const QVariantMap nineB = slot("9-B");
    go(f, "9-A");
    type(f->Text15, "0");
    type(f->Text8, "Mrs Rao");
    messages->answerNext(ui::Answer::No);
    go(f, "9-B");
    // Refused: asked whether to drop the edits, No: the move does not happen
    // and nothing is stored.
    EXPECT_EQ(messages->texts(), QStringList({"Error found in the Maximum Marks Entry for SA-1",
                                              "Discard the changes and go on?"}));
    EXPECT_EQ(f->Text37->text(), "9-A");
    EXPECT_FALSE(f->Command2->isHidden());
    EXPECT_EQ(slot("9-A")["SA1MM"].toDouble(), 80);
    EXPECT_EQ(slot("9-A")["ClassTeacher"].toString(), "");

    // Edits that pass are stored with the save's derived values, then the move happens.
    messages->clear();
    type(f->Text15, "70");
    type(f->Text1[2], "");   // FA-1 "Project" loses its name
    go(f, "9-B");
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
    EXPECT_EQ(f->Text37->text(), "9-B");
    QVariantMap nineA = slot("9-A");
    EXPECT_EQ(nineA["SA1MM"].toDouble(), 70);
    EXPECT_EQ(nineA["FA12MM"].toDouble(), 0);
    EXPECT_EQ(nineA["FA1MM"].toDouble(), 10);
    EXPECT_EQ(nineA["ClassTeacher"].toString(), "Mrs Rao");
    EXPECT_EQ(slot("9-B"), nineB);

    // The password box is bound to no column: "Go" neither stores what was
    // typed there nor keeps it. Only "SAVE Class Details" stores a password.
    const QVariant password9B = slot("9-B")["Password"];
    type(f->Text43, "abc");
    go(f, "9-A");
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
    EXPECT_EQ(f->Text37->text(), "9-A");
    EXPECT_EQ(slot("9-B")["Password"], password9B);
    EXPECT_EQ(f->Text43->text(), "");
    // Beside an edit of a bound box, the edit is stored and the password is not.
    const QVariant password9A = slot("9-A")["Password"];
    type(f->Text8, "Mr Khan");
    type(f->Text43, "xyz");
    go(f, "9-A");
    EXPECT_EQ(slot("9-A")["ClassTeacher"].toString(), "Mr Khan");
    EXPECT_EQ(slot("9-A")["Password"], password9A);
    EXPECT_EQ(f->Text43->text(), "");

    // "Go" for the same class-section stores its edits the same way.
    type(f->Text41, "12");
    go(f, "9-A");
    EXPECT_EQ(slot("9-A")["MaxMarkCoScholastic"].toDouble(), 12);
    EXPECT_FALSE(f->AdoClassDetails->isDirty());

    // Closing the screen stores what was typed the same way.
    type(f->Text8, "Stored at closing");
    messages->clear();
    closeScreen(f);
    EXPECT_EQ(main->screens().find("Form62"), nullptr);
    EXPECT_EQ(slot("9-A")["ClassTeacher"].toString(), "Stored at closing");
    EXPECT_EQ(messages->texts(), QStringList());
}

// The class details open on 9-A (A) while another window stores a setting of
// 9-A: the class teacher's password screen its name, or a second class
// details window its boxes. Then A types one box and saves. A setting apart
// is stored beside the other window's; the same setting, or one that A's
// write works out from (FA-1's total rests on every FA-1 maximum), is
// refused once: one message, A shows the slot as stored, and its next SAVE
// stores without a refusal.
TEST_F(ClassDetailsTest, twoWindowsOnOneSlotStoreTheirOwnSettingsAndRefuseTheSameOnesOnce)
{
    const QVariantMap shipped = slot("9-A");
    const auto restore = [&] {
        QStringList sets;
        QVariantList values;
        for (auto it = shipped.constBegin(); it != shipped.constEnd(); ++it) {
            sets << it.key() + " = ?";
            values << it.value();
        }
        values << shipped["ClassID"];
        mainDb().exec("UPDATE ClassDetails SET " + sets.join(", ") + " WHERE ClassID = ?", values);
        mainDb().exec("UPDATE ClassDetails SET Password = ? WHERE ClassName = '9-A'", {shell::HashPassword("abc")});
    };
    using Typing = std::vector<std::pair<const char*, const char*>>;   // box, text
    const auto passwordScreen = [](const char* teacher) {
        return [teacher] {
            shell::Form6 six;
            six.Combo1->setEditText("9-A");
            six.Text1->setText("abc");
            six.Command1->click();
            six.Text2->setText(teacher);
            six.Text3->setText("new");
            six.Command2->click();
        };
    };
    const auto secondWindow = [this](Typing typing) {
        return [this, typing] {
            shell::Form62 b;
            go(&b, "9-A");
            for (auto [box, text] : typing) type(b.findChild<QLineEdit*>(box), text);
            b.Command2->click();
        };
    };
    const QString saved = "Class and its details saved successfully.";
    struct Case {
        const char* what;
        std::function<void()> other;
        const char* box;   // A's
        const char* typed;
        bool refused;
        QStringList stored;   // column=value after A's SAVE
    } cases[] = {
        {"the teacher's name and SA-1", passwordScreen("Mr Sen"), "Text15", "85", false,
         {"ClassTeacher=Mr Sen", "SA1MM=85"}},
        {"SA-2 and SA-1", secondWindow({{"Text16", "90"}}), "Text15", "85", false, {"SA1MM=85", "SA2MM=90"}},
        {"SA-1 in both", secondWindow({{"Text15", "90"}}), "Text15", "85", true, {"SA1MM=90"}},
        // B stores 10 + 7 + 3; A, showing 10 + 10, types 6 for the first:
        // both stored, and the total sums them all, 6 + 7 + 3.
        {"a maximum under the total A writes", secondWindow({{"Text1(3)", "Quiz"}, {"Text26", "3"}, {"Text27", "7"}}),
         "Text28", "6", false, {"FA11MM=6", "FA12MM=7", "FA13MM=3", "FA1MM=16"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restore();
        shell::Form62* a = open();
        go(a, "9-A");
        c.other();
        QLineEdit* box = a->findChild<QLineEdit*>(c.box);
        type(box, c.typed);
        messages->clear();
        a->Command2->click();
        if (c.refused) {
            ASSERT_EQ(messages->texts().size(), 1);
            EXPECT_TRUE(messages->last().text.startsWith(
                "Class Settings : Save Details\nThe row shown was changed in another window"))
                << messages->last().text.toStdString();
            EXPECT_NE(box->text(), c.typed);   // the slot as stored
            messages->clear();
            a->Command2->click();
        }
        EXPECT_EQ(messages->texts(), QStringList{saved});
        const QVariantMap r = slot("9-A");
        for (const QString& cell : c.stored)
            EXPECT_EQ(r[cell.section('=', 0, 0)].toString(), cell.section('=', 1)) << cell.toStdString();
        closeScreen(a);
    }
}

TEST_F(ClassDetailsTest, defaultValuesCarryTheSixtySettingsAndNeverNameTeacherOrPassword)
{
    mainDb().exec("UPDATE ClassDetails SET ClassTeacher = 'Mr Sen', Password = ? WHERE ClassName = '10-C'",
                  {shell::HashPassword("tenC")});
    const QVariantMap tenC = slot("10-C");
    const QVariantMap shippedDefaults = row("DefaultClassDetails");

    shell::Form62* f = open();
    go(f, "9-A");
    type(f->Text1[8], "Debate");
    type(f->Text4, "5");
    type(f->Text15, "70");
    type(f->Text21, "Sanskrit");
    type(f->Text38, "Yoga");
    type(f->Text42, "25");
    f->Command2->click();
    ASSERT_EQ(messages->last().text, "Class and its details saved successfully.");
    const QVariantMap nineA = slot("9-A");

    // "SET" answered No changes nothing; Yes copies exactly what was saved.
    messages->clear();
    messages->answerNext(ui::Answer::No);
    f->Command7->click();
    EXPECT_EQ(messages->texts(), QStringList({"Do you want to set the current class details as default value...?"}));
    EXPECT_EQ(messages->last().title, "Attention");
    EXPECT_EQ(row("DefaultClassDetails"), shippedDefaults);
    f->Command7->click();
    EXPECT_EQ(messages->last().text, "Current class details are now set as default value.");
    EXPECT_EQ(messages->last().title, "Congratulation");
    EXPECT_EQ(row("DefaultClassDetails"), settingsOf(nineA));

    // "USE" on another class-section: No changes nothing; Yes gives it the same
    // 60 settings, stored at once, and keeps its name, teacher and password.
    go(f, "10-c");
    type(f->Text8, "Typed, not saved");
    messages->clear();
    messages->answerNext(ui::Answer::No);
    f->Command1->click();
    EXPECT_EQ(messages->texts(), QStringList({"Do you want to use default vaules for the current class...?"}));
    EXPECT_EQ(slot("10-C"), tenC);
    f->Command1->click();
    EXPECT_EQ(messages->last().text, "Default values were set for the current class successfully.");
    EXPECT_EQ(messages->last().title, "Congratulation");
    const QVariantMap after = slot("10-C");
    EXPECT_EQ(settingsOf(after), settingsOf(nineA));
    for (const char* c : {"ClassID", "ClassName", "ClassTeacher", "Password"}) EXPECT_EQ(after[c], tenC[c]) << c;
    EXPECT_EQ(f->Text15->text(), "70");
    EXPECT_EQ(f->Text1[8]->text(), "Debate");
    EXPECT_EQ(f->Text7->text(), "25");
    EXPECT_EQ(f->Text8->text(), "Typed, not saved");   // still an edit of the screen

    // "SET" takes values typed and not yet saved, and does not store them in the slot.
    type(f->Text16, "65 marks");
    type(f->Text1[20], "Quiz");
    type(f->Text13, "10");
    f->Command7->click();
    const QVariantMap defaults = row("DefaultClassDetails");
    EXPECT_EQ(defaults["SA2MM"].toDouble(), 65);
    EXPECT_EQ(defaults["FA4Col5Name"].toString(), "Quiz");
    EXPECT_EQ(defaults["FA4MM"].toDouble(), 30);
    EXPECT_EQ(slot("10-C"), after);
}

TEST_F(ClassDetailsTest, everyActionChecksTheAdministratorRoleAgain)
{
    shell::Form62* f = open();
    go(f, "9-A");
    type(f->Text8, "Mrs Rao");
    const QVariantMap nineA = slot("9-A");
    const QVariantMap defaults = row("DefaultClassDetails");
    loginClassTeacher("9-A");   // a class teacher logged in while the screen stayed open
    f->Command2->click();
    f->Command1->click();
    f->Command7->click();
    go(f, "9-B");
    EXPECT_EQ(messages->texts(), QStringList(4, "9-A is not applicable to this module."));
    for (const auto& m : messages->messages()) EXPECT_EQ(m.title, "Information");
    EXPECT_EQ(slot("9-A"), nineA);
    EXPECT_EQ(row("DefaultClassDetails"), defaults);
    EXPECT_EQ(f->Text37->text(), "9-A");
}

TEST_F(ClassDetailsTest, aChoiceNoSlotBearsHidesTheSettings)
{
    mainDb().exec("UPDATE ClassDetails SET ClassName = '' WHERE ClassID = 5");
    shell::Form62* f = open();
    for (const char* choice : {"9-A ", "11-A", "", "9"}) {
        go(f, "9-A");
        ASSERT_FALSE(f->Command2->isHidden());
        messages->clear();
        go(f, choice);
        EXPECT_EQ(messages->texts(), QStringList({"Invalid Class. Select class from the list."}))
            << choice;
        EXPECT_EQ(messages->last().title, "Select Class : Attention");
        for (QWidget* w : std::initializer_list<QWidget*>{f->Command1, f->Command2, f->Command7, f->Text37, f->Text43,
                                                          f->Check1, f->Label41, f->Label1_1, f->Text1[20]})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        EXPECT_FALSE(f->Combo1->isHidden());
        EXPECT_FALSE(f->Label1_9->isHidden());
        EXPECT_FALSE(f->Shape1->isHidden());
        EXPECT_EQ(f->AdoClassDetails->position(), 0);
    }
}

TEST_F(ClassDetailsTest, totalsFollowTypingWhileLoadingShowsTheStoredTotal)
{
    mainDb().exec("UPDATE ClassDetails SET FA2MM = 99 WHERE ClassName = '9-A'");
    shell::Form62* f = open();
    go(f, "9-A");
    EXPECT_EQ(f->Text7->text(), "99");
    EXPECT_FALSE(f->AdoClassDetails->isDirty());
    const QString typed[5] = {"10", "10 marks", "abc", "", "2.5"};
    for (int a = 0; a < 5; ++a) type(f->maximumBoxes(2)[a], typed[a]);
    EXPECT_EQ(f->Text7->text(), "22.5");
    EXPECT_EQ(f->AdoClassDetails->field("FA2MM").toString(), "22.5");   // the total box is bound
}

TEST_F(ClassDetailsTest, passwordBoxShowsOnlyWhatIsTyped)
{
    mainDb().exec("UPDATE ClassDetails SET Password = 'stored' WHERE ClassName = '9-A'");
    shell::Form62* f = open();
    go(f, "9-A");
    EXPECT_EQ(f->Text43->text(), "");
    type(f->Text43, "new");
    EXPECT_EQ(f->Text43->echoMode(), QLineEdit::Password);
    f->Check1->click();
    EXPECT_EQ(f->Text43->echoMode(), QLineEdit::Normal);
    f->Check1->click();
    EXPECT_EQ(f->Text43->echoMode(), QLineEdit::Password);
    f->Check1->click();
    f->Text43->clear();
    go(f, "9-B");
    EXPECT_EQ(f->Text43->text(), "");
    EXPECT_TRUE(f->Check1->isChecked());   // "Go" keeps the tick
    EXPECT_EQ(slot("9-A")["Password"].toString(), "stored");
}

TEST_F(ClassDetailsTest, enterGoesAndTabOrderRunsThroughTheAssessmentsToTheClassName)
{
    shell::Form62* f = open();
    f->Combo1->setEditText("9-A");
    QTest::keyClick(f->Combo1->lineEdit(), Qt::Key_Return);   // "Go" is the default button
    ASSERT_EQ(f->Text37->text(), "9-A");
    ASSERT_FALSE(f->Command2->isHidden());
    QList<QWidget*> expected = {f->Text8, f->Text43, f->Check1};
    for (int n = 1; n <= 4; ++n) {
        for (int a = 1; a <= 5; ++a) expected << f->Text1[5 * (n - 1) + a] << f->maximumBoxes(n)[a - 1];
        expected << f->totalBox(n);
    }
    expected << f->Text15 << f->Text16 << f->Text17 << f->Text18 << f->Text19 << f->Text20 << f->Text21 << f->Text22
             << f->Text35 << f->Text36 << f->Text38 << f->Text39 << f->Text40 << f->Text41 << f->Text42 << f->Command2
             << f->Command7 << f->Command1 << f->Text37;
    QWidget* w = f->Text8;
    for (int i = 1; i < expected.size(); ++i) {
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        EXPECT_EQ(w, expected[i]) << "after " << expected[i - 1]->objectName().toStdString() << " came "
                                  << w->objectName().toStdString();
        w = expected[i];
    }
}

TEST_F(ClassDetailsTest, anEmptyClassNameIsReportedWhenItsBoxLosesTheFocus)
{
    shell::Form62* f = open();
    go(f, "9-A");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(f->Text37, &out);
    EXPECT_TRUE(messages->texts().isEmpty());
    f->Text37->setText("");
    QCoreApplication::sendEvent(f->Text37, &out);
    EXPECT_EQ(messages->texts(), QStringList({"Class Name cannot be empty."}));
    EXPECT_EQ(messages->last().title, "Attention");
}

TEST_F(ClassDetailsTest, aFailedWriteShowsTheErrorBoxAndNoConfirmation)
{
    shell::Form62* f = open();
    go(f, "9-A");
    const QVariantMap nineA = slot("9-A");
    const QVariantMap defaults = row("DefaultClassDetails");
    mainDb().exec("CREATE TRIGGER NoClassWrites BEFORE UPDATE ON ClassDetails BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    mainDb().exec(
        "CREATE TRIGGER NoDefaultWrites BEFORE UPDATE ON DefaultClassDetails BEGIN SELECT RAISE(ABORT, 'disk full'); END");

    type(f->Text15, "75");
    f->Command2->click();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->last().text.startsWith("Class Settings : Save Details\nError No: "));
    EXPECT_TRUE(messages->last().text.contains("disk full"));
    EXPECT_EQ(messages->last().title, "Vodeve");

    messages->clear();
    f->Command7->click();   // Yes
    ASSERT_EQ(messages->texts().size(), 2);
    EXPECT_TRUE(messages->last().text.startsWith("Class Details Settings : SET Default Values\nError No: "));

    messages->clear();
    type(f->Text2, "15");       // FA-2's first maximum, and with it the total
    type(f->Text8, "Mrs Rao");  // not a setting
    f->Command1->click();   // Yes
    ASSERT_EQ(messages->texts().size(), 2);
    EXPECT_TRUE(messages->last().text.startsWith("Class Details Settings : USE Default Values\nError No: "));
    EXPECT_EQ(slot("9-A"), nineA);
    EXPECT_EQ(row("DefaultClassDetails"), defaults);
    // Nothing was stored, so the screen shows what it showed before the click,
    // the typing not yet saved included, and still holds it as edits.
    EXPECT_EQ(f->Text15->text(), "75");
    EXPECT_EQ(f->Text2->text(), "15");
    EXPECT_EQ(f->Text7->text(), "25");
    EXPECT_EQ(f->Text8->text(), "Mrs Rao");
    EXPECT_EQ(f->AdoClassDetails->field("SA1MM").toString(), "75");
    EXPECT_EQ(f->AdoClassDetails->field("FA2MM").toString(), "25");
    EXPECT_EQ(f->AdoClassDetails->field("ClassTeacher").toString(), "Mrs Rao");

    // Once the database takes writes again, they are stored by the next save.
    mainDb().exec("DROP TRIGGER NoClassWrites");
    messages->clear();
    f->Command2->click();
    EXPECT_EQ(messages->texts(), QStringList({"Class and its details saved successfully."}));
    EXPECT_EQ(slot("9-A")["SA1MM"].toDouble(), 75);
    EXPECT_EQ(slot("9-A")["FA2MM"].toDouble(), 25);
}

// A write can also fail at its very end, when the transaction is committed:
// the screen then shows the row as stored, not the defaults it never kept.
TEST_F(ClassDetailsTest, defaultValuesThatFailToCommitLeaveTheScreenAsItWas)
{
    mainDb().exec("UPDATE DefaultClassDetails SET SA2MM = 50, Subject5 = 'Sanskrit'");
    shell::Form62* f = open();
    go(f, "9-A");
    const QVariantMap nineA = slot("9-A");
    // Every write to ClassDetails leaves a row that points nowhere; the
    // database finds out only at the commit.
    mainDb().exec("PRAGMA foreign_keys = ON");
    mainDb().exec("CREATE TABLE Nowhere (id INTEGER PRIMARY KEY)");
    mainDb().exec("CREATE TABLE Pointer (id INTEGER REFERENCES Nowhere(id) DEFERRABLE INITIALLY DEFERRED)");
    mainDb().exec("CREATE TRIGGER PointNowhere AFTER UPDATE ON ClassDetails BEGIN INSERT INTO Pointer VALUES (1); END");

    type(f->Text15, "75");
    f->Command1->click();   // Yes
    ASSERT_EQ(messages->texts().size(), 2);
    EXPECT_TRUE(messages->last().text.startsWith("Class Details Settings : USE Default Values\nError No: "));
    EXPECT_EQ(slot("9-A"), nineA);
    EXPECT_EQ(f->Text37->text(), "9-A");
    EXPECT_EQ(f->Text15->text(), "75");
    EXPECT_EQ(f->Text16->text(), "80");
    EXPECT_EQ(f->Text21->text(), nineA["Subject5"].toString());
    EXPECT_EQ(f->AdoClassDetails->dirtyFields(), QStringList{"SA1MM"});
}

} // namespace
