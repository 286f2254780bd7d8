#pragma once
#include "app/program_context.h"
#include "db/data_control.h"
#include "ui/controls.h"

#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QString>

// Building blocks shared by the co-scholastic screens: their frame colour, the
// bound boxes that are never typed in, the screens' picture and the storing
// of a student's changed boxes. The controls themselves come from
// ui/controls.h, the rest of a record screen's parts from ui/record_screen.h.
namespace coscholastic::parts {

// The frames and title bands of these screens are drawn in RGB(128, 128, 255).
inline const QColor kFrameColour(128, 128, 255);

using ui::lockedBox;
// The screens' decorative picture.
QPixmap decorativePicture(int width, int height);

// Text of a control array member's object name: "Text4(1)".
inline QString member(const char* array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

// Replaces the entries of an editable list without touching the text it
// shows (or the row the text is bound to).
void replaceEntries(QComboBox* box, const QStringList& entries);

// Stores, on leaving a student, the bound boxes whose text changed and only
// those (a box showing again what it showed writes nothing), in one
// transaction, if the user may work on `loadedClass`. True when there was
// nothing to store or it was stored; a failure shows the error box headed
// `heading`.
bool storeChanges(const app::Context& context, db::DataControl& control, const QString& loadedClass,
                  const QString& heading);

} // namespace coscholastic::parts
