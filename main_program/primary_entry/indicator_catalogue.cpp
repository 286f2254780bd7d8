/*
 * Holds the indicators of each grading area and turns grade box numbers into database places and
 * back. An indicator's position in its list is its row number on the screen, and its column string
 * is the field read and written in each assessment table. gradeBoxes() and gradeCell() both work
 * from these lists, so adding, removing or moving a row renumbers boxes and must be matched in the
 * area's layout and label plan.
 */
#include "primary_entry/indicator_catalogue.h"

namespace primary {

namespace {

// The two language areas share their headings, labels and rows; only the
// column prefix differs.
std::vector<Indicator> language(const QString& p)
{
    // The last two rows have no group and set the fourth field, which makes the screen draw their
    // own label in heading style. With "Eng" the first column becomes EngRSPronunciation, with
    // "Hin" HinRSPronunciation.
    return {
        {"Reading Skills", "Pronunciation", p + "RSPronunciation"},
        {"Reading Skills", "Fluency", p + "RSFluency"},
        {"Reading Skills", "Comprehension", p + "RSComprehension"},
        {"Writing Skills", "Creative Writing", p + "WSCreativeWriting"},
        {"Writing Skills", "Handwriting", p + "WSHandwriting"},
        {"Writing Skills", "Grammer", p + "WSGrammer"},
        {"Writing Skills", "Spellings", p + "WSSpelling"},
        {"Writing Skills", "Vocabulary", p + "WSVocabulary"},
        {"Speaking Skills", "Conversation", p + "SSConversation"},
        {"Speaking Skills", "Recitation", p + "SSRecitation"},
        {"Listening Skills", "Comprehension", p + "LSComprehension"},
        {"", "Extra Reading", p + "ExtraReading", true},
        {"", "Activity / Project", p + "ActProj", true},
    };
}

} // namespace

// The lists are built on the first call and live until the program ends, so callers may keep the
// returned reference.
const std::vector<Indicator>& indicators(Area area)
{
    static const std::vector<Indicator> english = language("Eng");
    static const std::vector<Indicator> hindi = language("Hin");
    static const std::vector<Indicator> maths = {
        {"Aspects", "Concept", "MathASConcept"},
        {"Aspects", "Activity", "MathASActivity"},
        {"Aspects", "Tables", "MathASTables"},
        {"Aspects", "Mental Ability", "MathASMentalAbility"},
        {"Aspects", "Written Work", "MathASWrittenWork"},
    };
    // Column strings must match the database fields letter for letter, including their uneven
    // prefixes and spellings. Labels are only shown, so the two need not agree.
    static const std::vector<Indicator> evs = {
        {"E V S", "Envi. Sensitity", "EVSESEnvSensitivity"},
        {"E V S", "Concept", "EVSSConcept"},
        {"E V S", "Scientific Skill", "EVSSScientificSkills"},
        {"E V S", "Activity / Project", "EVSESActProj"},
        {"E V S", "Group Discussion", "EVSESGroupDisscussion"},
        {"E V S", "Written Work", "EVSESWrittenWork"},
        {"Computer", "Skills", "CompASkill"},
        {"Computer", "Aptitude", "CompAAptitude"},
    };
    // "Interest" appears under two groups; the column, not the label, tells such rows apart.
    static const std::vector<Indicator> cca = {
        {"Games", "Enthusiasm", "CCAGEnthusiasm"},
        {"Games", "Discipliine", "CCAGDiscipline"},
        {"Games", "Team Spirit", "CCAGTeamSpirit"},
        {"Games", "Talent", "CCAGTalent"},
        {"Art / Craft", "Interest", "CCAACInterest"},
        {"Art / Craft", "Creativity", "CCAACCreativity"},
        {"Art / Craft", "Skill", "CCAACSkill"},
        {"Music / Dance", "Interest", "CCAMDInterest"},
        {"Music / Dance", "Rhythm", "CCAMDRhythm"},
        {"Music / Dance", "Melody", "CCAMDMelody"},
    };
    // No row has a group, so this area gets no group headings.
    static const std::vector<Indicator> personality = {
        {"", "Courteousness", "PSPSTCourteousness"},
        {"", "Confidence", "PSPSTConfidence"},
        {"", "Care of Belongings", "PSPSTCareBelongings"},
        {"", "Neatness", "PSPSTNeatness"},
        {"", "Regularity", "PSPSTRegularity"},
        {"", "Initiative", "PSPSTInitiative"},
        {"", "Sharing / Caring", "PSPSTSharingCaring"},
        {"", "Respect for Others", "PSPSTRespect"},
        {"", "Self Control", "PSPSTSelfControl"},
    };
    switch (area) {
    case Area::English: return english;
    case Area::Hindi: return hindi;
    case Area::Mathematics: return maths;
    case Area::EvsComputer: return evs;
    case Area::Cca: return cca;
    // Personality leaves the switch and is returned below, which also gives the function a result
    // for a value outside the enumeration.
    case Area::Personality: break;
    }
    return personality;
}

QStringList areaColumns(Area area)
{
    QStringList out;
    for (const Indicator& i : indicators(area)) out << i.column;
    return out;
}

// Joins the areas' columns in the order of kAreas, and within an area in row order.
QStringList allIndicatorColumns()
{
    QStringList out;
    for (Area a : kAreas) out << areaColumns(a);
    return out;
}

// Assessment 3 gives "PrimaryEva3". The number is not checked here, so callers must keep it
// between 1 and kAssessments.
QString assessmentTable(int k) { return QStringLiteral("PrimaryEva%1").arg(k); }

QString assessmentHeading(int k)
{
    static const char* const heads[kAssessments] = {"FA-1", "FA-2", "SA-1", "FA-3", "FA-4", "SA-2"};
    // Numbers outside the range give a null string instead of reading past the array.
    return k >= 1 && k <= kAssessments ? QString::fromLatin1(heads[k - 1]) : QString();
}

QStringList identityColumns() { return {"AdmNo", "StudentName", "Roll", "ClassSec"}; }

// Splits a box number into assessment and row, both counted from 1. Each assessment takes a block
// of kBlock numbers: for English, index kBlock + 2 gives assessment 2, row 2, so table PrimaryEva2
// and column EngRSFluency. kBlock must be at least the longest list, now 13 rows, or blocks would
// overlap.
std::optional<GradeCell> gradeCell(Area area, int index)
{
    // Stops 0 here, since it would otherwise come out as row 0 and read before the start of the
    // list.
    if (index < 1) return std::nullopt;
    const int k = (index - 1) / kBlock + 1;
    const int row = (index - 1) % kBlock + 1;
    const auto& rows = indicators(area);
    // Numbers between an area's last row and the end of the block belong to no box. Mathematics
    // has 5 rows, so index 6 gives nothing.
    if (k > kAssessments || row > int(rows.size())) return std::nullopt;
    return GradeCell{k, row, assessmentTable(k), rows[row - 1].column};
}

// Lists the boxes assessment by assessment, rows top to bottom: 5 rows in 6 assessments make 30
// numbers for Mathematics. The numbers have gaps wherever an area fills less than a block.
std::vector<int> gradeBoxes(Area area)
{
    std::vector<int> out;
    const int rows = int(indicators(area).size());
    for (int k = 1; k <= kAssessments; ++k)
        for (int r = 1; r <= rows; ++r) out.push_back(gradeBox(k, r));
    return out;
}

// The order here is the order in the drop-down list. The grading screen uses these codes when its
// context brings no grade list.
QStringList mainGradeCodes() { return {"A*", "A", "B", "C", "D"}; }

} // namespace primary
