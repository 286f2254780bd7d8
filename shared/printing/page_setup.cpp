/*
 * Builds page set-ups as plain values, each preset changing only what differs from PageSetUp's
 * defaults, and applies them to a document passed in or newly made.
 */
#include "printing/page_setup.h"

namespace printing {

PageSetUp a4Portrait() { return {}; }

PageSetUp a4Landscape()
{
    PageSetUp s;
    s.orientation = docs::Orientation::Landscape;
    return s;
}

PageSetUp legalPortrait()
{
    PageSetUp s;
    s.paper = docs::Paper::Legal;
    return s;
}

PageSetUp legalLandscape()
{
    // Starts from legalPortrait() so that both legal presets share one choice of paper.
    PageSetUp s = legalPortrait();
    s.orientation = docs::Orientation::Landscape;
    return s;
}

void setUpPage(docs::Document& doc, const PageSetUp& setUp)
{
    doc.setPaper(setUp.paper);
    doc.setOrientation(setUp.orientation);
    doc.setMargins(setUp.margins);
    if (setUp.fontName.isEmpty()) doc.setDefaultFontName({});
    else doc.setFontName(setUp.fontName);
    doc.setFontSize(setUp.fontSize);
}

docs::Document newDocument(const PageSetUp& setUp)
{
    docs::Document doc;
    setUpPage(doc, setUp);
    return doc;
}

} // namespace printing
