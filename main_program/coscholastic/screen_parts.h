#pragma once
#include "db/data_control.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <functional>

// Building blocks shared by the co-scholastic screens: controls placed in
// twips, the screens' framed shapes and picture, the roll-number search and
// the storing of a row's pending edits in one transaction.
namespace coscholastic::parts {

// The frames and title bands of these screens are drawn in RGB(128, 128, 255).
inline const QColor kFrameColour(128, 128, 255);

QLabel* label(QWidget* parent, const QString& name, const QString& text, double l, double t, double w, double h,
              bool bold = false, double points = 0);
// The title band: white bold 13.5-point text, centred on the frame colour.
QLabel* titleBand(QWidget* parent, const QString& name, const QString& text, double l, double t, double w,
                  double h);
QLineEdit* lineEdit(QWidget* parent, const QString& name, double l, double t, double w, double h);
// A box that shows a bound field and is never typed in.
QLineEdit* lockedBox(QWidget* parent, const QString& name, double l, double t, double w, double h,
                     bool centred = true);
QPushButton* button(QWidget* parent, const QString& name, const QString& text, double l, double t, double w,
                    double h);
QComboBox* comboBox(QWidget* parent, const QString& name, const QStringList& items, double l, double t, double w,
                    double h);
// A frame drawn around a group of controls, placed behind them.
QFrame* shape(QWidget* parent, const QString& name, double l, double t, double w, double h);
// The screens' decorative picture.
QPixmap decorativePicture(int width, int height);

// Text of a control array member's object name: "Text4(1)".
inline QString member(const char* array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

// Moves `control` to the first row whose roll number, read as a number,
// equals the number `typed` begins with (an empty text reads 0). Without a
// match shows "Record not found." (title "Information") and moves to the first
// row. Returns whether a row matched.
bool findByRoll(db::DataControl& control, const QString& typed);

// Replaces the entries of an editable list without touching the text it
// shows (or the row the text is bound to).
void replaceEntries(QComboBox* box, const QStringList& entries);

// Runs `write` (which sets fields of the current row) and stores the row in
// one transaction. A failure rolls back, shows the error box headed `heading`
// and returns false; the edits stay pending on the row.
bool storeRow(db::DataControl& control, const QString& heading, const std::function<void()>& write);

} // namespace coscholastic::parts
