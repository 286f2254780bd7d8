/*
 * Keeps the indicator sentences in constant tables and hands them out as string lists: by item key
 * and class group, by activity name, or built around an activity text for the health rows. The
 * tables share one shape, five sentences in the order of the grades "A" to "E", so
 * sentenceForGrade can turn a grade into a place in whichever list a caller holds. A lookup that
 * finds nothing gives an empty list, and sentenceForGrade turns an empty list into an empty text,
 * so the results can be passed on without a check in between. Nothing here changes after start-up;
 * callers receive copies.
 */
#include "coscholastic/indicator_sentences.h"

#include "cce/grading.h"

#include <array>
#include <iterator>

namespace coscholastic {

namespace {

// One table row. The array size fixes the count at five: a sixth sentence does not compile, but a
// row with too few does, and leaves a null pointer at its end, so count the sentences when editing
// a row.
struct SentenceList {
    // Matched character for character in findList, so it has to be spelled as callers pass it,
    // capitals and blanks included.
    const char16_t* key;
    // The place is the grade: 0 answers to "A" and 4 to "E". Reordering the sentences of a row
    // changes what a grade selects.
    std::array<const char16_t*, 5> sentences;
};

// Copies a row in table order, so place i of the result is place i of the row and the result holds
// five entries. The copy belongs to the caller, which lets activitySentences replace an entry
// without touching the table.
QStringList toList(const SentenceList& l)
{
    QStringList out;
    for (const char16_t* s : l.sentences) out << QString::fromUtf16(s);
    return out;
}

// Classes 1 to 8.
const SentenceList kUpTo8[] = {
    {u"LS1",
     {u"Is aware of his/her strength.",
      u"Is aware of his/her strength and weaknes.",
      u"Is self respecting and adopts optimistic approach.",
      u"Sometimes feels hesitation in facing the challenges.",
      u"Need to have optimistic approach."}},
    {u"LS2",
     {u"Finds a workable solution to the problem.",
      u"Handles various problems effectively.",
      u"Finds ways to solve different kinds of conflicts.",
      u"Identifies and states the problem.",
      u"Need to identify the problem."}},
    {u"LS3",
     {u"Is able to find different alternatives to solve problem.",
      u"Is able to analyse the alternatives critically.",
      u"Is able to take decisions logically.",
      u"Shows readiness to face challenges.",
      u"Need to improve capacity of taking decisions."}},
    {u"LS4",
     {u"Assesses the statements and arguments.",
      u"Examines the problems closely.",
      u"Listens carefully and gives feedback.",
      u"Tries to find out alternatives and solutions.",
      u"Need to find out the solutions."}},
    {u"LS5",
     {u"Is able to find constructive solutions.",
      u"Has fluency in expressions.",
      u"Is able to think out of the box.",
      u"Can make independent judgement.",
      u"Need to be independent in thinking."}},
    {u"LS6",
     {u"Is able to interact effectively.",
      u"Exhibits fine etiquettes.",
      u"Finds it easy to discuss the feeling with others.",
      u"Responsive to others concern.",
      u"Need to be responsive."}},
    {u"LS7",
     {u"Contributes frequently to group conversations.",
      u"Knows manners of communication.",
      u"Exhibits good listening skills.",
      u"Uses gestures and facial expressions.",
      u"Needs to Communicative effectively."}},
    {u"LS8",
     {u"Is able to respect others.",
      u"Is concerned about the problems in the society.",
      u"Is able to help needy friends.",
      u"Is tolerant with diversity.",
      u"Needs to be sensitive towards others."}},
    {u"LS9",
     {u"Is able to identify his/her emotions.",
      u"Is able to manage emotions.",
      u"Shares feelings with others.",
      u"Can express his/her feelings.",
      u"Do not have tendency to share."}},
    {u"LS10",
     {u"Is able to identify stress.",
      u"Copes with stress in effective manner.",
      u"Is optimistic in handling stress.",
      u"Is able to react positively in stress.",
      u"Remains disturb under stress."}},
    {u"WE1",
     {u"Participates in different activities regarding crafts.",
      u"Participates in  activities that involves displays creative expression.",
      u"Plans and conducts creative events.",
      u"Is able to appreciate and enjoy art forms and performances.",
      u"Enjoys art forms and performances."}},
    {u"VPA1",
     {u"Participates in activities that involves arts at different levels.",
      u"Participates in activities that involves arts at school, displays creative expression.",
      u"Plans and conducts creative events.",
      u"Is able to appreciate and enjoy art forms and performances.",
      u"Enjoys art forms and performances."}},
    {u"AV1",
     {u"Shows courtesy to Teachers.",
      u"Shows positive attitudes for learning.",
      u"Takes criticism in right spirit.",
      u"Sometimes obeys teacher\u2019s instructions.",
      u"Needs to be improved."}},
    {u"AV2",
     {u"Is friendly with all classmates.",
      u"Is respective to other ideas.",
      u"Sensitive and supportive to classmates.",
      u"Sometimes comfortable with classmates.",
      u"Needs to be comfortable with Classmates."}},
    {u"AV3",
     {u"Participates in school activities enthusiastically.",
      u"Shoulders responsibility happily.",
      u"Takes care of School\u2019s property.",
      u"Takes initiative in planning.",
      u"Needs to be sensitive and concerned about Environment."}},
    {u"AV4",
     {u"Takes care to clean class rooms.",
      u"Does not fight and harm others.",
      u"Respects India\u2019s diversity.",
      u"Shows irresponsible Behavior towards  Values.",
      u"Unaware about Values."}},
    {u"HPE1",
     {u"Displays talent in an identified sport, possesses endurance, strength and speed.",
      u"Is agile and flexible with good hand-eye coordination, and demonstrates sportsmanship.",
      u"Displays talent in an identified sport, is agile.",
      u"Is flexible with good hand-eye coordination.",
      u"Has represented school."}},
    {u"HPE2",
     {u"Displays good techniques in breath regulation, exercises and postures.",
      u"Is agile and flexible and demonstrates correct body postures.",
      u"Is agile, flexible and shows keen interest in yoga.",
      u"Shows agility and flexibility, keenness and interest in yoga.",
      u"Takes initiative in Yoga."}},
};

// Classes 9 and 10.
const SentenceList kNineTen[] = {
    {u"LS1",
     {u"Is imaginative, can identify a problem as well as generate new ideas.",
      u"Implements decision and takes responsibility.",
      u"Is flexible and sometimes can build on ideas.",
      u"Demonstrate divergent thinking.",
      u"Needs to improve flexibility."}},
    {u"LS2",
     {u"Can identify and respond to others with empathy.",
      u"Listens actively and communicates with appropriate intonation and body language.",
      u"Is comfortable with others but needs to communicate better.",
      u"Actively listens and pays attention to others.",
      u"Needs to develop skills."}},
    {u"LS3",
     {u"Is able to identify strengths and overcome weakness.",
      u"Can overcome weaknesses and develop a positive self concept.",
      u"Can handle emotions and stress satisfactorily",
      u"Shows readiness to face challenges.",
      u"Needs to be guided to develop coping mechanisms for stress and emotions."}},
    {u"WE1",
     {u"Participates in different activities regarding crafts.",
      u"Participates in  activities that involves displays creative expression.",
      u"Plans and conducts creative events.",
      u"Is able to appreciate and enjoy art forms and performances.",
      u"Enjoys art forms and performances."}},
    {u"VPA1",
     {u"Participates in activities that involves arts at different levels.",
      u"Participates in activities that involves arts at school, displays creative expression.",
      u"Plans and conducts creative events.",
      u"Is able to appreciate and enjoy art forms and performances.",
      u"Enjoys art forms and performances."}},
    {u"AV1",
     {u"Shows respect to teachers and school rules and has a positive attitude.",
      u"Shows decency and courtesy to teachers.",
      u"Takes suggestions and criticism in the right spirit.",
      u"Respects instructions of teachers.",
      u"Needs to improve attitude."}},
    {u"AV2",
     {u"Shares a healthy rapport with peers, interacts effectively with classmates.",
      u"Contributes original ideas and respects the ideas of others.",
      u"Is kind and helpful and inspires others.",
      u"Does not bully others.",
      u"Respects opposite gender."}},
    {u"AV3",
     {u"Is punctual and participated actively in school programmes.",
      u"Is regular and implements a job effectively.",
      u"Displays leadership skills and inspires others to join.",
      u"Is responsible and demonstrates a healthy school spirit.",
      u"Needs to be responsible."}},
    {u"AV4",
     {u"Follows rules, honest, polite & courteous.",
      u"Exhibits leadership and respects diversity.",
      u"Responsible member of community.",
      u"Displays positive attitude and spirit of citizenship.",
      u"Shows compassion for living creatures."}},
    {u"HPE1",
     {u"Displays talent in an identified sport, possesses endurance, strength and speed.",
      u"Is agile and flexible with good hand-eye coordination, and demonstrates sportsmanship.",
      u"Displays talent in an identified sport, is agile.",
      u"Is flexible with good hand-eye coordination.",
      u"Has represented school."}},
    {u"HPE2",
     {u"Displays good techniques in breath regulation, exercises and postures.",
      u"Is agile and flexible and demonstrates correct body postures.",
      u"Is agile, flexible and shows keen interest in yoga.",
      u"Shows agility and flexibility, keenness and interest in yoga.",
      u"Takes initiative in Yoga."}},
};

// The co-scholastic activity rows, by activity (row CSA1; row CSA2 differs
// only at place 4 of "Eco Club").
const SentenceList kActivityRows[] = {
    {u"Literary and Creative Skill",
     {u"Reads widely and appreciates written and spoken texts, expresses ideas.",
      u"Participates actively in literary and creative activities at school.",
      u"Plans and organizes literary events.",
      u"Displays originality, collaborates with peers & inspire others.",
      u"Opinions clearly and creatively."}},
    {u"Scientific Skill",
     {u"Participates in scientific activities at different levels.",
      u"Participates in scientific activities at school and inter-school levels.",
      u"Plans and conducts events like science quizzes & seminars.",
      u"Displays good experimental skills and scientific temperament and is a keen observer.",
      u"Is well informed and a keen observer with collaborative skills."}},
    {u"ICT",
     {u"Participates in ICT activities at different levels.",
      u"Participates in ICT activities at school and inter-school levels.",
      u"Plans and conducts events like quizzes & seminars.",
      u"Displays good experimental skills and ICT temperament and is a keen observer.",
      u"Is well informed and a keen observer with collaborative skills."}},
    {u"Eco Club",
     {u"Participates in club activities at different levels.",
      u"Helps in conducting club activities, delivers assigned jobs affectively and is well-informed.",
      u"Takes initiative to plan and organize club activities.",
      u"Displays originality of ideas, delivers assigned jobs effectively.",
      u"Needs to be inspired in Eco Club."}},
};
// Put in at place 4 for row 2, which saves a second copy of the activity table for the sake of one
// differing sentence.
const char16_t* const kEcoClubSecondRowLast = u"Needs to be inspired for Eco Club.";

// The openings of the health and physical education sentences; each ends in
// one blank, before the activity.
const std::array<const char16_t*, 5> kHealthOpenings = {
    u"Showing outstanding performance in ", u"Excellent performance in ", u"Performed well in ",
    u"Satisfactory performance and gradually improving in ", u"Needs improvement in "};

// Searches a table for a key. Taking the array by reference lets the compiler work out N, so
// tables of 18, 11 and 4 rows share this code and a row can be added without updating a count. The
// pointer returned leads into the constant table and stays valid for the whole run of the program;
// it is null when no key matches.
template <std::size_t N>
const SentenceList* findList(const SentenceList (&table)[N], const QString& key)
{
    // The first match wins, so a second row with the same key would never be found. The comparison
    // is exact: "eco club", or "Eco Club" followed by a blank, does not find "Eco Club".
    for (const SentenceList& l : table)
        if (QString::fromUtf16(l.key) == key) return &l;
    return nullptr;
}

} // namespace

// The class group picks the table and the item key picks the row. For example, "LS4" gives five
// sentences for UpTo8 but an empty list for NineTen, whose life skills end at "LS3".
QStringList fixedSentences(ClassGroup group, const QString& item)
{
    // Stays null for a group without a table, such as ClassGroup::None, and is null as well when
    // the key is not in the table searched.
    const SentenceList* l = nullptr;
    if (group == ClassGroup::UpTo8) l = findList(kUpTo8, item);
    if (group == ClassGroup::NineTen) l = findList(kNineTen, item);
    // Both kinds of miss end here as an empty list; the test has to come before the pointer is
    // followed.
    return l ? toList(*l) : QStringList();
}

// Walks the same tables that fixedSentences searches, so each key returned here finds its list
// there for the same group. The order is that of the table rows, "LS1" first and "HPE2" last in
// both, so moving a row also moves it in the loading order. UpTo8 gives 18 keys and NineTen 11.
QStringList itemsWithFixedLists(ClassGroup group)
{
    // Returned empty for a group other than the two tested below.
    QStringList out;
    if (group == ClassGroup::UpTo8)
        for (const SentenceList& l : kUpTo8) out << QString::fromUtf16(l.key);
    if (group == ClassGroup::NineTen)
        for (const SentenceList& l : kNineTen) out << QString::fromUtf16(l.key);
    return out;
}

// Both activity rows draw on one table; the row number matters just for the last "Eco Club"
// sentence. Any row other than 2 gets the table's own wording.
QStringList activitySentences(const QString& activity, int row)
{
    const SentenceList* l = findList(kActivityRows, activity);
    // Has to come before the list is built and before place 4 is written, since an unknown or
    // empty activity has no row to copy.
    if (!l) return {};
    QStringList out = toList(*l);
    // Place 4 is sure to exist, because toList gives five entries. For "Eco Club" the last
    // sentence ends "inspired in Eco Club." in row 1 and "inspired for Eco Club." in row 2; the
    // other four are the same.
    if (row == 2 && activity == QLatin1String("Eco Club")) out[4] = QString::fromUtf16(kEcoClubSecondRowLast);
    return out;
}

// Builds the five sentences afresh for the given text instead of looking them up, so any activity
// gets a full list. "Yoga" gives "Excellent performance in Yoga." at place 1, and an empty text
// gives "Excellent performance in ." there.
QStringList healthSentences(const QString& activity)
{
    QStringList out;
    // The addition binds tighter than the stream operator, so opening, activity and stop go in as
    // one entry. The blank between opening and activity comes from the opening itself.
    for (const char16_t* opening : kHealthOpenings) out << QString::fromUtf16(opening) + activity + '.';
    return out;
}

// Turns a grade into a place and reads the list there. With the UpTo8 list of "LS1", grade "A"
// gives "Is aware of his/her strength." and "E" gives "Need to have optimistic approach."
QString sentenceForGrade(const QStringList& list, const QString& grade)
{
    // A text that is not one of the grades also gives place 4, so an empty grade selects the last
    // sentence, the same as "E".
    const int place = cce::CoGradeIndex(grade);
    // An empty list has size 0, so even place 0 fails the test and the result is an empty text.
    // The lower end is not tested, because places start at 0.
    return place < list.size() ? list[place] : QString();
}

} // namespace coscholastic
