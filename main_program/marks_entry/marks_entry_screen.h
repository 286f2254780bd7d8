#pragma once
#include "app/program_context.h"
#include "db/data_control.h"
#include "db/table_model.h"
#include "marks_entry/marks_grid.h"
#include "marks_entry/marks_rules.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

namespace marks {

// Form10 "Original Marks Entry Form": the teacher picks a class-section, an
// exam and (for a formative assessment) a subject; "Go" shows the
// class-section's raw marks of that choice in an editable grid, and every
// committed cell is checked, rounded, totalled and stored at once.
class Form10 : public QWidget {
    Q_OBJECT
public:
    explicit Form10(const app::Context& context, QWidget* parent = nullptr);

    QLabel *Label5, *Label14, *Label15, *Label3, *Label2, *Label1, *Label4;
    ui::LockableCombo* Combo1;   // class-section
    QComboBox* Combo2;           // exam
    QComboBox* Combo3;           // subject
    QPushButton* Command4;       // "Go"
    QPushButton* Command3;       // "Update Database"
    QPushButton* Command2;       // "Clear All"
    QPushButton* Command1;       // "Print Table"
    QPushButton* Command5;       // "Print to Exel"
    MarksGrid* DataGrid1;
    db::DataControl* AdoClassDetails;
    db::DataControl* AdoOriginalMarks;
    db::DataControlModel* gridModel() const { return model_; }

    // What the last "Go" loaded, kept by the screen itself: the five activity
    // maxima of a formative load (all 0 after a summative one), the exam's
    // maximum and the exam the grid shows. Edits follow these, never the
    // lists as changed since.
    std::array<int, cce::kActivities> ActivityMaxMarks{};
    int ExamMaxMarks = 0;
    QString LoadedExam;
    // The class-section whose rows the grid shows ("" when none is shown).
    const QString& loadedClassSec() const { return loaded_.classSec; }

    // The screen's actions, as the lists and buttons run them.
    void pickClass();        // a class-section picked: rebuilds the subject list
    void pickExam();         // an exam picked: prepares the subject list
    void go();               // "Go"
    void clearAll();         // "Clear All"
    void updateDatabase();   // "Update Database"
    void printTable();       // "Print Table": the consolidated marks document
    void exportRegister();   // "Print to Exel": the subject register workbook

private:
    app::Context context_;
    struct Loaded {
        QString classSec;
        std::optional<cce::Exam> exam;
        int slot = 0;
        std::vector<GridColumn> columns;
        QString subjectText;   // the subject list's text the load was made with
        QString banner;        // the status line of the load
    };

    void formLoad();
    bool findClassRow(const QString& classSec);
    void loadRows(const QString& classSec);
    void showNoRows();
    void showGrid(const QString& classSec, cce::Exam exam, int slot, std::vector<GridColumn> columns);
    void applyLayout();
    bool commitCell(int row, const QString& field, const QVariant& typed);

    db::DataControlModel* model_;
    Loaded loaded_;
};

// Opens the conversion screen by name, hands it the class-section and runs
// its conversion to the end (the conversion screen reports the outcome and
// closes itself). Nothing happens where the program shows no such screen.
void startConversionFor(const app::Context& context, const QString& classSec);

} // namespace marks
