#pragma once
#include "viewers/viewer_screen.h"

#include <functional>

namespace viewers {

// "View Original Marks": a class-section's raw marks from OriginalMarks, one
// student at a time (six assessments by seven subject slots and the
// assessment sums), with the consolidated original-marks sheet of the student
// shown or of every student of the class-section.
class Form38 : public ViewerBase {
    Q_OBJECT
public:
    explicit Form38(const app::Context& context, QWidget* parent = nullptr);

    QLabel* Image1;                  // the decorative picture
    QPushButton* Command4;           // "Print Current"
    QPushButton* Command8;           // "Print All"
    QPushButton *Command1, *Command3;   // "Hide", "Show": never visible

    void printCurrent();
    void printAll();

    // The column of mark box `index` (1..48): assessment column j, row r.
    static QString boxField(int index);

protected:
    QList<QWidget*> panel() const override;
    void panelShown(bool visible) override;
    void loaded(const db::ClassDetailsRow& details) override;

private:
    StudentSheet sheetOf(const std::function<QVariant(const QString&)>& value, int subjects) const;
    SheetLayout layout() const;
};

} // namespace viewers
