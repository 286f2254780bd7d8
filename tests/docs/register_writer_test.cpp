// The register writer, read back from the .xlsx files it writes.
#include "office_reader/office_reader.h"
#include "sheets/workbook.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using sheets::HAlign;
using sheets::VAlign;
using sheets::Workbook;

namespace {

// Fills a workbook through cells, ranges and columns, saves it, and checks what the office reader
// finds in the .xlsx. Most tests go through roundTrip, which saves under a new name and returns
// the sheet read back; some also ask the workbook itself before or after saving. In the reader's
// sheet a null cell means that nothing was stored there, while a cell without a value is one that
// carries only formatting. The column name test needs neither a file nor the fixture.
class RegisterWriter : public ::testing::Test {
protected:
    QTemporaryDir dir;
    office::Sheet roundTrip(const Workbook& book) {
        const QString path = dir.filePath(QStringLiteral("book%1.xlsx").arg(++count_));
        QString error;
        EXPECT_TRUE(book.save(path, &error)) << error.toStdString();
        return office::Sheet::read(path);
    }

private:
    // Numbers the files, so a second round trip in one test does not write over the first.
    int count_ = 0;
};

} // namespace

TEST(ColumnNames, LettersAndNumbers) {
    // The pairs sit where the length of a name changes and at the last column. Letters count in
    // base 26 without a zero: CL is 3 * 26 + 12 = 90, and XFD is 24 * 676 + 6 * 26 + 4 = 16384.
    const std::pair<int, const char*> cases[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {50, "AX"},
                                                 {88, "CJ"}, {90, "CL"}, {703, "AAA"}, {16384, "XFD"}};
    for (const auto& [n, name] : cases) {
        EXPECT_EQ(sheets::columnName(n), name);
        EXPECT_EQ(sheets::columnNumber(name), n);
    }
    // Small letters are accepted. 0 is not a column, so it stands for a name that cannot be used:
    // XFE would be 16385, one too many, and "A1" has a digit in it.
    EXPECT_EQ(sheets::columnNumber("cl"), 90);
    EXPECT_EQ(sheets::columnNumber("XFE"), 0);
    EXPECT_EQ(sheets::columnNumber("A1"), 0);
    EXPECT_EQ(sheets::columnNumber(""), 0);
}

TEST_F(RegisterWriter, CellsByRowAndColumnAndByName) {
    Workbook book;
    book.cell(1, 1).setValue("A1 by number");
    book.range("CL3").setValue("by name");
    // The dollar signs of an absolute reference are accepted and change nothing, so this is B2.
    book.range("$B$2").setValue(2);
    book.range("XFD1048576").setValue("last cell");
    // Row 0, digits before letters, a column past the last, no name at all, half a range, three
    // corners, and a row past 1048576.
    for (const char* bad : {"A0", "1A", "XFE1", "", "A1:B", "A1:B2:C3", "A1048577"}) {
        // Keeps whatever is written to the error stream for a bad name out of the test's output.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(book.range(bad).isValid()) << bad;
        // Writing through an invalid range must do nothing; the count of four cells at the end
        // shows that none of these values landed anywhere.
        book.range(bad).setValue("never");
        testing::internal::GetCapturedStderr();
    }
    EXPECT_FALSE(book.cell(0, 1).isValid());
    const auto sheet = roundTrip(book);
    EXPECT_EQ(sheet.sheetCount, 1);
    EXPECT_EQ(sheet.cell("A1")->text, "A1 by number");
    EXPECT_EQ(sheet.cell(3, 90)->text, "by name");
    EXPECT_EQ(sheet.cell("B2")->number, 2);
    EXPECT_EQ(sheet.cell(1048576, 16384)->text, "last cell");
    EXPECT_EQ(sheet.cells.size(), 4u);
}

