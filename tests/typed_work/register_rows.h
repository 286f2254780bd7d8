#pragma once
#include "students/student_register.h"
#include "typed_input.h"

// The student register's two panels as typed-work rows, the same in Vodeve
// and Velmora: text typed into an open panel is asked about on closing, and
// the filter panel's boxes only find.
namespace typed_input {

inline const QStringList kRegisterFindBoxes = {"Text6", "Combo2", "Text5", "Text4"};

inline const Screen kRegisterAddPanel{
    "Form12", "Add panel", [](QWidget* w) { static_cast<students::Form12*>(w)->Command1->click(); },
    kRegisterFindBoxes, Closing::Asks};

inline const Screen kRegisterEditPanel{"Form12", "Edit panel",
                                       [](QWidget* w) {
                                           auto* f = static_cast<students::Form12*>(w);
                                           f->Command2->click();
                                           f->Command13->click();
                                       },
                                       kRegisterFindBoxes, Closing::Asks};

} // namespace typed_input
