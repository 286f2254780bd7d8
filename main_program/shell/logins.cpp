#include "shell/logins.h"

#include "shell/app_state.h"
#include "shell/artwork.h"
#include "shell/background_panel.h"
#include "app/class_combo.h"
#include "shell/class_lists.h"
#include "shell/vodeve_context.h"
#include "shell/main_window.h"
#include "shell/passwords.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/record_screen.h"
#include "ui/twips.h"
#include "ui/typed_work.h"
#include "ui/widgets.h"

namespace shell {

namespace {

void setLoginState(MDIMain::LoginState state, const QString& role, const QString& cls, bool showOnPanel)
{
    app().UserRole = role;
    app().CurrentClass = cls;
    if (MDIMain* m = MDIMain::instance()) {
        m->applyLoginState(state);
        if (showOnPanel && m->panel()) m->panel()->showLogin(cls, role);
    }
}

QLabel* decorativePicture(QWidget* form, double l, double t, double size)
{
    QLabel* p = ui::label(form, "Image1", {}, l, t, size, size);
    p->setPixmap(lockPicture(ui::tw(size)));
    return p;
}

void refuseLogin() { setLoginState(MDIMain::LoginState::Nobody, "", "", false); }

// Stores a password's hashed form in the current row of `control`; the value
// it replaces (clear text, perhaps) is gone from the database files at once.
void storePassword(db::DataControl& control, const QVariantMap& values)
{
    control.updateFields(values);
    control.database()->checkpoint();
}

// Checks `entry` against the stored password of the current row of `control`
// and, when it still holds clear text, stores the hashed form at once.
bool checkAndUpgrade(db::DataControl& control, const QString& column, const QString& entry)
{
    const PasswordCheck c = CheckPassword(entry, control.field(column));
    if (c.matches && c.needsRewrite) storePassword(control, {{column, HashPassword(entry)}});
    return c.matches;
}

} // namespace

int findClassSlot(const db::DataControl& classDetails, const QString& typed)
{
    if (typed.isEmpty()) return -1;
    const QString want = typed.toUpper();
    for (int i = 0; i < classDetails.recordCount(); ++i)
        if (classDetails.fieldAt(i, "ClassName").toString().toUpper() == want) return i;
    return -1;
}

// ---- Form1 ----------------------------------------------------------------

Form1::Form1(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form1");
    setWindowTitle("Login - Administrator");
    ui::sizeTw(this, 5880, 1500);
    Label1 = ui::label(this, "Label1", "Enter Administrator Password:", 240, 300, 3000, 285);
    Text1 = ui::passwordBox(this, "Text1", 3360, 240, 2280, 375, {9.75, true});
    Command1 = ui::button(this, "Command1", "Login", 4200, 840, 1440, 435);
    Image1 = decorativePicture(this, 240, 720, 600);
    connect(Command1, &QPushButton::clicked, this, &Form1::login);
    ui::setDefaultButton(this, Command1);
    AdoSoftInfo = new db::DataControl(this);
    AdoSoftInfo->setObjectName("AdoSoftInfo");
    ui::guarded("Admin Login", [&] {
        AdoSoftInfo->setDatabase(&mainDb());
        AdoSoftInfo->setTable("SoftInfo");
        AdoSoftInfo->refresh();
    });
}

void Form1::login()
{
    bool matched = false;
    const bool checked = ui::guarded("Admin Login", [&] {
        AdoSoftInfo->refresh();   // the stored value now, not when the screen opened
        if (AdoSoftInfo->isEmpty()) throw db::Error(3021, "The table SoftInfo holds no row.");
        matched = checkAndUpgrade(*AdoSoftInfo, "AdminPassword", Text1->text());
    });
    if (!checked) {
        refuseLogin();
        return;
    }
    if (matched) {
        setLoginState(MDIMain::LoginState::Admin, "Admin", "All Classes", true);
        ui::Messages::show("Password matched. You are logged in as an Administrator.", "Congratulation!");
        close();
    } else {
        ui::Messages::show("Password not matched. Please re-enter the password.", "Erron - Login");
        Text1->clear();
        Text1->setFocus();
        refuseLogin();
    }
}

// ---- Form2 ----------------------------------------------------------------

Form2::Form2(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form2");
    setWindowTitle("Login - Class Teacher");
    ui::sizeTw(this, 5160, 1980);
    Label2 = ui::label(this, "Label2", "Select Class:", 240, 300, 2340, 285);
    Combo1 = ui::comboBox(this, "Combo1", {}, 2640, 240, 2280, 315);
    Label1 = ui::label(this, "Label1", "Enter User Password:", 240, 780, 2280, 285);
    Text1 = ui::passwordBox(this, "Text1", 2640, 720, 2280, 375, {9.75, true});
    Command1 = ui::button(this, "Command1", "Login", 3480, 1320, 1440, 435);
    Image1 = decorativePicture(this, 240, 1200, 600);
    connect(Command1, &QPushButton::clicked, this, &Form2::login);
    ui::setDefaultButton(this, Command1);
    AdoClassDetails = new db::DataControl(this);
    AdoClassDetails->setObjectName("AdoClassDetails");
    ui::guarded("Class Teacher Login : Form Load", [&] {
        AdoClassDetails->setDatabase(&mainDb());
        AdoClassDetails->setTable("ClassDetails", {}, {}, "ClassID ASC");
        AdoClassDetails->refresh();
        for (int i = 0; i < AdoClassDetails->recordCount(); ++i)
            Combo1->addItem(AdoClassDetails->fieldAt(i, "ClassName").toString());
    });
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText("");
}

void Form2::login()
{
    // The slots as stored now; if they cannot be read the login is refused.
    if (!ui::guarded("Class Teacher Login", [&] { AdoClassDetails->refresh(); })) {
        refuseLogin();
        return;
    }
    const int slot = findClassSlot(*AdoClassDetails, Combo1->currentText());
    if (slot < 0) {
        ui::Messages::show("The selected or entered class does not exist.", "Attention");
        return;
    }
    bool matched = false;
    const bool checked = ui::guarded("Class Teacher Login", [&] {
        AdoClassDetails->moveTo(slot);
        matched = checkAndUpgrade(*AdoClassDetails, "Password", Text1->text());
    });
    if (!checked) {
        refuseLogin();
        return;
    }
    if (matched) {
        const QString cls = AdoClassDetails->text("ClassName");
        setLoginState(MDIMain::LoginState::ClassTeacher, "Class Teacher", cls, true);
        const QChar cr(13);
        ui::Messages::show(QString("Password matched.") + cr + cr + "Class Teacher Name: " +
                               AdoClassDetails->text("ClassTeacher") + cr + cr + "Class: " + cls,
                           "Congratulation!");
        close();
    } else {
        refuseLogin();
        ui::Messages::show("Password not matched.", "Attention");
    }
}

// ---- Form3 ----------------------------------------------------------------

Form3::Form3(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form3");
    setWindowTitle("Change Password - Admin");
    ui::sizeTw(this, 6360, 1980);
    Label1 = ui::label(this, "Label1", "Enter Old Administrative Password:", 240, 300, 3480, 285);
    Text1 = ui::passwordBox(this, "Text1", 3720, 240, 2400, 375, {9.75, true});
    Label2 = ui::label(this, "Label2", "Enter New Administrative Password:", 240, 780, 3480, 285);
    Text2 = ui::passwordBox(this, "Text2", 3720, 720, 2400, 375, {9.75, true});
    Command1 = ui::button(this, "Command1", "Change Password", 4200, 1320, 1920, 435);
    Image1 = decorativePicture(this, 240, 1200, 600);
    connect(Command1, &QPushButton::clicked, this, &Form3::change);
    ui::setDefaultButton(this, Command1);
    Adodc1 = new db::DataControl(this);
    Adodc1->setObjectName("Adodc1");
    ui::guarded("Change Admin Password", [&] {
        Adodc1->setDatabase(&mainDb());
        Adodc1->setTable("SoftInfo");
        Adodc1->refresh();
    });
}

void Form3::change()
{
    // Only the administrator reaches this screen; the role is checked again
    // here because a class teacher may have logged in since it was opened.
    if (!checkAdminAccess()) return;
    bool matched = false;
    if (!ui::guarded("Change Admin Password", [&] {
            Adodc1->refresh();
            if (Adodc1->isEmpty()) throw db::Error(3021, "The table SoftInfo holds no row.");
            matched = CheckPassword(Text1->text(), Adodc1->field("AdminPassword")).matches;
        })) {
        // As after a password that did not match, without that message.
        Text1->clear();
        Text1->setFocus();
        return;
    }
    if (!matched) {
        ui::Messages::show("Administrator password not matched. Please re-enter the password.", "Erron - Login");
        Text1->clear();
        Text1->setFocus();
        return;
    }
    if (Text2->text().isEmpty()) {
        ui::Messages::show("Password cannot be blank.", "Error");
        Text2->setFocus();
        return;
    }
    if (ui::guarded("Change Admin Password",
                    [&] { storePassword(*Adodc1, {{"AdminPassword", HashPassword(Text2->text())}}); })) {
        ui::Messages::show("Admin password changed successfully.", "Congratulation!");
        Text1->clear();
        Text2->clear();
    }
}

// ---- Form6 ----------------------------------------------------------------

Form6::Form6(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form6");
    setWindowTitle("Change password - Class Teacher");
    ui::sizeTw(this, 5880, 4200);
    Label5 = ui::label(this, "Label5", "Confirm Your Identity", 240, 120, 5400, 315, {.bold = true});
    Label2 = ui::label(this, "Label2", "Select Class:", 240, 600, 2400, 285);
    Combo1 = ui::classCombo(this, "Combo1", 2880, 540, 2400, 315);
    Label1 = ui::label(this, "Label1", "Enter Old Password:", 240, 1080, 2400, 285);
    Text1 = ui::passwordBox(this, "Text1", 2880, 1020, 2400, 375, {9.75, true});
    Command1 = ui::button(this, "Command1", "OK", 4080, 1500, 1200, 375);
    Label6 =
        ui::label(this, "Label6", "Change Class Teacher Name and/or Password", 240, 2100, 5400, 315, {.bold = true});
    Label3 = ui::label(this, "Label3", "Class Teacher Name:", 240, 2580, 2400, 285);
    Text2 = ui::lineEdit(this, "Text2", 2880, 2520, 2400, 375);
    Label4 = ui::label(this, "Label4", "Enter New Pasword:", 240, 3060, 2400, 285);
    Text3 = ui::passwordBox(this, "Text3", 2880, 3000, 2400, 375, {9.75, true});
    Command2 = ui::button(this, "Command2", "Save", 4080, 3540, 1200, 375);
    Image1 = decorativePicture(this, 240, 3300, 700);
    connect(Command1, &QPushButton::clicked, this, &Form6::confirm);
    connect(Command2, &QPushButton::clicked, this, &Form6::save);
    Adodc1 = new db::DataControl(this);
    Adodc1->setObjectName("Adodc1");
    try {
        Adodc1->setDatabase(&mainDb());
        Adodc1->setTable("ClassDetails", {}, {}, "ClassID ASC");
        Adodc1->refresh();
    } catch (const std::exception&) {
    }
    app::fillClassCombo(Combo1, vodeveContext(), app::ClassGroup::All);
    Combo1->setLocked(false);
    if (app().UserRole == "Class Teacher") {
        Combo1->setEditText(app().CurrentClass);
        Combo1->setLocked(true);
    }
    showSecondPart(false);
    // Once the old password is confirmed, the class teacher's name is typed
    // work: closing with a changed name stores it as Save does (with the new
    // password, which Save needs too), or asks before dropping it. A password
    // typed alone is not kept.
    ui::setTypedWork(this, [this] { return !namePending() || store(false); }, [] {}, [this] { return namePending(); });
}

bool Form6::namePending() const
{
    if (confirmedRow_ < 0 || confirmedRow_ >= Adodc1->recordCount()) return false;
    return Text2->text() != Adodc1->fieldAt(confirmedRow_, "ClassTeacher").toString();
}

void Form6::showSecondPart(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label6),
                       static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3), static_cast<QWidget*>(Command2)})
        w->setVisible(on);
    // "Save" is the default button while it is shown; before that there is none.
    ui::setDefaultButton(this, on ? Command2 : nullptr);
    if (!on) confirmedRow_ = -1;
}

