/*
 * Checks app::Context, through which class rights, class lists and school particulars are asked
 * for, once for a program with a login and once for one without. Each test makes its context
 * early, then changes the login, the settings or the database rows, and expects the later answers
 * to follow. The steps within a test build on each other: a moved login or messages->clear()
 * changes what the lines after it see.
 */
#include "app/class_combo.h"
#include "installation_fixture.h"
#include "shell/app_state.h"
#include "shell/vodeve_context.h"
#include "ui/widgets.h"

namespace {

using ProgramContext = testing_support::InstallationTest;

TEST_F(ProgramContext, VodeveChecksTheLoginAtEveryCallAndShowsOneRefusal)
{
    const app::Context c = shell::vodeveContext();   // made before anyone logs in
    EXPECT_EQ(c.program, app::Program::Vodeve);
    EXPECT_EQ(&c.db(), &mainDb());
    EXPECT_EQ(&c.mainDb(), &mainDb());
    EXPECT_EQ(c.cce(), shell::app().CceType);

    loginClassTeacher("9-A");
    EXPECT_FALSE(c.isAdministrator());
    EXPECT_TRUE(c.mayWorkOn("9-A"));
    messages->clear();
    EXPECT_FALSE(c.mayWorkOn("9-B"));
    EXPECT_TRUE(messages->messages().empty());
    EXPECT_FALSE(c.checkClassAccess("9-B"));
    EXPECT_FALSE(c.checkAdminAccess());
    // Two refused check calls give two messages, while mayWorkOn refused 9-B without adding any.
    // The last one comes from checkAdminAccess, which is passed no class, so the 9-A in its text
    // is the teacher's own class.
    ASSERT_EQ(messages->messages().size(), 2u);
    EXPECT_EQ(messages->last().text, "9-A is not applicable to this module.");
    EXPECT_EQ(messages->last().title, "Information");

    loginAdmin();
    EXPECT_TRUE(c.isAdministrator());
    EXPECT_TRUE(c.checkClassAccess("9-B"));
    // An empty class name is refused even to the administrator, who may work on every class named
    // here.
    EXPECT_FALSE(c.checkClassAccess(""));
    logout();
    EXPECT_FALSE(c.checkClassAccess("9-A"));
}

TEST_F(ProgramContext, ClassListsFollowTheGroupAndLockToTheTeachersOwn)
{
    const app::Context c = shell::vodeveContext();
    loginAdmin();
    const app::ClassList all = c.classes(app::ClassGroup::All);
    EXPECT_EQ(all.names.size(), 60);
    EXPECT_FALSE(all.locked);
    EXPECT_EQ(c.classes(app::ClassGroup::Primary).names.first(), "1-A");
    EXPECT_FALSE(c.classes(app::ClassGroup::Primary).names.contains("6-A"));

    loginClassTeacher("3-A");
    ui::LockableCombo combo;
    messages->clear();
    app::fillClassCombo(&combo, c, app::ClassGroup::Primary);
    EXPECT_TRUE(combo.isLocked());
    EXPECT_EQ(combo.currentText(), "3-A");
    EXPECT_TRUE(messages->messages().empty());

    shell::app().CceType = "REGULAR";   // classes 6 and above only: the teacher's own is not offered
    app::fillClassCombo(&combo, c, app::ClassGroup::ByCceType);
    EXPECT_TRUE(combo.isLocked());
    EXPECT_EQ(combo.currentText(), "--");
    EXPECT_EQ(combo.findText("3-A"), -1);
    // The one message comes from the second fill. The first found 3-A among the primary classes
    // and stayed silent; this one locks the combo on "--" and tells the teacher once.
    EXPECT_EQ(messages->texts(), QStringList{"3-A is not applicable to this module."});
}

TEST_F(ProgramContext, SchoolParticularsAreReadAfreshAtEachCall)
{
    const app::Context c = shell::vodeveContext();
    mainDb().exec("UPDATE SchoolInfo SET SchoolName = 'New Name', Phone = '0123', SessionY = '2017-18'");
    const printing::SchoolParticulars p = c.school();
    EXPECT_EQ(p.SchoolName, "New Name");
    EXPECT_EQ(p.Phone, "");   // not one of Vodeve's particulars
    EXPECT_EQ(p.SessionY, "2017-18");
    EXPECT_EQ(p.SchoolAddress1, "12 Station Road");
}

TEST_F(ProgramContext, AProgramWithoutLoginLetsEveryoneWorkOnItsOwnList)
{
    loginClassTeacher("9-A");   // Vodeve's login means nothing to it
    // Both database functions return the same database here, and the last argument is the fixed
    // class list. With no CCE type to choose by, ByCceType still offers both of its classes.
    const app::Context c = app::withoutLogin(
        app::Program::Velmora, [this]() -> db::Database& { return mainDb(); },
        [this]() -> db::Database& { return mainDb(); }, {"LKG-A", "LKG-B"});
    EXPECT_TRUE(c.isAdministrator());
    EXPECT_TRUE(c.checkAdminAccess());
    EXPECT_TRUE(c.checkClassAccess("LKG-B"));
    EXPECT_EQ(c.cce(), "");
    ui::LockableCombo combo;
    app::fillClassCombo(&combo, c, app::ClassGroup::ByCceType);
    EXPECT_FALSE(combo.isLocked());
    EXPECT_EQ(combo.count(), 2);
    // An unlocked combo starts with no class chosen, so the user has to pick one.
    EXPECT_EQ(combo.currentText(), "");
    mainDb().exec("UPDATE SchoolInfo SET Phone = '0123'");
    EXPECT_EQ(c.school().SchoolName, "Demo Public School");
    EXPECT_EQ(c.school().Phone, "0123");   // Velmora prints the phone
    EXPECT_TRUE(messages->messages().empty());
}

} // namespace