TEST_F(RegisterWriter, NumbersAndTextsAreWrittenAsGivenNeverAsFormulas) {
    Workbook book;
    book.cell(1, 1).setValue(55);
    book.cell(1, 2).setValue(87.25);
    book.cell(1, 3).setValue("=SUM(A1:B1)");
    // Turning this text into a number would lose its leading zeros.
    book.cell(1, 4).setValue("007");
    book.cell(1, 5).setValue("Vidyālaya <&> \u0935\u093f");
    // A cell cannot hold NaN as a number, so no cell is expected, the same as for the empty text
    // in H1.
    book.cell(1, 6).setValue(std::numeric_limits<double>::quiet_NaN());
    // Longer than a cell may be, so the text is expected cut to 32767 characters rather than
    // refused.
    book.cell(1, 7).setValue(QString(40000, u'x'));
    book.cell(1, 8).setValue("");
    const auto sheet = roundTrip(book);
    EXPECT_FALSE(sheet.hasFormula);
    EXPECT_TRUE(sheet.cell("A1")->isNumber);
    EXPECT_EQ(sheet.cell("A1")->number, 55);
    EXPECT_EQ(sheet.cell("B1")->number, 87.25);
    EXPECT_FALSE(sheet.cell("C1")->isNumber);
    EXPECT_EQ(sheet.cell("C1")->text, "=SUM(A1:B1)");
    EXPECT_FALSE(sheet.cell("D1")->isNumber);
    EXPECT_EQ(sheet.cell("D1")->text, "007");
    EXPECT_EQ(sheet.cell("E1")->text, "Vidyālaya <&> \u0935\u093f");
    EXPECT_EQ(sheet.cell("F1"), nullptr);
    EXPECT_EQ(sheet.cell("G1")->text.size(), 32767);   // the most a cell holds
    EXPECT_EQ(sheet.cell("H1"), nullptr);
}

TEST_F(RegisterWriter, ValuesWrittenCanBeReadBack) {
    Workbook book;
    book.cell(3, 10).setValue(55);
    book.range("R3").setValue("12.5");
    // The text looks like a cell name but is not followed as one: its number is 0, not the value
    // of cell C1.
    book.range("U3").setValue("C1");
    // These values come straight from the workbook in memory; nothing is saved in this test.
    EXPECT_TRUE(book.value(3, 10).isNumber());
    EXPECT_EQ(book.value("J3").number(), 55);
    EXPECT_EQ(book.value("J3").text(), "55");
    EXPECT_EQ(book.value(3, 18).number(), 12.5);   // text that reads as a number
    EXPECT_TRUE(book.value(3, 18).isText());
    EXPECT_EQ(book.value("U3").number(), 0);
    EXPECT_EQ(book.value("U3").text(), "C1");
    EXPECT_TRUE(book.value("Z9").isEmpty());
    EXPECT_EQ(book.value("Z9").number(), 0);       // an empty cell counts as 0
    // 0.1 * 55 + 0.1 * 12.5 is 5.5 + 1.25 = 6.75, rounded up to 7. The second mark was given as
    // text and still counts.
    const double term1 = std::ceil(0.1 * book.value("J3").number() + 0.1 * book.value("R3").number());
    book.cell(3, 23).setValue(term1);
    EXPECT_EQ(book.value("W3").number(), 7);
}

TEST_F(RegisterWriter, MergedRangesHoldOneValue) {
    Workbook book;
    // Written before B2:C3 is merged, and not its top left cell, so the merge drops it and C3 is
    // expected to be null.
    book.range("C3").setValue("lost in the merge");
    // The setters return the range, so calls can be chained. After the merge the value goes into
    // A1 only, while bold reaches A1 to N1.
    book.range("A1:N1").merge().setHorizontalAlignment(HAlign::Center).setValue("School Name: X").setBold(true)
        .setFontSize(14);
    book.range("A2:A3").merge().setValue("Roll").setVerticalAlignment(VAlign::Center);
    book.range("B2:C3").merge();
    book.range("D2").merge();   // one cell: nothing to merge
    book.range("H2:L2").merge().setFillColor(65535).setValue(7);
    const auto sheet = roundTrip(book);
    // D2 is missing here: a merge of a single cell must not be written.
    EXPECT_EQ(sheet.merges, QStringList({"A1:N1", "A2:A3", "B2:C3", "H2:L2"}));
    EXPECT_EQ(sheet.cell("A1")->text, "School Name: X");
    EXPECT_TRUE(sheet.cell("A1")->bold);
    EXPECT_EQ(sheet.cell("A1")->size, 14);
    EXPECT_EQ(sheet.cell("A1")->hAlign, "center");
    // B1 is there because the merged block's formatting covers it, but it holds no value. C3 is
    // null below, as its block has no formatting.
    EXPECT_FALSE(sheet.cell("B1")->hasValue);
    EXPECT_TRUE(sheet.cell("N1")->bold);   // the whole block is formatted
    EXPECT_EQ(sheet.cell("A2")->vAlign, "center");
    EXPECT_FALSE(sheet.cell("A3")->hasValue);
    EXPECT_EQ(sheet.cell("C3"), nullptr);
    EXPECT_EQ(sheet.cell("H2")->number, 7);
    EXPECT_EQ(sheet.cell("L2")->fill, "FFFF00");
}

