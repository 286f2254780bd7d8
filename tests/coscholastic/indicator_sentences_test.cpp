// The sentence lists offered for the co-scholastic items, checked word for
// word against the lists as the school prints them (each row: item or
// activity, place and grade, sentence). A sentence stored in a student's
// record must match these exactly, blanks, capitals and stops included.
#include "coscholastic/indicator_sentences.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace coscholastic;

namespace {

// Turns text tables into rows and compares each sentence with what the lookup functions return.
// parse() splits a table into Row values. expectFixedLists() walks them for the two class groups
// and also derives from them the expected order and number of items, while the activity test walks
// its table once for each of the two activity rows. The last two tests use no table: they check
// sentences built around a typed activity and the choice of a sentence by grade. The tests share
// constant data only, so they do not depend on the order in which they run.
struct Row {
    // An item code such as LS1 or, in the activity table, the full name such as Eco Club. It is
    // handed unchanged to the lookup under test.
    QString key;
    // Index into the returned list, from 0 for grade A to 4 for grade E.
    int place;
    // Empty means that the sentence holds for both activity rows. The activity test skips a row
    // only when this is filled and names the other one.
    QString onlyForRow;   // "CSA1"/"CSA2" where the two activity rows differ
    QString sentence;
};

// Matches every non-empty line against one pattern and keeps the order of the table, because
// expectFixedLists() compares the order of the items too. The table has to be UTF-8 text with one
// row to a line.
std::vector<Row> parse(const char* table)
{
    // Captures key, place, optional row name and sentence. The line with place 4 (E) and row CSA1
    // gives "Eco Club", "4", "CSA1" and "Needs to be inspired in Eco Club." The grade letter must
    // be A to E but is not captured, so nothing compares it with the place. Single blanks around
    // the bars are part of the pattern, and the anchors refuse anything before or after the row.
    // The sentence is taken up to the closing quote and bar at the end of the line, so its inner
    // blanks survive.
    static const QRegularExpression re(
        QStringLiteral("^\\| [`\"]([^`\"]+)[`\"] \\| (\\d) \\([A-E]\\)(?:, row `(\\w+)`)? \\| \"(.*)\" \\|$"));
    std::vector<Row> out;
    // The raw strings begin and end with a line break, which would give empty first and last lines
    // that fail the pattern; skipping empty parts drops them. Decoding as UTF-8 matters for
    // sentences such as "Respects India’s diversity.", whose curly apostrophe takes several bytes
    // and would become other characters under a one-byte encoding.
    for (const QString& line : QString::fromUtf8(table).split('\n', Qt::SkipEmptyParts)) {
        const auto m = re.match(line);
        // The ASSERT macros return without a value and cannot be used in a function that returns
        // one. So a line that does not fit is reported with its text, the loop goes on, and the
        // line still adds a row with empty strings and place 0.
        EXPECT_TRUE(m.hasMatch()) << line.toStdString();
        // A group that took no part in the match is captured as a null string, for which isEmpty()
        // holds, so rows without a row name count for both activity rows.
        out.push_back({m.captured(1), m.captured(2).toInt(), m.captured(3), m.captured(4)});
    }
    return out;
}

// Checks a class group in both directions: each row must be found at its place in the list of its
// item, and the items reported for the group must be just those of the table, in the same order.
// An item added to the group therefore needs its five rows in the table as well, at the position
// where itemsWithFixedLists() reports it.
void expectFixedLists(ClassGroup group, const std::vector<Row>& rows)
{
    QStringList keys;
    for (const Row& r : rows) {
        // Five rows share a key, so only the first one adds it. The keys end up in order of first
        // appearance, LS1, LS2 and so on, which is the order compared below.
        if (!keys.contains(r.key)) keys << r.key;
        const QStringList list = fixedSentences(group, r.key);
        // Must come before the indexing in the next check: an item without a list gives an empty
        // one, and reading a place from it would be out of range. A failure here leaves this
        // helper only; the calling test carries on after the call.
        ASSERT_EQ(list.size(), 5) << r.key.toStdString();
        // The comparison is exact, so the two blanks in "Participates in  activities" and the
        // absent stop after "stress satisfactorily" count. Correcting the wording on one side
        // alone makes this fail.
        EXPECT_EQ(list[r.place], r.sentence) << r.key.toStdString() << " place " << r.place;
    }
    // Finds items that have a list but no rows in the table, which the loop cannot notice, since
    // it asks only for keys it has read.
    EXPECT_EQ(itemsWithFixedLists(group), keys);
    // Each item needs five rows, one for each place. For classes 1 to 8 that is 18 items and 90
    // rows, for classes 9 and 10 it is 11 items and 55 rows. A row dropped from a table shows up
    // here even if the remaining ones match.
    EXPECT_EQ(int(rows.size()), 5 * int(keys.size()));
}

// Classes 1 to 8.
const char* const kUpTo8 = R"(
| `LS1` | 0 (A) | "Is aware of his/her strength." |
| `LS1` | 1 (B) | "Is aware of his/her strength and weaknes." |
| `LS1` | 2 (C) | "Is self respecting and adopts optimistic approach." |
| `LS1` | 3 (D) | "Sometimes feels hesitation in facing the challenges." |
| `LS1` | 4 (E) | "Need to have optimistic approach." |
| `LS2` | 0 (A) | "Finds a workable solution to the problem." |
| `LS2` | 1 (B) | "Handles various problems effectively." |
| `LS2` | 2 (C) | "Finds ways to solve different kinds of conflicts." |
| `LS2` | 3 (D) | "Identifies and states the problem." |
| `LS2` | 4 (E) | "Need to identify the problem." |
| `LS3` | 0 (A) | "Is able to find different alternatives to solve problem." |
| `LS3` | 1 (B) | "Is able to analyse the alternatives critically." |
| `LS3` | 2 (C) | "Is able to take decisions logically." |
| `LS3` | 3 (D) | "Shows readiness to face challenges." |
| `LS3` | 4 (E) | "Need to improve capacity of taking decisions." |
| `LS4` | 0 (A) | "Assesses the statements and arguments." |
| `LS4` | 1 (B) | "Examines the problems closely." |
| `LS4` | 2 (C) | "Listens carefully and gives feedback." |
| `LS4` | 3 (D) | "Tries to find out alternatives and solutions." |
| `LS4` | 4 (E) | "Need to find out the solutions." |
| `LS5` | 0 (A) | "Is able to find constructive solutions." |
| `LS5` | 1 (B) | "Has fluency in expressions." |
| `LS5` | 2 (C) | "Is able to think out of the box." |
| `LS5` | 3 (D) | "Can make independent judgement." |
| `LS5` | 4 (E) | "Need to be independent in thinking." |
| `LS6` | 0 (A) | "Is able to interact effectively." |
| `LS6` | 1 (B) | "Exhibits fine etiquettes." |
| `LS6` | 2 (C) | "Finds it easy to discuss the feeling with others." |
| `LS6` | 3 (D) | "Responsive to others concern." |
| `LS6` | 4 (E) | "Need to be responsive." |
| `LS7` | 0 (A) | "Contributes frequently to group conversations." |
| `LS7` | 1 (B) | "Knows manners of communication." |
| `LS7` | 2 (C) | "Exhibits good listening skills." |
| `LS7` | 3 (D) | "Uses gestures and facial expressions." |
| `LS7` | 4 (E) | "Needs to Communicative effectively." |
| `LS8` | 0 (A) | "Is able to respect others." |
| `LS8` | 1 (B) | "Is concerned about the problems in the society." |
| `LS8` | 2 (C) | "Is able to help needy friends." |
| `LS8` | 3 (D) | "Is tolerant with diversity." |
| `LS8` | 4 (E) | "Needs to be sensitive towards others." |
| `LS9` | 0 (A) | "Is able to identify his/her emotions." |
| `LS9` | 1 (B) | "Is able to manage emotions." |
| `LS9` | 2 (C) | "Shares feelings with others." |
| `LS9` | 3 (D) | "Can express his/her feelings." |
| `LS9` | 4 (E) | "Do not have tendency to share." |
| `LS10` | 0 (A) | "Is able to identify stress." |
| `LS10` | 1 (B) | "Copes with stress in effective manner." |
| `LS10` | 2 (C) | "Is optimistic in handling stress." |
| `LS10` | 3 (D) | "Is able to react positively in stress." |
| `LS10` | 4 (E) | "Remains disturb under stress." |
| `WE1` | 0 (A) | "Participates in different activities regarding crafts." |
| `WE1` | 1 (B) | "Participates in  activities that involves displays creative expression." |
| `WE1` | 2 (C) | "Plans and conducts creative events." |
| `WE1` | 3 (D) | "Is able to appreciate and enjoy art forms and performances." |
| `WE1` | 4 (E) | "Enjoys art forms and performances." |
| `VPA1` | 0 (A) | "Participates in activities that involves arts at different levels." |
| `VPA1` | 1 (B) | "Participates in activities that involves arts at school, displays creative expression." |
| `VPA1` | 2 (C) | "Plans and conducts creative events." |
| `VPA1` | 3 (D) | "Is able to appreciate and enjoy art forms and performances." |
| `VPA1` | 4 (E) | "Enjoys art forms and performances." |
| `AV1` | 0 (A) | "Shows courtesy to Teachers." |
| `AV1` | 1 (B) | "Shows positive attitudes for learning." |
| `AV1` | 2 (C) | "Takes criticism in right spirit." |
| `AV1` | 3 (D) | "Sometimes obeys teacher’s instructions." |
| `AV1` | 4 (E) | "Needs to be improved." |
| `AV2` | 0 (A) | "Is friendly with all classmates." |
| `AV2` | 1 (B) | "Is respective to other ideas." |
| `AV2` | 2 (C) | "Sensitive and supportive to classmates." |
| `AV2` | 3 (D) | "Sometimes comfortable with classmates." |
| `AV2` | 4 (E) | "Needs to be comfortable with Classmates." |
| `AV3` | 0 (A) | "Participates in school activities enthusiastically." |
| `AV3` | 1 (B) | "Shoulders responsibility happily." |
| `AV3` | 2 (C) | "Takes care of School’s property." |
| `AV3` | 3 (D) | "Takes initiative in planning." |
| `AV3` | 4 (E) | "Needs to be sensitive and concerned about Environment." |
| `AV4` | 0 (A) | "Takes care to clean class rooms." |
| `AV4` | 1 (B) | "Does not fight and harm others." |
| `AV4` | 2 (C) | "Respects India’s diversity." |
| `AV4` | 3 (D) | "Shows irresponsible Behavior towards  Values." |
| `AV4` | 4 (E) | "Unaware about Values." |
| `HPE1` | 0 (A) | "Displays talent in an identified sport, possesses endurance, strength and speed." |
| `HPE1` | 1 (B) | "Is agile and flexible with good hand-eye coordination, and demonstrates sportsmanship." |
| `HPE1` | 2 (C) | "Displays talent in an identified sport, is agile." |
| `HPE1` | 3 (D) | "Is flexible with good hand-eye coordination." |
| `HPE1` | 4 (E) | "Has represented school." |
| `HPE2` | 0 (A) | "Displays good techniques in breath regulation, exercises and postures." |
| `HPE2` | 1 (B) | "Is agile and flexible and demonstrates correct body postures." |
| `HPE2` | 2 (C) | "Is agile, flexible and shows keen interest in yoga." |
| `HPE2` | 3 (D) | "Shows agility and flexibility, keenness and interest in yoga." |
| `HPE2` | 4 (E) | "Takes initiative in Yoga." |
)";

