#pragma once
#include "coscholastic/coscholastic_items.h"

#include <QString>
#include <QStringList>

// The descriptive-indicator sentences offered for each co-scholastic item and
// printed on the report cards. Each list holds five sentences at places 0 to
// 4, answering to the grades "A" to "E". The sentences are stored word for
// word in the students' records, so they are kept here exactly as the school
// has always printed them, odd spellings, double blanks and missing stops
// included.
namespace coscholastic {

// The fixed list of an item for a class group: the life skills, work
// education, visual and performing arts, attitudes and values and the two
// health and physical education rows. Classes 9 and 10 have lists for LS1 to
// LS3 only among the life skills. Empty for any other item or group.
QStringList fixedSentences(ClassGroup group, const QString& item);

// The items whose fixed lists a class group loads, in loading order.
QStringList itemsWithFixedLists(ClassGroup group);

// The list of a co-scholastic activity row (row 1: CSA1, row 2: CSA2) for the
// activity text; the text must equal one of the four activity names exactly,
// else the list is empty. Only "Eco Club" differs between the rows, at place 4.
QStringList activitySentences(const QString& activity, int row);

// The list of a health and physical education row once an activity is
// chosen: each place's opening, the activity text as it stands (even empty)
// and a stop.
QStringList healthSentences(const QString& activity);

// The sentence that answers to a grade in a list: the place CoGradeIndex gives
// ("A" 0 … "E" 4, every other text 4), or an empty text when the list holds
// no sentence there.
QString sentenceForGrade(const QStringList& list, const QString& grade);

} // namespace coscholastic
