#pragma once
#include "db/data_control.h"
#include "db/database.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace velmora {

// Form1 "Settings": the house names and the meetings of each term in the one
// Settings row. The row's grade codes are never shown nor written here; they
// keep what the database file holds. The row is read once, when the screen
// opens; closing it with typed changes stores them as Save does.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(db::Database& database, QWidget* parent = nullptr);

    QLabel* Label1;                                                  // "SETTINGS"
    QLineEdit *Text8, *Text9, *Text10, *Text11, *Text16, *Text17;   // House1 .. House6
    QLineEdit *Text12, *Text13;                                      // Term1Meetings, Term2Meetings
    QGroupBox* Frame1;                                               // "Grade Name", never shown
    QLineEdit *Text6, *Text5, *Text4, *Text3, *Text2;                // Grade1 .. Grade5, never shown
    QPushButton* Command1;                                           // "Save"
    db::DataControl* AdoSettings;

    // Stores the eight shown boxes in one transaction; confirms (when
    // `confirm`) only after the row was written. False when nothing was
    // stored (and a message said why).
    bool save(bool confirm = true);

private:
    // Whether a shown box holds other than the row it was read from.
    bool typedChanges() const;
    // Shows the row's values in the thirteen boxes.
    void showRow();
    // The row's value of column `column` (in the order of the boxes) as
    // text; empty when no row is held.
    QString stored(int column) const;
};

} // namespace velmora
