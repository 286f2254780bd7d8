#pragma once
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace shell {

// frmSplash: shows the school's name, address and logo for three seconds,
// then hands over to the main window; a key pressed first ends the program.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    // `openMain` is called once when the timer fires (it loads and shows MDIMain).
    explicit frmSplash(std::function<void()> openMain, QWidget* parent = nullptr);

    QLabel* Image1;   // school logo
    QLabel* Image3;   // title banner
    QLabel *Label1, *Label2, *Label3, *Label4;
    QTimer* Timer1;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::function<void()> openMain_;
};

} // namespace shell
