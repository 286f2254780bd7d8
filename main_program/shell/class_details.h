#pragma once
#include "db/data_control.h"
#include "shell/class_settings_rules.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <vector>

namespace ui {
class Binder;
class LockableCombo;
}

namespace shell {

// Form62 "Class Details Setting": the administrator's screen for the settings
// of one class-section slot at a time (ClassDetails), with the default values
// (DefaultClassDetails) it copies to and from the slot.
class Form62 : public QWidget {
    Q_OBJECT
public:
    explicit Form62(QWidget* parent = nullptr);

    // Always visible: the choice of the class-section.
    QLabel* Label1_9;   // objectName "Label1(9)": the title band
    QLabel* Label31;
    ui::LockableCombo* Combo1;
    QPushButton* Command3;   // "Go"
    QFrame* Shape1;

    // The settings, hidden until "Go" loads a slot.
    QLabel* Label1_1;   // objectName "Label1(1)"
    // Activity name boxes: Text1[5 × (n − 1) + a] (objectName "Text1(i)"),
    // i = 1 … 20; element 0 is unused.
    std::array<QLineEdit*, 21> Text1{};
    QLineEdit *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12, *Text13,
        *Text14, *Text15, *Text16, *Text17, *Text18, *Text19, *Text20, *Text21, *Text22, *Text23, *Text24, *Text25,
        *Text26, *Text27, *Text28, *Text29, *Text30, *Text31, *Text32, *Text33, *Text34, *Text35, *Text36, *Text37,
        *Text38, *Text39, *Text40, *Text41, *Text42, *Text43;
    QCheckBox* Check1;
    QPushButton *Command2, *Command7, *Command1;   // SAVE, SET defaults, USE defaults
    QLabel *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12,
        *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20, *Label21, *Label22, *Label23,
        *Label24, *Label25, *Label26, *Label27, *Label28, *Label29, *Label30, *Label32, *Label33, *Label34, *Label35,
        *Label36, *Label37, *Label38, *Label39, *Label40, *Label41, *Label42;
    std::vector<QFrame*> Shapes;   // Shape2 … Shape12
    QPushButton *Command4, *Command5;   // "Hide All", "Show All": never visible

    db::DataControl* AdoClassDetails;
    db::DataControl* AdoDefaultClassDetails;

    // The maximum boxes of FA-n (n = 1 … 4) in activity order, and its total box.
    const std::array<QLineEdit*, 5>& maximumBoxes(int n) const { return maxBoxes_[n - 1]; }
    QLineEdit* totalBox(int n) const { return totalBoxes_[n - 1]; }

    void HideAll();
    void ShowAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void go();
    void saveClick();
    void useDefaults();
    void setDefaults();
    // Runs the save's checks on the boxes and, when they pass, stores the slot
    // in one write. Shows the refusals; returns whether the slot was stored.
    // Only the button stores a typed password and shows the confirmation;
    // leaving the slot stores the bound boxes alone.
    bool saveDetails(bool bySaveButton);
    // Edits of bound boxes not yet stored (the password box is bound to none).
    bool hasPendingEdits() const;
    void recomputeTotal(int n);
    ClassSettingsEntry readBoxes() const;
    void showEntry(const ClassSettingsEntry& e);
    // Sets a box as the user would: its bound column takes the new text.
    void setBox(QLineEdit* box, const QString& text);
    void buildLayout();
    void arrangeTabOrder();
    QWidgetList settingsControls() const;

    std::array<std::array<QLineEdit*, 5>, 4> maxBoxes_{};
    std::array<QLineEdit*, 4> totalBoxes_{};
    std::array<QLineEdit*, 7> subjectBoxes_{};
    std::array<QLineEdit*, 3> miscBoxes_{};
    std::vector<std::pair<QLineEdit*, QString>> bound_;   // box and its column, in binding order
    ui::Binder* binder_ = nullptr;
    bool loaded_ = false;   // "Go" has put a slot on the screen
    bool checkingName_ = false;
};

} // namespace shell
