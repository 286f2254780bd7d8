/*
 * Hands values to cce::valueText, whose wording roll searches also compare by default.
 */
#include "ui/text.h"

#include "cce/numbers.h"

namespace ui {

QString displayText(const QVariant& v) { return cce::valueText(v); }

} // namespace ui
