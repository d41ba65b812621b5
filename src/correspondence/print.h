#pragma once

#include "correspondence/rules/numbering.h"
#include "screens/record_list.h"

namespace tarvel::correspondence {

/// A page's print: its rows as the page shows them, in its order, as a report or a table document for the office
/// program that `oof` chooses. The current row stays where it was.
Item printControls(RecordList& page, Kind kind, const Numbering& numbering);

/// "Отчеты": counts or lists of the documents of the pages open to the user over a period.
void otchetsi(Desk& desk);
/// "Календарь": the days that hold control dates of the pages open to the user.
void correspondenceCalendar(Desk& desk);

} // namespace tarvel::correspondence
