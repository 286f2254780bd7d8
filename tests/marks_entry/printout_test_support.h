#pragma once
#include "docs/handover.h"
#include "office_reader/office_reader.h"
#include "screen_fixture.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace marks_testing {

// Runs `action` (a print or export click) and reads back the one file it
// handed over; fails the test when nothing or more than one file was handed.
inline office::Document printedDocument(const std::function<void()>& action)
{
    docs::HandOverRecorder handed;
    action();
    if (handed.entries().size() != 1) {
        ADD_FAILURE() << "files handed over: " << handed.entries().size();
        return {};
    }
    return office::Document::read(handed.last().path);
}
inline office::Sheet exportedSheet(const std::function<void()>& action)
{
    docs::HandOverRecorder handed;
    action();
    if (handed.entries().size() != 1) {
        ADD_FAILURE() << "files handed over: " << handed.entries().size();
        return {};
    }
    return office::Sheet::read(handed.last().path);
}

using testing_support::typeInto;

// Every stored row of a table, in rowid order, as text: what "nothing
// changed" is compared on.
inline QStringList tableSnapshot(db::Database& d, const QString& table)
{
    QStringList out;
    QSqlQuery q = d.exec("SELECT * FROM " + db::quoteIdent(table) + " ORDER BY rowid");
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < q.record().count(); ++i)
            row << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        out << row.join('|');
    }
    return out;
}

// Texts of a sheet cell ("" when the cell holds nothing).
inline QString sheetText(const office::Sheet& s, const QString& address)
{
    const office::SheetCell* c = s.cell(address);
    return c && c->hasValue ? c->text : QString();
}

} // namespace marks_testing
