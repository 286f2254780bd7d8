#pragma once
#include "cce/field_names.h"
#include "db/database.h"
#include "students/student_records.h"

#include <QVariant>
#include <tuple>

// What the tests over every screen of Vodeve work on: a student in each of
// 8-A, 3-A and 9-A, a co-scholastic maximum for 8-A, and 9-A's three misc
// subjects, class teacher and class-section password (stored as
// `password`: plain where only its box is typed into, hashed where the
// password screen checks it).
namespace typed_input {

inline void addEveryScreenRows(db::Database& main, const QVariant& password = QStringLiteral("abc"))
{
    for (auto [name, cls, adm] :
         {std::tuple{"Esha", "8-A", "E1"}, std::tuple{"Pia", "3-A", "P1"}, std::tuple{"Nita", "9-A", "N1"}})
        students::addStudent(main, students::Program::Main, {name, cls, adm, 1.0});
    namespace cd = cce::classdetails;
    main.exec("UPDATE ClassDetails SET MaxMarkCoScholastic = 10 WHERE ClassName = '8-A'");
    main.exec("UPDATE ClassDetails SET " + cd::miscSubjectName(1) + " = 'Art', " + cd::miscSubjectName(2) +
                  " = 'Music', " + cd::miscSubjectName(3) + " = 'Yoga', " + cd::kMiscSubNo + " = 3, " +
                  cd::kMaxMarkMiscSubjects + " = 50, Password = ?, ClassTeacher = 'Mrs Rao' WHERE ClassName = '9-A'",
              {password});
}

} // namespace typed_input
