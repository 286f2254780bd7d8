#pragma once
#include "app/program_context.h"
#include "db/data_control.h"
#include "ui/record_screen.h"
#include "ui/binder.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <map>

namespace coscholastic {

// "Self Awareness": a student's four self-awareness texts (goals, strengths,
// interests and hobbies, responsibilities and achievements), one student of a
// class-section at a time, and "Print All", the texts of the whole
// class-section as one document.
class Form36 : public QWidget {
    Q_OBJECT
public:
    explicit Form36(const app::Context& context, QWidget* parent = nullptr);

    std::map<int, QLabel*> Label1;        // 0 "Class-Sec:", 9 the title band
    std::map<int, QLabel*> Label2;        // 1-4, the captions of the four texts
    QLabel *Label3, *Label4, *Label5, *Label6, *Label7;
    ui::LockableCombo* Combo1;            // class-section list
    QPushButton* Command5;                // "Go"
    QPushButton* Command2;                // "Find"
    QPushButton* Command4;                // "Save"
    QPushButton* Command3;                // "Clear All"
    QPushButton* Command1;                // "Print All"
    QPushButton* Command6;                // "Hide" (never shown)
    QPushButton* Command7;                // "Show" (never shown)
    std::map<int, QLineEdit*> Text1;      // 74 Roll, 0 ClassSec, 75 StudentName (locked)
    std::map<int, QPlainTextEdit*> Text1Lines;   // 1 Goal, 2 Strength, 3 Interest, 4 Responsibility
    QLineEdit* Text2;                     // roll number to find
    QFrame *Shape1, *Shape2;
    QLabel* Image1;
    db::DataControl* AdoCoScholasticGrades;
    ui::RecordNavigator* AdoCoScholasticGradesBar;

    const QString& loadedClass() const { return loaded_.name(); }

private:
    app::Context context_;
    void go();
    void hideStudentArea();
    void showStudentArea();
    void setStudentAreaVisible(bool visible);
    void find();
    void clearAll();
    void save();
    void printAll();
    // Stores the texts that changed into the shown student's row (leaving
    // it); true when there was nothing to store.
    bool storeChanges();
    // Stores all four texts into the shown student's row ("Save").
    bool storeAll();

    ui::Binder* binder_;
    ui::LoadedClass loaded_{[this] { return !AdoCoScholasticGrades->isDirty() || storeChanges(); },
                            [this](const QString& c) { return context_.checkClassAccess(c); }};
    bool findIsDefault_ = false;
};

} // namespace coscholastic
