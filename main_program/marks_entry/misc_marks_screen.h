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
#include <array>
#include <map>

namespace ui {
class RecordNavigator;
}

namespace marks {

// "Assessment Grades [Misc Subjects]": the Term-1 and Term-2 marks of up to
// three miscellaneous subjects, one student of a class-section at a time,
// bound to the student's CoScholasticGrades row. "Save" stores the marks with
// each subject's total (the mean of its two terms); "Print All" prints the
// class-section's marks as stored.
class Form13 : public QWidget {
    Q_OBJECT
public:
    explicit Form13(const app::Context& context, QWidget* parent = nullptr);

    std::map<int, QLabel*> Label1;    // 9 heading, 0 "Class-Sec:"
    QLabel *Label7, *Label8, *Label3, *Label4, *Label15, *Label2, *Label13, *Label14;
    QLabel *Label5, *Label10, *Label6, *Label11, *Label9, *Label12;   // slot captions and subject names
    QLabel *Label17, *Label16;
    ui::LockableCombo* Combo1;        // class-section
    QPushButton* Command6;            // "Go"
    QPushButton* Command1;            // "Clear"
    QPushButton* Command3;            // "Save"
    QPushButton* Command4;            // "Print All"
    QPushButton* Command2;            // "Find"
    QPushButton* Command5;            // "Hide" (never shown)
    QPushButton* Command7;            // "Show" (never shown)
    std::map<int, QLineEdit*> Text1;  // 71 AdmNo, 0 ClassSec, 74 Roll, 75 StudentName (locked)
    QLineEdit *Text2, *Text3, *Text5, *Text6, *Text8, *Text9;   // term marks
    QLineEdit* Text11;                // roll number to find
    QFrame *Shape1, *Shape2, *Shape3;
    db::DataControl* AdoCoScholasticGrades;
    db::DataControl* AdoClassDetails;
    ui::RecordNavigator* AdoCoScholasticGradesBar;

    // The limit of every term mark of the loaded class-section (0 before any
    // "Go", and when the class-section's setting cannot be read).
    int MiscMaxMark = 0;
    const QString& loadedClass() const { return loaded_.name(); }
    // The term box of subject slot m (1..3) and term (1, 2).
    QLineEdit* termBox(int m, int term) const;
    // Whether a term box shows a stored mark above the maximum.
    static bool isFlagged(const QLineEdit* box);

    void go();
    void find();
    void save();
    void clear();
    void printAll();
    void hideArea();
    void showArea();

private:
    app::Context context_;
    void setAreaVisible(bool visible);
    // "Go"'s reading: the settings row (whether it could be read, whether it
    // was found) and the rows of `cls`.
    bool open(const QString& cls, bool& settingsRead, bool& settings);
    void typed(QLineEdit* box, int m, int term);
    void refreshFlags();
    // Stores the shown student (marks and totals) after the maximum check;
    // `announce` shows the closing message. False when refused or failed.
    bool storeStudent(bool announce);

    ui::Binder* binder_;
    ui::LoadedClass loaded_{[this] { return !AdoCoScholasticGrades->isDirty() || storeStudent(false); },
                            [this](const QString& c) { return context_.checkClassAccess(c); }};
};

} // namespace marks
