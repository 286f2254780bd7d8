#pragma once
#include "primary_entry/indicator_catalogue.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// How each grading screen looks: its texts in both programs, the first lines
// of its error boxes and the place of every control, in twips. The rows and
// their columns come from the indicator catalogue.
namespace primary {

struct Rect {
    double l, t, w, h;
};

struct GradingLayout {
    Area area;
    QString form;                            // "Form14"
    QString caption, band;                   // main program: window caption, title band
    QString preCaption, preBand;             // pre-primary program
    QString errorName;                       // "Primary - <errorName> : ..."
    QString saveAction;                      // "SAVE" or "Save"
    double width, height;                    // the inner area
    Rect title, classFrame, classLabel, classBox, go;
    Rect nameLabel, nameBox, rollLabel, rollBox, admLabel, admBox;
    Rect navFrame, navigate, moveFrame;
    double moveTop;                          // the four move buttons' top
    Rect findLabel, findBox, find;
    Rect clearAll, save;
    double labelLeft;                        // indicator labels and group headings
    double headTop;                          // the assessment heads
    std::array<double, kAssessments> columns;   // lefts of the assessment columns
    std::vector<double> headingTops;         // one per group heading, top to bottom
    std::vector<double> rowTops;             // one per indicator row
    // The general remarks of term 1 and term 2 (personality development only).
    std::optional<std::array<Rect, 3>> remarks;   // label, term 1, term 2
};

const GradingLayout& layoutOf(Area area);
// The area whose screen is named `form` ("Form14" .. "Form19").
std::optional<Area> areaOfForm(const QString& form);

// The first lines of the error boxes.
QString goHeading(const GradingLayout& l);     // "... : Connect Class and Database"
QString bindHeading(const GradingLayout& l);   // "... : Connect Combo Box with Data Fields"
QString saveHeading(const GradingLayout& l);   // "... : SAVE" / "... : Save"

// The numbers of the label array: 0 "Select Class:", from 2 the group
// headings and row labels top to bottom, 19 the title band, 20-22 and 28-30
// the assessment heads, 23-27 the student and navigation captions.
struct LabelPlan {
    std::vector<int> headings;   // one per group heading, in order
    std::vector<int> rows;       // one per indicator row
    std::optional<int> remarks;  // "General Remarks"
};
LabelPlan labelPlan(Area area);
// The label number of assessment k's head.
inline int headLabel(int k) { return k <= 3 ? 19 + k : 25 + k; }

} // namespace primary
