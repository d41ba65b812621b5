#pragma once

#include "office/labelled_lines.h"
#include "workstation/workstation.h"

namespace tarvel::offers {

/// "Журнал коммерческих предложений за …": every live offer of that month that the user may see, in the order of
/// entry, whatever the journal shows; the running number counts only these.
/// Read on a connection of its own, so that it may be made on a worker.
office::LabelledLines monthJournal(const Workstation& ws, int year, int month);

} // namespace tarvel::offers
