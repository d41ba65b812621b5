#pragma once

#include "core/date.h"

class QCalendarWidget;
class QLineEdit;
class QPlainTextEdit;

namespace tarvel {

/// A month to choose a day in, in the program's colours.
QCalendarWidget* newCalendar();
/// The date picker. It opens on the month of `shown`, or on this month when that is empty.
std::optional<Date> kalendar0(Date shown);

// The text boxes of forms and grids: without a length limit, and with the shortcut menu `vspl` while unlocked.
QLineEdit* newLineBox();
QPlainTextEdit* newMemoBox();

/// Lets a box keep the shortcut menu while it is locked, with only what reads the text: copy and select all.
void offerMenuWhileLocked(QWidget* box);

} // namespace tarvel
