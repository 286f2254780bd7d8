#pragma once
#include "analysis/analysis_rules.h"
#include "docs/document.h"
#include "printing/school_particulars.h"

#include <QString>

namespace analysis {

// The school's particulars the printout prints, as SchoolInfo holds them when
// the print starts; a column without a value prints as empty text.
printing::ParticularsRead printoutParticulars();

// The result-analysis document: the school's header, "Result Analysis for "
// and the analysis shown, the class-section with the session, the grid's
// texts as a table (the heading row and one row per subject in use) and the
// signature row of the class teacher, the examination in-charge and the
// principal. A4, 50-point margins, Tahoma.
docs::Document printout(const GridTexts& grid, const QString& classSec, const printing::SchoolParticulars& school,
                        const QString& classTeacher);

} // namespace analysis
