#include "marks_entry/screen_parts.h"

#include "db/database.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/twips.h"

#include <QEvent>
#include <QTimer>

namespace marks::parts {

namespace {

class SelectOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(o)) QTimer::singleShot(0, box, [box] { box->selectAll(); });
        return false;
    }
};

} // namespace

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
    ui::shrinkToFit(x);
    return x;
}

QLineEdit* lineEdit(QWidget* parent, const QString& name, double l, double t, double w, double h)
{
    return ui::lineEdit(parent, name, l, t, w, h);
}

QLineEdit* lockedBox(QWidget* parent, const QString& name, double l, double t, double w, double h, bool centred)
{
    QLineEdit* e = ui::lineEdit(parent, name, l, t, w, h, ui::Font{0, true});
    e->setReadOnly(true);
    if (centred) e->setAlignment(Qt::AlignCenter);
    return e;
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

void selectAllOnFocus(QLineEdit* box) { box->installEventFilter(new SelectOnFocus(box)); }

bool storeRow(db::DataControl& control, const QString& heading, const std::function<void()>& write)
{
    return ui::guarded(heading, [&] {
        if (control.bof() || control.eof())
            throw db::Error(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
        db::Transaction t(*control.database());
        write();
        control.update();
        t.commit();
    });
}

} // namespace marks::parts
