/*
 * Builds a converted class in the database and reads its rows back for comparison. The class goes
 * through the real conversion first; its marks, grades and points are then overwritten by hand, so
 * a test starts from chosen values and not from computed ones. Setters and readers address a
 * student by admission number, and snapshots taken before and after a step are compared with ==.
 */
#include "upscaling_support.h"

#include "cce/grading.h"
#include "conversion/conversion_run.h"
#include "conversion_support.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace conversion_testing;

namespace upscaling_testing {

void makeClass10B(db::Database& d)
{
    setClassDetails(d, "10-B",
                    {{"Subject1", "English"}, {"Subject2", "Hindi"}, {"Subject3", "Maths"}, {"Subject4", "Science"},
                     {"Subject5", "Social"}, {"TotalSubjects", 5}});
    // Rolls go in as 2, 1, 3, so insertion order and roll order differ.
    addStudent(d, "10-B", 2, "B2", "Bela");
    addStudent(d, "10-B", 1, "B1", "Aman");
    addStudent(d, "10-B", 3, "B3", "Chitra");
    int seed = 0;
    for (const char* adm : {"B1", "B2", "B3"}) enterMarks(d, adm, ++seed);
    // The overwrites below must follow this step. A failed ASSERT leaves only this function, so
    // the caller carries on.
    ASSERT_EQ(conversion::convertClassSection(d, "10-B").kind, conversion::Outcome::Kind::Converted);
    QVariantMap sa;
    for (int k = 1; k <= 7; ++k) sa[QString("SA1Sub%1").arg(k)] = sa[QString("SA2Sub%1").arg(k)] = 60;
    for (const char* adm : {"B1", "B2", "B3"}) setColumns(d, "ConvertedMarks", adm, sa);
    setGrades(d, "B1", {"C2", "A2", "D", "A1", "B1"});
    setColumns(d, "CoScholasticGrades", "B1", {{"TotalCoScholasticPoints", 60}});
    setGrades(d, "B2", {"B1", "B1", "B2", "A1", "B2"});
    setColumns(d, "CoScholasticGrades", "B2", {{"TotalCoScholasticPoints", 45}});
    // Set after the general 60s, which would otherwise replace Hindi's 24 and 25.
    setColumns(d, "ConvertedMarks", "B2", {{"SA1Sub2", 24}, {"SA2Sub2", 25}});
    setGrades(d, "B3", {"C1", "C1", "C1", "C1", "C1"});
}

void setGrades(db::Database& d, const QString& admNo, const std::array<const char*, 5>& grades)
{
    QVariantMap v;
    for (int k = 1; k <= 5; ++k) {
        // The plain and UP columns start equal, so a later difference between them comes from the
        // code under test.
        v[QString("Sub%1Overall").arg(k)] = v[QString("Sub%1OverallUP").arg(k)] = grades[k - 1];
        v[QString("Sub%1GP").arg(k)] = v[QString("Sub%1GPUP").arg(k)] = cce::GradePoint(grades[k - 1]);
    }
    setColumns(d, "Grades", admNo, v);
}

QVariant value(db::Database& d, const QString& table, const QString& admNo, const QString& column)
{
    return d.scalar("SELECT " + db::quoteIdent(column) + " FROM " + db::quoteIdent(table) + " WHERE AdmNo=?", {admNo});
}

QStringList grades(db::Database& d, const QString& admNo, const char* family)
{
    QStringList out;
    // Slots 6 and 7 are read too, though setGrades fills only five; a Null comes back as an empty
    // string.
    for (int k = 1; k <= 7; ++k) out << value(d, "Grades", admNo, QString(family).arg(k)).toString();
    return out;
}

// classSec limits the three dumps only. Upscale is read whole, its first seven columns in SNo
// order.
Snapshot snapshot(db::Database& d, const QString& classSec)
{
    QVector<QVariantList> work;
    QSqlQuery q = d.exec("SELECT * FROM Upscale ORDER BY SNo");
    while (q.next()) {
        QVariantList r;
        for (int i = 0; i < 7; ++i) r << q.value(i);
        work << r;
    }
    return {dump(d, "CoScholasticGrades", classSec), dump(d, "ConvertedMarks", classSec), dump(d, "Grades", classSec),
            work};
}

} // namespace upscaling_testing
