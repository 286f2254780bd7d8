#pragma once
#include "db/data_control.h"
#include "ui/navigator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace ui {
class Binder;
}

namespace senior {

// frmMoreSettings11 / frmMoreSettings12 "Max. Marks Settings - Class 11/12":
// one subject at a time, its theory and practical maxima of the six
// assessments; Save works out the totals and yearly maxima. The class-12
// screen also copies every class-11 subject over ("Sync with Class 11").
class frmMoreSettings : public QWidget {
    Q_OBJECT
public:
    explicit frmMoreSettings(int classLevel, QWidget* parent = nullptr);
    int classLevel() const { return classLevel_; }

    QLabel* Label1;   // the title line
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
    // Theory, practical and total boxes of FA-1 ... SA-2: Text7 ... Text24.
    QLineEdit* theory[6];
    QLineEdit* practical[6];
    QLineEdit* total[6];
    QLabel *Label35, *Label36, *Label37;
    QPushButton* Command1;   // Save
    QPushButton* Command3;   // Sync with Class 11 (class 12 only)
    db::DataControl* AdoSubjectSettings;   // AdoSubjectSettings11 / AdoSubjectSettings12
    ui::RecordNavigator* navigator;

private:
    // `confirm`: a Save click shows the outcome; leaving a row with edits
    // shows only a refusal.
    bool save(bool confirm = true);
    void sync();

    int classLevel_;
    ui::Binder* binder_ = nullptr;
};

} // namespace senior
