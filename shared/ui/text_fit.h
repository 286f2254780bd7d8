#pragma once
class QWidget;
class QString;

namespace ui {

// The screens' font: the layouts were drawn for a small sans font at 8.25
// points, so a sans font of close widths keeps their captions inside their
// controls: Liberation Sans where it is installed, else the platform's
// default sans. Call once before the first window is made.
void useScreenFont();
// The family useScreenFont() chose.
QString screenFontFamily();

// Lets the texts of `screen` be read in full where its controls are too
// narrow for them: each drop-down list opens at least as wide as its longest
// entry, and a caption, box, list or button whose text does not fit shows the
// whole text as its tooltip (unless it has a tooltip of its own).
void fitTexts(QWidget* screen);

// Whether `w` (a label, text box, list or button) shows less than its whole text.
bool textIsCut(const QWidget* w);

} // namespace ui
