#pragma once
#include "docs/document.h"

#include <QString>

namespace printing {

// How a printout's pages are set up before anything is typed: paper,
// orientation, margins and the running font.
struct PageSetUp {
    docs::Paper paper = docs::Paper::A4;
    docs::Orientation orientation = docs::Orientation::Portrait;
    docs::Margins margins{50, 50, 50, 50};   // points
    // Empty sets no font name: the text stays in the font the word
    // processor gives a new document by default.
    QString fontName = QStringLiteral("Tahoma");
    double fontSize = 12;                     // points
};

// The presets printouts use: margins of 50 points all round, Tahoma 12.
PageSetUp a4Portrait();
PageSetUp a4Landscape();
PageSetUp legalPortrait();
PageSetUp legalLandscape();

// Applies `setUp` to a document (before anything is typed into it).
void setUpPage(docs::Document& doc, const PageSetUp& setUp);

// A new document set up as `setUp` says.
docs::Document newDocument(const PageSetUp& setUp);

} // namespace printing
