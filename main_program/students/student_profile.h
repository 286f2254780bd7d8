#pragma once
#include "db/data_control.h"
#include "students/profile_documents.h"
#include "students/program_context.h"
#include "ui/navigator.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace ui {
class Binder;
class LockableCombo;
}

namespace students {

// Form4 "Student Profile": the profile, health and attendance particulars of
// the students of one class-section, with the profile printouts.
class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(const Context& context, QWidget* parent = nullptr);

    // Title, class-section choice and Go.
    QLabel *Label1_9, *Label4;
    ui::LockableCombo* Combo1;
    QPushButton* Command9;
    // The boxes bound to the current student's columns.
    QLineEdit *Text9, *Text2, *Text8, *Text10, *Text11, *Text12, *Text13, *Text15, *Text16, *Text17, *Text18,
        *Text19, *Text20, *Text21, *Text22, *Text23, *Text24, *Text25, *Text26, *Text27;
    QPlainTextEdit* Text14;
    QComboBox *Combo3, *Combo4, *Combo6, *Combo7;
    // Their labels, and the group headings.
    QLabel *Label1_1, *Label2, *Label3, *Label5, *Label6, *Label7, *Label8, *Label9, *Label11, *Label12, *Label13,
        *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21, *Label22, *Label23,
        *Label24, *Label25, *Label26, *Label27, *Label28, *Label29, *Label30, *Label31, *Label32;
    // Find by roll number, save and the printouts.
    QLineEdit* Text1;
    QPushButton *Command1, *Command2, *Command3, *Command6, *Command7;
    // Hide and Show, never visible.
    QPushButton *Command4, *Command5;
    QFrame *Shape1, *Shape2, *Shape3, *Shape4, *Shape5;
    QLabel* Image1;

    db::DataControl* AdoStudentProfile;
    db::DataControl* AdoSchoolInfo;   // "AdoSettings" in the pre-primary program
    ui::RecordNavigator* navigator;

    // The profile of the current student as the boxes show it.
    ProfileValues shownProfile() const;

private:
    void go();            // Command9
    void findRoll();      // Command1
    void save();          // Command2
    void printCurrent();  // Command3
    void printAllSingle();   // Command6
    void printAllTable();    // Command7
    void setProfileVisible(bool visible);   // Command4 / Command5
    void bindBoxes();
    // Stores the current row's edits with its attendance worked out again from
    // the school's working days as Go read them, after checking that the user
    // may work on the loaded class-section. Every store goes through here:
    // Save, leaving the row, Go and the printouts. One transaction; false
    // (after the refusal or the error box) when nothing was stored. A term
    // whose working days are 0 (or not set) keeps its percentage; the
    // sentence saying so is added to `notWorkedOut`.
    bool storeCurrent(QStringList* notWorkedOut = nullptr);
    // Stored profiles of every student loaded, in order (edits stored first).
    bool loadedProfiles(std::vector<ProfileValues>& out);

    Context context_;
    ui::Binder* binder_ = nullptr;
    QString loadedClass_;
    QString meetings1_, meetings2_;   // the school's working days, as Go read them
};

} // namespace students
