/*
 * Builds the sample inputs in code: a JPEG picture with a chosen density record, two
 * word-processor style documents and one spreadsheet workbook. writeJpeg hands back the path it
 * was given, a string of the kind the document builders take as their logo. reportCards sets up
 * the page once and then has appendReportCardPage write one card after another into the same
 * document, while allFeatures and allFeaturesWorkbook build their whole result in one pass. The
 * documents are written in sequence, with font, bold and alignment set on the document as it goes,
 * so the order of calls matters. Table and sheet positions count from 1, while the label arrays
 * count from 0.
 */
#include "sample_documents.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>

namespace samples {
namespace {

// Stores v high byte first, the order JPEG segment fields use: 300 is 0x012C, so b[at] gets 0x01
// and b[at + 1] gets 0x2C. Bits above the low 16 are dropped, and both positions must already
// exist in b.
void put16be(QByteArray& b, int at, int v) {
    b[at] = char((v >> 8) & 0xFF);
    b[at + 1] = char(v & 0xFF);
}

// Builds a complete APP1 segment, marker included, that holds a minimal little-endian TIFF block
// with the two densities in dots per inch. The result can be inserted as it stands between two
// segments of a JPEG.
QByteArray exifSegment(int xdpi, int ydpi) {
    // The 66 bytes are an 8-byte header, a 2-byte entry count at 8, three 12-byte entries at 10,
    // 22 and 34, the next-directory offset at 46, and two 8-byte fractions at 50 and 58. Offsets
    // are counted from the start of this block, not of the file, so adding an entry means moving
    // all that follows it.
    QByteArray tiff(66, '\0');
    auto le16 = [&](int at, quint16 v) { qToLittleEndian(v, tiff.data() + at); };
    auto le32 = [&](int at, quint32 v) { qToLittleEndian(v, tiff.data() + at); };
    tiff[0] = 'I';
    tiff[1] = 'I';
    le16(2, 42);
    le32(4, 8);
    le16(8, 3);
    // An entry is tag, type, count, then value or offset. A fraction (type 5) needs 8 bytes and
    // can't fit in the 4-byte last field, so that field points to 50 here and to 58 for the
    // vertical density.
    le16(10, 0x011A), le16(12, 5), le32(14, 1), le32(18, 50);
    le16(22, 0x011B), le16(24, 5), le32(26, 1), le32(30, 58);
    // The unit is a 16-bit value (type 3), which fits in the entry itself: it takes the first two
    // bytes at 42, and 44 and 45 stay zero from the initial fill. Unit 2 means inches.
    le16(34, 0x0128), le16(36, 3), le32(38, 1), le16(42, 2);
    le32(46, 0);
    // Each density is stored as a numerator over 1, so 300 becomes 300/1.
    le32(50, quint32(xdpi)), le32(54, 1);
    le32(58, quint32(ydpi)), le32(62, 1);
    // The explicit length is needed because the literal contains zero bytes, at which a plain C
    // string would end. The last two bytes are room for the segment length.
    QByteArray seg("\xFF\xE1\x00\x00", 4);
    // The length counts its own two bytes, the 6-byte identifier and the TIFF block, but not the
    // marker: 2 + 6 + 66 = 74.
    put16be(seg, 2, 2 + 6 + int(tiff.size()));
    seg += QByteArray("Exif\0\0", 6);
    seg += tiff;
    return seg;
}

} // namespace

// Draws a simple test picture, encodes it in memory and then patches the encoded bytes, so that
// the density record is exactly the one asked for whatever the encoder wrote. density1 is
// horizontal and density2 vertical; Density::None ignores both. The path is returned whether or
// not the file could be opened, so the return value says nothing about success.
QString writeJpeg(const QString& path, int width, int height, Density density, int density1, int density2) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(QColor(0, 90, 160));
    {
        // The enclosing block ends the painter before the image is encoded; a QPainter should no
        // longer be active on an image when it is read.
        QPainter p(&img);
        p.setBrush(QColor(255, 204, 0));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(width * 0.15, height * 0.15, width * 0.7, height * 0.7));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(width * 0.42, height * 0.3, width * 0.16, height * 0.4));
    }
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", 90);
    buf.close();

    // The JFIF header Qt writes follows the start marker; rewrite its density.
    if (!(bytes.size() > 20 && bytes.mid(2, 2) == QByteArray("\xFF\xE0", 2) && bytes.mid(6, 5) == QByteArray("JFIF\0", 5))) {
        // Without a JFIF header in the expected place, a standard 18-byte one goes in straight
        // after the 2-byte start marker. The fixed offsets used below then hold in both cases.
        QByteArray app0("\xFF\xE0\x00\x10JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
        bytes.insert(2, app0);
    }
    // Counted from the start of the file: start marker 0-1, APP0 marker 2-3, length 4-5,
    // identifier 6-10, version 11-12, then the unit byte and the two 16-bit densities.
    const int units = 13, xd = 14, yd = 16;   // offsets within the file
    switch (density) {
    case Density::None:
    case Density::ExifDpi:
        // Unit 0 with 1 by 1 states just a square pixel shape and no physical size. ExifDpi shares
        // this case so that the real density appears in the Exif segment alone.
        bytes[units] = 0;
        put16be(bytes, xd, 1);
        put16be(bytes, yd, 1);
        break;
    case Density::JfifDpi:
    case Density::JfifDotsPerCm:
        // In JFIF, unit 1 is dots per inch and 2 is dots per centimetre. The densities are stored
        // as given, without conversion between the two.
        bytes[units] = density == Density::JfifDpi ? 1 : 2;
        put16be(bytes, xd, density1);
        put16be(bytes, yd, density2);
        break;
    }
    if (density == Density::ExifDpi) {
        // The casts keep bytes of 0x80 and above from turning negative where char is signed. The
        // length leaves out the 2-byte marker, so the segment ends at 2 + 2 + length: with a
        // length of 16, the Exif segment is inserted at offset 20, right behind APP0.
        const int app0Len = (uchar(bytes[4]) << 8) | uchar(bytes[5]);
        bytes.insert(4 + app0Len, exifSegment(density1, density2));
    }
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return path;
}