// Classes 9 and 10.
const char* const kNineTen = R"(
| `LS1` | 0 (A) | "Is imaginative, can identify a problem as well as generate new ideas." |
| `LS1` | 1 (B) | "Implements decision and takes responsibility." |
| `LS1` | 2 (C) | "Is flexible and sometimes can build on ideas." |
| `LS1` | 3 (D) | "Demonstrate divergent thinking." |
| `LS1` | 4 (E) | "Needs to improve flexibility." |
| `LS2` | 0 (A) | "Can identify and respond to others with empathy." |
| `LS2` | 1 (B) | "Listens actively and communicates with appropriate intonation and body language." |
| `LS2` | 2 (C) | "Is comfortable with others but needs to communicate better." |
| `LS2` | 3 (D) | "Actively listens and pays attention to others." |
| `LS2` | 4 (E) | "Needs to develop skills." |
| `LS3` | 0 (A) | "Is able to identify strengths and overcome weakness." |
| `LS3` | 1 (B) | "Can overcome weaknesses and develop a positive self concept." |
| `LS3` | 2 (C) | "Can handle emotions and stress satisfactorily" |
| `LS3` | 3 (D) | "Shows readiness to face challenges." |
| `LS3` | 4 (E) | "Needs to be guided to develop coping mechanisms for stress and emotions." |
| `WE1` | 0 (A) | "Participates in different activities regarding crafts." |
| `WE1` | 1 (B) | "Participates in  activities that involves displays creative expression." |
| `WE1` | 2 (C) | "Plans and conducts creative events." |
| `WE1` | 3 (D) | "Is able to appreciate and enjoy art forms and performances." |
| `WE1` | 4 (E) | "Enjoys art forms and performances." |
| `VPA1` | 0 (A) | "Participates in activities that involves arts at different levels." |
| `VPA1` | 1 (B) | "Participates in activities that involves arts at school, displays creative expression." |
| `VPA1` | 2 (C) | "Plans and conducts creative events." |
| `VPA1` | 3 (D) | "Is able to appreciate and enjoy art forms and performances." |
| `VPA1` | 4 (E) | "Enjoys art forms and performances." |
| `AV1` | 0 (A) | "Shows respect to teachers and school rules and has a positive attitude." |
| `AV1` | 1 (B) | "Shows decency and courtesy to teachers." |
| `AV1` | 2 (C) | "Takes suggestions and criticism in the right spirit." |
| `AV1` | 3 (D) | "Respects instructions of teachers." |
| `AV1` | 4 (E) | "Needs to improve attitude." |
| `AV2` | 0 (A) | "Shares a healthy rapport with peers, interacts effectively with classmates." |
| `AV2` | 1 (B) | "Contributes original ideas and respects the ideas of others." |
| `AV2` | 2 (C) | "Is kind and helpful and inspires others." |
| `AV2` | 3 (D) | "Does not bully others." |
| `AV2` | 4 (E) | "Respects opposite gender." |
| `AV3` | 0 (A) | "Is punctual and participated actively in school programmes." |
| `AV3` | 1 (B) | "Is regular and implements a job effectively." |
| `AV3` | 2 (C) | "Displays leadership skills and inspires others to join." |
| `AV3` | 3 (D) | "Is responsible and demonstrates a healthy school spirit." |
| `AV3` | 4 (E) | "Needs to be responsible." |
| `AV4` | 0 (A) | "Follows rules, honest, polite & courteous." |
| `AV4` | 1 (B) | "Exhibits leadership and respects diversity." |
| `AV4` | 2 (C) | "Responsible member of community." |
| `AV4` | 3 (D) | "Displays positive attitude and spirit of citizenship." |
| `AV4` | 4 (E) | "Shows compassion for living creatures." |
| `HPE1` | 0 (A) | "Displays talent in an identified sport, possesses endurance, strength and speed." |
| `HPE1` | 1 (B) | "Is agile and flexible with good hand-eye coordination, and demonstrates sportsmanship." |
| `HPE1` | 2 (C) | "Displays talent in an identified sport, is agile." |
| `HPE1` | 3 (D) | "Is flexible with good hand-eye coordination." |
| `HPE1` | 4 (E) | "Has represented school." |
| `HPE2` | 0 (A) | "Displays good techniques in breath regulation, exercises and postures." |
| `HPE2` | 1 (B) | "Is agile and flexible and demonstrates correct body postures." |
| `HPE2` | 2 (C) | "Is agile, flexible and shows keen interest in yoga." |
| `HPE2` | 3 (D) | "Shows agility and flexibility, keenness and interest in yoga." |
| `HPE2` | 4 (E) | "Takes initiative in Yoga." |
)";

