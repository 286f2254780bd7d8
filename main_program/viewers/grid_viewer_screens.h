#pragma once
#include "viewers/viewer_screen.h"

#include <functional>

namespace viewers {

// Where the converted-marks viewer and the grades viewer differ: the same
// grid of eleven columns by seven subject slots and the average row, over
// ConvertedMarks or Grades.
struct GridLook {
    ViewerDefinition definition;
    double shift = 0;                 // twips every control stands further right
    double width = 9915, height = 8745;
    QString title;                    // the title band's text
    bool headsWithMaximum = true;     // "FA 1 [100]" rather than "FA 1"
    QString totalCaption;             // "Total [Avg]:" or "Total:"
    QString term1Tip, term2Tip;       // tooltips of the term boxes
    SheetLayout (*sheetLayout)() = nullptr;
};

// The field shown in column 0..10 of the grid (FA 1, FA 2, SA 1, Term 1,
// FA 3, FA 4, SA 2, Term 2, All FA, All SA, Over All) for slot k 1..7; k 8:
// the average of the column's family.
QString gridField(int column, int k);

class GridViewer : public ViewerBase {
    Q_OBJECT
public:
    GridViewer(const app::Context& context, const GridLook& look, QWidget* parent = nullptr);

    QPushButton* Command4;            // "Print Current Record"
    QPushButton* Command1;            // "Print All Record"
    QPushButton* Command6;            // "Print Table in Excel"
    QPushButton *Command3, *Command5; // "HIDE", "SHOW": never visible

    void printCurrent();
    void printAll();
    void printRegister();

protected:
    QList<QWidget*> panel() const override;
    void loaded(const db::ClassDetailsRow& details) override;
    // The register of the loaded class-section (its workbook handed over).
    virtual void buildRegister(int subjects) = 0;
    // One student's sheet from stored values (a column's value by name).
    StudentSheet sheetOf(const std::function<QVariant(const QString&)>& value, int subjects) const;
    QStringList gridColumns() const;

    GridLook look_;
};

// "View Converted Marks": a class-section's marks out of 100.
class Form39 : public GridViewer {
    Q_OBJECT
public:
    explicit Form39(const app::Context& context, QWidget* parent = nullptr);

protected:
    void buildRegister(int subjects) override;
};

// "View Converted Grades": a class-section's scholastic grades.
class Form40 : public GridViewer {
    Q_OBJECT
public:
    explicit Form40(const app::Context& context, QWidget* parent = nullptr);

protected:
    void buildRegister(int subjects) override;
};

} // namespace viewers
