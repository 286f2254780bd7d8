#include "ui/text_fit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>

namespace ui {

namespace {
constexpr double kScreenPoints = 8.25;

QString& chosenFamily()
{
    static QString family;
    return family;
}

// The text a control shows, or an empty text for a control of another kind.
QString shownText(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->pixmap().isNull() ? l->text() : QString();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->echoMode() == QLineEdit::Normal ? e->text() : QString();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return {};
}

// Keeps a list's drop-down at least as wide as its longest entry.
void widenPopup(QComboBox* combo)
{
    const QFontMetrics fm(combo->view()->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) widest = std::max(widest, fm.horizontalAdvance(combo->itemText(i)));
    // Room for the item's margins and a vertical scroll bar.
    const int extra = 4 * fm.averageCharWidth() + combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    combo->view()->setMinimumWidth(std::max(combo->width(), widest + extra));
}

// A one-line caption too narrow for its text grows to the right into the free
// room before the next control on its line, as far as the text needs.
void widenCaption(QLabel* l)
{
    if (!l->pixmap().isNull() || l->wordWrap() || !textIsCut(l) || !l->parentWidget()) return;
    if (!(l->alignment() & Qt::AlignLeft) && (l->alignment() & Qt::AlignHorizontal_Mask)) return;
    const QRect g = l->geometry();
    const QFontMetrics fm(l->font());
    const int need = fm.horizontalAdvance(l->text()) + 2 * l->margin() + l->frameWidth() * 2 + 2;
    int limit = l->parentWidget()->width();
    for (QObject* o : l->parentWidget()->children()) {
        auto* s = qobject_cast<QWidget*>(o);
        if (!s || s == l || s->isWindow()) continue;
        const QRect r = s->geometry();
        if (r.bottom() < g.top() || r.top() > g.bottom()) continue;   // not on its line
        if (r.contains(g)) {
            // A frame or panel around the caption: it stays inside.
            limit = std::min(limit, r.right() - 2);
            continue;
        }
        if (r.left() < g.right() - 1) continue;   // beside or behind it, not after it
        limit = std::min(limit, r.left() - 2);
    }
    const int width = std::min(need, limit - g.left());
    if (width > g.width()) l->resize(width, g.height());
}

// Shows the whole text of a control whose text is cut as its tooltip.
class CutTextTips : public QObject {
public:
    explicit CutTextTips(QWidget* screen) : QObject(screen), screen_(screen) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != screen_ || e->type() != QEvent::ToolTip) return false;
        auto* help = static_cast<QHelpEvent*>(e);
        for (QWidget* w = screen_->childAt(help->pos()); w && w != screen_; w = w->parentWidget()) {
            if (!w->toolTip().isEmpty()) return false;
            // A grid's cell (its model gave no tip of its own).
            if (auto* view = qobject_cast<QAbstractItemView*>(w->parentWidget()); view && w == view->viewport()) {
                const QModelIndex index = view->indexAt(w->mapFrom(screen_, help->pos()));
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty()) return false;
                const int room = view->visualRect(index).width() - 2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) - 4;
                if (QFontMetrics(view->font()).horizontalAdvance(text) <= room) return false;
                QToolTip::showText(help->globalPos(), text, w, view->visualRect(index));
                return true;
            }
            if (shownText(w).isEmpty()) continue;
            if (!textIsCut(w)) return false;
            QToolTip::showText(help->globalPos(), shownText(w), w);
            return true;
        }
        return false;
    }

private:
    QWidget* screen_;
};
} // namespace

void useScreenFont()
{
    QString family = QStringLiteral("Liberation Sans");
    if (!QFontDatabase::families().contains(family))
        family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    chosenFamily() = family;
    QFont f(family);
    f.setPointSizeF(kScreenPoints);
    f.setStyleHint(QFont::SansSerif);
    QApplication::setFont(f);
}

QString screenFontFamily() { return chosenFamily(); }

bool textIsCut(const QWidget* w)
{
    const QString text = shownText(w);
    if (text.isEmpty()) return false;
    const QFontMetrics fm(w->font());
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        if (l->wordWrap()) {
            const QRect need = fm.boundingRect(room, int(l->alignment()) | Qt::TextWordWrap, text);
            return need.height() > room.height() || need.width() > room.width();
        }
        const QRect need = fm.boundingRect(QRect(0, 0, 100000, 100000), 0, text);
        return need.width() > room.width() || (need.height() > room.height() + 2 && room.height() > 0);
    }
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        const QMargins m = e->textMargins();
        // The frame and the box's own inner margin take about two pixels a side each.
        return fm.horizontalAdvance(text) > e->width() - m.left() - m.right() - (e->hasFrame() ? 8 : 4);
    }
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        return fm.horizontalAdvance(text) > field.width() - 4;
    }
    if (qobject_cast<const QAbstractButton*>(w)) return fm.horizontalAdvance(text) > w->width() - 6;
    return false;
}

void fitTexts(QWidget* screen)
{
    for (QLabel* l : screen->findChildren<QLabel*>()) widenCaption(l);
    for (QComboBox* combo : screen->findChildren<QComboBox*>()) {
        widenPopup(combo);
        QAbstractItemModel* m = combo->model();
        auto again = [combo] { widenPopup(combo); };
        QObject::connect(m, &QAbstractItemModel::rowsInserted, combo, again);
        QObject::connect(m, &QAbstractItemModel::rowsRemoved, combo, again);
        QObject::connect(m, &QAbstractItemModel::modelReset, combo, again);
        QObject::connect(m, &QAbstractItemModel::dataChanged, combo, again);
    }
    screen->installEventFilter(new CutTextTips(screen));
}

} // namespace ui