// The co-scholastic activity rows, by activity.
const char* const kActivities = R"(
| "Literary and Creative Skill" | 0 (A) | "Reads widely and appreciates written and spoken texts, expresses ideas." |
| "Literary and Creative Skill" | 1 (B) | "Participates actively in literary and creative activities at school." |
| "Literary and Creative Skill" | 2 (C) | "Plans and organizes literary events." |
| "Literary and Creative Skill" | 3 (D) | "Displays originality, collaborates with peers & inspire others." |
| "Literary and Creative Skill" | 4 (E) | "Opinions clearly and creatively." |
| "Scientific Skill" | 0 (A) | "Participates in scientific activities at different levels." |
| "Scientific Skill" | 1 (B) | "Participates in scientific activities at school and inter-school levels." |
| "Scientific Skill" | 2 (C) | "Plans and conducts events like science quizzes & seminars." |
| "Scientific Skill" | 3 (D) | "Displays good experimental skills and scientific temperament and is a keen observer." |
| "Scientific Skill" | 4 (E) | "Is well informed and a keen observer with collaborative skills." |
| "ICT" | 0 (A) | "Participates in ICT activities at different levels." |
| "ICT" | 1 (B) | "Participates in ICT activities at school and inter-school levels." |
| "ICT" | 2 (C) | "Plans and conducts events like quizzes & seminars." |
| "ICT" | 3 (D) | "Displays good experimental skills and ICT temperament and is a keen observer." |
| "ICT" | 4 (E) | "Is well informed and a keen observer with collaborative skills." |
| "Eco Club" | 0 (A) | "Participates in club activities at different levels." |
| "Eco Club" | 1 (B) | "Helps in conducting club activities, delivers assigned jobs affectively and is well-informed." |
| "Eco Club" | 2 (C) | "Takes initiative to plan and organize club activities." |
| "Eco Club" | 3 (D) | "Displays originality of ideas, delivers assigned jobs effectively." |
| "Eco Club" | 4 (E), row `CSA1` | "Needs to be inspired in Eco Club." |
| "Eco Club" | 4 (E), row `CSA2` | "Needs to be inspired for Eco Club." |
)";

} // namespace

