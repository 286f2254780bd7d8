/*
 * Tests the password rules, the logins, the screens that change passwords and the class lists that
 * depend on who is logged in. Most of it works through the main window: a form is opened, filled
 * and clicked, and the outcome is read from shell::app(), the menus, the captured messages and the
 * database. The role and class in shell::app() carry over from one login to the next, so the order
 * of steps within a test matters. Class teachers are set up by writing clear-text passwords into
 * ClassDetails, which the first successful login replaces by hashes.
 */
#include "app/class_combo.h"
#include "screen_fixture.h"
#include "shell/app_state.h"
#include "shell/background_panel.h"
#include "shell/class_lists.h"
#include "shell/logins.h"
#include "shell/main_window.h"
#include "shell/passwords.h"
#include "shell/vodeve_context.h"
#include "ui/widgets.h"

#include <QFile>
#include <QTest>
#include <functional>

using testing_support::InstallationTest;

namespace {

TEST(Passwords, CheckPasswordRules)
{
    // The cost only sets how much work a hash takes, so the lowest one keeps the test quick
    // without changing the rules checked.
    shell::setHashCost(shell::HashCost::Minimum);
    const QString hashed = shell::HashPassword("Secret");
    EXPECT_NE(hashed, shell::HashPassword("Secret"));   // a new salt each time
    EXPECT_FALSE(hashed.contains("Secret"));
    struct Case {
        QString entry;
        QVariant stored;
        // "rewrite" tells the caller to replace the stored value by a hash. It is expected only
        // where a clear text matched; a matching hash stays as it is.
        bool matches, rewrite;
    } cases[] = {
        {"", QVariant(), false, false},             // null matches nothing, not even empty
        {"x", QVariant(), false, false},
        {"", "", false, false},                     // empty text matches nothing, as no value
        {"x", "", false, false},
        {"Secret", "Secret", true, true},           // clear text: exact, then rewritten
        {"secret", "Secret", false, false},         // letter case counts
        {"Secret", hashed, true, false},
        {"secret", hashed, false, false},
        {"", hashed, false, false},
    };
    for (const Case& c : cases) {
        const auto r = shell::CheckPassword(c.entry, c.stored);
        EXPECT_EQ(r.matches, c.matches) << c.entry.toStdString() << " vs " << c.stored.toString().toStdString();
        EXPECT_EQ(r.needsRewrite, c.rewrite) << c.entry.toStdString();
    }
}

// Starts with a main window in which nobody is logged in, so each test makes its own logins.
class LoginTest : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        main = std::make_unique<shell::MDIMain>();
        main->show();
    }
    // The window is destroyed before the installation it works on is taken down.
    void TearDown() override
    {
        main.reset();
        InstallationTest::TearDown();
    }
    // Five menu switches compared as one value. The order here must be the order in which menus()
    // fills them: all are bool, so a swapped pair would compile and compare the wrong menus.
    struct MenuState {
        bool entry, view, settings, adminPw, teacherPw;
        bool operator==(const MenuState&) const = default;
    };
    MenuState menus()
    {
        return {main->menuAction("mnuentry")->isEnabled(), main->menuAction("mnuview")->isEnabled(),
                main->menuAction("mnusetting")->isEnabled(), main->menuAction("mnuchangepass")->isEnabled(),
                main->menuAction("mnuchangepasswordclassteacher")->isEnabled()};
    }
    // Does not check the outcome, because the tests use it for refused passwords as well.
    void adminLogin(const QString& pw)
    {
        auto* f = static_cast<shell::Form1*>(main->screens().open("Form1"));
        f->Text1->setText(pw);
        f->Command1->click();
    }
    // The class is set as edit text and need not be in the list, so unknown names and other letter
    // cases can be tried too.
    void teacherLogin(const QString& cls, const QString& pw)
    {
        auto* f = static_cast<shell::Form2*>(main->screens().open("Form2"));
        f->Combo1->setEditText(cls);
        f->Text1->setText(pw);
        f->Command1->click();
    }
    // Writes straight to the table, past the checks of the screens. The password is stored as
    // given: a text stays clear text until its first match. The row is found by name, so every
    // slot with that name is changed.
    void setTeacher(const QString& cls, const QVariant& password, const QString& teacher = "Mrs Rao")
    {
        mainDb().exec("UPDATE ClassDetails SET Password = ?, ClassTeacher = ? WHERE ClassName = ?",
                      {password, teacher, cls});
    }
    std::unique_ptr<shell::MDIMain> main;
};

