#pragma once
#include "ui/mdi.h"
#include "ui/menus.h"

#include <QByteArray>
#include <QMainWindow>
#include <QMdiArea>
#include <functional>
#include <memory>

namespace velmora {

class Form11;

// MDIMain: the main window of Velmora (the pre-primary classes). No caption,
// no login and no roles: its three menus are usable from the start; every
// screen opens as a child window in front of the background panel.
class MDIMain : public QMainWindow {
    Q_OBJECT
public:
    // `registerScreens` adds the program's screens to the host of the menus;
    // `vendorLogo` is the provider's logo the panel shows.
    explicit MDIMain(const std::function<void(ui::ScreenHost&)>& registerScreens = {},
                     const QByteArray& vendorLogo = {}, QWidget* parent = nullptr);
    ~MDIMain() override;

    QAction* menuAction(const QString& objectName) const { return menus_->action(objectName); }
    ui::ScreenHost& screens() { return *host_; }
    QMdiArea* mdiArea() const { return area_; }
    Form11* panel() const { return panel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiArea* area_;
    Form11* panel_;
    std::unique_ptr<ui::ScreenHost> host_;
    std::unique_ptr<ui::MenuBuilder> menus_;
};

} // namespace velmora
