#pragma once
// Small builders for the student screens' controls: each control gets its
// name, its text and its place in twips.
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

namespace ui {
class LockableCombo;
}

namespace students::parts {

QLabel* label(QWidget* parent, const QString& name, const QString& text, double l, double t, double w, double h);
// A panel heading or title band: bordered, centred, bold, on a coloured ground.
QLabel* heading(QWidget* parent, const QString& name, const QString& text, double l, double t, double w, double h,
                const QColor& ground, double points, const QColor& ink = Qt::black);
QLineEdit* box(QWidget* parent, const QString& name, double l, double t, double w, double h,
               const QString& tip = {});
QPushButton* button(QWidget* parent, const QString& name, const QString& text, double l, double t, double w,
                    double h, const QString& tip = {});
ui::LockableCombo* classCombo(QWidget* parent, const QString& name, double l, double t, double w, double h,
                              const QString& tip = {});
// A drawn frame around a group of controls.
QFrame* shape(QWidget* parent, const QString& name, double l, double t, double w, double h, const QColor& border);

void setPoints(QWidget* w, double points, bool bold = false);
void setGround(QWidget* w, const QColor& ground);
// A colour number as the screens state it (&H00BBGGRR&).
QColor bgr(unsigned long colour);
// Shows a message typed in the convention's line breaks (character 13).
QString lines(std::initializer_list<QString> parts);

} // namespace students::parts
