/*
 * Re-exports the shared test helpers under marks_testing and adds a cell text lookup that needs no
 * null check.
 */
#pragma once
#include "handover_capture.h"
#include "office_reader/office_reader.h"
#include "screen_fixture.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace marks_testing {

using testing_support::exportedSheet;
using testing_support::printedDocument;
using testing_support::typeInto;

using testing_support::tableSnapshot;

// Texts of a sheet cell ("" when the cell holds nothing).
inline QString sheetText(const office::Sheet& s, const QString& address)
{
    // A cell can be present with formatting alone, so hasValue is tested as well.
    const office::SheetCell* c = s.cell(address);
    return c && c->hasValue ? c->text : QString();
}

} // namespace marks_testing