TEST_F(LoginTest, StateTableOfTheLogins)
{
    setTeacher("9-A", "abc");
    // A class teacher keeps entry, view and the change of their own password, but neither the
    // settings nor the administrator's password.
    const MenuState none{false, false, false, false, false}, admin{true, true, true, true, true},
        teacher{true, true, false, false, true};
    EXPECT_EQ(menus(), none);

    adminLogin("admin");
    EXPECT_EQ(menus(), admin);
    EXPECT_EQ(shell::app().UserRole, "Admin");
    EXPECT_EQ(shell::app().CurrentClass, "All Classes");
    EXPECT_EQ(main->panel()->Label2->text(), "All Classes");
    EXPECT_EQ(messages->last().text, "Password matched. You are logged in as an Administrator.");
    EXPECT_EQ(messages->last().title, "Congratulation!");
    EXPECT_EQ(main->screens().find("Form1"), nullptr);   // closed after success (deferred delete)

    // A class that does not exist changes nothing.
    teacherLogin("9-A ", "abc");
    // The blank after the name counts, so no slot is found. The administrator stays logged in,
    // unlike after a wrong password further down.
    EXPECT_EQ(messages->last().text, "The selected or entered class does not exist.");
    EXPECT_EQ(menus(), admin);
    EXPECT_EQ(shell::app().UserRole, "Admin");

    // Lower-case section letter finds the slot; the name as stored is kept.
    teacherLogin("9-a", "abc");
    // The new login replaces the administrator's: settings and the administrator's password are
    // closed again.
    EXPECT_EQ(menus(), teacher);
    EXPECT_EQ(shell::app().CurrentClass, "9-A");
    EXPECT_EQ(main->panel()->Label4->text(), "Class Teacher");
    EXPECT_EQ(messages->last().text,
              "Password matched.\n\nClass Teacher Name: Mrs Rao\n\nClass: 9-A");

    // A wrong password closes everything; the panel keeps what it showed.
    teacherLogin("9-A", "ABC");
    EXPECT_EQ(menus(), none);
    EXPECT_EQ(shell::app().UserRole, "");
    EXPECT_EQ(shell::app().CurrentClass, "");
    EXPECT_EQ(messages->last().text, "Password not matched.");
    EXPECT_EQ(messages->last().title, "Attention");
    EXPECT_EQ(main->panel()->Label2->text(), "9-A");

    // The capital letter alone makes the password wrong.
    adminLogin("Admin");
    EXPECT_EQ(messages->last().text, "Password not matched. Please re-enter the password.");
    EXPECT_EQ(messages->last().title, "Erron - Login");
    EXPECT_EQ(menus(), none);
    // After a refusal the form stays open with an emptied box for another try, whereas a
    // successful login closes it.
    auto* f1 = static_cast<shell::Form1*>(main->screens().find("Form1"));
    ASSERT_NE(f1, nullptr);
    EXPECT_TRUE(f1->Text1->text().isEmpty());
}

TEST_F(LoginTest, ASuccessfulLoginTakesItsWindowFrameAway)
{
    adminLogin("admin");
    // The form and its frame go by deferred delete, so events are run and pending deletes carried
    // out before the frames are counted.
    QTest::qWait(20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    main->screens().open("Form1");
    // Exactly one frame: an empty one left over from the first login would make it two.
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 1);
}

TEST_F(LoginTest, UnreadableStoredPasswordsRefuseTheLoginWithTheErrorBox)
{
    // Logs in first so that there is access to lose; the failed read below must take it away, not
    // merely refuse the new login.
    adminLogin("admin");
    // Without the row in SoftInfo there is no administrator password to read.
    mainDb().exec("DELETE FROM SoftInfo");
    messages->clear();
    adminLogin("admin");
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(messages->last().text.startsWith("Admin Login\nError No: "));
    EXPECT_EQ(messages->last().title, "Vodeve");
    EXPECT_EQ(shell::app().UserRole, "");
    EXPECT_FALSE(main->menuAction("mnuentry")->isEnabled());
}

