#pragma once
#include "app/program_context.h"
#include "db/data_control.h"
#include "upscaling/upscaling_rules.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>
#include <map>

namespace ui {
class Binder;
class LockableCombo;
} // namespace ui

namespace upscaling {

// "Upscaling Grades": the grade upscaling of a class-section of class 9 or
// 10. "Go" loads the class-section; the arrows step through its students,
// showing each one's subjects in ranking order (browsing stores nothing);
// "Upscale Grades" runs the whole upscaling of the class-section at once.
class Form9 : public QWidget {
    Q_OBJECT
public:
    explicit Form9(const app::Context& context, QWidget* parent = nullptr);

    // Controls, named as the screen's design names them.
    std::map<int, QLabel*> Label1;   // 1 "Roll No:", 9 the title
    QLabel *Label2, *Label3, *Label4, *Label9, *Label21;
    QLabel *Label5, *Label6, *Label7, *Label8, *Label19, *Label20;   // the current student's values
    QLabel *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18;   // the legend
    QFrame *Shape1, *Shape2;
    ui::LockableCombo* Combo1;       // class-section list
    QPushButton* Command10;          // "Go"
    QPushButton* Command2;           // "<<"
    QPushButton* Command3;           // "<"
    QPushButton* Command4;           // ">"
    QPushButton* Command5;           // ">>"
    QPushButton* Command7;           // "Upscale Grades"
    QTableView* DataGrid1;           // the current student's subjects, ranked
    QStandardItemModel* AdoUpscale;  // what DataGrid1 shows: the work table's columns
    db::DataControl* AdoCoScholasticGrades;
    db::DataControl* AdoConvertedMarks;
    db::DataControl* AdoGrades;

    // The class-section "Go" loaded (empty when none is loaded).
    const QString& loadedClass() const { return loadedClass_; }

    // The screen's own steps.
    void go();
    void upscaleGrades();
    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();
    // Shows the current student's five main subjects in ranking order.
    void fillDataGrid();
    // The class list of classes 9 and 10 as the user may see it: a class
    // teacher of another class finds "--" and is told so.
    void fillClassList();
    void hidePanel();
    void showPanel();

private:
    void setPanelVisible(bool visible);
    void unload();
    void setGridColumns();
    // Whether the user may act on `classSec` now (the class-list message
    // otherwise) and it is a class-section of class 9 or 10 (a message
    // naming it otherwise).
    bool mayUpscale(const QString& classSec);

    app::Context context_;
    ui::Binder* binder_;
    QString loadedClass_;
    std::array<QString, kSlots> subjects_;   // the subjects of the class-section "Go" loaded
};

} // namespace upscaling
