#pragma once
#include "ui/controls.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

// Building blocks of the record-by-record marks screens (miscellaneous
// subjects, speaking and listening): their controls placed in twips. What
// every record screen shares is in ui/record_screen.h.
namespace marks::parts {

// The title bands and frames of these screens: light blue (BGR FF8080).
QColor bandColour();

QLabel* label(QWidget* parent, const QString& name, const QString& text, double l, double t, double w, double h,
              bool bold = false, double points = 0);
// The title band: white bold 13.5-point text centred on the band colour.
QLabel* titleBand(QWidget* parent, const QString& name, const QString& text, double l, double t, double w,
                  double h);
QLineEdit* lineEdit(QWidget* parent, const QString& name, double l, double t, double w, double h);
using ui::lockedBox;
QPushButton* button(QWidget* parent, const QString& name, const QString& text, double l, double t, double w,
                    double h);
QFrame* shape(QWidget* parent, const QString& name, double l, double t, double w, double h);

// Text of a control array member's object name: "Text1(74)".
inline QString member(const char* array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

} // namespace marks::parts
