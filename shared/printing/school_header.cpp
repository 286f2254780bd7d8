/*
 * Types the fixed opening and closing parts of a printout at the document's cursor. The running
 * format is set before the text it applies to, so the order of the calls decides how each line
 * looks.
 */
#include "printing/school_header.h"

namespace printing {

void typeSchoolHeader(docs::Document& doc, const SchoolParticulars& school, const HeaderStyle& style)
{
    doc.setBold(style.nameBold);
    doc.setAlignment(docs::Align::Center);
    doc.setFontSize(style.nameSize);
    doc.type((style.nameInCapitals ? school.SchoolName.toUpper() : school.SchoolName) + "\r");
    doc.setFontSize(style.addressSize);
    doc.setBold(style.addressBold);
    if (style.addressOnOneLine) {
        doc.type(school.SchoolAddress1 + ", " + school.SchoolAddress2 + ", " + school.SchoolAddress3 + "\r");
    } else {
        doc.type(school.SchoolAddress1 + "\r");
        doc.type(school.SchoolAddress2 + "\r");
        doc.type(school.SchoolAddress3 + "\r");
    }
    if (style.blankLineAfter) doc.enter();
}

QString sessionInBrackets(const QString& session)
{
    // Blanks are ignored for the test only: a session already in brackets comes back as given,
    // blanks included, while 2016-17 becomes [2016-17].
    const QString s = session.trimmed();
    if (s.startsWith('[') && s.endsWith(']')) return session;
    return "[" + session + "]";
}

QString signatureLine(int blanks)
{
    return "Sign. of Class Teacher" + QString(qMax(blanks, 0), ' ') + "Sign. of Principal";
}

docs::Table addSignatureRow(docs::Document& doc, const SignatureRow& row)
{
    const int cells = int(row.texts.size());
    doc.setAlignment(docs::Align::Center);
    doc.setBold(false);
    doc.setFontSize(row.fontSize);
    docs::Table t = doc.addTable(1, cells > 0 ? cells : 1);
    // The list counts from 0, the table's columns from 1. Surplus widths are ignored, and columns
    // without one keep the width addTable() gave them.
    for (int c = 0; c < int(row.widths.size()) && c < t.columnCount(); ++c) t.setColumnWidth(c + 1, row.widths[c]);
    t.setStyle(docs::TableStyle::None);
    if (row.centredOnPage) t.setRowsCentered();
    for (int c = 0; c < cells; ++c)
        if (!row.texts[c].isEmpty()) doc.typeInCell(t, 1, c + 1, row.texts[c]);
    doc.leaveTable(t);
    return t;
}

} // namespace printing
