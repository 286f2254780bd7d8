/*
 * Passes each call on to the ui helper of the same name and adds the look these screens share: the
 * band colour, the font and the border.
 */
#include "marks_entry/screen_parts.h"

#include "ui/controls.h"
#include "ui/twips.h"

namespace marks::parts {

// In BGR order blue is the high byte, so this is blue FF, green 80 and red 80; read as RGB it
// would be a light red.
QColor bandColour() { return ui::bgr(0xFF8080); }

QLabel* label(QWidget* parent, const QString& name, const QString& text, double l, double t, double w, double h,
              bool bold, double points)
{
    return ui::label(parent, name, text, l, t, w, h, ui::Font{points, bold});
}

QLabel* titleBand(QWidget* parent, const QString& name, const QString& text, double l, double t, double w,
                  double h)
{
    QLabel* x = ui::titleBand(parent, name, text, l, t, w, h, bandColour(), 13.5, Qt::white, QFrame::Box);
    // Comes last because the fit depends on the band's text and size.
    ui::shrinkToFit(x);
    return x;
}

QLineEdit* lineEdit(QWidget* parent, const QString& name, double l, double t, double w, double h)
{
    return ui::lineEdit(parent, name, l, t, w, h);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, double l, double t, double w,
                    double h)
{
    return ui::button(parent, name, text, l, t, w, h);
}

QFrame* shape(QWidget* parent, const QString& name, double l, double t, double w, double h)
{
    return ui::shape(parent, name, l, t, w, h, bandColour());
}

} // namespace marks::parts
