#pragma once

#include "office/labelled_lines.h"
#include "workstation/workstation.h"

namespace tarvel::claims {

/// "Журнал исков за …": every live claim registered in that month that the user may see, in the order of entry,
/// whatever the journal shows. The word processor's heading has two blanks before "за", as it always had.
/// Read on a connection of its own, so that it may be made on a worker.
office::LabelledLines monthJournal(const Workstation& ws, int year, int month, office::Suite suite);

/// An amount as the month journal writes it: "1234,50", with no blank between the thousands.
QString plainAmount(Money amount);

} // namespace tarvel::claims
