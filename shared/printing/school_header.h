#pragma once
#include "docs/document.h"
#include "printing/school_particulars.h"

#include <QList>
#include <QString>
#include <QStringList>

// What opens and closes most printouts: the school header and the
// signature row. Printouts differ only in sizes, in whether the school's name
// is set in capitals, and in the texts and widths of the signature cells.
namespace printing {

struct HeaderStyle {
    bool nameInCapitals = true;   // false: the name as stored
    bool nameBold = true;         // false: the name regular
    double nameSize = 14;         // points
    double addressSize = 12;      // points, for the address lines
    bool blankLineAfter = true;   // one empty paragraph after the address lines
    bool addressBold = true;      // false: the address lines regular
    bool addressOnOneLine = false;   // the three lines joined by ", " into one paragraph
};

// Types, bold (unless the style says otherwise) and centred at the cursor, the school's name and its three
// address lines (each its own paragraph, empty lines kept for empty
// particulars, or one paragraph when addressOnOneLine), then by default one
// empty paragraph. Leaves the running format at centred, addressSize, and
// bold unless addressBold is off, for the printout's title that follows.
void typeSchoolHeader(docs::Document& doc, const SchoolParticulars& school, const HeaderStyle& style = {});

// "[2016-17]": the session as the title lines print it after a class-section.
QString sessionInBrackets(const QString& session);

// "Sign. of Class Teacher", the given number of blanks, "Sign. of Principal":
// the one-line signature that ends the senior-secondary cards and lists.
QString signatureLine(int blanks);

struct SignatureRow {
    QStringList texts{};          // one per cell, "" for an empty cell
    QList<double> widths{};       // points, one per cell
    double fontSize = 10;
    bool centredOnPage = false;   // rows centred between the margins
};

// Adds the signature row at the cursor: a one-row table without a style of its
// own (no borders), its cells' text centred, regular (not bold) at fontSize,
// and moves the cursor to the paragraph below it. Returns the table.
docs::Table addSignatureRow(docs::Document& doc, const SignatureRow& row);

} // namespace printing
