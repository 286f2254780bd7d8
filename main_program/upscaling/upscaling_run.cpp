/*
 * Reads every student of a class-section with their stored marks and grades, refuses the whole
 * class-section if a single student's values are unusable, and only then writes. upscaleStudent()
 * works out all results in memory before the first update, so the four writing steps merely store
 * parts of the same StudentUpscaling records. One transaction spans the reads, the checks and the
 * writes, and each return before the commit leaves the data as it was. A local step value moves
 * along with the writing, so that a database error is rethrown as a RunFailure under the heading
 * of the step that failed.
 */
#include "upscaling/upscaling_run.h"

#include "cce/field_names.h"
#include "cce/numbers.h"
#include "cce/rounding.h"
#include "db/class_rows.h"
#include "db/error.h"
#include "db/row_update.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace upscaling {

using cce::Family;

// Reading has no heading of its own: it leaves the switch and takes the run's general heading. The
// switch has no default, so a compiler can warn when a new step is not handled. The reference
// returned is to a constant at namespace level and stays valid.
const QString& headingOf(Step step)
{
    switch (step) {
    case Step::Reading: break;
    case Step::FindNoOfSub: return kFindNoOfSubHeading;
    case Step::SACheck: return kSACheckHeading;
    case Step::FillDataGrid: return kFillDataGridHeading;
    case Step::WritingNewGrade: return kWritingNewGradeHeading;
    }
    return kRunHeading;
}

bool isUpscaledClass(const QString& classSec)
{
    const int n = cce::classNumber(classSec);
    return n == 9 || n == 10;
}

QString notUpscaledClassMessage(const QString& classSec)
{
    return QStringLiteral("Grades are upscaled in classes 9 and 10 only. %1 is not a class-section of class 9 or 10.")
        .arg(classSec);
}

std::optional<double> storedNumber(const QVariant& v)
{
    // Numbers are taken directly from the numeric types; a value of another type goes through its
    // text and the strict parser. Infinity and NaN count as no value, so they reach neither the
    // rounding nor the conversions to int.
    if (v.isNull()) return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (!std::isfinite(d)) return std::nullopt;
        return d;
    }
    default: return cce::strictNumber(v.toString());
    }
}

