#pragma once
#include "app/program_context.h"
#include "conversion/conversion_run.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

namespace ui {
class ScreenHost;
}

namespace conversion {

// Form5 "Update Database": the conversion screen. The user never operates it:
// the marks-entry screen's "Update Database" shows it, puts the class-section
// into the hidden Combo1 and presses the hidden Command2; the whole run
// happens inside that press, the screen showing its status line and progress
// bar, and the screen closes itself at the end.
class Form5 : public QWidget {
    Q_OBJECT
public:
    explicit Form5(const app::Context& context, QWidget* parent = nullptr);

    QLabel* Label1;               // "Marks && Grades Conversion"
    QLabel* Label2;               // status line
    QProgressBar* ProgressBar1;   // progress of the current step, 0 to 100
    QLabel* Image1;               // banner
    QComboBox* Combo1;            // hidden: the class-section of the run
    QLabel* Label7;               // hidden: "Class:"
    QPushButton* Command2;        // hidden: "Connecting Database", runs the conversion

    // What the marks-entry screen's "Update Database" does once it has opened
    // this screen by name: sets Combo1 to `classSec` and presses Command2.
    // Returns when the run is over.
    Q_INVOKABLE void runFor(const QString& classSec);

private:
    app::Context context_;
    void connectingDatabase();
    void showProgress(const Progress& p);
    void closeScreen();
};

} // namespace conversion
