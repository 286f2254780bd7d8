#pragma once
#include "cce/field_names.h"
#include "db/database.h"
#include "docs/document.h"
#include "printing/school_particulars.h"

#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

// Marks of the miscellaneous subjects: up to three per class-section, each
// with a Term-1 and a Term-2 mark per student and a total that is the mean of
// the two, kept in the student's CoScholasticGrades row.
namespace marks::misc {

QString termColumn(int m, int term);   // MiscSub<m>T1, MiscSub<m>T2
QString totalColumn(int m);            // MiscSub<m>Total

// The limit of every term mark of a class-section: its MaxMarkMiscSubjects as
// a whole number, halves to even (12.5 gives 12, 13.5 gives 14). Nothing when
// the setting is empty, not a number or past the range of a whole-number
// setting.
std::optional<int> maxMark(const QVariant& stored);

// "Marks cannot be greater than 20."
QString maxMarkMessage(int maximum);
inline const QString kMaxMarkTitle = QStringLiteral("Attention");

// Whether a mark's text reads (by its leading number) above the maximum; a
// mark equal to the maximum passes.
bool aboveMaximum(const QString& text, int maximum);

// A subject's total: the mean of its two term marks, each read by its leading
// number (an empty mark counts 0; the sum is always halved), rounded to one
// decimal, halves to even: 15 and nothing give 7.5; 14 and 16.5 give 15.2.
double total(const QString& term1, const QString& term2);

// One student's line of the printout, each mark as the screen shows it.
struct PrintRow {
    QString roll, name;
    std::array<QString, 2 * cce::kMiscSubjects> marks;   // slot 1 T1, T2, slot 2 T1, T2, slot 3 T1, T2
};

// The stored rows of a class-section, in roll and then admission-number
// order. Reads only; throws db::Error.
std::vector<PrintRow> readPrintRows(db::Database& database, const QString& classSec);

// "Marks for Misc. Subjects": A4 portrait, margins 50, the school header (the
// name as stored), the class-section with the session and the maximum, the
// marks table (eight columns, Table Grid, centred) and the signature row of
// the class teacher and the principal.
docs::Document printout(const printing::SchoolParticulars& school, const QString& classSec,
                        const std::array<QString, cce::kMiscSubjects>& subjectNames, int maximum,
                        const std::vector<PrintRow>& rows);

} // namespace marks::misc
