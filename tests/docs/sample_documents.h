#pragma once
// Sample documents and workbooks that use every feature of the writers: the
// tests write them into the build's samples/ folder and convert them with a
// word processor, and the benchmark times the report-card document.
#include "docs/document.h"
#include "sheets/workbook.h"

#include <QString>

namespace samples {

enum class Density { None, JfifDpi, JfifDotsPerCm, ExifDpi };

// Writes a JPEG of `width` x `height` pixels whose header states `density`
// (dots per inch, or per centimetre for JfifDotsPerCm). Returns the path.
QString writeJpeg(const QString& path, int width, int height, Density density = Density::JfifDpi,
                  int density1 = 96, int density2 = 96);

// One page of a report card: a title table with the logo, section bars,
// profile, health and attendance tables, a scholastic table with a rotated,
// shaded header row, a co-scholastic table and a signature row (7 tables,
// about 290 cells); a card after the first starts with a page break.
void appendReportCardPage(docs::Document& doc, const QString& logo, int student);
docs::Document reportCards(int pages, const QString& logo);

// A document with every operation of the writer.
docs::Document allFeatures(const QString& logo, const QString& missingPicture);

// A register with every operation of the workbook writer.
sheets::Workbook allFeaturesWorkbook();

} // namespace samples
