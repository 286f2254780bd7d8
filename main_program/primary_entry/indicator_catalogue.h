#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The descriptive indicators of the primary section (classes 1 to 5, and the
// pre-primary classes): six subject areas, each a list of indicators graded in
// each of the six assessments of the year. One table per assessment,
// PrimaryEva1 (FA-1) to PrimaryEva6 (SA-2), one row per student, one column
// per indicator. This catalogue is the one list the grading screens and the
// primary report cards read.
namespace primary {

enum class Area { English, Hindi, Mathematics, EvsComputer, Cca, Personality };
inline constexpr Area kAreas[] = {Area::English,     Area::Hindi, Area::Mathematics,
                                  Area::EvsComputer, Area::Cca,   Area::Personality};

struct Indicator {
    QString group;            // the group heading above it ("" for none)
    QString label;            // as the screens show it
    QString column;           // its column in each of the six tables
    bool ownHeading = false;  // the label stands in the heading style, with no group above it
};

// The indicators of an area, top to bottom.
const std::vector<Indicator>& indicators(Area area);
// Their columns, in the same order.
QStringList areaColumns(Area area);
// Every indicator column of the six tables (58), area by area.
QStringList allIndicatorColumns();

// ---- Assessments ---------------------------------------------------------
inline constexpr int kAssessments = 6;
// "PrimaryEva1" .. "PrimaryEva6" for k = 1 .. 6.
QString assessmentTable(int k);
// "FA-1", "FA-2", "SA-1", "FA-3", "FA-4", "SA-2".
QString assessmentHeading(int k);
// The term-end tables PrimaryEva3 (term 1) and PrimaryEva6 (term 2) keep the
// general remarks of their term.
inline const QString kGeneralRemarks = QStringLiteral("GeneralRemarks");
inline bool keepsRemarks(int k) { return k == 3 || k == 6; }

// The identity columns every per-student table carries.
QStringList identityColumns();

// ---- Grade boxes ---------------------------------------------------------
// The screens number their grade boxes in blocks of 13 (the largest area):
// the box of row r (1-based) in assessment k is 13 (k - 1) + r, so an area of
// fewer rows leaves gaps.
inline constexpr int kBlock = 13;
inline constexpr int gradeBox(int k, int row) { return kBlock * (k - 1) + row; }

struct GradeCell {
    int assessment;   // 1 .. 6
    int row;          // 1 .. rows of the area
    QString table;    // PrimaryEva<assessment>
    QString column;
};
// What the box `index` of an area's screen stands for; nothing for an index
// the screen has no box for.
std::optional<GradeCell> gradeCell(Area area, int index);
// Every box index of an area's screen, assessment by assessment and within
// each row by row (the rising order).
std::vector<int> gradeBoxes(Area area);

// The grade codes the main program offers, best first.
QStringList mainGradeCodes();

} // namespace primary
