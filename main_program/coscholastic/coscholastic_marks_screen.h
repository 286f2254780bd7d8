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
#include <array>
#include <map>
#include <optional>

namespace coscholastic {

// "Co-Scholastic Grades": one student of a class-section at a time, with a
// Term-1 and a Term-2 mark for each of the twenty co-scholastic items and the
// four activities, bound to the student's CoScholasticGrades row. "Save"
// stores the row with the items' points, grades and the student's total.
class Form24 : public QWidget {
    Q_OBJECT
public:
    explicit Form24(const app::Context& context, QWidget* parent = nullptr);

    // Controls, named as the screen's design names them.
    std::map<int, QLabel*> Label1;   // 0-20, 23, 24 (title), 31-37
    QLabel* Label2;                  // "Term-1          Term-2" (left)
    QLabel* Label3;                  // "Term-1          Term-2" (right)
    QLabel* Label4;                  // "Max. Marks:"
    QLabel* Label5;                  // "Enter Roll No."
    QLabel* Label6;                  // "Navigate:"
    QLabel* Label7;                  // "Class:"
    QLabel* Label8;                  // "Adm No."
    QLabel* Label9;                  // the class-section's maximum of one term
    ui::LockableCombo* Combo6;       // class-section list
    QPushButton* Command6;           // "Go"
    QPushButton* Command4;           // "Save"
    QPushButton* Command2;           // "Find"
    QPushButton* Command3;           // "Clear All"
    QPushButton* Command7;           // "Hide" (never shown)
    QPushButton* Command8;           // "Show" (never shown)
    QPushButton* Command11;          // "Check Class" (never shown)
    std::map<int, QLineEdit*> Text1; // 0 Roll, 1 ClassSec, 71 AdmNo (locked)
    QLineEdit* Text2;                // student's name (locked)
    QLineEdit* Text3;                // roll number to find
    std::array<QLineEdit*, kItemCount + 1> Text4{};   // Term-1 marks, index 1-20
    std::array<QLineEdit*, kItemCount + 1> Text5{};   // Term-2 marks, index 1-20
    QComboBox* Combo2;               // CSA1Name
    QComboBox* Combo3;               // CSA2Name
    std::map<int, QComboBox*> Combo1;   // 23 HPE1Name, 24 HPE2Name
    QFrame *Shape1, *Shape2, *Shape3, *Shape5, *Shape6;
    db::DataControl* AdoCoScholasticGrades;
    db::DataControl* AdoClassDetails;
    ui::RecordNavigator* AdoCoScholasticGradesBar;   // the data control's navigation bar

    // What "Go" loaded: the class-section, its group and its maximum of one
    // term. "Go" loads no class-section without a maximum: nothing then is
    // loaded, and the maximum is nothing.
    const QString& loadedClass() const { return loaded_.name(); }
    ClassGroup loadedGroup() const { return group_; }
    std::optional<int> maximum() const { return maximum_; }
    // Whether a mark box shows a stored mark that needs attention.
    static bool isFlagged(const QLineEdit* box);

private:
    app::Context context_;
    void go();
    // The rest of "Go" once the rows are open: the maximum, the rows shown.
    bool opened(const QString& cls, const QString& heading, bool settingsRead);
    void checkClass();
    void hideStudentArea();
    void showStudentArea();
    void setStudentAreaVisible(bool visible);
    void find();
    void clearAll();
    void save();
    // Stores the shown student's row with points, grades and total; `announce`
    // shows the closing message. False when refused or failed.
    bool storeStudent(bool announce);
    void markEdited(QLineEdit* box, int item, int term);
    void refreshFlags();
    QLineEdit* markBox(int item, int term) const { return term == 1 ? Text4[item + 1] : Text5[item + 1]; }

    ui::Binder* binder_;
    ui::LoadedClass loaded_{[this] { return !AdoCoScholasticGrades->isDirty() || storeStudent(false); },
                            [this](const QString& c) { return context_.checkClassAccess(c); }};
    ClassGroup group_ = ClassGroup::None;
    std::optional<int> maximum_;
    bool findIsDefault_ = false;
};

} // namespace coscholastic
