/*
 * Checks the rules a class-section's settings must pass before they are saved, on plain entries
 * with neither a window nor a database. Most tests start from one valid entry, change the fields
 * under test and hand it to checkClassSettings. That call returns the refusals in order and also
 * corrects the entry in place, so the tests look at both. classSettingsRow then turns an accepted
 * entry into column values, which is why it is called after the check. copiedSettings is tested
 * apart, on a map of columns instead of an entry.
 */
#include "qt_printers.h"
#include "cce/field_names.h"
#include "shell/class_settings_rules.h"
#include "shell/passwords.h"

#include <gtest/gtest.h>

using shell::ClassSettingsEntry;
using shell::SaveRefusal;
namespace cd = cce::classdetails;

namespace {

// A class-section as installed: two activities of 10 in each assessment,
// summative papers of 80, five subjects, co-scholastic terms of 10.
ClassSettingsEntry installedEntry()
{
    ClassSettingsEntry e;
    e.className = "9-A";
    e.classTeacher = "Mrs Rao";
    // The entry's arrays count from 0, while the column helpers and the messages count from 1:
    // index 1 is FA-2, and index 2 is stored under formativeMax(3). The total must agree with the
    // maxima (10 + 10 + 0 + 0 + 0 = 20), because the check recomputes it and the first test
    // expects no change.
    for (int n = 0; n < 4; ++n) {
        e.activityName[n] = {"Written Test", "Project", "", "", ""};
        e.activityMax[n] = {"10", "10", "0", "0", "0"};
        e.formativeTotal[n] = "20";
    }
    e.summativeMax = {"80", "80"};
    // "--" stands for an unused subject slot, so five slots count here and totalSubjects has to be
    // "5".
    e.subject = {"English", "Hindi", "Mathematics", "Science", "Social Science", "--", "--"};
    e.totalSubjects = "5";
    e.miscName = {"", "", ""};
    e.coScholasticMax = "10";
    e.miscMax = "0";
    return e;
}

// Gives the refusals as readable text for failure messages. The title is printed first, although
// SaveRefusal is initialised with the text first.
std::string show(const std::vector<SaveRefusal>& r)
{
    std::string s;
    for (const auto& x : r) s += (x.title + " | " + x.text + "\n").toStdString();
    return s;
}

TEST(ClassSettingsRules, anInstalledClassSectionPassesUnchanged)
{
    ClassSettingsEntry e = installedEntry();
    EXPECT_TRUE(shell::checkClassSettings(e).empty());
    // A second, untouched entry is needed for comparison because the check may rewrite the one it
    // was given.
    const ClassSettingsEntry before = installedEntry();
    EXPECT_EQ(e.activityMax, before.activityMax);
    EXPECT_EQ(e.formativeTotal, before.formativeTotal);
    EXPECT_EQ(e.subject, before.subject);
    EXPECT_EQ(e.totalSubjects, "5");
    // A zero maximum is accepted here only because the first miscellaneous name is empty.
    EXPECT_EQ(e.miscMax, "0");
}

TEST(ClassSettingsRules, everyFailedCheckIsReportedInStepOrder)
{
    ClassSettingsEntry e = installedEntry();
    e.className = "";
    e.activityName[1] = {"", "", "", "", ""};     // FA-2: nothing named, maxima zeroed
    // With all five names present the maxima are not zeroed, but "abc" and empty boxes each count
    // 0, so the total is still 0 and FA-4 is refused.
    e.activityMax[3] = {"", "", "abc", "", ""};   // FA-4: named, but nothing to add up
    e.activityName[3] = {"A", "B", "C", "D", "E"};
    e.summativeMax = {"", "0"};
    // This breaks two rules at once: only four slots are filled, and "Hindi" follows the empty
    // second slot. Each gives its own message.
    e.subject = {"English", "", "Hindi", "Mathematics", "Science", "--", ""};   // four, with a gap
    e.coScholasticMax = "abc";
    e.miscName = {"Music", "", ""};
    e.miscMax = "";

    // The comparison covers order as well as content, so moving a check within checkClassSettings
    // fails this test. FA-1 and FA-3 are missing from the list because they keep their total of
    // 20.
    const std::vector<SaveRefusal> expected = {
        {"Class Name cannot be empty. Enter Class Name.", "Class Name : Error"},
        {"Error found in the Maximum Marks Entry for FA-2", "FA-2 : Error"},
        {"Error found in the Maximum Marks Entry for FA-4", "FA-4 : Error"},
        {"Error found in the Maximum Marks Entry for SA-1", "SA-1 : Error"},
        {"Error found in the Maximum Marks Entry for SA-2", "SA-2 : Error"},
        {"Total subjects cannot be less than five.", "Subject Number : Error"},
        {"Subjects cannot follow an empty subject slot. Fill the subject slots from Subject 1 onwards.",
         "Subject Order : Error"},
        {"Max Marks for Co-Scholastic Areas cannot be zero or empty.", "Max Marks : Error"},
        {"Max Marks for Misc. Subjects cannot be zero or empty.", "Max Marks : Error"},
    };
    const auto refused = shell::checkClassSettings(e);
    EXPECT_EQ(refused, expected) << show(refused);

    // The corrections the checks make stay in the entry.
    EXPECT_EQ(e.activityMax[1], (std::array<QString, 5>{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(e.formativeTotal[1], "0");
    EXPECT_EQ(e.formativeTotal[3], "0");
    EXPECT_EQ(e.subject, (std::array<QString, 7>{"English", "--", "Hindi", "Mathematics", "Science", "--", "--"}));
    EXPECT_EQ(e.totalSubjects, "4");
    // A refused maximum keeps what was typed; it is set to "0" only when the first miscellaneous
    // name is empty.
    EXPECT_EQ(e.miscMax, "");
}

TEST(ClassSettingsRules, unnamedActivitiesAreZeroedAndTotalsRecomputed)
{
    // Each maximum counts by its leading number. In the row with signs, "1.5.5" reads as 1.5,
    // giving 5 + 5 - 2 + 1.5 + 0.5 = 10. Typed text of a named activity stays as it is; only the
    // total is rewritten. Totals keep 15 significant digits, so 123456789012345678 becomes
    // 123456789012346000.
    struct Case {
        std::array<QString, 5> names, maxima;
        std::array<QString, 5> maximaAfter;
        QString total;
    } cases[] = {
        // Leading numbers: "10 marks" counts 10, a word or nothing 0.
        {{"a", "b", "c", "d", "e"}, {"10", "10 marks", "abc", "", "2.5"}, {"10", "10 marks", "abc", "", "2.5"}, "22.5"},
        // Three activities without a name lose their maxima.
        {{"Oral", "Quiz", "", "", ""}, {"5", "15", "7", "8", "9"}, {"5", "15", "0", "0", "0"}, "20"},
        {{"Oral", "Quiz", "", "", ""}, {"7.5", "2.5", "", "", ""}, {"7.5", "2.5", "0", "0", "0"}, "10"},
        // A name of blanks is a name.
        {{" ", "", "", "", ""}, {"20", "5", "5", "5", "5"}, {"20", "0", "0", "0", "0"}, "20"},
        // Blanks before a number, signs and decimal points.
        {{"a", "b", "c", "d", "e"}, {"  5", "+5", "-2", "1.5.5", ".5"}, {"  5", "+5", "-2", "1.5.5", ".5"}, "10"},
        // Binary noise never shows in a total.
        {{"a", "b", "c", "", ""}, {"0.1", "0.2", "10", "", ""}, {"0.1", "0.2", "10", "0", "0"}, "10.3"},
        // Plain decimal form, never an exponent, however small or large.
        {{"a", "b", "", "", ""}, {"0.00001", "0.00002", "", "", ""}, {"0.00001", "0.00002", "0", "0", "0"},
         "0.00003"},
        {{"a", "b", "", "", ""}, {"1e16", "2e15", "", "", ""}, {"1e16", "2e15", "0", "0", "0"}, "12000000000000000"},
        {{"a", "", "", "", ""}, {"123456789012345678", "", "", "", ""}, {"123456789012345678", "0", "0", "0", "0"},
         "123456789012346000"},
        {{"a", "", "", "", ""}, {"-0.0000004", "", "", "", ""}, {"-0.0000004", "0", "0", "0", "0"}, "-0.0000004"},
    };
    for (const Case& c : cases) {
        ClassSettingsEntry e = installedEntry();
        e.activityName[2] = c.names;
        e.activityMax[2] = c.maxima;
        // A wrong total is planted so that a check which left the box alone could not pass.
        e.formativeTotal[2] = "999";   // whatever the box held before
        shell::checkClassSettings(e);
        EXPECT_EQ(e.activityMax[2], c.maximaAfter) << c.maxima[0].toStdString();
        EXPECT_EQ(e.formativeTotal[2], c.total) << c.maxima[0].toStdString();
        EXPECT_EQ(shell::classSettingsRow(e)[cd::formativeMax(3)].toDouble(), c.total.toDouble());
    }
}

TEST(ClassSettingsRules, subjectSlotsAreCountedAndMustBeUsedFromTheFirst)
{
    const QString gap = "Subjects cannot follow an empty subject slot. Fill the subject slots from Subject 1 onwards.";
    const QString few = "Total subjects cannot be less than five.";
    // The count takes in filled slots wherever they stand, and the order is judged separately.
    // With "SS" in slot 6 after an empty slot 5, the count is 5 and passes, yet the gap is
    // refused. A lone "X" in slot 7 counts 1 and breaks both rules, the count being reported
    // first.
    struct Case {
        std::array<QString, 7> subjects;
        QString count;
        QStringList messages;
    } cases[] = {
        {{"E", "H", "M", "S", "SS", "--", "--"}, "5", {}},
        {{"E", "H", "M", "S", "SS", "IT", "Sk"}, "7", {}},
        {{"E", "H", "M", "S", " ", "", "--"}, "5", {}},   // a single blank is a subject
        {{"E", "H", "M", "S", "", "--", ""}, "4", {few}},
        {{"E", "H", "M", "S", "--", "SS", ""}, "5", {gap}},
        {{"", "H", "M", "S", "SS", "IT", "--"}, "5", {gap}},
        {{"E", "", "", "", "", "", ""}, "1", {few}},
        {{"--", "", "--", "", "--", "", "X"}, "1", {few, gap}},
    };
    for (const Case& c : cases) {
        ClassSettingsEntry e = installedEntry();
        e.subject = c.subjects;
        QStringList messages;
        for (const auto& r : shell::checkClassSettings(e)) messages << r.text;
        EXPECT_EQ(e.totalSubjects, c.count) << c.subjects[0].toStdString() << c.subjects[4].toStdString();
        EXPECT_EQ(messages, c.messages) << c.subjects[0].toStdString() << c.subjects[4].toStdString();
        // Empty slots are rewritten as "--" even when the entry is refused.
        for (const QString& s : e.subject) EXPECT_FALSE(s.isEmpty());
        if (c.messages.isEmpty()) {
            EXPECT_EQ(shell::classSettingsRow(e)[cd::kTotalSubjects].toInt(), c.count.toInt());
        }
    }
}

TEST(ClassSettingsRules, miscellaneousSubjectsDecideTheirMaximumByTheFirstName)
{
    // The maximum depends on the first name alone, but the count covers all three. With "Art" and
    // "Dance" in the second and third boxes and "40" typed, the maximum becomes 0 while the count
    // is 2.
    struct Case {
        std::array<QString, 3> names;
        QString max, maxAfter;
        bool refused;
        int count;
        double stored;
    } cases[] = {
        {{"", "", ""}, "25", "0", false, 0, 0},
        {{"", "Art", ""}, "", "0", false, 1, 0},   // only the first name decides
        {{"", "Art", "Dance"}, "40", "0", false, 2, 0},
        {{"Music", "", "Dance"}, "50 marks", "50 marks", false, 2, 50},
        {{" ", "", ""}, "30", "30", false, 1, 30},
        {{"Music", "", ""}, "", "", true, 1, 0},
        {{"Music", "", ""}, "0", "0", true, 1, 0},
        {{"Music", "", ""}, "abc", "abc", true, 1, 0},
    };
    for (const Case& c : cases) {
        ClassSettingsEntry e = installedEntry();
        e.miscName = c.names;
        e.miscMax = c.max;
        const auto refused = shell::checkClassSettings(e);
        EXPECT_EQ(e.miscMax, c.maxAfter) << c.names[0].toStdString() << "/" << c.max.toStdString();
        // ASSERT leaves the test when the size is wrong, so refused[0] below is never read from an
        // empty list.
        ASSERT_EQ(refused.size(), c.refused ? 1u : 0u) << show(refused);
        if (c.refused) {
            EXPECT_EQ(refused[0].text, "Max Marks for Misc. Subjects cannot be zero or empty.");
            // No row is built for a refused entry, so count and stored are not compared in those
            // cases.
            continue;
        }
        const QVariantMap row = shell::classSettingsRow(e);
        EXPECT_EQ(row[cd::kMiscSubNo].toInt(), c.count) << c.names[1].toStdString();
        EXPECT_EQ(row[cd::kMaxMarkMiscSubjects].toDouble(), c.stored);
    }
}

TEST(ClassSettingsRules, coScholasticMaximumMustBeANumberAboveZero)
{
    // None of these begins with a number above zero: "0.0" reads as 0, and a blank or a word
    // counts as 0.
    for (const char* bad : {"", "0", "abc", " ", "0.0"}) {
        ClassSettingsEntry e = installedEntry();
        e.coScholasticMax = bad;
        const auto refused = shell::checkClassSettings(e);
        ASSERT_EQ(refused.size(), 1u) << bad;
        EXPECT_EQ(refused[0], (SaveRefusal{"Max Marks for Co-Scholastic Areas cannot be zero or empty.",
                                           "Max Marks : Error"}));
    }
    ClassSettingsEntry e = installedEntry();
    e.coScholasticMax = "25 per term";
    EXPECT_TRUE(shell::checkClassSettings(e).empty());
    EXPECT_EQ(shell::classSettingsRow(e)[cd::kMaxMarkCoScholastic].toDouble(), 25);
}

TEST(ClassSettingsRules, theStoredRowHoldsNumbersForMaximaAndThePasswordOnlyWhenTyped)
{
    // Set before any password is hashed, to keep the hashing in classSettingsRow quick.
    shell::setHashCost(shell::HashCost::Minimum);
    ClassSettingsEntry e = installedEntry();
    e.activityMax[0] = {"10 marks", "10", "0", "0", "0"};
    e.summativeMax = {"80abc", "90"};
    // A default QString is null, and Qt's SQL classes bind a null string as NULL. The row must
    // therefore turn it into empty text, as checked below.
    e.classTeacher = QString();   // an emptied box
    e.subject[5] = "Computer";
    ASSERT_TRUE(shell::checkClassSettings(e).empty());
    QVariantMap row = shell::classSettingsRow(e);

    QStringList expectedKeys = cd::settingsColumns();
    expectedKeys << cd::kClassTeacher;
    QStringList keys = row.keys();
    // Both lists are sorted because only the set of columns matters, not the order settingsColumns
    // gives them in.
    keys.sort();
    expectedKeys.sort();
    EXPECT_EQ(keys, expectedKeys);   // no ClassID, ClassName or Password

    EXPECT_EQ(row[cd::activityMax(1, 1)].toDouble(), 10);
    EXPECT_EQ(row[cd::formativeMax(1)].toDouble(), 20);
    EXPECT_EQ(row[cd::summativeMax(1)].toDouble(), 80);
    EXPECT_EQ(row[cd::subject(6)].toString(), "Computer");
    EXPECT_EQ(row[cd::kTotalSubjects].toInt(), 6);
    EXPECT_EQ(row[cd::activityName(1, 3)].toString(), "");
    EXPECT_FALSE(row[cd::kClassTeacher].toString().isNull());   // empty text, not a missing value
    // Numeric settings must leave the entry as numbers even when typed as "80abc". Name settings
    // are text and are skipped.
    for (const QString& c : cd::settingsColumns())
        if (!cd::isNameSetting(c)) {
            EXPECT_NE(row[c].typeId(), QMetaType::QString) << c.toStdString();
        }

    // Up to here newPassword was empty and the row had no Password key, so a save leaves the
    // stored password alone. Once one is typed, the row carries a hash that CheckPassword accepts,
    // not the text itself.
    e.newPassword = "s3cret";
    row = shell::classSettingsRow(e);
    ASSERT_TRUE(row.contains(cd::kPassword));
    EXPECT_NE(row[cd::kPassword].toString(), "s3cret");
    EXPECT_TRUE(shell::CheckPassword("s3cret", row[cd::kPassword]).matches);
}

TEST(ClassSettingsRules, copiesCarryExactlyTheSixtySettings)
{
    QVariantMap source;
    for (const QString& c : cd::settingsColumns()) source[c] = cd::isNameSetting(c) ? QVariant("name") : QVariant(7);
    // These four belong to one class-section. Copying any of them would put an extra key in the
    // result and fail the comparison of keys.
    for (const char* c : {"ClassID", "ClassName", "ClassTeacher", "Password"}) source[c] = "must not travel";
    source[cd::summativeMax(2)] = "65 marks";   // typed, not yet saved
    source[cd::formativeMax(3)] = QVariant();   // a missing value stays missing
    // Conversion goes by the column and not by how the text looks, so a subject called "12" must
    // not become a number.
    source[cd::subject(2)] = "12";              // a name stays text

    // copiedSettings asks for each value by column name through a function, so the source need not
    // be a map.
    const QVariantMap copied = shell::copiedSettings([&](const QString& c) { return source.value(c); });
    QStringList keys = copied.keys(), expected = cd::settingsColumns();
    keys.sort();
    expected.sort();
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(copied[cd::summativeMax(2)].toDouble(), 65);
    EXPECT_NE(copied[cd::summativeMax(2)].typeId(), QMetaType::QString);
    EXPECT_TRUE(copied[cd::formativeMax(3)].isNull());
    EXPECT_EQ(copied[cd::subject(2)], QVariant("12"));
    // The count is copied as it stands, 7, and not worked out again from the names.
    EXPECT_EQ(copied[cd::kMiscSubNo].toInt(), 7);
}

} // namespace
