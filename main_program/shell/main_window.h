#pragma once
#include "ui/mdi.h"
#include "ui/menus.h"

#include <QHash>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <functional>
#include <memory>

namespace shell {

class Form11;

// MDIMain: the main window of Vodeve. Holds the menu bar; every screen opens
// as a child window inside it, over the background panel Form11.
class MDIMain : public QMainWindow {
    Q_OBJECT
public:
    // `registerScreens` adds the program's screens to the host of the menus.
    explicit MDIMain(const std::function<void(ui::ScreenHost&)>& registerScreens = {}, QWidget* parent = nullptr);
    ~MDIMain() override;

    // Lays out the menus for the CCE type: everything visible; with "UNIFORM"
    // (exactly) the primary items are hidden and two captions change.
    void SetMenusByCceType(const QString& cceType);
    // Enables the five login-dependent menus as a login leaves them.
    enum class LoginState { Nobody, Admin, ClassTeacher };
    void applyLoginState(LoginState state);

    QAction* menuAction(const QString& objectName) const;   // a menu or item by its name
    ui::ScreenHost& screens() { return *host_; }
    QMdiArea* mdiArea() const { return area_; }
    Form11* panel() const { return panel_; }

    static MDIMain* instance();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void placePanel();

    QMdiArea* area_;
    Form11* panel_ = nullptr;
    std::unique_ptr<ui::ScreenHost> host_;
    std::unique_ptr<ui::MenuBuilder> menus_;
};

// The shell's own screens: the logins and password changes.
void registerShellScreens(ui::ScreenHost& host);

} // namespace shell
