#pragma once
#include "app/program_context.h"
#include "db/class_rows.h"
#include "db/data_control.h"
#include "viewers/viewer_sheets.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>

namespace ui {
class Binder;
class LockableCombo;
class RecordNavigator;
} // namespace ui

namespace viewers {

// What a viewer is: the table it shows, the boxes it binds and the headings
// of its error boxes.
struct ViewerDefinition {
    QString objectName;                  // "Form38"
    QString caption;                     // "View Original Marks"
    QString table;                       // "OriginalMarks"
    QString goHeading;                   // "View Original Marks : Connecting database and textbox with fields..."
    QString findHeading;                 // "View Original Marks : Find"
    std::map<int, QString> boxFields;    // Text1 index -> column
    std::map<int, QString> labelFields;  // Label1 index -> identity column
    int rollLabel = 10;                  // the Label1 that shows Roll
    QString loadHeading;                 // a failed class list is shown under it; empty: passed over
};

// The common part of the three viewers: a class-section list and "Go", the
// identity labels and the grid of locked boxes bound to the loaded
// class-section's rows, the navigator, "Find" by roll number, and the marks
// panel that is hidden until "Go" finds students. Browsing never writes.
class ViewerBase : public QWidget {
    Q_OBJECT
public:
    ViewerBase(const app::Context& context, ViewerDefinition definition, QWidget* parent = nullptr);

    std::map<int, QLabel*> Label1;
    std::map<int, QLineEdit*> Text1;
    QLabel *Label2 = nullptr, *Label5 = nullptr, *Label7 = nullptr;
    QFrame *Shape1 = nullptr, *Shape2 = nullptr;
    ui::LockableCombo* Combo1 = nullptr;
    QPushButton* Command9 = nullptr;   // "Go"
    QPushButton* Command2 = nullptr;   // "Find"
    QLineEdit* Text3 = nullptr;        // the roll number to find
    db::DataControl* rows = nullptr;   // the loaded class-section's rows
    ui::RecordNavigator* navigator = nullptr;

    // The class-section "Go" loaded (empty when none is).
    const QString& loadedClass() const { return loadedClass_; }
    const db::ClassDetailsRow& classDetails() const { return details_; }

    void go();
    void find();
    void hidePanel();
    void showPanel();

protected:
    // Builds the controls the base holds, then the screen adds its own and
    // calls finishOpening().
    void finishOpening();
    QWidget* form() { return this; }
    // The controls Hide and Show switch, the base's own included.
    virtual QList<QWidget*> panel() const;
    virtual void panelShown(bool /*visible*/) {}
    // After a "Go" that loaded students: captions from the settings row.
    virtual void loaded(const db::ClassDetailsRow& /*details*/) {}

    // Before a print of the loaded class-section: the user may still work on
    // it and its subject count is usable. Shows one message otherwise.
    std::optional<int> checkPrint();
    // The stored value of a column of the current row as the box shows it.
    QString shown(const QString& column) const;
    // The class-section's rows read afresh, in roll order.
    db::ClassRows readLoadedRows(const QStringList& columns) const;
    printing::SchoolParticulars school() const;
    // A sheet holding a student's identity as the labels show it.
    static StudentSheet identitySheet(const std::function<QVariant(const QString&)>& value);
    // The heading of the one box a failed print shows.
    QString printHeading() const { return definition_.caption + QStringLiteral(" : Print"); }
    // Runs `print`, a printout or register of every student of the loaded
    // class-section (a failure shows the box of printHeading()); afterwards
    // the screen shows the first student, whichever it showed before.
    void printEveryStudent(const std::function<void()>& print);

    app::Context context_;
    ViewerDefinition definition_;
    ui::Binder* binder_ = nullptr;

private:
    void unload();
    QString loadedClass_;
    db::ClassDetailsRow details_;
};

// The number a typed roll begins with, as Find reads it; nothing when it is
// too large to be held (9e999).
std::optional<double> typedRoll(const QString& text);

} // namespace viewers
