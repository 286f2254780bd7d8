#pragma once
#include <QString>
#include <QStringList>
#include <array>

// The twenty co-scholastic items of a student's record, the row captions the
// screens give them, and which of them a class-section's group shows and
// counts. Every screen and step visits the items in this order.
namespace coscholastic {

constexpr int kItemCount = 20;

// Which rules a class-section follows: classes 1 to 8 show and count all
// twenty items; classes 9 and 10 show three life skills (under other captions)
// and count thirteen items; any other class number has no group.
enum class ClassGroup { UpTo8, NineTen, None };
ClassGroup classGroupOf(int classNumber);

struct Item {
    QString code;            // stem of the item's columns: "LS1" … "HPE2"
    QString section;         // heading of the screen section the row belongs to
    QString caption;         // row caption as laid out (classes up to 8)
    QString captionNineTen;  // row caption for classes 9 and 10; empty: row hidden there
    bool countsNineTen;      // counted in the total of classes 9 and 10
};

// The items in visiting order; index 0 is LS1 (box index 1 on the screens).
const std::array<Item, kItemCount>& items();
// Position (0-19) of an item code, -1 for any other text.
int itemIndex(const QString& code);

// Column names of an item (index 0-19).
QString termMarkColumn(int item, int term);   // <X>M1, <X>M2
QString pointsColumn(int item);               // <X>P
QString gradeColumn(int item);                // <X>G
QString indicatorColumn(int item);            // <X>DI

// Whether an item is shown on the screens for a class group (hidden: the life
// skills 4 to 10 of classes 9 and 10).
bool shownFor(ClassGroup group, int item);
// Whether an item counts in TotalCoScholasticPoints for a class group; no item
// counts for a class-section without a group.
bool countedFor(ClassGroup group, int item);
// Row caption of an item for a class group (the layout's own captions for a
// class-section without a group).
QString captionFor(ClassGroup group, int item);

// The activities of the items CSA1/CSA2 and HPE1/HPE2: their name columns
// and the names the activity lists offer.
inline const QString kCSA1Name = QStringLiteral("CSA1Name");
inline const QString kCSA2Name = QStringLiteral("CSA2Name");
inline const QString kHPE1Name = QStringLiteral("HPE1Name");
inline const QString kHPE2Name = QStringLiteral("HPE2Name");
const QStringList& coScholasticActivities();   // "Literary and Creative Skill" …
const QStringList& healthActivities();         // "Sports" … "Gardening /  Shramdan"

// Further columns.
inline const QString kTotalCoScholasticPoints = QStringLiteral("TotalCoScholasticPoints");
inline const QString kGoal = QStringLiteral("Goal");
inline const QString kStrength = QStringLiteral("Strength");
inline const QString kInterest = QStringLiteral("Interest");
inline const QString kResponsibility = QStringLiteral("Responsibility");

} // namespace coscholastic
