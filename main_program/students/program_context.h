#pragma once
#include "app/program_context.h"
#include "db/database.h"
#include "students/student_tables.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace ui {
class LockableCombo;
}

namespace students {

// The student screens are shown by Vodeve and Velmora, each on its own
// database, with its own table lists, class-section lists and house names.
using Context = app::Context;

// The student tables of the context's program.
Program tablesProgram(const Context& context);

// The twelve class-sections the pre-primary program offers, in list order.
QStringList prePrimaryClassSections();

// Velmora's context for the student screens: its own database, the twelve
// pre-primary class-sections open to every user (it has no login), and the
// school's particulars from the main database.
Context prePrimaryProgram(std::function<db::Database&()> database, std::function<db::Database&()> mainDatabase);

// Fills a class-section list of a student screen: every class-section the
// context offers (locked to a class teacher's own in Vodeve).
void fillClassList(ui::LockableCombo* combo, const Context& context);

} // namespace students
