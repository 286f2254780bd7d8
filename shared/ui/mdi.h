#pragma once
#include <QHash>
#include <QMdiArea>
#include <QPointer>
#include <QString>
#include <functional>

namespace ui {

// Opens each screen of a program at most once as a child window of the main
// window: the first choice creates it (its load runs), a later choice while it
// is open brings the same window to the front; once closed, the next choice
// creates it afresh.
class ScreenHost {
public:
    using Factory = std::function<QWidget*()>;
    explicit ScreenHost(QMdiArea* area) : area_(area) {}

    // Registers the screen `name` (its class name, e.g. "Form12").
    void add(const QString& name, Factory factory) { factories_.insert(name, std::move(factory)); }
    bool has(const QString& name) const { return factories_.contains(name); }
    // Shows the screen; returns it (nullptr when no such screen is built).
    QWidget* open(const QString& name);
    QWidget* find(const QString& name) const;
    QMdiArea* area() const { return area_; }

private:
    QMdiArea* area_;
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<QWidget>> open_;
};

} // namespace ui