// Appends one full card to doc at its current end. student counts from 1 and serves both as the
// source of the sample values and as the test for a leading page break. Paper, margins and font
// name must be set beforehand; sizes, bold and alignment are set here, since they carry over from
// the previous card.
void appendReportCardPage(docs::Document& doc, const QString& logo, int student) {
    using docs::Align;
    const QString name = QStringLiteral("STUDENT NUMBER %1").arg(student);
    if (student > 1) doc.pageBreak();   // every card starts a page

    // Title: logo, school particulars, a blank and a second picture place.
    doc.setFontSize(10);
    doc.setBold(false);
    doc.setAlignment(Align::Center);
    docs::Table title = doc.addTable(1, 3);
    title.setColumnWidths({100, 300, 100}).setRowsCentered();
    doc.moveToCell(title, 1, 1);
    doc.insertPicture(logo);
    doc.moveToCell(title, 1, 2);
    doc.setBold(true);
    doc.setFontSize(12);
    doc.moveToCell(title, 1, 2);
    doc.type("KENDRIYA VIDYALAYA SAMPLE SCHOOL\r");
    doc.setFontSize(10);
    doc.type("\rSector 12, Main Road\rNew Town\rDistrict 4,  Affiliation No: 2130001\r");
    doc.typeInCell(title, 1, 3, " ");
    doc.leaveTable(title);
    doc.enter();
    doc.setBold(true);
    doc.type("PROGRESS REPORT : 2024-2025\r\r");

    // Writes a one-cell shaded heading, then a 3 pt line as a thin gap before the next table. It
    // leaves the font size at 8 but does not restore bold or alignment, so callers set those again
    // where the next section needs them.
    auto bar = [&](const QString& text) {
        docs::Table t = doc.addTable(1, 1);
        t.setColumnWidth(1, 150).setRowsCentered().setStyle(docs::TableStyle::Grid);
        doc.typeInCell(t, 1, 1, text);
        t.row(1).shade(16763904).setBold(true);
        t.column(1).setAlignment(Align::Center);
        doc.leaveTable(t);
        doc.setFontSize(3);
        doc.enter();
        doc.setFontSize(8);
    };

    bar("STUDENT PROFILE");
    doc.setBold(false);
    doc.setAlignment(Align::Left);
    docs::Table profile = doc.addTable(5, 4);
    profile.setColumnWidths({90, 150, 90, 150});
    // The first five labels fill column 1 and the last five column 3: row r takes labels[r - 1]
    // and labels[r + 4], so row 2 shows "Class & Section:" and "Gender:". The array must keep two
    // labels for each of the five rows.
    const char* labels[] = {"Student Name:", "Class & Section:", "Admission No:", "Mother's Name:", "Father's Name:",
                            "Roll No:", "Gender:", "House:", "Date of Birth:", "Address:"};
    for (int r = 1; r <= 5; ++r) {
        doc.typeInCell(profile, r, 1, labels[r - 1]);
        doc.typeInCell(profile, r, 2, r == 1 ? name : QStringLiteral("Value %1").arg(r));
        doc.typeInCell(profile, r, 3, labels[r + 4]);
        // Makes the value differ by card and row: student 2, row 3 gives 23.
        doc.typeInCell(profile, r, 4, QStringLiteral("%1").arg(student * 10 + r));
    }
    profile.cell(1, 2).setBold(true);
    doc.leaveTable(profile);
    doc.setFontSize(3);
    doc.enter();
    doc.setFontSize(8);

    bar("HEALTH STATUS");
    doc.setBold(false);
    doc.setAlignment(Align::Left);
    docs::Table health = doc.addTable(2, 6);
    health.setColumnWidths({90, 80, 90, 80, 90, 80}).setRowsCentered();
    const char* hl[] = {"Height [ft]:", "Vision L:", "Vision R:", "Weight [kg]:", "Blood Group:", "Dental Hygiene:"};
    for (int r = 1; r <= 2; ++r)
        for (int p = 0; p < 3; ++p) {
            // Three label and value pairs share a row. For r = 2, p = 1 the label is hl[4], "Blood
            // Group:", in column 3, with its value in column 4.
            doc.typeInCell(health, r, 2 * p + 1, hl[(r - 1) * 3 + p]);
            doc.typeInCell(health, r, 2 * p + 2, "6/6");
        }
    doc.leaveTable(health);
    doc.enter();

    docs::Table attendance = doc.addTable(2, 6);
    attendance.setColumnWidths({80, 85, 80, 85, 80, 85}).setRowsCentered().setStyle(docs::TableStyle::Grid);
    for (int c = 1; c <= 6; ++c) {
        doc.typeInCell(attendance, 1, c, c % 2 ? "Meetings:" : "Attended:");
        doc.typeInCell(attendance, 2, c, QString::number(100 + c));
    }
    attendance.row(1).setBold(true);
    doc.leaveTable(attendance);
    doc.setFontSize(3);
    doc.enter();
    doc.setFontSize(8);

    bar("SCHOLASTIC AREAS");
    doc.setAlignment(Align::Center);
    // One heading row and twelve subject rows. The widths add up to 33 + 63 + 12 * 33 = 492.
    docs::Table marks = doc.addTable(13, 14);
    marks.setStyle(docs::TableStyle::Grid).setRowsCentered();
    marks.setColumnWidth(1, 33).setColumnWidth(2, 63);
    for (int c = 3; c <= 14; ++c) marks.setColumnWidth(c, 33);
    const char* heads[] = {"S. No.", "Subjects", "FA-1\r[MM: 20]", "FA-1\r[MM: 100]", "FA-1\r [Grade]", "FA-2\r [MM: 40]",
                           "FA-2\r [MM: 100]", "FA-2\r [Grade]", "SA-1\r [MM: 80]", "SA-1\r [MM: 100]", "SA-1\r [Grade]",
                           "Term-1\r [MM: 50]", "Term-1\r [MM: 100]", "Term-1\r [Grade]"};
    for (int c = 1; c <= 14; ++c) doc.typeInCell(marks, 1, c, heads[c - 1]);
    for (int r = 2; r <= 13; ++r) {
        doc.typeInCell(marks, r, 1, QString::number(r - 1));
        doc.typeInCell(marks, r, 2, QStringLiteral("Subject %1").arg(r - 1));
        doc.setAlignment(Align::Left);
        // From column 3 on, the columns come in threes of two marks and a grade, as in heads, so
        // 5, 8, 11 and 14 hold grades. These alternate between A2 (odd column) and A1 (even
        // column). The other cells get 40 + r + c, for example 45 in row 2, column 3.
        for (int c = 3; c <= 14; ++c)
            doc.typeInCell(marks, r, c, c % 3 == 2 ? QStringLiteral("A%1").arg(c % 2 + 1) : QString::number(40 + r + c));
    }
    marks.row(1).setHeight(70).setTextUpward().shade(16763904).setBold(true);
    doc.leaveTable(marks);
    doc.setFontSize(3);
    doc.enter();
    doc.setFontSize(8);

    bar("CO-SCHOLASTIC AREAS");
    doc.setAlignment(Align::Left);
    // These widths add up to 510, more than the 492 of the marks table above.
    docs::Table co = doc.addTable(12, 4, docs::TableFit::Contents);
    co.setStyle(docs::TableStyle::Grid).setColumnWidths({150, 300, 30, 30});
    const char* coHeads[] = {"Co-Scholastic Areas", "Descriptive Indicators", "Grade", "GP"};
    for (int c = 1; c <= 4; ++c) doc.typeInCell(co, 1, c, coHeads[c - 1]);
    co.row(1).setBold(true);
    co.column(3).setAlignment(Align::Center);
    co.column(4).setAlignment(Align::Center);
    for (int r = 2; r <= 12; ++r) {
        doc.typeInCell(co, r, 1, QStringLiteral("Area %1").arg(r - 1));
        doc.typeInCell(co, r, 2, "Shows keen interest and takes part with care.");
        doc.typeInCell(co, r, 3, "A");
        doc.typeInCell(co, r, 4, "5");
    }
    doc.leaveTable(co);
    doc.enter(3);

    doc.setAlignment(Align::Center);
    doc.setBold(true);
    docs::Table sign = doc.addTable(2, 3, docs::TableFit::Window);
    sign.setColumnWidths({150, 100, 150}).setRowsCentered();
    doc.typeInCell(sign, 1, 1, "[Class Teacher]");
    doc.typeInCell(sign, 1, 3, "[Principal]");
    doc.setBold(false);
    doc.typeInCell(sign, 2, 1, "Ms. Teacher");
    doc.typeInCell(sign, 2, 3, "Mr. Principal");
    // Row 1 was typed while bold was on; this row is set to regular as a whole, including its
    // middle cell, where nothing is typed.
    sign.row(2).setBold(false);
    doc.leaveTable(sign);
}