// A frame formats a block before its values exist; values and per-cell
// formats written later keep the frame's settings.
TEST_F(RegisterWriter, FormatOverARangeCombinesWithLaterCellFormats) {
    Workbook book;
    book.range("A1:K1").merge().setHorizontalAlignment(HAlign::Left).setValue("Class: 9-A").setBold(true);
    // Covers part of the merged title as well: D1 to K1 become centred, but A1, which holds the
    // title, lies outside and stays left.
    book.range("D1:CL100").setHorizontalAlignment(HAlign::Center);
    // Adds a setting to cells the frame has already centred. D2 must end up with both, and with
    // the bold given after them.
    book.range("D2:AX2").setRotation(90);
    book.range("D2").setValue("FA1 Activity [10]").setBold(true);
    book.cell(2, 50).setValue("last head");
    // CL50, in the last column of the frame. The next line writes D101, one row below its end.
    book.cell(50, 90).setValue(3);
    book.cell(101, 4).setValue(4);
    book.range("A2:AX2").setRowHeight(100);
    const auto sheet = roundTrip(book);
    EXPECT_EQ(sheet.cell("A1")->hAlign, "left");   // the merged title keeps its own alignment
    EXPECT_EQ(sheet.cell("D1")->hAlign, "center");
    const auto* d2 = sheet.cell("D2");
    EXPECT_EQ(d2->hAlign, "center");
    EXPECT_EQ(d2->rotation, 90);
    EXPECT_TRUE(d2->bold);
    EXPECT_EQ(sheet.cell("AX2")->rotation, 90);
    EXPECT_EQ(sheet.cell("AX2")->text, "last head");
    // AY is column 51, one past the end of the turned range.
    EXPECT_EQ(sheet.cell("AY2")->rotation, 0);
    EXPECT_EQ(sheet.cell("CL50")->hAlign, "center");
    EXPECT_EQ(sheet.cell("D101")->hAlign, "");   // below the frame: not centred
    // Column C lies left of the frame, so no formatting and no value puts a cell there.
    EXPECT_EQ(sheet.cell("C50"), nullptr);
    EXPECT_EQ(sheet.rowHeights.at(2), 100);
}

TEST_F(RegisterWriter, ColumnFormatsReachExistingAndLaterCells) {
    Workbook book;
    book.range("A1:N1").merge().setHorizontalAlignment(HAlign::Center).setValue("title");
    // Columns can be named by cells or by letters alone: "A1:A1", "C:C" and "C1" are all used
    // here, and the row number plays no part.
    book.columns("A1:A1").setColumnWidth(8);
    book.columns("C:C").setColumnWidth(25);
    // H to AK are columns 8 to 37, checked at both ends below. AL:AM adds 38 and 39, so column 40
    // must have no width.
    book.columns("H1:AK1").setColumnWidth(10);
    book.range("AL:AM").setColumnWidth(4);   // a range of whole columns
    book.columns("A1:N1").setHorizontalAlignment(HAlign::Center);
    // Comes after A1:N1, which includes C, and must win for that column. The other order would
    // leave C centred.
    book.columns("C1").setHorizontalAlignment(HAlign::Left);
    // These cells are written after the columns were formatted and take the format from them. T4
    // is in column 20, past N, and gets none.
    book.cell(4, 3).setValue("Student Name");
    book.cell(4, 1).setValue(1);
    book.cell(4, 20).setValue("outside");
    const auto sheet = roundTrip(book);
    EXPECT_EQ(sheet.columnWidths.at(1), 8);
    EXPECT_EQ(sheet.columnWidths.at(3), 25);
    EXPECT_EQ(sheet.columnWidths.at(8), 10);
    EXPECT_EQ(sheet.columnWidths.at(37), 10);
    EXPECT_EQ(sheet.columnWidths.at(39), 4);
    EXPECT_EQ(sheet.columnWidths.count(40), 0u);
    EXPECT_EQ(sheet.cell("C4")->hAlign, "left");
    EXPECT_EQ(sheet.cell("A4")->hAlign, "center");
    EXPECT_EQ(sheet.cell("T4")->hAlign, "");
    EXPECT_EQ(sheet.cell("A1")->hAlign, "center");
    EXPECT_EQ(sheet.columnFormats.at(3).hAlign, "left");
    EXPECT_EQ(sheet.columnFormats.at(14).hAlign, "center");
}

