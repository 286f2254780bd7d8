#pragma once
#include "db/database.h"
#include "printing/school_particulars.h"
#include "students/student_tables.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace ui {
class LockableCombo;
}

namespace students {

// The school's particulars as the profile printouts print them.
using SchoolHeader = printing::SchoolParticulars;

// What the student screens need of the program that shows them. The main
// program and the pre-primary program show the same screens on their own
// databases, with their own table lists, class-section lists and house names.
struct Context {
    Program program = Program::Main;
    std::function<db::Database&()> database;   // the program's connection
    std::function<SchoolHeader()> school;       // the start-up copy of the school's particulars
};

// The main program: its main database and start-up globals.
Context mainProgram();

// The twelve class-sections the pre-primary program offers, in list order.
QStringList prePrimaryClassSections();

// Fills a class-section list of a student screen: in the main program every
// class-section of the school through FillClassCombo (locked to a class
// teacher's own), in the pre-primary program the fixed list, open to typing.
void fillClassList(ui::LockableCombo* combo, const Context& context);

// Whether the logged-in user may work on `classSec` now (main program; the
// pre-primary program has no login). Shows the refusal when not.
bool mayWorkOn(const Context& context, const QString& classSec);

// Whether the administrator is logged in (the pre-primary program, which has
// no login, counts as one).
bool isAdministrator(const Context& context);

// Administrator-only screens check the role at each action: in the main
// program through shell::checkAdminAccess (which shows the refusal); the
// pre-primary program, which has no login, lets every action through.
bool requireAdmin(const Context& context);

} // namespace students
