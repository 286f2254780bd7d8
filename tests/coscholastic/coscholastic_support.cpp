/*
 * Puts rows into the test database, reads them back and drives the input boxes of the
 * co-scholastic screen tests. Both row setters build their SET list through setClause and append
 * the row's key last, because the question mark of the WHERE clause comes last. They only update,
 * so the row has to exist before they run.
 */
#include "coscholastic_support.h"

#include "screen_fixture.h"
#include "students/student_records.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>

namespace coscholastic_testing {

namespace {
// Appends to params in the same key order in which it writes the columns, so {CSA1G: B, HPE1G: C}
// gives two "=?" parts and the values B, C.
QString setClause(const QVariantMap& values, QVariantList& params)
{
    QStringList sets;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        sets << db::quoteIdent(it.key()) + "=?";
        params << it.value();
    }
    return sets.join(',');
}
} // namespace

void addStudent(db::Database& d, const QString& classSec, int roll, const QString& admNo, const QString& name)
{
    students::addStudent(d, students::Program::Main, {name, classSec, admNo, double(roll)});
}

void setRow(db::Database& d, const QString& admNo, const QVariantMap& values)
{
    QVariantList params;
    const QString sets = setClause(values, params);
    params << admNo;
    d.exec("UPDATE CoScholasticGrades SET " + sets + " WHERE AdmNo=?", params);
}

QVariantMap rowOf(db::Database& d, const QString& admNo)
{
    QVariantMap out;
    QSqlQuery q = d.exec("SELECT * FROM CoScholasticGrades WHERE AdmNo=?", {admNo});
    // An unknown admission number gives an empty map, whose values all read as null.
    if (!q.next()) return out;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i) out.insert(r.fieldName(i), q.value(i));
    return out;
}

void setClassDetails(db::Database& d, const QString& classSec, const QVariantMap& values)
{
    QVariantList params;
    const QString sets = setClause(values, params);
    params << classSec;
    d.exec("UPDATE ClassDetails SET " + sets + " WHERE ClassName=?", params);
}

void type(QLineEdit* box, const QString& text) { testing_support::typeInto(box, text); }

// setCurrentIndex alone does not send activated or textActivated, which Qt keeps for choices by
// the user, so both are emitted by hand after the index is set.
void pick(QComboBox* box, const QString& text)
{
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
    emit box->textActivated(text);
}

} // namespace coscholastic_testing