TEST_F(RegisterWriter, FillColoursAreBlueGreenRedNumbers) {
    // The lowest byte is red and the highest blue: 255 is pure red, and 16763904 is hex FFCC00, so
    // blue FF, green CC and red 00, which the file stores as 00CCFF.
    const std::pair<long, const char*> cases[] = {{255, "FF0000"}, {65280, "00FF00"}, {16711935, "FF00FF"},
                                                  {65535, "FFFF00"}, {16776960, "00FFFF"}, {16711680, "0000FF"},
                                                  {16763904, "00CCFF"}};
    Workbook book;
    int row = 1;
    for (const auto& [bgr, rgb] : cases) book.cell(row++, 1).setFillColor(bgr).setValue(rgb);
    const auto sheet = roundTrip(book);
    row = 1;
    for (const auto& [bgr, rgb] : cases) EXPECT_EQ(sheet.cell(row++, 1)->fill, rgb) << bgr;
}

// A spreadsheet reads "_xHHHH_" in a text as the character with that code.
// Texts are written so that the sheet shows them as they were given, such
// sequences and control characters included.
TEST_F(RegisterWriter, TextsShowAsWrittenEvenWhenTheyLookLikeCharacterCodes) {
    // Written plainly, "_x0041_" would show as A, so its first underscore has to be escaped.
    // "_x005F_" is the code of the underscore itself. "_x004G_", "_x0041 " and "_x00410_" are no
    // codes, for a wrong digit, a missing underscore and a fifth digit, and have to survive as
    // well.
    const QString cases[] = {
        "_x0041_",
        "Roll_x0031_2 and _x0042_",
        "_x005F_",
        "__x0041__",
        "_X0041_ _x004a_ _x004G_ _x0041 _x00410_",
        "_x_x0041_",
        QStringLiteral("tab\tline\nreturn\rbell") + QChar(7) + QStringLiteral("_x0007_"),
        "ends with _",
    };
    Workbook book;
    int row = 0;
    for (const QString& text : cases) book.cell(++row, 1).setValue(text);
    const auto sheet = roundTrip(book);
    row = 0;
    for (const QString& text : cases) {
        ++row;
        // Asserted because the next line reads through the pointer.
        ASSERT_NE(sheet.cell(row, 1), nullptr) << row;
        EXPECT_EQ(sheet.cell(row, 1)->text, text) << row;
        EXPECT_EQ(book.value(row, 1).text(), text) << row;   // the book keeps the text as given
    }
}

// Characters XML cannot hold at all would make the workbook unreadable;
// they are left out of the text.
TEST_F(RegisterWriter, CharactersXmlCannotHoldAreLeftOut) {
    Workbook book;
    book.cell(1, 1).setValue(QStringLiteral("a") + QChar(0xFFFE) + QStringLiteral("b") + QChar(0xFFFF));
    // D800 is the first half of a pair and is followed by a letter, so it goes. The two halves of
    // U+1F600 belong together and must stay, so dropping halves one by one would be wrong.
    book.cell(2, 1).setValue(QStringLiteral("lone ") + QChar(0xD800) + QStringLiteral("half, pair \U0001F600"));
    const auto sheet = roundTrip(book);
    EXPECT_EQ(sheet.cell("A1")->text, "ab");
    EXPECT_EQ(sheet.cell("A2")->text, "lone half, pair \U0001F600");
}

