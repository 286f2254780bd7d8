#pragma once
#include "docs/document.h"
#include "senior_cards/card_rows.h"

#include <QString>

// The report cards of classes 11 and 12 for the student a result screen
// stands on: the one-page Term-1 card and the two-page Term-2 (final) card.
namespace senior {

struct SeniorCard {
    docs::Document doc;
    bool logoMissing = false;   // the school's logo could not be inserted
    QString description;        // the name the card is handed over under
};

// The cards built from rows already read (no database but the maximum-mark
// lookups of the class).
SeniorCard term1ReportCard(const CardRows& rows);
SeniorCard term2ReportCard(const CardRows& rows);

// Whether the sums, verdicts and remarks stored for the student are what
// Prepare Result would store from the marks and subject settings as they are
// now. A card prints them beside the marks, so a mark or a setting changed
// since (or a student never prepared) would give totals that disagree with
// the marks. The pass rules are those the card read with its rows
// (CardRows::settings); rows without them read the settings afresh, which can
// throw db::Error.
bool resultIsCurrent(const CardRows& rows);

// The message shown once when a card is printed without the school's logo.
QString missingLogoMessage();

// Print : Term-1 / Term-2 Report Card of a result screen: reads the current
// student's rows afresh, builds the card and hands it over. No current
// student, a student shown who is no longer stored at the rows the screen
// stands on (ShownStudentGone, headed by the button's caption), rows of
// different students (the message names the student), a stored result that
// is not current (see resultIsCurrent; the message names the student and asks
// for Prepare Result), a failed read, and a card that cannot be written or
// opened are each reported in one message, and no document is handed over; a
// missing logo is reported once and the card still goes out. Returns whether
// the card was handed over.
bool printTerm1ReportCard(int classLevel, const CurrentRows& current);
bool printTerm2ReportCard(int classLevel, const CurrentRows& current);

} // namespace senior
