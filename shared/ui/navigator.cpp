/*
 * Moves a data control between records, by four buttons or by a typed roll. Each button hands go a
 * function that gives the target row, called only once beforeMove_ has agreed. The roll search
 * compares the Roll of every record as shown, then moves through the control's own find, and its
 * message depends on why that find failed.
 */
#include "ui/navigator.h"

#include "cce/numbers.h"
#include "ui/messages.h"

namespace ui {

RecordNavigator::RecordNavigator(db::DataControl* control, QWidget* parent) : QWidget(parent), control_(control)
{
    auto make = [&](const char* name, const QString& text, const QString& tip) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setToolTip(tip);
        // In a dialog, an auto-default button could be pressed by Enter meant for a text box.
        b->setAutoDefault(false);
        // The bar never takes the focus from the box being typed in.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    MoveFirst = make("MoveFirst", QStringLiteral("|<"), tr("First record"));
    MovePrevious = make("MovePrevious", QStringLiteral("<"), tr("Previous record"));
    MoveNext = make("MoveNext", QStringLiteral(">"), tr("Next record"));
    MoveLast = make("MoveLast", QStringLiteral(">|"), tr("Last record"));
    connect(MoveFirst, &QPushButton::clicked, this, [this] { go([] { return 0; }); });
    connect(MovePrevious, &QPushButton::clicked, this, [this] { go([this] { return control_->position() - 1; }); });
    connect(MoveNext, &QPushButton::clicked, this, [this] { go([this] { return control_->position() + 1; }); });
    connect(MoveLast, &QPushButton::clicked, this, [this] { go([this] { return control_->recordCount() - 1; }); });
}

void RecordNavigator::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Four equal parts of the bar, each the bar's full height.
    int i = 0;
    for (QPushButton* b : {MoveFirst, MovePrevious, MoveNext, MoveLast}) {
        // Both edges come from the full width, so rounding leaves no gap: a width of 10 gives
        // edges 0, 2, 5, 7, 10.
        const int left = width() * i / 4, right = width() * (i + 1) / 4;
        b->setGeometry(left, 0, right - left, height());
        ++i;
    }
}

void RecordNavigator::go(const std::function<int()>& to)
{
    if (beforeMove_ && !beforeMove_()) return;
    // Worked out after the check, so it counts from the position and records the check leaves
    // behind.
    const int position = to();
    // Without records, MoveLast gives -1 and MoveFirst gives 0, and both stop here.
    if (position < 0 || position >= control_->recordCount()) return;
    control_->moveTo(position);
}

int findRollPosition(const QVector<QVariant>& rolls, const QString& typed, const RollText& shown)
{
    // Numbers are compared, not text. The first of several equal rolls wins; an empty list gives
    // -1.
    const double wanted = cce::leadingNumber(typed);
    for (int i = 0; i < rolls.size(); ++i)
        if (cce::leadingNumber(shown(rolls[i])) == wanted) return i;
    return -1;
}

bool findByRoll(db::DataControl& control, const QString& typed, const RollText& shown)
{
    QVector<QVariant> rolls;
    for (int i = 0; i < control.recordCount(); ++i) rolls << control.fieldAt(i, QStringLiteral("Roll"));
    const int at = findRollPosition(rolls, typed, shown);
    // Taken before find, so that a change reported during the move shows as a difference
    // afterwards.
    const quint64 changedBefore = db::RowChanged::count();
    if (control.find([at](const db::DataControl& d) { return d.position() == at; })) return true;
    // The leave check refused the move and said why: the row keeps its edits,
    // or shows again what another window stored. Nothing more is said.
    if (at >= 0 || control.isDirty() || db::RowChanged::count() != changedBefore) return false;
    // Reached only when no roll matched, no edits are pending and no row change was reported.
    Messages::show(QStringLiteral("Record not found."), QStringLiteral("Information"));
    control.moveFirst();
    return false;
}

} // namespace ui