namespace {

Outcome noStudents(const QString& classSec)
{
    Outcome o;
    o.kind = Outcome::Kind::NoStudents;
    o.message = QStringLiteral("No student record found for the Class : ") + classSec;
    o.title = QStringLiteral("Information");
    return o;
}

// The title defaults to the one for failed checks; the refusal of a class other than 9 or 10
// passes its own.
Outcome refused(const QString& message, const QString& title = QStringLiteral("Attention"))
{
    Outcome o;
    o.kind = Outcome::Kind::Refused;
    o.message = message;
    o.title = title;
    return o;
}

// Reads the class-section's subjects and number of subjects; returns the
// message that refuses the run.
std::optional<QString> readSettings(db::Database& d, const QString& classSec, ClassSettings& s)
{
    const db::ClassDetailsRow row = db::readClassDetails(d, classSec);
    if (!row.found)
        return QStringLiteral("The class details of %1 were not found. Nothing was upscaled.").arg(classSec);
    // A name that is not stored becomes empty text here and does not refuse the run; only the
    // number of subjects can do that.
    for (int k = 1; k <= kSlots; ++k) s.subjects[k - 1] = row.value(cce::classdetails::subject(k)).toString();
    const std::optional<double> total = storedNumber(row.value(cce::classdetails::kTotalSubjects));
    // The number may be stored as 6 or 6.0, but 6.5, -1, 8 and a missing value refuse the run.
    // After this check the conversion to int loses nothing, and loops up to totalSubjects stay
    // inside the seven-element arrays.
    if (!total || *total != std::floor(*total) || *total < 0 || *total > kSlots)
        return QStringLiteral("The number of subjects of %1 must be a whole number from 0 to 7. Please correct the "
                              "class details. Nothing was upscaled.")
            .arg(classSec);
    s.totalSubjects = int(*total);
    return std::nullopt;
}

// Column lists of the reads; the positions below follow them.
QStringList convertedColumns()
{
    // With seven slots and five main subjects the positions are 0-6 for SA1, 7-13 for SA2, 14-18
    // for Overall, 19-23 for SATotal and 24-28 for FATotal. readMarks() computes these positions
    // itself, so a change of order here needs the same change there.
    QStringList c;
    for (int k = 1; k <= kSlots; ++k) c << cce::converted::column(Family::SA1, k);
    for (int k = 1; k <= kSlots; ++k) c << cce::converted::column(Family::SA2, k);
    for (int k = 1; k <= kMainSubjects; ++k) c << cce::converted::column(Family::Overall, k);
    for (int k = 1; k <= kMainSubjects; ++k) c << cce::converted::column(Family::SATotal, k);
    for (int k = 1; k <= kMainSubjects; ++k) c << cce::converted::column(Family::FATotal, k);
    return c;
}

QStringList gradeColumns()
{
    // Positions 0-6 hold the grades and 7-13 the grade points, as readMarks() expects.
    QStringList c;
    for (int k = 1; k <= kSlots; ++k) c << cce::converted::column(Family::Overall, k);
    for (int k = 1; k <= kSlots; ++k) c << cce::grades::gradePoint(k);
    return c;
}

// A student's stored values; false when the conversion has not filled them
// (a slot in use without SA marks, a main subject without marks, a slot
// without grade or grade point).
bool readMarks(const db::ClassRow& co, const db::ClassRow& cm, const db::ClassRow& gr, int totalSubjects,
               StudentMarks& m)
{
    bool complete = true;
    // A missing value is read as 0 in either case, but only a needed one marks the student as
    // incomplete. Reading goes on after a gap, so the other fields, the co-scholastic total among
    // them, are filled all the same.
    const auto number = [&](const QVariant& v, bool needed) {
        const std::optional<double> n = storedNumber(v);
        if (!n && needed) complete = false;
        return n.value_or(0);
    };
    // No total yet (co-scholastic marks never saved) counts as 0 points.
    const QVariant total = co.value(0);
    // A total kept as text that is not a strict number falls back on leadingNumber() and does not
    // count as unconverted. Whether the result lies in a band is checked by the caller.
    if (!total.isNull()) {
        const std::optional<double> n = storedNumber(total);
        m.totalPoints = n ? *n : cce::leadingNumber(total.toString());
    }
    // SA marks are needed only in the slots in use: with totalSubjects at 6, a blank SA mark in
    // slot 7 is accepted as 0.
    for (int k = 1; k <= kSlots; ++k) {
        m.sa1[k - 1] = number(cm.value(k - 1), k <= totalSubjects);
        m.sa2[k - 1] = number(cm.value(kSlots + k - 1), k <= totalSubjects);
    }
    // These marks are needed for all five main subjects whatever totalSubjects says, because each
    // of the five gets a line in the ranking.
    for (int k = 1; k <= kMainSubjects; ++k) {
        m.overall[k - 1] = number(cm.value(2 * kSlots + k - 1), true);
        m.summative[k - 1] = number(cm.value(2 * kSlots + kMainSubjects + k - 1), true);
        m.formative[k - 1] = number(cm.value(2 * kSlots + 2 * kMainSubjects + k - 1), true);
    }
    for (int k = 1; k <= kSlots; ++k) {
        // A null grade makes the student incomplete even in a slot that is not in use; empty text
        // does not.
        const QVariant grade = gr.value(k - 1);
        if (grade.isNull()) complete = false;
        m.grade[k - 1] = grade.toString();
        // A stored point far outside 0..10 stays outside it, without overflow.
        m.gradePoint[k - 1] = int(std::clamp(cce::roundHalfEven(number(gr.value(kSlots + k - 1), true), 0), -99.0, 99.0));
    }
    return complete;
}

} // namespace