// Produces one card for each number from 1 to pages, with explicit breaks between cards but none
// before the first. With pages at 0 or below, the loop is skipped and the document has its page
// setup but no content.
docs::Document reportCards(int pages, const QString& logo) {
    docs::Document doc;
    doc.setPaper(docs::Paper::A4);
    doc.setMargins({.top = 50, .bottom = 30, .left = 50, .right = 50});
    doc.setFontName("Tahoma");
    for (int p = 1; p <= pages; ++p) appendReportCardPage(doc, logo, p);
    return doc;
}

// Puts one example of many text, picture and table features into a single document, in the
// numbered sections below. logo is used several times; missingPicture is meant to be a path with
// no usable picture behind it.
docs::Document allFeatures(const QString& logo, const QString& missingPicture) {
    using docs::Align;
    using docs::TableStyle;
    docs::Document doc;
    doc.setPaper(docs::Paper::A4);
    doc.setMargins(50);
    doc.setFontName("Tahoma");

    // 1. Header and running format.
    doc.setFontSize(14);
    doc.setBold(true);
    doc.setAlignment(Align::Center);
    // Angle brackets, ampersand and both kinds of quote have special meaning in XML and HTML, so
    // this line shows whether they come through as plain text.
    doc.type("SAMPLE SCHOOL <& \"QUOTES\" & 'APOSTROPHES'>\r");
    doc.setFontSize(12);
    // The Hindi word has combining vowel signs and a joined consonant, and the smile lies beyond
    // U+FFFF, so it takes two UTF-16 units in a QString.
    doc.type("Hindi: \u0935\u093f\u0926\u094d\u092f\u093e\u0932\u092f  |  Euro \u20ac  |  Smile \U0001F600\r");
    doc.type("Blanks kept:[     ]    Session: 2024-25\r\r");
    doc.setFontSize(10.5);
    doc.setBold(false);
    doc.type("Student Name: ");
    doc.setBold(true);
    doc.type("RIYA SHARMA");
    doc.setBold(false);
    doc.type("     Class: 9-A\r");
    doc.setFontSize(3);
    doc.enter();
    doc.setFontSize(10);
    doc.setAlignment(Align::Left);
    doc.type("A picture after text: ");
    doc.insertPicture(logo);
    // The brackets typed around the missing picture show where it belongs and that the text after
    // it carries on in the same paragraph.
    doc.type(" and a missing picture here: [");
    doc.insertPicture(missingPicture);
    doc.type("]\r");

    // 2. Shaded section bar and a header table with two logos.
    docs::Table head = doc.addTable(1, 3);
    head.setColumnWidths({100, 300, 100}).setRowsCentered();
    doc.moveToCell(head, 1, 1);
    doc.insertPicture(logo);
    doc.moveToCell(head, 1, 2);
    doc.setBold(true);
    doc.setFontSize(12);
    doc.moveToCell(head, 1, 2);
    doc.type("HEADER CELL\r");
    doc.setFontSize(10);
    doc.type("Address line one\rAddress line two");
    doc.typeInCell(head, 1, 3, " ");
    // No move comes before this picture: it relies on the insertion point still being in cell 3
    // after the blank was typed there.
    doc.insertPicture(logo);
    head.column(2).setAlignment(Align::Center);
    doc.leaveTable(head);
    doc.enter();

    docs::Table bar = doc.addTable(1, 1);
    bar.setColumnWidth(1, 170).setRowsCentered().setStyle(TableStyle::Grid);
    doc.typeInCell(bar, 1, 1, "2A) LIFE SKILLS (sky blue bar)");
    bar.row(1).shade(16763904).setBold(true);
    doc.leaveTable(bar);
    doc.setFontSize(3);
    doc.enter();
    doc.setFontSize(9);

    // 3. Merged header, addressed as the cells are renumbered.
    doc.setFontSize(10);
    doc.setBold(true);
    doc.setAlignment(Align::Center);
    doc.type("MARKS DETAILS OF TERM - 1\r\r");
    doc.setBold(false);
    docs::Table m = doc.addTable(4, 9, docs::TableFit::Window);
    m.setColumnWidths({100, 43, 45, 43, 43, 43, 45, 43, 43}).setStyle(TableStyle::Grid).setRowsCentered();
    // Text goes in before any merge, while each row still has nine cells: "FA-1" at the start of
    // its group of four (2 to 5) and "FA-2" at the start of the next (6 to 9).
    doc.typeInCell(m, 1, 2, "FA-1");
    doc.typeInCell(m, 1, 6, "FA-2");
    const char* h2[] = {"Subjects", "Max. Marks", "Theory Marks", "Prac / Proj", "Total Marks",
                        "Max. Marks", "Theory Marks", "Prac / Proj", "Total Marks"};
    for (int c = 1; c <= 9; ++c) doc.typeInCell(m, 2, c, h2[c - 1]);
    for (int r = 3; r <= 4; ++r) {
        doc.typeInCell(m, r, 1, r == 3 ? "English" : "Mathematics");
        for (int c = 2; c <= 9; ++c) doc.typeInCell(m, r, c, QString::number(r * 10 + c));
    }
    m.column(1).setAlignment(Align::Left);
    // The order matters. Merging cells 2 to 5 of row 1 leaves a single cell 2, so the former cells
    // 6 to 9 are now 3 to 6, and the last call uses those numbers. Doing the second group first
    // would need its original numbers instead.
    m.merge(1, 1, 2, 1);
    m.merge(1, 2, 1, 5);
    m.merge(1, 3, 1, 6);
    doc.leaveTable(m);
    doc.enter();

    // 4. Rotated, shaded header row of exact height, vertically centred.
    docs::Table r = doc.addTable(3, 8);
    r.setStyle(TableStyle::Grid).setRowsCentered();
    r.setColumnWidths({40, 90, 45, 45, 45, 45, 45, 45});
    const char* rh[] = {"S. No.", "Subjects", "FA-1\r[MM: 20]", "FA-2\r [MM: 40]", "SA-1\r [MM: 80]",
                        "Term-1\r [MM: 50]", "Term-1\r [MM: 100]", "Term-1\r [Grade]"};
    for (int c = 1; c <= 8; ++c) doc.typeInCell(r, 1, c, rh[c - 1]);
    for (int row = 2; row <= 3; ++row)
        for (int c = 1; c <= 8; ++c) doc.typeInCell(r, row, c, c == 2 ? QStringLiteral("Science") : QString::number(c));
    r.row(1).setHeight(70).setTextUpward().shade(16763904).setBold(true).setVerticalCenter();
    r.column(2).setAlignment(Align::Left);
    doc.leaveTable(r);
    doc.enter();

    // 5. A table wider than the text column, and one fitted to it afterwards.
    doc.setAlignment(Align::Left);
    doc.setFontSize(9);
    // The widths total 510 pt, while A4 is about 595 pt wide and loses 50 at each side, which
    // leaves about 495.
    docs::Table wide = doc.addTable(2, 4, docs::TableFit::Contents);
    wide.setStyle(TableStyle::Grid).setColumnWidths({150, 300, 30, 30});
    doc.typeInCell(wide, 1, 1, "Co-Scholastic Areas (510 pt wide)");
    doc.typeInCell(wide, 1, 2, "Descriptive Indicators");
    doc.typeInCell(wide, 1, 3, "Grade");
    doc.typeInCell(wide, 1, 4, "GP");
    wide.row(1).setBold(true);
    doc.leaveTable(wide);
    doc.enter();
    docs::Table fitted = doc.addTable(1, 3);
    // The given widths add up to just 200; the fit comes last in the chain so that it acts on a
    // table that already has its column widths.
    fitted.setColumnWidths({50, 100, 50}).setStyle(TableStyle::Grid).fitToWindow();
    doc.typeInCell(fitted, 1, 1, "fitted");
    doc.typeInCell(fitted, 1, 2, "to the width between the margins");
    doc.typeInCell(fitted, 1, 3, "end");
    doc.leaveTable(fitted);

    // 6. Page break with the format kept; a layout table with nested tables.
    doc.setFontSize(10.5);
    doc.setBold(true);
    doc.pageBreak();
    doc.type("Page two keeps 10.5 pt bold across the break\r");
    doc.setBold(false);
    doc.setFontSize(10);
    doc.enter();
    docs::Table layout = doc.addTable(1, 2, docs::TableFit::Window);
    layout.setColumnWidths({250, 250}).setRowsCentered();
    // Writes a bold title and a nested grid at the insertion point, so the caller picks the layout
    // cell by moving there first. rows includes the heading row: 5 gives four indicators. It
    // leaves the nested table and adds a line, so a second call stacks below the first in the same
    // cell.
    auto area = [&](const QString& t, int rows) {
        doc.setAlignment(Align::Center);
        doc.setBold(true);
        doc.type(t + "\r");
        doc.setBold(false);
        docs::Table a = doc.addTable(rows, 4, docs::TableFit::Window);
        a.setColumnWidths({105, 45, 45, 45}).setStyle(TableStyle::Grid).setRowsCentered();
        a.row(1).setBold(true);
        a.column(1).setAlignment(Align::Left);
        const char* hh[] = {"Domain", "FA-1", "FA-2", "SA-1"};
        for (int c = 1; c <= 4; ++c) doc.typeInCell(a, 1, c, hh[c - 1]);
        for (int row = 2; row <= rows; ++row) {
            doc.typeInCell(a, row, 1, QStringLiteral("Indicator %1:").arg(row - 1));
            for (int c = 2; c <= 4; ++c) doc.typeInCell(a, row, c, "A*");
        }
        doc.leaveTable(a);
        doc.enter();
    };
    // Both areas go into the left cell, with no move beforehand: a new table is expected to start
    // with the insertion point in its first cell.
    area("A) ENGLISH", 5);
    area("C) ENVIRONMENTAL SCIENCE", 3);
    doc.moveToCell(layout, 1, 2);
    area("B) HINDI / MOTHER TONGUE", 4);
    doc.type("Picture in a nested cell:");
    docs::Table inner = doc.addTable(1, 2);
    inner.setStyle(TableStyle::Grid);
    doc.moveToCell(inner, 1, 1);
    doc.insertPicture(logo);
    doc.typeInCell(inner, 1, 2, "logo at natural size");
    // Nested tables are left from the inside out; leaving layout first would end the outer table
    // while the inner one is still open.
    doc.leaveTable(inner);
    doc.leaveTable(layout);
    doc.setFontSize(8);
    doc.setBold(true);
    doc.setAlignment(Align::Center);
    doc.type("A* = Outstanding     A = Excellent     B = Very Good     C = Good     D = Average\r\r\r");
    doc.setBold(false);
    doc.setFontSize(10);
    docs::Table sig = doc.addTable(2, 3, docs::TableFit::Window);
    sig.setColumnWidths({150, 100, 150}).setRowsCentered();
    // Bold and alignment are applied while the cells are still empty, the reverse of the tables
    // above that are formatted after typing.
    sig.row(1).setBold(true);
    sig.all().setAlignment(Align::Center);
    doc.typeInCell(sig, 1, 1, "Ms. Teacher");
    doc.typeInCell(sig, 2, 1, "[Class Teacher]");
    doc.typeInCell(sig, 1, 3, "Mr. Principal");
    doc.typeInCell(sig, 2, 3, "[Principal]");
    doc.leaveTable(sig);

    // 7. Legal-width check: a five-column table with merged header cells in both directions.
    doc.pageBreak();
    doc.setFontSize(10);
    doc.setBold(true);
    doc.type("FORMATIVE ASSESSMENT - 1\r\r");
    doc.setBold(false);
    docs::Table fa = doc.addTable(4, 5, docs::TableFit::Window);
    fa.setColumnWidths({100, 60, 60, 60, 60}).setStyle(TableStyle::Grid).setRowsCentered();
    doc.typeInCell(fa, 1, 3, "Marks Obtained");
    const char* fh[] = {"Subjects", "Max. Marks", "Theory", "Prac/Proj", "Total"};
    for (int c = 1; c <= 5; ++c) doc.typeInCell(fa, 2, c, fh[c - 1]);
    for (int row = 3; row <= 4; ++row)
        for (int c = 1; c <= 5; ++c) doc.typeInCell(fa, row, c, c == 1 ? QStringLiteral("Physics") : QString::number(c * 5));
    fa.column(1).setAlignment(Align::Left);
    // Merging downwards leaves the column numbers of row 1 as they were, so the last merge can
    // still name cells 3 to 5. "Subjects" and "Max. Marks" were typed in row 2, the lower half of
    // their merged cells, with the upper half empty.
    fa.merge(1, 1, 2, 1);
    fa.merge(1, 2, 2, 2);
    fa.merge(1, 3, 1, 5);
    doc.leaveTable(fa);
    doc.type("[Page: 01/02]");
    doc.pageBreak();
    doc.type("Student Name: RIYA SHARMA     Class: 11-A   Stream: Science   Adm. No: 1234\r\r");
    return doc;
}