TEST(IndicatorSentences, listsOfClassesUpTo8AreWordForWord)
{
    // The life skill items run from LS1 to LS10 in this group, against LS1 to LS3 in the older
    // one, so the same key can stand for different sentences and the group has to be passed along
    // with it.
    expectFixedLists(ClassGroup::UpTo8, parse(kUpTo8));
}

TEST(IndicatorSentences, listsOfClasses9And10AreWordForWord)
{
    expectFixedLists(ClassGroup::NineTen, parse(kNineTen));
    // LS4 exists for classes 1 to 8 only. Asking for it here must give an empty list and must not
    // fall back to the other group's sentences.
    EXPECT_TRUE(fixedSentences(ClassGroup::NineTen, "LS4").isEmpty());
    // LS1 has a list in both real groups, so an empty result here comes from the group and not
    // from an unknown key.
    EXPECT_TRUE(fixedSentences(ClassGroup::None, "LS1").isEmpty());
}

// Runs through one parsed table twice, as CSA1 and as CSA2. The table has 21 rows, because the
// last place of Eco Club is given once for each activity row; each pass leaves out one of the two
// and checks 20.
TEST(IndicatorSentences, activityListsAreWordForWordForBothRows)
{
    const std::vector<Row> rows = parse(kActivities);
    for (int activityRow = 1; activityRow <= 2; ++activityRow) {
        // Builds the name in the form used by the table, so that the number passed to
        // activitySentences() and the text in onlyForRow can be matched.
        const QString rowName = QStringLiteral("CSA%1").arg(activityRow);
        for (const Row& r : rows) {
            // With rowName CSA1 the sentence "Needs to be inspired for Eco Club." is passed over,
            // as it belongs to CSA2. Without this line each pass would compare place 4 with both
            // wordings and one of them would fail.
            if (!r.onlyForRow.isEmpty() && r.onlyForRow != rowName) continue;
            const QStringList list = activitySentences(r.key, activityRow);
            // Keeps the index below within the list. As this stands in the test body itself, a
            // failure ends the whole test, including the pass for the second activity row.
            ASSERT_EQ(list.size(), 5) << r.key.toStdString();
            EXPECT_EQ(list[r.place], r.sentence) << r.key.toStdString() << " row " << activityRow;
        }
    }
    // Only the exact name of an activity has a list.
    for (const char* other : {"ict", "ICT ", "", "Eco club", "Sports"})
        EXPECT_TRUE(activitySentences(other, 1).isEmpty()) << other;
}