void Form6::confirm()
{
    // Confirming again puts the stored name back (or hides it): a name typed
    // and not saved is dropped only when the user says so.
    if (namePending() && !ui::discardAndGoOn()) return;
    try {
        Adodc1->refresh();
    } catch (const std::exception&) {
        showSecondPart(false);   // the stored passwords cannot be read: nothing to confirm
        return;
    }
    const int slot = findClassSlot(*Adodc1, Combo1->currentText());
    if (slot < 0) {
        showSecondPart(false);
        ui::Messages::show("The selected or entered class does not exist.", "Attention");
        return;
    }
    // A class teacher works only on their own class-section.
    if (!checkClassAccess(Adodc1->fieldAt(slot, "ClassName").toString())) {
        showSecondPart(false);
        return;
    }
    bool matched = false;
    try {
        Adodc1->moveTo(slot);
        matched = CheckPassword(Text1->text(), Adodc1->field("Password")).matches;
    } catch (const std::exception&) {
        showSecondPart(false);
        return;
    }
    if (matched) {
        Text2->setText(Adodc1->text("ClassTeacher"));
        Text3->clear();
        showSecondPart(true);
        confirmedRow_ = slot;
    } else {
        showSecondPart(false);
        ui::Messages::show("Password not matched.", "Attention");
    }
}

