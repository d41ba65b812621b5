#pragma once

#include "screens/record_list.h"

// The print buttons, each with its two check boxes.
namespace tarvel::counterparties {

Item journalPrintControls(RecordList& journal);
/// Prints the current row.
Item cardPrintControls(Desk& desk, Selection& rows, const QString& caption);

} // namespace tarvel::counterparties