// The character 0 would end the text where it stands; it is left out and
// the rest of the text kept, however the text reaches the cell (documents do
// the same).
TEST_F(RegisterWriter, TheCharacterZeroIsLeftOutAndTheTextKeptWhole) {
    const QChar nul(0);
    // The text given and the text expected. In the fourth row the zeros go and "_x0041_" must
    // still show as written, so both treatments have to work on one text.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("before") + nul + QStringLiteral("after"), "beforeafter"},
        {nul + QStringLiteral("leading"), "leading"},
        {QStringLiteral("trailing") + nul, "trailing"},
        {QStringLiteral("a") + nul + nul + QStringLiteral("b") + nul + QStringLiteral("c_x0041_"), "abc_x0041_"},
        {QString(nul), ""},
    };
    Workbook book;
    int row = 0;
    for (const auto& [given, kept] : cases) {
        ++row;
        book.cell(row, 1).setValue(given);
        book.cell(row, 2).setValue(QVariant(given));   // a stored value
        // The third way in: C and D become one block whose text is in C, so the check below reads
        // columns 1 to 3.
        book.range(row, 3, row, 4).merge().setValue(given);
    }
    const auto sheet = roundTrip(book);
    row = 0;
    for (const auto& [given, kept] : cases) {
        ++row;
        for (int column : {1, 2, 3}) {
            const auto* cell = sheet.cell(row, column);
            // A text made up of the zero character alone leaves nothing, so a null cell counts as
            // an empty text here.
            EXPECT_EQ(cell ? cell->text : QString(), kept) << row << "/" << column;
        }
    }
}