Outcome upscaleClassSection(db::Database& d, const QString& classSec)
{
    // Declared outside the try block so that the handlers below can still read how far the run
    // came.
    Step step = Step::Reading;
    try {
        // An empty class-section selects nobody: it never matches an unnamed slot.
        if (classSec.trimmed().isEmpty()) return noStudents(classSec);
        if (!isUpscaledClass(classSec)) return refused(notUpscaledClassMessage(classSec), kNotUpscaledClassTitle);
        // The checks read inside the transaction that writes: what they
        // checked is what the steps change, and a failure keeps nothing.
        db::Transaction tx(d);
        std::vector<db::StudentRows> students;
        try {
            // The order of the tables fixes the indexes into rows used below: 0 for
            // CoScholasticGrades, 1 for ConvertedMarks, 2 for Grades. Rows that do not match
            // between the tables are caught right here, so they end as a refusal with a message
            // and not as a RunFailure.
            students = db::readStudentRows(d,
                                           {{QStringLiteral("CoScholasticGrades"), {QStringLiteral("TotalCoScholasticPoints")}},
                                            {QStringLiteral("ConvertedMarks"), convertedColumns()},
                                            {QStringLiteral("Grades"), gradeColumns()}},
                                           classSec);
        } catch (const db::RowsOutOfStep& e) {
            return refused(e.description() + QStringLiteral(" Nothing was upscaled."));
        }
        if (students.empty()) return noStudents(classSec);
        ClassSettings settings;
        if (auto problem = readSettings(d, classSec, settings)) return refused(*problem);

        // Every student's values, checked before anything is written.
        const std::size_t n = students.size();
        const auto co = [&](std::size_t i) -> const db::ClassRow& { return students[i].rows[0]; };
        const auto gr = [&](std::size_t i) -> const db::ClassRow& { return students[i].rows[2]; };
        std::vector<StudentMarks> marks(n);
        QStringList notConverted, outOfBands;
        // The loop does not stop at the first problem, so one message names all the students
        // concerned. A student can appear in both lists.
        for (std::size_t i = 0; i < n; ++i) {
            const QString who = db::describeStudent(co(i).text("StudentName"), co(i).text("AdmNo"));
            if (!readMarks(co(i), students[i].rows[1], gr(i), settings.totalSubjects, marks[i])) notConverted << who;
            if (!allowanceFor(marks[i].totalPoints)) outOfBands << who;
        }
        if (!notConverted.isEmpty() || !outOfBands.isEmpty()) {
            QStringList lines{QStringLiteral("These students of %1 cannot be upscaled. Nothing was upscaled.").arg(classSec)};
            if (!notConverted.isEmpty())
                lines << QStringLiteral("Marks not converted yet (run the conversion of the class-section first): ") +
                             notConverted.join(", ");
            if (!outOfBands.isEmpty())
                lines << QStringLiteral("Total co-scholastic grade points in no band (39 or less, 40 - 52, 53 - 65): ") +
                             outOfBands.join(", ");
            return refused(lines.join('\n'));
        }

        Outcome outcome;
        outcome.students.reserve(n);
        // The results keep the order of the students, so up[i] belongs to the rows of students[i]
        // in each step below.
        for (const StudentMarks& m : marks) outcome.students.push_back(upscaleStudent(m, settings));
        const std::vector<StudentUpscaling>& up = outcome.students;

        // Find No of Sub: the allowances.
        step = Step::FindNoOfSub;
        {
            db::RowUpdate upd(d, QStringLiteral("CoScholasticGrades"), {QStringLiteral("Upscale")});
            for (std::size_t i = 0; i < n; ++i) {
                upd.set(0, up[i].upscale);
                upd.run(co(i).rowid());
            }
        }

        // 25% SA Check: the grades started afresh from the plain ones, the
        // failed slots marked.
        step = Step::SACheck;
        {
            // Four columns per slot, 28 in all, in exactly the order in which the loop below sets
            // them. For slot 2 the counter runs from 4 to 7: grade, grade point, upscaled grade,
            // upscaled grade point.
            QStringList cols;
            for (int k = 1; k <= kSlots; ++k)
                cols << cce::converted::column(Family::Overall, k) << cce::grades::gradePoint(k)
                     << cce::grades::overallUP(k) << cce::grades::gradePointUP(k);
            db::RowUpdate upd(d, QStringLiteral("Grades"), cols);
            for (std::size_t i = 0; i < n; ++i) {
                int c = 0;
                for (int k = 0; k < kSlots; ++k) {
                    upd.set(c++, up[i].grade[k]);
                    upd.set(c++, up[i].gradePoint[k]);
                    upd.set(c++, up[i].gradeUP[k]);
                    upd.set(c++, up[i].gradePointUP[k]);
                }
                upd.run(gr(i).rowid());
            }
        }

        // Fill DataGrid: each student's chosen subjects; the work table ends
        // holding the subjects of the first student, whom the screen shows.
        step = Step::FillDataGrid;
        {
            db::RowUpdate upd(d, QStringLiteral("CoScholasticGrades"),
                              {QStringLiteral("UpSub1Name"), QStringLiteral("UpSub2Name")});
            for (std::size_t i = 0; i < n; ++i) {
                upd.set(0, up[i].upSub1Name);
                upd.set(1, up[i].upSub2Name);
                upd.run(co(i).rowid());
            }
            // The stored marks are combined with the grade points as they stand after the
            // 25-percent check, so the work table shows a failed subject with its checked point.
            // front() is valid because an empty class-section has already returned.
            StudentMarks checked = marks.front();
            checked.gradePoint = up.front().gradePoint;
            // These updates only change existing rows, found by SNo, and insert none, so the five
            // rows must have been seeded. The dereferences need a value in each optional of the
            // line.
            for (const SubjectLine& line : subjectLines(checked, settings))
                d.exec(QStringLiteral("UPDATE \"Upscale\" SET \"SubjectName\"=?, \"OriginalGP\"=?, \"Spare\"=?, "
                                      "\"OverallMarks\"=?, \"OverallSAMarks\"=?, \"OverallFAMarks\"=? "
                                      "WHERE \"SNo\"=?"),
                       {line.name, *line.gradePoint, QString(""), *line.overall, *line.summative, *line.formative,
                        line.slot});
        }

        // Writing new Grade: the raised grades, CGPA, overall grade, results
        // and lists.
        step = Step::WritingNewGrade;
        {
            // Fourteen slot columns come first and six single ones after them, so the counter
            // stands at 14 when the CGPA is set. A new column must be added at the same place in
            // both lists.
            QStringList cols;
            for (int k = 1; k <= kSlots; ++k) cols << cce::grades::overallUP(k) << cce::grades::gradePointUP(k);
            cols << cce::grades::kCGPAUP << cce::grades::kOverallGTotalUP << cce::grades::kResult
                 << cce::grades::kResultUP << cce::grades::kEIOPSub << cce::grades::kEIOPSubUP;
            db::RowUpdate upd(d, QStringLiteral("Grades"), cols);
            for (std::size_t i = 0; i < n; ++i) {
                const StudentUpscaling& u = up[i];
                int c = 0;
                for (int k = 0; k < kSlots; ++k) {
                    upd.set(c++, u.gradeUP[k]);
                    upd.set(c++, u.gradePointUP[k]);
                }
                upd.set(c++, u.cgpaUP);
                upd.set(c++, u.overallGTotalUP);
                upd.set(c++, u.result);
                upd.set(c++, u.resultUP);
                upd.set(c++, u.eiopSub);
                upd.set(c++, u.eiopSubUP);
                upd.run(gr(i).rowid());
            }
        }
        // Set back before the commit, so that a failing commit is reported under the run's general
        // heading and not as a failure of the last writing step.
        step = Step::Reading;
        tx.commit();
        return outcome;
    } catch (const db::Error& e) {
        // Only a database error has a code to pass on. A RunFailure passes through unchanged and
        // keeps its heading, and any other standard exception gets -1 as its number.
        throw RunFailure(headingOf(step), e.code(), e.description());
    } catch (const RunFailure&) {
        throw;
    } catch (const std::exception& e) {
        throw RunFailure(headingOf(step), -1, QString::fromUtf8(e.what()));
    }
}

} // namespace upscaling
