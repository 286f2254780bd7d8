#pragma once
#include "app/program_context.h"
#include "db/data_control.h"
#include "ui/record_screen.h"
#include "ui/binder.h"
#include "ui/widgets.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <map>

namespace ui {
class RecordNavigator;
}

namespace marks {

// "English ASL Marks [Class: 9 - 10]": the speaking and listening marks of
// SA-1 and SA-2 of one student of a class-section at a time, bound to the
// student's StudentProfile row. "Save" works out the two totals out of 100
// and the better of them with its grade; "Print" prints the class-section's
// marks as stored.
class Form22 : public QWidget {
    Q_OBJECT
public:
    explicit Form22(const app::Context& context, QWidget* parent = nullptr);

    QLabel* Label1;    // heading "English ASL [Class: 9-10]"
    QLabel* Label2;    // "Class:"
    QLabel *Label3, *Label4, *Label5;     // "Roll No:", "Student Name:", "Adm No."
    QLabel *Label6, *Label7, *Label8;     // "Speaking Skill", "Listening Skill", "Total"
    QLabel *Label9, *Label10, *Label11;   // "[MM: 20]", "[MM: 20]", "[MM: 100]"
    QLabel *Label12, *Label13;            // "Summative Assessment - 1", "- 2"
    QLabel* Label14;                      // "Enter Roll No:"
    ui::LockableCombo* Combo1;            // class-section
    QPushButton* Command6;                // "Go"
    QPushButton* Command4;                // "Find"
    QPushButton* Command1;                // "Save"
    QPushButton* Command5;                // "Print"
    QPushButton* Command2;                // "Hide" (never shown)
    QPushButton* Command3;                // "Show" (never shown)
    std::map<int, QLineEdit*> Text1;      // 74 Roll, 75 StudentName, 71 AdmNo (locked)
    QLineEdit *Text2, *Text3, *Text4;     // SA-1 speaking, listening, total (locked)
    QLineEdit *Text5, *Text6, *Text7;     // SA-2 speaking, listening, total (locked)
    QLineEdit* Text8;                     // roll number to find
    QFrame *Shape1, *Shape2;
    db::DataControl* AdoStudentProfile;
    ui::RecordNavigator* AdoStudentProfileBar;

    const QString& loadedClass() const { return loaded_.name(); }
    static bool isFlagged(const QLineEdit* box);

    void go();
    void find();
    void save();
    void print();
    void hideArea();
    void showArea();

private:
    app::Context context_;
    void setAreaVisible(bool visible);
    void typed(QLineEdit* box, const QString& column);
    void refreshFlags();
    bool storeStudent(bool announce);

    ui::Binder* binder_;
    ui::LoadedClass loaded_{[this] { return !AdoStudentProfile->isDirty() || storeStudent(false); },
                            [this](const QString& c) { return context_.checkClassAccess(c); }};
};

} // namespace marks
