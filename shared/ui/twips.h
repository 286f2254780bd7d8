#pragma once
#include <QWidget>
#include <QtMath>

namespace ui {

// Screen layouts are given in twips: 15 twips are one pixel at 96 dpi.
constexpr int tw(double twips) { return int(twips / 15.0 + (twips >= 0 ? 0.5 : -0.5)); }

inline void placeTw(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
}

// A screen's fixed client size in twips.
inline void sizeTw(QWidget* w, double width, double height) { w->setFixedSize(tw(width), tw(height)); }

} // namespace ui
