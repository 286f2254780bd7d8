#pragma once
#include "docs/document.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// Blocks printouts assemble besides the school header and the signature row:
// a shaded title bar, label/value lines and grids, a grade table, and the
// count of blocks on a page.
namespace printing {

// ---- Stored values ----------------------------------------------------------------

// A stored value as a printout prints it: nothing gives an empty text, a
// number its plain decimal form with "." whatever the locale (45, 93.6, 0.5),
// a text as stored.
QString valueText(const QVariant& value);

// ---- Title bar -----------------------------------------------------------------

// A one-cell table across the text width (or `width` points, centred), shaded,
// holding the title (centred unless the bar says otherwise).
struct TitleBar {
    QString text{};
    long shade = 16763904;            // BGR colour number; -1 leaves it unshaded
    double fontSize = 12;             // 0 or less: the running size
    bool bold = true;
    double width = 0;                 // points; 0 spans the text width
    docs::TableStyle style = docs::TableStyle::Grid;
    bool centredText = true;          // false: the title takes the cursor's alignment
};

// Adds the bar at the cursor and moves the cursor below it; the running
// format after it is that before it. Returns the table.
docs::Table addTitleBar(docs::Document& doc, const TitleBar& bar);

// ---- Label/value lines and grids -------------------------------------------------

struct LabelValue {
    QString label{};                  // typed as given, blanks and colon included
    QString value{};
};

// Types the pairs one after the other on the cursor's paragraph, each label
// regular and each value bold (or regular when valuesBold is off), and
// leaves the running format regular. The paragraph is not ended.
void typeLabelValues(docs::Document& doc, const std::vector<LabelValue>& parts, bool valuesBold = true);

// A table of label/value pairs: row r holds rows[r] side by side, each pair in
// two cells (label, value). Empty values leave their cell empty.
struct LabelValueGrid {
    std::vector<std::vector<LabelValue>> rows{};
    QList<double> widths{};           // points, per grid column; fewer keep their share
    docs::TableStyle style = docs::TableStyle::None;
    bool labelsBold = false;
    bool valuesBold = false;
};

// Adds the grid at the cursor (labels and values in the running format,
// bold as the grid says) and moves the cursor below it.
docs::Table addLabelValueGrid(docs::Document& doc, const LabelValueGrid& grid);

// ---- Grade table ---------------------------------------------------------------

// A table of headings and rows: every row of a class-section, a card's grades.
// Cells with an empty text stay empty.
struct GradeTable {
    QStringList headings{};           // row 1; none when empty
    std::vector<QStringList> rows{};  // the rows below the headings
    int columns = 0;                  // 0: as many as the headings
    QList<double> widths{};           // points, column 1 first; fewer keep their share
    docs::TableStyle style = docs::TableStyle::Grid;
    docs::TableFit fit = docs::TableFit::Fixed;
    bool centredOnPage = false;
    QList<int> leftColumns{};         // columns whose text is set left (others as the cursor's)
    bool headingsBold = false;
    long headingsShade = -1;          // BGR colour number; -1 unshaded
    double fontSize = 0;              // 0: the running size
};

// Adds the table at the cursor and moves the cursor below it. Returns it.
docs::Table addGradeTable(docs::Document& doc, const GradeTable& table);

// ---- Blocks per page -----------------------------------------------------------

// Counts blocks onto pages of `perPage` blocks; call beforeBlock() and
// afterBlock() around every block. Where every full page ends with its page
// break (`breakAfterLast`), afterBlock() breaks the page right after the block
// that fills it, the last block included, so a document whose last page is
// full ends on an empty page. Otherwise beforeBlock() breaks the full page
// before the next block, so a page break comes only between blocks.
class BlocksPerPage {
public:
    BlocksPerPage(docs::Document& doc, int perPage, bool breakAfterLast = false)
        : doc_(doc), perPage_(perPage < 1 ? 1 : perPage), breakAfterLast_(breakAfterLast)
    {
    }
    void beforeBlock();
    void afterBlock();
    int blocks() const { return blocks_; }

private:
    docs::Document& doc_;
    int perPage_;
    bool breakAfterLast_;
    int blocks_ = 0;
};

} // namespace printing