TEST_F(LoginTest, TypedClassStaysAsTyped)
{
    setTeacher("10-A", "abc");
    auto* f = static_cast<shell::Form2*>(main->screens().open("Form2"));
    f->Combo1->setFocus();
    // Real key presses are needed here, because a completion reacts to typing and not to a text
    // set by code. The slot 10-A has this very password, so a completed name would log in and the
    // last check would fail.
    QTest::keyClicks(f->Combo1, "10");
    EXPECT_EQ(f->Combo1->currentText(), "10");   // no completion to "10-A"
    f->Text1->setText("abc");
    f->Command1->click();
    EXPECT_EQ(messages->last().text, "The selected or entered class does not exist.");
}

TEST_F(LoginTest, PasswordBoxesShowStars)
{
    auto* f = static_cast<shell::Form1*>(main->screens().open("Form1"));
    EXPECT_EQ(f->Text1->echoMode(), QLineEdit::Password);
    // 42 is the character code of the asterisk.
    EXPECT_TRUE(f->Text1->styleSheet().contains("lineedit-password-character: 42"));
    EXPECT_FALSE(f->Image1->pixmap().isNull());
}

TEST_F(LoginTest, ClearTextPasswordIsReplacedByItsHashAtFirstMatch)
{
    setTeacher("9-A", "plain");
    teacherLogin("9-A", "plain");
    const QString stored = mainDb().scalar("SELECT Password FROM ClassDetails WHERE ClassName='9-A'").toString();
    EXPECT_NE(stored, "plain");
    EXPECT_FALSE(stored.contains("plain"));
    // The replacement must still accept the same password; the second login below then runs
    // against the hash instead of the clear text.
    EXPECT_TRUE(shell::CheckPassword("plain", stored).matches);
    teacherLogin("9-A", "plain");
    EXPECT_EQ(shell::app().CurrentClass, "9-A");
}

TEST_F(LoginTest, EmptyTextNeverMatchesAnUnnamedSlotAndNullNeverMatches)
{
    // Name and password are both empty, so two empty entries would fit this slot if empty texts
    // were compared like others.
    mainDb().exec("UPDATE ClassDetails SET ClassName = '', Password = '' WHERE ClassID = 5");
    teacherLogin("", "");
    // The refusal already comes from the search for the class, before a password is looked at.
    EXPECT_EQ(messages->last().text, "The selected or entered class does not exist.");
    EXPECT_EQ(shell::app().UserRole, "");
    teacherLogin("9-B", "");   // installed slots have no password yet
    EXPECT_EQ(messages->last().text, "Password not matched.");
}

// A slot whose password is an empty text is as closed as one without any:
// an empty entry does not log in, and the stored value is left as it is.
TEST_F(LoginTest, AnEmptyStoredPasswordNeverMatches)
{
    setTeacher("9-A", "");
    teacherLogin("9-A", "");
    EXPECT_EQ(messages->last().text, "Password not matched.");
    EXPECT_EQ(shell::app().UserRole, "");
    EXPECT_EQ(mainDb().scalar("SELECT Password FROM ClassDetails WHERE ClassName='9-A'").toString(), "");
    // The password screen must refuse the empty entry just as the login does. The administrator is
    // logged in so that the class can be chosen freely.
    loginAdmin();
    auto* f = static_cast<shell::Form6*>(main->screens().open("Form6"));
    f->Combo1->setEditText("9-A");
    f->Text1->setText("");
    f->Command1->click();
    EXPECT_EQ(messages->last().text, "Password not matched.");
    // isVisibleTo asks whether the button would show inside its form, whatever the state of the
    // windows around it. Hidden means the old password was not accepted.
    EXPECT_FALSE(f->Command2->isVisibleTo(f));
}

