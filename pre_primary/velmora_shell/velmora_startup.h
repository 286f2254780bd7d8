#pragma once
#include "app/program_context.h"
#include "db/installation.h"
#include "db/schema.h"
#include "printing/school_particulars.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

namespace velmora {

// What Velmora reads once at every start: the school's particulars from the
// main database and the grade codes of its own Settings row.
struct StartUp {
    printing::SchoolParticulars SchoolDetails;   // ExamIncharge and AffiliationNo stay empty
    QStringList GradeChoices;                    // Grade1 to Grade5, in this order
    QByteArray VendorLogo;                       // the provider's logo, SoftInfo's VendorLogo
};

// The nine particulars start-up takes, each required.
printing::ParticularsRead startUpRead();

// What Velmora reads of the main database: the school's particulars of
// start-up and of its printouts (printing::prePrimaryRead), and the
// provider's logo; checked at start.
std::vector<db::TableDef> mainDatabaseTables();

// Reads them, and the provider's logo the panel shows. Throws db::Error
// naming what is missing: a database file that cannot be opened, no
// SchoolInfo, Settings or SoftInfo row, a required value that holds nothing,
// or a logo that is no picture. Writes nothing.
StartUp readStartUp();

} // namespace velmora