// Builds a mark register on one sheet: title in row 1, two heading rows, five students in rows 4
// to 8 and a note in row 9. Columns 1 to 3 identify the student, 4 to 87 hold seven subjects of
// twelve columns, and 88 to 90 (CJ to CL) hold the totals.
sheets::Workbook allFeaturesWorkbook() {
    using sheets::HAlign;
    using sheets::VAlign;
    sheets::Workbook book;
    book.range("A1:K1").merge().setHorizontalAlignment(HAlign::Left).setValue("Class: 9-A <&> \"register\"")
        .setBold(true).setFontSize(14);
    const char* ids[] = {"Roll", "Adm. No.", "Student Name"};
    for (int c = 1; c <= 3; ++c)
        book.range(2, c, 3, c).merge().setHorizontalAlignment(HAlign::Center)
            .setVerticalAlignment(VAlign::Center).setValue(ids[c - 1]);
    book.columns("C:C").setColumnWidth(20);
    book.range("D1:CL100").setHorizontalAlignment(HAlign::Center);
    const long colours[] = {255, 65280, 16711935, 65535, 16776960, 65280, 65535};
    const char* heads[] = {"FA-1", "FA-2", "SA-1", "Term-1", "FA-3", "FA-4", "SA-2", "Term-2", "All FAs", "All SAs", "Total", "Grade"};
    for (int k = 1; k <= 7; ++k) {
        // Subject 1 covers columns 4 to 15 and subject 7 covers 76 to 87. The 12 must match the
        // number of entries in heads, and the literal columns 87 to 90 and CL further on depend on
        // it too.
        const int first = 4 + 12 * (k - 1), last = first + 11;
        book.columns(first, last).setColumnWidth(4);
        book.range(2, first, 2, last).merge().setHorizontalAlignment(HAlign::Center).setFillColor(colours[k - 1])
            .setValue(QStringLiteral("Subject-%1: Subject %1").arg(k));
        book.range(3, first, 3, last).setRotation(90);
        for (int p = 0; p < 12; ++p) book.cell(3, first + p).setValue(QString::fromUtf8(heads[p]));
    }
    const char* tail[] = {"G. Total", "Percent", "Overall Gr."};
    for (int i = 0; i < 3; ++i)
        book.range(2, 88 + i, 3, 88 + i).merge().setHorizontalAlignment(HAlign::Center)
            .setVerticalAlignment(VAlign::Center).setValue(QString::fromUtf8(tail[i]));
    // The extra height makes room for the headings turned by 90 degrees in columns that are just 4
    // wide.
    book.range("A3:CL3").setRowHeight(60);
    for (int s = 1; s <= 5; ++s) {
        const int row = 3 + s;
        book.cell(row, 1).setValue(s);
        book.cell(row, 2).setValue(QStringLiteral("00%1").arg(s));   // an admission number stays text
        book.cell(row, 3).setValue(QStringLiteral("Student \u0935\u093f %1").arg(s));
        for (int c = 4; c <= 87; ++c) {
            // The twelfth column of each block, such as 15, 27 and 87, is its "Grade" and gets
            // text. The rest get numbers: student 1 has 50.5 + 1 + 4 = 55.5 in column 4.
            if ((c - 4) % 12 == 11) book.cell(row, c).setValue("A2");
            else book.cell(row, c).setValue(50.5 + s + c % 7);
        }
        // Reads back two cells written by the loop above, so it has to come after it. For student
        // 1 this is 55.5 + 56.5 = 112; the other mark columns are not added in.
        book.cell(row, 88).setValue(book.value(row, 4).number() + book.value(row, 5).number());
        book.cell(row, 89).setValue(87.25);
        book.cell(row, 90).setValue("=SUM(A1:A2)");   // text, never a formula
    }
    book.cell(9, 1).setValue("Note: rows beyond the list are left empty.");
    return book;
}

} // namespace samples
