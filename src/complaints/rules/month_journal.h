#pragma once

#include "office/labelled_lines.h"
#include "workstation/workstation.h"

namespace tarvel::complaints {

/// "Журнал жалоб за …": every live complaint registered in that month that the user may see, in the order of entry.
/// Read on a connection of its own, so that it may be made on a worker.
office::LabelledLines monthJournal(const Workstation& ws, int year, int month);

} // namespace tarvel::complaints
