#pragma once
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <array>
#include <functional>
#include <vector>

// The rules of the class details screen, apart from its widgets: what a save
// checks and corrects, what it stores, and what the default-value copies carry.
namespace shell {

// The texts of the class details screen's boxes, as a save reads them.
struct ClassSettingsEntry {
    QString className;                                    // Text37 (read-only)
    QString classTeacher;                                 // Text8
    QString newPassword;                                  // Text43: empty keeps the stored password
    std::array<std::array<QString, 5>, 4> activityName;   // [FA-n][activity]: Text1(1) … Text1(20)
    std::array<std::array<QString, 5>, 4> activityMax;    // [FA-n][activity]
    std::array<QString, 4> formativeTotal;                // Text23, Text7, Text29, Text14
    std::array<QString, 2> summativeMax;                  // Text15, Text16
    std::array<QString, 7> subject;                       // Text17 … Text22, Text35
    QString totalSubjects;                                // Text36 (read-only)
    std::array<QString, 3> miscName;                      // Text38, Text39, Text40
    QString coScholasticMax;                              // Text41
    QString miscMax;                                      // Text42
};

// One refused check of a save: the message and its title.
struct SaveRefusal {
    QString text;
    QString title;
    bool operator==(const SaveRefusal&) const = default;
};

// The value of a typed maximum: the number the text begins with, blanks
// skipped; 0 for an empty text or one that begins with no number.
double boxValue(const QString& text);

// The total of five maximum boxes as its box shows it: plain decimal text
// ("20", "12.5").
QString formativeTotalText(const std::array<QString, 5>& maxima);

// Runs the checks of "SAVE Class Details" in their order on `entry`, making
// the corrections they make (maxima of unnamed activities set to "0", the four
// totals, "--" in unused subject slots and the subject count, the
// miscellaneous maximum "0" when there is no first miscellaneous subject).
// Returns every refusal in order; none means the entry may be stored.
std::vector<SaveRefusal> checkClassSettings(ClassSettingsEntry& entry);

// The columns a save stores for an entry that passed its checks: the 60
// settings (maxima as numbers, MiscSubNo counted over the three names),
// ClassTeacher, and Password (hashed) only when a new one was typed. Neither
// ClassID nor ClassName.
QVariantMap classSettingsRow(const ClassSettingsEntry& entry);

// The 60 settings columns of a row read through `field`, as "USE Dafault
// Values" and "SET Dafault Values" copy them between ClassDetails and
// DefaultClassDetails. A number column that holds typed text (an edit not yet
// saved) carries the number the text begins with.
QVariantMap copiedSettings(const std::function<QVariant(const QString&)>& field);

} // namespace shell