// Any text is accepted as an activity and put into five fixed sentences, unlike the activity lists
// above, where an unknown name gives an empty list. An empty activity still gives five sentences,
// with the blank before the stop left in place, and the double blank in the third case must come
// through unshortened.
TEST(IndicatorSentences, healthListsAreBuiltFromTheActivityAsTyped)
{
    // The activity is kept as a plain C string so that it can be streamed into the failure
    // message; it becomes a QString when passed to healthSentences().
    const struct {
        const char* activity;
        QStringList sentences;
    } cases[] = {
        {"Yoga",
         {"Showing outstanding performance in Yoga.", "Excellent performance in Yoga.", "Performed well in Yoga.",
          "Satisfactory performance and gradually improving in Yoga.", "Needs improvement in Yoga."}},
        {"",
         {"Showing outstanding performance in .", "Excellent performance in .", "Performed well in .",
          "Satisfactory performance and gradually improving in .", "Needs improvement in ."}},
        {"Gardening /  Shramdan",
         {"Showing outstanding performance in Gardening /  Shramdan.", "Excellent performance in Gardening /  Shramdan.",
          "Performed well in Gardening /  Shramdan.",
          "Satisfactory performance and gradually improving in Gardening /  Shramdan.",
          "Needs improvement in Gardening /  Shramdan."}},
    };
    // Compares whole lists, so the number and the order of the sentences are checked along with
    // the wording.
    for (const auto& c : cases) EXPECT_EQ(healthSentences(c.activity), c.sentences) << c.activity;
}

// Only the exact capitals A to E select places 0 to 4. Everything else tried here, including "--",
// an empty grade, a small "a" and "A " with a blank behind it, gives the last sentence of a full
// list.
TEST(IndicatorSentences, aGradePicksItsPlaceAndAnyOtherTextTheLast)
{
    // Each sentence is the small letter of its grade, so a failure shows directly which place was
    // taken.
    const QStringList list = {"a", "b", "c", "d", "e"};
    const std::pair<const char*, const char*> cases[] = {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"},
                                                         {"E", "e"}, {"--", "e"}, {"", "e"},  {"a", "e"},
                                                         {"A ", "e"}};
    for (auto [grade, sentence] : cases) EXPECT_EQ(sentenceForGrade(list, grade), sentence) << grade;
    // An empty list gives an empty text for a valid grade. The comparison with "" accepts a null
    // string as well.
    EXPECT_EQ(sentenceForGrade({}, "A"), "");
    // E stands for place 4, which a list of two does not have. The result is then empty and not
    // "b", so a short list is not read from its end.
    EXPECT_EQ(sentenceForGrade({"a", "b"}, "E"), "");
}
