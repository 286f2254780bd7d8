#pragma once
#include "db/data_control.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <functional>

// Building blocks of the record-by-record marks screens (miscellaneous
// subjects, speaking and listening): their controls placed in twips, the
// selection of a box's text on focus, and the storing of a row's edits.
namespace marks::parts {

// The title bands and frames of these screens: light blue (BGR FF8080).
QColor bandColour();

QLabel* label(QWidget* parent, const QString& name, const QString& text, double l, double t, double w, double h,
              bool bold = false, double points = 0);
// The title band: white bold 13.5-point text centred on the band colour.
QLabel* titleBand(QWidget* parent, const QString& name, const QString& text, double l, double t, double w,
                  double h);
QLineEdit* lineEdit(QWidget* parent, const QString& name, double l, double t, double w, double h);
// A box that shows a bound field and is never typed in: bold and read-only.
QLineEdit* lockedBox(QWidget* parent, const QString& name, double l, double t, double w, double h,
                     bool centred = true);
QPushButton* button(QWidget* parent, const QString& name, const QString& text, double l, double t, double w,
                    double h);
QFrame* shape(QWidget* parent, const QString& name, double l, double t, double w, double h);

// Text of a control array member's object name: "Text1(74)".
inline QString member(const char* array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

// Makes `box` select its whole text whenever it takes the focus, so that
// typing replaces it.
void selectAllOnFocus(QLineEdit* box);

// Runs `write` (which sets fields of the current row) and stores the row in
// one transaction. A failure rolls back, shows the error box headed `heading`
// and returns false; the edits stay pending on the row.
bool storeRow(db::DataControl& control, const QString& heading, const std::function<void()>& write);

} // namespace marks::parts
