#pragma once
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

namespace ui {

// The text a box keeps of what is typed, pasted or shown in it: control
// characters (the character 0, tabs, bells, ...) are left out, and so are line
// breaks unless the box takes several lines.
QString printableText(const QString& text, bool severalLines);

// Keeps every text box of the program free of control characters: each
// one-line box (a list's typed text and a grid's cell editor included) and
// each box of several lines, from the moment it is first shown. A one-line box
// that checks its text already (a number box) keeps its own check. Call once,
// after the application object exists.
void keepTextBoxesPrintable();

// The same for one box, for boxes made before the call above.
void keepPrintable(QLineEdit* box);
void keepPrintable(QPlainTextEdit* box);
void keepPrintable(QTextEdit* box);

} // namespace ui