void Form6::save()
{
    store(true);
}

bool Form6::store(bool pressed)
{
    if (confirmedRow_ < 0) return false;
    bool bad = false;
    if (Text2->text().isEmpty()) {
        ui::Messages::show("Class teacher name cannot be blank.", "Error");
        Text2->setFocus();
        bad = true;
    }
    if (Text3->text().isEmpty()) {
        ui::Messages::show("Password cannot be blank.", "Error");
        Text3->setFocus();
        bad = true;
    }
    if (bad) return false;
    if (!checkClassAccess(Adodc1->fieldAt(confirmedRow_, "ClassName").toString())) return false;
    // A write that fails is reported and the screen stays open: nothing was
    // saved, and the boxes keep what was typed.
    const bool stored = ui::guarded("Change password - Class Teacher", [&] {
        Adodc1->moveTo(confirmedRow_);
        // The teacher's name is the user's edit only where it differs from
        // what the screen showed: one stored meanwhile by the class details
        // screen stays. The new password is no typed work to keep: its box
        // holds it until it is stored.
        if (!ui::sameAsHeld(Adodc1->field("ClassTeacher"), Text2->text()))
            Adodc1->setField("ClassTeacher", Text2->text());
        try {
            ui::writeRow(*Adodc1, [&] { Adodc1->setField("Password", HashPassword(Text3->text())); });
        } catch (const db::RowChanged&) {
            // Another window stored another name: the screen shows it.
            Text2->setText(Adodc1->text("ClassTeacher"));
            throw;
        }
        Adodc1->database()->checkpoint();
        // The name as stored now.
        Text2->setText(Adodc1->text("ClassTeacher"));
    });
    if (!stored) {
        // What was typed waits in the box alone, to be stored or asked about.
        Adodc1->cancelUpdate();
        return false;
    }
    if (pressed) {
        ui::Messages::show("Class teacher name and/or password saved successfully.", "Congratulation");
        close();
    }
    return true;
}

} // namespace shell
