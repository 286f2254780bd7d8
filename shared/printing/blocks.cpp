/*
 * Builds title bars, label and value grids and grade tables in a docs::Document, and places page
 * breaks between blocks. The table builders share one order: add the table, set widths and style,
 * apply formatting, type the cells that have text, then leave the table and return it. Table rows
 * and columns count from 1 while the vectors count from 0, hence the offsets.
 */
#include "printing/blocks.h"

#include "cce/rounding.h"

#include <algorithm>

namespace printing {

QString valueText(const QVariant& value)
{
    // Without this a null number would be converted and printed as 0.
    if (!value.isValid() || value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return cce::decimalText(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return QString::number(value.toLongLong());
    default: return value.toString();
    }
}

docs::Table addTitleBar(docs::Document& doc, const TitleBar& bar)
{
    docs::Table t = doc.addTable(1, 1);
    // Rows are centred only when the bar has a width of its own.
    if (bar.width > 0) t.setColumnWidth(1, bar.width).setRowsCentered();
    t.setStyle(bar.style);
    docs::CellRange cell = t.cell(1, 1);
    if (bar.centredText) cell.setAlignment(docs::Align::Center);
    cell.setBold(bar.bold);
    if (bar.fontSize > 0) cell.setFontSize(bar.fontSize);
    // Zero is a shade like the others; only a negative value means none.
    if (bar.shade >= 0) cell.shade(bar.shade);
    if (!bar.text.isEmpty()) doc.typeInCell(t, 1, 1, bar.text);
    doc.leaveTable(t);
    return t;
}

void typeLabelValues(docs::Document& doc, const std::vector<LabelValue>& parts, bool valuesBold)
{
    for (const LabelValue& p : parts) {
        doc.setBold(false);
        doc.type(p.label);
        doc.setBold(valuesBold);
        doc.type(p.value);
    }
    // Bold ends switched off even when the values were bold, so text typed next starts plain.
    doc.setBold(false);
}

docs::Table addLabelValueGrid(docs::Document& doc, const LabelValueGrid& grid)
{
    // The longest row sets the width: rows of 2 and 3 pairs give 6 columns, and the shorter row
    // leaves its last two cells empty. An empty grid still becomes a 1 by 1 table.
    std::size_t pairs = 0;
    for (const auto& row : grid.rows) pairs = std::max(pairs, row.size());
    const int rows = std::max(1, int(grid.rows.size()));
    const int columns = std::max(1, int(2 * pairs));
    docs::Table t = doc.addTable(rows, columns);
    for (int c = 0; c < int(grid.widths.size()) && c < columns; ++c) t.setColumnWidth(c + 1, grid.widths[c]);
    t.setStyle(grid.style);
    for (int c = 1; c <= columns; ++c)
        if (c % 2 == 1 ? grid.labelsBold : grid.valuesBold) t.column(c).setBold(true);
    for (int r = 0; r < int(grid.rows.size()); ++r)
        for (int p = 0; p < int(grid.rows[r].size()); ++p) {
            // Pair p fills columns 2p + 1 and 2p + 2, so the second pair (p = 1) lands in columns
            // 3 and 4.
            const LabelValue& lv = grid.rows[r][p];
            if (!lv.label.isEmpty()) doc.typeInCell(t, r + 1, 2 * p + 1, lv.label);
            if (!lv.value.isEmpty()) doc.typeInCell(t, r + 1, 2 * p + 2, lv.value);
        }
    doc.leaveTable(t);
    return t;
}

docs::Table addGradeTable(docs::Document& doc, const GradeTable& table)
{
    const bool headed = !table.headings.isEmpty();
    // An explicit column count wins over the number of headings. Headings and row cells beyond the
    // final count are not typed.
    int columns = table.columns > 0 ? table.columns : int(table.headings.size());
    if (columns < 1) columns = 1;
    const int rows = int(table.rows.size()) + (headed ? 1 : 0);
    // The size is set on the document before the table is added, and is not set back here.
    if (table.fontSize > 0) doc.setFontSize(table.fontSize);
    docs::Table t = doc.addTable(rows > 0 ? rows : 1, columns, table.fit);
    for (int c = 0; c < int(table.widths.size()) && c < columns; ++c) t.setColumnWidth(c + 1, table.widths[c]);
    t.setStyle(table.style);
    if (table.centredOnPage) t.setRowsCentered();
    for (int c : table.leftColumns)
        if (c >= 1 && c <= columns) t.column(c).setAlignment(docs::Align::Left);
    if (headed) {
        if (table.headingsBold) t.row(1).setBold(true);
        if (table.headingsShade >= 0) t.row(1).shade(table.headingsShade);
        for (int c = 0; c < columns && c < table.headings.size(); ++c)
            if (!table.headings[c].isEmpty()) doc.typeInCell(t, 1, c + 1, table.headings[c]);
    }
    const int first = headed ? 2 : 1;
    for (int r = 0; r < int(table.rows.size()); ++r)
        for (int c = 0; c < columns && c < table.rows[r].size(); ++c)
            if (!table.rows[r][c].isEmpty()) doc.typeInCell(t, first + r, c + 1, table.rows[r][c]);
    doc.leaveTable(t);
    return t;
}

// Call this before a block and afterBlock once it is written; the count goes up only here. With
// two per page and no break after the last, breaks come before blocks 3, 5 and so on, so none
// trails the final block.
void BlocksPerPage::beforeBlock()
{
    if (!breakAfterLast_ && blocks_ > 0 && blocks_ % perPage_ == 0) doc_.pageBreak();
    ++blocks_;
}

// The count already includes the block just written: with two per page, breaks follow blocks 2, 4
// and so on, even when that block is the last.
void BlocksPerPage::afterBlock()
{
    if (breakAfterLast_ && blocks_ % perPage_ == 0) doc_.pageBreak();
}

} // namespace printing
