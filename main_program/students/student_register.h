#pragma once
#include "db/data_control.h"
#include "students/program_context.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace ui {
class LockableCombo;
}

namespace students {

// Form12 "Manage Student Records": the only screen that creates, finds, edits
// and deletes students. Its data controls hold the identity rows of every
// per-student table for the same students in the same order; every change
// goes through the student routine (student_records.h), one transaction each.
class Form12 : public QWidget {
    Q_OBJECT
public:
    explicit Form12(const Context& context, QWidget* parent = nullptr);

    // Window widths in twips: edit panel out of sight, and open.
    static constexpr double kClosedWidth = 11400;
    static constexpr double kEditWidth = 17055;

    // Add panel.
    QLabel *Label1_0, *Label2, *Label3, *Label4, *Label5;
    QLineEdit *Text1, *Text2, *Text3;
    ui::LockableCombo* Combo1;
    QPushButton *Command1, *Command4;
    // Filter panel.
    QLabel *Label1_2, *Label6, *Label7, *Label13, *Label14;
    QLineEdit *Text6, *Text5, *Text4;
    ui::LockableCombo* Combo2;
    QPushButton *Command2, *Command3;
    // Found panel.
    QLabel *Label1_5, *Label1_4, *Label8, *Label9, *Label10, *Label11, *Label12;
    QLineEdit *Text7, *Text9, *Text10;
    ui::LockableCombo* Combo3;
    QPushButton *Command8, *Command9, *Command10, *Command11, *Command13, *Command15, *Command16;
    // Edit panel.
    QLabel *Label1_7, *Label15, *Label16, *Label17, *Label18;
    QLineEdit *Text12, *Text11, *Text8;
    ui::LockableCombo* Combo4;
    QPushButton *Command14, *Command19;
    // Title, frames and pictures.
    QLabel *Label1_6, *Image1, *Image2;
    QFrame *Shape1, *Shape2, *Shape3, *Shape4, *Shape5, *Shape6;
    // The screen's own routines, never visible.
    QPushButton *Command7, *Command12, *Command17, *Command18;

    // The data controls, element 1 (StudentProfile, the master) first, one per
    // table of the program's StudentTables.
    std::vector<db::DataControl*> Adodc1;
    db::DataControl* element(int n) const { return Adodc1.at(n - 1); }

    // The students the last Find found and that Delete All would delete.

private:
    void connectDatabase();     // Command7
    void bindFound();           // Command12
    void showFound();
    void setFoundVisible(bool visible);   // Command17 / Command18
    void setWidthTw(double twips);

    void addNew();              // Command1
    void saveNew();             // Command4
    void find();                // Command2
    void clearFilter();         // Command3
    void browse(int how);       // Command8..Command11
    void edit();                // Command13
    void saveEdit();            // Command14
    void hideEditPanel();       // Command19
    // The edit panel shows the found student as the list shows him.
    void fillEditPanel();
    void deleteCurrent();       // Command15
    void deleteAll();           // Command16

    // Opens every element on the students `held_`, standing on `position`. A
    // table that cannot be read is reported under `heading`, the error box
    // heading of the action in progress.
    void reopenElements(int position, const char* heading);
    // Puts elements 2 onwards on the rows of element 1's student.
    void alignElements();
    void setEditPanelOpen(bool open);
    // Whether an open add or edit panel holds text typed and not saved.
    bool hasTypedWork() const;
    // Whether the open edit panel shows values other than the found student's.
    bool editPanelHoldsTypedText() const;
    db::Database& database() const { return context_.database(); }

    Context context_;
    bool foundBound_ = false;
    bool editPanelOpen_ = false;
    QStringList held_;    // admission numbers of the students the elements hold, in order
    QStringList found_;   // those of the last Find still in the school
};

} // namespace students
