#pragma once
#include "db/schema.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace senior {

// The exams as the screens list them ("FA-1" ... "SA-2"), in the order of the
// year; the code of each is the text without its hyphen.
inline const QStringList kExamTexts{"FA-1", "FA-2", "SA-1", "FA-3", "FA-4", "SA-2"};

// The code of an exam text ("FA-1" gives "FA1"); none for any other text
// (compared exactly: case and blanks count).
std::optional<QString> examCode(const QString& examText);

// A mark column: exam code, part ("TH", "PR", "TT") and slot 1-6, e.g.
// "SA1TT_Sub4". Built only from the known codes.
QString markColumn(const QString& exam, const QString& part, int slot);

// The 108 mark columns of OriginalMarks11 and OriginalMarks12 (numbers, no
// value until marks are saved).
std::vector<db::TableDef> marksTables();

} // namespace senior
