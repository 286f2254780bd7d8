#pragma once
#include "db/database.h"
#include "docs/document.h"
#include "office_reader/office_reader.h"

#include <QString>
#include <QStringList>

namespace cards_testing {

// A student with every column a final card prints filled, the values made
// from `seed` (subjects 1..`subjects` graded).
void addCardStudent(db::Database& d, const QString& classSec, int roll, const QString& admNo, const QString& name,
                    int subjects = 5, int seed = 1);
// The class-section's subject count and names ("Sub1" … "Sub7").
void setSubjects(db::Database& d, const QString& classSec, int subjects);

// Writes the document and reads it back.
office::Document readBack(const docs::Document& doc);
office::Document readFile(const QString& path);

// The first table of `body` (from `from` on) whose cell (1, 1) reads `firstCell`; throws when none.
const office::Table& tableStarting(const office::Content& body, const QString& firstCell, int from = 0);
int tableIndex(const office::Content& body, const QString& firstCell, int from = 0);
// The paragraphs of the body, in order, as their texts; a page break inside a
// paragraph starts a new one (the text after it stands on the next page).
QStringList paragraphTexts(const office::Content& body);

} // namespace cards_testing
