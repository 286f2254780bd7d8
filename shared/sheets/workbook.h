#pragma once
#include "docs/handover.h"

#include <QString>
#include <QVariant>
#include <concepts>
#include <memory>

namespace sheets {

// A register: a workbook with one worksheet, written as .xlsx. Cells are
// addressed by row and column counted from 1 or by A1 names ("A1", "AX100",
// "CL3"); whole columns by "D:AX". Values are numbers or texts, never
// formulas. Formats set on a range apply to its cells at once, also to cells
// that get their values later; a format set through columns() also applies to
// every cell written into those columns afterwards, as a column format does.
//
//   sheets::Workbook book;
//   book.range("A1:AX1").merge().setHorizontalAlignment(sheets::HAlign::Center)
//       .setValue("Class: 9-A").setBold(true).setFontSize(14);
//   book.range("D2:AX2").setRotation(90);
//   book.columns("D:AX").setColumnWidth(4);
//   book.range("A2:AX2").setRowHeight(100);
//   book.range("D2:O2").merge().setFillColor(65535);   // BGR colour number: yellow
//   book.cell(3, 10).setValue(55);                      // a number
//   book.cell(4, 1).setValue(query.value("Roll"));      // a stored value, as stored
//   double back = book.value(3, 10).number();           // read what was written
//   book.handOver("Subject Register 9-A");
enum class HAlign { General, Left, Center };   // General: as the sheet aligns by value
enum class VAlign { Bottom, Center };

class Value {
public:
    enum class Type { Empty, Number, Text };
    Value() = default;
    explicit Value(double number) : type_(Type::Number), number_(number) {}
    explicit Value(const QString& text) : type_(Type::Text), text_(text) {}

    Type type() const { return type_; }
    bool isEmpty() const { return type_ == Type::Empty; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isText() const { return type_ == Type::Text; }
    // The number; for a text the number it reads as in full (else 0); 0 when empty.
    double number() const;
    // The text; a number in its shortest decimal form; "" when empty.
    QString text() const;

private:
    Type type_ = Type::Empty;
    double number_ = 0;
    QString text_;
};

namespace detail { struct Book; }

// A block of cells (or whole columns) of the worksheet; each setting returns
// the range so settings can be chained. An invalid address gives an invalid
// range on which every setting does nothing.
class Range {
public:
    bool isValid() const { return d_ != nullptr; }

    Range& merge();
    // The value of every cell of the range (of a merged block: of its first cell).
    Range& setValue(const QString& text);   // always a text, "=..." included
    Range& setValue(double number);
    // A value as it is stored (a field of a query): a number when the value
    // is one (int, double, ...), nothing when it is null, else its text; never
    // a formula. Takes a QVariant only, so literals and numbers keep choosing
    // the overloads above.
    template <class V>
        requires std::same_as<V, QVariant>
    Range& setValue(const V& value) { return setStoredValue(value); }
    Range& setBold(bool bold);
    Range& setFontSize(double points);
    Range& setHorizontalAlignment(HAlign align);
    Range& setVerticalAlignment(VAlign align);
    Range& setFillColor(long bgrColour);     // BGR colour number: red + 256 green + 65536 blue
    Range& setRotation(int degrees);         // 90: reads upward
    Range& setColumnWidth(double characters);   // of the columns the range covers
    Range& setRowHeight(double points);         // of the rows the range covers

private:
    friend class Workbook;
    Range(detail::Book* d, int r1, int c1, int r2, int c2, bool columns)
        : d_(d), r1_(r1), c1_(c1), r2_(r2), c2_(c2), columns_(columns) {}
    Range() = default;
    template <class F> Range& format(F change);
    Range& setStoredValue(const QVariant& value);
    detail::Book* d_ = nullptr;
    int r1_ = 0, c1_ = 0, r2_ = 0, c2_ = 0;
    bool columns_ = false;
};

class Workbook {
public:
    Workbook();
    ~Workbook();
    Workbook(Workbook&&) noexcept;
    Workbook& operator=(Workbook&&) noexcept;
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    Range range(const QString& address);                 // "A1", "A1:N1", "D:AX"
    Range range(int row1, int column1, int row2, int column2);
    Range cell(int row, int column);
    Range columns(const QString& address);               // "A:N" or "A1:N1": columns A to N
    Range columns(int first, int last);

    Value value(int row, int column) const;
    Value value(const QString& cell) const;

    // Print set-up of the sheet: landscape pages, the sheet shrunk to
    // `pagesWide` pages across (0: as wide as it is; as many pages down as it
    // needs), and rows `first` to `last` printed at the top of every page.
    Workbook& setLandscape(bool landscape = true);
    Workbook& fitToPagesWide(int pagesWide);
    Workbook& repeatRowsOnEveryPage(int first, int last);

    bool save(const QString& path, QString* error = nullptr) const;
    docs::HandOverResult handOver(const QString& description) const;

private:
    std::unique_ptr<detail::Book> d_;
};

QString columnName(int column);              // 1 -> "A", 90 -> "CL"
int columnNumber(const QString& letters);    // "CL" -> 90; 0 when not a column name

} // namespace sheets
