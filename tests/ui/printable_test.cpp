// Text boxes of every kind keep no control characters, whether the text is
// typed, pasted or set by the program; boxes of several lines keep their line
// breaks. The test program, like the three programs, calls
// ui::keepTextBoxesPrintable() at start.
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/printable.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

// Stays outside the unnamed namespace because QString is a global type: GoogleTest finds PrintTo
// by the namespace of its argument.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QChar kNul(0);

// "before<NUL>after", a tab, a bell, a DEL, a C1 control, and both line breaks.
QString pasted()
{
    return QStringLiteral("before") + kNul + QStringLiteral("after\tx") + QChar(7) + QStringLiteral("y") + QChar(0x7F) +
           QChar(0x85) + QStringLiteral("\r\nnext line\nlast");
}

// Goes through the clipboard and Ctrl+V so that the box's own paste handling runs, which setText()
// would bypass. The text goes in at the cursor, and whatever the clipboard held before is
// replaced.
void paste(QWidget* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

TEST(PrintableText, ControlCharactersAreLeftOutAndLineBreaksKeptWhereAsked)
{
    // Nothing is put in place of what is left out, so "after", tab, "x" becomes "afterx" and the
    // lines run together as "ynext linelast".
    EXPECT_EQ(ui::printableText(pasted(), false), "beforeafterxynext linelast");
    // The function keeps "\r\n" as it stands; the boxes of several lines further down give it back
    // as a single "\n".
    EXPECT_EQ(ui::printableText(pasted(), true), "beforeafterxy\r\nnext line\nlast");
    // Letters beyond ASCII, the euro sign and an emoji, which takes two QChars, must come through
    // whole.
    EXPECT_EQ(ui::printableText(QStringLiteral("Vidy\u0101laya \u20ac \U0001F600"), false),
              QStringLiteral("Vidy\u0101laya \u20ac \U0001F600"));
}

class TextBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        line = ui::lineEdit(&form, "Text1", 0, 0, 3000, 315);
        plain = new QLineEdit(&form);   // made without the control builder
        lines = new QPlainTextEdit(&form);
        rich = new QTextEdit(&form);
        combo = ui::comboBox(&form, "Combo1", {"A", "B"}, 0, 400, 1500, 315);
        grid = new QTableView(&form);
        // The grid needs one real cell, or there would be nothing to open an editor on.
        model.setItem(0, 0, new QStandardItem);
        grid->setModel(&model);
        form.show();
    }
    QWidget form;
    QStandardItemModel model;
    QLineEdit *line, *plain;
    QPlainTextEdit* lines;
    QTextEdit* rich;
    QComboBox* combo;
    QTableView* grid;
    ui::MessageRecorder messages;
};

TEST_F(TextBoxes, PastedTextKeepsNoControlCharacters)
{
    const QString oneLine = "beforeafterxynext linelast", severalLines = "beforeafterxy\nnext line\nlast";
    // The box is fetched by a function because the grid's editor does not exist until edit() has
    // been called, so its pointer cannot be listed beforehand.
    struct Case {
        const char* box;
        std::function<QWidget*()> target;
        std::function<QString()> text;
        QString expected;
    } cases[] = {
        {"one-line box", [&] { return line; }, [&] { return line->text(); }, oneLine},
        {"one-line box made elsewhere", [&] { return plain; }, [&] { return plain->text(); }, oneLine},
        {"list with typed text", [&] { return combo->lineEdit(); }, [&] { return combo->currentText(); }, oneLine},
        {"grid cell editor",
         [&]() -> QWidget* {
             grid->setCurrentIndex(model.index(0, 0));
             grid->edit(model.index(0, 0));
             return grid->viewport()->findChild<QLineEdit*>();
         },
         [&] {
             // Reads the editor while it is still open; the model has not been given the text yet.
             auto* editor = grid->viewport()->findChild<QLineEdit*>();
             return editor ? editor->text() : QString("(no editor)");
         },
         oneLine},
        {"box of several lines", [&] { return lines; }, [&] { return lines->toPlainText(); }, severalLines},
        {"rich box of several lines", [&] { return rich; }, [&] { return rich->toPlainText(); }, severalLines},
    };
    for (const Case& c : cases) {
        QWidget* box = c.target();
        ASSERT_NE(box, nullptr) << c.box;
        paste(box, pasted());
        EXPECT_EQ(c.text(), c.expected) << c.box;
    }
}

TEST_F(TextBoxes, TypingGoesOnWhereThePasteEnded)
{
    paste(line, QStringLiteral("ab") + kNul + QStringLiteral("cd"));
    QTest::keyClicks(line, "e");
    EXPECT_EQ(line->text(), "abcde");
    // Pastes into the middle: "abcde" becomes "abXYcde" with the cursor after Y, so Z gives
    // "abXYZcde". A cursor thrown to the end by the cleaning would give "abXYcdeZ".
    line->setCursorPosition(2);
    paste(line, QStringLiteral("X") + kNul + QChar(9) + QStringLiteral("Y"));
    QTest::keyClicks(line, "Z");
    EXPECT_EQ(line->text(), "abXYZcde");

    paste(lines, QStringLiteral("one") + kNul + QStringLiteral("\ntwo"));
    QTest::keyClicks(lines, "!");
    EXPECT_EQ(lines->toPlainText(), "one\ntwo!");
}

TEST_F(TextBoxes, TextSetByTheProgramIsShownWithoutControlCharacters)
{
    line->setText(QStringLiteral("stored") + kNul + QStringLiteral("value"));
    EXPECT_EQ(line->text(), "storedvalue");
    lines->setPlainText(QStringLiteral("1 Lane") + QChar(7) + QStringLiteral("\nTown"));
    EXPECT_EQ(lines->toPlainText(), "1 Lane\nTown");
}

TEST_F(TextBoxes, ANumberBoxKeepsItsOwnCheck)
{
    QLineEdit* number = ui::lineEdit(&form, "Text2", 0, 800, 1500, 315);
    ui::acceptNumbersOnly(number);
    // The form is already on screen, and a child added to a visible parent stays hidden, unable to
    // take the focus for the paste, until it is shown itself.
    number->show();
    // Without the NUL this would read 123 and pass. The refusal shows that the number check judges
    // the text as it was pasted, before any cleaning.
    paste(number, QStringLiteral("12") + kNul + QStringLiteral("3"));
    EXPECT_EQ(number->text(), "");   // not a number: refused whole, as before
    EXPECT_EQ(messages.texts(), QStringList{"Only numeric entry is accepted."});
    paste(number, "12.5");
    EXPECT_EQ(number->text(), "12.5");
}

} // namespace