// Once a clear-text password is replaced by its hash, the clear text is gone
// from the database file and its WAL at once, not only when the program ends.
TEST_F(LoginTest, AReplacedClearTextPasswordLeavesNoTraceInTheDatabaseFiles)
{
    const QString path = mainDb().path();
    // Searches the raw bytes of the database file and its write-ahead log, past anything SQL would
    // show. A file that cannot be opened, such as an absent log, adds nothing.
    auto inFiles = [&](const QString& secret) {
        QByteArray bytes;
        for (const char* suffix : {"", "-wal"}) {
            QFile f(path + suffix);
            if (f.open(QIODevice::ReadOnly)) bytes += f.readAll();
        }
        return bytes.contains(secret.toUtf8());
    };
    struct Case {
        const char* what;
        QString secret;
        // The step that has to replace the clear text: a login, or the saving of a new password.
        std::function<void()> store;
    } cases[] = {
        {"administrator login", "Old-Admin-Clear-7731", [&] { adminLogin("Old-Admin-Clear-7731"); }},
        {"class teacher login", "Old-Teacher-Clear-4417", [&] { teacherLogin("9-A", "Old-Teacher-Clear-4417"); }},
        {"class teacher's new password", "Old-Teacher-Clear-5523",
         [&] {
             // Here the old clear text is first confirmed with one button and then replaced by a
             // new password with the other.
             loginAdmin();
             auto* f = static_cast<shell::Form6*>(main->screens().open("Form6"));
             f->Combo1->setEditText("9-A");
             f->Text1->setText("Old-Teacher-Clear-5523");
             f->Command1->click();
             f->Text3->setText("n3w");
             f->Command2->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Nobody is logged in when a case starts, so a login left by the case before cannot help
        // it.
        logout();
        // The start of the description chooses the table: the administrator's password is in
        // SoftInfo, a class teacher's in ClassDetails.
        if (QString(c.what).startsWith("admin"))
            mainDb().exec("UPDATE SoftInfo SET AdminPassword = ?", {c.secret});
        else
            setTeacher("9-A", c.secret);
        // Moves the log's content into the database file and empties the log. The secret then lies
        // in the main file, the harder place to remove it from.
        mainDb().exec("PRAGMA wal_checkpoint(TRUNCATE)");
        // Proves that the search does find the secret, without which the later "not found" would
        // mean nothing.
        ASSERT_TRUE(inFiles(c.secret));
        c.store();
        // The titles differ by an exclamation mark between login and password change, so only
        // their common start is compared.
        EXPECT_TRUE(messages->last().title.startsWith("Congratulation")) << messages->last().text.toStdString();
        EXPECT_FALSE(inFiles(c.secret));
    }
}

TEST_F(LoginTest, DuplicateSlotNamesUseTheSmallerClassId)
{
    mainDb().exec("UPDATE ClassDetails SET ClassName='9-A', Password='second' WHERE ClassID = 60");
    // Slot 60 bears the name 9-A by now, so this writes "first" into both slots. That is why slot
    // 60 gets its own password again on the next line.
    setTeacher("9-A", "first");
    mainDb().exec("UPDATE ClassDetails SET Password='second' WHERE ClassID = 60");
    // "second" belongs to the slot with the larger id and must not open the class; only the slot
    // with the smaller id is asked.
    teacherLogin("9-A", "second");
    EXPECT_EQ(messages->last().text, "Password not matched.");
    teacherLogin("9-A", "first");
    EXPECT_EQ(shell::app().UserRole, "Class Teacher");
}

TEST_F(LoginTest, AdminPasswordChange)
{
    adminLogin("admin");
    auto* f = static_cast<shell::Form3*>(main->screens().open("Form3"));
    f->Text1->setText("wrong");
    f->Text2->setText("new");
    f->Command1->click();
    EXPECT_EQ(messages->last().text, "Administrator password not matched. Please re-enter the password.");
    // Only the refused old password is emptied; the new one stays, so it need not be typed again.
    EXPECT_TRUE(f->Text1->text().isEmpty());
    EXPECT_EQ(f->Text2->text(), "new");

    // With the old password right, the empty new one is what stops the change.
    f->Text1->setText("admin");
    f->Text2->setText("");
    f->Command1->click();
    EXPECT_EQ(messages->last().text, "Password cannot be blank.");

    f->Text1->setText("admin");
    f->Text2->setText("n3w");
    f->Command1->click();
    EXPECT_EQ(messages->last().text, "Admin password changed successfully.");
    EXPECT_TRUE(f->Text1->text().isEmpty() && f->Text2->text().isEmpty());
    EXPECT_EQ(shell::app().UserRole, "Admin");   // still logged in
    // The old password is tried first: it is refused and ends the login, so the role seen after
    // the next login can only come from the new password.
    adminLogin("admin");
    EXPECT_EQ(shell::app().UserRole, "");
    adminLogin("n3w");
    EXPECT_EQ(shell::app().UserRole, "Admin");
}

TEST_F(LoginTest, ClassTeacherPasswordChange)
{
    setTeacher("9-A", "abc");
    teacherLogin("9-A", "abc");
    auto* f = static_cast<shell::Form6*>(main->screens().open("Form6"));
    // A class teacher can change only their own class, so the box is filled with it and locked.
    EXPECT_TRUE(f->Combo1->isLocked());
    EXPECT_EQ(f->Combo1->currentText(), "9-A");
    // The part with name and new password stays hidden until the old password is confirmed.
    EXPECT_FALSE(f->Command2->isVisibleTo(f));
    f->Text1->setText("abc");
    f->Command1->click();
    EXPECT_TRUE(f->Command2->isVisibleTo(f));
    // The stored name is offered for editing, while the box for the new password starts empty.
    EXPECT_EQ(f->Text2->text(), "Mrs Rao");
    EXPECT_TRUE(f->Text3->text().isEmpty());

    f->Text2->clear();
    f->Command2->click();
    // Both checks report in one press, the name first. Only the last two messages are taken,
    // because the login has already left its own in the list.
    EXPECT_EQ(messages->texts().mid(messages->texts().size() - 2),
              (QStringList{"Class teacher name cannot be blank.", "Password cannot be blank."}));

    f->Text2->setText("Mr Iyer");
    f->Text3->setText("xyz");
    f->Command2->click();
    EXPECT_EQ(messages->last().text, "Class teacher name and/or password saved successfully.");
    EXPECT_EQ(messages->last().title, "Congratulation");
    EXPECT_EQ(mainDb().scalar("SELECT ClassTeacher FROM ClassDetails WHERE ClassName='9-A'").toString(), "Mr Iyer");
    // The old password is refused, which also logs out; the class seen after the next login
    // therefore comes from the new password.
    teacherLogin("9-A", "abc");
    EXPECT_EQ(messages->last().text, "Password not matched.");
    teacherLogin("9-A", "xyz");
    EXPECT_EQ(shell::app().CurrentClass, "9-A");
}

TEST_F(LoginTest, ClassTeacherPasswordChangeThatCannotBeWrittenSaysSoAndSavesNothing)
{
    setTeacher("9-A", "abc");
    teacherLogin("9-A", "abc");
    // Set only after the login, because the first match replaces the clear text by its hash with
    // an update of this very table, which the trigger would abort. By the time the screen confirms
    // the old password, the stored value is a hash and needs no rewriting.
    mainDb().exec("CREATE TRIGGER refuse BEFORE UPDATE ON ClassDetails BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    auto* f = static_cast<shell::Form6*>(main->screens().open("Form6"));
    f->Text1->setText("abc");
    f->Command1->click();
    f->Text2->setText("Mr Iyer");
    f->Text3->setText("xyz");
    // The login's message is dropped so that exactly one remains to be counted, the error box,
    // with no success message beside it.
    messages->clear();
    f->Command2->click();
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(messages->last().text.startsWith("Change password - Class Teacher\nError No: "));
    EXPECT_TRUE(messages->last().text.contains("disk is full"));
    EXPECT_EQ(main->screens().find("Form6"), f);   // still open
    // The name belongs to the same save as the password, so neither may be stored when the write
    // fails.
    EXPECT_EQ(mainDb().scalar("SELECT ClassTeacher FROM ClassDetails WHERE ClassName='9-A'").toString(), "Mrs Rao");
    mainDb().exec("DROP TRIGGER refuse");
    teacherLogin("9-A", "abc");
    EXPECT_EQ(shell::app().CurrentClass, "9-A");   // the old password still holds
}

// Closing the class teacher's password screen after the old password is
// confirmed: a changed name is stored as Save stores it, with its checks and
// the access of whoever is logged in now, without the success message; when
// Save would refuse, its messages and then one question, No keeping the name
// typed, Yes closing with nothing stored. A new password typed alone is not
// kept.
TEST_F(LoginTest, ClosingTheClassTeacherPasswordScreenStoresAChangedNameAsSaveDoesOrAsks)
{
    const QString question = "Change password - Class Teacher: the changes were not saved. Close and discard them?";
    struct Case {
        const char* what;
        QString name, password;
        // Runs after the typing and before the close, to change who is logged in while the screen
        // is open. Empty for cases where nothing happens in between.
        std::function<void()> meanwhile;
        QStringList said;   // empty: the window closes without a word
        QString storedName, storedPassword;
    } cases[] = {
        {"name and new password", "Mr Iyer", "xyz", {}, {}, "Mr Iyer", "xyz"},
        {"a new password alone", "Mrs Rao", "xyz", {}, {}, "Mrs Rao", "abc"},
        {"the name alone", "Mr Iyer", "", {}, {"Password cannot be blank.", question}, "Mrs Rao", "abc"},
        {"the name emptied", "", "xyz", {}, {"Class teacher name cannot be blank.", question}, "Mrs Rao", "abc"},
        {"9-B's class teacher logged in meanwhile", "Mr Iyer", "xyz", [&] { teacherLogin("9-B", "def"); },
         {"9-B is not applicable to this module.", question}, "Mrs Rao", "abc"},
        {"nobody logged in meanwhile", "Mr Iyer", "xyz", [&] { logout(); },
         {" is not applicable to this module.", question}, "Mrs Rao", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same two teachers, because earlier ones have stored another
        // name or a hash. 9-B is there for the case in which its teacher logs in meanwhile.
        setTeacher("9-A", "abc");
        setTeacher("9-B", "def", "Mr Sen");
        teacherLogin("9-A", "abc");
        auto* f = static_cast<shell::Form6*>(main->screens().open("Form6"));
        f->Text1->setText("abc");
        f->Command1->click();
        ASSERT_TRUE(f->Text2->isVisibleTo(f));
        testing_support::typeInto(f->Text2, c.name);
        testing_support::typeInto(f->Text3, c.password);
        // Calling an empty std::function throws, so the cases without a step are passed over.
        if (c.meanwhile) c.meanwhile();
        messages->clear();
        // Prepared for the question about discarding. A case that closes silently does not use it
        // up, so it is cleared at the end of the round, before it could answer a later question.
        messages->answerNext(ui::Answer::No);
        const bool closed = testing_support::clickCloseButton(f);
        EXPECT_EQ(messages->texts(), c.said);
        EXPECT_EQ(closed, c.said.isEmpty());
        // After No the window must still be there with the typed name. The second close runs the
        // same checks again, gives the same messages and, with Yes, closes without storing.
        if (!closed) {
            EXPECT_EQ(messages->last().defaultAnswer, ui::Answer::No);
            EXPECT_EQ(main->screens().find("Form6"), f);
            EXPECT_EQ(f->Text2->text(), c.name);
            messages->clear();
            messages->answerNext(ui::Answer::Yes);
            EXPECT_TRUE(testing_support::clickCloseButton(f));
            EXPECT_EQ(messages->texts(), c.said);
        }
        messages->clearAnswers();
        EXPECT_EQ(main->screens().find("Form6"), nullptr);
        EXPECT_EQ(mainDb().scalar("SELECT ClassTeacher FROM ClassDetails WHERE ClassName='9-A'").toString(),
                  c.storedName);
        // The password is stored hashed, and checked as a login checks it.
        const QVariant password = mainDb().scalar("SELECT Password FROM ClassDetails WHERE ClassName='9-A'");
        // Each hash has its own salt, so the stored text cannot be compared with a newly made
        // hash; it has to be checked with CheckPassword.
        EXPECT_TRUE(shell::CheckPassword(c.storedPassword, password).matches) << password.toString().toStdString();
        if (c.storedPassword != "abc") {
            EXPECT_FALSE(password.toString().contains(c.storedPassword));
        }
    }
}

// "OK" pressed again puts the stored name back: a name typed and not saved
// is dropped only after the question, No keeping it.
TEST_F(LoginTest, OkPressedAgainOverATypedNameAsksBeforePuttingTheStoredNameBack)
{
    setTeacher("9-A", "abc");
    teacherLogin("9-A", "abc");
    auto* f = static_cast<shell::Form6*>(main->screens().open("Form6"));
    f->Text1->setText("abc");
    f->Command1->click();
    ASSERT_TRUE(f->Text2->isVisibleTo(f));
    messages->clear();
    f->Command1->click();   // nothing typed: no question
    EXPECT_EQ(messages->texts(), QStringList());
    testing_support::typeInto(f->Text2, "Mr Iyer");
    // The same press now finds a name that differs from the stored one, so it must ask before
    // reading the row again.
    messages->answerNext(ui::Answer::No);
    f->Command1->click();
    EXPECT_EQ(messages->texts(), QStringList{"Discard the changes and go on?"});
    EXPECT_EQ(messages->last().defaultAnswer, ui::Answer::No);
    EXPECT_EQ(f->Text2->text(), "Mr Iyer");
    messages->clear();
    messages->answerNext(ui::Answer::Yes);
    f->Command1->click();
    EXPECT_EQ(messages->texts(), QStringList{"Discard the changes and go on?"});
    // Yes puts the stored name back and leaves the second part open; the typed name never reaches
    // the table.
    EXPECT_EQ(f->Text2->text(), "Mrs Rao");
    EXPECT_TRUE(f->Text2->isVisibleTo(f));
    EXPECT_EQ(mainDb().scalar("SELECT ClassTeacher FROM ClassDetails WHERE ClassName='9-A'").toString(), "Mrs Rao");
    messages->clearAnswers();
}

TEST_F(LoginTest, AdminTypingUnknownClassHidesTheSecondPart)
{
    setTeacher("9-A", "abc");
    adminLogin("admin");
    auto* f = static_cast<shell::Form6*>(main->screens().open("Form6"));
    // The administrator may choose any class, so the box is free and starts empty.
    EXPECT_FALSE(f->Combo1->isLocked());
    EXPECT_EQ(f->Combo1->currentText(), "");
    f->Combo1->setEditText("9-A");
    f->Text1->setText("abc");
    f->Command1->click();
    EXPECT_TRUE(f->Command2->isVisibleTo(f));
    // The second part was opened by confirming 9-A's password. Once another class stands in the
    // box that confirmation no longer applies, and the part has to be hidden.
    f->Combo1->setEditText("99-Q");
    f->Command1->click();
    EXPECT_EQ(messages->last().text, "The selected or entered class does not exist.");
    EXPECT_FALSE(f->Command2->isVisibleTo(f));
}

TEST_F(LoginTest, EnterPressesTheLoginButton)
{
    auto* f = static_cast<shell::Form1*>(main->screens().open("Form1"));
    f->Text1->setText("admin");
    QTest::keyClick(f->Text1, Qt::Key_Return);
    EXPECT_EQ(shell::app().UserRole, "Admin");
}

// ---- class lists -----------------------------------------------------------

class ClassListTest : public InstallationTest {};

// Gives the entries of a combo as a list, so that they can be searched and compared.
QStringList items(const ui::LockableCombo& c)
{
    QStringList out;
    for (int i = 0; i < c.count(); ++i) out << c.itemText(i);
    return out;
}

TEST_F(ClassListTest, ClassNumbers)
{
    // The number is read from the start of the name, past leading blanks, up to the first
    // character that is no digit: " 7-C" gives 7 and "5abc-D" gives 5. A name without a leading
    // number gives 0.
    struct Case {
        const char* name;
        int number;
    } cases[] = {{"9-A", 9}, {"10-B", 10}, {"NUR-A", 0}, {"-A", 0}, {"A", 0}, {" 7-C", 7}, {"5abc-D", 5}};
    for (const Case& c : cases) EXPECT_EQ(shell::classNumber(c.name), c.number) << c.name;
}

TEST_F(ClassListTest, ClassListsAcrossRolesTypesAndGroups)
{
    // Of the 60 slots, 10-F becomes NUR-A and 10-E loses its name, which leaves 59 to offer.
    // Classes 6 to 10 keep 30 - 2 = 28, and classes 1 to 5 with NUR-A make 31.
    mainDb().exec("UPDATE ClassDetails SET ClassName = 'NUR-A' WHERE ClassID = 60");
    mainDb().exec("UPDATE ClassDetails SET ClassName = '' WHERE ClassID = 59");
    // The program starts again so that it works with the changed names.
    restartProgram();
    ui::LockableCombo c;
    struct Case {
        const char* role;
        const char* current;
        const char* type;
        bool all, primary;
        int count;
        const char* text;
        // A class teacher's box is locked either way. It shows their own class if the group
        // contains it, otherwise "--" together with a message: 3-A is missing from the REGULAR
        // list but present in the primary one.
        bool locked, message;
    } cases[] = {
        {"Admin", "All Classes", "REGULAR", false, false, 28, "", false, false},   // classes 6..10 less 10-E/F
        {"Admin", "All Classes", "UNIFORM", false, false, 59, "", false, false},
        {"Admin", "All Classes", "REGULAR", false, true, 31, "", false, false},   // 1..5 and NUR-A
        {"Admin", "All Classes", "REGULAR", true, true, 59, "", false, false},
        {"Class Teacher", "3-A", "REGULAR", false, false, 28, "--", true, true},
        {"Class Teacher", "3-A", "REGULAR", false, true, 31, "3-A", true, false},
        {"Class Teacher", "9-A", "UNIFORM", false, false, 59, "9-A", true, false},
        {"", "", "REGULAR", true, false, 59, "--", true, true},
    };
    for (const Case& k : cases) {
        // Role, class and type are set directly instead of by a login, so the combinations can be
        // tried in a row and the message list holds only what filling the combo says.
        shell::app().UserRole = k.role;
        shell::app().CurrentClass = k.current;
        messages->clear();
        shell::app().CceType = k.type;
        // "all" is looked at before "primary", so the case with both set asks for every class. The
        // type matters only for ByCceType: REGULAR keeps classes 6 to 10, UNIFORM offers all that
        // are named.
        app::fillClassCombo(&c, shell::vodeveContext(),
                            k.all ? app::ClassGroup::All : k.primary ? app::ClassGroup::Primary : app::ClassGroup::ByCceType);
        SCOPED_TRACE(std::string(k.role) + " " + k.current + " " + k.type);
        EXPECT_EQ(c.count(), k.count);
        EXPECT_EQ(c.currentText(), k.text);
        EXPECT_EQ(c.isLocked(), k.locked);
        EXPECT_EQ(messages->messages().size(), k.message ? 1u : 0u);
        if (k.message) {
            EXPECT_EQ(messages->last().text, QString(k.current) + " is not applicable to this module.");
            EXPECT_EQ(messages->last().title, "Information");
        }
    }
    // The counts above do not say which classes are in the list, so one list is looked into. The
    // same combo is used again, after a case that left it locked on "--".
    shell::app().UserRole = "Admin";
    shell::app().CceType = "REGULAR";
    app::fillClassCombo(&c, shell::vodeveContext(), app::ClassGroup::ByCceType);
    EXPECT_EQ(items(c).first(), "6-A");
    EXPECT_FALSE(items(c).contains("NUR-A"));
}

TEST_F(ClassListTest, MakeClassListKeepsSlotsAndRefusesUnknownTypes)
{
    const QStringList all = shell::MakeClassList("All Classes");
    ASSERT_EQ(all.size(), 60);
    EXPECT_EQ(all[0], "1-A");
    // The list keeps one place for each slot, at ClassID - 1. Classes outside the group stay as
    // empty texts, so 6-A is at 5 * 6 = 30 and is not moved to the front.
    const QStringList sec = shell::MakeClassList("Secondary Classes");
    EXPECT_EQ(sec[0], "");
    EXPECT_EQ(sec[30], "6-A");
    // The type is compared with its letter case; one that is not known gives 60 empty places
    // rather than a shorter list.
    EXPECT_EQ(shell::MakeClassList("all classes"), QStringList(60));
}

TEST_F(ClassListTest, AccessIsCheckedWhenActing)
{
    loginClassTeacher("9-A");
    EXPECT_TRUE(shell::checkClassAccess("9-A"));
    EXPECT_FALSE(shell::checkClassAccess("9-B"));
    // The message names the class that is logged in, not the one refused.
    EXPECT_EQ(messages->last().text, "9-A is not applicable to this module.");
    loginAdmin();
    EXPECT_TRUE(shell::checkClassAccess("9-B"));
    // Even the administrator needs a class: an empty name is refused.
    EXPECT_FALSE(shell::checkClassAccess(""));
    logout();
    EXPECT_FALSE(shell::checkClassAccess("9-B"));
}

} // namespace
