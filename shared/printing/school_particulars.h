#pragma once
#include "db/database.h"

#include <QString>
#include <QStringList>

namespace printing {

// The school's particulars as printouts print them: the one SchoolInfo row,
// each member named after the column it is read from.
struct SchoolParticulars {
    QString SchoolName{}, SchoolAddress1{}, SchoolAddress2{}, SchoolAddress3{}, Email{}, Website{}, Phone{},
        ExamIncharge{}, Principal{}, AffiliationNo{}, SessionY{};
};

// What a column that holds no value means to the program reading it.
enum class NullRule {
    Fatal,   // the read fails, naming the column (the main program, the pre-primary program)
    Empty,   // the member stays empty, and so does one whose column is missing (the senior-secondary program)
};

// Which columns a program reads and how it treats a missing value. Members
// whose column is not listed stay empty.
struct ParticularsRead {
    QStringList columns;
    NullRule nulls = NullRule::Fatal;
};

// The main program: the ten particulars it takes at start-up (no Phone), a
// missing value fatal.
ParticularsRead mainProgramRead();
// The senior-secondary program: the same ten, a missing value read as empty.
ParticularsRead seniorSecondaryRead();
// The pre-primary program: the name, the three address lines and the phone,
// a missing value fatal.
ParticularsRead prePrimaryRead();

// Every member's column name, in the struct's order.
const QStringList& particularColumns();

// Reads the first row of SchoolInfo as stored now. Throws db::Error when the
// table holds no row, a listed column is not a member's name, or
// (NullRule::Fatal) a listed column is missing or holds no value.
SchoolParticulars readSchoolParticulars(db::Database& database, const ParticularsRead& how = mainProgramRead());

} // namespace printing
