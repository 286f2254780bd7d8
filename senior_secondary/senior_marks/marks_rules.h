#pragma once
#include "db/database.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <optional>

// The checks of the marks-entry screens of classes 11 and 12, without
// widgets: the maxima a student's slots are held against, the totals and the
// over-maximum messages of one exam, and the practical maximum as a card
// prints it.
namespace senior {

// The 18 maxima captions of one student for an exam code ("FA1" ...): slot
// by slot theory, practical, total, each the stored maximum of the slot's
// subject in SubjectSettings11/12 as text ("80", "25.5"). All start at "0";
// the sixth slot of a student without one ("***") keeps "0"; the first slot
// whose subject has no settings row, or whose maximum holds no value, ends the
// filling there, the later captions keeping "0". Every slot is one fresh
// bound query. A database failure throws db::Error.
QStringList readMaxima(db::Database& database, int classLevel, const QString& exam, const QStringList& subjects);

// The WHERE of a class / stream filter (an empty text filters nothing), the
// texts added to `params`.
QString classStreamWhere(const QString& classNo, const QString& stream, QVariantList& params);

// The message of a mark above its maximum: slot 1-6, part 0 theory, 1
// practical or project, 2 total.
QString overMaximumMessage(int slot, int part);

// The outcome of checking one student's marks of one exam.
struct MarkCheck {
    std::array<std::optional<double>, 6> theory, practical;   // as stored: no value for an empty box
    std::array<double, 6> totals{};                            // theory + practical, empty counting 0
    QStringList messages;                                      // one per mark above its maximum, in order
    bool numbers = true;                                       // every box empty or a number
    bool ok() const { return numbers && messages.isEmpty(); }
};

// Totals and checks the twelve typed texts (slot by slot theory, practical)
// against the 18 maxima captions. A mark equal to its maximum passes; the
// comparison is on the 15-significant-digit form. A box that holds text other
// than a number fails the check without a message of its own.
MarkCheck checkMarks(const std::array<QString, 12>& typed, const QStringList& maxima);

// The practical maximum as the single-exam card prints it: "--" for an empty
// text or exactly "0", else the text unchanged ("0.0" stays).
QString CheckPractical(const QString& Marks);

} // namespace senior
