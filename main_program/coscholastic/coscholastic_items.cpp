/*
 * Holds the fixed table of co-scholastic items and answers questions about it: the column names of
 * an item, and its visibility, counting and caption for a class group. Callers pass a position in
 * the table, which requireItem checks, and itemIndex leads from a code back to that position. What
 * differs for classes 9 and 10 lies in the last two fields of each row, so those rules change with
 * the table and not with the functions.
 */
#include "coscholastic/coscholastic_items.h"

#include <stdexcept>

namespace coscholastic {

namespace {
const QString kLifeSkills = QStringLiteral("2A - Life Skills");
const QString kWork = QStringLiteral("2B - Work Education");
const QString kArts = QStringLiteral("2C - Visual and Performing Arts");
const QString kAttitudes = QStringLiteral("2D - Attitudes and Values");
const QString kActivities = QStringLiteral("3A - Co-Scholastic Activities");
const QString kHealth = QStringLiteral("3B - Health and Physical Education");

// Guards the array access, which operator[] leaves unchecked. The -1 that itemIndex returns for an
// unknown code therefore ends in an exception here and not in a read outside the table.
void requireItem(int item)
{
    if (item < 0 || item >= kItemCount) throw std::out_of_range("co-scholastic item index");
}
} // namespace

ClassGroup classGroupOf(int classNumber)
{
    if (classNumber >= 1 && classNumber <= 8) return ClassGroup::UpTo8;
    if (classNumber == 9 || classNumber == 10) return ClassGroup::NineTen;
    return ClassGroup::None;
}

const std::array<Item, kItemCount>& items()
{
    // Built once, on the first call, and handed out by reference. The order matters, because
    // screens pair their boxes with items by position. A new row needs kItemCount raised. In each
    // row an empty second caption goes with false, and thirteen rows hold true.
    static const std::array<Item, kItemCount> list = {{
        {"LS1", kLifeSkills, "01 - Self Awareness:", "01 - Thinking Skills:", true},
        {"LS2", kLifeSkills, "02 - Problem Solving:", "02 - Social Skills:", true},
        {"LS3", kLifeSkills, "03 - Decision Making:", "03 - Emotional Skills:", true},
        {"LS4", kLifeSkills, "04 - Critical Thinking:", "", false},
        {"LS5", kLifeSkills, "05 - Creative Thinking:", "", false},
        {"LS6", kLifeSkills, "06 - Interpersonal Relationship", "", false},
        {"LS7", kLifeSkills, "07 - Effective Communication:", "", false},
        {"LS8", kLifeSkills, "08 - Empathy:", "", false},
        {"LS9", kLifeSkills, "09 - Managing Emotion:", "", false},
        {"LS10", kLifeSkills, "10 - Dealing with Stress:", "", false},
        {"WE1", kWork, "01 - Work Education:", "01 - Work Education:", true},
        {"VPA1", kArts, "01 - Visual and Performing Arts", "01 - Visual and Performing Arts", true},
        {"AV1", kAttitudes, "01 - Attitude towards teachers:", "01 - Attitude towards teachers:", true},
        {"AV2", kAttitudes, "02 - Attitude towards school-mates:", "02 - Attitude towards school-mates:", true},
        {"AV3", kAttitudes, "03 - School Program and Environment:", "03 - School Program and Environment:", true},
        {"AV4", kAttitudes, "04 - Value System:", "04 - Value System:", true},
        {"CSA1", kActivities, "01", "01", true},
        {"CSA2", kActivities, "02", "02", true},
        {"HPE1", kHealth, "01", "01", true},
        {"HPE2", kHealth, "02", "02", true},
    }};
    return list;
}

int itemIndex(const QString& code)
{
    // Compares the whole text and its case: "LS1" does not match "LS10", and "ls1" gives -1.
    for (int i = 0; i < kItemCount; ++i)
        if (items()[i].code == code) return i;
    return -1;
}

QString termMarkColumn(int item, int term)
{
    requireItem(item);
    if (term != 1 && term != 2) throw std::out_of_range("co-scholastic term");
    // Item 0 in term 2 gives "LS1M2".
    return items()[item].code + (term == 1 ? "M1" : "M2");
}

QString pointsColumn(int item)
{
    requireItem(item);
    return items()[item].code + "P";
}

QString gradeColumn(int item)
{
    requireItem(item);
    return items()[item].code + "G";
}

QString indicatorColumn(int item)
{
    requireItem(item);
    return items()[item].code + "DI";
}

bool shownFor(ClassGroup group, int item)
{
    requireItem(item);
    // Just classes 9 and 10 hide rows, those with an empty second caption, such as item 3 (LS4). A
    // section without a group shows all twenty.
    return group != ClassGroup::NineTen || !items()[item].captionNineTen.isEmpty();
}

bool countedFor(ClassGroup group, int item)
{
    requireItem(item);
    switch (group) {
    case ClassGroup::UpTo8: return true;
    case ClassGroup::NineTen: return items()[item].countsNineTen;
    // A section without a group counts nothing, although shownFor shows its rows.
    case ClassGroup::None: return false;
    }
    // Reached just for a value outside the enumerators.
    return false;
}

QString captionFor(ClassGroup group, int item)
{
    requireItem(item);
    const Item& it = items()[item];
    // For classes 9 and 10, item 0 reads "01 - Thinking Skills:", while the hidden item 3 falls
    // back to its ordinary caption and is never left blank.
    return group == ClassGroup::NineTen && !it.captionNineTen.isEmpty() ? it.captionNineTen : it.caption;
}

const QStringList& coScholasticActivities()
{
    static const QStringList list = {"Literary and Creative Skill", "Scientific Skill", "ICT", "Eco Club"};
    return list;
}

const QStringList& healthActivities()
{
    // "Gardening /  Shramdan" carries two blanks after the slash, as the
    // activity has always been written in the records.
    static const QStringList list = {"Sports", "NCC / NSS", "Scouting and Guiding", "Swimming",
                                     "Gymnastics", "Yoga", "First Aid", "Gardening /  Shramdan"};
    return list;
}

} // namespace coscholastic
