#pragma once
#include "db/database.h"
#include "docs/document.h"
#include "printing/school_particulars.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace marks {

// The consolidated marks table of a loaded grid: the captions of its visible
// columns and, per student in roll order, the text each of those columns
// shows for the stored row.
struct ConsolidatedTable {
    QStringList captions;
    std::vector<QStringList> rows;
};

// Reads the stored rows of a class-section's OriginalMarks for the given
// fields (the visible grid columns, in order), in the grid's order (roll, then
// admission number); each value written as the grid shows it (empty for no
// value). Reads only. Throws db::Error.
ConsolidatedTable readConsolidatedTable(db::Database& database, const QString& classSec, const QStringList& fields,
                                        const QStringList& captions);

// "CONSOLIDATED MARKS": A4 with margins of 50, the school header (the name in
// capitals), the title, the loaded choice (`banner`) with the session, the
// marks table (Table Grid, size 10; first column 40 wide, second 100 and left
// aligned, the rest at an even share of the text width) and the signature
// row of the class teacher, the exam in-charge and the principal.
docs::Document consolidatedMarksDocument(const printing::SchoolParticulars& school, const QString& banner,
                                         const ConsolidatedTable& table);

} // namespace marks
