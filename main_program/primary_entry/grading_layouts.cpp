/*
 * Holds the places, sizes and wording of the six grading screens, and numbers the labels of their
 * grids. The layouts are built together on first use and then looked up by area; a form name is
 * resolved by searching those same layouts. Message headings are put together from a layout's own
 * wording. The row and heading places written here have to agree with the indicators of the area,
 * which are listed elsewhere.
 */
#include "primary_entry/grading_layouts.h"

namespace primary {

namespace {

// A layout whose student boxes and navigation block take the family's sizes
// at the given places.
struct Places {
    // Places is filled by position, and the order is uneven: the name gives its top before its
    // left, the roll and admission numbers their left before their top. English's {1920, 240, 240,
    // 2520, ...} thus puts the name at left 240, top 1920 and the roll number at left 240, top
    // 2520.
    double nameTop, nameLeft, rollLeft, rollTop, admLeft, admTop;   // label lefts; boxes follow
    double navTop;                                                  // the outer navigation frame
};

// Rectangles are left, top, width, height. For English the name box starts at 240 + 840 = 1080 and
// ends at 3975, as do the admission box (2040 + 1080 + 855) and the navigation frame (240 + 3735),
// so a changed width or offset breaks that common right edge.
void placeStudentAndNavigation(GradingLayout& g, const Places& p, double rollBoxOffset, double admBoxOffset)
{
    g.nameLabel = {p.nameLeft, p.nameTop, 855, 300};
    g.nameBox = {p.nameLeft + 840, p.nameTop, 2895, 350};
    g.rollLabel = {p.rollLeft, p.rollTop, 615, 300};
    g.rollBox = {p.rollLeft + rollBoxOffset, p.rollTop, 735, 350};
    g.admLabel = {p.admLeft, p.admTop, 975, 300};
    g.admBox = {p.admLeft + admBoxOffset, p.admTop, 855, 350};
    // The navigation block has fixed lefts and moves only up or down, everything in it being
    // measured from navTop. The find row ends at 1320 + 350 = 1670, inside the frame's 1815.
    g.navFrame = {240, p.navTop, 3735, 1815};
    g.navigate = {720, p.navTop + 120, 2775, 300};
    g.moveFrame = {720, p.navTop + 480, 2775, 615};
    g.moveTop = p.navTop + 600;
    g.findLabel = {360, p.navTop + 1320, 1455, 300};
    g.findBox = {1920, p.navTop + 1320, 735, 350};
    g.find = {2880, p.navTop + 1320, 855, 350};
}

// English has to be pushed first, since layoutOf falls back on the front of the list.
std::vector<GradingLayout> makeLayouts()
{
    std::vector<GradingLayout> out;

    GradingLayout en;
    en.area = Area::English;
    en.form = "Form14";
    en.caption = "Primary [1-5] English";
    en.band = "Primary [1-5] : English";
    en.preCaption = "English";
    en.preBand = "ENGLISH";
    en.errorName = "English";
    en.saveAction = "SAVE";
    en.width = 15015;
    en.height = 7365;
    en.title = {240, 240, 3615, 465};
    en.classFrame = {240, 840, 3615, 615};
    en.classLabel = {360, 1000, 1335, 300};
    en.classBox = {1680, 960, 1095, 360};
    en.go = {3000, 960, 735, 350};
    placeStudentAndNavigation(en, {1920, 240, 240, 2520, 2040, 2520, 3240}, 840, 1080);
    en.clearAll = {1680, 6480, 1000, 375};
    en.save = {3000, 6480, 1000, 375};
    en.labelLeft = 5520;
    en.headTop = 360;
    // Two groups of three columns, 1080 apart within a group and 1800 between the groups.
    en.columns = {7800, 8880, 9960, 11760, 12840, 13920};
    en.headingTops = {360, 1920, 4200, 5400};
    // Thirteen rows under four headings, in groups of 3, 5, 2 and 3. A heading stands 360 above
    // the first row of its group.
    en.rowTops = {720, 1080, 1440, 2280, 2640, 3000, 3360, 3720, 4560, 4920, 5760, 6240, 6720};
    out.push_back(en);

    // Starts as a copy of the finished English layout, so labelLeft and the columns are shared:
    // moving them there moves them here.
    GradingLayout hi = en;
    hi.area = Area::Hindi;
    hi.form = "Form15";
    hi.caption = "Primary [1-5] : Hindi / Mother Tongue";
    hi.band = "Primary [1-5] : Hindi / M T";
    hi.preCaption = "Hindi / Mother Tongue";
    hi.preBand = "HINDI / MOTHER TONGUE";
    hi.errorName = "Hindi/MT";
    hi.saveAction = "Save";
    hi.width = 15000;
    hi.height = 7425;
    hi.title = {240, 360, 4215, 465};
    hi.classFrame = {240, 960, 3615, 615};
    hi.classLabel = {360, 1125, 1335, 300};
    hi.classBox = {1680, 1080, 1095, 360};
    hi.go = {3000, 1080, 735, 350};
    placeStudentAndNavigation(hi, {2040, 240, 240, 2640, 2040, 2640, 3360}, 840, 1080);
    hi.clearAll = {1920, 6600, 1000, 375};
    hi.save = {3000, 6600, 1000, 375};
    hi.headTop = 480;
    // Headings and rows are English's shifted down by 120, as headTop is: 360 becomes 480 and 6720
    // becomes 6840.
    hi.headingTops = {480, 2040, 4320, 5520};
    hi.rowTops = {840, 1200, 1560, 2400, 2760, 3120, 3480, 3840, 4680, 5040, 5880, 6360, 6840};
    out.push_back(hi);

    // Starts from an empty layout, so a field left out here would keep its default and not take
    // English's value. The three student boxes stand side by side, all at top 1320.
    GradingLayout ma;
    ma.area = Area::Mathematics;
    ma.form = "Form16";
    ma.caption = "Primary [1-5] : Mathematics";
    ma.band = "Primary [1-5] : Maths";
    ma.preCaption = "Mathematics";
    ma.preBand = "MATHEMATICS";
    ma.errorName = "Maths";
    ma.saveAction = "Save";
    ma.width = 13590;
    ma.height = 4965;
    ma.title = {240, 240, 3975, 465};
    ma.classFrame = {7080, 240, 4215, 615};
    ma.classLabel = {7200, 400, 1335, 300};
    ma.classBox = {8760, 360, 1095, 360};
    ma.go = {10080, 360, 1095, 350};
    placeStudentAndNavigation(ma, {1320, 240, 5400, 1320, 8280, 1320, 2040}, 840, 1080);
    ma.clearAll = {10560, 4320, 1215, 375};
    ma.save = {12240, 4320, 975, 375};
    ma.labelLeft = 4320;
    ma.headTop = 1920;
    ma.columns = {6600, 7680, 8760, 10320, 11400, 12480};
    ma.headingTops = {1920};
    ma.rowTops = {2280, 2640, 3000, 3360, 3720};
    out.push_back(ma);

    GradingLayout ev;
    ev.area = Area::EvsComputer;
    ev.form = "Form17";
    ev.caption = "Primary EVS / Computer";
    ev.band = "Primary [1-5] : EVS / Computer";
    ev.preCaption = "EVS / Computer";
    ev.preBand = "EVS / COMPUTER";
    ev.errorName = "EVS / Computer";
    ev.saveAction = "Save";
    ev.width = 13920;
    ev.height = 5985;
    ev.title = {240, 240, 4575, 465};
    ev.classFrame = {7200, 240, 4335, 615};
    ev.classLabel = {7320, 400, 1335, 300};
    ev.classBox = {8880, 360, 1095, 360};
    ev.go = {10320, 360, 1095, 350};
    placeStudentAndNavigation(ev, {1440, 240, 5160, 1440, 7920, 1440, 2160}, 840, 1080);
    ev.clearAll = {1560, 5280, 1000, 375};
    ev.save = {2880, 5280, 1000, 375};
    ev.labelLeft = 4560;
    ev.headTop = 2040;
    ev.columns = {6840, 7920, 9000, 10560, 11640, 12720};
    ev.headingTops = {2040, 4680};
    // Six rows belong to the first heading and two to the second, whose top of 4680 leaves 480
    // below the last row of the first group.
    ev.rowTops = {2400, 2760, 3120, 3480, 3840, 4200, 5040, 5400};
    out.push_back(ev);

    GradingLayout cc;
    cc.area = Area::Cca;
    cc.form = "Form18";
    cc.caption = "Primary : CCA";
    cc.band = "Primary [1-5] : CCA";
    cc.preCaption = "CCA";
    cc.preBand = "C C A";
    cc.errorName = "CCA";
    cc.saveAction = "Save";
    cc.width = 14520;
    cc.height = 6285;
    cc.title = {240, 240, 3735, 465};
    cc.classFrame = {8520, 120, 3975, 615};
    cc.classLabel = {8760, 300, 1335, 300};
    cc.classBox = {10080, 240, 1095, 360};
    cc.go = {11280, 240, 1095, 350};
    placeStudentAndNavigation(cc, {1200, 240, 240, 1800, 2040, 1800, 2640}, 840, 1080);
    cc.clearAll = {1800, 5520, 1000, 375};
    cc.save = {3000, 5520, 1000, 375};
    cc.labelLeft = 5520;
    cc.headTop = 1080;
    cc.columns = {7800, 8880, 9960, 11280, 12360, 13440};
    cc.headingTops = {1080, 3000, 4560};
    // Groups of 4, 3 and 3 rows under the three headings.
    cc.rowTops = {1440, 1800, 2160, 2520, 3360, 3720, 4080, 4920, 5280, 5640};
    out.push_back(cc);

    // Personality development: the co-curricular screen's frame, its nine
    // rows in three groups of three, and the two remarks boxes under the grid.
    GradingLayout pd = cc;
    pd.area = Area::Personality;
    pd.form = "Form19";
    pd.caption = "Primary : Personality Development";
    pd.band = "Primary [1-5] : Personality Development";
    pd.preCaption = "Personality Development";
    pd.preBand = "PERSONALITY DEVELOPMENT";
    pd.errorName = "Personality Developmnent";
    pd.saveAction = "Save";
    pd.height = 6615;
    pd.title = {240, 240, 6135, 465};
    pd.clearAll = {1800, 5880, 1000, 375};
    pd.save = {3000, 5880, 1000, 375};
    // The copy brought three heading places along. They are cleared because this screen separates
    // its groups by space alone: rows are 360 apart, groups 480.
    pd.headingTops = {};
    pd.rowTops = {1440, 1800, 2160, 2640, 3000, 3360, 3840, 4200, 4560};
    // The label lines up with labelLeft, and the two boxes with the first column of each group,
    // 7800 and 11280. They end at 5040 + 1335 = 6375, within the form's height of 6615.
    pd.remarks = std::array<Rect, 3>{Rect{5520, 5040, 1995, 300}, Rect{7800, 5040, 2960, 1335},
                                     Rect{11280, 5040, 2960, 1335}};
    out.push_back(pd);
    return out;
}

} // namespace

// The layouts live as long as the program, so the returned reference may be kept.
const GradingLayout& layoutOf(Area area)
{
    static const std::vector<GradingLayout> layouts = makeLayouts();
    for (const GradingLayout& l : layouts)
        if (l.area == area) return l;
    // An area without a layout gets the English one, with no error to show it.
    return layouts.front();
}

// The form name has to match exactly, letter case included: "Form16" gives Mathematics, "form16"
// gives nothing.
std::optional<Area> areaOfForm(const QString& form)
{
    for (Area a : kAreas)
        if (layoutOf(a).form == form) return a;
    return std::nullopt;
}

QString goHeading(const GradingLayout& l) { return "Primary - " + l.errorName + " : Connect Class and Database"; }
QString bindHeading(const GradingLayout& l)
{
    return "Primary - " + l.errorName + " : Connect Combo Box with Data Fields";
}
// The wording follows the layout, so English ends in "SAVE" and the other screens in "Save".
QString saveHeading(const GradingLayout& l) { return "Primary - " + l.errorName + " : " + l.saveAction; }

// Gives headings and rows one running number, starting at 2, in the order they are met. A first
// group of three rows gets heading 2 and rows 3, 4 and 5, and the next group's heading is 6.
LabelPlan labelPlan(Area area)
{
    LabelPlan p;
    int next = 2;
    QString group;
    for (const Indicator& i : indicators(area)) {
        if (!i.group.isEmpty() && i.group != group) p.headings.push_back(next++);
        // Set for rows without a group too, so a group that resumes after such a row gets a
        // heading again.
        group = i.group;
        p.rows.push_back(next++);
    }
    // The remarks label takes the number after the last row, so it has to be set once the loop is
    // done.
    if (area == Area::Personality) p.remarks = next;
    return p;
}

} // namespace primary
