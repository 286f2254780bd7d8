/*
 * Reads the three stored rows of one student and gives the card blocks named access to their
 * values. readCardRows fetches each row by its rowid, checks that they still belong to the student
 * on screen and to each other, and only then builds the CardRow objects and adds the class
 * settings, subject maxima, misc maximum and school particulars. A CardRow keeps a missing column
 * apart from an empty value: the first throws, the second reads as null.
 */
#include "senior_cards/card_rows.h"

#include "db/class_rows.h"
#include "printing/blocks.h"
#include "senior_shell/senior_database.h"
#include "senior_students/senior_tables.h"

#include <QSqlQuery>
#include <cmath>

namespace senior {

CardRow::CardRow(QSqlRecord record, QString table, QString path)
    : record_(std::move(record)), table_(std::move(table)), path_(std::move(path))
{
    // Works on the member record_, since the parameter has already been moved from.
    positions_.reserve(record_.count());
    for (int i = 0; i < record_.count(); ++i) {
        const QString name = record_.fieldName(i);
        if (!positions_.contains(name)) positions_.insert(name, i);
    }
}

int CardRow::position(const QString& column) const
{
    // A table's column names differ in more than case, so the name as
    // spelt finds the column the folded look-up would find.
    if (const auto it = positions_.constFind(column); it != positions_.constEnd()) return *it;
    // The lower-case index is built only after an exact look-up has failed, so "admno" still finds
    // "AdmNo". It is filled inside a const method, so even reading a value can change the object.
    if (folded_.isEmpty() && !record_.isEmpty()) {
        folded_.reserve(record_.count());
        for (int i = 0; i < record_.count(); ++i) {
            const QString name = record_.fieldName(i).toLower();
            if (!folded_.contains(name)) folded_.insert(name, i);
        }
    }
    return folded_.value(column.toLower(), -1);
}

QVariant CardRow::value(const QString& column) const
{
    const int at = position(column);
    if (at >= 0) return record_.value(at);
    // Only a row made without a table gets past this line and reads an unknown column as null.
    if (!table_.isEmpty()) throw db::missingColumn(path_, table_, column, 1);
    return {};
}

QString CardRow::text(const QString& column) const { return cardText(value(column)); }

double CardRow::number(const QString& column) const
{
    bool ok = false;
    const double d = value(column).toDouble(&ok);
    // A text such as "AB" fails the conversion, and "inf" or "nan" converts but is not finite;
    // each counts as 0, so sums stay finite.
    return ok && std::isfinite(d) ? d : 0;
}

double CardRows::maxMarks(int s, const QString& exam, const QString& part) const
{
    // A slot outside 1 to 6 gives 0 instead of reading beyond the array.
    return s >= 1 && s <= 6 ? maxima[std::size_t(s - 1)].max(exam, part) : 0;
}

QString cardText(const QVariant& value) { return printing::valueText(value); }

QString NoCurrentStudent::noRecordMessage() { return QStringLiteral("There is no record for selected class and stream."); }

namespace {

std::optional<QSqlRecord> rowOf(const QString& table, const std::optional<qint64>& rowid)
{
    if (!rowid) return std::nullopt;
    // The table name is quoted into the text because a placeholder can only stand for a value; the
    // rowid is bound. A row deleted since the screen read it gives the same empty result as no
    // rowid.
    QSqlQuery q = database().exec(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(db::quoteIdent(table)),
                                  {*rowid});
    if (!q.next()) return std::nullopt;
    return q.record();
}

// The row as the step check reads it: none, or the student's identity.
db::ClassRows identity(const QString& table, const std::optional<QSqlRecord>& record)
{
    db::ClassRows rows{table, {"AdmNo", "StudentName"}, {}};
    if (record)
        rows.rows.emplace_back(0, rows.columns,
                               QVector<QVariant>{record->value("AdmNo"), record->value("StudentName")});
    return rows;
}

} // namespace

CardRows readCardRows(int classLevel, const CurrentRows& current)
{
    const StudentTables tables = studentTables(classLevel);
    const auto marks = rowOf(tables.marks, current.marks);
    const auto results = rowOf(tables.results, current.results);
    const auto profile = rowOf(tables.profile, current.profile);
    // The raw-marks row is the one whose particulars the screen shows: read
    // again, it must still be that student's.
    if (current.marks)
        checkShownStudent(marks ? std::optional(marks->value("AdmNo").toString()) : std::nullopt, current.admNo);
    // Reached after the check of the shown student, so a raw-marks row that has vanished is
    // reported as that and not as an empty screen.
    if (!marks && !results && !profile) throw NoCurrentStudent();
    // The marks row leads, as it leads the screen's list.
    const db::ClassRows m = identity(tables.marks, marks), r = identity(tables.results, results),
                        p = identity(tables.profile, profile);
    // The row in front leads the comparison, and the profile takes over when there is no marks
    // row. This must stay ahead of the code below, which dereferences all three rows and so needs
    // each of them present.
    if (marks)
        db::checkInStep({&m, &p, &r});
    else
        db::checkInStep({&p, &m, &r});

    CardRows out;
    out.classLevel = classLevel == 12 ? 12 : 11;
    const QString path = database().path();
    out.profile = CardRow(*profile, tables.profile, path);
    out.marks = CardRow(*marks, tables.marks, path);
    out.results = CardRow(*results, tables.results, path);
    out.settings = ClassSettings::read(out.classLevel);
    // A slot with a null name keeps the zero maxima it was initialised with.
    for (int s = 1; s <= 6; ++s) {
        const QVariant name = out.marks.value(QStringLiteral("SubName_Sub%1").arg(s));
        if (!name.isNull()) out.maxima[std::size_t(s - 1)] = out.settings.maxima(name.toString());
    }
    // Class 12 cards take this maximum from Settings11 as well, from its first row by rowid.
    out.miscMaxMarks = database().scalar(QStringLiteral("SELECT MiscSubjectMaxMarks FROM Settings11 ORDER BY rowid LIMIT 1"));
    out.school = schoolParticulars();
    return out;
}

} // namespace senior
