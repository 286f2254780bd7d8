#pragma once
#include "app/program_context.h"
#include "coscholastic/coscholastic_items.h"
#include "db/data_control.h"
#include "ui/record_screen.h"
#include "ui/binder.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <map>

namespace coscholastic {

// "Co-Scholastic Indicators for Report Cards": for one student of a
// class-section at a time, the descriptive-indicator sentence of each of the
// twenty co-scholastic items and the four activities, bound to the student's
// CoScholasticGrades row. The sentences are picked from each item's list or
// filled from the student's grades ("Auto Fill Indicators"); "Save" stores them.
class Form37 : public QWidget {
    Q_OBJECT
public:
    explicit Form37(const app::Context& context, QWidget* parent = nullptr);

    std::map<int, QLabel*> Label1;      // 0-20, 23, 24 (title), 31-37
    QLabel* Label5;                     // "Enter Roll No."
    QLabel* Label6;                     // "Navigate:"
    QLabel* Label7;                     // "Class:"
    QLabel* Label8;                     // "Adm No."
    ui::LockableCombo* Combo6;          // class-section list
    QPushButton* Command6;              // "Go"
    QPushButton* Command2;              // "Find"
    QPushButton* Command3;              // "Clear All"
    QPushButton* Command4;              // "Save"
    QPushButton* Command5;              // "Auto Fill Indicators"
    QPushButton* Command1;              // "Class Check" (never shown)
    QPushButton* Command7;              // "Hide" (never shown)
    QPushButton* Command8;              // "Show" (never shown)
    std::map<int, QLineEdit*> Text1;    // 0 Roll, 1 ClassSec, 71 AdmNo (locked)
    QLineEdit* Text2;                   // student's name (locked)
    QLineEdit* Text3;                   // roll number to find
    std::map<int, QComboBox*> Combo1;   // 1-20 sentence boxes, 23 and 24 health activities
    QComboBox* Combo2;                  // CSA1Name
    QComboBox* Combo3;                  // CSA2Name
    QFrame *Shape1, *Shape2, *Shape3, *Shape4, *Shape5, *Shape6;
    QLabel* Image1;
    db::DataControl* AdoCoScholasticGrades;
    ui::RecordNavigator* AdoCoScholasticGradesBar;

    const QString& loadedClass() const { return loaded_.name(); }
    ClassGroup loadedGroup() const { return group_; }
    // The entries of a list box.
    static QStringList entries(const QComboBox* box);

private:
    app::Context context_;
    void go();
    void classCheck();
    void hideStudentArea();
    void showStudentArea();
    void setStudentAreaVisible(bool visible);
    void find();
    void clearAll();
    void autoFill();
    void save();
    // Stores the boxes whose text changed into the shown student's row
    // (leaving it); true when there was nothing to store.
    bool storeChanges();
    // Stores all 24 boxes into the shown student's row ("Save").
    bool storeAll();
    // Rebuilds the list of an activity row from its activity box, emptying the
    // row's sentence box: row 1-2 co-scholastic activities, 3-4 health.
    void rebuildActivityList(int row);
    QComboBox* sentenceBox(int item) const { return Combo1.at(item + 1); }

    ui::Binder* binder_;
    ui::LoadedClass loaded_{[this] { return !AdoCoScholasticGrades->isDirty() || storeChanges(); },
                            [this](const QString& c) { return context_.checkClassAccess(c); }};
    ClassGroup group_ = ClassGroup::None;
    bool findIsDefault_ = false;
};

} // namespace coscholastic
