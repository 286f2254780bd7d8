#pragma once
#include "students/program_context.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace ui {
class LockableCombo;
}

namespace students {

// Form23 "Promote Class": the end-of-year work on the per-student tables of
// the main database: check and repair them, delete the students of class 10,
// and move a class-section's students to another class-section. Every action
// that writes is one transaction; only the administrator may act.
class Form23 : public QWidget {
    Q_OBJECT
public:
    explicit Form23(const Context& context, QWidget* parent = nullptr);

    QLabel *Label9, *Label5, *Label6, *Label7, *Label8, *Label1, *Label2, *Label3, *Label4, *Label10;
    QPlainTextEdit *Text1, *Text2, *Text3, *Text4;
    QPushButton *Command3, *Command4, *Command5, *Command6;
    ui::LockableCombo *Combo1, *Combo2;
    QFrame *Shape1, *Shape2, *Shape3, *Shape4;
    // The opening steps, never visible.
    QPushButton *Command1, *Command2;

    static constexpr const char* kHealthy = "Database Status: HEALTHY";
    static constexpr const char* kError = "Database Status: ERROR";

private:
    void fillClassLists();      // Command1
    void connectTables();       // Command2
    void checkDatabase();       // Command3
    void repairDatabase();      // Command4
    void deleteClassTen();      // Command5
    void changeClass();         // Command6
    void setStatus(bool healthy);

    Context context_;
};

} // namespace students
