/*
 * Builds four buttons that move the current row of a data control. Each click works out its target
 * from the control's position or row count at that moment, so the bar keeps no position of its own
 * and cannot fall out of step.
 */
#include "coscholastic/record_navigator.h"

#include <QHBoxLayout>

namespace coscholastic {

RecordNavigator::RecordNavigator(db::DataControl* control, QWidget* parent) : QWidget(parent), control_(control)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto make = [&](const char* name, const QString& text, const QString& tip) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setAutoDefault(false);
        // Clicking a button leaves the keyboard focus in the box being edited.
        b->setFocusPolicy(Qt::NoFocus);
        row->addWidget(b);
        return b;
    };
    MoveFirst = make("MoveFirst", QStringLiteral("|<"), tr("First record"));
    MovePrevious = make("MovePrevious", QStringLiteral("<"), tr("Previous record"));
    MoveNext = make("MoveNext", QStringLiteral(">"), tr("Next record"));
    MoveLast = make("MoveLast", QStringLiteral(">|"), tr("Last record"));
    connect(MoveFirst, &QPushButton::clicked, this, [this] { go(0); });
    connect(MovePrevious, &QPushButton::clicked, this, [this] { go(control_->position() - 1); });
    connect(MoveNext, &QPushButton::clicked, this, [this] { go(control_->position() + 1); });
    connect(MoveLast, &QPushButton::clicked, this, [this] { go(control_->recordCount() - 1); });
}

void RecordNavigator::go(int position)
{
    // With no rows, "first" asks for 0 and "last" for -1; both are refused here, so moveTo is
    // never called without a row to go to.
    if (position < 0 || position >= control_->recordCount()) return;
    control_->moveTo(position);
}

} // namespace coscholastic