// Stored values go into a register as the database holds them: numbers from
// numeric columns, texts otherwise (even when they read as numbers or
// formulas), and nothing for a value that holds nothing.
TEST_F(RegisterWriter, StoredValuesAreNumbersOnlyWhenTheyAreNumbers) {
    Workbook book;
    {
        // The connection has a name of its own and is removed by it. The query and the handle live
        // in this block because both must be gone before removeDatabase, or Qt warns that the
        // connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("stored-values"));
        db.setDatabaseName(dir.filePath("values.db"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // SQLite goes by the declared column type: '007' and '=1+1' remain texts in TEXT columns,
        // while 12 and 87.5 come back as numbers.
        ASSERT_TRUE(q.exec("CREATE TABLE Marks (Roll NUMERIC, AdmNo TEXT COLLATE NOCASE, Name TEXT COLLATE NOCASE,"
                           " Mark REAL, Grade TEXT COLLATE NOCASE, Remark TEXT COLLATE NOCASE, Total INTEGER)"));
        ASSERT_TRUE(q.exec("INSERT INTO Marks VALUES (12, '007', 'Asha', 87.5, '=1+1', NULL, NULL)"));
        ASSERT_TRUE(q.exec("SELECT Roll, AdmNo, Name, Mark, Grade, Remark, Total FROM Marks"));
        ASSERT_TRUE(q.next());
        // Query fields count from 0 and sheet columns from 1.
        for (int i = 0; i < 7; ++i) book.cell(1, i + 1).setValue(q.value(i));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("stored-values"));
    book.cell(2, 1).setValue(QVariant(5));
    // 2.25 is exact in a float, so the comparison below sees no rounding from the wider type.
    book.cell(2, 2).setValue(QVariant(2.25f));
    book.cell(2, 3).setValue(QVariant(qulonglong(40000)));
    book.cell(2, 4).setValue(QVariant::fromValue(short(-3)));
    book.cell(2, 5).setValue(QVariant(QStringLiteral("12")));
    book.cell(2, 6).setValue(QVariant());
    book.cell(2, 7).setValue(QVariant(QString()));
    // Infinity cannot be written as a number, so H2 is expected to be empty.
    book.cell(2, 8).setValue(QVariant(std::numeric_limits<double>::infinity()));
    book.cell(3, 1).setValue("kept");
    // Writing an invalid value is not the same as leaving the cell alone: "kept" must be gone from
    // A3 afterwards.
    book.cell(3, 1).setValue(QVariant());   // a value that holds nothing empties the cell

    EXPECT_TRUE(book.value("A1").isNumber());
    EXPECT_TRUE(book.value("F1").isEmpty());
    const auto sheet = roundTrip(book);
    EXPECT_FALSE(sheet.hasFormula);
    // The value is held as text for both kinds; the flag tells which of the cell's two fields to
    // compare it with.
    struct Expect {
        const char* cell;
        bool number;
        QString text;
    };
    const Expect expected[] = {
        {"A1", true, "12"}, {"B1", false, "007"}, {"C1", false, "Asha"}, {"D1", true, "87.5"},
        {"E1", false, "=1+1"}, {"A2", true, "5"}, {"B2", true, "2.25"}, {"C2", true, "40000"},
        {"D2", true, "-3"}, {"E2", false, "12"},
    };
    for (const Expect& e : expected) {
        const auto* cell = sheet.cell(e.cell);
        ASSERT_NE(cell, nullptr) << e.cell;
        EXPECT_EQ(cell->isNumber, e.number) << e.cell;
        EXPECT_EQ(cell->isNumber ? QString::number(cell->number) : cell->text, e.text) << e.cell;
    }
    for (const char* empty : {"F1", "G1", "F2", "G2", "H2", "A3"}) EXPECT_EQ(sheet.cell(empty), nullptr) << empty;
}

// A row of no set height gets one line's height from the spreadsheet, and text
// turned upward then runs into the rows above: such a row is made tall enough
// for its longest turned text at its size; a height that is set stays.
TEST_F(RegisterWriter, RowsOfTurnedTextAreTallEnoughForTheirLongestText) {
    Workbook book;
    book.range("A1:F1").merge().setValue("Class: 9-A").setFontSize(14);
    book.range("A2:A3").merge().setValue("Roll");           // spans both heading rows, not turned
    // Turns E3 and F3 too, which stay empty; only cells with text should count towards the height.
    book.range("B3:F3").setRotation(90);
    book.cell(3, 2).setValue("FA-1");
    book.cell(3, 3).setValue("All FAs");
    book.cell(3, 4).setValue("Grade");
    book.range("B5:C5").setRotation(90).setFontSize(16).setBold(true);
    book.cell(5, 2).setValue("Term-1");
    book.range("B6").setRotation(90);
    // Row 6 is turned as well, but as it holds only a number it must get no height of its own.
    book.cell(6, 2).setValue(100);                          // a number is not a heading
    book.range("B7").setRotation(90).setValue("Overall Grade");
    book.range("A7").setRowHeight(30);                      // set: kept as it is
    book.range("B8").setRotation(90);                       // turned but empty
    const auto sheet = roundTrip(book);
    // The least width to allow for a character, as a share of the font size: 6.6 points at size 11
    // and 10.4 at size 16 in bold.
    const double perCharacter11 = 11 * 0.6, perCharacter16Bold = 16 * 0.65;
    ASSERT_TRUE(sheet.rowHeights.contains(3));
    // 7 * 6.6 is 46.2 points. Going by the first text, "FA-1", would give only 26.4.
    EXPECT_GE(sheet.rowHeights.at(3), 7 * perCharacter11);   // "All FAs"
    // The upper bound stops the row from being made far taller than its text needs; here the limit
    // is 56.2.
    EXPECT_LE(sheet.rowHeights.at(3), 7 * perCharacter11 + 10);
    ASSERT_TRUE(sheet.rowHeights.contains(5));
    EXPECT_GE(sheet.rowHeights.at(5), 6 * perCharacter16Bold);
    // "Overall Grade" would need 13 * 6.6 = 85.8 points, so 30 shows that the height set by hand
    // was not raised.
    EXPECT_EQ(sheet.rowHeights.at(7), 30);
    // No entry means that the row is left to the spreadsheet. Row 1 has larger text, but it is not
    // turned.
    EXPECT_FALSE(sheet.rowHeights.contains(1));
    EXPECT_FALSE(sheet.rowHeights.contains(2));
    EXPECT_FALSE(sheet.rowHeights.contains(6));
    EXPECT_FALSE(sheet.rowHeights.contains(8));
}
