#pragma once

#include "screens/record_list.h"

namespace tarvel::contracts {

/// The journal's filters. Each replaces the one in force.
Items searchPanel(RecordList& list);

/// Tells the user that the contracts have been searched for a counterparty.
void noteCounterpartySearch();

} // namespace tarvel::contracts
