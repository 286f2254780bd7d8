#pragma once
#include "ui/mdi.h"
#include "ui/menus.h"

#include <QMainWindow>
#include <QMdiArea>
#include <functional>
#include <memory>

namespace senior {

// MDIForm1: the main window of Quellan (classes 11 and 12). No login and no
// roles: its three menus are usable from the start and never change; every
// screen opens as a child window inside it.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    // `registerScreens` adds the program's screens to the host of the menus.
    explicit MDIForm1(const std::function<void(ui::ScreenHost&)>& registerScreens = {}, QWidget* parent = nullptr);
    ~MDIForm1() override;

    QAction* menuAction(const QString& objectName) const { return menus_->action(objectName); }
    ui::ScreenHost& screens() { return *host_; }
    QMdiArea* mdiArea() const { return area_; }

private:
    QMdiArea* area_;
    std::unique_ptr<ui::ScreenHost> host_;
    std::unique_ptr<ui::MenuBuilder> menus_;
};

} // namespace senior
