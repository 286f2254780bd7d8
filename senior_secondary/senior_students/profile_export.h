#pragma once
#include "app/program_context.h"
#include "db/database.h"
#include "sheets/workbook.h"

#include <QString>

namespace senior {

// The students a profile list holds: a class-section and a stream, each empty
// for every one (the texts compared as stored, never pasted into SQL).
struct ProfileFilter {
    QString classNo;
    QString stream;
};

// The condition that selects the students under `filter` ("" for all);
// `params` receives the bound values.
QString profileWhere(const ProfileFilter& filter, QVariantList& params);

// The query of a class's profile rows under `filter`, in roll order:
// `select` columns of StudentProfile11/12; `params` receives the bound values.
QString profileQuery(int classLevel, const ProfileFilter& filter, const QString& select, QVariantList& params);

// The school's name as stored now in the main database's SchoolInfo, read
// through the program's context (a missing value or an unreadable database
// gives the empty text).
QString schoolName(const app::Context& context);

// What the spreadsheets of a class list share: the title over A1:N1
// (merged, centred, bold, 14 points) and the column widths A 8, B 10, C 25,
// D to AK 10.
void startClassSheet(sheets::Workbook& book, const QString& title);

// The profile spreadsheet of the students under `filter`, read as stored:
// title on A1:N1, headings on row 3, one student per row from row 4.
sheets::Workbook profileWorkbook(db::Database& db, int classLevel, const ProfileFilter& filter,
                                 const QString& schoolName);

} // namespace senior
