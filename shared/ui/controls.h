#pragma once
// Builders for the screens' controls: each control gets its object name, its
// text and its place in twips (see twips.h), and nothing the screen did not
// ask for. Fonts are left as the control inherits them unless a Font is given.
#include <QColor>
#include <QFrame>
#include <QIcon>
#include <QString>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {

class LockableCombo;

// A colour number in blue-green-red order (red + 256 green + 65536 blue), the
// form in which the screens' and printouts' colours are stated.
QColor bgr(unsigned long colour);

// The type of a control's text: a point size (0 keeps the inherited size) and
// the weight. A builder given the default Font leaves the inherited font alone.
struct Font {
    double points = 0;
    bool bold = false;
    bool underline = false;   // headings of a screen's groups
};

// Sets the point size (0 keeps it) and the weight of `w`'s font.
void setPoints(QWidget* w, double points, bool bold = false);
void setBold(QWidget* w, bool bold = true);
// Sets the point size of a screen's own font, which every control on it
// without a stated size takes; the rest of the font is left as inherited.
void setScreenPoints(QWidget* screen, double points);
// Applies `font` as the builders do (nothing for the default Font).
void applyFont(QWidget* w, Font font);
// The control's background (window and text-field ground), filled.
void setGround(QWidget* w, const QColor& ground);
// The colour of the control's text.
void setInk(QWidget* w, const QColor& ink);

// A caption, shown as written (plain text).
QLabel* label(QWidget* parent, const QString& name, const QString& text, double l, double t, double w, double h,
              Font font = {});
// A title band or panel heading: bold text centred on a coloured ground.
QLabel* titleBand(QWidget* parent, const QString& name, const QString& text, double l, double t, double w, double h,
                  const QColor& ground, double points = 0, const QColor& ink = Qt::white,
                  QFrame::Shape frame = QFrame::NoFrame);
// Sets `label`'s text a half point smaller at a time, down to `minPoints`,
// until it fits the label's width: the platform's sans font runs wider than
// the one the screens were drawn for.
void shrinkToFit(QLabel* label, double minPoints = 9);

QLineEdit* lineEdit(QWidget* parent, const QString& name, double l, double t, double w, double h, Font font = {},
                    const QString& tip = {});
// A box that shows a bound field and is never typed in: bold, read-only and
// out of the focus chain; its text centred unless `centred` is false.
QLineEdit* lockedBox(QWidget* parent, const QString& name, double l, double t, double w, double h,
                     bool centred = true);
// A box whose characters show as the platform's password mask.
QLineEdit* passwordBox(QWidget* parent, const QString& name, double l, double t, double w, double h, Font font = {});
// A button; its caption is shown as written (no character becomes a
// shortcut). Enter reaches it only through ui::setDefaultButton.
QPushButton* button(QWidget* parent, const QString& name, const QString& text, double l, double t, double w, double h,
                    const QString& tip = {});
// A list that also takes typed text (nothing typed is added to the list),
// holding `items` with none chosen and an empty text.
QComboBox* comboBox(QWidget* parent, const QString& name, const QStringList& items, double l, double t, double w,
                    double h, Font font = {}, const QString& tip = {});
// Shows `text` in a list box as the value of the row shown: the list position
// moves to the entry that reads `text` (none when no entry does, as for an
// empty text), so that Down and Up choose from what the user sees; an
// editable box shows `text` even when no entry reads it.
void showInList(QComboBox* box, const QString& text);
// A class-section list that can be locked (see LockableCombo).
LockableCombo* classCombo(QWidget* parent, const QString& name, double l, double t, double w, double h, Font font = {},
                          const QString& tip = {});
QGroupBox* groupBox(QWidget* parent, const QString& name, const QString& title, double l, double t, double w,
                    double h);
// A one-pixel frame drawn in `border` around a group of controls, placed
// behind its sibling controls.
QFrame* shape(QWidget* parent, const QString& name, double l, double t, double w, double h, const QColor& border);

// A program's icon: its initial in white on a rounded square of `ground`.
// The main window carries it, and so every child window and message box.
QIcon programIcon(const QString& initial, const QColor& ground);

} // namespace ui
