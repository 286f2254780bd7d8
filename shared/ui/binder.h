#pragma once
#include "ui/text.h"
#include "db/data_control.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace ui {

// Binds widgets to fields of a data control: each shows the current row's
// value (empty for a missing value) and what the user types goes into the
// row's edit buffer, stored when the screen updates the row. Supports
// QLineEdit, QLabel, QComboBox, QPlainTextEdit, QTextEdit and QCheckBox.
class Binder : public QObject {
    Q_OBJECT
public:
    explicit Binder(db::DataControl* control, QObject* parent = nullptr);
    void bind(QWidget* widget, const QString& field);
    // Forgets every binding: the widgets stop showing and writing their
    // fields, so a widget bound afresh writes only its new field.
    void clear();
    // Shows the current row again in every bound widget.
    void show();
    db::DataControl* control() const { return control_; }

private:
    void showOne(QWidget* w, const QString& field);
    struct Binding {
        QPointer<QWidget> widget;
        QString field;
        QList<QMetaObject::Connection> edits{};   // the widget's writes into the row
    };
    db::DataControl* control_;
    std::vector<Binding> bindings_;
    bool showing_ = false;
};


} // namespace ui
